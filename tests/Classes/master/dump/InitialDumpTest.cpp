#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/InitialMst.h"

namespace {

class InitialDump : public MasterFixture {};

// The initial table of the full fixture set reads as its kept dump.
TEST_F(InitialDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("initial", mstdump::table<InitialMstList>(TV2_MST_DUMP_LINE(TV2_INITIAL_FIELDS)));
}

}  // namespace
