#pragma once
#include "scene/GameSceneGen.h"

// The first screen (scene id 1). In this form it only initialises; the
// maker's logo, the saved volumes and the way on to the product logos come
// later.
class StartupScene : public GameSceneGen {
public:
    static constexpr int SCENE_ID = 1;

    StartupScene();

    bool isCheckConnectResult() const override { return false; }

protected:
    void onInitialize() override;
};
