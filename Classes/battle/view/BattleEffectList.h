#pragma once
#include <cstddef>

#include "base/RefVector.h"
#include "battle/view/BattleShakeEffect.h"

// The battle presentation's pending effects.
// Least form: it only holds the shakes added to it; stepping them each
// frame comes with the battle's hit effects.
class BattleEffectList {
public:
    static BattleEffectList* shared();

    // Retained; null is ignored.
    void addObject(BattleShakeEffect* effect);
    size_t getCount() const { return _effects.size(); }
    BattleShakeEffect* getObject(size_t index) const {
        return index < _effects.size() ? _effects.at(index) : nullptr;
    }
    void removeAllObjects() { _effects.clear(); }

private:
    BattleEffectList() = default;
    engine::RefVector<BattleShakeEffect> _effects;
};

// Hands the rules' shake texts (GameUtils::createShake) to this list.
// Called once from the launch.
void registerBattleEffects();
