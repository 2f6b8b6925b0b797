#pragma once
#include "scene/GameScene.h"

// Tells the player a newer app is required (scene id 40): a notice with the
// server's version message; closing it opens the store page and quits.
// Every touch stops here.
class AppVersionupScene : public GameScene {
public:
    static constexpr int SCENE_ID = 40;

    AppVersionupScene();

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    void noticeOK(int id) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

private:
    bool _shown = false;
};
