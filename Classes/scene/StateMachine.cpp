/*
 * Runs named states whose changes are requested first and carried out later in update. Requests
 * and events only record the next key; update then runs the exit and enter callbacks and switches
 * keys. An unknown or empty key resolves to an empty state, so the first entry takes the same
 * path.
 */
#include "scene/StateMachine.h"

namespace {
const std::string& emptyText() {
    static const std::string text;
    return text;
}
}  // namespace

StateMachine::State::State() {
    _events.reserve(10);
    _events.max_load_factor(1.0f);
}

const std::string& StateMachine::State::find(const std::string& eventName) const {
    auto it = _events.find(eventName);
    return it == _events.end() ? emptyText() : it->second;
}

StateMachine::StateMachine() {
    _states.reserve(10);
    _states.max_load_factor(1.0f);
}

StateMachine::~StateMachine() { exit(); }

StateMachine::StateConfigure StateMachine::configure(const std::string& key) {
    return StateConfigure(&_states[key]);
}

const StateMachine::State& StateMachine::getState(const std::string& key) const {
    static const State empty;
    auto it = _states.find(key);
    return it == _states.end() ? empty : it->second;
}

void StateMachine::transit(const std::string& key) {
    // A pending request survives this: in A with B pending, transit(A) still leads to B.
    if (key == _currentKey) return;
    _nextKey = key;
}

void StateMachine::fire(const std::string& eventName) {
    if (!isRunning()) return;
    // Copied: the transit below may not outlive a state changed meanwhile.
    const std::string target = getCurrentState().find(eventName);
    if (!target.empty()) transit(target);
}

void StateMachine::update() {
    if (_paused) return;
    getState(_currentKey).onUpdate(*this);
    if (_nextKey.empty()) return;
    const std::string target = _nextKey;
    // Cleared before the callbacks, so a transit they make is kept for the next update.
    _nextKey.clear();
    getState(_currentKey).onExit(*this);
    getState(target).onEnter(*this);
    // Switched after onEnter, so that callback still sees the old key as current.
    _currentKey = target;
}

void StateMachine::exit() {
    if (!isRunning()) return;
    getState(_currentKey).onExit(*this);
    _currentKey.clear();
}
