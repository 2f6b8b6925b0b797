/*
 * Dumps the growth, experience, status point, class-up and type tables that go with units and
 * checks them, joined in a fixed order, against the dump kept under "unit_growth". Class-up rows
 * also carry the material list that materials reads back entry by entry.
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/UnitGrowthMst.h"

namespace {

class UnitGrowthDump : public MasterFixture {};

// The materials an evolution recipe made of its text.
std::string materials(const UnitClassUpMst& r) {
    std::string out;
    // Each entry brings its own leading space: type 1, id 200, count 3 adds " 1:200:3". With no
    // entries the result is empty and the row ends at its "|".
    for (int i = 0; i < r.getElemListSize(); ++i) {
        out += " " + std::to_string(r.getElemType(i)) + ":" + std::to_string(r.getElemID(i)) + ":" +
               std::to_string(r.getElemNum(i));
    }
    return out;
}

// Every table hanging off the unit table reads as its kept dump.
TEST_F(UnitGrowthDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<UnitGrowMstList>(TV2_MST_DUMP_LINE(TV2_MST_GROW_POINT_FIELDS));
    dump += mstdump::table<UnitExpMstList>(TV2_MST_DUMP_LINE(TV2_MST_EXP_LEVEL_FIELDS));
    dump += mstdump::table<UnitLvStatusPointMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_LV_STATUS_POINT_FIELDS));
    dump += mstdump::table<UnitBattleCntStatusPointMstList>(
        TV2_MST_DUMP_LINE(TV2_UNIT_BATTLE_CNT_STATUS_POINT_FIELDS));
    dump += mstdump::table<UnitClassUpMstList>([](const UnitClassUpMst& r) {
        return TV2_MST_DUMP_LINE(TV2_UNIT_CLASS_UP_FIELDS)(r) + " |" + materials(r);
    });
    dump += mstdump::table<UnitTypeMstList>(TV2_MST_DUMP_LINE(TV2_UNIT_TYPE_FIELDS));
    mstdump::expectKept("unit_growth", dump);
}

}  // namespace
