#pragma once
#include "core/Node.h"

// Whatever stands on the battle field and is depth-sorted every frame
// (units, pending hits, drops, treasure boxes): BattleManager::sort gives
// each its depth from getSortY (larger is in front).
class BattleObject : public engine::Node {
public:
    virtual void stopAction() = 0;
    virtual void reStartAction() = 0;
    virtual float getSortY() { return 0.0f; }
    virtual void setZorder(int) {}
};
