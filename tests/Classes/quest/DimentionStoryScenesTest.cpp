// The dimension story's chapters and their condition window: where an empty
// way goes, the chapter tap rule, the window's condition text, icons and
// buttons, the series masks by switch 50, the six slots, where OK and
// return lead, and a window that cannot be built taking its chapter off the
// way as it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DimentionFixture.h"
#include "master/UnitMst.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "quest/DimentionMissionListScene.h"
#include "quest/DimentionStoryAreaListScene.h"
#include "quest/DimentionStoryConditionScene.h"
#include "quest/DungeonSelectScene.h"
#include "quest/UIPartsDimentionBannerPlate.h"
#include "quest/UIPartsUnitIcon.h"
#include "ui/CenterPlacementNode.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

// The three ids form a chain of parents: the story lies under the world and the chapters under the
// story. Cases that loop count upwards from kChapter to give each round a chapter of its own.
constexpr int kWorld = 220;
constexpr int kStory = 2201;
constexpr int kChapter = 22011;

const std::vector<std::string> kConditionBase = {"40,200,560,700,0,ConditionWindowPositionInScene"};
// Positions start again at 0,0 here, while the base layout holds the window's place in the scene,
// with the same size of 560 by 700. The six icon slots are 85 apart; the last runs from 455 to 535
// and so still lies on the plate, which ends at 540.
const std::vector<std::string> kConditionWindow = {
    "0,0,560,700,0,window_base",
    "20,30,520,80,0,title_banner",
    "20,130,520,200,0,story_description_div",
    "20,140,520,180,0,story_description_window",
    "30,150,500,160,22,story_description_string",
    "20,350,200,30,0,label_condition",
    "20,390,520,30,0,label_condition_explain",
    "20,430,520,130,0,plate_on_unit_icons",
    "30,440,80,80,0,unit_icon_0",
    "115,440,80,80,0,unit_icon_1",
    "200,440,80,80,0,unit_icon_2",
    "285,440,80,80,0,unit_icon_3",
    "370,440,80,80,0,unit_icon_4",
    "455,440,80,80,0,unit_icon_5",
    "20,580,520,30,0,label_touch_explain",
    "40,620,220,60,0,btn_0",
    "300,620,220,60,0,btn_1",
};
const std::vector<std::string> kUnitThum = {"0,0,120,120,0,unit_thum_frame", "4,4,112,112,0,unit_thum"};

// The table's finishing step runs after every unit instead of once, since a case may add units
// long after SetUp added its own.
void unit(int id, int series, int bit) {
    auto* u = new UnitMst();
    u->setUnitID(id);
    u->setSeriesID(series);
    u->setDictionaryBit(bit);
    UnitMstList::shared()->addObject(u);
    UnitMstList::shared()->onTableReadFinished();
}

// Switch 50 with the given bits on: hexadecimal digits, bit 0 the first digit's 8.
void metUnits(const std::vector<int>& bits) {
    std::vector<int> digits(16, 0);
    // The bit's digit is bit / 4 and its place within the digit counts from the left. Bit 3 gives
    // digit 0 the value 8 >> 3 = 1, so the text starts with 10; bit 4 gives digit 1 the value 8,
    // so it starts with 08. Bits 3 and 7 together start with 11. Sixteen digits hold bits 0 to 63,
    // and a higher bit would write past the vector.
    for (int bit : bits) digits[static_cast<size_t>(bit / 4)] |= 8 >> (bit % 4);
    std::string text;
    for (int d : digits) text += "0123456789abcdef"[d];
    auto* group = new UserSwitchInfo();
    group->setGroupID(50);
    group->setValue(text);
    UserSwitchInfoList::shared()->addObject(50, group);
}

class DimentionStoryTest : public dimentiontest::DimentionFixture {
protected:
    void SetUp() override {
        // Has to come before the base SetUp, which packs the archive; added later, the window's
        // layouts would not be in it.
        extraEntries = {
            {DimentionStoryConditionScene::BASE_LAYOUT, dimentiontest::lines(kConditionBase), "", ""},
            {DimentionStoryConditionScene::WINDOW_LAYOUT, dimentiontest::lines(kConditionWindow), "", ""},
            {DimentionStoryConditionScene::UNIT_LAYOUT, dimentiontest::lines(kUnitThum), "", ""},
        };
        dimentiontest::DimentionFixture::SetUp();
        if (IsSkipped()) return;
        TextManager::shared()->addLines({"MISSION_STORY_UNIT_CONDITION_AND,Every one of these units",
                                         "MISSION_STORY_UNIT_CONDITION_OR,One of these units"});
        addWorld(kWorld, 1, 2);
        // The story and, by default in these cases, its chapters have display type 2. The last
        // case gives its chapter 0 to make the window fail.
        area(kStory, 2, kWorld, 1, 2, "Tale of Two");
        // Series 1 of units 101 (bit 3) and 102 (bit 4), series 2 of unit 201 (bit 7).
        unit(101, 1, 3);
        unit(102, 1, 4);
        unit(201, 2, 7);
        DimentionInfo::shared()->PushBackSelectAreaID(kWorld);
        DimentionInfo::shared()->PushBackSelectAreaID(kStory);
    }
    void TearDown() override {
        window.reset();
        list.reset();
        dimentiontest::DimentionFixture::TearDown();
    }
    // The display order is the last two digits of the id, so 22011 gets 11 and 22012 gets 12. The
    // terms start with the kind of condition, then a comma, then entries split by colons that end
    // in a unit's id; that unit stands for its whole series.
    AreaMst* chapter(int id, int type, int dispType, const std::string& terms) {
        AreaMst* a = area(id, type, kStory, id % 100, dispType);
        a->setBannerImg("banner.png,banner.png");
        a->setTermsInfo(terms);
        a->setDescription("The chapter's tale");
        return a;
    }
    DimentionStoryAreaListScene* openList() {
        list = new DimentionStoryAreaListScene();
        EXPECT_TRUE(enter(list.get()));
        return list.get();
    }
    // The list taps the chapter; the window, when one was pushed, runs.
    DimentionStoryConditionScene* tapChapter(size_t i) {
        const auto* plate = list->getPlates().at(i);
        list->onTouchBannerPlate(const_cast<AreaMst*>(plate->getAreaMst()), plate->IsLocked());
        // If the list asked for another scene, such as the home screen, the cast gives null and
        // window is cleared too. A null result with window still set means instead that the window
        // was requested but did not get running within 240 steps.
        window = dynamic_cast<DimentionStoryConditionScene*>(list->getChangecSceneInstance());
        if (!window) return nullptr;
        if (!stepUntil([&] { return running() == window.get() && window->isInitialized(); }, 240)) return nullptr;
        return window.get();
    }
    // Picks the unit icons out of the row's children in child order. Without a window or a row the
    // result is empty, so callers check the size before they index.
    std::vector<UIPartsUnitIcon*> icons() const {
        std::vector<UIPartsUnitIcon*> out;
        if (!window || !window->getIconRow()) return out;
        for (Node* child : window->getIconRow()->getChildren())
            if (auto* icon = dynamic_cast<UIPartsUnitIcon*>(child)) out.push_back(icon);
        return out;
    }
    // Exactly these two elements in this order count as masked; an icon that shows anything more
    // or less counts as met.
    static bool masked(const UIPartsUnitIcon* icon) {
        const auto& e = icon->getCurrentElements();
        return e.size() == 2 && e[0].kind == UnitIconElemDispOrder::MASK && e[1].kind == UnitIconElemDispOrder::NOT_OWNED;
    }

    RefPtr<DimentionStoryAreaListScene> list;
    RefPtr<DimentionStoryConditionScene> window;
};

// Left open before: an empty way or an unknown story showed an empty list.
TEST_F(DimentionStoryTest, AnEmptyWayOrAnUnknownStoryGoesBackToTheTop) {
    for (int latest : {0, 4444}) {
        SCOPED_TRACE(latest);
        DimentionInfo::shared()->ClearSelectAreaIDs();
        if (latest) DimentionInfo::shared()->PushBackSelectAreaID(latest);
        openList();
        ASSERT_TRUE(list->getChangecSceneInstance());
        // No back id is handed to the list, so 16500 is its own choice here.
        EXPECT_EQ(list->getChangecSceneInstance()->getMySceneID(), 16500);
        settle();
    }
}

TEST_F(DimentionStoryTest, TheChaptersStandInDisplayOrderWithTheirLocks) {
    // The later chapter is added first, so the expected order has to come from the display orders
    // 11 and 12 and not from the order of adding.
    chapter(kChapter + 1, 100, 2, "1,1@201");  // series 2 not met: locked
    chapter(kChapter, 100, 2, "1,1@101");      // series 1 met by its unit 101
    // Its display order of 9 is lower than both chapters', so it would take the first plate if its
    // type were let through.
    area(kChapter + 5, 5, kStory, 9, 2);        // a type the list leaves out
    metUnits({3});
    openList();
    EXPECT_EQ(list->getBackSceneID(), 16500);
    ASSERT_EQ(list->getPlates().size(), 2u);
    EXPECT_EQ(list->getPlates().at(0)->getAreaMst()->getAreaID(), kChapter);
    EXPECT_FALSE(list->getPlates().at(0)->IsLocked());
    EXPECT_TRUE(list->getPlates().at(1)->IsLocked());
}

TEST_F(DimentionStoryTest, AChapterNeitherAMissionListNorOverOneSendsThePlayerHome) {
    struct Case {
        const char* name;
        int type;
        int childType;  // 0: no child
        // A chapter of type 100 opens the window by itself. One of type 3 opens it when its child
        // is of type 100; a child of type 6, or none, leads to 1000.
        int scene;      // 0: the window opens
    } const cases[] = {
        {"mission list", 100, 0, 0},
        {"over a mission list", 3, 100, 0},
        {"over a dungeon map", 3, 6, 1000},
        {"no child", 3, 0, 1000},
    };
    int id = kChapter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AreaMstList::shared()->getObject(kStory);  // the story stays
        DimentionInfo::shared()->ClearSelectAreaIDs();
        DimentionInfo::shared()->PushBackSelectAreaID(kWorld);
        DimentionInfo::shared()->PushBackSelectAreaID(kStory);
        // Chapters of earlier rounds are moved under another parent instead of being deleted, so
        // the list holds one plate and index 0 is the chapter of this round.
        for (const AreaMst* old : AreaMstList::shared()->getActiveList({2, 3, 6, 7, 100}, kStory))
            const_cast<AreaMst*>(old)->setParentAreaID(1);
        ++id;
        chapter(id, c.type, 2, "1,1@101");
        if (c.childType) area(id * 10, c.childType, id, 1, 0);
        openList();
        ASSERT_EQ(list->getPlates().size(), 1u);
        tapChapter(0);
        // The chapter goes on the way with the tap itself, even when no window opens and the
        // player is sent home.
        EXPECT_EQ(DimentionInfo::shared()->GetLatestSelectAreaID(), id);
        if (c.scene == 0) {
            ASSERT_TRUE(window);
            EXPECT_EQ(window->getLayerId(), 73);
            window->onTouchBackBtn();
        } else {
            EXPECT_FALSE(window);
            ASSERT_TRUE(list->getChangecSceneInstance());
            EXPECT_EQ(list->getChangecSceneInstance()->getMySceneID(), c.scene);
        }
        settle();
        window.reset();
    }
}

TEST_F(DimentionStoryTest, TheWindowShowsTheConditionAndMasksTheSeriesNotMet) {
    struct Case {
        const char* name;
        int kind;
        std::vector<int> bits;
        // The text depends on the kind alone: 1 and 2 have their lines from SetUp, and kind 3 has
        // none and stays empty. The masks depend on the bits alone. Bit 4 belongs to unit 102,
        // which the terms do not name, yet it lifts the mask of series 1, because one met unit is
        // enough for its series.
        const char* text;
        std::vector<bool> masks;  // by series key
    } const cases[] = {
        {"all, none met", 1, {}, "Every one of these units", {true, true}},
        {"all, one unit of series 1", 1, {4}, "Every one of these units", {false, true}},
        {"one of, series 2 met", 2, {7}, "One of these units", {true, false}},
        {"another kind", 3, {3, 7}, "", {false, false}},
    };
    int id = kChapter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++id;
        for (const AreaMst* old : AreaMstList::shared()->getActiveList({2, 3, 6, 7, 100}, kStory))
            const_cast<AreaMst*>(old)->setParentAreaID(1);
        chapter(id, 100, 2, std::to_string(c.kind) + ",1@101:1@201");
        // The switch record of the round before must go first, or its bits could still count as
        // met in this one.
        UserSwitchInfoList::shared()->removeAllObjects();
        metUnits(c.bits);
        DimentionInfo::shared()->ClearSelectAreaIDs();
        DimentionInfo::shared()->PushBackSelectAreaID(kWorld);
        DimentionInfo::shared()->PushBackSelectAreaID(kStory);
        openList();
        ASSERT_TRUE(tapChapter(0));
        EXPECT_TRUE(window->isBuilt());
        EXPECT_EQ(window->getConditionText(), c.text);
        EXPECT_EQ(window->getDescriptionText(), "The chapter's tale");
        const auto shown = icons();
        // Checked as an assertion because the loop and the position check below index into the
        // icons.
        ASSERT_EQ(shown.size(), c.masks.size());
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(masked(shown[i]), c.masks[i]) << i;
        // The row is centred: its icons left to right.
        EXPECT_LT(shown[0]->getPositionX(), shown[1]->getPositionX());
        window->onTouchBackBtn();
        settle();
        window.reset();
    }
}

TEST_F(DimentionStoryTest, SixSeriesFillEverySlotAndASeventhHasNone) {
    std::string terms = "2";
    for (int s = 1; s <= 7; ++s) {
        unit(1000 + s, 10 + s, 20 + s);
        // Builds 2,1@1001:1@1002 and so on up to 1@1007. The units lie in series 11 to 17, one in
        // each, so seven units make seven entries in the map.
        terms += (s == 1 ? "," : ":") + std::string("1@") + std::to_string(1000 + s);
    }
    chapter(kChapter, 100, 2, terms);
    openList();
    // Seven series: the list's plate reads them all; the window shows six.
    ASSERT_EQ(list->getPlates().size(), 1u);
    ASSERT_TRUE(tapChapter(0));
    EXPECT_EQ(window->getSeriesMap().size(), 7u);
    EXPECT_EQ(icons().size(), 6u);
}

TEST_F(DimentionStoryTest, ALockedChapterOpensWithItsOkDisabled) {
    chapter(kChapter, 100, 2, "1,1@201");
    // Bit 3 is unit 101 of series 1, but the terms ask for unit 201 of series 2, so the chapter
    // stays locked although a unit has been met.
    metUnits({3});
    openList();
    ASSERT_TRUE(list->getPlates().at(0)->IsLocked());
    // The lock does not stop the tap: the window opens so that its condition can be read, and just
    // the way onwards is shut.
    ASSERT_TRUE(tapChapter(0));
    EXPECT_TRUE(window->isLocked());
    ASSERT_TRUE(window->getOkButton());
    EXPECT_FALSE(window->getOkButton()->getIsEnable());
    ASSERT_TRUE(window->getReturnButton());
    EXPECT_TRUE(window->getReturnButton()->getIsEnable());
}

TEST_F(DimentionStoryTest, OkEntersTheChapterAndReturnClosesTheWindow) {
    struct Case {
        int type;
        int scene;
        int back;
    } const cases[] = {{100, 16504, 16505}, {3, 15200, 16505}};
    int id = kChapter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ++id;
        for (const AreaMst* old : AreaMstList::shared()->getActiveList({2, 3, 6, 7, 100}, kStory))
            const_cast<AreaMst*>(old)->setParentAreaID(1);
        chapter(id, c.type, 2, "0,1@101");
        // A chapter of type 3 needs a child of type 100, otherwise the tap would lead home and
        // there would be no window to press OK in.
        if (c.type != 100) area(id * 10, 100, id, 1, 0);
        DimentionInfo::shared()->ClearSelectAreaIDs();
        DimentionInfo::shared()->PushBackSelectAreaID(kWorld);
        DimentionInfo::shared()->PushBackSelectAreaID(kStory);
        openList();
        ASSERT_TRUE(tapChapter(0));
        // OK is pressed by calling its handler. Both kinds of chapter get 16505 as their back id,
        // but type 100 goes to the mission list 16504 and type 3 to 15200.
        window->onTouchNextBtn();
        GameScene* next = window->getChangecSceneInstance();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->getMySceneID(), c.scene);
        EXPECT_EQ(next->getBackSceneID(), c.back);
        if (c.type == 3) {
            // The second route also leaves the world and the chapter in the user state, the world
            // taken from the start of the way and not from the chapter's direct parent, which is
            // the story.
            EXPECT_EQ(UserState::shared()->getLastWorldID(), kWorld);
            EXPECT_EQ(UserState::shared()->getLastAreaID(), id);
        }
        settle();
        window.reset();
    }
}

TEST_F(DimentionStoryTest, ReturnTakesTheChapterOffTheWayAndTheListTakesTouchesAgain) {
    chapter(kChapter, 100, 2, "1,1@101");
    openList();
    ASSERT_TRUE(tapChapter(0));
    // The list below must not react while the window is over it. The same layer is checked again
    // after the return, since a list left inactive would ignore the player.
    EXPECT_FALSE(layer(2)->isActive());
    window->onTouchBackBtn();
    // The list has to be the running scene again before the way and the layer are read; right
    // after the handler the window may still be closing.
    ASSERT_TRUE(stepUntil([&] { return running() == list.get(); }, 240));
    settle();
    EXPECT_EQ(DimentionInfo::shared()->getSelectAreaIDs(), (std::vector<int>{kWorld, kStory}));
    EXPECT_TRUE(layer(2)->isActive());
}

// A window that failed to build closed itself but left its chapter on the
// way, and the screens after it read the chapter as the story.
TEST_F(DimentionStoryTest, AWindowThatCannotBeBuiltClosesAndTakesItsChapterOffTheWay) {
    chapter(kChapter, 100, 0, "1,1@101");  // not of the story display type
    openList();
    // The result is ignored on purpose: the window closes itself, so tapChapter may never see it
    // running and initialized. What counts is that the list runs again.
    tapChapter(0);
    ASSERT_TRUE(stepUntil([&] { return running() == list.get(); }, 240));
    // The tap had put 22011 on the way, so finding the story as the latest id shows that the
    // chapter was removed without anyone pressing return.
    EXPECT_EQ(DimentionInfo::shared()->GetLatestSelectAreaID(), kStory);
}

}  // namespace
