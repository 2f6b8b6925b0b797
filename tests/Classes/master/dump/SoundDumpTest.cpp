#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/SoundMst.h"

namespace {

class SoundDump : public MasterFixture {};

// The sound table of the full fixture set reads as its kept dump.
TEST_F(SoundDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    mstdump::expectKept("sound", mstdump::table<SoundMstList>(TV2_MST_DUMP_LINE(TV2_SOUND_FIELDS)));
}

}  // namespace
