#pragma once
#include "scene/GameScene.h"

// The home screen (scene id 1000), where the start-up road ends.
// Least form: logs its arrival and shows nothing; not yet the home menus,
// header, footer or any request.
class HomeScene : public GameScene {
public:
    static constexpr int SCENE_ID = HOME_SCENE_ID;

    static HomeScene* create();
    HomeScene();

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
    void onInitializeParams(InitializeParams& params) const override;
};
