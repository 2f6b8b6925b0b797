// The battle HUD's rows on the harness battle: time and turn formats with
// the orange threshold, the elapsed time's cap, the score count-up and the
// once-per-turn banners.
#include <gtest/gtest.h>

#include <string>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleLog.h"
#include "battle/view/BattlePlusDraw.h"
#include "platform/Clock.h"

using namespace battleharness;

namespace {

// Creates rows of the battle HUD, changes the manager, clock, score or battle log behind them and
// reads back their text, colour, place or visibility. The HUD is one shared object that makes rows
// only while it has a manager, so each test builds its HarnessWorld before touching it. The time
// and turn rows pick up a change at the next update, whereas the spark banner changes through
// drawAnimTrunEnd.
class BattlePlusDrawTest : public tv2test::GameTestFixture {
protected:
    static BattlePlusDraw* hud() { return BattlePlusDraw::shared(); }
    static const BattlePlusDraw::Row& row(BattlePlusDraw::RowId id) { return hud()->getRow(id); }
    static bool orange(const BattlePlusDraw::Row& r) { return r.color.r == 255 && r.color.g == 165 && r.color.b == 0; }
};

}  // namespace

// Seconds are rounded up: 179002 ms shows 180 seconds, "03:00", and 999 ms still shows one. The
// colour follows the milliseconds and not the text, so 179002 and 179001 read alike but only the
// latter is orange. 7000000 ms would be 116:40 and is held at "99:59".
TEST_F(BattlePlusDrawTest, TimeLeftCountsAStartedSecondAndTurnsOrangeAtThreeMinutes) {
    HarnessWorld world(sixOnSix(1));
    HarnessManager* manager = world.manager();
    hud()->createRastTime();
    struct Case {
        int ms;
        const char* shown;
        bool orange;
    } const cases[] = {
        {180001, "03:01", false}, {179002, "03:00", false}, {179001, "03:00", true},
        {61000, "01:01", true},   {999, "00:01", true},     {0, "00:00", true},
        {7000000, "99:59", false},
    };
    for (const Case& c : cases) {
        manager->setBattleTimeSetting(c.ms);
        hud()->update();
        EXPECT_EQ(row(BattlePlusDraw::REST_TIME).text, c.shown) << c.ms;
        EXPECT_EQ(orange(row(BattlePlusDraw::REST_TIME)), c.orange) << c.ms;
    }
}

// The current turn counts as left: with a limit of 5, turn 3 shows 5 - 3 + 1 = 3 and is the first
// in orange. Turn 6 is past the limit and shows 0.
TEST_F(BattlePlusDrawTest, TurnsLeftTurnOrangeAtThree) {
    HarnessWorld world(sixOnSix(1));
    HarnessManager* manager = world.manager();
    manager->setSpecialBattleType(BattleManager::SPECIAL_TURN_LIMIT);
    manager->setSpecialBattleParam(5);
    hud()->createRastTrun();
    struct Case {
        int playerTurn;
        const char* shown;
        bool orange;
    } const cases[] = {{1, "5", false}, {2, "4", false}, {3, "3", true}, {5, "1", true}, {6, "0", true}};
    for (const Case& c : cases) {
        manager->setTotalPlayerTurnCnt(c.playerTurn);
        hud()->update();
        EXPECT_EQ(row(BattlePlusDraw::REST_TURN).text, c.shown) << c.playerTurn;
        EXPECT_EQ(orange(row(BattlePlusDraw::REST_TURN)), c.orange) << c.playerTurn;
    }
}

TEST_F(BattlePlusDrawTest, ElapsedTimeDropsPartSecondsAndStopsAt99Minutes59) {
    HarnessWorld world(sixOnSix(1));
    HarnessManager* manager = world.manager();
    // With this off, the row follows the fixed clock that the loop advances.
    manager->setServerProTime(false);
    hud()->createProgressTime();
    struct Case {
        int advance;
        // The advances add up: 1999 + 59001 = 61000 ms gives "01:01", and 5939000 more makes
        // 6000000 ms, a full 100 minutes, which the cap holds at "99:59".
        const char* shown;
    } const cases[] = {{1999, "00:01"}, {59001, "01:01"}, {5939000, "99:59"}, {1000000, "99:59"}};
    for (const Case& c : cases) {
        engine::Clock::advanceFixedTime(c.advance);
        hud()->update();
        EXPECT_EQ(row(BattlePlusDraw::PROGRESS_TIME).text, c.shown) << c.advance;
    }
}

TEST_F(BattlePlusDrawTest, TheScoreRunsToItsTargetOverTheFramesAndTheTurnSwitchWaits) {
    HarnessWorld world(sixOnSix(1));
    hud()->createNowScore();
    hud()->createMaxScore();
    // 1000 over 10 frames is 100 a frame.
    hud()->updateNowScore(1000, 10);
    for (int frame = 1; frame <= 10; ++frame) {
        hud()->update();
        EXPECT_EQ(row(BattlePlusDraw::NOW_SCORE).text, std::to_string(100 * frame));
        // Still true in frame 10, when the text already reads 1000; it takes one more update to
        // clear it, so whatever waits on it goes on a frame after the last change.
        EXPECT_TRUE(hud()->isAnimEvent()) << frame;
    }
    EXPECT_EQ(row(BattlePlusDraw::MAX_SCORE).text, "1000") << "the best follows the score past it";
    hud()->update();
    EXPECT_FALSE(hud()->isAnimEvent()) << "nothing moves once there";
    // With 0 frames the text changes inside the call, without an update, and the lower score does
    // not pull the best one down.
    hud()->updateNowScore(500, 0);
    EXPECT_EQ(row(BattlePlusDraw::NOW_SCORE).text, "500") << "no frames: at once";
    EXPECT_EQ(row(BattlePlusDraw::MAX_SCORE).text, "1000") << "the best stays";
    hud()->updateMaxScore(2500);
    EXPECT_EQ(row(BattlePlusDraw::MAX_SCORE).text, "2500");
    // The best score sits on the score's line.
    EXPECT_EQ(row(BattlePlusDraw::NOW_SCORE).labelPos.y, BattlePlusDraw::ROW_BASE_Y);
    EXPECT_EQ(row(BattlePlusDraw::MAX_SCORE).labelPos.y, row(BattlePlusDraw::NOW_SCORE).labelPos.y);
}

TEST_F(BattlePlusDrawTest, BannersShowOncePerTurnCappedAt999) {
    HarnessWorld world(sixOnSix(1));
    BattleLog::shared()->setTurnSparkCnt(1200);
    // Without this reset a second drawAnimTrunEnd leaves the banner as it was, even when the log's
    // count has changed from 1200 to 5.
    hud()->drawAnimTrunFlgReset();
    hud()->drawAnimTrunEnd();
    EXPECT_EQ(row(BattlePlusDraw::SPARK).text, "999");
    BattleLog::shared()->setTurnSparkCnt(5);
    hud()->drawAnimTrunEnd();
    EXPECT_EQ(row(BattlePlusDraw::SPARK).text, "999") << "once per turn";
    hud()->drawAnimTrunFlgReset();
    hud()->drawAnimTrunEnd();
    EXPECT_EQ(row(BattlePlusDraw::SPARK).text, "5");
}

TEST_F(BattlePlusDrawTest, RowsStackAndReleaseRestoresTheStart) {
    HarnessWorld world(sixOnSix(1));
    hud()->createRastTime();
    hud()->createRastTrun();
    EXPECT_EQ(row(BattlePlusDraw::REST_TURN).labelPos.y - row(BattlePlusDraw::REST_TIME).labelPos.y,
              BattlePlusDraw::ROW_STEP_Y);
    EXPECT_FALSE(row(BattlePlusDraw::REST_TIME).visible) << "hidden until the entrance";
    hud()->startAnimLabelAndCount();
    EXPECT_TRUE(row(BattlePlusDraw::REST_TIME).visible);
    // Hides the rows again, so that a second entrance would show itself by making them visible.
    hud()->setScreenTopVisible(false);
    hud()->startAnimLabelAndCount();
    EXPECT_FALSE(row(BattlePlusDraw::REST_TIME).visible) << "the entrance plays once";
    // Release drops the HUD's manager as well as its rows; the world is still alive here, yet the
    // create call below makes nothing.
    hud()->release();
    EXPECT_FALSE(row(BattlePlusDraw::REST_TIME).exists);
    hud()->createRastTime();
    EXPECT_FALSE(row(BattlePlusDraw::REST_TIME).exists) << "without a manager nothing is made";
}
