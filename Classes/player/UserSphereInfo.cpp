#include "player/UserSphereInfo.h"

#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

UserSphereInfoList* UserSphereInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserSphereInfoList* instance = new UserSphereInfoList();
    return instance;
}

int UserSphereInfoList::getPossessionCount(int sphereId) const {
    int n = 0;
    for (const UserSphereInfo* s : *this) n += s->getSphereId() == sphereId ? 1 : 0;
    return n;
}

int UserSphereInfoList::getPossessionCountWithFunctionType(int sphereId, int functionType) const {
    const bool all = UserSwitchInfoList::shared()->isOpenHeroMeetHeroine();
    const int summoner = UserState::GetSummonerIDByFunctionType(functionType);
    int n = 0;
    for (const UserSphereInfo* s : *this) {
        if (s->getSphereId() == sphereId && (all || s->getSummonerId() == summoner)) ++n;
    }
    return n;
}

int UserSphereInfoList::getCountFromSummonerID(int summonerId) const {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return getCount();
    int n = 0;
    for (const UserSphereInfo* s : *this) n += s->getSummonerId() == summonerId ? 1 : 0;
    return n;
}

UserSphereInfo* UserSphereInfoList::getObjectWithUserSphereId(const std::string& userSphereId) const {
    for (UserSphereInfo* s : *this) {
        if (s->getUserSphereId() == userSphereId) return s;
    }
    return nullptr;
}

int UserSphereInfoList::getSphereIDFromUserSphereID(const std::string& userSphereId) const {
    const UserSphereInfo* s = getObjectWithUserSphereId(userSphereId);
    return s ? s->getSphereId() : 0;
}
