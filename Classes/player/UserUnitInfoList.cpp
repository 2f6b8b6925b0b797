#include "player/UserUnitInfoList.h"

#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

UserUnitInfoList* UserUnitInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserUnitInfoList* instance = new UserUnitInfoList();
    return instance;
}

UserUnitInfo* UserUnitInfoList::getObjectWithUserUnitID(const std::string& userUnitID) const {
    for (UserUnitInfo* unit : *this) {
        if (unit->getUserUnitID() == userUnitID) return unit;
    }
    return nullptr;
}

int UserUnitInfoList::getCountFromSummonerID(int summonerID, bool withSummoner) const {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return getCount() + (withSummoner ? 2 : 0);
    int n = 0;
    for (const UserUnitInfo* unit : *this) {
        if (unit->getSummonerID() == summonerID) ++n;
    }
    return n + (withSummoner ? 1 : 0);
}

int UserUnitInfoList::getCountFromHomeTypeWithSummoner(bool withSummoner) const {
    return getCountFromSummonerID(UserState::shared()->isHomeTypeHeroine() ? 2 : 1, withSummoner);
}

namespace {

int countUnits(const UserUnitInfoList& list, int unitID, int summonerID) {
    int n = 0;
    for (const UserUnitInfo* unit : list) {
        if (unit->getUnitID() == unitID && (summonerID == 0 || unit->getSummonerID() == summonerID)) ++n;
    }
    return n;
}

}  // namespace

int UserUnitInfoList::getCountWithUnitID(int unitID, int functionType) const {
    return countUnits(*this, unitID, functionType == 0 ? 0 : UserState::GetSummonerIDByFunctionType(functionType));
}

int UserUnitInfoList::getCountUnitIDWithFunctionType(int unitID, int functionType) const {
    return countUnits(*this, unitID, UserState::GetSummonerIDByFunctionType(functionType));
}
