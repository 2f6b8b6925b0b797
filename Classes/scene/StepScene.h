#pragma once
#include "base/Ref.h"
#include "scene/GameScene.h"

// Stands between two screens: it goes on to its next scene, built by the
// scene factory from the next scene id unless a scene was given, behind a
// black fade when asked.
// Least form: goes on to its next scene at once; not yet sending the queued
// requests first.
class StepScene : public GameScene {
public:
    StepScene() { setName("StepScene"); }

    void setNextSceneID(int id) { _nextSceneId = id; }
    int getNextSceneID() const { return _nextSceneId; }
    // Retained until the step goes on.
    void setNextScene(GameScene* scene) { _nextScene = scene; }
    GameScene* getNextScene() const { return _nextScene.get(); }
    void setNextFadeBlack(bool on) { _nextFadeBlack = on; }
    bool isNextFadeBlack() const { return _nextFadeBlack; }

    void initialize() override {}
    bool isStepScene() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    void onEnterScene(StateMachine& machine) override;
    // True once the next scene was handed on (or could not be built).
    bool isStepped() const { return _stepped; }

private:
    void stepToNext();

    int _nextSceneId = SCENE_ID_NONE;
    engine::RefPtr<GameScene> _nextScene;
    bool _nextFadeBlack = false;
    bool _stepped = false;
};
