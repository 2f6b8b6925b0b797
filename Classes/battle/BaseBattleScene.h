#pragma once
#include "scene/GameScene.h"

class BattleUnit;
class LayoutControl;

// The thin base of the battle host screens (mission, arena): the usual
// sub-header layer, no sub-header, no layout control of its own. The
// battle managers reach their host through the hooks below; the base
// answers each neutrally.
class BaseBattleScene : public GameScene {
public:
    BaseBattleScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {}

    void initSubHeader() override {}
    virtual void setLayoutControl(LayoutControl*) {}
    // Writes the whole suspend record of the running battle; true when it
    // was stored. The base stores nothing, so it reports false.
    virtual bool encodeSuspendData() { return false; }

    // --- what a mission battle asks of its host
    virtual void checkBattleScript(BattleUnit*) {}
    virtual bool isTutoTargetEnanble() { return true; }
    virtual void setBgEffectOnTimer(int) {}
    virtual void setBgEffectOffTimer(int) {}
    virtual void changeTurn() {}
    virtual void setMonsterSkillName(BattleUnit*) {}
    virtual bool isLastBattle() { return false; }
    virtual void fadeOutBattleBgm(float) {}
};
