#pragma once
// Single-precision math kernel of the effects engine: plain values, no
// allocation. Points are row vectors multiplied on the left (p' = p M).
#include <cstdint>

namespace MIRNCore {

constexpr float kTwoPi = 6.2831855f;

// Smallest normal float; determinants within +-this count as singular.
constexpr float kSingularDeterminant = 1.17549435e-38f;

// Fast inverse square root (one Newton step). Callers rely on its exact
// bits, so never replace it with a library square root.
float ApproxInvSqrt(float s);
// Square root by halving the exponent bits; exact for even powers of two and
// linear in between. The sign of x is ignored.
float ApproxSqrt(float x);

struct Matrix3x4;

struct Vector3 {
    float x, y, z;

    static const Vector3 ZERO;
    static const Vector3 ONE;
    static const Vector3 X;
    static const Vector3 Y;
    static const Vector3 Z;
    static const Vector3 W;

    Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }

    static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float LengthSq(const Vector3& v) { return Dot(v, v); }

    // out = in * ApproxInvSqrt(|in|^2); a zero vector stays zero (no NaN).
    static void Normalize(Vector3& out, const Vector3& in);
    static void TransformCoord(Vector3& out, const Vector3& in, const Matrix3x4& m);
};

// One shader register: four floats, 16-byte aligned like the GPU's.
struct alignas(16) Vector4 {
    float x, y, z, w;

    static const Vector4 ZERO;
    static const Vector4 ONE;
    static const Vector4 Z;
};

// Four rows of three floats: X axis, Y axis, Z axis, translation.
struct Matrix3x4 {
    float m[4][3];

    static const Matrix3x4 IDENTITY;

    Vector3 Row(int r) const { return {m[r][0], m[r][1], m[r][2]}; }
    void SetRow(int r, const Vector3& v) {
        m[r][0] = v.x;
        m[r][1] = v.y;
        m[r][2] = v.z;
    }

    // Returns false for a singular 3x3 part; out is then the unit axes with
    // the negated translation, so callers always get a usable frame.
    static bool Inverse(Matrix3x4& out, const Matrix3x4& in);
    // Object-to-world frame at eye whose Z axis looks at target.
    static void LookAt(Matrix3x4& out, const Vector3& eye, const Vector3& target, const Vector3& up);
    // a then b: p (a b) = (p a) b.
    static void Multiply(Matrix3x4& out, const Matrix3x4& a, const Matrix3x4& b);
};

// Row-major, element [r][c] at index 4r + c; translation in the fourth row.
struct Matrix4x4 {
    float m[4][4];

    static const Matrix4x4 IDENTITY;

    const float* Data() const { return &m[0][0]; }
    float* Data() { return &m[0][0]; }

    // Singular input: identity with the negated x, y, z of in's fourth row.
    static bool Inverse(Matrix4x4& out, const Matrix4x4& in);
    static void Multiply(Matrix4x4& out, const Matrix4x4& a, const Matrix4x4& b);
};

// Six sides (right, left, top, bottom, near, far); each normal points into
// the frustum, and p is inside a side when dot(normal, p) >= d.
struct Frustum {
    enum Side { Right = 0, Left, Top, Bottom, Near, Far, SideCount };
    struct Plane {
        Vector3 normal;
        float d;
    };
    Plane planes[SideCount];

    // Built from the eight corners of the clip box (depth 0 near, 1 far)
    // taken back through the inverse of viewProjection.
    void Create(const Matrix4x4& viewProjection);
    bool IsInside(const Vector3& p) const;
};

// 16-bit float: sign bit 15, exponent (bias 15) bits 10-14, mantissa 0-9.
// No denormals, infinities or NaNs; the mantissa is truncated.
struct Half {
    uint16_t bits;
};
Half FloatToHalf(float x);
float HalfToFloat(const Half& h);

namespace Math {
// Converts between right- and left-handed camera conventions with
// K = diag(1, 1, -1, 1): out = in K.
void CameraMatrixTransformForUnity(float* out, const float* in);
// viewOut = viewIn K, projectionOut = K projectionIn.
void CameraMatrixTransformForUnity(float* viewOut, float* projectionOut, const float* viewIn,
                                   const float* projectionIn);
}  // namespace Math

// Cached inverse of a world matrix, chosen by a computed flag: entry 0
// computes the inverse into the cache and sets the flag, entry 1 returns the
// cache. Owners clear the flag whenever their world matrix changes.
using InverseMatrixProc = const Matrix3x4& (*)(const Matrix3x4& world, Matrix3x4& cache, uint8_t& flag);
extern const InverseMatrixProc InverseMatrixProcTbl[2];

inline const Matrix3x4& GetCachedInverse(const Matrix3x4& world, Matrix3x4& cache, uint8_t& flag) {
    return InverseMatrixProcTbl[flag & 1](world, cache, flag);
}

}  // namespace MIRNCore
