/*
 * Loads the full fixture set, writes each pet table as text and checks the joined text against the
 * dump kept under "pet". A pet row has two parts: the fields of its list, then after " | " what
 * derived reads from the getters for placements, scales and offsets. A change in how those getters
 * work their values out therefore shows up even when the listed fields stay the same.
 */
#include <string>

#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/PetMst.h"

namespace {

class PetDump : public MasterFixture {};

std::string xy(const engine::Vec2& p) { return mstdump::show(p.x) + "," + mstdump::show(p.y); }

// What the rows without a getter of their own make of a pet: its picture
// placements, offsets and pair.
std::string derived(const PetMst& p) {
    std::string out = "Base=" + xy(p.getBaseImgPos());
    out += " Home=" + xy(p.getHomeImgPos()) + "x" + mstdump::show(p.getHomeImgScale());
    out += " Detail=" + xy(p.getDetailImgPos()) + "x" + mstdump::show(p.getDetailImgScale());
    out += " Confirm=" + xy(p.getConfirmImgPos()) + "x" + mstdump::show(p.getConfirmImgScale());
    out += " Summon=" + xy(p.getSummonImgPos()) + "x" + mstdump::show(p.getSummonImgScale());
    out += " CutIn=" + xy(p.getCutInImgPos()) + "x" + mstdump::show(p.getCutInImgScale());
    out += " Face=" + xy(p.getFaceDispPos()) + "x" + mstdump::show(p.getFaceDispScale());
    out += " Foot=" + xy(p.getFootDispPos()) + "x" + mstdump::show(p.getFootDispScale());
    // The offset's text stands before the "@" and the point the getter gives after it, so a
    // difference in only one of them can be told apart.
    out += " MoveOffset=" + mstdump::show(p.getMoveOffsetText()) + "@" + xy(p.getMoveOffset());
    out += " HpDisp=" + xy(p.getHpDispPoint());
    out += " Cgs=" + mstdump::show(p.getImgCgsParam(0)) + mstdump::show(p.getImgCgsParam(1));
    return out;
}

// One more entry after the listed fields puts UniquePoint on the same line as the rest of the
// skill row.
#define PET_SKILL_DUMP(X) TV2_PET_SKILL_FIELDS(X) X(KEEP, _, UniquePoint, "")

// The six pet tables of the full fixture set read as their kept dump.
TEST_F(PetDump, TheFullSetReadsAsItsKeptDump) {
    // A fatal failure inside a helper only leaves that helper, so this check is what ends the test
    // before tables are dumped from a failed load.
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<PetMstList>(
        [](const PetMst& p) { return TV2_MST_DUMP_LINE(TV2_PET_FIELDS)(p) + " | " + derived(p); });
    dump += mstdump::table<PetAffinityMstList>(TV2_MST_DUMP_LINE(TV2_PET_AFFINITY_FIELDS));
    dump += mstdump::table<PetFeedMstList>(TV2_MST_DUMP_LINE(TV2_PET_FEED_FIELDS));
    dump += mstdump::table<PetSkillMstList>(TV2_MST_DUMP_LINE(PET_SKILL_DUMP));
    dump += mstdump::table<PetPassiveSkillMstList>(TV2_MST_DUMP_LINE(TV2_PET_PASSIVE_SKILL_FIELDS));
    dump += mstdump::table<PetClassUpMstList>(TV2_MST_DUMP_LINE(TV2_PET_CLASS_UP_FIELDS));
    mstdump::expectKept("pet", dump);
}

}  // namespace
