// The arithmetic of a hit: defence used, base damage formulas, elements,
// criticals, hit, parry, avoidance, back attack, sparks, turn damage and
// heals. The order of the battle random draws is part of the behaviour: a
// replayed fight draws in the same order.
#include <algorithm>
#include <cmath>

#include "battle/BattleLog.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "master/DefineMst.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

// Turns the totals of an attacker and a defender into the numbers of one hit. getBaseDamage is the
// centre: it takes a defence from calcDef or calcMDef, runs two formulas, draws the spread, then
// applies the attack rate and both units' bad states. Element, critical, back attack and spark
// corrections are worked out apart from it, while calcSlipDamage chains base damage and element by
// itself. Several checks return without a draw once the outcome is settled, so adding or removing
// an early return shifts every later draw of the fight.
constexpr int kElementCount = 6;
// Rows: attacking element 1 to 6; columns: defending element 1 to 6.
constexpr float kElementTable[kElementCount][kElementCount] = {
    {1.0f, 0.5f, 1.5f, 1.0f, 1.0f, 1.0f},  // fire
    {1.5f, 1.0f, 1.0f, 0.5f, 1.0f, 1.0f},  // water
    {0.5f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f},  // tree
    {1.0f, 1.5f, 0.5f, 1.0f, 1.0f, 1.0f},  // thunder
    {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.5f},  // light
    {1.0f, 1.0f, 1.0f, 1.0f, 1.5f, 1.0f},  // dark
};
constexpr float kStrongRate = 1.5f;
constexpr float kStrongBonusBase = 0.5f;
constexpr float kCriticalBase = 3.0f;
constexpr float kCriticalPerMax = 25.0f;
constexpr float kCriticalRateMin = 0.9f;
constexpr float kCriticalRateMax = 7.0f;
constexpr int kParryAvoidMax = 20;
constexpr int kAccuracyMin = 50;
constexpr int kDamageCap = 99999;
constexpr int kSlipTotalMax = 9999999;
// Arena extra rules that exchange the defences and the share rates.
constexpr int kRuleSwapDefence = 17;
constexpr int kRuleSwapRates = 16;

// The attacker's strong-element bonus (buffs, then passives).
float strongElementBonus(BattleUnit* attacker) {
    // The buffs start from 0 and their result is fed into the passives, so the value is a
    // percentage that already holds both.
    return attacker->getPassive().calcAtkStrongElementRateCorrection(
        attacker->getBuffList().calcAtkStrongElementRateCorrection(0));
}

// The two formulas on an attack and a defence. A divisor of 0 gives
// infinity; truncation saturates.
float formula1(float atk, float divisor) { return atk * atk / divisor; }
// An attack of 10000 on a defence of 1000 gives 50000 + 1000000 / 1000 * 10 = 60000. The constant
// part means a tiny attack still scores at least 50000 here, which matters when the higher of two
// formulas is taken.
float formula2(float atk, float divisor) { return 50000.0f + std::pow(atk, 1.5f) / divisor * 10.0f; }

}  // namespace

// --- defence and formulas

float BattleUnit::calcDef(BattleUnit* attacker, BattleUnit* defender) {
    // While the arena rule is on, a physical hit reads the magic defence; calcMDef mirrors this,
    // so both must change together.
    const bool swap = UserArenaRuleInfo::shared()->checkEnable(kRuleSwapDefence);
    float d = static_cast<float>(swap ? defender->getTotalMDef() : defender->getTotalDef());
    // Ignoring defence comes after the swap, so it zeroes whichever defence was picked. The 0 then
    // becomes the divisor of the formulas.
    if (attacker->getPassive().isIgnoreDef() || attacker->getBuffList().isIgnoreDef()) d = 0;
    return d;
}

float BattleUnit::calcMDef(BattleUnit* attacker, BattleUnit* defender) {
    const bool swap = UserArenaRuleInfo::shared()->checkEnable(kRuleSwapDefence);
    float d = static_cast<float>(swap ? defender->getTotalDef() : defender->getTotalMDef());
    if (attacker->getPassive().isIgnoreDef() || attacker->getBuffList().isIgnoreDef()) d = 0;
    return d;
}

float BattleUnit::damageMethod1(BattleUnit* attacker, BattleUnit* defender, bool physical) {
    const float atk = static_cast<float>(attacker->getTotalAtk());
    return formula1(atk, physical ? calcDef(attacker, defender) : calcMDef(attacker, defender));
}

float BattleUnit::damageMethod2(BattleUnit* attacker, BattleUnit* defender, bool physical) {
    const float atk = static_cast<float>(attacker->getTotalAtk());
    return formula2(atk, physical ? calcDef(attacker, defender) : calcMDef(attacker, defender));
}

// Types 0 and 1 depend on both units, type 2 on neither of them. An unknown type yields 0, which
// wins when the lower of two formulas is asked for.
float BattleUnit::damageCalcTypeForMulaSelect(int type, BattleUnit* attacker, BattleUnit* defender, bool physical) {
    switch (type) {
    case 0: return damageMethod1(attacker, defender, physical);
    case 1: return damageMethod2(attacker, defender, physical);
    case 2: return damageMethodMetal();
    default: return 0.0f;
    }
}

void BattleUnit::getCalcDamageType(int type, int& formulaA, int& formulaB) {
    // Both outputs are left untouched for other types, so the caller must set its defaults first,
    // as calcSlipDamage does with 0 and 1.
    if (type == 1) formulaA = formulaB = 2;
}

// Works on two formula numbers and keeps the higher or the lower result. The attack rate comes
// from this unit, not from the attacker argument, while the attack total and the first bad state
// correction come from the attacker.
float BattleUnit::getBaseDamage(bool takeHigher, int formulaA, int formulaB, BattleUnit* attacker,
                                BattleUnit* defender, bool physical, bool noRandom, bool draw) {
    // Both formulas read the same attack and defence: each is worked out once
    // (neither draws nor changes anything).
    bool read = false;
    float atk = 0;
    float divisor = 0;
    auto formula = [&](int type) {
        // Other types go to the selector and leave the cached attack and defence unread.
        if (type != 0 && type != 1) return damageCalcTypeForMulaSelect(type, attacker, defender, physical);
        if (!read) {
            read = true;
            atk = static_cast<float>(attacker->getTotalAtk());
            divisor = physical ? calcDef(attacker, defender) : calcMDef(attacker, defender);
        }
        return type == 0 ? formula1(atk, divisor) : formula2(atk, divisor);
    };
    const float a = formula(formulaA);
    const float b = formula(formulaB);
    float d = takeHigher ? std::max(a, b) : std::min(a, b);
    // The spread is the top 15 percent: a damage of 1000 gives 150, so the result lies between 850
    // and 1000.
    const float spread = d - percent(d, 85.0f);
    // With draw set, the number is taken even when noRandom discards it, which keeps the random
    // sequence the same in both modes. Without draw the sequence is not touched.
    const int r = draw ? GameUtils::getBattleRandom(0, truncate(spread)) : 0;  // drawn even without randomness
    // An infinite share (defence ignored) has an undefined spread: it stays
    // infinite and saturates, rather than turning into NaN and 0.
    if (!std::isinf(d)) d -= noRandom || !draw ? spread : static_cast<float>(r);
    d = static_cast<float>(truncate(d));
    const bool swap = UserArenaRuleInfo::shared()->checkEnable(kRuleSwapRates);
    // The comparison acts as an exclusive or: a physical hit uses the physical rate unless the
    // rule is on, and a magic hit the other way round.
    const int rate = physical != swap ? getPhysicalRate() : getMagicRate();
    const float v = percent(d, static_cast<float>(rate));
    // The attacker's bad states act first and the defender's act on that integer result. Swapping
    // the two could change the rounding.
    const int act = attacker->getBadStateList().baseDamageActCorrection(truncate(v), physical);
    return static_cast<float>(defender->getBadStateList().baseDamageDefCorrection(act, physical));
}

int BattleUnit::getPhysicalRate() const {
    // A selected skill alone is not enough: its rate replaces the unit's own only while the
    // current action is one of these two types. getMagicRate follows the same condition.
    if (_selectSkill && (isSkillActionType() || isXQBActionType())) return _selectSkill->getPhysicalAtkRate();
    return getPhysicalAtkRate();
}

int BattleUnit::getMagicRate() const {
    if (_selectSkill && (isSkillActionType() || isXQBActionType())) return _selectSkill->getMagicAtkRate();
    return getMagicAtkRate();
}

// --- elements

float BattleUnit::getElementRevise(int a, int d) {
    // Numbers outside 1 to 6 are neutral. Callers rely on this by passing 0 for a missing
    // defender, and it also guards the table index.
    if (a < 1 || a > kElementCount || d < 1 || d > kElementCount) return 1.0f;
    return kElementTable[a - 1][d - 1];
}

bool BattleUnit::isElement(int element, bool withSub) const {
    if (getElement() == element) return true;
    if (!withSub) return false;
    // A sub element may come from buffs, passives or the action status; one source is enough.
    return _buffList.isSubElement(element) || _passive.isSubElement(element) ||
           _actionStatus->isSubElement(element);
}

// Picks the element with the best table rate against the defender. A unit of element 1 with sub
// element 2 facing element 1 compares 1.0 with 1.5 and returns 2. Without a defender every rate is
// 1.0 and its own element stays.
int BattleUnit::getActiveElement(BattleUnit* defender) {
    const int d = defender ? defender->getElement() : 0;
    int element = getElement();
    float best = getElementRevise(element, d);
    auto consider = [&](int i) {
        const float m = getElementRevise(i, d);
        // The strict comparison keeps the unit's own element on a tie, and among equal sub
        // elements the lowest number.
        if (m > best) {
            best = m;
            element = i;
        }
    };
    for (int i = 1; i <= kElementCount; ++i) {
        if (_buffList.isSubElement(i)) consider(i);
        if (_passive.isSubElement(i)) consider(i);
        if (_actionStatus->isSubElement(i)) consider(i);
    }
    return element;
}

int BattleUnit::getActiveSkillElement(BattleUnit* defender) {
    int element = getActiveElement(defender);
    const BattleUnitSkill* skill = getSelectSkill();
    if ((isPetUnit() || isHaveSkill()) && skill && skill->getElement() != 0) {
        const int d = defender ? defender->getElement() : 0;
        // The skill's element must beat the best unit element, not just match it. Element 0 on a
        // skill means no candidate and was filtered out above.
        if (getElementRevise(skill->getElement(), d) > getElementRevise(element, d)) element = skill->getElement();
    }
    return element;
}

float BattleUnit::calcElemRevise(int element, BattleUnit* attacker, BattleUnit* defender, const DamageParam*) {
    const int d = defender->getElement();
    const float m = getElementRevise(element, d);
    // The test looks at the attacker's own element, while the rate returned here belongs to the
    // element passed in. Exact comparison of floats works because 1.5 has an exact binary form and
    // the table holds the same value.
    if (getElementRevise(attacker->getElement(), d) != kStrongRate) return m;
    float p = kStrongBonusBase;
    // The base bonus of 0.5 and the attacker's extra are kept apart so that the defender's resists
    // can lower each one. An extra of 20 percent gives 0.1, and with no resist the rate is 0.5 + 1
    // + 0.1 = 1.6.
    float q = percent(kStrongBonusBase, strongElementBonus(attacker));
    defender->getBuffList().calcDefWeakElemRateResist(p, q);
    defender->getPassive().calcDefWeakElemRateResist(p, q);
    // Each part is held at 0 by itself, so an over-resisted base cannot eat into the extra.
    p = std::max(p, 0.0f);
    q = std::max(q, 0.0f);
    float g = p + 1.0f + q;
    // The master limit is applied before the floor of 1.0, so the floor wins if the two ever
    // conflict.
    g = std::min(g, DefineMstList::shared()->getWeakDamageRateMax());
    return std::max(g, 1.0f);
}

float BattleUnit::elemBarrierRevise(BattleUnit* attacker, int element) {
    const int b = getElemBarrierElem();
    const float m = getElementRevise(element, b);
    if (getElementRevise(attacker->getElement(), b) != kStrongRate) return m;
    // Unlike calcElemRevise, no resist and no master limit apply here. A rate of 1.5 with an extra
    // of 20 percent becomes 1.6, and a weak 0.5 is first raised to 1.0.
    return std::max(m, 1.0f) + std::max(percent(kStrongBonusBase, strongElementBonus(attacker)), 0.0f);
}

float BattleUnit::calcSlipElemRevise(int element, BattleUnit* unit) {
    const float m = getElementRevise(element, unit->getElement());
    if (m != kStrongRate) return m;
    // There is no attacker here, so the extra part starts at 0. A base lowered by resists from 0.5
    // to 0.2 gives 1.2.
    float p = kStrongBonusBase;
    float q = 0;
    unit->getBuffList().calcDefWeakElemRateResist(p, q);
    unit->getPassive().calcDefWeakElemRateResist(p, q);
    return std::max(std::max(p, 0.0f) + 1.0f + std::max(q, 0.0f), 1.0f);
}

float BattleUnit::elemBarrierTargetDamage(BattleUnit* defender, float damage, bool flag) {
    if (!defender->isElemBarrier()) return damage;
    const float b = defender->elemBarrierDamage(damage, flag);
    // The barrier's answer is used as a percentage to take off: 1000 damage with 30 leaves 700,
    // and 100 or more leaves 0.
    return std::max(damage - percent(damage, b), 0.0f);
}

// --- criticals

float BattleUnit::getTotalCriticalPer(BattleUnit* defender) {
    float base = kCriticalBase;
    float bonus = _actionStatus->getReviseCritical();
    if (isPetUnit()) bonus += getPetAtkParamCritical();
    bonus = _buffList.calcBuffCriticalCorrection(bonus);
    bonus = _passive.calcPassiveCriticalCorrection(bonus);
    // The resist may change base and bonus in place, so it has to run before they are added.
    if (defender) defender->getPassive().calcCriticalResist(base, bonus);
    // The cap is on the sum: 3 + 10 stays 13, while 3 + 30 is held at 25.
    return std::min(base + bonus, kCriticalPerMax);
}

float BattleUnit::getCriticalRand(BattleUnit* attacker, BattleUnit* defender, bool count) {
    // One number is drawn on every call, before anything else, whether or not the critical is
    // counted.
    const float r = GameUtils::getBattleRandomForFloat(0.5f, 0.6f);
    float p = r;
    const float bonus =
        attacker->getPassive().calcAtkCriticalRateCorrection(attacker->getBuffList().calcAtkCriticalRateCorrection(0));
    // The attacker's bonus scales the drawn value: a draw of 0.5 with a bonus of 20 gives 0.1, for
    // a multiplier of 1.6 before resists.
    float q = percent(r, bonus);
    defender->getBuffList().calcDefCriticalRateResist(p, q);
    defender->getPassive().calcDefCriticalRateResist(p, q);
    p = std::max(p, 0.0f);
    q = std::max(q, 0.0f);
    float m = static_cast<float>(static_cast<double>(p) + 1.0 + static_cast<double>(q));
    if (m < kCriticalRateMin)
        m = kCriticalRateMin;
    else if (m > kCriticalRateMax)
        m = kCriticalRateMax;
    // Counting has side effects, so a caller that only wants the multiplier passes false. The
    // defender's counter rises for any attacker, the log and the party's turn count just for a
    // player attacker.
    if (count) {
        defender->incAICriticalCntUp(1);
        if (attacker->getType() == TYPE_PLAYER) {
            BattleLog::shared()->incCriticalCnt();
            if (BattleParty* party = attacker->getMyParty()) party->incTurnCritical(1);
        }
    }
    return m;
}

// --- hit, parry, avoidance, back attack

int BattleUnit::getHitAccuracy() const {
    // The event flag beats everything else, including the lower limit of 50.
    if (_eventAtkMiss) return 0;
    if (!_badStateList.isBadState()) return 100;
    // A hallucination value of 30 gives 70; a value of 80 would give 20 and is raised to 50.
    return std::max(100 - truncate(_badStateList.getEvaluationParam(BattleUnitBadStateList::HALLUCINATION, 0)), kAccuracyMin);
}

bool BattleUnit::isHit(BattleUnit* attacker) {
    if (!attacker || attacker->getActionStatus()->isReviseHit()) return true;
    const int accuracy = attacker->getHitAccuracy();
    // Full accuracy hits without a draw, while an accuracy of 0 still goes through the judgement.
    if (accuracy == 100) return true;
    return GameUtils::judgeBattlePercent(static_cast<float>(accuracy));
}

int BattleUnit::getAvoidance() const {
    return std::min(truncate(_passive.calcDefAvoidanceCorrection(0)), kParryAvoidMax);
}

int BattleUnit::getParry() const {
    if (_eventDefParry) return 100;
    const int p = std::min(truncate(_passive.calcDefParryCorrection(0)), kParryAvoidMax);
    // The limitless part is added after the cap of 20, so it can exceed it: a normal 30 is cut to
    // 20, and a limitless 15 makes 35.
    return truncate(static_cast<float>(p) + _passive.calcDefLimitlessParryCorrection(static_cast<float>(p)));
}

bool BattleUnit::isParry(BattleUnit* attacker, BattleUnit* defender) {
    if (!attacker || !defender || attacker->getActionStatus()->isReviseParry()) return false;
    if (defender->getBadStateList().isIncapacitatedEnable()) return false;
    const int v = defender->getParry();
    // A chance of 0 returns before the judgement, so units without parry use up no random number.
    // isAvoidance keeps the same order.
    return v != 0 && GameUtils::judgeBattlePercent(static_cast<float>(v));
}

bool BattleUnit::isAvoidance(BattleUnit* attacker, BattleUnit* defender) {
    if (!attacker || !defender || attacker->getActionStatus()->isReviseAvoidance()) return false;
    if (defender->getBadStateList().isIncapacitatedEnable()) return false;
    const int v = defender->getAvoidance();
    return v != 0 && GameUtils::judgeBattlePercent(static_cast<float>(v));
}

float BattleUnit::getBackAttackRand(BattleUnit* attacker, BattleUnit* defender) {
    float base = 0;
    // A back attack means both units face the same way and belong to different parties; the
    // multiplier is then 1.5 before resists, otherwise it starts at 1.0. Nothing is drawn here.
    if (attacker->getUnitDir() == defender->getUnitDir() && attacker->getMyParty() != defender->getMyParty())
        base = 0.5f;
    float extra = 0;
    defender->getPassive().calcDefBackRateResist(base, extra);
    base = std::max(base, 0.0f);
    extra = std::max(extra, 0.0f);
    return static_cast<float>(static_cast<double>(base) + 1.0 + static_cast<double>(extra));
}

// --- sparks

float BattleUnit::calcAtkSparkDamageCorrection(float x) const {
    // The buff total is passed through the passives into one percentage, so 1000 with 50 gives
    // 1500. The defender's version below uses buffs alone.
    return x + percent(x, _passive.calcAtkSparkRateCorrection(_buffList.calcAtkSparkRateCorrection(0)));
}

float BattleUnit::calcDefSparkDamageCorrection(float x) const {
    return x + percent(x, _buffList.calcDefSparkRateCorrection(0));
}

// --- turn damage and heals

int BattleUnit::calcSlipDamage(BattleUnit* attacker, BattleUnit* defender, bool useElement, int, int, float rate,
                               float physicalCapPer, float magicCapPer, bool draw) {
    int a = 0;
    int b = 1;
    if (defender->getCalcDamageTypeOfUnit() != 0) getCalcDamageType(defender->getCalcDamageTypeOfUnit(), a, b);
    // The physical part is worked out before the magic part, and each takes its own draw when draw
    // is set; reversing them would swap the drawn numbers. The lower of the two formulas is used.
    float p = getBaseDamage(false, a, b, attacker, defender, true, false, draw);
    float m = getBaseDamage(false, a, b, attacker, defender, false, false, draw);
    if (useElement) {
        const float e = getElementRevise(attacker->getElement(), defender->getElement());
        p *= e;
        m *= e;
    }
    if (p > static_cast<float>(truncate(percent(static_cast<float>(kDamageCap), physicalCapPer))))
        p = static_cast<float>(kDamageCap);
    if (m > static_cast<float>(truncate(percent(static_cast<float>(kDamageCap), magicCapPer))))
        m = static_cast<float>(kDamageCap);
    // The rate is added after each part was limited, so the total may pass 99999: two parts of
    // 99999 with a rate of 100 give 399996.
    const int total = truncate(static_cast<float>(truncate(p + percent(p, rate))) + (m + percent(m, rate)));
    return std::min(total, kSlipTotalMax);
}

int BattleUnit::calcRecover(float a, float b, float c, float d) {
    // With a 2000, c 50, b 800 and d 100 the result is 800 + 3000 / 10 + 100 = 1200. The fraction
    // is dropped before d is added and once more after it.
    return truncate(static_cast<float>(truncate(b + (a + percent(a, c)) / 10.0f)) + d);
}

int BattleUnit::calcRecover(BattleUnit* target, float rate, int add) {
    // The healer is this unit: its magic defence is raised by the rate and divided by ten, while
    // the target's counts in full.
    return calcRecover(static_cast<float>(getTotalMDef()), static_cast<float>(target->getTotalMDef()), rate,
                       static_cast<float>(add));
}

int BattleUnit::calcBuffRecover(BattleUnit* unit, float rate, int add) {
    const float m = static_cast<float>(unit->getTotalMDef());
    // The unit's own magic defence has no full share here, unlike calcRecover: 2000 with rate 50
    // and add 100 gives 400.
    return add + truncate((m + percent(m, rate)) / 10.0f);
}

int BattleUnit::calcRecoverCorrection(int amount) const {
    if (amount == 0) return 0;
    float n = static_cast<float>(amount);
    const int lower = truncate(_badStateList.getEvaluationParam(BattleUnitBadStateList::SICK, 0));
    if (_badStateList.isBadState() && lower != 0) n -= percent(n, static_cast<float>(lower));
    // A heal that was not 0 restores at least 1 even under a full reduction, while an amount of 0
    // left early and stays 0.
    return std::max(truncate(n), 1);
}
