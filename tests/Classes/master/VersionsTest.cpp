/*
 * Follows table versions from a server reply through the download queue to the saved store and the
 * files on the device. A version group sets the wanted versions, the queue takes the tables whose
 * version is new, loadMsts reads their files, and saveVersion stores the versions, removes a
 * superseded file and empties the queue. The version list, the queue and the table manager are
 * shared objects, so the steps must run in that order. The last two tests work as a pair: one
 * saves its state and starts the test program again, and the other checks in that new process what
 * can be restored.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MasterFixture.h"
#include "master/MstVersionStore.h"
#include "protocol/response/VersionResponses.h"
#include "common/SaveUtils.h"

extern char** environ;

namespace {

// Both values are texts, the version too, because that is the form the reply group carries.
picojson::value versionRecord(const std::string& name, const std::string& version) {
    picojson::object o;
    o["moWQ30GH"] = picojson::value(name);
    o["d2RFtP8T"] = picojson::value(version);
    return picojson::value(o);
}

class MasterVersions : public MasterFixture {
protected:
    void SetUp() override {
        // The tables have to be registered before a test reads a version group. Without the last
        // line, the test item table would be treated like an unregistered name, which gets no
        // version record.
        MasterFixture::SetUp();
        DataMstManager::shared()->entryMstDataLoader();
        DataMstManager::shared()->registerMstDataLoader(TestItemMstList::shared());
    }

    // Applies a "vjtD59aP" reply group as the reply parser does.
    bool readVersionGroup(const std::vector<std::pair<std::string, std::string>>& records) {
        picojson::array group;
        for (const auto& r : records) group.push_back(versionRecord(r.first, r.second));
        auto* reader = new VersionInfoResponse();
        // The result is returned and not asserted, so that a test can also expect a group to be
        // refused.
        bool ok = reader->parse(group);
        reader->release();
        return ok;
    }

    // Writes each file as name@version/id, so one comparison covers content, order and repeats.
    std::vector<std::string> needed(const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const auto& f : DataMstManager::shared()->getNeedDownloadFiles(names)) {
            out.push_back(f->getTargetName() + "@" + std::to_string(f->getVersion()) + "/" + f->getFileName());
        }
        return out;
    }

    // The number in the name is the version, so these files count only for version 5 and version 3
    // of their tables. A test that announces another version needs a file of another name.
    const std::string defineFile5 = "Ver5_n7WUbhv2.dat";
    const std::string itemFile3 = "Ver3_TstItm01.dat";
};

TEST_F(MasterVersions, TheVersionGroupDecidesWhichFilesAreMissing) {
    writeEncoded(defineFile5, "{\"L5PdynB7\":\"A\",\"Zty6Gi30\":\"1\"}", "Dm4Qx7Lp");
    writeRaw(itemFile3, "");  // an empty copy counts as missing
    ASSERT_TRUE(readVersionGroup({{"F_DEFINE_MST", "5"},
                                  {"F_TEST_ITEM_MST", "3"},
                                  {"F_MST_VERSION", "41"},
                                  {"F_NOT_REGISTERED_MST", "8"}}));
    // Four records take three paths: registered tables get their version, F_MST_VERSION becomes
    // the parent version, and the unregistered name is ignored without failing the group.
    EXPECT_EQ(VersionInfoList::shared()->getVersion("F_DEFINE_MST"), 5);
    EXPECT_EQ(VersionInfoList::shared()->getVersion("F_TEST_ITEM_MST"), 3);
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 41);
    EXPECT_EQ(VersionInfoList::shared()->getObject("F_NOT_REGISTERED_MST"), nullptr);

    const std::vector<std::string> all = DataMstManager::shared()->getRegisteredNames();
    EXPECT_EQ(needed(all), std::vector<std::string>{"F_TEST_ITEM_MST@3/TstItm01"});
    // The answer follows the names as asked, repeats included: the item table was asked for twice
    // and is listed twice, while the define table has its file and is left out.
    EXPECT_EQ(needed({"F_TEST_ITEM_MST", "F_DEFINE_MST", "F_TEST_ITEM_MST"}),
              (std::vector<std::string>{"F_TEST_ITEM_MST@3/TstItm01", "F_TEST_ITEM_MST@3/TstItm01"}));
    engine::FileUtils::getInstance()->removeFile(dir() + defineFile5);
    EXPECT_EQ(needed(all), (std::vector<std::string>{"F_DEFINE_MST@5/n7WUbhv2", "F_TEST_ITEM_MST@3/TstItm01"}));

    // A table without a version never needs a download, file or not.
    VersionInfoList::shared()->getObject("F_DEFINE_MST")->setVersion(0);
    EXPECT_FALSE(DataMstManager::shared()->isNeedMstFileDownload("F_DEFINE_MST"));
    EXPECT_FALSE(DataMstManager::shared()->isNeedMstFileDownload("F_UNKNOWN_MST"));
}

// The first record is valid and comes before the bad one, yet its version stays 0. The whole group
// is therefore judged before any of it takes effect.
TEST_F(MasterVersions, AGroupWithAVersionBelowOneChangesNoTable) {
    EXPECT_FALSE(readVersionGroup({{"F_DEFINE_MST", "5"}, {"F_TEST_ITEM_MST", "0"}}));
    EXPECT_EQ(VersionInfoList::shared()->getVersion("F_DEFINE_MST"), 0);
}

TEST_F(MasterVersions, AddDownLoadMstReplacesInPlace) {
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    queue->addDownLoadMst("F_A_MST", "AAAAAAAA", 1, 0);
    queue->addDownLoadMst("F_B_MST", "BBBBBBBB", 2, 0);
    // A second entry for the same target takes over position 0 with its new file name and
    // versions. The count stays 2, so a table is not downloaded twice.
    queue->addDownLoadMst("F_A_MST", "AAAAAAA2", 3, 1);
    ASSERT_EQ(queue->getCount(), 2);
    EXPECT_EQ(queue->getObject(0)->getTargetName(), "F_A_MST");
    EXPECT_EQ(queue->getObject(0)->getFileName(), "AAAAAAA2");
    EXPECT_EQ(queue->getObject(0)->getVersion(), 3);
    EXPECT_EQ(queue->getObject(0)->getOldVersion(), 1);
    EXPECT_EQ(queue->getObject("F_B_MST"), queue->getObject(1));
    EXPECT_TRUE(queue->containsTarget("F_B_MST"));
    EXPECT_FALSE(queue->containsTarget("F_C_MST"));
    EXPECT_EQ(queue->getObject(2), nullptr);
}

TEST_F(MasterVersions, NeedLoadMstsFollowsTheQueue) {
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    EXPECT_FALSE(queue->needLoadMsts());
    queue->addDownLoadMst("F_UNREGISTERED_MST", "Unreg000", 1, 0);
    EXPECT_TRUE(queue->needLoadMsts());
    // A target without a registered table is no error: the load succeeds and the queue counts as
    // loaded, so it no longer asks for a load.
    EXPECT_TRUE(queue->loadMsts());  // nothing registered to load
    EXPECT_FALSE(queue->needLoadMsts());
    // Saving empties the queue and also drops its loaded mark. If the mark stayed, the entry added
    // next would not be seen as needing a load.
    queue->saveVersion();
    EXPECT_EQ(queue->getCount(), 0);
    queue->addDownLoadMst("F_UNREGISTERED_MST", "Unreg000", 2, 1);
    EXPECT_TRUE(queue->needLoadMsts());
}

TEST_F(MasterVersions, AQueuedTableIsLoadedByTheQueue) {
    ASSERT_TRUE(readVersionGroup({{"F_TEST_ITEM_MST", "3"}}));
    // Returns how many tables were queued. The group announced version 3 and nothing had been
    // saved before, so the item table is the one new entry.
    EXPECT_EQ(DownloadMstFileList::shared()->queueNewVersions(), 1);
    // The file must be encoded with the table's own key and carry the queued version in its name,
    // or the load would not find or read it.
    writeEncoded(itemFile3, "{\"b0iD0000\":4}\n{\"b0iD0000\":5}", TestItemMstList::kKey);  // the download
    EXPECT_TRUE(DownloadMstFileList::shared()->existFiles());
    EXPECT_TRUE(DownloadMstFileList::shared()->loadMsts());
    EXPECT_EQ(TestItemMstList::shared()->ids(), (std::vector<int>{4, 5}));
    EXPECT_TRUE(DownloadMstFileList::shared()->isLoaded());
}

TEST_F(MasterVersions, AFailedQueuedLoadIsReported) {
    ASSERT_TRUE(readVersionGroup({{"F_TEST_ITEM_MST", "3"}, {"F_DEFINE_MST", "5"}, {"F_MST_VERSION", "41"}}));
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    // Three records but two queued files: the parent version is a number to compare and has no
    // file of its own.
    EXPECT_EQ(queue->queueNewVersions(), 2);
    writeEncoded(defineFile5, "{\"L5PdynB7\":\"MAX_TEAM_LV\",\"Zty6Gi30\":\"150\"}", "Dm4Qx7Lp");
    EXPECT_FALSE(queue->existFiles());  // the item file never arrived
    // A missing file makes the overall result false but does not stop the loop over the queue, as
    // the next check shows.
    EXPECT_FALSE(queue->loadMsts());
    EXPECT_EQ(DefineMstList::shared()->getMaxTeamLv(), 150);  // the other table still loads
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 0);  // a missing file resets it
}

TEST_F(MasterVersions, SaveVersionStoresVersionsAndRemovesTheSupersededFile) {
    // The device holds version 3 of the item table, saved by an earlier run.
    mst_version_store::saveMstFileVersion("F_TEST_ITEM_MST", 3);
    // Store and memory now agree on version 3, as they would after a start that read the store.
    // The queue entry below then carries 3 as its old version.
    VersionInfoList::shared()->getObject("F_TEST_ITEM_MST")->setVersion(3);
    writeEncoded(itemFile3, "{\"b0iD0000\":3}", TestItemMstList::kKey);
    writeEncoded("Ver2_TstItm01.dat", "{\"b0iD0000\":2}", TestItemMstList::kKey);

    ASSERT_TRUE(readVersionGroup({{"F_TEST_ITEM_MST", "4"}, {"F_MST_VERSION", "52"}}));
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    ASSERT_EQ(queue->queueNewVersions(), 1);
    EXPECT_EQ(queue->getObject(0)->getOldVersion(), 3);
    EXPECT_EQ(queue->getObject(0)->getDownloadFilename(), "Ver4_TstItm01.dat");
    writeEncoded("Ver4_TstItm01.dat", "{\"b0iD0000\":4}", TestItemMstList::kKey);
    // Loading comes before saving, so version 4 is known to be readable before its number is
    // stored and version 3 is removed.
    ASSERT_TRUE(queue->loadMsts());
    queue->saveVersion();

    EXPECT_FALSE(exists(itemFile3));
    EXPECT_TRUE(exists("Ver2_TstItm01.dat"));  // only the newest older file goes
    EXPECT_TRUE(exists("Ver4_TstItm01.dat"));
    // A table's version is stored as text under the table's own name, and the parent version under
    // a key of its own.
    EXPECT_EQ(SaveUtils::loadUserDefaults("F_TEST_ITEM_MST"), "4");
    EXPECT_EQ(SaveUtils::loadUserDefaults(mst_version_store::kParentMstVersionKey), "52");
    EXPECT_EQ(queue->getCount(), 0);
    EXPECT_FALSE(queue->isLoaded());
}

TEST_F(MasterVersions, AFailedDownloadSavesTableVersionsButNotTheParent) {
    ASSERT_TRUE(readVersionGroup({{"F_TEST_ITEM_MST", "4"}, {"F_MST_VERSION", "52"}}));
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    queue->queueNewVersions();
    // The flag holds back the parent version alone. The table's 4 is stored all the same, while
    // the parent key was never written and reads as an empty text.
    queue->setDownloadSuccessFlg(false);
    queue->saveVersion();
    EXPECT_EQ(SaveUtils::loadUserDefaults("F_TEST_ITEM_MST"), "4");
    EXPECT_EQ(SaveUtils::loadUserDefaults(mst_version_store::kParentMstVersionKey), "");
}

// One case: the new version, the version it replaces, the file versions on the device, and the one
// that must disappear.
struct LowerCase {
    int version;
    int oldVersion;
    std::vector<int> present;
    int deleted;  // 0: none
};

class MasterLowerVersion : public MasterFixture, public ::testing::WithParamInterface<LowerCase> {};

TEST_P(MasterLowerVersion, DeletesTheNewestOlderFileWithinFiftyVersions) {
    const LowerCase& c = GetParam();
    for (int v : c.present) writeRaw(mst_files::makeVersionedMstFileName("LowVer01", v), "x");
    DownloadMstFile file("F_LOW_MST", "LowVer01", c.version, c.oldVersion);
    file.deleteLowerVersionFile();
    for (int v : c.present) {
        // Every file except the expected one must survive. With 0 as the expected one no version
        // matches, so all files have to stay.
        EXPECT_EQ(exists(mst_files::makeVersionedMstFileName("LowVer01", v)), v != c.deleted) << "version " << v;
    }
}

// The search goes down from the old version and passes over the new version itself. With old
// version 3, file 3 goes although file 4 is also older than 5. Going from 60 to 61 it reaches down
// to 11, so 11 is removed but 10 is left. An old version of 0 means there was no earlier file, and
// nothing is deleted.
INSTANTIATE_TEST_SUITE_P(Cases, MasterLowerVersion,
                         ::testing::Values(LowerCase{10, 10, {10, 9, 8}, 9}, LowerCase{10, 10, {10, 8, 1}, 8},
                                           LowerCase{10, 10, {1}, 1}, LowerCase{10, 0, {9, 10}, 0},
                                           LowerCase{61, 60, {10, 61}, 0}, LowerCase{61, 60, {11, 10}, 11},
                                           LowerCase{5, 3, {4, 3}, 3}));

TEST_F(MasterVersions, ClearDropsTheTableItself) {
    VersionInfoList::shared()->setParentMstVersion(7);
    // Drops the shared object as a whole, so the next shared() starts from nothing: no records,
    // and the parent version set to 7 is back at 0. Pointers taken from the old list must not be
    // used afterwards.
    VersionInfoList::clear();
    EXPECT_EQ(VersionInfoList::shared()->getVersion("F_DEFINE_MST"), 0);
    EXPECT_EQ(VersionInfoList::shared()->getCount(), 0);
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 0);
}

TEST_F(MasterVersions, AppVersionRaisesTheVersionUpMark) {
    AppVersionInfo* app = AppVersionInfo::shared();
    // The object is shared by the whole process, so an earlier use could have left the mark
    // raised.
    app->clear();
    EXPECT_FALSE(app->isVersionup());
    app->setAppVersion(1003);
    app->setMessage("Update");
    EXPECT_TRUE(app->isVersionup());
    app->clear();
    EXPECT_FALSE(app->isVersionup());
    // Clearing lowers the mark only; the version and the message remain readable.
    EXPECT_EQ(app->getAppVersion(), 1003);
    EXPECT_EQ(app->getMessage(), "Update");
}

// --- a restart: a second process reads what the first one saved -----------

const char kRestartDir[] = "TV2_MASTER_RESTART_DIR";

TEST_F(MasterVersions, ARestartRestoresTheSavedVersions) {
    ASSERT_TRUE(readVersionGroup({{"F_DEFINE_MST", "5"}, {"F_MST_VERSION", "41"}}));
    DownloadMstFileList::shared()->queueNewVersions();
    writeEncoded(defineFile5, "{\"L5PdynB7\":\"MAX_TEAM_LV\",\"Zty6Gi30\":\"180\"}", "Dm4Qx7Lp");
    ASSERT_TRUE(DownloadMstFileList::shared()->loadMsts());
    DownloadMstFileList::shared()->saveVersion();
    // The other built tables stay at version 0: their fixtures under that name.
    for (const std::string& path : mstfixture::listSources(mstfixture::fixtureDir("full"))) {
        mstfixture::Source source;
        std::string error;
        ASSERT_TRUE(mstfixture::readSource(path, &source, &error)) << error;
        // The define table already has its version 5 file from above, and a version 0 file would
        // not be the one the child should read.
        if (source.fileId == "n7WUbhv2") continue;
        std::string plain;
        for (const std::string& line : source.lines) plain += line + "\n";
        // The child loads every registered table and expects success, so each of them needs a file
        // under the name of its version, here 0.
        writeEncoded(mstfixture::versionedName(source.fileId, 0), plain, mstfixture::fileKey(source.fileId));
    }

    char self[4096];
    // readlink does not end the text with a zero byte, so one byte is kept free and the end is
    // written by hand below.
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof(self) - 1);
    ASSERT_GT(n, 0);
    self[n] = '\0';
    std::string filter = "--gtest_filter=MasterRestartChild.*";
    char* argv[] = {self, filter.data(), nullptr};
    // All texts are collected before any pointer to them is taken. Adding another one later could
    // move the strings and leave pointers in envp dangling. The list must also end with a null
    // pointer.
    std::vector<std::string> envText;
    for (char** e = environ; *e; ++e) envText.emplace_back(*e);
    envText.push_back(std::string(kRestartDir) + "=" + dir());
    std::vector<char*> envp;
    for (auto& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn returns the error number itself, so 0 means that the child was started.
    ASSERT_EQ(::posix_spawn(&pid, self, nullptr, nullptr, argv, envp.data()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only if the child ended by itself; a child killed by a signal
    // fails here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Exit code 0 is not enough, since a run that skips its test or matches none also ends with 0.
    EXPECT_TRUE(exists("restart_checked"));  // the child really ran its checks
}

// Runs only inside the child process started above.
TEST(MasterRestartChild, RestoresVersionsFromTheStore) {
    const char* d = std::getenv(kRestartDir);
    // In an ordinary run the variable is not set, so the test steps aside instead of failing on a
    // store that nobody filled.
    if (!d) GTEST_SKIP() << "runs as the second process of ARestartRestoresTheSavedVersions";
    const std::string dir = d;
    // The directory and the host storage must point at the first process's data before anything is
    // read, or the store would look empty.
    engine::FileUtils::getInstance()->setWritablePath(dir);
    auto& host = device::HostJavaSide::shared();
    host.setStorageDirectory(dir);
    host.install();

    // Registering comes before reading the store, because versions are kept for registered tables.
    DataMstManager::shared()->entryMstDataLoader();
    mst_version_store::loadParentMstVersion();
    mst_version_store::loadMstFileVersions();
    EXPECT_EQ(VersionInfoList::shared()->getParentMstVersion(), 41);
    EXPECT_EQ(VersionInfoList::shared()->getVersion("F_DEFINE_MST"), 5);
    EXPECT_TRUE(DataMstManager::shared()->loadMsts());
    // The value 180 is written only in the version 5 file, so it proves that the restored version
    // chose the file to open.
    EXPECT_EQ(DefineMstList::shared()->getMaxTeamLv(), 180);
    if (!::testing::Test::HasFailure()) {
        // Written only when no check has failed, as the parent takes this file for proof. The name
        // is appended directly, so the directory text must end with a separator.
        engine::FileUtils::getInstance()->writeStringToFile("ok", dir + "restart_checked");
    }
    // No frame ends in this process: drain the pool as a frame would, so the
    // records a later line replaced are freed.
    engine::AutoreleasePool::getInstance()->clear();
    host.uninstall();
    engine::FileUtils::getInstance()->setWritablePath("");
}

}  // namespace
