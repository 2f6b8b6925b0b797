// The crafting windows pushed over a plain screen: the slider's maximum and
// the needed counts, local crafts and what they record, the Zod figure,
// material rows and their scrolling, following materials through recipes,
// what leaving queues, and the arms craft's reply handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "ItemListFixture.h"
#include "core/Touch.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "ui/LayoutCacheList.h"
#include "item/ArmsCreateDetailScene.h"
#include "item/ItemCreateDetailScene.h"
#include "ui/LayerManager.h"
#include "item/SphereCreateDetailScene.h"
#include "master/ArmsMst.h"
#include "master/RecipeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/MessageState.h"
#include "master/SystemMst.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserUnitEquipInfo.h"
#include "player/UserUnitInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

// The layout's row frame and the expected scroll height both use this value, so they change
// together.
constexpr int kMateFrameHeight = 80;

// The scroll area is 300 high, a number to keep in mind for the two scrolling tests further down.
std::vector<std::string> recipeDetailLayout() {
    return {"20,200,600,700,0,recipe_detail_window", "60,800,240,70,0,cancel_btn",  "340,800,240,70,0,create_btn",
            "20,210,600,40,24,title_area",            "0,40,0,0,0,item_frame_area", "40,220,100,100,0,item_thum",
            "160,220,400,30,22,item_name",            "160,260,100,20,0,item_possession",
            "300,260,100,20,0,item_possesion_cnt",    "160,290,420,60,18,item_desc",
            "40,380,560,2,0,frame_division_line",     "40,390,200,24,0,material_caption",
            "40,420,560,300,0,mate_window",           "40,420,560,300,0,scroll_area",
            "600,420,10,300,0,scroll_bar",            "40,420,560,300,0,clip_area",
            "20,600,600,120,0,slider_area",           "60,640,120,30,0,create_num_cap",
            "75,680,487,40,0,slider",                 "20,740,600,30,0,label_need_zod",
            "20,740,100,30,20,text_need_zod",         "20,780,600,30,0,label_have_zod",
            "20,780,100,30,20,text_have_zod"};
}
std::vector<std::string> recipePartsLayout() {
    return {"40,430,560," + std::to_string(kMateFrameHeight) + ",0,recipe_mate_frame", "40,430,60,60,0,mate_thum",
            "110,430,300,24,18,mate_name",      "110,460,60,20,0,mate_need_cap",
            "170,460,60,20,0,mate_need_num",    "300,460,60,20,0,mate_possession_cap",
            "360,460,60,20,0,mate_possession_num"};
}
std::vector<std::string> recipeMateFrameLayout() { return {"40,505,560,1,0,mate_frame_line"}; }

// The pages read shared stores, so a test fills the stores first, then opens a page over the plain
// screen and drives it by direct calls. Whatever a test adds to the lists named in TearDown is
// gone before the next one starts.
class ItemCreateDetailTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        // The three layouts are packed under the ids the base window declares, and the pack is
        // bound with a wait, so they are available before a test opens its page.
        world.pack("recipes.cpk", {{ItemCreateDetailBaseScene::LAYOUT_DETAIL, itemtest::joinLines(recipeDetailLayout()), "", ""},
                                   {ItemCreateDetailBaseScene::LAYOUT_PARTS, itemtest::joinLines(recipePartsLayout()), "", ""},
                                   {ItemCreateDetailBaseScene::LAYOUT_MATE_FRAME,
                                    itemtest::joinLines(recipeMateFrameLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("recipes.cpk");
        ItemCreateResultInfoList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        // The player's Zod lives in a point record of this type. The tests that need an amount set
        // it through setZod before they open the page.
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        // These are the usual materials 101 to 106 and the usual product 200. Other ids, such as
        // sphere 300 or element 400, are outside this set, and tests that need a master row for
        // them add it themselves.
        for (int id : {101, 102, 103, 104, 105, 106, 200}) itemRow(id, 1, 2, 99);
    }
    void TearDown() override {
        // The page is let go before the lists are emptied, so the records it works from are still
        // in place while it ends.
        held.reset();
        ItemCreateResultInfoList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        UserSphereInfoList::shared()->removeAllObjects();
        UserUnitEquipInfoList::shared()->removeAllObjects();
        RecipeMstList::shared()->removeAllObjects();
        MessageState::shared()->clear();
        UserPointInfoList::shared()->removeAllObjects();
        itemtest::ItemListFixture::TearDown();
    }
    // Materials and costs are comma-separated entries of kind:id:count, so "20:101:2,20:102:1"
    // needs two of item 101 and one of item 102. The kinds used for products are 20 for items, 21
    // for spheres and 11 for arms. The release text holds a switch id, and empty text means no
    // switch is named.
    static RecipeMst* recipe(int id, int type, int product, const std::string& materials,
                             const std::string& costs = "", const std::string& release = "") {
        auto* r = new RecipeMst();
        r->setRecipeID(id);
        r->setTargetType(type);
        r->setTargetID(product);
        r->setMaterials(materials);
        r->setCosts(costs);
        r->setReleaseSwitchText(release);
        RecipeMstList::shared()->addObject(id, r);
        return r;
    }
    static void own(int id, int count, int kind = 20) { stack(kind, id, count, 99); }
    static int owned(int id, int kind = 20) {
        return UserItemInfoList::shared()->getPossessionCountWithFunctionType(kind, id, 1);
    }
    // The user id is the key of one owned sphere, while the sphere id says which sphere it is. Two
    // calls with "11" and "12" and the same sphere id give two separate copies of one sphere.
    static UserSphereInfo* ownSphere(const std::string& userId, int sphereId) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(userId);
        s->setSphereId(sphereId);
        s->setSummonerId(1);
        UserSphereInfoList::shared()->addObject(userId, s);
        return s;
    }
    // A sphere counts as worn through an equip record that carries its user id as text, not
    // through a mark on the sphere. The record also names the unit "u1", so that unit is added
    // first.
    static void equipOnUnit(const std::string& userSphereId) {
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID("u1");
        unit->setUnitID(1001);
        UserUnitInfoList::shared()->addObject(unit);
        auto* equip = new UserUnitEquipInfo();
        equip->setFunctionType(1);
        equip->setUserUnitID("u1");
        equip->setEquipInfo(userSphereId);
        UserUnitEquipInfoList::shared()->addObjectInfo(equip);
    }
    template <class Page>
    Page* open(int recipeId) {
        auto* page = new Page();
        page->setParam(recipeId, 73, 8400);
        // The reference is taken before the page is pushed and outlasts its removal from the
        // screen stack. Tests can therefore keep using the raw pointer after the window has
        // closed, until TearDown or another open().
        held = RefPtr<GameScene>(page);
        pushOver(page);
        return page;
    }
    static std::string text(BitmapLabelEx* label) { return label ? label->getString() : "(none)"; }
    // The screen underneath can be the running one while the change of scenes is still going on,
    // so both conditions have to hold.
    bool backOnUnder() {
        return stepUntil([&] { return running() == under.get() && !SceneManager::getInstance()->isSwitching(); });
    }
    template <class Dialog>
    Dialog* over() {
        // The result of the wait is ignored on purpose of the cast below: if the dialog never
        // comes, the caller gets null and its assertion reports it.
        stepUntil([&] { return dynamic_cast<Dialog*>(running()) != nullptr && !SceneManager::getInstance()->isSwitching(); });
        return dynamic_cast<Dialog*>(running());
    }
    // A tap at a UI point through the scene's own touch hooks.
    static void tap(GameScene* scene, const Vec2& at) {
        RefPtr<Touch> t(adoptRef(new Touch()));
        t->setTouchInfo(0, at, Director::getInstance()->convertToGL(at));
        // The hooks are called directly and in the order of a real tap. No dispatcher runs here,
        // so the second ended hook has to be called by hand as well.
        scene->onTouchBegan(t.get(), nullptr);
        scene->onTouchEnded(t.get(), nullptr);
        scene->onTouchEnded2(t.get(), nullptr);
    }
    static size_t queued(const std::string& id) {
        size_t n = 0;
        ConnectRequestList* list = ConnectRequestList::shared();
        // The list may hand back null for an index, so the pointer is tested before its id is
        // read.
        for (int i = 0; i < list->getCount(); ++i)
            if (BaseRequest* r = list->getObject(i); r && r->getRequestID() == id) ++n;
        return n;
    }
    RefPtr<GameScene> held;
};

// ---------------------------------------------------------------- slider

struct MaxCase {
    const char* name;
    int need;
    int owned;
    int expected;
};

TEST_F(ItemCreateDetailTest, TheSliderMaximumIsTheLargestCraftableCountUpToNineHundredNinetyNine) {
    // The count is owned / need, rounded down and capped: 1200 / 1 gives 1200 and becomes 999, 2 /
    // 3 gives 0, and 7 / 2 gives 3.
    const MaxCase cases[] = {{"1200 times", 1, 1200, 999}, {"0 times", 3, 2, 0}, {"2 of 7", 2, 7, 3}};
    for (const MaxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the stacks of 101 from earlier rounds would add up and spoil the later
        // counts.
        UserItemInfoList::shared()->removeAllObjects();
        own(101, c.owned);
        // The record itself is passed to the function, so the result does not hang on which recipe
        // the list returns for id 7 after it has been added again.
        RecipeMst* r = recipe(7, 20, 200, "20:101:" + std::to_string(c.need));
        EXPECT_EQ(ItemCreateDetailScene::getCreateMaxCount(r), c.expected);
    }
}

TEST_F(ItemCreateDetailTest, ARecipeCraftableNoTimeHasItsButtonDisabledAndItsSliderOff) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 2);
    recipe(7, 20, 200, "20:101:3");
    auto* page = open<ItemCreateDetailScene>(7);
    // Two owned against three needed allow no craft. The maximum of 0 has to switch off both
    // controls, since the slider then has no valid count to offer.
    EXPECT_EQ(page->getSliderMax(), 0);
    ASSERT_NE(page->getCreateButton(), nullptr);
    EXPECT_FALSE(page->getCreateButton()->getIsEnable());
    ASSERT_NE(page->getSlider(), nullptr);
    EXPECT_FALSE(page->getSlider()->isEnabled());
}

TEST_F(ItemCreateDetailTest, TheNeededLabelsShowTheCountTimesTheSliderValueFromTheFirstFrame) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 7);
    recipe(7, 20, 200, "20:101:2");
    auto* page = open<ItemCreateDetailScene>(7);
    // Seven owned at two per craft allow three crafts, with one piece left over.
    EXPECT_EQ(page->getSliderMax(), 3);
    ASSERT_TRUE(page->getCreateButton()->getIsEnable());
    stepFrames(1);
    // The slider starts at 1, so the label reads 2 * 1 before anyone has moved it.
    EXPECT_EQ(text(page->getNeededLabel(0)), "2");
    page->setSliderValue(3);
    // The label is checked after a frame has run, which gives the page its chance to take over the
    // new slider value: 2 * 3 = 6.
    stepFrames(1);
    EXPECT_EQ(text(page->getNeededLabel(0)), "6");
}

// ---------------------------------------------------------------- item crafts

TEST_F(ItemCreateDetailTest, CraftingThreeThenFourRecordsSevenAndChangesTheStores) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 20);
    own(102, 7);
    recipe(7, 20, 200, "20:101:2,20:102:1");
    // Item 101 allows 20 / 2 = 10 crafts and item 102 allows 7 / 1 = 7, so 102 sets the limit.
    // Crafting 3 and then 4 uses it up exactly.
    auto* page = open<ItemCreateDetailScene>(7);
    EXPECT_EQ(page->getPossession(), 0);
    page->setSliderValue(3);
    page->touchCreateButton();
    page->setSliderValue(4);
    page->touchCreateButton();
    ItemCreateResultInfoList* results = ItemCreateResultInfoList::shared();
    ASSERT_EQ(results->getCount(), 1);
    // Results are kept by recipe id, so the second craft adds to the first entry instead of making
    // another: 3 + 4 = 7.
    ASSERT_TRUE(results->containsKey(7));
    EXPECT_EQ(results->getObject(7)->getItemNum(), 7);
    EXPECT_EQ(owned(200), 7);
    EXPECT_EQ(owned(101), 20 - 14);
    EXPECT_EQ(text(page->getPossessionLabel()), "7");
    EXPECT_EQ(text(page->getOwnedLabel(101)), "6");
    // The second material is used up: its stack goes, as the store's own taking does.
    EXPECT_EQ(UserItemInfoList::shared()->getObjectWithFunctionType(20, 102), nullptr);
    // The row stays on the page after its stack has left the store, so its label has to show 0
    // without a stack to read from.
    EXPECT_EQ(text(page->getOwnedLabel(102)), "0");
    ASSERT_NE(page->getGrayout(102), nullptr);
    EXPECT_TRUE(page->getGrayout(102)->isVisible());
    // With no 102 left the recipe cannot be made again, and the button must follow at once,
    // without the page being reopened.
    EXPECT_FALSE(page->getCreateButton()->getIsEnable());
}

TEST_F(ItemCreateDetailTest, TheGreyOutComparesWithTheRealNeedAboveTheLabelsCap) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 1200);
    recipe(8, 21, 300, "20:101:1500");
    // The product of this recipe is a sphere, so its master row goes into the sphere list and not
    // among the items that SetUp adds.
    auto* row = new SphereItemMst();
    row->setItemID(300);
    row->setRare(1);
    row->setSphereType(1);
    row->setName("Sphere 300");
    SphereItemMstList::shared()->addObject(300, row);
    auto* page = open<SphereCreateDetailScene>(8);
    // The label is cut to 999, but 1500 are needed and 1200 are owned. A comparison with the shown
    // 999 would find enough material and leave the button on, so the grey-out has to use the uncut
    // need.
    EXPECT_EQ(text(page->getNeededLabel(0)), "999");
    ASSERT_NE(page->getGrayout(101), nullptr);
    EXPECT_TRUE(page->getGrayout(101)->isVisible());
    EXPECT_FALSE(page->getCreateButton()->getIsEnable());
}

// ---------------------------------------------------------------- Zod

class ZodDetailTest : public ItemCreateDetailTest {
protected:
    // The recipe has two Zod entries, 500 and 800, and enough of its only material. Whether the
    // button is on therefore depends on the amount passed in, which must be set before the page
    // opens because the tests read the button straight away.
    SphereCreateDetailScene* openWithZod(int zod) {
        own(101, 5);
        recipe(8, 21, 300, "20:101:1", "30:0:500,30:0:800");
        auto* row = new SphereItemMst();
        row->setItemID(300);
        row->setRare(1);
        row->setSphereType(1);
        SphereItemMstList::shared()->addObject(300, row);
        UserPointInfoList::shared()->setZod(zod);
        return open<SphereCreateDetailScene>(8);
    }
};

TEST_F(ZodDetailTest, TwoZodEntriesShowTheirSumAndDisableTheButtonWhenShort) {
    TV2_REQUIRE_GL();
    itemFrames();
    auto* page = openWithZod(1000);
    // Both entries count: 500 + 800 = 1300, which is 300 more than the player has. Reading only
    // one of them would leave the button on.
    EXPECT_EQ(page->getNeedZod(), 1300);
    ASSERT_NE(page->getNeedZodLabel(), nullptr);
    EXPECT_EQ(page->getNeedZodLabel()->getTagString(), "1300");
    EXPECT_FALSE(page->getCreateButton()->getIsEnable());
}

TEST_F(ZodDetailTest, ASphereCraftPaysEveryZodEntry) {
    TV2_REQUIRE_GL();
    itemFrames();
    auto* page = openWithZod(1300);
    EXPECT_TRUE(page->getCreateButton()->getIsEnable());
    page->touchCreateButton();
    // The exact price is enough, and both entries are taken: 1300 - 500 - 800 = 0. Paying only the
    // first would leave 800.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 0);
    ASSERT_NE(page->getHaveZodLabel(), nullptr);
    EXPECT_EQ(page->getHaveZodLabel()->getTagString(), "0");
}

TEST_F(ItemCreateDetailTest, AnItemCraftPaysItsCountTimesTheZodLocally) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 10);
    recipe(7, 20, 200, "20:101:1", "30:0:100,30:0:50");
    UserPointInfoList::shared()->setZod(1000);
    auto* page = open<ItemCreateDetailScene>(7);
    // Zod limits the slider as materials do. Ten of item 101 would allow 10 crafts, but 1000 / 150
    // allows only 6, and the smaller number wins.
    EXPECT_EQ(page->getSliderMax(), 6);
    page->setSliderValue(4);
    page->touchCreateButton();
    // Four crafts cost 4 * 150 = 600, so 400 remain. The amount changes at the craft itself, with
    // no reply from the server in between.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1000 - 4 * 150);
}

// ---------------------------------------------------------------- spheres

TEST_F(ItemCreateDetailTest, TheUnequippedSphereIsConsumedWithoutAQuestionAndRecordedAsACost) {
    TV2_REQUIRE_GL();
    itemFrames();
    ownSphere("11", 50);
    ownSphere("12", 50);
    // Only "11" is worn, so "12" alone covers the need for one sphere 50 and no question has to be
    // asked.
    equipOnUnit("11");
    recipe(8, 21, 300, "21:50:1");
    auto* page = open<SphereCreateDetailScene>(8);
    EXPECT_FALSE(page->checkEquipSphere());
    page->touchCreateButton();
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    ASSERT_EQ(costs->getCount(), 1);
    // The cost names the very copy that was used, by its user id, because a sphere id alone could
    // not tell the worn copy from the free one.
    EXPECT_EQ(costs->getObject(0)->getCostID(), "12");
    EXPECT_EQ(costs->getObject(0)->getCostType(), 21);
    EXPECT_EQ(costs->getObject(0)->getCostNum(), 1);
    EXPECT_EQ(UserSphereInfoList::shared()->getPossessionCount(50), 1) << "12 consumed, the worn 11 kept";
    EXPECT_NE(UserSphereInfoList::shared()->getObjectWithUserSphereId("11"), nullptr);
    EXPECT_EQ(UserSphereInfoList::shared()->getPossessionCount(300), 1);
    // The made sphere takes the key after the greatest one left ("11").
    const UserSphereInfo* made = UserSphereInfoList::shared()->getObjectWithUserSphereId("12");
    ASSERT_NE(made, nullptr);
    // The key "12" belonged to the consumed sphere a moment ago. The temporary mark and the sphere
    // id 300 show that this is the new record and not the old one left behind.
    EXPECT_TRUE(made->isTemporary());
    EXPECT_EQ(made->getSphereId(), 300);
    EXPECT_EQ(ItemCreateResultInfoList::shared()->getObject(8)->getItemNum(), 1);
}

TEST_F(ItemCreateDetailTest, NeedingTheEquippedSphereTooAsksAndYesConsumesBoth) {
    TV2_REQUIRE_GL();
    itemFrames();
    ownSphere("11", 50);
    ownSphere("12", 50);
    equipOnUnit("11");
    // Two are needed and only one of the two owned is free, so the craft cannot go through without
    // the worn "11".
    recipe(8, 21, 300, "21:50:2");
    auto* page = open<SphereCreateDetailScene>(8);
    page->touchCreateButton();
    // Until the player answers, nothing may be recorded: the touch on the button only brings up
    // the question.
    EXPECT_EQ(ItemCreateResultInfoList::shared()->getCount(), 0);
    ASSERT_NE(over<ConfirmScene>(), nullptr);
    // The answer is given to the page directly, as its callback would receive it, without pressing
    // a button in the dialog.
    page->confirmAnswerYes(0);
    EXPECT_EQ(ItemCreateCostInfoList::shared()->getCount(), 2);
    EXPECT_EQ(UserSphereInfoList::shared()->getPossessionCount(50), 0);
}

TEST_F(ItemCreateDetailTest, TheItemDetailsYesToTheEquippedQuestionCraftsAndArmsTheQueue) {
    TV2_REQUIRE_GL();
    itemFrames();
    ownSphere("11", 50);
    equipOnUnit("11");
    // An item recipe can also take a sphere, and the only copy is worn, so the item window has to
    // ask as the sphere window does.
    recipe(7, 20, 200, "21:50:1");
    auto* page = open<ItemCreateDetailScene>(7);
    page->touchCreateButton();
    EXPECT_EQ(ItemCreateResultInfoList::shared()->getCount(), 0);
    page->confirmAnswerYes(0);
    ASSERT_TRUE(ItemCreateResultInfoList::shared()->containsKey(7));
    // A craft made through the answer must set the same flag as one made straight from the button,
    // or leaving the window would queue no request for it.
    EXPECT_TRUE(page->isQueueOnLeave());
}

// ---------------------------------------------------------------- rows and scrolling

TEST_F(ItemCreateDetailTest, FourMaterialsDoNotScroll) {
    TV2_REQUIRE_GL();
    itemFrames();
    for (int id = 101; id <= 104; ++id) own(id, 9);
    recipe(7, 20, 200, "20:101,20:102,20:103,20:104");
    auto* page = open<ItemCreateDetailScene>(7);
    // Four rows at 80 + 6 come to 344, already more than the 300 of the scroll area, and the page
    // still reports no scroll height. The height of the area is thus not what decides; the fifth
    // row is.
    EXPECT_EQ(page->getScrollContentHeight(), 0);
    GameLayer* rows = LayerManager::getInstance()->get(page->getMaterialLayer());
    ASSERT_NE(rows, nullptr);
    EXPECT_FALSE(rows->isVerticalScroll());
}

TEST_F(ItemCreateDetailTest, FiveMaterialsScrollTheirRows) {
    TV2_REQUIRE_GL();
    itemFrames();
    for (int id = 101; id <= 105; ++id) own(id, 9);
    recipe(9, 20, 200, "20:101,20:102,20:103,20:104,20:105");
    auto* page = open<ItemCreateDetailScene>(9);
    // Each row takes its frame height and a gap of 6, so five rows need 86 * 5 = 430.
    EXPECT_EQ(page->getScrollContentHeight(), (kMateFrameHeight + 6) * 5);
    GameLayer* rows = LayerManager::getInstance()->get(page->getMaterialLayer());
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isVerticalScroll());
}

// ---------------------------------------------------------------- following materials

TEST_F(ItemCreateDetailTest, FollowingMaterialsTwiceThenBackWalksTheHistoryAndCloses) {
    TV2_REQUIRE_GL();
    itemFrames();
    // The recipes form a chain: 101 is made from 102, 102 from 103 and 103 from 104. Row 0 of each
    // leads to the next, and nothing needs to be owned to follow it.
    recipe(1, 20, 101, "20:102:1");
    recipe(2, 20, 102, "20:103:1");
    recipe(3, 20, 103, "20:104:1");
    auto* page = open<ItemCreateDetailScene>(1);
    page->touchMaterialRow(0);
    page->touchMaterialRow(0);
    EXPECT_EQ(page->getRecipe()->getRecipeID(), 3);
    // The history holds the recipes left behind, 1 and 2, and not the one on show. Each step back
    // takes the latest of them off again.
    EXPECT_EQ(page->getHistorySize(), 2u);
    page->touchBackPressed();
    EXPECT_EQ(page->getRecipe()->getRecipeID(), 2);
    page->touchBackPressed();
    EXPECT_EQ(page->getRecipe()->getRecipeID(), 1);
    // A frame is run so that a wrongly started close would show: the step back to recipe 1 used up
    // the history but must leave the window open.
    stepFrames(1);
    EXPECT_EQ(running(), page);
    // With the history empty, the same call now closes the window.
    page->touchBackPressed();
    EXPECT_TRUE(backOnUnder());
}

// The window stands over the recipe list: the list's layers and its title
// rest unseen under it and show again when it closes.
TEST_F(ItemCreateDetailTest, TheListRestsUnseenUnderTheWindow) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 2);
    recipe(7, 20, 200, "20:101:1");
    LayerManager* layers = LayerManager::getInstance();
    auto* page = open<ItemCreateDetailScene>(7);
    // These layers belong to the screen below and are checked right after the push, so the window
    // has to hide them itself or they would show behind it.
    for (int layer : {2, 3, LayerManager::LAYER_SUB_HEADER}) EXPECT_FALSE(layers->get(layer)->isVisible()) << layer;
    page->touchBackPressed();
    ASSERT_TRUE(backOnUnder());
    for (int layer : {2, 3, LayerManager::LAYER_SUB_HEADER}) EXPECT_TRUE(layers->get(layer)->isVisible()) << layer;
}

TEST_F(ItemCreateDetailTest, AMaterialWithoutARecipeOrWithAnUnreleasedOneStays) {
    TV2_REQUIRE_GL();
    itemFrames();
    elementRow(400, "1");
    // The three rows are the three ways to stay: an element of kind 22, item 105 that no recipe
    // makes, and item 106 whose recipe 2 waits on a closed switch.
    recipe(1, 20, 101, "22:400:1,20:105:1,20:106:1");
    tv2test::defineSwitch(999, false);
    recipe(2, 20, 106, "20:101:1", "", "999");
    auto* page = open<ItemCreateDetailScene>(1);
    page->touchMaterialRow(0);
    // An element row brings up nothing at all. Two frames give a dialog the time to appear, so
    // that the check below would notice one.
    stepFrames(2);
    EXPECT_EQ(running(), page);
    page->touchMaterialRow(1);
    EXPECT_NE(over<NoticeScene>(), nullptr);
    EXPECT_EQ(page->getRecipe()->getRecipeID(), 1);
    // Recipe 2 does exist for this material, so a lookup by product alone would follow it. The
    // closed switch 999 has to keep the page on recipe 1.
    page->touchMaterialRow(2);
    EXPECT_EQ(page->getRecipe()->getRecipeID(), 1);
    // Refused taps must leave no entry either, or the next step back would return to the same
    // recipe instead of closing.
    EXPECT_EQ(page->getHistorySize(), 0u);
}

// ---------------------------------------------------------------- leaving

TEST_F(ItemCreateDetailTest, TheReturnButtonAfterACraftQueuesNothing) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 20);
    recipe(7, 20, 200, "20:101:1");
    auto* page = open<ItemCreateDetailScene>(7);
    page->touchCreateButton();
    // The craft has changed only the local stores so far; this flag is what makes leaving the
    // window queue the request.
    ASSERT_TRUE(page->isQueueOnLeave());
    Node* back = page->getObjectByTag(page->getBaseLayer() + 1, ItemCreateDetailBaseScene::RETURN_TAG);
    ASSERT_NE(back, nullptr);
    const Rect box = back->getBoundingBox();
    // The node's box is in the engine's coordinates with y up, while tap() takes a UI point, so
    // the middle of the box is converted first.
    tap(page, Director::getInstance()->convertToUI(Vec2(box.getMidX(), box.getMidY())));
    // The return button clears the flag before the window goes, which is why nothing is in the
    // queue once the screen below is back.
    EXPECT_FALSE(page->isQueueOnLeave());
    ASSERT_TRUE(backOnUnder());
    EXPECT_EQ(queued("cU5i9BmL"), 0u);
}

TEST_F(ItemCreateDetailTest, TheBackKeyAfterACraftQueuesOneCraftingRequest) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 20);
    recipe(7, 20, 200, "20:101:1");
    auto* page = open<ItemCreateDetailScene>(7);
    page->touchCreateButton();
    // The back key closes the window with the flag still set, so the craft is queued on the way
    // out, and only once.
    page->onTouchAndroidBackKey();
    ASSERT_TRUE(backOnUnder());
    EXPECT_EQ(queued("cU5i9BmL"), 1u);
}

TEST_F(ItemCreateDetailTest, ANoticeOverTheWindowIsNotALeaving) {
    TV2_REQUIRE_GL();
    itemFrames();
    own(101, 20);
    recipe(7, 20, 200, "20:101:1,20:105:1");
    own(105, 20);
    auto* page = open<ItemCreateDetailScene>(7);
    page->touchCreateButton();
    page->touchMaterialRow(1);  // no recipe makes 105: a notice
    ASSERT_NE(over<NoticeScene>(), nullptr);
    // The notice covers the window while the flag from the craft is set. Being covered must not
    // count as leaving, or the request would go into the queue while the player can still craft
    // here.
    EXPECT_EQ(queued("cU5i9BmL"), 0u);
}

TEST_F(ItemCreateDetailTest, AFullBoxOpensItsDialogQueuesThePendingCraftsAndCraftsNothing) {
    TV2_REQUIRE_GL();
    itemFrames();
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    auto* lv = new TeamLvMst();
    lv->setLv(1);
    lv->setUnitCnt(100);
    // One frame and no extension leave room for a single stack, and the stack of 101 added below
    // fills it.
    lv->setItemFrame(1);
    lv->setSphereCnt(5);
    lv->setArmsCnt(3);
    TeamLvMstList::shared()->addObject(1, lv);
    UserTeamInfo::shared()->setLv(1);
    UserTeamInfo::shared()->setExtItemFrame(0);
    own(101, 20);
    // This result of another recipe is waiting from before. It is the reason a request is queued
    // at once, although the touch below crafts nothing.
    ItemCreateResultInfoList::shared()->add(5, 2);
    recipe(7, 20, 200, "20:101:1");
    auto* page = open<ItemCreateDetailScene>(7);
    page->touchCreateButton();
    // The full box is found before anything is taken: the materials stay at 20 and recipe 7 gets
    // no result entry.
    EXPECT_EQ(owned(101), 20);
    EXPECT_FALSE(ItemCreateResultInfoList::shared()->containsKey(7));
    EXPECT_EQ(queued("cU5i9BmL"), 1u);
    // The TearDown of this class does not empty this list, and a leftover limit of one frame could
    // make the box look full in a later test.
    TeamLvMstList::shared()->removeAllObjects();
}

// ---------------------------------------------------------------- arms

TEST_F(ItemCreateDetailTest, AnArmsCraftRefusedByTheServerIsTakenOutOfTheResultList) {
    TV2_REQUIRE_GL();
    itemFrames();
    recipe(12, 11, 900, "20:101:1");
    own(101, 3);
    // An entry of another recipe is present so that the test can tell taking out one result from
    // emptying the whole list.
    ItemCreateResultInfoList::shared()->add(4, 1);
    auto* page = open<ArmsCreateDetailScene>(12);
    page->confirmAnswerYes(0);
    // The result is entered when the player says yes, ahead of the reply, so a refusal has
    // something to take back.
    ASSERT_TRUE(ItemCreateResultInfoList::shared()->containsKey(12));
    // The message left here plays the part of a refusal, and checkConnectResult() reads it as the
    // outcome of the request.
    MessageState::shared()->setMessage("refused");
    MessageState::shared()->setCmd(0);
    EXPECT_FALSE(page->checkConnectResult());
    EXPECT_FALSE(ItemCreateResultInfoList::shared()->containsKey(12));
    EXPECT_TRUE(ItemCreateResultInfoList::shared()->containsKey(4));
    // A refused craft may cost nothing, so all three pieces must still be there.
    EXPECT_EQ(owned(101), 3);
    EXPECT_FALSE(page->isReplyPending());
}

TEST_F(ItemCreateDetailTest, AnArmsCraftTheServerTakesEmptiesTheListAndShowsTheNewCount) {
    TV2_REQUIRE_GL();
    itemFrames();
    recipe(12, 11, 900, "20:101:1");
    own(101, 3);
    auto* page = open<ArmsCreateDetailScene>(12);
    EXPECT_TRUE(page->getCreateButton()->getIsEnable());
    page->startCreateItem();
    // Starting the craft only leads to the question; the request goes out with the yes, and the
    // reply is pending from then on.
    EXPECT_FALSE(page->isReplyPending());
    page->confirmAnswerYes(0);
    EXPECT_TRUE(page->isReplyPending());
    // Sent at once, not queued for the step scene.
    ASSERT_NE(HttpConnector::shared()->getRequest(), nullptr);
    EXPECT_EQ(HttpConnector::shared()->getRequest()->getRequestID(), "2Y1QDBAF");
    EXPECT_EQ(queued("2Y1QDBAF"), 0u);
    ASSERT_EQ(ItemCreateResultInfoList::shared()->getObject(12)->getItemNum(), 1);
    // No message has been set this time, so the reply counts as accepted. The whole result list is
    // emptied then, while a refusal removes just its own entry.
    EXPECT_TRUE(page->checkConnectResult());
    EXPECT_EQ(ItemCreateResultInfoList::shared()->getCount(), 0);
    // The new count must not be read from the result list, which is already empty at this point.
    EXPECT_EQ(text(page->getPossessionLabel()), "1");
    EXPECT_FALSE(page->isReplyPending());
}

class ArmsWindowTest : public ItemCreateDetailTest {
protected:
    // The two arms rows differ only in their id and their second number, 1 and 2. The player gets
    // an entry for summoner 1 alone, so recipe 12 makes arms for someone the player has and recipe
    // 13 for someone the player lacks.
    void SetUp() override {
        ItemCreateDetailTest::SetUp();
        tv2test::addArmsRow({501, 1, 10, 1, {100, 200}, {50, 90}, {30, 60}, {20, 40}});
        tv2test::addArmsRow({502, 2, 10, 1, {100, 200}, {50, 90}, {30, 60}, {20, 40}});
        tv2test::addUserArms("worn", 501, 1);
        auto* image = new ArmsImageMst();
        image->setArmsID(501);
        image->setImgThum("summoner_thum.png");
        ArmsImageMstList::shared()->addObject(image);
        tv2test::addSummonerEntry(1, 1, "worn");  // the hero only
        recipe(12, 11, 501, "20:101:1");
        recipe(13, 11, 502, "20:101:1");
    }
};

TEST_F(ArmsWindowTest, TheHerosArmsShowTheHerosPicture) {
    TV2_REQUIRE_GL();
    itemFrames();
    // Arms 501 go with summoner 1, who is present and has an image row, so the picture can be
    // built.
    EXPECT_NE(open<ArmsCreateDetailScene>(12)->getSummonerPicture(), nullptr);
}

TEST_F(ArmsWindowTest, ArmsOfASummonerThePlayerHasNotShowNoPicture) {
    TV2_REQUIRE_GL();
    itemFrames();
    // The window must still open for such arms; it simply goes without the picture, and callers of
    // getSummonerPicture() have to expect null.
    EXPECT_EQ(open<ArmsCreateDetailScene>(13)->getSummonerPicture(), nullptr);
}

}  // namespace
