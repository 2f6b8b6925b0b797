// The three screens over the battle menu: the give-up question (its arena
// text, yes once, no and back), the help's two buttons that open a one-page
// chart, and the chart's pages, marks and arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../scene/DialogFixture.h"
#include "battle/MissionBattleManager.h"
#include "mission/MissionBattleElemRelationScene.h"
#include "mission/MissionBattleGiveupScene.h"
#include "mission/MissionBattleHelpScene.h"
#include "mission/MissionBattleMenuScene.h"
#include "mission/MissionBattleSkillLogScene.h"
#include "mission/MissionResultScenes.h"
#include "home/HomeScenes.h"
#include "scene/OptionBaseScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "ui/CarouselPages.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// Shared by the layout text in SetUp and the button check of the help test, so both change
// together.
constexpr float kFrameX = 40, kFrameY = 300, kFrameHeight = 120;

// Tests open their screens with show() over one opener and read them through RefPtrs of their own,
// which keeps a screen readable after it has been closed. The battle manager is shared by the
// give-up and menu screens of a test.
class BattleHelpScreensTest : public dialogtest::DialogFixture {
protected:
    void SetUp() override {
        dialogtest::DialogFixture::SetUp();
        // The two give-up questions differ, so a test can tell from the label which one was
        // chosen.
        TextManager::shared()->addLines({"GIVEUP,Give up", "GIVEUP_CONFIRM_TEXT,Really give up?",
                                         "ARENA_GIVEUP_CONFIRM_TEXT,Leave the arena?",
                                         "MISSION_BATTLE_HELP_TOP,Help"});
        // Goes through int because std::to_string of a float would write "40.000000" into the
        // layout line.
        const std::string frame = std::to_string(int(kFrameX)) + "," + std::to_string(int(kFrameY)) + ",560," +
                                  std::to_string(int(kFrameHeight)) + ",0,help_frame";
        packLayouts({{MissionBattleGiveupScene::LAYOUT,
                      {"40,380,560,300,0,confirm_window", "60,420,520,120,26,confirm_text", "90,580,210,84,0,yes_btn",
                       "340,580,210,84,0,no_btn"}},
                     {MissionBattleHelpScene::LAYOUT, {frame}},
                     {MissionBattleElemRelationScene::LAYOUT,
                      {"120,1020,0,0,0,ok_btn", "20,40,0,0,0,image_pos", "0,100,640,800,0,scroll_area",
                       "620,100,10,800,0,scroll_bar", "0,100,640,800,0,clip_area"}}});
        manager = adoptRef(new MissionBattleManager());
        // The repeat settings are shared by the whole process, so they are reset before and after
        // each test; a flag left on would change the next one.
        MissionRepeatConfigInfo::shared()->init();
    }
    void TearDown() override {
        MissionRepeatConfigInfo::shared()->init();
        TextManager::shared()->clear();
        dialogtest::DialogFixture::TearDown();
        // Released last, since the screens were given the manager as a plain pointer.
        manager.reset();
    }
    // Over the opener: the first window runs it, the next are pushed on it.
    bool show(GameScene* window) {
        // With no opener yet, openOver() sets one up along with the window. Later calls in the
        // same test take the push below, so a loop over several windows keeps returning to one
        // opener.
        if (!opener) return openOver(window);
        opener->pushScene(window, false);
        settle();
        // True when the window is on top and becomes initialized within the limit. If it is not
        // running, no frames are spent waiting for it.
        return running() == window && stepUntil([&] { return window->isInitialized(); }, 20);
    }
    static std::vector<StringLabelList*> labels(int layerId) {
        std::vector<StringLabelList*> found;
        // Looks at the layer's direct children and keeps their order. A layer that does not exist
        // gives an empty list, the same as one without labels.
        if (GameLayer* l = layer(layerId))
            for (Node* child : l->getChildren())
                if (auto* label = dynamic_cast<StringLabelList*>(child)) found.push_back(label);
        return found;
    }
    RefPtr<MissionBattleManager> manager;
};

// ---------------------------------------------------------------- give-up

TEST_F(BattleHelpScreensTest, TheGiveUpQuestionReadsTheArenaTextInTheArenaInItsOwnFont) {
    struct Case {
        bool arena;
        const char* text;
    };
    // Both cases run over one opener, so the second also shows that nothing is left of the first:
    // its layer has to hold one label again.
    for (const Case& c : {Case{false, "Really give up?"}, Case{true, "Leave the arena?"}}) {
        RefPtr<MissionBattleGiveupScene> giveUp(new MissionBattleGiveupScene(manager.get()));
        // Set before the screen is shown, because the question is put on the layer while the
        // screen starts.
        giveUp->setParam(c.arena);
        ASSERT_TRUE(show(giveUp.get())) << c.arena;
        std::vector<StringLabelList*> texts = labels(MissionBattleGiveupScene::LAYER);
        ASSERT_EQ(texts.size(), 1u) << c.arena;
        EXPECT_EQ(texts[0]->getString(), c.text);
        EXPECT_EQ(texts[0]->getFontName(), "HiraKakuProN-W6");
        EXPECT_NE(giveUp->getObjectByTag(MissionBattleGiveupScene::LAYER, MissionBattleGiveupScene::TAG_YES), nullptr);
        EXPECT_NE(giveUp->getObjectByTag(MissionBattleGiveupScene::LAYER, MissionBattleGiveupScene::TAG_NO), nullptr);
        giveUp->answerNo();
        settle();
        EXPECT_EQ(running(), opener.get());
        EXPECT_TRUE(labels(MissionBattleGiveupScene::LAYER).empty()) << "the layer is cleared on leaving";
    }
}

TEST_F(BattleHelpScreensTest, YesEndsRepetitionAndSetsTheGiveUpFlagOnceEvenTappedTwice) {
    // Switched on first so that the check below can see the answer switch it off.
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    RefPtr<MissionBattleGiveupScene> giveUp(new MissionBattleGiveupScene(manager.get()));
    ASSERT_TRUE(show(giveUp.get()));
    giveUp->answerYes();
    // All three effects are there right after the answer, before any frame has run; the pop itself
    // comes with settle().
    EXPECT_TRUE(manager->getGiveupFlg());
    EXPECT_TRUE(giveUp->isClosed());
    EXPECT_FALSE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
    // A second tap before the pop: the flag stays and nothing closes twice.
    manager->setGiveupFlg(false);
    giveUp->answerYes();
    EXPECT_FALSE(manager->getGiveupFlg()) << "the second tap of a closed screen sets nothing";
    settle();
    EXPECT_EQ(running(), opener.get());
}

// When the battle's flag is already set, yes still ends repetition but neither closes the screen
// nor touches the flag. This is a different case from the second tap above, where the screen
// itself was already closed.
TEST_F(BattleHelpScreensTest, YesAfterTheBattleGaveUpOnlyEndsRepetition) {
    manager->setGiveupFlg(true);
    MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
    RefPtr<MissionBattleGiveupScene> giveUp(new MissionBattleGiveupScene(manager.get()));
    ASSERT_TRUE(show(giveUp.get()));
    giveUp->answerYes();
    EXPECT_FALSE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
    EXPECT_FALSE(giveUp->isClosed());
    EXPECT_TRUE(manager->getGiveupFlg());
}

TEST_F(BattleHelpScreensTest, NoAndTheBackKeyCloseWithoutGivingUp) {
    for (bool back : {false, true}) {
        // Set again for each way out, so that its staying on shows that leaving without an answer
        // of yes keeps the repetition running.
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(true);
        RefPtr<MissionBattleGiveupScene> giveUp(new MissionBattleGiveupScene(manager.get()));
        ASSERT_TRUE(show(giveUp.get()));
        if (back) giveUp->touchBackPressed();
        else giveUp->answerNo();
        settle();
        EXPECT_EQ(running(), opener.get()) << back;
        EXPECT_FALSE(manager->getGiveupFlg()) << back;
        EXPECT_TRUE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg()) << back;
    }
}

TEST_F(BattleHelpScreensTest, TheMenuOpensTheGiveUpQuestionWithItsArenaFlag) {
    for (bool arena : {false, true}) {
        RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene(manager.get()));
        menu->setParam(false, arena);
        // The menu is never shown here. The tap is followed by one update by hand, and the scene
        // it asked for is then read from the pending change.
        menu->touchTag(MissionBattleMenuScene::TAG_GIVE_UP);
        menu->updateEvent();
        auto* giveUp = dynamic_cast<MissionBattleGiveupScene*>(menu->getChangecSceneInstance());
        ASSERT_NE(giveUp, nullptr) << arena;
        EXPECT_EQ(giveUp->isArena(), arena);
    }
}

TEST_F(BattleHelpScreensTest, SettingsAndSkillLogArePushedEmbeddedOverTheMenu) {
    registerHomeScenes();
    registerMissionBattleScenes();
    // The scenes are registered before the tap, so that the page can be built from its scene id.
    RefPtr<MissionBattleMenuScene> menu(new MissionBattleMenuScene(manager.get()));
    menu->touchTag(MissionBattleMenuScene::TAG_SETTINGS);
    auto* page = dynamic_cast<OptionBaseScene*>(menu->getChangecSceneInstance());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getMySceneID(), 10100);
    // The embedded page is drawn on layer 59 and shifted by (57, 45). The skill log below has to
    // get the same values, so that both pages sit in the same place over the menu.
    EXPECT_EQ(page->getBaseLayer(), 59);
    EXPECT_EQ(page->getSubHeaderX(), 57);
    EXPECT_EQ(page->getSubHeaderY(), 45);
    EXPECT_TRUE(page->isKeepLowerLayers());

    // A new menu for the second tap, since the first already holds its pending scene.
    RefPtr<MissionBattleMenuScene> again(new MissionBattleMenuScene(manager.get()));
    again->touchTag(MissionBattleMenuScene::TAG_SKILL_LOG);
    auto* log = dynamic_cast<MissionBattleSkillLogScene*>(again->getChangecSceneInstance());
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->getBaseLayer(), 59);
    EXPECT_EQ(log->getPosition(), Vec2(57, 45));
    EXPECT_TRUE(log->isEmbedded());
}

// ---------------------------------------------------------------- help

TEST_F(BattleHelpScreensTest, EachHelpButtonStandsAtItsFrameRowAndOpensAOnePageChart) {
    for (int item : {1, 2}) {
        RefPtr<MissionBattleHelpScene> help(new MissionBattleHelpScene());
        ASSERT_TRUE(show(help.get())) << item;
        for (int i : {1, 2}) {
            SpriteButton* button = help->getButton(i);
            ASSERT_NE(button, nullptr) << i;
            EXPECT_EQ(button->getPositionX(), kFrameX);
            // Rows are one frame height apart: button 1 stands at 300 and button 2 at 300 + 120 =
            // 420. Both keep the frame's x.
            EXPECT_EQ(button->getPositionY(), kFrameY + (i - 1) * kFrameHeight);
        }
        help->openChart(item);
        settle();
        // Borrowed from the running scene: nothing in the test holds the chart, so the pointer is
        // not used after the chart is closed.
        auto* chart = dynamic_cast<MissionBattleElemRelationScene*>(running());
        ASSERT_NE(chart, nullptr) << item;
        ASSERT_TRUE(stepUntil([&] { return chart->isInitialized(); }, 20));
        stepFrames(2);
        EXPECT_EQ(chart->getDisplayItem(), item);
        ASSERT_EQ(chart->getPageImages().size(), 1u);
        EXPECT_EQ(chart->getPageImages()[0], item == 1 ? "elemental_relation.png" : "state_down.png");
        // A single page leaves nothing to turn to. The arrows still exist but are hidden, and no
        // page mark is made at all.
        ASSERT_TRUE(chart->getLeftArrow() && chart->getRightArrow());
        EXPECT_FALSE(chart->getLeftArrow()->isVisible());
        EXPECT_FALSE(chart->getRightArrow()->isVisible());
        EXPECT_EQ(chart->getCacheSprite(carousel_pages::MARK_GROUP, carousel_pages::ACTIVE_MARK), nullptr);
        EXPECT_FALSE(layer(MissionBattleHelpScene::LAYER_BUTTONS)->isVisible()) << "the help hides under the chart";
        chart->touchBackPressed();
        settle();
        EXPECT_EQ(running(), help.get());
        EXPECT_TRUE(layer(MissionBattleHelpScene::LAYER_BUTTONS)->isVisible());
        help->touchBackPressed();
        // The screens close one by one from the top, the chart back to the help and the help back
        // to the opener. The help can still be asked for its button afterwards because the test
        // holds a reference to it.
        settle();
        EXPECT_EQ(running(), opener.get());
        EXPECT_EQ(help->getButton(1)->getParent(), nullptr) << "the buttons leave with the help";
    }
}

// ---------------------------------------------------------------- chart

TEST_F(BattleHelpScreensTest, ThreeChartPagesAreColouredInTurnMarkedInACentredStripWithTheirArrows) {
    RefPtr<MissionBattleElemRelationScene> chart(new MissionBattleElemRelationScene());
    // Replaces the chart's pictures before it starts, which gives three pages without going
    // through a help button.
    chart->setPageImages({"a.png", "b.png", "c.png"});
    ASSERT_TRUE(show(chart.get()));
    stepFrames(2);
    ScrlObjectList* list = chart->getScrollList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getCount(), 3);
    // Red, blue and yellow in the order of the pages. The fills carry these colours but are fully
    // transparent.
    const Color3B colours[] = {Color3B(255, 0, 0), Color3B(0, 0, 255), Color3B(255, 255, 0)};
    for (int i = 0; i < 3; ++i) {
        auto* page = dynamic_cast<ElemRelationScrlObject*>(list->getObject(i));
        ASSERT_TRUE(page && page->getFill()) << i;
        EXPECT_EQ(page->getFill()->getColor(), colours[i]) << i;
        EXPECT_EQ(page->getFill()->getOpacity(), 0) << i;
    }
    // The colours repeat after three pages: index 4 is 4 % 3 = 1, the blue of the second page.
    EXPECT_EQ(ElemRelationScrlObject::pageColour(4), colours[1]);

    const Rect strip = chart->getMarkRect();
    EXPECT_EQ(strip.size.width, 150);
    // Centred means that the strip's middle lies on the canvas middle. On a canvas 640 wide, a
    // strip of 150 would start at 245.
    EXPECT_EQ(strip.origin.x + strip.size.width / 2, CommonUtils::getGameCanvasWidth() / 2.0f);
    EXPECT_EQ(strip.origin.y, 950);
    ASSERT_NE(chart->getCacheSprite(carousel_pages::MARK_GROUP, carousel_pages::ACTIVE_MARK), nullptr);

    EXPECT_EQ(chart->getActivePage(), 0);
    EXPECT_FALSE(chart->getLeftArrow()->isVisible());
    EXPECT_TRUE(chart->getRightArrow()->isVisible());
    // On the first page the left arrow is hidden, and the tap is sent to its tag all the same, so
    // the refusal has to come from the chart itself.
    chart->touchTag(MissionBattleElemRelationScene::TAG_LEFT);
    EXPECT_EQ(list->getAccel(), 0) << "a hidden arrow takes no tap";

    // A page is one screen width, so offset 2 * width is the third page. The frames after it let
    // the chart work out the active page and its arrows anew.
    list->setScrl(2 * static_cast<float>(GameScene::getScreenWidth()), 0);
    stepFrames(2);
    EXPECT_EQ(chart->getActivePage(), 2);
    EXPECT_TRUE(chart->getLeftArrow()->isVisible());
    EXPECT_FALSE(chart->getRightArrow()->isVisible());
    // In the middle both arrows show and each turns the list its way.
    list->setScrl(static_cast<float>(GameScene::getScreenWidth()), 0);
    stepFrames(2);
    EXPECT_EQ(chart->getActivePage(), 1);
    struct Turn {
        int tag;
        float accel;
    };
    // Left gives the list a negative speed and right the same speed with a positive sign.
    for (const Turn& t : {Turn{MissionBattleElemRelationScene::TAG_LEFT, -MissionBattleElemRelationScene::ARROW_SPEED},
                          Turn{MissionBattleElemRelationScene::TAG_RIGHT, MissionBattleElemRelationScene::ARROW_SPEED}}) {
        chart->touchTag(t.tag);
        EXPECT_EQ(list->getAccel(), t.accel) << t.tag;
        // The tap leaves the list with a speed. Stopping it and returning to the middle page gives
        // the second turn the same start, with both arrows usable.
        list->setAccel(0);
        list->setScrl(static_cast<float>(GameScene::getScreenWidth()), 0);
    }

    // The OK button closes the chart; the other tests close it with the back key.
    chart->touchTag(MissionBattleElemRelationScene::TAG_OK);
    settle();
    EXPECT_EQ(running(), opener.get());
}

TEST_F(BattleHelpScreensTest, TheChartHidesTheTopLayerAndGivesItBackOnClosing) {
    RefPtr<MissionBattleElemRelationScene> chart(new MissionBattleElemRelationScene());
    // Chooses what to show directly, as the help does through openChart(), so the chart can be
    // tested without the help under it.
    chart->setDisplayItem(1);
    ASSERT_TRUE(show(chart.get()));
    // The sub header layer belongs to no single screen. A chart that did not show it again on
    // closing would leave it hidden for the screen below.
    EXPECT_FALSE(layer(LayerManager::LAYER_SUB_HEADER)->isVisible());
    EXPECT_NE(chart->getObjectByTag(MissionBattleElemRelationScene::LAYER_BUTTONS,
                                    MissionBattleElemRelationScene::TAG_FILL),
              nullptr);
    chart->touchBackPressed();
    settle();
    EXPECT_EQ(running(), opener.get());
    EXPECT_TRUE(layer(LayerManager::LAYER_SUB_HEADER)->isVisible());
    // The chart object outlives its closing through the test's reference, so the lookup really
    // tells whether the fill was removed.
    EXPECT_EQ(chart->getObjectByTag(MissionBattleElemRelationScene::LAYER_BUTTONS,
                                    MissionBattleElemRelationScene::TAG_FILL),
              nullptr)
        << "the fill leaves with the screen";
}

}  // namespace
