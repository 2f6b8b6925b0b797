#pragma once
#include "scene/GameScene.h"

// Shown while a stage waits for file downloads or archive installs. This
// form waits until the file loader and the installer have finished, stays
// 20 more frames, and pops. The progress band, the error notice and the
// retry come later.
class DownloadScene : public GameScene {
public:
    static constexpr int FINISH_FRAMES = 20;

    DownloadScene();

    void setParentScene(GameScene* parent) { _parentScene = parent; }
    void initialize() override {}
    void updateEvent() override;
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    GameScene* _parentScene = nullptr;  // not owned
    bool _finished = false;
    int _popCountdown = 0;
};
