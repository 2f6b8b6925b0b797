/*
 * Makes arena panels where the base manager asks for a panel: each is built for a unit, tied to
 * this manager and registered under that unit.
 */
#include "battle/view/ArenaPanelManager.h"

#include "battle/view/ArenaPanel.h"

ArenaPanelManager* ArenaPanelManager::create(GameScene* scene) {
    auto* manager = new ArenaPanelManager();
    manager->init();
    manager->initialize(scene);
    manager->autorelease();
    return manager;
}

void ArenaPanelManager::createPanel(BattleUnit* unit, float x, float y) {
    if (!unit) return;
    ArenaPanel* panel = ArenaPanel::create(unit, x, y, getBattleScene());
    panel->setParent(this);
    addPanel(unit, panel);
}
