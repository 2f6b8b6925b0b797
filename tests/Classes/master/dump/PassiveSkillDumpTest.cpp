#include <string>

#include "../MasterFixture.h"
#include "ListShows.h"
#include "master/PassiveSkillMst.h"

namespace {

// The passive skill ids a field visit passes over, read by their getter.
#define LEADER_SKILL_DUMP(X) TV2_LEADER_SKILL_FIELDS(X) X(KEEP, _, PassiveSkillIDList, "")
#define ARMS_SKILL_DUMP(X) TV2_ARMS_SKILL_FIELDS(X) X(KEEP, _, PassiveSkillIDList, "")

class PassiveSkillDump : public MasterFixture {};

// Every leader, passive, alternate and arms skill table of the full fixture
// set reads as its kept dump.
TEST_F(PassiveSkillDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<LeaderSkillMstList>(TV2_MST_DUMP_LINE(LEADER_SKILL_DUMP));
    dump += mstdump::table<ActivateCondMstList>(TV2_MST_DUMP_LINE(TV2_ACTIVATE_COND_FIELDS));
    dump += mstdump::table<PassiveSkillGroupMstList>(TV2_MST_DUMP_LINE(TV2_PASSIVE_SKILL_GROUP_FIELDS));
    dump += mstdump::table<PassiveSkillMstList>(TV2_MST_DUMP_LINE(TV2_PASSIVE_SKILL_FIELDS));
    dump += mstdump::table<AltSkillMstList>(TV2_MST_DUMP_LINE(TV2_ALT_SKILL_FIELDS));
    dump += mstdump::table<AltSkillExplainMstList>(TV2_MST_DUMP_LINE(TV2_ALT_SKILL_EXPLAIN_FIELDS));
    dump += mstdump::table<ArmsSkillMstList>(TV2_MST_DUMP_LINE(ARMS_SKILL_DUMP));
    mstdump::expectKept("passive_skill", dump);
}

}  // namespace
