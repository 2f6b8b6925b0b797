// The scripted harness fight: it ends with the scripted result, one seed
// replays byte for byte, another seed gives another fight.
#include <gtest/gtest.h>

#include "BattleHarness.h"

using namespace battleharness;

TEST(BattleHarness, SixOnSixEndsWithAResult) {
    const FightResult r = runFight(sixOnSix(7));
    EXPECT_NE(r.result, 0) << r.transcript;
    EXPECT_GT(r.halfTurns, 1);
}

TEST(BattleHarness, OneSeedReplaysAnotherDiffers) {
    const FightResult a = runFight(sixOnSix(11));
    const FightResult b = runFight(sixOnSix(11));
    const FightResult c = runFight(sixOnSix(12));
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_NE(a.transcript, c.transcript);
    EXPECT_GT(a.suspendWrites, 1);  // the wave start and every turn switch
}

TEST(BattleHarness, ScriptedResults) {
    struct Case {
        int playerAtk;
        int enemyAtk;
        int result;
    } cases[] = {{60, 1, 1}, {1, 60, 2}};
    for (const Case& c : cases) {
        FightScript script;
        script.seed = 3;
        script.transcript = false;
        for (int i = 0; i < 3; ++i) {
            script.players.push_back(UnitSpec{100, c.playerAtk, ""});
            script.enemies.push_back(UnitSpec{100, c.enemyAtk, ""});
        }
        EXPECT_EQ(runFight(script).result, c.result) << c.playerAtk;
    }
}
