/*
 * Manages the target list of a command, with null units dropped on entry.
 */
#include "battle/BattleCommandSkill.h"

#include "battle/BattleUnit.h"

BattleCommandSkill::~BattleCommandSkill() = default;

void BattleCommandSkill::addTarget(BattleUnit* unit) {
    if (unit) _targets.pushBack(unit);
}

void BattleCommandSkill::addTarget(const engine::RefVector<BattleUnit>& list) {
    // Goes through the single-unit version, so null entries are skipped here too while repeated
    // units stay.
    for (BattleUnit* unit : list) addTarget(unit);
}

BattleUnit* BattleCommandSkill::getTarget(int i) const {
    if (i < 0 || i >= getTargetCnt()) return nullptr;
    return _targets.at(static_cast<size_t>(i));
}

void BattleCommandSkill::removeTargetList() { _targets.clear(); }
