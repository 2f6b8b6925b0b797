#pragma once
#include "scene/GameScene.h"

// The first screen (scene id 1). In this form it only initialises; the
// maker's logo, the saved volumes and the way on to the product logos come
// later.
class StartupScene : public GameScene {
public:
    static constexpr int SCENE_ID = 1;

    StartupScene();

    void initialize() override;
    bool isCheckConnectResult() const override { return false; }
};
