#pragma once
#include <cstdint>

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

}  // namespace host
