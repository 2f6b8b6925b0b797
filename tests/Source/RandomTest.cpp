/*
 * Pins the random generator to exact numbers and checks the ranges and directions derived from it.
 * The first tests compare the four state words and the raw draws, since the same seed must replay
 * the same effect. The later ones draw floats and unit vectors from fixed seeds, so a statistical
 * bound either holds on each run or fails on each run. Where a test must know the next draw, it
 * copies the generator and draws from the copy, which leaves the original where it was.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Engine/Math/Random.h"

using namespace MIRNCore;

namespace {

void ExpectState(const RandomGenerator& g, uint32_t x, uint32_t y, uint32_t z, uint32_t w) {
    EXPECT_EQ(g.X(), x);
    EXPECT_EQ(g.Y(), y);
    EXPECT_EQ(g.Z(), z);
    EXPECT_EQ(g.W(), w);
}

}  // namespace

TEST(RandomGenerator, DefaultStateAndFirstDraws) {
    RandomGenerator g;
    ExpectState(g, 123456789u, 362436069u, 521288629u, 88675123u);
    // These draws follow from the default state alone, so they pin the shifts of the xorshift step
    // as well as the starting words.
    EXPECT_EQ(g.Next(), 0xDCA345EAu);
    EXPECT_EQ(g.Next(), 0x1B5116E6u);
    EXPECT_EQ(g.Next(), 0x951049AAu);
}

TEST(RandomGenerator, SeedingFollowsTheMultiplierChain) {
    struct Case {
        uint32_t seed, x, y, z, w;
    };
    // Each word is made from the one before it with the multiplier 0x6C078965, as in the Mersenne
    // Twister's initialiser. For seed 1 the first word is 0x6C078965 * 1 + 1 = 0x6C078966.
    const Case cases[] = {
        {1u, 0x6C078966u, 0xDD5254A5u, 0xB9523B81u, 0x03DF95B3u},
        {0x12345678u, 0x2E345559u, 0x1DC14D1Fu, 0x5F62043Eu, 0xC7AA63DFu},
        {87654321u, 0xFEDC19D6u, 0xE77C2E0Bu, 0x6AD8712Bu, 0xCC1A1F96u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        RandomGenerator g;
        g.SetSeed(c.seed);
        ExpectState(g, c.x, c.y, c.z, c.w);
    }
}

TEST(RandomGenerator, EngineSeedZeroUsesTheFixedState) {
    RandomGenerator g;
    g.SetEngineSeed(0);
    // The same four words that SetSeed(87654321) gives in the table above. Any other engine seed,
    // such as 5 below, goes through the ordinary seeding.
    ExpectState(g, 0xFEDC19D6u, 0xE77C2E0Bu, 0x6AD8712Bu, 0xCC1A1F96u);
    RandomGenerator h;
    h.SetEngineSeed(5);
    RandomGenerator plain(5);
    ExpectState(h, plain.X(), plain.Y(), plain.Z(), plain.W());
}

TEST(RandomGenerator, SameSeedSameSequenceAndConstDrawsAdvance) {
    // The generators are const and still advance, because Next is a const method that changes the
    // state. A const reference therefore does not protect a sequence from being consumed.
    const RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const uint32_t va = a.Next();
        EXPECT_EQ(va, b.Next());
        differs |= va != c.Next();
    }
    EXPECT_TRUE(differs);
}

TEST(RandomGenerator, GetFloatStaysInTheHalfOpenRange) {
    const RandomGenerator g(7);
    // An empty range returns its lower end, the one case where the result is not below the upper
    // bound.
    EXPECT_EQ(g.GetFloat(2.0f, 2.0f), 2.0f);
    struct Range {
        float lo, hi;
    };
    for (const Range& r : {Range{0, 1}, Range{-3, 5}, Range{10, 10.5f}}) {
        float seenMin = r.hi, seenMax = r.lo;
        for (int i = 0; i < 20000; ++i) {
            const float v = g.GetFloat(r.lo, r.hi);
            ASSERT_GE(v, r.lo);
            ASSERT_LT(v, r.hi);
            seenMin = std::fmin(seenMin, v);
            seenMax = std::fmax(seenMax, v);
        }
        // Spread over the range, not stuck at one end.
        EXPECT_LT(seenMin, r.lo + (r.hi - r.lo) * 0.01f);
        EXPECT_GT(seenMax, r.hi - (r.hi - r.lo) * 0.01f);
    }
}

TEST(RandomGenerator, MantissaOfAllOnesStaysBelowTheTop) {
    // A draw whose 23 low bits are all set gives the largest unit value.
    // With y = z = w = 0 the next w is t ^ (t >> 8), t = x ^ (x << 11); both
    // steps are invertible, so pick x for w = 0x007FFFFF.
    const uint32_t target = 0x007FFFFFu;
    // Undoes w = t ^ (t >> 8) by adding the shifted copies until they run out of the 32 bits. The
    // next line does the same for the left shift by 11, where a shift by 33 would leave nothing.
    const uint32_t t = target ^ (target >> 8) ^ (target >> 16) ^ (target >> 24);
    const uint32_t x = t ^ (t << 11) ^ (t << 22);
    RandomGenerator g;
    g.SetState(x, 0, 0, 0);
    RandomGenerator peek = g;
    ASSERT_EQ(peek.Next(), target);
    const float v = g.GetFloat(0.0f, 1.0f);
    EXPECT_LT(v, 1.0f);
    EXPECT_GT(v, 0.9999f);
    // Where the arithmetic rounds up to the top, the result stays below it.
    const struct {
        // In 10 to 10.5 the largest unit value gives about 10.49999994, which is nearer to 10.5
        // than to the float below it, so plain arithmetic would return the excluded bound.
        float lo, hi;
    } ranges[] = {{10.0f, 10.5f}, {1000.0f, 1000.25f}, {-1.0f, 1e-7f}, {0.0f, 1.0f}, {100.0f, 100.0001f}};
    for (const auto& r : ranges) {
        // The draw before has advanced the state, so it is set again for each range.
        g.SetState(x, 0, 0, 0);
        const float top = g.GetFloat(r.lo, r.hi);
        EXPECT_LT(top, r.hi) << r.lo << " .. " << r.hi;
        EXPECT_GE(top, r.lo);
    }
}

TEST(RandomUnitVector, ZeroAnglesGiveTheAxis) {
    const RandomGenerator g(3);
    Vector3 v;
    GetRandomUnitVectorX(v, 0, 0, g);
    EXPECT_NEAR(v.x, 1, 1e-6f);
    // Looser than the check on x: near the axis an error of 1e-7 in the cosine already moves a
    // unit vector about 4.5e-4 sideways.
    EXPECT_NEAR(v.y, 0, 1e-3f);
    EXPECT_NEAR(v.z, 0, 1e-3f);
    GetRandomUnitVectorY(v, 0, 0, g);
    EXPECT_NEAR(v.y, 1, 1e-6f);
    GetRandomUnitVectorZ(v, 0, 0, g);
    EXPECT_NEAR(v.z, 1, 1e-6f);
}

TEST(RandomUnitVector, ConesStayWithinTheirAnglesAndFirstDrawFixesThePolarAngle) {
    const float lo = 0.3f, hi = 0.9f;
    using Proc = void (*)(Vector3&, float, float, const RandomGenerator&);
    struct Case {
        Proc proc;
        int axis;
    };
    const Case cases[] = {{GetRandomUnitVectorX, 0}, {GetRandomUnitVectorY, 1}, {GetRandomUnitVectorZ, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        RandomGenerator g(11);
        for (int i = 0; i < 2000; ++i) {
            RandomGenerator peek = g;
            const float u1 = peek.NextUnit();
            Vector3 v;
            c.proc(v, lo, hi, g);
            const float along = c.axis == 0 ? v.x : (c.axis == 1 ? v.y : v.z);
            EXPECT_NEAR(Vector3::LengthSq(v), 1.0f, 1e-5f);
            // The first draw picks the cosine, not the angle, on a straight line from cos 0.3 =
            // 0.955 to cos 0.9 = 0.622. That spreads the directions evenly over the cone's
            // surface.
            ASSERT_NEAR(along, std::cos(lo) + (std::cos(hi) - std::cos(lo)) * u1, 1e-5f);
            ASSERT_LE(along, std::cos(lo) + 1e-6f);
            ASSERT_GE(along, std::cos(hi) - 1e-6f);
        }
    }
}

TEST(RandomUnitVector, SphereDrawsAreUnitAndCentred) {
    const RandomGenerator g(99);
    Vector3 sum = Vector3::ZERO;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        Vector3 v;
        GetRandomUnitVector(v, g);
        ASSERT_NEAR(Vector3::LengthSq(v), 1.0f, 1e-5f);
        sum = sum + v;
    }
    // The mean of one component over 20000 draws has a standard deviation of about 0.004, so 0.02
    // leaves roughly five of them.
    EXPECT_NEAR(sum.x / n, 0.0f, 0.02f);
    EXPECT_NEAR(sum.y / n, 0.0f, 0.02f);
    EXPECT_NEAR(sum.z / n, 0.0f, 0.02f);
}
