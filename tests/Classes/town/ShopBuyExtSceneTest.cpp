// The box extensions against the loopback server: the five kinds' rooms and
// codes, the price of whole steps, the shortage, the limit's look, a typed
// count held to whole steps, the purchase sent and the way back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "../protocol/SceneServerFixture.h"
#include "common/ParamList.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/SystemMst.h"
#include "player/UserDiamondInfo.h"
#include "player/UserTeamInfo.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"
#include "town/ShopBuyExtScenes.h"
#include "town/ShopBuyFriendExtScene.h"
#include "town/TownScenes.h"
#include "ui/Slider.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

// The id the purchase test scripts a reply for and then expects on the request that arrives.
const char* const kShopUse = "xe8tiSf4";

// Stores a number as the text a define row keeps. The new row is handed to the shared list and not
// deleted here; TearDown empties that list, so a value lasts for one test.
void setDefine(const char* name, int value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(std::to_string(value));
    DefineMstList::shared()->addObject(name, d);
}

// Gives each test a loopback server, a packed layout and a level-3 team whose five kinds have
// different room left. Tests change single values on top of that, call enter() to bring a scene
// up, and poll confirm() or notice() for the dialog that follows.
class ShopExtTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The pack below needs an open world, so a failure here ends the set-up at once.
        ASSERT_NO_FATAL_FAILURE(world.open());
        world.pack("shopext.cpk",
                   {{ShopBuyExtBaseScene::LAYOUT,
                     "20,250,600,600,0,window\n40,280,560,120,22,description_area\n40,420,560,40,22,max_cap\n"
                     "320,600,0,0,0,need_dia_cap\n180,700,280,100,0,ok_btn\n40,480,200,30,0,Image_8\n"
                     "200,480,240,60,0,label_extension_max\n75,520,487,60,0,slider_area\n",
                     "", ""}});
        // Binding comes after packing, since the archive has to exist with its layout inside
        // before a scene asks for it.
        FileManager::shared()->bindCpkAndWait("shopext.cpk");
        // Puts in the factories that getGameScene() uses for the shop ids. The loop below adds
        // plain landing scenes for 3001 and 2400, the two places a finished purchase returns to in
        // these tests.
        registerTownScenes();
        for (int id : {3001, 2400})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        TextManager::shared()->addLines({"DURIVIZ_SHOP_SHORTAGE_DIA_TEXT,Not enough gems",
                                         "DURIVIZ_SHOP_EXT_CONFIRM_TEXT,Extend?", "SHOP_EXT_COMPLETE,Extended"});
        // Slots are sold in steps of 5 at 10 gems a step, so 15 slots are 3 steps and cost 30.
        setDefine("ADD_EXT_BASE", 5);
        setDefine("ADD_EXT_DIA", 10);
        // Level 3 holds 100 units and may add 50; 30 friends and 20 more;
        // 20 arms and 10; 40 item frames and 30; 50 spheres and 25.
        auto* row = new TeamLvMst();
        row->setLv(3);
        row->setUnitCnt(100);
        row->setUnitExtMax(50);
        row->setFriendCnt(30);
        row->setFriendExtMax(20);
        row->setArmsCnt(20);
        row->setArmsExtMax(10);
        row->setItemFrame(40);
        row->setItemFrameExtMax(30);
        row->setSphereCnt(50);
        row->setSphereExtMax(25);
        TeamLvMstList::shared()->addObject(3, row);
        // The level picks the row above, so both must say 3. Capacity is the row's count plus what
        // was bought, and room is the row's maximum less what was bought: units 100 + 20 = 120
        // with 50 - 20 = 30 left, arms 20 + 7 = 27 with 10 - 7 = 3 left, friends 30 + 20 = 50 with
        // none left.
        UserTeamInfo* team = UserTeamInfo::shared();
        team->setLv(3);
        team->setExtUnitCnt(20);
        team->setExtFriendCnt(20);
        team->setExtArmsCnt(7);
        team->setExtItemFrame(0);
        team->setExtSphereCnt(5);
    }
    void TearDown() override {
        // The scene goes first, while the tables, the server fixture and the packed world are
        // still there.
        scene.reset();
        TeamLvMstList::shared()->removeAllObjects();
        DefineMstList::shared()->removeAllObjects();
        UserDiamondInfoList::shared()->removeAllObjects();
        // The team is one shared object and not a list that can be emptied, so each field set by
        // SetUp is put back by hand.
        UserTeamInfo* team = UserTeamInfo::shared();
        team->setExtUnitCnt(0);
        team->setExtFriendCnt(0);
        team->setExtArmsCnt(0);
        team->setExtItemFrame(0);
        team->setExtSphereCnt(0);
        team->setLv(1);
        SceneServerFixture::TearDown();
        world.close();
    }
    // Replaces the gems held instead of adding to them: the list is emptied first, so the count
    // given is the whole total.
    static void holdDiamonds(int count) {
        UserDiamondInfoList::shared()->removeAllObjects();
        auto* held = new UserDiamondInfo();
        held->setCount(count);
        UserDiamondInfoList::shared()->addObject(held);
    }
    // Null while any other kind of scene is running, which lets tests wait for a dialog or check
    // that none came up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Builds the scene through the factory, shows it and pumps until it is ready. It returns a
    // value, and gtest's ASSERT macros need a void function, so a wrong type is reported with
    // EXPECT and given back as null for the caller to check.
    ShopBuyExtBaseScene* enter(int id) {
        scene = RefPtr<GameScene>(SceneUtils::getGameScene(id));
        auto* ext = dynamic_cast<ShopBuyExtBaseScene*>(scene.get());
        EXPECT_NE(ext, nullptr) << id;
        if (!ext) return nullptr;
        show(ext);
        EXPECT_TRUE(pumpUntil([&] { return ext->isInitialized(); }));
        return ext;
    }
    critest::CriWorld world;
    // Holds the reference behind the plain pointer enter() returns. The next enter() or TearDown
    // replaces it, so a pointer from an earlier call must not be used after that.
    RefPtr<GameScene> scene;
};

// The scenes here are built but not shown, so capacity, room and code have to be right straight
// from the stores, without any layout or slider.
TEST_F(ShopExtTest, EachKindsRoomIsItsTwoLevelFieldsLessItsCapacity) {
    const struct {
        int id, capacity, room, code;
    } cases[] = {{3300, 120, 30, 10}, {3310, 40, 30, 20}, {3320, 50, 0, 60}, {3330, 27, 3, 11}, {3340, 55, 20, 21}};
    for (const auto& c : cases) {
        RefPtr<GameScene> made(SceneUtils::getGameScene(c.id));
        auto* ext = dynamic_cast<ShopBuyExtBaseScene*>(made.get());
        ASSERT_NE(ext, nullptr) << c.id;
        EXPECT_EQ(ext->getMySceneID(), c.id);
        EXPECT_EQ(ext->getBackSceneID(), 3001);
        EXPECT_EQ(ext->getCurrentMaxBoxCnt(), c.capacity) << c.id;
        EXPECT_EQ(ext->getEnableExtCnt(), c.room) << c.id;
        EXPECT_EQ(ext->getCommonType(), c.code) << c.id;
    }
    UserTeamInfo::shared()->setLv(4);  // no row: no room
    RefPtr<GameScene> made(SceneUtils::getGameScene(3300));
    // The unchecked cast rests on the loop above, which has already shown that 3300 builds this
    // type.
    EXPECT_EQ(static_cast<ShopBuyExtBaseScene*>(made.get())->getEnableExtCnt(), 0);
}

TEST_F(ShopExtTest, TheTopOpensEachKind) {
    const struct {
        void (ShopBuyExtTopScene::*touch)();
        int id;
    } cases[] = {{&ShopBuyExtTopScene::touchUnitExtShop, 3300},   {&ShopBuyExtTopScene::touchItemExtShop, 3310},
                 {&ShopBuyExtTopScene::touchSphereExtShop, 3340}, {&ShopBuyExtTopScene::touchArmsExtShop, 3330},
                 {&ShopBuyExtTopScene::touchFriendExtShop, 3320}};
    for (const auto& c : cases) {
        // A fresh top for each kind, so the scene found afterwards can have come from this touch
        // alone.
        RefPtr<ShopBuyExtTopScene> top(new ShopBuyExtTopScene());
        EXPECT_EQ(top->getBackSceneID(), 3000);
        (top.get()->*c.touch)();
        ASSERT_NE(top->getChangecSceneInstance(), nullptr) << c.id;
        EXPECT_EQ(top->getChangecSceneInstance()->getMySceneID(), c.id);
    }
}

// The boundary of the gem check: 15 slots are 3 steps of 10 gems, 30 in all, against exactly 30
// held. Equal must count as enough.
TEST_F(ShopExtTest, FifteenSlotsCostThirtyAndAPriceEqualToTheGemsHeldProceeds) {
    holdDiamonds(30);
    ShopBuyExtBaseScene* ext = enter(3300);
    ASSERT_NE(ext, nullptr);
    ASSERT_NE(ext->getSlider(), nullptr);
    // The slider starts at one step, not at zero, and ends at the room left: 50 - 20 = 30.
    EXPECT_FLOAT_EQ(ext->getSlider()->getMinValue(), 5);
    EXPECT_FLOAT_EQ(ext->getSlider()->getMaxValue(), 30);
    EXPECT_TRUE(ext->hasNeedDiaRow());
    EXPECT_FALSE(ext->hasLimitImage());
    ext->getSlider()->setNowValue(15);
    EXPECT_EQ(ext->getPrice(), 30);
    ext->touchOk();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_EQ(confirm()->getDialogID(), ShopBuyExtBaseScene::CONFIRM_BUY);
    EXPECT_EQ(ParamList::shared()->getValue("dia_cnt"), "3") << "the steps, not the price";
    EXPECT_EQ(ParamList::shared()->getValue("ext_cnt"), "15");
}

// The same 15 slots at 30 gems, with one gem too few. A dialog still opens, but it must not be the
// purchase question.
TEST_F(ShopExtTest, OneGemShortShowsTheShortageAndSendsNothing) {
    holdDiamonds(29);
    ShopBuyExtBaseScene* ext = enter(3300);
    ASSERT_NE(ext, nullptr);
    ext->getSlider()->setNowValue(15);
    ext->touchOk();
    ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
    EXPECT_NE(confirm()->getDialogID(), ShopBuyExtBaseScene::CONFIRM_BUY);
    // Even a yes to the shortage dialog must not buy. The wait below has a condition that stays
    // false, so it simply gives a stray request 0.3 to show up before the count is read.
    confirm()->answerYes();
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.receivedCount(), 0u);
}

// Friends have no room at all and arms have 3, less than one step of 5. Both must end in the same
// look, with the slider off and OK doing nothing.
TEST_F(ShopExtTest, NoRoomOrLessThanAStepShowsTheLimitLook) {
    UserTeamInfo::shared()->setExtArmsCnt(7);  // arms: room 3, below the step of 5
    for (int id : {3320, 3330}) {
        ShopBuyExtBaseScene* ext = enter(id);
        ASSERT_NE(ext, nullptr);
        EXPECT_FALSE(ext->hasNeedDiaRow()) << id;
        EXPECT_TRUE(ext->hasLimitImage()) << id;
        ASSERT_NE(ext->getSlider(), nullptr);
        EXPECT_FALSE(ext->getSlider()->isEnabled()) << id;
        // With room 3 and a step of 5 the range could come out upside down, so the order of its
        // ends is checked even on a disabled slider.
        EXPECT_LE(ext->getSlider()->getMinValue(), ext->getSlider()->getMaxValue()) << id;
        // Plenty of gems, so a shortage cannot be the reason that no dialog opens.
        holdDiamonds(1000);
        ext->touchOk();
        pumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(confirm(), nullptr) << id;
    }
}

// A step of zero would be a division by zero in the price. The scene must treat it as nothing to
// sell, and priceOf() must give 0 even for 15 slots.
TEST_F(ShopExtTest, AStepOfZeroShowsTheLimitLook) {
    DefineMstList::shared()->removeAllObjects();
    setDefine("ADD_EXT_BASE", 0);
    setDefine("ADD_EXT_DIA", 10);
    ShopBuyExtBaseScene* ext = enter(3300);
    ASSERT_NE(ext, nullptr);
    EXPECT_TRUE(ext->hasLimitImage());
    EXPECT_EQ(ext->getPrice(), 0);
    EXPECT_EQ(ShopBuyExtBaseScene::priceOf(15, 0, 10), 0);
}

// Follows a purchase from the typed count to the scene it ends in. The two cases differ in kind,
// price, code and back scene, and the second returns to 2400, which is not the default, so it also
// proves setBackSceneID().
TEST_F(ShopExtTest, YesSendsKindFourWithThePriceTheSlotsAndTheCodeThenTheBackScene) {
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    holdDiamonds(100);
    const struct {
        int id, slots, price, code, back;
    } cases[] = {{3300, 17, 30, 10, 3001}, {3310, 10, 20, 20, 2400}};
    // The server's count runs on over both cases, so each round waits for one more than the
    // requests already seen.
    size_t sent = 0;
    for (const auto& c : cases) {
        ShopBuyExtBaseScene* ext = enter(c.id);
        ASSERT_NE(ext, nullptr);
        ext->setBackSceneID(c.back);
        // A typed 17 counts as 15: whole steps only, charged and sent alike.
        ext->getSlider()->setEditBoxText(std::to_string(c.slots));
        ext->getSlider()->setNowValueFromEditBox();
        // Integer division drops the part step: 17 / 5 * 5 is 15, while 10 stays 10.
        EXPECT_FLOAT_EQ(ext->getSlider()->getNowValue(), static_cast<float>(c.slots / 5 * 5));
        ext->touchOk();
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
        confirm()->answerYes();
        ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() == sent + 1; }));
        ++sent;
        const auto request = server.received().back();
        EXPECT_EQ(request.requestId, kShopUse);
        auto use = request.group("32ibWjFG");
        ASSERT_EQ(use.size(), 1u);
        EXPECT_EQ(use[0]["60IsqxDt"].to_str(), "4");
        // The request carries the full price, 30 for 15 slots, whereas the dialog's dia_cnt
        // parameter held the number of steps.
        EXPECT_EQ(use[0]["03UGMHxF"].to_str(), std::to_string(c.price));
        EXPECT_EQ(use[0]["5gXxT7LZ"].to_str(), std::to_string(c.slots / 5 * 5));
        EXPECT_EQ(use[0]["chi8BwY9"].to_str(), std::to_string(c.code));
        ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
        EXPECT_EQ(notice()->getMessage(), "Extended");
        // Closing the notice is what starts the way back; the scene change is awaited after it.
        notice()->touchBackPressed();
        ASSERT_TRUE(pumpUntil([&] { return runningId() == c.back; })) << c.id;
    }
}

// The opener passes its own id through setParamResult(), which replaces the default of 3001. No
// scene needs to be shown for this.
TEST_F(ShopExtTest, TheFriendExtensionReturnsToTheSceneItsOpenerSet) {
    RefPtr<ShopBuyFriendExtScene> ext(new ShopBuyFriendExtScene());
    EXPECT_EQ(ext->getMySceneID(), 3320);
    EXPECT_EQ(ext->getBackSceneID(), 3001);
    ext->setParamResult(2400);
    EXPECT_EQ(ext->getBackSceneID(), 2400);
}

}  // namespace
