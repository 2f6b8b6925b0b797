#pragma once
#include "core/Node.h"

// Developer stress tester carried by every scene: while enabled it taps a
// random point of the window once a second (a touch begin and, on the next
// frame, its end, through the engine's view) and marks the point with a
// small blue square that grows and goes.
class CMonkeyTap : public engine::Node {
public:
    static constexpr float TAP_INTERVAL = 1.0f;

    static CMonkeyTap* create();
    bool init() override;
    void update(float dt) override;

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    CMonkeyTap() = default;
    void tap();

    float _interval = TAP_INTERVAL;
    float _elapsed = 0;
    bool _enabled = false;
};
