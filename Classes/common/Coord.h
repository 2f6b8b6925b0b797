#pragma once
#include "base/Types.h"
#include "common/Screen.h"

// Points between the UI space (origin top left, y down) and the engine's
// space (origin bottom left, y up). Only y changes, so each conversion is
// its own inverse; x and z pass through.
class Coord {
public:
    Coord() = delete;

    template <class V>
    static V coord_swap(const V& point) {
        V out = point;
        out.y = Screen::UIViewHeight() - point.y;
        return out;
    }

    static engine::Vec2 UItoCCS(const engine::Vec2& point) { return coord_swap(point); }
    static engine::Vec2 CCStoUI(const engine::Vec2& point) { return coord_swap(point); }
    static engine::Vec3 UItoCCS(const engine::Vec3& point) { return coord_swap(point); }
    static engine::Vec3 CCStoUI(const engine::Vec3& point) { return coord_swap(point); }
};
