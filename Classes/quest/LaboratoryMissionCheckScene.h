#pragma once
#include "scene/GameScene.h"

// The laboratory mission check before a battle (33300).
// Least form: goes on to the mission start with the current function type; does not yet show the party or costs.
class LaboratoryMissionCheckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 33300;

    static LaboratoryMissionCheckScene* Create(int backSceneId);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

private:
    explicit LaboratoryMissionCheckScene(int backSceneId);
};
