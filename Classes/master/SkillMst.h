#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The active skills of units, arms and items: what a skill is, what it does
// and costs at each level, the skill experience per level and the texts.

// Skill type: 1 attack, 2 heal, 3 support. Move type 3: fired where the
// unit stands; otherwise the unit's own skill move. Name display frames:
// how long the name shows when a monster uses it (0 the default, -1 a
// flag). The attack partition is "physical,magic" in percent.
#define TV2_SKILL_FIELDS(X)                           \
    X(VAL, int, SkillID, "nj9Lw7mV")                  \
    X(VAL, std::string, SkillName, "0nxpBDz2")        \
    X(VAL, int, SkillType, "h6UL9A1B")                \
    X(VAL, int, ExpPatternID, "5UvTp7q1")             \
    X(VAL, int, MoveType, "I7cmtqW8")                 \
    X(VAL, int, AnimeID, "K2i8emcH")                  \
    X(VAL, int, NameDispFrame, "diGe6u21")            \
    X(VAL, int, LogDispType, "57BsydKH")              \
    X(VAL, std::string, AtkPartitionText, "wHyN2c0D") \
    X(VAL, int, EffectProcessID, "y8cu5XYj")          \
    X(VAL, int, Wait, "9pXSKmn1")                     \
    X(VAL, int, Element, "iNy0ZU5M")                  \
    X(VAL, int, SkillSeries, "9PsmH7tz")              \
    X(VAL, int, NeedSwitchID, "43sXhoyB")             \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

// The cost is "target,value"; the process text is entries
// "process:p1:p2:p3:v@v@...[:p5]" joined by ",".
#define TV2_SKILL_LEVEL_FIELDS(X)                     \
    X(VAL, int, SkillID, "nj9Lw7mV")                  \
    X(VAL, int, Lv, "D9wXQI2V")                       \
    X(VAL, std::string, CostInfo, "yU4pg2ie")         \
    X(VAL, std::string, ProcessParamText, "2Smu5Mtq") \
    X(VAL, int, ExtraValue, "ToZj4zyn")               \
    X(VAL, std::string, Explain, "wLr0C2UG")

#define TV2_SKILL_EXP_FIELDS(X)           \
    X(VAL, int, ExpPatternID, "5UvTp7q1") \
    X(VAL, int, Lv, "D9wXQI2V")           \
    X(VAL, int, NeedExp, "Vbjs39d1")

#define TV2_SKILL_EXPLAIN_FIELDS(X)  \
    X(VAL, int, SkillID, "nj9Lw7mV") \
    TV2_MST_EXPLAIN_TEXT_FIELDS(X)

// Entry n of the non-empty pieces of a "," text by the integer rule; 0 when absent.
int mstTokenIntAt(const std::string& text, int n);

class SkillMst : public engine::Ref {
    TV2_MST_FIELDS(SkillMst, TV2_SKILL_FIELDS)
    int getAtkParititionPhysical() const { return mstTokenIntAt(m_AtkPartitionText, 0); }
    int getAtkParititionMagic() const { return mstTokenIntAt(m_AtkPartitionText, 1); }
};

// "F_SKILL_MST" (and the reply group "5hafnym7"): skills by id. A read only
// adds and replaces: skills a later file or group lacks stay.
class SkillMstList : public MstMapTable<SkillMstList, int, SkillMst> {
    TV2_MST_TABLE(SkillMstList, "F_SKILL_MST", "wkCyV73D")
    // Reply groups patch single skills into what the file brought.
    static constexpr bool kEmptiesOnLoad = false;
    static int recordKey(const SkillMst& r) { return r.getSkillID(); }
};

using SkillMstResponse = SkillMstList::Reader;

class SkillLevelMst : public engine::Ref {
    TV2_MST_FIELDS(SkillLevelMst, TV2_SKILL_LEVEL_FIELDS)
    // One effect process of a level.
    struct ProcessParam {
        int processID = 0;
        int param1 = 0;
        int param2 = 0;
        int param3 = 0;
        std::vector<int> valueList;
        int param5 = 0;
    };

    int getCostTarget() const { return mstTokenIntAt(m_CostInfo, 0); }
    int getCostValue() const { return mstTokenIntAt(m_CostInfo, 1); }
    // The process entries of five pieces or more, in order; shorter ones are
    // passed over.
    std::vector<ProcessParam> getExpandProcessParam() const;
};

// The containers of the skill level table: the main map and the temporary
// map under "skillID:lv" (one reference per record), and the levels the main
// map holds per skill, so level walks never step through absent levels.
class SkillLevelMaps {
public:
    static std::string getKey(int skillID, int lv);

    // Take over the caller's reference; a record under the same key is released.
    void addObject(SkillLevelMst* record);
    void addObjectTemporary(SkillLevelMst* record);
    void eraseObject(const SkillLevelMst* record);
    // The main map's record, else the temporary map's, else null.
    SkillLevelMst* getObject(int skillID, int lv) const;
    // Position index of the main map's key list; null outside it.
    SkillLevelMst* getObject(int index) const;
    // Records of both maps.
    int getCount() const { return _main.getCount() + _temporary.getCount(); }
    // The greatest L with levels 1 .. L all present; 1 when level 1 is missing.
    int getMaxLevel(int skillID) const;
    // The main map's process text cut at "," and each entry at ":" (empty
    // pieces skipped); empty when the main map lacks the record.
    std::vector<std::vector<std::string>> getProcessParamList(int skillID, int lv) const;
    // The non-empty explanation of the highest main-map level from lv down
    // to 1; "" when none.
    std::string getExplain(int skillID, int lv) const;
    void removeAllObjects();
    void removeAllObjectsTemporary();

protected:
    SkillLevelMaps() = default;
    ~SkillLevelMaps() = default;

private:
    GenericCCMap<std::string, SkillLevelMst> _main;
    GenericCCMap<std::string, SkillLevelMst> _temporary;
    std::map<int, std::set<int>> _mainLevels;  // skill id -> levels in _main
};

// "F_SKILL_LEVEL_MST" (and the reply group "3ktU0D2e"): skill levels. A read
// only adds and replaces single levels.
class SkillLevelMstList : public MstTableBase<SkillLevelMstList, SkillLevelMst, SkillLevelMaps> {
    TV2_MST_TABLE(SkillLevelMstList, "F_SKILL_LEVEL_MST", "zLIvD5o2")
    // Reply groups patch single levels into what the file brought.
    static constexpr bool kEmptiesOnLoad = false;
    void storeRecord(SkillLevelMst* record);
};

using SkillLevelMstResponse = SkillLevelMstList::Reader;

// The skill experience needed for a level of a pattern.
class SkillExpMst : public engine::Ref {
    TV2_MST_FIELDS(SkillExpMst, TV2_SKILL_EXP_FIELDS)
};

// "F_SKILL_EXP_MST": rows in file order.
class SkillExpMstList : public MstVectorTable<SkillExpMstList, SkillExpMst> {
    TV2_MST_TABLE(SkillExpMstList, "F_SKILL_EXP_MST", "NpLB7Tx8")
    // The first row with both values, or null.
    SkillExpMst* getObjectWithLv(int expPatternID, int lv) const;
};

using SkillExpMstResponse = SkillExpMstList::Reader;

class SkillExplainMst : public engine::Ref {
    TV2_MST_FIELDS(SkillExplainMst, TV2_SKILL_EXPLAIN_FIELDS)
};

// "F_SKILL_EXPLAIN_MST": texts by skill id.
TV2_MST_MAP_LIST(SkillExplainMstList, int, SkillExplainMst, getSkillID, "F_SKILL_EXPLAIN_MST", "H08UvNLK");
