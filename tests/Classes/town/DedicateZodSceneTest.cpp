// The Zod dedication over a Zod row, counter 201 and balances written here:
// the slider's bounds (64-bit, switched off without a usable row, counter,
// balance or room), the checks in order, the dedication's store changes and
// cost entry, and the one request queued when the screen is left.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "../unit/UnitListFixture.h"
#include "GLTestContext.h"
#include "base/AutoreleasePool.h"
#include "common/ParamList.h"
#include "lib/cri/FileManager.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserPointInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "town/DurivizAdminstrationDedicateScene.h"
#include "town/DurivizAdminstrationDedicateZodScene.h"
#include "town/TownScenes.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

using Zod = DurivizAdminstrationDedicateZodScene;

// Each row is checked by hand against two ceilings, and the lower one wins. In the first row 50 -
// 10 leaves 40 points of room, so 40 steps of 1000 make 40000, well within the balance. In the
// second the balance of 25500 holds only 25 whole steps, so 25000. In the last two the limit alone
// is worth 3000000000 and 1500000000 Zod; the former does not fit in 32 bits, so the balance of
// 2147483647 decides and is cut to 2147483000.
TEST(DedicateZodRules, TheSliderBoundsFollowLimitBalanceAndStepAndHoldInSixtyFourBits) {
    const struct {
        int step, points, limit, dedicated, zod, max;
    } cases[] = {
        {1000, 1, 50, 10, 100000, 40000},
        {1000, 1, 50, 10, 25500, 25000},
        {1000, 1, 50, 10, 999, 0},           // below one step
        {1000, 1, 50, 50, 100000, 0},        // the limit reached
        {0, 1, 50, 10, 100000, 0},           // no step
        {1000, 0, 50, 10, 100000, 0},        // no points
        {1000, -2, 50, 10, 100000, 0},
        {1000, 1, 0, 0, 100000, 0},          // no counter: no limit
        {1000, 1, 3000000, 0, INT_MAX, 2147483000},
        {1000, 2, 3000000, 0, INT_MAX, 1500000000},
    };
    // All the inputs are printed except the dedicated count, since one loop runs every case and a
    // bare mismatch would not say which row failed.
    for (const auto& c : cases)
        EXPECT_EQ(Zod::sliderMax(c.step, c.points, c.limit, c.dedicated, c.zod), c.max)
            << c.step << " " << c.points << " " << c.limit << " " << c.zod;
    // Points are counted in whole steps: 2500 over a step of 1000 is 2 steps, and at 2 points each
    // gives 4, not 5. A step of 0 must give 0 instead of dividing by it.
    EXPECT_EQ(Zod::pointsFor(3000, 1000, 1), 3);
    EXPECT_EQ(Zod::pointsFor(2500, 1000, 2), 4);
    EXPECT_EQ(Zod::pointsFor(2500, 0, 2), 0);
}

// Gives each test a balance of 100000 Zod, no achievement points and a cap of 100000, but no
// exchange row. A test that needs the slider calls zodRow() before open().
class DedicateZodTest : public unittest::UnitListFixture {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        useFrames();
        addFrames({"btn_large1.png", "btn_large2.png", "btn_large_label_delivery.png", "zod_icon.png",
                   "item_frame_8.png", "common_chara_frame_filter.png", Slider::BAR_FRAME, Slider::KNOB_FRAME,
                   Slider::BAR_FILL_FRAME, Slider::MINUS_FRAME, Slider::PLUS_FRAME, "achievement_p_thum.png"});
        // The pack has to be written before it is bound below, and bound before a test opens the
        // scene, because the scene's layout is found in it under Zod::LAYOUT.
        world.pack("dedicatezod.cpk",
                   {{Zod::LAYOUT,
                     unittest::joinLines({"30,263,580,700,0,frame", "60,290,100,100,0,thumbnail",
                                          "180,290,400,40,24,title_label", "60,410,520,80,20,description_label",
                                          "60,500,520,2,0,line_1", "60,700,520,2,0,line_2",
                                          "60,520,200,30,0,zod_label", "96,580,487,40,0,slider",
                                          "60,660,200,30,0,dedicate_limit_label", "320,660,200,30,0,dedicate_limit_text",
                                          "60,730,200,30,0,get_point_label", "190,800,264,112,0,dedicate_btn"}),
                     "", ""}});
        FileManager::shared()->bindCpkAndWait("dedicatezod.cpk");
        // The blank before "Zod?" matters: the amount is put in front of this text, and a test
        // expects exactly "1000 Zod?". The other texts are short and all different, so a message
        // shows which branch was taken.
        TextManager::shared()->addLines({"DURIVIZ_DELIVERY_ZOD_DIALOG, Zod?",
                                         "DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_WARNING,Not enough",
                                         "DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_MAX,Limit", "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER,Cap",
                                         "DURIVIZ_DELIVERY_ZOD_RESULT,Got points"});
        // The cap on achievement points. With 99999 points held, a gain of 2 would make 100001 and
        // has to be refused.
        define("MAX_ACHIEVEMENT_P_CNT", 100000);
        point(UserPointInfoList::ZOD, 100000);
        point(UserPointInfoList::ACHIEVE_POINT, 0);
    }
    // The scene goes first, while the records it works with still exist. The lists are shared by
    // the whole process, so a row, counter, cost entry or request left in them would show up in
    // the next test, for instance in the one that expects no row at all.
    void TearDown() override {
        scene.reset();
        PointExchangeMstList::shared()->removeAllObjects();
        CounterMstList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        ConnectRequestList::shared()->removeAllObjects();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    // The value is stored as text, which is how the define row takes it.
    static void define(const char* name, int value) {
        auto* row = new DefineMst();
        row->setName(name);
        row->setValue(std::to_string(value));
        DefineMstList::shared()->addObject(name, row);
    }
    static void point(int type, int value) {
        auto* p = new UserPointInfo();
        p->setCommonType(type);
        p->setValue(value);
        UserPointInfoList::shared()->addObject(p);
    }
    // The Zod row (step, points) and counter 201 (limit), with what was dedicated.
    static void zodRow(int step, int points, int limit, int dedicated) {
        // The row and the counter are tied together only by the counter id, so both sides must
        // carry the same 201 for the limit to apply.
        auto* row = new PointExchangeMst();
        row->setExchangeID(50);
        // The same 30 is the type under which the cost entry of a dedication is looked up later.
        row->setTargetType(30);
        row->setConditionValue(0);
        row->setExtraInt1(step);
        // This type is what the queued request is expected to carry as its common type.
        row->setPointType(33);
        row->setValue(points);
        row->setCounterID(201);
        PointExchangeMstList::shared()->addObject(row);
        auto* counter = new CounterMst();
        counter->setCounterID(201);
        counter->setMaxCount(limit);
        CounterMstList::shared()->addObject(201, counter);
        // A negative count means no user record at all, which is a different case from a record
        // that holds 0.
        if (dedicated < 0) return;
        auto* mine = new UserCounterInfo();
        mine->setCounterID(201);
        mine->setCount(dedicated);
        UserCounterInfoList::shared()->addObject(201, mine);
    }
    // Waits both for the scene's own initialisation and for the end of the switch, so a test never
    // touches a half-built slider. The wait uses EXPECT because ASSERT cannot be used in a
    // function that returns a value. The pointer returned stays owned by the fixture's scene
    // member.
    Zod* open() {
        scene = RefPtr<Zod>(new Zod());
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        return scene.get();
    }
    // Keeps the scene alive while other scenes run on top of it, so the plain pointer from open()
    // is good until TearDown().
    RefPtr<Zod> scene;
};

// Room is 50 - 10 = 40 points, hence a maximum of 40000, and the slider begins at one step instead
// of zero so that the button can be used at once. The limit text shows the count already dedicated
// over the limit, not the amount chosen.
TEST_F(DedicateZodTest, TheSliderStartsAtOneStepAndTypedAmountsFallToAStep) {
    zodRow(1000, 1, 50, 10);
    Zod* z = open();
    EXPECT_EQ(z->getSliderMax(), 40000);
    ASSERT_TRUE(z->getSlider());
    EXPECT_TRUE(z->isSliderOn());
    EXPECT_EQ(z->getSliderValue(), 1000);
    // Writing the text does not yet move the slider; the next call reads it back and rounds down,
    // so 2500 becomes 2 steps, 2000.
    z->getSlider()->setEditBoxText("2500");
    z->getSlider()->setNowValueFromEditBox();
    EXPECT_EQ(z->getSliderValue(), 2000);
    EXPECT_EQ(z->getLimitText(), "10/50");
    ASSERT_TRUE(z->getDeliveryButton());
    EXPECT_TRUE(z->getDeliveryButton()->getIsEnable());
}

// Nothing is added before open(), so there is neither a step nor a limit to build a range from.
// The scene must still open, with a value of 0 and a button that is present but disabled.
TEST_F(DedicateZodTest, WithoutARowOrCounterTheSliderIsOffAndTheButtonDisabled) {
    Zod* z = open();
    EXPECT_FALSE(z->isSliderOn());
    EXPECT_EQ(z->getSliderValue(), 0);
    ASSERT_TRUE(z->getDeliveryButton());
    EXPECT_FALSE(z->getDeliveryButton()->getIsEnable());
}

TEST_F(DedicateZodTest, ABalanceBelowOneStepSwitchesTheSliderOff) {
    zodRow(1000, 1, 50, 10);
    // Set before the scene opens, so that the first slider is built from it. 999 holds no whole
    // step of 1000, although the limit still has 40 points of room.
    UserPointInfoList::shared()->setZod(999);
    Zod* z = open();
    EXPECT_FALSE(z->isSliderOn());
    ASSERT_TRUE(z->getDeliveryButton());
    EXPECT_FALSE(z->getDeliveryButton()->getIsEnable());
}

// With 48 of 50 used there is room for 2 points. Each refusal below breaks a single rule while the
// others hold, so the code returned names the rule. The balances are changed after opening, which
// shows that checkAmount() reads them at each call.
TEST_F(DedicateZodTest, TheChecksNameTheBalanceTheLimitAndTheCap) {
    zodRow(1000, 1, 50, 48);
    Zod* z = open();
    EXPECT_EQ(z->checkAmount(2000), Zod::CHECK_OK);
    // 3000 Zod would be 3 points, one more than the room left, though the balance could pay for
    // it.
    EXPECT_EQ(z->checkAmount(3000), Zod::CHECK_ZOD_MAX);
    UserPointInfoList::shared()->setZod(1500);
    // 2000 is within the limit, but only 1500 Zod are held.
    EXPECT_EQ(z->checkAmount(2000), Zod::CHECK_ZOD_WARNING);
    UserPointInfoList::shared()->setZod(100000);
    UserPointInfoList::shared()->setAchievePoint(99999);
    // Balance and limit both allow 2 points here; 99999 + 2 passes the cap of 100000.
    EXPECT_EQ(z->checkAmount(2000), Zod::CHECK_POINT_OVER);
}

// Follows the local stores through two dedications, 3000 and then 2000. Points, counter, balance
// and cost change at once on each, while the request to the server waits until the scene is left,
// so that one request covers both.
TEST_F(DedicateZodTest, TwoDedicationsPayZodRaiseTheCounterAndLeaveOneRequestWhenLeft) {
    zodRow(1000, 1, 50, 10);
    Zod* z = open();
    z->getSlider()->setNowValue(3000);
    z->deliveryZodProcess();
    EXPECT_EQ(UserPointInfoList::shared()->getAchievePoint(), 3);
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(201), 13);
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 97000);
    // The gain is left as text under "pt" in the shared parameter list.
    EXPECT_EQ(ParamList::shared()->getValue("pt"), "3");
    RefVector<ItemCreateCostInfo> costs = ItemCreateCostInfoList::shared()->getListByType(30);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs.at(0)->getCostID(), "0");
    // The cost is the Zod paid, not the points gained.
    EXPECT_EQ(costs.at(0)->getCostNum(), 3000);
    // The slider is rebuilt with the new maximum: 37 points of room.
    EXPECT_EQ(z->getSliderMax(), 37000);
    EXPECT_EQ(z->getLimitText(), "13/50");
    // The notice opens over later frames, so the test steps until it is the running scene and lets
    // it settle before looking it up again.
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 60));
    settle();
    auto* notice = dynamic_cast<NoticeScene*>(running());
    ASSERT_NE(notice, nullptr) << "the dedication is told";
    EXPECT_EQ(notice->getMessage(), "Got points");
    notice->answerOk();
    // The dedication scene has to be running again before the second amount is set.
    EXPECT_TRUE(stepUntil([&] { return running() == z; }, 60));
    settle();
    z->getSlider()->setNowValue(2000);
    z->deliveryZodProcess();
    // Fetched again, because the second cost must be added to the entry of the first: 3000 + 2000
    // = 5000 in one entry, not two entries.
    costs = ItemCreateCostInfoList::shared()->getListByType(30);
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs.at(0)->getCostNum(), 5000);
    // After two dedications the queue is still empty.
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0);
    stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 60);
    settle();
    // The notice is only closed here if it came up; its text was checked after the first
    // dedication, and this part is about the request.
    if (auto* notice = dynamic_cast<NoticeScene*>(running())) {
        notice->answerOk();
        stepUntil([&] { return running() == z; }, 60);
        settle();
    }
    // Called directly to stand for leaving the scene, which is the moment the request is queued.
    z->onSceneInvisible();
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 1);
    auto* request = dynamic_cast<PointExchangeRequest*>(ConnectRequestList::shared()->getObject(0));
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->getCommonType(), 33);
    // The point field stays 0 and does not hold the 5 points gained.
    EXPECT_EQ(request->getPoint(), 0);
}

// No amount is chosen, so the question must name the slider's starting value of one step, 1000.
TEST_F(DedicateZodTest, TheButtonAsksWithTheAmountAndYesDedicatesIt) {
    zodRow(1000, 1, 50, 10);
    Zod* z = open();
    z->touchDeliveryBtn();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<ConfirmScene*>(running()) != nullptr; }, 60));
    settle();
    auto* confirm = dynamic_cast<ConfirmScene*>(running());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessage(), "1000 Zod?");
    confirm->answerYes();
    // The stores are read straight after the answer, with no frame stepped, so the dedication has
    // to happen within answerYes() itself.
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 99000);
    EXPECT_EQ(UserPointInfoList::shared()->getAchievePoint(), 1);
    // Past the cap the button explains instead of asking.
    stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 60);
    settle();
    if (auto* notice = dynamic_cast<NoticeScene*>(running())) {
        notice->answerOk();
        stepUntil([&] { return running() == z; }, 60);
        settle();
    }
    // At the cap even the smallest dedication is too much: 100000 + 1 point.
    UserPointInfoList::shared()->setAchievePoint(100000);
    z->touchDeliveryBtn();
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) != nullptr; }, 60));
    EXPECT_EQ(dynamic_cast<NoticeScene*>(running())->getMessage(), "Cap");
}

// A missing user record counts as 0 dedicated, so the whole limit of 50 points is open and the
// maximum is 50000. The first dedication has to create the record, otherwise the 2 points could
// not be read back from it.
TEST_F(DedicateZodTest, APlayerWithoutACounterRecordStartsAtZeroAndGetsOne) {
    zodRow(1000, 1, 50, -1);
    Zod* z = open();
    EXPECT_EQ(z->getSliderMax(), 50000);
    z->getSlider()->setNowValue(2000);
    z->deliveryZodProcess();
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(201), 2);
}

}  // namespace

namespace {

// An empty scene that carries only its id, enough to see where a button leads without building the
// real destination.
class Target : public GameScene {
public:
    explicit Target(int id) { setMySceneID(id); }
};

// The parameter pairs a button number with the scene id it must lead to; 0 is the back button.
class DedicateMenuTest : public unittest::UnitListFixture,
                         public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        unittest::UnitListFixture::SetUp();
        TV2_REQUIRE_GL();
        registerTownScenes();
        // The id is captured by value, since the maker is called long after this loop has ended.
        for (int id : {30111, 30112, 30113, 30100})
            SceneUtils::registerGameScene(id, [id](int) -> GameScene* { return new Target(id); });
        useFrames();
        addFrames({"btn_large1.png", "btn_large2.png", "btn_large_label_zod_delivery.png",
                   "btn_large_label_unit_delivery.png", "btn_large_label_sphere_delivery.png"});
        world.pack("dedicatemenu.cpk", {{DurivizAdminstrationDedicateScene::LAYOUT,
                                         unittest::joinLines({"300,200,264,112,0,btn_1", "300,340,264,112,0,btn_2",
                                                              "300,480,264,112,0,btn_3"}),
                                         "", ""}});
        FileManager::shared()->bindCpkAndWait("dedicatemenu.cpk");
    }
    void TearDown() override {
        // The menu is released before the pool is cleared, so that nothing is still holding on to
        // the scenes it made.
        menu.reset();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitListFixture::TearDown();
    }
    RefPtr<DurivizAdminstrationDedicateScene> menu;
};

TEST_P(DedicateMenuTest, EachButtonOpensItsDedicationAndBackGoesToTheTop) {
    menu = RefPtr<DurivizAdminstrationDedicateScene>(new DurivizAdminstrationDedicateScene());
    runScene(menu.get());
    ASSERT_TRUE(stepUntil([&] { return menu->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    // All three buttons must exist whichever one the parameter picks, as the handlers below are
    // called directly and would not notice a missing button.
    for (int n = 1; n <= 3; ++n) EXPECT_NE(menu->getButton(n), nullptr) << n;
    const auto [button, target] = GetParam();
    if (button == 1) menu->touchButton1();
    else if (button == 2) menu->touchButton2();
    else if (button == 3) menu->touchButton3();
    else menu->touchBackPressed();
    // Only the scene asked for is examined; it does not have to become the running one.
    ASSERT_NE(menu->getChangecSceneInstance(), nullptr);
    EXPECT_EQ(menu->getChangecSceneInstance()->getMySceneID(), target);
}

// The ids do not follow the order of the buttons: the first leads to 30113, the second to 30111
// and the third to 30112.
INSTANTIATE_TEST_SUITE_P(Buttons, DedicateMenuTest,
                         ::testing::Values(std::make_pair(1, 30113), std::make_pair(2, 30111),
                                           std::make_pair(3, 30112), std::make_pair(0, 30100)));

}  // namespace
