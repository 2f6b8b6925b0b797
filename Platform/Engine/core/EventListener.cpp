/*
 * Builds the listener kinds for single touches, touch batches and custom events, and tells through
 * checkAvailable whether enough callbacks are set to register one. The create functions return
 * autoreleased objects, so a caller that wants to keep an unregistered listener must retain it.
 * The one-by-one listener also keeps a list of claimed touches and holds one reference on each
 * from claim until releaseClaim or its own destruction.
 */
#include "core/EventListener.h"
#include <algorithm>
#include "core/Touch.h"

namespace engine {

// Touch ids cannot clash with custom event names: the dispatcher keys its
// lists by listener type as well as by id.
const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";
const EventListener::ListenerID EventListenerTouchAllAtOnce::LISTENER_ID = "__touch_all_at_once";

// --- one by one

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    return makeAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne::EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

// Gives back the references on touches still claimed, for example when the listener goes away in
// the middle of a gesture.
EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    for (Touch* t : _claimedTouches) t->release();
}

bool EventListenerTouchOneByOne::checkAvailable() {
    // Without a began callback the listener could never claim anything.
    return static_cast<bool>(onTouchBegan);
}

// Claimed touches, node, priority, paused and registered state are not copied, so the clone starts
// with no touch in progress.
EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    copy->_swallowTouches = _swallowTouches;
    copy->setEnabled(isEnabled());
    return copy;
}

// A repeated claim adds neither an entry nor a reference, so one releaseClaim always undoes it.
void EventListenerTouchOneByOne::claim(Touch* touch) {
    if (hasClaimed(touch)) return;
    touch->retain();
    _claimedTouches.push_back(touch);
}

bool EventListenerTouchOneByOne::releaseClaim(Touch* touch) {
    auto it = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
    if (it == _claimedTouches.end()) return false;
    // Erased before the release, because the release may destroy the touch and the list must not
    // hold a dangling pointer. Returns false, with no release, for a touch that was not claimed.
    _claimedTouches.erase(it);
    touch->release();
    return true;
}

void EventListenerTouchOneByOne::releaseAllClaims() {
    while (!_claimedTouches.empty()) releaseClaim(_claimedTouches.back());
}

bool EventListenerTouchOneByOne::hasClaimed(const Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

// --- all at once

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    return makeAutoreleased<EventListenerTouchAllAtOnce>();
}

EventListenerTouchAllAtOnce::EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE, LISTENER_ID) {}

bool EventListenerTouchAllAtOnce::checkAvailable() {
    // One callback of the four is enough.
    return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::clone() {
    auto* copy = create();
    copy->onTouchesBegan = onTouchesBegan;
    copy->onTouchesMoved = onTouchesMoved;
    copy->onTouchesEnded = onTouchesEnded;
    copy->onTouchesCancelled = onTouchesCancelled;
    copy->setEnabled(isEnabled());
    return copy;
}

// --- custom

EventListenerCustom* EventListenerCustom::create(const std::string& eventName, Callback callback) {
    return makeAutoreleased<EventListenerCustom>(eventName, std::move(callback));
}

EventListenerCustom::EventListenerCustom(const std::string& eventName, Callback callback)
    : EventListener(Type::CUSTOM, eventName), _callback(std::move(callback)) {}

bool EventListenerCustom::checkAvailable() { return static_cast<bool>(_callback); }

EventListenerCustom* EventListenerCustom::clone() {
    // The event name doubles as the listener id, so the clone hears the same events.
    auto* copy = create(getEventName(), _callback);
    copy->setEnabled(isEnabled());
    return copy;
}

}  // namespace engine
