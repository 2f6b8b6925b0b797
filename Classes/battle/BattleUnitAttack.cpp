// A normal attack or a skill turned into timed hits. Every attack on a
// target is computed twice: the reserve pass, when the action is chosen,
// fixes each hit's outcome and the target's reserved damage; the real pass,
// when the hit frame comes, replays the recorded outcomes into the pending
// hits. Both passes start from the action's seed, so they draw alike.
#include <algorithm>
#include <climits>

#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/DamageLogList.h"
#include "battle/view/BattleEffectList.h"
#include "battle/view/BattleShakeEffect.h"
#include "battle/view/BattleUtils.h"
#include "player/UserConfigInfo.h"
#include "common/CommonUtils.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"
#include "master/EffectProcessMst.h"
#include "player/UserArenaRuleInfo.h"
#include "rules/GameUtils.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

// Bounds the base damage of one attack before any correction. The bound is scaled by the
// attacker's rate for the part, so a physical rate of 60 leaves the physical part at most 59999.4.
constexpr int kDamageCap = 99999;
// Bounds each part again once all corrections are in, scaled by the same two rates. It is applied
// before the attack is split into hits, so it limits the whole attack and not a single hit.
constexpr int kPendingCap = 9999999;
constexpr int kRuleSwapRates = 16;
// The frame text of an attack without one: frame 0, all of both parts, the
// figure in the middle of the target, spread 1.
constexpr char kDefaultDamageFrames[] = "0:100@100:2:1";
// Outcome codes as they are stored per target in the reserve pass and handed to the damage queue
// in the real pass. Heals and extra hits pass 0 as well unless the heal is refused.
constexpr int kOutcomeHit = 0;
constexpr int kOutcomeMiss = 1;
constexpr int kOutcomeParry = 2;
constexpr int kOutcomeAvoided = 3;
constexpr int kOutcomeInvalid = 4;
constexpr int kInvalidEffectGroup = 10840000;
constexpr int kGuardEffectGroup = 10850000;
constexpr int kHitMarkLayer = 10;
constexpr int kHitMarkZ = 4000;
constexpr int kEffectLayer = 10;
constexpr int kEffectZ = 4000;
// Guarding takes this percentage off a hit; corrections raise it up to kGuardMax, so a guarded hit
// keeps at least a fifth of its damage before the minimum of 1 applies.
constexpr float kGuardBase = 50.0f;
constexpr float kGuardMax = 80.0f;
// The element barrier's guard and break signs.
constexpr int kBarrierLayer = 10;
constexpr int kBarrierZ = 2000;
constexpr int kStackRestartFrames = 84;
constexpr float kStackStep = 12.0f;
constexpr int kSeedMax = 10000000;
constexpr int kTargetSeedMax = 1000000;
constexpr int kBuffExtraHits = 65;
constexpr int kPassiveExtraHits = 25;
constexpr int kPassiveExtraCommand = 39;
constexpr int kProcessRandomHits = 14;
constexpr int kProcessAllUnits = 13;
constexpr int kTutorialGuardOff = 2;
constexpr int kAnimeAttack = 2;

// Field n of a damage frame entry as an integer; absent fields read fallback
// and nothing is read past the fields there are.
// The first pieces of a text cut at a separator (empty ones kept), as views
// of it; count is every piece's.
// Each hit's parts go into a list lent from lists kept across hits (a hit
// may land another inside it, which takes its own).
class PartsLease {
public:
    // Takes the last spare list out of the pool, so a nested lease finds another one or starts
    // with an empty vector. A reused list still holds its old hits until getDamageParts clears it.
    PartsLease() {
        std::vector<std::vector<DamageHitParts>>& kept = spare();
        if (kept.empty()) return;
        _list.swap(kept.back());
        kept.pop_back();
    }
    // Gives the list back with its capacity, which spares later hits the allocation. The pool
    // therefore grows to the deepest nesting reached and no further.
    ~PartsLease() { spare().push_back(std::move(_list)); }
    // A copied lease would hand a second list back to the pool, so one lease stands for exactly
    // one list.
    PartsLease(const PartsLease&) = delete;
    PartsLease& operator=(const PartsLease&) = delete;
    std::vector<DamageHitParts>& list() { return _list; }

private:
    static std::vector<std::vector<DamageHitParts>>& spare() {
        static std::vector<std::vector<DamageHitParts>> kept;
        return kept;
    }
    std::vector<DamageHitParts> _list;
};

// The pieces are views, so the text that was cut must outlive this object and stay unchanged while
// it is read.
struct PieceFields {
    static constexpr size_t kKept = 5;
    std::string_view pieces[kKept];
    size_t count = 0;
    PieceFields() = default;
    // Cutting "0:100@100:2:1" at ":" gives a count of 4 with the pieces "0", "100@100", "2" and
    // "1"; field 4 is then absent and reads its fallback.
    PieceFields(std::string_view text, const char* separator) {
        text_lists::forEachPiece(text, separator, [this](std::string_view piece) {
            // Pieces past the fifth are counted but not stored, so count may exceed the size of
            // the array.
            if (count < kKept) pieces[count] = piece;
            ++count;
        });
    }
    int readInt(size_t n, int fallback) const {
        // Both bounds are needed: count guards against absent fields, kKept against fields that
        // were counted but not kept. A field that is present but empty goes to the number reader,
        // not to the fallback.
        return n < count && n < kKept ? text_numbers::readInt(pieces[n]) : fallback;
    }
};

// Draws from the battle random stream, so adding, dropping or reordering a call shifts every later
// draw made from the same seed.
int drawSpread(int range) { return GameUtils::getBattleRandom(-range, range); }

}  // namespace

// --- the queued commands

void BattleUnit::addCommandSkill(BattleCommandSkill* command) {
    if (command) _commandSkillList.pushBack(command);
}

void BattleUnit::clearCommandSkillList() {
    // The current command is dropped with the queue, so nothing keeps pointing at a command of the
    // finished action.
    _commandSkillList.clear();
    _currentCommandSkill.reset();
}

// --- outcomes of the reserve pass

std::vector<int>& BaUnitResMissTypeList::getObject(BattleUnit* target) {
    // Finds the target by pointer and creates an empty list if there is none. The returned
    // reference lasts until another target is added or one is removed, since either may move the
    // entries.
    for (auto& e : _entries) {
        if (e.first == target) return e.second;
    }
    _entries.emplace_back(target, std::vector<int>());
    return _entries.back().second;
}

bool BaUnitResMissTypeList::has(BattleUnit* target) const {
    // True as soon as an entry exists, even when its outcomes have all been replayed, because the
    // real pass empties the list but leaves the entry.
    return std::any_of(_entries.begin(), _entries.end(), [target](const auto& e) { return e.first == target; });
}

void BaUnitResMissTypeList::remove(BattleUnit* target) {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [target](const auto& e) { return e.first == target; }),
                   _entries.end());
}

// --- the base damage and the normal attack

DamageParam* BattleUnit::calcAttack(BattleUnit* attacker, BattleUnit* target, int element, bool reserve) {
    // Bad states and debuffs go on in the real pass alone, ahead of the base damage, so the
    // calculation below already meets the target as they leave it.
    if (!reserve) actCalcBadStateAndDebuff(attacker, target);
    // These are the values used when the target has no damage type of its own; otherwise
    // getCalcDamageType fills them in.
    int a = 0;
    int b = 1;
    if (target->getCalcDamageTypeOfUnit() != 0) getCalcDamageType(target->getCalcDamageTypeOfUnit(), a, b);
    DamageParam* param = DamageParam::create(0);
    // Physical share first: the order of the spread draws is fixed.
    float physical = getBaseDamage(false, a, b, attacker, target, true, false);
    float magic = getBaseDamage(false, a, b, attacker, target, false, false);
    // The two parts are capped separately, each against its own rate, so a strong magic part
    // cannot use up room that belongs to the physical one.
    physical = std::min(physical, percent(static_cast<float>(kDamageCap), static_cast<float>(attacker->getPhysicalRate())));
    magic = std::min(magic, percent(static_cast<float>(kDamageCap), static_cast<float>(attacker->getMagicRate())));
    param->setPhysicalDamage(physical);
    param->setMagicDamage(magic);
    // Kept on the unit because procAttack passes it on to setDamage after this call returns.
    _attackElement = element;
    return param;
}

DamageParam* BattleUnit::calcAttack(BattleUnit* attacker, BattleUnit* target, bool reserve) {
    // The element is asked for per target, so one action may strike different targets with
    // different elements.
    return calcAttack(attacker, target, attacker->getActiveElement(target), reserve);
}

// One normal attack on one target: base damage, then the split into hits, then the effect. The
// same route serves both passes; the reserve flag decides whether hits are queued and effects
// played.
void BattleUnit::procAttack(BattleUnit* attacker, BattleUnit* target, bool reserve) {
    if (!attacker || !target) return;
    DamageParam* param = attacker->calcAttack(attacker, target, reserve);
    std::string damageFrames;
    std::string effectFrames;
    // Without a process row both frame texts stay empty, and the damage falls back to the default
    // frame text when it is split.
    if (const EffectProcessMst* mst = EffectProcessMstList::shared()->getObjectAtProcessID(attacker->getEffectProcessID())) {
        damageFrames = mst->getDamageFrame();
        effectFrames = mst->getEffectFrame();
    }
    // Criticals are allowed when reserve is false, so the reserved damage is the figure without
    // any critical bonus.
    attacker->setDamage(1, attacker, target, damageFrames, param, 1, !reserve, attacker->_attackElement, reserve, true,
                        true, false, false);
    if (!reserve) attacker->playBattleEffect(attacker, target, effectFrames, attacker->_attackHitFrame, 0);
}

// Starts a new action: earlier outcomes are dropped first, since the real pass would replay them
// in place of the new ones. The seed is drawn from the running stream, kept in _randmSeed and used
// to restart the stream, which lets the real pass start from the same point.
void BattleUnit::calcAttackReserveDamage() {
    _actionStatus->clear(false);
    _resMissTypeList.clear();
    _randmSeed = GameUtils::getBattleRandom(1, kSeedMax);
    GameUtils::initBattleRandom(_randmSeed);
    // The loop runs over a copy, so a change to _targetList during an attack cannot disturb it.
    const engine::RefVector<BattleUnit> targets = _targetList;
    for (BattleUnit* target : targets) procAttack(this, target, true);
}

// Needs the command queue filled beforehand, as by readySkill. The reserve walk leaves the
// commands in the queue for the real pass.
void BattleUnit::calcSkillReserveDamage() {
    _actionStatus->clear(false);
    _resMissTypeList.clear();
    _randmSeed = GameUtils::getBattleRandom(1, kSeedMax);
    GameUtils::initBattleRandom(_randmSeed);
    procSkill(true);
}

// The party and the enemies have their own settings; a unit that is neither has its effects shown
// whatever the settings say.
bool BattleUnit::isBattleEffectShown() const {
    const UserConfigInfo* config = UserConfigInfo::shared();
    if (isPlayerUnit()) return config->getPartyBattleEffect() != 0;
    if (getType() == TYPE_ENEMY) return config->getEnemyBattleEffect() != 0;
    return true;
}

void BattleUnit::playBattleEffect(BattleUnit* attacker, BattleUnit* target, const std::string& effectFrames,
                                  int hitFrame, int /*wait*/) {
    // Counted before the setting is looked at, so the count is the same with effects switched on
    // or off.
    ++_battleEffectPlays;
    if (isBattleEffectShown()) BattleUtils::playBattleEffect(attacker, target, effectFrames, hitFrame, 0);
}

// --- the hits

engine::RefVector<DamageDivData> BattleUnit::getDamageList(float physical, float magic, const std::string& damageFrames,
                                                           int frameOffset) {
    // Makes the same split as setDamage uses, but as reference-counted objects for callers that
    // keep the hits.
    std::vector<DamageHitParts> parts;
    getDamageParts(physical, magic, damageFrames, frameOffset, parts);
    engine::RefVector<DamageDivData> hits;
    hits.reserve(parts.size());
    for (const DamageHitParts& part : parts) {
        DamageDivData* hit = DamageDivData::create();
        hit->setFrame(part.frame);
        hit->setPhDamage(part.phDamage);
        hit->setMaDamage(part.maDamage);
        hit->setDamage(part.damage);
        hit->setPos(part.pos);
        hit->setType(part.type);
        hit->setDropCnt(part.dropCnt);
        hits.pushBack(hit);
    }
    return hits;
}

// Splits the two parts over the frame entries, each entry being frame, physical@magic percent,
// position, type and drop count. With 101 physical, no magic and two entries of 50@0, both hits
// truncate to 50, and the missing 1 is added to the first, giving 51 and 50.
void BattleUnit::getDamageParts(float physical, float magic, const std::string& damageFrames, int frameOffset,
                                std::vector<DamageHitParts>& hits) {
    hits.clear();
    const std::string_view text = damageFrames.empty() ? std::string_view(kDefaultDamageFrames) : damageFrames;
    const bool swap = UserArenaRuleInfo::shared()->checkEnable(kRuleSwapRates);
    double sum = 0;
    int lastPhysical = 0;
    // Every hit of every action: the entries are read where they lie.
    text_lists::forEachPiece(text, ",", [&](std::string_view entry) {
        const PieceFields f(entry, ":");
        const PieceFields shares = f.count > 1 ? PieceFields(f.pieces[1], "@") : PieceFields();
        const int p = shares.readInt(0, 0);
        const int m = shares.readInt(1, 0);
        DamageHitParts hit;
        // Entry frames are made relative to frameOffset: an entry at frame 30 with an offset of 12
        // falls on frame 18. The subtraction is done in double, so it cannot overflow an int.
        hit.frame = truncate(static_cast<double>(f.readInt(0, 0)) - frameOffset);
        int ph = truncate(percent(physical, static_cast<float>(p)));
        int ma = truncate(percent(magic, static_cast<float>(m)));
        // Under this arena rule the parts trade places together with their shares. With 200
        // physical, 60 magic and an entry of 100@50, the hit has 30 physical and 200 magic instead
        // of 200 and 30.
        if (swap) {
            ph = truncate(percent(magic, static_cast<float>(m)));
            ma = truncate(percent(physical, static_cast<float>(p)));
        }
        int damage = truncate(static_cast<double>(ph) + ma);
        if (damage <= 0) {
            // Every hit deals at least 1, in the part the entry weighs more.
            if (p >= m) ph = 1;
            else ma = 1;
            damage = 1;
        }
        hit.phDamage = ph;
        hit.maDamage = ma;
        hit.damage = damage;
        hit.pos = f.readInt(2, 0);
        hit.type = f.readInt(3, 1);
        hit.dropCnt = f.readInt(4, 0);
        hits.push_back(hit);
        // The raised minimum of 1 is part of the sum, so weak attacks may add up to more than the
        // whole; nothing is taken back then.
        sum += damage;
        lastPhysical = ph;
    });
    const double whole = static_cast<double>(physical) + magic;
    // The first hit receives whatever the hits fall short of the whole, be it from truncation or
    // from shares adding up to less than 100. Two entries of 40@0 on 100 physical become 60 and
    // 40. A single hit is not topped up, so an entry of 40@0 alone deals 40.
    if (sum < whole && hits.size() >= 2) {
        DamageHitParts& first = hits.front();
        const int rest = truncate(whole - sum);
        first.damage = truncate(static_cast<double>(first.damage) + rest);
        // The part that takes the rest is chosen by the last entry's physical damage, not by the
        // first's, so the damage and one of the two parts grow by the same amount.
        if (lastPhysical > 0) first.phDamage = truncate(static_cast<double>(first.phDamage) + rest);
        else first.maDamage = truncate(static_cast<double>(first.maDamage) + rest);
    }
}

// Turns one attack into hits. With calcType 1 it is damage, which passes elements, corrections and
// outcomes; any other value is a heal taken straight from the param. A fixed attack keeps the
// element rate but skips corrections, outcomes, criticals and the barrier. In the reserve pass
// nothing is queued: outcomes are recorded and the target's reserved damage grows.
void BattleUnit::setDamage(int kind, BattleUnit* attacker, BattleUnit* target, const std::string& damageFrames,
                           DamageParam* param, int calcType, bool critical, int element, bool reserve, bool sparkUp,
                           bool guardApplies, bool fixed, bool forceHit) {
    if (!attacker || !target || !param) return;
    float p = param->getPhysicalDamage();
    float m = param->getMagicDamage();
    if (calcType == 1) {
        if (!attacker->getActionStatus()->isReviseElementInvalid()) {
            // A standing barrier meets the hit with its own element.
            const float r = target->isElemBarrier() && !target->isElemBarrierBreak()
                                ? target->elemBarrierRevise(attacker, element)
                                : target->calcElemRevise(element, attacker, target, param);
            // Stored on the param because the queued entries and the extra hits read the rate from
            // there later on.
            param->setStrongResistRate(r);
            p *= r;
            m *= r;
        }
        if (!fixed) {
            const float back = getBackAttackRand(attacker, target);
            p *= back;
            m *= back;
            // The pet's percentage is added to the unit's before use, so 20 and 10 give 30 percent
            // more, not the 32 that two separate steps would give.
            float revise = attacker->getActionStatus()->getReviseDamagePer();
            if (attacker->isPetUnit()) revise += attacker->getPetAtkParamDamagePer();
            p += percent(p, revise);
            m += percent(m, revise);
            // Buffs and passives are handed the same two percentages, which are then applied once.
            // The decreasing correction that follows works on the damage itself, so it acts on the
            // raised figure.
            float physicalPer = 0;
            float magicPer = 0;
            attacker->getBuffList().calcAtkDamageCorrection(kind, physicalPer, magicPer, attacker->getSelectSkill());
            attacker->getPassive().calcAtkDamageCorrection(kind, physicalPer, magicPer, attacker->getSelectSkill(), false);
            p += percent(p, physicalPer);
            m += percent(m, magicPer);
            attacker->getBuffList().calcAtkDamageDownCorrection(kind, p, m, attacker->getSelectSkill());
            // The defence corrections take at most half of either part.
            const float floorP = static_cast<float>(truncate(percent(p, 50.0f)));
            const float floorM = static_cast<float>(truncate(percent(m, 50.0f)));
            target->getBuffList().calcDefDamageCorrection(attacker->getElement(), p, m);
            target->getPassive().calcDefDamageCorrection(attacker->getElement(), p, m);
            p = std::max(p, floorP);
            m = std::max(m, floorM);
            // These come after the floor has been applied, so they can bring the damage below
            // half. Moving them up would put them under the limit.
            target->getBuffList().calcLimitlessDefDamageCorrection(attacker->getElement(), p, m);
            target->getPassive().calcLimitlessDefDamageCorrection(attacker->getElement(), p, m);
            // The bad state corrections take and return whole numbers, so the fractions are cut
            // here, before the guard.
            p = static_cast<float>(truncate(p));
            m = static_cast<float>(truncate(m));
            p = static_cast<float>(target->getBadStateList().calcAttackDamageDefCorrection(truncate(p), element));
            m = static_cast<float>(target->getBadStateList().calcAttackDamageDefCorrection(truncate(m), element));
            if (guardApplies && target->isGuard()) {
                float extra = 0;
                // The passives continue from the result of the buffs. The correction c is a
                // percentage of the base 50, while extra is added flat: c of 20 and extra of 5
                // give 50 + 10 + 5 = 65, so a part of 200 keeps 70. With c at 100 the sum would be
                // 100 and is cut to 80.
                const float c = target->getPassive().calcDefGuardRateCorrection(
                    target->getBuffList().calcDefGuardRateCorrection(0, extra), extra);
                const float g = std::min(kGuardBase + percent(kGuardBase, c) + extra, kGuardMax);
                p -= percent(p, g);
                m -= percent(m, g);
            }
        }
        p = std::min(p, percent(static_cast<float>(kPendingCap), static_cast<float>(attacker->getPhysicalRate())));
        m = std::min(m, percent(static_cast<float>(kPendingCap), static_cast<float>(attacker->getMagicRate())));
    } else {
        // A heal has one figure. It travels as the physical part so that the same splitting code
        // can spread it over the frames.
        p = static_cast<float>(param->getDamage());
        m = 0;
    }
    PartsLease lease;
    std::vector<DamageHitParts>& hits = lease.list();
    // Hit frames are counted from the attacker's current hit frame, which getDamageParts subtracts
    // from the entry frames.
    getDamageParts(p, m, damageFrames, attacker->_attackHitFrame, hits);
    engine::Rect r = target->getEffectDispRect();
    // For a target with this flag the size of the display rectangle is kept, but it is centred on
    // the unit's own coordinates.
    if (target->getDestructFlg()) {
        r.origin = engine::Vec2(target->getX() - r.size.width / 2, target->getY() - r.size.height / 2);
    }
    // The list belongs to the attacker, one per target. The reserve pass appends to it and the
    // real pass consumes it from the front, so the hits must come in the same order in both.
    std::vector<int>& recorded = attacker->_resMissTypeList.getObject(target);
    // Set once a hit lands; at the end of the reserve pass it decides whether the target is marked
    // for bad states and debuffs.
    bool noted = false;
    bool barrierShown = false;
    int stackCount = 0;
    int stackFrame = 0;
    float stackY = 0;
    DamageList* queue = DamageList::shared();
    for (size_t i = 0; i < hits.size(); ++i) {
        const DamageHitParts* hit = &hits[i];
        int outcome = kOutcomeHit;
        bool noDamage = false;
        if (fixed) {
            noted = true;
        } else if (calcType == 1 && reserve) {
            // The order of the checks settles which outcome wins when several hold, and a check
            // that succeeds keeps the later ones from being made. Parry is tried on the first hit
            // alone, as it stops the whole attack on this target.
            if (i == 0 && isParry(attacker, target)) outcome = kOutcomeParry;
            else if (target->isDamageInvalid()) outcome = kOutcomeInvalid;
            else if (!target->isHit(attacker)) outcome = kOutcomeMiss;
            else if (isAvoidance(attacker, target)) outcome = kOutcomeAvoided;
            else noted = true;
            recorded.push_back(outcome);
        } else if (calcType == 1) {
            // A target the reserve pass never reached counts as hit.
            if (!recorded.empty()) {
                // Outcomes are replayed oldest first and not judged again. With hit, miss, hit on
                // record, the second hit misses whatever the random stream says now.
                outcome = recorded.front();
                recorded.erase(recorded.begin());
            }
            if (outcome == kOutcomeHit) {
                // Judged for landed hits in the real pass, and skipped when forceHit is set. Such
                // a hit is still queued, but carries the no-damage mark and gets neither a
                // critical nor a barrier share.
                if (!forceHit) noDamage = target->getPassive().calcDefNoDamage(attacker);
                noted = true;
            }
        }
        int damage = hit->getDamage();
        int ph = hit->getPhDamage();
        int ma = hit->getMaDamage();
        bool isCritical = false;
        if (critical && !fixed && outcome == kOutcomeHit && !noDamage &&
            GameUtils::judgeBattlePercent(attacker->getTotalCriticalPer(target))) {
            isCritical = true;
            // Judged per hit, so some hits of an attack may be critical and others not. With a
            // factor of 1.5, a hit of 101 made of 60 and 41 becomes 151, with 90 and 61. The parts
            // are truncated one by one and may add up to slightly less than the damage.
            const double c = getCriticalRand(attacker, target, !reserve);
            damage = truncate(damage * c);
            ph = truncate(ph * c);
            ma = truncate(ma * c);
        }
        // The barrier takes its share of each hit that lands; only the real
        // pass wears it down, so the reserved damage counts it untouched.
        if (calcType == 1 && !fixed && outcome == kOutcomeHit && !noDamage && target->isElemBarrier() &&
            !target->isElemBarrierBreak() && damage > 0) {
            const float left = elemBarrierTargetDamage(target, static_cast<float>(damage), !reserve);
            // The parts shrink in the same proportion as the damage: if 150 of 200 is left, the
            // ratio is 0.75 and a physical part of 120 becomes 90. The check for damage above 0
            // keeps this division valid.
            const double kept = left / damage;
            damage = truncate(left);
            ph = truncate(ph * kept);
            ma = truncate(ma * kept);
            // One guard sign per attack and target, on the frame of the first hit the barrier
            // meets; later hits wear the barrier down without another sign.
            if (!reserve && !barrierShown) {
                barrierShown = true;
                attacker->_effectGroupRequests.push_back(BattleBarrierEffect::getGuardGroup(target->getElemBarrierElem()));
                BattleBarrierEffect::createGuard(kBarrierLayer, target, hit->getFrame(), kBarrierZ);
            }
        }
        // Even a hit that the barrier absorbs entirely counts as 1.
        const int amount = std::max(damage, 1);
        if (reserve) {
            // Heals pass through here without adding to the reserved damage.
            if (calcType == 1) target->incReserveDamage(amount);
            // Leaving here records a single outcome for a parried attack. The real pass leaves its
            // loop on a parry too, so the two stay in step.
            if (outcome == kOutcomeParry) break;
            continue;
        }
        float x = r.origin.x + r.size.width / 2;
        const int pos = hit->getPos();
        // Position 1 takes the y of the rectangle's origin, 3 the opposite edge and any other
        // value the middle.
        float y = pos == 1 ? r.origin.y : pos == 3 ? r.origin.y + r.size.height : r.origin.y + r.size.height / 2;
        // Types 1 to 3 scatter the figures by up to 12, 24 or the full size of the rectangle to
        // either side, x being drawn before y. They leave a running stack of type 4 as it is,
        // whereas an unknown type ends it.
        switch (hit->getType()) {
        case 1:
            x += static_cast<float>(drawSpread(12));
            y += static_cast<float>(drawSpread(12));
            break;
        case 2:
            x += static_cast<float>(drawSpread(24));
            y += static_cast<float>(drawSpread(24));
            break;
        case 3:
            x += static_cast<float>(drawSpread(static_cast<int>(r.size.width)));
            y += static_cast<float>(drawSpread(static_cast<int>(r.size.height)));
            break;
        case 4:
            // Figures of type 4 are stacked 12 apart, and a gap of more than 84 frames since the
            // previous one starts again at the bottom. From y 300, hits at frames 0, 10 and 200
            // are placed at 300, 288 and 300. The gap is computed in a wider type so that distant
            // frames cannot overflow.
            if (stackCount == 0 || static_cast<long long>(hit->getFrame()) - stackFrame > kStackRestartFrames) {
                stackCount = 0;
                stackY = y;
            }
            y = stackY - kStackStep * static_cast<float>(stackCount);
            ++stackCount;
            stackFrame = hit->getFrame();
            break;
        default: stackCount = 0; break;
        }
        // Shown once, when the very first hit is refused. It is placed from the unit's own
        // position, not from the scattered figure.
        if (!fixed && i == 0 && outcome == kOutcomeInvalid) {
            attacker->_effectGroupRequests.push_back(kInvalidEffectGroup);
            GameUtils::playEffectWithGroupID(kHitMarkLayer, kInvalidEffectGroup,
                                             engine::Rect(target->getPositionX(), target->getPositionY() - 32, 0, 0),
                                             hit->getFrame(), kHitMarkZ);
        }
        // Applied after scatter and stacking, either of which can push a figure out of this area.
        x = std::clamp(x, 10.0f, 620.0f);
        y = std::clamp(y, 12.0f, 570.0f);
        DamageData* entry = nullptr;
        if (calcType == 1) {
            // A new param per hit, because the one passed in holds the figures of the whole attack
            // and is shared by all its hits.
            DamageParam* shown = DamageParam::create(amount);
            shown->setDropCnt(hit->getDropCnt());
            shown->setStrongResistRate(param->getStrongResistRate());
            shown->setNoDamage(noDamage);
            shown->setPhysicalDamage(static_cast<float>(ph));
            shown->setMagicDamage(static_cast<float>(ma));
            // Hits that miss, are avoided or are parried are queued as well, with their outcome,
            // so the queue learns of every hit that was tried.
            entry = queue->setDamagePerDec(kind, attacker, target, x, y, shown, hit->getFrame(), outcome, element, fixed);
            entry->setSparkDamageUpFlg(sparkUp);
            entry->setCriticalFlg(isCritical);
            if (!fixed) {
                // Extra hits follow landed hits of kind 1 and are based on the amount after
                // critical and barrier. They are queued directly and do not come back through
                // setDamage.
                if (kind == 1 && outcome == kOutcomeHit && !noDamage) {
                    damageHitInc(attacker, target, amount, hit->getFrame(), x, y, element, param->getStrongResistRate(),
                                 hit->getDropCnt());
                }
                // One guard sign per attack and target, four frames after the first hit.
                if (i == 0 && guardApplies && target->isGuard()) {
                    attacker->_effectGroupRequests.push_back(kGuardEffectGroup);
                    BattleUtils::createGuradEffect(target->getPositionX(), target->getPositionY() - 32,
                                                   hit->getFrame() + 4);
                }
            }
        } else {
            // The correction is the target's own and is applied per hit, after the split. A target
            // that cannot recover still gets an entry, marked as refused.
            DamageParam* heal = DamageParam::create(target->calcRecoverCorrection(amount));
            entry = queue->setRecover(13, attacker, target, x, y, heal, hit->getFrame(),
                                      target->isRecoverInvalid() ? kOutcomeInvalid : 0);
            if (entry) entry->setCriticalFlg(isCritical);
        }
        if (isCritical) {
            // The critical is counted even if the target is already dead; only the sign on screen
            // depends on it being alive.
            attacker->setCriInc();
            if (!target->isDead()) {
                BattleEffectList::shared()->addObject(
                    BattleCriticalEffect::create(kEffectLayer, x, y, kEffectZ, hit->getFrame()));
            }
        }
        // Hits after a parry are not queued, just as the reserve pass did not record them.
        if (outcome == kOutcomeParry) break;
    }
    // Leaves a mark for the real pass, where calcAttack turns it into bad states and debuffs. At
    // least one hit has to land, and heals or attacks of other kinds leave no mark here unless
    // their kind is 1 or 2.
    if (reserve && noted && !fixed && (kind == 1 || kind == 2)) attacker->addReserveBadAndDebuff(target);
}

// Queues the follow-up hits that buffs and passives add to one landed hit. They reuse its
// position, element and resist rate, and the frame is returned unchanged.
int BattleUnit::damageHitInc(BattleUnit* attacker, BattleUnit* target, int damage, int frame, float x, float y,
                             int element, float strongResistRate, int dropCount) {
    (void)dropCount;  // each extra hit carries its own drops
    DamageList* queue = DamageList::shared();
    auto schedule = [&](int kindOfHit, int count, int step, int per, int drops, BattleUnitBuff* buff,
                        BattlePassiveParam* passive) {
        // The percentage comes on top of the original damage: 200 with 10 percent gives 220 for
        // each extra hit, not 20.
        const int extra = truncate(damage + percent(static_cast<float>(damage), static_cast<float>(per)));
        // Counting from 1 puts the first extra hit one step after the original. With frame 30,
        // step 5 and count 2 they fall on frames 35 and 40; a count of 0 queues nothing.
        for (int k = 1; k <= count; ++k) {
            DamageParam* param = DamageParam::create(extra);
            param->setDropCnt(drops);
            param->setStrongResistRate(strongResistRate);
            DamageData* entry = queue->setDamageDec(kindOfHit, attacker, target, x, y, param,
                                                    truncate(static_cast<double>(frame) + static_cast<double>(k) * step),
                                                    0, element);
            entry->setStrongResistRate(strongResistRate);
            // The source of the extra hit travels with the entry: either a buff or a passive is
            // set, the other pointer being null.
            entry->setBuff(buff);
            entry->setPassiveParam(passive);
        }
    };
    for (BattleUnitBuff* buff : attacker->getBuffList().getEvaluationList(kBuffExtraHits)) {
        schedule(DamageData::KIND_BUFF_EXTRA, truncate(buff->getBastParam(0)), truncate(buff->getParam(1)),
                 truncate(buff->getBastParam(2)), truncate(buff->getBastParam(7)), buff, nullptr);
    }
    for (BattlePassiveParam* passive : attacker->getPassive().getEnablePassiveParams(kPassiveExtraHits)) {
        // The chance is drawn once per passive for each landed hit, so its extra hits come
        // together or not at all. Buffs have no such draw.
        if (!GameUtils::judgeBattlePercent(static_cast<float>(passive->getIntParam(7)))) continue;
        schedule(DamageData::KIND_PASSIVE_EXTRA, passive->getIntParam(0), passive->getIntParam(1),
                 passive->getIntParam(2), passive->getIntParam(8), nullptr, passive);
    }
    return frame;
}

// --- bad states and debuffs an attack inflicts

void BattleUnit::addReserveBadAndDebuff(BattleUnit* target) {
    // A target is listed once however many attacks mark it, so its bad states are worked out once.
    if (target && !isReserveBadAndDebuff(target)) _reserveBadAndDebuffList.push_back(target);
}

void BattleUnit::reserveBadAndDebuffClear(BattleUnit* target) {
    _reserveBadAndDebuffList.erase(
        std::remove(_reserveBadAndDebuffList.begin(), _reserveBadAndDebuffList.end(), target),
        _reserveBadAndDebuffList.end());
}

bool BattleUnit::isReserveBadAndDebuff(BattleUnit* target) const {
    return std::find(_reserveBadAndDebuffList.begin(), _reserveBadAndDebuffList.end(), target) !=
           _reserveBadAndDebuffList.end();
}

// Acts on targets marked in the reserve pass and removes the mark at the end. A second real attack
// in the same action therefore inflicts nothing more unless the target is marked again.
void BattleUnit::actCalcBadStateAndDebuff(BattleUnit* attacker, BattleUnit* target) {
    if (!attacker || !target || !attacker->isReserveBadAndDebuff(target)) return;
    attacker->getBuffList().calcBadStateAdd(target);
    attacker->getPassive().calcBadStateAdd(target);
    accumuElementInc(attacker->getElement(), attacker, target);
    calcActDebuffAdd(attacker, target);
    // The gauge effects belong to the arena and leave monsters out. A gauge of 0 means there is
    // nothing to add.
    if (BattleState::shared()->isPlayAreana() && !target->isMonsterUnit()) {
        attacker->checkPassiveDamGageBuff(target);
        const int gauge = attacker->getPassive().getDamageDecSkillGage(target);
        if (gauge != 0) target->incSkillGage(gauge);
    }
    attacker->reserveBadAndDebuffClear(target);
}

// For each of the three source buffs on the attacker the target is judged separately, so one
// attack may inflict several debuffs. For example, source 99 is judged as kind 2 and, if it takes
// hold, sets buff 4.
void BattleUnit::calcActDebuffAdd(BattleUnit* attacker, BattleUnit* target) {
    // Buff id of the attacker -> buff inflicted, debuff kind judged.
    static const struct {
        int source;
        int inflicted;
        int kind;
    } kDebuffs[] = {{98, 2, 1}, {99, 4, 2}, {100, 6, 3}};
    for (const auto& d : kDebuffs) {
        for (BattleUnitBuff* buff : attacker->getBuffList().getEvaluationList(d.source)) {
            if (!target->judgeStatusDebuff(d.kind, truncate(buff->getBastParam(1)))) continue;
            target->getBuffList().set(d.inflicted, attacker, buff->getType(), -1,
                                      std::to_string(truncate(buff->getBastParam(0))),
                                      static_cast<float>(truncate(buff->getBastParam(2))),
                                      0, buff->getDuplication());
        }
    }
}

// --- skills

std::vector<std::string> BattleUnit::getCommandParams(const std::string& processParam) {
    std::vector<std::string> params;
    getCommandParams(processParam, params);
    return params;
}

// Splits into a list that is reused, overwriting strings in place to save allocations. The three
// added zeros let a caller read a little past the given values: "5@7" becomes 5, 7, 0, 0, 0.
void BattleUnit::getCommandParams(const std::string& processParam, std::vector<std::string>& out) {
    size_t n = 0;
    auto put = [&](std::string_view piece) {
        if (n < out.size()) out[n].assign(piece.data(), piece.size());
        else out.emplace_back(piece);
        ++n;
    };
    text_lists::forEachPiece(processParam, "@", put);
    for (int i = 0; i < 3; ++i) put("0");
    // Drops what a longer text left behind in the reused list.
    out.resize(n);
}

// Target types 2 and 3 mean the unit's own side; any other value means the opposing one.
BattleParty* BattleUnit::getSkillTargetParty(int targetType) {
    if (targetType == 2 || targetType == 3) return getMyParty();
    return getOtherParty();
}

namespace {

// Targets of a command by its range: 2 all (every unit for process 13), 3
// the line of the single target, 4 and 5 the appointed row 1 or 2.
bool addRangeTargets(BattleCommandSkill* command, BattleParty* party, BattleUnit* actor, int range, int processID,
                     BattleUnit* single) {
    std::vector<BattleUnit*> units;
    // The result tells whether the range was one of these, not whether a target was found. An
    // empty line or row still returns true, and readySkill then picks a random unit instead.
    if (range == 2) units = processID == kProcessAllUnits ? party->getBattleUnitList() : party->getTargetUnitList();
    else if (range == 3) units = single ? party->getBattleUnitLine(single) : std::vector<BattleUnit*>();
    else if (range == 4 || range == 5) units = party->getBattleUnitAppointRow(actor, range - 3);
    else return false;
    for (BattleUnit* u : units) command->addTarget(u);
    return true;
}

}  // namespace

// Builds the queue that procSkill works through, one command per process of the selected skill,
// followed by those that passives add. Old commands and waits are cleared first, since the waits
// are addressed by target index.
void BattleUnit::readySkill() {
    _commandSkillList.clear();
    _randomTargetWait.clear();
    if (!_selectSkill) _selectSkill = _skill;
    BattleUnitSkill* skill = _selectSkill.get();
    if (!skill) return;
    // Set when exactly one target was chosen; with none or several the line and single-target
    // cases below have nothing to aim at.
    BattleUnit* single = _targetList.size() == 1 ? _targetList.at(0) : nullptr;
    for (int i = 0; i < skill->getProcessIDCnt(); ++i) {
        engine::RefPtr<BattleCommandSkill> command = engine::adoptRef(new BattleCommandSkill());
        const int processID = skill->getProcessID(i);
        const int range = skill->getRangeType(i);
        const int targetType = skill->getTargetType(i);
        command->setSkillID(skill->getSkillID());
        command->setProcessID(processID);
        command->setProcessParam(skill->getParams(i));
        command->setStartFrame(skill->getStartFrame(i));
        command->setDamageFrame(skill->getDamageFrame(i));
        command->setEffectFrame(skill->getEffectFrame(i));
        command->setRangeType(range);
        command->setRange(range);
        command->setTarget(targetType);
        command->setSkillCategory(skill->getSkillCategory());
        BattleParty* party = getSkillTargetParty(targetType);
        if (party) {
            if (processID == kProcessRandomHits) {
                static std::vector<std::string> params;
                getCommandParams(command->getProcessParam(), params);
                // Values 6, 7 and 8 are the number of hits, the wait of the first and the step
                // between them. The param needs at least six values of its own for the three added
                // zeros to reach index 8.
                const int count = text_numbers::readInt(params[6]);
                const int first = text_numbers::readInt(params[7]);
                const int step = text_numbers::readInt(params[8]);
                for (int j = 0; j < count; ++j) {
                    BattleUnit* u = party->getActiveUnitForRandom();
                    if (!u) break;
                    command->addTarget(u);
                    // The wait is stored under the index of the target just added, which is the
                    // index procSkill uses. A first wait of 4 and a step of 3 give waits of 4, 7
                    // and 10. The same unit may be drawn more than once.
                    setRandomTargetWait(command->getTargetCnt() - 1,
                                        truncate(static_cast<double>(first) + static_cast<double>(j) * step));
                }
            } else if (!addRangeTargets(command.get(), party, this, range, processID, single)) {
                // Type 3 aims at the acting unit itself. For types 1 and 2 the chosen unit counts
                // only if it stands on the side the type asks for.
                if (targetType == 3) {
                    command->addTarget(this);
                } else if (single && ((targetType == 2 && single->getType() == getType()) ||
                                      (targetType == 1 && single->getType() != getType()))) {
                    command->addTarget(single);
                }
            }
            // A command left without a target, for instance because the chosen unit is on the
            // wrong side, goes to a random unit of the party.
            if (command->getTargetCnt() == 0) command->addTarget(party->getActiveUnitForRandom());
        }
        _commandSkillList.pushBack(command.get());
    }
    readySkillPassiveAddCommand(skill, _commandSkillList, single);
    BattleState* state = BattleState::shared();
    if (state->getTutorialMode() == kTutorialGuardOff) {
        // Resetting the mode makes this happen once; the next skill finds 0 and leaves the guards
        // alone.
        state->setTutorialMode(0);
        if (BattleManager* manager = getBattleManager()) manager->actionUnitAllGuard(false);
    }
}

// Adds a passive's command when the selected skill is of a kind the passive is switched on for.
// The command gets the skill's id and category, but its process, params and start frame come from
// the passive.
void BattleUnit::readySkillPassiveAddCommand(BattleUnitSkill* skill, engine::RefVector<BattleCommandSkill>& list,
                                             BattleUnit* single) {
    if (!skill) return;
    for (BattlePassiveParam* passive : _passive.getEnablePassiveParams(kPassiveExtraCommand)) {
        const bool onQb = passive->getIntParam(5) != 0;
        const bool onSqb = passive->getIntParam(6) != 0;
        const bool onXqb = passive->getIntParam(7) != 0;
        const bool onUnique = passive->getIntParam(8) != 0;
        // Compares by identity with the unit's own two skills, so a different skill object with
        // equal contents does not match.
        const bool qbOrSqb = (skill == _skill.get() && onQb) || (skill == _extraSkill.get() && onSqb);
        bool applies = false;
        // A unique skill is decided by its own switch alone. An xqb skill also passes if it is one
        // of the two compared above and that one's switch is on.
        if (skill->isUnique()) applies = onUnique;
        else if (skill->isXqb()) applies = onXqb || qbOrSqb;
        else applies = qbOrSqb;
        if (!applies) continue;
        const int targetType = passive->getIntParam(2);
        BattleParty* party = getSkillTargetParty(targetType);
        if (!party) continue;
        engine::RefPtr<BattleCommandSkill> command = engine::adoptRef(new BattleCommandSkill());
        const int range = passive->getIntParam(3);
        command->setSkillID(skill->getSkillID());
        command->setProcessID(passive->getIntParam(0));
        command->setProcessParam(passive->getStrParam(1));
        command->setStartFrame(passive->getIntParam(4));
        command->setRangeType(range);
        command->setRange(range);
        command->setTarget(targetType);
        command->setSkillCategory(skill->getSkillCategory());
        // The command still joins the queue with no targets; procSkill finds nothing to wait for
        // and removes it once its start frame is reached.
        if (range == 3 && !single) {
            // No line without a single target.
        } else if (!addRangeTargets(command.get(), party, this, range, command->getProcessID(), single)) {
            command->addTarget(targetType == 3 ? this : party->getActiveUnitForRandom());
        }
        list.pushBack(command.get());
    }
}

void BattleUnit::setRandomTargetWait(int index, int frames) {
    if (index < 0) return;
    // Indexes skipped over are filled with 0, the value that is also returned for an index not
    // stored.
    if (static_cast<size_t>(index) >= _randomTargetWait.size()) _randomTargetWait.resize(static_cast<size_t>(index) + 1, 0);
    _randomTargetWait[static_cast<size_t>(index)] = frames;
}

void BattleUnit::decRandomTargetWait(int index) {
    if (index < 0 || static_cast<size_t>(index) >= _randomTargetWait.size()) return;
    int& wait = _randomTargetWait[static_cast<size_t>(index)];
    // Spent waits go on counting down below 0, which is how procSkill recognises targets already
    // dealt with. The check keeps the countdown from wrapping.
    if (wait > INT_MIN) --wait;
}

int BattleUnit::getRandomTargetWait(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _randomTargetWait.size()) return 0;
    return _randomTargetWait[static_cast<size_t>(index)];
}

bool BattleUnit::isRandomTargetWait() const {
    return std::any_of(_randomTargetWait.begin(), _randomTargetWait.end(), [](int w) { return w > 0; });
}

// The reserve pass runs all commands at once and ignores start frames and waits. The real pass is
// to be called repeatedly: a call lowers the countdowns by one, carries out what is due and
// removes finished commands.
void BattleUnit::procSkill(bool reserve) {
    for (size_t c = 0; c < _commandSkillList.size();) {
        // Holds a reference of its own, so the command stays alive while it is carried out and
        // after it is erased from the queue.
        engine::RefPtr<BattleCommandSkill> command(_commandSkillList.at(c));
        _currentCommandSkill = command;
        const int processID = command->getProcessID();
        const bool random = processID == kProcessRandomHits;
        if (reserve) {
            for (int j = 0; j < command->getTargetCnt(); ++j) {
                BattleUnit* target = command->getTarget(j);
                // Each random hit gets its own seed, so the draws of one hit do not depend on how
                // many another consumed. It comes before the null check, so an empty target uses
                // up a seed draw too.
                if (random) GameUtils::initBattleRandom(GameUtils::getBattleRandom(1, kTargetSeedMax));
                if (!target) continue;
                procCommand(1, processID, command->getProcessParam(), this, target, true, j, command->getDamageFrame());
            }
            ++c;
            continue;
        }
        // A start frame of 2 holds the command for two calls, and it acts on the third.
        if (command->getStartFrame() > 0) {
            command->decStartFrame(1);
            ++c;
            continue;
        }
        bool keep = false;
        for (int j = 0; j < command->getTargetCnt(); ++j) {
            BattleUnit* target = command->getTarget(j);
            if (random) {
                decRandomTargetWait(j);
                const int wait = getRandomTargetWait(j);
                // Below 0 the hit has already been made, at 0 it is due in this call, and above 0
                // it keeps the command in the queue. A wait of 3 thus strikes on the third call
                // and is passed over afterwards.
                if (wait < 0) continue;
                if (wait > 0) {
                    keep = true;
                    continue;
                }
                GameUtils::initBattleRandom(GameUtils::getBattleRandom(1, kTargetSeedMax));
                // A target that can no longer be selected is replaced by a random unit of its own
                // party, after the new seed is set, so the choice is part of that hit's draws. If
                // none is left, the hit is dropped.
                if (target && !target->isTargetSelect()) {
                    BattleParty* own = target->getMyParty();
                    target = own ? own->getActiveUnitForRandom() : nullptr;
                }
            }
            if (!target) continue;
            procCommand(1, processID, command->getProcessParam(), this, target, false, j, command->getDamageFrame());
            playBattleEffect(this, target, command->getEffectFrame(), 0, 0);
        }
        if (!keep) {
            // The next command moves into this index, so the index is not advanced; doing so would
            // skip one.
            _commandSkillList.erase(c);
            continue;
        }
        ++c;
    }
}

// Starts the real pass of an attack that carries a skill: the commands are built first, then the
// stream is restarted from the seed kept by the reserve pass, right before the normal attack.
// Random draws made while building the commands therefore do not shift those of the attack.
void BattleUnit::initXqbAttack() {
    _actionFrameCount = 0;
    readySkill();
    initActionAttack();
    GameUtils::initBattleRandom(_randmSeed);
    const engine::RefVector<BattleUnit> targets = _targetList;
    for (BattleUnit* target : targets) procAttack(this, target, false);
    changeAnime(kAnimeAttack);
}

// --- element barriers

void BattleUnit::exitAttack() { removeBrokenBarriers(); }

// Run at the end of an attack. The barriers are removed here and not at the hit that broke them,
// so the remaining hits of the attack still find them marked as broken.
void BattleUnit::removeBrokenBarriers() {
    const DamageLogList* logs = DamageLogList::shared();
    // Each unit this one struck, once, in the order of its first log: the
    // logs are few, so an earlier one is looked for rather than listed.
    auto struckAt = [&](int i) -> BattleUnit* {
        const ::DamageLog* log = logs->getObject(i);
        // Logs of other units yield null, which the loop below skips.
        return log->getActionUnit() == this ? log->getDamageUnit() : nullptr;
    };
    const int count = logs->getCount();
    for (int i = 0; i < count; ++i) {
        BattleUnit* target = struckAt(i);
        if (!target) continue;
        bool seen = false;
        // With logs for A, B and A again, the third entry finds A at index 0 and is passed over,
        // so one barrier gets one break sign.
        for (int j = 0; j < i && !seen; ++j) seen = struckAt(j) == target;
        if (seen) continue;
        if (!target->isElemBarrier() || !target->isElemBarrierBreak()) continue;
        // The sign is created while the barrier is still on the target, and the removal follows.
        BattleBarrierEffect::createBreak(kBarrierLayer, target, 0, kBarrierZ);
        target->getBuffList().elemBarrierRemove();
    }
}
