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

// The same at a point of the 640-wide UI (y down): the design is scaled to
// the frame and centred in it, as the view shows it.
inline void tapUiAt(engine::GLView* view, float x, float y) {
    const engine::Size frame = view->getFrameSize();
    const engine::Size design = engine::Director::getInstance()->getWinSize();
    const float sx = view->getScaleX(), sy = view->getScaleY();
    tapFrameAt(view, (frame.width - design.width * sx) / 2 + x * sx, (frame.height - design.height * sy) / 2 + y * sy);
}

// The same at a point of the design's world (y up).
inline void tapDesignAt(engine::GLView* view, const engine::Vec2& world) {
    tapUiAt(view, world.x, engine::Director::getInstance()->getWinSize().height - world.y);
}

}  // namespace host
