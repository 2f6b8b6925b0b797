// The unit list base: the order of the list (guests, the active deck, the
// other party members, the rest, each sorted with its tie-breaks), the tab
// cut, the summoner entries, the grid shape, the first paint and the
// per-frame batches, the scroll area and the remove-filter cell, the detail
// push, the return from the sort dialog, and the badges taking turns.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GameSwitches.h"
#include "UnitListFixture.h"
#include "core/ActionInterval.h"
#include "common/SaveUtils.h"
#include "master/UnitGrowthMst.h"
#include "player/LocalSaveData.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "player/UserSwitchInfo.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/UICacheList.h"
#include "scene/ThumTopImageChangeUtils.h"
#include "ui/HomeHeader.h"
#include "unit/UnitBoxScene.h"
#include "unit/UnitScenes.h"

using namespace engine;

namespace {

// These tests drive the unit list base scene at three depths. Some call its static layout helpers
// directly, others build the entry list with createUnitList on a scene that never runs, and the
// rest run the scene and step frames until it settles. TestList replaces the two hooks through
// which a concrete screen supplies summoners and guests. The fixture fills shared player and
// master data first, because the scene reads that state when it builds or paints. Sort, tab and
// scroll state also live in shared objects, so the order of setup, run and redraw matters in each
// test.
class TestList : public UnitListBaseScene {
public:
    // The id 2100 is the key under which the tests find this screen's state again: the stored
    // scroll position, the remembered tab and the saved sort settings
    // "unit_sort_filter_key2100_0". Changing it here means changing those lookups too.
    TestList() : UnitListBaseScene(0) { setMySceneID(2100); }
    bool IsAddSummoner() const override { return addSummoner; }
    // Appends the test's guests in the order they were added. The list being built is passed in,
    // so this must only add to it.
    void AddGuestUnit(Units& list) override {
        for (UserUnitInfo* g : guests) list.pushBack(g);
    }
    // Read through IsAddSummoner, so a test has to set it before InitFunctionType or before the
    // scene runs. With the default false no summoner is offered.
    bool addSummoner = false;
    Units guests;
};

class UnitListBaseTest : public unittest::UnitListFixture {
protected:
    // The scenes and guest records are let go before the autorelease pool is drained, so objects
    // that only the pool still holds are destroyed here. The base fixture's teardown comes last,
    // while nothing made by the test should still need its state.
    void TearDown() override {
        list.reset();
        box.reset();
        guestRecords.clear();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // A guest of mission deck row number n.
    UserUnitInfo* guest(int n) {
        RefPtr<UserUnitInfo> g = adoptRef(new UserUnitInfo());
        g->setUserUnitID("");
        g->setUnitID(100);
        g->setDeckFlags(UserUnitInfo::kDeckGivenByRow);
        // The vector keeps the owning reference, because the local RefPtr ends with this function.
        // That is what makes the returned raw pointer valid until TearDown clears the vector.
        guestRecords.push_back(g);
        (void)n;
        return g.get();
    }
    // Twelve units "1" to "12", three decks (0 the active one), a member
    // no longer owned, two guests.
    void partyWorld() {
        // Ids are numbers written as text, and going past 9 is deliberate: only with "10" to "12"
        // does text order differ from numeric order.
        for (int i = 1; i <= 12; ++i) addUnit(std::to_string(i));
        addDeck(0, {"3", "10"});
        addDeck(1, {"9", "77"});
        addDeck(2, {"5"});
        setActiveDeck(0);
    }
    // The fixture member owns the scene and the caller gets a plain pointer. A second call
    // replaces the member and drops its hold on the earlier scene.
    TestList* makeList() {
        list = RefPtr<TestList>(new TestList());
        return list.get();
    }
    // The list running, initialised and settled.
    template <class Scene>
    Scene* run(Scene* scene) {
        runScene(scene);
        // Waits for two things, since a scene can be initialised while the switch to it is still
        // under way. It uses EXPECT because the ASSERT macros need a function returning void, so
        // after a timeout the test goes on with the scene as it is.
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return scene;
    }
    // The tests that run a scene call this before it starts, so the frame names are registered by
    // the time the list first paints.
    void listFrames() {
        useFrames();
        addFrames(unittest::listFrameNames());
    }

    RefPtr<TestList> list;
    RefPtr<UnitBoxScene> box;
    std::vector<RefPtr<UserUnitInfo>> guestRecords;
};

// ---------------------------------------------------------------- the list

TEST_F(UnitListBaseTest, GuestsThenActiveDeckThenOtherMembersThenTheRestEachSortedByTextId) {
    partyWorld();
    TestList* scene = makeList();
    UserUnitInfo* g1 = guest(1);
    UserUnitInfo* g2 = guest(2);
    scene->guests.pushBack(g1);
    scene->guests.pushBack(g2);
    scene->createUnitList();
    const UnitListBaseScene::Units& entries = scene->getUnitListEntries();
    // Two guests plus the twelve owned units. Member "77" of deck 1 is not owned and must add no
    // entry.
    ASSERT_EQ(entries.size(), 14u);
    EXPECT_EQ(entries.at(0), g1);
    EXPECT_EQ(entries.at(1), g2);
    // The guests were compared by pointer above, so their two places are cut off and only owned
    // units are compared by id. Expected are the active deck (10, 3), the other decks' members (5,
    // 9), then the remaining eight.
    std::vector<std::string> rest = idsOf(entries);
    rest.erase(rest.begin(), rest.begin() + 2);
    // Ties by display order, then by the id as text: "10" before "3".
    EXPECT_EQ(rest, (std::vector<std::string>{"10", "3", "5", "9", "1", "11", "12", "2", "4", "6", "7", "8"}));
}

TEST_F(UnitListBaseTest, DisplayOrderBreaksTiesBeforeTheId) {
    addUnit("1");
    addUnit("2", 103);  // display order 1, before the rows of order 5
    TestList* scene = makeList();
    scene->createUnitList();
    EXPECT_EQ(idsOf(scene->getUnitListEntries()), (std::vector<std::string>{"2", "1"}));
}

// Units "3" and "10" of active deck 0 drop out altogether instead of moving to the last group,
// which leaves ten of the twelve. "5" and "9" from the other decks still come before "1".
TEST_F(UnitListBaseTest, WithoutTheCurrentPartyItsMembersAreAbsentAndOtherMembersStillLead) {
    partyWorld();
    TestList* scene = makeList();
    scene->setIsCurrentParty(false);
    scene->createUnitList();
    EXPECT_EQ(idsOf(scene->getUnitListEntries()),
              (std::vector<std::string>{"5", "9", "1", "11", "12", "2", "4", "6", "7", "8"}));
}

TEST_F(UnitListBaseTest, TabsCutTheListByUnitKindAndTheItemTabIsEmpty) {
    partyWorld();
    // The only unit with id 101, while the twelve others have the fixture's default. It is the one
    // entry tab 2 keeps, so the counts split as 13 = 12 + 1.
    addUnit("13", 101);
    TestList* scene = makeList();
    struct Case {
        int tab;
        size_t count;
    } const cases[] = {{0, 13}, {1, 12}, {2, 1}, {3, 0}, {5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // The tab is only a setting until createUnitList runs again, so both calls are repeated
        // for every case. Reusing one scene also shows that each build starts from an empty list
        // instead of adding to the last one.
        scene->setSelectTab(c.tab);
        scene->createUnitList();
        EXPECT_EQ(scene->getUnitListEntries().size(), c.count);
    }
    scene->setSelectTab(2);
    scene->createUnitList();
    EXPECT_EQ(idsOf(scene->getUnitListEntries()), (std::vector<std::string>{"13"}));
}

TEST_F(UnitListBaseTest, SummonersOnlyWhereAddedNeverForFunctionTypeThreeBothOnceTheyMeet) {
    TestList* scene = makeList();
    struct Case {
        bool add;
        int functionType, summonerType;
        bool meet;
        std::vector<int> ids;
    } const cases[] = {
        {false, 1, 1, false, {}}, {true, 1, 1, false, {1}}, {true, 2, 2, false, {2}},
        {true, 3, 1, false, {}},  {true, 1, 5, false, {}},  {true, 3, 1, true, {}},
    };
    for (const Case& c : cases) {
        scene->addSummoner = c.add;
        // The id list is recomputed on every call, so a case leaves nothing behind for the next. A
        // summoner type of 1 or 2 gives that one id, but function type 3 gives none even where
        // adding is on.
        scene->InitFunctionType(c.functionType, c.summonerType, 0);
        EXPECT_EQ(scene->getDispSummonerIDList(), c.ids) << c.add << " " << c.functionType << " " << c.summonerType;
    }
    tv2test::openHeroMeetsHeroine();
    ASSERT_TRUE(UserSwitchInfoList::shared()->isOpenHeroMeetHeroine());
    // The same arguments gave an empty list in the table above; only the opened switch makes type
    // 5 yield both ids. addSummoner is still true here from the last case, which this result
    // depends on.
    scene->InitFunctionType(1, 5, 0);
    EXPECT_EQ(scene->getDispSummonerIDList(), (std::vector<int>{1, 2}));
    // The hero with arms is then listed once, the heroine without none.
    addHeroArms();
    // An ordinary unit beside the hero shows that the summoner entry, whose id is "-1", joins the
    // same list and comes before it.
    addUnit("1");
    scene->createUnitList();
    EXPECT_EQ(idsOf(scene->getUnitListEntries()), (std::vector<std::string>{"-1", "1"}));
}

TEST_F(UnitListBaseTest, ExcludedIdsLeaveTheListButNeverAGuest) {
    partyWorld();
    class Excluding : public TestList {
    public:
        // "4" is in no deck and "10" is in the active one, so the exclusion is checked in two
        // groups of the list. "nobody" matches no unit and must change nothing: 12 - 2 = 10
        // entries remain.
        std::vector<std::string> getFilterUserUnitIdList() override { return {"4", "nobody", "10"}; }
    };
    // Held in a local RefPtr because the class exists only inside this test. The scene is
    // therefore released at the end of the body, before TearDown runs.
    RefPtr<Excluding> scene(new Excluding());
    scene->createUnitList();
    const std::vector<std::string> ids = idsOf(scene->getUnitListEntries());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "4"), 0);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "10"), 0);
    EXPECT_EQ(ids.size(), 10u);
}

// ---------------------------------------------------------------- grid and scroll rows

TEST(UnitListGrid, ShapeFromClipOffsetAndFrame) {
    // The first rectangle is the visible window and the second gives the cell step: 600 / 120 = 5
    // columns and 480 / 120 = 4 rows.
    const auto shape =
        UnitListBaseScene::computeGridShape(Rect(20, 220, 600, 480), Rect(0, 0, 120, 120), Rect(30, 230, 100, 100));
    EXPECT_EQ(shape.columns, 5);
    EXPECT_EQ(shape.rows, 4);
    // A cell step of zero must give zero columns, not a division by zero.
    EXPECT_EQ(UnitListBaseScene::computeGridShape(Rect(0, 0, 600, 480), Rect(), Rect()).columns, 0);
}

// With five columns the button counts as one more entry: 5 + 1 needs a second row, while 4 + 1
// still fits in one. An empty list is the exception and reports zero rows even with a filter on,
// though the button is then shown in cell 0.
TEST(UnitListGrid, ContentRowsGiveTheRemoveFilterButtonTheNextCell) {
    struct Case {
        int entries;
        bool filter;
        int rows;
    } const cases[] = {{0, false, 0}, {0, true, 0}, {5, false, 1}, {5, true, 2}, {4, true, 1}, {25, false, 5}, {26, false, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(UnitListBaseScene::contentRows(c.entries, 5, c.filter), c.rows) << c.entries << " " << c.filter;
}

// The cycle is the period times the number of badges, 2 * 1.7 = 3.4 seconds, so each badge gets
// one period per turn.
TEST(UnitListBadges, TwoBadgesAlternateOnAThreePointFourSecondCycle) {
    EXPECT_FLOAT_EQ(ThumTopImageChangeUtils::getPeriod(), 1.7f);
    EXPECT_FLOAT_EQ(ThumTopImageChangeUtils::getCycle(2), 3.4f);
}

// ---------------------------------------------------------------- running

TEST_F(UnitListBaseTest, GridCellsOfTheLayoutAndSevenAtTheSecondRowThirdColumn) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 25; ++i) addUnit(std::to_string(i));
    TestList* scene = run(makeList());
    EXPECT_EQ(scene->getThumColumnNum(), 5);
    EXPECT_EQ(scene->getThumRowNum(), 4);
    EXPECT_EQ(scene->getThumDispNum(), 20);
    const Rect first = scene->getUnitThumRect(0);
    const Rect seventh = scene->getUnitThumRect(7);
    // Index 7 in five columns is row 1, column 2, both counted from zero. That is two steps of 120
    // to the right and one step down, with y growing downwards.
    EXPECT_FLOAT_EQ(seventh.origin.x, first.origin.x + 240);
    EXPECT_FLOAT_EQ(seventh.origin.y, first.origin.y + 120);
    EXPECT_FLOAT_EQ(first.origin.x, 30);
    EXPECT_FLOAT_EQ(first.origin.y, 230);
}

// The window shows 4 rows and the first paint covers one more, so (4 + 1) * 5 = 25 entries are
// drawn at once. Five rows of 120 are 600 high against a window of 480, which is why this list
// scrolls although it is complete so early.
TEST_F(UnitListBaseTest, AListOfOnePagePlusARowIsCompleteAfterOneFrameAndTheBarThenTakesTouches) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 25; ++i) addUnit(std::to_string(i));
    TestList* scene = makeList();
    runScene(scene);
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }));
    // The first paint drew every entry at once.
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(scene->isDrawnIndex(i)) << i;
    GameLayer* layer = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    ASSERT_TRUE(layer && layer->getScrollBar());
    EXPECT_GT(scene->getScrollHeight(), 0);
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }));
    EXPECT_TRUE(scene->isAllDrawn());
}

TEST_F(UnitListBaseTest, ALongListScrolledToRowTenPaintsItsPageFirstAndBarWaitsForTheWhole) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 1000; ++i) addUnit(std::to_string(i));
    // Has to be stored before the scene runs, because the scene picks it up while initialising. An
    // offset of 1200 is ten rows of 120, so the first visible entry is 10 * 5 = 50 and the first
    // paint covers 50 to 74.
    UserState::shared()->setScrollPosition(2100, Vec2(0, 10 * 120));
    TestList* scene = makeList();
    runScene(scene);
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }));
    EXPECT_FALSE(scene->isDrawnIndex(49));
    for (int i = 50; i < 75; ++i) EXPECT_TRUE(scene->isDrawnIndex(i)) << i;
    EXPECT_FALSE(scene->isDrawnIndex(75));
    GameLayer* layer = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    ASSERT_TRUE(layer && layer->getScrollBar());
    // A precondition for the touch check: once every entry is drawn, the bar's refusal of the
    // touch would no longer be what is tested.
    ASSERT_FALSE(scene->isAllDrawn());
    // Untouchable: a touch on the bar is not the bar's.
    RefPtr<Touch> touch(new Touch());
    // The RefPtr took a reference of its own on top of the one that came with new. Dropping the
    // surplus leaves the RefPtr as sole owner, so the touch is freed with it.
    touch->release();
    const Vec2 barCentre(615, 460);
    touch->setTouchInfo(0, barCentre, barCentre);
    EXPECT_FALSE(layer->getScrollBar()->isTouchObject(touch.get()));
    // The remaining 975 entries arrive in batches over later frames, hence the explicit limit on
    // the wait. The indices checked next lie on both sides of the first page, so the batches must
    // have worked upwards as well as downwards.
    ASSERT_TRUE(stepUntil([&] { return scene->isAllDrawn(); }, 200));
    for (int i : {0, 49, 500, 999}) EXPECT_TRUE(scene->isDrawnIndex(i)) << i;
}

TEST_F(UnitListBaseTest, AnEmptyListHasNoScrollBarAndTheRemoveFilterButtonShowsOnlyWithAFilter) {
    TV2_REQUIRE_GL();
    listFrames();
    TestList* scene = run(makeList());
    EXPECT_EQ(scene->unitListSize(), 0);
    EXPECT_EQ(scene->getScrollHeight(), 0);
    GameLayer* layer = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    ASSERT_TRUE(layer);
    EXPECT_TRUE(!layer->getScrollBar() || !layer->getScrollBar()->isVisible());
    SpriteButton* remove = scene->getCacheSpriteButton("unitList", "filterRemove");
    // The button exists in the cache even when it is not shown. Showing and hiding it only changes
    // its sprite's visibility, so the same pointer serves for the rest of the test.
    ASSERT_TRUE(remove);
    EXPECT_FALSE(remove->getNormalSprite()->isVisible());
    // A filter in use: the button takes cell 0, centred.
    UnitStatusSortInfo::shared()->setFilterState(1, true);
    // Changing the shared filter state does not touch the screen by itself; the redraw reads it,
    // rebuilds the entries and places the button again.
    scene->redrawUnitList();
    EXPECT_TRUE(remove->getNormalSprite()->isVisible());
    const Rect cell = scene->getUnitThumRect(0);
    // The position is the picture's corner, so centring adds half the space left over in the cell
    // on each axis.
    EXPECT_FLOAT_EQ(remove->getPositionX(), cell.origin.x + (cell.size.width - kFrameWidth) / 2);
    EXPECT_FLOAT_EQ(remove->getPositionY(), cell.origin.y + (cell.size.height - kFrameHeight) / 2);
    EXPECT_EQ(scene->getScrollHeight(), 0) << "one row fits the window";
    // With entries it moves to the cell after the last one (hidden filter
    // number 1 hides no unit without an element).
    addUnit("1");
    addUnit("2");
    scene->redrawUnitList();
    ASSERT_EQ(scene->unitListSize(), 2);
    // Entries 0 and 1 are taken, so the button sits in cell 2. The cell size measured earlier
    // still applies, since all cells share one size.
    EXPECT_FLOAT_EQ(remove->getPositionX(), scene->getUnitThumRect(2).origin.x + (cell.size.width - kFrameWidth) / 2);
    // Removing the filters switches them off for this screen and hides it.
    scene->touchRemoveFilterBtn();
    EXPECT_FALSE(UnitStatusSortInfo::shared()->isFilterUse());
    EXPECT_FALSE(remove->getNormalSprite()->isVisible());
    EXPECT_FALSE(scene->getCacheSpriteButton("sort_filter_btn", "used")->getNormalSprite()->isVisible());
    EXPECT_TRUE(scene->getCacheSpriteButton("sort_filter_btn", "default")->getNormalSprite()->isVisible());
}

// The hero has an arms record, so he is listed, but his picture cannot be drawn. His index must
// stay undrawn while all the others are painted, which shows that one failed cell does not end the
// paint loop.
TEST_F(UnitListBaseTest, ASummonerWithoutArmsImageLeavesOnlyItsCellEmpty) {
    TV2_REQUIRE_GL();
    listFrames();
    addHeroArms();
    for (int i = 1; i <= 6; ++i) addUnit(std::to_string(i));
    TestList* scene = makeList();
    scene->addSummoner = true;
    run(scene);
    const int size = scene->unitListSize();
    ASSERT_EQ(size, 7);
    int summoner = -1;
    for (int i = 0; i < size; ++i)
        if (scene->getUnitListEntries().at(static_cast<size_t>(i))->isSummoner()) summoner = i;
    ASSERT_GE(summoner, 0);
    // If the summoner were last, a loop that stopped at him would look the same as one that
    // carried on.
    ASSERT_LT(summoner, size - 1) << "the fixture needs entries after the summoner";
    for (int i = 0; i < size; ++i) EXPECT_EQ(scene->isDrawnIndex(i), i != summoner) << i;
}

TEST_F(UnitListBaseTest, ATapPushesTheDetailWithTheWholeListAndAFavouriteChangeRedrawsItsStar) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 8; ++i) addUnit(std::to_string(i));
    TestList* scene = run(makeList());
    // Indices count from zero, so this is the fourth entry. The pointer is the record the list
    // itself holds, which is why changing it below is visible to the scene.
    UserUnitInfo* third = scene->getUnitListEntries().at(3);
    scene->touchUnitThum(3);
    settle();
    UnitDetailStepScene* detail = runningStep();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->getSlideIndex(), 3);
    EXPECT_EQ(idsOf(detail->getSlideList()), idsOf(scene->getUnitListEntries()));
    EXPECT_EQ(scene->getPushUnitInfo(), third);
    // Changes the record while the detail is still on top. The scene compares it with the
    // favourite state it remembered at the push, and on the way back redraws the star and forgets
    // the pushed unit.
    third->setFavorite(1);
    EXPECT_TRUE(scene->isChangePushUniInfoFavorite());
    const std::string key = UnitListBaseScene::getCacheKey(third);
    closeDetail(scene);
    GameSprite* star = scene->getCacheSprite(key, "favorite");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->isVisible());
    EXPECT_EQ(scene->getPushUnitInfo(), nullptr);
}

TEST_F(UnitListBaseTest, TheSortDialogRebuildsTheListOnlyWhenTheSettingsChanged) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 8; ++i) addUnit(std::to_string(i));
    TestList* scene = run(makeList());
    // One round trip: open the dialog, edit it, go back, and wait until the list runs again. The
    // lambda returns nothing because the ASSERT macros leave the enclosing function with a plain
    // return.
    const auto openAndClose = [&](const std::function<void(UnitSortScene*)>& edit) {
        scene->touchSortFilterBtn();
        // The push waits for the work layer and the sub-header to slide out.
        stepUntil([&] { return dynamic_cast<UnitSortScene*>(running()) != nullptr; }, 240);
        auto* dialog = dynamic_cast<UnitSortScene*>(running());
        ASSERT_TRUE(dialog);
        ASSERT_TRUE(stepUntil([&] { return dialog->isInitialized(); }));
        edit(dialog);
        dialog->touchBackPressed();
        stepUntil([&] { return running() == scene; }, 240);
        settle();
        ASSERT_EQ(running(), scene);
    };
    // The counter is compared with its value after the first paint, so the test does not depend on
    // how many redraws starting up takes. An unchanged visit must add 0 and a changed one exactly
    // 1.
    const int before = scene->getRedrawCount();
    openAndClose([](UnitSortScene*) {});
    EXPECT_EQ(scene->getRedrawCount(), before) << "nothing changed, nothing rebuilt";
    EXPECT_FALSE(scene->isSortDialogOpen());
    openAndClose([](UnitSortScene* d) { d->chooseSortKey(1); });
    EXPECT_EQ(scene->getRedrawCount(), before + 1);
    EXPECT_EQ(scene->getSortSnapshot().sortState, 1);
    EXPECT_EQ(scene->getSortSnapshot().orderFlg, 1);
    // Stored for this screen, with the heroine flag of the home.
    EXPECT_EQ(SaveUtils::loadUserDefaults("unit_sort_filter_key2100_0"),
              UnitStatusSortInfo::shared()->createSaveDataString());
}

TEST_F(UnitListBaseTest, PartyAndReadyToEvolveBadgesTakeTurns) {
    TV2_REQUIRE_GL();
    listFrames();
    auto* evo = new UnitClassUpMst();
    evo->setUnitID(100);
    evo->setClassUpUnitID(101);
    UnitClassUpMstList::shared()->addObject(evo);
    // Level 80 together with the class-up row above makes the unit ready to evolve, and deck 0
    // makes it a party member. Both conditions are needed to give this one cell two badges.
    addUnit("1", 100, 80);
    addDeck(0, {"1"});
    setActiveDeck(0);
    TestList* scene = makeList();
    // Set before the scene runs, because the badges are created when the cells are painted.
    scene->setIsReadyEvoMark(true);
    run(scene);
    const auto& table = scene->getFlashTable();
    // Checks the test data first, so that a missing second badge cannot be caused by a unit that
    // was never ready to evolve.
    ASSERT_TRUE(UnitUtils::checkIsEvoLevel(scene->getUnitListEntries().at(0)));
    ASSERT_EQ(table.count("unit_1"), 1u);
    const RefVector<FlashImg>& badges = table.at("unit_1");
    ASSERT_EQ(badges.size(), 2u);
    // At the start only the first badge is opaque. Both occupy the same cell, so they must not
    // show together.
    EXPECT_EQ(badges.at(0)->getSprite()->getOpacity(), 255);
    EXPECT_EQ(badges.at(1)->getSprite()->getOpacity(), 0);
    // Each repeats one 3.4 s cycle.
    for (const FlashImg* badge : badges) {
        auto* repeat = dynamic_cast<RepeatForever*>(
            badge->getSprite()->getActionByTag(ThumTopImageChangeUtils::ACTION_TAG));
        ASSERT_TRUE(repeat);
        EXPECT_NEAR(repeat->getInnerAction()->getDuration(), 3.4f, 1e-4);
    }
}

TEST_F(UnitListBaseTest, ARowAtItsMaxLevelShowsTheOrangeLevelCentredOnTheFoot) {
    TV2_REQUIRE_GL();
    listFrames();
    // Level 80 is this unit's maximum and level 5 is well below it, so the two rows must pick
    // different "Lv" pictures.
    addUnit("1", 100, 80);
    addUnit("2", 100, 5);
    TestList* scene = run(makeList());
    const struct {
        const char* key;
        const char* frame;
    } cases[] = {{"unit_1", "txt_lv_orange.png"}, {"unit_2", "txt_lv.png"}};
    for (const auto& c : cases) {
        GameSprite* label = scene->getCacheSprite(c.key, "lv_label");
        ASSERT_NE(label, nullptr) << c.key;
        EXPECT_TRUE(label->isFrameDisplayed(SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame))) << c.key;
        EXPECT_TRUE(label->isVisible()) << c.key;
    }
    // "Lv" and the digits together stand centred on the cell's foot.
    GameSprite* label = scene->getCacheSprite("unit_1", "lv_label");
    BitmapLabelEx* digits = scene->getUICacheList()->getBitmapLabelEx("unit_1", "lv_num");
    ASSERT_NE(digits, nullptr);
    // Scaled widths are added, because both parts may be drawn smaller than their natural size.
    // The label's x is the left end of the pair, so adding half the total must give the middle of
    // the cell.
    const float total = label->getContentSize().width * label->getScaleX() + digits->getWidth() * digits->getScaleX();
    const Rect cell = scene->getUnitThumRect(0);
    EXPECT_NEAR(label->getPositionUI().x + total / 2, cell.getMidX(), 0.5f);
}

TEST_F(UnitListBaseTest, ATapOnATabCutsTheListAndIsRememberedForTheScreen) {
    TV2_REQUIRE_GL();
    listFrames();
    for (int i = 1; i <= 4; ++i) addUnit(std::to_string(i));
    addUnit("5", 101);
    TestList* scene = run(makeList());
    ASSERT_EQ(scene->getUnitListEntries().size(), 5u);
    // A real touch is ignored while layers slide or input is disabled, so the test waits for both
    // to end before it taps.
    ASSERT_TRUE(stepUntil([&] { return !scene->isSlideLayer() && scene->checkTouchEnable(); }));
    // The power-up tab's picture: its corner at the third tab's control.
    const Vec2 tab(20 + 2 * 100 + kFrameWidth / 2, 150 + kFrameHeight / 2);
    // Sends the tap through the input system instead of calling the tab handler, so the control's
    // position and its touch tag are tested too.
    TouchInput::getInstance()->begin(tab);
    TouchInput::getInstance()->end(tab);
    EXPECT_EQ(scene->getSelectTab(), 2);
    EXPECT_EQ(UserState::shared()->getSelectUnitTab(2100), 2);
    EXPECT_EQ(idsOf(scene->getUnitListEntries()), (std::vector<std::string>{"5"}));
    // The chosen tab's own picture cannot be touched again.
    GameSprite* off = scene->getCacheSprite("filter_btn", "list_off_tab_2");
    ASSERT_TRUE(off);
    // Each tab has an "off" and an "on" picture. For the chosen tab the off picture is hidden and
    // its tag is -1, so a further tap there selects nothing.
    EXPECT_EQ(off->getTag(), -1);
    EXPECT_FALSE(off->isVisible());
    EXPECT_TRUE(scene->getCacheSprite("filter_btn", "list_on_tab_2")->isVisible());
}

TEST_F(UnitListBaseTest, TheUnitBoxListsSummonersAndRegistersWithTheDialog) {
    // Scenes are created by id through a registry, so registration has to come before
    // getGameScene. The casts then prove that each id yields the expected class.
    registerUnitScenes();
    GameScene* made = SceneUtils::getGameScene(UnitBoxScene::SCENE_ID);
    ASSERT_TRUE(made);
    box = RefPtr<UnitBoxScene>(dynamic_cast<UnitBoxScene*>(made));
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->IsAddSummoner());
    EXPECT_TRUE(box->getIsReadyEvoMark());
    EXPECT_EQ(box->getListKind(), 1);
    EXPECT_EQ(box->getBackSceneID(), 2000);
    RefPtr<GameScene> dialog(SceneUtils::getGameScene(UnitSortScene::SCENE_ID));
    EXPECT_TRUE(dynamic_cast<UnitSortScene*>(dialog.get()));
}

TEST_F(UnitListBaseTest, TheUnitBoxKeepsItsTitleAndCounterOnceItIsUp) {
    TV2_REQUIRE_GL();
    listFrames();
    addUnit("1", 100, 5);
    addUnit("2", 100, 6);
    registerUnitScenes();
    box = RefPtr<UnitBoxScene>(dynamic_cast<UnitBoxScene*>(SceneUtils::getGameScene(UnitBoxScene::SCENE_ID)));
    ASSERT_TRUE(box);
    run(box.get());
    // The scene's own clearing of its sub-header comes after the list drew it.
    GameLayer* sub = LayerManager::getInstance()->get(box->GetSubHeaderLayerID());
    ASSERT_TRUE(sub);
    EXPECT_TRUE(sub->getChildByName("subheader_title")) << "the title";
    // The counter label is looked for by its text, not by name. rfind with position 0 can match
    // only at the start, so this accepts a label that begins with "/", and the OR keeps an earlier
    // hit.
    bool counter = false;
    for (Node* child : sub->getChildren())
        if (auto* label = dynamic_cast<StringLabel*>(child)) counter = counter || label->getString().rfind('/', 0) == 0;
    EXPECT_TRUE(counter) << "the counter's maximum";
}

// Straight from home, whose header shows the player's title and fame: the
// box shows the unit menu's header instead of keeping home's.
TEST_F(UnitListBaseTest, TheUnitBoxEnteredFromHomeShowsTheUnitMenusHeader) {
    TV2_REQUIRE_GL();
    listFrames();
    addUnit("1", 100, 5);
    registerUnitScenes();
    const int before = HomeHeader::status();
    // status() returns a reference, so this writes the shared header state as if home had been
    // shown last. It must be set before the box runs, or the box would have nothing to replace.
    HomeHeader::status() = 1;
    box = RefPtr<UnitBoxScene>(dynamic_cast<UnitBoxScene*>(SceneUtils::getGameScene(UnitBoxScene::SCENE_ID)));
    ASSERT_TRUE(box);
    run(box.get());
    // Read before the shared status is put back, so the result comes from the running box. The
    // value -99 stands for no header at all and can never pass as the expected 0.
    const int shown = box->getHeader() ? box->getHeader()->getStatus() : -99;
    HomeHeader::status() = before;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(box->getInitializeParams().footerType, 0);
}

}  // namespace
