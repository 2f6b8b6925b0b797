// The sphere lists' sort and filter dialog: its keys and pairs, where the
// type buttons stand, the crafting list's smaller form, the sort buttons'
// orders, and closing by decide or back storing the choice for the opener
// whose list then redraws.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "item/SphereListBaseScene.h"
#include "item/SphereSortScene.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "ui/GameLayer.h"

using namespace engine;

namespace {

// The scene id under which the sort settings are stored and read back. SphereBox, the dialog's
// parameters and loadStored have to agree on it.
constexpr int kOpener = 8659;

// Sort buttons at y 220; the groups' areas at y 200, 300 and 500.
std::vector<std::string> sphereSortLayout() {
    // Tests tap a button at its centre, x + 32 and y + 16, so moving or resizing these boxes means
    // changing the taps too.
    return {"60,220,64,32,0,sort_btn_1", "200,220,64,32,0,sort_btn_2", "340,220,64,32,0,sort_btn_3"};
}
// Buttons start 10 to the right of and 30 below their area's corner, so the rows here settle the
// positions expected further down: type_area at 40,300 puts its first button at 50,330.
std::vector<std::string> sphereFilterLayout() {
    return {"40,200,560,90,0,rare_area", "40,300,560,190,0,type_area", "40,500,560,90,0,favo_area"};
}

// A bare sphere list that opens the dialog under kOpener. Its scene id and its list id are the
// same, so the settings the dialog stores are the ones this list reads.
class SphereBox : public SphereListBaseScene {
public:
    SphereBox() {
        setMySceneID(kOpener);
        setListSceneID(kOpener);
    }
    void onInitialize() override {
        // Loaded ahead of the base's own initialisation, so that the boxes are known when the base
        // starts.
        loadLayout(SphereListScene::LAYOUT);
        SphereListBaseScene::onInitialize();
    }
};

class SphereSortTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one has to stop by
        // itself.
        if (IsSkipped()) return;
        world.pack("spheresort.cpk",
                   {{SphereListScene::LAYOUT, unittest::joinLines(itemtest::listLayout()), "", ""},
                    {"layout/sort/SphereSort.csv", unittest::joinLines(sphereSortLayout()), "", ""},
                    {"layout/sort/SphereFilter.csv", unittest::joinLines(sphereFilterLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("spheresort.cpk");
        // Reset both here and in TearDown, since the sort settings are one shared object that
        // outlives a test.
        resetSphereSort();
    }
    void TearDown() override {
        held.reset();
        box.reset();
        UserSphereInfoList::shared()->removeAllObjects();
        SphereItemMstList::shared()->removeAllObjects();
        resetSphereSort();
        itemtest::ItemListFixture::TearDown();
    }
    static void resetSphereSort() {
        SphereSortInfo* sort = SphereSortInfo::shared();
        sort->setHomeTypeHeroine(0);
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
        sort->setSelectTab(false);
    }
    void sphereFrames() {
        itemFrames();
        std::vector<std::string> names = {"filter_label_spheretype.png", "filter_label_favorite.png",
                                          "sort_btn_large_label_favorite.png",
                                          "sort_btn_large_label_notfavorite.png"};
        for (const char* n :
             {"sort_btn_large_label_statusup.png", "sort_btn_large_label_critical.png",
              "sort_btn_large_label_dropup.png", "sort_btn_large_label_credit.png",
              "sort_btn_large_label_creditresist.png", "sort_btn_large_label_qbauxiliary.png",
              "sort_btn_large_label_hprecovery.png", "sort_btn_large_label_damagealleviation.png",
              "sort_btn_large_label_spark.png", "sort_btn_large_label_damageup.png",
              "sort_btn_large_label_otherwise.png"})
            names.push_back(n);
        addFrames(names);
    }
    // Opens the dialog over the fixture's own scene, without a sphere list. The crafting flag and
    // the parameters are set before the push, because the buttons are made when the dialog
    // initialises and depend on the flag.
    SphereSortScene* openDialog(bool createList = false) {
        sphereFrames();
        // Held: the frames before the push drain the pool the dialog sits in.
        held = RefPtr<SphereSortScene>(new SphereSortScene());
        SphereSortScene* dialog = held.get();
        dialog->setCreateListFlg(createList);
        dialog->setParam(3, 7, kOpener);
        pushOver(dialog);
        return dialog;
    }
    // 0 decides and 1 goes back; another value would close nothing and fail the wait. The opener
    // has to be on top again before the stored choice is read.
    void closeBy(SphereSortScene* dialog, int how, GameScene* opener) {
        if (how == 0) tap(Vec2(300 + 32, 720 + 16));  // the decide button
        if (how == 1) dialog->touchBackPressed();
        ASSERT_TRUE(stepUntil([&] { return running() == opener; }));
    }
    // Only feeds the touch in. The scene acts on it in a later frame, so tests step at least one
    // before looking at the result.
    static void tap(const Vec2& at) {
        TouchInput::getInstance()->begin(at);
        TouchInput::getInstance()->end(at);
    }
    // Wipes the values in memory and then reads them back by scene id, so what a test checks
    // afterwards comes from the stored copy and not from what the dialog left behind.
    static void loadStored() {
        resetSphereSort();
        SphereSortInfo::shared()->getFlgWithSceneID(kOpener);
    }
    // Adds one record and one owned sphere of it, so each call needs a sphereId of its own.
    static void sphere(const std::string& id, int sphereId, int type, int rare) {
        auto* row = new SphereItemMst();
        row->setItemID(sphereId);
        row->setSphereType(type);
        row->setRare(rare);
        row->setDispOrder(sphereId);
        SphereItemMstList::shared()->storeRecord(row);
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(sphereId);
        UserSphereInfoList::shared()->addObject(id, s);
    }
    RefPtr<SphereSortScene> held;
    RefPtr<SphereListBaseScene> box;
};

TEST_F(SphereSortTest, ButtonsRegisterTheirKeysAndTheFavouritePairAreExclusivePartners) {
    TV2_REQUIRE_GL();
    SphereSortScene* dialog = openDialog();
    // Maps a button's tag to its filter key. The five rarities run from 16, so 10204, rarity 5,
    // has key 20; the types go through getBitKind. Tag 10218 is expected here too, although no
    // button is placed for it.
    std::map<int, int> expected;
    for (int i = 0; i < 5; ++i) expected[10200 + i] = 16 + i;
    for (int i = 0; i < 15; ++i) expected[10210 + i] = SphereSortInfo::getBitKind(i);
    expected[10250] = 23;
    expected[10251] = 24;
    EXPECT_EQ(dialog->getButtonMap(), expected);
    EXPECT_EQ(dialog->getPartnerMap(), (std::map<int, int>{{10250, 10251}, {10251, 10250}}));

    dialog->pushFilterButton(10250);
    // True means that the kind is hidden. Hiding both partners would leave no sphere to show, so
    // pushing the second one releases the first.
    EXPECT_TRUE(dialog->checkFilterState(23));
    dialog->pushFilterButton(10251);  // both would hide: the first comes back
    EXPECT_TRUE(dialog->checkFilterState(24));
    EXPECT_FALSE(dialog->checkFilterState(23));
    // The dialog is closed before the test ends, so that the fixture tears down with its own scene
    // on top.
    dialog->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == under.get(); }));
}

TEST_F(SphereSortTest, TypeButtonsStandFourToARowBelowTheirArea) {
    TV2_REQUIRE_GL();
    SphereSortScene* dialog = openDialog();
    // A button at place n, counted from 0, stands at x = 50 + 70 * (n % 4) and y = 30 below the
    // area plus 32 per row. Type 5 is place 4, hence 50,362. Type 14 is place 10, hence 190,394:
    // some lower types take no place, so the type number does not give the position. Rarities do
    // not wrap at four, and rarity 5 stands at 50 + 4 * 70 = 330.
    const struct {
        int tag;
        bool placed;
        float x, y;
    } cases[] = {
        {10211, true, 50, 330},        // type 1: first of the first row
        {10214, true, 260, 330},       // type 4: fourth of the first row
        {10215, true, 50, 362},        // type 5: second row
        {10224, true, 190, 394},       // type 14: third of the third row
        {10218, false, 0, 0},          // type 8 has no button
        {10204, true, 330, 230},       // rarity 5
        {10251, true, 120, 530},       // not favourite
    };
    for (const auto& c : cases) {
        Rect at;
        ASSERT_EQ(dialog->getFilterButtonRect(c.tag, at), c.placed) << c.tag;
        if (!c.placed) continue;
        EXPECT_FLOAT_EQ(at.origin.x, c.x) << c.tag;
        EXPECT_FLOAT_EQ(at.origin.y, c.y) << c.tag;
        // The rectangle could be known without a button being drawn, so the node with the same tag
        // is looked up in the scrolling layer as well.
        GameLayer* layer = dialog->getLayer(dialog->getFilterScrollLayer());
        ASSERT_NE(layer, nullptr);
        EXPECT_NE(layer->getChildByTag(c.tag), nullptr) << c.tag;
    }
    dialog->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == under.get(); }));
}

// The crafting list draws no favourite sort and no favourite group.
class SphereSortFormTest : public SphereSortTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SphereSortFormTest, TheFavouriteSortAndGroupOnlyWithoutTheCraftingFlag) {
    TV2_REQUIRE_GL();
    const bool createList = GetParam();
    SphereSortScene* dialog = openDialog(createList);
    GameLayer* sortLayer = dialog->getLayer(dialog->getSortLayer());
    GameLayer* filterLayer = dialog->getLayer(dialog->getFilterScrollLayer());
    ASSERT_NE(sortLayer, nullptr);
    ASSERT_NE(filterLayer, nullptr);
    // This sort button and type 14 below are there in both forms, which shows that the layers are
    // drawn and that a missing favourite button is left out on purpose.
    EXPECT_NE(sortLayer->getChildByTag(10101), nullptr);
    EXPECT_EQ(sortLayer->getChildByTag(10102) != nullptr, !createList);
    EXPECT_EQ(filterLayer->getChildByTag(10250) != nullptr, !createList);
    EXPECT_EQ(filterLayer->getChildByTag(10251) != nullptr, !createList);
    EXPECT_NE(filterLayer->getChildByTag(10224), nullptr);
    tap(Vec2(340 + 32, 220 + 16));  // where the favourite sort stands
    stepFrames(1);
    // With the crafting flag the spot is empty, so the tap leaves the state at 0, where SetUp put
    // it.
    EXPECT_EQ(dialog->getSortState(), createList ? 0 : 2);
    dialog->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == under.get(); }));
}

INSTANTIATE_TEST_SUITE_P(BoxOrCrafting, SphereSortFormTest, ::testing::Bool());

TEST_F(SphereSortTest, TheTypeSortIsAscendingAndTheOthersDescending) {
    TV2_REQUIRE_GL();
    SphereSortScene* dialog = openDialog();
    const struct {
        float x;
        int state;
        bool descending;
    } taps[] = {{200, 1, true}, {60, 0, false}, {340, 2, true}};
    // The type sort is state 0, which is also the starting state, so another button is tapped
    // first to make its tap a real change.
    for (const auto& t : taps) {
        tap(Vec2(t.x + 32, 220 + 16));
        stepFrames(1);
        EXPECT_EQ(dialog->getSortState(), t.state) << t.x;
        EXPECT_EQ(dialog->isDescending(), t.descending) << t.x;
    }
    dialog->touchBackPressed();
    ASSERT_TRUE(stepUntil([&] { return running() == under.get(); }));
}

TEST_F(SphereSortTest, AStoredSortStateOfMinusOneIsStoredAsZeroAscending) {
    TV2_REQUIRE_GL();
    SphereSortInfo* sort = SphereSortInfo::shared();
    sort->setSortState(-1);
    sort->setOrderFlg(1);
    // Stored under the opener's id before the dialog opens, as that is where it finds the choice
    // made earlier.
    sort->setFlgWithSceneID(kOpener);
    SphereSortScene* dialog = openDialog();
    // The dialog carries -1 unchanged while it is open. The change to 0, and of the order from 1
    // to 0, comes when it closes, without any sort button having been tapped.
    EXPECT_EQ(dialog->getSortState(), -1);
    closeBy(dialog, 0, under.get());
    loadStored();
    EXPECT_EQ(sort->getSortState(), 0);
    EXPECT_EQ(sort->getOrderFlg(), 0);
}

// Back (as close) stores exactly what deciding stores, and the list
// redraws from the top without the hidden rarity.
class SphereSortCloseTest : public SphereSortTest, public ::testing::WithParamInterface<int> {};

TEST_P(SphereSortCloseTest, StoresTheChoiceAndTheListRedraws) {
    TV2_REQUIRE_GL();
    // The list itself pushes the dialog in this test, so openDialog is not there to add the
    // frames.
    sphereFrames();
    // Each filter pushed below takes out one sphere: rarity 5 removes "b" and type 13 removes "c".
    // If either had no effect, a further sphere would stay in the list.
    sphere("a", 1, 1, 1);
    sphere("b", 2, 2, 5);
    sphere("c", 3, 13, 3);
    box = RefPtr<SphereListBaseScene>(new SphereBox());
    run(box.get());
    ASSERT_EQ(box->getEntries().size(), 3u);
    // Counted before the dialog opens, as running the list may already have drawn it. Closing has
    // to add exactly one redraw.
    const int redraws = box->getRedrawCount();
    box->pushSortFilterScene(3, 7);
    ASSERT_TRUE(stepUntil([&] {
        auto* d = dynamic_cast<SphereSortScene*>(running());
        return d && d->isInitialized();
    }));
    auto* dialog = dynamic_cast<SphereSortScene*>(running());
    EXPECT_EQ(dialog->getTargetSceneID(), kOpener);
    tap(Vec2(340 + 32, 220 + 16));  // the favourite sort
    // Lets the sort tap be handled before the dialog is closed.
    stepFrames(1);
    dialog->pushFilterButton(10204);  // rarity 5 hidden
    dialog->pushFilterButton(10223);  // type 13 hidden
    closeBy(dialog, GetParam(), box.get());
    EXPECT_EQ(box->getRedrawCount(), redraws + 1);
    ASSERT_EQ(box->getEntries().size(), 2u);  // "a" and the release cell
    EXPECT_EQ(box->getEntries().at(0)->getUserSphereId(), "a");
    // While a filter hides something, the list ends in a cell that is no owned sphere and is known
    // by this special sphere id.
    EXPECT_EQ(box->getEntries().at(1)->getSphereId(), SphereListBaseScene::REMOVE_FILTER_ID);
    loadStored();
    SphereSortInfo* sort = SphereSortInfo::shared();
    EXPECT_EQ(sort->getSortState(), 2);
    EXPECT_EQ(sort->getOrderFlg(), 1);
    // Key 20 is rarity 5 and key 13 is type 13, the two that were pushed. Key 16, rarity 1, was
    // left alone and must read false.
    EXPECT_TRUE(sort->getFilterState(20));
    EXPECT_TRUE(sort->getFilterState(13));
    EXPECT_FALSE(sort->getFilterState(16));
}

INSTANTIATE_TEST_SUITE_P(DecideOrBack, SphereSortCloseTest, ::testing::Values(0, 1));

}  // namespace
