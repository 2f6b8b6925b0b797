/*
 * Keeps the passive sets of one battle unit, each a process number with its parameters, and turns
 * them into corrections, recoveries and event effects. add filters and stores a set; the
 * calculations then walk the list, take the enabled sets of the processes they know and fold their
 * parameters into the value passed in. Limits come in two kinds: a per-turn count inside the set,
 * which startTurn resets, and records in a LimitList that the caller passes in. Some const
 * calculations also raise display flags, which dispIconFlagUpdate relies on. A change to the list
 * must invalidate the totals stamp, because a remembered answer depends on it.
 */
#include "battle/BattleUnitPassive.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitSkill.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/TotalsStamp.h"
#include "rules/GameUtils.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

// While the unit has this buff, isEnable switches off its sets of the leader types; sets of other
// types keep working.
constexpr int kLeaderSealBuff = 72;
// Elements 1 to 6 use sub-parameter slots 19 to 24. Slots 0 to 18 belong to the bad state ids 1 to
// 19, so the two ranges must not overlap.
constexpr int kSubElementBase = 18;

// Leader skills, and sphere, extra and arms skill effects granted as one.
bool isLeaderType(int type) { return type == 1 || type == 5 || type == 6 || type == 7; }

// A direction of 1 means at least the threshold, any other at most.
bool meets(float value, float threshold, int direction) {
    // Both directions include the threshold itself, so 50 against 50 holds either way. A direction
    // of 0 also counts as "at most".
    return direction == 1 ? value >= threshold : value <= threshold;
}

// The arguments a and b are parameter positions, not the bounds themselves: rand(p, 2, 3) draws
// with the values held in parameters 2 and 3.
int rand(const BattlePassiveParam* p, int a, int b) {
    return GameUtils::getBattleRandom(p->getIntParam(a), p->getIntParam(b));
}

bool chance(const BattlePassiveParam* p, int i) { return GameUtils::judgeBattlePercent(p->getParam(i)); }

bool listHas(const std::string& list, int value) {
    // Entries are compared as whole numbers, so looking for 1 in "12&3" finds nothing, while
    // looking for 3 succeeds.
    for (const std::string& s : CommonUtils::split(list, "&")) {
        if (text_numbers::readInt(s) == value) return true;
    }
    return false;
}

// The stat parameter (stat 1, 2, 3) of the four stat-percentage processes.
int statParam(int process, int stat) {
    // Process 1 has no condition, so stat 1 sits at parameter 0. In the others parameter 0 is the
    // condition and stat 1 sits at parameter 1. Hit points are asked for as stat 4, giving
    // parameter 3 or 4.
    if (process == 1) return stat - 1;
    return stat;  // 2, 26, 70: the condition comes first
}

// Under its per-turn limit at parameter limitIndex; a firing counts once.
bool underLimit(const BattlePassiveParam* p, int limitIndex) {
    // A limit of 0 lets nothing fire, because the count starts the turn at 0. This differs from
    // the limit records, where a maximum of 0 means no maximum.
    return p->getTurnLimitNowCount() < p->getIntParam(limitIndex);
}

void fired(BattlePassiveParam* p) { p->incTurnLimitNowCount(); }

}  // namespace

// --- the list

bool BattleUnitPassive::add(BattlePassiveParam* set, int index) {
    // A false result means the set was not stored. The conditions of processes 2, 26 and 70 are
    // tested only here, so a later change of the party or unit does not add or remove a set.
    // Without a unit they are not tested at all.
    if (!set) return false;
    const int process = set->getProcID();
    if (_unit) {
        if (process == 2 && !listHas(set->getStrParam(0), _unit->getElement())) return false;
        if (process == 26) {
            // A unit without a party counts as having no elements, so it gets the set only if the
            // required number is 0 or less.
            const int elements = _unit->getParentParty() ? _unit->getParentParty()->getElementNum() : 0;
            if (elements < set->getIntParam(0)) return false;
        }
        if (process == 70 && _unit->getSex() != set->getIntParam(0)) return false;
    }
    // Together with the process number, this index is the key that limit records are found by.
    set->setPassiveIndex(index);
    // These processes name their bad states or elements in a list. It is unpacked once here so
    // that later reads need only a slot number. For example, process 32 with the list "1&4" and
    // the value 25 puts 25 into slots 19 and 22. Ids outside the accepted range are skipped, and
    // process 57 stores a plain 1 as a yes.
    if (process == 3 || process == 41 || process == 32 || process == 36 || process == 37 || process == 57) {
        const bool badStates = process == 3 || process == 41;
        for (const std::string& s : CommonUtils::split(set->getStrParam(0), "&")) {
            const int id = text_numbers::readInt(s);
            if (badStates && id >= 1 && id <= 19) set->subParamSet(id - 1, set->getIntParam(1));
            if (!badStates && id >= 1 && id <= 6) {
                set->subParamSet(kSubElementBase + id, process == 57 ? 1 : set->getIntParam(1));
            }
        }
    }
    // getEnablePassiveConditionBuff remembers whether a process 34 set exists and looks again only
    // when the stamp has changed. Without this call a newly added set could go unnoticed.
    totalsstamp::invalidate();
    _passives.pushBack(set);
    return true;
}

void BattleUnitPassive::clear() {
    // The stamp has to move here too, or the remembered answer about process 34 would outlive the
    // sets it was taken from.
    totalsstamp::invalidate();
    _passives.clear();
    dispIconFlagclear();
}

bool BattleUnitPassive::isEnable(const BattlePassiveParam* set) const {
    // Only leader types can be switched off. A null set or an absent unit also yields true, so a
    // true result does not prove that the pointer may be used.
    if (!set || !_unit || !isLeaderType(set->getPassiveType())) return true;
    return !(_unit->isBadStateLSInvalid() || _unit->existUnitBuff(kLeaderSealBuff));
}

std::vector<BattlePassiveParam*> BattleUnitPassive::getEnableList() const {
    // The result holds plain pointers to sets the list keeps, in list order. Use it up before the
    // list is cleared.
    std::vector<BattlePassiveParam*> out;
    for (BattlePassiveParam* p : _passives) {
        if (isEnable(p)) out.push_back(p);
    }
    return out;
}

std::vector<BattlePassiveParam*> BattleUnitPassive::getEnableList(int process) const {
    std::vector<BattlePassiveParam*> out;
    for (BattlePassiveParam* p : _passives) {
        if (p->getProcID() == process && isEnable(p)) out.push_back(p);
    }
    return out;
}

bool BattleUnitPassive::exist(int process) const {
    for (BattlePassiveParam* p : _passives) {
        if (p->getProcID() == process && isEnable(p)) return true;
    }
    return false;
}

BattleUnit* BattleUnitPassive::getBattleUnitWithGroupOrder(int order) const {
    if (!_unit) return nullptr;
    // An order that finds nobody falls back to this unit, so the result is null only when there is
    // no unit at all.
    BattleUnit* found = _unit->getBattleUnitWithGroupOrder(order);
    return found ? found : _unit;
}

BattleUnit* BattleUnitPassive::getBattleUnitWithGroupOrder(const BattlePassiveParam* set, int i) const {
    // A position outside the parameter list means the set names no other unit, and its owner is
    // used.
    if (!set || i == -1 || i < 0 || i >= set->getParamSize()) return _unit;
    return getBattleUnitWithGroupOrder(truncate(set->getParam(i)));
}

void BattleUnitPassive::startTurn() {
    // Gives the sets limited through underLimit their uses back. Limit records are not touched, so
    // their counts run on across turns.
    for (BattlePassiveParam* p : _passives) p->setTurnLimitNowCount(0);
}

void BattleUnitPassive::setPassiveParam(int procID, const std::string& params, int passiveType,
                                        const std::string& useUserDisID) {
    // The local reference owns the new set until add has stored it. If add turns the set down, it
    // is released when this method returns.
    engine::RefPtr<BattlePassiveParam> set = engine::adoptRef(new BattlePassiveParam());
    set->create(procID, params);
    set->setPassiveType(passiveType);
    set->setUseUserDisID(useUserDisID);
    add(set.get());
}

std::string BattleUnitPassive::getSuspendStr() const {
    std::string out;
    // Writes one record per set, joined by "$", with the fields process, type, index, user id and
    // parameters, such as "1:2:0:7:10,20:". The user id and the parameters must contain neither
    // ":" nor "$", since parseSuspendStr splits on both.
    for (size_t i = 0; i < _passives.size(); ++i) {
        const BattlePassiveParam* p = _passives.at(i);
        if (i) out += "$";
        out += std::to_string(p->getProcID()) + ":" + std::to_string(p->getPassiveType()) + ":" +
               std::to_string(p->getPassiveIndex()) + ":" + p->getUseUserDisID() + ":" + p->getParamStr() + ":";
    }
    return out;
}

void BattleUnitPassive::parseSuspendStr(BattleUnit* unit, const std::string& text) {
    // The old sets go first, so an empty text leaves this object without passives. The restored
    // sets are added to the passives of the given unit, which may be another object than this one,
    // and that one is cleared as well.
    clear();
    if (!unit || text.empty()) return;
    BattleUnitPassive& target = unit->getPassive();
    if (&target != this) target.clear();
    for (const std::string& record : CommonUtils::split(text, "$")) {
        const std::vector<std::string> f = CommonUtils::split(record, ":");
        // A record cut short would build a set without its parameters.
        if (f.size() < 5) continue;
        engine::RefPtr<BattlePassiveParam> set = engine::adoptRef(new BattlePassiveParam());
        // The fields are read by position and must match getSuspendStr: process, type, index, user
        // id, parameters. Going through add tests the conditions against the unit again and
        // refills the sub-parameter slots, which the text does not carry.
        set->create(text_numbers::readInt(f[0]), f[4]);
        set->setPassiveType(text_numbers::readInt(f[1]));
        set->setUseUserDisID(f[3]);
        target.add(set.get(), text_numbers::readInt(f[2]));
    }
}

// --- conditions

int BattleUnitPassive::hpPercent() const {
    // The percentage is cut to a whole number: 999 of 1000 points give 99, so a condition of "at
    // least 100" needs full hit points. Without a unit the answer is 0.
    if (!_unit) return 0;
    return truncate(CommonUtils::getPercent(static_cast<float>(_unit->getTotalMaxHp()),
                                            static_cast<float>(_unit->getHp())));
}

float BattleUnitPassive::addStat(const BattlePassiveParam* set, int stat, float value) const {
    // Stats 1 to 3 map to parameters 0 to 2 and to display flags 0 to 2. A zero parameter returns
    // early so that no flag is raised for a set that changes nothing.
    const float add = set->getParam(stat - 1);
    if (add == 0) return value;
    setFlag(stat - 1);
    return value + add;
}

float BattleUnitPassive::calcStHpCondition(BattlePassiveParam* set, int stat, float value) const {
    if (!set || set->getProcID() != 6 || !_unit || stat < 1 || stat > 3) return value;
    // Parameters 0 to 2 are the stat values, 3 is the threshold and 4 the direction.
    if (!meets(static_cast<float>(hpPercent()), set->getParam(3), set->getIntParam(4))) return value;
    return addStat(set, stat, value);
}

float BattleUnitPassive::calcStSkillGageCondition(BattlePassiveParam* set, int stat, float value) const {
    if (!set || set->getProcID() != 19 || !_unit || !_unit->isBattleStart() || stat < 1 || stat > 3) return value;
    // Parameter 5 chooses between the total cost and gauge and the plain ones. Both must come from
    // the same choice, or the percentage would compare unlike amounts.
    const bool total = set->getIntParam(5) == 1;
    const int cost = total ? _unit->getTotalSkillCost() : _unit->getSkillCost();
    int gauge = total ? _unit->getTotalNowSkillGauge() : _unit->getNowSkillGage();
    // With action type 1 the gauge is read as equal to the cost, so the condition sees a full
    // gauge whatever the unit really holds.
    if (_unit->getActionType() == 1) gauge = cost;
    const float pct = CommonUtils::getPercent(static_cast<float>(cost), static_cast<float>(gauge));
    if (!meets(pct, set->getParam(3), set->getIntParam(4))) return value;
    return addStat(set, stat, value);
}

float BattleUnitPassive::calcRealtimeHpCondition(BattlePassiveParam* set, int stat, float value) const {
    if (!set || set->getProcID() != 29 || !_unit || stat < 1 || stat > 3) return value;
    // Each stat has a low and a high value side by side: stat 2 reads parameters 2 and 3. The
    // result slides between them with hit points. With low 10, high 50 and 25 percent left it is
    // 20; if parameter 6 is 1, the scale becomes 75 and the result 40.
    const float low = set->getParam((stat - 1) * 2);
    const float high = set->getParam((stat - 1) * 2 + 1);
    const int hp = hpPercent();
    const float scale = static_cast<float>(set->getIntParam(6) == 1 ? 100 - hp : hp);
    const float v = low + percent(high - low, scale);
    if (v == 0) return value;
    // Gains raise flags 0 to 2 and losses flags 4 to 6, so the two can be shown apart.
    setFlag(v > 0 ? stat - 1 : stat + 3);
    // The whole running sum is truncated, so a fraction added by an earlier set is lost as well.
    return static_cast<float>(truncate(v + value));
}

float BattleUnitPassive::calcStByTurnNumCondition(BattlePassiveParam* set, int stat, float value) const {
    if (!set || set->getProcID() != 60 || !_unit || !_unit->isBattleStart() || stat < 1 || stat > 3) return value;
    BattleManager* manager = _unit->getBattleManager();
    if (!manager) return value;
    // The battle counts half turns from 1, so counts 1 and 2 mean no full turn has passed and
    // count 7 means three have. With parameter 7 at 6, three turns are 50 percent of the way.
    const int turns = (manager->getTurnCnt() - 1) / 2;
    const int full = set->getIntParam(7);
    const float pct = CommonUtils::getPercent(static_cast<float>(full), static_cast<float>(std::min(turns, full)));
    // A nonzero parameter 6 moves from the low value to the high one as turns pass; 0 starts at
    // the high value and moves to the low one. After the full number of turns the value stays put,
    // because the turns are capped above.
    const float scale = set->getIntParam(6) != 0 ? pct : 100 - pct;
    const float low = set->getParam((stat - 1) * 2);
    const float high = set->getParam((stat - 1) * 2 + 1);
    const float v = low + percent(high - low, scale);
    if (v == 0) return value;
    // Unlike calcRealtimeHpCondition, a loss raises no flag here.
    if (v > 0) setFlag(stat - 1);
    return static_cast<float>(truncate(v + value));
}

float BattleUnitPassive::calcDropHpCondition(BattlePassiveParam* set, int drop, float value) const {
    if (!set || drop < 1 || drop > 4) return value;
    const float hp = static_cast<float>(hpPercent());
    // Process 7 keeps drops 1 to 4 in parameters 0 to 3. Process 59 uses parameter 0 for the spark
    // rate, so its drops and its condition each sit one place later.
    if (set->getProcID() == 7 && meets(hp, set->getParam(4), set->getIntParam(5))) value += set->getParam(drop - 1);
    if (set->getProcID() == 59 && meets(hp, set->getParam(5), set->getIntParam(6))) value += set->getParam(drop);
    return value;
}

float BattleUnitPassive::dispCalcDropHpCondition(BattlePassiveParam* set, int drop, float value) const {
    // Process 59 is kept out here because calcDropHpCondition would add it too.
    if (!set || set->getProcID() != 7) return value;
    return calcDropHpCondition(set, drop, value);
}

float BattleUnitPassive::dispCalcSparkHpCondition(BattlePassiveParam* set, int i, float value) const {
    // Here i is the parameter position itself: 0 is the spark rate and 1 to 4 are the drops.
    if (!set || set->getProcID() != 59 || i < 0 || i > 4) return value;
    if (meets(static_cast<float>(hpPercent()), set->getParam(5), set->getIntParam(6))) value += set->getParam(i);
    return value;
}

float BattleUnitPassive::dispCalcAtkSkillDamageCorrection(BattlePassiveParam* set, int kind, float value) const {
    if (!set || set->getProcID() != 58 || kind < 1 || kind > 4) return value;
    // Kinds 1 to 4 read parameters 0 to 3, in the order normal, extra, xqb and unique that
    // calcAtkDamageCorrection uses.
    if (meets(static_cast<float>(hpPercent()), set->getParam(4), set->getIntParam(5))) value += set->getParam(kind - 1);
    return value;
}

void BattleUnitPassive::dispIconFlagclear() { std::fill(std::begin(_dispIconFlag), std::end(_dispIconFlag), false); }

void BattleUnitPassive::dispIconFlagUpdate() {
    // The calculations only raise flags and never lower them, so the old ones must be cleared
    // first. What follows runs them for that side effect alone; the returned numbers are dropped,
    // and the 1 passed in has no influence on the flags.
    dispIconFlagclear();
    for (BattlePassiveParam* p : getEnableList()) {
        for (int stat = 1; stat <= 3; ++stat) {
            calcStHpCondition(p, stat, 1);
            calcRealtimeHpCondition(p, stat, 1);
            calcStSkillGageCondition(p, stat, 1);
            calcStByTurnNumCondition(p, stat, 1);
        }
    }
    calcAtkCriticalRateCorrection(1);
    calcAtkSparkRateCorrection(1);
    float physical = 1.0f;
    float magic = 1.0f;
    // No skill is in use here, so allKinds asks for process 58 sets of every kind and the null
    // skill is not read.
    calcAtkDamageCorrection(2, physical, magic, nullptr, true);
}

// --- stat percentages

float BattleUnitPassive::statCorrection(int stat, int pct) const {
    // The sets add to the percentage in list order. The order can matter, since processes 29 and
    // 60 truncate the sum so far: 10.5 followed by a 5 from process 29 gives 15, while the other
    // way round gives 15.5 if the start was whole.
    float value = static_cast<float>(pct);
    // Asked for every total of every unit each frame: the sets are walked
    // in place (nothing in the walk changes which are enabled).
    for (BattlePassiveParam* p : _passives) {
        if (!isEnable(p)) continue;
        switch (p->getProcID()) {
            case 1:
            case 2:
            case 26:
            case 70: value += p->getParam(statParam(p->getProcID(), stat)); break;
            case 6: value = calcStHpCondition(p, stat, value); break;
            case 19: value = calcStSkillGageCondition(p, stat, value); break;
            case 29: value = calcRealtimeHpCondition(p, stat, value); break;
            case 60: value = calcStByTurnNumCondition(p, stat, value); break;
            default: break;
        }
    }
    return value;
}

float BattleUnitPassive::calcHpPassiveCorrection(int pct) const {
    float value = static_cast<float>(pct);
    for (BattlePassiveParam* p : _passives) {
        if (!isEnable(p)) continue;
        const int process = p->getProcID();
        // Only these four processes carry a fourth stat for hit points. The ones that depend on
        // hit points, gauge or turns accept stats 1 to 3 and are left out.
        if (process == 1 || process == 2 || process == 26 || process == 70) value += p->getParam(statParam(process, 4));
    }
    return value;
}

float BattleUnitPassive::calcAtkPassiveCorrection(int pct) const { return statCorrection(1, pct); }
float BattleUnitPassive::calcDefPassiveCorrection(int pct) const { return statCorrection(2, pct); }
float BattleUnitPassive::calcMdefPassiveCorrection(int pct) const { return statCorrection(3, pct); }

// --- rates

namespace {

// The sum of parameter i over the enabled sets of one process.
float sumParam(const std::vector<BattlePassiveParam*>& sets, int i) {
    float v = 0;
    for (const BattlePassiveParam* p : sets) v += p->getParam(i);
    return v;
}

}  // namespace

// Process 23 holds two amounts: parameter 1 is added here and parameter 0 in
// calcAtkCriticalRateCorrection. Without enabled sets the value passes through unchanged.
float BattleUnitPassive::calcPassiveCriticalCorrection(float v) const { return v + sumParam(getEnableList(23), 1); }
float BattleUnitPassive::calcAtkCriticalRateCorrection(float v) const { return v + sumParam(getEnableList(23), 0); }

float BattleUnitPassive::calcAtkSparkRateCorrection(float v) const {
    if (!_unit) return v;
    for (BattlePassiveParam* p : getEnableList()) {
        if (p->getProcID() == 20) v += p->getParam(0);
        if (p->getProcID() == 59 && meets(static_cast<float>(hpPercent()), p->getParam(5), p->getIntParam(6))) {
            // The amount is truncated before it is added, so 0.5 adds nothing and raises no flag.
            // Process 20 above is added with its fraction.
            const int add = truncate(p->getParam(0));
            if (add != 0) {
                v += static_cast<float>(add);
                setFlag(8);
            }
        }
    }
    return v;
}

float BattleUnitPassive::calcAtkStrongElementRateCorrection(float v) const {
    if (!_unit) return v;
    for (const BattlePassiveParam* p : getEnableList(32)) {
        // The slot follows the element of this unit, not of its target. add filled it from the
        // set's element list, and elements not named there are expected to read 0.
        const int add = p->getParamSet(kSubElementBase + _unit->getElement());
        if (add != 0) v += static_cast<float>(add);
    }
    return v;
}

float BattleUnitPassive::calcDefGuardRateCorrection(float v, float& second) const {
    for (const BattlePassiveParam* p : getEnableList(35)) {
        // The order is crossed: parameter 0 goes to the second value and parameter 1 to the
        // returned one.
        second += p->getParam(0);
        v += p->getParam(1);
    }
    return v;
}

float BattleUnitPassive::calcDefParryCorrection(float v) const { return v + sumParam(getEnableList(65), 0); }
float BattleUnitPassive::calcDefLimitlessParryCorrection(float v) const { return v + sumParam(getEnableList(69), 0); }
float BattleUnitPassive::calcDefAvoidanceCorrection(float v) const { return v + sumParam(getEnableList(66), 0); }

int BattleUnitPassive::calcSkillCostCorrection(int cost) const {
    for (const BattlePassiveParam* p : getEnableList(31)) {
        // Each cut is taken from the cost already lowered, so two sets of 10 percent turn 100 into
        // 90 and then 81, not 80. The cut itself is truncated, which rounds in favour of the
        // higher cost.
        cost -= truncate(percent(static_cast<float>(cost), p->getParam(0)));
    }
    return cost;
}

int BattleUnitPassive::calcBCSkillGageCorrection(int v) const {
    for (const BattlePassiveParam* p : getEnableList(21)) v = battlenum::sum(v, p->getIntParam(0));
    return v;
}

float BattleUnitPassive::calcHeartCrystalRecoverCorrection(float v) const {
    // Draws anew for each set on each call, so asking twice can give two different answers.
    for (const BattlePassiveParam* p : getEnableList(5)) v += static_cast<float>(rand(p, 0, 1));
    return v;
}

bool BattleUnitPassive::isSubElement(int element) const {
    // Asked for each element on every attack: walked in place.
    for (const BattlePassiveParam* p : _passives) {
        if (p->getProcID() == 57 && isEnable(p) && p->getParamSet(kSubElementBase + element) == 1) return true;
    }
    return false;
}

// --- drops

float BattleUnitPassive::calcDropCorrection(int drop, float v, bool extended) const {
    for (BattlePassiveParam* p : getEnableList()) {
        const int process = p->getProcID();
        // Process 13 starts its drops at parameter 0. Process 20 keeps the spark rate there, so
        // drop 1 is its parameter 1. Processes 20 and 59 count only when the caller asks for the
        // extended sum.
        if (process == 13) v += p->getParam(drop - 1);
        if (process == 7) v = calcDropHpCondition(p, drop, v);
        if (extended && process == 20) v += p->getParam(drop);
        if (extended && process == 59) v = calcDropHpCondition(p, drop, v);
    }
    return v;
}

// --- resistances

namespace {

void cut(float& value, float pct) {
    // The percentage is taken from the current value, so cuts multiply: a chance of 40 under two
    // cuts of 50 percent becomes 20 and then 10. Only a cut of 100 brings it to 0.
    if (pct != 0) value -= percent(value, pct);
}

}  // namespace

float BattleUnitPassive::calcResistBadStateCorrection(int id, float chance) const {
    for (const BattlePassiveParam* p : getEnableList()) {
        // Bad state ids start at 1 and their slots at 0. The caller must pass an id from 1 to 19,
        // the range add fills.
        if (p->getProcID() == 3 || p->getProcID() == 41) cut(chance, static_cast<float>(p->getParamSet(id - 1)));
    }
    return chance;
}

float BattleUnitPassive::calcDebuffResistCorrection(int kind, float chance) const {
    if (kind < 1 || kind > 3) return chance;
    // Kinds 1 to 3 read parameters 2 to 4, because process 41 uses parameters 0 and 1 for its bad
    // state list and strength.
    for (const BattlePassiveParam* p : getEnableList(41)) cut(chance, p->getParam(kind + 1));
    return chance;
}

void BattleUnitPassive::resistPair(int process, int a, int b, float& first, float& second) const {
    // The two values are cut independently, each by its own parameter of the same set.
    for (const BattlePassiveParam* p : getEnableList(process)) {
        cut(first, p->getParam(a));
        cut(second, p->getParam(b));
    }
}

// Process 33 packs its resistances as pairs in parameters 0 to 9. The pair at 4 and 5 is read by
// calcCriticalResist, which has to combine it with process 28.
void BattleUnitPassive::calcDefCriticalRateResist(float& f, float& s) const { resistPair(33, 0, 1, f, s); }
void BattleUnitPassive::calcDefWeakElemRateResist(float& f, float& s) const { resistPair(33, 2, 3, f, s); }
void BattleUnitPassive::calcBattleCrystalDropResist(float& f, float& s) const { resistPair(33, 6, 7, f, s); }
void BattleUnitPassive::calcHeartCrystalDropResist(float& f, float& s) const { resistPair(33, 8, 9, f, s); }
void BattleUnitPassive::calcDefBackRateResist(float& f, float& s) const { resistPair(67, 0, 1, f, s); }

void BattleUnitPassive::calcCriticalResist(float& base, float& bonus) const {
    for (const BattlePassiveParam* p : getEnableList()) {
        if (p->getProcID() == 28) {
            cut(base, static_cast<float>(p->getIntParam(0)));
            cut(bonus, static_cast<float>(p->getIntParam(1)));
        }
        if (p->getProcID() == 33) {
            cut(base, p->getParam(4));
            cut(bonus, p->getParam(5));
        }
    }
}

// --- damage

void BattleUnitPassive::calcAtkDamageCorrection(int attackKind, float& physical, float& magic,
                                                const BattleUnitSkill* skill, bool allKinds) const {
    // A null skill is accepted only together with allKinds, the way the display asks.
    if ((!skill && !allKinds) || !_unit) return;
    const bool bySkill = skill && attackKind == 2;
    for (BattlePassiveParam* p : getEnableList()) {
        if (p->getProcID() == 38 && bySkill) {
            // The value is overwritten rather than added up, so a skill that fits several kinds
            // takes the last match. Process 58 below adds the matching kinds together.
            float v = 0;
            if (skill->isNormal()) v = p->getParam(0);
            if (skill->isExtra()) v = p->getParam(1);
            if (skill->isXqb()) v = p->getParam(2);
            if (skill->isUnique()) v = p->getParam(3);
            physical += v;
            magic += v;
        }
        if (p->getProcID() == 58 && (bySkill || allKinds) &&
            meets(static_cast<float>(hpPercent()), p->getParam(4), p->getIntParam(5))) {
            float h = 0;
            // allKinds is tested first so that a null skill is not touched. When it is false,
            // bySkill must have been true, which guarantees a skill.
            if (allKinds || skill->isNormal()) h += p->getParam(0);
            if (allKinds || skill->isExtra()) h += p->getParam(1);
            if (allKinds || skill->isXqb()) h += p->getParam(2);
            if (allKinds || skill->isUnique()) h += p->getParam(3);
            physical += h;
            magic += h;
            if (h > 0) setFlag(7);
        }
    }
}

void BattleUnitPassive::calcDefDamageCorrection(int element, float& physical, float& magic) const {
    // The floors come from the incoming damage and must be taken before any cut. With 100 damage,
    // cuts of 40 and 30 percent would leave 42, and the floor lifts that to 50.
    const float floorP = static_cast<float>(truncate(physical / 2));
    const float floorM = static_cast<float>(truncate(magic / 2));
    for (const BattlePassiveParam* p : getEnableList()) {
        // One roll per set decides over both the physical and the magic cut.
        if (p->getProcID() == 9 && chance(p, 2)) {
            physical -= percent(physical, p->getParam(0));
            magic -= percent(magic, p->getParam(1));
        }
        if (p->getProcID() == 36 && element >= 1 && element <= 6) {
            const float cutBy = static_cast<float>(p->getParamSet(kSubElementBase + element));
            cut(physical, cutBy);
            cut(magic, cutBy);
        }
    }
    physical = std::max(physical, floorP);
    magic = std::max(magic, floorM);
}

void BattleUnitPassive::calcLimitlessDefDamageCorrection(int, float& physical, float& magic) const {
    const std::vector<BattlePassiveParam*> sets = getEnableList(68);
    // Leaving early matters: the floor of 1 below applies only when a set was enabled, so damage
    // of 0 stays 0 without one.
    if (sets.empty()) return;
    for (const BattlePassiveParam* p : sets) {
        physical -= percent(physical, p->getParam(0));
        magic -= percent(magic, p->getParam(1));
    }
    physical = std::max(physical, 1.0f);
    magic = std::max(magic, 1.0f);
}

bool BattleUnitPassive::calcDefNoDamage(BattleUnit*) const {
    for (const BattlePassiveParam* p : getEnableList(27)) {
        // The first set that succeeds ends the search, and each set before it had its own roll.
        if (chance(p, 0)) return true;
    }
    return false;
}

// --- recoveries

namespace {

// Without a unit the percentage part of a recovery becomes 0, while a flat part still counts.
int maxHp(BattleUnit* unit) { return unit ? unit->getTotalMaxHp() : 0; }

int pctOf(int whole, int pct) {
    return truncate(percent(static_cast<float>(whole), static_cast<float>(pct)));
}

}  // namespace

int BattleUnitPassive::getPassiveTurnRecoverHp() const {
    int sum = 0;
    for (const BattlePassiveParam* p : getEnableList(22)) {
        // Adds a flat amount from parameters 0 and 1 to a share of maximum hit points from 2 and
        // 3: a draw of 100 and one of 5 percent on 2000 points recover 200.
        sum = battlenum::sum(sum, battlenum::sum(rand(p, 0, 1), pctOf(maxHp(_unit), rand(p, 2, 3))));
    }
    return sum;
}

int BattleUnitPassive::getDamageRecoverHpPer(int damage) const {
    int sum = 0;
    for (BattlePassiveParam* p : getEnableList(17)) {
        // The limit is tested before the roll, and the use is counted only after the roll
        // succeeds, so a failed roll does not spend one.
        if (!underLimit(p, 3) || !chance(p, 2)) continue;
        fired(p);
        sum = battlenum::sum(sum, pctOf(damage, rand(p, 0, 1)));
    }
    return sum;
}

int BattleUnitPassive::getSparkRecoverHp() const {
    int sum = 0;
    for (BattlePassiveParam* p : getEnableList(56)) {
        // The flat and percentage ranges take parameters 0 to 3, which puts the chance at 4 and
        // the limit at 5.
        if (!underLimit(p, 5) || !chance(p, 4)) continue;
        fired(p);
        sum = battlenum::sum(sum, battlenum::sum(rand(p, 0, 1), pctOf(maxHp(_unit), rand(p, 2, 3))));
    }
    return sum;
}

int BattleUnitPassive::getDefeatRecoverHp() const {
    int sum = 0;
    for (const BattlePassiveParam* p : getEnableList(10)) {
        if (chance(p, 2)) sum = battlenum::sum(sum, pctOf(maxHp(_unit), rand(p, 0, 1)));
    }
    return sum;
}

int BattleUnitPassive::getDorainRecoverHp(float damage) const {
    int sum = 0;
    for (const BattlePassiveParam* p : getEnableList(12)) {
        // Takes its share of the damage passed in, truncated for each set separately, so small
        // shares do not add up to a further point.
        if (chance(p, 2)) sum = battlenum::sum(sum, truncate(percent(damage, static_cast<float>(rand(p, 0, 1)))));
    }
    return sum;
}

int BattleUnitPassive::getBattleEndRecoverHp() const {
    int sum = 0;
    for (const BattlePassiveParam* p : getEnableList(11)) sum = battlenum::sum(sum, pctOf(maxHp(_unit), rand(p, 0, 1)));
    return sum;
}

namespace {

// Random p0 to p1 per set, on chance p2 when chanced, under the per-turn
// limit p3 when limited.
int gaugeSum(const std::vector<BattlePassiveParam*>& sets, bool chanced, bool limited) {
    int sum = 0;
    for (BattlePassiveParam* p : sets) {
        // Same order as in getDamageRecoverHpPer: a set at its limit is passed over before
        // rolling, and a failed roll costs no use.
        if (limited && !underLimit(p, 3)) continue;
        if (chanced && !chance(p, 2)) continue;
        if (limited) fired(p);
        sum = battlenum::sum(sum, rand(p, 0, 1));
    }
    return sum;
}

}  // namespace

int BattleUnitPassive::getTurnRecoverSkillGage() const { return gaugeSum(getEnableList(4), false, false); }
int BattleUnitPassive::getBattleEndRecoverSkillGage() const { return gaugeSum(getEnableList(16), false, false); }
int BattleUnitPassive::getAttackQBInc() const { return gaugeSum(getEnableList(24), true, false); }
int BattleUnitPassive::getDefeatRecoverSkillGage() const { return gaugeSum(getEnableList(8), true, false); }
int BattleUnitPassive::getDamageRecoverSkillGage() const { return gaugeSum(getEnableList(18), true, true); }
int BattleUnitPassive::getSparkIncKorvBurstGage() const { return gaugeSum(getEnableList(30), true, true); }

int BattleUnitPassive::getDamageDecSkillGage(BattleUnit* hit) const {
    if (!hit) return 0;
    const std::vector<BattlePassiveParam*> sets = getEnableList(63);
    if (sets.empty()) return 0;
    // The percentage part is taken from the cost of the unit that was hit, not of the one owning
    // the passive.
    const int cost = hit->getRecoverSkillCost();
    int sum = 0;
    for (const BattlePassiveParam* p : sets) {
        if (chance(p, 4)) sum = battlenum::sum(sum, battlenum::sum(rand(p, 0, 1), pctOf(cost, rand(p, 2, 3))));
    }
    // The sum is handed back negated, as a change to add to the gauge.
    return -sum;
}

// --- limit records

namespace {

constexpr int kReraiseProcess = 40;
// All process 40 sets share one record under this index, so revivals are counted for the unit and
// not for each set.
constexpr int kReraiseCountIndex = -1;
constexpr int kBadStateProcess = 14;
// Passed on as the number of turns when a bad state entry names none.
constexpr int kMissingTurns = -255;
constexpr int kPassiveSource = 3;
constexpr int kPassiveDuplication = 4;
// Elements 1 to 6 become the buff ids 21 to 26.
constexpr int kElementBuffBase = 20;
// A full turn is two half turns of the battle's count.
constexpr int kAccumulationTurns = 2;

int turnCount(BattleUnit* unit) {
    BattleManager* manager = unit ? unit->getBattleManager() : nullptr;
    return manager ? manager->getTurnCnt() : 0;
}

}  // namespace

PassiveLimitData* BattleUnitPassive::getPassiveLimitData(const LimitList& limits, int process, int index) {
    for (PassiveLimitData* r : limits) {
        // Process and index together name a record, so two sets of the same process must carry
        // different indices if they are to be limited separately.
        if (r->getPassiveID() == process && r->getPassiveIndex() == index) return r;
    }
    return nullptr;
}

PassiveLimitData* BattleUnitPassive::createPassiveLimitDataPush(LimitList& limits, int process, int index) {
    engine::RefPtr<PassiveLimitData> r = engine::adoptRef(new PassiveLimitData());
    r->setPassiveID(process);
    r->setPassiveIndex(index);
    limits.pushBack(r.get());
    // The pointer stays usable after the local reference ends, because the list keeps the record.
    return r.get();
}

bool BattleUnitPassive::PassiveLimitDataCheck(const PassiveLimitData* record, int maxCount) const {
    // With no record, unit or battle there is nothing to hold a firing back. Otherwise the record
    // must be enabled, below its maximum and past its waiting turn; a maximum of 0 or less means
    // none.
    if (!record || !_unit || !_unit->getBattleManager()) return true;
    if (!record->getEnable()) return false;
    if (maxCount > 0 && record->getCount() >= maxCount) return false;
    return turnCount(_unit) >= record->getNextTurn();
}

void BattleUnitPassive::setPassiveLimitData(PassiveLimitData* record, int enable, int lastParam, int countAdd,
                                            int nextTurnDelta) const {
    if (!record) return;
    record->setEnable(enable);
    record->setLastParam(lastParam);
    // A -1 leaves the count, or below it the next turn, as it was. The enable state and the last
    // amount are overwritten on each call.
    if (countAdd != -1) record->setCount(record->getCount() + countAdd);
    if (nextTurnDelta != -1) record->setNextTurn(turnCount(_unit) + nextTurnDelta);
}

bool BattleUnitPassive::judgeEnablePassiveCheck(LimitList& limits, const BattlePassiveParam* set, float odds,
                                                int maxCount) const {
    // The roll comes first, so a failed one neither creates a record nor counts as a firing.
    if (!set || !GameUtils::judgeBattlePercent(odds)) return false;
    PassiveLimitData* r = getPassiveLimitData(limits, set->getProcID(), set->getPassiveIndex());
    if (r && !PassiveLimitDataCheck(r, maxCount)) return false;
    if (!r) r = createPassiveLimitDataPush(limits, set->getProcID(), set->getPassiveIndex());
    // The next turn is left alone, so such a set can fire several times in one turn until its
    // maximum is reached.
    setPassiveLimitData(r, 1, 0, 1, -1);
    return true;
}

bool BattleUnitPassive::judgePassiveAccumulation(int amount, int threshold, const PassiveLimitData* record) {
    // Measures growth since the last firing. With a threshold of 1000 and a last amount of 1500,
    // 2400 is not enough and 2500 is. The subtraction is done in 64 bits so that extreme amounts
    // cannot overflow.
    const long long grown = static_cast<long long>(amount) - (record ? record->getLastParam() : 0);
    return grown >= threshold;
}

bool BattleUnitPassive::accumulationEnablePassiveCheck(LimitList& limits, const BattlePassiveParam* set, int amount,
                                                       int maxCount, int threshold) const {
    if (!set) return false;
    PassiveLimitData* r = getPassiveLimitData(limits, set->getProcID(), set->getPassiveIndex());
    if (!judgePassiveAccumulation(amount, threshold, r)) return false;
    if (r && !PassiveLimitDataCheck(r, maxCount)) return false;
    if (!r) r = createPassiveLimitDataPush(limits, set->getProcID(), set->getPassiveIndex());
    // The full amount becomes the new base, so a surplus is not carried over: 2500 against a
    // threshold of 1000 fires once, and the next firing needs 3500. It must also wait two half
    // turns.
    setPassiveLimitData(r, 1, amount, 1, kAccumulationTurns);
    return true;
}

int BattleUnitPassive::calcPerTotalMax(int a, int b, int c) {
    // Returns how much of b still fits on top of a under the cap c: 80 and 30 under 100 give 20,
    // under 120 the whole 30. If a is already past the cap, the answer is 0. The sum is widened to
    // avoid overflow.
    if (static_cast<long long>(c) >= static_cast<long long>(a) + b) return b;
    return std::max(c - a, 0);
}

// --- event passives

void BattleUnitPassive::calcBattleStart() {
    if (!_unit) return;
    for (BattlePassiveParam* p : getEnableList()) {
        if (p->getProcID() == 15) {
            for (int stat = 1; stat <= 4; ++stat) {
                const float v = p->getParam(stat - 1);
                if (v == 0) continue;
                // Parameters 0 to 3 give one buff for each nonzero stat, and all of them share
                // parameter 4. The index and type of the set go along with the buff.
                _unit->setStatusChangeBuff(_unit, _unit, stat, kPassiveSource, -1, v, p->getParam(4), 0,
                                           kPassiveDuplication, p->getPassiveIndex(), p->getPassiveType());
            }
        }
        if (p->getProcID() == 37) {
            for (int element = 1; element <= 6; ++element) {
                // Reads the slots that add filled from the element list, so only the elements
                // named there yield a buff.
                const int v = p->getParamSet(kSubElementBase + element);
                if (v == 0) continue;
                _unit->setPassiveBuff(_unit, _unit, kElementBuffBase + element, -1, std::to_string(v),
                                      p->getParam(2), 0, p->getPassiveIndex(), p->getPassiveType());
            }
        }
    }
}

void BattleUnitPassive::calcBadStateAdd(BattleUnit* target) const {
    if (!_unit) return;
    for (const BattlePassiveParam* p : getEnableList(kBadStateProcess)) {
        const float odds = p->getParam(1);
        if (odds == 0) continue;
        // Parameter 0 lists entries of the form id#turns#extra, joined by "&". All share the odds
        // in parameter 1, but each entry is judged on its own.
        for (const std::string& entry : CommonUtils::split(p->getStrParam(0), "&")) {
            const std::vector<std::string> f = CommonUtils::split(entry, "#");
            const int id = f.empty() ? 0 : text_numbers::readInt(f[0]);
            if (id == 0) continue;
            const float turns = f.size() > 1 ? text_numbers::readFloat(f[1]) : static_cast<float>(kMissingTurns);
            std::string text;
            // The rest of the entry is joined again with ":". The entry "5#3#10#20" gives id 5, 3
            // turns and the text "10:20".
            for (size_t i = 2; i < f.size(); ++i) text += (i > 2 ? ":" : "") + f[i];
            if (_unit->judgeBadCondition(id, odds, target)) BattleUnit::setBadStateList(_unit, target, id, turns, text);
        }
    }
}

bool BattleUnitPassive::calcReraise(LimitList& limits) {
    // The judge flag is set on success below, which blocks another revival until it is cleared
    // elsewhere.
    if (!_unit || _unit->getReraiseJudgeFlg()) return false;
    PassiveLimitData* r = getPassiveLimitData(limits, kReraiseProcess, kReraiseCountIndex);
    if (!r) r = createPassiveLimitDataPush(limits, kReraiseProcess, kReraiseCountIndex);
    const float maxHpF = static_cast<float>(_unit->getTotalMaxHp());
    // Uses the hit points from the start of the turn, not the current ones, so the damage taken
    // since does not shift the odds.
    const int hp = truncate(CommonUtils::getPercent(maxHpF, static_cast<float>(_unit->getTurnStartHp())));
    int best = 0;
    for (const BattlePassiveParam* p : getEnableList(kReraiseProcess)) {
        // The shared count is held against each set's own maximum, so one set can be used up while
        // another with a higher maximum still works.
        if (r->getCount() >= p->getIntParam(2)) continue;
        const float scale = static_cast<float>(p->getIntParam(5) == 1 ? 100 - hp : hp);
        // The odds slide between parameters 3 and 4: from 20 to 80, half the hit points give 50
        // percent. Parameter 5 at 1 makes the scale grow with lost hit points instead.
        const float odds = p->getParam(3) + percent(p->getParam(4) - p->getParam(3), scale);
        if (!GameUtils::judgeBattlePercent(odds)) continue;
        // Successful sets do not add up; the one restoring the most wins.
        best = std::max(best, battlenum::sum(truncate(percent(maxHpF, p->getParam(0))), p->getIntParam(1)));
    }
    if (best <= 0) return false;
    // The unit is only brought to 1 point here. The amount found is left in the reraise recover
    // point, and the count goes up only on this path.
    _unit->setHp(1);
    _unit->setReraiseExeFlg(true);
    _unit->setReraiseJudgeFlg(true);
    r->setCount(r->getCount() + 1);
    _unit->setReraiseRecoverPoint(best);
    return true;
}

std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveConditionBuff(LimitList& limits) const {
    std::vector<BattlePassiveParam*> out;
    if (!_unit) return out;
    // Looks through the list again only when the stamp has moved, since this is the costly part of
    // a question asked so often.
    if (_conditionStamp != totalsstamp::stamp) {
        _hasCondition = false;
        for (const BattlePassiveParam* p : _passives) _hasCondition = _hasCondition || p->getProcID() == 34;
        _conditionStamp = totalsstamp::stamp;
    }
    if (!_hasCondition) {
        // Asked for every unit every frame: without a condition set only the
        // hit point clamp of the reading below is kept.
        _unit->getHp();
        return out;
    }
    const float hp = static_cast<float>(hpPercent());
    for (BattlePassiveParam* p : _passives) {
        if (p->getProcID() != 34 || !isEnable(p)) continue;
        const int direction = p->getIntParam(5);
        // Only directions 1 and 2 can hold here, unlike meets, where any value other than 1 means
        // "at most".
        const bool holds = (direction == 1 && hp >= p->getParam(4)) || (direction == 2 && hp <= p->getParam(4));
        PassiveLimitData* r = getPassiveLimitData(limits, p->getProcID(), p->getPassiveIndex());
        if (!holds) {
            // Armed again once the condition has been left.
            if (r) r->setEnable(1);
            continue;
        }
        if (r && !PassiveLimitDataCheck(r, p->getIntParam(3))) continue;
        if (!r) r = createPassiveLimitDataPush(limits, p->getProcID(), p->getPassiveIndex());
        // Disabling the record makes the set fire once on entering the condition. With "at most
        // 50" it fires at 45, stays silent at 40, is armed again at 60 and fires anew at 48, as
        // long as the maximum in parameter 3 allows.
        r->setEnable(0);
        r->setCount(r->getCount() + 1);
        out.push_back(p);
    }
    return out;
}

std::vector<BattlePassiveParam*> BattleUnitPassive::accumulationBuff(LimitList& limits, int process,
                                                                     int amount) const {
    std::vector<BattlePassiveParam*> out;
    if (!_unit) return out;
    for (BattlePassiveParam* p : getEnableList(process)) {
        // Parameter 3 is the maximum count and 4 the threshold. The check itself records the
        // firing, so calling this twice with the same amount does not normally return a set twice.
        if (accumulationEnablePassiveCheck(limits, p, amount, p->getIntParam(3), p->getIntParam(4))) out.push_back(p);
    }
    return out;
}

std::vector<BattlePassiveParam*> BattleUnitPassive::chanceBuff(LimitList& limits, int process, int chanceAt,
                                                               int maxAt) const {
    std::vector<BattlePassiveParam*> out;
    if (!_unit) return out;
    for (BattlePassiveParam* p : getEnableList(process)) {
        if (judgeEnablePassiveCheck(limits, p, p->getParam(chanceAt), p->getIntParam(maxAt))) out.push_back(p);
    }
    return out;
}

std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveDefDamageBuff(LimitList& limits) const {
    // The unit is tested here as well because the log is read before accumulationBuff can make its
    // own test.
    return accumulationBuff(limits, 42, _unit ? _unit->getDefDamageLog() : 0);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveAtkDamageBuff(LimitList& limits) const {
    return accumulationBuff(limits, 44, _unit ? _unit->getActDamageLog() : 0);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveBCBuff(LimitList& limits) const {
    return accumulationBuff(limits, 46, _unit ? _unit->getBattleCrystalLog() : 0);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveHCBuff(LimitList& limits) const {
    return accumulationBuff(limits, 48, _unit ? _unit->getHeartCrystalLog() : 0);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveSparkBuff(LimitList& limits) const {
    return accumulationBuff(limits, 50, _unit ? _unit->getSparkLog() : 0);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveGuardBuff(LimitList& limits) const {
    // The last two arguments are positions, chance first and then maximum count. Process 62 keeps
    // both one place earlier.
    return chanceBuff(limits, 52, 4, 3);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveCriticalBuff(LimitList& limits) const {
    return chanceBuff(limits, 53, 4, 3);
}
std::vector<BattlePassiveParam*> BattleUnitPassive::getEnablePassiveDamGageBuff(LimitList& limits) const {
    return chanceBuff(limits, 62, 3, 2);
}

int BattleUnitPassive::getAccumulationRecoverSkillGage(int process, LimitList& limits) const {
    if (!_unit) return 0;
    int log = 0;
    switch (process) {
        // Each of these processes reads the same log as the buff process numbered one lower, but
        // under its own records, so buff and gauge fire independently.
        case 43: log = _unit->getDefDamageLog(); break;
        case 45: log = _unit->getActDamageLog(); break;
        case 47: log = _unit->getBattleCrystalLog(); break;
        case 49: log = _unit->getHeartCrystalLog(); break;
        case 51: log = _unit->getSparkLog(); break;
        default: return 0;
    }
    int sum = 0;
    for (BattlePassiveParam* p : getEnableList(process)) {
        // A set that would give nothing is passed over before the check, so it leaves no record
        // and uses no count.
        if (p->getParam(0) == 0 && p->getParam(1) == 0) continue;
        // The maximum count is parameter 2 and the threshold 3, one place earlier than for the
        // buff processes.
        if (!accumulationEnablePassiveCheck(limits, p, log, p->getIntParam(2), p->getIntParam(3))) continue;
        const float cost = static_cast<float>(_unit->getRecoverSkillCost());
        // The flat part and the share of the cost are added before truncating: 2.5 and 10 percent
        // of 25 give 5, where truncating each would give 4.
        sum = battlenum::sum(sum, truncate(p->getParam(0) + percent(cost, p->getParam(1))));
    }
    return sum;
}
