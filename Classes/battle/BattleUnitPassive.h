#pragma once
#include <string>
#include <vector>

#include "base/RefVector.h"

class BattleUnit;
class BattlePassiveParam;

// A unit's passive skills and their effect on its numbers.
// Least form: evaluates no passives yet; every correction hands back its
// running value, every resist leaves both values, every gain is 0.
class BattleUnitPassive {
public:
    // Stat corrections of percentages.
    float calcHpPassiveCorrection(int pct) const { return static_cast<float>(pct); }
    float calcAtkPassiveCorrection(int pct) const { return static_cast<float>(pct); }
    float calcDefPassiveCorrection(int pct) const { return static_cast<float>(pct); }
    float calcMdefPassiveCorrection(int pct) const { return static_cast<float>(pct); }
    int calcSkillCostCorrection(int cost) const { return cost; }
    int calcDebuffResistCorrection(int, int chance) const { return chance; }
    // Set directly until passives are evaluated.
    bool isIgnoreDef() const { return _ignoreDef; }
    void setIgnoreDef(bool v) { _ignoreDef = v; }
    bool isSubElement(int) const { return false; }

    // Element, critical, avoidance, parry, back attack and spark rates.
    float calcAtkStrongElementRateCorrection(float v) const { return v; }
    void calcDefWeakElemRateResist(float&, float&) const {}
    float calcPassiveCriticalCorrection(float v) const { return v; }
    void calcCriticalResist(float&, float&) const {}
    float calcAtkCriticalRateCorrection(float v) const { return v; }
    void calcDefCriticalRateResist(float&, float&) const {}
    float calcDefAvoidanceCorrection(float v) const { return v; }
    float calcDefParryCorrection(float v) const { return v; }
    float calcDefLimitlessParryCorrection(float) const { return 0; }
    void calcDefBackRateResist(float&, float&) const {}
    float calcAtkSparkRateCorrection(float v) const { return v; }

    // Gauges and recoveries.
    int getAttackQBInc() const { return 0; }
    int getDrainRecover(int) const { return 0; }
    int getDamageRecoverPer() const { return 0; }
    int getDamageRecoverSkillGage() const { return 0; }
    int getTurnRecoverSkillGage() const { return 0; }
    int getBattleEndHpRecover() const { return 0; }
    int getBattleEndSkillGage() const { return 0; }
    int getDefeatRecoverSkillGage() const { return 0; }
    int getDefeatRecoverHp() const { return 0; }
    int getAccumulationRecoverSkillGage(int) const { return 0; }
    int calcBattleCrystalCorrection(int c) const { return c; }
    int getSparkRecover() const { return 0; }
    int getPassiveTurnRecoverHp() const { return 0; }
    // Drop bonuses and resistances, the heart crystal's heal (unchanged).
    float calcBattleCrystalDropCorrection(float v, bool) const { return v; }
    float calcHeartCrystalDropCorrection(float v, bool) const { return v; }
    float calcMaterialDropCorrection(float v, bool) const { return v; }
    float calcZodDropCorrection(float v, bool) const { return v; }
    void calcBattleCrystalDropResist(float&, float&) const {}
    void calcHeartCrystalDropResist(float&, float&) const {}
    float calcHeartCrystalRecoverCorrection(int v) const { return static_cast<float>(v); }

    // Attacks (see the buff list's of the same names), the hit that turns
    // into no damage, spark and damage gauge gains, inflicted bad states.
    void calcAtkDamageCorrection(float&, float&) const {}
    void calcDefDamageCorrection(int, float&, float&) const {}
    void calcLimitlessDefDamageCorrection(int, float&, float&) const {}
    float calcDefGuardRateCorrection(float c, float&) const { return c; }
    bool calcDefNoDamage(BattleUnit*) const { return false; }
    int getSparkIncKorvBurstGage() const { return 0; }
    int getDamageDecSkillGage(BattleUnit*) const { return 0; }
    void calcBadStateAdd(BattleUnit*) const {}
    float calcResistBadStateCorrection(int, float chance) const { return chance; }
    // A reraise granted by a passive within the unit's limits.
    bool calcReraise(const engine::RefVector<BattlePassiveParam>&) { return false; }
    // The parameter sets of the condition buffs enabled now.
    std::vector<BattlePassiveParam*> getEnablePassiveConditionBuff(const engine::RefVector<BattlePassiveParam>&) const {
        return {};
    }
    // The enabled passives of one process (25 extra hits, 39 extra commands).
    std::vector<BattlePassiveParam*> getEnablePassiveParams(int) const { return {}; }
    // Battle start: every passive parameter cleared, then the unit's set.
    void clearPassiveParams() {}
    void setPassiveParam(int, const std::string&, int, const std::string&) {}

    // Turn life.
    void startBattle(BattleUnit*) {}
    void startTurn() {}

private:
    bool _ignoreDef = false;
};
