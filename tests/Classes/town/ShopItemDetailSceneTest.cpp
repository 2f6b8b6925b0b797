// The purchase pop-up and its result against the loopback server: the count
// bound of each shop, the shortage notice, the two requests and what they
// carry, a refusal, a no, and the way back to the list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameSwitches.h"
#include "master/CounterMst.h"
#include "master/SystemMst.h"
#include "master/ExchangeShopItemMst.h"
#include "master/ItemMst.h"
#include "player/UserCounterInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "scene/ConfirmScene.h"
#include "scene/PossessionLimitOverScene.h"
#include "ui/TextManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "town/ShopItemDetailScene.h"
#include "town/ShopItemListScene.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "core/TouchInput.h"
#include "scene/SceneManager.h"
#include "ui/GameSprite.h"

using namespace engine;

namespace {

// The shop type decides which request goes out: type 90 is paid in gems and sends the first, type
// 30 is paid in zod and sends the second.
const char* const kShopUse = "xe8tiSf4";
const char* const kExchange = "K9uptv50";

// A good for summoner 1 whose info names item 500, the one SetUp defines. The price type doubles
// as the shop type, and a counter of 0 means no purchase limit.
tExchangeShopItemMst good(int id, int shopType, int price, int counter = 0) {
    tExchangeShopItemMst g;
    g.setShopItemID(id);
    g.setCharaID(1);
    g.setPriceType(shopType);
    g.setExtraInt1(price);
    g.setName("Good " + std::to_string(id));
    g.setInfo("20:500:1");
    g.setCounterID(counter);
    return g;
}

// Records how often a counter has been used and, unless the cap is negative, the most it allows. A
// cap of -1 leaves the counter without a master row, which is how a test gets one with no limit.
void counter(int id, int count, int cap) {
    auto* held = new UserCounterInfo();
    held->setCounterID(id);
    held->setCount(count);
    UserCounterInfoList::shared()->addObject(id, held);
    if (cap < 0) return;
    auto* row = new CounterMst();
    row->setCounterID(id);
    row->setMaxCount(cap);
    CounterMstList::shared()->addObject(id, row);
}

// Carries a purchase in two stages: open() brings up the list and the pop-up over it, and buyYes()
// goes on through the question to the request. Tests then look at the request, the result or the
// way back. What the stores hold must be set before open(), since the pop-up's slider range
// depends on it.
class ShopDetailTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        TextManager::shared()->addLines({"DURIVIZ_SHOP_SHORTAGE_DIA_TEXT,Not enough gems",
                                         "DURIVIZ_SHOP_BUY_DIA_CONFIRM_TEXT,Buy?", "DURIVIZ_SHOP_BUY_ZOD_CONFIRM_TEXT,Buy?",
                                         "DURIVIZ_SHOP_ITEM_RESULT_TITLE,Bought",
                                         "DURIVIZ_SHOP_ITEM_RESULT_MESSAGE,You got it"});
        auto* item = new ItemMst();
        item->setItemID(500);
        item->setName("Potion");
        ItemMstList::shared()->addObject(500, item);
    }
    void TearDown() override {
        // The list scene is let go before the tables its rows came from are emptied.
        list.reset();
        ItemMstList::shared()->removeAllObjects();
        ExchangeShopItemMstList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        CounterMstList::shared()->removeAllObjects();
        UserDiamondInfoList::shared()->removeAllObjects();
        UserPointInfoList::shared()->removeAllObjects();
        // Requests left in the shared queue must not travel with those of the next test.
        ConnectRequestList::shared()->removeAllObjects();
        SceneServerFixture::TearDown();
    }
    static void holdDiamonds(int count) {
        UserDiamondInfoList::shared()->removeAllObjects();
        auto* held = new UserDiamondInfo();
        held->setCount(count);
        UserDiamondInfoList::shared()->addObject(held);
    }
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    ShopItemDetailScene* detail() const { return dynamic_cast<ShopItemDetailScene*>(director()->getRunningScene()); }
    // The list of the good's shop, and the good's pop-up over it.
    ShopItemDetailScene* open(const tExchangeShopItemMst& g) {
        // The good is filed under its shop type, the same key the list scene is built with, and
        // has to be there before the list is shown.
        ExchangeShopItemMstList::shared()->addObject(g.getPriceType(), g);
        list = RefPtr<ShopItemListScene>(new ShopItemListScene(g.getPriceType()));
        show(list.get());
        EXPECT_TRUE(pumpUntil([&] { return list->isInitialized(); }));
        // Despite its name this is the tap on a row, and it opens the pop-up for the good passed
        // in.
        list->touchSphereExtShop(g);
        // The pop-up is checked through the running scene, so this waits for the scene change as
        // well as for its initialisation.
        EXPECT_TRUE(pumpUntil([&] { return detail() && detail()->isInitialized(); }));
        return detail();
    }
    // Buy the count, yes to the question, and wait for the request.
    void buyYes(ShopItemDetailScene* scene, int count, size_t received) {
        // The last argument is the server's total so far, not the number of new requests: a second
        // purchase in the same test passes 2.
        scene->getSlider()->setNowValue(static_cast<float>(count));
        // buy() returns the button's handler and the second pair of brackets runs it, as a press
        // would. A failed ASSERT below leaves this helper alone, and the calling test goes on.
        scene->buy()();
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
        EXPECT_EQ(confirm()->getDialogID(), ShopItemDetailScene::CONFIRM_BUY);
        confirm()->answerYes();
        ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == received; }));
    }
    // Keeps the list alive while the pop-up runs, and is what tests compare the running scene with
    // after the way back.
    RefPtr<ShopItemListScene> list;
};

TEST_F(ShopDetailTest, TheCountBoundOfEachShop) {
    // Counter 7 has 5 - 2 = 3 purchases left and counter 8 has none.
    counter(7, 2, 5);
    counter(8, 5, 5);
    counter(9, 4, -1);  // held, without a row: no cap
    // In shop 30 the zod held divides by the price, so 1000 / 300 gives 3 and 299 / 300 gives 0.
    // Shop 90 ignores zod and stops at 99. A counter lowers either bound: 1000 / 10 would allow
    // 100, but counter 7 leaves 3. A price of 0 gives 0, and a counter nobody knows, 77, changes
    // nothing.
    const struct {
        int shop, price, counter;
        long long zod;
        int max;
    } cases[] = {
        {30, 300, 0, 1000, 3},  {30, 300, 0, 299, 0}, {30, 0, 0, 1000, 0},  {90, 50, 0, 0, 99},
        {90, 50, 7, 0, 3},      {90, 50, 8, 0, 0},    {90, 50, 9, 0, 99},   {90, 0, 0, 0, 0},
        {30, 10, 7, 1000, 3},   {90, 50, 77, 0, 99},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShopItemDetailScene::purchaseMax(good(1, c.shop, c.price, c.counter), c.shop, c.zod), c.max)
            << c.shop << " " << c.price << " " << c.counter << " " << c.zod;
}

// One zod purchase from the pop-up to the list again, with the layers checked at each stage: list
// hidden under the pop-up, pop-up hidden under the result, list back at the end.
TEST_F(ShopDetailTest, AZodPurchaseSendsOneExchangeThenTheResultClosesBackToTheList) {
    server.reply(kExchange, emptyReplyFor(kExchange));
    // The amount is set through the list, after a row of the ZOD type has been put in it.
    auto* zod = new UserPointInfo();
    zod->setCommonType(UserPointInfoList::ZOD);
    UserPointInfoList::shared()->addObject(zod);
    UserPointInfoList::shared()->setZod(1000);
    ShopItemDetailScene* scene = open(good(11, 30, 300));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getMySceneID(), 3411);
    EXPECT_FLOAT_EQ(scene->getSlider()->getMaxValue(), 3);
    // The list rests unseen under the window and its mask.
    LayerManager* layers = LayerManager::getInstance();
    EXPECT_FALSE(layers->get(ShopItemListScene::LIST_LAYER)->isVisible());
    EXPECT_TRUE(layers->get(ShopItemDetailScene::WINDOW_LAYER)->isVisible());
    buyYes(scene, 2, 1);
    const auto sent = server.received().back();
    EXPECT_EQ(sent.requestId, kExchange);
    auto target = sent.group("ecLN6Hd4");
    ASSERT_EQ(target.size(), 1u);
    // The good's id and the count chosen on the slider, not the price.
    EXPECT_EQ(target[0]["2Sx1IpVz"].to_str(), "11");
    EXPECT_EQ(target[0]["tRJ6uUD2"].to_str(), "2");
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<ShopItemResultScene*>(director()->getRunningScene()); }));
    // The pop-up is still there beneath the result and has moved on to its result step.
    EXPECT_EQ(scene->getStep(), ShopItemDetailScene::STEP_RESULT);
    // And the window under the result.
    EXPECT_FALSE(layers->get(ShopItemDetailScene::WINDOW_LAYER)->isVisible());
    // Taken before the result closes, so that a higher number afterwards can come from the return
    // alone.
    const int builds = list->getListBuildCount();
    static_cast<ShopItemResultScene*>(director()->getRunningScene())->touchOk();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
    EXPECT_GT(list->getListBuildCount(), builds) << "the list shows the new counts";
    EXPECT_TRUE(layers->get(ShopItemListScene::LIST_LAYER)->isVisible()) << "the list shows again";
}

// The OK answers a finger through the engine's touch dispatch, as on a
// phone, and a touch on the mask around the window leaves the result up.
TEST_F(ShopDetailTest, AFingerOnTheResultsOkClosesItTwiceInARow) {
    // One scripted reply serves both rounds; the test goes through the whole purchase twice to
    // show that the second result closes as well as the first.
    server.reply(kExchange, emptyReplyFor(kExchange));
    auto* zod = new UserPointInfo();
    zod->setCommonType(UserPointInfoList::ZOD);
    UserPointInfoList::shared()->addObject(zod);
    UserPointInfoList::shared()->setZod(1000);
    // A finger down and up at one point, given in frame coordinates with y counted from the top.
    const auto tapFrame = [](const Vec2& at) {
        TouchInput::getInstance()->begin(at);
        TouchInput::getInstance()->end(at);
    };
    for (size_t round = 1; round <= 2; ++round) {
        ShopItemDetailScene* scene = open(good(11, 30, 300));
        ASSERT_NE(scene, nullptr) << round;
        buyYes(scene, 1, round);
        ShopItemResultScene* result = nullptr;
        // The result must be initialised and the scene switch over before a touch is sent, or the
        // touch could land during the change.
        ASSERT_TRUE(pumpUntil([&] {
            result = dynamic_cast<ShopItemResultScene*>(director()->getRunningScene());
            return result && result->isInitialized() && !SceneManager::getInstance()->isSwitching();
        })) << round;
        stepFrames(30);
        // A point near the corner, on the mask and outside the window. The frames after it give a
        // wrong close time to happen.
        tapFrame(Vec2(20, 20));
        stepFrames(10);
        ASSERT_EQ(director()->getRunningScene(), result) << "a touch outside the window closed the result";
        SpriteButton* ok = result->getOkButton();
        ASSERT_NE(ok, nullptr);
        GameSprite* face = ok->getPressedSprite();
        ASSERT_TRUE(face && face->getParent());
        // The box is in the coordinates of the sprite's parent, so it is the parent that converts
        // its middle to world space.
        const Rect box = face->getBoundingBox();
        const Vec2 world = face->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
        const float frameHeight = director()->getOpenGLView()->getFrameSize().height;
        // World y counts from the bottom and touch y from the top, so it is turned over: in a
        // frame 960 high, a world y of 200 becomes 760. Nothing is scaled, so the frame and the
        // world must be the same size.
        tapFrame(Vec2(world.x, frameHeight - world.y));
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }))
            << "round " << round << ": the OK's touch did not close the result";
    }
    EXPECT_EQ(server.receivedCount(), 2u);
}

// Buys the same good twice to show that each request has its own records. Targets left from the
// first purchase would make the second round find two.
TEST_F(ShopDetailTest, DiaPurchasesEachSendTheUseRecordAndOneTarget) {
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    holdDiamonds(1000);
    const tExchangeShopItemMst g = good(12, 90, 50);
    for (int round = 1; round <= 2; ++round) {
        ShopItemDetailScene* scene = open(g);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getMySceneID(), 3401);
        EXPECT_FLOAT_EQ(scene->getSlider()->getMaxValue(), 99);
        buyYes(scene, 3, static_cast<size_t>(round));
        const auto sent = server.received().back();
        EXPECT_EQ(sent.requestId, kShopUse);
        auto use = sent.group("32ibWjFG");
        ASSERT_EQ(use.size(), 1u);
        EXPECT_EQ(use[0]["60IsqxDt"].to_str(), "2");
        // The price of the whole count: 3 at 50 gems each.
        EXPECT_EQ(use[0]["03UGMHxF"].to_str(), "150");
        EXPECT_EQ(use[0]["5gXxT7LZ"].to_str(), "0");
        EXPECT_EQ(use[0]["chi8BwY9"].to_str(), "20");
        auto targets = sent.group("8Z2NQrx1");
        ASSERT_EQ(targets.size(), 1u) << "round " << round;
        EXPECT_EQ(targets[0]["mnZ5K4Ii"].to_str(), "3");
        EXPECT_EQ(targets[0]["wJsB35iH"].to_str(), "3");
        // The gem purchase carries the same exchange record as a zod purchase, next to the use
        // record and inside one request.
        auto exchange = sent.group("ecLN6Hd4");
        ASSERT_EQ(exchange.size(), 1u);
        EXPECT_EQ(exchange[0]["2Sx1IpVz"].to_str(), "12");
        EXPECT_EQ(exchange[0]["tRJ6uUD2"].to_str(), "3");
        ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<ShopItemResultScene*>(director()->getRunningScene()); }));
        static_cast<ShopItemResultScene*>(director()->getRunningScene())->touchOk();
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
        // open() files the good again in the next round, so the list is emptied to keep it there
        // once.
        ExchangeShopItemMstList::shared()->removeAllObjects();
    }
}

// Three at 50 cost 150, one more than the gems held. The notice must come in place of the
// question.
TEST_F(ShopDetailTest, DiamondsShortOfTheTotalSayHowAndSendNothing) {
    holdDiamonds(149);
    ShopItemDetailScene* scene = open(good(13, 90, 50));
    ASSERT_NE(scene, nullptr);
    scene->getSlider()->setNowValue(3);
    scene->buy()();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Not enough gems");
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(ShopDetailTest, NoLeavesThePopUpChoosing) {
    holdDiamonds(1000);
    ShopItemDetailScene* scene = open(good(14, 90, 50));
    ASSERT_NE(scene, nullptr);
    // The slider is left where the pop-up put it; the count does not matter here, as the answer is
    // no.
    scene->buy()();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    confirm()->answerNo();
    ASSERT_TRUE(pumpUntil([&] { return detail() == scene; }));
    // Time for a stray request to arrive, so that the zero below means something.
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(scene->getStep(), ShopItemDetailScene::STEP_IDLE);
    EXPECT_EQ(server.receivedCount(), 0u);
}

// After a refusal the purchase counts as sent, so a second press of buy must not ask or send
// again. Return still has to work, or the player would be stuck in the pop-up.
TEST_F(ShopDetailTest, ARefusalLeavesThePopUpSentWhereOnlyReturnActs) {
    server.reply(kShopUse, refusalFor(kShopUse));
    holdDiamonds(1000);
    ShopItemDetailScene* scene = open(good(15, 90, 50));
    ASSERT_NE(scene, nullptr);
    buyYes(scene, 1, 1);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    // The refusal's notice covers the pop-up and has to be closed before the pop-up runs again.
    notice()->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] { return detail() == scene; }));
    EXPECT_EQ(scene->getStep(), ShopItemDetailScene::STEP_SENT);
    scene->buy()();
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(server.receivedCount(), 1u);
    scene->cansel()();
    ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
}

// Two ways to a bound of 0: a counter used 5 times out of 5, and a price of 0. Both turn the
// slider off and make buy do nothing at all, with neither question nor notice.
TEST_F(ShopDetailTest, ASoldOutOrFreeGoodCannotBeBought) {
    holdDiamonds(1000);
    counter(8, 5, 5);
    for (const tExchangeShopItemMst& g : {good(16, 90, 50, 8), good(17, 90, 0)}) {
        ShopItemDetailScene* scene = open(g);
        ASSERT_NE(scene, nullptr);
        EXPECT_FALSE(scene->getSlider()->isEnabled()) << g.getShopItemID();
        scene->buy()();
        pumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(confirm(), nullptr);
        EXPECT_EQ(notice(), nullptr);
        scene->cansel()();
        ASSERT_TRUE(pumpUntil([&] { return director()->getRunningScene() == list.get(); }));
        ExchangeShopItemMstList::shared()->removeAllObjects();
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

// With the item box full, buy must lead to the limit dialog before any question is asked, even
// though the gems would be enough.
TEST_F(ShopDetailTest, AFullItemBoxShowsItsDialogBackToTheShopAndSendsNothing) {
    holdDiamonds(1000);
    tv2test::openSwitch("SWITCH_ID_OPEN_DURIVIZ", 40);
    auto* row = new TeamLvMst();
    row->setLv(1);
    row->setUnitCnt(100);
    // Two item frames, which the two items below fill exactly.
    row->setItemFrame(2);
    row->setSphereCnt(5);
    row->setArmsCnt(3);
    TeamLvMstList::shared()->addObject(1, row);
    UserTeamInfo::shared()->setLv(1);
    for (int i = 0; i < 2; ++i) {
        auto* held = new UserItemInfo();
        held->setItemKind(20);
        // Different ids, so the items take a frame each and do not share one.
        held->setItemId(7000 + i);
        held->setSummonerId(1);
        held->setPossessionCnt(1);
        UserItemInfoList::shared()->addObject(held);
    }
    ShopItemDetailScene* scene = open(good(18, 90, 50));
    ASSERT_NE(scene, nullptr);
    scene->buy()();
    ASSERT_TRUE(pumpUntil([&] { return dynamic_cast<PossessionLimitOverScene*>(director()->getRunningScene()); }));
    auto* dialog = static_cast<PossessionLimitOverScene*>(director()->getRunningScene());
    EXPECT_EQ(dialog->getParam().kind, PossessionLimitOverScene::ITEM);
    // The dialog returns to the gem shop's list, scene 3400, and not to the pop-up.
    EXPECT_EQ(dialog->getParam().backSceneId, 3400);
    EXPECT_EQ(confirm(), nullptr);
    EXPECT_EQ(server.receivedCount(), 0u);
    // This fixture's TearDown does not empty these two lists, so the test does it itself.
    UserItemInfoList::shared()->removeAllObjects();
    TeamLvMstList::shared()->removeAllObjects();
}

}  // namespace
