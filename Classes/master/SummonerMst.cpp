/*
 * Pairs each key of a summoner record with the setter for its field, in a table built once on
 * first use.
 */
#include "master/SummonerMst.h"

const MstKeyTable<SummonerMst>& SummonerMstList::keyTable() {
    static const MstKeyTable<SummonerMst> table{
        "F_SUMMONER_MST",
        "GE0Dsjx6",
        {
            {"73BLWpUu", &SummonerMst::setSummonerID},
            {"s35idar9", &SummonerMst::setSummonerName},
            {"j2PWmRC1", &SummonerMst::setSummonerValue},
        },
    };
    return table;
}
