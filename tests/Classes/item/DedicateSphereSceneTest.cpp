// The sphere dedication: points by row, the limit, cap and precious steps
// met last in first out, the dedication's stores and its own request, choose
// many under the cap, and the information frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemListFixture.h"
#include "GLTestContext.h"
#include "common/ParamList.h"
#include "item/DurivizAdminstrationDedicateSphereScene.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/SphereSortInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "scene/ConfirmScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

using Dedicate = DurivizAdminstrationDedicateSphereScene;
// The most achievement points a player can hold in these tests. SetUp stores it as the master
// value the scene reads, and it is low enough that 900 held plus one sphere of 300 goes past it.
constexpr int kCap = 1000;

// The list's own layout with the information frame's parts added at the end. Each line closes with
// the name under which the scene looks the part up.
std::vector<std::string> frameLayout() {
    std::vector<std::string> lines = itemtest::listLayout();
    for (const char* line : {"0,900,640,130,0,ope_info_frame", "20,910,120,24,0,select_num_cap",
                             "160,910,100,24,0,select_num_value", "20,940,120,24,0,dedicate_pt_cap",
                             "160,940,100,24,0,dedicate_pt_value", "20,970,120,24,0,dedicate_limit_cap",
                             "160,970,100,24,0,dedicate_limit_value", "280,920,120,50,0,all_select_btn",
                             "420,920,200,60,0,sell_btn"})
        lines.push_back(line);
    return lines;
}

// Opens the real scene over a packed layout and drives it by its touch handlers. Every dialog is a
// running scene of its own, so the helpers work in pairs: wait for the dialog to be ready, answer
// it, then wait until it is gone.
class DedicateSphereTest : public itemtest::ItemListFixture {
protected:
    void SetUp() override {
        itemtest::ItemListFixture::SetUp();
        TV2_REQUIRE_GL();
        std::vector<std::string> frames = itemtest::itemFrameNames();
        for (const char* n : {"function_plate.png", "c_label_orange17_delivery_number.png",
                              "c_label_orange17_acquisition_point.png", "achievement_p_thum.png",
                              "c_label_orange24_delivery_limit.png", "btn_short_red1.png", "btn_short2.png",
                              "btn_short_label_maximumchoice.png", "btn_short_label_all_clear.png", "btn_middle1.png",
                              "btn_middle2.png", "btn_middle_label_delivery.png", "frame_grayout.png",
                              "c_label_orange17_achievement_pt.png", "txt_possessionnumber_s.png"})
            frames.push_back(n);
        useFrames();
        addFrames(frames);
        // The frame's parts travel in the list's layout, while the frame's own layout is packed
        // empty. The pack must be bound before a scene is opened.
        world.pack("dedicatesphere.cpk", {{SphereListScene::LAYOUT, itemtest::joinLines(frameLayout()), "", ""},
                                          {Dedicate::LAYOUT_FRAME, "", "", ""}});
        FileManager::shared()->bindCpkAndWait("dedicatesphere.cpk");
        // The refusal of a favourite joins two of these texts, and the space before "favourite" is
        // the one between them.
        TextManager::shared()->addLines(
            {"DURIVIZ_ACHIEVEMENT_DEDICATE_SPHERE_SUB_HEADER,Give spheres",
             "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_MAX,Limit", "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER,Cap",
             "ITEM_DELIVERY_CAUTION_SELL_DIALOG,Precious", "ITEM_DELIVERY_DIALOG,Give these?",
             "ITEM_DELIVERY_RESULT,Given", "SPHERE_DEDICATE_NOT_SELECT,Pick first",
             "SPHERE_NOT_PERMIT_DEDICATE_MESSAGE,Cannot give:", "SPHERE_NOT_PERMIT_APPEND_FAVORITE, favourite"});
        auto* max = new DefineMst();
        max->setName("MAX_ACHIEVEMENT_P_CNT");
        max->setValue(std::to_string(kCap));
        DefineMstList::shared()->addObject("MAX_ACHIEVEMENT_P_CNT", max);
        // Gives the player an achievement point record at 0, which the tests then raise with
        // incAchievePoint.
        auto* balance = new UserPointInfo();
        balance->setCommonType(UserPointInfoList::ACHIEVE_POINT);
        balance->setValue(0);
        UserPointInfoList::shared()->addObject(balance);
        // A limit of 500 with 10 already dedicated leaves room for 490 points.
        limit(500, 10);
        UserTeamInfo::shared()->setExtItemFrame(300);
        // An empty filter, so that every sphere a test adds is listed.
        SphereSortInfo::shared()->setFilterState(std::map<int, bool>{});
        // The back button needs a registered scene to go to.
        SceneUtils::registerGameScene(Dedicate::BACK_ID, [](int) -> GameScene* { return new GameScene(); });
        ItemCreateCostInfoList::shared()->removeAllObjects();
    }
    void TearDown() override {
        // The scene is released before the lists are emptied, since its entries and its selection
        // refer to their records.
        scene.reset();
        UserSphereInfoList::shared()->removeAllObjects();
        SphereItemMstList::shared()->removeAllObjects();
        UserMaterialInfoList::shared()->removeAllObjects();
        CounterMstList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        ItemCreateCostInfoList::shared()->removeAllObjects();
        itemtest::ItemListFixture::TearDown();
    }
    // Sets both halves of the limit: the greatest count in the master data and the player's own
    // count under the same counter id. Both lists are emptied first, so a second call replaces the
    // first.
    static void limit(int max, int dedicated) {
        CounterMstList::shared()->removeAllObjects();
        UserCounterInfoList::shared()->removeAllObjects();
        auto* counter = new CounterMst();
        counter->setCounterID(Dedicate::COUNTER_ID);
        counter->setMaxCount(max);
        CounterMstList::shared()->addObject(Dedicate::COUNTER_ID, counter);
        auto* mine = new UserCounterInfo();
        mine->setCounterID(Dedicate::COUNTER_ID);
        mine->setCount(dedicated);
        UserCounterInfoList::shared()->addObject(Dedicate::COUNTER_ID, mine);
    }
    // A sphere record (caution 1 is precious) and its point row of counter
    // 203 earning the common type; points below 0 give no row.
    static void sphereRow(int id, int points, int caution = 0, int earns = 33) {
        auto* row = new SphereItemMst();
        row->setItemID(id);
        row->setName("Sphere " + std::to_string(id));
        row->setAbbrName("S" + std::to_string(id));
        row->setRare(1);
        row->setDispOrder(id);
        row->setCautionType(caution);
        SphereItemMstList::shared()->storeRecord(row);
        // The sphere record is stored by now, so negative points give a sphere that exists but has
        // no point row. Points of 0 do give a row, one that is worth nothing.
        if (points < 0) return;
        auto* value = new PointExchangeMst();
        // The same type number 21 comes back as the cost type of each sphere in the request.
        value->setTargetType(21);
        value->setConditionType(2);
        value->setConditionValue(id);
        // Only type 33 earns achievement points. A test passes another type to get a row that
        // counts as 0.
        value->setPointType(earns);
        value->setValue(points);
        value->setCounterID(Dedicate::COUNTER_ID);
        PointExchangeMstList::shared()->addObject(value);
    }
    // The text id names the player's own copy and the number names the kind of sphere, so several
    // copies can share one point row.
    static UserSphereInfo* own(const std::string& id, int sphereId, bool favorite = false) {
        auto* s = new UserSphereInfo();
        s->setUserSphereId(id);
        s->setSphereId(sphereId);
        if (favorite) s->setFavorite(1);
        UserSphereInfoList::shared()->addObject(id, s);
        return s;
    }
    // The list is drawn over several frames, so the helper waits, up to a bound, until the drawing
    // is complete before a test taps anything.
    void open() {
        scene = RefPtr<Dedicate>(new Dedicate());
        run(scene.get());
        settle();
        stepUntil([&] { return scene->isDrawComplete(); }, 120);
    }
    // The position depends on the list's sort, so tests name spheres by id. A result of -1 also
    // serves to show that a sphere has left the list.
    int indexOf(const std::string& id) const {
        const auto& entries = scene->getEntries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries.at(i)->getUserSphereId() == id) return static_cast<int>(i);
        return -1;
    }
    void tap(const std::string& id) {
        const int index = indexOf(id);
        // Ends only this helper: the touch is skipped for an unknown id and the failure is
        // recorded, but the test goes on.
        ASSERT_GE(index, 0) << id;
        scene->touchItemThum(index);
    }
    bool greyed(const std::string& id) const {
        const int index = indexOf(id);
        // The index is checked before it is used, so a sphere that is not listed counts as not
        // greyed, as does one whose mask is missing or hidden.
        const GameSprite* mask =
            index < 0 ? nullptr
                      : scene->getCacheSprite(SphereListBaseScene::getMaskKey(scene->getEntries().at(size_t(index))),
                                              "mask");
        return mask && mask->isVisible();
    }
    // This and the next two give null unless the running scene is of their type, which is how a
    // test tells which dialog is up.
    ConfirmScene* confirm() const { return dynamic_cast<ConfirmScene*>(running()); }
    NoticeScene* notice() const { return dynamic_cast<NoticeScene*>(running()); }
    UnitListConfirmScene* listConfirm() const { return dynamic_cast<UnitListConfirmScene*>(running()); }
    // Waits for an initialized scene other than the list. If none comes within the bound it
    // returns without failing, so callers must check what is running.
    void waitDialog() {
        stepUntil(
            [&] {
                auto* top = dynamic_cast<GameScene*>(running());
                return top && top != scene.get() && top->isInitialized();
            },
            30);
        settle();
    }
    // Compares the pointer only and never follows it, since the dialog may be destroyed once it
    // has been answered.
    void waitGone(Scene* dialog) {
        stepUntil([&] { return running() != dialog; }, 60);
        settle();
    }
    void answer(bool yes) {
        // Taken before the answer, because answering can already change the running scene.
        Scene* top = running();
        if (ConfirmScene* dialog = confirm()) {
            yes ? dialog->answerYes() : dialog->answerNo();
        } else if (UnitListConfirmScene* list = listConfirm()) {
            yes ? list->answerYes() : list->answerNo();
        } else {
            ADD_FAILURE() << "no confirmation is up";
            return;
        }
        waitGone(top);
    }
    void closeNotice() {
        ASSERT_TRUE(notice());
        Scene* top = running();
        notice()->answerOk();
        waitGone(top);
    }
    // Delivers the chosen spheres, answering yes to every question.
    void give() {
        scene->touchDeliveryButton();
        // At most three questions can come: the cap, the precious caution and the list. The fourth
        // round finds no confirmation and ends the loop, and the result notice is left up for the
        // test to read or close.
        for (int guard = 0; guard < 4; ++guard) {
            waitDialog();
            if (!confirm() && !listConfirm()) break;
            answer(true);
        }
    }
    // Picks out the point exchange requests in queue order and passes over any other kind.
    static std::vector<PointExchangeRequest*> queued() {
        std::vector<PointExchangeRequest*> out;
        ConnectRequestList* queue = ConnectRequestList::shared();
        for (int i = 0; i < queue->getCount(); ++i)
            if (auto* r = dynamic_cast<PointExchangeRequest*>(queue->getObject(i))) out.push_back(r);
        return out;
    }
    // Writes each cost as id:type:number, such as "b:21:1", so that a whole list and its order can
    // be compared at once.
    static std::vector<std::string> costIds(const PointExchangeRequest* request) {
        std::vector<std::string> out;
        for (const ItemCreateCostInfo* cost : request->getCostList())
            out.push_back(cost->getCostID() + ":" + std::to_string(cost->getCostType()) + ":" +
                          std::to_string(cost->getCostNum()));
        return out;
    }

    RefPtr<Dedicate> scene;
};

TEST_F(DedicateSphereTest, ASphereCountsItsRowsPointsOnlyWhenTheRowEarnsAchievementPoints) {
    sphereRow(1, 7);
    sphereRow(2, 9, 0, 30);
    sphereRow(3, -1);
    struct Case {
        int sphereId;
        int points;
    };
    // Sphere 1 has an earning row, sphere 2 a row of another type, sphere 3 a record without a
    // row, and 99 no record at all. The last three count as 0, and so does a null sphere.
    for (const Case& c : {Case{1, 7}, Case{2, 0}, Case{3, 0}, Case{99, 0}}) {
        UserSphereInfo sphere;
        sphere.setSphereId(c.sphereId);
        EXPECT_EQ(Dedicate::pointsOf(&sphere), c.points) << c.sphereId;
    }
    EXPECT_EQ(Dedicate::pointsOf(nullptr), 0);
}

TEST_F(DedicateSphereTest, TheFrameShowsTheChosenCountThePointsAndTheDedicatedAgainstTheLimit) {
    sphereRow(1, 7);
    own("a", 1);
    own("b", 1);
    open();
    EXPECT_EQ(scene->getNumberText(0), "0");
    EXPECT_EQ(scene->getNumberText(1), "0");
    // Already dedicated against the limit, the 10 and 500 from SetUp. Choosing spheres does not
    // move this number; only a dedication does.
    EXPECT_EQ(scene->getNumberText(2), "10/500");
    EXPECT_FALSE(scene->getDeliveryButton()->getIsEnable());
    tap("a");
    tap("b");
    // The badge is the place in the order of choosing. When "a" is let go below, "b" moves up from
    // 2 to 1 and the points fall from 14 to 7.
    EXPECT_EQ(scene->getBadgeNumber(indexOf("b")), 2);
    EXPECT_EQ(scene->getNumberText(0), "2");
    EXPECT_EQ(scene->getNumberText(1), "14");
    EXPECT_TRUE(scene->getDeliveryButton()->getIsEnable());
    tap("a");
    EXPECT_EQ(scene->getBadgeNumber(indexOf("b")), 1);
    EXPECT_EQ(scene->getNumberText(1), "7");
}

TEST_F(DedicateSphereTest, PastTheLimitTheNoticeEndsTheFlowBeforeAnyQuestion) {
    // This sphere breaks everything at once: 10 + 600 is over the limit of 500, 900 + 600 is over
    // the cap of 1000, and it is precious. Only the limit notice appears, which shows that the
    // limit is checked first.
    sphereRow(1, 600, 1);
    own("a", 1);
    UserPointInfoList::shared()->incAchievePoint(900);
    open();
    tap("a");
    scene->touchDeliveryButton();
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Limit");
    closeNotice();
    // No cap or precious step is left waiting after the notice, and the choice itself is kept.
    EXPECT_EQ(scene->getWarnCount(), 0u);
    EXPECT_EQ(running(), scene.get());
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(scene->getSelection().size(), 1u);
}

TEST_F(DedicateSphereTest, TheCapThenThePreciousCautionThenTheListAreAskedAndANoStopsEachTime) {
    // 10 + 300 stays within the limit, so the flow goes on to the questions; 900 + 300 is over the
    // cap and the sphere is precious, so both cautions come up before the list.
    sphereRow(1, 300, 1);
    own("a", 1);
    UserPointInfoList::shared()->incAchievePoint(900);
    open();
    tap("a");
    // The round's number is the step that gets the no: round 0 refuses the cap, round 1 accepts it
    // and refuses the precious caution, round 2 refuses the list. Every round starts again from
    // the cap.
    for (int stop = 0; stop <= 2; ++stop) {
        scene->touchDeliveryButton();
        waitDialog();
        for (int step = 0; step <= stop; ++step) {
            if (step == 0) {
                ASSERT_TRUE(confirm()) << stop;
                EXPECT_EQ(confirm()->getMessage(), "Cap");
            } else if (step == 1) {
                ASSERT_TRUE(confirm()) << stop;
                EXPECT_EQ(confirm()->getMessage(), "Precious");
            } else {
                ASSERT_TRUE(listConfirm());
                EXPECT_EQ(listConfirm()->getParamText(), "Give these?");
                EXPECT_EQ(listConfirm()->getActionType(), 2);
                // One sphere chosen, worth 300 points in all.
                EXPECT_EQ(listConfirm()->getConfirmData().first.value, 1);
                EXPECT_EQ(listConfirm()->getConfirmData().second.value, 300);
            }
            const bool yes = step < stop;
            answer(yes);
            if (yes) waitDialog();
        }
        EXPECT_EQ(running(), scene.get());
        EXPECT_TRUE(queued().empty());
        // The choice survives a no, which is why the next round can press the button without
        // tapping the sphere again.
        EXPECT_EQ(scene->getSelection().size(), 1u);
    }
}

// 900 + 300 would be 1200, so the balance stops at 1000. The counter still rises by the full 300,
// from 10 to 310, and the request carries 300 and not the 100 that were really added.
TEST_F(DedicateSphereTest, PastTheCapAYesStopsTheBalanceAtTheCapWhileTheCounterTakesAll) {
    sphereRow(1, 300);
    own("a", 1);
    UserPointInfoList::shared()->incAchievePoint(900);
    open();
    tap("a");
    give();
    EXPECT_EQ(UserPointInfoList::shared()->getAchievePoint(), kCap);
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(Dedicate::COUNTER_ID), 310);
    ASSERT_EQ(queued().size(), 1u);
    EXPECT_EQ(queued()[0]->getPoint(), 300);
}

TEST_F(DedicateSphereTest, TwoDedicationsRemoveTheSpheresAndQueueTwoRequestsEachWithItsOwnCosts) {
    sphereRow(1, 5);
    sphereRow(2, 3);
    own("a", 1);
    own("b", 2);
    own("c", 1);
    open();
    // Tapped in the other order than they were added: the costs in the request follow the taps,
    // "b" before "a".
    tap("b");
    tap("a");
    give();
    EXPECT_EQ(indexOf("a"), -1);
    EXPECT_EQ(indexOf("b"), -1);
    EXPECT_EQ(UserSphereInfoList::shared()->getCount(), 1);
    // 3 points for "b" and 5 for "a". The same 8 raises the counter from 10 to 18.
    EXPECT_EQ(UserPointInfoList::shared()->getAchievePoint(), 8);
    EXPECT_EQ(UserCounterInfoList::shared()->getCnt(Dedicate::COUNTER_ID), 18);
    EXPECT_EQ(UserState::shared()->getSceneID(), Dedicate::SCENE_ID);
    EXPECT_TRUE(scene->getSelection().empty());
    EXPECT_EQ(scene->getNumberText(2), "18/500");
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Given");
    // The total is also left in the shared parameters under "pt".
    EXPECT_EQ(ParamList::shared()->getValue("pt"), "8");
    closeNotice();
    tap("c");
    give();
    // The first request is still queued when the second joins it. Its costs must not have grown by
    // "c", so each request needs a cost list of its own, and the shared cost list ends empty.
    const std::vector<PointExchangeRequest*> requests = queued();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0]->getCommonType(), 33);
    EXPECT_EQ(requests[0]->getPoint(), 8);
    EXPECT_EQ(costIds(requests[0]), (std::vector<std::string>{"b:21:1", "a:21:1"}));
    EXPECT_EQ(requests[1]->getPoint(), 5);
    EXPECT_EQ(costIds(requests[1]), (std::vector<std::string>{"c:21:1"}));
    EXPECT_EQ(ItemCreateCostInfoList::shared()->getCount(), 0);
}

TEST_F(DedicateSphereTest, ChooseManyStaysUnderTheCapAndAtTheCapTakesTheFirstAllowedSphereAlone) {
    sphereRow(1, 40);
    own("fav", 1, true);
    for (const char* id : {"s1", "s2", "s3", "s4"}) own(id, 1);
    // Leaves room for 100 points. Two spheres of 40 make 80, and a third would make 120, so two
    // are chosen. The favourite is passed over.
    UserPointInfoList::shared()->incAchievePoint(kCap - 100);
    open();
    scene->touchSelectButton();
    ASSERT_EQ(scene->getSelection().size(), 2u);
    for (const UserSphereInfo* s : scene->getSelection()) EXPECT_NE(s->getUserSphereId(), "fav");
    // With spheres chosen, the same button clears the choice.
    scene->touchSelectButton();
    EXPECT_TRUE(scene->getSelection().empty());
    // The balance is now at the cap and no sphere fits, yet one is still chosen, so that a player
    // at the cap can go on dedicating.
    UserPointInfoList::shared()->incAchievePoint(kCap);
    scene->touchSelectButton();
    ASSERT_EQ(scene->getSelection().size(), 1u);
    EXPECT_NE(scene->getSelection().at(0)->getUserSphereId(), "fav");
}

TEST_F(DedicateSphereTest, WithNinetyNineChosenTheOthersGreyAndTheirTapsDoNothing) {
    // Spheres worth 0 points keep the cap and the limit out of play, so only the count of 99 can
    // stop the choice.
    sphereRow(1, 0);
    for (int i = 0; i < 100; ++i) own("s" + std::to_string(100 + i), 1);
    own("fav", 1, true);
    open();
    // A favourite is grey from the start, and its tap explains why. That differs from the spheres
    // greyed later by the full choice, whose taps stay silent.
    EXPECT_TRUE(greyed("fav"));
    tap("fav");
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Cannot give: favourite");
    closeNotice();
    scene->touchSelectButton();
    ASSERT_EQ(scene->getSelection().size(), 99u);
    std::string left;
    // Finds the one ordinary sphere of the hundred that was not chosen.
    for (const UserSphereInfo* e : scene->getEntries())
        if (e->getSphereId() == 1 && e->getFavorite() == 0 && !scene->isSelected(e)) left = e->getUserSphereId();
    ASSERT_FALSE(left.empty());
    EXPECT_TRUE(greyed(left));
    tap(left);
    // Gives a notice a few frames to appear, so that its absence means something.
    stepFrames(5);
    EXPECT_EQ(running(), scene.get());
    EXPECT_EQ(scene->getSelection().size(), 99u);
}

TEST_F(DedicateSphereTest, NothingChosenSaysSoAndBackGoesToTheMenuThroughTheStepScene) {
    sphereRow(1, 5);
    own("a", 1);
    open();
    // Calls the handler directly, as the button is disabled while nothing is chosen.
    scene->touchDeliveryBtn();
    waitDialog();
    ASSERT_TRUE(notice());
    EXPECT_EQ(notice()->getMessage(), "Pick first");
    closeNotice();
    EXPECT_EQ(scene->getBackSceneID(), Dedicate::BACK_ID);
    EXPECT_EQ(scene->getListSceneID(), Dedicate::SCENE_ID);
    EXPECT_TRUE(scene->touchBackPressed());
}

}  // namespace
