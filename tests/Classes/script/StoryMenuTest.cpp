// The story menu over a playing story scene: the menu button and the two
// toggles, the main menu's items and which page answers, fast-forward and
// automatic feed reaching the script, the backlog's scroll area and the
// summary's text.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../scenekernel/KernelFixture.h"
#include "GLTestContext.h"
#include "GameWorld.h"
#include "ImageFixtures.h"
#include "RenderTestFixture.h"
#include "ScriptFixtures.h"
#include "common/CommonUtils.h"
#include "common/Screen.h"
#include "core/TouchInput.h"
#include "label/Label.h"
#include "lib/cri/AdxSoundPlayer.h"
#include "lib/cri/FileManager.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneManager.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "script/LogMsg.h"
#include "script/Script.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"
#include "ui/TextManager.h"

namespace {

// Both numbers must match cue lines of the BUILTIN.acb that SetUp writes. The probe cue is played
// by the fixture itself, as a marker between counts.
constexpr CriAtomExCueId kOkCue = 2, kProbeCue = 9;
// SetUp registers these under the script's text keys, and the dialog test searches for them in the
// message.
const char* const kSkipText = "Skip the story?";
const char* const kBeginningText = "Start again?";

// The frames the menu names, each a plain cell of its size.
struct Frame {
    // The key under which SetUp puts the frame into the sprite frame cache.
    const char* name;
    int width, height;
};
// Each frame is cut from the top left of one shared 640 x 160 texture, so a new entry may be at
// most that large. The scroll shadows use its full width and the icon plates its full height.
const Frame kFrames[] = {
    {"mypage_icon_menu1.png", 64, 64},
    {"btn_short1.png", 128, 48},
    {"btn_short2.png", 128, 48},
    {"sort_btn_long_label_fastforward.png", 100, 24},
    {"sort_btn_long_label_autoplay.png", 100, 24},
    {"btn_middle1.png", 240, 80},
    {"btn_middle2.png", 240, 80},
    {"btn_middle_label_skip.png", 160, 32},
    {"btn_middle_label_return.png", 160, 32},
    {"script_iconplate1.png", 200, 160},
    {"script_iconplate2.png", 200, 160},
    {"script_icon_log.png", 80, 80},
    {"script_icon_review.png", 80, 80},
    {"script_icon_summary.png", 80, 80},
    {"c_label_orange26_talklog.png", 300, 40},
    {"scrollarea_shadow_top.png", 640, 16},
    {"scrollarea_shadow_bottom.png", 640, 16},
};

// Touch points inside each button (UI points of the 640 x 1136 view).
const engine::Vec2 kMenuButton(570, 60);
// This point lies 24 across and 14 down from the button position (476, 1076) that the first test
// reads. Moving a button means moving its touch point too.
const engine::Vec2 kFastForward(500, 1090);
const engine::Vec2 kAutoFeed(60, 1090);
const engine::Vec2 kBackLogItem(300, 380);
const engine::Vec2 kSummaryItem(440, 560);
const engine::Vec2 kSkipItem(100, 740);
const engine::Vec2 kBeginningItem(150, 580);
// Closes the main menu. The summary and the backlog have close points of their own below, and
// those lead back to the main menu.
const engine::Vec2 kCloseItem(440, 740);
const engine::Vec2 kSummaryClose(300, 740);
const engine::Vec2 kBackLogClose(300, 1000);

// Each test calls play() to get a running scene, taps at the points above through tapAt() and
// reads the state back from the scene's menu manager. The fixture keeps the archive world, the
// scene and the sound bookkeeping, and SetUp and TearDown build and undo the global state around
// them.
class StoryMenuTest : public kerneltest::KernelFixture {
protected:
    void SetUp() override {
        kerneltest::KernelFixture::SetUp();
        // A skip returns from SetUp at once but TearDown still runs, so TearDown has to cope with
        // a setup that stopped here.
        if (!tv2test::GLTestContext::acquire()) GTEST_SKIP() << "EGL/GLES unavailable";
        useView(640, 1136);
        Screen::setWindowSize(0, 0);  // the view's size, as at launch
        ASSERT_NO_FATAL_FAILURE(world.open());
        engine::UserDefault::resetForTests();
        setUserDefaultsReady(true);
        // Sound files are written before the sound library starts and the player is created.
        ASSERT_TRUE(tv2test::writeFile(world.resource("tv2_sound.acf"), "TV2ACF 1\n"));
        ASSERT_TRUE(tv2test::writeFile(world.resource("BUILTIN.acb"),
                                       "TV2ACB 1\n2,ok,60000\n3,cancel,60000\n9,probe,60000\n"));
        criAtomEx_Initialize(nullptr);
        // Set once the library has been started, so that TearDown finalizes it only in that case.
        soundsOn = true;
        AdxSoundPlayer::shared()->createPlayer();
        // The baseline for sounds(): playbacks with a later id than this one belong to the test.
        lastProbe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        tv2test::GameWorld::openLayers();
        TutorialManager::shared()->setEndOpening(true);
        // The two dialog texts come from the constants, so what is registered and what is searched
        // for cannot drift apart.
        TextManager::shared()->addLines({std::string("SCRIPT_SKIP_YN,") + kSkipText, std::string("SCRIPT_BEGINNING_YN,") + kBeginningText, "SCRIPT_MENU_TITLE,Menu",
                                         "SCRIPT_MENU_SKIP_STORY,Skip to the end", "SCRIPT_MENU_SUMMARY,Summary"});
        // One texture serves every frame, since the tests look at positions, visibility and state
        // and not at the pictures.
        engine::Texture2D* cell = tv2test::RenderTestFixture::solidTexture(640, 160, engine::Color4B(90, 90, 90, 255));
        ASSERT_NE(cell, nullptr);
        for (const Frame& frame : kFrames)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(cell, engine::Rect(0, 0, frame.width, frame.height)), frame.name);
    }
    void TearDown() override {
        // The fixture's reference to the scene goes first, so it does not outlive the frames,
        // texts and layers taken down after it.
        story = nullptr;
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextManager::shared()->clear();
        tv2test::GameWorld::reset();
        world.close();
        tv2test::GameWorld::closeLayers();
        kerneltest::KernelFixture::TearDown();
        engine::UserDefault::resetForTests();
        // False when SetUp skipped or failed before starting the library; there is nothing to
        // finalize then.
        if (soundsOn) criAtomEx_Finalize();
    }

    // The archive "story.cpk" holding the files, bound.
    void packFiles(const std::vector<critest::Entry>& files) {
        // A fatal failure here leaves this helper only, before the bind. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_NO_FATAL_FAILURE(world.pack("story.cpk", files));
        FileManager::shared()->bindCpkAndWait("story.cpk");
    }
    // Starts a scene from script text and steps frames until it is ready for touches. The returned
    // pointer is borrowed: the member story holds the reference, until the next play() or
    // TearDown.
    BaseEventScene* play(const std::string& text, const std::string& summary = "") {
        BaseEventScene::CParam block;
        block.scriptText = text;
        block.summary = summary;
        block.nextSceneID = GameScene::HOME_SCENE_ID;
        // No fade in, so the tests need not wait for one before the first touch.
        block.fadeIn = 0;
        story = new BaseEventScene(block);
        runScene(story.get());
        // Both conditions matter: the scene must have built its menu, and the scene manager must
        // have finished switching to it. EXPECT is used because ASSERT cannot return from a method
        // that yields a value.
        EXPECT_TRUE(stepUntil([&] { return story->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return story.get();
    }
    // The tap is handed to the touch input and one frame is stepped, so the caller sees the state
    // after that frame.
    void tapAt(const engine::Vec2& point) {
        engine::TouchInput::getInstance()->tap(point);
        stepFrames(1);
    }
    // The cue's playbacks since the previous count, between two probes.
    int sounds(CriAtomExCueId cue) {
        // Relies on playback ids rising by one for each sound started. If the last probe was 5, an
        // ok sound gets 6 and the new probe 7; the loop then looks at 6 alone and counts 1. With
        // nothing played between the probes the range is empty and the count is 0.
        const CriAtomExPlaybackId probe = AdxSoundPlayer::shared()->playBuiltInSe(kProbeCue);
        int count = 0;
        for (CriAtomExPlaybackId id = lastProbe + 1; id < probe; ++id) count += criAtomExPlayback_GetCueId(id) == cue;
        // Every call moves the baseline, so a call whose result is dropped simply discards the
        // sounds made so far.
        lastProbe = probe;
        return count;
    }
    // A null button, or one whose base node is not a GameSprite, gives (-1, -1). The position
    // check then fails with a readable value instead of a crash.
    static engine::Vec2 uiOf(const CButtonMng::Button& button) {
        auto* base = button ? dynamic_cast<GameSprite*>(button->getBaseNode()) : nullptr;
        return base ? base->getPositionUI() : engine::Vec2(-1, -1);
    }
    static GameLayer* layer(int id) { return LayerManager::getInstance()->get(id); }
    int framesOfATwoSecondWait(bool fast);
    void menuAnswersAfterTheAnswer(int dialog);

    critest::CriWorld world;
    engine::RefPtr<BaseEventScene> story;
    // Playback id of the latest probe, the lower bound of the next count.
    CriAtomExPlaybackId lastProbe = 0;
    bool soundsOn = false;
};

// ---------------------------------------------------------------- buttons and pages

TEST_F(StoryMenuTest, TheMenuButtonOpensTheMainMenuAndTheTogglesThenDoNotAnswer) {
    // This one-command script holds at its start until a tap reaches it, which keeps the scene
    // still while the menu is tested.
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    ASSERT_NE(menu.getMenuButton(), nullptr);
    EXPECT_EQ(uiOf(menu.getMenuButton()), engine::Vec2(540, 35));
    EXPECT_EQ(uiOf(menu.getFastForward().getButton()), engine::Vec2(476, 1076));
    EXPECT_EQ(uiOf(menu.getAutoFeed().getButton()), engine::Vec2(32, 1076));
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupStage);
    EXPECT_FALSE(menu.getMainMenu().getPanel()->isVisible());
    // Discards whatever sounded while the scene came up, so the count below covers the menu tap
    // alone.
    sounds(kOkCue);

    tapAt(kMenuButton);
    EXPECT_EQ(sounds(kOkCue), 1);
    EXPECT_EQ(menu.isOpen(), 1);
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupMainMenu);
    EXPECT_TRUE(menu.getMainMenu().getPanel()->isVisible());
    EXPECT_TRUE(menu.getMainMenu().getDim()->isVisible());
    EXPECT_FALSE(menu.getMenuButton()->getBaseNode()->isVisible());

    // The toggles belong to the stage: under the open menu a touch on them does nothing.
    tapAt(kFastForward);
    tapAt(kAutoFeed);
    EXPECT_EQ(menu.getSpeed(), 1.0f);
    EXPECT_FALSE(menu.isAutoFeed());
    // The script is told of the open menu too, besides the menu's own state.
    EXPECT_TRUE(scene->getCScript().isMenuOpen());

    // Closing undoes each change seen above: the stage group answers, the panel is hidden and the
    // menu button is back.
    tapAt(kCloseItem);
    EXPECT_EQ(menu.isOpen(), 0);
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupStage);
    EXPECT_FALSE(menu.getMainMenu().getPanel()->isVisible());
    EXPECT_TRUE(menu.getMenuButton()->getBaseNode()->isVisible());
}

// Skip and beginning each ask with their own dialog; the scene decides on the answer.
TEST_F(StoryMenuTest, SkipAndBeginningAskWithTheirTextsAndLeaveTheMenuOpen) {
    // The item to tap, the id the dialog must carry and the text it must contain.
    const struct {
        engine::Vec2 item;
        int dialog;
        const char* text;
    } cases[] = {{kSkipItem, CScriptMenuMng::kSkipDialog, kSkipText},
                 {kBeginningItem, CScriptMenuMng::kBeginningDialog, kBeginningText}};
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    tapAt(kMenuButton);
    // Both items run in one scene without reopening the menu, so the second case also proves that
    // answering no left it usable.
    for (const auto& c : cases) {
        tapAt(c.item);
        // The dialog is a scene of its own and takes some frames to become the running one. The
        // check is fatal because the cast result is used right after it.
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ConfirmScene*>(running()) != nullptr; }, 30)) << c.dialog;
        auto* confirm = dynamic_cast<ConfirmScene*>(running());
        EXPECT_EQ(confirm->getDialogID(), c.dialog);
        ASSERT_NE(confirm->getMessageLabel(), nullptr);
        EXPECT_NE(confirm->getMessageLabel()->getString().find(c.text), std::string::npos) << c.dialog;
        EXPECT_EQ(menu.isOpen(), 1) << c.dialog;
        EXPECT_TRUE(menu.isMainMenuOpen()) << c.dialog;
        // These flags are requests to skip or to begin again; raising them before the answer would
        // act on the tap alone.
        EXPECT_FALSE(menu.isReqSkip() || menu.isFromBegin()) << "nothing before the answer";
        EXPECT_NE(menu.getMainMenu().getPanel()->getParent(), nullptr) << "the menu stays under the dialog";
        // No: the dialog goes and the menu answers again where it was.
        confirm->answerNo();
        // The next item must not be tapped until the story scene is running again, or the tap
        // would go to the dialog.
        ASSERT_TRUE(stepUntil([&] { return running() == scene; }, 30));
    }
    tapAt(kCloseItem);
    EXPECT_EQ(menu.isOpen(), 0);
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupStage);
}

TEST_F(StoryMenuTest, TheScriptGreysItemsAndTakesTheMenuButtonAway) {
    // The first command runs without a touch and the script then holds at CSYN. The interface is
    // hidden by the command after it, so the greyed item can be checked before the tap and the
    // hidden buttons after it.
    BaseEventScene* scene = play("*MENUCTL_0000,param=skip$off,#*CSYN_0000,#*SYSTEM_UI_DISP,param=OFF,#*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    stepFrames(1);
    const CScriptMainMenu& main = menu.getMainMenu();
    // Skip is greyed to half brightness, while beginning, which the script did not name, keeps
    // full white.
    EXPECT_EQ(main.getItem(CScriptMainMenu::kSkip)->getBaseNode()->getColor(), engine::Color3B(128, 128, 128));
    EXPECT_EQ(main.getItem(CScriptMainMenu::kBeginning)->getBaseNode()->getColor(), engine::Color3B(255, 255, 255));
    // A point away from the stage's buttons, so the tap goes to the script and releases its CSYN.
    engine::TouchInput::getInstance()->tap(engine::Vec2(320, 600));
    stepFrames(2);
    // Hidden and not answering: a touch at its place is a tap for the script.
    EXPECT_FALSE(menu.getMenuButton()->getBaseNode()->isVisible());
    EXPECT_FALSE(menu.getFastForward().getButton()->getBaseNode()->isVisible());
    tapAt(kMenuButton);
    EXPECT_EQ(menu.isOpen(), 0);
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupStage);
}

TEST_F(StoryMenuTest, TheManagersOwnDimIsAHiddenScreenFillOverTheMenuLayer) {
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    EXPECT_EQ(menu.getDimNode(), nullptr) << "the scene does not lay it";
    // Called by the test itself, as the node is still null after the scene has started.
    menu.mkBG();
    auto* dim = dynamic_cast<GameSprite*>(menu.getDimNode());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getParent(), layer(menu.getMenuLayer()));
    EXPECT_EQ(dim->getLocalZOrder(), 10);
    EXPECT_EQ(dim->getOpacity(), 160);
    EXPECT_FALSE(dim->isVisible());
    // The fill is centred on the 640-wide layout. A screen 640 wide gives x = 0, and one 768 wide
    // would give (640 - 768) * 0.5 = -64, so that it reaches both edges.
    EXPECT_EQ(dim->getPositionUI(), engine::Vec2((640 - CommonUtils::getScreenWidth()) * 0.5f, 0));
    EXPECT_EQ(dim->getSizeUI(true), engine::Size(CommonUtils::getScreenWidth(), CommonUtils::getScreenHeight()));
}

// After a restart, or a skip to a chained script, the menu answers again.
void StoryMenuTest::menuAnswersAfterTheAnswer(int dialog) {
    // Bound before the scene plays, because the script's LOADSCR command names event/next.csv in
    // it.
    ASSERT_NO_FATAL_FAILURE(packFiles({{"event/next.csv", "*CSYN_0000,#", "", ""}}));
    BaseEventScene* scene = play("*CSYN_0000,#*LOADSCR_0000,param=event/next.csv:0,#");
    CScriptMenuMng& menu = scene->getMenu();
    tapAt(kMenuButton);
    ASSERT_EQ(menu.isOpen(), 1);
    // The answer is given straight to the scene, without tapping the item or passing through the
    // dialog.
    scene->confirmAnswerYes(dialog);
    // From the answer until the script has been replaced no button group may answer, so a touch
    // cannot land in the change.
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupNone);
    stepFrames(2);
    // Waits for the end of both the fade and the exit, with a limit of 90 so that a change that
    // never finishes fails the test.
    ASSERT_TRUE(stepUntil(
        [&] { return !scene->getFade().isActive() && scene->getExitKind() == BaseEventScene::EXIT_NONE; }, 90));
    stepFrames(2);
    EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupStage);
    EXPECT_TRUE(menu.getMenuButton()->getBaseNode()->isVisible());
    // The group and the visible button are not proof enough: a real touch has to open the menu a
    // second time.
    tapAt(kMenuButton);
    EXPECT_EQ(menu.isOpen(), 1);
    EXPECT_TRUE(menu.isMainMenuOpen());
}

// The yes to the beginning dialog plays the script again from its start.
TEST_F(StoryMenuTest, TheMenuAnswersAgainAfterARestart) { menuAnswersAfterTheAnswer(CScriptMenuMng::kBeginningDialog); }

TEST_F(StoryMenuTest, TheMenuAnswersAgainAfterASkipToTheNextScript) {
    // The yes to the skip dialog passes over the rest of the script and goes on with the one that
    // LOADSCR names.
    menuAnswersAfterTheAnswer(CScriptMenuMng::kSkipDialog);
}

// Each page from the main menu and back by its own close button.
struct PageCase {
    const char* what;
    engine::Vec2 item, close;
    uint32_t group;
    // Asks the page itself whether it is open. It takes the menu as an argument because the table
    // exists before any scene does.
    bool (*isOpen)(CScriptMenuMng&);
};
// The two pages differ in touch points, group and getter alone, so one loop in the test below
// covers both.
const PageCase kPages[] = {
    {"summary", kSummaryItem, kSummaryClose, CScriptMenuMng::kGroupSummary,
     [](CScriptMenuMng& m) { return m.getSummaryPage().isOpen(); }},
    {"backlog", kBackLogItem, kBackLogClose, CScriptMenuMng::kGroupBackLog,
     [](CScriptMenuMng& m) { return m.getBackLog().isOpen(); }},
};

TEST_F(StoryMenuTest, ClosingAPageReturnsToTheMainMenuNotToTheStage) {
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    tapAt(kMenuButton);
    // The second page is opened from the main menu that the first one came back to, with no new
    // tap on the menu button.
    for (const PageCase& c : kPages) {
        tapAt(c.item);
        EXPECT_EQ(menu.getActiveGroup(), c.group) << c.what;
        // isOpen() covers the menu as a whole and stays 1 on a page, whereas isMainMenuOpen() is
        // false there.
        EXPECT_EQ(menu.isOpen(), 1) << c.what;
        EXPECT_FALSE(menu.isMainMenuOpen()) << c.what;
        EXPECT_TRUE(c.isOpen(menu)) << c.what;
        // The main menu's items lie under the page and do not answer.
        tapAt(kSkipItem);
        EXPECT_EQ(menu.getActiveGroup(), c.group) << c.what;
        tapAt(c.close);
        EXPECT_EQ(menu.getActiveGroup(), CScriptMenuMng::kGroupMainMenu) << c.what;
        EXPECT_EQ(menu.isOpen(), 1) << c.what;
        EXPECT_TRUE(menu.isMainMenuOpen()) << c.what;
        EXPECT_FALSE(c.isOpen(menu)) << c.what;
    }
    // A tap leaking through the menu would have released the CSYN command and moved the counter
    // off 0.
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 0) << "the script is held throughout";
}

// ---------------------------------------------------------------- toggles

// Frames a WAIT_0000 of two seconds holds the script, the fast-forward toggle on or off.
int StoryMenuTest::framesOfATwoSecondWait(bool fast) {
    // The counter is 0 at the first CSYN and 2 while the wait holds. The commands after the wait
    // give it somewhere to go, so leaving 2 marks the end of the wait.
    BaseEventScene* scene = play("*CSYN_0000,#*WAIT_0000,param=2,#*LABEL_0000,param=after,#*CSYN_0000,#");
    if (fast) tapAt(kFastForward);
    // Checked before the wait begins, so that the whole wait runs at one speed.
    EXPECT_EQ(scene->getMenu().getSpeed(), fast ? 4.0f : 1.0f);
    engine::TouchInput::getInstance()->tap(engine::Vec2(320, 600));
    stepFrames(1);
    EXPECT_EQ(scene->getCScript().getProgramCounter(), 2) << "in the wait";
    // Starts at 1 for the frame stepped after the tap. The limit of 300 lies above both tests'
    // upper bounds, so a wait that never ends fails them instead of looping forever.
    int frames = 1;
    while (scene->getCScript().getProgramCounter() == 2 && frames < 300) {
        stepFrames(1);
        ++frames;
    }
    return frames;
}

TEST_F(StoryMenuTest, FastForwardMakesATwoSecondWaitLastHalfASecond) {
    const int frames = framesOfATwoSecondWait(true);
    // Two seconds at speed 4 are 0.5 seconds, or 30 frames at 60 a second, with a small margin for
    // the frames in which the wait starts and ends.
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 33);
}

TEST_F(StoryMenuTest, WithoutFastForwardATwoSecondWaitLastsTwoSeconds) {
    const int frames = framesOfATwoSecondWait(false);
    // At speed 1 the same wait is 2 * 60 = 120 frames, again with a small margin.
    EXPECT_GE(frames, 118);
    EXPECT_LE(frames, 124);
}

TEST_F(StoryMenuTest, TheAutomaticFeedToggleSwitchesTheScriptsFeed) {
    // The feed flag is static and outlives a scene, so the test sets its starting value instead of
    // relying on what ran before.
    CScript::Autofeed(false);
    BaseEventScene* scene = play("*CSYN_0000,#");
    tapAt(kAutoFeed);
    stepFrames(1);
    EXPECT_TRUE(scene->getMenu().isAutoFeed());
    EXPECT_TRUE(CScript::isAutofeed());
    // The second tap proves the way back and also leaves the static flag off for later tests.
    tapAt(kAutoFeed);
    stepFrames(1);
    EXPECT_FALSE(CScript::isAutofeed());
}

// ---------------------------------------------------------------- backlog

TEST_F(StoryMenuTest, TheBacklogScrollsToItsNewestEntry) {
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    CLogMsg& record = scene->getCScript().getResMng().getLogMsg();
    // Slot 1 is the layer that scrolls the record, slot 2 the one of its bar; the summary scrolls
    // in slot 3.
    const int scrollLayer = menu.getLayer(1), barLayer = menu.getLayer(2);
    struct Case {
        int entries;
    };
    // An empty record must open as well. Both cases use one scene, so the second also covers
    // reopening after the record was cleared and filled again.
    for (const Case c : {Case{0}, Case{12}}) {
        record.clear();
        for (int i = 0; i < c.entries; ++i) record.add("Rina", "Line " + std::to_string(i), nullptr, "");
        // The content is the record's height plus 12, computed before opening and compared with
        // what the page then reports.
        const float h = record.getHeight() + 12;
        menu.getBackLog().Open(true);
        EXPECT_EQ(menu.getBackLog().getContentHeight(), h) << c.entries;
        GameLayer* scroll = layer(scrollLayer);
        ASSERT_NE(scroll, nullptr);
        EXPECT_TRUE(scroll->isVisible());
        EXPECT_TRUE(layer(barLayer)->isVisible());
        // Worked out from the measured height and not from the number of entries, so the
        // expectation holds on either side of the view height. Content exactly as high as the view
        // gets no bar.
        const bool bar = h > CScriptBackLog::kViewHeight;
        EXPECT_EQ(scroll->getScrollBar() != nullptr, bar) << c.entries;
        // The newest entries in view: the position as far down as the content goes.
        EXPECT_EQ(scroll->getRealPosition(), engine::Vec2(0, bar ? h - CScriptBackLog::kViewHeight : 0)) << c.entries;
        // The record's own node is hung under the scroll layer. Its y falls as the record grows: a
        // height h of 200 gives 962 - 200 = 762, and 1000 gives -38.
        engine::Node* base = record.getBaseNode();
        EXPECT_EQ(base->getParent(), scroll);
        EXPECT_EQ(base->getPosition(), engine::Vec2(60, 962 - h)) << c.entries;
        menu.getBackLog().Open(false);
        EXPECT_FALSE(scroll->isVisible());
    }
}

TEST_F(StoryMenuTest, TheBacklogShowsWhatWasSaidSinceItsLastOpening) {
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptMenuMng& menu = scene->getMenu();
    CLogMsg& record = scene->getCScript().getResMng().getLogMsg();
    record.add("Rina", "First", nullptr, "");
    menu.getBackLog().Open(true);
    // Kept from the first opening, because the page measures its content again at the next one.
    const float first = menu.getBackLog().getContentHeight();
    menu.getBackLog().Open(false);
    record.add("Mira", "Second", nullptr, "");
    menu.getBackLog().Open(true);
    EXPECT_GT(menu.getBackLog().getContentHeight(), first);
    EXPECT_EQ(menu.getBackLog().getContentHeight(), record.getHeight() + 12);
    // The node must still hang under the scroll layer after closing, adding an entry and opening
    // again.
    EXPECT_EQ(record.getBaseNode()->getParent(), layer(menu.getLayer(1)));
}

// ---------------------------------------------------------------- summary

TEST_F(StoryMenuTest, TheSummaryShowsItsTextOrTheArchiveFileItNames) {
    const std::string file = "Once upon a time<br>the end";
    // The second entry really is in the archive under its climbing name. If the page looked it up,
    // "outside" would appear, so seeing the name itself proves the refusal.
    ASSERT_NO_FATAL_FAILURE(packFiles({{"summary/s1.csv", file, "", ""}, {"../x.csv", "outside", "", ""}}));
    struct Case {
        const char* summary;
        // The label's whole text afterwards: breaks turned into newlines, a found file replaced by
        // its content, any other name left as it is.
        const char* shown;
    };
    const Case cases[] = {
        {"a<br>b<BR>c", "a\nb\nc"},
        {"summary/s1.csv", "Once upon a time\nthe end"},
        {"summary/none.csv", "summary/none.csv"},
        // From a downloaded script: a name climbing out of the archive is refused and shown.
        {"../x.csv", "../x.csv"},
    };
    BaseEventScene* scene = play("*CSYN_0000,#");
    CScriptSummary& page = scene->getMenu().getSummaryPage();
    for (const Case& c : cases) {
        scene->getMenu().setSummary(c.summary);
        // The label is fetched from the page after each setSummary() instead of being kept across
        // the change.
        ASSERT_NE(page.getLabel(), nullptr);
        EXPECT_EQ(page.getLabel()->getString(), c.shown) << c.summary;
        const std::string shown = c.shown;
        // One line more than there are newlines: "a\nb\nc" has two and must show three lines,
        // which fails if the label wraps or drops one.
        EXPECT_EQ(page.getLabel()->getStringNumLines(), 1 + std::count(shown.begin(), shown.end(), '\n')) << c.summary;
    }
}

TEST_F(StoryMenuTest, ASummaryShorterThanItsViewHasNoBar) {
    // 41 lines in all, one to begin with and 40 added, enough to exceed the view height checked
    // below.
    std::string longText = "Line";
    for (int i = 0; i < 40; ++i) longText += "<br>Line";
    // Here the text arrives through the scene's parameter block, the way a story brings it, and
    // not through setSummary().
    BaseEventScene* scene = play("*CSYN_0000,#", "a short summary");
    CScriptMenuMng& menu = scene->getMenu();
    CScriptSummary& page = menu.getSummaryPage();
    GameLayer* scroll = layer(menu.getLayer(3));
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(page.getLabel()->getString(), "a short summary");
    // The height is known as soon as the text is set, before the page is opened.
    EXPECT_LT(page.getContentHeight(), CScriptSummary::kViewHeight);
    page.Open(true);
    EXPECT_TRUE(scroll->isVisible());
    EXPECT_EQ(scroll->getScrollBar(), nullptr);
    page.Open(false);
    // The text is changed while the page is closed, so the bar is looked for after a fresh
    // opening.
    menu.setSummary(longText);
    page.Open(true);
    EXPECT_GT(page.getContentHeight(), CScriptSummary::kViewHeight);
    EXPECT_NE(scroll->getScrollBar(), nullptr);
    // The label sits two levels below the layer, with one node between them.
    EXPECT_EQ(page.getLabel()->getParent()->getParent(), scroll);
}

}  // namespace
