#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/ResourceVersionMstList.h"

namespace {

class ResourceVersionDump : public MasterFixture {};

// The changed resources and the download choice, filled as the reply reader
// and the game fill them, read as their kept dump.
TEST_F(ResourceVersionDump, VersionsAndDownloadsReadAsTheirKeptDump) {
    ResourceVersionMstList* versions = ResourceVersionMstList::shared();
    versions->addObject(new ResourceVersionMst(901, 2, "0cc175b9c0f1b6a8", 1024));
    versions->addObject(new ResourceVersionMst(902, 5, "", 0));
    auto* set = new ResourceVersionMst();
    TV2_DUMP_FILL(TV2_RESOURCE_VERSION_FIELDS, *set, 500);
    versions->addObject(set);  // takes over the reference

    DownloadResourceList* downloads = DownloadResourceList::shared();
    ASSERT_TRUE(downloads->addResource(7, 3, "92eb5ffee6ae2fec", 1200));
    ASSERT_TRUE(downloads->addResource(5, 1, "", 0));
    std::vector<ResourceVersionMst*> chosen;
    for (int i = 0; i < downloads->getCount(); ++i) chosen.push_back(downloads->getObjectAtIndex(i));

    const auto line = TV2_MST_DUMP_LINE(TV2_RESOURCE_VERSION_FIELDS);
    mstdump::expectKept("resource_version", listdump::records("ResourceVersionMstList", *versions, line) +
                                                listdump::records("DownloadResourceList", chosen, line));
}

}  // namespace
