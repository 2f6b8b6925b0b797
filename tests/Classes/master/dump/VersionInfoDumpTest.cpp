#include "../MasterDump.h"
#include "../MasterFixture.h"
#include "ListDump.h"
#include "master/VersionInfo.h"

namespace {

class VersionInfoDump : public MasterFixture {};

// The version table of the registry over the full fixture set, one line per
// master name, and the application version set field by field, read as
// their kept dump.
TEST_F(VersionInfoDump, TheFullSetsVersionsReadAsTheirKeptDump) {
    DataMstManager::shared()->entryMstDataLoader();
    installFullSet();
    const VersionInfoList* versions = VersionInfoList::shared();
    ASSERT_GT(versions->getCount(), 0);
    const auto line = TV2_MST_DUMP_LINE(TV2_VERSION_INFO_FIELDS);
    std::string dump = "[VersionInfoList] " + std::to_string(versions->getCount()) + "\n";
    for (int i = 0; i < versions->getCount(); ++i) {
        dump += versions->getTarget(i) + " " + line(*versions->getObject(i)) + "\n";
    }

    TV2_DUMP_FILL(TV2_APP_VERSION_INFO_FIELDS, *AppVersionInfo::shared(), 0);
    dump += listdump::records("AppVersionInfo", std::vector<AppVersionInfo*>{AppVersionInfo::shared()},
                              TV2_MST_DUMP_LINE(TV2_APP_VERSION_INFO_FIELDS));
    mstdump::expectKept("version_info", dump);
}

}  // namespace
