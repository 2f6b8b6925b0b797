#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/BannerMst.h"

namespace {

class BannerDump : public MasterFixture {};

// The banner table of the full fixture set reads as its kept dump.
TEST_F(BannerDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("banner", mstdump::table<BannerMstList>(TV2_MST_DUMP_LINE(TV2_BANNER_FIELDS)));
}

}  // namespace
