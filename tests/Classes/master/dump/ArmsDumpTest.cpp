/*
 * Guards the arms tables against unintended changes in reading: the full fixture set is loaded,
 * each table is turned into text, and the joined text is compared with the dump kept under "arms".
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/ArmsMst.h"

namespace {

class ArmsDump : public MasterFixture {};

// Every arms table of the full fixture set reads as its kept dump.
TEST_F(ArmsDump, TheFullSetReadsAsItsKeptDump) {
    // Must come first, since the table calls name only a list type and are handed no records.
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    // The order of these appends is part of the compared text.
    dump += mstdump::table<ArmsMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_FIELDS));
    dump += mstdump::table<ArmsExplainMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_EXPLAIN_FIELDS));
    dump += mstdump::table<ArmsClassUpMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_CLASS_UP_FIELDS));
    dump += mstdump::table<ArmsGrowMstList>(TV2_MST_DUMP_LINE(TV2_MST_GROW_POINT_FIELDS));
    dump += mstdump::table<ArmsExpMstList>(TV2_MST_DUMP_LINE(TV2_MST_EXP_LEVEL_FIELDS));
    dump += mstdump::table<ArmsImageMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_IMAGE_FIELDS));
    dump += mstdump::table<ArmsTypeMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_TYPE_FIELDS));
    dump += mstdump::table<ArmsImgDispPosMstList>(TV2_MST_DUMP_LINE(TV2_ARMS_IMG_DISP_POS_FIELDS));
    mstdump::expectKept("arms", dump);
}

}  // namespace
