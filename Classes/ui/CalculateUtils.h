#pragma once
#include "base/Types.h"

// Plane geometry the screens share: distances, points at an angle, and
// rectangle and segment tests. Rectangles are origin and size; edges count.
class CalculateUtils {
public:
    CalculateUtils() = delete;

    // The distance between a and b.
    static float sqrt(const engine::Vec2& a, const engine::Vec2& b);
    // (length cos θ, length sin θ) for θ in degrees.
    static engine::Vec2 getAngleLengthPoint(float degrees, float length);
    static engine::Vec2 lineCenter(const engine::Vec2& a, const engine::Vec2& b);
    // Touching rectangles overlap.
    static bool RectAndRect(const engine::Rect& r1, const engine::Rect& r2);
    // Segments a-b and c-d: a segment a-b that only touches the line c-d
    // counts; c or d lying exactly on the line a-b does not.
    static bool LineAndLine(const engine::Vec2& a, const engine::Vec2& b, const engine::Vec2& c,
                            const engine::Vec2& d);
    static bool LineAndLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);
    // p inside the rectangle, or the segment p-q crossing one of its edges.
    static bool RectAndLine(const engine::Rect& rect, const engine::Vec2& p, const engine::Vec2& q);
    // The rectangle of w x h around centre, the halves taken whole.
    static bool RectAndLine(const engine::Vec2& centre, float w, float h, const engine::Vec2& p,
                            const engine::Vec2& q);
    // Decimal digits of n, its sign not counted; 1 for 0.
    static int GetDigit(long long n);
};
