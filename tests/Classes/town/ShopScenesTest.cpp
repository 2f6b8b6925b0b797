// The shop top and a shop's item list over goods, switches and stores
// written here: the top's buttons and new icons, the rows the current
// summoner sees, their counts, the seen report, the scroll rule and the
// rebuild on return.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "GameSwitches.h"
#include "base/AutoreleasePool.h"
#include "lib/cri/FileManager.h"
#include "master/ExchangeShopItemMst.h"
#include "master/ItemMst.h"
#include "master/LibraryMst.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "protocol/BaseRequest.h"
#include "protocol/ConnectRequestList.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "town/ShopItemDetailScene.h"
#include "town/ShopItemListScene.h"
#include "town/ShopTopScene.h"
#include "town/TownScenes.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

// Switch ids written for these tests. An off switch marks a good as not yet seen and an on switch
// as seen. Two of them are off so that a report can be traced to the good it came from.
constexpr int kOff = 9101;
constexpr int kOn = 9102;
constexpr int kOff2 = 9103;

// An empty scene that carries nothing but an id. It stands at the far end of the top's exits, the
// extension shop and the town.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

// Packs the layouts for the shop top and the item list, then lets each test write its own goods,
// holdings and switches before opening a scene. Goods must be in place before openTop() or
// openShop(), because icons, rows and the seen report come from what the stores hold at that
// moment.
class ShopTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        // The factories for the shops are real; these two ids get bare scenes, so leaving the top
        // needs nothing of the places it leads to.
        for (int id : {3001, 30000})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        tv2test::defineSwitch(kOff, false);
        tv2test::defineSwitch(kOff2, false);
        tv2test::defineSwitch(kOn, true);
        useFrames();
        addFrames({"txt_new.png", "btn_large1.png", "btn_large2.png", "btn_large_label_purchase_diamond.png",
                   "btn_large_label_purchase_zod.png", "btn_large_label_extension.png", "shop_icon_diamond.png",
                   "shop_icon_zod.png", "shop_icon_extension.png", "diamond.png", "zod.png",
                   "txt_possessionnumber_l.png"});
        // Rows 150 high in a 600-high area: four fit.
        world.pack("shop.cpk",
                   {{ShopTopScene::LAYOUT,
                     unittest::joinLines({"300,200,264,112,0,btn_1", "300,340,264,112,0,btn_2",
                                          "300,480,264,112,0,btn_3", "20,700,600,100,0,balloon"}),
                     "", ""},
                    {ShopItemListScene::LAYOUT,
                     unittest::joinLines({"0,200,640,600,0,clip_area", "0,200,640,600,0,scroll_area",
                                          "620,200,10,600,0,scroll_bar", "20,200,600,150,0,frame_window",
                                          "20,200,600,140,0,background", "40,220,32,32,0,stone_icon",
                                          "40,260,68,68,0,icon", "80,220,100,30,20,text_requeated",
                                          "200,220,300,30,20,text_title", "200,255,380,2,0,frame_division_line",
                                          "420,300,64,32,0,image_have", "200,260,300,40,16,text_explanation",
                                          "580,300,0,0,0,text_numpos"}),
                     "", ""}});
        FileManager::shared()->bindCpkAndWait("shop.cpk");
        // A row takes its explanation from the item its good contains, so every item id used by
        // the tests has a text of its own to recognise it by.
        for (int id : {500, 501, 502}) {
            auto* item = new ItemMst();
            item->setItemID(id);
            item->setName("Item " + std::to_string(id));
            ItemMstList::shared()->addObject(id, item);
            auto* text = new ItemExplainMst();
            text->setItemID(id);
            text->setExplainShort("Heals " + std::to_string(id));
            ItemExplainMstList::shared()->addObject(id, text);
        }
    }
    void TearDown() override {
        // Both scenes are released before the tables behind them are emptied.
        top.reset();
        shop.reset();
        ExchangeShopItemMstList::shared()->removeAllObjects();
        NaviCharaMstList::shared()->removeAllObjects();
        ItemMstList::shared()->removeAllObjects();
        ItemExplainMstList::shared()->removeAllObjects();
        UserItemInfoList::shared()->removeAllObjects();
        ConnectRequestList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        UserState::shared()->setFunctionType(1);
        // Objects waiting in the pool are released here, before the base fixture takes its own
        // parts down.
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // A good of item id; switch 0 leaves the switch text empty.
    static void good(int shopType, int id, int chara, int order, int itemId, int seenSwitch) {
        // Goods of one shop share a key, so repeated calls add rows under it. The info text says
        // which item is sold, so good 3 may well sell item 501: tests compare good ids for the
        // order and item ids for counts and texts.
        tExchangeShopItemMst g;
        g.setShopItemID(id);
        g.setCharaID(chara);
        g.setPriceType(shopType);
        g.setExtraInt1(300);
        g.setName("Good " + std::to_string(id));
        g.setDispOrder(order);
        g.setInfo("20:" + std::to_string(itemId) + ":1");
        if (seenSwitch != 0) g.setOpenSwitchText(std::to_string(seenSwitch));
        ExchangeShopItemMstList::shared()->addObject(shopType, g);
    }
    // Sets the count and does not add to it: an item already held keeps its row and takes the new
    // number, so hold(500, 2) followed by hold(500, 3) leaves 3.
    static void hold(int itemId, int count) {
        UserItemInfo* held = UserItemInfoList::shared()->getObject(20, itemId);
        if (!held) {
            held = new UserItemInfo();
            held->setItemKind(20);
            held->setItemId(itemId);
            held->setSummonerId(1);
            UserItemInfoList::shared()->addObject(held);
        }
        held->setPossessionCnt(count);
    }
    // Puts up a new top and waits until it is ready and the switch to it has ended. The reference
    // to the earlier top is dropped, so pointers from a previous call must not be used afterwards.
    ShopTopScene* openTop() {
        top = RefPtr<ShopTopScene>(new ShopTopScene());
        show(top.get());
        EXPECT_TRUE(stepUntil([&] { return top->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return top.get();
    }
    ShopItemListScene* openShop(int type) {
        shop = RefPtr<ShopItemListScene>(new ShopItemListScene(type));
        show(shop.get());
        EXPECT_TRUE(stepUntil([&] { return shop->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return shop.get();
    }
    // The director needs runScene() for the first scene and replaceScene() once one is running, so
    // tests may open several scenes in a row.
    void show(Scene* scene) {
        if (running()) director()->replaceScene(scene);
        else runScene(scene);
        stepFrames(1);
    }
    // The ids in the order the rows are shown, which checks filter and sorting in a single
    // comparison.
    static std::vector<int> idsOf(const ShopItemListScene* list) {
        std::vector<int> out;
        for (const auto& row : list->getRows()) out.push_back(row.good.getShopItemID());
        return out;
    }
    RefPtr<ShopTopScene> top;
    RefPtr<ShopItemListScene> shop;
};

// The top's new icon looks at the goods of both summoners, while the list and its report look at
// the current one's. The gem shop therefore lights up for summoner 2's good, yet a visit as
// summoner 1 shows no rows, reports nothing and leaves the icon on.
TEST_F(ShopTest, AnUnseenDiaGoodOfTheOtherSummonerLightsTheFirstButtonAndStaysAfterAVisit) {
    good(90, 1, 2, 1, 500, kOff);
    // A seen good in the zod shop, to show that having goods does not light the second button.
    good(30, 2, 1, 1, 500, kOn);
    ShopTopScene* scene = openTop();
    for (int n = 1; n <= 3; ++n) EXPECT_NE(scene->getButton(n), nullptr) << n;
    EXPECT_NE(scene->getButtonNewIcon(1), nullptr);
    EXPECT_EQ(scene->getButtonNewIcon(2), nullptr);
    EXPECT_EQ(scene->getButtonNewIcon(3), nullptr);
    // The visit queues a report of this summoner's goods only; the switch
    // stays off and the badge with it.
    ShopItemListScene* list = openShop(90);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_NE(openTop()->getButtonNewIcon(1), nullptr);
}

TEST_F(ShopTest, TheButtonsOpenTheShopsAndTheExtensionsAndBackFadesToTheTown) {
    const struct {
        int button;
        int scene;
    } cases[] = {{1, 3400}, {2, 3410}, {3, 3001}};
    for (const auto& c : cases) {
        ShopTopScene* scene = openTop();
        if (c.button == 1) scene->touchButton1();
        else if (c.button == 2) scene->touchButton2();
        else scene->touchButton3();
        ASSERT_NE(scene->getChangecSceneInstance(), nullptr) << c.button;
        EXPECT_EQ(scene->getChangecSceneInstance()->getMySceneID(), c.scene);
        // Each round ends with its top and the pooled objects released, so the next button starts
        // from a fresh scene.
        top.reset();
        AutoreleasePool::getInstance()->clear();
    }
    ShopTopScene* scene = openTop();
    EXPECT_TRUE(scene->touchBackPressed());
    // Back is followed to the scene that actually runs, across the fade, where the buttons above
    // are checked by the scene they prepared.
    EXPECT_TRUE(stepUntil([&] { return dynamic_cast<Target*>(running()) != nullptr; }));
    EXPECT_EQ(static_cast<GameScene*>(running())->getMySceneID(), 30000);
}

// Good 2 belongs to the other summoner and good 5 to the other shop, so both drop out. The rest
// sort by display order 1, 2, 3, which gives ids 3, 4, 1 and not the order they were added in.
TEST_F(ShopTest, RowsAreTheSummonersGoodsByDisplayOrderWithTheirCounts) {
    good(30, 1, 1, 3, 500, kOn);
    good(30, 2, 2, 1, 500, kOn);
    good(30, 3, 1, 1, 501, kOn);
    good(30, 4, 1, 2, 502, kOn);
    good(90, 5, 1, 0, 500, kOn);
    // One count on each side of the limit, and none for item 502, whose row must show 0.
    hold(500, 999);
    hold(501, 1000);
    ShopItemListScene* list = openShop(30);
    EXPECT_EQ(list->getMySceneID(), 3410);
    ASSERT_EQ(idsOf(list), (std::vector<int>{3, 4, 1}));
    const auto& rows = list->getRows();
    EXPECT_EQ(rows[0].countText, "999+");
    EXPECT_EQ(rows[1].countText, "0");
    EXPECT_EQ(rows[2].countText, "999");
    EXPECT_EQ(rows[0].explanation, "Heals 501");
    // Rows are 150 high, so the third starts at 2 * 150 = 300. Three rows make 450, which fits in
    // the area of 600.
    EXPECT_FLOAT_EQ(rows[2].offset.y, 300);
    // Fits: no shift, no bar.
    EXPECT_FALSE(list->isScrolling());
    for (const auto& row : rows) EXPECT_FLOAT_EQ(row.offset.x, 0);
    EXPECT_EQ(list->getLayer(ShopItemListScene::LIST_LAYER)->getScrollBar(), nullptr);
}

// 999 is still written out; 1000 is the first count to get the plus.
TEST_F(ShopTest, CountTextsStopAtNineHundredNinetyNine) {
    const struct {
        int count;
        const char* text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "999+"}, {123456, "999+"}};
    for (const auto& c : cases) EXPECT_EQ(ShopItemListScene::countText(c.count), c.text) << c.count;
}

// Five rows of 150 make 750, more than the 600 of the area, so the list scrolls, gets its bar and
// moves each row 6 to the left.
TEST_F(ShopTest, AListLongerThanTheAreaScrollsShiftedSixLeft) {
    for (int id = 1; id <= 5; ++id) good(90, id, 1, id, 500, kOn);
    ShopItemListScene* list = openShop(90);
    EXPECT_EQ(list->getMySceneID(), 3400);
    ASSERT_EQ(list->getRows().size(), 5u);
    EXPECT_TRUE(list->isScrolling());
    EXPECT_FLOAT_EQ(list->getTotalHeight(), 750);
    for (const auto& row : list->getRows()) EXPECT_FLOAT_EQ(row.offset.x, -6);
    EXPECT_NE(list->getLayer(ShopItemListScene::LIST_LAYER)->getScrollBar(), nullptr);
}

// Goods 4 and 5 hang on the second off switch, one for the other summoner and one in the other
// shop. If that switch turned up in the report, the filter would have let one of them through.
// Good 1 alone is both unseen and shown here.
TEST_F(ShopTest, OpeningAShopReportsItsUnseenGoodsOnceAndBadgesOnlyThem) {
    good(90, 1, 1, 1, 500, kOff);
    good(90, 2, 1, 2, 500, kOn);
    good(90, 3, 1, 3, 500, 0);  // empty: seen
    good(90, 4, 2, 4, 500, kOff2);
    good(30, 5, 1, 1, 500, kOff2);
    ShopItemListScene* list = openShop(90);
    EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), (std::vector<int>{kOff}));
    // The report is one queued request, whatever the number of goods on the list.
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    EXPECT_NE(ConnectRequestList::shared()->getObjectRequestID("udmD4IZ9"), nullptr);
    ASSERT_EQ(idsOf(list), (std::vector<int>{1, 2, 3}));
    // The badge is still drawn on this visit, although the report that the good was seen is
    // already queued.
    EXPECT_NE(list->getRows()[0].newIcon, nullptr);
    EXPECT_EQ(list->getRows()[1].newIcon, nullptr);
    EXPECT_EQ(list->getRows()[2].newIcon, nullptr);
}

// With nothing unseen, no request may be queued at all, not even one with an empty list.
TEST_F(ShopTest, ASeenShopQueuesNothing) {
    good(90, 1, 1, 1, 500, kOn);
    good(90, 2, 1, 2, 500, 0);
    openShop(90);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    EXPECT_TRUE(OpeUpdateSwitchInfo::shared()->getList().empty());
}

// Goes from a scrolled list into the pop-up and back, with a count changed in between. The list
// must be built again to show the new count, and must come back to the place the player left.
TEST_F(ShopTest, ReturningRebuildsTheCountsAtTheSameScrollPlace) {
    // Six rows make 900 in an area of 600, which leaves 300 to scroll, enough for the 200 used
    // below.
    for (int id = 1; id <= 6; ++id) good(90, id, 1, id, 500, kOn);
    hold(500, 2);
    ShopItemListScene* list = openShop(90);
    GameLayer* layer = list->getLayer(ShopItemListScene::LIST_LAYER);
    ASSERT_NE(layer, nullptr);
    layer->setScrollPosition(Vec2(0, 200));
    // The place is read back from the layer, and it must not be zero: an unscrolled list would
    // pass the comparisons at the end without proving anything.
    const Vec2 before = layer->getRealPosition();
    ASSERT_NE(before.y, 0) << "the layer did not scroll";
    // The tap keeps the place before the pop-up covers the list.
    list->touchSphereExtShop(list->getRows()[1].good);
    ASSERT_TRUE(stepUntil([&] {
        return dynamic_cast<ShopItemDetailScene*>(running()) && !SceneManager::getInstance()->isSwitching();
    }));
    auto* detail = static_cast<ShopItemDetailScene*>(running());
    EXPECT_EQ(detail->getMySceneID(), 3401);
    EXPECT_EQ(detail->getItem().getShopItemID(), 2);
    // Changed while the pop-up covers the list, as a purchase would do, so the old rows are out of
    // date when it returns.
    hold(500, 3);
    detail->cansel()();
    ASSERT_TRUE(stepUntil([&] { return running() == list && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    // Once on opening and once on return; a higher number would mean needless rebuilding.
    EXPECT_EQ(list->getListBuildCount(), 2);
    // All six goods sell item 500, so the first row is enough to show the new count.
    EXPECT_EQ(list->getRows().front().countText, "3");
    EXPECT_EQ(list->getSavedScroll(), before);
    EXPECT_EQ(layer->getRealPosition(), before);
}

TEST_F(ShopTest, ARowTapHandsItsGoodOver) {
    good(90, 7, 1, 1, 500, kOn);
    ShopItemListScene* list = openShop(90);
    ASSERT_EQ(list->getRows().size(), 1u);
    // Null before any tap, so the id found afterwards must come from the tap.
    EXPECT_EQ(list->getTouchedGood(), nullptr);
    list->touchSphereExtShop(list->getRows()[0].good);
    ASSERT_NE(list->getTouchedGood(), nullptr);
    EXPECT_EQ(list->getTouchedGood()->getShopItemID(), 7);
}

}  // namespace
