/*
 * Keeps one finger's history: each later update shifts the current points to previous before
 * storing the new ones, so the first delta is zero.
 */
#include "core/Touch.h"

namespace engine {

Touch* Touch::create() { return makeAutoreleased<Touch>(); }

void Touch::setTouchInfo(int id, const Vec2& viewPoint, const Vec2& glPoint) {
    _id = id;
    if (!_started) {
        _started = true;
        _startPoint = _prevPoint = glPoint;
        _startViewPoint = _prevViewPoint = viewPoint;
    } else {
        _prevPoint = _point;
        _prevViewPoint = _viewPoint;
    }
    _point = glPoint;
    _viewPoint = viewPoint;
}

}  // namespace engine
