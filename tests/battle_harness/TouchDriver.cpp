/*
 * Turns scripted finger steps into calls of the manager's touch handlers. A begin makes a new
 * touch, each later step reuses it, and end or cancel drops it; without a live touch those later
 * steps do nothing. The clock is one static count, so it is shared by all drivers: creating
 * another sets it back to 0, and destroying one removes it from the manager.
 */
#include "TouchDriver.h"

#include "battle/BattleManager.h"
#include "core/Director.h"
#include "core/Touch.h"

namespace battleharness {

int64_t TouchDriver::s_now = 0;

TouchDriver::TouchDriver(BattleManager* manager) : _manager(manager) {
    s_now = 0;
    BattleManager::setTouchClock([] { return s_now; });
}

TouchDriver::~TouchDriver() { BattleManager::setTouchClock(nullptr); }

engine::Touch* TouchDriver::touchAt(const engine::Vec2& at) {
    _last = at;
    _touch->setTouchInfo(1, at, engine::Director::getInstance()->convertToGL(at));
    return _touch.get();
}

void TouchDriver::begin(const engine::Vec2& at) {
    _touch = engine::adoptRef(new engine::Touch());
    _manager->onTouchBegan(touchAt(at), nullptr);
}

void TouchDriver::move(const engine::Vec2& at) {
    if (_touch) _manager->onTouchMoved(touchAt(at), nullptr);
}

void TouchDriver::longPress(int calls) {
    for (int i = 0; i < calls && _touch; ++i) _manager->onTouchLong(_touch.get(), nullptr);
}

void TouchDriver::end(const engine::Vec2& at) {
    if (!_touch) return;
    _manager->onTouchEnded(touchAt(at), nullptr);
    _touch.reset();
}

void TouchDriver::cancel() {
    if (!_touch) return;
    _manager->onTouchCancelled(_touch.get(), nullptr);
    _touch.reset();
}

void TouchDriver::tap(const engine::Vec2& at) {
    begin(at);
    end(at);
}

void TouchDriver::flick(const engine::Vec2& from, float dx, float dy, int64_t micros) {
    begin(from);
    // Time passes before the move, so the move and the end both happen at the later time.
    advance(micros);
    const engine::Vec2 to(from.x + dx, from.y + dy);
    move(to);
    end(to);
}

}  // namespace battleharness
