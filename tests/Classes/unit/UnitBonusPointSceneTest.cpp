// The bonus point pop-up against the loopback game server: the cap text and
// its missing values, which buttons take a touch in which state, the save
// with the new totals, the reset through the shop with its one target and
// the header refresh, both rebuilt from the unit the reply changed, and a
// refused reply that gives the buttons back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "master/DefineMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "scene/ConfirmScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/HomeHeader.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "unit/UnitBonusPointScene.h"

using namespace engine;

namespace {

// Works a pop-up that spends a unit's bonus points, from its buttons through a confirm dialog to
// the server's reply. Each scene test builds the unit and its master row, opens the pop-up over
// them and calls the scene's touch methods directly, then reads buttons, labels, point values and
// the requests the server received. A canned reply has to be registered before the confirm step,
// because that step waits until the reply has been handled and a notice is up. The pop-up lives in
// the fixture, so the pointer a test holds is good only until the next open or the teardown.
constexpr int kBase = 73;
// The save goes out under the first id and the reset under the second. Each id also registers the
// canned reply and is repeated inside it, so the three places must agree.
const char* const kEdit = "i59FD2I8";
const char* const kShopUse = "xe8tiSf4";

// Counts a refresh and then runs the real one, so counting does not change what the header does.
class CountingHeader : public HomeHeader {
public:
    explicit CountingHeader(LayoutCacheList* cache) : HomeHeader(cache) {}
    void refresh() override {
        ++refreshes;
        HomeHeader::refresh();
    }
    int refreshes = 0;
};

// The pop-up over layout entries of its own: every control in its own 40-unit row.
class BonusPopup : public UnitBonusPointScene {
public:
    // The header goes in during construction, so it is already in place when initialize runs.
    BonusPopup() {
        header = std::make_shared<CountingHeader>(getLayoutCacheList());
        setHeader(header);
    }
    void initialize() override {
        std::vector<std::string> controls = {"bonus_window", "title_label", "level_point_label", "battle_point_label",
                                             "bonus_point_label", "decide_btn", "cancel_btn", "bonus_reset_btn"};
        for (int i = 1; i <= 4; ++i) {
            // Control names count their rows from 1 to 4, while the tests number the stats from 0
            // to 3.
            for (const char* c : {"add_point_btn_", "dec_point_btn_", "add_status_label_", "status_label_"})
                controls.push_back(c + std::to_string(i));
        }
        float y = 0;
        // y grows before it is used, so the first control sits at 40 and the twenty-fourth at 960.
        // A height of 30 in a step of 40 leaves a gap of 10, so no two controls overlap.
        for (const std::string& c : controls) getLayoutCacheList()->addLayout(c, Rect(20, y += 40, 60, 30), 24);
        // Runs last, so the layout entries exist by the time the scene sets itself up.
        UnitBonusPointScene::initialize();
    }
    // The header refreshes the reply's own handling made.
    bool checkConnectResult() override {
        // Taking the difference around the base call leaves out refreshes made at other times,
        // such as while the pop-up opens.
        const int before = header->refreshes;
        const bool result = UnitBonusPointScene::checkConnectResult();
        replyRefreshes = header->refreshes - before;
        return result;
    }
    std::shared_ptr<CountingHeader> header;
    // Stays at -1 until a reply is checked, so a test that expects 0 also proves the handler ran.
    int replyRefreshes = -1;
};

struct Unit {
    // All the unit's points, spent ones included: a total of 4 with 1 saved leaves 3.
    int total;
    // Points already saved per stat, in the order addUnit copies them: HP, Atk, Def, MDef.
    BonusPointAllocation::Values saved;
    std::string caps;
};

class UnitBonusPointSceneTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        // The two result texts differ, so the notice shows which of the two actions was completed.
        TextManager::shared()->addLines({"UNIT_BONUS_POINT_TITLE,Bonus points", "UNIT_BONUS_POINT_RESULT,Saved",
                                         "UNIT_BONUS_RESET_RESULT,Reset done",
                                         "UNIT_BONUS_POINT_DECIDE_CONF,Save?", "UNIT_BONUS_POINT_RESET_CONF,Reset?"});
    }
    void TearDown() override {
        // The pop-up's reference goes first and the pool is emptied next, so what they alone keep
        // alive is freed while the base fixture is still up.
        popup.reset();
        AutoreleasePool::getInstance()->clear();
        SceneServerFixture::TearDown();
    }
    static void define(const std::string& name, const std::string& value) {
        auto* d = new DefineMst();
        d->setName(name);
        d->setValue(value);
        DefineMstList::shared()->addObject(name, d);
    }
    static UserUnitInfo* addUnit(const Unit& u) {
        // The master row carries the caps and the user's unit carries the points; the shared unit
        // ID 100 ties them together.
        auto* row = new UnitMst();
        row->setUnitID(100);
        row->setMaxLv(80);
        row->setExtraText1(u.caps);
        UnitMstList::shared()->addObject(row);
        auto* unit = new UserUnitInfo();
        unit->setUserUnitID("u1");
        unit->setUnitID(100);
        unit->setUnitLv(10);
        unit->setStatusPoint(u.total);
        unit->setAddHpStP(u.saved[0]);
        unit->setAddAtkStP(u.saved[1]);
        unit->setAddDefStP(u.saved[2]);
        unit->setAddMDefStP(u.saved[3]);
        UserUnitInfoList::shared()->addObject(unit);
        return unit;
    }
    BonusPopup* open(const Unit& u, bool changeable) {
        UserUnitInfo* unit = addUnit(u);
        popup = RefPtr<BonusPopup>(new BonusPopup());
        if (changeable) {
            popup->setParam(kBase, unit);
        } else {
            // The temporary reference lets go when this statement ends, so the pop-up must take
            // what it needs during the call.
            popup->setParam(kBase, adoptRef(new UnitStatusInfo(unit, 0)).get());
        }
        show(popup.get());
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(pumpUntil([&] { return popup->isInitialized(); }));
        return popup.get();
    }
    bool enabled(const std::string& name) const {
        SpriteButton* button = popup->getButton(name);
        // A missing button is reported by name and then read as disabled, so the test goes on
        // without touching a null pointer.
        EXPECT_NE(button, nullptr) << name;
        return button && button->getIsEnable();
    }
    std::vector<bool> addEnabled() const {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) out.push_back(enabled(UnitBonusPointScene::getAddBtnCacheName(i)));
        return out;
    }
    // Null while another kind of scene is running, which lets confirmAndWait poll it until the
    // dialog is up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(director()->getRunningScene()); }
    // Through its confirm dialog; the reply handled.
    void confirmAndWait(void (UnitBonusPointScene::*touch)()) {
        (popup.get()->*touch)();
        // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(pumpUntil([&] { return confirm() != nullptr; }));
        confirm()->answerYes();
        // A pending state of 0 alone would not tell a finished request from one not yet sent, so
        // the server must also have received something and a notice must be showing.
        ASSERT_TRUE(pumpUntil([&] { return server.receivedCount() > 0 && popup->getPending() == 0 && notice(); }));
    }
    static gameserver::Reply unitReply(const std::string& requestId, const BonusPointAllocation::Values& saved,
                                       const std::string& extraGroup = "") {
        // The ids are those addUnit used, so the reply names the unit the pop-up is open on. The
        // object stays open here for the loop to add to, and both callers open a unit with a total
        // of 6 to match this text.
        std::string unit = R"({"edy7fq3L": "u1", "pn16CNah": "100", "D9wXQI2V": "10", "NF1J3WAG": "6")";
        // Same order as the allocation values; the save test reads these keys back from the
        // request.
        const char* keys[] = {"fM6IAS2U", "9RFghs2N", "kZ9q8zIL", "Yj45raUI"};
        for (int i = 0; i < 4; ++i) unit += std::string(", \"") + keys[i] + "\": \"" + std::to_string(saved[i]) + "\"";
        unit += "}";
        // extraGroup lands inside the body right after the unit's array, so text passed there must
        // begin with its own comma.
        return replyOf(R"({"request": ")" + requestId + R"(", "header": {"e2LPRjc8": "t"}, "body": {"QaKs47oc": [)" +
                       unit + "]" + extraGroup + "}}");
    }

    RefPtr<BonusPopup> popup;
};

TEST(BonusPointAllocationTest, TheCapTextGivesFourCapsAndAMissingOneIsZero) {
    struct Case {
        const char* text;
        BonusPointAllocation::Values caps;
    };
    // An empty or unreadable piece counts as 0 but keeps its place, so the 9 in 7,,x,9 is still
    // the fourth cap. A fifth number is dropped.
    const Case cases[] = {{"50,40,30,20", {50, 40, 30, 20}},
                          {"50,40", {50, 40, 0, 0}},
                          {"", {0, 0, 0, 0}},
                          {"7,,x,9", {7, 0, 0, 9}},
                          {"1,2,3,4,5", {1, 2, 3, 4}}};
    for (const Case& c : cases) EXPECT_EQ(BonusPointAllocation::readCaps(c.text), c.caps) << c.text;
}

TEST_F(UnitBonusPointSceneTest, ButtonsTakeATouchOnlyWhenTheirRuleHolds) {
    struct Case {
        const char* name;
        Unit unit;
        bool changeable;
        int addStat;  // added once before looking; -1 none
        std::vector<bool> add;
        bool decide, reset;
    };
    // Add needs a point left and room under the cap: a total of 8 with 2 saved leaves 6, yet the
    // second stat stays off at its cap of 2. Decide needs an added point and reset a saved one.
    // The helper's unit has points left and saved, but only cancel works there.
    const Case cases[] = {
        {"nothing left", {3, {1, 2, 0, 0}, "9,9,9,9"}, true, -1, {false, false, false, false}, false, true},
        {"at its cap", {8, {0, 2, 0, 0}, "9,2,9,9"}, true, -1, {true, false, true, true}, false, true},
        {"nothing allocated", {5, {0, 0, 0, 0}, "9,9,9,9"}, true, -1, {true, true, true, true}, false, false},
        {"a point added", {5, {0, 0, 0, 0}, "9,9,9,9"}, true, 2, {true, true, true, true}, true, false},
        {"a short cap text", {5, {0, 0, 0, 0}, "9,9"}, true, -1, {true, true, false, false}, false, false},
        {"a helper's unit", {8, {1, 1, 0, 0}, "9,9,9,9"}, false, -1, {false, false, false, false}, false, false},
    };
    for (const Case& c : cases) {
        // Every case adds the same unit IDs again, so the rows of the case before must go first.
        UnitMstList::shared()->removeAllObjects();
        UserUnitInfoList::shared()->removeAllObjects();
        BonusPopup* scene = open(c.unit, c.changeable);
        if (c.addStat >= 0) scene->touchAddBtn(c.addStat);
        EXPECT_EQ(addEnabled(), c.add) << c.name;
        // Only a point added in this visit can be taken back; saved points leave the subtract
        // button off, as in the first case with 1 and 2 saved.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(enabled(UnitBonusPointScene::getDecBtnCacheName(i)), i == c.addStat && c.changeable) << c.name;
        EXPECT_EQ(enabled(UnitBonusPointScene::getDecideBtnCacheName()), c.decide) << c.name;
        EXPECT_EQ(enabled(UnitBonusPointScene::getResetBtnCacheName()), c.reset) << c.name;
        EXPECT_TRUE(enabled(UnitBonusPointScene::getCancelBtnCacheName())) << c.name;
    }
}

TEST_F(UnitBonusPointSceneTest, SubtractingGivesThePointBackAndTheAddButtonsReturn) {
    BonusPopup* scene = open({1, {0, 0, 0, 0}, "9,9,9,9"}, true);
    // The only point is spent on one stat, so remaining falls to 0 and all four add buttons close,
    // not just that stat's.
    scene->touchAddBtn(1);
    EXPECT_EQ(addEnabled(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(scene->getPoints().remaining, 0);
    scene->touchDecBtn(1);
    EXPECT_EQ(addEnabled(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(scene->getPoints().remaining, 1);
    // The added points are back to zero, so there is nothing to save.
    EXPECT_FALSE(enabled(UnitBonusPointScene::getDecideBtnCacheName()));
}

TEST_F(UnitBonusPointSceneTest, TheNumbersShowTheStatGainsInTheirColours) {
    // Each HP point is worth 5: the one saved point shows 5, and a second one makes it 10.
    define("STATUS_P_BASE_HP", "5");
    BonusPopup* scene = open({4, {1, 0, 0, 0}, "9,9,9,9"}, true);
    BitmapLabelEx* gain = scene->getCacheBitmapLabelEx(UnitBonusPointScene::getBtnCacheKey(), "change_status_0");
    BitmapLabelEx* left = scene->getCacheBitmapLabelEx(UnitBonusPointScene::getBtnCacheKey(), "possessionLabel");
    ASSERT_NE(gain, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(gain->getString(), "5");
    EXPECT_EQ(left->getString(), "3");
    EXPECT_EQ(gain->getColor(), Color3B(255, 255, 255));
    // The labels fetched above are read again after this touch, which relies on the scene updating
    // them in place.
    scene->touchAddBtn(0);
    EXPECT_EQ(gain->getString(), "10");
    EXPECT_EQ(left->getString(), "2");
    EXPECT_EQ(gain->getColor(), Color3B(255, 165, 0));
    BitmapLabelEx* stat = scene->getCacheBitmapLabelEx(UnitBonusPointScene::getBtnCacheKey(), "unit_status_0");
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->getColor(), Color3B(0, 255, 0));
}

TEST_F(UnitBonusPointSceneTest, DecideSendsTheNewTotalsAndRebuildsFromTheUnitTheReplyChanged) {
    // The values are the saved points plus the touches below: 1 + 2, 0 + 1, 2 and 0. They add up
    // to the total of 6, so nothing remains.
    server.reply(kEdit, unitReply(kEdit, {3, 1, 2, 0}));
    BonusPopup* scene = open({6, {1, 0, 2, 0}, "9,9,9,9"}, true);
    scene->touchAddBtn(0);
    scene->touchAddBtn(0);
    scene->touchAddBtn(1);
    ASSERT_NO_FATAL_FAILURE(confirmAndWait(&UnitBonusPointScene::touchDecideBtn));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].requestId, kEdit);
    auto sent = server.received()[0].group("9XPUS5dm");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["edy7fq3L"].to_str(), "u1");
    // The request carries new totals, not increments: 3 here, although only 2 were added.
    EXPECT_EQ(sent[0]["fM6IAS2U"].to_str(), "3");
    EXPECT_EQ(sent[0]["9RFghs2N"].to_str(), "1");
    EXPECT_EQ(sent[0]["kZ9q8zIL"].to_str(), "2");
    EXPECT_EQ(sent[0]["Yj45raUI"].to_str(), "0");
    EXPECT_EQ(notice()->getMessage(), "Saved");
    EXPECT_EQ(scene->getPoints().allocated, (BonusPointAllocation::Values{3, 1, 2, 0}));
    EXPECT_EQ(scene->getPoints().added, (BonusPointAllocation::Values{0, 0, 0, 0}));
    EXPECT_EQ(scene->getPoints().remaining, 0);
    EXPECT_EQ(scene->replyRefreshes, 0) << "a save costs no gems";
}

TEST_F(UnitBonusPointSceneTest, ResetGoesThroughTheShopWithOneTargetAndRefreshesTheGems) {
    // Set before the pop-up opens; the request is later expected to carry the same 2.
    define("RESET_UNIT_STATUS_DIA", "2");
    server.reply(kShopUse, unitReply(kShopUse, {0, 0, 0, 0}));
    BonusPopup* scene = open({6, {2, 2, 0, 0}, "9,9,9,9"}, true);
    ASSERT_TRUE(enabled(UnitBonusPointScene::getResetBtnCacheName()));
    ASSERT_NO_FATAL_FAILURE(confirmAndWait(&UnitBonusPointScene::touchResetBtn));
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].requestId, kShopUse);
    auto use = server.received()[0].group("32ibWjFG");
    ASSERT_EQ(use.size(), 1u);
    EXPECT_EQ(use[0]["60IsqxDt"].to_str(), "3");
    EXPECT_EQ(use[0]["03UGMHxF"].to_str(), "2");
    EXPECT_EQ(server.received()[0].group("8Z2NQrx1").size(), 1u);
    const ShopUseInfo* info = ShopUseInfo::shared();
    ASSERT_EQ(info->getTargetListSize(), 1);
    EXPECT_EQ(info->getTargetType(0), 10);
    // The target is the user's own unit ID, not the master ID 100.
    EXPECT_EQ(info->getTargetID(0), "u1");
    EXPECT_EQ(info->getOpeType(0), 1);
    EXPECT_EQ(info->getTargetCnt(0), 1);
    EXPECT_EQ(notice()->getMessage(), "Reset done");
    EXPECT_EQ(scene->replyRefreshes, 1);
    EXPECT_EQ(scene->getPoints().allocated, (BonusPointAllocation::Values{0, 0, 0, 0}));
    // The 4 saved points come back to the 2 that were left.
    EXPECT_EQ(scene->getPoints().remaining, 6);
}

TEST_F(UnitBonusPointSceneTest, ARefusedReplyGivesEveryButtonBack) {
    server.reply(kEdit, refusalFor(kEdit));
    BonusPopup* scene = open({6, {1, 0, 0, 0}, "9,9,9,9"}, true);
    // This unsaved point has to survive the refusal. Without it decide would be off by its own
    // rule and could not show that the buttons came back.
    scene->touchAddBtn(0);
    ASSERT_NO_FATAL_FAILURE(confirmAndWait(&UnitBonusPointScene::touchDecideBtn));
    EXPECT_EQ(notice()->getMessage(), "Not now");
    EXPECT_EQ(scene->getPending(), UnitBonusPointScene::PENDING_NONE);
    EXPECT_TRUE(enabled(UnitBonusPointScene::getCancelBtnCacheName())) << "the pop-up can be left";
    EXPECT_TRUE(enabled(UnitBonusPointScene::getDecideBtnCacheName())) << "the points are still added";
}

}  // namespace
