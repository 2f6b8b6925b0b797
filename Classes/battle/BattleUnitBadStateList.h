#pragma once

// The bad states on a unit (poison, paralysis, ...).
// Least form: holds none yet; nothing forbids, corrects or incapacitates.
class BattleUnitBadStateList {
public:
    bool isBadState() const { return false; }
    // Evaluation parameter n of the active bad states (9 lowers accuracy,
    // 6 lowers heals).
    int getEvalParam(int) const { return 0; }
    float baseDamageActCorrection(int damage, bool) const { return static_cast<float>(damage); }
    float baseDamageDefCorrection(float damage, bool) const { return damage; }
    bool noUseSkillCheck(int, int, int) const { return false; }
    bool noUseXQBCheck() const { return false; }
    bool noUseUniqeSkillCheck() const { return false; }
    bool isNoSkillGageUp() const { return false; }
    int calcSkillGageUpCorrection(int amount) const { return amount; }
    bool isIncapacitatedEnable() const { return false; }
    bool isState(int) const { return false; }

    void update() {}
    void exitTurn() {}
    void decTurn() {}
    void removeAll() {}
};
