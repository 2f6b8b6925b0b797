#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/ColorMst.h"

namespace {

class ColorDump : public MasterFixture {};

// The colour table of the full fixture set reads as its kept dump.
TEST_F(ColorDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("color", mstdump::table<ColorMstList>(TV2_MST_DUMP_LINE(TV2_COLOR_FIELDS)));
}

}  // namespace
