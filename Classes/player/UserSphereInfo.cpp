#include "player/UserSphereInfo.h"

#include <climits>

#include "common/TextNumbers.h"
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
    // One more than the greatest key in text order read as a number (0 for
    // an empty store), as the crafting screens number a sphere made here.
    std::string greatest;
    for (const auto& entry : *this) {
        if (entry.first > greatest) greatest = entry.first;
    }
    long long next = text_numbers::readInt64(greatest);
    // Past a key already held ("10" beside a greatest "9"): a temporary
    // record must never release a real one.
    std::string key;
    while (next < LLONG_MAX) {
        key = std::to_string(++next);
        if (!containsKey(key)) break;
    }
    // Numbers run out only past the largest integer: a key above every
    // stored key in text order is free.
    if (key.empty() || containsKey(key)) key = greatest + "1";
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
