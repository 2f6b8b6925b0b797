/*
 * Checks the counter hash and the noise generators against fixed reference values and against
 * properties such as unit-length vectors, complete permutations, zeros on lattice points and exact
 * repetition. The fixed values catch a change that stays consistent with itself but gives
 * different noise for an old seed. The tests share no state: each builds its generators from
 * literal seeds or the default one, so their order does not matter. FlowNoise3 is compared with a
 * plain Noise3 of the same seed, which it has to equal at time 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Core/Engine/Math/Noise.h"

using namespace MIRNCore;

TEST(NoiseHash, MatchesTheReferenceMixing) {
    EXPECT_EQ(NoiseHash(0u), 0x09449553u);
    EXPECT_EQ(NoiseHash(1u), 0x20B1B623u);
    EXPECT_EQ(NoiseHash(0xDEADBEEFu), 0xB6354C84u);
}

// The counter is passed by reference and moves on by three per attempt, so one vector may use up
// several triples. The caller carries the counter from one vector to the next.
TEST(NoiseHash, UnitVectorsAreUnitAndAdvanceByWholeTriples) {
    uint32_t counter = 1000;
    for (int i = 0; i < 500; ++i) {
        const uint32_t before = counter;
        Vector3 v;
        HashedRandomUnitVector(v, counter);
        ASSERT_NEAR(Vector3::LengthSq(v), 1.0f, 1e-5f);
        ASSERT_GE(counter - before, 3u);
        ASSERT_EQ((counter - before) % 3u, 0u);
    }
}

// Seeds a and c differ in the lowest bit alone, which is enough to give another table. The second
// 256 entries repeat the first, so that in the usual Perlin lookup an index like Table[x] + y, at
// most 510, needs no mask.
TEST(PerlinNoise, TableIsARepeatedPermutationFixedBySeed) {
    const PerlinNoise a(0x0F0F0F0Fu), b(0x0F0F0F0Fu), c(0x0F0F0F0Eu);
    EXPECT_EQ(std::memcmp(a.Table(), b.Table(), PerlinNoise::kTableSize), 0);
    EXPECT_NE(std::memcmp(a.Table(), c.Table(), PerlinNoise::kTableSize), 0);
    std::vector<int> seen(256, 0);
    for (int k = 0; k < 256; ++k) {
        ++seen[a.Table()[k]];
        EXPECT_EQ(a.Table()[k + 256], a.Table()[k]);
    }
    // Every value from 0 to 255 occurs exactly once.
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; }));

    const uint8_t engineHead[] = {194, 147, 3, 141, 146, 166, 189, 128};
    EXPECT_EQ(std::memcmp(a.Table(), engineHead, sizeof engineHead), 0);
    const PerlinNoise byDefault;
    const uint8_t defaultHead[] = {200, 147, 33, 50, 119, 171, 173, 91};
    EXPECT_EQ(std::memcmp(byDefault.Table(), defaultHead, sizeof defaultHead), 0);
}

// At integer coordinates the offset to the cell's own corner is zero and the other corners have no
// weight, so the result is exactly 0. The points include negative cells and some beyond one
// period.
TEST(PerlinNoise, ZeroOnLatticePoints) {
    const PerlinNoise n(0x0F0F0F0Fu);
    const float points[][3] = {{0, 0, 0}, {1, 2, 3}, {-1, -5, 7}, {255, 256, -300}, {-1000, 17, -2}};
    for (const auto& p : points) EXPECT_EQ(n.Noise(p[0], p[1], p[2]), 0.0f) << p[0] << "," << p[1] << "," << p[2];
}

// Negative coordinates need floor, not truncation: -3.3 lies in cell -4 with fraction 0.7, whereas
// truncation would give cell -3 and fraction -0.3.
TEST(PerlinNoise, MatchesReferenceValuesIncludingNegativeCells) {
    const PerlinNoise n(0x0F0F0F0Fu);
    struct Case {
        float x, y, z, value;
    };
    const Case cases[] = {{0.5f, 0.25f, 0.75f, 0.49346018f},
                          {-3.3f, 7.1f, -0.45f, -0.31377733f},
                          {12.7f, -200.2f, 3.9f, 0.38261520f}};
    for (const Case& c : cases) EXPECT_NEAR(n.Noise(c.x, c.y, c.z), c.value, 2e-5f) << c.x;
}

// For example 0.25 - 256 = -255.75 falls in cell -256, which wraps to cell 0 with the fraction
// still 0.25.
TEST(PerlinNoise, RepeatsEvery256CellsAcrossZero) {
    const PerlinNoise n(0x0F0F0F0Fu);
    // Offsets keep the fractions exact, so the values must match exactly.
    const float points[][3] = {{0.25f, 0.5f, 0.75f}, {3.125f, -1.5f, 2.0625f}, {-0.375f, 7.25f, -4.5f}};
    for (const auto& p : points) {
        const float v = n.Noise(p[0], p[1], p[2]);
        EXPECT_EQ(n.Noise(p[0] - 256.0f, p[1], p[2]), v);
        EXPECT_EQ(n.Noise(p[0], p[1] - 512.0f, p[2]), v);
        EXPECT_EQ(n.Noise(p[0], p[1], p[2] - 256.0f), v);
    }
}

// Compares two points 0.002 apart on either side of a border. A wrong cell or fraction on the
// negative side would show as a jump.
TEST(PerlinNoise, ContinuousAcrossNegativeCellBorders) {
    const PerlinNoise n(0x0F0F0F0Fu);
    for (float border : {-1.0f, -2.0f, -17.0f, 0.0f}) {
        const float eps = 1e-3f;
        EXPECT_NEAR(n.Noise(border - eps, 0.3f, 0.6f), n.Noise(border + eps, 0.3f, 0.6f), 1e-2f) << border;
        EXPECT_NEAR(n.Noise(0.3f, border - eps, 0.6f), n.Noise(0.3f, border + eps, 0.6f), 1e-2f) << border;
    }
}

// Zero or negative octave counts give 0, and a single octave is the plain noise. The sum is not
// normalised: three octaves weigh 1 + 0.5 + 0.25 = 1.75. The shorter overloads fill the absent
// coordinates with 0.
TEST(PerlinNoise, OctavesHalveAmplitudeAndDoubleFrequency) {
    const PerlinNoise n(0x0F0F0F0Fu);
    const float x = 1.3f, y = -2.7f, z = 0.45f;
    EXPECT_EQ(n.OctaveNoise(x, y, z, 0), 0.0f);
    EXPECT_EQ(n.OctaveNoise(x, y, z, -3), 0.0f);
    EXPECT_EQ(n.OctaveNoise(x, y, z, 1), n.Noise(x, y, z));
    const float three = n.Noise(x, y, z) + 0.5f * n.Noise(2 * x, 2 * y, 2 * z) + 0.25f * n.Noise(4 * x, 4 * y, 4 * z);
    EXPECT_NEAR(n.OctaveNoise(x, y, z, 3), three, 1e-6f);
    EXPECT_EQ(n.OctaveNoise(x, 2), n.OctaveNoise(x, 0.0f, 0.0f, 2));
    EXPECT_EQ(n.OctaveNoise(x, y, 2), n.OctaveNoise(x, y, 0.0f, 2));
    EXPECT_EQ(n.Noise(x), n.Noise(x, 0.0f, 0.0f));
}

TEST(Noise3, BasisIsUnitAndPermutationComplete) {
    const Noise3 n(12345u);
    std::vector<int> seen(Noise3::kSize, 0);
    for (int i = 0; i < Noise3::kSize; ++i) {
        EXPECT_NEAR(Vector3::LengthSq(n.Basis(i)), 1.0f, 1e-5f);
        const int32_t p = n.Permutation(i);
        // These checks come before the count below because p is used there as an index.
        ASSERT_GE(p, 0);
        ASSERT_LT(p, Noise3::kSize);
        ++seen[p];
    }
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](int c) { return c == 1; }));
    // The shuffle really happened.
    int moved = 0;
    // A shuffle leaves about one entry in place on average, so far more than 64 should have moved.
    for (int i = 0; i < Noise3::kSize; ++i) moved += n.Permutation(i) != i;
    EXPECT_GT(moved, 64);
}

TEST(Noise3, NegativeCoordinatesReadValidCellsAndRepeatEvery128) {
    const Noise3 n(777u);
    const float v = n(-0.5f, -3.2f, -7.9f);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_LT(std::fabs(v), 1.8f);
    // Fractions that are exact in binary survive a shift by 128 unrounded, which allows exact
    // comparison. The -3.2 used above would not.
    const float p[3] = {-0.5f, -3.25f, -7.875f};
    const float base = n(p[0], p[1], p[2]);
    EXPECT_EQ(n(p[0] + 128.0f, p[1], p[2]), base);
    EXPECT_EQ(n(p[0], p[1] - 128.0f, p[2]), base);
    EXPECT_EQ(n(p[0], p[1], p[2] + 256.0f), base);
    EXPECT_EQ(n(-3.0f, -5.0f, 2.0f), 0.0f);
}

// a and b must agree after the same new seed, and the comparison with an untouched seed-5 object
// shows that the permutation really changed.
TEST(Noise3, ReinitializeReshufflesDeterministically) {
    Noise3 a(5u), b(5u);
    a.reinitialize(99u);
    b.reinitialize(99u);
    bool changed = false;
    const Noise3 fresh(5u);
    for (int i = 0; i < Noise3::kSize; ++i) {
        EXPECT_EQ(a.Permutation(i), b.Permutation(i));
        changed |= a.Permutation(i) != fresh.Permutation(i);
    }
    EXPECT_TRUE(changed);
}

// The 0.4 is the width of the spread of rates around one turn per time unit, hence the limits of
// 0.8 and 1.2 turns.
TEST(FlowNoise3, SpinsEachBasisVectorAboutItsAxis) {
    FlowNoise3 f(31u, 0.4f);
    for (int i = 0; i < Noise3::kSize; ++i) {
        EXPECT_NEAR(Vector3::LengthSq(f.SpinAxis(i)), 1.0f, 1e-5f);
        EXPECT_GE(f.SpinRate(i), kTwoPi * 0.8f - 1e-4f);
        EXPECT_LE(f.SpinRate(i), kTwoPi * 1.2f + 1e-4f);
    }
    // At these rates 0.37 gives 0.296 to 0.444 of a turn, so no vector has come back to its start.
    f.set_time(0.37f);
    bool moved = false;
    for (int i = 0; i < Noise3::kSize; ++i) {
        const Vector3& v = f.Basis(i);
        EXPECT_NEAR(Vector3::LengthSq(v), 1.0f, 1e-4f);
        // A rotation about the axis keeps the component along it.
        EXPECT_NEAR(Vector3::Dot(v, f.SpinAxis(i)), Vector3::Dot(f.RestBasis(i), f.SpinAxis(i)), 1e-4f);
        // One moved vector is enough, since a vector close to its own axis hardly moves.
        moved |= Vector3::LengthSq(v - f.RestBasis(i)) > 1e-4f;
    }
    EXPECT_TRUE(moved);
    // Exact equality requires that set_time turns the rest vectors each time; turning the current
    // ones further would leave rounding drift.
    f.set_time(0.0f);
    for (int i = 0; i < Noise3::kSize; ++i) {
        EXPECT_EQ(f.Basis(i).x, f.RestBasis(i).x);
        EXPECT_EQ(f.Basis(i).y, f.RestBasis(i).y);
        EXPECT_EQ(f.Basis(i).z, f.RestBasis(i).z);
    }
    const Noise3 plain(31u);
    EXPECT_EQ(f(0.3f, -1.7f, 2.2f), plain(0.3f, -1.7f, 2.2f));
}
