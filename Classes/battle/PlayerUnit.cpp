#include "battle/PlayerUnit.h"

#include <algorithm>
#include <climits>

#include "player/UserUnitInfo.h"

namespace {

int sum(int a, int b) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace

void PlayerUnit::initializeBaseStatus(UserUnitInfoBase* record) {
    if (!record) return;
    _unitID = record->getUnitID();
    _level = record->getUnitLv();
    _qbSkillID = record->getQbSkillID();
    _sqbSkillID = record->getSqbSkillID();
    _baseHp = record->getBaseHp();
    _baseAtk = record->getBaseAtk();
    _baseDef = record->getBaseDef();
    _baseMDef = record->getBaseMDef();
    _addHp = record->getAddHp();
    _addAtk = record->getAddAtk();
    _addDef = record->getAddDef();
    _addMDef = record->getAddMDef();
    _equipItemIDs = _isNotBattle ? record->getEquipItemIDArray(_notBattleFunction) : record->getEquipItemIDArray();
}

int PlayerUnit::getTotalMaxHp() const { return std::clamp(sum(_baseHp, _addHp), 0, kMaxTotalHp); }
int PlayerUnit::getTotalAtk() const { return sum(_baseAtk, _addAtk); }
int PlayerUnit::getTotalDef() const { return sum(_baseDef, _addDef); }
int PlayerUnit::getTotalMDef() const { return sum(_baseMDef, _addMDef); }
