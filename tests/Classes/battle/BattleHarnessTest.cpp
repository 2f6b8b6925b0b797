// The scripted harness fight: it ends with the scripted result, one seed
// replays byte for byte, another seed gives another fight.
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "BattleHarness.h"

using namespace battleharness;

class BattleHarness : public tv2test::GameTestFixture {};

TEST_F(BattleHarness, SixOnSixEndsWithAResult) {
    const FightResult r = runFight(sixOnSix(7));
    EXPECT_NE(r.result, 0) << r.transcript;
    EXPECT_GT(r.halfTurns, 1);
}

TEST_F(BattleHarness, TheTranscriptShowsEveryLandedHit) {
    // The players open with their QB skill (two hit frames, then three
    // random targets); hits of two players on one enemy within a frame spark.
    const FightResult r = runFight(sixOnSix(7));
    EXPECT_EQ(r.result, BattleManager::RESULT_WIN) << "120 attack against 80 defence, 90 against 100";
    EXPECT_NE(r.transcript.find(" hit P"), std::string::npos);
    EXPECT_NE(r.transcript.find(" hit E"), std::string::npos) << "the enemies strike back";
    EXPECT_NE(r.transcript.find("spark=1"), std::string::npos);
    EXPECT_NE(r.transcript.find("crit=1"), std::string::npos);
    // Every hit line names a dealer and a receiver of the fight.
    size_t lines = 0;
    for (size_t at = r.transcript.find(" hit "); at != std::string::npos; at = r.transcript.find(" hit ", at + 1)) {
        const std::string line = r.transcript.substr(at, r.transcript.find('\n', at) - at);
        EXPECT_EQ(line.find(" - "), std::string::npos) << line;
        ++lines;
    }
    EXPECT_GT(lines, 48u) << "six skills of eight hits, then the attacks";
}

TEST_F(BattleHarness, OneSeedReplaysAnotherDiffers) {
    const FightResult a = runFight(sixOnSix(11));
    const FightResult b = runFight(sixOnSix(11));
    const FightResult c = runFight(sixOnSix(12));
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_NE(a.transcript, c.transcript);
    EXPECT_GT(a.suspendWrites, 1);  // the wave start and every turn switch
}

TEST_F(BattleHarness, ScriptedResults) {
    // Formula damage: attack squared over defence, less a drawn spread, times
    // the element multiplier; the stats and elements decide the winner.
    struct Case {
        int playerAtk, playerElement;
        int enemyAtk, enemyElement;
        int result;
    } cases[] = {
        {60, 0, 1, 0, 1},   // 300..360 a hit against 0
        {1, 0, 60, 0, 2},
        {30, 2, 30, 1, 1},  // water on fire: 1.5 times, fire on water: half
        {30, 1, 30, 2, 2},
    };
    for (const Case& c : cases) {
        FightScript script;
        script.seed = 3;
        script.transcript = false;
        for (int i = 0; i < 3; ++i) {
            script.players.push_back(UnitSetup{100, c.playerAtk, "", 10, c.playerElement});
            script.enemies.push_back(UnitSetup{100, c.enemyAtk, "", 10, c.enemyElement});
        }
        EXPECT_EQ(runFight(script).result, c.result) << c.playerAtk << " " << c.playerElement;
    }
}
