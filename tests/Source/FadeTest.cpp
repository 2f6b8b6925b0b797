// Distance and angle fades: the approximate distance and its ramps, and the
// cosine ramps of the angle fades.
#include <gtest/gtest.h>

#include <cmath>

#include "Core/Engine/Particle/Fade.h"

using namespace MIRNCore;

namespace {

// Near begin and end, then far begin and end. The factor climbs from 0 to 1 over 10..20, stays 1
// until 80 and falls back to 0 at 100.
const DistanceFadeParameter kRanges = {10.0f, 20.0f, 80.0f, 100.0f};

// Row 2 is the object's Z axis and row 3 its position, here the origin. The other rows stay those
// of the identity, so the matrix need not be orthonormal: with z = {1, 0, 0} rows 0 and 2 are
// equal.
Matrix3x4 AtOriginWithZ(const Vector3& z) {
    Matrix3x4 m = Matrix3x4::IDENTITY;
    m.SetRow(2, z);
    return m;
}

}  // namespace

TEST(DistanceFade, RampsByTheApproximateDistanceInFarThenNearOrder) {
    struct Case {
        float apart, factor;
        bool fadedOut;
    };
    // The distances noted beside the cases match a square root taken by halving exponent and
    // mantissa: 5 * 5 = 25 = 16 * 1.5625 gives 4 * 1.28125 = 5.125. On the near ramp 10.25 gives
    // (10.25 - 10) / 10 = 0.025, on the far one 95.28125 gives (95.28125 - 80) / (80 - 100) + 1 =
    // 0.2359375.
    const Case cases[] = {
        {5.0f, 0.0f, true},          // 5.125
        {10.0f, 0.025f, false},      // 10.25
        {16.0f, 0.6f, false},        // exactly 16
        {50.0f, 1.0f, false},        // 51.53125
        {90.0f, 0.2359375f, false},  // 95.28125
        {99.0f, 0.0f, true},         // 102.28515625: past the far end although 99 is not
    };
    for (const Case& c : cases) {
        // Starts as the opposite of the expected flag, so a call that leaves it unwritten fails.
        bool out = !c.fadedOut;
        const float f = ComputeDistanceFade(kRanges, {c.apart, 0.0f, 0.0f}, Vector3::ZERO, out);
        EXPECT_FLOAT_EQ(f, c.factor) << c.apart << " apart";
        EXPECT_EQ(out, c.fadedOut) << c.apart << " apart";
    }
    bool out = false;
    EXPECT_FLOAT_EQ(ComputeDistanceFade(kRanges, {0, 0, 50}, {0, 0, 140}, out), 0.2359375f) << "any axis, any origin";
}

TEST(DistanceFade, IdenticalPositionsGiveATinyDistanceNotZero) {
    bool out = true;
    // With a near begin of 0 the tiny distance still counts as inside the ramp, so the object is
    // not faded out; a begin of 0.001 already lies beyond it.
    const DistanceFadeParameter fromZero = {0.0f, 20.0f, 80.0f, 100.0f};
    const float f = ComputeDistanceFade(fromZero, {3, 4, 5}, {3, 4, 5}, out);
    EXPECT_FALSE(out);
    EXPECT_GT(f, 0.0f);
    EXPECT_LT(f, 1e-18f);
    const DistanceFadeParameter fromAlmostZero = {0.001f, 20.0f, 80.0f, 100.0f};
    EXPECT_EQ(ComputeDistanceFade(fromAlmostZero, {3, 4, 5}, {3, 4, 5}, out), 0.0f);
    EXPECT_TRUE(out);
}

TEST(DistanceFade, OverlappingRangesTakeTheFarRamp) {
    // The near ramp would give 16 / 60 = 0.27 here, and a product of both ramps 0.19, so 0.7 shows
    // that the far ramp alone decides.
    const DistanceFadeParameter overlap = {0.0f, 60.0f, 10.0f, 30.0f};
    bool out = true;
    // 16 apart lies on both ramps: far gives (16 - 10) / (10 - 30) + 1 = 0.7.
    EXPECT_FLOAT_EQ(ComputeDistanceFade(overlap, {16, 0, 0}, Vector3::ZERO, out), 0.7f);
    EXPECT_FALSE(out);
}

TEST(AngleFade, BothAxesFadeTowardsAndAwayFromTheViewer) {
    const AngleFadeParameter p = {0, 0.2f, 0.8f, 0.0f, 0.0f};
    const Vector3 viewer = {0, 0, 10};
    EXPECT_EQ(AngleFade_Both(p, AtOriginWithZ({0, 0, 1}), viewer), 0.0f) << "Z axis at the viewer";
    EXPECT_EQ(AngleFade_Both(p, AtOriginWithZ({0, 0, -3}), viewer), 0.0f) << "straight away";
    EXPECT_EQ(AngleFade_Both(p, AtOriginWithZ({1, 0, 0}), viewer), 1.0f) << "edge-on";
    // The cosine of 60 degrees is 0.5, midway between 0.2 and 0.8, where a cosine ramp passes
    // through one half.
    const float c60 = 0.5f, s60 = std::sqrt(3.0f) * 0.5f;
    EXPECT_NEAR(AngleFade_Both(p, AtOriginWithZ({s60, 0, c60}), viewer), 0.5f, 0.01f);
    EXPECT_EQ(AngleFade_Both(p, AtOriginWithZ({0, 0, 0}), viewer), 1.0f) << "a zero Z axis: c = 0";
    Matrix3x4 at = AtOriginWithZ({0, 0, 1});
    at.SetRow(3, viewer);
    EXPECT_EQ(AngleFade_Both(p, at, viewer), 1.0f) << "the viewer at the object: c = 0";
    const AngleFadeParameter reversed = {0, 0.8f, 0.2f, 0.0f, 0.0f};
    EXPECT_EQ(AngleFade_Both(reversed, AtOriginWithZ({1, 0, 0}), viewer), 0.0f) << "begin > end: edge-on vanishes";
}

TEST(AngleFade, XOnlyIgnoresYAndYOnlyIgnoresX) {
    const AngleFadeParameter p = {2, 0.2f, 0.8f, 0.2f, 0.8f};
    const Matrix3x4 m = AtOriginWithZ({0, 0, 1});
    const float near = AngleFade_XOnly(p, m, {3, 0, 4});
    EXPECT_EQ(AngleFade_XOnly(p, m, {3, 50, 4}), near) << "moving the viewer along Y changes nothing";
    // Once Y is dropped, neither the Z axis nor the direction to the viewer has any length left.
    EXPECT_EQ(AngleFade_XOnly(p, AtOriginWithZ({0, 1, 0}), {0, 5, 0}), 1.0f) << "X and Z both zero: c = 0";
    EXPECT_EQ(AngleFade_YOnly(p, m, {40, 3, 4}), AngleFade_YOnly(p, m, {0, 3, 4}));
    // Guards the line before it, which a function returning a constant would also pass: the cosine
    // falls from 4 / 5 to 4 / 8.94 here.
    EXPECT_NE(AngleFade_YOnly(p, m, {0, 3, 4}), AngleFade_YOnly(p, m, {0, 8, 4}));
}
