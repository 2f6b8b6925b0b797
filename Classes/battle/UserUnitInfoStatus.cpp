// The unit record's battle units and the status read from them. The record
// is a player store, but building a battle unit is battle's work, so these
// members of UserUnitInfoBase and UserUnitInfo are defined here; every caller
// sits on this floor or above.
#include "player/UserUnitInfo.h"

#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"

PlayerUnit* UserUnitInfoBase::statusUnit() {
    return isSummoner() ? static_cast<PlayerUnit*>(getSummonerUnit()) : getPlayerUnit();
}

int UserUnitInfoBase::getTotalHp() { return statusUnit()->getRecordTotalMaxHp(); }
int UserUnitInfoBase::getTotalAtk() { return statusUnit()->getRecordTotalAtk(); }
int UserUnitInfoBase::getTotalDef() { return statusUnit()->getRecordTotalDef(); }
int UserUnitInfoBase::getTotalMDef() { return statusUnit()->getRecordTotalMDef(); }

int UserUnitInfoBase::getQBCost() {
    PlayerUnit* unit = statusUnit();
    return unit ? unit->getSkillCost() : 0;
}

int UserUnitInfoBase::getSQBCost() {
    PlayerUnit* unit = statusUnit();
    return unit ? unit->getExtraSkillCost() : 0;
}

// --- battle unit cache --------------------------------------------------------

void UserUnitInfoBase::updateUnitStatusInfo(bool notBattle, int functionType) {
    if (isSummoner()) {
        updateSummonerUnit(notBattle, functionType);
    } else {
        updatePlayerUnit(notBattle, functionType, -1);
    }
}

PlayerUnit* UserUnitInfoBase::getPlayerUnit() {
    if (!_playerUnit) updatePlayerUnit(false, 0, -1);
    return static_cast<PlayerUnit*>(_playerUnit.get());
}

void UserUnitInfoBase::updatePlayerUnit(bool notBattle, int functionType, int) {
    _playerUnit.reset();
    auto* unit = new PlayerUnit();
    _playerUnit = engine::adoptRef<engine::Ref>(unit);
    if (notBattle) unit->setNotBattleModeStatus(functionType);
    unit->initializeBaseStatus(this);
    unit->addNotBattlePassiveListExs();
}

SummonerUnit* UserUnitInfoBase::getSummonerUnit() {
    if (!_summonerUnit) updateSummonerUnit(false, 0);
    return static_cast<SummonerUnit*>(_summonerUnit.get());
}

void UserUnitInfoBase::updateSummonerUnit(bool notBattle, int functionType) {
    _summonerUnit.reset();
    auto* unit = new SummonerUnit();
    _summonerUnit = engine::adoptRef<engine::Ref>(unit);
    if (notBattle) unit->setNotBattleModeStatus(functionType);
    unit->setArmsSkillIDList(getArmsSkillIDArray());
    unit->initializeBaseStatus(this);
    unit->addNotBattlePassiveListExs();
}

void UserUnitInfo::changeEquipItem() { updatePlayerUnit(false, 0, -1); }
