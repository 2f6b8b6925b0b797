// The login over the demo data: the requests to the in-process game server,
// the master load, the resource check and the route out (stand-ins registered
// for 21, 51 and 1000 here).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "HostStorageDir.h"
#include "LoopbackResourceServer.h"
#include "base/Settings.h"
#include "gameserver/GameServer.h"
#include "lib/cri/CriFileInstaller.h"
#include "lib/cri/CriFileSystem.h"
#include "master/DataMstManager.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/UserInfo.h"
#include "protocol/HttpConnector.h"
#include "scene/CommonUtils.h"
#include "scene/LayerManager.h"
#include "scene/NoticeScene.h"
#include "scene/ScreenFader.h"
#include "scene/SceneUtils.h"
#include "startup/LoginScene.h"
#include "startup/StartupScenes.h"
#include "tutorial/TutorialManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

class StandIn : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

using States = std::vector<int>;

class LoginSceneTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2login"));
        UserDefault::resetForTests();
        setUserDefaultsReady(true);
        useView(640, 1136);
        LayerManager::getInstance()->init(LayerManager::LAYER_COUNT);
        CriFileInstaller::shared()->resetForTests();
        CriFileSystem::shared()->setRetryMax(0);
        HttpConnector::shared()->reset();
        VersionInfoList::clear();
        ResourceVersionMstList::shared()->removeAllObjects();
        UserInfo::shared()->setUserID("");
        TutorialManager::shared()->setEndOpening(true);
        DataMstManager::shared()->entryMstDataLoader();
        SceneUtils::clearRegistry();
        registerStartupScenes();
        for (int id : {21, 51, 1000}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new StandIn(); });

        std::string why;
        ASSERT_EQ(game.replyFromDirectory(demoDir("replies"), &why), 3) << why;
        ASSERT_TRUE(game.start());
        ASSERT_GT(resources.addDirectory(demoDir("resource")), 100);
        ASSERT_TRUE(resources.start());
        serverUrl = std::make_unique<ScopedSetting>("game.server_url", game.baseUrl());
        resourceUrl = std::make_unique<ScopedSetting>("game.resource_url", resources.baseUrl());

        // What a finished initialisation leaves: every master file on the
        // device at its version, the resource files of the demo, the
        // installer finished.
        std::map<std::string, int> versions;
        for (const auto& entry : fs::directory_iterator(demoDir("resource/mst"))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Ver", 0) != 0 || entry.path().extension() != ".dat") continue;
            const size_t cut = name.find('_');
            versions[name.substr(cut + 1, name.size() - cut - 5)] = std::stoi(name.substr(3, cut - 3));
            fs::copy_file(entry.path(), CommonUtils::getLocalPath(name));
        }
        for (const std::string& name : DataMstManager::shared()->getRegisteredNames()) {
            const std::string id = DataMstManager::shared()->findMstDataLoader(name)->getMstFileName();
            VersionInfoList::shared()->addObject(name, id, versions[id]);
        }
        // Every file the resource table lists, each served under its directory.
        for (const auto& dir : fs::directory_iterator(demoDir("resource"))) {
            if (!dir.is_directory() || dir.path().filename() == "mst") continue;
            for (const auto& entry : fs::directory_iterator(dir.path()))
                fs::copy_file(entry.path(), CommonUtils::getLocalPath(entry.path().filename().string()));
        }
        CriFileInstaller::shared()->setFinishFlg(true);
    }
    void TearDown() override {
        serverUrl.reset();
        resourceUrl.reset();
        SceneUtils::clearRegistry();
        HttpConnector::shared()->reset();
        CriFileInstaller::shared()->resetForTests();
        ResourceVersionMstList::shared()->removeAllObjects();
        VersionInfoList::clear();
        UserInfo::shared()->setUserID("");
        TutorialManager::shared()->setEndOpening(true);
        LayerManager::getInstance()->init(0);
        kerneltest::KernelFixture::TearDown();
        setUserDefaultsReady(false);
        UserDefault::resetForTests();
        _storage.close();
        game.stop();
        resources.stop();
    }
    int runningId() const {
        auto* g = dynamic_cast<GameScene*>(running());
        return g ? g->getMySceneID() : -100;
    }
    // Runs the login until it has left; its states and the screens entered.
    RefPtr<LoginScene> login(std::vector<int>* entered) {
        RefPtr<LoginScene> scene(dynamic_cast<LoginScene*>(SceneUtils::getGameScene(20)));
        runScene(scene.get());
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end) {
            stepFrames(1);
            if (scene->getNextSceneId() != 0 && ScreenFader::getInstance()->isFading()) fadedToBlack = true;
            const int id = runningId();
            if (id > 0 && (entered->empty() || entered->back() != id)) entered->push_back(id);
            if (id == 21 || id == 51 || id == 1000) break;
        }
        return scene;
    }

    // A fade ran between the login's choice of the next screen and its arrival.
    bool fadedToBlack = false;
    tv2test::HostStorageDir _storage;
    gameserver::GameServer game;
    tv2test::LoopbackResourceServer resources;
    std::unique_ptr<ScopedSetting> serverUrl;
    std::unique_ptr<ScopedSetting> resourceUrl;
};

TEST_F(LoginSceneTest, AnExistingPlayerWithNothingToDownloadGoesHome) {
    UserInfo::shared()->setUserID("100200300");
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getStateHistory(), (States{0, 1, 2, 4, 5, 6, 7, 8, 12, 16, 17, 19}));
    EXPECT_EQ(scene->getNextSceneId(), 1000);
    EXPECT_EQ(entered.back(), 1000);
    EXPECT_TRUE(fadedToBlack) << "home is entered through a fade to black";
    ASSERT_EQ(game.receivedCount(), 2u) << "user info, then the notice refresh";
    EXPECT_EQ(game.received()[0].requestId, "cTZ3W2JG");
    EXPECT_EQ(game.received()[1].requestId, "68pTQAJv");
    EXPECT_EQ(LocalSaveData::shared()->getLoginState(), 6);
    EXPECT_GT(ResourceMstList::shared()->getCount(), 0) << "the masters were loaded";
    for (int id : entered) EXPECT_NE(id, 17) << "no download screen";
}

TEST_F(LoginSceneTest, ANewPlayerSendsNoRequestAndGoesToTheTerms) {
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getStateHistory(), (States{0, 2, 6, 7, 8, 12, 16, 17, 19}));
    EXPECT_EQ(scene->getNextSceneId(), 21);
    EXPECT_EQ(game.receivedCount(), 0u);
    EXPECT_FALSE(scene->isProcessingScene());
}

TEST_F(LoginSceneTest, AResourceWithANewVersionIsFetchedAgainThoughPresent) {
    UserInfo::shared()->setUserID("100200300");
    ResourceVersionMstList::shared()->addObject(new ResourceVersionMst(901, 2, "", 0));
    fs::remove(CommonUtils::getLocalPath("demo_notes.txt"));
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getStateHistory(), (States{0, 1, 2, 4, 5, 6, 7, 8, 12, 14, 15, 16, 17, 19}));
    EXPECT_EQ(resources.requestCount("/resource/demo_welcome.txt"), 1) << "new version, file present";
    EXPECT_EQ(resources.requestCount("/resource/demo_notes.txt"), 1) << "file missing";
    EXPECT_TRUE(CommonUtils::existsLocalFile("demo_notes.txt"));
    EXPECT_EQ(ResourceVersionMstList::shared()->getCount(), 0) << "emptied once installed";
    EXPECT_EQ(scene->getNextSceneId(), 1000);
}

TEST_F(LoginSceneTest, AResourceNameThatClimbsOutIsNeverQueued) {
    ResourceMstList* table = ResourceMstList::shared();
    table->clear();
    struct Row {
        int id;
        const char* name;
    };
    for (const Row& row : {Row{1, "demo_welcome.txt"}, Row{2, "../outside.txt"}, Row{3, "a/../../b.png"},
                           Row{4, "fresh.png"}}) {
        auto* record = new ResourceMst();
        record->setResourceId(row.id);
        record->setResourceType(1);
        record->setFileName(row.name);
        record->setPath("resource");
        table->addObject(record);
    }
    CriFileInstaller::shared()->resetForTests();
    // 1 is present with no new version; 2 and 3 climb out; 4 is missing.
    EXPECT_EQ(LoginScene::queueResourceFiles(), 1);
    ASSERT_EQ(CriFileInstaller::shared()->getCount(), 1);
    EXPECT_EQ(CriFileInstaller::shared()->getList()[0].localPath, CommonUtils::getLocalPath("fresh.png"));
    table->clear();
}

TEST_F(LoginSceneTest, AnUnfinishedOpeningRoutesToTheTutorial) {
    UserInfo::shared()->setUserID("100200300");
    TutorialManager::shared()->setEndOpening(false);
    std::vector<int> entered;
    RefPtr<LoginScene> scene = login(&entered);
    EXPECT_EQ(scene->getNextSceneId(), 51);
    EXPECT_EQ(entered.back(), 51);
}

TEST_F(LoginSceneTest, AMasterThatFailsToLoadOpensTheNoticeWhoseOkReturnsToTheTitle) {
    UserInfo::shared()->setUserID("100200300");
    bool removed = false;
    for (const auto& entry : fs::directory_iterator(CommonUtils::getLocalPath(""))) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Ver", 0) == 0 && entry.path().extension() == ".dat") {
            removed = fs::remove(entry.path());
            break;
        }
    }
    ASSERT_TRUE(removed) << "a master file to lose";
    RefPtr<LoginScene> scene(dynamic_cast<LoginScene*>(SceneUtils::getGameScene(20)));
    runScene(scene.get());
    NoticeScene* notice = nullptr;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!notice && std::chrono::steady_clock::now() < end) {
        stepFrames(1);
        notice = dynamic_cast<NoticeScene*>(running());
    }
    ASSERT_NE(notice, nullptr) << "last login state " << scene->getState();
    EXPECT_EQ(scene->getState(), 11);
    EXPECT_EQ(notice->getDialogID(), LoginScene::NOTICE_MST_LOAD_FAILED);
    EXPECT_EQ(notice->getParentScene(), scene.get());
    for (int i = 0; i < 30; ++i) stepFrames(1);
    EXPECT_EQ(running(), notice) << "the notice opens once and stays until answered";
    notice->answerOk();
    EXPECT_TRUE(stepUntil([&] { return runningId() == 30; }, 120)) << "OK returns to the title";
    EXPECT_EQ(scene->getNextSceneId(), 0) << "the login never went on";
}

}  // namespace
