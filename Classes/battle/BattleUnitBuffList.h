#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

class BattleUnit;

// One buff on a unit: its buff id, evaluation kind and parameters.
// Least form: the plain record; nothing grants buffs yet.
class BattleUnitBuff : public engine::Ref {
public:
    int getBuffID() const { return _buffID; }
    void setBuffID(int v) { _buffID = v; }
    int getEvaluationKind() const { return _evaluationKind; }
    void setEvaluationKind(int v) { _evaluationKind = v; }
    int getType() const { return _type; }
    int getDuplication() const { return _duplication; }
    // Base parameter i and parameter i; 0 past the end.
    float getBastParam(int i) const { return at(_baseParams, i); }
    float getParam(int i) const { return at(_params, i); }
    void setBaseParams(const std::vector<float>& v) { _baseParams = v; }
    void setParams(const std::vector<float>& v) { _params = v; }

private:
    static float at(const std::vector<float>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)] : 0.0f;
    }
    int _buffID = 0;
    int _evaluationKind = 0;
    int _type = 0;
    int _duplication = 0;
    std::vector<float> _baseParams;
    std::vector<float> _params;
};

// The buffs on a unit and what they add to its numbers.
// Least form: holds no buffs yet; a few sums of buff effects (stat
// percentages, strong-element and critical rates) are set directly, every
// other correction hands back its running value, every resist leaves both
// values, every query answers "none".
class BattleUnitBuffList {
public:
    enum Stat { STAT_HP, STAT_ATK, STAT_DEF, STAT_MDEF, STAT_COUNT };

    // The summed percentage of the stat's buffs.
    void setStatPer(Stat stat, int pct) { _statPer[stat] = pct; }
    void setAtkStrongElementRate(float v) { _strongElementRate = v; }
    void setAtkCriticalRate(float v) { _criticalRate = v; }
    void setIgnoreDef(bool v) { _ignoreDef = v; }

    // Stat corrections: percentages (add receives a flat HP amount).
    int calcBuffHpCorrection(int pct, float& add) const {
        (void)add;
        return pct + _statPer[STAT_HP];
    }
    int calcBuffAtkCorrection(int pct) const { return pct + _statPer[STAT_ATK]; }
    int calcBuffDefCorrection(int pct) const { return pct + _statPer[STAT_DEF]; }
    int calcBuffMDefCorrection(int pct) const { return pct + _statPer[STAT_MDEF]; }
    int getConvertAtk() const { return 0; }
    int getConvertDef() const { return 0; }
    int getConvertMDef() const { return 0; }
    int calcBuffAtkDownCorrection(int v) const { return v; }
    int calcBuffDefDownCorrection(int v) const { return v; }
    int calcBuffMDefDownCorrection(int v) const { return v; }
    int calcDebuffResistCorrection(int, int chance) const { return chance; }
    bool isIgnoreDef() const { return _ignoreDef; }
    bool isSubElement(int) const { return false; }

    // Element, critical and spark rates.
    float calcAtkStrongElementRateCorrection(float v) const { return v + _strongElementRate; }
    void calcDefWeakElemRateResist(float&, float&) const {}
    float calcBuffCriticalCorrection(float v) const { return v; }
    float calcAtkCriticalRateCorrection(float v) const { return v + _criticalRate; }
    void calcDefCriticalRateResist(float&, float&) const {}
    float calcAtkSparkRateCorrection(float v) const { return v; }
    float calcDefSparkRateCorrection(float v) const { return v; }
    void calcDefSparkRateResist(float&, float&) const {}

    // Element barrier.
    bool isElemBarrier() const { return false; }
    bool isElemBarrierBreak() const { return false; }
    int getElemBarrierElem() const { return 0; }
    float elemBarrierDamage(float, bool) const { return 0; }

    // Gauges.
    int calcSkillGageDownCorrection(int amount) const { return amount; }
    int getTurnRecoverSkillGage() const { return 0; }
    int getTurnDownSkillGage() const { return 0; }
    int calcBattleCrystalCorrection(int c) const { return c; }
    int getDamageRecoverSkillGage() const { return 0; }
    int getDamageRecoverPer() const { return 0; }
    int getSparkRecover() const { return 0; }

    // Attacks: the attacker's corrections (percentages of the physical and
    // magic part) and attack-down, the target's defence (floored by the
    // caller), unlimited defence and guard corrections; spark gauge gains;
    // the bad states and debuffs an attack inflicts.
    void calcAtkDamageCorrection(int, float&, float&) const {}
    void calcAtkDamageDownCorrection(float&, float&) const {}
    void calcDefDamageCorrection(int, float&, float&) const {}
    void calcLimitlessDefDamageCorrection(int, float&, float&) const {}
    float calcDefGuardRateCorrection(float c, float&) const { return c; }
    int getSparkDamageSkillGage() const { return 0; }
    void calcBadStateAdd(BattleUnit*) const {}
    // The buffs of one evaluation kind (65: extra hits), and every buff.
    std::vector<BattleUnitBuff*> getEvaluationBuffs(int) const { return {}; }
    std::vector<BattleUnitBuff*> getBuffs() const { return {}; }
    // Gives a buff (kind, caster, type, element, value text, turns, delay,
    // duplication); least form: nothing holds it.
    void set(int, BattleUnit*, int, int, const std::string&, int, int, int) {}

    // Turn life.
    void startTurn() {}
    void exitTurn() {}
    void decTurn() {}
    void removeAll() {}

private:
    int _statPer[STAT_COUNT] = {};
    float _strongElementRate = 0;
    float _criticalRate = 0;
    bool _ignoreDef = false;
};
