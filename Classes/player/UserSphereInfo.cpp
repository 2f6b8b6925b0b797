#include "player/UserSphereInfo.h"

#include "player/UserFavoriteInfoList.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"

// --- one sphere -------------------------------------------------------------

void UserSphereInfo::setFavorite(int flag) {
    UserFavoriteInfoList::shared()->setFavorite(UserFavoriteInfoList::kSphere, _userSphereId, flag);
}

int UserSphereInfo::getFavorite() const {
    return UserFavoriteInfoList::shared()->isFavoriteSphere(_userSphereId) ? 1 : 0;
}

// --- the store --------------------------------------------------------------

namespace {

constexpr char kTmpKeyPrefix[] = "tmp:";

}  // namespace

UserSphereInfoList* UserSphereInfoList::shared() {
    // Lives for the process; its one reference is never given up.
    static UserSphereInfoList* instance = new UserSphereInfoList();
    return instance;
}

int UserSphereInfoList::summonerFilter(int summonerId) {
    return UserSwitchInfoList::shared()->isOpenHeroMeetHeroine() ? 0 : summonerId;
}

int UserSphereInfoList::getPossessionCount(int sphereId) const {
    return static_cast<int>(where([sphereId](const UserSphereInfo& s) { return s.getSphereId() == sphereId; }).size());
}

int UserSphereInfoList::getPossessionCountWithFunctionType(int sphereId, int functionType) const {
    const int summoner = summonerFilter(UserState::GetSummonerIDByFunctionType(functionType));
    return static_cast<int>(where([&](const UserSphereInfo& s) {
                                return s.getSphereId() == sphereId && (summoner == 0 || s.getSummonerId() == summoner);
                            }).size());
}

UserSphereInfoList::Spheres UserSphereInfoList::getSummonerFunctionUserSphereInfoList() const {
    const int summoner = summonerFilter(UserState::shared()->GetSummonerIDOfNowFunctionType());
    return where([summoner](const UserSphereInfo& s) { return summoner == 0 || s.getSummonerId() == summoner; });
}

int UserSphereInfoList::getCountFromSummonerID(int summonerId) const {
    const int summoner = summonerFilter(summonerId);
    if (summoner == 0) return getCount();
    return static_cast<int>(where([summoner](const UserSphereInfo& s) { return s.getSummonerId() == summoner; }).size());
}

int UserSphereInfoList::getCountFromHomeType() const {
    return getCountFromSummonerID(UserState::shared()->isHomeTypeHeroine() ? 2 : 1);
}

int UserSphereInfoList::getSphereIDFromUserSphereID(const std::string& userSphereId) const {
    const UserSphereInfo* s = getObject(userSphereId);
    return s ? s->getSphereId() : 0;
}

std::vector<int> UserSphereInfoList::getSphereIDListFromUserSphereIDList(const std::vector<std::string>& userSphereIds) const {
    std::vector<int> out;
    for (const std::string& id : userSphereIds) {
        const int sphereId = getSphereIDFromUserSphereID(id);
        if (sphereId > 0) out.push_back(sphereId);
    }
    return out;
}

void UserSphereInfoList::removeObject(const UserSphereInfo* record) {
    if (record) removeObject(record->getUserSphereId());
}

void UserSphereInfoList::decPossessionCnt(const UserSphereInfo* record) {
    if (!record) return;
    if (!record->isTemporary()) {
        removeObject(record);
        return;
    }
    const int sphereId = record->getSphereId();  // record may be the one that goes
    for (const auto& entry : *this) {
        if (entry.second->isTemporary() && entry.second->getSphereId() == sphereId) {
            const std::string key = entry.first;
            removeObject(key);
            return;
        }
    }
}

void UserSphereInfoList::incPossessionCntWithSummonerID(int sphereId, int summonerId) {
    // A key of its own, never one a sphere of the server's is stored under:
    // a temporary record must not release a real one.
    std::string key;
    do {
        key = kTmpKeyPrefix + std::to_string(++_tmpCounter);
    } while (containsKey(key));
    auto* record = new UserSphereInfo();
    record->setSphereId(sphereId);
    record->setSummonerId(summonerId);
    addObject(key, record);
}

void UserSphereInfoList::removeTmpObject() {
    std::vector<std::string> keys;
    for (const auto& entry : *this) {
        if (entry.second->isTemporary()) keys.push_back(entry.first);
    }
    for (const std::string& key : keys) removeObject(key);
}
