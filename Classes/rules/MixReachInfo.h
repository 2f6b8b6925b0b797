#pragma once
#include "base/Ref.h"

// What a fusion would make of its base: the level and exp reached, the exp
// to the next level and the skill's part of it.
// Least form: a record the fusion screen fills and the confirmation reads;
// not yet the reckoning from the materials, which the fusion screen owns.
class MixReachInfo : public engine::Ref {
public:
    // The skill the fusion feeds: its kind, gauge and level reached.
    struct SkillState {
        bool sqb = false;        // the SQB rather than the QB
        float expPer = 0;        // 0 to 100
        int reachLevel = 0;
        bool maxLevel = false;
        int nextExp = 0;         // exp to its next level
        int gainedExp = 0;       // skill exp the fusion gives
    };

    static MixReachInfo* create() { return new MixReachInfo(); }

    float getExpPer() const { return _expPer; }
    void setExpPer(float v) { _expPer = v; }
    int getReachLevel() const { return _reachLevel; }
    void setReachLevel(int v) { _reachLevel = v; }
    bool getMaxLevelFlg() const { return _maxLevel; }
    void setMaxLevelFlg(bool v) { _maxLevel = v; }
    int getNextExp() const { return _nextExp; }
    void setNextExp(int v) { _nextExp = v; }
    const SkillState& getSkillState() const { return _skill; }
    void setSkillState(const SkillState& v) { _skill = v; }

private:
    MixReachInfo() = default;

    float _expPer = 0;
    int _reachLevel = 0;
    bool _maxLevel = false;
    int _nextExp = 0;
    SkillState _skill;
};
