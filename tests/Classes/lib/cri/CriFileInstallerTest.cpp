/*
 * Runs the shared CriFileInstaller against a loopback server and a temporary storage folder. A
 * test offers files, which puts them on the server and on the install list, then calls start and
 * pumps update until the installer reports finished or error. Afterwards it looks at the files on
 * disk, the server's request counts, the breadcrumbs and the redownload lists in the user
 * defaults. Two kinds of failure are kept apart: a file that fails its checksum or size check is
 * recorded and the run still finishes, while a transfer error halts the run until retry.
 * Installer, file system settings and user defaults are shared by the whole process, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Android/host/HostJavaSide.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "Codec/TextCodec.h"
#include "constants/SaveKeys.h"
#include "lib/cri/CriFileDownloader.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DownloadMstFile.h"
#include "platform/FileUtils.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"

namespace {

using tv2test::LoopbackResourceServer;
using Fault = LoopbackResourceServer::Fault;

// Makes n bytes that differ along their length, since each piece carries its own offset: seed "a"
// gives "a0;a3;a6;a9;a12;" and so on. Lost or shifted data therefore shows up in a comparison,
// which a repeated single letter would hide.
std::string bytes(const std::string& seed, size_t n) {
    std::string out;
    while (out.size() < n) out += seed + std::to_string(out.size()) + ";";
    out.resize(n);
    return out;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A size of 0 counts as existing; only a negative size means there is no file.
bool exists(const std::string& path) { return engine::FileUtils::getInstance()->getFileSize(path) >= 0; }

class CriFileInstallerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2inst"));
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
        // With no retries a failed check is final after one copy, which the tests below count on
        // unless they set a limit themselves.
        CriFileSystem::shared()->setRetryMax(0);
        // Starts as true so that a test can see whether a transfer error turns it off.
        DownloadMstFileList::shared()->setDownloadSuccessFlg(true);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        // Has to come before the server stops and the storage closes, as the copy threads use
        // both.
        installer()->resetForTests();  // no transfer left running against the server
        server.stop();
        engine::UserDefault::resetForTests();
        storage.close();
        tv2test::GameTestFixture::TearDown();
    }
    static CriFileInstaller* installer() { return CriFileInstaller::shared(); }
    // Serves the file and lists it for install under id with the given expectations.
    void offer(int id, const std::string& name, const std::string& content, const std::string& checksum, int size) {
        server.addFile("/resource/" + name, content);
        installer()->addLoadFile(local(name), server.url("/resource/" + name), checksum, size, id);
    }
    void offerChecked(int id, const std::string& name, const std::string& content) {
        offer(id, name, content, codec::md5Hex(content), static_cast<int>(content.size()));
    }
    std::string local(const std::string& name) const { return storage.path() + "/" + name; }
    // Frames until the condition holds; the copies run on their own threads.
    bool frames(const std::function<bool()>& done, int limitMs = 20000) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            installer()->update();
            if (done()) return true;
            std::this_thread::yield();
        }
        return false;
    }
    // True for either ending, finished or error. A test that cares which one it was must still ask
    // isFinished or isError.
    bool runToEnd() {
        return frames([] { return installer()->isFinished() || installer()->isError(); });
    }
    std::vector<std::string> breadcrumbs() const { return device::HostJavaSide::shared().breadcrumbs(); }

    tv2test::HostStorageDir storage;
    LoopbackResourceServer server;
};

TEST_F(CriFileInstallerTest, CopiesThreeFilesAtATimeAndInstallsAll) {
    for (int i = 1; i <= 5; ++i) offerChecked(i, "f" + std::to_string(i) + ".cpk", bytes("f" + std::to_string(i), 3000 + i));
    // The server holds its answers, so copies pile up where they can be counted instead of
    // finishing between two updates.
    server.hold();
    installer()->start();
    EXPECT_EQ(installer()->count(), 5);
    ASSERT_TRUE(frames([&] { return server.heldCount() == 3; }));
    // Reaching three does not prove that three is the limit. These further updates give a fourth
    // copy every chance to start.
    for (int i = 0; i < 50; ++i) installer()->update();
    EXPECT_EQ(server.heldCount(), 3) << "a fourth copy started while three were under way";
    server.release();
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(installer()->isFinished());
    EXPECT_FALSE(installer()->isRunning());
    EXPECT_EQ(server.peakConcurrent(), 3);
    EXPECT_EQ(installer()->finishCount(), 5);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(readAll(local("f" + std::to_string(i) + ".cpk")), bytes("f" + std::to_string(i), 3000 + i));
    }
    EXPECT_TRUE(breadcrumbs().empty());
    EXPECT_TRUE(CriFileSystem::shared()->getInstallList().empty()) << "a finished install clears itself";
}

// One way for a served file to disagree with what was listed for it. Either the server spoils the
// answer or the listed size is wrong.
struct MismatchCase {
    const char* name;
    Fault fault;
    bool sendChecksum;
    int sizeDelta;   // added to the true size in the expectation
    bool sendSize;
};

class InstallCheckTest : public CriFileInstallerTest, public ::testing::WithParamInterface<MismatchCase> {};

// The good file listed beside the bad one shows that one failed check does not stop the rest of
// the run.
TEST_P(InstallCheckTest, AFileFailingItsCheckIsRecordedReportedSavedAndNotLeft) {
    const MismatchCase& c = GetParam();
    const std::string good = bytes("res", 4096);
    server.setFault("/resource/bad.cpk", c.fault);
    // In the third case this is 4096 + 5 = 4101, while the served file is intact and its checksum
    // matches, so only the size check can catch it.
    const int size = c.sendSize ? static_cast<int>(good.size()) + c.sizeDelta : 0;
    offer(7, "bad.cpk", good, c.sendChecksum ? codec::md5Hex(good) : "", size);
    offerChecked(9, "ok.cpk", bytes("ok", 100));
    installer()->start();
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(installer()->isFinished()) << "a failed check is not an install error";
    EXPECT_FALSE(exists(local("bad.cpk"))) << "a file that failed its check must not stay to be bound";
    EXPECT_TRUE(exists(local("ok.cpk")));
    ASSERT_EQ(breadcrumbs().size(), 1u);
    // rfind with position 0 matches at the start only, so this is a prefix test: the breadcrumb
    // must begin with the failed id.
    EXPECT_EQ(breadcrumbs()[0].rfind("InstallErr 7 ", 0), 0u) << breadcrumbs()[0];
    // Each saved entry ends with a comma, the last one too. The size saved below is the listed
    // one, not the size that arrived.
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "7,");
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_SIZE), std::to_string(size) + ",");
    std::vector<std::string> md5s;
    LocalSaveData::shared()->loadRedownloadResourceMD5s(md5s);
    // A file without a checksum still gets an empty entry, which keeps the lists of ids, sizes and
    // checksums in step.
    EXPECT_EQ(md5s, std::vector<std::string>{c.sendChecksum ? codec::md5Hex(good) : ""});
    EXPECT_TRUE(CriFileSystem::shared()->getFailedIds().empty()) << "saved lists are emptied";
}

// ShortBody is listed without a checksum, so that the size alone has to reveal it.
INSTANTIATE_TEST_SUITE_P(Cases, InstallCheckTest,
                         ::testing::Values(MismatchCase{"WrongBytes", Fault::WrongBytes, true, 0, true},
                                           MismatchCase{"ShortBody", Fault::ShortBody, false, 0, true},
                                           MismatchCase{"MatchingChecksumWrongSize", Fault::None, true, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CriFileInstallerTest, TheBreadcrumbNamesIdComputedChecksumAndActualSize) {
    const std::string good = bytes("res", 1000);
    std::string served = good;
    // Repeats the server's WrongBytes change, a changed last byte, to work out the checksum the
    // installer must have computed. The length stays 1000, so the size in the breadcrumb equals
    // the listed one.
    served.back() = static_cast<char>(served.back() ^ 0x5a);
    server.setFault("/resource/bad.cpk", Fault::WrongBytes);
    offer(12, "bad.cpk", good, codec::md5Hex(good), 1000);
    installer()->start();
    ASSERT_TRUE(runToEnd());
    ASSERT_EQ(breadcrumbs().size(), 1u);
    EXPECT_EQ(breadcrumbs()[0], "InstallErr 12 " + codec::md5Hex(served) + " 1000");
}

TEST_F(CriFileInstallerTest, NoChecksumAndSizeZeroAlwaysPass) {
    server.setFault("/mst/a.csv", Fault::ShortBody);
    server.addFile("/mst/a.csv", "1,2,3\n4,5,6\n");
    // Nothing is known about this file, so half of its 12 bytes is accepted as complete: no
    // breadcrumb and no redownload entry.
    installer()->addLoadFile(local("a.csv"), server.url("/mst/a.csv"), "", 0, 0);
    installer()->start();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(installer()->isFinished());
    EXPECT_EQ(readAll(local("a.csv")), "1,2,3\n");
    EXPECT_TRUE(breadcrumbs().empty());
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "");
}

TEST_F(CriFileInstallerTest, BeforeTheLaunchIsReadyNoFileFailsAndNothingIsSaved) {
    // Undoes what SetUp switched on. While the user defaults are not ready a wrong checksum has no
    // effect, so the spoiled file stays on disk and no breadcrumb is left.
    setUserDefaultsReady(false);
    server.setFault("/resource/bad.cpk", Fault::WrongBytes);
    offerChecked(3, "bad.cpk", bytes("b", 200));
    installer()->start();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(exists(local("bad.cpk")));
    EXPECT_TRUE(breadcrumbs().empty());
}

// The first copy is not a retry, so a limit of 2 allows three requests. With one bad answer the
// second copy passes and the count stops at 2; with a limit of 1 and two bad answers both copies
// are used up and the file fails.
struct RetryCase {
    int retryMax;
    int faultyServes;   // how many answers are wrong before the right one (-1 all)
    int expectedRequests;
    bool passes;
};

class CheckRetryTest : public CriFileInstallerTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(CheckRetryTest, AFailedCheckCopiesAgainUpToTheLimit) {
    const RetryCase& c = GetParam();
    CriFileSystem::shared()->setRetryMax(c.retryMax);
    server.setFault("/resource/r.cpk", Fault::WrongBytes, c.faultyServes);
    offerChecked(5, "r.cpk", bytes("r", 500));
    installer()->start();
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(installer()->isFinished());
    EXPECT_EQ(server.requestCount("/resource/r.cpk"), c.expectedRequests);
    EXPECT_EQ(exists(local("r.cpk")), c.passes);
    // Only the final failure leaves a breadcrumb: three bad copies still give one.
    EXPECT_EQ(breadcrumbs().size(), c.passes ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckRetryTest,
                         ::testing::Values(RetryCase{0, -1, 1, false}, RetryCase{2, -1, 3, false},
                                           RetryCase{2, 1, 2, true}, RetryCase{1, 2, 2, false}));

TEST_F(CriFileInstallerTest, NegativeRetryLimitsAreIgnored) {
    CriFileSystem::shared()->setRetryMax(2);
    // The negative value must leave the earlier 2 in place, not reset it to 0.
    CriFileSystem::shared()->setRetryMax(-1);
    EXPECT_EQ(CriFileSystem::shared()->getRetryMax(), 2);
}

TEST_F(CriFileInstallerTest, AnHttpErrorHaltsEveryStepUntilRetryThenTheFileIsCopiedAgain) {
    offerChecked(1, "a.cpk", bytes("a", 300));
    offerChecked(2, "b.cpk", bytes("b", 300));
    offerChecked(3, "c.cpk", bytes("c", 300));
    offerChecked(4, "d.cpk", bytes("d", 300));
    // Fails just once, so the request made after retry succeeds.
    server.setFault("/resource/b.cpk", Fault::Status500, 1);
    installer()->start();
    ASSERT_TRUE(frames([] { return installer()->isError(); }));
    // In the install mode a transfer error also turns off the master download flag; the plain copy
    // mode leaves it alone, as a later test shows.
    EXPECT_FALSE(DownloadMstFileList::shared()->isDownloadSuccessFlg());
    const int finished = installer()->finishCount();
    // The count of finished files is taken before and after a hundred updates. If a halted
    // installer still moved on, it would change or b.cpk would be requested again.
    for (int i = 0; i < 100; ++i) installer()->update();
    EXPECT_TRUE(installer()->isError()) << "updates must do nothing while in error";
    EXPECT_EQ(installer()->finishCount(), finished);
    EXPECT_EQ(server.requestCount("/resource/b.cpk"), 1);
    EXPECT_FALSE(exists(local("b.cpk")));
    // The limit set by setRetryMax covers failed checks only. After a transfer error the caller
    // has to ask for the next attempt, and getRetryCnt counts those calls.
    installer()->retry();
    EXPECT_EQ(installer()->getRetryCnt(), 1);
    EXPECT_FALSE(installer()->isError());
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(installer()->isFinished());
    EXPECT_EQ(server.requestCount("/resource/b.cpk"), 2);
    for (const char* n : {"a.cpk", "b.cpk", "c.cpk", "d.cpk"}) EXPECT_TRUE(exists(local(n))) << n;
    EXPECT_EQ(server.requestCount("/resource/a.cpk"), 1) << "the others are not copied again";
}

TEST_F(CriFileInstallerTest, AConnectionDroppedMidFileLeavesNoFileUnderItsName) {
    const std::string content = bytes("big", 200000);
    offerChecked(8, "big.cpk", content);
    // Cuts the first transfer part way through 200000 bytes, so some data has already arrived when
    // the error comes.
    server.setFault("/resource/big.cpk", Fault::Drop, 1);
    // An older copy of the file must go too: the retry deletes it first.
    { std::ofstream(local("big.cpk")) << "old"; }
    installer()->start();
    ASSERT_TRUE(frames([] { return installer()->isError(); }));
    EXPECT_FALSE(exists(local("big.cpk")));
    // Data is collected under the .part name, which must be gone too, or a broken piece would stay
    // in storage.
    EXPECT_FALSE(exists(local("big.cpk") + ".part"));
    installer()->retry();
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(installer()->isFinished());
    EXPECT_EQ(readAll(local("big.cpk")), content);
}

TEST_F(CriFileInstallerTest, ProgressGrowsToOne) {
    // Sizes run from 20000 to 140000 bytes, 560000 in all, enough to catch the progress between
    // its two ends.
    for (int i = 1; i <= 7; ++i) offerChecked(i, "p" + std::to_string(i), bytes("p", 20000 * i));
    installer()->start();
    float last = installer()->getProgress();
    EXPECT_GE(last, 0.0f);
    bool wentUp = false;
    ASSERT_TRUE(frames([&] {
        const float p = installer()->getProgress();
        EXPECT_GE(p, last);
        // At least one value strictly between start and 1 is needed; a progress that jumped
        // straight from 0 to 1 would fail.
        if (p > last && p < 1.0f) wentUp = true;
        last = p;
        return installer()->isFinished();
    }));
    EXPECT_FLOAT_EQ(installer()->getProgress(), 1.0f);
    EXPECT_TRUE(wentUp);
}

// After an empty start the installer is neither running nor finished, so a caller waiting for
// isFinished must check that there is something to install. The HTTP device is not attached
// either.
TEST_F(CriFileInstallerTest, StartingAnEmptyListDoesNothing) {
    installer()->start();
    EXPECT_FALSE(installer()->isRunning());
    EXPECT_FALSE(installer()->isFinished());
    EXPECT_FALSE(criFs_IsHttpIoDeviceAttached());
}

TEST_F(CriFileInstallerTest, ClearDetachesTheDeviceAndDropsTheList) {
    offerChecked(1, "a.cpk", "x");
    server.hold();
    installer()->start();
    EXPECT_TRUE(criFs_IsHttpIoDeviceAttached());
    // Waits until the request has reached the server, so that clear really interrupts a copy under
    // way.
    ASSERT_TRUE(frames([&] { return server.heldCount() == 1; }));
    installer()->clear();
    // Let go only after clear: the late answer must not bring the file into being.
    server.release();
    EXPECT_FALSE(criFs_IsHttpIoDeviceAttached());
    EXPECT_FALSE(installer()->isRunning());
    EXPECT_EQ(installer()->getCount(), 0);
    EXPECT_FALSE(exists(local("a.cpk")));
}

TEST_F(CriFileInstallerTest, AnUnsafeLocalPathIsNeverDeletedNorWritten) {
    const std::string victim = storage.path() + "/keep/victim";
    engine::FileUtils::getInstance()->createDirectory(storage.path() + "/keep");
    { std::ofstream(victim) << "mine"; }
    server.addFile("/resource/x", "evil");
    // The path leads through ".." to the existing file. It must be refused before the old copy is
    // deleted and before any request goes out, hence the untouched content and the request count
    // of 0.
    installer()->addLoadFile(storage.path() + "/sub/../keep/victim", server.url("/resource/x"), "", 0, 44);
    installer()->start();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(readAll(victim), "mine");
    EXPECT_EQ(server.requestCount("/resource/x"), 0);
    EXPECT_TRUE(installer()->isError()) << "a refused copy is reported, never passed as installed";
}

TEST_F(CriFileInstallerTest, FailedIdsOfTheLastRunAreReadBackAtStart) {
    LocalSaveData::shared()->saveRedownloadResourceIDs({7, 9});
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "7,9,");
    std::vector<int> ids;
    LocalSaveData::shared()->loadRedownloadResourceIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{7, 9}));
    offerChecked(9, "nine", "9");
    offerChecked(10, "ten", "10");
    installer()->start();
    // Of the saved ids 7 and 9 only 9 is on the new list, and 10 is listed but never failed, so
    // the overlap is just 9.
    EXPECT_EQ(installer()->getRedownloadIds(), std::vector<int>{9});
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "") << "an install saves its lists, empty too";
}

TEST_F(CriFileInstallerTest, PlainCopyModeChecksSizesAtTheEndAndReturnsToModeZero) {
    installer()->setDownloadMode(CriFileInstaller::MODE_DOWNLOAD);
    server.setFault("/resource/s.cpk", Fault::ShortBody);
    // Neither checksum text could match, yet only the size matters in this mode. Half of the 1000
    // bytes arrive, so the breadcrumb reads 500 and, unlike in the install mode, carries no
    // checksum.
    offer(21, "s.cpk", bytes("s", 1000), "whatever", 1000);
    offer(22, "t.cpk", bytes("t", 10), "not-checked", 10);
    installer()->start();
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(installer()->isFinished());
    // The mode lasts for one finished run; a caller who wants plain copies again must set it
    // again.
    EXPECT_EQ(installer()->getDownloadMode(), CriFileInstaller::MODE_INSTALL);
    EXPECT_TRUE(exists(local("t.cpk"))) << "mode 1 compares no checksum";
    EXPECT_FALSE(exists(local("s.cpk")));
    EXPECT_EQ(breadcrumbs(), std::vector<std::string>{"InstallErr 21 500"});
    EXPECT_EQ(SaveUtils::loadUserDefaults(SAVE_KEY_REDOWNLOAD_RESOURCE_ID), "21,");
}

TEST_F(CriFileInstallerTest, PlainCopyModeHaltsOnErrorAndKeepsTheMasterFlag) {
    installer()->setDownloadMode(CriFileInstaller::MODE_DOWNLOAD);
    server.setFault("/resource/e", Fault::Status404, 1);
    offer(1, "e", "eee", "", 0);
    installer()->start();
    ASSERT_TRUE(frames([] { return installer()->isError(); }));
    // The flag is still true here, where the install mode would have cleared it.
    EXPECT_TRUE(DownloadMstFileList::shared()->isDownloadSuccessFlg());
    installer()->retry();
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(readAll(local("e")), "eee");
}

// Runs without the fixture, so it resets the shared installer itself, before and after. The text
// after the last double slash counts: "a//b//c.png" gives "c.png". A path without one gives an
// empty name, and so does an index outside the list.
TEST(CriFileInstallerNames, TheFileNameIsThePartAfterTheDoubleSlash) {
    CriFileInstaller* inst = CriFileInstaller::shared();
    inst->resetForTests();
    inst->addLoadFile("/data/dir//name.cpk", "u", "", 0, 1);
    inst->addLoadFile("/data/dir/name.cpk", "u", "", 0, 2);
    inst->addLoadFile("a//b//c.png", "u", "", 0, 3);
    EXPECT_EQ(inst->getFileName(0), "name.cpk");
    EXPECT_EQ(inst->getFileName(1), "");
    EXPECT_EQ(inst->getFileName(2), "c.png");
    EXPECT_EQ(inst->getFileName(3), "");
    EXPECT_EQ(inst->getFileName(-1), "");
    inst->resetForTests();
}

}  // namespace
