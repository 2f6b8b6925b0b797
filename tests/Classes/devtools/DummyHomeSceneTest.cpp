// The developer menu: its grid and toggles, what each box opens, the
// monkey-tap toggle, the build line and the masking sample; and that only a
// developer build reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "core/Director.h"
#include "core/Touch.h"
#include "devtools/DevtoolsScenes.h"
#include "devtools/DummyHomeScene.h"
#include "devtools/GameSceneSimple.h"
#include "devtools/LogSaveData.h"
#include "devtools/LogUtilsDrawScene.h"
#include "devtools/PlayMovieDummyScene.h"
#include "player/UserState.h"
#include "scene/SceneManager.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/StringLabelList.h"

namespace {

using engine::Vec2;
using Tag = DummyHomeScene::Tag;

class DummyHomeSceneTest : public dialogtest::DialogFixture {
protected:
    // Resets the shared state up front as well as in TearDown, so a test starts from known flags
    // whatever ran earlier in the process.
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        LogSaveData::shared()->resetForTest();
        SceneManager::getInstance()->setMonkeyMode(false);
        DummyHomeScene::clearEntryMakers();
    }
    void TearDown() override {
        // Makers installed by a test may capture its locals by reference, so none may survive into
        // the next test.
        DummyHomeScene::clearEntryMakers();
        SceneManager::getInstance()->setMonkeyMode(false);
        // The statistics test assumes the display is off when its first tap comes, so the flag is
        // put back even if that test stops halfway.
        engine::Director::getInstance()->setDisplayStats(false);
        LogSaveData::shared()->resetForTest();
        menu.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // Builds the menu directly instead of through the scene factory, so its id is set by hand
    // before it runs. Returns false if it hasn't initialised within 20 frames.
    bool openMenu() {
        menu = new DummyHomeScene();
        menu->setMySceneID(DummyHomeScene::SCENE_ID);
        runScene(menu.get());
        return stepUntil([&] { return menu->isInitialized(); }, 20);
    }
    void tapBox(int tag) {
        // An unknown tag fails the test and returns before the tap, so no null box is
        // dereferenced.
        const DummyHomeScene::Box* box = menu->findBox(tag);
        ASSERT_NE(box, nullptr) << tag;
        // A box's position is its top-left corner; half the box size on each axis gives the
        // centre. The tap is followed by settle() so that callers see the scene that results.
        tap(box->position + Vec2(DummyHomeScene::BOX_SIZE / 2, DummyHomeScene::BOX_SIZE / 2));
        settle();
    }
    engine::RefPtr<DummyHomeScene> menu;
};

// The box rows, the toggles in the last row's free places, every entry's
// label, fill and tag.
TEST_F(DummyHomeSceneTest, TheGridPlacesEachEntryWithItsLabelFillAndTag) {
    ASSERT_TRUE(openMenu());
    // One expected entry. The slot decides only the position, and the tag is what the box is
    // looked up by.
    struct Row {
        int slot;
        int tag;
        const char* label;
        engine::Color3B fill;
    };
    const Row rows[] = {
        {0, Tag::TAG_DOT, "ドット表示テスト", COLOR_WHITE},
        {1, Tag::TAG_UNIT_SELECT, "ユニット選択", COLOR_WHITE},
        {2, Tag::TAG_SCRIPT, "スクリプト", COLOR_WHITE},
        {3, Tag::TAG_XQB_UI, "XQBUIテスト画面", COLOR_WHITE},
        {4, Tag::TAG_USER_CREATE, "ユーザー作成", COLOR_WHITE},
        {5, Tag::TAG_MOVIE, "ムービー", COLOR_WHITE},
        {6, Tag::TAG_IMAGE_TOUCH, "画像透明部分タッチ判定", COLOR_WHITE},
        {7, Tag::TAG_APPEARANCE, "容姿変更", COLOR_WHITE},
        {8, Tag::TAG_XQB_GAME, "XQBミニゲーム", COLOR_WHITE},
        {9, Tag::TAG_ACCOUNT_ID, "アカウントID発行", COLOR_WHITE},
        {10, Tag::TAG_SOUND, "サウンドテスト", engine::Color3B(35, 211, 255)},
        {11, Tag::TAG_UNIT_EVO, "ユニット進化", COLOR_WHITE},
        {12, Tag::TAG_PET_NAME, "ペット名入力", COLOR_WHITE},
        {13, Tag::TAG_TUTORIAL_START, "チュートリアル最初から", engine::Color3B(0, 255, 0)},
        {14, Tag::TAG_TUTORIAL_MIDDLE, "チュートリアル途中から", engine::Color3B(0, 255, 0)},
        {15, Tag::TAG_STATS, "デバッグ表示切替", engine::Color3B(255, 255, 0)},
        {16, Tag::TAG_LOG, "LOG", COLOR_WHITE},
        {17, Tag::TAG_NAME_INPUT, "名前入力へ", COLOR_WHITE},
        {18, Tag::TAG_SCRIPT2, "スクリプト2", COLOR_WHITE},
        {19, Tag::TAG_UNIT_GET, "ユニットゲット", COLOR_WHITE},
        {20, Tag::TAG_RESULT_UNIT_GET, "リザルトユニットゲット", COLOR_WHITE},
        {21, Tag::TAG_ARMS_ILLUST, "武器イラスト", COLOR_WHITE},
        {22, Tag::TAG_UNIT_ILLUST, "ユニットイラスト", COLOR_WHITE},
        {23, Tag::TAG_EFFECT_VIEWER, "エフェクトビューワー", COLOR_WHITE},
        {24, Tag::TAG_ERR_DIALOG, "エラーダイアログ<color=255:0:0>有効中</color>", COLOR_WHITE},
        {25, Tag::TAG_UNIT_MIX, "ユニット強化", COLOR_WHITE},
    };
    // The two extra boxes are the monkey-tap and master-selection toggles, checked separately
    // below.
    EXPECT_EQ(menu->getBoxes().size(), std::size(rows) + 2);
    for (const Row& row : rows) {
        const DummyHomeScene::Box* box = menu->findBox(row.tag);
        ASSERT_NE(box, nullptr) << row.slot;
        // Four columns, 100 apart both ways. The division is an integer one: slot 25 gives 25 % 4
        // = 1 and 25 / 4 = 6, so the box stands at (200, 620).
        EXPECT_EQ(box->position, Vec2(100.0f + 100.0f * (row.slot % 4), 20.0f + 100.0f * (row.slot / 4))) << row.slot;
        ASSERT_NE(box->fill, nullptr);
        EXPECT_EQ(box->fill->getColor(), row.fill) << row.slot;
        // The fill sprite must carry the same tag as its box entry.
        EXPECT_EQ(box->fill->getTag(), row.tag);
        ASSERT_NE(box->label, nullptr);
        EXPECT_EQ(box->label->getString(), row.label) << row.slot;
    }
    // Slots 28 and 31 are the two ends of the eighth row: y = 20 + 100 * 7 = 720.
    EXPECT_EQ(DummyHomeScene::slotPosition(28), Vec2(100, 720));
    EXPECT_EQ(DummyHomeScene::slotPosition(31), Vec2(400, 720));
    const DummyHomeScene::Box* monkey = menu->findBox(Tag::TAG_MONKEY);
    ASSERT_NE(monkey, nullptr);
    // The toggles take the places of slots 26 and 27, right after the last entry in the table.
    EXPECT_EQ(monkey->position, Vec2(300, 620));
    EXPECT_EQ(monkey->label->getString(), "モンキータップ<br>OFF");
    // Both must be the same label object, since the toggle test reads its text through
    // getMonkeyLabel().
    EXPECT_EQ(monkey->label, menu->getMonkeyLabel());
    const DummyHomeScene::Box* mst = menu->findBox(Tag::TAG_MST_SELECT);
    ASSERT_NE(mst, nullptr);
    EXPECT_EQ(mst->position, Vec2(400, 620));
    EXPECT_EQ(mst->label->getString(), "マスタ選択Mode<br>OFF");
}

// Every box and both samples lie inside the view's width and above the
// footer strip, none over another.
TEST_F(DummyHomeSceneTest, EverythingTheMenuDrawsLiesApartAboveTheFooter) {
    ASSERT_TRUE(openMenu());
    // A named rectangle, so that a failure says which item is out of place.
    struct Drawn {
        std::string what;
        engine::Rect rect;
    };
    std::vector<Drawn> drawn;
    for (const DummyHomeScene::Box& box : menu->getBoxes())
        drawn.push_back({"box " + std::to_string(box.tag),
                         engine::Rect(box.position.x, box.position.y, DummyHomeScene::BOX_SIZE, DummyHomeScene::BOX_SIZE)});
    drawn.push_back({"the masking sample", DummyHomeScene::maskSampleRect()});
    // The bitmap-font sample hangs from its top-left corner into a band of
    // its font's height.
    ASSERT_NE(menu->getFontSample(), nullptr);
    const Vec2 at = DummyHomeScene::fontSamplePosition();
    EXPECT_EQ(menu->getFontSample()->getPositionUI(), at);
    EXPECT_EQ(menu->getFontSample()->getAnchorPoint(), Vec2(0, 1));
    // The sample is counted as the full 640 wide. With the bounds checked below, it can only start
    // at x = 0.
    drawn.push_back({"the bitmap-font sample", engine::Rect(at.x, at.y, 640, DummyHomeScene::FONT_SAMPLE_HEIGHT)});
    ASSERT_NE(menu->getMaskLabel(), nullptr);
    // The label's base point has to match the rectangle used for the overlap check, or that check
    // would say nothing about the real label.
    EXPECT_EQ(Vec2(menu->getMaskLabel()->getBaseX(), menu->getMaskLabel()->getBaseY()),
              DummyHomeScene::maskSampleRect().origin);
    for (size_t i = 0; i < drawn.size(); ++i) {
        const engine::Rect& r = drawn[i].rect;
        EXPECT_GE(r.getMinX(), 0.0f) << drawn[i].what;
        EXPECT_LE(r.getMaxX(), 640.0f) << drawn[i].what;
        EXPECT_GE(r.getMinY(), 0.0f) << drawn[i].what;
        EXPECT_LE(r.getMaxY(), DummyHomeScene::FOOTER_TOP) << drawn[i].what;
        // Starting at i + 1 compares each pair once and never an item with itself.
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const engine::Rect& o = drawn[j].rect;
            // Two rectangles are apart if one ends before the other begins on either axis. Sharing
            // an edge counts as apart, hence the <= instead of <.
            const bool apart = r.getMaxX() <= o.getMinX() || o.getMaxX() <= r.getMinX() || r.getMaxY() <= o.getMinY() ||
                               o.getMaxY() <= r.getMinY();
            EXPECT_TRUE(apart) << drawn[i].what << " and " << drawn[j].what;
        }
    }
}

// Each label stays inside its box: the two long toggles' labels step their
// font down rather than spill over the box's edges.
TEST_F(DummyHomeSceneTest, EveryLabelFitsItsBox) {
    ASSERT_TRUE(openMenu());
    for (const DummyHomeScene::Box& box : menu->getBoxes()) {
        ASSERT_NE(box.label, nullptr) << box.tag;
        // Only the height is compared, because a label that is too long wraps onto more lines and
        // grows downwards.
        EXPECT_LE(box.label->getStringHeight(), DummyHomeScene::BOX_SIZE) << box.label->getString();
    }
    const DummyHomeScene::Box* monkey = menu->findBox(Tag::TAG_MONKEY);
    ASSERT_NE(monkey, nullptr);
    EXPECT_LT(monkey->label->getBaseFontSize(), DummyHomeScene::TOGGLE_FONT_SIZE);
    const DummyHomeScene::Box* log = menu->findBox(Tag::TAG_LOG);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->label->getBaseFontSize(), DummyHomeScene::LABEL_FONT_SIZE) << "a label that fits keeps its size";
}

TEST_F(DummyHomeSceneTest, TheErrorDialogBoxReadsTheFlag) {
    // Set before the menu opens, since the label takes its text from the flag as the menu is
    // built. The grid test covers the enabled wording.
    LogSaveData::shared()->setDebugDialog(false);
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(menu->findBox(Tag::TAG_ERR_DIALOG)->label->getString(), "エラーダイアログ<color=0:0:255>無効中</color>");
}

// What each wired entry opens: screens by id through the factory, and the
// screens of other directories through installed makers; pushed ones keep
// the menu underneath.
struct WiredCase {
    int tag;
    // Zero is free to mark a maker's case because every factory case in the table uses a nonzero
    // id.
    int sceneId;  // a stand-in the factory builds; 0: a maker's
    bool pushed;
};

// Combines the menu fixture with a table row, so each row runs as its own test with a fresh menu.
class DummyHomeWiredTest : public DummyHomeSceneTest, public ::testing::WithParamInterface<WiredCase> {};

TEST_P(DummyHomeWiredTest, ATapOpensTheEntrysScreen) {
    const WiredCase& c = GetParam();
    // Holds every id that the table below names; a new factory case needs its id added here as
    // well.
    registerStandIns({10, 51, 53, 100, 12010});
    GameScene* made = nullptr;
    // Installed for factory cases too. Those are then told apart by the scene id, which must be
    // the one the table gives.
    DummyHomeScene::setEntryMaker(c.tag, [&made]() -> GameScene* { return made = new dialogtest::StandIn(); });
    ASSERT_TRUE(openMenu());
    tapBox(c.tag);
    EXPECT_EQ(menu->getLastAction(), c.tag);
    auto* shown = dynamic_cast<dialogtest::StandIn*>(running());
    ASSERT_NE(shown, nullptr);
    if (c.sceneId == 0) {
        // Comparing pointers shows that the running scene is the one the maker returned.
        EXPECT_EQ(shown, made);
    } else {
        EXPECT_EQ(shown->getMySceneID(), c.sceneId);
    }
    // A pushed screen leaves the menu below it, giving two scenes; a replacement leaves one.
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), c.pushed ? 2u : 1u);
}

// The maker cases come both pushed and replaced, so where a screen comes from doesn't decide how
// it is opened. Two different boxes lead to scene 10.
INSTANTIATE_TEST_SUITE_P(Entries, DummyHomeWiredTest,
                         ::testing::Values(WiredCase{Tag::TAG_UNIT_SELECT, 53, false},
                                           WiredCase{Tag::TAG_USER_CREATE, 10, false},
                                           WiredCase{Tag::TAG_ACCOUNT_ID, 100, false},
                                           WiredCase{Tag::TAG_TUTORIAL_START, 12010, false},
                                           WiredCase{Tag::TAG_TUTORIAL_MIDDLE, 51, false},
                                           WiredCase{Tag::TAG_NAME_INPUT, 10, false},
                                           WiredCase{Tag::TAG_APPEARANCE, 0, true},
                                           WiredCase{Tag::TAG_PET_NAME, 0, true},
                                           WiredCase{Tag::TAG_UNIT_GET, 0, true},
                                           WiredCase{Tag::TAG_RESULT_UNIT_GET, 0, true},
                                           WiredCase{Tag::TAG_UNIT_EVO, 0, false},
                                           WiredCase{Tag::TAG_UNIT_MIX, 0, false}));

TEST_F(DummyHomeSceneTest, TheTutorialFromTheStartGoesBackToTheFirstMission) {
    registerStandIns({12010});
    // Starts from a later mission, so the 1 read afterwards can only come from the tap.
    UserState::shared()->setLastMissionID(40);
    ASSERT_TRUE(openMenu());
    tapBox(Tag::TAG_TUTORIAL_START);
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 1);
}

TEST_F(DummyHomeSceneTest, TheLogBoxPushesTheLogWindowOverTheMenu) {
    ASSERT_TRUE(openMenu());
    tapBox(Tag::TAG_LOG);
    auto* log = dynamic_cast<LogUtilsDrawScene*>(running());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneStackSize(), 2u);
    tap(Vec2(300, 300));
    settle();
    // The log window was pushed, so a tap on it must bring back this same menu object.
    EXPECT_EQ(running(), menu.get());
}

// Boxes that only show, screens no build has yet, empty slots and gaps:
// the menu stays and nothing happens; every touch is still taken.
TEST_F(DummyHomeSceneTest, BoxesWithoutAScreenAndEmptySpaceDoNothing) {
    ASSERT_TRUE(openMenu());
    for (int tag : {static_cast<int>(Tag::TAG_ERR_DIALOG), static_cast<int>(Tag::TAG_MST_SELECT),
                    static_cast<int>(Tag::TAG_UNIT_EVO), static_cast<int>(Tag::TAG_APPEARANCE)}) {
        // The evolution and appearance boxes have no maker here, because SetUp cleared them and
        // this test installs none.
        tapBox(tag);
        EXPECT_EQ(running(), menu.get()) << tag;
        // The master-selection box is hit and does nothing; the error-dialog
        // box is not even tested.
        EXPECT_EQ(menu->getLastAction(), tag == Tag::TAG_MST_SELECT ? tag : 0) << tag;
    }
    // These places lie in the row below the toggles, where the menu has no boxes.
    for (int slot : {28, 29, 31}) {
        tap(DummyHomeScene::slotPosition(slot) + Vec2(40, 40));
        settle();
        EXPECT_EQ(running(), menu.get()) << slot;
    }
    // The first box starts at x = 100 and the second at 200; 190 is past the end of the first,
    // while y = 60 is within the row.
    tap(Vec2(190, 60));  // between two boxes
    settle();
    EXPECT_EQ(running(), menu.get());
    // Taken whether it hits a box or not.
    for (const Vec2& at : {Vec2(190, 60), DummyHomeScene::slotPosition(29) + Vec2(40, 40),
                           menu->findBox(Tag::TAG_MST_SELECT)->position + Vec2(40, 40)}) {
        engine::RefPtr<engine::Touch> touch(new engine::Touch());
        touch->setTouchInfo(0, at, engine::Director::getInstance()->convertToGL(at));
        // The RefPtr holds a reference of its own, so this gives up the one made by new and the
        // touch goes away with the pointer.
        touch->release();
        // The handler is called directly because its return value, which says whether the touch is
        // taken, can't be seen through tap().
        EXPECT_TRUE(menu->onTouchBegan(touch.get(), nullptr));
        menu->onTouchEnded(touch.get(), nullptr);
    }
}

TEST_F(DummyHomeSceneTest, TwoMonkeyTapsReturnTheLabelAndTheFlag) {
    ASSERT_TRUE(openMenu());
    tapBox(Tag::TAG_MONKEY);
    EXPECT_TRUE(SceneManager::getInstance()->isMonkeyMode());
    // The label changes in place and the menu stays open, so flag and text have to move together
    // on each tap.
    EXPECT_EQ(menu->getMonkeyLabel()->getString(), "モンキータップ<br>ON");
    EXPECT_EQ(running(), menu.get());
    tapBox(Tag::TAG_MONKEY);
    EXPECT_FALSE(SceneManager::getInstance()->isMonkeyMode());
    EXPECT_EQ(menu->getMonkeyLabel()->getString(), "モンキータップ<br>OFF");
}

TEST_F(DummyHomeSceneTest, TheStatisticsBoxFlipsTheDirectorsFlag) {
    ASSERT_TRUE(openMenu());
    // A copy of the text, to show that this box, unlike the monkey toggle, looks the same in both
    // states.
    const std::string label = menu->findBox(Tag::TAG_STATS)->label->getString();
    tapBox(Tag::TAG_STATS);
    EXPECT_TRUE(engine::Director::getInstance()->isDisplayStats());
    EXPECT_EQ(menu->findBox(Tag::TAG_STATS)->label->getString(), label);
    tapBox(Tag::TAG_STATS);
    EXPECT_FALSE(engine::Director::getInstance()->isDisplayStats());
}

TEST_F(DummyHomeSceneTest, TheBuildLineIsComposedOnlyFromAStampedConstant) {
    // This is the constant's unstamped value, for which the line stays empty. Any change to its
    // spelling has to be made on both sides.
    EXPECT_EQ(DummyHomeScene::composeBuildLine("JenkinsBuldInfo"), "");
    const std::string line = DummyHomeScene::composeBuildLine("build 42");
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(line.rfind("Ver:103 ", 0), 0u);
    EXPECT_EQ(line, "Ver:103 " + CommonUtils::getProjectVersion() + " build 42");
    ASSERT_TRUE(openMenu());
    // The opened menu shows no line, so the constant in the test build is the unstamped one.
    EXPECT_EQ(menu->getBuildLine(), "");
}

TEST_F(DummyHomeSceneTest, TheMaskingSampleMasksEachTokenByItsLength) {
    // Runs of three and two marks both occur, so masking with a fixed number of marks would not
    // pass.
    EXPECT_EQ(DummyHomeScene::maskSample(), "？？？を？？回使用、または？？？を？？回使用");
    ASSERT_TRUE(openMenu());
    ASSERT_NE(menu->getMaskLabel(), nullptr);
    EXPECT_EQ(menu->getMaskLabel()->getString(), DummyHomeScene::maskSample());
}

TEST_F(DummyHomeSceneTest, OnlyADeveloperBuildRegistersTheMenuAndTheLog) {
    registerDevtoolsScenes();
    // Both lookups come after the registration call, which is made in every build; what differs is
    // whether it adds these two scenes.
    engine::RefPtr<GameScene> menuScene(SceneUtils::getGameScene(DummyHomeScene::SCENE_ID));
    engine::RefPtr<GameScene> logScene(SceneUtils::getGameScene(LogUtilsDrawScene::SCENE_ID));
#ifndef NDEBUG
    EXPECT_NE(dynamic_cast<DummyHomeScene*>(menuScene.get()), nullptr);
    EXPECT_NE(dynamic_cast<LogUtilsDrawScene*>(logScene.get()), nullptr);
#else
    // The casts give null whether the factory returns nothing or some other scene, so the test
    // doesn't depend on which it is.
    EXPECT_EQ(dynamic_cast<DummyHomeScene*>(menuScene.get()), nullptr);
    EXPECT_EQ(dynamic_cast<LogUtilsDrawScene*>(logScene.get()), nullptr);
#endif
}

}  // namespace

namespace {

using SimpleScenesTest = DummyHomeSceneTest;

// The movie test without the movie: an empty screen that a tap takes home.
TEST_F(SimpleScenesTest, TheMovieBoxOpensTheMovieTestAndATapGoesHome) {
    registerStandIns({1000});
    ASSERT_TRUE(openMenu());
    tapBox(Tag::TAG_MOVIE);
    auto* movie = dynamic_cast<PlayMovieDummyScene*>(running());
    ASSERT_NE(movie, nullptr);
    // With no movie present the screen must still open and answer touches.
    EXPECT_EQ(movie->getMovie(), nullptr);
    tap(Vec2(320, 500));
    settle();
    auto* home = dynamic_cast<GameScene*>(running());
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->getMySceneID(), 1000);
}

// Records the argument of each onVisible() call in order, so a test can tell the first showing
// from a return.
class VisibleCounter : public GameSceneSimple {
public:
    std::vector<bool> shown;

protected:
    void onVisible(bool again) override { shown.push_back(again); }
};

TEST_F(SimpleScenesTest, ASimpleSceneHearsEachShowingAndWhetherItCameBack) {
    engine::RefPtr<VisibleCounter> simple(new VisibleCounter());
    runScene(simple.get());
    ASSERT_TRUE(stepUntil([&] { return simple->isInitialized(); }, 20));
    settle();
    ASSERT_FALSE(simple->shown.empty());
    // The first showing must not be reported as a return.
    EXPECT_FALSE(simple->shown.front());
    // Covers the scene with the log window and uncovers it again with a tap, which is what should
    // cause the second showing.
    simple->pushScene(new LogUtilsDrawScene());
    settle();
    tap(Vec2(300, 300));
    settle();
    EXPECT_EQ(running(), simple.get());
    // A lower bound, not an exact count; the size is asserted before back() is trusted to be a
    // later showing than front().
    ASSERT_GE(simple->shown.size(), 2u);
    EXPECT_TRUE(simple->shown.back());
    EXPECT_FALSE(simple->isUseConnectScene());
}

}  // namespace
