#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/ColorMst.h"

namespace {

class ColorDump : public MasterFixture {};

// The colour table of the full fixture set reads as its kept dump.
TEST_F(ColorDump, TheFullSetReadsAsItsKeptDump) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    mstdump::expectKept("color", mstdump::table<ColorMstList>(TV2_MST_DUMP_LINE(TV2_COLOR_FIELDS)));
}

}  // namespace
