// The first result step: what the preparing step records before the
// rewards, the requests it queues in their order, and the first decision
// of the showing step after a lost run.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../protocol/SceneServerFixture.h"
#include "../ui/ControlsFixture.h"
#include "GameWorld.h"
#include "master/DefineMst.h"
#include "master/MissionMst.h"
#include "mission/MissionResultRepeatCheckScene.h"
#include "mission/MissionResultScenes.h"
#include "mission/MissionResultStartScene.h"
#include "player/MissionRepeatConfigInfo.h"
#include "player/MissionRewardInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserMissionInfo.h"
#include "player/SuspendManager.h"
#include "player/UserPartyDeck.h"
#include "player/UserTeamInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/BaseRequest.h"
#include "scene/ConnectScene.h"
#include "scene/SceneUtils.h"
#include "common/Coord.h"
#include "common/SaveUtils.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {

// The one mission id these tests use. Its master record, the last mission id and the expected
// clear mission id all have to agree on it.
constexpr int kMission = 5001;
// Request ids, compared with what the queue holds and what the fake server receives, and also used
// as keys for the server's replies.
const char* const kMissionEnd = "9TvyNR5H";
const char* const kFriendSearch = "umNt8M7i";
const char* const kReinforcementList = "c8g1VnqQ";
const char* const kFriendList = "9WhbLCc0";

// Registers the mission and makes it the one last played. The type decides what the preparing step
// records, and quest type 5 is the trial case. The frame test calls this once per pass with the
// same id.
void addMission(int type, int questType = 0) {
    auto* mission = new MissionMst();
    mission->setMissionID(kMission);
    mission->setMissionType(type);
    mission->setQuestType(questType);
    mission->setName("The Old Well");
    MissionMstList::shared()->addObject(mission);
    // The start scene is built from a mode alone, so the mission reaches it through shared state
    // such as this id. The chain's clean-up sets it back to 0, which a later test checks.
    UserState::shared()->setLastMissionID(kMission);
}

// Builds a deck from member text such as "1:0:100,1:1:N_7", where the middle number is the
// member's order and the last part the user unit id. The party comes from partyIndex, not from the
// text: the deck for party 2 below has a text that begins with 1.
void addDeck(int kind, int deckNo, int partyIndex, const std::string& members) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kind);
    deck->setDeckNo(deckNo);
    RefVector<UserPartyInfo> parsed;
    UserPartyInfo::MakePartyInfoListFromMemberText(members, parsed);
    for (UserPartyInfo* member : parsed) deck->appendObject(member);
    UserPartyDeckList::shared()->addObject(deck, partyIndex);
}

void addUnit(const std::string& userUnitID, int unitID, int level) {
    auto* unit = new UserUnitInfo();
    unit->setUserUnitID(userUnitID);
    unit->setUnitID(unitID);
    unit->setUnitLv(level);
    // Exp differs from the level, so a check can tell the two apart: level 7 gives exp 70.
    unit->setExp(level * 10);
    UserUnitInfoList::shared()->addObject(unit);
}

// Stores a master constant under its name. Values are text even when they stand for numbers, such
// as "1000".
void defineConstant(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

void addPoint(int type, int target, int value) {
    auto* point = new UserPointInfo();
    point->setCommonType(type);
    point->setTargetID(target);
    point->setValue(value);
    UserPointInfoList::shared()->addObject(point);
}

// One helper of a run. An own unit lent as helper has empty user and friend ids and friend type
// -1, which leaves the user unit id as its only identity.
struct Helper {
    std::string userID, friendID, userUnitID;
    int friendType;
};

// Joins the helpers' JSON records with a bar between them. One helper gives no bar and an empty
// list gives an empty text.
std::string helperText(const std::vector<Helper>& helpers) {
    std::string text;
    for (size_t i = 0; i < helpers.size(); ++i) {
        auto record = adoptRef(new ReinforcementInfo());
        record->setUserID(helpers[i].userID);
        record->setFriendID(helpers[i].friendID);
        record->setUserUnitID(helpers[i].userUnitID);
        record->setFriendType(helpers[i].friendType);
        text += (i ? "|" : "") + record->getJson();
    }
    return text;
}

// Reads the queue front to back without removing anything. Comparing the whole list checks order,
// count and repeats at once.
std::vector<std::string> queuedIds() {
    std::vector<std::string> ids;
    ConnectRequestList* queue = ConnectRequestList::shared();
    for (int i = 0; i < queue->getCount(); ++i) ids.push_back(queue->getObject(i)->getRequestID());
    return ids;
}

class MissionResultPrepareTest : public tv2test::GameTestFixture {
protected:
    // The queue and the result slots are shared state that outlives the fixture object, so
    // requests left here would show up in the next test's queue.
    void TearDown() override {
        ConnectRequestList::shared()->removeAllObjects();
        MissionResultBaseScene::clearResultSlots();
        tv2test::GameTestFixture::TearDown();
    }
    // Calls the step directly without showing its scene, so the requests stay queued and can be
    // read. Tests that call it twice empty the queue in between, or the second list would follow
    // the first.
    void prepare() {
        RefPtr<MissionResultStartScene> scene(new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE));
        scene->prepare();
    }
};

// Party 1 has a boxed unit, a guest (N_7) and a unit missing from the box (999), and only the
// first gets a snapshot. The snapshots share one map for both parties: party 1, order 0 is key 0,
// and party 2, order 3 is key 8, that is 5 + 3.
TEST_F(MissionResultPrepareTest, TwoPartiesRecordTheirDecksAndOnlyBoxedNonGuestMembers) {
    addMission(1);
    defineConstant("MAX_ZOD_CNT", "1000");
    addPoint(UserPointInfoList::ZOD, 0, 2500);
    // Given so that the {0, 0} expected below comes from no summoner having served, not from a
    // lack of points.
    addPoint(UserPointInfoList::SP, 1, 40);
    addUnit("100", 11, 5);
    addUnit("101", 12, 7);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setDeckKind(UserPartyDeckList::kTemporaryKind);
    run->setDeckNo(3, 1);
    run->setDeckNo(0, 2);
    addDeck(UserPartyDeckList::kTemporaryKind, 3, 1, "1:0:100,1:1:N_7,1:2:999");
    addDeck(UserPartyDeckList::kTemporaryKind, 0, 2, "1:3:101");
    prepare();

    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    // Deck number 0 is a real entry for party 2, so 0 must not be taken to mean that no deck was
    // recorded.
    EXPECT_EQ(reward->getPartyDeckNo(), (MissionRewardInfo::PartyMap{{1, 3}, {2, 0}}));
    // The run has one deck kind, which is recorded for both parties.
    EXPECT_EQ(reward->getPartyFuncType(), (MissionRewardInfo::PartyMap{{1, 101}, {2, 101}}));
    const MissionRewardInfo::UnitMap units = reward->getBeforeUnits();
    EXPECT_EQ(units.size(), 2u) << "no snapshot for the guest or the unit the box lacks";
    ASSERT_NE(units.at(0), nullptr);
    EXPECT_EQ(units.at(0)->getUnitLv(), 5);
    ASSERT_NE(units.at(8), nullptr) << "party 2, order 3";
    EXPECT_EQ(units.at(8)->getUserUnitID(), "101");
    EXPECT_EQ(units.at(8)->getExp(), 70);
    EXPECT_EQ(reward->getBeforeZod(), 1000) << "capped at the master maximum";
    EXPECT_EQ(reward->getBeforeSP(), (std::vector<int>{0, 0})) << "no summoner served";
    EXPECT_EQ(reward->getCurrentPartyNo(), 1);
    EXPECT_EQ(reward->getClearMissionID(), kMission);
}

TEST_F(MissionResultPrepareTest, TheQueueHoldsTheEndReportTheHelperSearchesThenTheHelperList) {
    addMission(1);
    // Friend types 0, 2, 3 and -1 in one run. Types 0 and 3 are searched for; type 2 isn't, yet
    // its friend id and type are still recorded. The own unit, type -1, appears in neither friend
    // list.
    UserMissionInfo::shared()->setReinforcementText(helperText({{"u1", "f1", "201", 0},
                                                                {"u2", "f2", "202", 2},
                                                                {"u3", "f3", "203", 3},
                                                                {"", "", "100", -1}}));
    prepare();
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{kMissionEnd, kFriendSearch, kFriendSearch, kReinforcementList}))
        << "a search per helper of friend type 0 or 3, no friend list for a mission that is no trial";
    EXPECT_EQ(UserState::shared()->getSelectFriendID(), "f3") << "the last search's friend";
    // The selected friend id is one shared value that ends as f3. Reading the queued bodies shows
    // that the first search still asks for f1 and didn't pick up the later id.
    std::vector<std::string> searched;
    ConnectRequestList* queue = ConnectRequestList::shared();
    for (int i = 0; i < queue->getCount(); ++i)
        if (queue->getObject(i)->getRequestID() == kFriendSearch) searched.push_back(queue->getObject(i)->getPlainBody());
    // Stops the test here if a search is missing, since the next lines index both entries.
    ASSERT_EQ(searched.size(), 2u);
    EXPECT_NE(searched[0].find("f1"), std::string::npos) << "each search asks for its own helper";
    EXPECT_NE(searched[1].find("f3"), std::string::npos);
    EXPECT_EQ(MissionRewardInfo::shared()->getReinFriendIDs(), (std::vector<std::string>{"f1", "f2", "f3"}));
    EXPECT_EQ(MissionRewardInfo::shared()->getReinFriendTypes(), (std::vector<int>{0, 2, 3}));
}

TEST_F(MissionResultPrepareTest, ATrialMissionRefreshesAStaleFriendHelperListOnce) {
    addMission(1, 5);
    defineConstant("TRIAL_FRIEND_UPDATE_TIME", "600");
    // The list has to be stale at the start, or the first prepare would have no reason to ask for
    // it.
    ASSERT_TRUE(FriendReinforcementInfoList::shared()->isNeedUpdate());
    prepare();
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{kMissionEnd, kReinforcementList, kFriendList}));
    EXPECT_FALSE(FriendReinforcementInfoList::shared()->isNeedUpdate()) << "its update time is now";
    // The second prepare follows at once, within the 600 defined above, so the friend list isn't
    // requested again.
    ConnectRequestList::shared()->removeAllObjects();
    prepare();
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{kMissionEnd, kReinforcementList}));
}

// The mission start keeps its helper in the comma text, which has no user
// unit id: the results take it from the run and still find the helper.
TEST_F(MissionResultPrepareTest, AHelperKeptInTheStartsCommaTextReachesTheResults) {
    addMission(1);
    addUnit("100", 11, 5);
    UserMissionInfo* run = UserMissionInfo::shared();
    auto friendHelper = adoptRef(new ReinforcementInfo());
    friendHelper->setUserID("u1");
    friendHelper->setFriendID("f1");
    friendHelper->setFriendType(0);
    run->setReinUserID("u1");
    // The comma text can't carry this id, so it is kept on the run beside the text.
    run->setReinUserUnitID("201");
    run->setReinforcementText(friendHelper->getCsv());
    prepare();
    EXPECT_EQ(MissionRewardInfo::shared()->getReinFriendIDs(), (std::vector<std::string>{"f1"}));
    EXPECT_EQ(MissionRewardInfo::shared()->getReinFriendTypes(), (std::vector<int>{0}));
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{kMissionEnd, kFriendSearch, kReinforcementList}));

    ConnectRequestList::shared()->removeAllObjects();
    auto ownUnit = adoptRef(new ReinforcementInfo());
    ownUnit->setFriendType(-1);
    // The second half turns the same run into one with an own unit as helper: no user id, friend
    // type -1, and a unit id that must be in the box, hence addUnit above.
    run->setReinUserID("");
    run->setReinUserUnitID("100");
    run->setReinforcementText(ownUnit->getCsv());
    prepare();
    MissionRewardInfo::UnitMap own = MissionRewardInfo::shared()->getMyUnitReinInfo();
    ASSERT_EQ(own.size(), 1u);
    ASSERT_NE(own.at(0), nullptr);
    EXPECT_EQ(own.at(0)->getUserUnitID(), "100");
}

// The map's key is the helper's position in the text. Of two own units at positions 0 and 1, the
// entry at 1 remains and 0 is gone, so the size is 1, not 2.
TEST_F(MissionResultPrepareTest, OwnUnitHelpersKeepOnlyTheLastAndABarTextIsEmpty) {
    addMission(1);
    addUnit("100", 11, 5);
    addUnit("101", 12, 7);
    UserMissionInfo::shared()->setReinforcementText(helperText({{"", "", "100", -1}, {"", "", "101", -1}}));
    prepare();
    MissionRewardInfo::UnitMap own = MissionRewardInfo::shared()->getMyUnitReinInfo();
    ASSERT_EQ(own.size(), 1u);
    ASSERT_NE(own.at(1), nullptr);
    EXPECT_EQ(own.at(1)->getUserUnitID(), "101");

    // A text of just the separator gives no helper at all. Preparing again also has to drop unit
    // 101 recorded by the first call, because the reward record is shared between the two.
    UserMissionInfo::shared()->setReinforcementText("|");
    ConnectRequestList::shared()->removeAllObjects();
    prepare();
    EXPECT_EQ(MissionRewardInfo::shared()->getMyUnitReinInfo().size(), 0u);
    EXPECT_TRUE(MissionRewardInfo::shared()->getReinFriendIDs().empty());
    EXPECT_EQ(queuedIds(), (std::vector<std::string>{kMissionEnd, kReinforcementList}));
}

// Sets up a unit, a deck and a helper, so that the empty records below follow from mission type 2
// and not from missing input. The current party stays 0, where a type 1 mission starts at 1, but
// the mission type itself is still recorded.
TEST_F(MissionResultPrepareTest, AMiniGameMissionRecordsNoPartiesOrHelpers) {
    addMission(2);
    addUnit("100", 11, 5);
    UserMissionInfo* run = UserMissionInfo::shared();
    run->setDeckNo(3, 1);
    addDeck(1, 3, 1, "1:0:100");
    run->setReinforcementText(helperText({{"", "", "100", -1}}));
    prepare();
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    EXPECT_EQ(reward->getBeforeUnits().size(), 0u);
    EXPECT_TRUE(reward->getPartyDeckNo().empty());
    EXPECT_TRUE(reward->getPartyFuncType().empty());
    EXPECT_EQ(reward->getMyUnitReinInfo().size(), 0u);
    EXPECT_EQ(reward->getCurrentPartyNo(), 0);
    EXPECT_EQ(reward->getClearMissionType(), 2);
}

// The showing step over the running scene manager.
class MissionResultShowTest : public SceneServerFixture {
protected:
    // Registers the result scenes so that the chain can open them by id, and a plain landing scene
    // under the home id, so that a chain going home has somewhere to arrive.
    void SetUp() override {
        SceneServerFixture::SetUp();
        registerMissionResultScenes();
        SceneUtils::registerGameScene(GameScene::HOME_SCENE_ID, [](int) -> GameScene* { return new LandingScene(); });
    }
    // The repeat settings are shared too. The test without auto restart never clears that flag
    // itself, so it relies on this reset.
    void TearDown() override {
        MissionRepeatConfigInfo::shared()->init();
        MissionResultBaseScene::clearResultSlots();
        SceneServerFixture::TearDown();
    }
    // Leaves the state of a lost run whose preparing step is done. The queue is emptied without
    // being sent, so a test can open the showing step at once with no server replies.
    void giveUp() {
        addMission(1);
        UserMissionInfo::shared()->setMissionResultKind(1);
        RefPtr<MissionResultStartScene> scene(new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE));
        scene->prepare();
        ConnectRequestList::shared()->removeAllObjects();
    }
};

// Auto repeat and auto restart are both needed for this route; the next test sets just the first
// and gets the other outcome.
TEST_F(MissionResultShowTest, AGiveUpWithAutoRestartGoesToTheRepeatCheckCountingAGameOver) {
    giveUp();
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setAutoRestartFlg(true);
    repeat->setRepeatCount(3);
    show(new MissionResultStartScene(MissionResultStartScene::MODE_SHOW));
    ASSERT_TRUE(pumpUntil([&] { return runningId() == MissionResultRepeatCheckScene::SCENE_ID; }));
    EXPECT_EQ(repeat->getQuestGameOverCount(), 1);
}

TEST_F(MissionResultShowTest, AGiveUpWithoutAutoRestartEndsTheRepetitionAndTheChainGoesHome) {
    giveUp();
    MissionRepeatConfigInfo* repeat = MissionRepeatConfigInfo::shared();
    repeat->setAutoRepeatFlg(true);
    repeat->setRepeatCount(3);
    show(new MissionResultStartScene(MissionResultStartScene::MODE_SHOW));
    std::vector<int> seen;
    ASSERT_TRUE(pumpUntil([&] {
        // Adds an id only when the running scene changes, so many pumped frames of one scene make
        // one entry.
        if (seen.empty() || seen.back() != runningId()) seen.push_back(runningId());
        return runningId() == GameScene::HOME_SCENE_ID;
    }));
    EXPECT_FALSE(repeat->getAutoRepeatFlg());
    EXPECT_EQ(repeat->getQuestGameOverCount(), 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), 11700), seen.end()) << "the end step comes first";
    // Was 5001 after addMission. It is read once home is running, when the clean-up has been done.
    EXPECT_EQ(UserState::shared()->getLastMissionID(), 0) << "the chain's clean-up";
}

TEST_F(MissionResultShowTest, TheStepSceneSendsTheQueueInOrderThenOpensTheShowingStep) {
    addMission(1);
    UserMissionInfo::shared()->setMissionResultKind(1);
    UserMissionInfo::shared()->setReinforcementText(helperText({{"u1", "f1", "201", 3}, {"u2", "f2", "202", 0}}));
    // Three replies for four requests: the friend search is sent twice, and its one entry answers
    // both.
    for (const char* id : {kMissionEnd, kFriendSearch, kReinforcementList}) server.reply(id, emptyReplyFor(id));
    std::vector<int> seen;
    show(new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE));
    ASSERT_TRUE(pumpUntil([&] {
        // The connect scene over the step scene while each request is out is left out.
        const int id = runningId();
        if (id != ConnectScene::SCENE_ID && (seen.empty() || seen.back() != id)) seen.push_back(id);
        return id == GameScene::HOME_SCENE_ID;
    }, 10));
    std::vector<std::string> sent;
    for (const auto& r : server.received()) sent.push_back(r.requestId);
    EXPECT_EQ(sent, (std::vector<std::string>{kMissionEnd, kFriendSearch, kFriendSearch, kReinforcementList}));
    // The preparing step, the step scene that sends the queue, the showing step, the end step, the
    // step scene again, then home. Scene 4 is listed twice because only neighbouring repeats are
    // merged.
    const std::vector<int> road{11000, 4, 11001, 11700, 4, GameScene::HOME_SCENE_ID};
    EXPECT_EQ(seen, road) << "a lost run: the end step, then home through a step scene";
}

// The team's values pass through three states: 3 and 30 before the rewards, 4 and 5 as the reply
// sets them, then 3 and 30 again once the showing step has run. The new level 4 is kept in the
// reward record.
TEST_F(MissionResultShowTest, TheShowingStepDeletesTheSuspendRecordPutsTheBeforeValuesBackAndBuildsTheFrame) {
    struct Case {
        bool repeating;
        bool cancelButton;
    };
    // Runs the whole setup for a single run and for a repeating one, which differ in whether the
    // cancel button is built.
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        addMission(1);
        UserMissionInfo::shared()->setMissionResultKind(2);
        UserTeamInfo::shared()->setLv(3);
        UserTeamInfo::shared()->setExp(30);
        RefPtr<MissionResultStartScene> prepared(new MissionResultStartScene(MissionResultStartScene::MODE_PREPARE));
        // Must come before the new values are set below, since this call is what records the
        // before values.
        prepared->prepare();
        ConnectRequestList::shared()->removeAllObjects();
        UserTeamInfo::shared()->setLv(4);  // as the end report's reply leaves it
        UserTeamInfo::shared()->setExp(5);
        for (const char* name :
             {SuspendManager::kMission, SuspendManager::kMissionReady, SuspendManager::kMissionMonster})
            SaveUtils::saveUserDefaults(name, "kept");
        // Proves that the record exists first; otherwise the check that it was deleted could pass
        // without any deletion.
        ASSERT_TRUE(SuspendManager::shared()->existMissionSpd());
        MissionRepeatConfigInfo::shared()->setAutoRepeatFlg(c.repeating);
        RefPtr<MissionResultStartScene> scene(new MissionResultStartScene(MissionResultStartScene::MODE_SHOW));
        show(scene.get());
        ASSERT_TRUE(pumpUntil([&] { return scene->isInitialized(); }));
        EXPECT_FALSE(SuspendManager::shared()->existMissionSpd());
        EXPECT_EQ(MissionRewardInfo::shared()->getLaetestLv(), 4);
        EXPECT_EQ(UserTeamInfo::shared()->getLv(), 3) << "the next steps count up from the before values";
        EXPECT_EQ(UserTeamInfo::shared()->getExp(), 30);
        GameSprite* mask = MissionResultBaseScene::getResultMask();
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getOpacity(), MissionResultBaseScene::MASK_OPACITY);
        EXPECT_EQ(scene->getObjectByTag(MissionResultBaseScene::CANCEL_REPEAT_LAYER,
                                        MissionResultBaseScene::CANCEL_REPEAT_TAG) != nullptr,
                  c.cancelButton)
            << (c.repeating ? "repeating" : "single run");
        scene.reset();
        prepared.reset();
        // The mask is read through a static getter, so without this the second pass could find the
        // first pass's mask and pass wrongly.
        MissionResultBaseScene::clearResultSlots();
        MissionRepeatConfigInfo::shared()->init();
    }
}

// The banner of every step over the real pictures: it hangs from the top of
// its control, far above the next button at the bottom of the screen.
class MissionResultBannerTest : public controlstest::ControlsFixture {};

// The script places the control at x 20, y 120 with a size of 600 by 80, the size of the picture
// added above. The banner has to fill exactly that box: its top at 120 and its bottom at 120 + 80
// = 200.
TEST_F(MissionResultBannerTest, TheResultBannerHangsFromTheTopOfItsControl) {
    openLayers();
    addFrames({{"battle_result_top.png", 600, 80}});
    RefPtr<MissionResultStartScene> scene(new MissionResultStartScene(MissionResultStartScene::MODE_SHOW));
    RefPtr<LayoutControl> control =
        adoptRef(LayoutControl::createFromScript("20,120,600,80,0,result_common_top", 0, 0, false));
    ASSERT_NE(control, nullptr);
    scene->setLayoutControl(control.get());
    Node* banner = scene->getObjectByTag(2, 10);
    ASSERT_NE(banner, nullptr);
    const Rect box = banner->getBoundingBox();
    // Node coordinates grow upwards, so the box's top edge is getMaxY. The conversion gives the
    // script's coordinates, which grow downwards from the top.
    const Vec2 topLeft = Coord::CCStoUI(Vec2(box.getMinX(), box.getMaxY()));
    EXPECT_FLOAT_EQ(topLeft.x, 20);
    EXPECT_FLOAT_EQ(topLeft.y, 120);
    EXPECT_FLOAT_EQ(Coord::CCStoUI(Vec2(box.getMinX(), box.getMinY())).y, 200) << "80 high, down from there";
}

}  // namespace
