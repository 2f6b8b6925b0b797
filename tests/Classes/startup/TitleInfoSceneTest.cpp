// The title menu's re-download: after the confirmation one update waits,
// the next resets the saved versions, deletes the downloaded data and
// returns to the title (a stand-in registered for 30 here).
#include <gtest/gtest.h>

#include "../scenekernel/KernelFixture.h"
#include "HostStorageDir.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "scene/CommonUtils.h"
#include "scene/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/StartupScenes.h"
#include "startup/TitleInfoScene.h"

using namespace engine;

namespace {

class TitleStandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class TitleInfoSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2titleinfo"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        SceneUtils::clearRegistry();
        registerStartupScenes();
        SceneUtils::registerGameScene(30, [](int) -> GameScene* { return new TitleStandIn(); });
        VersionInfoList::clear();
        ResourceMstList::shared()->clear();
        DataMstManager::shared()->entryMstDataLoader();
        // A player who has downloaded: parent versions saved, a master file on disk.
        VersionInfoList::shared()->setParentMstVersion(12);
        ResourceVersionMstList::shared()->setParentResourceVersion(34);
        LocalSaveData::shared()->saveParentMstVersion();
        LocalSaveData::shared()->saveParentResourceVersion();
        ASSERT_TRUE(CommonUtils::saveFile("Ver3_hdt2N6mr.dat", "x"));
        ASSERT_TRUE(CommonUtils::saveFile("notes.txt", "kept"));

        scene = dynamic_cast<TitleInfoScene*>(SceneUtils::getGameScene(31));
        ASSERT_TRUE(scene);
        scene->setParam(true);
        runScene(scene.get());
        ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 10));
    }
    void TearDown() override {
        scene = nullptr;
        SceneUtils::clearRegistry();
        ResourceMstList::shared()->clear();
        VersionInfoList::clear();
        LayerManager::getInstance()->init(0);
        kerneltest::KernelFixture::TearDown();
        UserDefault::resetForTests();
        _storage.close();
    }
    static int savedParentMstVersion() {
        VersionInfoList::shared()->setParentMstVersion(-1);
        LocalSaveData::shared()->loadParentMstVersion();
        return VersionInfoList::shared()->getParentMstVersion();
    }
    static int savedParentResourceVersion() {
        ResourceVersionMstList::shared()->setParentResourceVersion(-1);
        LocalSaveData::shared()->loadParentResourceVersion();
        return ResourceVersionMstList::shared()->getParentResourceVersion();
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }

    tv2test::HostStorageDir _storage;
    RefPtr<TitleInfoScene> scene;
};

TEST_F(TitleInfoSceneTest, TheConfirmedRedownloadWaitsAnUpdateThenResetsDeletesAndReturnsToTheTitle) {
    scene->confirmAnswerYes(TitleInfoScene::CONFIRM_REDOWNLOAD);
    stepFrames(1);
    EXPECT_TRUE(scene->isRedownloadPending()) << "the wait message's update";
    EXPECT_TRUE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat"));
    EXPECT_EQ(savedParentMstVersion(), 12);
    stepFrames(1);
    EXPECT_FALSE(scene->isRedownloadPending());
    EXPECT_EQ(savedParentMstVersion(), 0);
    EXPECT_EQ(savedParentResourceVersion(), 0);
    EXPECT_FALSE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat")) << "the downloaded master file is fetched again";
    EXPECT_TRUE(CommonUtils::existsLocalFile("notes.txt"));
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 5));
}

TEST_F(TitleInfoSceneTest, ARefusedRedownloadResetsNothing) {
    scene->confirmAnswerNo(TitleInfoScene::CONFIRM_REDOWNLOAD);
    stepFrames(3);
    EXPECT_FALSE(scene->isRedownloadPending());
    EXPECT_EQ(savedParentMstVersion(), 12);
    EXPECT_EQ(savedParentResourceVersion(), 34);
    EXPECT_TRUE(CommonUtils::existsLocalFile("Ver3_hdt2N6mr.dat"));
    EXPECT_EQ(runningId(), 31);
}

}  // namespace
