#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "master/DefineMst.h"

namespace {

class DefineDump : public MasterFixture {};

// The define table of the full fixture set reads as its kept dump.
TEST_F(DefineDump, TheFullSetReadsAsItsKeptDump) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    ASSERT_TRUE(DataMstManager::shared()->loadMsts());
    mstdump::expectKept("define", mstdump::table<DefineMstList>(TV2_MST_DUMP_LINE(TV2_DEFINE_FIELDS)));
}

}  // namespace
