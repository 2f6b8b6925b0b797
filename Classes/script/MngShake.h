#pragma once
#include "base/RefVector.h"
#include "core/Action.h"
#include "core/Node.h"

// The running shakes of a stage or a character, at most one in use.
// Least form: a retained list of actions that End stops and empties; not yet
// the shake actions themselves, their soft end and the put-back position.
class CMngShake {
public:
    ~CMngShake() { End(); }
    // The running shake is ended and replaced by this one.
    void Set(engine::Action* shake) {
        End();
        if (shake) _shakes.pushBack(shake);
    }
    // Ends the running shake at once, then empties the list.
    void End() {
        for (engine::Action* shake : _shakes) {
            if (engine::Node* target = shake->getTarget()) target->stopAction(shake);
        }
        _shakes.clear();
    }
    void clear() { End(); }
    size_t getCount() const { return _shakes.size(); }

private:
    engine::RefVector<engine::Action> _shakes;
};
