// The download screen over a real install from the loopback resource server:
// retries a second of frame time apart, the notice at the fourth failure in
// a row with no frame blocking, and the pop 20 frames after the finish.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "../scenekernel/KernelFixture.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DownloadMstFile.h"
#include "platform/UserDefault.h"
#include "scene/LayerManager.h"
#include "startup/InitialDownloadScene.h"

using namespace engine;
using tv2test::LoopbackResourceServer;

namespace {

class RecordingDownloadScene : public InitialDownloadScene {
public:
    void openConnectErrorNotice() override {
        ++notices;
        retriesAtNotice = CriFileInstaller::shared()->getRetryCnt();
    }
    int notices = 0;
    int retriesAtNotice = -1;
};

class BaseScreen : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class InitialDownloadSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2initdl"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        installer()->resetForTests();
        CriFileSystem::shared()->setRetryMax(0);
        DownloadMstFileList::shared()->setDownloadSuccessFlg(true);
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        installer()->resetForTests();
        server.stop();
        LayerManager::getInstance()->init(0);
        kerneltest::KernelFixture::TearDown();
        setUserDefaultsReady(false);
        UserDefault::resetForTests();
        _storage.close();
    }
    static CriFileInstaller* installer() { return CriFileInstaller::shared(); }
    void offer(int id, const std::string& name, const std::string& content) {
        server.addFile("/mst/" + name, content);
        installer()->addLoadFile(_storage.path() + "/" + name, server.url("/mst/" + name), "", 0, id);
    }
    // One frame; the longest frame seen, in wall seconds.
    void frame() {
        const auto start = std::chrono::steady_clock::now();
        stepFrames(1);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (took > longestFrame) longestFrame = took;
    }

    tv2test::HostStorageDir _storage;
    LoopbackResourceServer server;
    double longestFrame = 0;
};

TEST_F(InitialDownloadSceneTest, TheFourthFailureInARowOpensTheNoticeAfterThreeTimedRetriesAndNoFrameBlocks) {
    offer(1, "Ver1_a.dat", "abc");
    server.setFault("/mst/Ver1_a.dat", LoopbackResourceServer::Fault::Status500, -1);
    installer()->start(6, 3);
    RefPtr<RecordingDownloadScene> scene(new RecordingDownloadScene());
    scene->setParam(2);
    runScene(scene.get());
    int frames = 0;
    int lastRetries = 0;
    int framesAtLastRetry = 0;
    int shortestGap = 1 << 30;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (scene->notices == 0 && std::chrono::steady_clock::now() < end) {
        frame();
        ++frames;
        if (installer()->getRetryCnt() != lastRetries) {
            lastRetries = installer()->getRetryCnt();
            if (framesAtLastRetry > 0 && frames - framesAtLastRetry < shortestGap) shortestGap = frames - framesAtLastRetry;
            framesAtLastRetry = frames;
        }
    }
    ASSERT_EQ(scene->notices, 1) << "after " << frames << " frames, " << installer()->getRetryCnt() << " retries";
    EXPECT_EQ(scene->retriesAtNotice, 3) << "the fourth failure opens the notice instead of a fourth retry";
    EXPECT_EQ(scene->getRetryCount(), 0) << "the count starts again after the notice";
    EXPECT_GE(shortestGap, 60) << "a second of frame time between retries";
    EXPECT_LT(longestFrame, 0.5) << "a retry wait must not block the frame";
    EXPECT_FALSE(scene->isClosing());
}

TEST_F(InitialDownloadSceneTest, AFinishedInstallPopsTwentyFramesLaterWithOneHundredPercent) {
    offer(1, "Ver1_a.dat", "abc");
    offer(2, "Ver1_b.dat", "defg");
    installer()->start(6, 3);
    RefPtr<BaseScreen> base(new BaseScreen());
    runScene(base.get());
    ASSERT_TRUE(stepUntil([&] { return base->isInitialized(); }, 10));
    RefPtr<InitialDownloadScene> scene(InitialDownloadScene::create());
    scene->setParam(2);
    base->pushScene(scene.get(), false);
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 10));
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!scene->isClosing() && std::chrono::steady_clock::now() < end) frame();
    ASSERT_TRUE(scene->isClosing());
    EXPECT_EQ(scene->getPercentText(), "100%");
    for (int i = 0; i < InitialDownloadScene::CLOSE_FRAMES - 1; ++i) frame();
    EXPECT_EQ(running(), scene.get()) << "still counting down";
    EXPECT_TRUE(stepUntil([&] { return running() == base.get(); }, 10)) << "popped back to the pushing scene";
}

}  // namespace
