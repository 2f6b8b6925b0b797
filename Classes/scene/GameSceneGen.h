#pragma once
#include "scene/GameScene.h"

// The base of the simple screens: entering clears the work layers and hands
// over to the screen's onInitialize(); no per-frame work and nothing to undo
// when hidden.
class GameSceneGen : public GameScene {
public:
    using GameScene::GameScene;

    void initialize() override;
    void updateEvent() override {}
    void onSceneInvisible() override {}

protected:
    virtual void onInitialize() = 0;
};
