#pragma once
#include "scene/GameScene.h"

// Shown while a stage waits for deferred texture loads: pops once the
// texture loader has loaded everything queued, emptying its queue.
class LoadingScene : public GameScene {
public:
    LoadingScene();

    void initialize() override;
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }

private:
    bool _popped = false;
};
