/*
 * Pins the numeric helpers of CommonUtils: percentages, random draws, distance and angle. The
 * fixed-answer cases compare one call with one number, while the random cases draw many times and
 * check bounds, coverage or repeatability. The draws come from the one generator that
 * engine::Random::seed sets, so each random test seeds it first, and a helper that took more draws
 * per call would shift what follows.
 */
#include "common/CommonUtils.h"

#include "platform/Random.h"

#include <gtest/gtest.h>
#include <vector>
#include <string>
#include <algorithm>

#include <climits>
#include <cmath>
#include <set>

namespace {

TEST(CommonUtilsNumber, Percentages) {
    // calcPercent multiplies and divides by 100: 200 and 15 give 30, and a negative amount keeps
    // its sign.
    EXPECT_FLOAT_EQ(CommonUtils::calcPercent(37.0f, 100.0f), 37.0f);
    EXPECT_FLOAT_EQ(CommonUtils::calcPercent(200.0f, 15.0f), 30.0f);
    EXPECT_FLOAT_EQ(CommonUtils::calcPercent(-50.0f, 50.0f), -25.0f);
    EXPECT_FLOAT_EQ(CommonUtils::getPercent(0.0f, 0.0f), 0.0f);  // part 0 first: no division by zero
    EXPECT_FLOAT_EQ(CommonUtils::getPercent(80.0f, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(CommonUtils::getPercent(80.0f, 80.0f), 100.0f);
    // The whole comes first and the part second: 20 of 80 is 25, while swapped arguments would
    // give 400.
    EXPECT_FLOAT_EQ(CommonUtils::getPercent(80.0f, 20.0f), 25.0f);
}

// A whole of 0 or less (a skill need of 0, a unit without exp rows) used to
// divide by zero and answer infinity.
TEST(CommonUtilsNumber, AnEmptyWholeWithAPartIsFull) {
    // With a whole of 0 or less the part alone decides: a positive part answers 100, a part of 0
    // answers 0.
    const struct {
        float whole, part, percent;
    } cases[] = {{0.0f, 30.0f, 100.0f}, {-5.0f, 1.0f, 100.0f}, {0.0f, 0.0f, 0.0f}, {-5.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        const float got = CommonUtils::getPercent(c.whole, c.part);
        EXPECT_TRUE(std::isfinite(got)) << c.whole << " " << c.part;
        EXPECT_FLOAT_EQ(got, c.percent) << c.whole << " " << c.part;
    }
}

TEST(CommonUtilsNumber, RandomIntCoversTheRangeInEitherOrder) {
    engine::Random::seed(1234);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(CommonUtils::getRandomForInt(5, 5), 5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The higher bound is passed first; the draw must still lie in 3 to 9, both ends included.
        int v = CommonUtils::getRandomForInt(9, 3);
        ASSERT_GE(v, 3);
        ASSERT_LE(v, 9);
        seen.insert(v);
        int w = CommonUtils::getRandom(-2, 1);
        ASSERT_GE(w, -2);
        ASSERT_LE(w, 1);
    }
    // 3 to 9 holds seven values, so every one of them, both bounds too, must have come up in the
    // 2000 draws.
    EXPECT_EQ(seen.size(), 7u);
    // The widest span must not divide by zero or overflow (UBSan watches).
    CommonUtils::getRandomForInt(INT_MIN, INT_MAX);
}

TEST(CommonUtilsNumber, RandomFloatStepsOfAThousandth) {
    engine::Random::seed(99);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 4000; ++i) {
        float v = CommonUtils::getRandomForFloat(0.003f, 0.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 0.003f);
        float scaled = v * 1000.0f;
        // In thousandths a draw must be a whole number; the tolerance is there because 0.001 has
        // no exact float form.
        ASSERT_NEAR(scaled, std::round(scaled), 1e-3);
        sawLow |= v == 0.0f;
        // Only the top step, 3 thousandths, passes 2.5, so this shows the upper bound is reachable
        // without comparing floats for equality.
        sawHigh |= scaled > 2.5f;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(CommonUtils::judgePercent(100.0f));
        // If the fraction of a percent counted, 200 tries at 0.999 would be expected to hit about
        // twice.
        EXPECT_FALSE(CommonUtils::judgePercent(0.999f));
    }
}

TEST(CommonUtilsNumber, SameSeedSameDraws) {
    engine::Random::seed(7);
    std::vector<int> first;
    for (int i = 0; i < 10; ++i) first.push_back(CommonUtils::getRandomForInt(0, 1000000));
    engine::Random::seed(7);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(CommonUtils::getRandomForInt(0, 1000000), first[i]);
}

// Bounds whose thousandths pass int used to come back negative.
TEST(CommonUtilsNumber, RandomFloatBeyondIntThousandthsStaysInRange) {
    engine::Random::seed(5);
    // The first case starts just past the limit: 2147484 in thousandths is 2147484000, and the
    // largest int is 2147483647.
    const struct {
        float a, b;
    } cases[] = {{2147484.0f, 3000000.0f}, {0.0f, 1e7f}, {-1e7f, -5e6f}, {1e9f, 1e9f}, {-3e6f, 3e6f},
                 {1e30f, 2e30f}, {-1e30f, 1e30f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " .. " + std::to_string(c.b));
        for (int i = 0; i < 500; ++i) {
            const float v = CommonUtils::getRandomForFloat(c.a, c.b);
            // Each bound is widened outwards by a ten-thousandth for float rounding. A negative
            // bound needs the opposite factor, and the signs tested fit only while a row lists its
            // lower bound first.
            ASSERT_GE(v, std::min(c.a, c.b) * (c.a < 0 ? 1.0001f : 0.9999f));
            ASSERT_LE(v, std::max(c.a, c.b) * (c.b < 0 ? 0.9999f : 1.0001f));
        }
    }
    // Within int the draws are unchanged: the same as the integer draw.
    engine::Random::seed(11);
    std::vector<int> ints;
    for (int i = 0; i < 20; ++i) ints.push_back(CommonUtils::getRandomForInt(1000, 100000));
    engine::Random::seed(11);
    // Bounds of 1 and 100 are 1000 and 100000 thousandths, so the same seed must give the same
    // integers divided by 1000, one draw per call.
    for (int i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(CommonUtils::getRandomForFloat(1.0f, 100.0f), ints[i] / 1000.0f);
}

TEST(CommonUtilsNumber, DistanceTruncates) {
    EXPECT_EQ(CommonUtils::getDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(CommonUtils::getDistance(0, 0, 1, 1), 1);  // 1.414
    EXPECT_EQ(CommonUtils::getDistance(2, 2, 2, 2), 0);
    // The points are 2.9 apart, which rounding would turn into 3.
    EXPECT_EQ(CommonUtils::getDistance(-1, -1, 1.9f, -1), 2);
}

TEST(CommonUtilsNumber, AngleBetweenTwoPoints) {
    using engine::Vec2;
    struct Case { Vec2 from, to; float expected; };
    // The expected degrees are the direction of from as seen from to, plus 180, kept below 360:
    // (5, 5) lies at 45 and gives 225. Equal points have direction 0 and so give 180.
    const Case cases[] = {
        {{10, 0}, {0, 0}, 180},   // from to the right of to
        {{0, 10}, {0, 0}, 270},   // from above to
        {{-10, 0}, {0, 0}, 0},    // from to the left: 180 + 180 wraps to 0
        {{0, -10}, {0, 0}, 90},
        {{5, 5}, {0, 0}, 225},
        {{1, -1000}, {0, 0}, 90}, // 90.057 truncates
        {{0, 0}, {0, 0}, 180},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(CommonUtils::getAngleBetweenTwoPoint(c.from, c.to), c.expected)
            << c.from.x << "," << c.from.y;
    }
}

}  // namespace
