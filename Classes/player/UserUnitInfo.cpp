#include "player/UserUnitInfo.h"

#include "master/UnitMst.h"
#include "rules/UnitUtils.h"

bool UserUnitInfoBase::isSummoner() const {
    return _userUnitID == "-1" || _userUnitID == "-2" || _userUnitID == "-3";
}

int UserUnitInfoBase::baseStat(int& cache, int (*formula)(const UnitMst*, int)) {
    if (cache != 0 || isSummoner()) return cache;
    cache = formula(UnitMstList::shared()->getObject(getUnitID()), getUnitLv());
    return cache;
}

int UserUnitInfoBase::getBaseHp() { return baseStat(_baseHp, &UnitUtils::getUnitBaseHp); }
int UserUnitInfoBase::getBaseAtk() { return baseStat(_baseAtk, &UnitUtils::getUnitBaseAtk); }
int UserUnitInfoBase::getBaseDef() { return baseStat(_baseDef, &UnitUtils::getUnitBaseDef); }
int UserUnitInfoBase::getBaseMDef() { return baseStat(_baseMDef, &UnitUtils::getUnitBaseMdef); }
