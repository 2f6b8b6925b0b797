/*
 * Actions that do their work in a single update call. Run directly, step calls update once and
 * _done blocks further calls until the next start. A Sequence or other composite calls update
 * itself, so the effect has to live there and not in step. The subclasses ignore the progress
 * value and do nothing without a target.
 */
#include "core/ActionInstant.h"
#include "core/Node.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Makes the same object usable again, for example on each round of a Repeat.
    _done = false;
}

void ActionInstant::step(float) {
    if (!_target || _done) return;
    // Set before the work runs: if a callback restarts this action, the flag cleared by
    // startWithTarget stays cleared.
    _done = true;
    update(1.0f);
}

Show* Show::create() { return makeAutoreleased<Show>(); }
void Show::update(float) {
    if (_target) _target->setVisible(true);
}
Show* Show::clone() const { return create(); }
// The reverse is simply the opposite action; it doesn't restore the visibility the node had
// before.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeAutoreleased<Hide>(); }
void Hide::update(float) {
    if (_target) _target->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makeAutoreleased<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    // Depends on the current state, so running it twice brings the original visibility back. That
    // is why its reverse is a plain clone.
    if (_target) _target->setVisible(!_target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

RemoveSelf* RemoveSelf::create(bool cleanup) { return makeAutoreleased<RemoveSelf>(cleanup); }
void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return create(_cleanup); }

Place* Place::create(const Vec2& position) { return makeAutoreleased<Place>(position); }
void Place::update(float) {
    if (_target) _target->setPosition(_position);
}
Place* Place::clone() const { return create(_position); }

CallFunc* CallFunc::create(std::function<void()> fn) { return makeAutoreleased<CallFunc>(std::move(fn)); }
void CallFunc::update(float) {
    if (_target && _fn) _fn();
}
// Copies the std::function, so captured pointers are shared between the copies, not what they
// point to.
CallFunc* CallFunc::clone() const { return create(_fn); }

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) { return makeAutoreleased<CallFuncN>(std::move(fn)); }
void CallFuncN::update(float) {
    if (_target && _fn) _fn(_target);
}
CallFuncN* CallFuncN::clone() const { return create(_fn); }

}  // namespace engine
