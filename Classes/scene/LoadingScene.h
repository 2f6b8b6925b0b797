#pragma once
#include "scene/GameScene.h"

// Shown while a stage waits for deferred texture loads: pops once the
// texture loader has loaded everything queued, emptying its queue. This form
// is that wait-and-pop only; it shows nothing.
class LoadingScene : public GameScene {
public:
    LoadingScene();

    void initialize() override;
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

private:
    bool _popped = false;
};
