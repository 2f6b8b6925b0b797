// The unit sort and filter dialog: the keys and their forced order in both
// modes, the filter groups as one table, the exclusive pairs, clear-all,
// the drag that toggles each new button once, and the write-back on close.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "UnitListFixture.h"
#include "common/SaveUtils.h"
#include "ui/GameLayer.h"

using namespace engine;

namespace {

// Serves as the scene beneath the dialog: it builds nothing and reports no connect result, so only
// the scene ID given to it in open() matters to the tests.
class StandIn : public GameScene {
public:
    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
};

class UnitSortSceneTest : public unittest::UnitListFixture {
protected:
    // The dialog is let go before the opener that pushed it, and the autorelease pool is emptied
    // while the base fixture is still set up.
    void TearDown() override {
        dialog.reset();
        opener.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // Every frame the dialog names, one solid picture.
    void dialogFrames() {
        useFrames();
        addFrames(unittest::dialogFrameNames());
    }
    // Runs the opener until it is the running scene, then pushes the dialog over it and waits
    // again. The mode is set before setParam, because setParam already reads the stored choice for
    // the parent. The checks are EXPECT, since ASSERT cannot be used in a function that returns a
    // value. The pointer returned is borrowed from the dialog member and holds until TearDown.
    UnitSortScene* open(bool summon, int parentId = 2100) {
        opener = RefPtr<StandIn>(new StandIn());
        opener->setMySceneID(parentId);
        runScene(opener.get());
        EXPECT_TRUE(stepUntil([&] { return opener->isInitialized() && running() == opener.get(); }, 240));
        dialog = RefPtr<UnitSortScene>(new UnitSortScene());
        dialog->setSummonMode(summon);
        dialog->setParam(2, 6, parentId);
        opener->pushScene(dialog.get(), false);
        settle();
        EXPECT_TRUE(stepUntil([&] { return running() == dialog.get() && dialog->isInitialized(); }, 240));
        return dialog.get();
    }
    // The numbers the table offers in a mode.
    static std::set<int> numbersOf(bool summon) {
        // A group's mode is a set of bits, so a group marked for both modes is counted in either.
        // The set folds a number that appears in several groups into one.
        std::set<int> out;
        for (const auto& g : UnitSortScene::filterGroups())
            if (g.mode & (summon ? UnitSortScene::MODE_SUMMON : UnitSortScene::MODE_NORMAL))
                out.insert(g.numbers.begin(), g.numbers.end());
        return out;
    }
    // A failed ASSERT in here leaves only this helper, and the calling test still runs on.
    void toFilterPage() {
        const Vec2 tab(200 + 32, 60 + 16);
        TouchInput::getInstance()->begin(tab);
        TouchInput::getInstance()->end(tab);
        ASSERT_TRUE(dialog->isFilterPage());
    }
    // The middle of a filter button on screen, the scroll layer's offset taken in.
    Vec2 centreOf(int tag) const {
        // The rectangle comes back without the scroll, so the layer's offset is taken off: a
        // button at y 100, 32 high, with an offset of 30 has its middle at 86 on screen. With no
        // layer the offset counts as 0.
        Rect r;
        EXPECT_TRUE(dialog->getFilterButtonRect(tag, r)) << tag;
        const GameLayer* layer = LayerManager::getInstance()->get(dialog->getFilterScrollLayer());
        const float dy = layer ? layer->getRealPosition().y : 0;
        return Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2 - dy);
    }

    // These two references keep the scenes alive for the whole test, while the tests themselves
    // work on raw pointers.
    RefPtr<StandIn> opener;
    RefPtr<UnitSortScene> dialog;
};

TEST(UnitSortTable, TwentyOneGroupsOfDistinctTagsWithPairsOfTwo) {
    const auto& groups = UnitSortScene::filterGroups();
    std::set<std::string> headers;
    for (const auto& g : groups) {
        // Area and header are joined, so the 21 counts distinct pairs of the two; rows that share
        // both count once.
        headers.insert(std::string(g.area) + g.header);
        EXPECT_EQ(g.tags.size(), g.numbers.size()) << g.area;
        EXPECT_EQ(g.tags.size(), g.labels.size()) << g.area;
        if (g.paired) EXPECT_EQ(g.tags.size(), 2u) << g.area;
    }
    EXPECT_EQ(headers.size(), 21u);
    // The set starts afresh for each mode, so a tag may serve once in each. Within a mode the
    // sizes agree only without repeats: {10, 11} and {11, 12} would give a count of 4 but a set of
    // 3.
    for (bool summon : {false, true}) {
        std::set<int> tags;
        size_t count = 0;
        for (const auto& g : groups) {
            if (!(g.mode & (summon ? UnitSortScene::MODE_SUMMON : UnitSortScene::MODE_NORMAL))) continue;
            tags.insert(g.tags.begin(), g.tags.end());
            count += g.tags.size();
        }
        EXPECT_EQ(tags.size(), count) << "a tag used twice in one mode";
    }
}

TEST(UnitSortTable, SummonModeHasSevenKeysAndNoLevelBonusPartyOrFavouriteFilters) {
    // The vectors are compared in order, so 13 must come first in summon mode, and 1, 3 and 8 must
    // be missing from it.
    EXPECT_EQ(UnitSortScene::sortKeys(true), (std::vector<int>{13, 0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(UnitSortScene::sortKeys(false), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    std::set<int> summon;
    std::set<int> normal;
    for (const auto& g : UnitSortScene::filterGroups()) {
        if (g.mode & UnitSortScene::MODE_SUMMON) summon.insert(g.numbers.begin(), g.numbers.end());
        if (g.mode & UnitSortScene::MODE_NORMAL) normal.insert(g.numbers.begin(), g.numbers.end());
    }
    for (int n : {23, 24, 103, 104, 25, 26, 29, 37, 38, 39, 40}) {
        EXPECT_EQ(summon.count(n), 0u) << n;
        EXPECT_EQ(normal.count(n), 1u) << n;
    }
    for (int n : {41, 42}) {
        EXPECT_EQ(summon.count(n), 1u) << n;
        EXPECT_EQ(normal.count(n), 0u) << n;
    }
}

TEST(UnitSortTable, LevelSetsDescendingElementAndDefaultAscending) {
    // An order of 1 is descending and 0 is ascending, as isDescending shows in the next test.
    struct Case {
        int key, order;
    } const cases[] = {{0, 0}, {13, 0}, {1, 1}, {2, 1}, {3, 1}, {7, 1}, {8, 1}};
    for (const Case& c : cases) EXPECT_EQ(UnitSortScene::orderForKey(c.key), c.order) << c.key;
}

TEST_F(UnitSortSceneTest, ChoosingAKeyForcesItsOrderWhateverItWas) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(false);
    // Starting from descending makes key 0 change the order, and key 1 then has to change it back,
    // so neither check can pass on a value left over.
    d->setDescending(true);
    d->chooseSortKey(0);  // element
    EXPECT_EQ(d->getSortState(), 0);
    EXPECT_FALSE(d->isDescending());
    d->chooseSortKey(1);  // level
    EXPECT_EQ(d->getSortState(), 1);
    EXPECT_TRUE(d->isDescending());
    // A touch on the key button chooses it too.
    const Vec2 rare(60 + 2 * 64 + 32, 220 + 16);  // the frames are exactly one step wide
    TouchInput::getInstance()->begin(rare);
    TouchInput::getInstance()->end(rare);
    EXPECT_EQ(d->getSortState(), 2);
}

TEST_F(UnitSortSceneTest, ShowingFavouritesAgainWhenNotFavouritesAreHidden) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(false);
    d->toggleFilterButton(10258);  // favourite
    // True means that units with this number are hidden. The tag names the button and the number
    // names the filter: tag 10258 stands for 39.
    EXPECT_TRUE(d->checkFilterState(39));
    d->toggleFilterButton(10259);  // not favourite
    EXPECT_TRUE(d->checkFilterState(40));
    EXPECT_FALSE(d->checkFilterState(39)) << "at most one half of a pair hides units";
    // An unpaired group keeps both.
    d->toggleFilterButton(10200);
    d->toggleFilterButton(10201);
    EXPECT_TRUE(d->checkFilterState(1) && d->checkFilterState(2));
}

TEST_F(UnitSortSceneTest, ClearAllHidesEveryNumberBothHalvesOfEveryPairIncluded) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(false);
    // The hidden table has an entry for each number of the mode before anything is toggled, so its
    // size can be compared with the group table at once.
    ASSERT_EQ(d->getFilterHidden().size(), numbersOf(false).size());
    d->clearAllFlg();
    // Here 39 and 40 end up hidden together, which toggling one after the other does not give:
    // clear-all does not apply the pair rule.
    for (int n : numbersOf(false)) EXPECT_TRUE(d->checkFilterState(n)) << n;
    d->selectAllFlg();
    for (int n : numbersOf(false)) EXPECT_FALSE(d->checkFilterState(n)) << n;
}

TEST_F(UnitSortSceneTest, ADragTogglesEachNewButtonItEntersOnce) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(false);
    toFilterPage();
    // Along the element row: 1, 2, 3, not 4.
    const Vec2 start = centreOf(10200);
    TouchInput::getInstance()->begin(start);
    // The button under the finger toggles on touch down, before any move.
    EXPECT_TRUE(d->checkFilterState(1));
    TouchInput::getInstance()->move(start + Vec2(20, 1));  // sideways first: the scroll is held
    TouchInput::getInstance()->move(centreOf(10201));
    // A second toggle in the same button would show number 2 again, so the check on 2 below also
    // proves that it was toggled just once.
    TouchInput::getInstance()->move(centreOf(10201) + Vec2(3, 0));  // still in the same button
    TouchInput::getInstance()->move(centreOf(10202));
    TouchInput::getInstance()->end(centreOf(10202));
    EXPECT_TRUE(d->checkFilterState(1));
    EXPECT_TRUE(d->checkFilterState(2));
    EXPECT_TRUE(d->checkFilterState(3));
    EXPECT_FALSE(d->checkFilterState(4));
}

TEST_F(UnitSortSceneTest, EveryWayOutWritesTheSameTextForTheParent) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(false, 2100);
    d->chooseSortKey(4);
    d->toggleFilterButton(10260);
    d->touchBackPressed();
    // The text is read only after the close has run its course.
    settle();
    // The key contains the parent's scene ID, the same 2100 that open() handed to setParam.
    const std::string stored = SaveUtils::loadUserDefaults("unit_sort_filter_key2100_0");
    EXPECT_EQ(stored, UnitStatusSortInfo::shared()->createSaveDataString());
    EXPECT_EQ(UnitStatusSortInfo::shared()->getSortState(), 4);
    EXPECT_EQ(UnitStatusSortInfo::shared()->getOrderFlg(), 1);
    EXPECT_TRUE(UnitStatusSortInfo::shared()->getFilterState(37));
    // Each entry is a name, a colon, a value and a closing comma. The comma in the searched text
    // keeps "37:1," from matching a longer value such as 37:10.
    EXPECT_NE(stored.find("sort_order:1,sort_state:4,"), std::string::npos) << stored;
    EXPECT_NE(stored.find("37:1,"), std::string::npos) << stored;
    // Given the parent again, a dialog starts from what was stored.
    UnitStatusSortInfo::shared()->setSortState(0);
    // The shared sort state was just set to 0, so a 4 in the new dialog can only come from the
    // stored text. This dialog is never run, as setParam alone does the loading.
    RefPtr<UnitSortScene> again(new UnitSortScene());
    again->setParam(2, 6, 2100);
    EXPECT_EQ(again->getSortState(), 4);
    EXPECT_TRUE(again->isDescending());
    EXPECT_TRUE(again->checkFilterState(37));
}

TEST_F(UnitSortSceneTest, SummonModeOffersSevenKeysTwoPairedXqbButtonsAndItsTitle) {
    TV2_REQUIRE_GL();
    dialogFrames();
    UnitSortScene* d = open(true, 4220);
    EXPECT_EQ(d->getSortKeyList(), (std::vector<int>{13, 0, 2, 4, 5, 6, 7}));
    EXPECT_EQ(d->getButtonMap().count(10264), 0u);
    // The partner map leads from one half of an exclusive pair to the other, by tag.
    EXPECT_EQ(d->getPartnerMap().at(10262), 10263);
    EXPECT_EQ(d->getButtonMap().count(10258), 0u);
    EXPECT_EQ(d->getButtonMap().count(10244), 0u);
    // The button map leads from tag to filter number, and 41 is one of the two numbers that only
    // summon mode offers.
    EXPECT_EQ(d->getButtonMap().at(10269), 41);
    EXPECT_EQ(d->getSubHeaderText(), "Summons");
}

}  // namespace
