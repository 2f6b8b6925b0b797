// The editor lists: paging with wrap-around, the edit-status filter, the
// rows of a page and their scroll, choosing a row, and the editors' top.
#include <gtest/gtest.h>

#include <string>

#include "../scene/DialogFixture.h"
#include "devtools/DummyHomeScene.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorTopScene.h"
#include "devtools/EditorUnitListScene.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "master/XQBMst.h"
#include "master/EffectMst.h"
#include "protocol/request/PlayerRequests.h"
#include "ui/GameLayer.h"
#include "ui/StringLabelList.h"

namespace {

using engine::Vec2;

// The list engine without the server: the request is checked on its own.
class OfflineEffectList : public EditorEffectListScene {
public:
    // With nothing sent, the list is built from the records the test itself stored.
    void initConnect() override {}
};

class EditorListTest : public dialogtest::DialogFixture {
protected:
    void TearDown() override {
        // The effect list is shared, so its records would otherwise carry over into the next test.
        EffectMstList::shared()->removeAllRecords();
        list.reset();
        dialogtest::DialogFixture::TearDown();
    }
    // Effects 1..count, every third one being edited, stored in reverse.
    static void storeEffects(int count) {
        EffectMstList::shared()->removeAllRecords();
        // Counting down means that rows seen in ascending order cannot merely reflect the order of
        // storing.
        for (int id = count; id >= 1; --id) {
            auto* effect = new EffectMst();
            effect->setEffectID(id);
            effect->setName("fx" + std::to_string(id));
            // Ids 3, 6, 9 and so on are edited: one of 3 effects, 40 of 120.
            effect->setEditStatus(id % 3 == 0 ? 1 : 0);
            EffectMstList::shared()->storeRecord(effect);
        }
    }
    // Records must be stored before this call, since the rows are built during initialization. It
    // returns false when the list is not ready within the 20 given to stepUntil(), so callers wrap
    // it in ASSERT_TRUE.
    bool openList() {
        list = new OfflineEffectList();
        runScene(list.get());
        return stepUntil([&] { return list->isInitialized(); }, 20);
    }
    // A missing label comes back as text, so the comparison fails with a readable value instead of
    // dereferencing null.
    std::string pageText() const { return list->getPageLabel() ? list->getPageLabel()->getString() : "(none)"; }
    engine::RefPtr<EditorEffectListScene> list;
};

TEST(EditorListRequest, AListAsksForEveryRowOfItsTargetType) {
    for (int target : {EditorEffectListScene::TARGET_TYPE, EditorEffectGroupListScene::TARGET_TYPE}) {
        engine::RefPtr<EffectEditorRequest> request(makeEditorListRequest(target));
        // The RefPtr added a reference to the one the request was created with; this drops the
        // latter and leaves the RefPtr as owner.
        request->release();
        EXPECT_EQ(request->getGettingType(), 1);
        EXPECT_EQ(request->getTargetType(), target);
        EXPECT_EQ(request->getTargetID(), "");
    }
    // The loop compares the request with the same constants it was made from, so it would not
    // notice a changed value. These two lines fix the numbers.
    EXPECT_EQ(EditorEffectListScene::TARGET_TYPE, 1);
    EXPECT_EQ(EditorEffectGroupListScene::TARGET_TYPE, 2);
}

TEST_F(EditorListTest, RowsComeFromTheMasterByAscendingId) {
    storeEffects(3);
    ASSERT_TRUE(openList());
    ASSERT_EQ(list->getAllItems().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(list->getAllItems().at(i)->getItemId(), std::to_string(i + 1));
        // An item's name is the id, a space and the record's name, such as "1 fx1".
        EXPECT_EQ(list->getAllItems().at(i)->getItemName(), std::to_string(i + 1) + " fx" + std::to_string(i + 1));
    }
    // Index 2 is id 3, the one effect of the three stored as edited.
    EXPECT_EQ(list->getAllItems().at(2)->getEditState(), 1);
    EXPECT_EQ(list->getFilterLabel()->getString(), " 全て ");
}

// An empty list still has one page, with no rows on it.
struct PagingCase {
    int items;
    int pages;
    int lastPageRows;
};

class EditorPagingTest : public EditorListTest, public ::testing::WithParamInterface<PagingCase> {};

TEST_P(EditorPagingTest, PagesOfFiftyWrapBothWays) {
    const PagingCase& c = GetParam();
    storeEffects(c.items);
    ASSERT_TRUE(openList());
    EXPECT_EQ(list->getMaxPage(), c.pages);
    EXPECT_EQ(pageText(), "1/" + std::to_string(c.pages));
    // Stepping back from page 0 lands on the last page. getPage() counts from 0 while the label
    // counts from 1: with 51 items this is page 1, shown as "2/2". With a single page both steps
    // stay on page 0.
    list->decPage();
    EXPECT_EQ(list->getPage(), c.pages - 1);
    EXPECT_EQ(list->getPageRowCount(), c.lastPageRows);
    list->incPage();
    EXPECT_EQ(list->getPage(), 0);
    EXPECT_EQ(pageText(), "1/" + std::to_string(c.pages));
}

// 50 and 51 lie on either side of the page limit. 150 checks that an exact multiple ends in a full
// page of 50 and does not gain an empty fourth page.
INSTANTIATE_TEST_SUITE_P(Sizes, EditorPagingTest,
                         ::testing::Values(PagingCase{0, 1, 0}, PagingCase{50, 1, 50}, PagingCase{51, 2, 1},
                                           PagingCase{150, 3, 50}));

TEST_F(EditorListTest, TheArrowsPageAndNextFromTheLastPageWraps) {
    storeEffects(51);
    ASSERT_TRUE(openList());
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    // The point is measured from the right edge, 72 in from it, so the tap follows the screen
    // width.
    tap(Vec2(width - 88 + 16, 66));
    settle();
    EXPECT_EQ(pageText(), "2/2");
    tap(Vec2(width - 88 + 16, 66));
    settle();
    EXPECT_EQ(pageText(), "1/2");
}

TEST_F(EditorListTest, TheFilterShowsOnlyEditedRowsFromPageZero) {
    storeEffects(120);
    ASSERT_TRUE(openList());
    // 120 effects make three pages, and two steps reach the last, index 2. The 40 edited rows fit
    // on one page, so keeping that index after filtering would point past the end.
    list->incPage();
    list->incPage();
    ASSERT_EQ(list->getPage(), 2);
    list->toggleFilter();
    EXPECT_EQ(list->getFilterMode(), 1);
    EXPECT_EQ(list->getPage(), 0);
    EXPECT_EQ(list->getFilterLabel()->getString(), "編集中");
    ASSERT_EQ(list->getShownItems().size(), 40u);
    for (ListItem* item : list->getShownItems()) EXPECT_EQ(item->getEditState(), 1) << item->getItemId();
    EXPECT_EQ(pageText(), "1/1");
    list->toggleFilter();
    // Turning the filter off brings back the full set, so filtering must not drop items from the
    // list itself.
    EXPECT_EQ(list->getShownItems().size(), 120u);
    EXPECT_EQ(list->getFilterLabel()->getString(), " 全て ");
}

TEST_F(EditorListTest, APageOfSevenRowsDoesNotScroll) {
    // Seven is the largest count that stays still.
    storeEffects(7);
    ASSERT_TRUE(openList());
    EXPECT_FALSE(layer(EditorBaseListScene::ROW_LAYER)->isVerticalScroll());
}

// Past seven rows the scroll is made; the layer scrolls once the rows run
// past the screen.
TEST_F(EditorListTest, AFullPageScrollsBelowTheControls) {
    storeEffects(50);
    ASSERT_TRUE(openList());
    GameLayer* rows = layer(EditorBaseListScene::ROW_LAYER);
    EXPECT_TRUE(rows->isVerticalScroll());
    // The scroll area starts where the first row does, below the paging arrows, which are tapped
    // at y 66.
    EXPECT_FLOAT_EQ(rows->getScrollArea().origin.y, 100);
}

TEST_F(EditorListTest, ATapOnARowChoosesItsItemOnThePage) {
    storeEffects(60);
    ASSERT_TRUE(openList());
    list->incPage();
    // Rows are 100 high and start at y 100, so y 450 is the middle of the fourth row. The second
    // page begins with item 51, which makes the fourth row id 54.
    tap(Vec2(300, 100 + 100 * 3 + 50));
    settle();
    EXPECT_EQ(list->getSelectedId(), "54");
    // A choice hides the rows; the next test checks that a failed choice leaves them visible.
    EXPECT_FALSE(layer(EditorBaseListScene::ROW_LAYER)->isVisible());
}

TEST_F(EditorListTest, AnIdGoneFromTheMasterAndTheStripAboveTheRowsChooseNothing) {
    storeEffects(5);
    ASSERT_TRUE(openList());
    list->onSelectItem("99");
    // An id that is not a number must be turned down just like an unknown number.
    list->onSelectItem("x");
    EXPECT_EQ(list->getSelectedId(), "");
    // y 90 is just above the first row, which begins at 100.
    tap(Vec2(300, 90));
    settle();
    EXPECT_EQ(list->getSelectedId(), "");
    EXPECT_TRUE(layer(EditorBaseListScene::ROW_LAYER)->isVisible());
}

struct TopCase {
    int row;
    bool opens;
};

class EditorTopRowTest : public EditorListTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(EditorTopRowTest, ARowOpensItsScreenOrStays) {
    const TopCase& c = GetParam();
    registerStandIns({1000});
    engine::RefPtr<EditorTopScene> top(new EditorTopScene());
    runScene(top.get());
    ASSERT_TRUE(stepUntil([&] { return top->isInitialized(); }, 20));
    // Rows count from 1 and are 100 high, starting at y 50: row 1 is tapped at y 100, row 6 at y
    // 600.
    tap(Vec2(300, 50 + 100 * (c.row - 1) + 50));
    settle();
    // 0 means that no row has been chosen.
    EXPECT_EQ(top->getLastRow(), c.opens ? c.row : 0);
    EXPECT_EQ(running() != top.get(), c.opens);
    // The server-fed lists wait on their request here; the host check sees them built.
    if (c.row == 6) EXPECT_NE(dynamic_cast<dialogtest::StandIn*>(running()), nullptr);
    // The combo list runs here as it is, with no offline subclass.
    if (c.row == 5) EXPECT_NE(dynamic_cast<EditorXQBListScene*>(running()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Rows, EditorTopRowTest,
                         ::testing::Values(TopCase{1, true}, TopCase{2, true}, TopCase{3, true}, TopCase{4, true},
                                           TopCase{5, true}, TopCase{6, true}));

class OfflineUnitList : public EditorUnitListScene {
public:
    void initConnect() override {}
};
class OfflineMonsterList : public EditorMonsterListScene {
public:
    void initConnect() override {}
};

// Three records of each kind stored out of order, the middle id edited.
void storeKinds() {
    // The ids are shifted by kind: units 10, 20, 30, monsters 11, 21, 31 and combos 12, 22, 32. A
    // list that read another kind's master would show the wrong numbers.
    for (int id : {30, 10, 20}) {
        auto* unit = new UnitMst();
        unit->setUnitID(id);
        unit->setUnitName("unit" + std::to_string(id));
        unit->setEditStatus(id == 20 ? 1 : 0);
        UnitMstList::shared()->addObject(unit);
        auto* monster = new MonsterMst();
        monster->setMonsterID(id + 1);
        monster->setMonsterName("monster" + std::to_string(id + 1));
        monster->setEditStatus(id == 20 ? 1 : 0);
        MonsterMstList::shared()->storeRecord(monster);
        auto* combo = new XQBMst();
        combo->setXqbID(id + 2);
        combo->setXqbName("combo" + std::to_string(id + 2));
        XQBMstList::shared()->addObject(combo);
    }
}

// Here edited is the number of rows left under the filter, and pick is an id that exists in that
// kind's master.
struct KindCase {
    const char* what;
    EditorBaseListScene* (*make)();
    std::vector<std::string> names;
    size_t edited;
    const char* pick;
};

class EditorKindTest : public EditorListTest, public ::testing::WithParamInterface<KindCase> {
protected:
    void TearDown() override {
        // This scene is held apart from the base fixture's list, which stays empty in these tests.
        // It is released before its masters are cleared.
        kind.reset();
        UnitMstList::shared()->removeAllRecords();
        MonsterMstList::shared()->removeAllRecords();
        XQBMstList::shared()->removeAllRecords();
        EditorListTest::TearDown();
    }
    engine::RefPtr<EditorBaseListScene> kind;
};

TEST_P(EditorKindTest, RowsByAscendingIdTheFilterAndAChoice) {
    const KindCase& c = GetParam();
    storeKinds();
    kind = c.make();
    runScene(kind.get());
    ASSERT_TRUE(stepUntil([&] { return kind->isInitialized(); }, 20));
    std::vector<std::string> names;
    for (const ListItem* item : kind->getShownItems()) names.push_back(item->getItemName());
    EXPECT_EQ(names, c.names) << c.what;
    kind->toggleFilter();
    EXPECT_EQ(kind->getShownItems().size(), c.edited) << c.what;
    // The filter goes off again before choosing: the picked monster 31 and combo 12 are not edited
    // and would not be among the filtered rows.
    kind->toggleFilter();
    // No kind has an id 99, so the rows must stay up and the selection empty before the real pick
    // follows.
    kind->onSelectItem("99");
    EXPECT_EQ(kind->getSelectedId(), "") << c.what;
    EXPECT_TRUE(layer(EditorBaseListScene::ROW_LAYER)->isVisible());
    kind->onSelectItem(c.pick);
    EXPECT_EQ(kind->getSelectedId(), c.pick) << c.what;
    EXPECT_FALSE(layer(EditorBaseListScene::ROW_LAYER)->isVisible()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditorKindTest,
    ::testing::Values(
        KindCase{"units", [] { return static_cast<EditorBaseListScene*>(new OfflineUnitList()); },
                 {"10 unit10", "20 unit20", "30 unit30"}, 1, "20"},
        KindCase{"monsters", [] { return static_cast<EditorBaseListScene*>(new OfflineMonsterList()); },
                 {"11 monster11", "21 monster21", "31 monster31"}, 1, "31"},
        // Combos carry no edit status: the edited filter shows none.
        KindCase{"combos", [] { return static_cast<EditorBaseListScene*>(new EditorXQBListScene()); },
                 {"12 combo12", "22 combo22", "32 combo32"}, 0, "12"}));

TEST_F(EditorListTest, TheMenusEffectViewerOpensTheTop) {
    engine::RefPtr<DummyHomeScene> menu(new DummyHomeScene());
    runScene(menu.get());
    ASSERT_TRUE(stepUntil([&] { return menu->isInitialized(); }, 20));
    // The tap has to land on the menu's effect viewer entry; the type of the scene then running
    // tells whether it did.
    tap(Vec2(440, 560));
    settle();
    EXPECT_NE(dynamic_cast<EditorTopScene*>(running()), nullptr);
}

}  // namespace
