/*
 * Small value types for 2D and 3D geometry, colour and transforms, with public fields and
 * operators that mostly return new values. Default construction gives zeros, except that
 * AffineTransform and Mat4 start as the identity. Rect is built from Vec2 and Size, and the
 * transforms map points and rectangles to new ones. Colours hold either bytes or floats and
 * convert through explicit constructors, so a loss of alpha or precision shows at the call. The
 * float-to-int helpers at the end handle NaN and out-of-range values before casting.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison: two results that differ by one rounding step are unequal, and a NaN
    // component makes a vector unequal even to itself. Use fuzzyEquals for computed values.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths: (3, 4) gives 25 where
    // length() gives 5.
    float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The z component of the 3D cross product. It is positive when o lies counter-clockwise from
    // this vector with y up: (1, 0) cross (0, 1) is 1, and swapping the two gives -1. Parallel
    // vectors give 0.
    float cross(const Vec2& o) const { return x * o.y - y * o.x; }
    // The length test keeps a zero vector from being divided by 0; it comes back as (0, 0), so
    // callers can't assume the result has length 1. (3, 4) becomes (0.6, 0.8).
    Vec2 normalized() const { float l = length(); return l > 0 ? *this / l : Vec2(); }
    // Angle of the vector in radians, measured from +x counter-clockwise.
    float angle() const { return std::atan2(y, x); }
    // The tolerance applies to each axis on its own, so it describes a square rather than a
    // circle: with eps 1, (0, 0) and (0.9, 0.9) match although they are about 1.27 apart.
    bool fuzzyEquals(const Vec2& o, float eps) const { return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps; }
    // Vec2 is still incomplete inside its own body, so these constants can only be declared here
    // and need a definition outside the class.
    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};
// Lets the scalar stand on the left, as in 2 * v.
inline Vec2 operator*(float s, const Vec2& v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    float dot(const Vec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed: (1, 0, 0) cross (0, 1, 0) gives (0, 0, 1). Swapping the operands flips the
    // sign.
    Vec3 cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

// An origin plus an extent. The origin is the minimum corner only while the size is not negative;
// with a negative width getMaxX() is below getMinX() and containsPoint is false for every point.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2; }
    float getMaxY() const { return origin.y + size.height; }
    // Edges are inside: a point on the border is contained.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the result. The strict comparisons make
        // shared edges count as an overlap: x ranges 0..10 and 10..20 intersect if the y ranges
        // meet too.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
    }
    Rect unionWithRect(const Rect& r) const;
    bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    bool operator==(const Rect& r) const { return equals(r); }
    bool operator!=(const Rect& r) const { return !equals(r); }
    static const Rect ZERO;
};

// Color4B's constructors name these two types before they are defined. References to incomplete
// types are enough for the declarations; the bodies follow further down.
struct Color3B;
struct Color4F;

struct Color4B {
    // Alpha starts at 0 as well, so a default Color4B is fully transparent black, not opaque.
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color4B(const Color3B& c, uint8_t a = 255);
    explicit Color4B(const Color4F& c);
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, RED, GREEN, BLUE;
};

struct Color3B {
    uint8_t r = 0, g = 0, b = 0;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    // Alpha is dropped and the other channels are copied unchanged, not multiplied by it.
    explicit Color3B(const Color4B& c) : r(c.r), g(c.g), b(c.b) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Bytes 0..255 map to 0..1, so 255 becomes exactly 1. In a(a) the outer name is the member and
    // the inner one the parameter.
    explicit Color4F(const Color3B& c, float a = 1.0f) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(a) {}
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    static const Color4F WHITE, BLACK;
};

// Has to come after Color3B's definition because it reads the fields.
inline Color4B::Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
namespace detail {
// 0..1 to a byte, rounded; outside it clamped and NaN 0, where a plain cast
// would be undefined. Inside it the bytes are the cast's.
inline uint8_t channelByte(float v) { return v > 0 ? (v < 1 ? static_cast<uint8_t>(v * 255.f + 0.5f) : 255) : 0; }
}  // namespace detail

// Channels are rounded, not truncated: 0.5 gives 0.5 * 255 + 0.5 = 128. Values above 1 end at 255,
// so overbright colours lose their ratio between channels.
inline Color4B::Color4B(const Color4F& c)
    : r(detail::channelByte(c.r)), g(detail::channelByte(c.g)), b(detail::channelByte(c.b)),
      a(detail::channelByte(c.a)) {}

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults leave points unchanged. (a, b) is where the x axis lands, (c, d) where the y
    // axis lands, and (tx, ty) where the origin goes.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect apply(const Rect& r) const;  // bounding box of the transformed rectangle
    AffineTransform concat(const AffineTransform& t) const;  // this first, then t
    AffineTransform inverted() const;
    static const AffineTransform IDENTITY;
};

// Column-major 4x4 matrix, m[col*4 + row], as OpenGL expects.
struct Mat4 {
    // The identity. With this layout column 3, the translation part, occupies m[12] to m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    Mat4() = default;
    static Mat4 identity() { return Mat4(); }
    static Mat4 translation(float x, float y, float z);
    static Mat4 scale(float x, float y, float z);
    static Mat4 rotationX(float radians);
    static Mat4 rotationY(float radians);
    static Mat4 rotationZ(float radians);
    static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
    static Mat4 perspective(float fovYDegrees, float aspect, float nearZ, float farZ);
    static Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up);
    static Mat4 fromAffine(const AffineTransform& t);

    Mat4 operator*(const Mat4& o) const;
    bool operator==(const Mat4& o) const;
    bool isIdentity() const;
    // Returns false (and leaves out unchanged) for a singular matrix.
    bool inverse(Mat4* out) const;
    Mat4 getInversed() const;  // identity when singular
    Vec3 transformPoint(const Vec3& p) const;  // w = 1, no divide
    // Places the point on the z = 0 plane and discards the resulting z. The 3D overload does no
    // divide by w, so a perspective matrix won't give projected coordinates here.
    Vec2 transformPoint(const Vec2& p) const { Vec3 r = transformPoint(Vec3(p.x, p.y, 0)); return {r.x, r.y}; }
    Vec4 transformVector(const Vec4& v) const;
    AffineTransform toAffine() const;
};

// The factor is pi / 180, so 180 gives about 3.14159.
inline float degreesToRadians(float d) { return d * 0.01745329252f; }
inline float radiansToDegrees(float r) { return r * 57.29577951f; }

// A float as an int, truncated toward zero as a cast does; false (and *out
// left alone) for NaN, infinities and values past the int range, whose cast
// is undefined.
inline bool floatToInt(float v, int* out) {
    // A double holds both int limits exactly, while a float can't represent 2147483647 and would
    // round it up to 2147483648.
    const double d = v;
    // The bounds are exclusive and one past each limit, since truncation brings anything between
    // back into range. Writing the test as a negated "inside" makes NaN fail it too, because
    // comparisons with NaN are false.
    if (!(d > -2147483649.0 && d < 2147483648.0)) return false;
    *out = static_cast<int>(d);
    return true;
}

// The same, held at the int limits; NaN gives 0.
inline int clampToInt(float v) {
    int out = 0;
    if (floatToInt(v, &out)) return out;
    // Reached only when the cast was refused. v != v holds for NaN alone; otherwise the sign picks
    // the limit, so 1e10 gives 2147483647. The minimum is written as a subtraction because
    // 2147483648 doesn't fit an int literal.
    return v != v ? 0 : v > 0 ? 2147483647 : -2147483647 - 1;
}

}  // namespace engine
