/*
 * Parses a mission start reply, often followed by a second one, and checks how each shared store
 * treats what it already held. The running mission keeps fields the second reply does not send,
 * played missions are replaced one by one by id, and scores and wave rows are replaced as a whole.
 * The score hunt state starts over with each record. The singletons are written in place, so a
 * pointer to one taken after the first reply also shows the results of the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProtocolFixture.h"
#include "master/BattleGroupMst.h"
#include "player/MissionRewardInfo.h"
#include "player/QuelhunInfo.h"
#include "player/UserMissionInfo.h"
#include "protocol/response/MissionResponses.h"

namespace {

// Replies with a mission start's groups.
class MissionReaders : public ReplyFixtureTest {};

TEST_F(MissionReaders, TheMissionGroupWritesEveryFieldOfTheRunningMission) {
    UserMissionInfo::shared()->setFriendPoint(15);  // not carried: kept
    ASSERT_TRUE(parse("mission_groups"));
    UserMissionInfo* info = UserMissionInfo::shared();
    EXPECT_EQ(info->getMissionID(), 101);
    EXPECT_EQ(info->getReinUserID(), "u900");
    EXPECT_EQ(info->getReinUserUnitID(), "55");
    EXPECT_EQ(info->getDeckType(), 2);
    EXPECT_EQ(info->getDeckNo(1), 3);
    EXPECT_EQ(info->getDeckNo(2), 7);
    EXPECT_FLOAT_EQ(info->getCampaignRate(), 1.0f);  // "1.500000" read as an integer
    EXPECT_EQ(info->getMissionResultKind(), 2);
    // The separators and blanks inside the text are kept: it is stored as one string and not split
    // up here.
    EXPECT_EQ(info->getMissionText(1), "1|0:1001:5:1| @2| |0/1/1:0:300");
    EXPECT_EQ(info->getMissionText(3), "t3");
    // The four values are compared as one vector, so two parameters written to each other's place
    // show up together in a single failure.
    const std::vector<int> params{info->getMissionParam(1), info->getMissionParam(2), info->getMissionParam(3),
                                  info->getMissionParam(4)};
    EXPECT_EQ(params, (std::vector<int>{4, 8, 5, 6}));
    EXPECT_DOUBLE_EQ(info->getMissionReal(), 2.25);
    EXPECT_EQ(info->getFriendPoint(), 15);

    ASSERT_TRUE(parse("mission_groups_again"));
    // Only the result kind moves, from 2 to 3. The mission id and the deck number come from the
    // first reply and are read again through the same object.
    EXPECT_EQ(info->getMissionResultKind(), 3);
    EXPECT_EQ(info->getMissionID(), 101);  // nothing reset
    EXPECT_EQ(info->getDeckNo(2), 7);
}

TEST_F(MissionReaders, PlayedMissionsAreReplacedByIdAndScoresReplacedWhole) {
    ASSERT_TRUE(parse("mission_groups"));
    const UserClearMissionInfoList* clear = UserClearMissionInfoList::shared();
    EXPECT_TRUE(clear->IsClearMission(101));
    EXPECT_TRUE(clear->isClearChallenge(101, 3));
    EXPECT_FALSE(clear->IsClearMission(102));
    // This pointer is used only before the second reply, which removes score 201. Later checks
    // look the record up again instead of holding on to it.
    const UserMissionScoreInfo* score = UserMissionScoreInfoList::shared()->getObject(201);
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->getScore(), 1500);
    EXPECT_EQ(score->getScoreInfo(), "1800");

    ASSERT_TRUE(parse("mission_groups_again"));
    EXPECT_TRUE(clear->IsClearMission(101));  // other missions stay
    EXPECT_TRUE(clear->IsClearMission(102));
    EXPECT_TRUE(clear->isClearChallenge(102, 2));
    // Mission 101 stayed in the list above although the second reply adds 102, but score 201 is
    // gone: scores are not merged by id.
    EXPECT_EQ(UserMissionScoreInfoList::shared()->getObject(201), nullptr);
    ASSERT_NE(UserMissionScoreInfoList::shared()->getObject(202), nullptr);
    EXPECT_EQ(UserMissionScoreInfoList::shared()->getObject(202)->getScoreInfo(), "");
}

TEST_F(MissionReaders, TheRewardGroupSetsTheResultAndItsRewardList) {
    // Set beforehand to show that a field the reply leaves out keeps its value; the 3 is still
    // there below.
    MissionRewardInfo::shared()->setIncExp(3);
    ASSERT_TRUE(parse("mission_groups"));
    const MissionRewardInfo* reward = MissionRewardInfo::shared();
    EXPECT_TRUE(reward->getClearBonus());
    EXPECT_EQ(reward->getZod(), 500);
    EXPECT_EQ(reward->getUnitExp(), 20);
    EXPECT_EQ(reward->getIncExp(), 3);
    EXPECT_EQ(reward->getUnitsQBExp(), "10,20");
    EXPECT_EQ(reward->getClearChallengeState(), "110");
    EXPECT_EQ(reward->getChallengeComment(), "well done");
    EXPECT_EQ(reward->getRewardDropInfo(), "10:5001:2");

    const MissionScoreResult* result = MissionScoreResult::shared();
    // Scores in this result are text, not numbers, so a time such as "1:05.5" fits as it is.
    EXPECT_EQ(result->getScore(), "1:05.5");
    EXPECT_EQ(result->getScoreList(), "1,2,3");
    EXPECT_EQ(result->getPointText(), "250");
    EXPECT_EQ(result->getScoreText2(), "6");
    EXPECT_TRUE(result->isScoreUpdate());
    EXPECT_FALSE(result->isRankingUp());
}

TEST_F(MissionReaders, EachScoreHuntRecordStartsOverAndAStrayStateIsThree) {
    // Has to be checked before the parse. A new object starts at 1, while a record with an unknown
    // or absent state gives 3.
    EXPECT_EQ(QuelhunInfo::shared()->getHuntState(), 1);  // at creation
    ASSERT_TRUE(parse("mission_groups"));
    const QuelhunInfo* hunt = QuelhunInfo::shared();
    EXPECT_EQ(hunt->getHuntValue(), 9);
    EXPECT_EQ(hunt->getHuntState(), 3);  // 7 is no state
    EXPECT_EQ(hunt->getHuntText1(), "");
    EXPECT_EQ(hunt->getHuntFlag(), 0);
    EXPECT_EQ(hunt->getHuntIdList(), (std::vector<int>{8}));

    ASSERT_TRUE(parse("mission_groups_again"));
    EXPECT_EQ(hunt->getHuntValue(), 1);
    EXPECT_EQ(hunt->getHuntState(), 3);  // the record lacks the key
    // The 8 from the first record is gone, so the list is cleared for each record and does not
    // grow from reply to reply.
    EXPECT_TRUE(hunt->getHuntIdList().empty());
}

TEST_F(MissionReaders, TheStatesInRangeAreKept) {
    for (int state : {1, 2, 3}) {
        QuelhunInfo::shared()->setHuntState(state);
        EXPECT_EQ(QuelhunInfo::shared()->getHuntState(), state);
    }
    // Values outside 1 to 3 are not moved to the nearest bound: 0 and -1 become 3, not 1.
    for (int state : {0, -1, 4, 7}) {
        QuelhunInfo::shared()->setHuntState(state);
        EXPECT_EQ(QuelhunInfo::shared()->getHuntState(), 3) << state;
    }
}

TEST_F(MissionReaders, TheWaveGroupsHoldOnlyTheLastReplysRows) {
    ASSERT_TRUE(parse("mission_groups"));
    const BattleGroupMstList* waves = BattleGroupMstList::shared();
    EXPECT_EQ(waves->getCount(101), 3);
    EXPECT_FLOAT_EQ(waves->getObjectWithMissionID(101, 1)->getFirstAttackRate(), 12.5f);
    // The last wave of the mission, number 3, is the boss wave; wave 2 checks that the flag is not
    // set on every row.
    EXPECT_TRUE(waves->getObjectWithMissionID(101, 3)->getBossFlg());
    EXPECT_FALSE(waves->getObjectWithMissionID(101, 2)->getBossFlg());
    // Fatal on a wrong size, because at(0) below would throw on an empty list.
    ASSERT_EQ(BattleMonsterGroupMstList::shared()->getList("g1").size(), 2u);
    EXPECT_EQ(BattleMonsterGroupMstList::shared()->getList("g1").at(0)->getBattleMonsterGroupName(), "slimes");
    ASSERT_NE(BattleMonsterGroupPartsMstList::shared()->getObjectID("g_boss_1", 9001), nullptr);

    ASSERT_TRUE(parse("mission_groups_again"));
    // Without an argument getCount covers the rows of all missions. The single row left belongs to
    // mission 300, and the three of mission 101 are gone.
    EXPECT_EQ(waves->getCount(), 1);
    EXPECT_EQ(waves->getCount(101), 0);
    EXPECT_EQ(waves->getCount(300), 1);
    EXPECT_FALSE(BattleMonsterGroupMstList::shared()->contains("g1"));
    EXPECT_TRUE(BattleMonsterGroupMstList::shared()->contains("gx"));
    // The parts group is not in the second reply: the parts stay.
    EXPECT_EQ(BattleMonsterGroupPartsMstList::shared()->getCount(), 1);
}

}  // namespace
