#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/CounterMst.h"

namespace {

class CounterDump : public MasterFixture {};

// The counter table of the full fixture set reads as its kept dump.
TEST_F(CounterDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("counter", mstdump::table<CounterMstList>(TV2_MST_DUMP_LINE(TV2_COUNTER_FIELDS)));
}

}  // namespace
