#pragma once
#include "scene/GameScene.h"

// Pushed when a screen must wait for the connecting animation to end: pops
// once the animation no longer plays, stopping it. This form is that
// wait-and-pop only; the processing-scene flag it sets comes with the game
// scene's flag.
class ConnectEffectWaitScene : public GameScene {
public:
    ConnectEffectWaitScene();

    void initialize() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

private:
    bool _popped = false;
};
