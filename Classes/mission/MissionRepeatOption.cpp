/*
 * Moves the repetition settings between the settings store and a plain struct that can be edited
 * freely. load() starts from reset() and bounds the two counts, while save() writes the values as
 * they stand, without bounding them again. Neither touches the local save; that is up to the
 * caller.
 */
#include "mission/MissionRepeatOption.h"

#include <algorithm>

#include "player/MissionRepeatConfigInfo.h"

void MissionRepeatOption::reset() {
    autoRepeat = false;
    repeatCount = 1;
    selectingReinforcement = 0;
    maxUseDiaCount = 0;
    autoRecoverStamina = false;
    autoContinue = false;
    autoRestart = false;
    newUnitStop = false;
    newItemStop = false;
    lvMaxStop = false;
    unitLvMaxStop = 0;
    qbLvMaxStop = 0;
    sellUnit = 0;
    // Flags are cleared in place and not erased, so ids registered earlier survive a reset.
    for (auto& entry : sellUnitFilters) entry.second = false;
    sellItem = 0;
    for (auto& entry : sellItemFilters) entry.second = false;
}

void MissionRepeatOption::load(const MissionRepeatConfigInfo& store, const Bounds& bounds) {
    // Needed for the filters: an id the store does not have stays in the map, and its flag must
    // not keep the value from before.
    reset();
    autoRepeat = store.getAutoRepeatFlg();
    // A cap lowered since (the mission's item costs ran low) holds the count
    // down; a minimum above the cap is not a range, and the minimum wins.
    repeatCount = std::max(bounds.minRepeatCount, std::min(store.getRepeatCount(), bounds.maxRepeatCount));
    selectingReinforcement = store.getSelectingReinforcement();
    // The inner min applies the cap and the outer max the floor: with bounds 0 to 100, a stored
    // 150 becomes 100.
    maxUseDiaCount = std::max(bounds.minUseDiaCount, std::min(store.getMaxUseDiaCount(), bounds.maxUseDiaCount));
    autoRecoverStamina = store.getAutoRecoverStaminaFlg();
    autoContinue = store.getAutoContinueFlg();
    autoRestart = store.getAutoRestartFlg();
    newUnitStop = store.getNewUnitStopFlg();
    newItemStop = store.getNewItemStopFlg();
    lvMaxStop = store.getLvMaxStopFlg();
    // The store keeps a flag where the struct keeps a radio index, so true becomes 1 and false 0.
    unitLvMaxStop = store.getUnitLvMaxStopFlg() ? 1 : 0;
    qbLvMaxStop = store.getQBLvMaxStopFlg() ? 1 : 0;
    sellUnit = store.getSellUnit();
    for (const auto& [id, flag] : store.getSellUnitFilters()) sellUnitFilters[id] = flag;
    sellItem = store.getSellItem();
    for (const auto& [id, flag] : store.getSellItemFilters()) sellItemFilters[id] = flag;
}

void MissionRepeatOption::save(MissionRepeatConfigInfo& store) const {
    store.setAutoRepeatFlg(autoRepeat);
    store.setRepeatCount(repeatCount);
    store.setSelectingReinforcement(selectingReinforcement);
    store.setMaxUseDiaCount(maxUseDiaCount);
    store.setAutoRecoverStaminaFlg(autoRecoverStamina);
    store.setAutoContinueFlg(autoContinue);
    store.setAutoRestartFlg(autoRestart);
    store.setNewUnitStopFlg(newUnitStop);
    store.setNewItemStopFlg(newItemStop);
    store.setLvMaxStopFlg(lvMaxStop);
    // The radio index goes back as the flag, 0 for off and 1 for on.
    store.setUnitLvMaxStopFlg(unitLvMaxStop);
    store.setQBLvMaxStopFlg(qbLvMaxStop);
    store.setSellUnit(sellUnit);
    // Writes just the ids in the map; filter entries the store holds under other ids are not
    // touched.
    for (const auto& [id, flag] : sellUnitFilters) store.setSellUnitFilter(id, flag);
    store.setSellItem(sellItem);
    for (const auto& [id, flag] : sellItemFilters) store.setSellItemFilter(id, flag);
}
