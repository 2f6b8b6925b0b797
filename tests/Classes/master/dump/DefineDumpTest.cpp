#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/DefineMst.h"

namespace {

class DefineDump : public MasterFixture {};

// The define table of the full fixture set reads as its kept dump.
TEST_F(DefineDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("define", mstdump::table<DefineMstList>(TV2_MST_DUMP_LINE(TV2_DEFINE_FIELDS)));
}

}  // namespace
