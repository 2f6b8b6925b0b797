/*
 * Finds a summoner's pet by scanning the whole id-keyed store, and reads summoner 1's nickname
 * through that same lookup.
 */
#include "player/UserPetInfoList.h"

UserPetInfoList* UserPetInfoList::shared() {
    static UserPetInfoList* instance = new UserPetInfoList();
    return instance;
}

UserPetInfo* UserPetInfoList::getObjectWithSummonerID(int summonerID) const {
    // The map's own order differs from run to run; the answer must not.
    UserPetInfo* found = nullptr;
    for (const auto& entry : *this) {
        UserPetInfo* pet = entry.second;
        // With pets 12 and 7 for one summoner, 7 wins whichever is visited first.
        if (pet->getSummonerID() == summonerID && (!found || pet->getPetID() < found->getPetID())) found = pet;
    }
    return found;
}

std::string UserPetInfoList::getNickname() const {
    const UserPetInfo* partner = getObjectWithSummonerID(1);
    return partner ? partner->getNickname() : std::string();
}
