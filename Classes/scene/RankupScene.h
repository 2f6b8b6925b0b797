#pragma once
#include "scene/GameScene.h"

// Pushed over any screen that enters while a rank-up is owed. The first
// touch pops it and clears the rank-up flag, so the screen below resumes its
// stages. This form shows nothing; the dimmed screen with its text comes
// later.
class RankupScene : public GameScene {
public:
    RankupScene();

    void initialize() override {}
    bool isRankupScene() const override { return true; }
    bool isCheckConnectResult() const override { return false; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    bool _closed = false;
};
