#pragma once
#include "base/Types.h"

class BattleUnit;

// Helpers of the battle presentation that the units' moves use.
// Least form: the approach points only (beside a single target on the
// attacker's side; the field's middle for several targets).
class BattleUtils {
public:
    static constexpr float MULTI_TARGET_X = 320.0f;
    static constexpr float MULTI_TARGET_Y = 560.0f;

    static engine::Vec2 getMovePositionWithSingleTarget(BattleUnit* attacker, BattleUnit* target);
    static engine::Vec2 getMovePositionWithMultiTarget() { return engine::Vec2(MULTI_TARGET_X, MULTI_TARGET_Y); }
};
