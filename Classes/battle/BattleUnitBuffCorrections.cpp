// The buff list's queries: what the effective buffs of a unit add to its
// stats, damage, rates, resistances and recoveries, and the bad states and
// slip damage they bring.
#include "battle/BattleUnitBuffList.h"

#include <algorithm>
#include <string_view>

#include "battle/BattlePartyList.h"
#include "battle/BattleUnit.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "rules/GameUtils.h"

namespace {

float pct(float v, float p) { return CommonUtils::calcPercent(v, p); }
int truncate(double v) { return engine::clampToInt(v); }
// Both bounds are cut to whole numbers before the draw, and every call takes a number from the
// battle's random stream. A query that draws therefore gives a new answer each time it is asked,
// and adding, dropping or reordering a draw changes the random results that follow.
int draw(float a, float b) { return GameUtils::getBattleRandom(truncate(a), truncate(b)); }

// The kinds each query reads.
constexpr int kAtkUp[] = {1, 13, 117};
// Kinds 13 to 20 in these tables can be bound to an element, yet the queries do not test it. That
// check is made when setMain grants the buff: an element other than -1 or the unit's own is
// refused there.
constexpr int kDefUp[] = {3, 14, 118};
constexpr int kMDefUp[] = {5, 15, 119};
constexpr int kBCGaugeUp[] = {101, 141};
// Kind 20 is marked as a lowering kind in the kind table, yet it is read here with the raising
// ones. addRate adds its parameter as it stands, so it lowers the rate through a negative value
// and needs no query of its own.
constexpr int kCriticalUp[] = {7, 16, 120, 20};
constexpr int kAtkSparkUp[] = {54, 126};
constexpr int kDefSparkRate[] = {134};
constexpr int kCriticalDamageUp[] = {102};
constexpr int kBCDrop[] = {10};
constexpr int kBCDropExtended[] = {55, 127};
constexpr int kHCDrop[] = {9};
constexpr int kHCDropExtended[] = {56, 128};
constexpr int kMaterialDrop[] = {11};
constexpr int kMaterialDropExtended[] = {57, 129};
constexpr int kZodDropExtended[] = {58, 130};
constexpr int kAtkDown[] = {2, 17, 59, 121};
constexpr int kDefDown[] = {4, 18, 60, 122};
constexpr int kMDefDown[] = {6, 19, 61, 123};
constexpr int kGaugeGainDown[] = {113};
constexpr int kCriticalResist[] = {131};
constexpr int kSparkResist[] = {132};
constexpr int kWeakElementResist[] = {133};
constexpr int kBCDropResist[] = {109};
constexpr int kHCDropResist[] = {110};
constexpr int kDebuffResist[] = {114, 115, 116};  // attack, defence, magic defence down
constexpr int kMaxHpUp[] = {136, 137};
constexpr int kTurnHp[] = {8, 135};
constexpr int kTurnGauge[] = {52};
constexpr int kTurnGaugeLoss[] = {142};
constexpr int kGuard[] = {112};
constexpr int kReraise[] = {12};
constexpr int kSlip[] = {95};
constexpr int kHeartCrystalRecover[] = {148};
constexpr int kDamageRecoverHp = 124;
constexpr int kSparkRecoverHp = 125;
constexpr int kDamageRecoverGauge = 53;
constexpr int kSparkGauge = 111;
constexpr int kBadStateResistBase = 29;      // + bad state 1..19
constexpr int kBadStateOnAttackBase = 72;    // 73..91 lay bad state kind - 72
constexpr int kElementStateChanceBase = 128; // 144..147 for bad states 16..19
constexpr int kStrongElementBase = 102;      // 103..108 for owner elements 1..6
constexpr int kSubElementBase = 65;          // 66..71 for elements 1..6

// The array length is deduced, so a kind can be added to one of the tables above without a count
// to keep in step. The tables hold at most four kinds, so a plain scan is enough.
template <size_t N>
bool in(const int (&kinds)[N], int kind) {
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

// Each buff of the kinds adds parameter 0, truncated after each step.
template <size_t N>
int addPercent(const engine::RefVector<BattleUnitBuff>& list, const int (&kinds)[N], int p) {
    // The sum is made in double, so it cannot overflow an int before it is cut back to one.
    // Cutting after each buff loses fractions one by one: 100 with two buffs of 10.6 goes to 110
    // and then 120, where adding both first would give 121.
    for (BattleUnitBuff* b : list)
        if (in(kinds, b->getBuffID())) p = truncate(static_cast<double>(p) + b->getBastParam(0));
    return p;
}

// The rate version of addPercent: the parameters are added as points and their fractions are kept,
// so 5 with buffs of 2.5 and 1.5 gives 9.
template <size_t N>
float addRate(const engine::RefVector<BattleUnitBuff>& list, const int (&kinds)[N], float v) {
    for (BattleUnitBuff* b : list)
        if (in(kinds, b->getBuffID())) v += b->getBastParam(0);
    return v;
}

// Each buff of the kinds in turn: v += pct(v, parameter 0).
template <size_t N>
int successive(const engine::RefVector<BattleUnitBuff>& list, const int (&kinds)[N], int v) {
    // The buffs compound instead of adding up, because each percentage is taken from what the one
    // before left. With 1000 and parameters of -20 and -10 the value goes to 800 and then 720, not
    // 700. The parameter carries the sign, so a lowering kind has to hold a negative number.
    for (BattleUnitBuff* b : list)
        if (in(kinds, b->getBuffID())) v = truncate(static_cast<double>(v) + pct(static_cast<float>(v), b->getBastParam(0)));
    return v;
}

// Parameter 0 lowers the first value and parameter 1 the second, each as a percentage of what is
// left. Two buffs of 20 take a value of 50 to 40 and then 32. The percentages are cut to whole
// numbers first, so 0.5 has no effect, and a negative one raises the value.
template <size_t N>
void resistTwo(const engine::RefVector<BattleUnitBuff>& list, const int (&kinds)[N], float& first, float& second) {
    for (BattleUnitBuff* b : list) {
        if (!in(kinds, b->getBuffID())) continue;
        const int a = truncate(b->getBastParam(0));
        const int c = truncate(b->getBastParam(1));
        if (a != 0) first -= pct(first, static_cast<float>(a));
        if (c != 0) second -= pct(second, static_cast<float>(c));
    }
}

// A positive parameter takes its percentage off the chance, so 100 brings it to 0. A negative one
// makes the unit more open to the effect: a chance of 20 with -50 becomes 30. Several buffs of the
// kind, from different duplication slots, compound.
float lowerChance(const engine::RefVector<BattleUnitBuff>& list, int kind, float x) {
    for (BattleUnitBuff* b : list) {
        if (b->getBuffID() != kind) continue;
        const int p = truncate(b->getBastParam(0));
        if (p != 0) x -= pct(x, static_cast<float>(p));
    }
    return x;
}

// The skill's parameter of a buff 96 or 97: normal attack, SQB, XQB, unique
// skill, a later match replacing an earlier one.
float bySkill(const BattleUnitBuff* b, const BattleUnitSkill* skill) {
    // A skill that matches none of the four tests leaves 0, which changes nothing in either
    // caller: one adds the value as points, the other takes it as a percentage.
    float v = 0;
    if (skill->isNormal()) v = b->getBastParam(0);
    if (skill->isExtra()) v = b->getBastParam(1);
    if (skill->isXqb()) v = b->getBastParam(2);
    if (skill->isUnique()) v = b->getBastParam(3);
    return v;
}

}  // namespace

// These queries take the caller's running value and hand it back with the buffs applied, so they
// can be chained. The evaluation list holds one merged buff for a kind and duplication number, so
// copies in the same slot count once, while different kinds or duplication numbers add up.
int BattleUnitBuffList::calcBuffAtkCorrection(int p) const { return addPercent(_evaluationList, kAtkUp, p); }
int BattleUnitBuffList::calcBuffDefCorrection(int p) const { return addPercent(_evaluationList, kDefUp, p); }
int BattleUnitBuffList::calcBuffMDefCorrection(int p) const { return addPercent(_evaluationList, kMDefUp, p); }
int BattleUnitBuffList::calcBCSkillGageCorrection(int p) const { return addPercent(_evaluationList, kBCGaugeUp, p); }

float BattleUnitBuffList::calcBuffCriticalCorrection(float v) const { return addRate(_evaluationList, kCriticalUp, v); }
float BattleUnitBuffList::calcAtkSparkRateCorrection(float v) const { return addRate(_evaluationList, kAtkSparkUp, v); }
float BattleUnitBuffList::calcDefSparkRateCorrection(float v) const {
    return addRate(_evaluationList, kDefSparkRate, v);
}
float BattleUnitBuffList::calcAtkCriticalRateCorrection(float v) const {
    return addRate(_evaluationList, kCriticalDamageUp, v);
}

// The amount is drawn anew from parameters 0 to 1 on each call, although the method is const. Ask
// once for an event and keep the answer.
float BattleUnitBuffList::calcHeartCrystalRecoverCorrection(float v) const {
    for (BattleUnitBuff* b : _evaluationList)
        if (in(kHeartCrystalRecover, b->getBuffID())) v += static_cast<float>(draw(b->getBastParam(0), b->getBastParam(1)));
    return v;
}

// The extended kinds join in only when the caller asks for them. Both groups add points to the
// same value, so their order does not matter.
float BattleUnitBuffList::calcBattleCrystalDropCorrection(float v, bool extended) const {
    v = addRate(_evaluationList, kBCDrop, v);
    return extended ? addRate(_evaluationList, kBCDropExtended, v) : v;
}

float BattleUnitBuffList::calcHeartCrystalDropCorrection(float v, bool extended) const {
    v = addRate(_evaluationList, kHCDrop, v);
    return extended ? addRate(_evaluationList, kHCDropExtended, v) : v;
}

float BattleUnitBuffList::calcMaterialDropCorrection(float v, bool extended) const {
    v = addRate(_evaluationList, kMaterialDrop, v);
    return extended ? addRate(_evaluationList, kMaterialDropExtended, v) : v;
}

// There is no basic kind for this drop, so without the extended flag the rate comes back
// unchanged.
float BattleUnitBuffList::calcZodDropCorrection(float v, bool extended) const {
    return extended ? addRate(_evaluationList, kZodDropExtended, v) : v;
}

int BattleUnitBuffList::calcBuffAtkDownCorrection(int v) const { return successive(_evaluationList, kAtkDown, v); }
int BattleUnitBuffList::calcBuffDefDownCorrection(int v) const { return successive(_evaluationList, kDefDown, v); }
int BattleUnitBuffList::calcBuffMDefDownCorrection(int v) const { return successive(_evaluationList, kMDefDown, v); }
int BattleUnitBuffList::calcIncSkillGageDownCorrection(int v) const {
    return successive(_evaluationList, kGaugeGainDown, v);
}

// Both values are changed in place, so calling this twice on the same variables applies the
// resistance twice.
void BattleUnitBuffList::calcDefCriticalRateResist(float& a, float& b) const {
    resistTwo(_evaluationList, kCriticalResist, a, b);
}
void BattleUnitBuffList::calcDefSparkRateResist(float& a, float& b) const {
    resistTwo(_evaluationList, kSparkResist, a, b);
}
void BattleUnitBuffList::calcDefWeakElemRateResist(float& a, float& b) const {
    resistTwo(_evaluationList, kWeakElementResist, a, b);
}
void BattleUnitBuffList::calcBattleCrystalDropResist(float& a, float& b) const {
    resistTwo(_evaluationList, kBCDropResist, a, b);
}
void BattleUnitBuffList::calcHeartCrystalDropResist(float& a, float& b) const {
    resistTwo(_evaluationList, kHCDropResist, a, b);
}

float BattleUnitBuffList::calcResistBadStateCorrection(int badState, float chance) const {
    // The range check keeps the computed kind among 30 to 48. Without it a bad state of 21 would
    // give kind 50, which is a damage cut, and its parameter would be read as a resistance.
    if (badState < 1 || badState > 19) return chance;
    return lowerChance(_evaluationList, kBadStateResistBase + badState, chance);
}

float BattleUnitBuffList::calcDebuffResistCorrection(int debuff, float chance) const {
    // The number is also the index into kDebuffResist, counted from 1, so this check keeps the
    // read inside the table. The order of that table is part of the meaning: 2 picks kind 115.
    if (debuff < 1 || debuff > 3) return chance;
    return lowerChance(_evaluationList, kDebuffResist[debuff - 1], chance);
}

// The two halves leave by different ways: parameter 0 is added to flat as points, parameter 1 to
// the returned percentage. The caller has to apply both, and flat must hold a starting value
// because it is only added to.
int BattleUnitBuffList::calcBuffHpCorrection(int p, float& flat) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (!in(kMaxHpUp, b->getBuffID())) continue;
        flat += static_cast<float>(truncate(b->getBastParam(0)));
        p = truncate(static_cast<double>(p) + truncate(b->getBastParam(1)));
    }
    return p;
}

// Maps the stat code kept in a conversion buff to the unit's current total. An unknown code gives
// 0, so a conversion that carries one adds nothing. getEvaluation uses the same mapping to compare
// conversions, so a new code added here counts in both places.
int BattleUnitBuffList::getConvertBaseStatus(int stat) const {
    if (!_unit) return 0;
    switch (stat) {
    case 1: return _unit->getTotalAtk(true, true, false);
    case 2: return _unit->getTotalDef(true, true, false);
    case 3: return _unit->getTotalMDef(true, true, false);
    case 4: return _unit->getTotalMaxHp(true, true);
    default: return 0;
    }
}

// Parameter 0 names the source stat and parameter 1 the percentage taken from it. A buff of 3, 20
// on a unit with 500 magic defence adds 100. The conversion test makes a passed kind that is not a
// conversion add nothing. The result is only the amount to add, not the raised stat.
int BattleUnitBuffList::getConvertStatus(int kindA, int kindB) const {
    int sum = 0;
    for (BattleUnitBuff* b : _evaluationList) {
        const int kind = b->getBuffID();
        if ((kind != kindA && kind != kindB) || !BattleUnitBuff::isConvertKind(kind)) continue;
        const float base = static_cast<float>(getConvertBaseStatus(truncate(b->getParam(0))));
        sum = truncate(static_cast<double>(sum) + pct(base, static_cast<float>(truncate(b->getBastParam(1)))));
    }
    return sum;
}

void BattleUnitBuffList::calcAtkDamageCorrection(int attackKind, float& physical, float& magic,
                                                 const BattleUnitSkill* skill) const {
    // These corrections apply to attack kind 2 alone. For another kind, or without a skill to pick
    // the parameter by, both values stay as they came.
    if (!skill || attackKind != 2) return;
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() != 96) continue;
        const float v = bySkill(b, skill);
        physical += v;
        magic += v;
    }
}

void BattleUnitBuffList::calcAtkDamageDownCorrection(int attackKind, float& physical, float& magic,
                                                     const BattleUnitSkill* skill) const {
    if (!skill || attackKind != 2) return;
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() != 97) continue;
        const float v = bySkill(b, skill);
        // Unlike kind 96, which adds points, kind 97 takes a percentage of the current value, so
        // several of them compound. A negative parameter is what lowers the damage.
        physical += pct(physical, v);
        magic += pct(magic, v);
    }
}

void BattleUnitBuffList::calcDefDamageCorrection(int element, float& physical, float& magic) const {
    for (BattleUnitBuff* b : _evaluationList) {
        const int kind = b->getBuffID();
        // Kinds 21 to 26 stand for elements 1 to 6 and cut both parts when the hit has that
        // element; 50 cuts the physical part and 51 the magic part whatever the element. A hit of
        // 1000 and 1000 with element 3, met by kind 23 at 20 and kind 50 at 25, ends at 600
        // physical and 800 magic.
        if (kind >= 21 && kind <= 26 && element == kind - 20) {
            const int p = truncate(b->getBastParam(0));
            if (p != 0) {
                physical -= pct(physical, static_cast<float>(p));
                magic -= pct(magic, static_cast<float>(p));
            }
        } else if (kind == 50) {
            physical -= pct(physical, b->getBastParam(0));
        } else if (kind == 51) {
            magic -= pct(magic, b->getBastParam(0));
        }
    }
}

void BattleUnitBuffList::calcLimitlessDefDamageCorrection(int, float& physical, float& magic) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() == 149) physical -= pct(physical, b->getBastParam(0));
        if (b->getBuffID() == 150) magic -= pct(magic, b->getBastParam(0));
    }
    // The floor of 1 is set on both parts even when the unit has no buff of these kinds, so a part
    // that came in as 0 leaves as 1.
    physical = std::max(physical, 1.0f);
    magic = std::max(magic, 1.0f);
}

float BattleUnitBuffList::calcAtkStrongElementRateCorrection(float x) const {
    if (!_unit) return x;
    const int kind = kStrongElementBase + _unit->getElement();
    for (BattleUnitBuff* b : _evaluationList) {
        // The kind follows from the owner's own element, not the target's. The range test stops an
        // element outside 1 to 6 from reaching a neighbouring kind: element 0 would give 102, a
        // critical damage buff, and 7 would give 109, a drop resistance.
        if (b->getBuffID() != kind || kind < 103 || kind > 108) continue;
        const int p = truncate(b->getBastParam(0));
        if (p != 0) x += static_cast<float>(p);
    }
    return x;
}

// Parameter 0 goes to the second value and parameter 1 to the returned one, the reverse of what
// the argument order suggests. Both are added as whole points.
float BattleUnitBuffList::calcDefGuardRateCorrection(float x, float& second) const {
    for (BattleUnitBuff* b : _evaluationList) {
        if (!in(kGuard, b->getBuffID())) continue;
        second += static_cast<float>(truncate(b->getBastParam(0)));
        x += static_cast<float>(truncate(b->getBastParam(1)));
    }
    return x;
}

// Bad states 16 to 19 map to kinds 144 to 147. The parameter is added to the chance as points, not
// as a percentage of it: 30 with a buff of 20 gives 50, not 36.
float BattleUnitBuffList::calcElemBadStateAccCorrection(int badState, float x) const {
    if (badState < 16 || badState > 19) return x;
    for (BattleUnitBuff* b : _evaluationList) {
        if (b->getBuffID() != kElementStateChanceBase + badState) continue;
        const int p = truncate(b->getBastParam(0));
        if (p != 0) x += static_cast<float>(p);
    }
    return x;
}

namespace {
// Each buff of the kinds: a draw of p0..p1 plus pct(base, a draw of p2..p3).
template <size_t N>
float turnAmount(const engine::RefVector<BattleUnitBuff>& list, const int (&kinds)[N], float base) {
    float sum = 0;
    for (BattleUnitBuff* b : list) {
        if (!in(kinds, b->getBuffID())) continue;
        // Two draws are taken for every matching buff, even if a range is a single number. With
        // parameters 100, 100, 5, 5 and a base of 2000 the buff gives 100 points plus 5 percent of
        // 2000, so 200.
        sum += static_cast<float>(draw(b->getBastParam(0), b->getBastParam(1)));
        sum += pct(base, static_cast<float>(draw(b->getBastParam(2), b->getBastParam(3))));
    }
    return sum;
}
}  // namespace

int BattleUnitBuffList::getBuffTurnRecoverHp() const {
    if (!_unit) return 0;
    return truncate(turnAmount(_evaluationList, kTurnHp, static_cast<float>(_unit->getTotalMaxHp())));
}

int BattleUnitBuffList::getTurnRecoverSkillGage() const {
    if (!_unit) return 0;
    return truncate(turnAmount(_evaluationList, kTurnGauge, static_cast<float>(_unit->getRecoverSkillCost())));
}

int BattleUnitBuffList::getTurnDownSkillGage() const {
    if (!_unit) return 0;
    const float loss = turnAmount(_evaluationList, kTurnGaugeLoss, static_cast<float>(_unit->getRecoverSkillCost()));
    // The loss is turned into a negative change of the gauge, so 12.7 becomes -12. The upper bound
    // of 0 keeps negative parameters from turning a loss into a gain.
    return std::min(truncate(-static_cast<double>(loss)), 0);
}

// Shared by the recoveries that an event sets off. The sign of base picks the mode: from 0 up the
// drawn amount is a percentage of base, below 0 it is plain points. With a base of 400, a draw of
// 10 gives 40; with -1 it gives 10.
int BattleUnitBuffList::eventRecovery(int kind, int base) {
    int result = 0;
    bool reached = false;
    const std::vector<BattleUnitBuff*> list = getEvaluationList(kind);
    for (BattleUnitBuff* b : list) {
        if (!b->isTurnLimit()) continue;
        // Parameter 2 is the chance in percent. A failed roll skips the count below, so only a
        // recovery that happens uses up the turn's limit.
        if (!GameUtils::judgeBattlePercent(static_cast<float>(truncate(b->getBastParam(2))))) continue;
        reached = incTurnLimitNowCount(b);
        const int amount = draw(b->getBastParam(0), b->getBastParam(1));
        if (base >= 0) result = truncate(static_cast<double>(result) + pct(static_cast<float>(base), static_cast<float>(amount)));
        else result = truncate(static_cast<double>(result) + amount);
    }
    if (reached) updateEvaluationList();
    return result;
}

// Negative damage is raised to 0, because a base below 0 would switch eventRecovery to its points
// mode.
int BattleUnitBuffList::getDamageRecoverHpPer(int damage) { return eventRecovery(kDamageRecoverHp, std::max(damage, 0)); }
int BattleUnitBuffList::getSparkRecoverHp() { return eventRecovery(kSparkRecoverHp, -1); }
int BattleUnitBuffList::getDamageRecoverSkillGage() { return eventRecovery(kDamageRecoverGauge, -1); }
int BattleUnitBuffList::getSparkDamageSkillGage() { return eventRecovery(kSparkGauge, -1); }

// Rolls every revival buff by its own chance and keeps the largest amount among those that
// succeed; they do not add up. The judge flag is set only after a success and stops a second
// revival from being worked out while it stands.
void BattleUnitBuffList::calcReraise() {
    if (!_unit || _unit->getReraiseJudgeFlg()) return;
    int best = 0;
    for (BattleUnitBuff* b : _evaluationList) {
        if (!in(kReraise, b->getBuffID())) continue;
        if (!GameUtils::judgeBattlePercent(b->getBastParam(0))) continue;
        // The amount is a percentage of maximum HP plus a flat part: parameters 50 in second place
        // and 200 in third, on 3000 maximum HP, give 1700.
        const int amount = truncate(static_cast<double>(truncate(pct(static_cast<float>(_unit->getTotalMaxHp()),
                                                                     static_cast<float>(truncate(b->getBastParam(1)))))) +
                                    truncate(b->getBastParam(2)));
        best = std::max(best, amount);
    }
    if (best <= 0) return;
    // The unit is put at 1 HP here, and the amount is only stored for the recovery to use later. A
    // best amount of 0 leaves the unit as it was.
    _unit->setHp(1);
    _unit->setReraiseExeFlg(true);
    _unit->setReraiseJudgeFlg(true);
    _unit->setReraiseRecoverPoint(best);
}

void BattleUnitBuffList::calcBadStateAdd(BattleUnit* target) const {
    if (!_unit || !target) return;
    // The loop runs over a copy of the pointers, because laying a bad state calls into other
    // objects, and a rebuild of this list on the way would break iteration over the list itself.
    const std::vector<BattleUnitBuff*> list = getEvaluationList();
    for (BattleUnitBuff* b : list) {
        const int kind = b->getBuffID();
        if (kind < 73 || kind > 91) continue;
        const int badState = kind - kBadStateOnAttackBase;
        std::vector<float> rest;
        // Parameter 0 is the chance and 1 is handed over as a number. Everything from 2 on goes
        // along as text joined with colons, which is empty if the buff has just two parameters.
        for (int i = 2; i < b->getBastParamCount(); ++i) rest.push_back(b->getBastParam(i));
        const std::string text = BattleUnitState::joinFloats(rest, ":");
        if (_unit->judgeBadCondition(badState, static_cast<float>(truncate(b->getBastParam(0))), target))
            BattleUnit::setBadStateList(_unit, target, badState, static_cast<float>(truncate(b->getBastParam(1))), text);
    }
}

// In this body the flag draw hides the helper function of the same name. With false the figure is
// worked out without its random spread, which is what comparing slips during a rebuild needs.
int BattleUnitBuffList::getTurnSlipDamage(BattleUnitBuff* buff, bool draw) const {
    if (!_unit || !buff || buff->getBuffID() != kSlip[0]) return 0;
    // The layer's side is written from where it stood: 1 on the owner's own
    // side, 2 across. Read as fixed player and enemy lists, a player's slip
    // on a monster would find no layer and never hurt.
    const int side = truncate(buff->getParam(6));
    BattlePartyList* list = side == 1 ? _unit->getMyPartyList() : side == 2 ? _unit->getOtherPartyList() : nullptr;
    // The search id stays text: a guest's id is not a number. Only the
    // eighth entry is cut out: this runs whenever the list is rebuilt.
    std::string id;
    int entry = 0;
    // Returning true asks for the next piece. The counter passes entries 0 to 6 and the piece at
    // index 7 is copied out, so a text with fewer pieces leaves the id empty and the slip at 0.
    text_lists::forEachPiece(buff->getBaseParams(), ",", [&](std::string_view piece) {
        if (entry++ < 7) return true;
        id = piece;
        return false;
    });
    BattleUnit* layer = list && !id.empty() ? list->getUnitAutoSearchID(id) : nullptr;
    if (!layer) return 0;
    // Merged values once the slot is evaluated; the buff's own before that.
    auto merged = [buff](int i) {
        return static_cast<float>(truncate(buff->getBastParamCount() > i ? buff->getBastParam(i) : buff->getParam(i)));
    };
    return layer->calcSlipDamage(layer, _unit, buff->getParam(3) != 0, truncate(merged(1)), truncate(merged(0)),
                                 merged(2), static_cast<float>(truncate(buff->getParam(4))),
                                 static_cast<float>(truncate(buff->getParam(5))), draw);
}

int BattleUnitBuffList::getTurnSlipDamage() const {
    int sum = 0;
    for (BattleUnitBuff* b : _evaluationList)
        if (in(kSlip, b->getBuffID())) sum = truncate(static_cast<double>(sum) + getTurnSlipDamage(b));
    // The floor of 0 keeps slips with negative figures from healing the unit.
    return std::max(sum, 0);
}

bool BattleUnitBuffList::isSubElement(int element) const {
    // The range test matters because the kinds on both sides exist: element 0 would ask for kind
    // 65 and element 7 for kind 72.
    return element >= 1 && element <= 6 && exist(kSubElementBase + element);
}
