#pragma once
#include "scene/GameScene.h"

// Ends the application (scene id 22): a second after it shows, the app
// quits through the Java side. The wait is a scheduled call, so the frame
// loop keeps running meanwhile.
class AppExitScene : public GameScene {
public:
    static constexpr int SCENE_ID = 22;
    static constexpr float QUIT_DELAY = 1.0f;
    static constexpr const char* QUIT_KEY = "AppExitScene::quit";

    AppExitScene() {
        setName("AppExitScene");
        setMySceneID(SCENE_ID);
    }

    void initialize() override {}
    bool isCheckConnectResult() const override { return false; }
    void onSceneVisible() override;
    bool isQuitScheduled() const { return _quitScheduled; }

private:
    bool _quitScheduled = false;
};
