#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/SummonerMst.h"

namespace {

class SummonerDump : public MasterFixture {};

// The summoner table of the full fixture set reads as its kept dump.
TEST_F(SummonerDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("summoner", mstdump::table<SummonerMstList>(TV2_MST_DUMP_LINE(TV2_SUMMONER_FIELDS)));
}

}  // namespace
