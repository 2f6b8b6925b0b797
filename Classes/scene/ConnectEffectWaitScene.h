#pragma once
#include "scene/GameScene.h"

// Pushed when a screen must wait for the connecting animation to end: pops
// once the animation no longer plays, stopping it. A processing scene, so
// the animation is not stopped for it.
class ConnectEffectWaitScene : public GameScene {
public:
    ConnectEffectWaitScene();

    void initialize() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

private:
    bool _popped = false;
};
