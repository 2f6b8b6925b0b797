// The initialisation over the demo data: the request to the in-process game
// server, the queue of missing master files, the download screen and the way
// on to the login (a stand-in registered for 20 here); and the queue rules.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "../scenekernel/KernelFixture.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "Cri/CriAtom.h"
#include "base/Settings.h"
#include "constants/TextConstants.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "player/MessageState.h"
#include "scene/ConnectEffectManager.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "gameserver/FixtureWriter.h"
#include "gameserver/GameServer.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DataMstManager.h"
#include "master/DownloadMstFile.h"
#include "master/MstFiles.h"
#include "master/VersionInfo.h"
#include "platform/UserDefault.h"
#include "protocol/HttpConnector.h"
#include "common/CommonUtils.h"
#include "scene/ConnectScene.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "startup/InitializeScene.h"
#include "startup/StartupScenes.h"

using namespace engine;

namespace {

// Without the environment variable the path is relative to the working directory: "replies"
// becomes tests/../demo/replies, so the test must then run from the directory that holds tests.
std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

// The connect scene shown while a request runs.
constexpr int kConnect = ConnectScene::SCENE_ID;

// Ends the road at 20 without a request of its own; the counts of received requests below rely on
// that.
class LoginStandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

class InitializeSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2init"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        CriFileSystem::shared()->setRetryMax(0);
        DataMstManager::shared()->entryMstDataLoader();
        registerStartupScenes();
        SceneUtils::registerGameScene(20, [](int) -> GameScene* { return new LoginStandIn(); });
    }
    void TearDown() override {
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
        UserDefault::resetForTests();
        _storage.close();
    }
    // The cast gives null both for a scene that is no GameScene and for no scene at all; -100 then
    // stands for neither screen, and initialise() skips it because it records positive ids.
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Runs an initialisation until the login runs; the scene ids entered.
    std::vector<int> initialise() {
        RefPtr<GameScene> scene(SceneUtils::getGameScene(15));
        if (running()) {
            director()->replaceScene(scene.get());
        } else {
            runScene(scene.get());
        }
        std::vector<int> entered;
        // The limit is wall-clock time, not a number of frames, because the replies and files come
        // over real loopback connections whose speed has nothing to do with the frames stepped.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            stepFrames(1);
            const int id = runningId();
            // A scene stays for many frames, so an id is noted when it differs from the last one
            // noted. 15, 15, connect, 15 gives 15, connect, 15: a return to a screen is kept.
            if (id > 0 && (entered.empty() || entered.back() != id)) entered.push_back(id);
            if (id == 20) break;
        }
        // When the time runs out the ids so far are returned without a failure here; the caller's
        // comparison then fails and shows how far the road went.
        return entered;
    }

    tv2test::HostStorageDir _storage;
};

TEST_F(InitializeSceneTest, TheQueueTakesMissingNonZeroVersionsOnceAndRefusesClimbingNames) {
    VersionInfoList* versions = VersionInfoList::shared();
    versions->removeAllObjects();
    versions->addObject("A_ZERO", "zeroFile", 0);
    versions->addObject("B_PRESENT", "present", 2);
    versions->addObject("C_MISSING", "missing", 3);
    versions->addObject("D_QUEUED", "queued", 4);
    versions->addObject("E_CLIMBS", "a/../../outside", 5);
    // Composed as "Ver6_../x.dat", which would pass a check of the composed name.
    versions->addObject("F_CLIMBS", "../x", 6);
    // Writes the file under its composed name, Ver2_present.dat, since presence is judged by name
    // and version together. A file of another version would not count.
    ASSERT_TRUE(CommonUtils::saveFile(mst_files::makeVersionedMstFileName("present", 2), "x"));
    // Queued beforehand, so that the call below meets a target that is already waiting and has to
    // leave it alone.
    DownloadMstFileList::shared()->addDownLoadMst("D_QUEUED", "queued", 4, 0);
    // The result counts what this call added. Of the six entries, A has version 0, B is on the
    // device, D is queued already, and E and F climb out, which leaves C.
    EXPECT_EQ(InitializeScene::queueMissingMasters(), 1);
    DownloadMstFileList* queue = DownloadMstFileList::shared();
    // D from before and C from the call; D holds index 0, so C is read at index 1.
    ASSERT_EQ(queue->getCount(), 2);
    EXPECT_EQ(queue->getObject(1)->getTargetName(), "C_MISSING");
    EXPECT_FALSE(queue->containsTarget("A_ZERO"));
    EXPECT_FALSE(queue->containsTarget("B_PRESENT"));
    EXPECT_FALSE(queue->containsTarget("E_CLIMBS")) << "a name that climbs out is never queued";
    EXPECT_FALSE(queue->containsTarget("F_CLIMBS")) << "the server's name is checked, not the composed one";
    EXPECT_TRUE(queue->isDownloadSuccessFlg());
}

// The demo data as the host serves it: the first start downloads every master
// file behind the download screen, the second finds them all and skips it.
TEST_F(InitializeSceneTest, AFirstStartDownloadsEveryMasterBehindTheScreenASecondSkipsIt) {
    gameserver::GameServer game;
    std::string why;
    // The number of replies loaded must equal the number of source files, so a fixture that cannot
    // be read fails here with its reason instead of later as an unanswered request.
    ASSERT_EQ(game.replyFromDirectory(demoDir("replies"), &why),
              static_cast<int>(gameserver::listFixtureSources(demoDir("replies")).size()))
        << why;
    ASSERT_TRUE(game.start());
    tv2test::LoopbackResourceServer resources;
    // A lower bound rather than an exact number: demo files may be added, but a wrong or empty
    // directory is caught before the run.
    ASSERT_GT(resources.addDirectory(demoDir("resource")), 100);
    ASSERT_TRUE(resources.start());
    ScopedSetting serverUrl("game.server_url", game.baseUrl());
    ScopedSetting resourceUrl("game.resource_url", resources.baseUrl());

    // 15 sends its request behind the connect scene, comes back and finds files missing, so 17
    // downloads them; back in 15 nothing is missing and the way to 20 opens.
    EXPECT_EQ(initialise(), (std::vector<int>{15, kConnect, 15, 17, 15, 20}));
    // One request in spite of the many downloads, because the master files come from the resource
    // server, which counts separately.
    EXPECT_EQ(game.receivedCount(), 1u);
    const int tables = static_cast<int>(DataMstManager::shared()->getRegisteredNames().size());
    int present = 0;
    for (int i = 0; i < VersionInfoList::shared()->getCount(); ++i) {
        VersionInfo* info = VersionInfoList::shared()->getObject(i);
        // Uses the queue's own measure of presence: a version above 0 and a file under the name
        // composed with that version.
        if (info && info->getVersion() > 0 &&
            CommonUtils::existsLocalFile(mst_files::makeVersionedMstFileName(info->getFileName(), info->getVersion())))
            ++present;
    }
    EXPECT_EQ(present, tables) << "every registered table's file is on the device";

    // The storage is still that of the first run, so the files are found. The request goes out
    // again all the same, which is why the count below rises to 2.
    EXPECT_EQ(initialise(), (std::vector<int>{15, kConnect, 15, 20})) << "nothing to download: no download screen";
    EXPECT_EQ(game.receivedCount(), 2u);
}

// The initialisation without its request or queue, to look at what it does
// once initialised: nothing sent, nothing queued, no way on to 20.
class QuietInitialize : public InitializeScene {
public:
    void initConnect() override {}
    void downloadFiles() override {}
    void updateEvent() override {}
};

TEST_F(InitializeSceneTest, InitialiseHidesTheFurnitureShowsTheConnectingOverlayAndPlaysTheQuestTopMusic) {
    // The sound library is started before the player is created, and at the end the player is
    // destroyed before the library is finalised.
    criAtomEx_Initialize(nullptr);
    AdxSoundPlayer::shared()->createPlayer();
    // The overlay is shared and may be left showing, so it is stopped and hidden first; its
    // visibility further down is then the scene's doing.
    ConnectEffectManager::shared()->stopAnime();
    ConnectEffectManager::shared()->setVisible(false);
    RefPtr<QuietInitialize> scene(new QuietInitialize());
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 10));
    EXPECT_EQ(AdxSoundPlayer::shared()->getPlayBgmPath(), BGM_INITIALIZE);
    EXPECT_EQ(scene->getHeader()->getStatus(), HFControllBase::NONE) << "no header";
    EXPECT_EQ(scene->getFooter()->getStatus(), HFControllBase::NONE) << "no footer";
    EXPECT_TRUE(ConnectEffectManager::shared()->isVisible());
    EXPECT_TRUE(LayerManager::getInstance()->get(LayerManager::LAYER_CONNECTING)->isVisible())
        << "the overlay's layer is shown";
    EXPECT_NE(ConnectEffectManager::shared()->getMaskSprite(), nullptr) << "with its mask";
    ConnectEffectManager::shared()->stopAnime();
    AdxSoundPlayer::destroyInstance();
    criAtomEx_Finalize();
}

TEST_F(InitializeSceneTest, TheNoticeBackIdStartsANewInitialisation) {
    int made = 0;
    // Replaces the factory for 15 with one that counts. The first scene is made directly and not
    // through the registry, so the count stays 0 until the notice is answered.
    SceneUtils::registerGameScene(15, [&made](int) -> GameScene* {
        ++made;
        auto* again = new QuietInitialize();
        return again;
    });
    RefPtr<QuietInitialize> scene(new QuietInitialize());
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 10));
    scene->noticeOK(MessageState::NOTICE_BACK);
    // The held reference keeps the old scene alive, so a new scene cannot be given its address and
    // the comparison of pointers is reliable.
    ASSERT_TRUE(stepUntil([&] { return running() != scene.get(); }, 120));
    EXPECT_EQ(made, 1) << "the factory built scene 15 again";
    EXPECT_EQ(runningId(), 15);
    EXPECT_NE(running(), scene.get());
}

}  // namespace
