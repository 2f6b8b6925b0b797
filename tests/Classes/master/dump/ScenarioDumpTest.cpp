#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/ScenarioMstList.h"

namespace {

class ScenarioDump : public MasterFixture {};

// Both scenario tables of the full fixture set read as their kept dump.
TEST_F(ScenarioDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<ScenarioMstList>(TV2_MST_DUMP_LINE(TV2_SCENARIO_FIELDS));
    dump += mstdump::table<ScenarioCategoryMstList>(TV2_MST_DUMP_LINE(TV2_SCENARIO_CATEGORY_FIELDS));
    mstdump::expectKept("scenario", dump);
}

}  // namespace
