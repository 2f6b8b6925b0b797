// What a landing hit may knock loose (the chance of each drop as the unit
// causing it computes it), the heart crystal's heal, the turn heals and the
// score attack's largest damage; the unit's drop entries.
#include <algorithm>

#include "battle/BattleLog.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattlePassiveParam.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "common/TextNumbers.h"
#include "master/DefineMst.h"
#include "rules/GameUtils.h"

using battlenum::percent;
using battlenum::truncate;

namespace {

// The extra bonus of the drop's source: a buff of kind 65 (the extra hits)
// or a passive of process 25.
constexpr int kSourceBuff = 12;
constexpr int kSourcePassive = 11;
constexpr int kExtraHitBuff = 65;
constexpr int kExtraHitPassive = 25;
constexpr int kScoreCrystalPer = 10;
constexpr float kAlliancePer = 5.0f;
constexpr int kTurnHealKind = 13;

// Adds a buff's extra only when the source kind and the buff's ID both match; a null buff gives 0.
// The index picks the parameter for the drop: 3 battle crystal, 4 heart crystal, 5 item, 6 zod.
float buffExtra(int kind, const BattleUnitBuff* buff, int index) {
    return kind == kSourceBuff && buff && buff->getBuffID() == kExtraHitBuff ? buff->getBastParam(index) : 0.0f;
}

// The same rule for a passive, with the same indices. As kind is either 12 or 11, at most one of
// the two helpers adds something in a call.
float passiveExtra(int kind, const BattlePassiveParam* param, int index) {
    return kind == kSourcePassive && param && param->getProcID() == kExtraHitPassive
               ? static_cast<float>(param->getIntParam(index))
               : 0.0f;
}

// Doubling touches the base alone, never the bonus: base 30 and bonus 10 give 40, or 70 doubled. A
// negative sum ends at 0, and there is no upper limit here, so the result may pass 100.
float result(float base, float bonus, bool doubleBase) { return std::max((doubleBase ? base * 2 : base) + bonus, 0.0f); }

}  // namespace

// Called on the unit causing the drop, with the unit hit as target. The bonus runs through this
// unit's own corrections first, then base and bonus go through the target's resistances, and
// result() joins them.
float BattleUnit::getDropBattleCrystalPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                          BattlePassiveParam* param, bool doubleBase) {
    BattleManager* manager = getBattleManager();
    if (!target || !manager || !isDropItem() || !manager->isDropBattleCrystal()) return 0;
    float base = static_cast<float>(DefineMstList::shared()->getBcDropPercent());
    float bonus = 0;
    // With a base of 0 the corrections are skipped, so the bonus enters the resistance step as 0.
    if (base > 0) {
        bonus = _actionStatus->getReviseBattleCrystal() + (isPetUnit() ? getPetBcDropUp() : 0.0f);
        // The corrections are chained: each call takes the bonus so far and its return value
        // replaces it. The extra of the buff is therefore already inside the value the passives
        // correct.
        bonus = _buffList.calcBattleCrystalDropCorrection(bonus, flag) + buffExtra(kind, buff, 3);
        bonus = _passive.calcBattleCrystalDropCorrection(bonus, flag) + passiveExtra(kind, param, 3);
        // Floored before the resistances, so they never start from a negative bonus.
        bonus = std::max(bonus, 0.0f);
    }
    target->getBuffList().calcBattleCrystalDropResist(base, bonus);
    target->getPassive().calcBattleCrystalDropResist(base, bonus);
    return result(base, bonus, doubleBase);
}

// Takes the same path as the battle crystal, with its own switch, base percent and pet bonus, and
// with parameter 4 for the extra hits.
float BattleUnit::getDropHeartCrystalPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                         BattlePassiveParam* param, bool doubleBase) {
    BattleManager* manager = getBattleManager();
    if (!target || !manager || !isDropItem() || !manager->isDropHeartCrystal()) return 0;
    float base = static_cast<float>(DefineMstList::shared()->getHcDropPercent());
    float bonus = 0;
    if (base > 0) {
        bonus = _actionStatus->getReviseHeartCrystal() + (isPetUnit() ? getPetHcDropUp() : 0.0f);
        bonus = _buffList.calcHeartCrystalDropCorrection(bonus, flag) + buffExtra(kind, buff, 4);
        bonus = _passive.calcHeartCrystalDropCorrection(bonus, flag) + passiveExtra(kind, param, 4);
        bonus = std::max(bonus, 0.0f);
    }
    target->getBuffList().calcHeartCrystalDropResist(base, bonus);
    target->getPassive().calcHeartCrystalDropResist(base, bonus);
    return result(base, bonus, doubleBase);
}

float BattleUnit::getDropZodPer(int kind, BattleUnit* target, bool flag, BattleUnitBuff* buff,
                                BattlePassiveParam* param, bool doubleBase) {
    BattleManager* manager = getBattleManager();
    if (!target || !manager || !manager->isDropZod() || !isDropItem()) return 0;
    // The target must have both zod counters above 0; one of them at 0 is enough to rule the drop
    // out.
    if (target->_zodDropRest <= 0 || target->_zodDropCnt <= 0) return 0;
    const float base = static_cast<float>(DefineMstList::shared()->getZodDropPercent());
    float bonus = 0;
    if (base > 0) {
        // No resistance and no floor on the zod bonus.
        bonus = _buffList.calcZodDropCorrection(0, flag) + buffExtra(kind, buff, 6);
        bonus = _passive.calcZodDropCorrection(bonus, flag) + passiveExtra(kind, param, 6);
    }
    // A negative bonus gets this far and is held only by the floor in result(): base 5 with bonus
    // -8 gives 0, while the doubled base gives 10 - 8 = 2.
    return result(base, bonus, doubleBase);
}

// The chance is flat, 10 or 20 when doubled: the unnamed parameters, buffs and passives have no
// influence on it.
float BattleUnit::getDropScoreCrystalPer(int, BattleUnit* target, bool, BattleUnitBuff*, BattlePassiveParam*,
                                         bool doubleBase) {
    BattleManager* manager = getBattleManager();
    // A score rate of 0 turns this drop off. Beyond that it shares the zod drop's switch and,
    // below, the target's zod counters.
    if (!target || !manager || BattleScoreSetting::shared()->getScoreRate(0) == 0 || !manager->isDropZod() ||
        !isDropItem()) {
        return 0;
    }
    if (target->_zodDropRest <= 0 || target->_zodDropCnt <= 0) return 0;
    return static_cast<float>(doubleBase ? 2 * kScoreCrystalPer : kScoreCrystalPer);
}

float BattleUnit::getDropItemPer(int kind, BattleUnit* target, int index, bool flag, BattleUnitBuff* buff,
                                 BattlePassiveParam* param, bool doubleBase) {
    BattleManager* manager = getBattleManager();
    // An index at or past the end of the list is no item either, as -1 is not.
    if (!target || index < 0 || index >= target->getDropItemCnt()) return 0;
    if (!manager || !manager->isDropMaterial() || !isDropItem()) return 0;
    // Past this line the base is above 0, which is why the bonus needs no base check as in the
    // crystal methods.
    if (target->getItemDropRest(index) <= 0 || target->getItemDropPer(index) <= 0) return 0;
    const float base = target->getItemDropPer(index);
    float bonus = isPetUnit() ? getPetMaterialDropUp() : 0.0f;
    bonus = _buffList.calcMaterialDropCorrection(bonus, flag) + buffExtra(kind, buff, 5);
    bonus = _passive.calcMaterialDropCorrection(bonus, flag) + passiveExtra(kind, param, 5);
    return result(base, bonus, doubleBase);
}

// Returns hit points, worked out as a percentage of the maximum. A draw of 10 with a correction of
// 20 becomes 12 percent, which is 600 of 5000 hit points.
int BattleUnit::getHeartCrystalRecover() {
    DefineMstList* define = DefineMstList::shared();
    const float max = static_cast<float>(getTotalMaxHp());
    float r = GameUtils::getBattleRandomForFloat(define->getHcRecoverMin(), define->getHcRecoverMax());
    float c = _buffList.calcHeartCrystalRecoverCorrection(0);
    // The buffs' correction loses its fraction before the passives see it, and the sum is cut
    // again below: 12.7 goes in as 12.
    c = _passive.calcHeartCrystalRecoverCorrection(truncate(c));
    r += percent(r, static_cast<float>(truncate(c)));
    // The cap applies to the percentage after its correction, not to the hit points.
    const float p = std::min(r, static_cast<float>(define->getHcRecoverAmount()));
    const float heal = percent(max, p);
    // A heart crystal heals at least 1, even where the percentage comes to less than one hit
    // point.
    return heal <= 0 ? 1 : std::max(truncate(heal), 1);
}

namespace {
// Queues the heal in the damage list with the unit as both giver and receiver; no hit points
// change here. The number sits half the anime's height above the unit's position.
void turnHealEntry(BattleUnit* unit, int amount, int delay) {
    DamageData* entry =
        DamageList::shared()->setRecover(kTurnHealKind, unit, unit, unit->getX(), unit->getY() - unit->getAnimeHeight() / 2,
                                         DamageParam::create(unit->calcRecoverCorrection(amount)), delay,
                                         unit->isRecoverInvalid() ? 4 : 0);
    if (entry && unit->getAllianceFlg()) entry->setVisibleFlg(false);
}
}  // namespace

// Both sources are summed into one entry, so a negative part can cancel the other and nothing is
// queued.
void BattleUnit::turnRecoverHp(int delay) {
    const int sum = battlenum::sum(_buffList.getBuffTurnRecoverHp(), _passive.getPassiveTurnRecoverHp());
    if (sum <= 0 || isDead() || _hp <= 0) return;
    turnHealEntry(this, sum, delay);
}

void BattleUnit::turnRecoverHpAlliance(int delay) {
    // 5 percent of the maximum: 3000 gives 150, while a maximum below 20 truncates to 0 and queues
    // nothing.
    const int amount = truncate(percent(static_cast<float>(getTotalMaxHp()), kAlliancePer));
    if (amount <= 0 || isDead() || _hp <= 0) return;
    turnHealEntry(this, amount, delay);
}

void BattleUnit::upScoreMaxDmg() {
    if (!isPlayerUnit() && !isPetUnit()) return;
    BattleScoreInfoList::shared()->setMaxDmg(BattleState::shared()->getBattleOrder(), _damageMove, _userUnitID);
}

// --- the drop entries

const BattleUnitDropItem* BattleUnitDropState::getDropItem(int i) const {
    // The range is tested before the cast, since a negative index would turn into a huge size_t.
    // The other readers rely on the null returned here.
    return i >= 0 && i < getDropItemCnt() ? _dropItemList.at(static_cast<size_t>(i)) : nullptr;
}

int BattleUnitDropState::getDropItemID(int i) const {
    const BattleUnitDropItem* item = getDropItem(i);
    return item ? text_numbers::readInt(item->getItemID()) : 0;
}

float BattleUnitDropState::getItemDropPer(int i) const {
    const BattleUnitDropItem* item = getDropItem(i);
    return item ? item->getDropPer() : 0.0f;
}

int BattleUnitDropState::getItemDropRest(int i) const {
    const BattleUnitDropItem* item = getDropItem(i);
    return item ? item->getDropRest() : 0;
}

// Does its own range check because getDropItem() hands out a const entry. The entry stops at 0:
// taking 5 from 2 leaves 0.
void BattleUnitDropState::decItemDropRest(int n, int i) {
    if (i < 0 || i >= getDropItemCnt()) return;
    _dropItemList.at(static_cast<size_t>(i))->decDropRest(n);
}
