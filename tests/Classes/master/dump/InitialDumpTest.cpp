#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/InitialMst.h"

namespace {

class InitialDump : public MasterFixture {};

// The initial table of the full fixture set reads as its kept dump.
TEST_F(InitialDump, TheFullSetReadsAsItsKeptDump) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    mstdump::expectKept("initial", mstdump::table<InitialMstList>(TV2_MST_DUMP_LINE(TV2_INITIAL_FIELDS)));
}

}  // namespace
