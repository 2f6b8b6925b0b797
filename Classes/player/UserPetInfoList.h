#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCMap.h"
#include "master/MstRecord.h"

// The player's partner pets, one per summoner, as the pet group reports them.

#define TV2_USER_PET_FIELDS(X)                  \
    X(VAL, int, PetID, "76neXh9Z")              \
    X(VAL, int, SummonerID, "73BLWpUu")         \
    X(VAL, std::string, Nickname, "N81Tibre")   \
    X(VAL, int, PetLv, "D9wXQI2V")              \
    X(VAL, int, PetValue, "FIcEV1x2")           \
    X(VAL, int, Affinity, "3Bhcjis6")

// One pet: its pet table id, its summoner (1 or 2), the name the player gave
// it, its level and its total affinity points.
class UserPetInfo : public engine::Ref {
    TV2_MST_FIELDS(UserPetInfo, TV2_USER_PET_FIELDS)
};

// The pets by pet id. Each pet group replaces the whole store: a class-up
// gives the summoner's pet a new id, and a record kept from before would
// leave the summoner two pets.
class UserPetInfoList : public GenericCCMap<int, UserPetInfo> {
public:
    static UserPetInfoList* shared();

    // The summoner's pet, or null; should several be held, the lowest pet id.
    UserPetInfo* getObjectWithSummonerID(int summonerID) const;
    // The nickname of summoner 1's pet; "" without one.
    std::string getNickname() const;

private:
    UserPetInfoList() = default;
};
