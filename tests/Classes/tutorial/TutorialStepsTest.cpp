// The tutorial's steps: the completion of a new player's data before the
// last story, and the hub over the loopback game server (the switch it
// reports, the step it runs, and nothing sent when nothing is pending).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "ArmsRecords.h"
#include "GameSwitches.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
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
#include "tutorial/TutorialScenes.h"

using namespace engine;
using gameserver::Reply;

namespace {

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

TEST_F(TutorialStepsTest, AnEmptySupportSettingTakesTheSummonersArmsAndTheFirstOtherUnit) {
    summonerArmed();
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
    UserTeamInfo::shared()->setReinInfo("1:A7,");
    UserTeamInfo::shared()->setSummonerSex(1);
    UserTeamInfo::shared()->setSummonerHair(3);
    leadDeckZero("-1");
    const UserUnitInfo* summoner = UserUnitInfoList::shared()->getObjectWithUserUnitID("-1");
    ASSERT_NE(summoner, nullptr);
    TutorialManager::shared()->atOnece(nullptr);
    EXPECT_EQ(UserTeamInfo::shared()->getProfileInfo(), "1," + std::to_string(summoner->getUnitID()) + ",1,3,");
    EXPECT_EQ(queuedPlayerUpdates(), 1) << "a profile built always queues the update";
}

TEST_F(TutorialStepsTest, NoOtherUnitLeavesTheSupportSettingEmptyAndStillQueuesTheUpdate) {
    summonerArmed();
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
        connectSeen = connectSeen || dynamic_cast<ConnectScene*>(director()->getRunningScene()) != nullptr;
        return runningId() == 1000;
    }));
    EXPECT_FALSE(connectSeen) << "nothing pending: no connect scene";
    EXPECT_EQ(server.receivedCount(), 0u);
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
    tutorial->setStepSkip(12, true);
    tutorial->setPendingOpenSwitchID("118");
    RefPtr<GameScene> hub(SceneUtils::getGameScene(TutorialMainScene::SCENE_ID));
    runScene(hub.get());
    ASSERT_TRUE(pumpUntil([&] { return runningId() == 15300; }));
    ASSERT_EQ(server.receivedCount(), 1u);
    EXPECT_EQ(server.received()[0].requestId, "udmD4IZ9");
    EXPECT_TRUE(tutorial->isEndOpening()) << "step 19 ends the opening";
}

}  // namespace
