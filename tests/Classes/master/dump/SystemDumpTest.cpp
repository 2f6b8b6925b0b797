#include "../MasterFixture.h"
#include "DumpLists.h"
#include "master/SystemMst.h"

namespace mstdump {
inline std::string show(FirstDescMst::Timing v) { return std::to_string(static_cast<int>(v)); }
}  // namespace mstdump

namespace {

class SystemDump : public MasterFixture {};

// Every system table of the full fixture set reads as its kept dump, and a
// fresh record of each family with defaults other than 0 or empty shows them.
TEST_F(SystemDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<TeamLvMstList>(TV2_MST_DUMP_LINE(TV2_TEAM_LV_FIELDS));
    dump += mstdump::table<TitleMstList>(TV2_MST_DUMP_LINE(TV2_TITLE_FIELDS));
    dump += mstdump::table<FirstDescMstList>(TV2_MST_DUMP_LINE(TV2_FIRST_DESC_FIELDS));
    dump += mstdump::table<GeneralEventMstList>(TV2_MST_DUMP_LINE(TV2_GENERAL_EVENT_FIELDS));
    dump += mstdump::table<IconMstList>(TV2_MST_DUMP_LINE(TV2_ICON_FIELDS));
    dump += mstdump::table<UrlMstList>(TV2_MST_DUMP_LINE(TV2_URL_FIELDS));
    engine::RefPtr<FirstDescMst> desc = engine::adoptRef(new FirstDescMst());
    engine::RefPtr<GeneralEventMst> event = engine::adoptRef(new GeneralEventMst());
    dump += "[fresh]\n" + TV2_MST_DUMP_LINE(TV2_FIRST_DESC_FIELDS)(*desc) + "\n" +
            TV2_MST_DUMP_LINE(TV2_GENERAL_EVENT_FIELDS)(*event) + "\n";
    mstdump::expectKept("system", dump);
}

}  // namespace
