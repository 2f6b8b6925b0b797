#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The skills a unit carries beside its active ones: leader skills, passive
// skill groups gated by activation conditions, passive skills, alternate
// skills and the arms' skills. Each reduces to passive skills that name one
// effect process. Id lists are cut with empty pieces kept ("" is the id 0).

#define TV2_LEADER_SKILL_FIELDS(X)                      \
    X(VAL, int, LeaderSkillID, "oS3kTZ2W")              \
    X(VAL, std::string, LeaderSkillName, "dJPf9a5v")    \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)                  \
    X(VAL, std::string, Description, "qp37xTDh")

// Condition type: 1 a sphere, 2 a sphere category, 3 a unit, 4 a unit
// series; the value is the id the type tests, in decimal.
#define TV2_ACTIVATE_COND_FIELDS(X)                 \
    X(VAL, int, ActivateCondID, "XbK4GA3J")         \
    X(VAL, int, CondType, "Ga6qSJr0")               \
    X(VAL, std::string, CondValue, "q7Nit8JW")      \
    X(VAL, std::string, CondText, "qp37xTDh")

// The conditions are "kind:condition id" pieces as read (unconverted); the
// description is a known key that is not kept. Check flag 1: the conditions
// are tested before the group is listed.
#define TV2_PASSIVE_SKILL_GROUP_FIELDS(X)                           \
    X(VAL, int, PassiveSkillGroupID, "c3prn4s7")                    \
    X(VAL, std::string, GroupName, "0nxpBDz2")                      \
    X(GET, std::vector<std::string>, ActivateCondList, "PEVks0h8")  \
    X(ROW, std::string, Description, "qp37xTDh")                    \
    X(VAL, int, TargetKind, "moWQ30GH")                             \
    X(GET, std::vector<int>, PassiveSkillList, "E19X6kmB")          \
    X(VAL, int, CondCheckFlag, "X4mIT5Lc")

// The process text is integers joined by ",".
#define TV2_PASSIVE_SKILL_FIELDS(X)                     \
    X(VAL, int, PassiveSkillID, "9Wptn0GK")             \
    X(VAL, int, TargetKind, "moWQ30GH")                 \
    X(VAL, int, ProcessID, "hjAy9St3")                  \
    X(VAL, std::string, ProcessParamText, "2Smu5Mtq")   \
    X(VAL, std::string, Description, "qp37xTDh")

// Type 3: the parameter names the skill the battle builds. The repeat flag
// is true only for 1. The text is shown in the alternate skill list; no
// file column fills it.
#define TV2_ALT_SKILL_FIELDS(X)                     \
    X(VAL, int, AltSkillID, "87QfrIyR")             \
    X(VAL, std::string, AltSkillName, "c4jha2kR")   \
    X(VAL, int, AltType, "8x0g5wMc")                \
    X(VAL, std::string, AltParam, "bZvIV59z")       \
    X(VAL, int, AltPoint, "fUKbaT28")               \
    X(GET, bool, RepeatFlag, "LzrMm2t8")            \
    X(KEEP, std::string, AltText, "")

#define TV2_ALT_SKILL_EXPLAIN_FIELDS(X)     \
    X(VAL, int, AltSkillID, "87QfrIyR")     \
    TV2_MST_EXPLAIN_TEXT_FIELDS(X)

// The sort value is the first sort order of the arms skill list, the icon
// id the second.
#define TV2_ARMS_SKILL_FIELDS(X)                        \
    X(VAL, int, ArmsSkillID, "3L9SmG6b")                \
    X(VAL, int, SortValue, "gvT2ds0Q")                  \
    X(VAL, int, ArmsValue1, "nm1USVcx")                 \
    X(VAL, std::string, ArmsSkillName, "0nxpBDz2")      \
    X(VAL, int, ArmsValue2, "outas79f")                 \
    X(VAL, int, ArmsValue3, "yu18xScw")                 \
    X(VAL, int, Rare, "7ofj5xa1")                       \
    TV2_MST_PASSIVE_SKILL_ID_FIELDS(X)                  \
    X(VAL, std::string, Description, "qp37xTDh")        \
    X(VAL, int, ArmsValue4, "H49qP1tw")                 \
    X(VAL, int, IconID, "97yTNbfr")                     \
    X(VAL, int, NeedSwitchID, "43sXhoyB")               \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

class LeaderSkillMst : public engine::Ref {
public:
    int getLeaderSkillID() const { return _leaderSkillID; }
    void setLeaderSkillID(int v) { _leaderSkillID = v; }
    const std::string& getLeaderSkillName() const { return _leaderSkillName; }
    void setLeaderSkillName(const std::string& v) { _leaderSkillName = v; }
    const std::vector<int>& getPassiveSkillIDList() const { return _passiveSkillIDList; }
    void addPassiveSkillID(int v) { _passiveSkillIDList.push_back(v); }
    // Appends the ids of the text.
    void setPassiveSkillIDList(const std::string& text);
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }

    // The record's name; for no record the fixed text "NO_LEADER_SKILL".
    static std::string GetSkillName(const LeaderSkillMst* record);

private:
    int _leaderSkillID = 0;
    std::string _leaderSkillName;
    std::vector<int> _passiveSkillIDList;
    std::string _description;
};

// "F_LEADER_SKILL_MST": leader skills by id; a load replaces the table.
class LeaderSkillMstList : public MstMapTable<LeaderSkillMstList, int, LeaderSkillMst> {
public:
    static const MstKeyTable<LeaderSkillMst>& keyTable();
    static int recordKey(const LeaderSkillMst& r) { return r.getLeaderSkillID(); }
    // Takes over the caller's reference; a skill with the same id is released.
    void addObject(LeaderSkillMst* record) { storeRecord(record); }
    using GenericCCMap<int, LeaderSkillMst>::addObject;
    // A unit's skill by its unit row's first leader skill id, a summoner's by
    // its arms row's (the unit id is then an arms id); null for no row. The
    // unit record's form is UnitUtils::getLeaderSkillMst.
    static LeaderSkillMst* GetLeaderSkillMstByUnitID(int unitID, bool summoner);

private:
    friend TableBase;
    LeaderSkillMstList() = default;
};

using LeaderSkillMstResponse = LeaderSkillMstList::Reader;

// One condition of a passive group: what is equipped or in the party.
class ActivateCondMst : public engine::Ref {
public:
    int getActivateCondID() const { return _activateCondID; }
    void setActivateCondID(int v) { _activateCondID = v; }
    // 1 a sphere, 2 a sphere category, 3 a unit, 4 a unit series.
    int getCondType() const { return _condType; }
    void setCondType(int v) { _condType = v; }
    // The id the type tests, in decimal.
    const std::string& getCondValue() const { return _condValue; }
    void setCondValue(const std::string& v) { _condValue = v; }
    const std::string& getCondText() const { return _condText; }
    void setCondText(const std::string& v) { _condText = v; }

private:
    int _activateCondID = 0;
    int _condType = 0;
    std::string _condValue;
    std::string _condText;
};

// "F_ACTIVATE_COND_MST": conditions by id.
class ActivateCondMstList : public MstMapTable<ActivateCondMstList, int, ActivateCondMst> {
public:
    static const MstKeyTable<ActivateCondMst>& keyTable();
    static int recordKey(const ActivateCondMst& r) { return r.getActivateCondID(); }

private:
    friend TableBase;
    ActivateCondMstList() = default;
};

using ActivateCondMstResponse = ActivateCondMstList::Reader;

class PassiveSkillGroupMst : public engine::Ref {
public:
    // Whether a condition holds (the battle tests spheres and the party).
    using CondTest = std::function<bool(const ActivateCondMst&)>;

    int getPassiveSkillGroupID() const { return _passiveSkillGroupID; }
    void setPassiveSkillGroupID(int v) { _passiveSkillGroupID = v; }
    const std::string& getGroupName() const { return _groupName; }
    void setGroupName(const std::string& v) { _groupName = v; }
    // "kind:condition id" pieces, as read (unconverted).
    const std::vector<std::string>& getActivateCondList() const { return _activateCondList; }
    // Appends each piece of the "," text.
    void setActivateCondList(const std::string& text);
    const std::vector<int>& getPassiveSkillList() const { return _passiveSkillList; }
    void addPassiveSkill(int v) { _passiveSkillList.push_back(v); }
    void setPassiveSkillList(const std::string& text);
    int getTargetKind() const { return _targetKind; }
    void setTargetKind(int v) { _targetKind = v; }
    // 1: the conditions are tested before the group is listed.
    int getCondCheckFlag() const { return _condCheckFlag; }
    void setCondCheckFlag(int v) { _condCheckFlag = v; }

    // The conditions in order: the first gives the result; later, kind 2
    // on a true result ends true and kind 1 on a false one is passed over,
    // otherwise the piece's condition replaces the result. Pieces that are
    // not two decimal integers are passed over; a condition id the table
    // lacks does not hold. No conditions: active.
    bool isActive(const CondTest& test) const;

private:
    int _passiveSkillGroupID = 0;
    std::string _groupName;
    std::vector<std::string> _activateCondList;
    std::vector<int> _passiveSkillList;
    int _targetKind = 0;
    int _condCheckFlag = 0;
};

// "F_PASSIVE_SKILL_GROUP_MST": passive groups by id.
class PassiveSkillGroupMstList : public MstMapTable<PassiveSkillGroupMstList, int, PassiveSkillGroupMst> {
public:
    static const MstKeyTable<PassiveSkillGroupMst>& keyTable();
    static int recordKey(const PassiveSkillGroupMst& r) { return r.getPassiveSkillGroupID(); }

private:
    friend TableBase;
    PassiveSkillGroupMstList() = default;
};

using PassiveSkillGroupMstResponse = PassiveSkillGroupMstList::Reader;

class PassiveSkillMst : public engine::Ref {
public:
    struct ProcessParam {
        int processID = 0;
        std::vector<int> valueList;
    };

    int getPassiveSkillID() const { return _passiveSkillID; }
    void setPassiveSkillID(int v) { _passiveSkillID = v; }
    int getTargetKind() const { return _targetKind; }
    void setTargetKind(int v) { _targetKind = v; }
    int getProcessID() const { return _processID; }
    void setProcessID(int v) { _processID = v; }
    // Integers joined by ",".
    const std::string& getProcessParamText() const { return _processParamText; }
    void setProcessParamText(const std::string& v) { _processParamText = v; }
    // The process with the integers of the text ("" gives the one value 0).
    ProcessParam getExpandProcessParam() const;
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }

private:
    int _passiveSkillID = 0;
    int _targetKind = 0;
    int _processID = 0;
    std::string _processParamText;
    std::string _description;
};

// "F_PASSIVE_SKILL_MST": passive skills by id.
class PassiveSkillMstList : public MstMapTable<PassiveSkillMstList, int, PassiveSkillMst> {
public:
    static const MstKeyTable<PassiveSkillMst>& keyTable();
    static int recordKey(const PassiveSkillMst& r) { return r.getPassiveSkillID(); }

private:
    friend TableBase;
    PassiveSkillMstList() = default;
};

using PassiveSkillMstResponse = PassiveSkillMstList::Reader;

class AltSkillMst : public engine::Ref {
public:
    int getAltSkillID() const { return _altSkillID; }
    void setAltSkillID(int v) { _altSkillID = v; }
    const std::string& getAltSkillName() const { return _altSkillName; }
    void setAltSkillName(const std::string& v) { _altSkillName = v; }
    // 3: altParam names the skill the battle builds.
    int getAltType() const { return _altType; }
    void setAltType(int v) { _altType = v; }
    const std::string& getAltParam() const { return _altParam; }
    void setAltParam(const std::string& v) { _altParam = v; }
    // The skill of a type-3 alternate skill; 0 for other types.
    int getAltBattleSkillID() const { return _altType == 3 ? mst_convert::from<int>(_altParam) : 0; }
    int getAltPoint() const { return _altPoint; }
    void setAltPoint(int v) { _altPoint = v; }
    bool getRepeatFlag() const { return _repeatFlag; }
    void setRepeatFlag(bool v) { _repeatFlag = v; }
    // Shown in the alternate skill list; no file column fills it.
    const std::string& getAltText() const { return _altText; }
    void setAltText(const std::string& v) { _altText = v; }

private:
    int _altSkillID = 0;
    std::string _altSkillName;
    int _altType = 0;
    std::string _altParam;
    int _altPoint = 0;
    bool _repeatFlag = false;
    std::string _altText;
};

// "F_ALT_SKILL_MST": alternate skills by id.
class AltSkillMstList : public MstMapTable<AltSkillMstList, int, AltSkillMst> {
public:
    static const MstKeyTable<AltSkillMst>& keyTable();
    static int recordKey(const AltSkillMst& r) { return r.getAltSkillID(); }
    void dummy() {}

private:
    friend TableBase;
    AltSkillMstList() = default;
};

using AltSkillMstResponse = AltSkillMstList::Reader;

class AltSkillExplainMst : public engine::Ref {
public:
    int getAltSkillID() const { return _altSkillID; }
    void setAltSkillID(int v) { _altSkillID = v; }
    const std::string& getExplainText1() const { return _explainText1; }
    void setExplainText1(const std::string& v) { _explainText1 = v; }
    const std::string& getExplainText2() const { return _explainText2; }
    void setExplainText2(const std::string& v) { _explainText2 = v; }

private:
    int _altSkillID = 0;
    std::string _explainText1;
    std::string _explainText2;
};

// "F_ALT_SKILL_EXPLAIN_MST": texts by alternate skill id.
class AltSkillExplainMstList : public MstMapTable<AltSkillExplainMstList, int, AltSkillExplainMst> {
public:
    static const MstKeyTable<AltSkillExplainMst>& keyTable();
    static int recordKey(const AltSkillExplainMst& r) { return r.getAltSkillID(); }

private:
    friend TableBase;
    AltSkillExplainMstList() = default;
};

using AltSkillExplainMstResponse = AltSkillExplainMstList::Reader;

class ArmsSkillMst : public engine::Ref {
public:
    int getArmsSkillID() const { return _armsSkillID; }
    void setArmsSkillID(int v) { _armsSkillID = v; }
    // The first sort order of the arms skill list.
    int getSortValue() const { return _sortValue; }
    void setSortValue(int v) { _sortValue = v; }
    int getArmsValue1() const { return _armsValue1; }
    void setArmsValue1(int v) { _armsValue1 = v; }
    const std::string& getArmsSkillName() const { return _armsSkillName; }
    void setArmsSkillName(const std::string& v) { _armsSkillName = v; }
    int getArmsValue2() const { return _armsValue2; }
    void setArmsValue2(int v) { _armsValue2 = v; }
    int getArmsValue3() const { return _armsValue3; }
    void setArmsValue3(int v) { _armsValue3 = v; }
    int getRare() const { return _rare; }
    void setRare(int v) { _rare = v; }
    const std::vector<int>& getPassiveSkillIDList() const { return _passiveSkillIDList; }
    void addPassiveSkillID(int v) { _passiveSkillIDList.push_back(v); }
    void setPassiveSkillIDList(const std::string& text);
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) { _description = v; }
    int getArmsValue4() const { return _armsValue4; }
    void setArmsValue4(int v) { _armsValue4 = v; }
    // Also the second sort order.
    int getIconID() const { return _iconID; }
    void setIconID(int v) { _iconID = v; }
    int getNeedSwitchID() const { return _needSwitchID; }
    void setNeedSwitchID(int v) { _needSwitchID = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _armsSkillID = 0;
    int _sortValue = 0;
    int _armsValue1 = 0;
    std::string _armsSkillName;
    int _armsValue2 = 0;
    int _armsValue3 = 0;
    int _rare = 0;
    std::vector<int> _passiveSkillIDList;
    std::string _description;
    int _armsValue4 = 0;
    int _iconID = 0;
    int _needSwitchID = 0;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_ARMS_SKILL_MST": arms skills by id.
class ArmsSkillMstList : public MstMapTable<ArmsSkillMstList, int, ArmsSkillMst> {
public:
    static const MstKeyTable<ArmsSkillMst>& keyTable();
    static int recordKey(const ArmsSkillMst& r) { return r.getArmsSkillID(); }

private:
    friend TableBase;
    ArmsSkillMstList() = default;
};

using ArmsSkillMstResponse = ArmsSkillMstList::Reader;
