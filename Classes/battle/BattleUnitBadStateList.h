#pragma once
#include <algorithm>
#include <vector>

// The bad states on a unit (poison, paralysis, ...).
// Least form: holds the ids of the states given to it, without turns or
// parameters; only isState and the confusion and charm locks read them;
// nothing forbids, corrects or incapacitates yet.
class BattleUnitBadStateList {
public:
    static constexpr int CONFUSION = 10;
    static constexpr int FASCINATION = 13;

    void addBadState(int id) {
        if (!isState(id)) _ids.push_back(id);
    }
    bool isBadState() const { return false; }
    // Evaluation parameter n of the active bad states (9 lowers accuracy,
    // 6 lowers heals).
    int getEvalParam(int) const { return 0; }
    float baseDamageActCorrection(int damage, bool) const { return static_cast<float>(damage); }
    float baseDamageDefCorrection(float damage, bool) const { return damage; }
    // A hit's two parts (already whole numbers) as the target's states correct them.
    void damageCorrection(float&, float&, int) const {}
    bool noUseSkillCheck(int, int, int) const { return false; }
    bool noUseXQBCheck() const { return false; }
    bool noUseUniqeSkillCheck() const { return false; }
    bool isNoSkillGageUp() const { return false; }
    int calcSkillGageUpCorrection(int amount) const { return amount; }
    bool isIncapacitatedEnable() const { return false; }
    bool isState(int id) const { return std::find(_ids.begin(), _ids.end(), id) != _ids.end(); }
    bool isConfusionEnable() const { return isState(CONFUSION); }
    bool isFascinationEnable() const { return isState(FASCINATION); }

    void update() {}
    void exitTurn() {}
    void decTurn() {}
    void removeAll() { _ids.clear(); }

private:
    std::vector<int> _ids;
};
