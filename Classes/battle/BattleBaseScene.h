#pragma once
#include "scene/GameScene.h"

class BattleUnit;
class LayoutControl;

// The base of the battle host screens (mission, arena). It hides the header
// and footer, binds the battle's archive groups, loads its sheets and
// layouts, takes the battle mode from the mission being played and hands
// every classified touch to the derived host; its destruction clears the
// battle-wide lists and switches so the next screen starts clean. It makes
// no battle manager: the host calls initialize() first in its own, then
// builds and steps its manager.
class BaseBattleScene : public GameScene {
public:
    BaseBattleScene();
    ~BaseBattleScene() override;

    // --- the loading stages: no request, no download, no loading screen
    void initConnect() override;
    void downloadFiles() override;
    void loadFiles() override;
    void onInitializeParams(InitializeParams& params) const override;
    void initialize() override;
    void initSubHeader() override {}
    // Every control is cached by its name: battle code finds rectangles so.
    void setLayoutControl(LayoutControl* control) override;
    void onSceneVisible() override { GameScene::onSceneVisible(); }
    void onSceneInvisible() override {}
    void updateEvent() override {}

    // --- touches: the framework's bookkeeping first, then the host
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // Always false, so a still finger is offered again on every frame.
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // --- what every host supplies
    // Writes the suspend record of the running battle; true when stored.
    virtual bool encodeSuspendData() = 0;
    virtual void touchBeganChild(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchMovedChild(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchEndedChild(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchEnded2Child(engine::Touch* touch, engine::Event* event) = 0;
    // Repeats every frame while the finger stays still.
    virtual void touchLongChild(engine::Touch* touch, engine::Event* event) = 0;
    virtual void touchCancelledChild(engine::Touch* touch, engine::Event* event) = 0;

    // --- what a mission battle asks of its host; the base answers neutrally
    virtual void checkBattleScript(BattleUnit*) {}
    virtual bool isTutoTargetEnanble() { return true; }
    virtual void setBgEffectOnTimer(int) {}
    virtual void setBgEffectOffTimer(int) {}
    virtual void changeTurn() {}
    virtual void setMonsterSkillName(BattleUnit*) {}
    virtual bool isLastBattle() { return false; }
    virtual void fadeOutBattleBgm(float) {}

protected:
    // The four loading services initialize() goes through, one call per
    // entry of its lists (a host may watch them).
    virtual void bindGroup(const char* group);
    virtual void loadSheet(const char* plist, const char* texture);
    virtual void loadBattleLayout(const char* path);
    virtual void waitBinds();
};

// The same base under the name the battle manager's side uses.
using BattleBaseScene = BaseBattleScene;
