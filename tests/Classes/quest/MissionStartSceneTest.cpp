// The mission start against the loopback server: the battle only after a
// clean answer (a server message once sent the player into the battle
// anyway), home after the message's notice, the skipped request, what the
// request carries, the suspended battle dropped, the story's temporary
// deck, and the list's stamina refill selecting once its answer is in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "battle/BattleState.h"
#include "master/AreaMst.h"
#include "master/MissionMst.h"
#include "platform/UserDefault.h"
#include "player/LocalSaveData.h"
#include "player/MessageState.h"
#include "player/ShopInfo.h"
#include "player/SuspendManager.h"
#include "player/UserActionPointInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/ReinforcementInfo.h"
#include "player/UserState.h"
#include "common/SaveUtils.h"
#include "quest/MissionCheckScene.h"
#include "quest/MissionSelectScene.h"
#include "quest/MissionStartScene.h"
#include "quest/ReinforcementSelectScene.h"
#include "protocol/request/MissionRequests.h"
#include "rules/TutorialManager.h"
#include "scene/ConfirmScene.h"
#include "scene/SceneUtils.h"

using namespace engine;

namespace {

// Replies are registered under this id and received requests are matched by it, so both sides of a
// test must use the same constant.
constexpr const char* kStart = "jE6Sp0q4";
constexpr const char* kShopUse = "xe8tiSf4";
constexpr int kMission = 9001;

// The record goes into the shared list as a raw pointer and is not deleted here. An empty cost
// text skips setCostInfo, leaving the record as its constructor made it.
void mission(int id, int kind, int areaId = 901, const std::string& costs = "") {
    auto* m = new MissionMst();
    m->setMissionID(id);
    m->setMissionType(kind);
    m->setAreaID(areaId);
    m->setDispOrder(1);
    if (!costs.empty()) m->setCostInfo(costs);
    MissionMstList::shared()->addObject(m);
}

// The start refused with a server message of the command.
gameserver::Reply startWithMessage(int command) {
    // The command number is written into two fields of the message, so startWithMessage(12) puts
    // 12 in both. The body itself is an empty array, which leaves the message as the one thing
    // that sets this reply apart.
    return SceneServerFixture::replyOf(std::string(R"({"request": ")") + kStart +
                                       R"(", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                       R"( "message": {"3e9aGpus": )" + std::to_string(command) +
                                       R"(, "iPD12YCr": )" + std::to_string(command) +
                                       R"(, "ZC0msu2L": "Not now", "zcJeTx18": ""}})");
}

// Runs the start scene against the server fixture with plain landing scenes behind the home and
// battle ids. A test registers its reply first, shows the scene, then pumps until an id is
// running; the ids passed on the way stay in seen for later checks.
class MissionStartTest : public SceneServerFixture {
protected:
    // The base comes first, since the rest builds on what it prepares. Reaching home or battle
    // creates a LandingScene, so arrival can be tested without running the real screens. The last
    // mission id and a record with that same id are both set, and a test wanting another mission
    // must change them itself.
    void SetUp() override {
        SceneServerFixture::SetUp();
        for (int id : {GameScene::HOME_SCENE_ID, MissionStartScene::BATTLE_SCENE_ID})
            SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
        UserState::shared()->setLastMissionID(kMission);
        mission(kMission, 1);
    }
    // The tutorial state is shared, and RefillTest changes it, so it is reset here before the base
    // takes its own parts down.
    void TearDown() override {
        TutorialManager::resetForTests();
        SceneServerFixture::TearDown();
    }
    // Pumps until the id runs (or the time is up), noting each id entered.
    bool pumpTo(int id, double seconds = 5.0) {
        // Returns false when the time runs out, which some tests expect on purpose. A scene that
        // runs for many frames is noted once: 5, 5, 7, 5 becomes 5, 7, 5. Scenes that pass during
        // a plain pumpUntil are not noted.
        return pumpUntil(
            [&] {
                const int now = runningId();
                if (seen.empty() || seen.back() != now) seen.push_back(now);
                return now == id;
            },
            seconds);
    }
    engine::Scene* running() const { return director()->getRunningScene(); }
    // Knows just the ids that pumpTo noted, so a negative answer has weight only after a pumpTo
    // has covered the time in question.
    bool saw(int id) const {
        for (int s : seen)
            if (s == id) return true;
        return false;
    }
    // Gives the first request with this id, and an empty text when none came. A test that sends
    // the same request twice must clear the received list in between, or it reads the older body.
    std::string sentBody(const std::string& requestId) const {
        for (const auto& r : server.received())
            if (r.requestId == requestId) return r.plainBody;
        return "";
    }
    // Grows over all pumpTo calls of a test until the test clears it.
    std::vector<int> seen;
};

TEST_F(MissionStartTest, ACleanAnswerStartsTheBattle) {
    server.reply(kStart, emptyReplyFor(kStart));
    auto* start = new MissionStartScene();
    show(start);
    ASSERT_TRUE(pumpTo(MissionStartScene::BATTLE_SCENE_ID));
    // A count of one also shows that the start was not sent a second time on the way to the
    // battle.
    EXPECT_EQ(server.receivedCount(), 1u);
}

// The screen once changed to the battle as soon as the connector had
// finished, with the server's refusal still on the notice.
TEST_F(MissionStartTest, AServerMessageLeavesItsNoticeAndGoesHomeWhenClosed) {
    server.reply(kStart, startWithMessage(12));
    // The test asks the scene for its state after the notice has appeared, so it keeps a reference
    // of its own instead of the bare pointer used where the scene is not touched again.
    RefPtr<MissionStartScene> start(new MissionStartScene());
    show(start.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_EQ(notice()->getDialogID(), MessageState::NOTICE_BACK);
    // This wait is meant to run out. It gives a wrong change to the battle half a second to
    // happen, and it fills seen for the check that follows.
    EXPECT_FALSE(pumpTo(MissionStartScene::BATTLE_SCENE_ID, 0.5));
    EXPECT_FALSE(saw(MissionStartScene::BATTLE_SCENE_ID));
    EXPECT_FALSE(start->isBattleAsked());
    notice()->touchBackPressed();
    EXPECT_TRUE(pumpTo(GameScene::HOME_SCENE_ID));
    EXPECT_FALSE(saw(MissionStartScene::BATTLE_SCENE_ID));
}

TEST_F(MissionStartTest, ASkippedRequestGoesToTheBattleAtOnce) {
    auto* start = new MissionStartScene();
    start->setParam(1, 1, true);
    start->setFade(false);
    show(start);
    ASSERT_TRUE(pumpTo(MissionStartScene::BATTLE_SCENE_ID));
    // No reply was registered for this test, and the count of zero shows that the battle was
    // reached without asking the server.
    EXPECT_EQ(server.receivedCount(), 0u);
}

TEST_F(MissionStartTest, TheRequestCarriesTheScenarioAndTellsTheBattle) {
    server.reply(kStart, emptyReplyFor(kStart));
    // Both values start as the opposite of what is expected below, so the first round can pass
    // only if the start itself writes them.
    LocalSaveData::shared()->setDataRecovery(false);
    BattleState::shared()->setMissionId(0);
    struct Case {
        int scenario;
        bool sent;
    } const cases[] = {{0, false}, {3001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Without this, sentBody would find the first round's request again and the second
        // scenario would be judged by the wrong body.
        server.clearReceived();
        seen.clear();
        auto* start = new MissionStartScene();
        start->setScenarioID(c.scenario);
        show(start);
        // The start scene has to be seen first. In the second round the battle scene of the first
        // is still running, so waiting for the battle id alone would succeed at once, before the
        // new start had sent its request.
        ASSERT_TRUE(pumpTo(MissionStartScene::SCENE_ID));
        ASSERT_TRUE(pumpTo(MissionStartScene::BATTLE_SCENE_ID));
        const std::string body = sentBody(kStart);
        ASSERT_FALSE(body.empty());
        // One comparison serves both rounds: for scenario 0 the text must be absent, for 3001 it
        // must be present, as a quoted string. The body is printed on failure.
        EXPECT_EQ(body.find("\"sNWk1E3a\":\"3001\"") != std::string::npos, c.sent) << body;
        EXPECT_EQ(BattleState::shared()->getMissionId(), kMission);
        EXPECT_TRUE(LocalSaveData::shared()->isDataRecovery());
    }
}

TEST_F(MissionStartTest, AMissionFoughtWithoutHelperDropsTheHelper) {
    mission(9098, MissionStartScene::NO_HELPER_MISSION_KIND);
    // The ordinary mission runs first as the control: its helper must survive the same call that
    // empties both helper fields for 9098. The fields are filled anew each round, so neither round
    // depends on the other.
    for (int id : {kMission, 9098}) {
        UserState::shared()->setLastMissionID(id);
        UserMissionInfo::shared()->setReinUserID("friend");
        UserMissionInfo::shared()->setReinUserUnitID("77");
        // adoptRef takes over the reference that comes with the returned request. The request is
        // not sent here; the helper must already be gone once it has been built.
        RefPtr<MissionStartRequest> request = adoptRef(MissionStartScene::StartRequestMissionStartProcess(nullptr, 1, 1));
        ASSERT_TRUE(request);
        const bool dropped = id == 9098;
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserID(), dropped ? "" : "friend") << id;
        EXPECT_EQ(UserMissionInfo::shared()->getReinUserUnitID(), dropped ? "" : "77") << id;
    }
}

TEST_F(MissionStartTest, TheSuspendedBattleIsDroppedWhenTheMastersAreCurrent) {
    server.reply(kStart, emptyReplyFor(kStart));
    SaveUtils::saveUserDefaults(SuspendManager::kMission, std::string("suspended"));
    // Reading the value back first makes sure that the empty text at the end means a removal and
    // not a save that never took place.
    ASSERT_EQ(SaveUtils::loadUserDefaults(SuspendManager::kMission), "suspended");
    show(new MissionStartScene());
    ASSERT_TRUE(pumpTo(MissionStartScene::BATTLE_SCENE_ID));
    EXPECT_EQ(SaveUtils::loadUserDefaults(SuspendManager::kMission), "");
}

TEST_F(MissionStartTest, TheStorysBattleBuildsTheTemporaryDeck) {
    SaveUtils::saveUserDefaults(SuspendManager::kMission, std::string("suspended"));
    // An older deck is placed in the very slot the story's deck will use. The new name together
    // with a count of 1 then shows that it was replaced, not joined by a second deck.
    auto* old = new UserPartyDeck();
    old->setFunctionType(UserPartyDeckList::kTemporaryKind);
    old->setDeckNo(0);
    old->setDeckName("old");
    UserPartyDeckList::shared()->addObject(old, 1);
    // The scene is created but never shown, so everything checked below has to be done by the
    // creation call itself, including dropping the suspended battle.
    RefPtr<MissionStartScene> start(MissionStartScene::changeMissionStartSceneFromScript(nullptr, 3001, 4242, false, false));
    ASSERT_TRUE(start);
    EXPECT_EQ(SaveUtils::loadUserDefaults(SuspendManager::kMission), "");
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 4242);
    UserPartyDeck* deck = UserPartyDeckList::shared()->getObject(UserPartyDeckList::kTemporaryKind, 0, 1);
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->getDeckName(), "TempDeck");
    EXPECT_EQ(UserPartyDeckList::shared()->getCount(UserPartyDeckList::kTemporaryKind, 0, 1), 1);
    EXPECT_EQ(UserMissionInfo::shared()->getDeckKind(), 101);
    EXPECT_EQ(UserMissionInfo::shared()->getDeckNo(1), 0);
    EXPECT_EQ(start->getDeckFunctionType(), 101);
    EXPECT_EQ(start->getItemFunctionType(), UserState::shared()->getFunctionType());
    EXPECT_FALSE(start->isSkipRequest());
    EXPECT_EQ(start->getScenarioID(), 3001);
    EXPECT_FALSE(start->isFade());
}

// The list's stamina refill: once the server has taken the currency, the
// chosen mission goes on without a second cost check (the stamina held is
// still short, as the reply names no new balance).
class RefillTest : public MissionStartTest {
protected:
    // The list of dungeon 901 with the refill of its one mission asked for and answered Yes.
    RefPtr<MissionSelectScene> refillAnswered() {
        // Shared state, undone by the reset in TearDown.
        TutorialManager::shared()->setEndOpening(true);
        auto* area = new AreaMst();
        area->setAreaID(901);
        area->setAreaType(100);
        AreaMstList::shared()->addObject(area);
        // The last number is the amount: the mission costs 50 while 10 of at most 100 points are
        // held below. Touching it therefore leads to the refill question instead of straight on.
        MissionMstList::shared()->getObjectWithMissionID(kMission)->setCostInfo("40:0:50");
        auto* points = new UserActionPointInfo();
        points->setCommonType(UserActionPointInfoList::ACTION_POINT);
        points->setPoint(10);
        points->setMaxPoint(100);
        UserActionPointInfoList::shared()->addObject(UserActionPointInfoList::ACTION_POINT, points);
        auto* held = new UserDiamondInfo();
        held->setCount(20);
        UserDiamondInfoList::shared()->addObject(held);
        RefPtr<MissionSelectScene> list(MissionSelectScene::Create(901));
        show(list.get());
        EXPECT_TRUE(pumpUntil([&] { return list->isInitialized(); }));
        // The fatal ASSERT macros need a function returning void, and this one returns the list.
        // The failure is recorded by hand and the early return keeps at(0) from throwing on an
        // empty list.
        if (list->getMissions().size() != 1u) {
            ADD_FAILURE() << "the dungeon's one mission";
            return list;
        }
        list->onTouchPlate(list->getMissions().at(0), nullptr);
        ConfirmScene* refill = nullptr;
        // The assignment inside the condition keeps the dialog that ended the wait. It stays null
        // if the time runs out, which the next check catches before the pointer is used.
        EXPECT_TRUE(pumpUntil([&] { return (refill = dynamic_cast<ConfirmScene*>(director()->getRunningScene())); }));
        if (!refill) return list;
        EXPECT_EQ(refill->getDialogID(), MissionSelectScene::DIALOG_REFILL);
        // Yes is answered here, so a test must register its replies before it calls this helper.
        refill->answerYes();
        return list;
    }
};

// A refused refill once went on to the helper choice as if the stamina had been bought.
TEST_F(RefillTest, ARefusedRefillLetsTheChoiceGoAndStaysOnTheList) {
    server.reply(kShopUse, refusalFor(kShopUse));
    RefPtr<MissionSelectScene> list = refillAnswered();
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }));
    EXPECT_FALSE(pumpTo(13000, 0.5));
    notice()->touchBackPressed();
    // Both conditions are needed: the list may be running again while the refill still counts as
    // pending.
    ASSERT_TRUE(pumpUntil([&] { return running() == list.get() && !list->isRefillPending(); }));
    EXPECT_EQ(list->getChosenMission(), nullptr);
    EXPECT_FALSE(saw(13000));
}

TEST_F(RefillTest, TheRefilledMissionIsSelectedOnceTheAnswerIsIn) {
    // Both replies are registered up front, because the refill and the start are sent during one
    // uninterrupted walk through the scenes.
    server.reply(kShopUse, emptyReplyFor(kShopUse));
    server.reply(kStart, emptyReplyFor(kStart));
    // One offer, so the helper list shows it rather than its empty-list notice.
    auto* offer = new ReinforcementInfo();
    offer->setUserID("friend");
    offer->setUserUnitID("11");
    ReinforcementInfoList::shared()->addObject(offer);
    RefPtr<MissionSelectScene> list = refillAnswered();
    ASSERT_TRUE(pumpTo(ReinforcementSelectScene::SCENE_ID));
    // The helper list waits for a choice: no helper.
    auto* helpers = dynamic_cast<ReinforcementSelectScene*>(running());
    ASSERT_TRUE(helpers);
    // Being the running scene does not yet mean being set up, so the touch waits until
    // initialisation is done. The mission check below is handled the same way.
    ASSERT_TRUE(pumpUntil([&] { return helpers->isInitDone(); }));
    helpers->onTouchNotReinforceBtn();
    // The mission check waits for its start; the refill was the list's.
    ASSERT_TRUE(pumpTo(MissionCheckScene::SCENE_ID));
    auto* check = dynamic_cast<MissionCheckScene*>(running());
    ASSERT_TRUE(check);
    ASSERT_TRUE(pumpUntil([&] { return check->isInitialized(); }));
    check->StartBattle();
    ASSERT_TRUE(pumpTo(MissionStartScene::BATTLE_SCENE_ID));
    EXPECT_EQ(ShopUseInfo::shared()->getUseType(), MissionSelectScene::REFILL_USE_KIND);
    EXPECT_EQ(ShopUseInfo::shared()->getSubAmount(), 0);
    std::vector<std::string> sent;
    for (const auto& r : server.received()) sent.push_back(r.requestId);
    // Compares the whole list, order included: one refill, then one start. A second refill from
    // the mission check, where the stamina is still 10 against a cost of 50, would show up here as
    // an extra entry.
    EXPECT_EQ(sent, (std::vector<std::string>{kShopUse, kStart}));
    EXPECT_TRUE(saw(13000));
    EXPECT_TRUE(saw(12000));
    EXPECT_TRUE(saw(MissionStartScene::SCENE_ID));
    EXPECT_FALSE(list->isRefillPending());
}

}  // namespace
