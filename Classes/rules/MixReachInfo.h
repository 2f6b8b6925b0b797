#pragma once
#include "base/Ref.h"

// What a fusion would make of its target: the Zod it costs, the level and
// exp reached, the exp to the next level and the skill's part of it. The
// material lists fill it from their materials; the confirmation and the
// item count popup read it.
class MixReachInfo : public engine::Ref {
public:
    // The skill the fusion feeds; -1 in surplusExp and nextExp: past the end.
    struct SkillReachState {
        int qbLevel = 0;
        int sqbLevel = 0;
        int gainExp = 0;
        int surplusExp = 0;
        bool maxFlg = false;
        int nextExp = 0;
        float expPer = 0;  // 0 to 100
        // The SQB level once it is open, else the QB level.
        int shownLevel() const { return sqbLevel > 0 ? sqbLevel : qbLevel; }
    };

    static MixReachInfo* create() { return new MixReachInfo(); }
    ~MixReachInfo() override = default;

    virtual int getMixCost() const { return _mixCost; }
    virtual void setMixCost(int v) { _mixCost = v; }
    virtual int getReachLevel() const { return _reachLevel; }
    virtual void setReachLevel(int v) { _reachLevel = v; }
    virtual int getExp() const { return _exp; }
    virtual void setExp(int v) { _exp = v; }
    virtual int getSurplusExp() const { return _surplusExp; }
    virtual void setSurplusExp(int v) { _surplusExp = v; }
    virtual bool getMaxLevelFlg() const { return _maxLevelFlg; }
    virtual void setMaxLevelFlg(bool v) { _maxLevelFlg = v; }
    virtual const SkillReachState& getSkillState() const { return _skillState; }
    virtual void setSkillState(const SkillReachState& v) { _skillState = v; }
    virtual int getNextExp() const { return _nextExp; }
    virtual void setNextExp(int v) { _nextExp = v; }
    virtual float getExpPer() const { return _expPer; }
    virtual void setExpPer(float v) { _expPer = v; }

    // The next-level exp and the bar's fill are left: every walk sets both.
    void clear() {
        _mixCost = 0;
        _reachLevel = 0;
        _exp = 0;
        _surplusExp = 0;
        _maxLevelFlg = false;
        _skillState = SkillReachState();
    }

private:
    MixReachInfo() { clear(); }

    int _mixCost = 0;
    int _reachLevel = 0;
    int _exp = 0;
    int _surplusExp = 0;
    bool _maxLevelFlg = false;
    SkillReachState _skillState;
    int _nextExp = 0;
    float _expPer = 0;
};
