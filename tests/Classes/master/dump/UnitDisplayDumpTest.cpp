#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/UnitDisplayMst.h"

namespace {

class UnitDisplayDump : public MasterFixture {};

std::string xy(const engine::Vec2& p) { return mstdump::show(p.x) + "," + mstdump::show(p.y); }

// Every unit display table of the full fixture set reads as its kept dump,
// with what the placements make of their texts.
TEST_F(UnitDisplayDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<UnitDispPosMstList>([](const UnitDispPosMst& r) {
        return TV2_MST_DUMP_LINE(TV2_UNIT_DISP_POS_FIELDS)(r) + " | " +
               std::to_string(r.getDispStatus().size()) + "@" + xy(r.getDispPos()) + "x" +
               mstdump::show(r.getDispScale());
    });
    dump += mstdump::table<UnitExplainMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_EXPLAIN_FIELDS));
    dump += mstdump::table<UnitOtherImgMstList>([](const UnitOtherImgMst& r) {
        return TV2_MST_DUMP_LINE(TV2_UNIT_OTHER_IMG_FIELDS)(r) + " | " + xy(r.getFaceDispPos()) + "x" +
               mstdump::show(r.getFaceDispScale()) + " " + xy(r.getFootDispPos()) + "x" +
               mstdump::show(r.getFootDispScale());
    });
    mstdump::expectKept("unit_display", dump);
}

}  // namespace
