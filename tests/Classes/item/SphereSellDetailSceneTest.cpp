// The sphere sell pop-up against the loopback game server: its four checks
// one confirmation at a time, the rarity text's value, the sale sent at once,
// the result and the close; a server message keeps the sphere and the pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "GLTestContext.h"
#include "RenderTestFixture.h"
#include "common/ParamList.h"
#include "item/SphereSellDetailScene.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/PointExchangeMst.h"
#include "player/UserSphereInfo.h"
#include "player/UserPointInfo.h"
#include "scene/ConfirmScene.h"
#include "texture/SpriteFrameCache.h"
#include "texture/Texture2D.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The id under which the server's replies are registered and which the received sale is compared
// with.
constexpr const char* kSell = "qDQerU74";
// Limit and price work together: from a balance of kMaxZod - 10 a sale would reach 99990 + 700 =
// 100690 and go over, while the fixture's starting balance of 1000 only reaches 1700.
constexpr int kMaxZod = 100000;
constexpr int kPrice = 700;

const std::vector<std::string> kLayout = {
    "40,300,560,500,0,sell_detail_window", "0,0,640,0,0,item_frame_area", "60,320,100,100,0,item_thum",
    "180,330,400,40,24,item_name",         "180,380,100,30,0,cnt_cap",    "300,380,100,30,0,item_cnt",
    "60,440,520,80,20,item_desc",          "60,530,520,2,0,frame_division_line",
    "60,660,120,30,0,sell_label",
    "200,660,30,30,0,sell_icon",           "240,660,200,30,24,sell_value", "80,720,200,60,0,sell_btn",
    "360,720,200,60,0,cancel_btn"};
const std::vector<std::string> kFrames = {
    "btn_middle1.png", "btn_middle2.png", "btn_middle_label_sale.png", "btn_middle_label_return.png",
    "btn_middle_label_yes.png", "btn_middle_label_no.png", "btn_middle_label_ok.png", "txt_possessionnumber_l.png",
    "c_label_orange26_acquisitionzod.png", "zod_icon_small.png"};

// Every line gets its line break, the last one included, so the layout text has one complete row
// per line.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

class SphereSellDetailTest : public SceneServerFixture {
protected:
    // The order matters. The GL check may leave this function early, so everything that needs a
    // context or the packed files comes after it, and TearDown has to cope with a set-up that
    // stopped there.
    void SetUp() override {
        SceneServerFixture::SetUp();
        TV2_REQUIRE_GL();
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("spheredetail.cpk", {{SphereSellDetailScene::LAYOUT, joinLines(kLayout), "", ""},
                                        {SphereSellDetailScene::LAYOUT_PARTS, "", "", ""}});
        FileManager::shared()->bindCpkAndWait("spheredetail.cpk");
        image = tv2test::RenderTestFixture::solidTexture(80, 80, tv2test::colors::kWhite);
        ASSERT_TRUE(image);
        // The fixture holds its own reference because the frames made from this texture are used
        // for the whole test. TearDown gives it back after the frames are removed.
        image->retain();
        // All names share one white area. The pop-up only needs to find each frame by name; what
        // it looks like is not checked.
        for (const std::string& name : kFrames)
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(image, Rect(0, 0, 80, 40)),
                                                            name);
        TextManager::shared()->addLines({"UNIT_SELL_ZOD_OVER,Zod over", "UNIT_SELL_CAUTION_DIALOG_TITLE,Caution",
                                         "SPHERE_SELL_CAUTION_SELL_DIALOG,Precious",
                                         "SPHERE_SELL_CAUTION_RARE_DIALOG,Rare", "ITEM_SELL_DIALOG,Sell it?",
                                         "SPHERE_SELL_RESULT,Sold"});
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kMaxZod));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        zod->setValue(1000);
        UserPointInfoList::shared()->addObject(zod);
    }
    void TearDown() override {
        // After a skip the image is still null and the world was never opened, so only the base
        // class is torn down. Otherwise the scenes go before the records they point to, and the
        // frames before their texture.
        if (!IsSkipped()) {
            popup.reset();
            landing.reset();
            UserSphereInfoList::shared()->removeAllObjects();
            SphereItemMstList::shared()->removeAllObjects();
            SpriteFrameCache::getInstance()->removeSpriteFrames();
            image->release();
            world.close();
        }
        SceneServerFixture::TearDown();
    }
    // The price row finds the sphere by its condition value, which must equal the item id 7. The
    // rarity and the caution type decide which warnings come before the final question: 4 and 1
    // bring both, 1 and 0 bring neither.
    UserSphereInfo* sphere(int rare, int caution) {
        auto* row = new SphereItemMst();
        row->setItemID(7);
        row->setName("Ward Stone");
        row->setRare(rare);
        row->setCautionType(caution);
        SphereItemMstList::shared()->storeRecord(row);
        auto* price = new PointExchangeMst();
        price->setTargetType(21);
        price->setConditionType(2);
        price->setConditionValue(7);
        price->setPointType(30);
        price->setValue(kPrice);
        PointExchangeMstList::shared()->addObject(price);
        auto* s = new UserSphereInfo();
        s->setUserSphereId("w1");
        s->setSphereId(7);
        UserSphereInfoList::shared()->addObject("w1", s);
        return s;
    }
    // A landing scene must be running first, so that closing the pop-up has somewhere to return
    // to. The sphere and both callbacks are set before the push, because initialisation runs after
    // it. The counters let a test tell a sale from a cancel.
    SphereSellDetailScene* open(UserSphereInfo* s) {
        landing = RefPtr<LandingScene>(new LandingScene());
        show(landing.get());
        EXPECT_TRUE(pumpUntil([&] { return landing->isInitialized(); }));
        popup = RefPtr<SphereSellDetailScene>(SphereSellDetailScene::create());
        popup->setParam(s, 73);
        popup->setAfterSale([this] { ++afterSales; });
        popup->setOnCancel([this] { ++cancels; });
        landing->pushScene(popup.get());
        EXPECT_TRUE(pumpUntil([&] { return running() == popup.get() && popup->isInitialized(); }));
        return popup.get();
    }
    Scene* running() const { return director()->getRunningScene(); }
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    // The wait may run out without a dialog; the result is then -1, so the caller fails on a plain
    // comparison of ids instead of a null pointer.
    int nextConfirm() {
        pumpUntil([&] { return confirm() && confirm()->isInitialized(); }, 3);
        return confirm() ? confirm()->getDialogID() : -1;
    }
    // Waits until the answered dialog is no longer the running scene. Without that, the next
    // nextConfirm() could find the old dialog still on top and report its id again.
    void answer(bool yes) {
        Scene* top = running();
        ASSERT_TRUE(confirm());
        yes ? confirm()->answerYes() : confirm()->answerNo();
        ASSERT_TRUE(pumpUntil([&] { return running() != top; }));
    }
    // Checks that the button was built, then starts the checks through the state change directly,
    // with no touch on the screen.
    void sell() {
        ASSERT_TRUE(popup->getSellButton());
        popup->changeNextState();
    }

    critest::CriWorld world;
    Texture2D* image = nullptr;
    RefPtr<LandingScene> landing;
    RefPtr<SphereSellDetailScene> popup;
    int afterSales = 0;
    int cancels = 0;
};

// Round number stop says yes to the checks before it and no at its own. Round 2, for example,
// accepts the balance warning and the precious warning, then declines the rarity one. Each no must
// put the check state back to 0, or the next round would not begin with the first question again.
TEST_F(SphereSellDetailTest, TheFourChecksComeOneAtATimeAndTheRarityTextGetsItsValue) {
    SphereSellDetailScene* scene = open(sphere(4, 1));
    UserPointInfoList::shared()->setZod(kMaxZod - 10);
    const int ids[] = {SphereSellDetailScene::CONFIRM_ZOD_OVER, SphereSellDetailScene::CONFIRM_PRECIOUS,
                       SphereSellDetailScene::CONFIRM_RARE, SphereSellDetailScene::CONFIRM_SELL};
    const char* texts[] = {"Zod over", "Precious", "Rare", "Sell it?"};
    for (int stop = 0; stop < 4; ++stop) {
        // Cleared each round so that the value checked below was written in this round and is not
        // left from an earlier one. A sphere of rarity 4 must give the text the value 3.
        ParamList::shared()->setValue("rare", 0);
        sell();
        for (int step = 0; step <= stop; ++step) {
            ASSERT_EQ(nextConfirm(), ids[step]) << stop << "/" << step;
            EXPECT_EQ(confirm()->getMessage(), texts[step]);
            if (step == 2) EXPECT_EQ(ParamList::shared()->getValue("rare"), "3");
            answer(step < stop);
        }
        pumpUntil([&] { return running() == scene; });
        EXPECT_EQ(scene->getCheckState(), 0);
        EXPECT_EQ(cancels, stop + 1);
    }
    // Every round ended with a no, so not one request may have gone out.
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(SphereSellDetailTest, AGoodSaleShowsTheResultAndCloses) {
    SphereSellDetailScene* scene = open(sphere(1, 0));
    server.reply(kSell, emptyReplyFor(kSell));
    sell();
    ASSERT_EQ(nextConfirm(), SphereSellDetailScene::CONFIRM_SELL);
    answer(true);
    // The back key is pressed just after the yes, while the sale is under way. It must neither
    // close the pop-up nor stop the result from being shown.
    scene->onTouchAndroidBackKey();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Sold");
    EXPECT_EQ(ParamList::shared()->getValue("sell"), std::to_string(kPrice));
    ASSERT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(server.received()[0].requestId, kSell);
    // The sale names the owned sphere by its user id, as the item id alone would not tell two
    // equal spheres apart.
    EXPECT_NE(server.received()[0].plainBody.find("w1"), std::string::npos);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == landing.get(); }));
    // The callback must run exactly once over sale, result and close.
    EXPECT_EQ(afterSales, 1);
}

TEST_F(SphereSellDetailTest, AServerMessageLeavesTheSphereAndThePopUpOpenAndIdle) {
    SphereSellDetailScene* scene = open(sphere(1, 0));
    server.reply(kSell, refusalFor(kSell));
    sell();
    ASSERT_EQ(nextConfirm(), SphereSellDetailScene::CONFIRM_SELL);
    answer(true);
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getMessage(), "Not now");
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return running() == scene; }));
    // The condition is never true, so this simply lets frames pass. A close or a state change that
    // came late would then show in the checks below.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(running(), scene);
    EXPECT_EQ(scene->getCheckState(), 0);
    EXPECT_FALSE(scene->isSold());
    EXPECT_EQ(afterSales, 0);
    // A refused sale must not remove the sphere locally; it is still owned and can be offered
    // again.
    EXPECT_NE(UserSphereInfoList::shared()->getObject("w1"), nullptr);
}

}  // namespace
