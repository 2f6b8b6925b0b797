// The unit's bridges from game effects into its buff and bad-state lists.
#include <algorithm>

#include "battle/BattlePassiveParam.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "rules/GameUtils.h"

namespace {

// Marks the holes in the kind tables below; an ID of 0 in a passive's list is skipped by the same
// value.
constexpr int kNoBuff = 0;
constexpr int kPassiveSource = 3;
constexpr int kPassiveDuplication = 4;
constexpr int kStartBuffProcess = 54;
constexpr int kConditionBuffProcess = 34;
constexpr int kConditionBuffTimer = 10;
// Points one call adds to an element's accumulation before the attacker's correction.
constexpr int kAccumulationBase = 100;

// Takes a double so that an int amount enters the calculation exactly, which a float could not
// promise for large values.
int truncate(double v) { return engine::clampToInt(v); }

// Buff kind by case and stat 1 to 4.
enum StatCase { UP, UP_ELEMENT, DOWN_SELF, DOWN, DOWN_ELEMENT, CASE_COUNT };
// The rows must stay in the order of StatCase, and the columns are stat - 1: stat 2 raised for any
// element reads row UP, column 1, and gives kind 3.
constexpr int kStatChangeKinds[CASE_COUNT][4] = {
    {1, 3, 5, 7},              // value above 0, any element
    {13, 14, 15, 16},          // value above 0, bound to an element
    {59, 60, 61, kNoBuff},     // value below 0, laid on the unit itself
    {2, 4, 6, kNoBuff},        // value below 0, any element
    {17, 18, 19, 20},          // value below 0, bound to an element
};
// Own-stat kinds: raised, lowered.
constexpr int kOwnStatKinds[2][4] = {{117, 118, 119, 120}, {121, 122, 123, kNoBuff}};

// Covers the two element rows of the table, 13 to 16 and 17 to 20. setBuffFromPassive() uses it to
// know which parameter texts begin with an element.
bool isElementBoundKind(int kind) { return kind >= 13 && kind <= 20; }

}  // namespace

// Turns a stat and a signed value into a buff kind and lays it on `to`. Returns null when nothing
// was laid, which includes a combination the table has no kind for.
BattleUnitBuff* BattleUnit::setStatusChangeBuff(BattleUnit* from, BattleUnit* to, int stat, int sourceKind,
                                                int element, float value, float restTurn, int iconTimer,
                                                int duplication, int passiveIndex, int passiveType) {
    // This check also keeps the table index below within 0 to 3, and leaves only negative values
    // for the branches after the first.
    if (!to || value == 0 || stat < 1 || stat > 4) return nullptr;
    StatCase c = UP;
    // The order matters for decreases: the unit itself is tested before the element. Stat 2
    // lowered for an element gives kind 18 on another unit but 60 on this one. An element of -1
    // means any.
    if (value > 0) c = element == -1 ? UP : UP_ELEMENT;
    else if (to == this) c = DOWN_SELF;
    else c = element == -1 ? DOWN : DOWN_ELEMENT;
    const int kind = kStatChangeKinds[c][stat - 1];
    // Lowering stat 4 for any element, or on the unit itself, has no kind.
    if (kind == kNoBuff) return nullptr;
    BattleUnitBuff* buff =
        to->getBuffList().set(kind, from, sourceKind, element, value, restTurn, iconTimer, duplication);
    if (buff && sourceKind == kPassiveSource) {
        // The index ties the buff to the passive behind it, so it can be looked up by both later.
        // A negative index leaves the buff's own value as it is.
        if (passiveIndex >= 0) buff->setPassiveIndex(passiveIndex);
        buff->setPassiveType(passiveType);
    }
    return buff;
}

// Takes changes for any element only, so -1 is the one element accepted. Stat 4 can be raised but
// has no lowered kind. Unlike setStatusChangeBuff(), it writes no passive index or type on the
// buff.
BattleUnitBuff* BattleUnit::setStatusMyChangeBuff(BattleUnit* from, BattleUnit* to, int stat, int sourceKind,
                                                  int element, float value, float restTurn, int iconTimer,
                                                  int duplication) {
    if (!to || value == 0 || element != -1 || stat < 1 || stat > 4) return nullptr;
    const int kind = kOwnStatKinds[value > 0 ? 0 : 1][stat - 1];
    if (kind == kNoBuff) return nullptr;
    return to->getBuffList().set(kind, from, sourceKind, element, value, restTurn, iconTimer, duplication);
}

// For callers that already know the buff ID and hold its parameters as text. The buff is marked as
// coming from a passive, and its index is set only from 0 up.
BattleUnitBuff* BattleUnit::setPassiveBuff(BattleUnit* from, BattleUnit* to, int buffID, int element,
                                           const std::string& params, float restTurn, int iconTimer,
                                           int passiveIndex, int passiveType) {
    if (!to || buffID == kNoBuff) return nullptr;
    BattleUnitBuff* buff = to->getBuffList().set(buffID, from, kPassiveSource, element, params, restTurn, iconTimer,
                                                 kPassiveDuplication);
    if (buff) {
        if (passiveIndex >= 0) buff->setPassiveIndex(passiveIndex);
        buff->setPassiveType(passiveType);
    }
    return buff;
}

// Lays several buffs on this unit from three parallel lists split at ":". IDs "1:13", params
// "10:2&30" and values "3:2" give buff 1 with "10" for 3 turns, and buff 13 bound to element 2
// with "30" for 2 turns.
void BattleUnit::setBuffFromPassive(BattleUnit* source, const std::string& buffIDs, const std::string& params,
                                    const std::string& values, int iconTimer, int passiveIndex, int passiveType) {
    // An empty text is a list of no entries.
    auto entries = [](const std::string& text) {
        return text.empty() ? std::vector<std::string>() : CommonUtils::split(text, ":");
    };
    const std::vector<std::string> ids = entries(buffIDs);
    const std::vector<std::string> paramList = entries(params);
    const std::vector<std::string> valueList = entries(values);
    // Lists of unequal length stop at the shortest: an entry never reads
    // past the end of another list.
    const size_t count = std::min({ids.size(), paramList.size(), valueList.size()});
    for (size_t i = 0; i < count; ++i) {
        const int id = text_numbers::readInt(ids[i]);
        const int value = text_numbers::readInt(valueList[i]);
        std::vector<std::string> pieces = CommonUtils::split(paramList[i], "&");
        int element = -1;
        // For element kinds the first piece is the element, not a parameter. It has to be taken
        // off the list, or each following parameter would move up by one place.
        if (isElementBoundKind(id) && !pieces.empty()) {
            element = text_numbers::readInt(pieces.front());
            pieces.erase(pieces.begin());
        }
        std::string joined;
        // The pieces come apart at "&" and go on joined with commas: "30&40" becomes "30,40".
        for (size_t k = 0; k < pieces.size(); ++k) joined += (k ? "," : "") + pieces[k];
        // An ID that reads as 0 skips this entry; the later ones are still laid.
        if (id == kNoBuff) continue;
        BattleUnitBuff* buff = _buffList.setMain(id, source, kPassiveSource, element, joined,
                                                 static_cast<float>(value), iconTimer, true, kPassiveDuplication);
        if (!buff) continue;
        if (passiveIndex != 0) buff->setPassiveIndex(passiveIndex);
        buff->setPassiveType(passiveType);
    }
}

// Lays the buffs of the start passives with the unit as its own source. A unit without hit points
// gets none.
void BattleUnit::checkPassiveStartBuff() {
    if (_hp <= 0) return;
    for (BattlePassiveParam* p : _passive.getEnablePassiveParams(kStartBuffProcess)) {
        setBuffFromPassive(this, p->getStrParam(0), p->getStrParam(1), p->getStrParam(2), 0, p->getPassiveIndex(),
                           p->getPassiveType());
    }
}

void BattleUnit::checkPassiveBuff() {
    if (_hp <= 0) return;
    // Without passives no condition holds: only the reading's hit point clamp is left.
    if (_passive.getPassives().empty()) {
        getHp();
        return;
    }
    for (BattlePassiveParam* p : _passive.getEnablePassiveConditionBuff(_passiveLimitList)) {
        // The condition list may hold other processes too; just those of this process carry the
        // three lists read below.
        if (p->getProcID() != kConditionBuffProcess) continue;
        setBuffFromPassive(this, p->getStrParam(0), p->getStrParam(1), p->getStrParam(2), kConditionBuffTimer,
                           p->getPassiveIndex(), p->getPassiveType());
    }
}

namespace {

constexpr int kDamGageBuff = 113;

}  // namespace

// Shared end of the seven event checks below. It makes no hit point check, unlike the start and
// condition checks.
void BattleUnit::applyPassiveBuffs(const std::vector<BattlePassiveParam*>& sets) {
    for (BattlePassiveParam* p : sets) {
        setBuffFromPassive(this, p->getStrParam(0), p->getStrParam(1), p->getStrParam(2), 0, p->getPassiveIndex(),
                           p->getPassiveType());
    }
}

// Each of these checks asks the passives for those enabled by one kind of event, judged with this
// unit's limit list, and lays what comes back on the unit itself.
void BattleUnit::checkPassiveDefDamageBuff() { applyPassiveBuffs(_passive.getEnablePassiveDefDamageBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveAtkDamageBuff() { applyPassiveBuffs(_passive.getEnablePassiveAtkDamageBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveBCBuff() { applyPassiveBuffs(_passive.getEnablePassiveBCBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveHCBuff() { applyPassiveBuffs(_passive.getEnablePassiveHCBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveSparkBuff() { applyPassiveBuffs(_passive.getEnablePassiveSparkBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveGuardBuff() { applyPassiveBuffs(_passive.getEnablePassiveGuardBuff(_passiveLimitList)); }
void BattleUnit::checkPassiveCriticalBuff() {
    applyPassiveBuffs(_passive.getEnablePassiveCriticalBuff(_passiveLimitList));
}

void BattleUnit::checkPassiveDamGageBuff(BattleUnit* target) {
    if (!target) return;
    for (BattlePassiveParam* p : _passive.getEnablePassiveDamGageBuff(_passiveLimitList)) {
        // The buff goes onto the target with this unit as its source. Parameter 1 is the number of
        // turns, and the index -1 leaves the buff's passive index unset.
        setPassiveBuff(this, target, kDamGageBuff, -1, p->getStrParam(0), p->getParam(1), 0, -1, p->getPassiveType());
    }
}

namespace {

constexpr int kHpCondBuffProcess = 64;
constexpr int kHpCondAtLeast = 1;
constexpr int kDisplayType = BattleUnitBuff::TYPE_DISPLAY;

// The passive's display flag and the stat kind whose icon shows it: attack,
// defence and magic defence raised, then lowered.
constexpr int kDispFlagKinds[][2] = {{0, 1}, {1, 3}, {2, 5}, {4, 2}, {5, 4}, {6, 6}};

}  // namespace

// Keeps buffs in step with the hit point percentage: a buff is laid when its condition starts to
// hold and taken off when it ends. Calling it again without a change does nothing.
void BattleUnit::checkPassiveHpCondBuff() {
    if (_hp <= 0) return;
    const int maxHp = getTotalMaxHp();
    // The percentage is whole before it is compared: 1000 of 3000 counts as 33. A maximum of 0
    // counts as 0 percent and avoids the division.
    const int pct = maxHp > 0 ? truncate(CommonUtils::getPercent(static_cast<float>(maxHp), static_cast<float>(_hp))) : 0;
    for (BattlePassiveParam* p : _passive.getEnableList(kHpCondBuffProcess)) {
        const int buffID = p->getIntParam(0);
        const int threshold = p->getIntParam(2);
        // The threshold itself satisfies both directions: 50 percent meets "at least 50" as well
        // as "at most 50".
        const bool holds = p->getIntParam(3) == kHpCondAtLeast ? pct >= threshold : pct <= threshold;
        // Looked up by buff ID and passive index together, so two passives granting the same buff
        // don't take each other's off.
        BattleUnitBuff* held = _buffList.getObjectFromPassive(buffID, p->getPassiveIndex());
        if (holds && !held) {
            setPassiveBuff(this, this, buffID, -1, p->getStrParam(1), -1, 0, p->getPassiveIndex(), p->getPassiveType());
        } else if (!holds && held) {
            _buffList.removeObject(held);
            _buffList.updateEvaluationList();
        }
    }
}

// Lays a buff of the display type, which setPassiveStateIcon() tells apart from a real one by that
// type.
void BattleUnit::dispBuffSet(BattleUnit* unit, int id, bool shown) {
    _buffList.setMain(id, unit, kDisplayType, -1, "0", -1, 0, !shown);
}

void BattleUnit::setPassiveStateIcon() {
    // Must come first, because the loop below reads the flags this call refreshes.
    _passive.dispIconFlagUpdate();
    // A mark already shown stays as it is (its icon keeps its place in the
    // cycle); a real buff of the kind takes the mark's place.
    for (const auto& fk : kDispFlagKinds) {
        const int kind = fk[1];
        BattleUnitBuff* mark = nullptr;
        bool real = false;
        // The whole list is read before deciding, since a mark and a real buff of one kind may
        // stand in either order. The removal below waits until this loop is over, so the indices
        // stay valid.
        for (int i = 0; i < _buffList.getCount(); ++i) {
            BattleUnitBuff* b = _buffList.getObject(i);
            if (b->getBuffID() != kind) continue;
            if (b->getType() == kDisplayType) mark = b;
            else real = true;
        }
        const bool wanted = _passive.getDispIconFlag(fk[0]) && !real;
        if (mark && !wanted) {
            _buffList.removeObject(mark);
            _buffList.updateEvaluationList();
        } else if (!mark && wanted) {
            dispBuffSet(this, kind);
        }
    }
    // Runs after the marks are settled, so a buff it lays now counts as real only at the next
    // call.
    checkPassiveHpCondBuff();
}

bool BattleUnit::setBadStateList(int kind, float turns, const std::string& params) {
    if (!BattleUnitBadStateList::isValidID(kind)) return false;
    return _badStateList.set(kind, 0, turns, params);
}

bool BattleUnit::setBadStateList(BattleUnit*, BattleUnit* to, int kind, float turns, const std::string& params) {
    return to ? to->setBadStateList(kind, turns, params) : false;
}

// Lowers the chance by the target's resistance text, then its buffs, then its passives, and rolls
// once with what is left.
bool BattleUnit::judgeBadCondition(int kind, float chance, BattleUnit* target) {
    // Returns before the roll, so an immune target uses up no random number.
    if (!target || target->isBadStateGrantInvalid()) return false;
    // A chance of 0 skips the corrections, so none of them can lift it above 0.
    if (chance != 0) {
        const std::vector<std::string> resists = CommonUtils::split(target->getBadStateResists(), ",");
        // Kinds count from 1, so kind 3 reads the third entry. A kind past the end of the list has
        // no resistance.
        if (kind >= 1 && kind <= static_cast<int>(resists.size()) && !target->getBadStateResists().empty()) {
            const float resist = text_numbers::readFloat(resists[static_cast<size_t>(kind - 1)]);
            // The resistance is a share of the chance, not points off it: 40 against a resistance
            // of 25 leaves 30.
            chance -= CommonUtils::calcPercent(chance, resist);
        }
        chance = target->getBuffList().calcResistBadStateCorrection(kind, chance);
        chance = target->getPassive().calcResistBadStateCorrection(kind, chance);
        chance = std::max(chance, 0.0f);
    }
    return GameUtils::judgeBattlePercent(chance);
}

// Returns what accumuElementLimitUp() gives when the accumulation filled and the state was
// triggered, otherwise 0.
int BattleUnit::accumuElementInc(int index, BattleUnit* attacker, BattleUnit* target) {
    if (!target || !attacker) return 0;
    const int state = BattleUnitBadStateList::getElementState(index);
    const float correction = attacker->getBuffList().calcElemBadStateAccCorrection(state, 0);
    // A correction of 20 makes this step 120 points. The points are added even where the index has
    // no state, as that is tested afterwards.
    target->getBadStateList().accumuElementInc(
        index, truncate(kAccumulationBase + CommonUtils::calcPercent(static_cast<float>(kAccumulationBase), correction)));
    if (!target->getBadStateList().accumuElementFullCheck(index) || state == 0) return 0;
    target->setBadStateList(state, BattleUnitBadStateList::DEFAULT_TURN, std::string());
    return target->getBadStateList().accumuElementLimitUp(index);
}

// Answers once: the first call sets the judge flag, and later calls return false until it is
// cleared, even if the first returned true.
bool BattleUnit::calcReraise() {
    if (_reraiseJudgeFlg) return false;
    _buffList.calcReraise();
    // Read after the buff list has run, so a flag raised there counts. The passives are asked only
    // when it is not set.
    bool armed = _reraiseExeFlg;
    if (!armed) armed = _passive.calcReraise(_passiveLimitList);
    _reraiseJudgeFlg = true;
    return armed;
}

void BattleUnit::turnReraiseInvalid() {
    _reraiseExeFlg = false;
    // Counts as already judged, so calcReraise() refuses without asking buffs or passives.
    _reraiseJudgeFlg = true;
}

void BattleUnit::setPassiveParam(int procID, const std::string& params, int passiveType,
                                 const std::string& useUserDisID) {
    _passive.setPassiveParam(procID, params, passiveType, useUserDisID);
}

PassiveLimitData* BattleUnit::getPassiveLimitData(int passiveID, int passiveIndex) const {
    return BattleUnitPassive::getPassiveLimitData(_passiveLimitList, passiveID, passiveIndex);
}

// With a limit, its last value is taken off first: 120 with a last value of 50 counts as 70 and
// misses a threshold of 80. Without one the full value is compared.
bool BattleUnit::judgePassiveBuff(float value, float threshold, const PassiveLimitData* limit) const {
    if (limit) value -= static_cast<float>(limit->getLastParam());
    return value >= threshold;
}

// --- turn-end damage

namespace {
constexpr int kTurnNumberStep = 4;
}

// Queues a number the unit deals to itself at the end of the turn. Drops are switched off for the
// entry, and an allied unit's number is hidden.
void BattleUnit::turnDamageEntry(int kind, int amount, int delay, int element) {
    DamageData* entry = DamageList::shared()->setDamage(kind, this, this, DamageData::PROC_DAMAGE, _x,
                                                        _y - getAnimeHeight() / 2, DamageParam::create(amount), delay,
                                                        isDamageInvalid() ? 4 : 0, element);
    if (!entry) return;
    entry->setDropEnable(false);
    if (_allianceFlg) entry->setVisibleFlg(false);
}

// Returns whether a number was queued, which exitDamageTurn() needs to space out the next one.
bool BattleUnit::exitTurnEvaluatDamage(int state, int delay) {
    const int amount = _badStateList.getTurnDecHp(state);
    if (amount < 1) return false;
    const int element = BattleUnitBadStateList::getStateElement(state);
    const int damage = truncate(static_cast<double>(amount) * calcSlipElemRevise(element, this));
    turnDamageEntry(DamageData::KIND_EVENT, damage, delay, element);
    return true;
}

void BattleUnit::exitDamageTurn() {
    // A fallen unit takes no turn-end numbers.
    if (_hp <= 0) return;
    const int poison = _badStateList.getTurnDecHp(BattleUnitBadStateList::POISON);
    if (poison > 0) turnDamageEntry(DamageData::KIND_EVENT, poison, 0, 0);
    // The poison number does not push the later ones back.
    int shown = 0;
    // Relies on the element states having consecutive values. Only states that deal damage move
    // the delay on: with two of them the numbers come at 0 and 4, and the slip damage follows at
    // 8.
    for (int state = BattleUnitBadStateList::FLAMEGRILLED; state <= BattleUnitBadStateList::ELECTRICSHOCK; ++state) {
        if (exitTurnEvaluatDamage(state, kTurnNumberStep * shown)) ++shown;
    }
    const int slip = _buffList.getTurnSlipDamage();
    if (slip >= 1) turnDamageEntry(DamageData::KIND_TURN, slip, kTurnNumberStep * shown, 0);
}
