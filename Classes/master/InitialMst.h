#pragma once
#include "base/Ref.h"
#include "master/MstRecord.h"

// One thing granted at account creation; the item type is a common item
// type code (11: an arms item).
#define TV2_INITIAL_FIELDS(X)         \
    X(VAL, int, Id, "N1b6SUW4")       \
    X(VAL, int, ItemType, "chi8BwY9") \
    X(VAL, int, ItemId, "TdDHf59J")   \
    X(VAL, int, Value, "EF16dQxK")    \
    X(VAL, int, Lv, "D9wXQI2V")

class InitialMst : public engine::Ref {
    TV2_MST_FIELDS(InitialMst, TV2_INITIAL_FIELDS)
};

// "F_INITIAL_MST": the initial grants in file order.
class InitialMstList : public MstVectorTable<InitialMstList, InitialMst> {
    TV2_MST_TABLE(InitialMstList, "F_INITIAL_MST", "9hps1S4e")
    // The arms id of the first arms grant whose arms belong to the hero
    // (summoner 1) or the heroine (summoner 2); grants of arms missing from
    // the arms table are passed over. 0 when none.
    int getSummonerHeroInitialArmsID() const { return initialArmsIDOf(1); }
    int getSummonerHeroineInitialArmsID() const { return initialArmsIDOf(2); }

private:
    int initialArmsIDOf(int summonerID) const;
};

using InitialMstResponse = InitialMstList::Reader;
