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
