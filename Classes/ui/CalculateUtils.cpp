/*
 * Answers geometry questions on points, segments and rectangles, and counts decimal digits,
 * without keeping any state. The rectangle and segment test is built on the segment test, which
 * reads the signs of cross products instead of computing a crossing point.
 */
#include "ui/CalculateUtils.h"

#include <cmath>

using engine::Rect;
using engine::Vec2;

namespace {
// The sign tells on which side of u the vector v lies; zero means they are parallel.
float cross(const Vec2& u, const Vec2& v) { return u.x * v.y - u.y * v.x; }
}  // namespace

float CalculateUtils::sqrt(const Vec2& a, const Vec2& b) { return std::hypot(a.x - b.x, a.y - b.y); }

Vec2 CalculateUtils::getAngleLengthPoint(float degrees, float length) {
    const float theta = degrees * static_cast<float>(M_PI) / 180.0f;
    return Vec2(length * std::cos(theta), length * std::sin(theta));
}

Vec2 CalculateUtils::lineCenter(const Vec2& a, const Vec2& b) {
    return Vec2(a.x - (a.x - b.x) / 2, a.y - (a.y - b.y) / 2);
}

bool CalculateUtils::RectAndRect(const Rect& r1, const Rect& r2) {
    return r1.origin.x <= r2.origin.x + r2.size.width && r2.origin.x <= r1.origin.x + r1.size.width &&
           r1.origin.y <= r2.origin.y + r2.size.height && r2.origin.y <= r1.origin.y + r1.size.height;
}

// For (0,0)-(4,4) and (0,4)-(4,0) the products are -16 * 16 and 16 * -16, so they cross. Segments
// on one common line give zeros and return false.
bool CalculateUtils::LineAndLine(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const float s1 = cross(d - c, a - c);
    const float s2 = cross(d - c, b - c);
    if (s1 * s2 > 0) return false;
    const float t1 = cross(b - a, c - a);
    const float t2 = cross(b - a, d - a);
    return t1 * t2 < 0;
}

bool CalculateUtils::LineAndLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    return LineAndLine(Vec2(ax, ay), Vec2(bx, by), Vec2(cx, cy), Vec2(dx, dy));
}

bool CalculateUtils::RectAndLine(const Rect& rect, const Vec2& p, const Vec2& q) {
    const float x = rect.origin.x, y = rect.origin.y, w = rect.size.width, h = rect.size.height;
    // Only p is tested: with p outside and q strictly inside, the segment must cross an edge,
    // which the loop finds.
    if (x <= p.x && p.x <= x + w && y <= p.y && p.y <= y + h) return true;
    const Vec2 corners[] = {Vec2(x, y), Vec2(x + w, y), Vec2(x + w, y + h), Vec2(x, y + h)};
    for (int i = 0; i < 4; ++i) {
        if (LineAndLine(corners[i], corners[(i + 1) % 4], p, q)) return true;
    }
    return false;
}

bool CalculateUtils::RectAndLine(const Vec2& centre, float w, float h, const Vec2& p, const Vec2& q) {
    // A width of 7 gives a half of 3, so the rectangle runs from centre - 3 to centre + 4.
    const float halfW = static_cast<float>(static_cast<int>(w / 2));
    const float halfH = static_cast<float>(static_cast<int>(h / 2));
    return RectAndLine(Rect(centre.x - halfW, centre.y - halfH, w, h), p, q);
}

int CalculateUtils::GetDigit(long long n) {
    // Negated as unsigned because the lowest long long has no positive counterpart.
    unsigned long long v = n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    int digits = 1;
    while (v >= 10) {
        v /= 10;
        ++digits;
    }
    return digits;
}
