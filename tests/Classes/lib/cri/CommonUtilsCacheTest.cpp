// deleteCache: the re-download's promise that everything is fetched again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../common/DeviceFixture.h"
#include "base/Settings.h"
#include "fixtures/MstFixtureWriter.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "master/VersionInfo.h"
#include "common/CommonUtils.h"

namespace {

// Enters the master loaders before each test. deleteCache spares Ver1_NotATable.dat below, so it
// has to know which table names are real.
class CommonUtilsCache : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        DataMstManager::shared()->entryMstDataLoader();
    }
};

TEST_F(CommonUtilsCache, DeletesEveryDownloadedMasterAndResourceFileAndKeepsTheStores) {
    // The resource table's own file (version 2) names the downloaded files.
    std::string path, why;
    ASSERT_TRUE(mstfixture::writeMstFile(mstfixture::fixtureDir("full") + "/resource_mst.src.jsonl",
                                         CommonUtils::getLocalPath(), &path, &why))
        << why;
    // The version given here must match the file just written, which is stored as
    // Ver2_hdt2N6mr.dat.
    VersionInfoList::shared()->addObject("F_RESOURCE_MST", "hdt2N6mr", 2);
    const std::string store = engine::Settings::shared().get("engine.userdefault_file");
    // A table's file goes at whatever version, 7 as well as the current 2, and under its bare name
    // too. The other three go because the resource table lists them.
    const char* downloaded[] = {"Ver7_hdt2N6mr.dat", "hdt2N6mr.dat", "common_a.cpk", "title_bg.png", "unit/face_104.png"};
    // Near misses that must stay: an unknown table, a version that is no number, and a table file
    // with a further suffix.
    const char* kept[] = {"notes.txt", "Ver1_NotATable.dat", "Vera_hdt2N6mr.dat", "hdt2N6mr.dat.bak", "keychain.json"};
    // Made beforehand so that unit/face_104.png has a folder to be saved in.
    std::filesystem::create_directories(CommonUtils::getLocalPath("unit"));
    for (const char* name : downloaded) ASSERT_TRUE(CommonUtils::saveFile(name, "1")) << name;
    for (const char* name : kept) ASSERT_TRUE(CommonUtils::saveFile(name, "1")) << name;
    ASSERT_TRUE(CommonUtils::saveFile(store, "<keep/>"));

    // The table's file itself and the five listed above.
    EXPECT_EQ(CommonUtils::deleteCache(), 6);
    EXPECT_FALSE(CommonUtils::existsLocalFile("Ver2_hdt2N6mr.dat"));
    for (const char* name : downloaded) EXPECT_FALSE(CommonUtils::existsLocalFile(name)) << name;
    for (const char* name : kept) EXPECT_TRUE(CommonUtils::existsLocalFile(name)) << name;
    EXPECT_TRUE(CommonUtils::existsLocalFile(store));
    // The count covers files really removed, so a second call returns 0 rather than the number of
    // names it looked for.
    EXPECT_EQ(CommonUtils::deleteCache(), 0) << "nothing is left to delete";
}

}  // namespace
