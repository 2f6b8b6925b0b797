// The unique-skill choice over real pictures: the explanation reader, the
// windows' geometry, the cover of a skill that cannot be used, the taps on
// and beside the windows, the confusion rule, tutorial mode 4, the scroll or
// the shadow, and the presenter that opens the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "../../ui/ControlsFixture.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "TouchDriver.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/overlay/BattleOverlayScene.h"
#include "battle/overlay/BattleUniqueSelectScene.h"
#include "master/PassiveSkillMst.h"
#include "rules/GameUtils.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"
#include "ui/WindowUtils.h"

using namespace engine;
using Line = BattleUniqueSelectScene::ExplainLine;

namespace {

// These repeat the frame box "20,200,600,700" that open() gives the scene. The window pictures
// packed in SetUp use the same width of 600, so a change in one place has to be made in the
// others.
constexpr float kFrameX = 20;
constexpr float kFrameY = 200;
constexpr float kWindowWidth = 600;
constexpr int kList = BattleUniqueSelectScene::LIST_LAYER;

// The text is the unparsed explanation that readExplain splits into lines, and the cost is
// compared with the unit's unique points. adoptRef takes over the reference from new, so the
// caller's RefPtr is the first owner.
engine::RefPtr<AltSkillMst> uniqueSkill(int id, const std::string& name, int cost, const std::string& text) {
    auto alt = engine::adoptRef(new AltSkillMst());
    alt->setAltSkillID(id);
    alt->setAltSkillName(name);
    alt->setAltType(1);
    alt->setAltParam("720");
    alt->setAltPoint(cost);
    alt->setAltText(text);
    return alt;
}

TEST(BattleUniqueExplain, EntriesIconsAndTheBreakRule) {
    // A comma separates entries and the first colon splits number from text, so "7:a:b" keeps
    // "a:b". The number is read from the leading digits: "12ab" gives 12, no digits or no colon
    // gives 0, and 99999999999 is held at the largest int, 2147483647. A leading <br> is dropped,
    // and an empty text gives no lines at all.
    struct Case {
        const char* text;
        std::vector<Line> lines;
    } const cases[] = {
        {"3:Heal,Guard", {{3, "Heal"}, {0, "Guard"}}},
        {"<br>12:Up", {{12, "Up"}}},
        {"7:a:b", {{7, "a:b"}}},
        {"", {}},
        {"x:Bad", {{0, "Bad"}}},
        {"12ab:Lead", {{12, "Lead"}}},
        {"<br>:None", {{0, "None"}}},
        {"<b:Short", {{0, "Short"}}},
        {"99999999999:Huge", {{2147483647, "Huge"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleUniqueSelectScene::readExplain(c.text), c.lines) << c.text;
}

class BattleUniqueFlick : public tv2test::GameTestFixture {};

// Three cases separate the two conditions: direction and points. A flick of -60 with 30 points
// opens the choice, the same distance to the right does not, and 5 points cannot pay the cost of
// 10.
TEST_F(BattleUniqueFlick, AFlickToTheLeftOnAUnitWithAUsableSkillAsksForTheChoice) {
    struct Case {
        int points;
        float dx;
        bool asked;
    } const cases[] = {{30, -60, true}, {30, 60, false}, {5, -60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, dx " + std::to_string(c.dx));
        // A new world for each case keeps points, skills and pending overlays from carrying over.
        battleharness::HarnessWorld world(battleharness::plainFight(2, 2));
        world.manager()->waitForTouch = true;
        world.step();
        // Empties the log of overlay requests after the first step, so what is read after the
        // flick was caused by the flick.
        world.takeOverlays();
        battleharness::FixtureUnit* unit = world.player(0);
        unit->setUniquePointMax(c.points);
        unit->setUniquePoint(c.points);
        unit->addUniqueSkillList(uniqueSkill(31, "Blaze", 10, "").get());
        const Rect panel = battleharness::HarnessManager::panelRect(0);
        battleharness::TouchDriver driver(world.manager());
        driver.flick(Vec2(panel.getMidX(), panel.getMidY()), c.dx, 0);
        const std::vector<std::string> asked = world.takeOverlays();
        // Compares the whole list, so a second request or another overlay beside the expected one
        // would also fail.
        EXPECT_EQ(asked == std::vector<std::string>{"overlay BattleUniqueSelectScene P0"}, c.asked);
    }
}

// Builds a two against two battle whose first unit holds 30 unique points. Tests give that unit
// its skills, then call open(), which builds the windows once from what the unit has at that
// moment. They tap at places taken from the scene's own window list, so few positions are written
// out by hand.
class BattleUniqueSelect : public controlstest::ControlsFixture {
protected:
    void SetUp() override {
        controlstest::ControlsFixture::SetUp();
        if (IsSkipped()) return;
        openLayers();
        addFrames({{BattleUniqueSelectScene::COVER_FRAME, 10, 10},
                   {BattleUniqueSelectScene::TITLE_FRAME, 200, 40},
                   {BattleUniqueSelectScene::COST_FRAME, 80, 24},
                   {BattleUniqueSelectScene::SHADOW_FRAME, 640, 12},
                   {"list_plate2.png", 10, 10},
                   {"battle_finger.png", 30, 30}});
        std::vector<controlstest::Picture> files;
        for (const char* name : {"top", "center", "bottom"})
            files.push_back({std::string("image/ui/window/xqb_detail_frame_") + name + ".png", kWindowWidth, 30});
        for (const char* name : {"common_window_line", "common_window_line_small"})
            files.push_back({std::string("image/ui/window/") + name + ".png", 500, 4});
        // The window pieces are packed as image files, unlike the sprite frames above. If packing
        // fails, SetUp stops here and does not go on to build a battle without pictures.
        ASSERT_NO_FATAL_FAILURE(packFiles(files));
        battle = std::make_unique<battleharness::HarnessWorld>(battleharness::plainFight(2, 2));
        unit = battle->player(0);
        unit->setUniquePointMax(30);
        unit->setUniquePoint(30);
    }
    void TearDown() override {
        if (!IsSkipped()) {
            // The scene was given a pointer to the unit, and the unit belongs to the battle, so
            // the scene is released first.
            scene.reset();
            battle.reset();
        }
        controlstest::ControlsFixture::TearDown();
    }
    // The three skills of the demo unit: the third costs more than it has.
    void threeSkills() {
        unit->addUniqueSkillList(uniqueSkill(31, "Blaze", 10, "3:Heal,Guard").get());
        unit->addUniqueSkillList(uniqueSkill(32, "Storm", 20, "<br>12:Up").get());
        unit->addUniqueSkillList(uniqueSkill(33, "Nova", 50, "5:Everything").get());
    }
    void open(float clipHeight = 800) {
        // The target unit and the layout controls go in before initialize, which reads both to
        // place the windows. Opening again replaces the earlier scene.
        scene = engine::RefPtr<BattleUniqueSelectScene>(new BattleUniqueSelectScene());
        scene->setTargetUnit(unit);
        // Only the clip area and the scroll bar depend on clipHeight, and both take it as a whole
        // number: 120 gives "0,180,640,120,0,clip_scroll_layer". The clip starts at y 180, 20
        // above the first window's frame.
        for (const std::string& line :
             {std::string("20,200,600,700,0,frame"), "0,180,640," + std::to_string(int(clipHeight)) + ",0,clip_scroll_layer",
              "612,180,10," + std::to_string(int(clipHeight)) + ",0,scroll_bar", std::string("20,40,80,60,0,back_btn"),
              std::string("220,60,200,40,0,title_label")}) {
            RefPtr<LayoutControl> control = adoptRef(LayoutControl::createFromScript(line, 0, 0, false));
            scene->setLayoutControl(control.get());
        }
        scene->initialize();
    }
    void tap(const Vec2& ui) {
        // Begin and end use the same touch at the same place. This screen flashes on the begin and
        // makes its choice on the end, so both are needed for a full tap.
        RefPtr<Touch> touch = touchAt(ui);
        scene->onTouchBegan(touch.get(), nullptr);
        scene->onTouchEnded(touch.get(), nullptr);
    }
    static Vec2 inside(const BattleUniqueSelectScene::Window& w) { return Vec2(w.rect.getMidX(), w.rect.getMidY()); }
    static std::vector<StringLabelList*> labelsOf(const std::string& text) {
        std::vector<StringLabelList*> out;
        for (Node* child : layer(kList)->getChildren())
            if (auto* label = dynamic_cast<StringLabelList*>(child))
                if (label->getString() == text) out.push_back(label);
        return out;
    }
    static std::vector<GameSprite*> spritesShowing(int id, const std::string& frame) {
        std::vector<GameSprite*> out;
        // Finds sprites by the frame they show now and not by name. Callers also filter by name
        // where they need a particular sprite.
        SpriteFrame* wanted = SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
        for (Node* child : layer(id)->getChildren())
            if (auto* sprite = dynamic_cast<GameSprite*>(child))
                if (sprite->isFrameDisplayed(wanted)) out.push_back(sprite);
        return out;
    }

    std::unique_ptr<battleharness::HarnessWorld> battle;
    battleharness::FixtureUnit* unit = nullptr;
    engine::RefPtr<BattleUniqueSelectScene> scene;
};

TEST_F(BattleUniqueSelect, ThreeSkillsGiveThreeWindowsTheCostlyOneCovered) {
    threeSkills();
    open();
    const auto& windows = scene->getWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_TRUE(windows[0].usable);
    EXPECT_TRUE(windows[1].usable);
    EXPECT_FALSE(windows[2].usable) << "50 points asked, 30 held";
    const std::vector<GameSprite*> covers = spritesShowing(kList, BattleUniqueSelectScene::COVER_FRAME);
    std::vector<GameSprite*> named;
    // Other sprites may show the same frame, so only those that also carry its name count as
    // covers.
    for (GameSprite* s : covers)
        if (s->getName() == BattleUniqueSelectScene::COVER_FRAME) named.push_back(s);
    ASSERT_EQ(named.size(), 1u) << "one cover, over the third window";
    EXPECT_EQ(named[0]->getPositionUI(), windows[2].rect.origin);
    EXPECT_EQ(named[0]->getLocalZOrder(), 1000);
    // The cover picture is only 10 high and is stretched, so its scaled height is compared with
    // the window's.
    EXPECT_FLOAT_EQ(named[0]->getScaledHeight(), windows[2].rect.size.height);
    for (const char* name : {"Blaze", "Storm", "Nova"}) EXPECT_EQ(labelsOf(name).size(), 1u) << name;
    EXPECT_TRUE(battle->manager()->isPause()) << "the battle waits while the choice shows";
}

// Works out the geometry step by step and compares it with the scene. The first window starts at
// (18, 200), with its name at (36, 210), its cost at (602, 221) and its first line at (77, 256).
// Each line adds its label height plus 16, and the window adds 51. With labels 20 high, two lines
// would give 72 + 51 = 123 and the next window would start at 200 + 123 + 10 = 333.
TEST_F(BattleUniqueSelect, WindowGeometryFollowsTheOffsetsAndTheLineHeights) {
    threeSkills();
    open();
    const auto& windows = scene->getWindows();
    ASSERT_EQ(windows.size(), 3u);
    float expectedTop = kFrameY;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.index);
        const float e = kFrameX - 2, f = expectedTop;
        EXPECT_EQ(w.rect.origin, Vec2(e, f));
        EXPECT_EQ(w.name, Vec2(e + 18, f + 10));
        EXPECT_EQ(w.cost, Vec2(e + 584, f + 21));
        EXPECT_FLOAT_EQ(w.rect.size.width, kWindowWidth);
        float lineTop = f + 56;
        int sum = 0;
        ASSERT_EQ(w.lines.size(), w.explain.size());
        for (size_t j = 0; j < w.explain.size(); ++j) {
            EXPECT_EQ(w.lines[j], Vec2(e + 59, lineTop)) << j;
            const std::vector<StringLabelList*> labels = labelsOf(w.explain[j].text);
            ASSERT_FALSE(labels.empty()) << w.explain[j].text;
            // The height is taken from the label on the layer and not written as a number, so the
            // test does not depend on the font's metrics.
            const int h = labels[0]->getStringHeight();
            EXPECT_GT(h, 0);
            sum += h + 16;
            lineTop += static_cast<float>(h + 16);
        }
        EXPECT_FLOAT_EQ(w.rect.size.height, static_cast<float>(sum + 51));
        expectedTop = f + w.rect.size.height + 10;
    }
    EXPECT_EQ(windows[0].explain, (std::vector<Line>{{3, "Heal"}, {0, "Guard"}}));
    EXPECT_EQ(windows[1].explain, (std::vector<Line>{{12, "Up"}}));
    // The top has already moved past the last window by the gap of 10, so the list height includes
    // that gap after the third window.
    EXPECT_EQ(scene->getListHeight(), static_cast<int>(expectedTop - kFrameY));
}

TEST_F(BattleUniqueSelect, AnEmptyExplanationReadsTheExplanationTable) {
    unit->addUniqueSkillList(uniqueSkill(41, "Quiet", 5, "").get());
    auto* explain = new AltSkillExplainMst();
    explain->setAltSkillID(41);
    // The table's second explanation text is the one used when the skill's own text is empty, and
    // it goes through the same reader: "4:From the table" becomes number 4 and its text.
    explain->setExplainText2("4:From the table");
    AltSkillExplainMstList::shared()->storeRecord(explain);
    open();
    ASSERT_EQ(scene->getWindows().size(), 1u);
    EXPECT_EQ(scene->getWindows()[0].explain, (std::vector<Line>{{4, "From the table"}}));
}

TEST_F(BattleUniqueSelect, ATapOnTheCoveredWindowDoesNothingOnAUsableOneChoosesIt) {
    threeSkills();
    open();
    // Takes a copy and not a reference, because the positions are still used after taps that may
    // close the scene.
    const auto windows = scene->getWindows();
    // The flash sprites are named by window index: flash2 belongs to the covered third window and
    // flash1 to the usable second one.
    GameSprite* flash2 = scene->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "flash2");
    GameSprite* flash1 = scene->getCacheSprite(WindowUtils::CACHE_KEY_WINDOW_XQB_FLASH, "flash1");
    ASSERT_NE(flash1, nullptr);
    ASSERT_NE(flash2, nullptr);
    tap(inside(windows[2]));
    EXPECT_FALSE(scene->isClosed()) << "the covered window takes no tap";
    EXPECT_EQ(flash2->getNumberOfRunningActions(), 0u) << "nor does it flash";
    {
        // Only the begin of the touch is sent, which shows that the flash starts under the finger
        // while the choice waits for the end.
        RefPtr<Touch> touch = touchAt(inside(windows[1]));
        scene->onTouchBegan(touch.get(), nullptr);
    }
    EXPECT_GT(flash1->getNumberOfRunningActions(), 0u) << "a usable window flashes under the finger";
    EXPECT_EQ(unit->getSelectAlt(), nullptr);
    tap(inside(windows[1]));
    EXPECT_TRUE(scene->isClosed());
    EXPECT_EQ(scene->getChosenIndex(), 1);
    ASSERT_NE(unit->getSelectAlt(), nullptr);
    EXPECT_EQ(unit->getSelectAlt()->getAltSkillID(), 32);
    // Storm costs 20 of the 30 points, which leaves 10.
    EXPECT_EQ(unit->getUniquePoint(), 10) << "its cost spent";
    EXPECT_FALSE(battle->manager()->isPause()) << "closing resumes the battle";
    EXPECT_EQ(layer(kList)->getChildrenCount(), 0u);
}

TEST_F(BattleUniqueSelect, ATapOutsideEveryWindowClosesWithoutAChoice) {
    threeSkills();
    open();
    const auto windows = scene->getWindows();
    // Between the first two windows, in their gap of 10.
    tap(Vec2(windows[0].rect.getMidX(), windows[0].rect.getMaxY() + 5));
    EXPECT_TRUE(scene->isClosed());
    EXPECT_EQ(scene->getChosenIndex(), -1);
    EXPECT_EQ(unit->getSelectAlt(), nullptr);
    EXPECT_EQ(unit->getUniquePoint(), 30);
}

TEST_F(BattleUniqueSelect, UnderConfusionASuccessfulCheckClosesWithoutTheChoice) {
    threeSkills();
    bool seen[2] = {false, false};
    // Looks for one seed whose 50 percent check succeeds and one whose check fails, and runs the
    // tap once for each. It stops when both are seen, and the last check fails if seeds 1 to 39
    // gave only one result.
    for (long seed = 1; seed < 40 && !(seen[0] && seen[1]); ++seed) {
        srand48(seed);
        const bool acts = GameUtils::judgeBattlePercent(50);
        if (seen[acts]) continue;
        seen[acts] = true;
        SCOPED_TRACE(acts ? "the confusion picks the command" : "the check fails");
        // Both rounds use the same unit, so points, the used flag, the choice, the state and the
        // bad states are reset; otherwise the first round's result would decide the second's.
        unit->setUniquePoint(30);
        unit->setUniqueUseTurnFlg(false);
        unit->setSelectAlt(nullptr);
        unit->setUnitState(BattleUnit::STATE_WAIT);
        unit->clearBadStateList();
        ASSERT_TRUE(unit->setBadStateList(BattleUnitBadStateList::CONFUSION, BattleUnitBadStateList::DEFAULT_TURN, ""));
        // The confusion is set and then updated before it is relied on. The assertion below stops
        // the test if it is not in force, since the tap would then skip the check being tested.
        unit->getBadStateList().update();
        ASSERT_TRUE(unit->isConfusionEnable());
        open();
        const Vec2 at = inside(scene->getWindows()[0]);
        // Seeding again right before the tap makes the scene's check draw the number judged above.
        // It comes after open(), so random numbers drawn while opening cannot shift the sequence.
        srand48(seed);
        tap(at);
        EXPECT_TRUE(scene->isClosed());
        EXPECT_EQ(unit->getSelectAlt() != nullptr, !acts);
        // When the check succeeds, the screen closes with nothing chosen or paid and 30 points
        // remain. When it fails, Blaze is chosen as usual and its cost of 10 leaves 20.
        EXPECT_EQ(unit->getUniquePoint(), acts ? 30 : 20);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST_F(BattleUniqueSelect, TutorialModeFourHasNoBackButtonAndIgnoresOutsideTaps) {
    threeSkills();
    for (int mode : {0, 4}) {
        SCOPED_TRACE(mode);
        BattleState::shared()->setTutorialMode(mode);
        open();
        int backs = 0;
        for (Node* child : layer(BattleUniqueSelectScene::TOP_LAYER)->getChildren())
            if (child->getTag() == BattleUniqueSelectScene::BACK_BUTTON_TAG) ++backs;
        EXPECT_EQ(backs, mode == 4 ? 0 : 1);
        if (mode == 4) {
            // The finger points at the middle of the first window's top edge: 20 + 600 / 2 = 320
            // across and 200 down.
            EXPECT_EQ(scene->getTutoFingerPoint(), Vec2(320, kFrameY));
            ASSERT_NE(scene->getTutoFinger(), nullptr);
            EXPECT_EQ(scene->getTutoFinger()->getParent(), layer(BattleUniqueSelectScene::FINGER_LAYER));
        } else {
            EXPECT_EQ(scene->getTutoFinger(), nullptr);
        }
        // One point serves both modes: it closes the screen in mode 0, which shows that it lies
        // outside the windows, and is ignored in mode 4.
        tap(Vec2(320, 1100));
        EXPECT_EQ(scene->isClosed(), mode != 4);
        if (mode == 4) {
            tap(inside(scene->getWindows()[0]));
            EXPECT_TRUE(scene->isClosed()) << "a usable window still chooses";
            EXPECT_EQ(scene->getTutoFinger(), nullptr) << "the finger goes with the screen";
        }
        scene->touchBackPressed();
        // The choice made in mode 4 spends points, so they are filled up again along with the used
        // flag.
        unit->setUniquePoint(30);
        unit->setUniqueUseTurnFlg(false);
    }
    // The tutorial mode lives in the shared battle state and not in the scene, so it is put back
    // for whatever runs next.
    BattleState::shared()->setTutorialMode(0);
}

TEST_F(BattleUniqueSelect, ATallListScrollsAShortOneShowsTheTopShadow) {
    threeSkills();
    struct Case {
        float clipHeight;
        bool scrolls;
    } const cases[] = {{1000, false}, {120, true}};
    // The heights lie far to either side of the limit. Three windows take 51 plus a gap of 10 each
    // and their four lines more than 16 each, so the list is over 247 high and cannot fit into
    // 120.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipHeight);
        open(c.clipHeight);
        // The scene scrolls when the list height plus 9 exceeds the clip height. Checking this
        // first makes sure that the case really is on the side it claims.
        EXPECT_EQ(static_cast<float>(scene->getListHeight() + 9) > c.clipHeight, c.scrolls);
        EXPECT_EQ(scene->isListScrolling(), c.scrolls);
        GameLayer* list = layer(kList);
        std::vector<GameSprite*> shadows;
        for (GameSprite* s : spritesShowing(kList, BattleUniqueSelectScene::SHADOW_FRAME))
            if (s->getName() == BattleUniqueSelectScene::SHADOW_FRAME) shadows.push_back(s);
        if (c.scrolls) {
            EXPECT_TRUE(shadows.empty());
            EXPECT_TRUE(list->isVerticalScroll());
            ASSERT_NE(list->getScrollBar(), nullptr);
            EXPECT_EQ(static_cast<Node*>(list->getScrollBar())->getParent(), layer(BattleUniqueSelectScene::TOP_LAYER))
                << "the bar stands on layer 43";
            // The scroll area is the clip area made 28 taller, so a clip height of 120 gives 148.
            EXPECT_EQ(list->getScrollArea(), Rect(0, 180, 640, c.clipHeight + 28));
        } else {
            ASSERT_EQ(shadows.size(), 1u);
            EXPECT_EQ(shadows[0]->getAnchorPoint(), Vec2(0.5f, 0.5f));
            // The shadow is centred on the top edge of the clip area, at half the width of 640 and
            // y 180.
            EXPECT_EQ(shadows[0]->getPositionUI(), Vec2(320, 180));
            EXPECT_EQ(list->getMaxY(), 0);
        }
        // Closes this round's screen before the next open(), so the shadow and scroll settings of
        // one case are not counted in the other.
        scene->touchBackPressed();
    }
}

TEST_F(BattleUniqueSelect, ThePresenterOpensTheChoiceForTheUnit) {
    threeSkills();
    registerBattleOverlays();
    // Goes through the manager's request and not through open(), so this covers the registered
    // presenter: it has to create the right scene, give it the unit and push it on the host.
    battle->manager()->uniqueSelectRequest(unit);
    auto* pushed = dynamic_cast<BattleUniqueSelectScene*>(battle->host()->getChangecSceneInstance());
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->getTargetUnit(), unit);
    EXPECT_EQ(pushed->getMySceneID(), BattleUniqueSelectScene::SCENE_ID);
    EXPECT_EQ(BattleOverlayScene::getShowing(), nullptr) << "no stand-in holds the battle for it";
}

}  // namespace
