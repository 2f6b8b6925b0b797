// The harness fight steered by touches: the orders it takes are the
// script's, and one seed replays it byte for byte; with auto battle on and
// no touches it plays itself.
#include <gtest/gtest.h>

#include <string>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"

using namespace battleharness;

namespace {

class BattleTouchFight : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    static bool has(const std::string& text, const std::string& line) {
        return text.find("\n" + line + "\n") != std::string::npos;
    }
};

TEST_F(BattleTouchFight, TheFightTakesTheScriptsOrdersAndReplays) {
    const FightResult first = runFight(touchFight(7));
    const FightResult again = runFight(touchFight(7));
    EXPECT_EQ(first.transcript, again.transcript) << "one seed, one transcript";
    EXPECT_NE(first.result, 0);
    for (const char* line : {"2 lock E1", "3 order P0 skill qb", "4 order P1 skill sqb", "214 item P0 left=1",
                             "215 order P0 attack", "216 order P1 guard", "217 unlock"})
        EXPECT_TRUE(has(first.transcript, line)) << line << "\n" << first.transcript.substr(0, 2000);
    // The tapped attack goes to the locked enemy.
    const size_t tap = first.transcript.find("215 order P0 attack");
    const size_t blow = first.transcript.find(" hit P0 E", tap);
    ASSERT_NE(blow, std::string::npos);
    EXPECT_EQ(first.transcript.substr(blow + 8, 3), "E1 ");
}

TEST_F(BattleTouchFight, AutoBattleWithoutTouchesPlaysItself) {
    FightScript script = touchFight(7);
    script.touches.clear();
    script.autoBattle = true;
    const FightResult r = runFight(script);
    EXPECT_NE(r.result, 0) << "the fight came to an end";
    EXPECT_LT(r.frames, script.frameLimit);
    EXPECT_EQ(r.transcript.find(" order "), std::string::npos) << "no finger gave an order";
    EXPECT_EQ(runFight(script).transcript, r.transcript);
}

}  // namespace
