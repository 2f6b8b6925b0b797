#pragma once
#include "scene/GameScene.h"

// The dimension mission check before a battle (16508).
// Least form: goes on to the mission start with the current function type; does not yet show the party or costs.
class MissionCheckDimentionScene : public GameScene {
public:
    static constexpr int SCENE_ID = 16508;

    static MissionCheckDimentionScene* Create(int backSceneId);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

private:
    explicit MissionCheckDimentionScene(int backSceneId);
};
