#pragma once
#include "scene/GameScene.h"

class LayoutControl;

// The thin base of the battle host screens (mission, arena): top layer 71,
// no sub-header, no layout control of its own.
class BattleBaseScene : public GameScene {
public:
    BattleBaseScene() : GameScene(SUB_HEADER_LAYER) {}

    void initSubHeader() override {}
    virtual void setLayoutControl(LayoutControl*) {}
    // Writes the whole suspend record of the running battle; true when it
    // was stored. The base stores nothing, so it reports false.
    virtual bool encodeSuspendData() { return false; }
};
