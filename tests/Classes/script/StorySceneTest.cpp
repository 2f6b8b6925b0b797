// The story scene over the loopback game server: a script played from its
// block or the archives, the story menu's skip and restart, the reports sent
// one after another on the way out, and where the scene goes next.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "RenderTestFixture.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "core/Director.h"
#include "core/TouchInput.h"
#include "gameserver/GameServer.h"
#include "common/SaveUtils.h"
#include "lib/cri/FileManager.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/SuspendManager.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/HttpConnector.h"
#include "rules/TutorialManager.h"
#include "scene/EventReturnCode.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "script/BaseEventScene.h"
#include "script/MissionExitEventScene.h"
#include "script/Script.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

namespace {

// The scene ID that SetUp registers with a factory for Returning. inlineBlock uses it as the
// default next scene, so a test sees that a story has left when runningId() equals it.
constexpr int kLanding = 2000;
// The request ID the tests expect once for each SWOPEN command. Two such commands therefore give
// the same ID twice in receivedIds().
constexpr const char* kSwitchRequest = "udmD4IZ9";
// The request ID expected for a SEND_MISSIONEND command, and also from MissionExitEventScene when
// it is built with its flag set.
constexpr const char* kMissionEnd = "9TvyNR5H";

// A bare scene to arrive at or to start from. It does not take a return code; Returning adds that,
// which is why the two IDs registered in SetUp get different types.
class Landing : public GameScene {
public:
    bool isCheckConnectResult() const override { return false; }
};

// A screen a story hands back to.
class Returning : public Landing, public CEventReturnCode {};

// Joins the scene kernel, an archive world and a loopback server. Tests build a block with
// inlineBlock, start it with play, drive it by frames and taps, then read the result from the
// story, the server or the running scene.
class StorySceneTest : public kerneltest::KernelFixture {
protected:
    // The order matters: the archive world opens before the layers, and the server has its replies
    // and is running before its base URL is read into the setting. A story started by a test can
    // then report at once.
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        useView(640, 1136);
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
        tv2test::GameWorld::openLayers();
        TutorialManager::shared()->setEndOpening(true);
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new Landing(); });
        SceneUtils::registerGameScene(kLanding, [](int) -> GameScene* { return new Returning(); });
        server = std::make_unique<gameserver::GameServer>();
        // Both requests get an answer with an empty header and body, so an exit that sends several
        // reports one after another can go on from one to the next.
        for (const char* id : {kSwitchRequest, kMissionEnd})
            server->reply(id, gameserver::Reply::text("{\"header\":{},\"body\":{}}"));
        ASSERT_TRUE(server->start());
        // The setting lives in a member, not in a local, because a ScopedSetting local to SetUp
        // would end before the test body ran.
        serverUrl = std::make_unique<engine::ScopedSetting>("game.server_url", server->baseUrl());
    }
    void TearDown() override {
        story = nullptr;
        // These two hooks are static and hold lambdas that capture locals of a test by reference.
        // If they stayed set, a later test could call them after those locals are gone.
        CScript::setMissionStartMaker(nullptr);
        MissionExitEventScene::setBattleRelease(nullptr);
        // The connector is reset while the server still exists; the server is destroyed a few
        // steps further down.
        HttpConnector::shared()->reset();
        tv2test::GameWorld::reset();
        world.close();
        server.reset();
        serverUrl.reset();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
        engine::UserDefault::resetForTests();
    }

    // Fills in the text and the next scene and leaves the other fields of the block at their
    // defaults. A next of -1 means no scene to go to: the story then pops if popAtEnd is set, or
    // goes home.
    static BaseEventScene::CParam inlineBlock(const std::string& text, int next = kLanding) {
        BaseEventScene::CParam block;
        block.scriptText = text;
        block.nextSceneID = next;
        return block;
    }
    // The archive "story.cpk" holding the files, bound.
    void packScripts(const std::vector<critest::Entry>& files) {
        // A failed assertion only returns from this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test too. The bind is waited for, so a story may
        // read the files straight after.
        ASSERT_NO_FATAL_FAILURE(world.pack("story.cpk", files));
        FileManager::shared()->bindCpkAndWait("story.cpk");
    }
    BaseEventScene* play(BaseEventScene* scene) {
        // The fixture takes its reference before the scene runs. The raw pointer returned stays
        // valid after the story has been replaced on screen, until story is reassigned or TearDown
        // drops it.
        story = scene;
        runScene(scene);
        // Waits for the switch to be over as well as for the scene to be initialized, so that the
        // taps and frame counts of a test start on a settled scene.
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return scene;
    }
    BaseEventScene* play(const BaseEventScene::CParam& block) { return play(new BaseEventScene(block)); }
    // Frames with a short sleep each, for the server's replies.
    bool stepUntilReal(const std::function<bool()>& done) {
        // Plain stepping can run through its frames faster than a socket answers. With a sleep of
        // 1 ms per check, the limit of 5000 gives the server at least about five seconds.
        return stepUntil([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return done();
        }, 5000);
    }
    int runningId() const {
        auto* scene = dynamic_cast<GameScene*>(running());
        // The story itself counts as no arrival: -100 comes back while it still runs, or when the
        // running scene is no GameScene. landsOn therefore cannot succeed before the change has
        // happened.
        return scene && scene != story.get() ? scene->getMySceneID() : -100;
    }
    bool landsOn(int id) { return stepUntilReal([&] { return runningId() == id; }); }
    // The point lies inside the 640 by 1136 view set in SetUp.
    static void tap() { engine::TouchInput::getInstance()->tap(engine::Vec2(320, 600)); }
    std::vector<std::string> receivedIds() const {
        std::vector<std::string> ids;
        for (const auto& r : server->received()) ids.push_back(r.requestId);
        return ids;
    }

    critest::CriWorld world;
    std::unique_ptr<gameserver::GameServer> server;
    std::unique_ptr<engine::ScopedSetting> serverUrl;
    // Holds the scene beyond its time on screen, so getExitKind() and getExitStep() can still be
    // read after landsOn has returned.
    engine::RefPtr<BaseEventScene> story;
};

// ---------------------------------------------------------------- the script

TEST_F(StorySceneTest, ABlockWithInlineTextPlaysItAndWaitsForTheTap) {
    // Each command ends with #, so this text parses to three: a label at index 0, the tap wait at
    // 1 and a label at 2. A program counter of 1 thus means the script stands at the wait.
    const std::string text = "*LABEL_0000,param=a,#*CSYN_0000,#*LABEL_0000,param=b,#";
    BaseEventScene* scene = play(inlineBlock(text));
    EXPECT_EQ(scene->getScriptText(), text);
    ASSERT_EQ(scene->getCScript().getCmdList().size(), 3u);
    // Thirty frames are far more than the label needs, so a counter still at 1 shows a real hold
    // and not a script that is merely slow.
    stepFrames(30);
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 1) << "held at the tap wait";
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_NONE);
    tap();
    EXPECT_TRUE(landsOn(kLanding));
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_END);
}

// A movie or a choice dialog holds the script's touches while it is up.
struct TouchHolder {
    const char* what;
    // A pointer to the setter of the flag, so that one test body can raise and lower either hold.
    void (CScript::*flag)(bool);
};

// Runs the same tap test once for each holder.
class StoryTouchHolderTest : public StorySceneTest, public ::testing::WithParamInterface<TouchHolder> {};

TEST_P(StoryTouchHolderTest, ATapMeantForItDoesNotReachTheScript) {
    const TouchHolder& c = GetParam();
    BaseEventScene* scene = play(inlineBlock("*CSYN_0000,#*LABEL_0000,param=after,#"));
    // The script opens with its tap wait, so the counter is 0 before the tap and must still be 0
    // after a swallowed one. Only a label follows, so the first tap that does get through leads to
    // the end.
    stepFrames(3);
    ASSERT_EQ(scene->getCScript().getProgramCounter(), 0);
    (scene->getCScript().*c.flag)(true);
    tap();
    stepFrames(5);
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 0) << "the tap was swallowed";
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_NONE);
    (scene->getCScript().*c.flag)(false);
    tap();
    EXPECT_TRUE(landsOn(kLanding)) << "once it is over, a tap goes on";
}

// The what string becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(MovieAndChoice, StoryTouchHolderTest,
                         ::testing::Values(TouchHolder{"movie", &CScript::setMoviePlaying},
                                           TouchHolder{"choice", &CScript::setChoiceOpen}),
                         [](const ::testing::TestParamInfo<TouchHolder>& info) { return std::string(info.param.what); });

TEST_F(StorySceneTest, ABlockWithAFileReadsItFromTheArchives) {
    const std::string text = "*CSYN_0000,#*LABEL_0000,param=x,#*LABEL_0000,param=y,#*LABEL_0000,param=z,#";
    ASSERT_NO_FATAL_FAILURE(packScripts({{"event/story_a.csv", text, "", ""}}));
    // The block carries a text and a file at once. The file holds four commands and the inline
    // text one, so the list size below tells which of them was parsed: the file wins.
    BaseEventScene::CParam block = inlineBlock("*LABEL_0000,param=unused,#");
    block.scriptFile = "event/story_a.csv";
    BaseEventScene* scene = play(block);
    EXPECT_EQ(scene->getScriptText(), text);
    EXPECT_EQ(scene->getCScript().getCmdList().size(), 4u);
}

TEST_F(StorySceneTest, AScriptEndingWhileAMessageTypesLeavesOnlyOnceEveryManagerHasFinished) {
    // The wait of 0.05 s is three frames at 60 a second, so the ten frames stepped below bring the
    // script to its end while the long line is still typing.
    BaseEventScene* scene = play(inlineBlock("*WAIT_0000,param=0.05,#*LABEL_0000,param=end,#"));
    // The line goes straight into message manager 7 and not through a command. No command waits
    // for it, which separates the end of the script from the end of the text.
    scene->getCScript().getMsgMng(7).add("A rather long line that types letter by letter over many frames.");
    stepFrames(10);
    EXPECT_TRUE(scene->getCScript().isEnd());
    EXPECT_FALSE(scene->getCScript().getMsgMngs().isFinishDisp());
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_NONE) << "the text still types";
    int frames = 0;
    ASSERT_TRUE(stepUntil([&] {
        // The text gets a tap on every twentieth check, at most 100 taps within the limit of 2000.
        if (++frames % 20 == 0) tap();
        return scene->getCScript().getMsgMngs().isFinishDisp();
    }, 2000));
    // The scene looks at the message managers in its own update, so it gets two frames to notice
    // that they have finished.
    stepFrames(2);
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_END);
}

// ---------------------------------------------------------------- the exit's reports

TEST_F(StorySceneTest, TwoSwitchUpdatesAndAMissionEndGoOutInOrderBeforeTheNextScene) {
    // Three commands make three reports. The two switch updates have the same request ID and may
    // not be merged into one, hence the exact list compared below.
    play(inlineBlock("*SWOPEN_0000,param=5,#*SWOPEN_0000,param=6,#*SEND_MISSIONEND,#"));
    ASSERT_TRUE(landsOn(kLanding));
    // The story has already left the screen here; its exit step can be read because the fixture
    // still holds it.
    EXPECT_EQ(story->getExitStep(), BaseEventScene::STEP_DONE) << "every request went out before the change";
    ASSERT_TRUE(server->waitForRequests(3, 5));
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSwitchRequest, kSwitchRequest, kMissionEnd}));
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
}

// Uses pushScene instead of play, since a pop needs a caller below the story. The caller has to be
// initialized before it pushes.
TEST_F(StorySceneTest, APopAtEndBlockPopsBackToItsCallerAfterItsReports) {
    engine::RefPtr<Landing> caller(new Landing());
    runScene(caller.get());
    ASSERT_TRUE(stepUntil([&] { return caller->isInitialized(); }));
    // With -1 there is no next scene to change to, so returning to the caller can only come from
    // popAtEnd.
    BaseEventScene::CParam block = inlineBlock("*SWOPEN_0000,param=5,#", -1);
    block.popAtEnd = true;
    story = new BaseEventScene(block);
    caller->pushScene(story.get(), false);
    // Both conditions are asked for in the same check: the caller runs again and the single report
    // has arrived.
    ASSERT_TRUE(stepUntilReal([&] { return running() == caller.get() && server->receivedCount() == 1; }));
    EXPECT_EQ(receivedIds(), (std::vector<std::string>{kSwitchRequest}));
}

// ---------------------------------------------------------------- skip and restart

TEST_F(StorySceneTest, SkipWithAChainedScriptLoadsItAfterTheFade) {
    const std::string chained = "*CSYN_0000,#*LABEL_0000,param=chained,#";
    ASSERT_NO_FATAL_FAILURE(packScripts({{"event/next.csv", chained, "", ""}}));
    // The story stands at its first tap wait, and the LOADSCR that the skip has to find is two
    // commands further on. Its parameter is a path, a colon and a number.
    BaseEventScene* scene = play(inlineBlock("*CSYN_0000,#*LABEL_0000,param=a,#*LOADSCR_0000,param=event/next.csv:0,#"));
    // Answers the confirmation directly without opening the dialog. In these tests 100 is the
    // answer for the skip and 200 the one for the restart.
    scene->confirmAnswerYes(100);
    stepFrames(2);
    EXPECT_TRUE(scene->getFade().isActive());
    EXPECT_TRUE(scene->isEnding());
    stepFrames(30);  // half a second: still fading
    EXPECT_NE(scene->getScriptText(), chained);
    // A fade of 0.6 s is 36 frames. The checks above come at frame 32, still inside it, and this
    // step leads to frame 44, past it, so the new text must be in place now.
    stepFrames(12);
    EXPECT_EQ(scene->getScriptText(), chained);
    // The block takes over the path without the ":0" behind it.
    EXPECT_EQ(scene->getParam().scriptFile, "event/next.csv");
    EXPECT_FALSE(scene->isEnding());
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_NONE);
    // The chained script plays in the same scene object; no scene change takes place.
    EXPECT_EQ(running(), scene);
}

TEST_F(StorySceneTest, SkipWithoutAChainedScriptRunsTheFirstSceneChangeAtOnce) {
    std::vector<int> missions;
    // Stands in for the creation of a battle: it notes the mission ID and hands back a plain scene
    // to change to.
    CScript::setMissionStartMaker([&](GameScene*, int, int missionID, bool, bool) -> GameScene* {
        missions.push_back(missionID);
        return new Landing();
    });
    BaseEventScene* scene = play(inlineBlock("*CSYN_0000,#*LABEL_0000,param=a,#*GAM_STARTBTL,param=4711:HERO:ON,#"));
    scene->confirmAnswerYes(100);
    stepFrames(3);
    // Of "4711:HERO:ON" the first field is the mission ID. Comparing the whole list also shows
    // that the mission is started once and not again on a later frame.
    EXPECT_EQ(missions, std::vector<int>{4711});
    // The skip runs command 2 while the script waits at command 0, and then puts the counter back
    // where it was.
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 0) << "the counter comes back after";
    EXPECT_EQ(scene->getCScript().getSceneChange().kind, CScript::SceneChange::StartMission);
}

TEST_F(StorySceneTest, RestartRunsTheScriptFromItsFirstCommandOnAClearedStage) {
    BaseEventScene* scene = play(inlineBlock("*LABEL_0000,param=a,#*CSYN_0000,#*LABEL_0000,param=b,#"));
    GameSprite* probe = GameSprite::create();
    // The sprite is put on the stage by hand under a name no command uses. If the name cannot be
    // found after the restart, the stage was cleared. The pointer itself is not used again, since
    // clearing may free the sprite.
    scene->getCScript().getResMng().setGSprite("probe", probe, 0);
    ASSERT_NE(scene->getCScript().getResMng().getCOpeNodeIf("probe"), nullptr);
    scene->confirmAnswerYes(200);
    // The menu group is closed by the answer itself, before a single frame has run.
    EXPECT_EQ(scene->getMenu().getActiveGroup(), CScriptMenuMng::kGroupNone);
    stepFrames(2);
    EXPECT_EQ(scene->getExitKind(), BaseEventScene::EXIT_RESTART);
    EXPECT_TRUE(scene->getFade().isActive());
    // The fade ends 0.6 s on: the exit state is cleared and the script starts over.
    ASSERT_TRUE(stepUntil([&] { return scene->getExitKind() == BaseEventScene::EXIT_NONE; }, 45));
    // The script may already have moved on in the frame that clears the exit state, so both the
    // label at 0 and the wait at 1 are accepted here. Five frames later it must be exactly 1.
    EXPECT_GE(scene->getCScript().getProgramCounter(), 0);
    EXPECT_LE(scene->getCScript().getProgramCounter(), 1);
    EXPECT_EQ(scene->getCScript().getResMng().getCOpeNodeIf("probe"), nullptr);
    EXPECT_EQ(running(), scene);
    stepFrames(5);
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 1) << "held at the tap wait again";
}

// ---------------------------------------------------------------- where it goes

TEST_F(StorySceneTest, ANextSceneThatTakesAReturnCodeGetsTheBlocks) {
    BaseEventScene::CParam block = inlineBlock("*LABEL_0000,param=a,#");
    block.returnCode = 7;
    play(block);
    ASSERT_TRUE(landsOn(kLanding));
    // The cast to the test's own type works because the factory behind kLanding builds a
    // Returning. The story sees it only through CEventReturnCode.
    auto* back = dynamic_cast<Returning*>(running());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isReturnFromEvent());
    EXPECT_EQ(back->getEventReturnCode(), 7);
}

TEST_F(StorySceneTest, TheBackKeyInTheBacklogGoesBackToTheMainMenu) {
    BaseEventScene* scene = play(inlineBlock("*CSYN_0000,#"));
    CScriptMenuMng& menu = scene->getMenu();
    // The back key goes up one level each time. From the backlog or the summary it leads to the
    // main menu with the menu still open; from the main menu it closes the menu and returns to the
    // stage group.
    const struct { uint32_t from, to; int open; } cases[] = {
        {CScriptMenuMng::kGroupBackLog, CScriptMenuMng::kGroupMainMenu, 1},
        {CScriptMenuMng::kGroupSummary, CScriptMenuMng::kGroupMainMenu, 1},
        {CScriptMenuMng::kGroupMainMenu, CScriptMenuMng::kGroupStage, 0},
    };
    for (const auto& c : cases) {
        // Each case sets up its group, open state and page directly. For the main menu neither
        // page is open, so isPageOpen() must start out false there.
        menu.setActiveGroup(c.from);
        menu.setOpen(1);
        menu.openBackLog(c.from == CScriptMenuMng::kGroupBackLog);
        menu.openSummary(c.from == CScriptMenuMng::kGroupSummary);
        EXPECT_EQ(menu.isPageOpen(), c.from != CScriptMenuMng::kGroupMainMenu) << c.from;
        scene->onTouchAndroidBackKey();
        EXPECT_EQ(menu.getActiveGroup(), c.to) << c.from;
        EXPECT_EQ(menu.isOpen(), c.open) << c.from;
        EXPECT_FALSE(menu.isPageOpen()) << c.from;
    }
    // The script is held while the menu is open.
    menu.setActiveGroup(CScriptMenuMng::kGroupBackLog);
    menu.setOpen(1);
    // The script waits at its first command for just such a tap, so a counter still at 0 shows
    // that the open menu kept it away.
    tap();
    stepFrames(3);
    EXPECT_TRUE(scene->getCScript().isMenuOpen());
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 0);
}

TEST_F(StorySceneTest, MenuControlAndSystemUiReachTheMenuAtTheNextFrame) {
    TV2_REQUIRE_GL();  // the letterbox bands are sprites of the script sheet
    engine::Texture2D* band = tv2test::RenderTestFixture::solidTexture(640, 40, tv2test::colors::kBlack);
    ASSERT_NE(band, nullptr);
    // One black texture serves both bands, which look up their frames by name. They must be in the
    // cache before the story is created.
    for (const char* name : {"script_letterbox_top.png", "script_letterbox_bottom.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(band, engine::Rect(0, 0, 640, 40)), name);
    // The taps go through the script in stages: wait at 0, menu control at 1, wait at 2, system UI
    // at 3, wait at 4. Each wait lets the test look at the menu between two changes.
    BaseEventScene* scene = play(inlineBlock("*CSYN_0000,#*MENUCTL_0000,param=skip$off,#*CSYN_0000,#"
                                             "*SYSTEM_UI_DISP,param=OFF,#*CSYN_0000,#"));
    CScriptMenuMng& menu = scene->getMenu();
    EXPECT_TRUE(menu.isSkipItemEnabled());
    EXPECT_TRUE(scene->getMaskBand().isVisible());
    tap();
    stepFrames(2);
    // skip$off takes away the skip entry alone: restart stays enabled and the main button stays
    // shown.
    EXPECT_FALSE(menu.isSkipItemEnabled());
    EXPECT_TRUE(menu.isRestartItemEnabled());
    EXPECT_TRUE(menu.mainButton().shown);
    tap();
    stepFrames(2);
    for (const CScriptMenuMng::ButtonState* button : {&menu.mainButton(), &menu.fastForwardButton(), &menu.autoFeedButton()}) {
        EXPECT_FALSE(button->shown);
        EXPECT_FALSE(button->enabled);
    }
    EXPECT_FALSE(scene->getMaskBand().isVisible());
    // The cache is a shared instance, so the frames added above are taken out before another test
    // can find them.
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
}

TEST_F(StorySceneTest, AMissionExitSceneReportsDeletesTheSuspendDataAndReleasesTheBattle) {
    int released = 0;
    MissionExitEventScene::setBattleRelease([&] { ++released; });
    for (const char* key : {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster})
        SaveUtils::saveUserDefaults(key, "suspended");
    ASSERT_TRUE(SuspendManager::shared()->existMissionSpd());
    // The script is held at its tap wait and nobody taps, so the report, the deletion and the
    // release cannot depend on the script's end.
    play(new MissionExitEventScene(inlineBlock("*CSYN_0000,#"), true));
    ASSERT_TRUE(stepUntilReal([&] { return server->receivedCount() >= 1; }));
    EXPECT_EQ(receivedIds(), std::vector<std::string>{kMissionEnd});
    EXPECT_FALSE(SuspendManager::shared()->existMissionSpd());
    EXPECT_EQ(released, 1);
}

TEST_F(StorySceneTest, AMissionExitSceneWithoutTheFlagReportsNothing) {
    int released = 0;
    MissionExitEventScene::setBattleRelease([&] { ++released; });
    play(new MissionExitEventScene(inlineBlock("*CSYN_0000,#"), false));
    // There is no event to wait for when nothing should happen, so the test lets ten frames pass
    // and then checks that both counts are still zero.
    stepFrames(10);
    EXPECT_EQ(server->receivedCount(), 0u);
    EXPECT_EQ(released, 0);
}

// ---------------------------------------------------------------- ends that once stood still

TEST_F(StorySceneTest, AScriptWithoutCommandsEndsAtOnceEvenWithTheMenuOff) {
    engine::RefPtr<Landing> caller(new Landing());
    runScene(caller.get());
    // An empty text, a text of no command and a file the archives do not hold.
    const struct { const char* file; const char* text; } cases[] = {
        {"", ""}, {"", "not a script at all"}, {"event/missing.csv", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + "|" + c.text);
        BaseEventScene::CParam block = inlineBlock(c.text);
        block.scriptFile = c.file;
        block.menu = false;
        // From the second case on, the running scene is the one the previous story landed on. It
        // must have settled before it can start the next change.
        ASSERT_TRUE(stepUntil([&] {
            auto* scene = dynamic_cast<GameScene*>(running());
            return scene && scene->isInitialized() && !SceneManager::getInstance()->isSwitching();
        }));
        // Held, so the scene landed on cannot take its address.
        engine::RefPtr<GameScene> before(static_cast<GameScene*>(running()));
        story = new BaseEventScene(block);
        before->changeScene(story.get());
        // The ID alone would not do: in the second case the scene before the story already has the
        // ID kLanding, and the check would pass before the story had run.
        EXPECT_TRUE(stepUntilReal([&] {
            return running() != before.get() && running() != story.get() && runningId() == kLanding;
        }));
    }
}

TEST_F(StorySceneTest, ANormalEndWithNowhereToGoGoesHomeThroughTheStepScene) {
    // Neither a next scene nor popAtEnd is given, which leaves home as the place to go.
    play(inlineBlock("*LABEL_0000,param=a,#", -1));
    // The step scene is only passed through, so it has to be noticed while stepping; after the
    // arrival at home nothing would show it.
    bool stepped = false;
    ASSERT_TRUE(stepUntilReal([&] {
        if (dynamic_cast<StepScene*>(running())) stepped = true;
        return runningId() == GameScene::HOME_SCENE_ID;
    }));
    EXPECT_TRUE(stepped);
}

TEST_F(StorySceneTest, AScriptIdleInATriggerCheckCountsAsEnded) {
    // No touch is sent and no trigger fires, so the commands between EVT_TURN and EVT_BLOCKEND are
    // not needed for the story to leave.
    play(inlineBlock("*LABEL_0000,param=a,#*EVT_CHKTRG,#*EVT_TURN,#*LABEL_0000,param=in,#*EVT_BLOCKEND,#"));
    EXPECT_TRUE(landsOn(kLanding));
}

}  // namespace
