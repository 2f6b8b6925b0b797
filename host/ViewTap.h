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

// One touch put down at a UI point, moved in even steps to another and
// lifted there, all within one frame: a swipe.
inline void swipeUiAt(engine::GLView* view, const engine::Vec2& from, const engine::Vec2& to, int steps) {
    const intptr_t touchId = 0;
    for (int i = 0; i <= steps; ++i) {
        const engine::Vec2 ui = from + (to - from) * (float(i) / float(steps > 0 ? steps : 1));
        const engine::Vec2 at = uiToFrame(view, ui.x, ui.y);
        float x = at.x, y = at.y;
        if (i == 0) {
            view->handleTouchesBegin(1, &touchId, &x, &y);
        } else {
            view->handleTouchesMove(1, &touchId, &x, &y);
        }
        if (i == steps) view->handleTouchesEnd(1, &touchId, &x, &y);
    }
}

// The same at a point of the design's world (y up).
inline void tapDesignAt(engine::GLView* view, const engine::Vec2& world) {
    tapUiAt(view, world.x, engine::Director::getInstance()->getWinSize().height - world.y);
}

}  // namespace host
