#include <string>
#include <vector>

#include "../MasterFixture.h"
#include "../MasterDump.h"
#include "master/MissionMst.h"

namespace mstdump {

inline std::string show(const MissionMst::CostInfo& c) {
    return std::to_string(c.type) + ":" + std::to_string(c.id) + ":" + std::to_string(c.amount);
}

}  // namespace mstdump

// After the element forms above: the list form finds them when it is defined.
#include "DumpLists.h"

namespace {

#define MISSION_DUMP(X) TV2_MISSION_FIELDS(X) X(KEEP, _, CostList, "")

class MissionDump : public MasterFixture {};

// The mission, challenge, party terms, entry terms and script tables of the
// full fixture set read as their kept dump, with each row's derived answers.
TEST_F(MissionDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    const auto mission = [](const MissionMst& r) {
        return TV2_MST_DUMP_LINE(MISSION_DUMP)(r) + " mainStory=" + mstdump::show(r.IsMainStory()) +
               " compReward=" + mstdump::show(r.IsExistChallengeCompReward()) +
               " clearBonus=" + mstdump::show(MissionMstList::shared()->isClearBonus(r.getMissionID()));
    };
    const auto terms = [](const MissionTermsMst& r) {
        std::vector<std::string> icons;
        r.MakeTextureNameListOfDeckLimit(icons);
        return TV2_MST_DUMP_LINE(TV2_MISSION_TERMS_FIELDS)(r) + " icons=" + mstdump::show(icons) +
               " battle3=" + mstdump::show(r.getBattleTypeParam(3));
    };
    std::string dump = mstdump::table<MissionMstList>(mission);
    dump += mstdump::table<MissionChallengeMstList>(TV2_MST_DUMP_LINE(TV2_MISSION_CHALLENGE_FIELDS));
    dump += mstdump::table<MissionTermsMstList>(terms);
    dump += mstdump::table<MissionEntryTermsMstList>(TV2_MST_DUMP_LINE(TV2_MISSION_ENTRY_TERMS_FIELDS));
    dump += mstdump::table<MissionScriptMstList>(TV2_MST_DUMP_LINE(TV2_MISSION_SCRIPT_FIELDS));
    engine::RefPtr<MissionMst> fresh = engine::adoptRef(new MissionMst());
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(MISSION_DUMP)(*fresh) + "\n";
    mstdump::expectKept("mission", dump);
}

}  // namespace
