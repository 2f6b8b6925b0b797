#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/XQBMst.h"

namespace {

class XQBDump : public MasterFixture {};

// Every combo table of the full fixture set reads as its kept dump; a
// process line ends with the command id and parameter read from its member.
TEST_F(XQBDump, TheFullSetReadsAsItsKeptDump) {
    ASSERT_NO_FATAL_FAILURE(loadFullSet());
    std::string dump;
    dump += mstdump::table<XQBMstList>(TV2_MST_DUMP_LINE(TV2_XQB_FIELDS));
    dump += mstdump::table<XQBProcessMstList>([](const XQBProcessMst& r) {
        return TV2_MST_DUMP_LINE(TV2_XQB_PROCESS_FIELDS)(r) + " CmdID=" + mstdump::show(r.getCmdID()) +
               " ProcessParam=" + mstdump::show(r.getProcessParam());
    });
    dump += mstdump::table<XQBIncidentalMstList>(TV2_MST_DUMP_LINE(TV2_XQB_INCIDENTAL_FIELDS));
    dump += mstdump::table<XQBExplainMstList>(TV2_MST_DUMP_LINE(TV2_XQB_EXPLAIN_FIELDS));
    mstdump::expectKept("xqb", dump);
}

}  // namespace
