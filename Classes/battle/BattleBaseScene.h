#pragma once
#include "scene/GameScene.h"

class LayoutControl;

// The thin base of the battle host screens (mission, arena): the usual
// sub-header layer, no sub-header, no layout control of its own.
class BattleBaseScene : public GameScene {
public:
    BattleBaseScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}

    void initSubHeader() override {}
    virtual void setLayoutControl(LayoutControl*) {}
    // Writes the whole suspend record of the running battle; true when it
    // was stored. The base stores nothing, so it reports false.
    virtual bool encodeSuspendData() { return false; }
};
