#pragma once
#include "scene/GameScene.h"

// The mission check before a battle (12000): the party, the costs and the start.
// Least form: goes on to the mission start with the current function type; does not yet show the party or costs.
class MissionCheckScene : public GameScene {
public:
    static constexpr int SCENE_ID = 12000;

    static MissionCheckScene* Create(int backSceneId);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

private:
    explicit MissionCheckScene(int backSceneId);
};
