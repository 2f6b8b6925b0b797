#include "rules/GameUtils.h"

#include "player/UserUnitInfo.h"

int GameUtils::convertUserUnitIDToSummonerID(const std::string& userUnitID) {
    return UserUnitInfoBase::summonerIDOf(userUnitID);
}

std::string GameUtils::convertSummonerIDToUserUnitID(int summonerID) {
    return summonerID >= 1 && summonerID <= 3 ? "-" + std::to_string(summonerID) : std::string();
}

UserUnitInfo* GameUtils::copyUnitInfo(const UnitMst* unitRow, bool atMax, int level) {
    return UserUnitInfo::createFromUnitRow(unitRow, atMax, level);
}

UserUnitInfo* GameUtils::copyUnitInfo(int functionType, int summonerID) {
    return UserUnitInfo::createSummonerCopy(functionType, summonerID);
}
