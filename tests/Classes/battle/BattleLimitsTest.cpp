// The mission's special rules on the harness battle: the turns and time
// left, the terms that set them, and a reached limit ending the battle lost
// with continuing banned.
#include <limits>
#include <gtest/gtest.h>

#include <string>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "battle/view/BattlePlusDraw.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "master/MissionMst.h"
#include "platform/Clock.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"

using namespace battleharness;

namespace {

class BattleLimitsTest : public tv2test::GameTestFixture {};

// Players and enemies that cannot hurt each other much: no side is wiped
// out within the limits tested.
FightScript stalemate(long seed) {
    // Both sides get three equal units and the seed is the one input. Callers add a limit or a
    // mode to the returned script before they build a world from it.
    FightScript script;
    script.seed = seed;
    for (int i = 0; i < 3; ++i) {
        script.players.push_back(UnitSetup{5000, 10, "", 200, 0, "", false, ""});
        script.enemies.push_back(UnitSetup{5000, 10, "", 200, 0, "", false, ""});
    }
    return script;
}

// Steps until the battle ends; false at the frame cap.
bool playToEnd(HarnessWorld& world, int cap) {
    // The cap keeps a battle that does not end from hanging the run. The end is checked after each
    // step, so the world stands on the frame at which the battle ended.
    for (int i = 0; i < cap; ++i) {
        world.step();
        if (world.manager()->isBattleEnd()) return true;
    }
    return false;
}

}  // namespace

TEST_F(BattleLimitsTest, TurnsLeftCountDownWithThePlayerTurnsAndStopAtZero) {
    HarnessWorld world(stalemate(1));
    HarnessManager* manager = world.manager();
    // Type and parameter are set on the manager directly, so this checks the counting without the
    // mission terms.
    manager->setSpecialBattleType(BattleManager::SPECIAL_TURN_LIMIT);
    manager->setSpecialBattleParam(5);
    // The current turn still counts as left: limit 5 on turn 1 leaves 5, on turn 5 leaves 1 and on
    // turn 6 leaves 0. On turn 9 the plain difference would be -3, which is held at 0.
    struct Case {
        int playerTurn;
        int left;
    } const cases[] = {{1, 5}, {5, 1}, {6, 0}, {9, 0}};
    for (const Case& c : cases) {
        manager->setTotalPlayerTurnCnt(c.playerTurn);
        EXPECT_EQ(manager->getSpecialBattleLastTrun(), c.left) << c.playerTurn;
        EXPECT_EQ(manager->isSpecialBattleLimitReached(), c.left == 0) << c.playerTurn;
        // The limit makes both sides over, and bans the continue.
        manager->setIsContinueBan(false);
        // The ban was reset just above, so a ban seen below belongs to this row and is not carried
        // over from an earlier one.
        EXPECT_EQ(manager->getPlayerPartyList()->isPartyGameOver(), c.left == 0) << c.playerTurn;
        EXPECT_EQ(manager->getEnemyPartyList()->isPartyGameOver(), c.left == 0) << c.playerTurn;
        EXPECT_EQ(manager->isContinueBan(), c.left == 0) << c.playerTurn;
    }
}

TEST_F(BattleLimitsTest, TheMissionTermsSetTheLimitAndItsHudRow) {
    // Seconds are stored as milliseconds, so 90 gives 90000 both as the parameter and as the time
    // setting. A turn limit keeps its number as it is and leaves the time setting at 0.
    struct Case {
        int turns, seconds;
        int type, param, setting;
        BattlePlusDraw::RowId row;
    } const cases[] = {
        {5, 0, BattleManager::SPECIAL_TURN_LIMIT, 5, 0, BattlePlusDraw::REST_TURN},
        {0, 90, BattleManager::SPECIAL_TIME_LIMIT, 90000, 90000, BattlePlusDraw::REST_TIME},
    };
    for (const Case& c : cases) {
        FightScript script = stalemate(2);
        script.turnLimit = c.turns;
        script.timeLimitSeconds = c.seconds;
        // The limits have to be in the script by now, as the world applies them while it is built.
        HarnessWorld world(script);
        HarnessManager* manager = world.manager();
        EXPECT_EQ(manager->getSpecialBattleType(), c.type) << c.turns << " " << c.seconds;
        EXPECT_EQ(manager->getSpecialBattleParam(), c.param);
        EXPECT_EQ(manager->getBattleTimeSetting(), c.setting);
        EXPECT_TRUE(BattlePlusDraw::shared()->getRow(c.row).exists);
        // Neither limit takes the items away; that is left to battle type 1, tested below.
        EXPECT_TRUE(manager->isItemUseEnable());
    }
}

TEST_F(BattleLimitsTest, BattleTypeOneForbidsItemsAndAMissionWithoutTermsKeepsItsRules) {
    HarnessWorld world(stalemate(3));
    HarnessManager* manager = world.manager();
    // There is no terms row for the mission yet, so this call must change nothing.
    manager->setSpecialBattle();
    EXPECT_EQ(manager->getSpecialBattleType(), BattleManager::SPECIAL_NONE);
    EXPECT_TRUE(manager->isItemUseEnable());
    auto* terms = new MissionTermsMst();
    // The row is stored under the last mission's ID, which is how setSpecialBattle finds it.
    terms->setMissionID(UserState::shared()->getLastMissionID());
    terms->setMissionBattleType("1,0");
    MissionTermsMstList::shared()->addObject(terms->getMissionID(), terms);
    // The terms are read during this call, so a row added later has no effect until it is called
    // again. Type 1 turns items off but is not a limit, so the special type stays SPECIAL_NONE.
    manager->setSpecialBattle();
    EXPECT_FALSE(manager->isItemUseEnable());
    EXPECT_EQ(manager->getSpecialBattleType(), BattleManager::SPECIAL_NONE);
}

TEST_F(BattleLimitsTest, NegativeOrHugeLimitsFromTheTermsNeitherEndTheBattleNorOverflow) {
    // A negative value gives no limit at all. The largest int cannot be turned from seconds into
    // milliseconds, so it is held at the last whole second that fits: 2147483647 / 1000 * 1000 is
    // 2147483000.
    struct Case {
        const char* battleType;
        int type, setting;
    } const cases[] = {
        {"3,-8", BattleManager::SPECIAL_NONE, 0},
        {"2,-3", BattleManager::SPECIAL_NONE, 0},
        {"3,2147483647", BattleManager::SPECIAL_TIME_LIMIT, std::numeric_limits<int>::max() / 1000 * 1000},
    };
    for (const Case& c : cases) {
        HarnessWorld world(stalemate(4));
        HarnessManager* manager = world.manager();
        auto* terms = new MissionTermsMst();
        terms->setMissionID(UserState::shared()->getLastMissionID());
        terms->setMissionBattleType(c.battleType);
        MissionTermsMstList::shared()->addObject(terms->getMissionID(), terms);
        manager->setSpecialBattle();
        EXPECT_EQ(manager->getSpecialBattleType(), c.type) << c.battleType;
        EXPECT_EQ(manager->getBattleTimeSetting(), c.setting) << c.battleType;
        manager->setTotalPlayerTurnCnt(1);
        // A limit of -3 turns taken as it stands would already be passed on turn 1, and an
        // overflowed time would be negative.
        EXPECT_FALSE(manager->isSpecialBattleLimitReached()) << c.battleType;
        EXPECT_GE(manager->getBattleTimeLast(), 0) << c.battleType;
        // The next row's world reads the terms while it is built, so this row's terms must be gone
        // by then.
        MissionTermsMstList::shared()->removeAllObjects();
    }
}

TEST_F(BattleLimitsTest, TheTimerRunsWithTheFramesWhileEnemiesStand) {
    FightScript script = stalemate(4);
    script.timeLimitSeconds = 90;
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    // Building a world with a time limit starts the timer; the test does not start it itself.
    ASSERT_TRUE(manager->isBattleTimeStart());
    const int before = manager->getBattleTimeLast();
    EXPECT_EQ(before, 90000);
    for (int i = 0; i < 10; ++i) world.step();
    const int ran = before - manager->getBattleTimeLast();
    EXPECT_GT(ran, 0) << "the frames' clock took time off";
    // Ten frames of at most 50 ms each may take off no more than 500 ms.
    EXPECT_LE(ran, 10 * 50) << "at most a step's worth a frame";
    // A second start keeps the running timer.
    manager->battleTimeStart();
    // Had the second start set the timer back to 90000, this difference would be 0 instead of the
    // time already run.
    EXPECT_EQ(before - manager->getBattleTimeLast(), ran);
}

TEST_F(BattleLimitsTest, AReachedLimitEndsTheBattleLostWithContinuingBanned) {
    struct Case {
        int turns, seconds;
    } const cases[] = {{1, 0}, {0, 1}};
    for (const Case& c : cases) {
        FightScript script = stalemate(5);
        // One turn or one second is the smallest limit, and the evenly matched sides see to it
        // that the limit ends the battle before a defeat does.
        script.turnLimit = c.turns;
        script.timeLimitSeconds = c.seconds;
        HarnessWorld world(script);
        HarnessManager* manager = world.manager();
        ASSERT_TRUE(playToEnd(world, 20000)) << c.turns << " " << c.seconds;
        EXPECT_EQ(manager->getBattleResult(), BattleManager::RESULT_LOSE) << c.turns << " " << c.seconds;
        EXPECT_TRUE(manager->isContinueBan());
        // A reached limit makes isPartyGameOver true for both sides, while isPartyWipedOut looks
        // at the units themselves. The two answers differ here.
        EXPECT_FALSE(manager->getEnemyPartyList()->isPartyWipedOut()) << "the enemies still stand";
        // The row with seconds expects the time-up animation, the row with turns the turn-end one.
        const std::string anime = c.seconds ? BattleManager::TIME_UP_ANIME : BattleManager::TURN_END_ANIME;
        EXPECT_EQ(manager->getSpecialGameOverAnime(), anime);
    }
}

TEST_F(BattleLimitsTest, EnemiesReallyWipedOutWinEvenAtTheLimit) {
    HarnessWorld world(stalemate(6));
    HarnessManager* manager = world.manager();
    manager->setSpecialBattleType(BattleManager::SPECIAL_TURN_LIMIT);
    manager->setSpecialBattleParam(1);
    // Turn 2 under a limit of 1 leaves 0 turns, so the limit is reached before any enemy falls.
    manager->setTotalPlayerTurnCnt(2);
    for (BattleUnit* unit : manager->getEnemyPartyList()->getBattleUnitList()) {
        // Both the hit points and the state are set, so that the units count as dead without a
        // step being played.
        unit->setHp(0);
        unit->setUnitState(BattleUnit::STATE_DEAD);
    }
    ASSERT_TRUE(manager->isBattleEnd());
    // With the limit and the wipe-out true together, the wipe-out decides the result.
    EXPECT_EQ(manager->getBattleResult(), BattleManager::RESULT_WIN);
}

TEST_F(BattleLimitsTest, TheScoreHuntAndElapsedTimeModesBanTheContinueAndShowTheirRows) {
    // The stored best score is taken over in score hunt alone, and an empty text counts as 0. The
    // empty row follows the one with 4200, so it also shows that the earlier high score does not
    // linger.
    struct Case {
        int mode;
        const char* best;
        int startHigh;
        bool score, elapsed;
    } const cases[] = {
        {BattleState::MODE_SCORE_HUNT, "4200", 4200, true, false},
        {BattleState::MODE_SCORE_HUNT, "", 0, true, false},
        {BattleState::MODE_ELAPSED_TIME, "4200", 0, false, true},
        {0, "4200", 0, false, false},
    };
    for (const Case& c : cases) {
        FightScript script = stalemate(7);
        script.battleMode = c.mode;
        auto* record = new UserMissionScoreInfo();
        record->setMissionID(UserState::shared()->getLastMissionID());
        record->setScoreInfo(c.best);
        // The list is shared, so each row starts from an empty one and leaves an empty one behind.
        UserMissionScoreInfoList::shared()->removeAllObjects();
        UserMissionScoreInfoList::shared()->addObject(record->getMissionID(), record);
        // The world reads the mode and the best score while it is built, so both must be in place
        // first.
        HarnessWorld world(script);
        EXPECT_EQ(world.manager()->isContinueBan(), c.score || c.elapsed) << c.mode;
        EXPECT_EQ(BattleState::shared()->getQHStartHighScore(), c.startHigh) << c.mode << " " << c.best;
        EXPECT_EQ(BattlePlusDraw::shared()->getRow(BattlePlusDraw::NOW_SCORE).exists, c.score) << c.mode;
        EXPECT_EQ(BattlePlusDraw::shared()->getRow(BattlePlusDraw::MAX_SCORE).exists, c.score) << c.mode;
        EXPECT_EQ(BattlePlusDraw::shared()->getRow(BattlePlusDraw::PROGRESS_TIME).exists, c.elapsed) << c.mode;
        UserMissionScoreInfoList::shared()->removeAllObjects();
    }
}

TEST_F(BattleLimitsTest, AResumedBattleCountsItsElapsedTimeFromTheMissionStart) {
    HarnessWorld world(stalemate(8));
    HarnessManager* manager = world.manager();
    // The mission is made to have begun 30 s ago, which puts a known gap between its start and the
    // battle's.
    const double missionStart = static_cast<double>(engine::Clock::nowMilliseconds()) - 30000;
    UserMissionInfo::shared()->setMissionStartTime(missionStart);
    // A first start counts from now and keeps the gap of 30000 to the mission start. The exact
    // comparison needs a clock that stands still between these calls.
    manager->setServerProTime(false);
    EXPECT_DOUBLE_EQ(manager->getServerTimeDiff(), 30000) << "the battle began 30 s into the mission";
    engine::Clock::advanceFixedTime(5000);
    // Elapsed time counts from the start of the battle: 5000, not 35000.
    EXPECT_EQ(manager->getServerProTime(), 5000);
    // The resumed battle's timer starts anew, then moves back by the stored difference.
    HarnessWorld resumed(stalemate(8));
    UserMissionInfo::shared()->setMissionStartTime(static_cast<double>(engine::Clock::nowMilliseconds()) - 60000);
    // The stored difference must be set before the timer is started as a resume, since that start
    // uses it.
    resumed.manager()->setServerTimeDiff(30000);
    resumed.manager()->setServerProTime(true);
    // A mission 60000 ms old with a stored difference of 30000 gives 30000 elapsed.
    EXPECT_EQ(resumed.manager()->getServerProTime(), 30000);
    // The mission start is shared state and is put back to 0 for the tests that follow.
    UserMissionInfo::shared()->setMissionStartTime(0);
}
