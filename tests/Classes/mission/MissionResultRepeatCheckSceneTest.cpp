// The auto-repeat check: the order of its stops, the stamina count-down,
// the refill counted only once the server took the currency, and the
// seeded helper draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "master/SystemMst.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "mission/MissionResultScenes.h"
#include "platform/Random.h"
#include "player/FriendInfo.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/ShopInfo.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "quest/MissionStartScene.h"
#include "scene/NoticeScene.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

// Drives the check between two automatic runs, from its stops to the request for the next mission
// start. Tests first fill the shared player and master records, then either show the scene and
// pump frames until a notice or a state appears, or take an unshown scene from made() and call
// checkRepeatEnable before updateStateQuestRepeat, one call per frame. The helper draw is tested
// apart, through static functions that need no scene. Because the records are shared singletons,
// the fixtures put the repetition settings and the start maker back after each scene test.
constexpr int kMission = 6001;
const char* const kShopUse = "xe8tiSf4";

// Also records the mission as the one just cleared, which is where the check learns what to
// repeat. An empty text leaves the cost unset instead of setting a zero. In a text such as 40:0:30
// the third number is the stamina the count-down takes.
void addMissionWithCost(const std::string& costs) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setMissionType(1);
    if (!costs.empty()) mission->setCostInfo(costs);
    MissionMstList::shared()->addObject(mission);
    MissionRewardInfo::shared()->setClearMissionID(kMission);
}

void setActionPoints(int points) {
    auto* info = new UserActionPointInfo();
    info->setCommonType(UserActionPointInfoList::ACTION_POINT);
    info->setPoint(points);
    // The maximum stays at 100 whatever the points are, so a test with 0 points is short of
    // stamina and one with 100 is full.
    info->setMaxPoint(100);
    UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, info);
}

int actionPoints() { return UserActionPointInfoList::shared()->getActionPoint(); }

// Level 1 with room for the given boxes; the extras make a box full.
void teamRoom(int extraItemFrames, int unitRoom) {
    auto* row = new TeamLvMst();
    row->setLv(1);
    // The level itself gives no item frames, so the extra frames alone set the limit: 0 still lets
    // an empty box pass, while -1 makes even an empty box count as full.
    row->setItemFrame(0);
    row->setUnitCnt(unitRoom);
    TeamLvMstList::shared()->addObject(1, row);
    UserTeamInfo::shared()->setLv(1);
    UserTeamInfo::shared()->setExtItemFrame(extraItemFrames);
}

// The run just finished is still among the planned runs: with 3 the check goes on to another
// start, with 1 it stops with the end notice.
void startRepetition(int runs) {
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setRepeatCount(runs);
}

// The friend type defaults to the same value for each offer, so in the draw tests it cannot tell a
// friend from a stranger; only the friend list does that.
ReinforcementInfo* offer(const std::string& userID, const std::string& userUnitID, int friendType = 2) {
    auto* record = new ReinforcementInfo();
    record->setUserID(userID);
    record->setUserUnitID(userUnitID);
    record->setFriendType(friendType);
    ReinforcementInfoList::shared()->addObject(record);
    return record;
}

// The draw matches this record to an offer by user ID, so the ID has to equal the one given to
// offer().
void addFriend(const std::string& userID, int type) {
    auto* record = new FriendInfo();
    record->setUserID(userID);
    record->setFriendType(type);
    FriendInfoList::shared()->addObject(record);
}

// Runs the check against the scripted server, with room in both boxes by default so that a test
// meets only the stop it sets up. Tests that show the scene read its outcome through noticeId();
// tests that need exact frames use made() instead.
class RepeatCheckTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        // The check builds the next mission start through this maker. It is held statically, so
        // TearDown has to clear it or it would reach into later tests.
        MissionResultRepeatCheckScene::setMissionStartMaker([](int deckKind, int functionType) -> GameScene* {
            auto* start = new MissionStartScene();
            start->setParam(deckKind, functionType, false);
            return start;
        });
        teamRoom(0, 10);
        // Answers the stamina refill with an empty reply, enough for the scene to count the refill
        // as taken. Tests without a refill leave it unused.
        server.reply(kShopUse, emptyReplyFor(kShopUse));
    }
    void TearDown() override {
        MissionResultRepeatCheckScene::setMissionStartMaker(nullptr);
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // Gives 0 when no notice is open, so a comparison with an expected notice fails instead of
    // dereferencing null.
    int noticeId() const { return notice() ? notice()->getDialogID() : 0; }
    // The scene is initialized but not shown, so no frame loop moves its state and each update is
    // the test's own call.
    RefPtr<MissionResultRepeatCheckScene> made() {
        RefPtr<MissionResultRepeatCheckScene> scene(new MissionResultRepeatCheckScene());
        scene->initialize();
        return scene;
    }
};

TEST_F(RepeatCheckTest, AFullItemBoxStopsBeforeTheUnitBoxIsLookedAt) {
    addMissionWithCost("40:0:10");
    setActionPoints(100);
    startRepetition(3);
    // Replaces the roomy boxes from SetUp: the item box is over its limit while empty, and the
    // unit box has no room for the one unit added below.
    teamRoom(-1, 0);
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID("1");
    unit->setUnitID(1);
    UserUnitInfoList::shared()->addObject(unit);
    // A false result means the unit box has no room. Both boxes being full is what makes the
    // notice below prove the order of the two checks.
    ASSERT_FALSE(MissionResultRepeatCheckScene::checkUnitOver()) << "the unit box is full too";
    show(new MissionResultRepeatCheckScene());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(noticeId(), MissionResultRepeatCheckScene::NOTICE_ITEM_OVER);
}

TEST_F(RepeatCheckTest, TheCountDownTakesTheCostInTenFramesThenPutsTheStaminaBack) {
    addMissionWithCost("40:0:30");
    setActionPoints(100);
    startRepetition(3);
    RefPtr<MissionResultRepeatCheckScene> scene = made();
    scene->checkRepeatEnable();
    ASSERT_EQ(scene->getState(), MissionResultRepeatCheckScene::COUNT_DOWN);
    std::vector<int> shown;
    // The limit of 20 keeps the loop from hanging if the scene stays in the count-down; eleven
    // updates are expected.
    while (scene->getState() == MissionResultRepeatCheckScene::COUNT_DOWN && shown.size() < 20) {
        scene->updateStateQuestRepeat();
        shown.push_back(actionPoints());
    }
    std::vector<int> expected;
    // With a cost of 30 over ten frames the stamina reads 97, 94, 91 and so on down to 70, in
    // whole numbers.
    for (int frame = 1; frame <= MissionResultRepeatCheckScene::COUNT_DOWN_FRAMES; ++frame)
        expected.push_back(100 - 30 * frame / MissionResultRepeatCheckScene::COUNT_DOWN_FRAMES);
    // The eleventh update puts the 100 back and moves on to WAITING. Without that, the cost would
    // be taken once by the display and again by the start request.
    expected.push_back(100);
    EXPECT_EQ(shown, expected) << "the start request spends the stamina itself";
    EXPECT_EQ(scene->getState(), MissionResultRepeatCheckScene::WAITING);
    EXPECT_NE(scene->getChangecSceneInstance(), nullptr) << "the mission start through a step scene";
}

// With no cost, even 0 stamina passes the check, and the first update goes straight on to the
// start without any count-down frames.
TEST_F(RepeatCheckTest, AMissionWithoutACostStartsAtOnce) {
    addMissionWithCost("");
    setActionPoints(0);
    startRepetition(3);
    RefPtr<MissionResultRepeatCheckScene> scene = made();
    scene->checkRepeatEnable();
    ASSERT_EQ(scene->getState(), MissionResultRepeatCheckScene::COUNT_DOWN);
    scene->updateStateQuestRepeat();
    EXPECT_EQ(scene->getState(), MissionResultRepeatCheckScene::WAITING);
    EXPECT_EQ(actionPoints(), 0);
}

TEST_F(RepeatCheckTest, ARefillIsCountedOnlyOnceAnsweredAndStartsWithoutAnotherStaminaTest) {
    addMissionWithCost("40:0:30");
    setActionPoints(0);
    startRepetition(3);
    auto* dia = new UserDiamondInfo();
    dia->setCount(50);
    UserDiamondInfoList::shared()->addObject(dia);
    auto* price = new DefineMst();
    price->setName("RECOVER_ACTION_POINT_DIA");
    price->setValue("5");
    // The price is looked up by this name and reaches the shop request as its amount, 5 of the 50
    // owned.
    DefineMstList::shared()->addObject("RECOVER_ACTION_POINT_DIA", price);
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRecoverStaminaFlg(true);
    repeat->setMaxUseDiaCount(2);
    RefPtr<MissionResultRepeatCheckScene> scene(new MissionResultRepeatCheckScene());
    show(scene.get());
    // Stops the frames between sending and answer, the one moment at which an allowance counted
    // too early would show.
    ASSERT_TRUE(pumpUntil([&] { return scene->isRefillPending(); }));
    EXPECT_EQ(repeat->getRestUseDiaCount(), 2) << "not counted while the refill is on its way";
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), MissionResultRepeatCheckScene::REFILL_USE_KIND);
    EXPECT_EQ(ShopUseInfo::shared()->getAmount(), 5);
    // Leaving CHECK means the reply has arrived. The allowance then goes from 2 to 1, after a
    // single request. The stamina is still 0 here because the reply is empty, so a second stamina
    // test would have opened a notice.
    ASSERT_TRUE(pumpUntil([&] { return scene->getState() != MissionResultRepeatCheckScene::CHECK; }));
    EXPECT_EQ(repeat->getRestUseDiaCount(), 1);
    EXPECT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(notice(), nullptr) << "no stamina test after the refill";
    scene.reset();
}

// The refill is switched on but no allowance is set, so nothing is left to spend. The check must
// stop before it asks the server.
TEST_F(RepeatCheckTest, AutoRefillWithNoneLeftShowsOnlyItsNotice) {
    addMissionWithCost("40:0:30");
    setActionPoints(0);
    startRepetition(3);
    MissionRepeatConfigInfo::shared()->setAutoRecoverStaminaFlg(true);
    show(new MissionResultRepeatCheckScene());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(noticeId(), MissionResultRepeatCheckScene::NOTICE_NO_REFILL_LEFT);
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(RepeatCheckTest, TheLastPlannedRunStopsWithItsNoticeThenTheChainEnds) {
    addMissionWithCost("40:0:30");
    setActionPoints(100);
    startRepetition(1);
    int end = 0;
    // Counts how often the scene that ends the chain is made; the landing scene stands in for it
    // so that nothing further runs.
    SceneUtils::registerGameScene(11700, [&end](int) -> GameScene* {
        ++end;
        return new LandingScene();
    });
    SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
    show(new MissionResultRepeatCheckScene());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(noticeId(), MissionResultRepeatCheckScene::NOTICE_REPEAT_END);
    // The repetition is already off while the notice is open, before the player answers it.
    EXPECT_FALSE(MissionRepeatConfigInfo::shared()->getAutoRepeatFlg());
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return end > 0; }));
}

class HelperDrawTest : public tv2test::GameTestFixture {};

// Five strangers against two known players: a plain draw over all seven would very likely pick a
// stranger in twelve tries.
TEST_F(HelperDrawTest, FriendsAndFollowedPlayersWinWheneverPresent) {
    for (const char* id : {"o1", "o2", "o3", "o4", "o5"}) offer(id, "300");
    offer("f1", "301");
    offer("f2", "302");
    addFriend("f1", FriendInfo::kTypeFriend);
    addFriend("f2", FriendInfo::kTypeFollow);
    std::vector<std::string> drawn;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // Fixed seeds make the twelve draws the same on each run, so the check that both names
        // turn up cannot fail by chance.
        Random::seed(seed);
        ReinforcementInfo* helper = MissionResultRepeatCheckScene::getRandReinforcement();
        ASSERT_NE(helper, nullptr);
        drawn.push_back(helper->getUserID());
    }
    for (const std::string& id : drawn) EXPECT_TRUE(id == "f1" || id == "f2") << id;
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "f1"), drawn.end()) << "both friends can be drawn";
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "f2"), drawn.end());
}

TEST_F(HelperDrawTest, ModeTwoOrNobodyGivesNoHelper) {
    EXPECT_EQ(MissionResultRepeatCheckScene::getRandReinforcement(), nullptr) << "mode 0, nobody offered";
    offer("o1", "300");
    MissionRepeatConfigInfo::shared()->setSelectingReinforcement(2);
    // An offer is present this time, so the null comes from the mode and not from an empty list.
    EXPECT_EQ(MissionResultRepeatCheckScene::getRandReinforcement(), nullptr);
    MissionRepeatConfigInfo::shared()->init();
}

// With function type 1 the filter drops the units -2 and -3, and keeps -1 and the ordinary unit
// 400 in their order.
TEST_F(HelperDrawTest, TheHeroAloneTakesNoHeroineOrThirdSummoner) {
    UserMissionInfo::shared()->setFunctionType(1);
    RefVector<ReinforcementInfo> list;
    for (const char* id : {"-1", "-2", "-3", "400"}) list.pushBack(offer("u", id));
    std::vector<std::string> kept;
    for (ReinforcementInfo* helper : MissionResultRepeatCheckScene::summonerFiltering(list))
        kept.push_back(helper->getUserUnitID());
    EXPECT_EQ(kept, (std::vector<std::string>{"-1", "400"}));
}

class NextHelperTest : public RepeatCheckTest {};

// No cost and no stamina bring the scene to the mission start on its first update, which is where
// the next helper is written into the run. The three passes differ only in what the run remembers
// of its last helper. Each needs a fresh scene, since the one before has already moved on to
// WAITING.
TEST_F(NextHelperTest, APreviousMasterHelperGivesTheNextRunNone) {
    addMissionWithCost("");
    setActionPoints(0);
    startRepetition(3);
    offer("o1", "300");
    auto previous = adoptRef(new ReinforcementInfo());
    previous->setUserUnitID("N_12");
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setReinforcementText(previous->getJson());
    // Old values are put in on purpose: the pass has to clear them, not merely leave the fields
    // alone.
    run->setReinUserID("someone");
    run->setFriendPoint(10);
    RefPtr<MissionResultRepeatCheckScene> scene = made();
    scene->checkRepeatEnable();
    scene->updateStateQuestRepeat();
    EXPECT_EQ(run->getReinUserID(), "");
    EXPECT_EQ(run->getReinUserUnitID(), "");
    EXPECT_EQ(run->getFriendPoint(), 0);

    // The start's own comma text names no unit: the run's id tells a master helper.
    run->setReinforcementText(previous->getCsv());
    run->setReinUserID("someone");
    run->setReinUserUnitID("N_12");
    run->setFriendPoint(10);
    RefPtr<MissionResultRepeatCheckScene> fromCsv = made();
    fromCsv->checkRepeatEnable();
    fromCsv->updateStateQuestRepeat();
    EXPECT_EQ(run->getReinUserID(), "");
    EXPECT_EQ(run->getFriendPoint(), 0);

    // The pass before has cleared the run's own helper, so with the text empty too nothing points
    // to a master helper and the offer is taken.
    run->setReinforcementText("");
    RefPtr<MissionResultRepeatCheckScene> again = made();
    again->checkRepeatEnable();
    again->updateStateQuestRepeat();
    EXPECT_EQ(run->getReinUserID(), "o1") << "otherwise the offered helper";
}

}  // namespace
