/*
 * Converts the UI-space destination once, at creation, so the running action works in engine
 * coordinates alone.
 */
#include "ui/GameMoveTo.h"

#include "common/Coord.h"

GameMoveTo* GameMoveTo::createWithPositionUI(float duration, const engine::Vec2& uiDestination) {
    const engine::Vec3 to = Coord::UItoCCS(engine::Vec3(uiDestination.x, uiDestination.y, 0));
    auto* action = new GameMoveTo(duration, engine::Vec2(to.x, to.y));
    action->autorelease();
    return action;
}
