#pragma once
#include "battle/view/MonsterPanelManager.h"

// The panels of the arena opponent's units: arena panels, whose main panel
// stands at the arena's controls.
class ArenaPanelManager : public MonsterPanelManager {
public:
    static ArenaPanelManager* create(GameScene* scene);

    void createPanel(BattleUnit* unit, float x, float y) override;
    using MonsterPanelManager::createPanel;

private:
    ArenaPanelManager() { _arena = true; }
};
