// The item recipe list run as a screen: which recipes it offers, the seen
// report queued on entry, the rows' counts and shortage masks, drawing two
// rows up and two down a frame, what leaving queues and where back goes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "ItemListFixture.h"
#include "item/ArmsCreateListScene.h"
#include "item/ItemCreateDetailScene.h"
#include "scene/ArmsSortPages.h"
#include "scene/SortFilterBaseScene.h"
#include "ui/StringLabelList.h"
#include "item/ItemCreateListScene.h"
#include "item/SphereCreateDetailScene.h"
#include "item/SphereCreateListScene.h"
#include "item/SphereSortScene.h"
#include "player/SphereSortInfo.h"
#include "ui/SpriteButton.h"
#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/BaseRequest.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"
#include "lib/cri/FileManager.h"
#include "ui/LayerManager.h"
#include "core/Touch.h"
#include "core/Director.h"

using namespace engine;

namespace {

// The tests' numbers come from here. item_frame_area is 120 high and starts at x 20, y 230, so
// five rows make a content height of 600 and the place below the first row is y 350. The
// item_frame inside it is only 116 high and is not the row step. Changing either origin or the 120
// means changing those expectations too.
std::vector<std::string> recipeListLayout() {
    return {"20,230,600,120,0,item_frame_area", "20,230,600,116,0,item_frame", "30,240,100,100,0,item_thum",
            "140,240,300,30,22,item_name",      "140,272,300,40,18,item_desc", "450,240,100,24,0,cnt_cap",
            "450,270,150,30,0,item_cnt",        "30,345,580,1,0,frame_division_line",
            "20,230,600,600,0,clip_area",       "20,230,600,600,0,scroll_area", "610,230,8,600,0,scroll_bar"};
}

// Base of the sphere and arms list fixtures as well, so what SetUp packs and empties here holds
// for the three lists alike.
class ItemCreateListTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        // The pack is written before it is bound, and both happen before a test opens a scene. The
        // mask picture is fully opaque black, so any see-through look a test finds on a mask comes
        // from the sprite's own opacity.
        world.pack("recipelist.cpk",
                   {{CreateListBaseScene::LAYOUT_LIST, itemtest::joinLines(recipeListLayout()), "", ""},
                    {CreateListBaseScene::LAYOUT_PARTS, "", "", ""},
                    {CreateListBaseScene::MASK_IMAGE, tv2test::solidPNG(8, 8, Color4B(0, 0, 0, 255)), "", ""}});
        FileManager::shared()->bindCpkAndWait("recipelist.cpk");
        // Both lists are process-wide and outlive a test. A craft or a switch id left in them
        // would queue an extra request or add an id to the ones a later test compares, so they are
        // emptied on both sides of each test.
        ItemCreateResultInfoList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        // Items the recipes name: 101 is the usual material, 103, 200 and 201 serve as products. A
        // test that uses other ids adds their rows itself.
        for (int id : {101, 102, 103, 200, 201}) itemRow(id, 1, 2, 99);
    }
    // The scene is let go first, while the recipe records its list points at still exist; the
    // shared lists follow, and the base fixture goes last.
    void TearDown() override {
        list.reset();
        ItemCreateResultInfoList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        RecipeMstList::shared()->removeAllObjects();
        itemtest::ItemListFixture::TearDown();
    }
    // Registers a recipe for an item product. A material reads type:id:count, so "20:101:2" asks
    // for two of item 101. The seen and hide texts hold a switch id each, or nothing when the
    // recipe has no such switch. Call it before openList, as entering the scene is what the tests
    // expect to gather the recipes and queue the report.
    static RecipeMst* recipe(int id, int product, const std::string& materials, int summoner = 0,
                             const std::string& seen = "", const std::string& hide = "") {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setTargetType(20);
        r->setTargetID(product);
        r->setSummonerID(summoner);
        r->setMaterials(materials);
        r->setOpenSwitchText(seen);
        r->setHideSwitchText(hide);
        RecipeMstList::shared()->addObject(id, r);
        return r;
    }
    // The fixture keeps its own reference, so the list can still be inspected after another scene
    // has been pushed over it. Recipes can be read as soon as this returns, but rows are drawn
    // over several frames: wait for isDrawingComplete before asking for their nodes.
    ItemCreateListScene* openList() {
        list = RefPtr<ItemCreateListScene>(new ItemCreateListScene());
        return run(list.get());
    }
    // Ids in the scene's own order, so comparing the result with a vector checks membership, order
    // and duplicates at once.
    std::vector<int> listed() const {
        std::vector<int> ids;
        for (const RecipeMst* r : list->getRecipeList()) ids.push_back(r->getRecipeID());
        return ids;
    }
    // Counts the matches instead of stopping at the first, because the tests must tell one queued
    // request from two with the same id. Null entries are passed over.
    static size_t queued(const std::string& id) {
        size_t n = 0;
        ConnectRequestList* q = ConnectRequestList::shared();
        for (int i = 0; i < q->getCount(); ++i)
            if (BaseRequest* r = q->getObject(i); r && r->getRequestID() == id) ++n;
        return n;
    }
    RefPtr<ItemCreateListScene> list;
};

// Recipes 1 and 2 both make product 200, and the one for summoner 2 displaces the one for summoner
// 0. Recipe 3 makes 201, but its hide switch 60 is on, so it drops out and only id 2 is left. The
// story state and the switch are set before the list opens.
TEST_F(ItemCreateListTest, OnlyTheSummonerTwoRecipeOfAProductAndNoHiddenRecipeAreListed) {
    tv2test::openHeroMeetsHeroine();
    tv2test::defineSwitch(60, true);
    recipe(1, 200, "20:101:1", 0);
    recipe(2, 200, "20:101:1", 2);
    recipe(3, 201, "20:101:1", 0, "", "60");
    openList();
    EXPECT_EQ(listed(), std::vector<int>{2});
}

// Switches 70 and 71 are off, which makes recipes 1 and 2 unseen; recipe 3 names no switch and
// adds nothing. Two unseen recipes still share a single request, and their switch ids are gathered
// in recipe order.
TEST_F(ItemCreateListTest, EnteringQueuesOneSeenReportOfTheUnseenRecipesOnly) {
    tv2test::defineSwitch(70, false);
    tv2test::defineSwitch(71, false);
    recipe(1, 200, "20:101:1", 0, "70");
    recipe(2, 201, "20:101:1", 0, "71");
    recipe(3, 103, "20:101:1", 0, "");
    openList();
    EXPECT_EQ(queued("udmD4IZ9"), 1u);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{70, 71}));
}

// A recipe with an empty seen text has nothing to report. The request must then be absent
// altogether, not queued with an empty list.
TEST_F(ItemCreateListTest, NoUnseenRecipeQueuesNoSeenReport) {
    recipe(1, 200, "20:101:1", 0, "");
    openList();
    EXPECT_EQ(queued("udmD4IZ9"), 0u);
    EXPECT_TRUE(OpeUpdateSwitchInfo::shared()->getList().empty());
}

// Checks both sides of two limits. 1000 held reads "999+" while exactly 999 keeps its plain
// number. With one of item 101 in stock, recipe 1 needs one and is covered, while recipe 2 needs
// two and is short.
TEST_F(ItemCreateListTest, CountsAboveNineHundredNinetyNineReadWithAPlusAndAShortRecipeIsMasked) {
    TV2_REQUIRE_GL();
    itemFrames();
    stack(20, 200, 1000, 99);
    stack(20, 201, 999, 99);
    stack(20, 101, 1, 99);
    recipe(1, 200, "20:101:1");
    recipe(2, 201, "20:101:2");
    openList();
    ASSERT_TRUE(stepUntil([&] { return list->isDrawingComplete(); }));
    EXPECT_EQ(list->getCacheBitmapLabelEx("1", "have_count")->getString(), "999+");
    EXPECT_EQ(list->getCacheBitmapLabelEx("2", "have_count")->getString(), "999");
    // A row that was never short has no mask node at all, so null is the expected answer here and
    // not a hidden sprite.
    EXPECT_EQ(list->getCacheSprite("1", "thumMask"), nullptr);
    GameSprite* mask = list->getCacheSprite("2", "thumMask");
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->isVisible());
    // The packed mask picture has alpha 255; the 127, about half, is set on the sprite.
    EXPECT_EQ(mask->getOpacity(), 127);
    ASSERT_NE(list->getCacheSprite("2", "shortageSprite"), nullptr);
    EXPECT_TRUE(list->getCacheSprite("2", "shortageSprite")->isVisible());
}

TEST_F(ItemCreateListTest, RowsAreDrawnTwoUpAndTwoDownAFrame) {
    TV2_REQUIRE_GL();
    itemFrames();
    for (int i = 1; i <= 5; ++i) recipe(i, 100 + i, "20:101:1");
    // SetUp made rows only up to 103 in this range, so products 104 and 105 get theirs here,
    // before the list opens.
    for (int id = 101; id <= 105; ++id) itemRow(id, 1, 2, 99);
    openList();
    ASSERT_EQ(list->getRecipeList().size(), 5u);
    EXPECT_EQ(list->getContentHeight(), 5 * 120);
    // Only the step is compared, not the starting values: the cursors are read after opening, and
    // one frame must move each by two in opposite directions.
    const int up = list->getUpCursor(), down = list->getDownCursor();
    stepFrames(1);
    EXPECT_EQ(list->getUpCursor(), up - 2);
    EXPECT_EQ(list->getDownCursor(), down + 2);
    ASSERT_TRUE(stepUntil([&] { return list->isDrawingComplete(); }));
    // Both cursors have run out by now, so a row missed at either end or in the middle would show
    // up as a missing frame sprite, named by its recipe id.
    for (int i = 1; i <= 5; ++i) EXPECT_NE(list->getCacheSprite(std::to_string(i), "item_frame"), nullptr) << i;
}

// No recipe is registered, so the scene is run directly and only its initialisation is awaited
// before the height is read.
TEST_F(ItemCreateListTest, AnEmptyListIsNoHighAndCompleteOnTheSecondFrame) {
    list = RefPtr<ItemCreateListScene>(new ItemCreateListScene());
    runScene(list.get());
    ASSERT_TRUE(stepUntil([&] { return list->isInitialized(); }));
    EXPECT_EQ(list->getContentHeight(), 0);
    // Drawing again from the start: the first frame only moves the cursors.
    list->redraw();
    // Called by hand and not through stepFrames, so that each call is exactly one drawing step and
    // the state between the two can be checked.
    list->updateEvent();
    EXPECT_FALSE(list->isDrawingComplete());
    list->updateEvent();
    EXPECT_TRUE(list->isDrawingComplete());
}

// onSceneInvisible is called directly, so the list never really leaves the screen. With no craft
// pending it queues nothing; after one is added it queues a request. The third call queues
// another, which shows that leaving neither clears the pending craft nor merges with the waiting
// request.
TEST_F(ItemCreateListTest, LeavingWithCraftsPendingAppendsOneCraftingRequestAndWithNoneNothing) {
    recipe(1, 200, "20:101:1");
    openList();
    list->onSceneInvisible();
    EXPECT_EQ(queued("cU5i9BmL"), 0u);
    ItemCreateResultInfoList::shared()->add(1, 3);
    list->onSceneInvisible();
    EXPECT_EQ(queued("cU5i9BmL"), 1u);
    list->onSceneInvisible();
    EXPECT_EQ(queued("cU5i9BmL"), 2u) << "appended beside the queued one";
}

TEST_F(ItemCreateListTest, TouchingARowPushesItsCraftingWindowAndTheListIsNotLeft) {
    TV2_REQUIRE_GL();
    itemFrames();
    stack(20, 101, 5, 99);
    recipe(1, 200, "20:101:1");
    openList();
    ASSERT_TRUE(stepUntil([&] { return list->isDrawingComplete(); }));
    ItemCreateResultInfoList::shared()->add(1, 1);
    // The argument is a row index, not a recipe id: row 0 holds recipe 1.
    list->touchRecipe(0);
    // The push takes effect on a later frame, so the running scene's type is polled. Once this has
    // passed, the same cast below cannot give null.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ItemCreateDetailScene*>(running()) != nullptr; }));
    auto* detail = dynamic_cast<ItemCreateDetailScene*>(running());
    ASSERT_NE(detail->getRecipe(), nullptr);
    EXPECT_EQ(detail->getRecipe()->getRecipeID(), 1);
    EXPECT_EQ(detail->getBackSceneId(), ItemCreateListScene::SCENE_ID);
}

// The stock covers exactly one craft. Making it takes the product from 0 to 1 and the material
// from 1 to 0, so the count and the shortage mask must both change on return.
TEST_F(ItemCreateListTest, ReturningFromADetailRefreshesMasksAndCountsOverTheCachedNodes) {
    TV2_REQUIRE_GL();
    itemFrames();
    stack(20, 101, 1, 99);
    recipe(1, 200, "20:101:1");
    openList();
    ASSERT_TRUE(stepUntil([&] { return list->isDrawingComplete(); }));
    // These raw pointers are kept on purpose. After the return they are compared by address with
    // the cached nodes, which proves that the rows were updated in place and not built again.
    GameSprite* frame = list->getCacheSprite("1", "item_frame");
    BitmapLabelEx* count = list->getCacheBitmapLabelEx("1", "have_count");
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "0");
    EXPECT_EQ(list->getCacheSprite("1", "thumMask"), nullptr);
    list->touchRecipe(0);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ItemCreateDetailScene*>(running()) != nullptr; }));
    auto* detail = dynamic_cast<ItemCreateDetailScene*>(running());
    // Being the running scene is not enough; its buttons are driven only once it has been
    // initialised.
    ASSERT_TRUE(stepUntil([&] { return detail->isInitialized(); }));
    detail->touchCreateButton();
    detail->touchBackPressed();
    // Both conditions are needed. The drawing was already complete before the detail opened, and
    // the list can be the running scene again before its refresh has finished.
    ASSERT_TRUE(stepUntil([&] { return running() == list.get() && list->isDrawingComplete(); }));
    // The same nodes, with the new count and the mask the used-up material calls for.
    EXPECT_EQ(list->getCacheSprite("1", "item_frame"), frame);
    EXPECT_EQ(list->getCacheBitmapLabelEx("1", "have_count"), count);
    EXPECT_EQ(count->getString(), "1");
    ASSERT_NE(list->getCacheSprite("1", "thumMask"), nullptr);
    EXPECT_TRUE(list->getCacheSprite("1", "thumMask")->isVisible());
}

// ---------------------------------------------------------------- the sphere list

class SphereCreateListTest : public ItemCreateListTest {
protected:
    // Adds two spheres that differ in rarity, 31 with 2 and 32 with 5, and one recipe for each, 5
    // and 6. A filter on rarity 5 therefore removes recipe 6 alone. The sort settings are reset
    // before a test can open the list, since a stored filter would hide rows.
    void SetUp() override {
        ItemCreateListTest::SetUp();
        resetSphereSort();
        for (int id : {31, 32}) {
            auto* row = new SphereItemMst();
            row->setItemID(id);
            row->setRare(id == 31 ? 2 : 5);
            row->setSphereType(1);
            row->setDispOrder(id);
            row->setName("Sphere " + std::to_string(id));
            SphereItemMstList::shared()->addObject(id, row);
        }
        sphereRecipe(5, 31);
        sphereRecipe(6, 32);
    }
    // The scene is released before the settings and records it reads are reset, and the base
    // fixture then empties the recipes.
    void TearDown() override {
        spheres.reset();
        resetSphereSort();
        ItemCreateListTest::TearDown();
    }
    // The settings object is shared between tests. The map form of setFilterState replaces the
    // whole state, so an empty map leaves no filter on; the form taking a bit and a bool, used in
    // the tests below, sets one entry.
    static void resetSphereSort() {
        SphereSortInfo* sort = SphereSortInfo::shared();
        sort->setFilterState(std::map<int, bool>{});
        sort->setSortState(0);
        sort->setOrderFlg(0);
    }
    // Differs from recipe() in the target type, 21 in place of 20, which goes with a sphere id as
    // the product. The material is still an ordinary item.
    static void sphereRecipe(int id, int sphere) {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setTargetType(21);
        r->setTargetID(sphere);
        r->setMaterials("20:101:1");
        RecipeMstList::shared()->addObject(id, r);
    }
    // Fills spheres and leaves the inherited list empty, so read the result through shown() and
    // not listed(). A filter has to be set before this call to affect the first display.
    SphereCreateListScene* openSpheres() {
        spheres = RefPtr<SphereCreateListScene>(new SphereCreateListScene());
        return run(spheres.get());
    }
    std::vector<int> shown() const {
        std::vector<int> ids;
        for (const RecipeMst* r : spheres->getRecipeList()) ids.push_back(r->getRecipeID());
        return ids;
    }
    // Tells which look of the sort button is on screen. A missing button or sprite also gives
    // false, so assert that the button exists where hidden and absent must be told apart.
    bool shownButton(bool used) const {
        SpriteButton* b = spheres->getSortButton(used);
        return b && b->getNormalSprite() && b->getNormalSprite()->isVisible();
    }
    RefPtr<SphereCreateListScene> spheres;
};

TEST_F(SphereCreateListTest, WithoutAFilterBothRecipesShowAndTheButtonHasItsPlainLook) {
    TV2_REQUIRE_GL();
    itemFrames();
    openSpheres();
    EXPECT_EQ(shown().size(), 2u);
    ASSERT_NE(spheres->getSortButton(false), nullptr);
    ASSERT_NE(spheres->getSortButton(true), nullptr);
    EXPECT_TRUE(shownButton(false));
    EXPECT_FALSE(shownButton(true));
    // Visibility and the enabled state are checked separately: the hidden look must also be
    // disabled, since the two looks are separate buttons.
    EXPECT_TRUE(spheres->getSortButton(false)->getIsEnable());
    EXPECT_FALSE(spheres->getSortButton(true)->getIsEnable());
}

TEST_F(SphereCreateListTest, ARarityFilterHidesTheOtherRecipeAndTheButtonShowsItsUsedLook) {
    TV2_REQUIRE_GL();
    itemFrames();
    // The helper turns rarity 5 into its filter bit. Both calls come before the list opens,
    // because the remaining row is checked straight afterwards.
    SphereSortInfo::shared()->setFilterState(ItemUtils::sphereRare2BitFlg(5), true);
    SphereSortInfo::shared()->setFlgWithSceneID(SphereCreateListScene::SCENE_ID);
    openSpheres();
    // A filter bit that is on hides its rarity: the rarity-5 sphere goes.
    EXPECT_EQ(shown(), std::vector<int>{5});
    EXPECT_FALSE(shownButton(false));
    EXPECT_TRUE(shownButton(true));
    // Released again for the other tests' stored settings.
    SphereSortInfo::shared()->selectAllFilter(SphereCreateListScene::SCENE_ID);
}

// The filter-release button stands in the row's place below the last
// recipe while a filter is on; a tap on it releases the filters and the
// list shows everything again. Without a filter it neither shows nor
// takes a touch.
TEST_F(SphereCreateListTest, TheFilterReleaseButtonStandsBelowTheLastRowAndReleasesTheFilters) {
    TV2_REQUIRE_GL();
    itemFrames();
    // SetUp's pack lacks this picture, so the test binds its own before opening the list. Its size
    // of 100 by 40 fixes the tap point worked out further down.
    world.pack("filterremove.cpk",
               {{"image/ui/common/remove_filter_1.png", tv2test::solidPNG(100, 40, Color4B(0, 200, 0, 255)), "", ""}});
    FileManager::shared()->bindCpkAndWait("filterremove.cpk");
    SphereSortInfo::shared()->setFilterState(ItemUtils::sphereRare2BitFlg(5), true);
    SphereSortInfo::shared()->setFlgWithSceneID(SphereCreateListScene::SCENE_ID);
    openSpheres();
    ASSERT_EQ(shown(), std::vector<int>{5});
    GameLayer* rows = LayerManager::getInstance()->get(CreateListBaseScene::LIST_LAYER);
    ASSERT_TRUE(stepUntil([&] { return !rows->IsInStateSlide(); })) << "the list slides in first";
    spheres->drawFilterRemoveBtn(spheres->getCacheLayout("item_frame"));
    GameSprite* button = spheres->getCacheSprite(CreateListBaseScene::REMOVE_FILTER_KEY,
                                                 CreateListBaseScene::REMOVE_FILTER_NAME);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getParent(), LayerManager::getInstance()->get(CreateListBaseScene::LIST_LAYER));
    EXPECT_TRUE(button->isVisible());
    // Tag and visibility go together: the button has both while a filter is on and must have lost
    // both after the release.
    EXPECT_EQ(button->getTag(), CreateListBaseScene::REMOVE_FILTER_TAG);
    // One row of 120 from y 230: the button's top-left at the frame's x, y 350.
    EXPECT_NEAR(button->getPositionUI().x, 20, 1.0f);
    EXPECT_NEAR(button->getPositionUI().y, 350, 1.0f);
    // Half the picture's size from its top-left corner: 20 + 50 and 350 + 20 give about (70, 370).
    // The touch takes this point in UI coordinates and again converted to GL, where y runs
    // upwards.
    const Vec2 centre(button->getPositionUI().x + 50, button->getPositionUI().y + 20);
    // adoptRef takes over the reference that new created, so the touch is freed when the test
    // ends; the scene is only lent the raw pointer.
    RefPtr<Touch> touch(adoptRef(new Touch()));
    touch->setTouchInfo(0, centre, Director::getInstance()->convertToGL(centre));
    spheres->onTouchBegan(touch.get(), nullptr);
    spheres->onTouchEnded(touch.get(), nullptr);
    // No frame is stepped after the touch, so the filter must be off and the list rebuilt by the
    // time onTouchEnded returns.
    EXPECT_FALSE(SphereSortInfo::shared()->isFilterUse());
    EXPECT_EQ(shown().size(), 2u);
    // Drawn again for the new row count. The sprite is fetched afresh because the old pointer need
    // not be the cached node any more. Even hidden it is placed below the last row: 230 + 2 * 120
    // = 470.
    spheres->drawFilterRemoveBtn(spheres->getCacheLayout("item_frame"));
    button = spheres->getCacheSprite(CreateListBaseScene::REMOVE_FILTER_KEY, CreateListBaseScene::REMOVE_FILTER_NAME);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->isVisible());
    EXPECT_NE(button->getTag(), CreateListBaseScene::REMOVE_FILTER_TAG);
    EXPECT_NEAR(button->getPositionUI().y, 470, 1.0f) << "below the second row now";
}

TEST_F(SphereCreateListTest, TheSortButtonOpensTheSphereDialogInItsCraftingListForm) {
    TV2_REQUIRE_GL();
    itemFrames();
    openSpheres();
    spheres->touchSortFilterBtn();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<SphereSortScene*>(running()) != nullptr; }));
    // The scene's type does not tell which form the dialog was opened in, so the flag is checked
    // as well.
    EXPECT_TRUE(dynamic_cast<SphereSortScene*>(running())->isCreateListFlg());
}

// The expected id is read from the second shown row and not written out, so the test holds
// whichever way the two spheres are sorted.
TEST_F(SphereCreateListTest, ARowOpensTheSphereCraftingWindow) {
    TV2_REQUIRE_GL();
    itemFrames();
    openSpheres();
    spheres->touchRecipe(1);
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<SphereCreateDetailScene*>(running()) != nullptr; }));
    auto* detail = dynamic_cast<SphereCreateDetailScene*>(running());
    EXPECT_EQ(detail->getRecipe()->getRecipeID(), shown().at(1));
    EXPECT_EQ(detail->getBackSceneId(), SphereCreateListScene::SCENE_ID);
}

// ---------------------------------------------------------------- the arms list

// The dialog the arms list asks the maker for: closes nothing, keeps its parameters.
class StubArmsSort : public SortFilterBaseScene {
public:
    void setParam(int first, int last, int parent) override {
        firstLayer = first;
        lastLayer = last;
        parentId = parent;
    }
    void updateSortBtn() override {}
    void updateFilterBtn(int) override {}
    void resistFilterBtn() override {}
    void drawFilterUI() override {}
    bool isCheckConnectResult() const override { return false; }
    void initialize() override {}
    // The zeros differ from the layers 2 and 4 the test expects, so a dialog that never received
    // its parameters cannot pass.
    int firstLayer = 0, lastLayer = 0, parentId = 0;
};

class ArmsCreateListTest : public ItemCreateListTest {
protected:
    void TearDown() override {
        arms.reset();
        // The maker is static and outlives the test, while the one set below captures a local
        // variable by reference. It has to be taken out before another test could call it.
        ArmsSortPages::setCreateSortMaker(nullptr);
        ItemCreateListTest::TearDown();
    }
    // Arms rows, recipes and the sort maker are put in place by the test before this call, as
    // SetUp adds none of them.
    ArmsCreateListScene* openArms() {
        arms = RefPtr<ArmsCreateListScene>(new ArmsCreateListScene());
        return run(arms.get());
    }
    RefPtr<ArmsCreateListScene> arms;
};

// Recipe 8 makes arms 501, which has a row; recipe 9 makes 599, which has none and is dropped
// without disturbing the other. The size is asserted first so that at(0) is valid.
TEST_F(ArmsCreateListTest, ARecipeWhoseProductHasNoArmsRowIsNotListed) {
    tv2test::addArmsRow({501, 1, 10, 1, {100, 200}, {50, 90}, {30, 60}, {20, 40}});
    tv2test::addArmsRecipe(8, 501);
    tv2test::addArmsRecipe(9, 599);  // no arms row
    openArms();
    ASSERT_EQ(arms->getRecipeList().size(), 1u);
    EXPECT_EQ(arms->getRecipeList().at(0)->getRecipeID(), 8);
}

TEST_F(ArmsCreateListTest, ARowShowsTheFourStatsAndTheWearingSummonersPicture) {
    TV2_REQUIRE_GL();
    itemFrames();
    tv2test::addArmsRow({501, 1, 10, 1, {100, 200}, {50, 90}, {30, 60}, {20, 40}});
    tv2test::addArmsRecipe(8, 501);
    // The id "worn" links the user's copy of arms 501 to the summoner entry added below, and the
    // image record supplies the picture's name for the same arms. The three together are what the
    // row's summoner picture is drawn from.
    tv2test::addUserArms("worn", 501, 1);
    auto* image = new ArmsImageMst();
    image->setArmsID(501);
    image->setImgThum("summoner_thum.png");
    ArmsImageMstList::shared()->addObject(image);
    tv2test::addSummonerEntry(1, 1, "worn");
    openArms();
    ASSERT_TRUE(stepUntil([&] { return arms->isDrawingComplete(); }));
    const char* parts[] = {"titleHp", "titleAtk", "titleDef", "titleMdef",
                           "valueHp", "valueAtk", "valueDef", "valueMdef"};
    for (const char* part : parts) EXPECT_NE(arms->getCacheStringLabelList("8", part), nullptr) << part;
    // The arms row gives each stat as a pair, and the list shows the first number: 100 from {100,
    // 200} and 20 from {20, 40}.
    EXPECT_EQ(arms->getCacheStringLabelList("8", "valueHp")->getTagString(), "100");
    EXPECT_EQ(arms->getCacheStringLabelList("8", "valueMdef")->getTagString(), "20");
    EXPECT_NE(arms->getCacheSprite("8", "summoner_thum"), nullptr);
}

TEST_F(ArmsCreateListTest, TheSortButtonAsksTheMakerForTheCraftingDialogOfTheList) {
    TV2_REQUIRE_GL();
    itemFrames();
    StubArmsSort* made = nullptr;
    // The maker records the dialog it creates in a local, so the test can read the parameters the
    // list passed. It is called within touchSortFilterBtn itself: no frame is stepped before made
    // is checked.
    ArmsSortPages::setCreateSortMaker([&made](int first, int last, int sceneId) -> SortFilterBaseScene* {
        made = new StubArmsSort();
        made->setParam(first, last, sceneId);
        return made;
    });
    openArms();
    arms->touchSortFilterBtn();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->firstLayer, 2);
    EXPECT_EQ(made->lastLayer, 4);
    EXPECT_EQ(made->parentId, ArmsCreateListScene::SCENE_ID);
}

}  // namespace
