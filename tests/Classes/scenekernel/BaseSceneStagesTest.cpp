/*
 * Follows a scene from its first entry to its initialization and checks the order of the hooks and
 * what can hold them up. A recording scene logs each hook, and the tests compare the log with the
 * full list or count single entries. The holds covered are a refused result check, an exiting
 * scene, a request waiting behind the connect scene and an owed rank-up. The connect tests use a
 * real HTTP exchange with a local server whose reply is held back until the test lets it go. The
 * last two tests cover the shared texture loader and who owns a new scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TempWritableDir.h"
#include "KernelFixture.h"
#include "LoopbackHttpServer.h"
#include "network/HttpClient.h"
#include "protocol/BaseRequest.h"
#include "protocol/GameResponseParser.h"
#include "protocol/HttpConnector.h"
#include "scene/ConnectScene.h"
#include "scene/RankupScene.h"
#include "scene/StartupScene.h"

namespace {

using engine::RefPtr;
using kerneltest::RecordingScene;
using Calls = std::vector<std::string>;

// The order is the rule under test. Loading comes before the result check, and initialize comes
// after it, so a refused check leaves a scene loaded but not initialized.
const Calls kAllStages = {"visible",           "initConnect",  "downloadMstFiles",   "loadMstFiles",
                          "downloadResFiles",  "loadResFiles", "downloadFiles",      "initializeResource",
                          "loadFiles",         "checkConnectResult", "initialize", "onSceneInitialize"};

class StagesTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        KernelFixture::SetUp();
        useView(640, 1136);
    }
    // Runs the scene as the first one and lets it enter.
    template <class S>
    S* start(S* scene) {
        // One frame is enough for all stages when nothing has to be waited for. The creation
        // reference is dropped at the end of that frame, so from then on the scene manager keeps
        // the scene alive until the caller puts the returned pointer into a RefPtr.
        SceneManager::getInstance()->runWithScene(scene);
        stepFrames(1);
        return scene;
    }
};

using Screen = RecordingScene<GameScene>;

TEST_F(StagesTest, ASceneWithNothingToWaitForRunsEveryHookOnceInOrder) {
    RefPtr<Screen> scene(start(new Screen()));
    EXPECT_EQ(scene->calls, kAllStages);
    EXPECT_TRUE(scene->isInitialized());
    // Later entries only say they are visible.
    stepFrames(10);
    scene->onExit();
    scene->onEnter();
    EXPECT_EQ(scene->count("visible"), 2);
    EXPECT_EQ(scene->count("invisible"), 1);
    // The second exit and entry add one "invisible" and one "visible" to the 12 hooks, 14 in all;
    // no loading stage is repeated.
    EXPECT_EQ(scene->calls.size(), kAllStages.size() + 2);
}

TEST_F(StagesTest, ARefusedResultCheckLeavesTheSceneForTheNextEntry) {
    auto* raw = new Screen();
    // This has to be set before start, because the check already runs during the first entry.
    raw->checkResult = false;
    RefPtr<Screen> scene(start(raw));
    EXPECT_FALSE(scene->isInitialized());
    EXPECT_EQ(scene->count("initialize"), 0);
    scene->checkResult = true;
    scene->onExit();
    scene->onEnter();
    EXPECT_TRUE(scene->isInitialized());
    EXPECT_EQ(scene->count("checkConnectResult"), 2);
    // The second entry goes on from the result check: that hook has run twice, but the files were
    // loaded just once.
    EXPECT_EQ(scene->count("loadFiles"), 1);
}

class ExitingScreen : public Screen {
public:
    bool isExitScene() const override { return true; }
};

TEST_F(StagesTest, AnExitingSceneNeverInitialises) {
    RefPtr<ExitingScreen> scene(start(new ExitingScreen()));
    EXPECT_FALSE(scene->isInitialized());
    EXPECT_EQ(scene->count("initialize"), 0);
    // The result is still asked for, so the exit is looked at after the check and blocks just the
    // initialization.
    EXPECT_EQ(scene->count("checkConnectResult"), 1);
}

class NoCheckScreen : public Screen {
public:
    bool isCheckConnectResult() const override { return false; }
};

TEST_F(StagesTest, WithoutTheCheckTheResultIsNotAskedFor) {
    RefPtr<NoCheckScreen> scene(start(new NoCheckScreen()));
    EXPECT_EQ(scene->count("checkConnectResult"), 0);
    EXPECT_TRUE(scene->isInitialized());
}

// ------------------------------------------------------------ connect stage

class ProbeRequest : public BaseRequest {
public:
    std::string getRequestID() const override { return "cTZ3W2JG"; }

protected:
    void createBody() override {}
};

class AcceptingParser : public ResponseParser {
public:
    int parsed = 0;
    // The comma expression counts the call and then returns true. Both overloads count, so the
    // test doesn't depend on which one the connector uses.
    bool parse(const std::string&, const std::string&) override { return ++parsed, true; }
    bool parse(const std::string&, BaseRequest*) override { return ++parsed, true; }
    int addParseResponseAsync(const std::string&, BaseRequest*) override { return 0; }
};

// A screen whose first request waits behind the connect scene.
class ConnectingScreen : public Screen {
public:
    std::string baseUrl;
    ResponseParser* parser = nullptr;
    ConnectingScreen() { setUseConnectScene(true); }
    void initConnect() override {
        // The hook is logged first and the scene is marked as connecting before the request
        // starts, so the stages see a pending connection as soon as this hook returns.
        Screen::initConnect();
        setConnecting(true);
        HttpConnector::shared()->start(baseUrl, "/probe.php", new ProbeRequest(), parser);
    }
};

class ConnectStageTest : public StagesTest {
protected:
    void SetUp() override {
        StagesTest::SetUp();
        // The connector keeps its cookies in the writable directory.
        ASSERT_NO_FATAL_FAILURE(storage.open("StagesTest_cookies"));
        // The handler runs on a server thread, hence the atomic flag. Holding the reply keeps the
        // connect scene on screen long enough to be examined.
        server.Post(".*", [this](const httplib::Request&, httplib::Response& res) {
            // Held until the test lets the reply go.
            while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            res.set_content("reply", "text/plain");
        });
        ASSERT_TRUE(server.start());
        parser = new AcceptingParser();
    }
    void TearDown() override {
        // The flag comes first, or a held handler would go on looping while the server is being
        // stopped. The parser is released after the connector and the client are down, because a
        // request may still use the plain pointer to it.
        release = true;
        HttpConnector::shared()->reset();
        engine::network::HttpClient::destroyInstance();
        server.stop();
        parser->release();
        storage.close();
        StagesTest::TearDown();
    }
    bool pumpUntil(const std::function<bool()>& done, double seconds = 5.0) {
        // The limit is real time, not a number of frames as in stepUntil, because the reply
        // arrives over a socket from another thread. The short sleep gives that thread time to
        // work. On timeout the result is false and the caller's assert reports it.
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    tv2test::LoopbackHttpServer server;
    tv2test::TempWritableDir storage;
    std::atomic<bool> release{false};
    AcceptingParser* parser = nullptr;
};

TEST_F(ConnectStageTest, TheFirstRequestPushesTheConnectSceneAndStageTwoFollowsThePop) {
    auto* raw = new ConnectingScreen();
    raw->baseUrl = server.baseUrl() + "/";
    raw->parser = parser;
    RefPtr<ConnectingScreen> scene(start(raw));
    // The log stops after initConnect: the download and load stages wait for the reply.
    EXPECT_EQ(scene->calls, (Calls{"visible", "initConnect"}));
    EXPECT_TRUE(scene->isNeedConnect());

    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ConnectScene*>(running()) != nullptr; }, 10));
    auto* connect = static_cast<ConnectScene*>(running());
    EXPECT_EQ(connect->getParentScene(), scene.get());
    EXPECT_TRUE(connect->isSkipAnimationWait());
    EXPECT_FALSE(connect->isReleaseArchivesOnExit());
    // The screen below left without its own exit handling.
    EXPECT_EQ(scene->count("invisible"), 0);
    stepFrames(5);
    EXPECT_EQ(running(), connect);  // still waiting for the reply

    release = true;
    ASSERT_TRUE(pumpUntil([&] { return running() == scene.get(); }));
    EXPECT_EQ(parser->parsed, 1);
    // The second "visible" marks the return from the connect scene. The stages then go on with
    // downloadMstFiles, and initConnect isn't run again, which would send a second request.
    EXPECT_EQ(scene->calls, (Calls{"visible", "initConnect", "visible", "downloadMstFiles", "loadMstFiles",
                                   "downloadResFiles", "loadResFiles", "downloadFiles", "initializeResource",
                                   "loadFiles", "checkConnectResult", "initialize", "onSceneInitialize"}));
    EXPECT_FALSE(scene->isConnecting());
    EXPECT_EQ(HttpConnector::shared()->count(), 0);  // the result check let the request go
}

TEST_F(ConnectStageTest, WithoutTheConnectSceneOptionTheStagesGoOn) {
    auto* raw = new ConnectingScreen();
    raw->setUseConnectScene(false);
    raw->baseUrl = server.baseUrl() + "/";
    raw->parser = parser;
    RefPtr<ConnectingScreen> scene(start(raw));
    // The reply is still held at this point, so the full list shows that the stages don't wait for
    // the request when the option is off.
    EXPECT_EQ(scene->calls, kAllStages);
}

// ------------------------------------------------------------ rank-up stage

class RankupTest : public StagesTest {
protected:
    void SetUp() override {
        StagesTest::SetUp();
        // The flag is raised before a scene is started, because it is looked at during entry.
        UserTeamInfo::shared()->setRankupFlg(true);
    }
    void tap() {
        engine::TouchInput::getInstance()->tap(engine::Vec2(320, 500), 7);
    }
    static bool rankupOwed() { return UserTeamInfo::shared()->getRankupFlg(); }
};

TEST_F(RankupTest, EveryEntryOfAScreenShowsTheOwedRankUpFirst) {
    RefPtr<Screen> scene(start(new Screen()));
    // The files are loaded but initialize hasn't run, so the rank-up comes in between these two.
    EXPECT_FALSE(scene->isInitialized());
    EXPECT_EQ(scene->count("loadFiles"), 1);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<RankupScene*>(running()) != nullptr; }, 10));

    tap();
    // The tap itself clears the flag, before the scene has been popped. Otherwise the screen below
    // would show the rank-up again on its return.
    EXPECT_FALSE(rankupOwed());
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 10));
    EXPECT_TRUE(scene->isInitialized());
    EXPECT_EQ(scene->count("initialize"), 1);

    // Ranked up again while a pushed screen is open: back on the screen, the
    // rank-up comes first once more.
    scene->pushScene(new StartupScene(), false);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<StartupScene*>(running()) != nullptr; }, 10));
    UserTeamInfo::shared()->setRankupFlg(true);
    static_cast<GameScene*>(running())->popScene();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<RankupScene*>(running()) != nullptr; }, 10));
    tap();
    ASSERT_TRUE(stepUntil([&] { return running() == scene.get(); }, 10));
    EXPECT_EQ(scene->count("initialize"), 1);
    // The four entries are the first start, the return from the first rank-up, the return from the
    // pushed screen and the return from the second rank-up. Through all of them initialize ran
    // once.
    EXPECT_EQ(scene->count("visible"), 4);
}

TEST_F(RankupTest, TheRankUpSceneItselfIsNotInterrupted) {
    // The flag is still set here. The rank-up scene must initialize all the same, or it would keep
    // pushing another rank-up over itself.
    RefPtr<RankupScene> scene(start(new RankupScene()));
    EXPECT_TRUE(scene->isInitialized());
    stepFrames(3);
    EXPECT_EQ(running(), scene.get());
}

// ------------------------------------------------------------ shared loader

TEST_F(StagesTest, EachNewSceneAdoptsTheTextureLoader) {
    // Making a scene is enough to move the loader; neither scene is run. A node has one parent, so
    // the first scene must have given it up when the second was made.
    RefPtr<Screen> first(new Screen());
    EXPECT_EQ(TextureLoader::shared()->getParent(), first.get());
    RefPtr<Screen> second(new Screen());
    EXPECT_EQ(TextureLoader::shared()->getParent(), second.get());
    EXPECT_FALSE(first->containsChild(TextureLoader::shared()));
    EXPECT_TRUE(second->containsChild(TextureLoader::shared()));
}

TEST_F(StagesTest, AScenesCreatorReferenceIsThePools) {
    bool alive = true;
    struct Probe : Screen {
        // It must be set before the probe can be destroyed, because the destructor writes through
        // it without a null check.
        bool* flag = nullptr;
        ~Probe() override { *flag = false; }
    };
    auto* probe = new Probe();
    probe->flag = &alive;
    // The single reference belongs to the pool, so a new scene that nobody retains dies at the end
    // of the frame. Code that keeps a scene needs a reference of its own.
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    stepFrames(1);  // the pool drains at the end of the frame
    EXPECT_FALSE(alive);
}

}  // namespace
