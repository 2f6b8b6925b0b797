#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/MixInfoMst.h"

namespace {

class MixInfoDump : public MasterFixture {};

// Fusion rows the game fills by code, each field set apart, read as their
// kept dump.
TEST_F(MixInfoDump, RowsSetFieldByFieldReadAsTheirKeptDump) {
    for (int seed : {0, 100}) {
        auto* row = new MixInfoMst();
        TV2_DUMP_FILL(TV2_MIX_INFO_FIELDS, *row, seed);
        MixInfoMstList::shared()->addObject(row);  // takes over the reference
    }
    mstdump::expectKept("mix_info", listdump::records("F_MIX_INFO_MST", *MixInfoMstList::shared(),
                                                      TV2_MST_DUMP_LINE(TV2_MIX_INFO_FIELDS)));
}

}  // namespace
