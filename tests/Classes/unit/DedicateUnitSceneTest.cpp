// The unit dedication: points by counter 202's rows, the listed units, the
// check states with their questions, the dedication's stores and cost
// entries, the one request queued when the screen is left, swipes and
// choose-many under the cap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UnitMenuFixture.h"
#include "common/ParamList.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "unit/DurivizAdminstrationDedicateUnitScene.h"
#include "unit/UnitListConfirmScene.h"
#include "player/UserUnitInfoList.h"
#include "ui/UICacheList.h"
#include "ui/LayoutCacheList.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"

using namespace engine;

namespace {

using Dedicate = DurivizAdminstrationDedicateUnitScene;
constexpr int kPlain = 120;    // rarity 3, unit kind 0: 5 points
constexpr int kSpecial = 121;  // rarity 3, unit kind 2: 9 points
// Both point rows set up below are for rarity 3, so a rarity 4 unit matches neither.
constexpr int kNoRow = 122;    // rarity 4: no row, not listed
constexpr int kCaution = 123;  // rarity 3, caution 1
constexpr int kGroup2 = 124;   // rarity 3, list-tab group 2
constexpr int kCap = 1000;

// Each entry reads x, y, width, height, a number and the part's name. The names have to match
// those the scene looks up for its frame.
std::vector<std::string> frameLayout() {
    return {"10,900,620,200,0,ope_info_frame",     "20,910,100,24,0,select_num_cap",
            "130,910,80,24,0,select_num_value",    "20,940,100,24,0,dedicate_pt_cap",
            "130,940,80,24,0,dedicate_pt_value",   "20,970,100,24,0,dedicate_limit_cap",
            "130,970,80,24,0,dedicate_limit_value", "300,910,64,32,0,all_select_btn",
            "450,910,64,32,0,sell_btn"};
}

class DedicateUnitTest : public unittest::UnitMenuFixture {
protected:
    void SetUp() override {
        unittest::UnitMenuFixture::SetUp();
        // A skip or a fatal failure in the base set-up only leaves that function, so it has to be
        // checked again here before its world is used.
        if (IsSkipped() || HasFatalFailure()) return;
        world.pack("dedicateunit.cpk",
                   {{Dedicate::LAYOUT_BASE, unittest::joinLines(unittest::listLayout()), "", ""},
                    {Dedicate::LAYOUT_FRAME, unittest::joinLines(frameLayout()), "", ""}});
        FileManager::shared()->bindCpkAndWait("dedicateunit.cpk");
        addFrames({"function_plate.png", "c_label_orange17_delivery_number.png",
                   "c_label_orange17_acquisition_point.png", "achievement_p_thum.png",
                   "c_label_orange24_delivery_limit.png", "btn_short_red1.png", "btn_short_label_all_clear.png",
                   "btn_short2.png", "btn_short_label_maximumchoice.png", "btn_middle1.png",
                   "btn_middle_label_delivery.png", "btn_middle2.png", "c_label_orange17_achievement_pt.png"});
        addFrames(unittest::listFrameNames());
        TextManager::shared()->addLines(
            {"DURIVIZ_ACHIEVEMENT_DEDICATE_UNIT_SUB_HEADER,Give units", "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_MAX,Limit",
             "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER,Cap", "UNIT_DELIVERY_CONFIRM_SPHERE,Spheres",
             "UNIT_DELIVERY_CAUTION_DIALOG_TITLE,Caution", "UNIT_DELIVERY_CAUTION_DIALOG,Precious",
             "UNIT_DELIVERY_CONFIRM,Give these?", "UNIT_DELIVERY_RESULT,Given <param=pt>",
             "UNIT_DEDICATE_NOT_SELECT,Choose first"});
        UnitMstList::shared()->getObject(100)->setLeaderSkillInfo("");
        unitRow(kPlain, 0, 1)->setRare(3);
        UnitMst* special = unitRow(kSpecial, 0, 2);
        special->setRare(3);
        special->setUnitType(2);
        unitRow(kNoRow, 0, 3)->setRare(4);
        UnitMst* caution = unitRow(kCaution, 0, 4);
        caution->setRare(3);
        caution->setCautionFlag(1);
        unitRow(kGroup2, 2, 5)->setRare(3);
        // Two rows for the same rarity that differ only in match kind: 1 gives 5 points and 4
        // gives 9. A unit of type 2 must therefore find the second row and not stop at the first.
        pointRow(1, 3, 5);
        pointRow(4, 3, 9);
        auto* max = new DefineMst();
        max->setName("MAX_ACHIEVEMENT_P_CNT");
        // The define table holds its values as text, so the cap goes in as a string.
        max->setValue(std::to_string(kCap));
        DefineMstList::shared()->addObject("MAX_ACHIEVEMENT_P_CNT", max);
        auto* balance = new UserPointInfo();
        balance->setCommonType(UserPointInfoList::ACHIEVE_POINT);
        // The balance entry has to exist before the tests raise it with incAchievePoint or read it
        // back.
        UserPointInfoList::shared()->addObject(balance);
        // High enough for the small dedications, whose largest total is 19 points. Tests that need
        // another limit call this again.
        limit(300);
        ConnectRequestList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        // Gives the id the screen goes back to a plain scene, so that leaving has something to
        // build.
        SceneUtils::registerGameScene(Dedicate::BACK_ID, [](int) -> GameScene* { return new GameScene(); });
    }
    void TearDown() override {
        // The scene is let go before the shared lists are emptied. Those lists outlive a test, so
        // queued requests, cost entries, counters and parameters would otherwise reach the next
        // one.
        scene.reset();
        ConnectRequestList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        CounterMstList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        ParamList::shared()->clear();
        AutoreleasePool::getInstance()->clear();
        unittest::UnitMenuFixture::TearDown();
    }
    // Rows carry the dedication's counter id, which ties them to this screen. Target type 10 is
    // also the type seen in the cost entries, and point type 33 the one the queued request
    // reports.
    static void pointRow(int match, int rarity, int points) {
        auto* row = new PointExchangeMst();
        row->setTargetType(10);
        row->setConditionType(match);
        row->setConditionValue(rarity);
        row->setPointType(33);
        row->setValue(points);
        row->setCounterID(Dedicate::COUNTER_ID);
        PointExchangeMstList::shared()->addObject(row);
    }
    // Clears the table first, so a second call replaces the limit instead of adding another
    // counter. A test may call it while the scene is open: the delivery button reads the new
    // value.
    static void limit(int max) {
        CounterMstList::shared()->removeAllObjects();
        auto* counter = new CounterMst();
        counter->setCounterID(Dedicate::COUNTER_ID);
        counter->setMaxCount(max);
        CounterMstList::shared()->addObject(Dedicate::COUNTER_ID, counter);
    }
    // The units a test wants listed must be added before this call. The tab is set and the list
    // redrawn by hand once the scene has settled, so the entries belong to the wanted tab when it
    // returns.
    Dedicate* open(int tab = 0) {
        // Unlisted units, so that the box never keeps too few.
        for (int i = 0; i < 5; ++i) addUnit("filler" + std::to_string(i), kNoRow);
        scene = RefPtr<Dedicate>(new Dedicate());
        runScene(scene.get());
        EXPECT_TRUE(stepUntil([&] { return scene->isInitialized() && !SceneManager::getInstance()->isSwitching(); }));
        settle();
        scene->setSelectTab(tab);
        scene->redrawUnitList();
        settle();
        // The thumbnail's first sphere slot, where the badges stand.
        scene->setCacheLayout(
            adoptRef(LayoutControl::createFromScript("40,250,30,30,0,unit_thum_sphere_1", 0, 0, false)).get());
        return scene.get();
    }
    std::vector<std::string> listed() const { return idsOf(scene->getUnitListEntries()); }
    // Gives the position in the current list, which changes with the tab and with each dedication,
    // so it is looked up afresh for each touch. A unit that is not listed gives -1.
    int indexOf(const std::string& id) const {
        const auto& entries = scene->getUnitListEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserUnitID() == id) return static_cast<int>(i);
        return -1;
    }
    // Meant for listed units only, since the index is passed on without a check.
    void tap(const std::string& id) { scene->touchUnitThum(indexOf(id)); }
    // The result of the wait is not looked at: when nothing opens, the dedication scene itself is
    // returned. The callers' casts then fail, which is how answerTop comes to give 0 and
    // noticeText an empty string.
    Scene* waitTop() {
        stepUntil([&] { return running() != scene.get() && !SceneManager::getInstance()->isSwitching(); }, 120);
        settle();
        return running();
    }
    void backToScene() {
        stepUntil([&] { return running() == scene.get() && !SceneManager::getInstance()->isSwitching(); }, 120);
        settle();
    }
    // The question on top answered: its id (10009 for the list), 0 for none.
    int answerTop(bool yes) {
        Scene* top = waitTop();
        if (auto* c = dynamic_cast<ConfirmScene*>(top)) {
            // The id is read before the answer, because answering closes the question.
            const int id = c->getDialogID();
            yes ? c->answerYes() : c->answerNo();
            backToScene();
            return id;
        }
        if (auto* c = dynamic_cast<UnitListConfirmScene*>(top)) {
            // Keeps what the list showed, again before the answer closes it: the action type, then
            // the two confirmation values, which are the number of units and their points.
            lastList = {c->getActionType(), c->getConfirmData().first.value, c->getConfirmData().second.value};
            yes ? c->answerYes() : c->answerNo();
            backToScene();
            return Dedicate::CONFIRM_DELIVERY;
        }
        return 0;
    }
    std::string noticeText() {
        auto* n = dynamic_cast<NoticeScene*>(waitTop());
        if (!n) return std::string();
        // The text is copied before the notice is popped, so it does not depend on the notice
        // still being there.
        const std::string text = n->getMessage();
        n->popScene();
        backToScene();
        return text;
    }
    // Delivery with yes to every question; the questions asked.
    std::vector<int> giveAll() {
        scene->touchDeliveryButton();
        std::vector<int> asked;
        // At most three questions can come, spheres, caution and the list, so four rounds are
        // enough. The loop ends right after the list question, which leaves the result notice on
        // top for noticeText to read.
        for (int i = 0; i < 4; ++i) {
            const int id = answerTop(true);
            if (id == 0) break;
            asked.push_back(id);
            if (id == Dedicate::CONFIRM_DELIVERY) break;
        }
        return asked;
    }
    // Requests of other kinds in the queue are passed over. The pointers are borrowed from the
    // queue, so they are for reading before it is emptied.
    static std::vector<PointExchangeRequest*> queued() {
        std::vector<PointExchangeRequest*> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (auto* r = dynamic_cast<PointExchangeRequest*>(queue->getObject(i))) out.push_back(r);
        return out;
    }
    // Writes each entry as id:type:number in the request's order, so one unit "b" becomes "b:10:1"
    // and a single comparison covers content and order.
    static std::vector<std::string> costsOf(const PointExchangeRequest* r) {
        std::vector<std::string> out;
        for (const ItemCreateCostInfo* c : r->getCostList())
            out.push_back(c->getCostID() + ":" + std::to_string(c->getCostType()) + ":" +
                          std::to_string(c->getCostNum()));
        return out;
    }

    RefPtr<Dedicate> scene;
    std::vector<int> lastList;
};

TEST_F(DedicateUnitTest, PointsFollowTheMatchKindAndUnitsWithoutARowAreNotListed) {
    addUnit("p", kPlain);
    addUnit("s", kSpecial);
    addUnit("n", kNoRow);
    EXPECT_EQ(Dedicate::pointsOf(UserUnitInfoList::shared()->getObjectWithUserUnitID("p")), 5);
    EXPECT_EQ(Dedicate::pointsOf(UserUnitInfoList::shared()->getObjectWithUserUnitID("s")), 9);
    // Without a row pointsOf still answers 1, not 0, so the points alone do not tell that a unit
    // is left out. The list is checked separately below.
    EXPECT_EQ(Dedicate::pointsOf(UserUnitInfoList::shared()->getObjectWithUserUnitID("n")), 1);
    open();
    EXPECT_EQ(indexOf("n"), -1);
    EXPECT_GE(indexOf("p"), 0);
    EXPECT_GE(indexOf("s"), 0);
}

TEST_F(DedicateUnitTest, TabsListTheirGroupAndTabFiveNothing) {
    addUnit("p", kPlain);
    addUnit("g", kGroup2);
    struct Case {
        int tab;
        std::vector<std::string> ids;
    };
    open();
    // Tab 0 lists every group and tabs 1 and 3 list groups 0 and 2, one below their own number.
    // Tab 2 is empty because no unit here is in group 1. The fillers have no point row, so they
    // show under none.
    for (const Case& c : {Case{0, {"p", "g"}}, Case{1, {"p"}}, Case{3, {"g"}}, Case{2, {}}, Case{5, {}}}) {
        scene->setSelectTab(c.tab);
        scene->redrawUnitList();
        settle();
        std::vector<std::string> got = listed();
        std::sort(got.begin(), got.end());
        std::vector<std::string> want = c.ids;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << "tab " << c.tab;
    }
}

TEST_F(DedicateUnitTest, TheLimitAndTheCapRefuseWithANoticeAndReturnToIdle) {
    addUnit("p", kPlain);
    addUnit("q", kPlain);
    open();
    tap("p");
    // The limit drops only after the unit is chosen. Its 5 points are over 4, so the refusal comes
    // from the delivery button and not from the tap.
    limit(4);
    scene->touchDeliveryButton();
    EXPECT_EQ(noticeText(), "Limit");
    EXPECT_EQ(scene->getCheckState(), 0);
    limit(300);
    // The balance becomes 997, and 997 + 5 = 1002 is over the cap of 1000, while the restored
    // limit of 300 no longer refuses. The unit is still chosen from before, so no second tap is
    // needed.
    UserPointInfoList::shared()->incAchievePoint(kCap - 3);
    scene->touchDeliveryButton();
    EXPECT_EQ(noticeText(), "Cap");
    EXPECT_EQ(scene->getCheckState(), 0);
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID("p") != nullptr, true);
}

TEST_F(DedicateUnitTest, SpheresAndCautionAreAskedThenTheListAndANoAtAnyStepReturnsToIdle) {
    addUnit("s2", kPlain)->setSphereCnt(2);
    addUnit("c", kCaution);
    open();
    tap("s2");
    tap("c");
    // A caution unit asks once when it is tapped and joins the selection only on yes. This is a
    // different question from the caution asked at delivery.
    EXPECT_EQ(answerTop(true), Dedicate::CONFIRM_UNIT_CAUTION);
    ASSERT_EQ(scene->getSelection().size(), 2u);
    for (int stop = 0; stop < 3; ++stop) {
        scene->touchDeliveryButton();
        std::vector<int> asked;
        // Every question before the stop gets yes and the one at the stop gets no. With stop 1 the
        // spheres question is accepted and the caution refused, so the list question never opens.
        for (int step = 0; step <= stop; ++step) asked.push_back(answerTop(step < stop));
        const std::vector<int> order = {Dedicate::CONFIRM_SPHERE, Dedicate::CONFIRM_CAUTION, Dedicate::CONFIRM_DELIVERY};
        EXPECT_EQ(asked, std::vector<int>(order.begin(), order.begin() + stop + 1)) << stop;
        EXPECT_EQ(scene->getCheckState(), 0) << stop;
        // The refused delivery keeps both units chosen, which is what lets the next round start
        // without new taps.
        EXPECT_EQ(scene->getSelection().size(), 2u);
    }
    // Filled by the last round alone, the only one to reach the list: action type 2, two units,
    // and 5 + 5 = 10 points.
    EXPECT_EQ(lastList, (std::vector<int>{2, 2, 10}));
    EXPECT_TRUE(queued().empty());
}

// Each chosen unit's number is the dedication's own count badge on the list
// layer, centred on the first sphere slot of its cell.
TEST_F(DedicateUnitTest, TheBadgeNumbersSitOnTheFirstSphereSlotOfEachChosenCell) {
    addUnit("a", kPlain);
    addUnit("b", kSpecial);
    addUnit("c", kPlain);
    open();
    // Tapped in the order b, a, so numbers that followed the list's or the units' own order could
    // not pass by chance.
    tap("b");
    tap("a");
    ASSERT_EQ(scene->getBadgeNumbers().size(), 2u);
    const int columns = scene->getThumColumnNum();
    ASSERT_GT(columns, 0);
    for (const auto& [id, number] : std::vector<std::pair<std::string, int>>{{"b", 1}, {"a", 2}}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(scene->getBadgeNumbers().at(id), number);
        // The sprite is cached under the number it shows, not under the unit, so a badge is found
        // by its number.
        GameSprite* badge = scene->getUICacheList()->getSprite(Dedicate::BADGE_KEY, std::to_string(number));
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->isVisible());
        EXPECT_EQ(badge->getParent(), LayerManager::getInstance()->get(UnitListBaseScene::LIST_LAYER));
        EXPECT_EQ(badge->getLocalZOrder(), Dedicate::BADGE_Z);
        const int cell = scene->getUnitListDispIndex(UserUnitInfoList::shared()->getObjectWithUserUnitID(id));
        ASSERT_GE(cell, 0);
        // Cells are 120 apart both ways, counted row by row. With five columns, cell 6 is column 1
        // of row 1, so its badge stands at x 175 and at y 385 less the top offset.
        EXPECT_NEAR(badge->getPositionUI().x, 55 + (cell % columns) * 120, 1.0f);
        EXPECT_NEAR(badge->getPositionUI().y, 265 + (cell / columns) * 120 - scene->getTopOffset(), 1.0f);
    }
    // Taken off the selection, the last number goes and the rest renumber.
    tap("b");
    ASSERT_EQ(scene->getBadgeNumbers().count("a"), 1u);
    EXPECT_EQ(scene->getBadgeNumbers().at("a"), 1);
    GameSprite* second = scene->getUICacheList()->getSprite(Dedicate::BADGE_KEY, "2");
    // Either outcome is accepted: the sprite for 2 was never kept, or it is kept but hidden.
    EXPECT_TRUE(!second || !second->isVisible());
}

// Back from the unit a long press opened: only that unit leaves the
// selection, and only when its page made it a favourite.
TEST_F(DedicateUnitTest, BackFromALongPressOnlyTheUnitMadeAFavouriteThereLeavesTheSelection) {
    addUnit("a", kPlain);
    addUnit("b", kPlain);
    addUnit("c", kPlain);
    open();
    tap("a");
    tap("b");
    tap("c");
    ASSERT_EQ(scene->getSelection().size(), 3u);
    UserUnitInfoList* units = UserUnitInfoList::shared();
    // Plays the way to the unit's page and back without opening it: the press is logged, the flag
    // may change, then the scene becomes visible again. The flag must change between the two
    // calls, since the scene has to see it turn while the page was open.
    const auto backFromPageOf = [&](const char* pressed, bool madeFavourite) {
        scene->logPushUnitInfo(units->getObjectWithUserUnitID(pressed));
        if (madeFavourite) units->getObjectWithUserUnitID(pressed)->setFavorite(1);
        scene->onSceneVisible();
    };
    // Checks the order too: the unit at position i must wear number i + 1, so after a unit leaves,
    // the remaining ones have to close the gap.
    const auto expectChosen = [&](const std::vector<std::string>& ids) {
        EXPECT_EQ(idsOf(scene->getSelection()), ids);
        ASSERT_EQ(scene->getBadgeNumbers().size(), ids.size());
        for (size_t i = 0; i < ids.size(); ++i) {
            ASSERT_EQ(scene->getBadgeNumbers().count(ids[i]), 1u) << ids[i];
            EXPECT_EQ(scene->getBadgeNumbers().at(ids[i]), static_cast<int>(i) + 1) << ids[i];
        }
    };
    // Made a favourite elsewhere, not on the page the press opened: it stays.
    units->getObjectWithUserUnitID("b")->setFavorite(1);
    backFromPageOf("a", false);
    expectChosen({"a", "b", "c"});
    // The pressed unit made a favourite on its page: that one leaves.
    backFromPageOf("a", true);
    // b is a favourite as well but stays, since it was not the pressed unit. It moves up to 1 and
    // c to 2.
    expectChosen({"b", "c"});
}

TEST_F(DedicateUnitTest, TwoDedicationsRecordTheirCostsAndLeavingQueuesOneRequestCarryingThemAll) {
    addUnit("a", kPlain);
    addUnit("b", kSpecial);
    addUnit("c", kPlain);
    open();
    tap("b");
    tap("a");
    // Neither unit has spheres or a caution flag, so the list is the only question.
    EXPECT_EQ(giveAll(), (std::vector<int>{Dedicate::CONFIRM_DELIVERY}));
    // The units are gone and the points added at once, before any request is queued: 9 for b and 5
    // for a make 14, in the balance and in the counter alike.
    EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID("a"), nullptr);
    EXPECT_EQ(UserUnitInfoList::shared()->getObjectWithUserUnitID("b"), nullptr);
    EXPECT_EQ(UserPointInfoList::shared()->getAchievePoint(), 14);
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(Dedicate::COUNTER_ID), 14);
    // The message keeps its placeholder here. The number is handed over through ParamList, so it
    // is checked there.
    EXPECT_EQ(noticeText(), "Given <param=pt>");
    EXPECT_EQ(ParamList::shared()->getValue("pt"), "14");
    EXPECT_EQ(scene->getCheckState(), 0);
    tap("c");
    giveAll();
    EXPECT_EQ(noticeText(), "Given <param=pt>");
    EXPECT_EQ(ParamList::shared()->getValue("pt"), "5");
    EXPECT_TRUE(queued().empty()) << "nothing is queued while the screen shows";
    scene->onSceneInvisible();
    std::vector<PointExchangeRequest*> requests = queued();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]->getPoint(), 0);
    EXPECT_EQ(requests[0]->getCommonType(), 33);
    EXPECT_EQ(UserState::shared()->getSceneID(), Dedicate::SCENE_ID);
    // Both dedications share one request, with the entries in the order they were chosen: b and a
    // from the first, c from the second.
    EXPECT_EQ(costsOf(requests[0]), (std::vector<std::string>{"b:10:1", "a:10:1", "c:10:1"}));
    // Left again before the queue was sent: the first request took the
    // entries, so there is nothing to report and nothing is queued.
    scene->onSceneInvisible();
    EXPECT_EQ(queued().size(), 1u);
    // A new entry stands for a later dedication. The second request must carry x alone, without
    // the three the first one took.
    ItemCreateCostInfoList::shared()->add("x", 10, 1);
    scene->onSceneInvisible();
    requests = queued();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(costsOf(requests[1]), (std::vector<std::string>{"x:10:1"}));
}

TEST_F(DedicateUnitTest, SwipesSkipCautionUnitsAndChooseManyAtTheCapTakesTheFirstAlone) {
    addUnit("c", kCaution);
    addUnit("p", kPlain);
    addUnit("q", kPlain);
    open();
    scene->swipeUnitThum(indexOf("c"));
    // A swipe opens no question, so a caution unit is left unchosen, unlike a tap.
    EXPECT_TRUE(scene->getSelection().empty());
    scene->swipeUnitThum(indexOf("p"));
    ASSERT_EQ(scene->getSelection().size(), 1u);
    scene->swipeUnitThum(indexOf("q"));
    // Swiping a chosen unit again takes it off: p goes on, q joins, p comes off, and q is left
    // alone.
    scene->swipeUnitThum(indexOf("p"));
    ASSERT_EQ(scene->getSelection().size(), 1u);
    EXPECT_EQ(scene->getSelection().at(0)->getUserUnitID(), "q");
    scene->clearList();
    // With the balance already at the cap there is no room for any points, yet choosing many still
    // takes one unit. That one must not be the caution unit, although it was added first.
    UserPointInfoList::shared()->incAchievePoint(kCap);
    scene->allSelect();
    ASSERT_EQ(scene->getSelection().size(), 1u);
    EXPECT_NE(scene->getSelection().at(0)->getUserUnitID(), "c");
}

TEST_F(DedicateUnitTest, WithNinetyNineChosenEveryOtherUnitGreysAndItsTapDoesNothing) {
    for (int i = 0; i < 100; ++i) addUnit("u" + std::to_string(100 + i), kPlain);
    // A hundred units are worth 500 points, over the limit of 300 from the set-up. Raising both
    // limits leaves the count of 99 as the one thing that can stop the choice.
    limit(100000);
    auto* max = new DefineMst();
    max->setName("MAX_ACHIEVEMENT_P_CNT");
    max->setValue("100000");
    DefineMstList::shared()->addObject("MAX_ACHIEVEMENT_P_CNT", max);
    // Confirms that the new define took the place of the 1000 stored under the same name, without
    // which the count below would prove nothing.
    ASSERT_EQ(DefineMstList::shared()->getMaxAchivementP(), 100000);
    open();
    scene->allSelect();
    ASSERT_EQ(scene->getSelection().size(), 99u);
    UserUnitInfo* left = nullptr;
    // One of the hundred is left over, so the loop finds that single unit wherever it stands in
    // the list.
    for (UserUnitInfo* unit : scene->getUnitListEntries())
        if (!scene->isSelected(unit)) left = unit;
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(scene->getMaskVisibleFlg(left));
    EXPECT_FALSE(scene->getMaskVisibleFlg(scene->getSelection().at(0)));
    tap(left->getUserUnitID());
    // Some frames are given so that a notice or question pushed by the tap would have time to
    // show.
    stepFrames(5);
    EXPECT_EQ(running(), scene.get());
    EXPECT_EQ(scene->getSelection().size(), 99u);
    EXPECT_EQ(scene->getNumberText("select_num"), "99");
    // 99 units at 5 points each make 495, so the totals shown still match the unchanged selection.
    EXPECT_EQ(scene->getNumberText("dedicate_pt"), "495");
}

}  // namespace
