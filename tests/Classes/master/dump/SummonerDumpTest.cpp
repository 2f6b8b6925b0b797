#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/SummonerMst.h"

namespace {

class SummonerDump : public MasterFixture {};

// The summoner table of the full fixture set reads as its kept dump.
TEST_F(SummonerDump, TheFullSetReadsAsItsKeptDump) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    mstdump::expectKept("summoner", mstdump::table<SummonerMstList>(TV2_MST_DUMP_LINE(TV2_SUMMONER_FIELDS)));
}

}  // namespace
