/*
 * Pins down the numeric contract of the math code, from approximate roots, vectors and matrices to
 * frustum planes, half floats and the cached inverse. MakeMatrix builds inputs with the axes in
 * rows 0 to 2 and the translation in row 3; ExpectVecNear or an exact comparison judges the
 * results. Tolerances near 2e-3 admit the error of the approximate normalisation, while exact
 * checks fix fallback values and bit patterns. Degenerate input, such as a zero vector or a
 * singular matrix, must give defined values instead of NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "Core/Engine/Math/Math.h"

using namespace MIRNCore;

namespace {

// A tolerance of 0 makes this an exact comparison, since EXPECT_NEAR accepts a difference equal to
// its bound. A -0 still matches 0 then, so negated zeros pass.
void ExpectVecNear(const Vector3& v, float x, float y, float z, float tol = 1e-5f) {
    EXPECT_NEAR(v.x, x, tol);
    EXPECT_NEAR(v.y, y, tol);
    EXPECT_NEAR(v.z, z, tol);
}

Matrix3x4 MakeMatrix(const Vector3& x, const Vector3& y, const Vector3& z, const Vector3& t) {
    Matrix3x4 m;
    m.SetRow(0, x);
    m.SetRow(1, y);
    m.SetRow(2, z);
    m.SetRow(3, t);
    return m;
}

bool IsFiniteVec(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

TEST(ApproxSqrt, HalvesTheExponentAndInterpolatesLinearly) {
    struct Case {
        float in, out;
    };
    // Results are exact at powers of four and linear between neighbouring powers of two: 4 gives 2
    // and 8 gives 3, so 6, halfway, gives 2.5. That makes 8 read 3 where the true root is 2.83.
    // The sign of the input is dropped, hence -4 gives 2.
    const Case cases[] = {{1.0f, 1.0f}, {2.0f, 1.5f}, {-4.0f, 2.0f}, {4.0f, 2.0f},
                          {16.0f, 4.0f}, {0.25f, 0.5f}, {3.0f, 1.75f}, {6.0f, 2.5f}, {8.0f, 3.0f}};
    for (const Case& c : cases) EXPECT_EQ(ApproxSqrt(c.in), c.out) << c.in;
}

TEST(ApproxInvSqrt, StaysWithinOneNewtonStepOfTheTrueValue) {
    for (float s : {1e-6f, 0.01f, 0.5f, 1.0f, 2.0f, 3.0f, 100.0f, 12345.0f, 1e8f}) {
        // Dividing by the true value makes the tolerance relative, so 1e-6 and 1e8 are judged
        // alike. Zero has no finite true value and is checked apart.
        const float expected = 1.0f / std::sqrt(s);
        EXPECT_NEAR(ApproxInvSqrt(s) / expected, 1.0f, 2e-3f) << s;
    }
    EXPECT_EQ(ApproxInvSqrt(0.0f), 0.0f);
}

TEST(Vector3, NormalizeGivesUnitLengthAndKeepsZero) {
    Vector3 out;
    Vector3::Normalize(out, Vector3{3, 4, 0});
    ExpectVecNear(out, 0.6f, 0.8f, 0.0f, 2e-3f);
    Vector3::Normalize(out, Vector3::ZERO);
    EXPECT_EQ(out.x, 0.0f);
    EXPECT_EQ(out.y, 0.0f);
    EXPECT_EQ(out.z, 0.0f);
}

TEST(Vector3, TransformCoordTreatsPointsAsRowVectors) {
    // Point (1, 2, 3) weights the rows: x is 2 * -1 + 10 = 8, y is 1 * 1 + 20 = 21, z is 3 * 2 +
    // 30 = 36.
    const Matrix3x4 m = MakeMatrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 2}, {10, 20, 30});
    Vector3 out;
    Vector3::TransformCoord(out, Vector3{1, 2, 3}, m);
    // 1 * X + 2 * Y + 3 * Z + T
    ExpectVecNear(out, -2 + 10, 1 + 20, 6 + 30);
}

TEST(Matrix3x4, InverseUndoesTheTransform) {
    const Matrix3x4 cases[] = {
        Matrix3x4::IDENTITY,
        MakeMatrix({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, {5, -2, 7}),
        MakeMatrix({2, 0, 0}, {0, 0.5f, 0}, {0, 0, -3}, {1, 2, 3}),
        MakeMatrix({0.8f, 0.6f, 0}, {-0.6f, 0.8f, 0.1f}, {0.3f, -0.2f, 1.5f}, {-4, 9, 0.25f}),
    };
    for (const Matrix3x4& m : cases) {
        Matrix3x4 inv;
        ASSERT_TRUE(Matrix3x4::Inverse(inv, m));
        for (const Vector3& p : {Vector3{1, 2, 3}, Vector3{-7, 0.5f, 11}}) {
            Vector3 q, back;
            Vector3::TransformCoord(q, p, m);
            Vector3::TransformCoord(back, q, inv);
            ExpectVecNear(back, p.x, p.y, p.z, 1e-4f);
        }
    }
}

TEST(Matrix3x4, SingularInverseFallsBackToAxesWithNegatedTranslation) {
    struct Case {
        Vector3 x, y, z;
        bool invertible;
    };
    // The threshold is the smallest normal float; determinants straddle it.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, false},
        {{1, 2, 3}, {2, 4, 6}, {0, 0, 1}, false},
        {{1e-13f, 0, 0}, {0, 1e-13f, 0}, {0, 0, 1e-13f}, false},
        {{1e-12f, 0, 0}, {0, 1e-13f, 0}, {0, 0, 1e-13f}, false},
        {{2e-12f, 0, 0}, {0, 1e-13f, 0}, {0, 0, 1e-13f}, true},
    };
    // The three diagonal cases have determinants of about 1e-39, 1e-38 and 2e-38 against a
    // threshold near 1.18e-38, so just the last inverts. The second case is singular because its Y
    // row is twice its X row. On failure the output is still written, so a caller that ignores the
    // result gets a usable matrix.
    for (const Case& c : cases) {
        const Matrix3x4 m = MakeMatrix(c.x, c.y, c.z, {1, -2, 3});
        Matrix3x4 inv;
        EXPECT_EQ(Matrix3x4::Inverse(inv, m), c.invertible);
        if (!c.invertible) {
            ExpectVecNear(inv.Row(0), 1, 0, 0, 0);
            ExpectVecNear(inv.Row(1), 0, 1, 0, 0);
            ExpectVecNear(inv.Row(2), 0, 0, 1, 0);
            ExpectVecNear(inv.Row(3), -1, 2, -3, 0);
        }
    }
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    // The 0.5 in the fourth column makes this more than an affine transform, so an inverse that
    // assumed a last column of (0, 0, 0, 1) would fail here.
    const Matrix4x4 m = {{{2, 0, 1, 0}, {1, 3, 0, 0}, {0, 1, 4, 0.5f}, {5, -6, 7, 1}}};
    Matrix4x4 inv, product;
    ASSERT_TRUE(Matrix4x4::Inverse(inv, m));
    Matrix4x4::Multiply(product, m, inv);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.m[r][c], r == c ? 1.0f : 0.0f, 1e-5f) << r << c;
    }
}

TEST(Matrix4x4, SingularInverseIsIdentityWithNegatedFourthRow) {
    const Matrix4x4 m = {{{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}, {5, 6, 7, 1}}};
    Matrix4x4 inv;
    EXPECT_FALSE(Matrix4x4::Inverse(inv, m));
    const Matrix4x4 expected = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {-5, -6, -7, 1}}};
    // Comparing bytes is stricter than comparing floats: a -0 in place of a 0 in the fallback
    // matrix would fail.
    EXPECT_EQ(std::memcmp(&inv, &expected, sizeof inv), 0);
}

TEST(Matrix3x4, LookAtBuildsAFrameWhoseZAxisFacesTheTarget) {
    Matrix3x4 m;
    Matrix3x4::LookAt(m, {1, 2, 3}, {1, 2, 13}, {0, 1, 0});
    // Each approximate normalisation is off by up to 0.2 %; Y compounds two.
    ExpectVecNear(m.Row(0), 1, 0, 0, 5e-3f);
    ExpectVecNear(m.Row(1), 0, 1, 0, 5e-3f);
    ExpectVecNear(m.Row(2), 0, 0, 1, 5e-3f);
    ExpectVecNear(m.Row(3), 1, 2, 3, 0);
}

TEST(Matrix3x4, LookAtWithUpAlongTheViewTakesXFromTheZAxis) {
    struct Case {
        Vector3 target, up;
    };
    // |cos| > 0.99 between the view and up: X comes from F x Z.
    const Case cases[] = {{{0, 5, 0}, {0, 1, 0}}, {{0, -5, 0}, {0, 3, 0}}, {{4, 0, 0}, {-1, 0.05f, 0}}};
    for (const Case& c : cases) {
        Matrix3x4 m;
        Matrix3x4::LookAt(m, Vector3::ZERO, c.target, c.up);
        const Vector3 x = m.Row(0), y = m.Row(1), f = m.Row(2);
        // Squaring doubles a relative error, so a length 0.2 % off shows as 0.4 % here; the bound
        // of 1e-2 leaves room for Y, which compounds two normalisations.
        EXPECT_NEAR(Vector3::LengthSq(x), 1.0f, 1e-2f);
        EXPECT_NEAR(Vector3::LengthSq(y), 1.0f, 1e-2f);
        EXPECT_NEAR(Vector3::Dot(x, f), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(y, f), 0.0f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(x, y), 0.0f, 1e-4f);
        EXPECT_NEAR(x.z, 0.0f, 1e-6f);  // perpendicular to Z by construction
    }
}

TEST(Matrix3x4, LookAtAlongZWithUpAlongZGivesZeroAxesWithoutNaN) {
    Matrix3x4 m;
    // Here the substitute F x Z vanishes as well, because the view itself runs along Z.
    // Normalising the zero vector keeps it zero, so X and Y collapse while row 2 still holds the
    // view direction.
    Matrix3x4::LookAt(m, Vector3::ZERO, {0, 0, 5}, {0, 0, 1});
    EXPECT_TRUE(IsFiniteVec(m.Row(0)));
    EXPECT_TRUE(IsFiniteVec(m.Row(1)));
    ExpectVecNear(m.Row(0), 0, 0, 0, 0);
    ExpectVecNear(m.Row(1), 0, 0, 0, 0);
    ExpectVecNear(m.Row(2), 0, 0, 1, 2e-3f);
}

TEST(Frustum, IdentityGivesTheClipBoxWithInwardNormals) {
    Frustum f;
    f.Create(Matrix4x4::IDENTITY);
    struct Side {
        int index;
        Vector3 normal;
        float d;
    };
    // With these signs a point is inside when dot(normal, p) >= d. Right gives -x >= -1, so x <=
    // 1; Near gives z >= 0 and Far gives -z >= -1, so depth runs from 0 to 1, not from -1.
    const Side sides[] = {{Frustum::Right, {-1, 0, 0}, -1}, {Frustum::Left, {1, 0, 0}, -1},
                          {Frustum::Top, {0, -1, 0}, -1},   {Frustum::Bottom, {0, 1, 0}, -1},
                          {Frustum::Near, {0, 0, 1}, 0},    {Frustum::Far, {0, 0, -1}, -1}};
    for (const Side& s : sides) {
        SCOPED_TRACE(s.index);
        ExpectVecNear(f.planes[s.index].normal, s.normal.x, s.normal.y, s.normal.z, 2e-3f);
        EXPECT_NEAR(f.planes[s.index].d, s.d, 2e-3f);
    }
}

TEST(Frustum, ScaledViewProjectionWidensTheBox) {
    // Clip x = world x / 2, so the box spans x in [-2, 2].
    Matrix4x4 vp = Matrix4x4::IDENTITY;
    vp.m[0][0] = 0.5f;
    Frustum f;
    f.Create(vp);
    EXPECT_TRUE(f.IsInside({1.5f, 0, 0.5f}));
    EXPECT_TRUE(f.IsInside({-1.9f, 0.9f, 0.1f}));
    EXPECT_FALSE(f.IsInside({2.1f, 0, 0.5f}));
    EXPECT_FALSE(f.IsInside({0, 0, -0.1f}));
    EXPECT_FALSE(f.IsInside({0, 0, 1.1f}));
}

TEST(Half, ConvertsByTruncationWithoutDenormals) {
    struct Case {
        float in;
        uint16_t out;
    };
    // For 3.14159 the exponent field is 16 and the fraction 0.5708 * 1024 = 584.5 is cut to 0x248,
    // giving 0x4248. Values below 2^-14 become plain zero, and -0 loses its sign bit too.
    const Case cases[] = {
        {-1.5f, 0xBE00},         {1.0f, 0x3C00}, {65504.0f, 0x7BFF},
        {0.00006103515625f, 0x0400},  // 2^-14, the smallest exponent kept
        {0.00003f, 0x0000},           // below 2^-14
        {-0.0f, 0x0000},         {0.0f, 0x0000}, {3.14159f, 0x4248},
        {1e6f, 0x7FA1},  // exponent clamped to 31, mantissa kept
    };
    for (const Case& c : cases) EXPECT_EQ(FloatToHalf(c.in).bits, c.out) << c.in;
}

TEST(Half, ReadsBackWithoutDenormals) {
    struct Case {
        uint16_t in;
        float out;
    };
    // Only the word 0x0000 reads as zero. Any other word with exponent 0 gets the implicit leading
    // one, so 0x0001 is 2^-15 * (1 + 1/1024).
    const Case cases[] = {{0xBE00, -1.5f}, {0x3C00, 1.0f}, {0x0000, 0.0f},
                          {0x8000, -0.000030517578125f},  // -2^-15: exponent 0 still reads as normal
                          {0x0001, 0.000030547380447f}};
    for (const Case& c : cases) EXPECT_EQ(HalfToFloat(Half{c.in}), c.out) << c.in;
}

TEST(Math, CameraConversionNegatesTheZColumnAndRow) {
    float in[16], view[16], proj[16], single[16];
    for (int i = 0; i < 16; ++i) in[i] = static_cast<float>(i + 1);
    Math::CameraMatrixTransformForUnity(single, in);
    Math::CameraMatrixTransformForUnity(view, proj, in, in);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const float v = in[4 * r + c];
            EXPECT_EQ(single[4 * r + c], c == 2 ? -v : v);
            EXPECT_EQ(view[4 * r + c], c == 2 ? -v : v);
            EXPECT_EQ(proj[4 * r + c], r == 2 ? -v : v);
        }
    }
}

TEST(InverseMatrixCache, ComputesOnceUntilTheFlagIsCleared) {
    Matrix3x4 world = MakeMatrix({1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {4, 5, 6});
    Matrix3x4 cache;
    uint8_t flag = 0;
    const Matrix3x4& first = GetCachedInverse(world, cache, flag);
    EXPECT_EQ(&first, &cache);
    EXPECT_EQ(flag, 1);
    ExpectVecNear(cache.Row(3), -4, -5, -6);

    world.SetRow(3, {1, 1, 1});
    GetCachedInverse(world, cache, flag);
    ExpectVecNear(cache.Row(3), -4, -5, -6);  // still the cached one

    flag = 0;
    GetCachedInverse(world, cache, flag);
    ExpectVecNear(cache.Row(3), -1, -1, -1);

    // A failed inversion is cached like a good one: the flag is set and the fallback stays until
    // someone clears it.
    Matrix3x4 singular = MakeMatrix({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {2, 3, 4});
    flag = 0;
    GetCachedInverse(singular, cache, flag);
    EXPECT_EQ(flag, 1);
    ExpectVecNear(cache.Row(0), 1, 0, 0, 0);
    ExpectVecNear(cache.Row(3), -2, -3, -4, 0);
}
