// Unit selling over its own layouts: the permission rule on taps and
// swipes, the maximum choice, the masks and badges, the chain of
// confirmations, the local sale and its result notice, the one queued sale
// request of a visit, the box's sell button and the list button back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "UnitMenuFixture.h"
#include "base/Settings.h"
#include "common/Talvessa2JNI.h"
#include "protocol/BaseRequest.h"
#include "protocol/HttpConnector.h"
#include "rules/UnitPriceRules.h"
#include "common/ParamList.h"
#include "common/Screen.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/ConnectScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "scene/StepScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/UnitBoxScene.h"
#include "unit/UnitListConfirmScene.h"
#include "unit/UnitScenes.h"
#include "unit/UnitSellScene.h"

using namespace engine;

namespace {

constexpr int kNormal = 100;    // rarity 0: 100 Zod
constexpr int kCaution = 111;   // caution kind 1
constexpr int kNever = 113;     // caution kind 2
constexpr int kRare = 112;      // rarity 3: 400 Zod
constexpr int kRareKind3 = 114; // rarity 3, kind 3
constexpr int kZodCap = 100000;

// The frame under the grid and its controls.
std::vector<std::string> sellFrameLayout() {
    return {"10,900,620,200,0,ope_info_frame", "20,910,100,24,0,select_unit_cap", "130,910,80,24,0,select_unit_num",
            "20,940,100,24,0,sell_zod_cap",   "130,940,120,24,0,sell_zod_value", "300,910,64,32,0,all_select_btn",
            "450,910,64,32,0,sell_btn"};
}

std::vector<std::string> sellFrameNames() {
    return {"function_plate.png",     "txt_sale_unitnnumber.png",         "unit_label_getzod.png",
            "btn_short_red1.png",     "btn_short_label_all_clear.png",    "btn_short2.png",
            "btn_short_label_maximumchoice.png", "btn_middle1.png",       "btn_middle_label_sale.png",
            "btn_middle2.png",        "btn_square_sub_label_list.png",    "btn_square_sub_label_sale.png"};
}

class SellTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("unitsell.cpk", {{UnitSellScene::LAYOUT_SELL_BASE, unittest::joinLines(unittest::listLayout()), "", ""},
                                    {UnitSellScene::LAYOUT_SELL_FRAME, unittest::joinLines(sellFrameLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("unitsell.cpk");
        addFrames(sellFrameNames());
        addFrames(unittest::listFrameNames());
        TextManager::shared()->addLines(
            {"UNIT_NOT_PERMIT_SELL_MESSAGE,Cannot sell:", "UNIT_NOT_PERMIT_APPEND_FAVORITE, a favourite",
             "UNIT_NOT_PERMIT_APPEND_NORMAL_PARTY, in a party", "UNIT_NOT_PERMIT_APPEND_MINIMUM, the last unit", "UNIT_SELL_CAUTION_DIALOG_TITLE,Caution",
             "UNIT_SELL_CAUTION_DIALOG,A precious unit", "UNIT_SELL_ZOD_OVER,Past the cap",
             "UNIT_SELL_CONFIRM_RARE_SPHERE,Rare with spheres", "UNIT_SELL_CONFIRM_RARE,Rare",
             "UNIT_SELL_CONFIRM_SPHERE,Spheres", "UNIT_SELL_CONFIRM,Sell these?", "UNIT_SELL_NOT_SELECT,Choose a unit",
             "UNIT_SELL_RESULT,Sold for <param=price> Zod"});
        // The menu's leader skill (a row without passive effects) would hide unit 100 from the list.
        UnitMstList::shared()->getObject(kNormal)->setLeaderSkillInfo("");
        unitRow(kCaution, 0, 1)->setCautionFlag(1);
        unitRow(kNever, 0, 5)->setCautionFlag(2);
        unitRow(kRare, 0, 5)->setRare(3);
        UnitMst* kind3 = unitRow(kRareKind3, 3, 5);
        kind3->setRare(3);
        for (int rarity = 0; rarity <= 3; ++rarity) {
            auto* row = new PointExchangeMst();
            row->setTargetType(10);
            row->setConditionType(1);
            row->setConditionValue(rarity);
            row->setPointType(30);
            row->setValue(rarity == 3 ? 400 : 100);
            PointExchangeMstList::shared()->addObject(row);
        }
        auto* max = new DefineMst();
        max->setName("MAX_ZOD_CNT");
        max->setValue(std::to_string(kZodCap));
        DefineMstList::shared()->addObject("MAX_ZOD_CNT", max);
        auto* zod = new UserPointInfo();
        zod->setCommonType(UserPointInfoList::ZOD);
        UserPointInfoList::shared()->addObject(zod);
        UserPointInfoList::shared()->setZod(1000);
        ConnectRequestList::shared()->removeAllObjects();
    }
    void TearDown() override {
        sell.reset();
        ConnectRequestList::shared()->removeAllObjects();
        ParamList::shared()->clear();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // n units "1" .. of the unit id (user unit ids are numbers).
    static void units(int n, int unitId, int from = 1) {
        for (int i = from; i < from + n; ++i) addUnit(std::to_string(i), unitId);
    }
    UnitSellScene* open() {
        sell = RefPtr<UnitSellScene>(UnitSellScene::create());
        runScene(sell.get());
        EXPECT_TRUE(stepUntil([&] { return sell->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        EXPECT_EQ(sell->getSelectTab(), UnitSellScene::SELL_TAB) << "the screen opens on the sale tab";
        // Every unit, as after a tap on the first tab.
        sell->setSelectTab(0);
        sell->redrawUnitList();
        settle();
        return sell.get();
    }
    int indexOf(const std::string& userUnitId) const {
        const auto& entries = sell->getUnitListEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == userUnitId) return static_cast<int>(i);
        return -1;
    }
    void tap(const std::string& id) { sell->touchUnitThum(indexOf(id)); }
    void swipe(const std::string& id) { sell->swipeUnitThum(indexOf(id)); }
    std::vector<std::string> chosen() const { return idsOf(sell->getSellList()); }
    static UserUnitInfo* unit(const std::string& id) { return UserUnitInfoList::shared()->getObjectWithUserUnitID(id); }
    // The dialog pushed over the list (0 when none shows); its id, 10009 for
    // the confirmation screen, answered.
    int answerTop(bool yes) {
        stepUntil([&] { return running() != sell.get() && !SceneManager::getInstance()->isSwitching(); }, 120);
        settle();
        if (auto* c = dynamic_cast<ConfirmScene*>(running())) {
            const int id = c->getDialogID();
            yes ? c->answerYes() : c->answerNo();
            settle();
            return id;
        }
        if (auto* c = dynamic_cast<UnitListConfirmScene*>(running())) {
            yes ? c->answerYes() : c->answerNo();
            settle();
            return UnitSellScene::CONFIRM_SELL;
        }
        return 0;
    }
    NoticeScene* noticeOnTop() {
        stepUntil([&] { return dynamic_cast<NoticeScene*>(running()) && !SceneManager::getInstance()->isSwitching(); },
                  120);
        return dynamic_cast<NoticeScene*>(running());
    }
    void closeNotice() {
        if (NoticeScene* n = dynamic_cast<NoticeScene*>(running())) n->popScene();
        stepUntil([&] { return running() == sell.get() && !SceneManager::getInstance()->isSwitching(); }, 120);
        settle();
    }
    static UnitSellRequest* queuedSale() {
        return dynamic_cast<UnitSellRequest*>(ConnectRequestList::shared()->getObjectRequestID("Ri3uTq9b"));
    }
    SpriteButton* button(const char* name) const { return sell->getCacheSpriteButton(UnitSellScene::CACHE_KEY, name); }
    bool shown(const char* name) const {
        SpriteButton* b = button(name);
        return b && b->getNormalSprite() && b->getNormalSprite()->isVisible();
    }
    // Yes to every question until the result notice shows; the questions asked.
    std::vector<int> sellAll() {
        sell->touchSellButton();
        std::vector<int> asked;
        for (int i = 0; i < 8; ++i) {
            const int id = answerTop(true);
            if (id == 0) break;
            asked.push_back(id);
            if (id == UnitSellScene::CONFIRM_SELL) break;
        }
        return asked;
    }

    RefPtr<UnitSellScene> sell;
};

// ---------------------------------------------------------------- taps and swipes

// The sale frame is laid against the tall design's bottom: on the short one
// it comes up with the footer (by 176) and the grid's window ends above it.
TEST_F(SellTest, OnTheShortDesignTheSaleFrameComesUpAndTheGridEndsAboveIt) {
    useView(640, 960);
    Screen::setWindowSize(0, 0);
    ASSERT_EQ(CommonUtils::getScreenHeight(), 960);
    units(2, kNormal);
    UnitSellScene* scene = open();
    const LayoutCache* frame = scene->getCacheLayout("ope_info_frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->rect.origin.y, 900 - 176);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("sell_btn")->rect.origin.y, 910 - 176);
    EXPECT_FLOAT_EQ(scene->getCacheLayout("sell_zod_value")->rect.origin.y, 940 - 176);
    EXPECT_LE(scene->getCacheLayout("unit_list_window")->rect.getMaxY(), frame->rect.origin.y);
    EXPECT_LE(scene->getCacheLayout("clip_area")->rect.getMaxY(), frame->rect.origin.y);
}

TEST_F(SellTest, TheScreenOpensOnTheSaleTabListingUnitsOfTheSaleKindOnly) {
    units(2, kNormal);
    addUnit("k3", kRareKind3);
    sell = RefPtr<UnitSellScene>(UnitSellScene::create());
    runScene(sell.get());
    ASSERT_TRUE(stepUntil([&] { return sell->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    EXPECT_EQ(sell->getSelectTab(), UnitSellScene::SELL_TAB);
    EXPECT_EQ(idsOf(sell->getUnitListEntries()), std::vector<std::string>{"k3"});
    EXPECT_EQ(sell->getSubHeaderText(), "Unit box");
}

TEST_F(SellTest, ATapRemovesAChosenUnitRefusesWithItsReasonAsksForCautionAndStopsAtNinetyNine) {
    units(3, kNormal);
    addUnit("fav", kNormal)->setFavorite(1);
    addUnit("c1", kCaution);
    units(99, kNormal, 1000);
    UnitSellScene* scene = open();
    const struct {
        const char* what;
        std::vector<std::string> before;  // chosen by swipes first
        const char* tapped;
        bool yes;
        std::vector<int> sounds;
        const char* notice;  // the notice's text, or null
        int confirm;         // the question asked, or 0
        bool chosenAfter;
    } cases[] = {
        {"an unchosen unit is added", {}, "1", true, {kOkCue}, nullptr, 0, true},
        {"a chosen unit is removed", {"1"}, "1", true, {kCancelCue}, nullptr, 0, false},
        {"a favourite is refused with its reason", {}, "fav", true, {kOkCue}, "Cannot sell: a favourite", 0, false},
        {"a caution unit asks, yes adds it", {}, "c1", true, {kOkCue}, nullptr, 10002, true},
        {"a caution unit asks, no leaves it", {}, "c1", false, {kOkCue}, nullptr, 10002, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scene->clearList();
        for (const std::string& id : c.before) swipe(id);
        sounds();
        tap(c.tapped);
        EXPECT_EQ(sounds(), c.sounds);
        if (c.notice) {
            NoticeScene* n = noticeOnTop();
            ASSERT_NE(n, nullptr);
            EXPECT_EQ(n->getMessage(), c.notice);
            closeNotice();
        }
        if (c.confirm) EXPECT_EQ(answerTop(c.yes), c.confirm);
        EXPECT_EQ(scene->isSelected(unit(c.tapped)), c.chosenAfter);
        EXPECT_EQ(scene->getCautionUnit(), nullptr);
    }
    // 99 chosen: a tap adds nothing and plays nothing.
    scene->clearList();
    for (int i = 1000; i < 1099; ++i) swipe(std::to_string(i));
    ASSERT_EQ(scene->getSellList().size(), 99u);
    sounds();
    tap("2");
    EXPECT_EQ(scene->getSellList().size(), 99u);
    EXPECT_TRUE(sounds().empty());
    settle();
    EXPECT_EQ(running(), scene) << "nothing is asked";
}

TEST_F(SellTest, SwipesChooseAndUnchooseButNeverCautionOrRefusedUnits) {
    units(2, kNormal);
    addUnit("fav", kNormal)->setFavorite(1);
    addUnit("c1", kCaution);
    addUnit("c2", kNever);
    UnitSellScene* scene = open();
    for (const char* id : {"fav", "c2"}) EXPECT_TRUE(scene->getMaskVisibleFlg(unit(id))) << id;
    EXPECT_FALSE(scene->getMaskVisibleFlg(unit("c1"))) << "caution kind 1 may be tapped";
    for (const char* id : {"1", "fav", "c1", "c2", "2"}) swipe(id);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"1", "2"}));
    swipe("1");
    EXPECT_EQ(chosen(), std::vector<std::string>{"2"});
    settle();
    EXPECT_EQ(running(), scene) << "a swipe asks nothing";
}

TEST_F(SellTest, MaximumChoiceWalksTheListSkipsRefusedAndCautionUnitsAndStopsAtNinetyNine) {
    addUnit("c1", kCaution);  // listed first (display order 1)
    addUnit("fav", kNormal)->setFavorite(1);
    addUnit("c2", kNever);
    units(120, kNormal, 1000);
    UnitSellScene* scene = open();
    scene->allSelect();
    ASSERT_EQ(scene->getSellList().size(), 99u);
    const auto& shown = scene->getUnitListEntries();
    std::vector<std::string> expected;
    for (const UserUnitInfo* u : shown) {
        const std::string& id = u->getUserUnitID();
        if (id == "c1" || id == "fav" || id == "c2") continue;
        if (expected.size() < 99) expected.push_back(id);
    }
    EXPECT_EQ(chosen(), expected) << "in list order";
    settle();
    EXPECT_EQ(running(), scene) << "no caution unit, nothing asked";
    // 99 chosen: every other unit is greyed out.
    for (const UserUnitInfo* u : shown)
        EXPECT_EQ(scene->getMaskVisibleFlg(const_cast<UserUnitInfo*>(u)), !scene->isSelected(u)) << u->getUserUnitID();
}

TEST_F(SellTest, MaximumChoiceWithACautionUnitChosenByHandAsksAndANoEmptiesTheChoice) {
    addUnit("c1", kCaution);
    units(5, kNormal);
    UnitSellScene* scene = open();
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes);
        scene->clearList();
        tap("c1");
        ASSERT_EQ(answerTop(true), UnitSellScene::CONFIRM_UNIT_CAUTION);
        scene->allSelect();
        // The last unit of the box stays out.
        EXPECT_EQ(chosen(), (std::vector<std::string>{"c1", "1", "2", "3", "4"}));
        EXPECT_EQ(answerTop(yes), UnitSellScene::CONFIRM_ALL_SELECT_CAUTION);
        EXPECT_EQ(scene->getSellList().size(), yes ? 5u : 0u);
    }
}

TEST_F(SellTest, BadgesNumberTheChoiceAndTheLastUnitOfTheBoxIsRefusedAndGreyed) {
    units(3, kNormal);
    UnitSellScene* scene = open();
    EXPECT_FALSE(scene->getMaskVisibleFlg(unit("2")));
    tap("3");
    tap("1");
    EXPECT_EQ(scene->getBadgeNumbers().at("3"), 1);
    EXPECT_EQ(scene->getBadgeNumbers().at("1"), 2);
    EXPECT_EQ(scene->getBadgeNumbers().count("2"), 0u);
    GameLayer* list = LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER);
    Node* badge = list->getChildByName("sell_badge_2");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), 100);
    // Choosing the last unit would leave none outside the choice.
    EXPECT_TRUE(scene->getMaskVisibleFlg(unit("2")));
    tap("2");
    NoticeScene* n = noticeOnTop();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getMessage(), "Cannot sell: the last unit");
    closeNotice();
    EXPECT_EQ(chosen(), (std::vector<std::string>{"3", "1"}));
    tap("3");
    EXPECT_EQ(scene->getBadgeNumbers().at("1"), 1) << "renumbered";
    EXPECT_FALSE(scene->getMaskVisibleFlg(unit("2")));
}

TEST_F(SellTest, TheFrameShowsCountAndPriceAndTheButtonsFollowTheChoice) {
    units(3, kNormal);
    addUnit("r", kRare);
    UnitSellScene* scene = open();
    BitmapLabelEx* count = scene->getCacheBitmapLabelEx(UnitSellScene::CACHE_KEY, "select_cnt");
    BitmapLabelEx* price = scene->getCacheBitmapLabelEx(UnitSellScene::CACHE_KEY, "sell_zod");
    ASSERT_NE(count, nullptr);
    ASSERT_NE(price, nullptr);
    const struct {
        std::vector<std::string> chosen;
        std::string count, price;
    } cases[] = {{{}, "0", "0"}, {{"1"}, "1", "100"}, {{"1", "r"}, "2", "500"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        scene->clearList();
        for (const std::string& id : c.chosen) swipe(id);
        EXPECT_EQ(count->getString(), c.count);
        EXPECT_EQ(price->getString(), c.price);
        const bool none = c.chosen.empty();
        EXPECT_EQ(shown("all_select_btn"), none);
        EXPECT_EQ(shown("sell_btn_off"), none);
        EXPECT_FALSE(button("sell_btn_off")->getIsEnable());
        EXPECT_EQ(shown("clear_btn"), !none);
        EXPECT_EQ(shown("sell_btn"), !none);
        EXPECT_EQ(button("sell_btn")->getIsEnable(), !none);
    }
    SpriteButton* list = button("list_btn");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTouchTag(), UnitSellScene::LIST_BUTTON_TAG);
}

// ---------------------------------------------------------------- the chain

TEST_F(SellTest, TheChainAsksEachStageWhoseTestHoldsThenTheConfirmationScreen) {
    addUnit("n", kNormal);
    addUnit("c1", kCaution);
    addUnit("r", kRare);
    addUnit("s", kNormal)->setSphereCnt(2);
    addUnit("k3", kRareKind3);
    units(3, kNormal, 10);
    const struct {
        const char* what;
        std::vector<std::string> chosen;
        int zod;
        std::vector<int> asked;
        bool rareParam;
    } cases[] = {
        {"nothing to ask", {"n"}, 1000, {10009}, false},
        {"past the Zod cap", {"n"}, kZodCap - 50, {10003, 10009}, false},
        {"rare and spheres", {"r", "s"}, 1000, {10004, 10009}, true},
        {"rare only", {"r"}, 1000, {10006, 10009}, true},
        {"spheres only", {"s"}, 1000, {10005, 10009}, false},
        {"a caution unit", {"c1"}, 1000, {10007, 10009}, false},
        {"kind 3 of rarity 3 is not rare", {"k3"}, 1000, {10009}, false},
        {"everything", {"r", "s", "c1"}, kZodCap, {10003, 10004, 10007, 10009}, true},
    };
    UnitSellScene* scene = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ParamList::shared()->clear();
        UserPointInfoList::shared()->setZod(c.zod);
        scene->clearList();
        for (const std::string& id : c.chosen) {
            tap(id);
            if (id == "c1") answerTop(true);
        }
        ASSERT_EQ(chosen(), c.chosen);
        scene->touchSellButton();
        std::vector<int> asked;
        for (int i = 0; i < 6; ++i) {
            stepUntil([&] { return running() != scene && !SceneManager::getInstance()->isSwitching(); }, 120);
            settle();
            if (auto* screen = dynamic_cast<UnitListConfirmScene*>(running())) {
                asked.push_back(UnitSellScene::CONFIRM_SELL);
                EXPECT_EQ(screen->getConfirmData().first.value, static_cast<int>(c.chosen.size()));
                EXPECT_EQ(screen->getConfirmData().second.value, scene->getPointValue());
                EXPECT_EQ(screen->getParamText(), "Sell these?");
                EXPECT_EQ(UserMaterialInfoList::shared()->getCount(), static_cast<int>(c.chosen.size()));
                screen->answerNo();
                settle();
                break;
            }
            auto* question = dynamic_cast<ConfirmScene*>(running());
            if (!question) break;
            asked.push_back(question->getDialogID());
            question->answerYes();
            settle();
        }
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(ParamList::shared()->getValue("rare"), c.rareParam ? "3" : "");
        EXPECT_EQ(scene->getSellCheckState(), 0) << "the no to the screen ends the chain";
        EXPECT_EQ(chosen(), c.chosen) << "nothing sold";
    }
}

TEST_F(SellTest, WithoutTheZodCapConstantNoSaleIsPastTheCap) {
    units(3, kNormal);
    auto* none = new DefineMst();
    none->setName("MAX_ZOD_CNT");
    none->setValue("0");
    DefineMstList::shared()->addObject("MAX_ZOD_CNT", none);
    UserPointInfoList::shared()->setZod(5000000);
    UnitSellScene* scene = open();
    tap("1");
    EXPECT_FALSE(scene->saleFacts().zodOver);
    EXPECT_EQ(sellAll(), std::vector<int>{UnitSellScene::CONFIRM_SELL});
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 5000100);
}

TEST_F(SellTest, ANoAnywhereInTheChainReturnsToStageZeroAndSellsNothing) {
    addUnit("r", kRare);
    addUnit("c1", kCaution);
    units(3, kNormal, 10);
    UnitSellScene* scene = open();
    tap("r");
    tap("c1");
    ASSERT_EQ(answerTop(true), 10002);
    for (int refuseAt = 0; refuseAt < 4; ++refuseAt) {
        SCOPED_TRACE(refuseAt);
        UserPointInfoList::shared()->setZod(kZodCap);
        scene->touchSellButton();
        for (int i = 0; i < refuseAt; ++i) answerTop(true);
        EXPECT_NE(answerTop(false), 0);
        EXPECT_EQ(scene->getSellCheckState(), 0);
        settle();
        EXPECT_EQ(running(), scene) << "nothing more is asked";
        EXPECT_EQ(scene->getSellList().size(), 2u);
        EXPECT_TRUE(scene->getSoldList().empty());
        EXPECT_EQ(queuedSale(), nullptr);
    }
}

TEST_F(SellTest, TheSellButtonWithNothingChosenSaysSo) {
    units(3, kNormal);
    UnitSellScene* scene = open();
    sounds();
    scene->touchSellButton();
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    NoticeScene* n = noticeOnTop();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getMessage(), "Choose a unit");
    EXPECT_EQ(n->getDialogID(), UnitSellScene::NOTICE_NOT_SELECT);
    EXPECT_EQ(scene->getSellCheckState(), 0);
}

// ---------------------------------------------------------------- the sale

TEST_F(SellTest, AYesSellsAtOnceRaisesTheZodToTheCapAndShowsTheResultNextFrame) {
    units(4, kNormal);
    addUnit("r", kRare);
    const struct {
        const char* what;
        int zod, after;
    } cases[] = {{"below the cap", 1000, 1500}, {"past the cap", kZodCap - 100, kZodCap}};
    UnitSellScene* scene = open();
    int sold = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UserPointInfoList::shared()->setZod(c.zod);
        std::string first;
        for (const UserUnitInfo* u : scene->getUnitListEntries())
            if (first.empty() && u->getUserUnitID() != "r") first = u->getUserUnitID();
        tap(first);
        tap("r");
        const std::vector<int> asked = sellAll();
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked.back(), UnitSellScene::CONFIRM_SELL);
        sold += 2;
        EXPECT_EQ(scene->getSoldPrice(), 500);
        EXPECT_EQ(UserPointInfoList::shared()->getZod(), c.after);
        EXPECT_EQ(unit("r"), nullptr) << "gone from the box";
        EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID(first), nullptr);
        EXPECT_TRUE(scene->getSellList().empty());
        EXPECT_EQ(scene->getSoldList().size(), static_cast<size_t>(sold));
        EXPECT_EQ(indexOf("r"), -1) << "the shown list was rebuilt";
        NoticeScene* n = noticeOnTop();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->getDialogID(), UnitSellScene::NOTICE_RESULT);
        EXPECT_EQ(n->getMessage(), "Sold for <param=price> Zod");
        ASSERT_NE(n->getMessageLabel(), nullptr);
        EXPECT_EQ(n->getMessageLabel()->getString(), "Sold for 500 Zod") << "the price filled in";
        EXPECT_EQ(ParamList::shared()->getValue("price"), "500");
        EXPECT_EQ(scene->getSellCheckState(), 0);
        EXPECT_FALSE(scene->getIsShowResult());
        closeNotice();
        addUnit("r", kRare);
        scene->redrawUnitList();
    }
}

TEST_F(SellTest, TwoSalesInOneVisitLeaveOneQueuedRequestHoldingBothQueuedBeforeTheResult) {
    units(6, kNormal);
    addUnit("r", kRare);
    UnitSellScene* scene = open();
    tap("1");
    tap("r");
    sellAll();
    // Queued at the sale, before the notice opens.
    ASSERT_NE(queuedSale(), nullptr);
    EXPECT_EQ(idsOf(queuedSale()->getUnits()), (std::vector<std::string>{"1", "r"}));
    closeNotice();
    tap("4");
    sellAll();
    closeNotice();
    int sales = 0;
    for (int i = 0; i < ConnectRequestList::shared()->getCount(); ++i)
        if (ConnectRequestList::shared()->getObject(i)->getRequestID() == "Ri3uTq9b") ++sales;
    EXPECT_EQ(sales, 1);
    EXPECT_EQ(idsOf(queuedSale()->getUnits()), (std::vector<std::string>{"1", "r", "4"}));
    // Leaving adds nothing more.
    scene->onSceneInvisible();
    EXPECT_EQ(queuedSale()->getUnits().size(), 3u);
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 1);
}

TEST_F(SellTest, ASaleMergesIntoAQueuedSaleButNotIntoAnAutomaticRepetitionsOne) {
    units(4, kNormal);
    RefPtr<UserUnitInfo> earlier = adoptRef(new UserUnitInfo());
    earlier->setUserUnitID("old");
    earlier->setUnitID(kNormal);
    auto* repeat = new UnitSellRequest();
    repeat->addResult({earlier.get()});
    repeat->setAutoRepeatParam(3101, 1);
    ConnectRequestList::shared()->addObject(repeat, false);
    UnitSellScene* scene = open();
    tap("1");
    sellAll();
    closeNotice();
    ASSERT_EQ(ConnectRequestList::shared()->getCount(), 2);
    auto* ours = dynamic_cast<UnitSellRequest*>(ConnectRequestList::shared()->getObject(1));
    ASSERT_NE(ours, nullptr);
    EXPECT_EQ(idsOf(ours->getUnits()), std::vector<std::string>{"1"});
    EXPECT_EQ(idsOf(repeat->getUnits()), std::vector<std::string>{"old"});
    (void)scene;
}

TEST_F(SellTest, AChosenUnitMadeAFavouriteOnItsDetailPageLeavesTheChoice) {
    units(5, kNormal);
    UnitSellScene* scene = open();
    tap("2");
    tap("3");
    tap("4");
    scene->touchLongUnitThum(indexOf("3"));
    settle();
    ASSERT_NE(runningStep(), nullptr);
    unit("3")->setFavorite(1);
    closeDetail(scene);
    EXPECT_EQ(chosen(), (std::vector<std::string>{"2", "4"}));
    EXPECT_EQ(scene->getBadgeNumbers().at("4"), 2) << "badges renumbered";
    EXPECT_TRUE(scene->getMaskVisibleFlg(unit("3")));
    EXPECT_EQ(scene->getCacheBitmapLabelEx(UnitSellScene::CACHE_KEY, "select_cnt")->getString(), "2");
}

// ---------------------------------------------------------------- the buttons between box and sale

TEST_F(SellTest, TheBoxSellButtonGoesToTheSaleAndTheListButtonBack) {
    registerUnitScenes();
    units(3, kNormal);
    RefPtr<UnitBoxScene> box(UnitBoxScene::create());
    runScene(box.get());
    ASSERT_TRUE(stepUntil([&] { return box->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    Node* sellButton = box->getObjectByTag(UnitListBaseScene::UI_LAYER, UnitBoxScene::SELL_BUTTON_TAG);
    ASSERT_NE(sellButton, nullptr);
    // The work layers slide in first.
    stepFrames(60);
    sounds();
    // The buttons are the 64 x 32 picture from their corner.
    UnitMenuFixture::tap(Vec2(UnitBoxScene::SELL_BUTTON_X + 32, UnitBoxScene::SELL_BUTTON_Y + 16));
    stepFrames(1);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<UnitSellScene*>(running()) != nullptr; }, 240))
        << "no confirmation on the way";
    auto* scene = dynamic_cast<UnitSellScene*>(running());
    ASSERT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    settle();
    ASSERT_NE(scene->getObjectByTag(UnitListBaseScene::UI_LAYER, UnitSellScene::LIST_BUTTON_TAG), nullptr);
    stepFrames(60);
    sounds();
    UnitMenuFixture::tap(Vec2(UnitSellScene::LIST_BUTTON_X + 32, UnitSellScene::LIST_BUTTON_Y + 16));
    stepFrames(1);
    EXPECT_EQ(sounds(), std::vector<int>{kOkCue});
    ASSERT_TRUE(stepUntil([&] { return dynamic_cast<UnitBoxScene*>(running()) != nullptr && running() != box.get(); },
                          240));
    box.reset();
}


// ---------------------------------------------------------------- the road

// From the box to the sale, two sales and back, the sale answered by the
// loopback game server.
class SellRoadTest : public SellTest {
protected:
    void SetUp() override {
        SellTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(storage.open("tv2sellroad"));
        Talvessa2JNI::startUp();
        BaseRequest::setTutorialEndCheck(nullptr);
        registerUnitPriceRules();
        ASSERT_TRUE(server.start());
        url = std::make_unique<ScopedSetting>("game.server_url", server.baseUrl());
    }
    void TearDown() override {
        HttpConnector::shared()->reset();
        network::HttpClient::destroyInstance();
        server.stop();
        url.reset();
        setUnitPriceRules({});
        BaseRequest::setTutorialEndCheck(nullptr);
        Talvessa2JNI::unregisterNatives();
        storage.close();
        SellTest::TearDown();
    }
    int runningId() const {
        auto* game = dynamic_cast<GameScene*>(running());
        return game ? game->getMySceneID() : -100;
    }
    // Frames (with a short sleep, the reply comes over a socket) until done.
    bool pumpUntil(const std::function<bool()>& done, int frames = 3000) {
        for (int i = 0; i < frames && !done(); ++i) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    tv2test::HostStorageDir storage;
    gameserver::GameServer server;
    std::unique_ptr<ScopedSetting> url;
};

TEST_F(SellRoadTest, TwoSalesGoOutAsOneRequestWhenTheSaleIsLeftAndTheBoxStaysWithoutThem) {
    registerUnitScenes();
    // The unit menu the back key returns to.
    SceneUtils::registerGameScene(2000, [](int) -> GameScene* {
        auto* menu = new LandingScene();
        menu->setMySceneID(2000);
        return menu;
    });
    units(4, kNormal);
    addUnit("r", kRare);
    server.reply("Ri3uTq9b", SceneServerFixture::replyOf(R"({"request": "Ri3uTq9b", "header": {"e2LPRjc8": "t"},
        "body": {"QaKs47oc": [{"edy7fq3L": "1", "J86NMx0n": "1"}, {"edy7fq3L": "r", "J86NMx0n": "1"},
                              {"edy7fq3L": "3", "J86NMx0n": "1"}]}})"));
    std::vector<int> road;
    const auto note = [&] {
        if (road.empty() || road.back() != runningId()) road.push_back(runningId());
    };
    RefPtr<UnitBoxScene> box(UnitBoxScene::create());
    runScene(box.get());
    ASSERT_TRUE(stepUntil([&] { return box->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
    note();
    stepFrames(60);
    UnitMenuFixture::tap(Vec2(UnitBoxScene::SELL_BUTTON_X + 32, UnitBoxScene::SELL_BUTTON_Y + 16));
    ASSERT_TRUE(pumpUntil([&] { return runningId() == UnitSellScene::SCENE_ID && !SceneManager::getInstance()->isSwitching(); }));
    note();
    sell = dynamic_cast<UnitSellScene*>(running());
    ASSERT_TRUE(pumpUntil([&] { return sell->isInitialized(); }));
    settle();
    sell->setSelectTab(0);
    sell->redrawUnitList();
    tap("1");
    tap("r");
    sellAll();
    closeNotice();
    tap("3");
    sellAll();
    closeNotice();
    EXPECT_EQ(server.receivedCount(), 0u) << "nothing is sent inside the screen";
    EXPECT_EQ(UserPointInfoList::shared()->getZod(), 1000 + 600);
    sell->touchBackPressed();
    ASSERT_TRUE(pumpUntil([&] {
        // The step scene and its connect screen are no steps of the road.
        if (!dynamic_cast<StepScene*>(running()) && !dynamic_cast<ConnectScene*>(running())) note();
        return runningId() == 2000 && !SceneManager::getInstance()->isSwitching();
    }));
    note();
    EXPECT_EQ(road, (std::vector<int>{2100, 2200, 2000}));
    ASSERT_EQ(server.receivedCount(), 1u);
    const std::vector<gameserver::ReceivedRequest> received = server.received();
    const gameserver::ReceivedRequest& sent = received[0];
    EXPECT_EQ(sent.requestId, "Ri3uTq9b");
    const auto rows = sent.group("8Z2NQrx1");
    ASSERT_EQ(rows.size(), 4u);
    const auto field = [&](size_t i, const char* key) {
        auto it = rows[i].find(key);
        return it == rows[i].end() ? std::string() : it->second.to_str();
    };
    EXPECT_EQ(field(0, "mnZ5K4Ii"), "3") << "the gain";
    EXPECT_EQ(field(0, "29MgiJIQ"), "30");
    EXPECT_EQ(field(0, "wJsB35iH"), "600") << "both sales' prices";
    std::vector<std::string> soldIds;
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(field(i, "mnZ5K4Ii"), "2");
        EXPECT_EQ(field(i, "29MgiJIQ"), "10");
        soldIds.push_back(field(i, "TdDHf59J"));
    }
    EXPECT_EQ(soldIds, (std::vector<std::string>{"1", "r", "3"}));
    for (const char* id : {"1", "r", "3"}) EXPECT_EQ(unit(id), nullptr) << id;
    for (const char* id : {"2", "4"}) EXPECT_NE(unit(id), nullptr) << id;
    EXPECT_EQ(ConnectRequestList::shared()->getCount(), 0) << "the step scene drained the queue";
    sell.reset();
    box.reset();
}

}  // namespace
