#pragma once
#include <cmath>

#include "base/Types.h"

// How far a finger may stray from where it went down, in design points on
// either axis, and still tap. Past it the touch is a drag, however slowly it
// got there: the way is measured from the start, never step by step. Every
// tap-or-drag decision of the game reads this one number.
inline constexpr float TOUCH_SLOP = 8.0f;

inline bool isPastTouchSlop(const engine::Vec2& start, const engine::Vec2& now) {
    return std::fabs(now.x - start.x) > TOUCH_SLOP || std::fabs(now.y - start.y) > TOUCH_SLOP;
}
