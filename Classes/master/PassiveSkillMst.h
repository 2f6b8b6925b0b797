#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstRecord.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The skills a unit carries beside its active ones: leader skills, passive
// skill groups gated by activation conditions, passive skills, alternate
// skills and the arms' skills. Each reduces to passive skills that name one
// effect process. Id lists are cut with empty pieces kept ("" is the id 0).

#define TV2_LEADER_SKILL_FIELDS(X)                   \
    X(VAL, int, LeaderSkillID, "oS3kTZ2W")           \
    X(VAL, std::string, LeaderSkillName, "dJPf9a5v") \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)               \
    X(VAL, std::string, Description, "qp37xTDh")

// Condition type: 1 a sphere, 2 a sphere category, 3 a unit, 4 a unit
// series; the value is the id the type tests, in decimal.
#define TV2_ACTIVATE_COND_FIELDS(X)            \
    X(VAL, int, ActivateCondID, "XbK4GA3J")    \
    X(VAL, int, CondType, "Ga6qSJr0")          \
    X(VAL, std::string, CondValue, "q7Nit8JW") \
    X(VAL, std::string, CondText, "qp37xTDh")

// The conditions are "kind:condition id" pieces as read (unconverted); the
// description is a known key that is not kept. Check flag 1: the conditions
// are tested before the group is listed.
#define TV2_PASSIVE_SKILL_GROUP_FIELDS(X)                          \
    X(VAL, int, PassiveSkillGroupID, "c3prn4s7")                   \
    X(VAL, std::string, GroupName, "0nxpBDz2")                     \
    X(GET, std::vector<std::string>, ActivateCondList, "PEVks0h8") \
    X(ROW, std::string, Description, "qp37xTDh")                   \
    X(VAL, int, TargetKind, "moWQ30GH")                            \
    X(GET, std::vector<int>, PassiveSkillList, "E19X6kmB")         \
    X(VAL, int, CondCheckFlag, "X4mIT5Lc")

// The process text is integers joined by ",".
#define TV2_PASSIVE_SKILL_FIELDS(X)                   \
    X(VAL, int, PassiveSkillID, "9Wptn0GK")           \
    X(VAL, int, TargetKind, "moWQ30GH")               \
    X(VAL, int, ProcessID, "hjAy9St3")                \
    X(VAL, std::string, ProcessParamText, "2Smu5Mtq") \
    X(VAL, std::string, Description, "qp37xTDh")

// Type 3: the parameter names the skill the battle builds. The repeat flag
// is true only for 1. The text is shown in the alternate skill list; no
// file column fills it.
#define TV2_ALT_SKILL_FIELDS(X)                   \
    X(VAL, int, AltSkillID, "87QfrIyR")           \
    X(VAL, std::string, AltSkillName, "c4jha2kR") \
    X(VAL, int, AltType, "8x0g5wMc")              \
    X(VAL, std::string, AltParam, "bZvIV59z")     \
    X(VAL, int, AltPoint, "fUKbaT28")             \
    X(GET, bool, RepeatFlag, "LzrMm2t8")          \
    X(KEEP, std::string, AltText, "")

#define TV2_ALT_SKILL_EXPLAIN_FIELDS(X) \
    X(VAL, int, AltSkillID, "87QfrIyR") \
    TV2_MST_EXPLAIN_TEXT_FIELDS(X)

// The sort value is the first sort order of the arms skill list, the icon
// id the second.
#define TV2_ARMS_SKILL_FIELDS(X)                   \
    X(VAL, int, ArmsSkillID, "3L9SmG6b")           \
    X(VAL, int, SortValue, "gvT2ds0Q")             \
    X(VAL, int, ArmsValue1, "nm1USVcx")            \
    X(VAL, std::string, ArmsSkillName, "0nxpBDz2") \
    X(VAL, int, ArmsValue2, "outas79f")            \
    X(VAL, int, ArmsValue3, "yu18xScw")            \
    X(VAL, int, Rare, "7ofj5xa1")                  \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)             \
    X(VAL, std::string, Description, "qp37xTDh")   \
    X(VAL, int, ArmsValue4, "H49qP1tw")            \
    X(VAL, int, IconID, "97yTNbfr")                \
    X(VAL, int, NeedSwitchID, "43sXhoyB")          \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

class LeaderSkillMst : public engine::Ref, public MstPassiveSkillIDs {
    TV2_MST_FIELDS(LeaderSkillMst, TV2_LEADER_SKILL_FIELDS)
    // The record's name; for no record the fixed text "NO_LEADER_SKILL".
    static std::string GetSkillName(const LeaderSkillMst* record);
};

// "F_LEADER_SKILL_MST": leader skills by id; a load replaces the table.
class LeaderSkillMstList : public MstMapTable<LeaderSkillMstList, int, LeaderSkillMst> {
    TV2_MST_TABLE(LeaderSkillMstList, "F_LEADER_SKILL_MST", "4dE8UKcw")
    static int recordKey(const LeaderSkillMst& r) { return r.getLeaderSkillID(); }
    // Takes over the caller's reference; a skill with the same id is released.
    void addObject(LeaderSkillMst* record) { storeRecord(record); }
    using GenericCCMap<int, LeaderSkillMst>::addObject;
    // A unit's skill by its unit row's first leader skill id, a summoner's by
    // its arms row's (the unit id is then an arms id); null for no row. The
    // unit record's form is UnitUtils::getLeaderSkillMst.
    static LeaderSkillMst* GetLeaderSkillMstByUnitID(int unitID, bool summoner);
};

using LeaderSkillMstResponse = LeaderSkillMstList::Reader;

// One condition of a passive group: what is equipped or in the party.
class ActivateCondMst : public engine::Ref {
    TV2_MST_FIELDS(ActivateCondMst, TV2_ACTIVATE_COND_FIELDS)
};

// "F_ACTIVATE_COND_MST": conditions by id.
TV2_MST_MAP_LIST(ActivateCondMstList, int, ActivateCondMst, getActivateCondID, "F_ACTIVATE_COND_MST", "wCZ9cE5V");

class PassiveSkillGroupMst : public engine::Ref {
    TV2_MST_FIELDS(PassiveSkillGroupMst, TV2_PASSIVE_SKILL_GROUP_FIELDS)
    // Whether a condition holds (the battle tests spheres and the party).
    using CondTest = std::function<bool(const ActivateCondMst&)>;

    // Appends each piece of the "," text.
    void setActivateCondList(const std::string& text);
    // Appends the ids of the text.
    void setPassiveSkillList(const std::string& text);
    void addPassiveSkill(int v) { m_PassiveSkillList.push_back(v); }

    // The conditions in order: the first gives the result; later, kind 2
    // on a true result ends true and kind 1 on a false one is passed over,
    // otherwise the piece's condition replaces the result. Pieces that are
    // not two decimal integers are passed over, and so is a condition id the
    // table lacks (the result stays). No conditions: active.
    bool isActive(const CondTest& test) const;

    // The file's description is dropped on read, so this stays empty unless
    // the game sets a text; the description composer shows it when set.
    const std::string& getDescription() const { return _description; }
    void setDescriptionText(const std::string& text) { _description = text; }

private:
    // A known key, not kept.
    void setDescription(const std::string&) {}
    std::string _description;
};

// "F_PASSIVE_SKILL_GROUP_MST": passive groups by id.
TV2_MST_MAP_LIST(PassiveSkillGroupMstList, int, PassiveSkillGroupMst, getPassiveSkillGroupID,
                 "F_PASSIVE_SKILL_GROUP_MST", "HPfW6Na8");

class PassiveSkillMst : public engine::Ref {
    TV2_MST_FIELDS(PassiveSkillMst, TV2_PASSIVE_SKILL_FIELDS)
    struct ProcessParam {
        int processID = 0;
        std::vector<int> valueList;
    };
    // The process with the integers of the text ("" gives the one value 0).
    ProcessParam getExpandProcessParam() const { return {m_ProcessID, mst_convert::intList(m_ProcessParamText)}; }
};

// "F_PASSIVE_SKILL_MST": passive skills by id.
TV2_MST_MAP_LIST(PassiveSkillMstList, int, PassiveSkillMst, getPassiveSkillID, "F_PASSIVE_SKILL_MST", "W7g9LvjE");

class AltSkillMst : public engine::Ref {
    TV2_MST_FIELDS(AltSkillMst, TV2_ALT_SKILL_FIELDS)
    // The file's value read as an integer: 2 is false.
    void setRepeatFlag(int v) { m_RepeatFlag = v == 1; }
    // The skill of a type-3 alternate skill; 0 for other types.
    int getAltBattleSkillID() const { return m_AltType == 3 ? mst_convert::from<int>(m_AltParam) : 0; }
};

// "F_ALT_SKILL_MST": alternate skills by id.
class AltSkillMstList : public MstMapTable<AltSkillMstList, int, AltSkillMst> {
    TV2_MST_TABLE(AltSkillMstList, "F_ALT_SKILL_MST", "PVynHZ62")
    static int recordKey(const AltSkillMst& r) { return r.getAltSkillID(); }
    void dummy() {}
};

using AltSkillMstResponse = AltSkillMstList::Reader;

class AltSkillExplainMst : public engine::Ref {
    TV2_MST_FIELDS(AltSkillExplainMst, TV2_ALT_SKILL_EXPLAIN_FIELDS)
};

// "F_ALT_SKILL_EXPLAIN_MST": texts by alternate skill id.
TV2_MST_MAP_LIST(AltSkillExplainMstList, int, AltSkillExplainMst, getAltSkillID, "F_ALT_SKILL_EXPLAIN_MST", "L89JqeTy");

class ArmsSkillMst : public engine::Ref, public MstPassiveSkillIDs {
    TV2_MST_FIELDS(ArmsSkillMst, TV2_ARMS_SKILL_FIELDS)
};

// "F_ARMS_SKILL_MST": arms skills by id.
TV2_MST_MAP_LIST(ArmsSkillMstList, int, ArmsSkillMst, getArmsSkillID, "F_ARMS_SKILL_MST", "2bNh4JTB");
