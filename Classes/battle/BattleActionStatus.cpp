/*
 * Resets and converts the modifiers of one action, where the reserved values are handled apart
 * from the rest.
 */
#include "battle/BattleActionStatus.h"

#include "battle/BattleNumber.h"
#include "common/CommonUtils.h"
#include "common/TextNumbers.h"

void BattleActionStatus::clear(bool resetReserve) {
    _reviseAtkAdd = 0;
    _reviseAtkPer = 0;
    _addBadCondition = 0;
    _reviseCritical = 0;
    _reviseComboFrame = 0;
    _reviseBattleCrystal = 0;
    _reviseHeartCrystal = 0;
    _reviseElementInvalid = false;
    _reviseHit = false;
    _reviseParry = false;
    _reviseAvoidance = false;
    _reviseDamagePer = 0;
    _dorainHpPer = 0;
    _subElements.clear();
    if (resetReserve)
        clearReserve();
    else
        reflectReserve();
}

// Narrower than clear(): the reserve, the sub elements and the hit, parry and avoidance flags
// survive.
void BattleActionStatus::reviseDmgPerClear() {
    _reviseAtkAdd = 0;
    _reviseAtkPer = 0;
    _reviseCritical = 0;
    _reviseDamagePer = 0;
    _reviseElementInvalid = false;
}

bool BattleActionStatus::isSubElement(int e) const {
    if (_subElements.empty()) return false;
    // With "2,,5" and e = 5 the empty piece is skipped and the last one matches.
    for (const std::string& piece : CommonUtils::split(_subElements, ","))
        if (!piece.empty() && text_numbers::readInt(piece) == e) return true;
    return false;
}

void BattleActionStatus::setReviseDamagePer(float v) { _reviseDamagePer = battlenum::truncate(v); }

// Shares its field with setReserveDamageRate, so the later call wins.
void BattleActionStatus::setReviseDamangeRate(float v) { _reserveDamageRate = battlenum::truncate(v); }
