/*
 * Implements the vector, matrix, frustum and half-float arithmetic, largely from two bit-level
 * approximations and a few matrix products. Vector3::Normalize rests on ApproxInvSqrt, and LookAt
 * and Frustum::Create rest on Normalize, so their axes and normals are only nearly of unit length.
 * Frustum::Create takes clip-space corners back through Matrix4x4::Inverse and builds the planes
 * that IsInside tests. The inverses report a singular matrix by returning false, yet still write a
 * usable result. The table at the end picks between computing a world inverse and returning the
 * cached one.
 */
#include "Core/Engine/Math/Math.h"

#include <cstring>

namespace MIRNCore {

namespace {

// Copies the bits with memcpy, because reading a float through an integer pointer is undefined.
// The result is signed so that the shift in ApproxSqrt can work on negative values.
int32_t FloatBits(float f) {
    int32_t i;
    std::memcpy(&i, &f, sizeof i);
    return i;
}

float BitsFloat(int32_t i) {
    float f;
    std::memcpy(&f, &i, sizeof f);
    return f;
}

// The bound is tiny: a uniform scale of 1e-12 has determinant 1e-36 and is still inverted, while
// 1e-13 gives 1e-39 and counts as singular.
bool IsSingular(float det) { return det >= -kSingularDeterminant && det <= kSingularDeterminant; }

}  // namespace

// The negated test sends zero, negative and NaN input to 0. Halving and negating the exponent
// through the integer gives a first guess, which one Newton step refines. For s = 1 the guess is
// about 0.9662 and the result about 0.9983, not 1.
float ApproxInvSqrt(float s) {
    if (!(s > 0.0f)) return 0.0f;
    const int32_t i = FloatBits(s);
    const float y0 = BitsFloat(0x5F375A86 - (i >> 1));
    return y0 * (1.5f - 0.5f * s * y0 * y0);
}

// Taking off the bits of 1.0 centres the exponent on zero, so the shift halves it; adding them
// back restores the bias. 4 gives exactly 2, while 2 gives 1.5 instead of 1.414. Inputs below 1
// make i negative and need an arithmetic shift. Zero does not give zero but about 8e-20.
float ApproxSqrt(float x) {
    int32_t i = FloatBits(x) & 0x7FFFFFFF;
    i -= 0x3F800000;
    i >>= 1;
    i += 0x3F800000;
    return BitsFloat(i);
}

const Vector3 Vector3::ZERO = {0.0f, 0.0f, 0.0f};
const Vector3 Vector3::ONE = {1.0f, 1.0f, 1.0f};
const Vector3 Vector3::X = {1.0f, 0.0f, 0.0f};
const Vector3 Vector3::Y = {0.0f, 1.0f, 0.0f};
const Vector3 Vector3::Z = {0.0f, 0.0f, 1.0f};
// With no fourth component to set, this equals ZERO.
const Vector3 Vector3::W = {0.0f, 0.0f, 0.0f};
const Vector4 Vector4::ZERO = {0.0f, 0.0f, 0.0f, 0.0f};
const Vector4 Vector4::ONE = {1.0f, 1.0f, 1.0f, 1.0f};
const Vector4 Vector4::Z = {0.0f, 0.0f, 1.0f, 0.0f};

void Vector3::Normalize(Vector3& out, const Vector3& in) {
    const float r = ApproxInvSqrt(LengthSq(in));
    out = in * r;
}

void Vector3::TransformCoord(Vector3& out, const Vector3& in, const Matrix3x4& m) {
    // The copy lets out and in be the same vector; otherwise the new x would leak into y and z.
    const Vector3 v = in;
    out.x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
    out.y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
    out.z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
}

const Matrix3x4 Matrix3x4::IDENTITY = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};

// The cross products of the rows are the cofactors, and r0 . (r1 x r2) is the determinant. The
// rows are copied first, so out may be in. A scale of 2 with translation (4, 0, 0) has determinant
// 8 and inverts to a scale of 0.5 with translation (-2, 0, 0).
bool Matrix3x4::Inverse(Matrix3x4& out, const Matrix3x4& in) {
    const Vector3 r0 = in.Row(0), r1 = in.Row(1), r2 = in.Row(2), t = in.Row(3);
    const Vector3 c0 = Vector3::Cross(r1, r2);
    const Vector3 c1 = Vector3::Cross(r2, r0);
    const Vector3 c2 = Vector3::Cross(r0, r1);
    const float det = Vector3::Dot(r0, c0);
    if (IsSingular(det)) {
        out.SetRow(0, Vector3::X);
        out.SetRow(1, Vector3::Y);
        out.SetRow(2, Vector3::Z);
        out.SetRow(3, -t);
        return false;
    }
    const float inv = 1.0f / det;
    // Columns of the inverse are the cofactor rows: row i of the result holds
    // component i of c0, c1, c2.
    Matrix3x4 r;
    r.m[0][0] = c0.x * inv; r.m[0][1] = c1.x * inv; r.m[0][2] = c2.x * inv;
    r.m[1][0] = c0.y * inv; r.m[1][1] = c1.y * inv; r.m[1][2] = c2.y * inv;
    r.m[2][0] = c0.z * inv; r.m[2][1] = c1.z * inv; r.m[2][2] = c2.z * inv;
    // The inverse translation is -t times the inverted 3x3 part, so this loop has to follow the
    // nine assignments above.
    for (int c = 0; c < 3; ++c) {
        r.m[3][c] = -(t.x * r.m[0][c] + t.y * r.m[1][c] + t.z * r.m[2][c]);
    }
    out = r;
    return true;
}

// With f along Z and up along Y, x and y come out along X and Y. Eye and target must differ: a
// zero f makes the three axes zero.
void Matrix3x4::LookAt(Matrix3x4& out, const Vector3& eye, const Vector3& target, const Vector3& up) {
    Vector3 f;
    Vector3::Normalize(f, target - eye);
    const float c = Vector3::Dot(f, up) * ApproxInvSqrt(Vector3::LengthSq(up));
    Vector3 x;
    // Near the up direction Cross(up, f) shrinks towards zero, so the Z axis stands in for up.
    // Multiplying by c keeps the side: with up = Y, looking along +Y or -Y gives +X both times.
    // The threshold cannot move much closer to 1, since two approximate factors of 0.9983 bring
    // exactly parallel unit vectors to only about 0.9966.
    if (c > 0.99f || c < -0.99f) {
        Vector3::Normalize(x, Vector3::Cross(f, Vector3::Z) * c);
    } else {
        Vector3::Normalize(x, Vector3::Cross(up, f));
    }
    const Vector3 y = Vector3::Cross(f, x);
    out.SetRow(0, x);
    out.SetRow(1, y);
    out.SetRow(2, f);
    out.SetRow(3, eye);
}

void Matrix3x4::Multiply(Matrix3x4& out, const Matrix3x4& a, const Matrix3x4& b) {
    Matrix3x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 3; ++c) {
            // The missing fourth column is taken as 0, 0, 0, 1, so only the translation row picks
            // up b's translation.
            r.m[row][c] = a.m[row][0] * b.m[0][c] + a.m[row][1] * b.m[1][c] + a.m[row][2] * b.m[2][c] +
                          (row == 3 ? b.m[3][c] : 0.0f);
        }
    }
    out = r;
}

const Matrix4x4 Matrix4x4::IDENTITY = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

bool Matrix4x4::Inverse(Matrix4x4& out, const Matrix4x4& in) {
    const float* m = in.Data();
    float inv[16];
    // These four cofactors come first because the determinant needs just them and the first row;
    // the other twelve are worked out only for a regular matrix.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (IsSingular(det)) {
        out = IDENTITY;
        out.m[3][0] = -in.m[3][0];
        out.m[3][1] = -in.m[3][1];
        out.m[3][2] = -in.m[3][2];
        return false;
    }
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const float r = 1.0f / det;
    float* o = out.Data();
    for (int i = 0; i < 16; ++i) o[i] = inv[i] * r;
    return true;
}

namespace {
// Row-major 4x4 product; out may alias a or b.
void MultiplyRaw(float* out, const float* a, const float* b) {
    float r[16];
    for (int row = 0; row < 4; ++row) {
        for (int c = 0; c < 4; ++c) {
            r[4 * row + c] = a[4 * row] * b[c] + a[4 * row + 1] * b[4 + c] + a[4 * row + 2] * b[8 + c] +
                             a[4 * row + 3] * b[12 + c];
        }
    }
    std::memcpy(out, r, sizeof r);
}
}  // namespace

void Matrix4x4::Multiply(Matrix4x4& out, const Matrix4x4& a, const Matrix4x4& b) {
    MultiplyRaw(out.Data(), a.Data(), b.Data());
}

void Frustum::Create(const Matrix4x4& viewProjection) {
    Matrix4x4 inv;
    Matrix4x4::Inverse(inv, viewProjection);
    static const float kCorners[8][3] = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0},
                                         {-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}};
    Vector3 w[8];
    for (int i = 0; i < 8; ++i) {
        const float x = kCorners[i][0], y = kCorners[i][1], z = kCorners[i][2];
        float v[4];
        for (int c = 0; c < 4; ++c) {
            v[c] = x * inv.m[0][c] + y * inv.m[1][c] + z * inv.m[2][c] + inv.m[3][c];
        }
        // The divide by w undoes the perspective; without it the corners of a perspective frustum
        // would be wrong.
        const float rw = 1.0f / v[3];
        w[i] = {v[0] * rw, v[1] * rw, v[2] * rw};
    }
    // Corner triples (1-based as W1..W8) whose winding gives inward normals.
    static const int kSides[SideCount][3] = {{3, 2, 6}, {1, 4, 8}, {4, 3, 7}, {2, 1, 5}, {1, 2, 3}, {5, 7, 6}};
    // The rows of kSides must stay in the order of Frustum::Side. For an identity matrix the Right
    // triple gives a normal of about (-0.9983, 0, 0) and d of about -0.9983. The short normal does
    // no harm, because d is scaled by it too and the boundary stays at x = 1.
    for (int s = 0; s < SideCount; ++s) {
        const Vector3& a = w[kSides[s][0] - 1];
        const Vector3& b = w[kSides[s][1] - 1];
        const Vector3& c = w[kSides[s][2] - 1];
        Vector3 n;
        Vector3::Normalize(n, Vector3::Cross(b - a, c - b));
        planes[s].normal = n;
        planes[s].d = Vector3::Dot(n, a);
    }
}

bool Frustum::IsInside(const Vector3& p) const {
    for (const Plane& plane : planes) {
        // A point exactly on a plane counts as inside.
        if (Vector3::Dot(plane.normal, p) < plane.d) return false;
    }
    return true;
}

// Rebiasing subtracts 127 - 15 = 112, so 1.0 becomes exponent 15 and bits 0x3C00. Magnitudes below
// 2^-14 become plain zero and lose their sign. Exponent 31 is used for ordinary numbers, so 65536
// survives the round trip; from 131072 up the exponent is clamped while the mantissa bits are
// kept.
Half FloatToHalf(float x) {
    const uint32_t u = static_cast<uint32_t>(FloatBits(x));
    if (u == 0) return Half{0};
    int32_t e = static_cast<int32_t>((u >> 23) & 0xFF) - 112;
    if (e <= 0) return Half{0};
    if (e > 31) e = 31;
    const uint32_t h = ((u >> 31) << 15) | (static_cast<uint32_t>(e) << 10) | ((u >> 13) & 0x3FF);
    return Half{static_cast<uint16_t>(h)};
}

float HalfToFloat(const Half& h) {
    // Zero needs its own case, as exponent 0 would otherwise decode to 2^-15.
    if (h.bits == 0) return 0.0f;
    const uint32_t sign = (h.bits >> 15) & 1;
    const uint32_t exponent = (h.bits >> 10) & 0x1F;
    const uint32_t mantissa = h.bits & 0x3FF;
    return BitsFloat(static_cast<int32_t>((sign << 31) | ((exponent + 112) << 23) | (mantissa << 13)));
}

namespace Math {

namespace {
// diag(1, 1, -1, 1): flips the handedness of the Z axis.
const Matrix4x4 kHandednessFlip = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, -1, 0}, {0, 0, 0, 1}}};

}  // namespace

void CameraMatrixTransformForUnity(float* out, const float* in) { MultiplyRaw(out, in, kHandednessFlip.Data()); }

// View times projection is unchanged, because the two flips cancel. The view has its third column
// negated, the projection its third row. viewOut is written before projectionIn is read, so those
// two must not overlap.
void CameraMatrixTransformForUnity(float* viewOut, float* projectionOut, const float* viewIn,
                                   const float* projectionIn) {
    MultiplyRaw(viewOut, viewIn, kHandednessFlip.Data());
    MultiplyRaw(projectionOut, kHandednessFlip.Data(), projectionIn);
}

}  // namespace Math

namespace {

// Writes the cache and the flag without a lock, so threads must not share an owner whose flag is
// still clear. The fallback for a singular world is cached like a real inverse.
const Matrix3x4& InverseProc_Compute(const Matrix3x4& world, Matrix3x4& cache, uint8_t& flag) {
    flag = 1;
    Matrix3x4::Inverse(cache, world);
    return cache;
}

const Matrix3x4& InverseProc_Cached(const Matrix3x4&, Matrix3x4& cache, uint8_t&) { return cache; }

}  // namespace

const InverseMatrixProc InverseMatrixProcTbl[2] = {InverseProc_Compute, InverseProc_Cached};

}  // namespace MIRNCore
