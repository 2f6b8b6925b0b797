#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstShapes.h"
#include "master/MstTable.h"

// The active skills of units, arms and items: what a skill is, what it does
// and costs at each level, the skill experience per level and the texts.

// Skill type: 1 attack, 2 heal, 3 support. Move type 3: fired where the
// unit stands; otherwise the unit's own skill move. Name display frames:
// how long the name shows when a monster uses it (0 the default, -1 a
// flag). The attack partition is "physical,magic" in percent.
#define TV2_SKILL_FIELDS(X)                             \
    X(VAL, int, SkillID, "nj9Lw7mV")                    \
    X(VAL, std::string, SkillName, "0nxpBDz2")          \
    X(VAL, int, SkillType, "h6UL9A1B")                  \
    X(VAL, int, ExpPatternID, "5UvTp7q1")               \
    X(VAL, int, MoveType, "I7cmtqW8")                   \
    X(VAL, int, AnimeID, "K2i8emcH")                    \
    X(VAL, int, NameDispFrame, "diGe6u21")              \
    X(VAL, int, LogDispType, "57BsydKH")                \
    X(VAL, std::string, AtkPartitionText, "wHyN2c0D")   \
    X(VAL, int, EffectProcessID, "y8cu5XYj")            \
    X(VAL, int, Wait, "9pXSKmn1")                       \
    X(VAL, int, Element, "iNy0ZU5M")                    \
    X(VAL, int, SkillSeries, "9PsmH7tz")                \
    X(VAL, int, NeedSwitchID, "43sXhoyB")               \
    TV2_MST_SWITCH_TEXT_FIELDS(X)

// The cost is "target,value"; the process text is entries
// "process:p1:p2:p3:v@v@...[:p5]" joined by ",".
#define TV2_SKILL_LEVEL_FIELDS(X)                       \
    X(VAL, int, SkillID, "nj9Lw7mV")                    \
    X(VAL, int, Lv, "D9wXQI2V")                         \
    X(VAL, std::string, CostInfo, "yU4pg2ie")           \
    X(VAL, std::string, ProcessParamText, "2Smu5Mtq")   \
    X(VAL, int, ExtraValue, "ToZj4zyn")                 \
    X(VAL, std::string, Explain, "wLr0C2UG")

#define TV2_SKILL_EXP_FIELDS(X)                 \
    X(VAL, int, ExpPatternID, "5UvTp7q1")       \
    X(VAL, int, Lv, "D9wXQI2V")                 \
    X(VAL, int, NeedExp, "Vbjs39d1")

#define TV2_SKILL_EXPLAIN_FIELDS(X)     \
    X(VAL, int, SkillID, "nj9Lw7mV")    \
    TV2_MST_EXPLAIN_TEXT_FIELDS(X)

// Entry n of the non-empty pieces of a "," text by the integer rule; 0 when absent.
int mstTokenIntAt(const std::string& text, int n);

class SkillMst : public engine::Ref {
public:
    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    const std::string& getSkillName() const { return _skillName; }
    void setSkillName(const std::string& v) { _skillName = v; }
    // 1 attack, 2 heal, 3 support.
    int getSkillType() const { return _skillType; }
    void setSkillType(int v) { _skillType = v; }
    int getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(int v) { _expPatternID = v; }
    // 3: fired where the unit stands; otherwise the unit's own skill move.
    int getMoveType() const { return _moveType; }
    void setMoveType(int v) { _moveType = v; }
    int getAnimeID() const { return _animeID; }
    void setAnimeID(int v) { _animeID = v; }
    // Frames the name is shown when a monster uses it: 0 the default, -1 a flag.
    int getNameDispFrame() const { return _nameDispFrame; }
    void setNameDispFrame(int v) { _nameDispFrame = v; }
    int getLogDispType() const { return _logDispType; }
    void setLogDispType(int v) { _logDispType = v; }
    // "physical,magic" in percent.
    const std::string& getAtkPartitionText() const { return _atkPartitionText; }
    void setAtkPartitionText(const std::string& v) { _atkPartitionText = v; }
    int getAtkParititionPhysical() const { return mstTokenIntAt(_atkPartitionText, 0); }
    int getAtkParititionMagic() const { return mstTokenIntAt(_atkPartitionText, 1); }
    int getEffectProcessID() const { return _effectProcessID; }
    void setEffectProcessID(int v) { _effectProcessID = v; }
    int getWait() const { return _wait; }
    void setWait(int v) { _wait = v; }
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    int getSkillSeries() const { return _skillSeries; }
    void setSkillSeries(int v) { _skillSeries = v; }
    int getNeedSwitchID() const { return _needSwitchID; }
    void setNeedSwitchID(int v) { _needSwitchID = v; }
    const std::string& getHideSwitchInfo() const { return _hideSwitchInfo; }
    void setHideSwitchInfo(const std::string& v) { _hideSwitchInfo = v; }
    const std::string& getOpenSwitchInfo() const { return _openSwitchInfo; }
    void setOpenSwitchInfo(const std::string& v) { _openSwitchInfo = v; }

private:
    int _skillID = 0;
    std::string _skillName;
    int _skillType = 0;
    int _expPatternID = 0;
    int _moveType = 0;
    int _animeID = 0;
    int _nameDispFrame = 0;
    int _logDispType = 0;
    std::string _atkPartitionText;
    int _effectProcessID = 0;
    int _wait = 0;
    int _element = 0;
    int _skillSeries = 0;
    int _needSwitchID = 0;
    std::string _hideSwitchInfo;
    std::string _openSwitchInfo;
};

// "F_SKILL_MST" (and the reply group "5hafnym7"): skills by id. A read only
// adds and replaces: skills a later file or group lacks stay.
class SkillMstList : public MstMapTable<SkillMstList, int, SkillMst> {
public:
    static const MstKeyTable<SkillMst>& keyTable();
    static int recordKey(const SkillMst& r) { return r.getSkillID(); }

private:
    friend TableBase;
    SkillMstList() = default;
};

using SkillMstResponse = SkillMstList::Reader;

class SkillLevelMst : public engine::Ref {
public:
    // One effect process of a level.
    struct ProcessParam {
        int processID = 0;
        int param1 = 0;
        int param2 = 0;
        int param3 = 0;
        std::vector<int> valueList;
        int param5 = 0;
    };

    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    // "target,value".
    const std::string& getCostInfo() const { return _costInfo; }
    void setCostInfo(const std::string& v) { _costInfo = v; }
    int getCostTarget() const { return mstTokenIntAt(_costInfo, 0); }
    int getCostValue() const { return mstTokenIntAt(_costInfo, 1); }
    // Entries "process:p1:p2:p3:v@v@...[:p5]" joined by ",".
    const std::string& getProcessParamText() const { return _processParamText; }
    void setProcessParamText(const std::string& v) { _processParamText = v; }
    // The entries of five pieces or more, in order; shorter ones are passed over.
    std::vector<ProcessParam> getExpandProcessParam() const;
    int getExtraValue() const { return _extraValue; }
    void setExtraValue(int v) { _extraValue = v; }
    const std::string& getExplain() const { return _explain; }
    void setExplain(const std::string& v) { _explain = v; }

private:
    int _skillID = 0;
    int _lv = 0;
    std::string _costInfo;
    std::string _processParamText;
    int _extraValue = 0;
    std::string _explain;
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
public:
    static const MstKeyTable<SkillLevelMst>& keyTable();
    void storeRecord(SkillLevelMst* record);

private:
    friend TableBase;
    SkillLevelMstList() = default;
};

using SkillLevelMstResponse = SkillLevelMstList::Reader;

// The skill experience needed for a level of a pattern.
class SkillExpMst : public engine::Ref {
public:
    int getExpPatternID() const { return _expPatternID; }
    void setExpPatternID(int v) { _expPatternID = v; }
    int getLv() const { return _lv; }
    void setLv(int v) { _lv = v; }
    int getNeedExp() const { return _needExp; }
    void setNeedExp(int v) { _needExp = v; }

private:
    int _expPatternID = 0;
    int _lv = 0;
    int _needExp = 0;
};

// "F_SKILL_EXP_MST": rows in file order.
class SkillExpMstList : public MstVectorTable<SkillExpMstList, SkillExpMst> {
public:
    static const MstKeyTable<SkillExpMst>& keyTable();
    // The first row with both values, or null.
    SkillExpMst* getObjectWithLv(int expPatternID, int lv) const;

private:
    friend TableBase;
    SkillExpMstList() = default;
};

using SkillExpMstResponse = SkillExpMstList::Reader;

class SkillExplainMst : public engine::Ref {
public:
    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    const std::string& getExplainText1() const { return _explainText1; }
    void setExplainText1(const std::string& v) { _explainText1 = v; }
    const std::string& getExplainText2() const { return _explainText2; }
    void setExplainText2(const std::string& v) { _explainText2 = v; }

private:
    int _skillID = 0;
    std::string _explainText1;
    std::string _explainText2;
};

// "F_SKILL_EXPLAIN_MST": texts by skill id.
class SkillExplainMstList : public MstMapTable<SkillExplainMstList, int, SkillExplainMst> {
public:
    static const MstKeyTable<SkillExplainMst>& keyTable();
    static int recordKey(const SkillExplainMst& r) { return r.getSkillID(); }

private:
    friend TableBase;
    SkillExplainMstList() = default;
};

using SkillExplainMstResponse = SkillExplainMstList::Reader;
