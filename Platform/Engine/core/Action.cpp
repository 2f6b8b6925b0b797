/*
 * Starting records both target pointers; stopping clears the current one but keeps the original.
 */
#include "core/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace engine
