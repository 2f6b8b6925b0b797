#pragma once
#include "scene/GameScene.h"

// The mission check of the Quelhun ranking mode (35020).
// Least form: goes on to the mission start with the current function type; does not yet show the party, orbs or costs.
class QuelhunMissionCheckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 35020;

    static QuelhunMissionCheckScene* Create(int backSceneId);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

private:
    explicit QuelhunMissionCheckScene(int backSceneId);
};
