#include <string>

#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/MissionDeckMst.h"

namespace {

class MissionDeckDump : public MasterFixture {};

// The deck and deck terms tables of the full fixture set read as their kept
// dump, with the lists each frame parses from its texts.
TEST_F(MissionDeckDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    const auto line = [](const MissionDeckMst& r) {
        return TV2_MST_DUMP_LINE(TV2_MISSION_DECK_FIELDS)(r) + " leader=" + mstdump::show(r.IsRoleLeader()) +
               " qb=" + mstdump::show(r.getQbSkillID()) + " sqb=" + mstdump::show(r.getSqbSkillID()) +
               " skill2=" + mstdump::show(r.getSkillID(2)) + " alt=" + mstdump::show(r.getAltSkillArray()) +
               " alt1=" + mstdump::show(r.getAltSkillID(1)) + " leader0=" + mstdump::show(r.getLeaderSkillID(0));
    };
    std::string dump = mstdump::table<MissionDeckMstList>(line);
    dump += mstdump::table<MissionDeckTermsMstList>(TV2_MST_DUMP_LINE(TV2_MISSION_DECK_TERMS_FIELDS));
    engine::RefPtr<MissionDeckMst> fresh = engine::adoptRef(new MissionDeckMst());
    dump += "[fresh]\n" + line(*fresh) + "\n";
    mstdump::expectKept("mission_deck", dump);
}

}  // namespace
