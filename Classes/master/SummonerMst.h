#pragma once
#include <string>

#include "base/Ref.h"
#include "master/MstRecord.h"

#define TV2_SUMMONER_FIELDS(X)                    \
    X(VAL, int, SummonerID, "73BLWpUu")           \
    X(VAL, std::string, SummonerName, "s35idar9") \
    X(VAL, int, SummonerValue, "j2PWmRC1")

// One summoner: the name mail and results give the summoner's unit.
class SummonerMst : public engine::Ref {
    TV2_MST_FIELDS(SummonerMst, TV2_SUMMONER_FIELDS)
};

// "F_SUMMONER_MST": summoners by id.
TV2_MST_MAP_LIST(SummonerMstList, int, SummonerMst, getSummonerID, "F_SUMMONER_MST", "GE0Dsjx6");
