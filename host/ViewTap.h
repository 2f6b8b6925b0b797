#pragma once
#include <cstdint>

#include "core/Director.h"
#include "core/GLView.h"

namespace host {

// One touch put down and lifted at a point of the view's frame, in pixels,
// as a finger would.
inline void tapFrameAt(engine::GLView* view, float x, float y) {
    const intptr_t touchId = 0;
    view->handleTouchesBegin(1, &touchId, &x, &y);
    view->handleTouchesEnd(1, &touchId, &x, &y);
}

// The same at the middle of the frame.
inline void tapFrameCentre(engine::GLView* view) {
    tapFrameAt(view, view->getFrameSize().width / 2, view->getFrameSize().height / 2);
}

// The frame pixel of a point of the 640-wide UI (y down): the design is
// scaled to the frame and centred in it, as the view shows it.
inline engine::Vec2 uiToFrame(engine::GLView* view, float x, float y) {
    const engine::Size frame = view->getFrameSize();
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    const float sx = view->getScaleX(), sy = view->getScaleY();
    return engine::Vec2((frame.width - design.width * sx) / 2 + x * sx, (frame.height - design.height * sy) / 2 + y * sy);
}

// The same at a point of the 640-wide UI.
inline void tapUiAt(engine::GLView* view, float x, float y) {
    const engine::Vec2 at = uiToFrame(view, x, y);
    tapFrameAt(view, at.x, at.y);
}

// One step of a touch that lasts frames (a flick, a long press), at a point
// of the 640-wide UI: put down, moved or lifted.
enum class UiTouchStep { DOWN, MOVE, UP };
inline void touchUiAt(engine::GLView* view, intptr_t touchId, UiTouchStep step, float x, float y) {
    engine::Vec2 at = uiToFrame(view, x, y);
    if (step == UiTouchStep::DOWN) view->handleTouchesBegin(1, &touchId, &at.x, &at.y);
    if (step == UiTouchStep::MOVE) view->handleTouchesMove(1, &touchId, &at.x, &at.y);
    if (step == UiTouchStep::UP) view->handleTouchesEnd(1, &touchId, &at.x, &at.y);
}

// Two fingers put down in one event and lifted in one event, at UI points.
inline void twoFingersUiAt(engine::GLView* view, intptr_t firstId, const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 fa = uiToFrame(view, a.x, a.y), fb = uiToFrame(view, b.x, b.y);
    const intptr_t ids[2] = {firstId, firstId + 1};
    const float xs[2] = {fa.x, fb.x}, ys[2] = {fa.y, fb.y};
    view->handleTouchesBegin(2, ids, xs, ys);
    view->handleTouchesEnd(2, ids, xs, ys);
}

// One touch put down at a UI point, moved in even steps to another and
// lifted there, all within one frame: a swipe.
inline void swipeUiAt(engine::GLView* view, const engine::Vec2& from, const engine::Vec2& to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const engine::Vec2 ui = from + (to - from) * (float(i) / float(steps > 0 ? steps : 1));
        touchUiAt(view, 0, i == 0 ? UiTouchStep::DOWN : UiTouchStep::MOVE, ui.x, ui.y);
        if (i == steps) touchUiAt(view, 0, UiTouchStep::UP, ui.x, ui.y);
    }
}

// The same at a point of the design's world (y up).
inline void tapDesignAt(engine::GLView* view, const engine::Vec2& world) {
    tapUiAt(view, world.x, engine::Director::getInstance()->getWinSize().height - world.y);
}

}  // namespace host
