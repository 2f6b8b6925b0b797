#pragma once
#include "battle/view/MonsterPanelManager.h"

// The panels of the arena opponent's units: the monster panels in arena
// form, whose main panel stands at the arena's controls.
// Least form: its panels are monster panels, so the rival's QB/SQB gauge
// and the arena's own images are not shown yet.
class ArenaPanelManager : public MonsterPanelManager {
public:
    static ArenaPanelManager* create(GameScene* scene) {
        auto* manager = new ArenaPanelManager();
        manager->init();
        manager->initialize(scene);
        manager->autorelease();
        return manager;
    }

private:
    ArenaPanelManager() { _arena = true; }
};
