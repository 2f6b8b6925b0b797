// The battle stream: the device's 48-bit generator drawn exactly as the
// device draws it (modulo bias kept), the reseed contract, the fixed seed,
// and the wide ranges that used to overflow.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "GameWorld.h"
#include "player/UserState.h"
#include "rules/GameUtils.h"

namespace {

// The POSIX drand48 family written out: x' = (0x5DEECE66D x + 0xB) mod 2^48,
// lrand48 = x' >> 17, srand48(s) sets x = (s << 16) | 0x330E.
std::vector<long> reference(long seed, int n) {
    uint64_t x = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFu) << 16) | 0x330Eu;
    std::vector<long> out;
    for (int i = 0; i < n; ++i) {
        x = (0x5DEECE66DULL * x + 0xBULL) & ((1ULL << 48) - 1);
        out.push_back(static_cast<long>(x >> 17));
    }
    return out;
}

class BattleRandom : public tv2test::GameTestFixture {};

TEST_F(BattleRandom, StreamMatchesTheDeviceGenerator) {
    for (long seed : {0L, 1L, 100L, 65534L, 123456789L}) {
        const std::vector<long> ref = reference(seed, 50);
        srand48(seed);
        for (int i = 0; i < 50; ++i) ASSERT_EQ(lrand48(), ref[i]) << "seed " << seed << " draw " << i;
    }
}

TEST_F(BattleRandom, DrawsReduceOneValueByRemainder) {
    const std::vector<long> ref = reference(42, 6);
    srand48(42);
    EXPECT_EQ(GameUtils::getBattleRandom(3, 8), 3 + static_cast<int>(ref[0] % 6));
    EXPECT_EQ(GameUtils::getBattleRandom(8, 3), 3 + static_cast<int>(ref[1] % 6));
    EXPECT_EQ(GameUtils::getBattleRandom(5, 5), 5);
    EXPECT_EQ(GameUtils::getBattleRandom(9), static_cast<int>(ref[3] % 10));
    EXPECT_FLOAT_EQ(GameUtils::getBattleRandomForFloat(100, 1), static_cast<float>(1000 + ref[4] % 99001) / 1000.0f);
    EXPECT_EQ(lrand48(), ref[5]);  // one draw each, whatever the arguments
}

TEST_F(BattleRandom, EdgeCasesOfTheDraws) {
    srand48(7);
    for (int i = 0; i < 200; ++i) {
        const int v = GameUtils::getBattleRandom(-8, 8);
        ASSERT_GE(v, -8);
        ASSERT_LE(v, 8);
    }
    EXPECT_FLOAT_EQ(GameUtils::getBattleRandomForFloat(0.5f, 0.5f), 0.5f);
    struct Case {
        float percent;
        bool expected;
    } cases[] = {{0, false}, {-5, false}, {100, true}, {250, true}, {std::nanf(""), false}};
    for (const Case& c : cases) {
        srand48(11);
        const std::vector<long> ref = reference(11, 2);
        EXPECT_EQ(GameUtils::judgeBattlePercent(c.percent), c.expected) << c.percent;
        EXPECT_EQ(lrand48(), ref[1]) << "judge takes exactly one draw";
    }
}

TEST_F(BattleRandom, SeedingMakesTheNextDrawTheSixth) {
    const std::vector<long> ref = reference(321, 7);
    EXPECT_EQ(GameUtils::initBattleRandom(321), ref[4]);
    EXPECT_EQ(lrand48(), ref[5]);
    EXPECT_EQ(lrand48(), ref[6]);
}

TEST_F(BattleRandom, FixedSeedIsReturnedAndLeavesTheStream) {
    const std::vector<long> ref = reference(99, 2);
    srand48(99);
    UserState::shared()->setFixRandomSeed(7);
    EXPECT_EQ(GameUtils::initBattleRandom(123), 7);
    EXPECT_EQ(GameUtils::initBattleRandom(), 7);
    EXPECT_EQ(lrand48(), ref[0]);
}

// The device computed max - min + 1 in 32 bits: a span past 2^31 wrapped to
// a negative or zero divisor. The span is now 64-bit.
TEST_F(BattleRandom, WideRangesStayInsideTheirBounds) {
    const std::vector<long> ref = reference(5, 3);
    srand48(5);
    EXPECT_EQ(GameUtils::getBattleRandom(INT_MIN, INT_MAX),
              static_cast<int>(static_cast<int64_t>(INT_MIN) + ref[0] % (1LL << 32)));
    const int v = GameUtils::getBattleRandom(-2000000000, 2000000000);
    EXPECT_EQ(v, static_cast<int>(-2000000000LL + ref[1] % 4000000001LL));
    EXPECT_EQ(GameUtils::getBattleRandom(INT_MAX, INT_MAX), INT_MAX);
}

// Float bounds past the int range used to convert with undefined results;
// they saturate now, and NaN reads as 0.
TEST_F(BattleRandom, FloatBoundsSaturateAndNanIsZero) {
    srand48(3);
    EXPECT_FLOAT_EQ(GameUtils::getBattleRandomForFloat(1e10f, 1e10f), static_cast<float>(INT_MAX) / 1000.0f);
    EXPECT_FLOAT_EQ(GameUtils::getBattleRandomForFloat(-1e10f, -1e10f), static_cast<float>(INT_MIN) / 1000.0f);
    const float v = GameUtils::getBattleRandomForFloat(std::nanf(""), std::nanf(""));
    EXPECT_FLOAT_EQ(v, 0.0f);
    const float w = GameUtils::getBattleRandomForFloat(-1e10f, 1e10f);
    EXPECT_GE(w, static_cast<float>(INT_MIN) / 1000.0f);
    EXPECT_LE(w, static_cast<float>(INT_MAX) / 1000.0f);
}

}  // namespace
