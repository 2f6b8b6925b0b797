// The tutorial's steps: the stories each step hands the area event scene,
// the completion of a new player's data before the last story, and the hub
// over the loopback game server (the switch it reports, the step it runs,
// and nothing sent when nothing is pending).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "base/Log.h"
#include "master/DefineMst.h"
#include "master/ScenarioMstList.h"
#include "player/UserPartyDeck.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "rules/TutorialManager.h"
#include "scene/ConnectScene.h"
#include "scene/SceneUtils.h"
#include "script/BaseEventScene.h"
#include "tutorial/TutorialScenes.h"
#include "ui/TextManager.h"

using namespace engine;
using gameserver::Reply;

namespace {

// Checks three parts of the tutorial's steps: the block a story step hands to the area event
// scene, the support setting and profile that atOnece() completes, and the hub, which reports a
// pending switch to the loopback server before it runs the next step. The helpers put rows into
// shared lists that the code under test reads, so they run before the step, the call or the scene.
// stepSwitches() also starts the manager again, so a test takes TutorialManager::shared() after
// it.
void addUnit(const std::string& userUnitID, int unitID) {
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID(userUnitID);
    unit->setUnitID(unitID);
    UserUnitInfoList::shared()->addObject(unit);
}

// Party deck 0 of the player's kind led by the unit.
void leadDeckZero(const std::string& userUnitID) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(UserState::shared()->getFunctionType());
    deck->setDeckNo(0);
    auto* leader = new UserPartyInfo();
    leader->setUserUnitID(userUnitID);
    leader->setMemberType(0);
    deck->addObject(leader);
    UserPartyDeckList::shared()->addObject(deck, 1);
}

// Counts what waits in the queue, not what the server received: the tests that use it run no
// scene, so a queued update stays there to be counted. Each comparison adds 1 or 0.
int queuedPlayerUpdates() {
    int n = 0;
    ConnectRequestList* queue = ConnectRequestList::shared();
    for (int i = 0; i < queue->getCount(); ++i) n += queue->getObject(i)->getRequestID() == "nr73zpvq";
    return n;
}

class TutorialStepsTest : public SceneServerFixture {
protected:
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerTutorialScenes();
        // The landing scenes stand for the two places the hub's tests wait for: 1000 is the home
        // visit of step 12, 15300 is where step 19 goes.
        for (int id : {1000, 15300}) SceneUtils::registerGameScene(id, [](int) -> GameScene* { return new LandingScene(); });
    }
    // The summoner's arms "A7" equipped in kind 1, and the title already set.
    static void summonerArmed() {
        tv2test::addArmsRow({90, 1});
        tv2test::addUserArms("A7", 90, 1);
        tv2test::addSummonerEntry(1, 1, "A7");
        UserTeamInfo::shared()->setTitleInfo("5");
        UserTeamInfo::shared()->setTitleColorID(2);
    }
};

// ---------------------------------------------------------------- the stories

void addScenario(int id) {
    // Script and summary are made from the id, 10000 giving "story_10000.csv" and "summary 10000",
    // so a block shows whether its values came from the record or from the step.
    auto* row = new ScenarioMst();
    row->setScenarioID(id);
    row->setScriptFileName("story_" + std::to_string(id) + ".csv");
    row->setExtraText2("summary " + std::to_string(id));
    ScenarioMstList::shared()->addObject(id, row);
}

struct StoryCase {
    int step;
    int scenarioID;  // the block's
    const char* scriptFile;
    const char* summary;
    int nextSceneID;
};

void PrintTo(const StoryCase& c, std::ostream* os) { *os << "step " << c.step; }

class TutorialStoryTest : public TutorialStepsTest, public ::testing::WithParamInterface<StoryCase> {
protected:
    void TearDown() override {
        // The maker captures a vector local to the test by reference and is set on the class, so
        // it must go before a later test could call it.
        BaseEventScene::setAreaEventMaker(nullptr);
        TutorialStepsTest::TearDown();
    }
};

TEST_P(TutorialStoryTest, EachStoryStepHandsItsBlockToTheAreaEventScene) {
    const StoryCase& c = GetParam();
    for (int id : {10000, 10004, 10005, 10006, 10007, 11000, 11002, 11003}) addScenario(id);  // no 10002
    std::vector<BaseEventScene::CParam> made;
    BaseEventScene::setAreaEventMaker([&](BaseEventScene::CParam& block) -> GameScene* {
        made.push_back(block);
        return new LandingScene();
    });
    RefPtr<GameScene> from(new LandingScene());
    runScene(from.get());
    TutorialManager::shared()->runStep(c.step, from.get());
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].scenarioID, c.scenarioID);
    EXPECT_EQ(made[0].scriptFile, c.scriptFile);
    EXPECT_EQ(made[0].summary, c.summary);
    EXPECT_EQ(made[0].nextSceneID, c.nextSceneID);
}

// Steps 9 and 11 leave scenarioID at -1 but still take the summary from a record, 10006 and 10007.
// Steps 7, 9 and 11 name their own script, so story_10005.csv is not used although the record
// holds it. Step 4 finds no record and still opens the scene, with an untouched block.
INSTANTIATE_TEST_SUITE_P(
    Steps, TutorialStoryTest,
    ::testing::Values(StoryCase{2, 10000, "story_10000.csv", "summary 10000", 51},
                      StoryCase{4, -1, "", "", -1},  // a missing record leaves the block at its defaults
                      StoryCase{6, 10004, "story_10004.csv", "summary 10004", 51},
                      StoryCase{7, 10005, "script_OP2_1B.csv", "summary 10005", 51},
                      StoryCase{9, -1, "script_OP2_2.csv", "summary 10006", 51},
                      StoryCase{11, -1, "script_OP2_3.csv", "summary 10007", 51},
                      StoryCase{13, 11000, "story_11000.csv", "summary 11000", 51},
                      StoryCase{15, 11002, "story_11002.csv", "summary 11002", 51},
                      StoryCase{17, 11003, "story_11003.csv", "summary 11003", 51}));

TEST_F(TutorialStepsTest, WithoutTheAreaEventSceneAStoryStepStaysAndSaysWhy) {
    addScenario(10000);
    RefPtr<GameScene> from(new LandingScene());
    runScene(from.get());
    // No maker is set in this test. The capture starts before runStep() so that the message, which
    // names the registration call to make, falls into it.
    LogCapture log;
    TutorialManager::shared()->runStep(2, from.get());
    EXPECT_FALSE(from->isChangePending());
    EXPECT_TRUE(log.contains("registerQuestScenes()")) << log.joined();
}

TEST_F(TutorialStepsTest, AnEmptySupportSettingTakesTheSummonersArmsAndTheFirstOtherUnit) {
    summonerArmed();
    // The summoner's unit is added first, so simply taking the first unit would give "-1"; U6 is
    // there to show that one other unit is taken, not each of them.
    addUnit("-1", 100001);
    addUnit("U5", 20010);
    addUnit("U6", 20011);
    leadDeckZero("U5");
    TutorialManager::shared()->atOnece(nullptr);
    EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), "1:A7,10:U5");
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "10,20010");
    EXPECT_EQ(UserState::shared()->getPlayerProfileInfo(), "10,20010");
    EXPECT_TRUE(UserTeamInfo::shared()->getProfileChangedFlg());
    EXPECT_EQ(queuedPlayerUpdates(), 1);
}

TEST_F(TutorialStepsTest, ASummonerLeaderGivesItsNumberUnitAndAppearance) {
    summonerArmed();
    // The support setting is filled beforehand, so the queued update comes from the profile.
    UserTeamInfo::shared()->setReinInfo("1:A7,");
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(3);
    leadDeckZero("-1");
    const UserUnitInfo* summoner = UserUnitInfoList::shared()->getObjectWithUserUnitID("-1");
    ASSERT_NE(summoner, nullptr);
    TutorialManager::shared()->atOnece(nullptr);
    // For a unit number of 100001 the text would read "1,100001,1,3,": sex 1 and hair 3 follow the
    // unit, and the trailing comma belongs to it.
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "1," + std::to_string(summoner->getUnitID()) + ",1,3,");
    EXPECT_EQ(queuedPlayerUpdates(), 1) << "a profile built always queues the update";
}

TEST_F(TutorialStepsTest, NoOtherUnitLeavesTheSupportSettingEmptyAndStillQueuesTheUpdate) {
    summonerArmed();
    // The profile is given, so the support setting is what is missing; the unit added next is the
    // summoner's "-1", which does not count as another unit.
    UserTeamInfo::shared()->setProfileInfo("10,1");
    addUnit("-1", 100001);
    TutorialManager::shared()->atOnece(nullptr);
    EXPECT_EQ(UserTeamInfo::shared()->getReinInfo(), "");
    EXPECT_EQ(queuedPlayerUpdates(), 1);

    // Everything there: nothing to send.
    ConnectRequestList::shared()->removeAllObjects();
    UserTeamInfo::shared()->setReinInfo("1:A7,");
    TutorialManager::shared()->atOnece(nullptr);
    EXPECT_EQ(queuedPlayerUpdates(), 0);
}

// Step i's switch is 100 + i; steps 1 to onThrough on. The manager starts
// again from them.
void stepSwitches(int onThrough) {
    // The switches are defined before the reset so that the manager starting again reads them; the
    // scenes are registered once more after it. With onThrough 11, switches 101 to 111 are on and
    // the current step is 12.
    tv2test::defineTutorialSwitches(onThrough);
    TutorialManager::resetForTests();
    registerTutorialScenes();
}

TEST_F(TutorialStepsTest, WithTheFirstElevenStepsDoneTheHubVisitsHomeOnceWithoutReporting) {
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    stepSwitches(11);
    TutorialManager* tutorial = TutorialManager::shared();
    EXPECT_EQ(tutorial->getCurrentProc(), 12);
    tutorial->clear();
    int homeArrivals = 0;
    TutorialManager::setHomeArrivalHook([&homeArrivals] { ++homeArrivals; });
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    ASSERT_NE(dynamic_cast<TutorialMainScene*>(hub.get()), nullptr);
    runScene(hub.get());
    bool connectSeen = false;
    ASSERT_TRUE(pumpUntil([&] {
        // Checked on each pump, because a connect scene that came and went before the home scene
        // would not be seen at the end.
        connectSeen = connectSeen || dynamic_cast<ConnectScene*>(director()->getRunningScene()) != nullptr;
        return runningId() == 1000;
    }));
    EXPECT_FALSE(connectSeen) << "nothing pending: no connect scene";
    EXPECT_EQ(server.receivedCount(), 0u);
    // The visit is remembered by the step's skip mark while the server hears nothing of it: the
    // start moves on to 13, and after reset() it is back at 12.
    EXPECT_TRUE(tutorial->getStep(12).skip);
    EXPECT_EQ(homeArrivals, 1) << "the attribution event of the home visit";
    TutorialManager::setHomeArrivalHook(nullptr);
    EXPECT_EQ(tutorial->GetStartPROC(), 13) << "the next entry starts step 13";
    tutorial->reset();
    EXPECT_EQ(tutorial->GetStartPROC(), 12) << "after a login the home visit comes again";
}

TEST_F(TutorialStepsTest, ThePendingSwitchIsReportedBeforeTheNextStepRuns) {
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    stepSwitches(18);
    server.reply("udmD4IZ9", emptyReplyFor("udmD4IZ9"));
    TutorialManager* tutorial = TutorialManager::shared();
    // Marks the home visit as already made, the state in which the hub leaves step 12.
    tutorial->setStepSkip(12, true);
    // 118 is the switch of step 18, from 100 + 18: the last finished step is the one still to be
    // reported.
    tutorial->setPendingOpenSwitchID("118");
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    runScene(hub.get());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 15300; }));
    ASSERT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(server.received()[0].requestId, "udmD4IZ9");
    EXPECT_TRUE(tutorial->isEndOpening()) << "step 19 ends the opening";
}

// A refused report: the server's message, or the retry notice for a reply
// with none; closing it sends the same switch again, and the next step runs
// only once the server took it.
struct RefusedReportCase {
    const char* name;
    bool withMessage;
    int noticeID;
    const char* noticeText;
};

void PrintTo(const RefusedReportCase& c, std::ostream* os) { *os << c.name; }

class RefusedReportTest : public TutorialStepsTest, public ::testing::WithParamInterface<RefusedReportCase> {};

TEST_P(RefusedReportTest, ARefusedSwitchReportIsSentAgainAndTheNextStepWaitsForIt) {
    const RefusedReportCase& c = GetParam();
    TextManager::shared()->addLines({"CONNECT_ERROR,Connection failed"});
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(2);
    stepSwitches(18);
    const std::string report = "udmD4IZ9";
    const Reply refused = c.withMessage ? refusalFor(report) : Reply::text("not a reply the parser takes");
    server.replySequence(report, {refused, emptyReplyFor(report)});
    TutorialManager* tutorial = TutorialManager::shared();
    tutorial->setStepSkip(12, true);
    tutorial->setPendingOpenSwitchID("118");
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    runScene(hub.get());
    bool stepRan = false;
    ASSERT_TRUE(pumpUntil([&] {
        stepRan = stepRan || runningId() == 15300;
        // Stops at the notice or at the next step, so a step that ran too early fails at once with
        // its own message instead of by the time limit.
        return notice() != nullptr || stepRan;
    }, 10));
    ASSERT_FALSE(stepRan) << "the next step ran over a refused report";
    EXPECT_EQ(notice()->getDialogID(), c.noticeID);
    EXPECT_EQ(notice()->getMessage(), c.noticeText);
    // One frame at a time, because a step scene that shows for a moment would be missed by a
    // single look after all thirty.
    for (int i = 0; i < 30; ++i) {
        stepFrames(1);
        stepRan = stepRan || runningId() == 15300;
    }
    EXPECT_FALSE(stepRan) << "nothing runs while the notice shows";
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(server.receivedCount(), 1u);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 15300; }, 10)) << "the step runs once the report is saved";
    const std::vector<gameserver::ReceivedRequest> received = server.received();
    ASSERT_EQ(received.size(), 2u);
    for (const gameserver::ReceivedRequest& r : received) {
        EXPECT_EQ(r.requestId, report);
        // The pending switch must outlive the refusal: a report that dropped it on sending would
        // have nothing to send again.
        EXPECT_EQ(r.group("F34ALofd").at(0).at("W2unS5Yt").to_str(), "118") << "the same switch each time";
    }
    EXPECT_TRUE(tutorial->isEndOpening());
}

TEST_F(TutorialStepsTest, ARefusedReportWhoseNoticeGoesToTheTitleIsNotSentAgain) {
    SceneUtils::registerGameScene(30, [](int) -> GameScene* { return new LandingScene(); });
    stepSwitches(18);
    const std::string report = "udmD4IZ9";
    server.reply(report, replyOf(R"({"request": "udmD4IZ9", "header": {"e2LPRjc8": "t"}, "bodyText": "[]",)"
                                 R"( "message": {"3e9aGpus": 2, "iPD12YCr": 4, "ZC0msu2L": "Log in again", "zcJeTx18": ""}})"));
    TutorialManager::shared()->setPendingOpenSwitchID("118");
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    runScene(hub.get());
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10));
    // -9997 in place of -9998: closing this notice leads away to scene 30 rather than back to
    // sending.
    EXPECT_EQ(notice()->getDialogID(), -9997);
    notice()->answerOk();
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 30; }, 10)) << "the notice goes to the title";
    stepFrames(10);
    EXPECT_EQ(server.receivedCount(), 1u) << "no second report on the way out";
}

// The ids match the two kinds of refusal: -9998 shows the server's message, -10000 the
// CONNECT_ERROR line added in the test.
INSTANTIATE_TEST_SUITE_P(Replies, RefusedReportTest,
                         ::testing::Values(RefusedReportCase{"ServerMessage", true, -9998, "Not now"},
                                           RefusedReportCase{"Unreadable", false, -10000, "Connection failed"}),
                         [](const ::testing::TestParamInfo<RefusedReportCase>& info) { return std::string(info.param.name); });

}  // namespace
