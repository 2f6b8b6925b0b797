// The item box: cells per stack frame with their keys and counts, each name
// in its cell under the thumbnail, the scroll content, the drawing 40 cells at a time, tabs, the filter-release
// cell, and the sort dialog storing its choice per scene and home type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "GLTestContext.h"
#include "player/LocalSaveData.h"
#include "player/UserState.h"
#include "platform/UserDefault.h"
#include "core/TouchInput.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"
#include "texture/SpriteFrameCache.h"
#include "ui/GraphicUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// Records every batch the list draws and whether the bar took drags then.
class RecordingList : public ItemListScene {
public:
    // The state just before a batch is drawn, so complete and barDrags tell what held when the
    // draw was asked for and not what it led to.
    struct Batch {
        int start, count;
        bool complete, barDrags;
    };
    void drawItemList(int start, int count) override {
        // The layer or its bar may be missing when a batch is drawn; both cases are recorded as a
        // bar that takes no drags.
        GameLayer* layer = LayerManager::getInstance()->get(LIST_LAYER);
        ScrollBar* bar = layer ? layer->getScrollBar() : nullptr;
        batches.push_back({start, count, isDrawComplete(), bar && bar->isTouchEnabled()});
        // The real drawing still runs, so the tests see the same cells and labels as with the
        // plain scene.
        ItemListScene::drawItemList(start, count);
    }
    // Cells drawn by the batches so far (each index once).
    int cellsDrawn() const {
        // One flag per entry keeps a cell from counting twice when batches overlap. A batch is cut
        // to the list's range: 40 cells from -120 end before index 0 and add nothing, and 40 cells
        // from 120 add 10 when there are 130 entries.
        std::vector<bool> seen(getEntries().size(), false);
        int n = 0;
        for (const Batch& b : batches)
            for (int i = std::max(b.start, 0); i < b.start + b.count && i < static_cast<int>(seen.size()); ++i)
                if (!seen[static_cast<size_t>(i)]) {
                    seen[static_cast<size_t>(i)] = true;
                    ++n;
                }
        return n;
    }
    std::vector<Batch> batches;
};

class ItemListTest : public itemtest::ItemListFixture {
protected:
    // The test's own reference goes first, before the base empties the stacks and takes its world
    // down.
    void TearDown() override {
        list.reset();
        itemtest::ItemListFixture::TearDown();
    }
    // Makes the scene without running it, so a test can call createItemList by itself or start the
    // scene and stop at a chosen frame. A second call replaces the reference to the scene before.
    RecordingList* makeList() {
        list = RefPtr<RecordingList>(new RecordingList());
        return list.get();
    }
    // Gives the keys in list order, so comparing them checks both which cells exist and how they
    // are sorted.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const UserItemInfoByFrame* e : list->getEntries()) out.push_back(ItemListBaseScene::getCacheKey(e));
        return out;
    }
    // A missing label gives a text of its own instead of a null access, so the failed comparison
    // shows that the cell has no count.
    std::string countText(const std::string& key) const {
        BitmapLabelEx* label = list->getUICacheList()->getBitmapLabelEx(key, "num");
        return label ? label->getString() : std::string("(none)");
    }
    RefPtr<RecordingList> list;
};

// A key joins the stack's kind, the item id and the frame's number from 1: kind 20 and item 101
// give item_20101_frame1. The count splits as 25 = 10 + 10 + 5, so the last cell shows the rest.
TEST_F(ItemListTest, AStackOfTwentyFiveAtTenAFrameFillsThreeCellsReadingTenTenFive) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 2, 10);
    stack(20, 101, 25, 10);
    RecordingList* scene = run(makeList());
    EXPECT_EQ(keys(), (std::vector<std::string>{"item_20101_frame1", "item_20101_frame2", "item_20101_frame3"}));
    EXPECT_EQ(countText("item_20101_frame1"), "X10");
    EXPECT_EQ(countText("item_20101_frame2"), "X10");
    EXPECT_EQ(countText("item_20101_frame3"), "X5");
    EXPECT_NE(scene->getUICacheList()->getStringLabelList("item_20101_frame1", "name"), nullptr);
}

TEST_F(ItemListTest, CountsFromAThousandReadNineHundredNinetyNinePlus) {
    TV2_REQUIRE_GL();
    itemFrames();
    // A frame limit of 1000 keeps each stack in one cell, so 1000 and 999 stand on the two sides
    // of the limit for the plus sign.
    itemRow(101, 1, 1, 1000);
    itemRow(102, 1, 1, 1000, 2);
    stack(20, 101, 1000, 1000);
    stack(20, 102, 999, 1000);
    run(makeList());
    EXPECT_EQ(countText("item_20101_frame1"), "X999+");
    EXPECT_EQ(countText("item_20102_frame1"), "X999");
}

// Thumbnails 80 high in cells 100 high: the name has the 20 under the
// picture, above the next row.
TEST_F(ItemListTest, ACellsNameLiesUnderItsThumbnailAndAboveTheNextRow) {
    TV2_REQUIRE_GL();
    itemFrames();
    // The thumbnail background gets a frame of 80 x 80 here, because the name's place is checked
    // against that height within a cell of 100.
    Texture2D* white = tv2test::RenderTestFixture::solidTexture(128, 128, tv2test::colors::kWhite);
    ASSERT_NE(white, nullptr);
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(white, Rect(0, 0, 80, 80)),
                                                    GraphicUtils::THUMBNAIL_BACKGROUND);
    for (int i = 0; i < 6; ++i) {
        itemRow(101 + i, 1, 1, 10, i + 1);
        stack(20, 101 + i, 3, 10);
    }
    RecordingList* scene = run(makeList());
    // These are the first cell, the last one of the first row and the first one of the second row,
    // so a mistake at the row's end would show.
    for (int index : {0, 4, 5}) {
        SCOPED_TRACE(index);
        const std::string key = ItemListBaseScene::getCacheKey(scene->getEntries().at(static_cast<size_t>(index)));
        StringLabelList* name = scene->getUICacheList()->getStringLabelList(key, "name");
        ASSERT_NE(name, nullptr);
        const Vec2 cell = scene->getCellPosition(index);
        // The name may start up to 2 above the picture's lower edge; its own lower edge must stay
        // within the cell.
        EXPECT_GE(name->getBaseY(), cell.y + 80 - 2) << "over the thumbnail";
        EXPECT_LE(name->getBaseY() + name->getHeight(), cell.y + 100) << "under the next row's frames";
        EXPECT_GT(name->getHeight(), 0);
    }
}

// With five columns, 7 = 1 * 5 + 2, which is row 1 and column 2 counted from 0. From the first
// cell at (20, 230) this gives (220, 330).
TEST_F(ItemListTest, CellSevenLiesTwoColumnsRightAndOneRowDown) {
    RecordingList* scene = run(makeList());
    const Vec2 seventh = scene->getCellPosition(7);
    EXPECT_FLOAT_EQ(seventh.x, 20 + 2 * 100);
    EXPECT_FLOAT_EQ(seventh.y, 230 + 100);
}

// The release cell is one of the entries: it is counted once.
TEST_F(ItemListTest, ScrollContentIsFortyAndOneRowPerFiveEntries) {
    struct Case {
        int items;
        bool filter;
        float height;
    };
    // The height is 40 plus 100 for each row begun. Five items and the release cell are 6 entries,
    // which need 2 rows: 40 + 200 = 240. Four items and the release cell fill one row: 140. An
    // empty list without a filter has no row and keeps the 40.
    const Case cases[] = {{0, false, 40}, {0, true, 140}, {4, true, 140}, {5, true, 240}, {6, false, 240}};
    for (const Case& c : cases) {
        // Each case starts with no stacks and no filter, since both live in shared objects and
        // would carry over from the case before.
        UserItemInfoList::shared()->removeAllObjects();
        resetItemSort();
        for (int i = 0; i < c.items; ++i) {
            itemRow(200 + i, 1, 2, 10, i);
            stack(20, 200 + i, 1, 10);
        }
        // Rarity 6 has no key: hiding rarity 1 puts a filter in use and hides nothing here.
        if (c.filter) ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
        RecordingList* scene = makeList();
        // Building the entries needs no running scene, so this test does without starting one.
        scene->createItemList();
        EXPECT_EQ(static_cast<int>(scene->getEntries().size()), c.items + (c.filter ? 1 : 0)) << c.items;
        EXPECT_FLOAT_EQ(ItemListBaseScene::contentHeight(static_cast<int>(scene->getEntries().size()), 100), c.height)
            << c.items << " filter " << c.filter;
        list.reset();
    }
}

TEST_F(ItemListTest, TheScrollLayerOfFourItemsAndTheReleaseCellIsOneRowHigh) {
    for (int i = 0; i < 4; ++i) {
        itemRow(200 + i, 1, 2, 10, i);
        stack(20, 200 + i, 1, 10);
    }
    ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
    // The filter is stored under the scene's id as well as set in memory, so a load of the
    // settings when the scene starts brings the same filter back.
    ItemSortInfo::shared()->setFlgWithSceneID(ItemListScene::SCENE_ID);
    RecordingList* scene = run(makeList());
    ASSERT_EQ(scene->getEntries().size(), 5u);
    EXPECT_FLOAT_EQ(scene->getContentHeight(), 140);
}

TEST_F(ItemListTest, OneHundredThirtyEntriesDrawFortyFirstAndCompleteOnTheThirdUpdate) {
    TV2_REQUIRE_GL();
    itemFrames();
    // Each of the 13 stacks holds 100 at 10 a frame, which makes 10 cells, so there are 130
    // entries.
    for (int i = 0; i < 13; ++i) {
        itemRow(300 + i, 1, 1, 10, i);
        stack(20, 300 + i, 100, 10);
    }
    RecordingList* scene = makeList();
    // Started directly and not through run, so that the wait for initialisation and the wait for
    // the last batch are two separate steps.
    runScene(scene);
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized(); }));
    ASSERT_EQ(scene->getEntries().size(), 130u);
    ASSERT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }, 200));
    // The initial batch, then two per update.
    ASSERT_GE(scene->batches.size(), 7u);
    EXPECT_EQ(scene->batches[0].start, 0);
    EXPECT_EQ(scene->batches[0].count, 40);
    EXPECT_EQ(scene->batches.size(), 7u);
    // The first batch belongs to no update, so it is taken off before halving: (7 - 1) / 2 = 3.
    const int updates = static_cast<int>(scene->batches.size() - 1) / 2;
    EXPECT_EQ(updates, 3);
    // The third update's pair starts at -120 and at 120. The negative start covers no entry, and
    // the other one draws the last cells, 120 to 129.
    EXPECT_EQ(scene->batches[5].start, -120);
    EXPECT_EQ(scene->batches[6].start, 120);
    // The bar takes no drag while drawing goes on, and does once it is complete.
    for (const RecordingList::Batch& b : scene->batches) EXPECT_FALSE(b.barDrags) << b.start;
    GameLayer* layer = LayerManager::getInstance()->get(ItemListBaseScene::LIST_LAYER);
    ASSERT_TRUE(layer && layer->getScrollBar());
    EXPECT_TRUE(layer->getScrollBar()->isTouchEnabled());
    // Adds up as 40 + 40 + 40 + 10: no entry is left out, although the last batch is not full.
    EXPECT_EQ(scene->cellsDrawn(), 130);
    // The masks are there for every cell once drawing completes.
    for (const std::string& key : keys()) EXPECT_NE(scene->getCacheSprite(key, "mask"), nullptr) << key;
}

TEST_F(ItemListTest, FortyCellsExistRightAfterInitialisation) {
    TV2_REQUIRE_GL();
    itemFrames();
    for (int i = 0; i < 13; ++i) {
        itemRow(300 + i, 1, 1, 10, i);
        stack(20, 300 + i, 100, 10);
    }
    RecordingList* scene = makeList();
    runScene(scene);
    // The wait ends as soon as one batch is recorded; stepping on until the scene is settled would
    // let later updates add more.
    ASSERT_TRUE(stepUntil([&] { return !scene->batches.empty(); }));
    EXPECT_EQ(scene->batches.size(), 1u);
    EXPECT_EQ(scene->cellsDrawn(), 40);
    EXPECT_FALSE(scene->isDrawComplete());
}

TEST_F(ItemListTest, TheSelectedTabOnlySoundsAndTheThirdTabListsPowerUpMaterialsOfTheFunctionType) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 1, 10);
    stack(20, 101, 3, 10);
    elementRow(501, "0,1");        // crafting
    elementRow(502, "0,0,0,0,1");  // power-up
    stack(22, 501, 3, 99);
    stack(22, 502, 3, 99);
    stack(22, 502, 4, 99, 2);  // the other summoner's
    RecordingList* scene = run(makeList());
    ASSERT_EQ(scene->getSelectTab(), 0);
    // The count is taken before the selected tab is touched, so an unchanged value proves that the
    // touch started no redraw.
    const int redraws = scene->getRedrawCount();
    scene->touchItemTab(0);
    EXPECT_EQ(scene->getRedrawCount(), redraws);
    EXPECT_EQ(keys(), (std::vector<std::string>{"item_20101_frame1"}));
    scene->touchItemTab(2);
    EXPECT_EQ(scene->getSelectTab(), 2);
    ASSERT_EQ(scene->getEntries().size(), 1u);
    EXPECT_EQ(scene->getEntries().at(0)->getItemId(), 502);
    // Three is the own stack alone; with the other summoner's four counted in there would be more.
    EXPECT_EQ(scene->getEntries().at(0)->getCount(), 3);
    scene->touchItemTab(1);
    EXPECT_EQ(keys(), (std::vector<std::string>{"item_22501_frame1"}));
}

TEST_F(ItemListTest, TheReleaseCellEndsAFilteredListAndTouchingItClearsAndStoresEveryKey) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 1, 10, 1);
    itemRow(102, 1, 2, 10, 2);
    stack(20, 101, 1, 10);
    stack(20, 102, 1, 10);
    // The key for index 0 stands for rarity 1, and true means hidden. So item 101 drops out and
    // item 102 stays, followed by the release cell.
    ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
    ItemSortInfo::shared()->setFlgWithSceneID(ItemListScene::SCENE_ID);
    RecordingList* scene = run(makeList());
    ASSERT_EQ(scene->getEntries().size(), 2u);
    EXPECT_EQ(scene->getEntries().at(0)->getItemId(), 102);
    EXPECT_EQ(scene->getEntries().at(1)->getItemId(), ItemListBaseScene::REMOVE_FILTER_ID);
    ASSERT_NE(scene->getRemoveFilterButton(), nullptr);
    // Forgets the batches of the first drawing, so that the front one below belongs to the redraw
    // the touch causes.
    scene->batches.clear();
    scene->touchRemoveFilterBtn();
    EXPECT_FALSE(ItemSortInfo::shared()->isFilterUse());
    ASSERT_EQ(scene->getEntries().size(), 2u);
    EXPECT_EQ(keys(), (std::vector<std::string>{"item_20101_frame1", "item_20102_frame1"}));
    ASSERT_FALSE(scene->batches.empty());
    EXPECT_EQ(scene->batches.front().start, 0);
    // Stored: a fresh load for the scene finds no filter.
    ItemSortInfo::shared()->setFilterState(ItemSortInfo::getBitRare(0), true);
    ItemSortInfo::shared()->getFlgWithSceneID(ItemListScene::SCENE_ID);
    EXPECT_FALSE(ItemSortInfo::shared()->isFilterUse());
}

// ---------------------------------------------------------------- the sort dialog

class ItemSortTest : public itemtest::ItemListFixture {
protected:
    ItemSortScene* openDialog() {
        // Held: the frames before the push drain the pool the dialog sits in.
        held = RefPtr<ItemSortScene>(new ItemSortScene());
        ItemSortScene* dialog = held.get();
        dialog->setParam(2, 8, ItemListScene::SCENE_ID);
        pushOver(dialog);
        return dialog;
    }
    // Closes the dialog by one of two ways, 0 for a tap on the button and 1 for the back key, and
    // returns once the screen below runs again. The choice can be read from the store after that.
    // A failed assertion ends this helper and not the test that calls it.
    void closeBy(ItemSortScene* dialog, int how) {
        if (how == 0) tap(Vec2(300 + 32, 720 + 16));  // the decide button
        if (how == 1) dialog->touchBackPressed();
        ASSERT_TRUE(stepUntil([&] { return running() == under.get(); }));
    }
    // The dialog's reference is dropped before the base clears the pool and takes down the rest.
    void TearDown() override {
        held.reset();
        itemtest::ItemListFixture::TearDown();
    }
    RefPtr<ItemSortScene> held;
    // Press and release come with no frame between them, so the touch is a short one and not a
    // long press.
    static void tap(const Vec2& at) {
        TouchInput::getInstance()->begin(at);
        TouchInput::getInstance()->end(at);
    }
    // The wipe comes first, so what a test reads afterwards must come from the store and not from
    // memory. It also selects tab 0, the tab whose settings are loaded.
    static void loadStored() {
        resetItemSort();
        ItemSortInfo::shared()->getFlgWithSceneID(ItemListScene::SCENE_ID);
    }
};

TEST_F(ItemSortTest, TheRarityButtonsRegisterKeysEightToTwelve) {
    ItemSortScene* dialog = openDialog();
    // Buttons 10102 to 10106 take the keys in order, so a key is the button's number less 10094.
    const std::map<int, int> expected = {{10102, 8}, {10103, 9}, {10104, 10}, {10105, 11}, {10106, 12}};
    EXPECT_EQ(dialog->getButtonMap(), expected);
    closeBy(dialog, 1);
}

// Closing by the back key (as by the close button) applies the choice as deciding does.
class ItemSortCloseTest : public ItemSortTest, public ::testing::WithParamInterface<int> {};

TEST_P(ItemSortCloseTest, StoresTheRaritySortAndTheHiddenKey) {
    TV2_REQUIRE_GL();
    itemFrames();
    const int how = GetParam();
    ItemSortScene* dialog = openDialog();
    // This is the centre of sort_btn_2 in the fixture's item sort layout.
    tap(Vec2(200 + 32, 220 + 16));  // the rarity sort button
    stepFrames(1);
    EXPECT_EQ(dialog->getSortState(), 1);
    EXPECT_TRUE(dialog->isDescending());
    // Button 10102 belongs to key 8. Key 9 is checked below as well, to show that its neighbour is
    // left as it was.
    dialog->pushFilterButton(10102);
    closeBy(dialog, how);
    loadStored();
    EXPECT_EQ(ItemSortInfo::shared()->getSortState(), 1);
    // The descending choice is stored as order flag 1.
    EXPECT_EQ(ItemSortInfo::shared()->getOrderFlg(), 1);
    EXPECT_TRUE(ItemSortInfo::shared()->getFilterState(8));
    EXPECT_FALSE(ItemSortInfo::shared()->getFilterState(9));
}

INSTANTIATE_TEST_SUITE_P(DecideOrBack, ItemSortCloseTest, ::testing::Values(0, 1));

TEST_F(ItemSortTest, AStoredSortStateOfMinusOneIsStoredAsZeroAscending) {
    TV2_REQUIRE_GL();
    itemFrames();
    ItemSortInfo* sort = ItemSortInfo::shared();
    // The order flag is 1 beside the state of -1, so that the 0 expected at the end proves the
    // order is reset too and not just carried over.
    sort->setSortState(-1);
    sort->setOrderFlg(1);
    sort->setFlgWithSceneID(ItemListScene::SCENE_ID);
    ItemSortScene* dialog = openDialog();
    // Opening the dialog keeps the -1 as it is; the change to 0 comes with closing.
    EXPECT_EQ(dialog->getSortState(), -1);
    closeBy(dialog, 0);
    loadStored();
    EXPECT_EQ(sort->getSortState(), 0);
    EXPECT_EQ(sort->getOrderFlg(), 0);
}

TEST_F(ItemSortTest, EachHomeTypeKeepsItsOwnSettingsInTheKeyValueStore) {
    ItemSortInfo* sort = ItemSortInfo::shared();
    sort->setTabNo(0);
    sort->setSortState(1);
    sort->setFlgWithSceneID(ItemListScene::SCENE_ID);
    // The tab number chooses which settings the next store call writes, so it must be set before
    // that call. Tab 0 keeps sort state 1 and tab 1 gets 0.
    sort->setTabNo(1);
    sort->setSortState(0);
    sort->setFlgWithSceneID(ItemListScene::SCENE_ID);
    // As after a restart: nothing in memory, only what was stored.
    for (int tab : {0, 1}) {
        resetItemSort();
        // Must follow the reset, which puts the tab back to 0, and come before the load, which
        // reads the settings of the tab set here.
        sort->setTabNo(tab);
        sort->getFlgWithSceneID(ItemListScene::SCENE_ID);
        EXPECT_EQ(sort->getSortState(), tab == 0 ? 1 : 0) << tab;
    }
}

}  // namespace

namespace {

TEST_F(ItemListTest, TappingACellOpensItsStacksPopUp) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 2, 10);
    stack(20, 101, 25, 10);
    RecordingList* scene = run(makeList());
    ASSERT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }));
    // The point lies 20 in from the corner of cell 1, the second frame of the same stack, so the
    // pop-up must find item 101 from a cell other than the first.
    const Vec2 second = scene->getCellPosition(1) + Vec2(20, 20);
    TouchInput::getInstance()->begin(second);
    TouchInput::getInstance()->end(second);
    // The pop-up is pushed some frames after the touch, so the test steps until it runs, up to the
    // given limit.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ItemDetailScene*>(running()) != nullptr; }, 120));
    auto* page = static_cast<ItemDetailScene*>(running());
    ASSERT_NE(page->getMaster(), nullptr);
    EXPECT_EQ(page->getMaster()->getItemID(), 101);
    EXPECT_EQ(page->getSceneType(), ItemDetailScene::TYPE_USER);
}

TEST_F(ItemListTest, TheCounterIsDrawnOnceHoweverOftenItIsUpdated) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 2, 10);
    stack(20, 101, 25, 10);
    RecordingList* scene = run(makeList());
    ASSERT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }));
    GameLayer* subHeader = LayerManager::getInstance()->get(scene->GetSubHeaderLayerID());
    ASSERT_NE(subHeader, nullptr);
    // The count is already drawn at this point. If an update added a label without removing the
    // old one, three updates would leave three more children than this.
    const size_t drawn = subHeader->getChildrenCount();
    for (int i = 0; i < 3; ++i) scene->updateItemNum();
    EXPECT_EQ(subHeader->getChildrenCount(), drawn) << "each update replaces the count";
}

TEST_F(ItemListTest, ATapAfterALongPressPopUpOpensThePopUpAgain) {
    TV2_REQUIRE_GL();
    itemFrames();
    itemRow(101, 1, 2, 10);
    stack(20, 101, 25, 10);
    RecordingList* scene = run(makeList());
    ASSERT_TRUE(stepUntil([&] { return scene->isDrawComplete(); }));
    const Vec2 cell = scene->getCellPosition(1) + Vec2(20, 20);
    // Held until the pop-up opens; the finger lifts over the pop-up.
    TouchInput::getInstance()->begin(cell);
    // No release is sent before this wait, so it is the hold itself that opens the pop-up.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ItemDetailScene*>(running()) != nullptr; }, 120));
    auto* page = static_cast<ItemDetailScene*>(running());
    ASSERT_TRUE(stepUntil([&] { return page->isInitialized(); }));
    // The list gets no release of its own here, because the pop-up is the running scene by now. A
    // press left open in the list would swallow the next tap, which the end of the test checks.
    TouchInput::getInstance()->end(cell);
    page->touchBackPressed();
    // Running again is not enough: while the push flag is set the list still counts as opening a
    // page, so the test waits for both.
    ASSERT_TRUE(stepUntil([&] { return running() == scene && !scene->getPushFlg(); }, 120));
    stepFrames(2);
    TouchInput::getInstance()->begin(cell);
    TouchInput::getInstance()->end(cell);
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<ItemDetailScene*>(running()) != nullptr; }, 120))
        << "the first tap after the pop-up is taken";
}

}  // namespace
