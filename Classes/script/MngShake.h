#pragma once
#include "base/RefVector.h"
#include "script/ShakeRepeat.h"

// The running shakes of a stage or a character, at most one in use.
class CMngShake {
public:
    ~CMngShake() { End(); }
    // The running shake glides home (a soft end) and the new one runs.
    void Set(ShakeRepeat* shake) {
        for (ShakeRepeat* running : _shakes) running->setEnd(false);
        _shakes.clear();
        if (shake) _shakes.pushBack(shake);
    }
    // The running shake ends at once: its target back at the base, the
    // shake off its parent; then the list is emptied.
    void End() {
        for (ShakeRepeat* shake : _shakes) shake->setEnd(true);
        _shakes.clear();
    }
    void clear() { End(); }
    size_t getCount() const { return _shakes.size(); }
    ShakeRepeat* getRunning() const { return _shakes.empty() ? nullptr : _shakes.at(0); }

private:
    engine::RefVector<ShakeRepeat> _shakes;
};
