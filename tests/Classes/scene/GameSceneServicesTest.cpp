// The game scene's services: scene changes, pushes and pops, the slides,
// the back action, the server-message notices with their reserved actions,
// the master and resource queues, the BGM fades and the furniture's numbers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <memory>
#include <string>
#include <vector>

#include "../scenekernel/KernelFixture.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "HostStorageDir.h"
#include "LoopbackHttpServer.h"
#include "network/HttpClient.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "platform/UserDefault.h"
#include "core/ActionInterval.h"
#include "core/Director.h"
#include "lib/cri/CriFileInstaller.h"
#include "master/DownloadMstFile.h"
#include "base/Log.h"
#include "master/ResourceMst.h"
#include "master/ResourceVersionMstList.h"
#include "master/VersionInfo.h"
#include "player/UnitSortInfo.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "scene/AppVersionupScene.h"
#include "common/CommonUtils.h"
#include "scene/ConfirmScene.h"
#include "scene/HeaderWindowScene.h"
#include "ui/LayerManager.h"
#include "common/SaveUtils.h"
#include "scene/NoticeScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "scene/WebViewScene.h"
#include "ui/GameSprite.h"
#include "ui/HomeHeader.h"
#include "ui/NormalFooter.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// A screen that records the answers of its dialogs.
class Screen : public GameScene {
public:
    // Filled in call order with entries such as "ok -9995", so a test can compare both the answers
    // and their sequence.
    std::vector<std::string> answers;
    void initialize() override {}
    // Records first, then forwards, because the base method carries out the actions tied to the
    // reserved ids. Without the forward, closing a notice would neither open the web view nor
    // quit.
    void noticeOK(int id) override {
        answers.push_back("ok " + std::to_string(id));
        GameScene::noticeOK(id);
    }
    // Unlike noticeOK(), the yes and no answers are only recorded and never reach the base class.
    void confirmAnswerYes(int id) override { answers.push_back("yes " + std::to_string(id)); }
    void confirmAnswerNo(int id) override { answers.push_back("no " + std::to_string(id)); }
    using GameScene::setExitScene;
};

class ServicesTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // A fatal assertion inside open() would only leave open() itself. The macro makes SetUp()
        // stop too, so no test body runs without its storage.
        ASSERT_NO_FATAL_FAILURE(_storage.open("tv2services"));
        engine::UserDefault::resetForTests();
        useView(640, 1136);
        tv2test::GameWorld::openLayers();
        // The creator ignores the id it is handed, yet tests later read 2000 or 30000 from
        // getMySceneID(). The id is therefore set on the screen outside this lambda.
        for (int id : {15, 30, 1000, 2000, 4000, 5000, 30000}) {
            SceneUtils::registerGameScene(id, [](int) { return static_cast<GameScene*>(new Screen()); });
        }
        // Each line is a key, a comma and the text. Tests compare notices with the part after the
        // comma, for example "Connection failed".
        TextManager::shared()->addLines({"CONNECT_ERROR,Connection failed", "HOME_UNOPEN_MODE,Not open yet",
                                         "HOME_HEROINE_TOUCH_SUMMON,Not for the heroine"});
        // The lambda captures this fixture, so TearDown() has to put nullptr back. Otherwise a
        // later exit would call into a fixture that is already destroyed.
        CommonUtils::setAppExitPreparation([this] { ++exits; });
    }
    void TearDown() override {
        CommonUtils::setAppExitPreparation(nullptr);
        tv2test::GameWorld::closeLayers();
        engine::UserDefault::resetForTests();
        _storage.close();
        kerneltest::KernelFixture::TearDown();
    }
    // Uses EXPECT because gtest's fatal assertions need a function returning void. A screen that
    // doesn't initialize within 20 frames is reported as a failure but still returned. The caller
    // must hold the RefPtr as long as it uses the screen.
    RefPtr<Screen> startScreen() {
        RefPtr<Screen> scene(new Screen());
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
        return scene;
    }
    // Frames until the scene manager has been idle for three frames in a row
    // (a change waits a frame for the update, the switch a tick, the director
    // a frame).
    void settle() {
        // One switching frame sets the count back to 0: idle, idle, switching, idle, idle, idle
        // ends after six frames. After 240 frames the loop gives up without a failure, so the
        // checks after settle() have to notice a switch that never finished.
        int idle = 0;
        for (int i = 0; i < 240 && idle < 3; ++i) {
            stepFrames(1);
            idle = SceneManager::getInstance()->isSwitching() ? 0 : idle + 1;
        }
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    // Stops whatever starting the screen set moving on the layers, so that a slide measured
    // afterwards is the one the test itself began.
    static void stopSlides() {
        for (int id = 0; id < LayerManager::LAYER_COUNT; ++id) layer(id)->stopAllActions();
    }
    // Counts the calls of the exit preparation set in SetUp(). gtest builds a new fixture for each
    // test, so it starts at 0 every time.
    int exits = 0;
    tv2test::HostStorageDir _storage;
};

// ------------------------------------------------------------ changes

TEST_F(ServicesTest, AChangeLeavesTheNewSceneAloneOnTheStack) {
    RefPtr<Screen> first = startScreen();
    RefPtr<Screen> pushed(new Screen());
    first->pushScene(pushed.get(), true, true);
    settle();
    // The stack has to be two deep before the change. Replacing just the top scene would leave 2,
    // so the 1 expected below shows that the scene underneath went as well.
    ASSERT_EQ(director()->getRunningScene(), pushed.get());
    ASSERT_EQ(director()->getSceneStackSize(), 2u);

    RefPtr<Screen> next(new Screen());
    pushed->changeScene(next.get());
    EXPECT_EQ(pushed->getChangecSceneInstance(), next.get()) << "pending until the update hands it on";
    settle();
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(ServicesTest, ASecondChangeBeforeTheSwitchReplacesThePendingOne) {
    RefPtr<Screen> first = startScreen();
    // The slide holds the change back for some frames, which leaves a gap in which the second
    // change can arrive while the first is still pending.
    first->setWorkLayerSlideFlg(true);
    RefPtr<Screen> a(new Screen());
    RefPtr<Screen> b(new Screen());
    first->changeScene(a.get());
    EXPECT_TRUE(first->isSlideLayer()) << "the work layers slide out first";
    stepFrames(2);
    EXPECT_EQ(director()->getRunningScene(), first.get()) << "waits for the slides";
    first->changeScene(b.get());
    EXPECT_EQ(first->getChangecSceneInstance(), b.get());
    // settle() looks only at the scene manager, not at the slides holding the change back, so the
    // test first waits for the running scene to differ.
    stepUntil([&] { return director()->getRunningScene() != first.get(); }, 240);
    settle();
    EXPECT_EQ(director()->getRunningScene(), b.get());
    // The test's own RefPtr is still alive and accounts for the single reference, so neither the
    // pending slot nor the scene manager holds the replaced scene any more.
    EXPECT_EQ(a->getReferenceCount(), 1u) << "the first pending scene was let go";
}

TEST_F(ServicesTest, AChangeWithThePushFlagDoesNotSlideAndEndsAsAPush) {
    RefPtr<Screen> first = startScreen();
    first->setWorkLayerSlideFlg(true);
    first->setSubHeaderSlideFlg(true);
    // Both slide flags are already on, so the push flag alone has to account for the slide not
    // starting.
    first->setPushFlg(true);
    RefPtr<Screen> next(new Screen());
    first->changeScene(next.get());
    EXPECT_FALSE(first->isSlideLayer()) << "no slide while the push flag is set";
    settle();
    EXPECT_EQ(director()->getRunningScene(), next.get());
    EXPECT_EQ(director()->getSceneStackSize(), 2u) << "a push, not a replace";
}

TEST_F(ServicesTest, ChangesWithoutASceneChangeNothingAndLog) {
    RefPtr<Screen> first = startScreen();
    LogCapture log;
    first->changeScene(static_cast<GameScene*>(nullptr));
    first->changeScene(2100);  // a listed id without a creator
    EXPECT_EQ(first->getChangecSceneInstance(), nullptr);
    EXPECT_FALSE(first->isChangePending());
    EXPECT_TRUE(log.contains("nothing changes")) << log.joined();
    // The pending checks above see only the moment after the calls. Running frames shows that no
    // change comes through later either.
    settle();
    EXPECT_EQ(director()->getRunningScene(), first.get());
}

TEST_F(ServicesTest, APushWithoutFadesGivesThePushedSceneItsFlags) {
    RefPtr<Screen> first = startScreen();
    // Set before the push and read back from the pushed scene below. The value and the flags are
    // checked before any frame runs, so pushScene() itself must hand them over.
    first->setHeaderActionPointType(3);
    RefPtr<Screen> next(new Screen());
    first->pushScene(next.get());
    EXPECT_TRUE(first->getPushFlg());
    EXPECT_TRUE(next->getPushSceneChangedFlg());
    EXPECT_FALSE(next->isReleaseArchivesOnExit());
    EXPECT_EQ(next->getHeaderActionPointType(), 3);
    settle();
    EXPECT_EQ(director()->getRunningScene(), next.get());
    // The pushed scene's back action pops it.
    next->touchBackPressed();
    EXPECT_TRUE(next->isPopPending());
    settle();
    EXPECT_EQ(director()->getRunningScene(), first.get());
}

TEST_F(ServicesTest, TheBackActionStepsToTheBackSceneOrOnlyPlaysTheSound) {
    RefPtr<Screen> first = startScreen();
    // The call returns true even though it leads nowhere, so its result can't be used to tell
    // whether a scene change has begun.
    EXPECT_TRUE(first->touchBackPressed());
    EXPECT_FALSE(first->isChangePending()) << "back id -1, not pushed: nothing but the sound";

    first->setBackSceneID(2000);
    first->touchBackPressed();
    // The back action doesn't open scene 2000 directly. It puts a StepScene in between that
    // carries 2000 as its next id and 0 as its own back id.
    auto* step = dynamic_cast<StepScene*>(first->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->getNextSceneID(), 2000);
    EXPECT_EQ(step->getBackSceneID(), 0);
    settle();
    // From here on step is only compared as an address and not dereferenced, since the step scene
    // may be released once another scene has taken its place.
    stepUntil([&] { return director()->getRunningScene() != step; }, 60);
    settle();
    auto* landed = dynamic_cast<Screen*>(director()->getRunningScene());
    ASSERT_NE(landed, nullptr) << "the step scene went on to its next scene";
    EXPECT_EQ(landed->getMySceneID(), 2000);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(ServicesTest, AStepSceneWithTheBlackFadeGoesOnBehindAFade) {
    RefPtr<Screen> first = startScreen();
    first->changeStepSceneWithFadeBlack(30000);
    auto* step = dynamic_cast<StepScene*>(first->getChangecSceneInstance());
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(step->isNextFadeBlack());
    // Two changes lie ahead, first to the step scene and then to the target. The condition
    // therefore names the final screen by type and id instead of stopping at the first change.
    stepUntil([&] {
        auto* s = dynamic_cast<Screen*>(director()->getRunningScene());
        return s && s->getMySceneID() == 30000;
    }, 240);
    auto* landed = dynamic_cast<Screen*>(director()->getRunningScene());
    ASSERT_NE(landed, nullptr);
    EXPECT_EQ(landed->getMySceneID(), 30000);
}

// ------------------------------------------------------------ slides

TEST_F(ServicesTest, WorkLayersSlideOutByTheCanvasWidthAndAQuarterOfTheirTime) {
    RefPtr<Screen> scene = startScreen();
    stopSlides();
    // The slide distance is 768 although SetUp() makes the view 640 wide, so a test can't derive
    // the end position from the view.
    EXPECT_FLOAT_EQ(scene->getSlideOutPosX(), 768);
    scene->slideOutWorkLayer(5);
    EXPECT_TRUE(scene->isSlideLayer(5));
    // 768 units take 0.768 s straight, a quarter of it here.
    stepFrames(1, 0.192f * 0.5f);
    EXPECT_TRUE(scene->isSlideLayer(5));
    // Adds 0.2 s to the 0.096 s already run. The total of 0.296 s is past the 0.192 s the slide
    // takes, so the layer must have arrived.
    stepFrames(2, 0.1f);
    EXPECT_FALSE(scene->isSlideLayer(5));
    EXPECT_FLOAT_EQ(layer(5)->getPositionUI().x, 768);
    EXPECT_TRUE(scene->isSlideOutLayer());

    scene->slideOutWorkLayer(scene->GetSubHeaderLayerID());
    EXPECT_FALSE(scene->isSlideLayer(71)) << "the sub-header has its own slide";
    // Slides can be switched off for a single layer. Asking such a layer to slide is then simply
    // without effect, as it is for the sub-header above.
    layer(6)->setSlideEnabled(false);
    scene->slideOutWorkLayer(6);
    EXPECT_FALSE(scene->isSlideLayer(6)) << "slides off for the layer";

    scene->slideInWorkLayer(5);
    stepFrames(3, 0.1f);
    EXPECT_FLOAT_EQ(layer(5)->getPositionUI().x, 0);
    // The refused slides of layers 71 and 6 must not count as being out: bringing layer 5 back is
    // enough to clear the state.
    EXPECT_FALSE(scene->isSlideOutLayer());
}

TEST_F(ServicesTest, TheLayerFadeStepsBy20AndLeavesLayer70) {
    RefPtr<Screen> scene = startScreen();
    GameSprite* a = GameSprite::createFill(10, 10, Color3B(1, 2, 3));
    GameSprite* b = GameSprite::createFill(10, 10, Color3B(1, 2, 3));
    GameSprite* kept = GameSprite::createFill(10, 10, Color3B(1, 2, 3));
    // With steps of 20, an opacity of 50 goes to 30, 10 and 0, while 15 reaches 0 at once. A
    // remainder smaller than the step ends at 0 instead of going below it.
    a->setOpacity(50);
    b->setOpacity(15);
    layer(3)->addChild(a);
    layer(69)->addChild(b);
    layer(70)->addChild(kept);
    // The result stays false while something is still visible after the step. The sprite on layer
    // 70 keeps 255, yet the third call returns true, so that layer isn't part of the answer.
    EXPECT_FALSE(scene->fadeOutLayer());
    EXPECT_EQ(a->getOpacity(), 30);
    EXPECT_EQ(b->getOpacity(), 0);
    EXPECT_FALSE(scene->fadeOutLayer());
    EXPECT_EQ(a->getOpacity(), 10);
    EXPECT_TRUE(scene->fadeOutLayer());
    EXPECT_EQ(a->getOpacity(), 0);
    EXPECT_EQ(kept->getOpacity(), 255);
}

// ------------------------------------------------------------ footer and header

TEST_F(ServicesTest, FooterButtonsDuringTheHomeTutorialOpenANoticeAndChangeNothing) {
    RefPtr<Screen> scene = startScreen();
    scene->setMySceneID(1000);
    // The home tutorial runs while its switch is off; a closed town likewise.
    ASSERT_TRUE(UserSwitchInfoList::shared()->isHomeTutorial() || !UserSwitchInfoList::shared()->isOpenDuriviz());
    scene->touchFooterTown();
    auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessage(), "Not open yet");
    // The touch is remembered even though the button led to a notice and not to the town.
    EXPECT_TRUE(scene->isFooterTouched());
}

// A footer button and the class the scene table names for where it leads.
struct FooterCase {
    // Becomes the last part of the test's name through the lambda at the instantiation, so gtest
    // needs it to be unique and free of spaces and punctuation.
    const char* name;
    // A member pointer needs an object to be called on. The outer parentheses in
    // (scene.get()->*c.touch)() are required because a call binds tighter than ->*.
    void (GameScene::*touch)();
    const char* className;
};

// Keeps the setup of ServicesTest and adds one FooterCase, so the TEST_P body below runs once for
// each of the six buttons, each time with a new fixture.
class FooterTargetTest : public ServicesTest, public ::testing::WithParamInterface<FooterCase> {};

// Each target's stand-in is registered by its class name through the real
// table, so a button asking for an id no screen has builds nothing of it.
TEST_P(FooterTargetTest, AFooterButtonOpensTheScreenTheTableNamesForIt) {
    const FooterCase& c = GetParam();
    // Both switches are opened for every button, so that neither the home tutorial nor the closed
    // town turns a touch into the "Not open yet" notice.
    tv2test::openSwitch("SWITCH_ID_TUTORIAL_HOME_TAP", 61);
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 62);
    SceneUtils::registerGameScene(SceneUtils::TITLE_SCENE_ID, [](int) { return static_cast<GameScene*>(new Screen()); });
    // Has to succeed before the test goes on. Otherwise a class name that matches no id would show
    // up much later, as a button that seems to open nothing.
    ASSERT_GT(SceneUtils::registerGameSceneClass(c.className,
                                                 [](const SceneEntry&) { return static_cast<GameScene*>(new Screen()); }),
              0);
    // startScreen() leaves no chance to set the id before the scene starts running, so its steps
    // are written out here.
    RefPtr<Screen> scene(new Screen());
    scene->setMySceneID(7000);
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
    (scene.get()->*c.touch)();
    // Through the step scene to a stand-in, or to nothing the table builds.
    stepUntil([&] {
        auto* now = dynamic_cast<Screen*>(director()->getRunningScene());
        return now && now != scene.get() && now->isInitialized() && !SceneManager::getInstance()->isSwitching();
    }, 240);
    auto* now = dynamic_cast<Screen*>(director()->getRunningScene());
    ASSERT_NE(now, nullptr);
    ASSERT_NE(now, scene.get()) << "no screen opened";
    // Goes from the id of the opened screen back through the table to the class name. The expected
    // values can then be names, and no scene numbers have to be repeated here.
    const SceneEntry* entry = SceneUtils::findEntry(now->getMySceneID());
    ASSERT_NE(entry, nullptr) << now->getMySceneID() << " is in no row of the table";
    ASSERT_NE(entry->className, nullptr);
    EXPECT_STREQ(entry->className, c.className) << "opened " << now->getMySceneID();
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FooterTargetTest,
    ::testing::Values(FooterCase{"Home", &GameScene::touchFooterHome, "HomeScene"},
                      FooterCase{"Unit", &GameScene::touchFooterUnit, "UnitTopScene"},
                      FooterCase{"Shop", &GameScene::touchFooterShop, "ShopTopScene"},
                      FooterCase{"Summon", &GameScene::touchFooterSummon, "SummonsTopScene"},
                      FooterCase{"Friend", &GameScene::touchFooterFriend, "FriendTopScene"},
                      FooterCase{"Town", &GameScene::touchFooterTown, "DurivizTopScene"}),
    [](const ::testing::TestParamInfo<FooterCase>& info) { return std::string(info.param.name); });

// The footer's summon button opens the summon top with the summon list's
// order and filters back at their defaults, before the step scene runs.
TEST_F(ServicesTest, TheFooterSummonButtonResetsTheSummonListsSortFirst) {
    tv2test::openSwitch("SWITCH_ID_TUTORIAL_HOME_TAP", 61);
    RefPtr<Screen> scene(new Screen());
    scene->setMySceneID(7000);
    runScene(scene.get());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }, 20));
    // Starts from a value other than the default, since a 0 found afterwards would otherwise prove
    // nothing.
    UnitSortInfo::shared()->setSortState(5);
    scene->touchFooterSummon();
    EXPECT_EQ(UnitSortInfo::shared()->getSortState(), 0);
}

TEST_F(ServicesTest, FooterAndHeaderLayerActivityComesBackOnlyWhenItWasOn) {
    RefPtr<Screen> scene = startScreen();
    // Two rounds: the first starts with the layer off and must leave it off after the restore, the
    // second starts with it on and must bring it back. A restore that always switched the layer on
    // would fail the first round.
    layer(94)->setActive(false);
    scene->changeFooterLayerActive(false);
    scene->setFooterLayerActivateWithCehckBeforState();
    EXPECT_FALSE(layer(94)->isActive());
    layer(94)->setActive(true);
    scene->changeFooterLayerActive(false);
    EXPECT_FALSE(layer(94)->isActive());
    scene->setFooterLayerActivateWithCehckBeforState();
    EXPECT_TRUE(layer(94)->isActive());

    layer(102)->setActive(true);
    scene->changeHeaderWindowLayerActive(false);
    EXPECT_FALSE(layer(102)->isActive());
    scene->changeHeaderWindowLayerActivateWithCehckBeforState();
    EXPECT_TRUE(layer(102)->isActive());
}

TEST_F(ServicesTest, AHeaderTapPushesTheHeaderWindowOnlyWhenItsLayerTakesTouches) {
    RefPtr<Screen> scene = startScreen();
    scene->setMySceneID(2000);
    layer(102)->setActive(false);
    scene->getHeader()->tap();
    EXPECT_FALSE(scene->isChangePending()) << "the header window layer is off";
    layer(102)->setActive(true);
    scene->getHeader()->tap();
    auto* window = dynamic_cast<HeaderWindowScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(window, nullptr) << "the header's tap is bound to touchHeader";
    EXPECT_EQ(window->getBackSceneID(), 2000);
    EXPECT_TRUE(scene->getPushFlg());
    // The same pointer as before shows that a second tap neither replaces the pending window nor
    // builds another one.
    scene->getHeader()->tap();
    EXPECT_EQ(scene->getChangecSceneInstance(), window) << "not twice while pushing";
}

TEST_F(ServicesTest, WebViewShortcutsKeepTheirSettings) {
    RefPtr<Screen> scene = startScreen();
    scene->pushWebViewSceneWithBackScene("https://example.invalid/a", "Help", 2000);
    auto* web = dynamic_cast<WebViewScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getUrl(), "https://example.invalid/a");
    EXPECT_EQ(web->getUrlType(), 1);
    EXPECT_EQ(web->getWinWidth(), 640);
    // The width equals the 640 of the view, but the height is 16 less than the view's 1136.
    EXPECT_EQ(web->getWinHeight(), 1120);
    EXPECT_EQ(web->getCaptionString(), "Help");
    EXPECT_EQ(web->getBackSceneID(), 2000);
    EXPECT_TRUE(scene->getPushFlg());
}

// ------------------------------------------------------------ server messages

struct CommandCase {
    int cmd;
    int noticeId;  // 1 and 11 show none
};

class CommandTable : public ServicesTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTable, EachCommandOpensItsNotice) {
    RefPtr<Screen> scene = startScreen();
    MessageState* message = MessageState::shared();
    message->setCmd(GetParam().cmd);
    message->setMessage("server says");
    // True means a notice or another screen has taken over and the caller should not carry on as
    // after a normal response. False leaves the flow with the caller.
    const bool tookOver = scene->checkResponseMessage();
    auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
    // Decided by the command and not by noticeId, because 0 is ambiguous in the table: commands 1
    // and 11 open no notice, while 77 opens one whose dialog id really is 0.
    if (GetParam().cmd == 1 || GetParam().cmd == 11) {
        EXPECT_FALSE(tookOver);
        EXPECT_TRUE(scene->checkConnectResult()) << "counts as success";
        EXPECT_EQ(notice, nullptr);
        EXPECT_TRUE(message->exist()) << "the message stays stored";
        return;
    }
    EXPECT_TRUE(tookOver);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getDialogID(), GetParam().noticeId);
    EXPECT_EQ(notice->getMessage(), "server says");
    EXPECT_TRUE(notice->getMaskFlg());
    EXPECT_FALSE(message->exist()) << "no URL: the message is cleared";
    // The delete flag outlives the clearing of the message, because the deletion itself waits
    // until the player closes the notice.
    EXPECT_EQ(message->getUserDataDeleteFlg(), GetParam().cmd == 9 || GetParam().cmd == 13);
}

// For commands 4 to 9 the dialog id is the command minus 10001, so 4 gives -9997 and 9 gives
// -9992. Commands 10 and 13 break the pattern with -9990 and -9991, and 2, 3 and 12 share -9998,
// so the ids have to be listed one by one.
INSTANTIATE_TEST_SUITE_P(Commands, CommandTable,
                         ::testing::Values(CommandCase{1, 0}, CommandCase{11, 0}, CommandCase{2, -9998},
                                           CommandCase{3, -9998}, CommandCase{12, -9998}, CommandCase{4, -9997},
                                           CommandCase{5, -9996}, CommandCase{6, -9995}, CommandCase{7, -9994},
                                           CommandCase{8, -9993}, CommandCase{9, -9992}, CommandCase{13, -9991},
                                           CommandCase{10, -9990}, CommandCase{77, 0}));

TEST_F(ServicesTest, CommandSixWithAUrlShowsTheTextAndClosingPushesTheWebView) {
    RefPtr<Screen> scene = startScreen();
    MessageState* message = MessageState::shared();
    message->setCmd(6);
    message->setMessage("Read the news");
    message->setUrl("https://example.invalid/news");
    ASSERT_TRUE(scene->checkResponseMessage());
    auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessage(), "Read the news");
    EXPECT_EQ(message->getUrl(), "https://example.invalid/news") << "kept for the close";
    EXPECT_TRUE(message->getMessage().empty());
    // The notice has to be the running scene before it is answered. Up to here it is only pending
    // on the screen that opened it.
    settle();
    ASSERT_EQ(director()->getRunningScene(), notice);
    notice->answerOk();
    // The answer arrives at the screen that opened the notice. Its override records it and passes
    // it to the base method, which turns the stored URL into the web view checked next.
    EXPECT_EQ(scene->answers, (std::vector<std::string>{"ok -9995"}));
    auto* web = dynamic_cast<WebViewScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->getUrl(), "https://example.invalid/news");
    EXPECT_EQ(web->getWinWidth(), 640);
    EXPECT_EQ(web->getWinHeight(), 1120);
    EXPECT_EQ(web->getCaptionString(), "");
    EXPECT_FALSE(message->exist());
    EXPECT_TRUE(message->getUrl().empty());
}

TEST_F(ServicesTest, AServerAddressThatIsNoWebPageIsNotOpenedInTheWebView) {
    RefPtr<Screen> scene = startScreen();
    for (const char* url : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end"}) {
        SCOPED_TRACE(url);
        // Command and URL are stored anew on each pass, because noticeOK() clears the message even
        // when it opens nothing.
        MessageState::shared()->setCmd(6);
        MessageState::shared()->setUrl(url);
        LogCapture log;
        // Called directly, without a notice scene, so that only the check of the address when the
        // notice closes is exercised.
        scene->noticeOK(MessageState::NOTICE_WEB_VIEW);
        EXPECT_EQ(dynamic_cast<WebViewScene*>(scene->getChangecSceneInstance()), nullptr);
        EXPECT_TRUE(log.contains("not http(s)")) << log.joined();
        EXPECT_FALSE(MessageState::shared()->exist());
    }
}

TEST_F(ServicesTest, CommandNineWithoutTextShowsConnectErrorAndClosingDeletesTheAccountAndQuits) {
    RefPtr<Screen> scene = startScreen();
    SaveUtils::saveKeyChain(LocalSaveData::kKeyChainService, "U1", "snapshot");
    LocalSaveData::shared()->loadAccountFromKeyChain();  // as the launch does
    // Makes sure the account is really there first. Without this, the empty name expected after
    // closing would also pass if nothing had ever been stored.
    ASSERT_EQ(SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService), "U1");
    // Only the command is set. With no text from the server, the notice falls back to the
    // CONNECT_ERROR line added in SetUp().
    MessageState::shared()->setCmd(9);
    ASSERT_TRUE(scene->checkResponseMessage());
    auto* notice = dynamic_cast<NoticeScene*>(scene->getChangecSceneInstance());
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessage(), "Connection failed");
    settle();
    notice->answerOk();
    EXPECT_EQ(SaveUtils::getAccontNameFromKeyChain(LocalSaveData::kKeyChainService), "") << "the account is gone";
    EXPECT_FALSE(MessageState::shared()->getUserDataDeleteFlg());
    EXPECT_EQ(exits, 1) << "the app quits";
}

TEST_F(ServicesTest, NoticeIdsWithoutAnActionChangeNothing) {
    RefPtr<Screen> scene = startScreen();
    for (int id : {-9999, -9998, -9990, 0, 17}) {
        scene->noticeOK(id);
        EXPECT_FALSE(scene->isChangePending()) << id;
    }
    EXPECT_EQ(exits, 0);
    // An id that does quit, sent to the same scene, shows that the counter works and that the 0
    // above was no accident.
    scene->noticeOK(MessageState::NOTICE_QUIT);
    EXPECT_EQ(exits, 1);
}

TEST_F(ServicesTest, NoticeTitleGoesToTheTitleSceneAndMarksTheExit) {
    RefPtr<Screen> scene = startScreen();
    // status() returns a reference to state outside this scene, so it can be assigned here. Giving
    // it a value first lets the NONE below show a reset.
    HomeHeader::status() = 1;
    scene->noticeOK(MessageState::NOTICE_TITLE);
    auto* next = dynamic_cast<Screen*>(scene->getChangecSceneInstance());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMySceneID(), 30);
    EXPECT_TRUE(scene->isExitScene());
    EXPECT_EQ(HomeHeader::status(), HFControllBase::NONE);
    EXPECT_FALSE(CriFileInstaller::shared()->isFinished());
}

TEST_F(ServicesTest, AVersionUpTakesOverBeforeAnyMessage) {
    RefPtr<Screen> scene = startScreen();
    AppVersionInfo::shared()->setAppVersion(7);
    MessageState::shared()->setCmd(2);
    EXPECT_TRUE(scene->checkResponseMessage());
    EXPECT_NE(dynamic_cast<AppVersionupScene*>(scene->getChangecSceneInstance()), nullptr);
    // The call uses up the pending version-up but leaves the message stored, so a later check can
    // get as far as the message.
    EXPECT_FALSE(AppVersionInfo::shared()->isVersionup());
    EXPECT_TRUE(MessageState::shared()->exist()) << "the message waits";
}

// ------------------------------------------------------------ master and resource files

TEST_F(ServicesTest, RequestMstFilesOnAnEmptyQueueStartsNothingAndMarksTheInstallerFinished) {
    RefPtr<Screen> scene = startScreen();
    DownloadMstFileList::shared()->removeAll();
    // Set to false first, so that the true expected below has to come from requestMstFiles().
    CriFileInstaller::shared()->setFinishFlg(false);
    // The installer is shared and isn't cleared here, so the test compares with the earlier count
    // instead of expecting 0.
    const int before = CriFileInstaller::shared()->getCount();
    scene->requestMstFiles();
    EXPECT_TRUE(CriFileInstaller::shared()->isFinished());
    EXPECT_EQ(CriFileInstaller::shared()->getCount(), before);
}

TEST_F(ServicesTest, AMasterFileNameThatClimbsOutIsNotQueuedEvenWhenTheComposedNamePasses) {
    RefPtr<Screen> scene = startScreen();
    // The installer and both lists are singletons that outlive the test. They are emptied here so
    // that the count of 1 starts from 0, and again at the end so that nothing is left for the next
    // test.
    CriFileInstaller::shared()->clear();
    DownloadMstFileList* list = DownloadMstFileList::shared();
    list->removeAll();
    VersionInfoList::shared()->removeAllObjects();
    VersionInfoList::shared()->addObject("CLIMBS", "../x", 1);
    // A plain name goes through the same call beside the climbing one, so a refusal must skip its
    // own entry and not end the whole run.
    VersionInfoList::shared()->addObject("GOOD", "good", 1);
    list->addDownLoadMst("CLIMBS", "../x", 1, 0);
    list->addDownLoadMst("GOOD", "good", 1, 0);
    LogCapture log;
    scene->requestMstFiles();
    EXPECT_EQ(CriFileInstaller::shared()->getCount(), 1) << "only the good name";
    EXPECT_TRUE(log.contains("refused")) << log.joined();
    CriFileInstaller::shared()->clear();
    list->removeAll();
    VersionInfoList::shared()->removeAllObjects();
}

TEST_F(ServicesTest, ARefusedResourceNameIsNotQueued) {
    RefPtr<Screen> scene = startScreen();
    CriFileInstaller::shared()->clear();
    RefPtr<ResourceMst> bad(new ResourceMst());
    bad->release();
    bad->setResourceId(9);
    bad->setPath("img");
    bad->setFileName("../../escape.png");
    LogCapture log;
    scene->requestResourceFile(bad.get());
    EXPECT_EQ(CriFileInstaller::shared()->getCount(), 0);
    EXPECT_TRUE(log.contains("not queued")) << log.joined();

    // The same call with an ordinary file name raises the count to 1, which ties the refusal above
    // to the name and not to the folder or the queue.
    RefPtr<ResourceMst> good(new ResourceMst());
    good->release();
    good->setResourceId(10);
    good->setPath("img");
    good->setFileName("unit_10.png");
    scene->requestResourceFile(good.get());
    EXPECT_EQ(CriFileInstaller::shared()->getCount(), 1);
    CriFileInstaller::shared()->clear();
}

TEST_F(ServicesTest, LoadResFilesWithACountOfZeroOnlyClearsThePendingFlag) {
    RefPtr<Screen> scene = startScreen();
    scene->setResLoadPending(true);
    scene->setResDownloadCount(0);
    // The list holds an entry while the download count is 0, so the test shows that the count
    // decides whether anything is loaded, not the list.
    DownloadResourceList::shared()->addResource(5, 1, "m", 3);
    scene->loadResFiles();
    EXPECT_FALSE(scene->isResLoadPending());
    EXPECT_EQ(DownloadResourceList::shared()->getCount(), 1) << "nothing downloaded: the list stays";
    DownloadResourceList::shared()->removeAllObjects();
}

// ------------------------------------------------------------ sending

class AsyncProbe : public BaseRequest {
public:
    explicit AsyncProbe(bool async) : _async(async) {}
    std::string getRequestID() const override { return "cTZ3W2JG"; }
    std::string getUrl() const override { return "/probe.php"; }
    // Answers with the constructor's value, so one class can stand for both kinds of request in
    // the loop below.
    bool isAsync() const override { return _async; }

protected:
    void createBody() override {}

private:
    bool _async;
};

TEST_F(ServicesTest, AccessPhpClearsTheMessageAndMarksTheSceneConnecting) {
    tv2test::LoopbackHttpServer server;
    // Atomic because the handler runs on a server thread while the test thread polls the value.
    std::atomic<int> hits{0};
    // The pattern accepts any path and the handler counts only those containing probe.php, so
    // other requests get an answer without disturbing the count.
    server.Post(".*", [&](const httplib::Request& req, httplib::Response& res) {
        if (req.path.find("probe.php") != std::string::npos) ++hits;
        res.set_content("{}", "application/json");
    });
    ASSERT_TRUE(server.start());
    RefPtr<Screen> scene = startScreen();
    EXPECT_FALSE(scene->isConnect()) << "nothing held";
    for (bool async : {false, true}) {
        // An old message is stored before each request, so that finding none afterwards shows
        // accessPhp() cleared it.
        MessageState::shared()->setCmd(2);
        MessageState::shared()->setMessage("old");
        scene->accessPhp(server.baseUrl() + "/", new AsyncProbe(async));
        EXPECT_FALSE(MessageState::shared()->exist());
        EXPECT_TRUE(scene->isConnecting());
        EXPECT_EQ(scene->isAsyncRequest(), async);
        EXPECT_TRUE(scene->isConnect());
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The first pass waits while the count is 0 and the second while it is 1. The five-second
        // limit turns a request that never arrives into a failed count below instead of an endless
        // loop.
        while (hits.load() == (async ? 1 : 0) && std::chrono::steady_clock::now() < deadline) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Drops what the first request left in the shared connector and clears the scene's flag,
        // so the second pass has to set its connecting state itself.
        HttpConnector::shared()->reset();
        scene->setConnecting(false);
    }
    EXPECT_EQ(hits.load(), 2) << "each request reached the server at its stem";
    engine::network::HttpClient::destroyInstance();
    // hits is declared after server and is therefore destroyed before it. Stopping here keeps a
    // late handler call from touching a counter that no longer exists.
    server.stop();
}

}  // namespace
