#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

// One skill as a unit carries it into battle (QB, SQB, XQB, unique or an
// item's skill): its identity, costs and process list. The unit fills it once
// from the skill tables and calls createParams; it is read-only after that.
class BattleUnitSkill : public engine::Ref {
public:
    enum Category { CATEGORY_NORMAL = 1, CATEGORY_EXTRA = 2, CATEGORY_XQB = 3, CATEGORY_UNIQUE = 4, CATEGORY_ITEM = 5 };

    BattleUnitSkill() = default;

    virtual int getPhysicalAtkRate() const { return _physicalAtkRate; }
    virtual void setPhysicalAtkRate(int v) { _physicalAtkRate = v; }
    virtual int getMagicAtkRate() const { return _magicAtkRate; }
    virtual void setMagicAtkRate(int v) { _magicAtkRate = v; }
    virtual const std::string& getProcessParamStr() const { return _processParamStr; }
    virtual void setProcessParamStr(const std::string& v) { _processParamStr = v; }

    int getSkillID() const { return _skillID; }
    void setSkillID(int v) { _skillID = v; }
    int getSkillCategory() const { return _skillCategory; }
    void setSkillCategory(int v) { _skillCategory = v; }
    int getSkillLevel() const { return _skillLevel; }
    void setSkillLevel(int v) { _skillLevel = v; }
    int getElement() const { return _element; }
    void setElement(int v) { _element = v; }
    int getSkillSeries() const { return _skillSeries; }
    void setSkillSeries(int v) { _skillSeries = v; }
    int getKorvBurstCost() const { return _korvBurstCost; }
    void setKorvBurstCost(int v) { _korvBurstCost = v; }
    bool getSkillNameDispFlg() const { return _skillNameDispFlg; }
    void setSkillNameDispFlg(bool v) { _skillNameDispFlg = v; }
    // The setters of wait and active turn ignore 0, those of the texts an empty text.
    int getWait() const { return _wait; }
    void setWait(int v) {
        if (v != 0) _wait = v;
    }
    int getActiveTurn() const { return _activeTurn; }
    void setActiveTurn(int v) {
        if (v != 0) _activeTurn = v;
    }
    const std::string& getSkillName() const { return _skillName; }
    void setSkillName(const std::string& v) {
        if (!v.empty()) _skillName = v;
    }
    const std::string& getDescription() const { return _description; }
    void setDescription(const std::string& v) {
        if (!v.empty()) _description = v;
    }

    bool isEnable() const { return _skillID != 0; }
    bool isNormal() const { return _skillCategory == CATEGORY_NORMAL; }
    bool isExtra() const { return _skillCategory == CATEGORY_EXTRA; }
    bool isXqb() const { return _skillCategory == CATEGORY_XQB; }
    bool isUnique() const { return _skillCategory == CATEGORY_UNIQUE; }

    // Parses the process text ("," between processes, ":" between fields:
    // process id, presentation record, target type, range type, parameter
    // text, start frame) into the six parallel lists. A piece with fewer
    // fields still adds to every list (missing fields read empty or 0).
    void createParams();
    int getProcessIDCnt() const { return static_cast<int>(_processIDs.size()); }
    // The integer entries of process i; 0 past the end of the list.
    int getProcessID(int i) const { return intAt(_processIDs, i); }
    int getEffectProcessID(int i) const { return intAt(_effectProcessIDs, i); }
    int getTargetType(int i) const { return intAt(_targetTypes, i); }
    int getRangeType(int i) const { return intAt(_rangeTypes, i); }
    int getStartFrame(int i) const { return intAt(_startFrames, i); }
    int getMainTargetType() const { return getTargetType(0); }
    int getMainRangeType() const { return getRangeType(0); }
    // Parameter text of process i; empty past the end.
    std::string getParams(int i) const;
    // The frame texts of process i's presentation record; empty without one.
    std::string getEffectFrame(int i) const;
    std::string getDamageFrame(int i) const;
    std::vector<std::string> getProcessID() const { return _processIDs; }
    std::vector<std::string> getProcessParam() const { return _processParams; }
    std::vector<std::string> getEffectProcessID() const { return _effectProcessIDs; }
    void setProcessID(const std::string& v) { _processIDs.push_back(v); }
    // Processes without a presentation record of their own ("" or "0") take
    // this one.
    void setDefaultEffectProcessID(const std::string& id);
    void setEffectProcessID(const std::string& v) { _effectProcessIDs.push_back(v); }
    void setProcessParam(const std::string& v) {
        if (!v.empty()) _processParams.push_back(v);
    }

private:
    static int intAt(const std::vector<std::string>& list, int i);

    int _skillID = 0;
    int _skillCategory = CATEGORY_NORMAL;
    std::string _skillName;
    int _skillLevel = 1;
    int _wait = 0;
    int _activeTurn = 0;
    int _element = 1;
    int _skillSeries = 0;
    int _korvBurstCost = 0;
    bool _skillNameDispFlg = false;
    std::string _description;
    int _physicalAtkRate = 0;
    int _magicAtkRate = 0;
    std::string _processParamStr;
    std::vector<std::string> _processIDs;
    std::vector<std::string> _effectProcessIDs;
    std::vector<std::string> _targetTypes;
    std::vector<std::string> _rangeTypes;
    std::vector<std::string> _processParams;
    std::vector<std::string> _startFrames;
};
