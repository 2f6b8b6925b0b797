#include "rules/GameUtils.h"

#include "master/ArmsMst.h"
#include "player/UserUnitInfo.h"
#include "rules/SummonerUnitUtils.h"

int GameUtils::convertUserUnitIDToSummonerID(const std::string& userUnitID) {
    return UserUnitInfoBase::summonerIDOf(userUnitID);
}

std::string GameUtils::convertSummonerIDToUserUnitID(int summonerID) {
    return UserUnitInfoBase::userUnitIDOf(summonerID);
}

UserUnitInfo* GameUtils::copyUnitInfo(const UnitMst* unitRow, bool atMax, int level) {
    return UserUnitInfo::createFromUnitRow(unitRow, atMax, level);
}

UserUnitInfo* GameUtils::copyUnitInfo(const ArmsMst* armsRow, bool atMax, int level) {
    if (!armsRow) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    const int lv = atMax ? armsRow->getMaxLv() : level;
    unit->setUserUnitID(UserUnitInfoBase::userUnitIDOf(armsRow->getSummonerID()));
    unit->setUnitID(armsRow->getArmsID());
    unit->setUnitLv(lv);
    unit->setBaseHp(atMax ? armsRow->getHpMax() : SummonerUnitUtils::getArmsBaseHp(armsRow, lv));
    unit->setBaseAtk(atMax ? armsRow->getAtkMax() : SummonerUnitUtils::getArmsBaseAtk(armsRow, lv));
    unit->setBaseDef(atMax ? armsRow->getDefMax() : SummonerUnitUtils::getArmsBaseDef(armsRow, lv));
    unit->setBaseMDef(atMax ? armsRow->getMdefMax() : SummonerUnitUtils::getArmsBaseMDef(armsRow, lv));
    unit->setQbSkillLv(1);
    unit->setSqbSkillLv(1);
    unit->setQbExp(0);
    unit->setSphereCnt(0);
    unit->setUnitImgType(0);
    return unit;
}

UserUnitInfo* GameUtils::copyUnitInfo(UserArmsInfo* userArms) { return UserUnitInfo::createFromUserArms(userArms); }

UserUnitInfo* GameUtils::copyUnitInfo(int functionType, int summonerID) {
    return UserUnitInfo::createSummonerCopy(functionType, summonerID);
}
