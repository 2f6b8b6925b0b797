/*
 * Checks the unit table of the full fixture set against the dump kept under "unit". Each unit
 * becomes one line: its listed fields, then " | " and the text derived builds from the getters.
 * The lines are collected, sorted and put under a header with the table name and row count before
 * the comparison. The labels and separators in derived are part of the kept text, so changing one
 * changes every unit's line.
 */
#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/UnitMst.h"

namespace {

class UnitDump : public MasterFixture {};

std::string xy(const engine::Vec2& p) { return mstdump::show(p.x) + "," + mstdump::show(p.y); }

// The comma goes in only once out holds text: elements shown as 3 and 5 give "3", then "3,5", and
// return "[3,5]". An empty list still shows, as "[]".
template <class T>
std::string joined(const std::vector<T>& values) {
    std::string out;
    for (const T& v : values) out += (out.empty() ? "" : ",") + mstdump::show(v);
    return "[" + out + "]";
}

// What the rows without a getter of their own and the derived getters make
// of a unit: roles, picture placements, points and parsed lists.
std::string derived(const UnitMst& u) {
    std::string out = "Roles=" + joined(u.getRoleList());
    out += " Base=" + xy(u.getBaseImgPos());
    out += " Home=" + xy(u.getHomeImgPos()) + "x" + mstdump::show(u.getHomeImgScale());
    out += " Detail=" + xy(u.getDetailImgPos()) + "x" + mstdump::show(u.getDetailImgScale());
    out += " Confirm=" + xy(u.getConfirmImgPos()) + "x" + mstdump::show(u.getConfirmImgScale());
    out += " Summon=" + xy(u.getSummonImgPos()) + "x" + mstdump::show(u.getSummonImgScale());
    out += " CutIn=" + xy(u.getCutInImgPos()) + "x" + mstdump::show(u.getCutInImgScale());
    out += " Face=" + joined(u.getFaceDispStatus()) + mstdump::show(u.isLoadFaceDispStatus()) + "@" +
           xy(u.getFaceDispPos()) + "x" + mstdump::show(u.getFaceDispScale());
    out += " Foot=" + joined(u.getFootDispStatus()) + "@" + xy(u.getFootDispPos()) + "x" +
           mstdump::show(u.getFootDispScale());
    out += " Points=" + xy(u.getMoveOffsetPoint()) + ";" + xy(u.getHpDispPoint()) + ";" +
           xy(u.getBuffIconDispPoint()) + ";" + xy(u.getCursorDispPoint());
    // The whole id list comes first, then single lookups, so the list and the getters that pick
    // one skill are both held to the kept dump.
    out += " Skills=" + joined(u.getSkillIDList()) + mstdump::show(u.getQbSkillID()) + "/" +
           mstdump::show(u.getSqbSkillID()) + "/" + mstdump::show(u.getSkillID(2));
    out += " Alt=" + joined(u.getAltSkillArray()) + mstdump::show(u.getAltSkillID(1));
    out += " Leader=" + mstdump::show(u.getLeaderSkillID(0)) + "/" + mstdump::show(u.getLeaderSkillID(1));
    out += " Passive=" + joined(u.getPassiveSkillGroupArray()) + mstdump::show(u.getPassiveSkillGroupID(1));
    out += " Patterns=" + mstdump::show(u.getStatusPatternID(0)) + "/" + mstdump::show(u.getStatusPatternID(1));
    out += " Split=" + mstdump::show(u.getAtkParititionPhysical()) + "/" + mstdump::show(u.getAtkParititionMagic());
    out += " Cgs=" + mstdump::show(u.getImgCgsParam(0)) + mstdump::show(u.getImgCgsParam(2));
    // The name is added as it stands, without going through show.
    out += " Frame=" + u.getSpriteFrameName();
    return out;
}

// The unit table of the full fixture set reads as its kept dump.
TEST_F(UnitDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    // The unit maps are not iterable: the same dump as mstdump::table over getList.
    std::vector<std::string> lines;
    for (const UnitMst* u : UnitMstList::shared()->getList()) {
        lines.push_back(TV2_MST_DUMP_LINE(TV2_UNIT_FIELDS)(*u) + " | " + derived(*u));
    }
    // Sorting makes the dump independent of the order getList returns. It compares text, not
    // numbers, so a line starting with "10" comes before one starting with "9".
    std::sort(lines.begin(), lines.end());
    // Equal lines are not merged, so the count is the number of units listed, duplicates included.
    std::string dump = "[" + UnitMstList::shared()->getMstName() + "] " + std::to_string(lines.size()) + "\n";
    for (const std::string& line : lines) dump += line + "\n";
    mstdump::expectKept("unit", dump);
}

}  // namespace
