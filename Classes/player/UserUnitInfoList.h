#pragma once
#include <string>
#include <vector>

#include "master/GenericCCVector.h"
#include "player/UserUnitInfo.h"

// The player's own units in the order they were added.
// Least form: the list, id lookup and the owned counts now, not yet the
// reply reader, the summoner copies, party lists and the auto party pick.
class UserUnitInfoList : public GenericCCVector<UserUnitInfo> {
public:
    static UserUnitInfoList* shared();

    // The first unit with the id; null when none.
    UserUnitInfo* getObjectWithUserUnitID(const std::string& userUnitID) const;
    bool exist(const std::string& userUnitID) const { return getObjectWithUserUnitID(userUnitID) != nullptr; }
    std::vector<UserUnitInfo*> get() const { return {begin(), end()}; }

    // Units of the unit id: function type 2 counts summoner 2's, another
    // non-zero type summoner 1's, 0 every one.
    int getCountWithUnitID(int unitID, int functionType = 0) const;
    // Summoner 2's for function type 2, else summoner 1's (also for 0).
    int getCountUnitIDWithFunctionType(int unitID, int functionType) const;

    // Hero meets heroine open: every unit (+2 with the summoners); otherwise
    // the units of that summoner (+1 with the summoner).
    int getCountFromSummonerID(int summonerID, bool withSummoner) const;
    // The summoner of the home type (2 for the heroine home, else 1).
    int getCountFromHomeTypeWithSummoner(bool withSummoner) const;
};
