/*
 * Supplies the shared geometry and colour constants and the arithmetic for rectangles, 2D affine
 * transforms and 4x4 matrices. Matrices are stored column by column, m[col * 4 + row], and act on
 * column vectors, so the translation sits in m[12] to m[14]. The builders start from a default
 * Mat4, the value isIdentity() compares with, and fill in only the entries that differ. The two
 * types compose in opposite order: a.concat(b) applies a first, while a * b applies b first.
 * fromAffine() and toAffine() link them.
 */
#include "base/Types.h"
#include <algorithm>

namespace engine {

const Vec2 Vec2::ZERO(0, 0);
const Vec2 Vec2::ONE(1, 1);
// Anchors are fractions of width and height with y pointing up, so a top anchor has y = 1.
const Vec2 Vec2::ANCHOR_MIDDLE(0.5f, 0.5f);
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT(0, 0);
const Vec2 Vec2::ANCHOR_TOP_LEFT(0, 1);
const Vec2 Vec2::ANCHOR_BOTTOM_RIGHT(1, 0);
const Vec2 Vec2::ANCHOR_TOP_RIGHT(1, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_LEFT(0, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_RIGHT(1, 0.5f);
const Vec2 Vec2::ANCHOR_MIDDLE_TOP(0.5f, 1);
const Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM(0.5f, 0);
const Size Size::ZERO(0, 0);
const Rect Rect::ZERO(0, 0, 0, 0);
const Color4B Color4B::WHITE(255, 255, 255, 255), Color4B::BLACK(0, 0, 0, 255), Color4B::RED(255, 0, 0, 255),
    Color4B::GREEN(0, 255, 0, 255), Color4B::BLUE(0, 0, 255, 255);
const Color3B Color3B::WHITE(255, 255, 255), Color3B::BLACK(0, 0, 0), Color3B::RED(255, 0, 0),
    Color3B::GREEN(0, 255, 0), Color3B::BLUE(0, 0, 255), Color3B::YELLOW(255, 255, 0), Color3B::GRAY(166, 166, 166);
const Color4F Color4F::WHITE(1, 1, 1, 1), Color4F::BLACK(0, 0, 0, 1);
const AffineTransform AffineTransform::IDENTITY{};

// Spans both rectangles and the gap between them: (0, 0, 2, 2) with (5, 1, 1, 4) gives (0, 0, 6,
// 5). An empty rectangle still counts by its position.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX()), minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX()), maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Gives the upright box around the four moved corners, since a rotated rectangle is no longer
// upright. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes (0, 0, 2, 1) to (-1, 0, 1, 2).
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minX = std::min(minX, q.x); maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y); maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// Applies this transform, then t. Moving by 10 in x and then scaling by 2 gives tx = 10 * 2 = 20;
// the other way round tx stays 10.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c, a * t.b + b * t.d, c * t.a + d * t.c, c * t.b + d * t.d,
            tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::inverted() const {
    float det = a * d - b * c;
    // A transform that flattens the plane has no inverse; the caller gets the identity with no
    // sign of failure.
    if (det == 0) return IDENTITY;
    float id = 1.0f / det;
    // For a scale of 2 with tx = 10, det is 4, the new a is 0.25 * 2 = 0.5 and the new tx is 0.25
    // * (-2 * 10) = -5, which undoes 2x + 10.
    return {id * d, -id * b, -id * c, id * a, id * (c * ty - d * tx), id * (b * tx - a * ty)};
}

Mat4 Mat4::translation(float x, float y, float z) {
    Mat4 r;
    r.m[12] = x; r.m[13] = y; r.m[14] = z;
    return r;
}

Mat4 Mat4::scale(float x, float y, float z) {
    Mat4 r;
    r.m[0] = x; r.m[5] = y; r.m[10] = z;
    return r;
}

// Angles of the three rotations are in radians, unlike the field of view in perspective(). A
// positive quarter turn here takes +y to +z.
Mat4 Mat4::rotationX(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[5] = c; r.m[6] = s; r.m[9] = -s; r.m[10] = c;
    return r;
}

// The signs sit opposite to the other two rotations, so that a positive quarter turn takes +z to
// +x.
Mat4 Mat4::rotationY(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0] = c; r.m[2] = -s; r.m[8] = s; r.m[10] = c;
    return r;
}

// A positive quarter turn takes +x to +y.
Mat4 Mat4::rotationZ(float a) {
    Mat4 r;
    float c = std::cos(a), s = std::sin(a);
    r.m[0] = c; r.m[1] = s; r.m[4] = -s; r.m[5] = c;
    return r;
}

// Maps the box to -1..1 on each axis, with z = -n going to -1 and z = -f to 1. For l = 0 and rt =
// 800, m[0] is 1/400 and m[12] is -1, so x = 800 lands on 1. Opposite edges must differ, or the
// divisions are by zero.
Mat4 Mat4::orthographic(float l, float rt, float b, float t, float n, float f) {
    Mat4 r;
    r.m[0] = 2 / (rt - l);
    r.m[5] = 2 / (t - b);
    r.m[10] = -2 / (f - n);
    r.m[12] = -(rt + l) / (rt - l);
    r.m[13] = -(t + b) / (t - b);
    r.m[14] = -(f + n) / (f - n);
    return r;
}

// fovY is the full vertical angle in degrees: 90 gives t = 1. aspect must not be 0, and n and f
// must differ.
Mat4 Mat4::perspective(float fovY, float aspect, float n, float f) {
    Mat4 r;
    float t = 1.0f / std::tan(degreesToRadians(fovY) / 2);
    r.m[0] = t / aspect; r.m[5] = t;
    // m[11] = -1 with m[15] = 0 makes w equal to -z, so dividing by w shrinks distant points.
    // After that division z = -n gives -1 and z = -f gives 1.
    r.m[10] = (f + n) / (n - f); r.m[11] = -1;
    r.m[14] = 2 * f * n / (n - f); r.m[15] = 0;
    return r;
}

Mat4 Mat4::lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
    Vec3 fwd = target - eye;
    float fl = fwd.length();
    // With eye and target at the same place there is no direction to scale, so the view falls back
    // to looking down -z.
    fwd = fl > 0 ? fwd * (1 / fl) : Vec3(0, 0, -1);
    Vec3 side = fwd.cross(up);
    float sl = side.length();
    // An up that is zero or parallel to the view direction gives a zero cross product, which could
    // not be normalised.
    side = sl > 0 ? side * (1 / sl) : Vec3(1, 0, 0);
    // The up axis is rebuilt from the other two, so the given up need be neither unit length nor
    // square to the view.
    Vec3 u = side.cross(fwd);
    Mat4 r;
    r.m[0] = side.x; r.m[4] = side.y; r.m[8] = side.z;
    r.m[1] = u.x; r.m[5] = u.y; r.m[9] = u.z;
    r.m[2] = -fwd.x; r.m[6] = -fwd.y; r.m[10] = -fwd.z;
    // Moves the eye to the origin. With the eye at (0, 0, 5) looking at the origin, fwd is (0, 0,
    // -1) and m[14] is -5, so the target ends up 5 in front, on -z.
    r.m[12] = -side.dot(eye); r.m[13] = -u.dot(eye); r.m[14] = fwd.dot(eye);
    return r;
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 r;
    r.m[0] = t.a; r.m[1] = t.b; r.m[4] = t.c; r.m[5] = t.d; r.m[12] = t.tx; r.m[13] = t.ty;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    // The product is built apart from both operands, so assigning it back to either is fine.
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    return r;
}

// Compares exactly, without a tolerance, so a matrix that rounding has moved slightly off the
// identity does not count as one.
bool Mat4::operator==(const Mat4& o) const { return std::equal(m, m + 16, o.m); }
bool Mat4::isIdentity() const { return *this == Mat4(); }

// Builds the transposed cofactors in inv, then divides them by the determinant. out is written
// only on success and after m has been read, so it may point to this matrix.
bool Mat4::inverse(Mat4* out) const {
    const float* a = m;
    float inv[16];
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] + a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] + a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] + a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] - a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] + a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] + a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] - a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] + a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] - a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] - a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] + a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] - a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] + a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expands the determinant from cofactors already computed, pairing a[0] to a[3] with inv[0],
    // inv[4], inv[8] and inv[12].
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    if (det == 0) return false;
    det = 1.0f / det;
    for (int i = 0; i < 16; ++i) out->m[i] = inv[i] * det;
    return true;
}

// Returns a default matrix when there is no inverse; call inverse() where the difference matters.
Mat4 Mat4::getInversed() const {
    Mat4 r;
    if (!inverse(&r)) return Mat4();
    return r;
}

// Takes w as 1 and leaves out the bottom row, so there is no perspective divide. For a projection
// use transformVector() and divide by the resulting w.
Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// With v.w = 0 the translation drops out, which suits directions.
Vec4 Mat4::transformVector(const Vec4& v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w, m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w, m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Keeps the x and y part only; z and the bottom row are lost. A matrix from fromAffine() comes
// back unchanged.
AffineTransform Mat4::toAffine() const { return {m[0], m[1], m[4], m[5], m[12], m[13]}; }

}  // namespace engine
