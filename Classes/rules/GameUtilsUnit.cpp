#include "rules/GameUtils.h"

#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "rules/UnitUtils.h"

int GameUtils::convertUserUnitIDToSummonerID(const std::string& userUnitID) {
    if (userUnitID == "-1") return 1;
    if (userUnitID == "-2") return 2;
    if (userUnitID == "-3") return 3;
    return 0;
}

std::string GameUtils::convertSummonerIDToUserUnitID(int summonerID) {
    return summonerID >= 1 && summonerID <= 3 ? "-" + std::to_string(summonerID) : std::string();
}

UserUnitInfo* GameUtils::copyUnitInfo(const UnitMst* unitRow, bool atMax, int level) {
    if (!unitRow) return nullptr;
    auto* unit = new UserUnitInfo();
    unit->autorelease();
    const int lv = atMax ? unitRow->getMaxLv() : level;
    unit->setUserUnitID("0");
    unit->setUnitID(unitRow->getUnitID());
    unit->setUnitLv(lv);
    unit->setBaseHp(atMax ? unitRow->getHpMax() : UnitUtils::getUnitBaseHp(unitRow, lv));
    unit->setBaseAtk(atMax ? unitRow->getAtkMax() : UnitUtils::getUnitBaseAtk(unitRow, lv));
    unit->setBaseDef(atMax ? unitRow->getDefMax() : UnitUtils::getUnitBaseDef(unitRow, lv));
    unit->setBaseMDef(atMax ? unitRow->getMdefMax() : UnitUtils::getUnitBaseMdef(unitRow, lv));
    unit->setQbSkillLv(1);
    unit->setSqbSkillLv(1);
    unit->setQbExp(0);
    unit->setSphereCnt(unitRow->getExtraSphereCnt() + 1);
    unit->setUnitImgType(0);
    unit->setExp(0);
    return unit;
}

UserUnitInfo* GameUtils::copyUnitInfo(int /*functionType*/, int /*summonerID*/) {
    // The user summoner entries and the arms' levels and status are not
    // stored yet, so no summoner has an equipped arms to copy.
    return nullptr;
}
