#pragma once
#include "core/ActionInterval.h"

// The engine's move-to with its destination given in UI space.
class GameMoveTo : public engine::MoveTo {
public:
    // Handed to the deferred release.
    static GameMoveTo* createWithPositionUI(float duration, const engine::Vec2& uiDestination);

protected:
    GameMoveTo(float duration, const engine::Vec2& destination) : engine::MoveTo(duration, destination) {}
};
