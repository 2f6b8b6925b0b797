// The unit detail page: the layers it owns, taps on nothing and during a
// resize, the resize animation's rectangles and arrow, dragging the window
// to its limits and the status area it covers, the level at its maximum,
// the order and gaps of the tabs' panels, the sphere slots that open the
// sphere choice and the rebuild after it, the swipe that pages, and the
// dictionary and favourite buttons sharing one group.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UnitDetailFixture.h"
#include "master/ArmsMst.h"
#include "master/PassiveSkillMst.h"
#include "ui/ArmsSlotPanel.h"
#include "ui/TouchComponent.h"
#include "rules/DrawSkillUtils.h"
#include "scene/SceneUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "unit/UnitEqpSphereSelectScene.h"

using namespace engine;

namespace {

using unittest::TestDetailPage;

// Each test opens a page through the fixture, drives it with taps, drags and counted frames, then
// reads the cached controls back. The helpers below work on the fixture's current page, so a test
// has to open one before it calls them.
class UnitDetailSceneTest : public unittest::UnitDetailFixture {
protected:
    // Both rectangles end at y 1100 (700 + 400 and 300 + 800) and share x and width. Enlarging
    // therefore moves only the top edge and the height.
    Rect small() const { return Rect(20, 700, 600, 400); }
    Rect large() const { return Rect(20, 300, 600, 800); }
    // Looks only in the status group, so a label that was never drawn there comes back as nullptr;
    // the tests assert on that before they use it.
    StringLabelList* statusLabel(const std::string& control) {
        return page->getCacheStringLabelList(UnitDetailScene::STATUS_CACHE_KEY, control);
    }
    // The y of a panel's headline name in a tab's group; NAN when not drawn.
    float headlineY(const char* group, const std::string& key) {
        // The suffix is added to the panel's key, so "qb_head" looks up "qb_head_head_label". NAN
        // makes a missing panel fail every ordered or equal comparison, where a default of 0 could
        // pass for a real position.
        StringLabelList* label = page->getCacheStringLabelList(group, key + "_head_label");
        return label ? label->getBaseY() : NAN;
    }
};

TEST_F(UnitDetailSceneTest, APageUsesElevenLayersFromItsBaseAndTheSubHeaderAboveThem) {
    TestDetailPage* detail = open(addUnit("u1"));
    ASSERT_EQ(running(), detail);
    // The sub header takes the number just past the page's own eleven, B+0 to B+10, so a page that
    // needed one more layer would collide with it.
    EXPECT_EQ(detail->GetSubHeaderLayerID(), kBase + 11);
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(detail->getLayerNo(n), kBase + n);
    EXPECT_EQ(detail->illustrations, 1);
    // Drawn on: dimming B+1, status B+3, window frame and tabs B+6, panels B+7.
    for (int n : {1, 3, 6, 7}) EXPECT_GT(detail->getLayer(kBase + n)->getChildrenCount(), 0u) << "B+" << n;
    // These layers start empty. The skill tab test draws a scratch panel on B+9, and B+10 is the
    // base handed to the scenes opened from here.
    for (int n : {5, 9, 10}) EXPECT_EQ(detail->getLayer(kBase + n)->getChildrenCount(), 0u) << "B+" << n;
    StringLabelList* level = statusLabel("unit_level_label");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getParent(), detail->getLayer(kBase + 3));
    // The screens below are put away, the page's own layers are live.
    EXPECT_FALSE(detail->getLayer(2)->isVisible());
    // The base layer itself is hidden along with the screens below, while B+1 and up stay visible.
    EXPECT_FALSE(detail->getLayer(kBase)->isVisible());
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(detail->getLayer(kBase + n)->isVisible()) << "B+" << n;
    EXPECT_GT(detail->getLayer(kBase + 11)->getChildrenCount(), 0u);
}

TEST_F(UnitDetailSceneTest, ATapOnNothingClosesThePageAndGivesTheLayersBack) {
    TestDetailPage* detail = open(addUnit("u1"));
    // The point lies above the small window's top at 700 and no button answers there, which is why
    // many tests use it to close the page.
    tap(Vec2(600, 600));
    EXPECT_TRUE(pageClosed());
    EXPECT_TRUE(detail->getLayer(2)->isVisible());
    // Closing has to empty the status layer as well as show the lower screens again, because the
    // layers are shared by number.
    EXPECT_EQ(detail->getLayer(kBase + 3)->getChildrenCount(), 0u);
}

TEST_F(UnitDetailSceneTest, ATapDuringAResizeDoesNothing) {
    TestDetailPage* detail = open(addUnit("u1"));
    // A tap on the drag area, without any movement, is what starts the resize animation.
    tap(dragArea(small().origin.y));
    ASSERT_EQ(detail->getAnimDirection(), UnitDetailScene::ANIM_ENLARGE);
    // One frame puts the second tap in the middle of the animation, where the same point that
    // normally closes the page must be ignored.
    stepFrames(1);
    tap(Vec2(600, 600));
    EXPECT_FALSE(detail->isBackRequested());
    // A close that was merely delayed would show up in this extra frame.
    stepFrames(1);
    EXPECT_EQ(running(), detail);
}

TEST_F(UnitDetailSceneTest, TheResizeRectangleMovesByTheFramesShareAndTheArrowTurnsWhileEnlarged) {
    TestDetailPage* detail = open(addUnit("u1"));
    GameSprite* arrow = detail->getCacheSprite(UnitDetailScene::UP_DOWN_CACHE_KEY, "tab_up_down_btn");
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 0);
    struct Case {
        const char* name;
        // Measured from small to large in both directions. Enlarging at 0.4 gives a top of 700 -
        // 400 * 0.4 = 540 and a height of 560; shrinking at 0.6 gives 460 and 640. The bottom
        // stays at 1100 either way.
        float share;  // of the way from the small to the large rectangle at frame 2
        float rotationAfter;
    };
    // The order matters: the second case shrinks the window that the first one left enlarged.
    const Case cases[] = {{"enlarging", 0.4f, 180}, {"shrinking", 0.6f, 0}};
    for (const Case& c : cases) {
        // The top is read afresh because the drag area travels with the window: it is at 700 for
        // the first case and at 300 for the second.
        tap(dragArea(windowTop()));
        ASSERT_NE(detail->getAnimDirection(), UnitDetailScene::ANIM_NONE) << c.name;
        // The rectangle is compared at exactly frame 2, so the step count is only a limit that
        // keeps a stalled animation from looping forever.
        ASSERT_TRUE(stepUntil([&] { return detail->getAnimFrame() == 2; }, 10)) << c.name;
        const Rect r = detail->getTabWindowRect();
        const auto at = [&](float a, float b) { return a + (b - a) * c.share; };
        EXPECT_FLOAT_EQ(r.origin.x, at(small().origin.x, large().origin.x)) << c.name;
        EXPECT_FLOAT_EQ(r.origin.y, at(small().origin.y, large().origin.y)) << c.name;
        EXPECT_FLOAT_EQ(r.size.width, at(small().size.width, large().size.width)) << c.name;
        EXPECT_FLOAT_EQ(r.size.height, at(small().size.height, large().size.height)) << c.name;
        ASSERT_TRUE(stepUntil([&] { return detail->getAnimDirection() == UnitDetailScene::ANIM_NONE; }, 20)) << c.name;
        // The arrow is checked after the animation has ended: 180 degrees while enlarged, back to
        // 0 when small.
        EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotationAfter) << c.name;
        stepFrames(1);
    }
    EXPECT_FALSE(detail->isEnlarged());
    EXPECT_EQ(running(), detail);
}

TEST_F(UnitDetailSceneTest, DraggingStopsAtBothRectanglesAndTheStatusAreaGivesWayUnderTheWindow) {
    TestDetailPage* detail = open(addUnit("u1"));
    // The test asks for the favourite button itself, so that there is something to tap at (548,
    // 170).
    detail->updateFavoriteBtn();
    ASSERT_NE(detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "favorite_on"), nullptr);
    EXPECT_TRUE(detail->isStatusVisible());
    tap(frameCentre(548, 170));
    // This first tap proves that the button answers while uncovered. The count of 1 is the
    // baseline for the last check of this test.
    EXPECT_EQ(detail->favouriteTaps, 1);

    // Up by 220: the top follows the finger; 480 - 60 is above the bonus button's bottom (570).
    TouchInput::getInstance()->begin(dragArea(700));
    TouchInput::getInstance()->move(dragArea(480));
    stepFrames(1);
    EXPECT_FLOAT_EQ(windowTop(), 480);
    // A top between the two rectangles does not count as enlarged; that needs the large one to be
    // reached.
    EXPECT_FALSE(detail->isEnlarged());
    EXPECT_FALSE(detail->isStatusVisible());
    EXPECT_FALSE(detail->getLayer(kBase + 3)->isVisible());
    EXPECT_FALSE(detail->getLayer(kBase + 4)->isVisible());
    // Far beyond the large rectangle: held at its top, enlarged.
    TouchInput::getInstance()->move(Vec2(320, 40));
    stepFrames(1);
    EXPECT_FLOAT_EQ(windowTop(), large().origin.y);
    EXPECT_FLOAT_EQ(detail->getWindow()->getSize().height, large().size.height);
    EXPECT_TRUE(detail->isEnlarged());
    TouchInput::getInstance()->end(Vec2(320, 40));
    stepFrames(1);
    EXPECT_EQ(running(), detail) << "a drag is no tap on nothing";

    // Down far below the small rectangle: held at its top, the status area back.
    TouchInput::getInstance()->begin(dragArea(large().origin.y));
    // 1130 is even below the window's bottom edge at 1100, which forces the clamp at the small
    // rectangle.
    TouchInput::getInstance()->move(Vec2(320, 1130));
    stepFrames(1);
    EXPECT_FLOAT_EQ(windowTop(), small().origin.y);
    EXPECT_FLOAT_EQ(detail->getWindow()->getSize().height, small().size.height);
    EXPECT_FALSE(detail->isEnlarged());
    EXPECT_TRUE(detail->isStatusVisible());
    EXPECT_TRUE(detail->getLayer(kBase + 3)->isVisible());
    TouchInput::getInstance()->end(Vec2(320, 1130));
    stepFrames(1);

    // Covered again: the favourite button takes no tap.
    TouchInput::getInstance()->begin(dragArea(700));
    // Letting go at 400 leaves the top there, since the status area is still hidden after the
    // release. The covered state therefore lasts beyond the drag itself.
    TouchInput::getInstance()->move(dragArea(400));
    TouchInput::getInstance()->end(dragArea(400));
    stepFrames(1);
    ASSERT_FALSE(detail->isStatusVisible());
    tap(frameCentre(548, 170));
    // Still 1: the tap at the same point as before no longer reaches the button.
    EXPECT_EQ(detail->favouriteTaps, 1);
}

// On the short design the footer covers the bottom: the skill window, small
// or large, ends at its top, so that the window's lower rows scroll into
// sight instead of lying under the footer.
TEST_F(UnitDetailSceneTest, OnTheShortDesignTheSkillWindowEndsAtTheFootersTop) {
    // With a height of 960 and a footer of 110 both windows end at 850. The tops stay at 700 and
    // 300, so the heights become 150 and 550 instead of 400 and 800.
    Screen::setWindowSize(640, 960);
    NormalFooter::statusRecord().height = 110;
    TestDetailPage* detail = open(addUnit("u1"));
    EXPECT_FLOAT_EQ(windowTop(), small().origin.y);
    EXPECT_FLOAT_EQ(windowTop() + detail->getWindow()->getSize().height, 960 - 110);
    TouchInput::getInstance()->begin(dragArea(700));
    TouchInput::getInstance()->move(Vec2(320, 40));
    stepFrames(1);
    EXPECT_FLOAT_EQ(windowTop(), large().origin.y);
    EXPECT_FLOAT_EQ(windowTop() + detail->getWindow()->getSize().height, 960 - 110);
    TouchInput::getInstance()->end(Vec2(320, 40));
    stepFrames(1);
}

TEST_F(UnitDetailSceneTest, AUnitAtItsMaximumLevelShowsItInOrangeWithNoNextExpAndAFullBar) {
    struct Case {
        int level;
        bool atMax;
    };
    // Level 80 equals the maximum shown as "/80", level 10 is far below it. The second case makes
    // sure that orange and the dashes are not simply what the page shows for every unit.
    for (const Case c : {Case{80, true}, Case{10, false}}) {
        TestDetailPage* detail = open(addUnit("u" + std::to_string(c.level), 100, c.level));
        StringLabelList* level = statusLabel("unit_level_label");
        StringLabelList* next = statusLabel("next_exp_label");
        ASSERT_NE(level, nullptr);
        ASSERT_NE(next, nullptr);
        const Color3B colour = level->getBaseColor();
        // Orange is (255, 165, 0) and white is (255, 255, 255), so red is the same in both and
        // only green and blue tell them apart.
        EXPECT_EQ(colour.g, c.atMax ? 165 : 255) << c.level;
        EXPECT_EQ(colour.b, c.atMax ? 0 : 255) << c.level;
        // Comparing the two booleans checks both directions: dashes at the maximum and something
        // else below it.
        EXPECT_EQ(next->getString() == "----", c.atMax) << c.level;
        EXPECT_EQ(statusLabel("unit_max_level_label")->getString(), "/80");
        CProgressBar* bar = detail->getCacheCProgressBar(UnitDetailScene::STATUS_CACHE_KEY, "exp_bar");
        ASSERT_NE(bar, nullptr);
        if (c.atMax) EXPECT_FLOAT_EQ(bar->GetPercent(), 100);
        tap(Vec2(600, 600));
        ASSERT_TRUE(pageClosed());
    }
}

TEST_F(UnitDetailSceneTest, TheAttackTabStacksNormalAttackQbAndSqbInThatOrder) {
    UserUnitInfo* unit = addUnit("u1");
    // The status is built by hand so that both skill levels can be set to 1 before the page draws
    // its attack tab from it.
    auto* status = new UnitStatusInfo(unit, 1);
    status->setQbSkillLv(1);
    status->setSqbSkillLv(1);
    open(unit, 0, status);
    const float qb = headlineY(UnitDetailScene::CACHE_KEY_QB_SKILL, "qb_head");
    const float sqb = headlineY(UnitDetailScene::CACHE_KEY_QB_SKILL, "sqb_head");
    ASSERT_FALSE(std::isnan(qb));
    ASSERT_FALSE(std::isnan(sqb));
    EXPECT_GT(qb, 760) << "below the normal attack";
    // The y axis grows downwards, so the larger value is the lower panel.
    EXPECT_GT(sqb, qb);
}

TEST_F(UnitDetailSceneTest, TheSkillTabLeavesAGapOnlyAfterAPanelThatWasDrawn) {
    addPassiveGroup();
    const float gap = 10;  // the height of the panels' origin control
    float passiveWithout = NAN;
    // The pass without a leader skill must come first, because it records the position that the
    // second pass compares with.
    for (bool leader : {false, true}) {
        // The leader skill is added only now, since the first pass needs the passive panel to be
        // the first one drawn.
        if (leader) addLeaderSkill();
        TestDetailPage* detail = open(addUnit(leader ? "u2" : "u1"));
        tap(frameCentre(220, 660));
        stepFrames(1);
        ASSERT_EQ(detail->getSelectedTab(), UnitDetailScene::TAB_SKILL);
        const float passive = headlineY(UnitDetailScene::CACHE_KEY_UNIT_SKILL, "passive_head_0");
        ASSERT_FALSE(std::isnan(passive)) << leader;
        if (!leader) {
            passiveWithout = passive;
        } else {
            const float leaderY = headlineY(UnitDetailScene::CACHE_KEY_UNIT_SKILL, "leader_head");
            // Whichever panel is drawn first gets the same y. A gap added for a leader panel that
            // was not drawn would have pushed the passive panel down in the first pass.
            EXPECT_FLOAT_EQ(leaderY, passiveWithout) << "each the first panel drawn";
            // The leader panel is drawn a second time, on the otherwise unused B+9 and under its
            // own cache key, just to learn its height from the return value.
            const int leaderHeight = DrawSkillUtils::drawLeaderSkill(detail, kBase + 9, kLeaderSkill, 0, 0, "scratch",
                                                                     "leader", nullptr);
            ASSERT_GT(leaderHeight, 0);
            // The passive panel moves down by the leader panel's height plus one gap of 10; a
            // leader height of 150, for example, would move it by 160.
            EXPECT_FLOAT_EQ(passive, passiveWithout + leaderHeight + gap);
            detail->removeAllCacheAndChildrenWithKey("scratch");
        }
        tap(Vec2(600, 600));
        ASSERT_TRUE(pageClosed());
    }
}

TEST_F(UnitDetailSceneTest, SphereSlotsThatMayNotOpenTheChoiceCloseThePage) {
    struct Case {
        const char* name;
        int tagBase;
        int hideFlags;
    };
    // Each case blocks the slot by one condition alone: the first has no hide flag but a tag base
    // of -1, the second has the usual tag base but bit 0 set.
    const Case cases[] = {{"helper's unit", -1, 0}, {"hide flag bit 0", UnitDetailScene::SPHERE_SLOT_TAG_FIRST, 1}};
    int n = 0;
    for (const Case& c : cases) {
        UserUnitInfo* unit = addUnit("u" + std::to_string(++n));
        // One sphere slot is enough: with the same count the player's unit in the next test does
        // open the choice.
        unit->setSphereCnt(1);
        page = RefPtr<TestDetailPage>();
        TestDetailPage* detail = open(unit, c.hideFlags);
        // Set after the page has opened but before the equip tab is tapped, so it is in place when
        // that tab is shown.
        detail->tagBase = c.tagBase;
        tap(frameCentre(420, 660));
        stepFrames(1);
        ASSERT_EQ(detail->getSelectedTab(), UnitDetailScene::TAB_EQUIP) << c.name;
        tap(frameCentre(510, 770));
        EXPECT_FALSE(detail->isRebuildOnReturn()) << c.name;
        // A slot that does not answer lets the tap count as a tap on nothing, so the page closes
        // even though the finger was inside the window.
        EXPECT_TRUE(pageClosed()) << c.name;
    }
}

TEST_F(UnitDetailSceneTest, APlayersSphereSlotOpensTheChoiceAndTheWayBackShowsTheNewSphere) {
    addSphereRow();
    UserUnitInfo* unit = addUnit("u1");
    unit->setSphereCnt(1);
    TestDetailPage* detail = open(unit);
    tap(frameCentre(420, 660));
    stepFrames(1);
    tap(frameCentre(510, 770));
    // The flag is raised by the tap itself, before the scene switch has finished, so that the page
    // knows on its return that it must rebuild.
    EXPECT_TRUE(detail->isRebuildOnReturn());
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<UnitEqpSphereSelectScene*>(running()) != nullptr; }));
    settle();
    auto* choice = dynamic_cast<UnitEqpSphereSelectScene*>(running());
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->getUnit(), unit);
    // The choice is given 1 for this slot, while the cached panel name checked further down counts
    // the same slot from 0.
    EXPECT_EQ(choice->getSelectFrame(), 1);
    EXPECT_EQ(choice->getLayerBase(), kBase + 10);
    EXPECT_EQ(choice->getFunctionType(), 1);

    // The sphere is equipped while the choice is on top, so the page can only show it by drawing
    // the panel again on the way back.
    equipSphere("u1");
    choice->touchBackPressed();
    // Being the running scene is not enough; the switch must also be over before the page's state
    // is read.
    ASSERT_TRUE(stepUntil([&] { return running() == detail && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    // The rebuild uses the flag up, so a later return does not rebuild again without a new
    // request.
    EXPECT_FALSE(detail->isRebuildOnReturn());
    StringLabelList* name =
        detail->getCacheStringLabelList(UnitDetailScene::CACHE_KEY_SPHERE, "sphere_0_head_0_e_head");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getString(), "Ruby Orb");
}

TEST_F(UnitDetailSceneTest, ASwipeOfOneHundredFiftyPagesAndOneLessDoesNot) {
    struct Case {
        float distance;
        bool pages;
    };
    // The limit is inclusive: 150 pages, 149 does not.
    const Case cases[] = {{149, false}, {150, true}};
    int n = 0;
    for (const Case& c : cases) {
        // A new step scene for each case starts the slide index at 0 again. The counter n runs on,
        // so the second case uses s4 to s6 and no unit id repeats.
        step = RefPtr<UnitDetailStepScene>(new UnitDetailStepScene());
        RefVector<UserUnitInfo> units;
        for (int i = 0; i < 3; ++i) units.pushBack(addUnit("s" + std::to_string(++n)));
        step->setParams(nullptr, kBase, 0, false, 0, true);
        step->setUnitDetailInfo(UnitDetailInfo::create(units.at(0)));
        step->createSlideList(0, units);
        TestDetailPage* detail = open(units.at(0));
        // The finger passes through a midpoint, for 150 from x 500 over 425 to 350. At y 600 it
        // stays above the window, so the window is not dragged.
        drag({Vec2(500, 600), Vec2(500 - c.distance / 2, 600), Vec2(500 - c.distance, 600)}, true);
        EXPECT_EQ(detail->isLeftByPaging(), c.pages) << c.distance;
        EXPECT_EQ(step->getSlideIndex(), c.pages ? 1 : 0) << c.distance << ": right to left is the next";
        // Paging also closes the page. The shorter swipe must leave it open, and the test then
        // closes it with a tap before the next case.
        EXPECT_EQ(pageClosed(), c.pages) << c.distance;
        if (!c.pages) {
            tap(Vec2(600, 600));
            ASSERT_TRUE(pageClosed());
        }
    }
}

TEST_F(UnitDetailSceneTest, TheDictionaryButtonGoesWithTheFavouriteButtonsGroup) {
    TestDetailPage* detail = open(addUnit("u1"));
    detail->updateFavoriteBtn();
    detail->createDictionaryBtn();
    ASSERT_NE(detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "favorite_on"), nullptr);
    SpriteButton* dictionary = detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "dictionary");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_NE(dictionary->getParent(), nullptr);
    // Clearing the group takes both buttons, so code that empties it to redraw the favourite
    // button has to create the dictionary button again too.
    detail->removeAllCacheAndChildrenWithKey(UnitDetailScene::BUTTON_CACHE_KEY);
    EXPECT_EQ(detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "dictionary"), nullptr);
    EXPECT_EQ(detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "favorite_on"), nullptr);
}

// What a combo list was asked for.
struct AskedList {
    int id = 0;
    std::vector<int> params;
};
// Global because the registered creator is a lambda without captures and has no other place to
// leave what it was given.
AskedList g_asked;

// A type of its own, so that dynamic_cast can tell the pushed list from the detail page.
class ListStandIn : public GameScene {};

TEST_F(UnitDetailSceneTest, TheComboListsArePushedWithTheRecordAndTheTopLayerOnlyWhileTheStatusShows) {
    g_asked = AskedList();
    for (int id : {UnitDetailScene::XQB_UNIT_LIST_SCENE_ID, UnitDetailScene::XQB_ARMS_LIST_SCENE_ID}) {
        SceneUtils::registerGameSceneWithParams(id, [](int asked, const std::vector<int>& params) -> GameScene* {
            g_asked = AskedList{asked, params};
            return new ListStandIn();
        });
    }
    tv2test::addArmsRow({500, 1, 80});
    struct Case {
        const char* name;
        bool covered;
        bool arms;
    };
    const Case cases[] = {{"unit", false, false}, {"arms", false, true}, {"covered", true, false}};
    int n = 0;
    for (const Case& c : cases) {
        // Cleared for every case; otherwise the covered case would still see the request of the
        // arms case before it.
        g_asked = AskedList();
        TestDetailPage* detail = open(addUnit("x" + std::to_string(++n)));
        if (c.covered) {
            TouchInput::getInstance()->begin(dragArea(700));
            TouchInput::getInstance()->move(dragArea(400));
            TouchInput::getInstance()->end(dragArea(400));
            stepFrames(1);
            ASSERT_FALSE(detail->isStatusVisible());
        }
        if (c.arms) {
            detail->pushXqbListScene(ArmsMstList::shared()->getObject(500));
        } else {
            detail->pushXqbListScene(UnitMstList::shared()->getObject(100));
        }
        if (c.covered) {
            EXPECT_EQ(g_asked.id, 0) << c.name;
            // The window's top is at 400 here, so this point lies inside it; with nothing there to
            // answer, the tap closes the page all the same.
            tap(Vec2(600, 600));
            ASSERT_TRUE(pageClosed());
            continue;
        }
        EXPECT_EQ(g_asked.id, c.arms ? UnitDetailScene::XQB_ARMS_LIST_SCENE_ID : UnitDetailScene::XQB_UNIT_LIST_SCENE_ID)
            << c.name;
        // The record's id comes first, 500 for the arms or 100 for the unit, followed by the layer
        // the list is to build on.
        EXPECT_EQ(g_asked.params, (std::vector<int>{c.arms ? 500 : 100, kBase + 10})) << c.name;
        ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ListStandIn*>(running()) != nullptr; })) << c.name;
        settle();
        static_cast<GameScene*>(running())->popScene();
        ASSERT_TRUE(stepUntil([&] { return running() == detail && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        tap(Vec2(600, 600));
        ASSERT_TRUE(pageClosed()) << c.name;
    }
}

// An arms slot panel that records what the page asked of it.
class RecordingSlotPanel : public ArmsSlotPanel {
public:
    static RecordingSlotPanel* create(int slot, float y, ArmsSkillMst* skill) {
        auto* panel = new RecordingSlotPanel();
        // The qualified call runs BaseView's init directly, without going through virtual
        // dispatch.
        panel->BaseView::init();
        panel->autorelease();
        panel->slot = slot;
        panel->y = y;
        panel->skill = skill;
        return panel;
    }
    void updateView(ArmsSkillMst* now) override {
        skill = now;
        ++updates;
    }
    // A fixed height makes the stacking predictable: slots 0, 1 and 2 belong at y 0, 120 and 240.
    int getViewHeight() const override { return 120; }
    void setCacheVisible(bool visible) override { shown = visible; }
    int slot = 0;
    float y = 0;
    ArmsSkillMst* skill = nullptr;
    int updates = 0;
    // Starts as true, so a false value later proves that the page did hide the panel.
    bool shown = true;
};

TEST_F(UnitDetailSceneTest, EveryArmsSkillSlotGetsOnePanelStackedAndRefreshedInPlace) {
    ArmsSlotPanel::setMaker([](int, float, float y, int slot, UnitStatusInfo*, ArmsSkillMst* skill,
                               WindowNodeHolder*) -> ArmsSlotPanel* {
        return RecordingSlotPanel::create(slot, y, skill);
    });
    // The slot count on the arms row sets the number of panels; the list of equipped skills below
    // is shorter than that.
    tv2test::addArmsRow({500, 1, 80})->setSkillSlotNum(3);
    auto* skill = new ArmsSkillMst();
    skill->setArmsSkillID(40);
    ArmsSkillMstList::shared()->addObject(40, skill);
    UserUnitInfo* unit = addUnit("u1");
    auto* status = new UnitStatusInfo(unit, 1);
    status->setUnitID(500);
    // The 0 leaves slot 0 empty, skill 40 goes into slot 1, and slot 2 is past the end of the
    // list. Both the 0 and the missing entry must give a panel with a null skill.
    status->setEquipArmsSkillList({0, 40});
    TestDetailPage* detail = open(unit, 0, status);
    detail->drawArmsSlotInfo(false);
    // Held by reference, so the checks after the refresh see the page's current list without
    // fetching it again.
    const RefVector<ArmsSlotPanel>& views = detail->getArmsSlotViews();
    ASSERT_EQ(views.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        auto* panel = static_cast<RecordingSlotPanel*>(views.at(i));
        EXPECT_EQ(panel->slot, i);
        EXPECT_FLOAT_EQ(panel->y, 120.0f * i);
        EXPECT_EQ(panel->skill, i == 1 ? skill : nullptr) << "slot " << i;
        EXPECT_EQ(panel->getParent(), detail);
    }
    // Skill 40 moves from slot 1 to slot 0, so the first panel has to change from no skill to this
    // one.
    status->setEquipArmsSkillList({40});
    detail->drawArmsSlotInfo(true);
    ASSERT_EQ(views.size(), 3u);
    auto* first = static_cast<RecordingSlotPanel*>(views.at(0));
    // Exactly one update: the first draw gave the skill to the maker, and only the refresh went
    // through updateView on the same panel.
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(first->skill, skill);
    detail->setArmsSlotInfoVisible();
    EXPECT_FALSE(first->shown);
    // The maker is set through a static call and is not tied to this page, so it is taken away
    // again for the tests that follow.
    ArmsSlotPanel::setMaker(nullptr);
}

TEST_F(UnitDetailSceneTest, ARedrawAddsNothingAndTheStatusButtonsAnswerOnlyWhileTheStatusShows) {
    TestDetailPage* detail = open(addUnit("u1"));
    // Set before the redraw, which is what creates the "xqb" button looked up below.
    detail->showXqb = true;
    detail->drawUnitDetail();
    // Counted after the first redraw, because that one may add the new button; the second one must
    // leave the number as it is.
    const size_t status = detail->getLayer(kBase + 3)->getChildrenCount();
    detail->drawUnitDetail();
    EXPECT_EQ(detail->getLayer(kBase + 3)->getChildrenCount(), status);
    // One illustration from opening and one from each of the two redraws.
    EXPECT_EQ(detail->illustrations, 3);
    detail->createDictionaryBtn();
    SpriteButton* xqb = detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "xqb");
    SpriteButton* dictionary = detail->getCacheSpriteButton(UnitDetailScene::BUTTON_CACHE_KEY, "dictionary");
    ASSERT_NE(xqb, nullptr);
    ASSERT_NE(dictionary, nullptr);
    const size_t before = detail->getLayer(kBase + 3)->getChildrenCount();
    detail->createBonusPointBtn();
    ASSERT_GT(detail->getLayer(kBase + 3)->getChildrenCount(), before);
    SpriteButton* bonus = nullptr;
    for (Node* child : detail->getLayer(kBase + 3)->getChildren()) {
        auto* button = dynamic_cast<SpriteButton*>(child);
        // The bonus button is found by elimination: a button with a callback on the status layer
        // that is neither of the two known ones.
        if (button && button != xqb && button != dictionary && button->hasCallback()) bonus = button;
    }
    ASSERT_NE(bonus, nullptr);
    const auto tapAll = [&] {
        // onTap is called directly, past any hit test, so the second round shows that the
        // callbacks themselves check whether the status area is visible.
        for (SpriteButton* b : {xqb, dictionary, bonus}) b->getTouchComponent()->onTap();
    };
    tapAll();
    EXPECT_EQ(detail->xqbTaps + detail->dictionaryTaps + detail->bonusTaps, 3);
    TouchInput::getInstance()->begin(dragArea(700));
    TouchInput::getInstance()->move(dragArea(400));
    TouchInput::getInstance()->end(dragArea(400));
    stepFrames(1);
    ASSERT_FALSE(detail->isStatusVisible());
    tapAll();
    EXPECT_EQ(detail->xqbTaps, 1);
    EXPECT_EQ(detail->dictionaryTaps, 1);
    EXPECT_EQ(detail->bonusTaps, 1);
}

TEST_F(UnitDetailSceneTest, TheStatusAreaHidesOnceTheWindowTopIsLessThanSixtyBelowTheBonusButton) {
    // The bonus button's bottom is at 570: a top of 630 still shows it, 629 does not.
    struct Case {
        float top;
        bool shown;
    };
    // 630 - 60 = 570 just meets the button's bottom and keeps the area; 629 - 60 = 569 is one
    // short and hides it.
    for (const Case c : {Case{630, true}, Case{629, false}}) {
        TestDetailPage* detail = open(addUnit("t" + std::to_string(int(c.top))));
        TouchInput::getInstance()->begin(dragArea(700));
        TouchInput::getInstance()->move(dragArea(c.top));
        stepFrames(1);
        // The limit is a single pixel, so the test first makes sure that the drag put the top
        // exactly where the case wants it.
        ASSERT_FLOAT_EQ(windowTop(), c.top);
        EXPECT_EQ(detail->isStatusVisible(), c.shown) << c.top;
        EXPECT_EQ(detail->getLayer(kBase + 3)->isVisible(), c.shown) << c.top;
        TouchInput::getInstance()->end(dragArea(c.top));
        stepFrames(1);
        // Below the window's bottom edge at 1100, so the tap misses the window for both tops.
        tap(Vec2(600, 1120));
        ASSERT_TRUE(pageClosed()) << c.top;
    }
}

TEST_F(UnitDetailSceneTest, TheDimmingCoversTheScreenAtOpacityOneHundred) {
    TestDetailPage* detail = open(addUnit("u1"));
    ASSERT_EQ(detail->getLayer(kBase + 1)->getChildrenCount(), 1u);
    Node* dim = detail->getLayer(kBase + 1)->getChildren().at(0);
    EXPECT_EQ(dim->getOpacity(), 100);
    EXPECT_FLOAT_EQ(static_cast<GameSprite*>(dim)->getSizeUI(true).width, 640);
}

TEST_F(UnitDetailSceneTest, ARedrawAfterTheUnitReachedItsMaximumTurnsTheLevelOrange) {
    // One level short of the maximum of 80, so the label starts out white.
    UserUnitInfo* unit = addUnit("u1", 100, 79);
    TestDetailPage* detail = open(unit);
    StringLabelList* level = statusLabel("unit_level_label");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getBaseColor(), Color3B(255, 255, 255));
    unit->setUnitLv(80);
    // The status info is brought up to date before the redraw; both have to follow the level
    // change for the label to show it.
    detail->getStatusInfo()->updateStatus();
    detail->drawUnitDetail();
    // The same label object is kept, so its colour must be set on every redraw and not only when
    // the label is created.
    EXPECT_EQ(statusLabel("unit_level_label"), level) << "re-texted, not made again";
    EXPECT_EQ(level->getString(), "80");
    EXPECT_EQ(level->getBaseColor(), Color3B(255, 165, 0));
    EXPECT_EQ(statusLabel("next_exp_label")->getString(), "----");
}

}  // namespace
