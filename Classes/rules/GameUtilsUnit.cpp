#include "rules/GameUtils.h"

#include "player/UserUnitInfo.h"

int GameUtils::convertUserUnitIDToSummonerID(const std::string& userUnitID) {
    return UserUnitInfoBase::summonerIDOf(userUnitID);
}

std::string GameUtils::convertSummonerIDToUserUnitID(int summonerID) {
    return UserUnitInfoBase::userUnitIDOf(summonerID);
}

UserUnitInfo* GameUtils::copyUnitInfo(const UnitMst* unitRow, bool atMax, int level) {
    return UserUnitInfo::createFromUnitRow(unitRow, atMax, level);
}

UserUnitInfo* GameUtils::copyUnitInfo(UserArmsInfo* userArms) { return UserUnitInfo::createFromUserArms(userArms); }

UserUnitInfo* GameUtils::copyUnitInfo(int functionType, int summonerID) {
    return UserUnitInfo::createSummonerCopy(functionType, summonerID);
}
