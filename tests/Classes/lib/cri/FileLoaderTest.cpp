/*
 * Runs the download queue against a loopback HTTP server and checks the requests the server saw,
 * the files written and the state of queue and jobs. A test adds paths and then calls frame(),
 * which updates the queue, waits for the transfers and runs their completions on the main thread.
 * Resend delays and pauses are measured on a fixed engine clock, which a test moves on by hand.
 * The last test covers FileCrypt alone, without server or queue.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../../common/DeviceFixture.h"
#include "LoopbackResourceServer.h"
#include "base/Settings.h"
#include "master/VersionInfo.h"
#include "network/HttpClient.h"
#include "lib/cri/AsyncFileLoad.h"
#include "common/FileCrypt.h"
#include "lib/cri/FileLoader.h"

namespace {

using tv2test::LoopbackResourceServer;
using Fault = LoopbackResourceServer::Fault;

class FileLoaderTest : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ASSERT_TRUE(server.start());
        resourceUrl = std::make_unique<engine::ScopedSetting>("game.resource_url", server.baseUrl());
        // This is the 12 in the ?v=12 that the expected request targets end in.
        VersionInfoList::shared()->addObject("F_CDN", "", 12);
        engine::Clock::setFixedTime(1700000000000);
    }
    void TearDown() override {
        // The queue is reset first so that it starts nothing more; transfers under way then finish
        // and their completions run while the server is still up.
        loader()->resetForTests();
        engine::network::HttpClient::getInstance()->waitForIdle(10);
        drainMainThread();
        resourceUrl.reset();
        server.stop();
        DeviceFixture::TearDown();
    }
    static FileLoader* loader() { return FileLoader::shared(); }
    // One frame: the queue's update, the transfers it started, their completions.
    void frame() {
        loader()->update();
        // Completions are queued for the main thread, so draining before the transfers are idle
        // could miss one.
        ASSERT_TRUE(engine::network::HttpClient::getInstance()->waitForIdle(10));
        drainMainThread();
    }
    std::string written(const std::string& name) const {
        return engine::FileUtils::getInstance()->getStringFromFile(dir() + name);
    }

    LoopbackResourceServer server;
    std::unique_ptr<engine::ScopedSetting> resourceUrl;
};

TEST_F(FileLoaderTest, FetchesThePathWithTheCdnVersionFromTheResourceBase) {
    server.addFile("/a/b.png", "picture");
    loader()->addLoadFile("a/b.png", false);
    frame();
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/a/b.png?v=12"});
    EXPECT_TRUE(loader()->isFinished());
    EXPECT_FALSE(loader()->isError());
    EXPECT_EQ(written("b.png"), "picture");
}

TEST_F(FileLoaderTest, AFullUrlOnlyGetsTheVersionAppended) {
    // A path gets the resource base in front and the version behind, a full URL just the version.
    // The file is stored under the last part of the path, here y.bin.
    EXPECT_EQ(AsyncFileLoad::getFullpath("https://cdn.example/x/y.bin"), "https://cdn.example/x/y.bin?v=12");
    EXPECT_EQ(AsyncFileLoad::getFullpath("a/b.png"), server.baseUrl() + "a/b.png?v=12");
    server.addFile("/x/y.bin", "y");
    loader()->addLoadFile(server.url("/x/y.bin"), false);
    frame();
    EXPECT_EQ(server.targets(), std::vector<std::string>{"/x/y.bin?v=12"});
    EXPECT_EQ(written("y.bin"), "y");
}

TEST_F(FileLoaderTest, TheEncodeFlagWritesTheBytesThroughFileCrypt) {
    const std::string body = "0123456789abcdefghij";
    server.addFile("/e.dat", body);
    loader()->addLoadFile("e.dat", true);
    frame();
    std::string expected = body;
    FileCrypt::encode(expected.data(), expected.size());
    EXPECT_EQ(written("e.dat"), expected);
}

TEST_F(FileLoaderTest, AddingThePathTwiceKeepsOneJob) {
    loader()->addLoadFile("a.png", false);
    loader()->addLoadFile("a.png", true);
    loader()->addLoadFile("b.png", false);
    EXPECT_EQ(loader()->count(), 2);
    // The first job stands as it was added: the second call's true for encoding is not taken over.
    EXPECT_FALSE(loader()->getJob(0)->getEncodeFlg());
}

TEST_F(FileLoaderTest, ResendsThreeTimesOnATimerWithoutBlockingThenReports) {
    server.addFile("/f.png", "f");
    server.setFault("/f.png", Fault::Status500);
    loader()->addLoadFile("f.png", false);
    frame();
    EXPECT_EQ(server.requestCount("/f.png"), 1);
    // Each round covers one automatic resend. At the start of round n the server has seen n
    // requests; five frames on a standing clock leave it so, and once kResendDelayMs has passed
    // there are n + 1. After round three that makes four: the first send and three resends.
    for (int resend = 1; resend <= 3; ++resend) {
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < 5; ++i) frame();  // the clock stands still: nothing is resent
        EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(900)) << "a frame blocked";
        EXPECT_EQ(server.requestCount("/f.png"), resend);
        EXPECT_FALSE(loader()->isError()) << "still resending on its own";
        engine::Clock::advanceFixedTime(FileLoader::kResendDelayMs);
        frame();
        frame();
        EXPECT_EQ(server.requestCount("/f.png"), resend + 1);
    }
    EXPECT_TRUE(loader()->isError());
    EXPECT_FALSE(loader()->getErrorMessage().empty());
    engine::Clock::advanceFixedTime(10 * FileLoader::kResendDelayMs);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(server.requestCount("/f.png"), 4) << "after three resends the screen decides";
    server.setFault("/f.png", Fault::None);
    loader()->retry();
    // The count covers calls to retry(), not the three automatic resends before it.
    EXPECT_EQ(loader()->getRetryCnt(), 1);
    frame();
    EXPECT_EQ(server.requestCount("/f.png"), 5);
    EXPECT_FALSE(loader()->isError());
    EXPECT_TRUE(loader()->isFinished());
    EXPECT_EQ(written("f.png"), "f");
}

TEST_F(FileLoaderTest, OneJobIsInFlightAtATime) {
    server.addFile("/1", "1");
    server.addFile("/2", "2");
    server.hold();
    loader()->addLoadFile("1", false);
    loader()->addLoadFile("2", false);
    // update() is called directly here, since frame() would wait for a transfer that the server is
    // holding back.
    loader()->update();
    loader()->update();
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.heldCount() < 1 && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    EXPECT_TRUE(loader()->isConnect());
    loader()->update();
    EXPECT_EQ(server.requestCount("/2"), 0);
    EXPECT_FALSE(loader()->getJob(1)->isConnect());
    server.release();
    ASSERT_TRUE(engine::network::HttpClient::getInstance()->waitForIdle(10));
    drainMainThread();
    frame();
    EXPECT_EQ(server.targets(), (std::vector<std::string>{"/1?v=12", "/2?v=12"}));
    EXPECT_TRUE(loader()->isFinished());
    EXPECT_EQ(loader()->finishCount(), 2);
}

TEST_F(FileLoaderTest, LowMemoryLowersTheLimitToOneJob) {
    loader()->setLimit(3);
    EXPECT_EQ(loader()->currentLimit(), 3);
    FileLoader::setIos8Flg(true);
    // With the flag set, 10 MiB free brings the limit down to 1, while 60 MiB leaves the 3 that
    // was set.
    host().setAvailableMemory(10LL * 1048576);
    EXPECT_EQ(loader()->currentLimit(), 1);
    host().setAvailableMemory(60LL * 1048576);
    EXPECT_EQ(loader()->currentLimit(), 3);
    // Without the host the memory query falls back to 1 GiB, which counts as plenty, so the limit
    // stays at 3.
    host().uninstall();
    EXPECT_EQ(callGetAvailableMemory(), 1073741824) << "a missing method reads as 1 GiB";
    EXPECT_EQ(loader()->currentLimit(), 3);
}

TEST_F(FileLoaderTest, AFailedWriteIsAnErrorNotASuccess) {
    server.addFile("/d/blocked", "bytes");
    // A directory under the target name makes the write fail although the download itself
    // succeeds.
    ASSERT_TRUE(engine::FileUtils::getInstance()->createDirectory(dir() + "blocked"));
    loader()->addLoadFile("d/blocked", false);
    frame();
    AsyncFileLoad* job = loader()->getJob(0);
    EXPECT_TRUE(job->isFinished());
    EXPECT_TRUE(job->isError());
    EXPECT_EQ(job->getErrorMessage(), "cannot write blocked");
}

TEST_F(FileLoaderTest, ADownloadedNameThatClimbsIsRefused) {
    // The name to store under would be the last path part, "..", which points out of the
    // directory.
    server.addFile("/x/..", "bytes");
    loader()->addLoadFile("x/..", false);
    frame();
    EXPECT_TRUE(loader()->getJob(0)->isError());
}

TEST_F(FileLoaderTest, ThePeriodicPauseHoldsNewJobsForASecondWithoutBlocking) {
    server.addFile("/a", "a");
    server.addFile("/b", "b");
    host().setAvailableMemory(1LL << 30);
    FileLoader::setIos8Flg(true);
    loader()->addLoadFile("a", false);
    frame();
    // The frame() above counted as the first update, so the loop runs kPauseEveryFrames - 1 more
    // and the pause is due when b is added.
    for (int i = 1; i < FileLoader::kPauseEveryFrames; ++i) loader()->update();
    loader()->addLoadFile("b", false);
    frame();
    EXPECT_EQ(server.requestCount("/b"), 0);
    engine::Clock::advanceFixedTime(1000);
    frame();
    EXPECT_EQ(server.requestCount("/b"), 1);
}

TEST_F(FileLoaderTest, NothingIsSentWhileStopped) {
    loader()->addLoadFile("a", false);
    loader()->setConnectStartFlg(false);
    frame();
    EXPECT_EQ(server.targets().size(), 0u);
    // clear() drops the waiting job and also lifts the stop, so the queue runs again.
    loader()->clear();
    EXPECT_TRUE(loader()->isRunning());
    EXPECT_TRUE(loader()->isFinished()) << "an empty queue has finished";
}

struct CryptCase {
    size_t index;
    uint8_t plain;
    uint8_t encoded;
};

TEST(FileCryptTest, ShiftsEachByteByTheSquareOfItsIndex) {
    // The square is added modulo 256. Index 17: 289 leaves 33, and 250 + 33 = 283 leaves 27. The
    // squares of 16 and 256 are multiples of 256, so those bytes stay as they are.
    const std::vector<CryptCase> cases = {
        {0, 10, 10}, {1, 10, 11}, {2, 10, 14}, {15, 0, 225}, {16, 77, 77}, {17, 250, 27}, {256, 9, 9}, {257, 255, 0},
    };
    std::vector<uint8_t> buffer(300, 0);
    for (const CryptCase& c : cases) buffer[c.index] = c.plain;
    std::vector<uint8_t> original = buffer;
    EXPECT_EQ(FileCrypt::encode(buffer.data(), buffer.size()), buffer.data());
    for (const CryptCase& c : cases) EXPECT_EQ(buffer[c.index], c.encoded) << "byte " << c.index;
    FileCrypt::decode(buffer.data(), buffer.size());
    EXPECT_EQ(buffer, original);
}

}  // namespace
