#pragma once
#include "battle/view/MonsterPanelManager.h"

// The panels of the arena opponent's units: the monster panels' arena kind,
// which also shows each rival's QB gauge.
// Least form: a recorder like the monster panels ("updateQb <unit name>"
// beside their calls); nothing is drawn.
class ArenaPanelManager : public MonsterPanelManager {
public:
    static ArenaPanelManager* create(GameScene* scene, int panelType) {
        auto* manager = new ArenaPanelManager(scene, panelType);
        manager->autorelease();
        return manager;
    }
    void updateQb(BattleUnit* unit) { record("updateQb", unit, ""); }

private:
    ArenaPanelManager(GameScene* scene, int panelType) : MonsterPanelManager(scene, panelType) {}
};
