// The item sell pop-up against the loopback game server: the slider's range,
// its checks one confirmation at a time, the sale sent at once with the
// slider's count, the result and the close; a refusal keeps the pop-up open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/ParamList.h"
#include "item/ItemSellDetailScene.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/PointExchangeMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "scene/ConfirmScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/Slider.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// Replies are queued under this id, and the request that arrives is compared with it.
constexpr const char* kSell = "qDQerU74";
constexpr int kMaxZod = 100000;
// The price of one item, put into the exchange row; a sale of 3 brings 3 * 7 = 21.
constexpr int kPrice = 7;

const std::vector<std::string> kLayout = {
    "40,300,560,500,0,sell_detail_window", "0,0,640,0,0,item_frame_area", "60,320,100,100,0,item_thum",
    "180,330,400,40,24,item_name",         "180,380,100,30,0,cnt_cap",    "300,380,100,30,0,item_cnt",
    "60,440,520,80,20,item_desc",          "60,530,520,2,0,frame_division_line",
    "60,550,120,30,0,sell_cnt_cap",        "80,600,480,40,0,slider",      "60,660,120,30,0,sell_label",
    "200,660,30,30,0,sell_icon",           "240,660,200,30,24,sell_value", "80,720,200,60,0,sell_btn",
    "360,720,200,60,0,cancel_btn"};
const std::vector<std::string> kFrames = {
    "btn_middle1.png", "btn_middle2.png", "btn_middle_label_sale.png", "btn_middle_label_return.png",
    "btn_middle_label_yes.png", "btn_middle_label_no.png", "btn_middle_label_ok.png", "txt_possessionnumber_l.png",
    "c_label_orange17_itemsale.png", "c_label_orange26_acquisitionzod.png", "zod_icon_small.png",
    Slider::BAR_FRAME, Slider::KNOB_FRAME, Slider::BAR_FILL_FRAME, Slider::MINUS_FRAME, Slider::PLUS_FRAME};

std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Runs the pop-up over a landing screen. The server's replies are queued by each test, and two
// counters record how often the after-sale and cancel callbacks come.
class ItemSellDetailTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The skip can happen after the base is up but before the archive world and the texture
        // exist; TearDown tells the two cases apart.
        TV2_REQUIRE_GL();
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("itemselldetail.cpk", {{ItemSellDetailScene::LAYOUT, joinLines(kLayout), "", ""},
                                          {ItemSellDetailScene::LAYOUT_PARTS, "", "", ""}});
        FileManager::shared()->bindCpkAndWait("itemselldetail.cpk");
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The fixture keeps a plain pointer to the texture, so it takes a reference of its own,
        // given back in TearDown.
        image->retain();
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 40)),
                                                            name);
        // Each line is a key, a comma and the text; the tests compare dialog messages with these
        // texts.
        TextManager::shared()->addLines({"ITEM_SELL_ZOD_OVER,Zod over", "UNIT_SELL_CAUTION_DIALOG_TITLE,Caution",
                                         "ITEM_SELL_CAUTION_DIALOG,Sell it?", "ITEM_SELL_DIALOG,Sell them?",
                                         "ITEM_SELL_RESULT,Sold", "NUMBER,Number"});
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kMaxZod));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        // Starts far below the limit of 100000, so a small sale does not raise the question about
        // going over it.
        zod->setValue(1000);
        UserPointInfoList::shared()->addObject(zod);
    }
    void TearDown() override {
        // A skipped test has made none of these objects, so just the base is taken down.
        if (!IsSkipped()) {
            popup.reset();
            landing.reset();
            UserItemInfoList::shared()->removeAllObjects();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // Makes the master row, its price and the stack together. The price row is tied to the stack
    // by kind 20 and item id 101, so these numbers must change together. A caution of 1 makes the
    // pop-up ask one more question before the sale.
    UserItemInfo* item(int possession, int caution) {
        auto* row = new ItemMst();
        row->setItemID(101);
        row->setItemKind(1);
        row->setRare(1);
        // High enough for a stack of 10000 to stay in one frame.
        row->setFrameLimit(99999);
        row->setName("Potion");
        row->setCautionType(caution);
        ItemMstList::shared()->addObject(101, row);
        auto* price = new PointExchangeMst();
        price->setTargetType(20);
        price->setConditionType(2);
        price->setConditionValue(101);
        price->setPointType(30);
        price->setValue(kPrice);
        PointExchangeMstList::shared()->addObject(price);
        auto* s = new UserItemInfo();
        s->setItemKind(20);
        s->setItemId(101);
        s->setSummonerId(1);
        s->setPossession(possession, 99999);
        UserItemInfoList::shared()->addObject(s);
        return s;
    }
    ItemSellDetailScene* open(UserItemInfo* stack) {
        landing = RefPtr<LandingScene>(new LandingScene());
        show(landing.get());
        EXPECT_TRUE(pumpUntil([&] { return landing->isInitialized(); }));
        // The member holds a reference, so a test can still ask the pop-up for its state after it
        // has closed.
        popup = RefPtr<ItemSellDetailScene>(ItemSellDetailScene::create());
        // The stack and both callbacks are given before the push, because the pop-up is built from
        // them once it starts.
        popup->setParam(stack, 73);
        popup->setAfterSale([this] { ++afterSales; });
        popup->setOnCancel([this] { ++cancels; });
        landing->pushScene(popup.get());
        EXPECT_TRUE(pumpUntil([&] { return running() == popup.get() && popup->isInitialized(); }));
        return popup.get();
    }
    Scene* running() const { return director()->getRunningScene(); }
    // Gives null while another scene is on top, which the callers use as the sign that no
    // confirmation is up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    // The confirmation up next, its id; -1 for none.
    int nextConfirm() {
        // The result of the wait is left unused: if no confirmation comes in time, the -1 below
        // fails the caller's comparison.
        pumpUntil([&] { return confirm() && confirm()->isInitialized(); }, 3);
        return confirm() ? confirm()->getDialogID() : -1;
    }
    void answer(bool yes) {
        // The scene on top is remembered because a yes may bring up another confirmation: checking
        // the type alone could not tell the new one from the old one.
        Scene* top = running();
        ASSERT_TRUE(confirm());
        yes ? confirm()->answerYes() : confirm()->answerNo();
        ASSERT_TRUE(pumpUntil([&] { return running() != top; }));
    }

    critest::CriWorld world;
    Texture2D* image = nullptr;
    RefPtr<LandingScene> landing;
    RefPtr<ItemSellDetailScene> popup;
    int afterSales = 0;
    int cancels = 0;
};

TEST_F(ItemSellDetailTest, AGoodSaleSendsTheSlidersCountOnceShowsTheResultAndCloses) {
    ItemSellDetailScene* scene = open(item(10000, 0));
    ASSERT_TRUE(scene->getSlider());
    // The slider ends at 9999 although 10000 are held, and the count's text stops at 999+.
    EXPECT_FLOAT_EQ(scene->getSlider()->getMaxValue(), 9999);
    EXPECT_FLOAT_EQ(scene->getSlider()->getMinValue(), 1);
    EXPECT_EQ(scene->getPossessionText(), "999+");
    scene->getSlider()->setNowValue(3);
    // The reply is queued before the button is touched, so it is ready when the request arrives.
    server.reply(kSell, emptyReplyFor(kSell));
    scene->touchSellBtn();
    ASSERT_EQ(nextConfirm(), ItemSellDetailScene::CONFIRM_SELL);
    EXPECT_EQ(confirm()->getMessage(), "Sell them?");
    answer(true);
    // Back is ignored while the request runs.
    scene->onTouchAndroidBackKey();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Sold");
    EXPECT_EQ(ParamList::shared()->getValue("sell"), std::to_string(3 * kPrice));
    // One request has come in, so the back key during the request did not cause a second one.
    ASSERT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(server.received()[0].requestId, kSell);
    // The count is looked for as a quoted string, the form in which the body carries it.
    EXPECT_NE(server.received()[0].plainBody.find("\"3\""), std::string::npos) << server.received()[0].plainBody;
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == landing.get(); }));
    EXPECT_EQ(afterSales, 1);
    // The pop-up changed no store itself: the reply's groups do.
    EXPECT_EQ(UserItemInfoList::shared()->getObjectWithFunctionType(20, 101)->getPossessionCnt(), 10000);
}

TEST_F(ItemSellDetailTest, EachCheckComesAloneAndANoGoesBackToIdle) {
    ItemSellDetailScene* scene = open(item(20, 1));
    // One below the limit, so even a single item goes over it: 99999 + 7 = 100006. Together with
    // the caution of 1 this brings up all three questions.
    UserPointInfoList::shared()->setZod(kMaxZod - 1);
    // Each round says no one question later: round 0 at the first, round 1 after one yes, round 2
    // after two.
    for (int stop = 0; stop < 3; ++stop) {
        scene->touchSellBtn();
        const int ids[] = {ItemSellDetailScene::CONFIRM_ZOD_OVER, ItemSellDetailScene::CONFIRM_CAUTION,
                           ItemSellDetailScene::CONFIRM_SELL};
        for (int step = 0; step <= stop; ++step) {
            ASSERT_EQ(nextConfirm(), ids[step]) << stop << "/" << step;
            // True for the questions before the round's stop and false at the stop itself, which
            // ends the round.
            answer(step < stop);
        }
        pumpUntil([&] { return running() == scene; });
        EXPECT_EQ(scene->getCheckState(), 0);
        // One cancel per round, whichever question was refused.
        EXPECT_EQ(cancels, stop + 1);
    }
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(ItemSellDetailTest, AServerMessageLeavesThePopUpOpenAndIdle) {
    // With no caution and 1000 + 5 * 7 = 1035 at most, the sale question is the first to come.
    ItemSellDetailScene* scene = open(item(5, 0));
    server.reply(kSell, refusalFor(kSell));
    scene->touchSellBtn();
    ASSERT_EQ(nextConfirm(), ItemSellDetailScene::CONFIRM_SELL);
    answer(true);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Not now");
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene; }));
    // The condition is false on purpose, so the frames run for the full time and a close that
    // comes late would still be seen.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(running(), scene);
    EXPECT_FALSE(scene->isSold());
    EXPECT_FALSE(scene->isDone());
    EXPECT_EQ(scene->getCheckState(), 0);
    EXPECT_EQ(afterSales, 0);
}

}  // namespace
