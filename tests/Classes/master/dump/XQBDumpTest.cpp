#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/XQBMst.h"

namespace {

class XQBDump : public MasterFixture {};

// Combos the game fills by code, each field set apart, read as their kept dump.
TEST_F(XQBDump, CombosSetFieldByFieldReadAsTheirKeptDump) {
    for (int seed : {0, 100}) {
        auto* combo = new XQBMst();
        TV2_DUMP_FILL(TV2_XQB_FIELDS, *combo, seed);
        XQBMstList::shared()->addObject(combo);  // takes over the reference
    }
    mstdump::expectKept("xqb",
                        listdump::records("F_XQB_MST", *XQBMstList::shared(), TV2_MST_DUMP_LINE(TV2_XQB_FIELDS)));
}

}  // namespace
