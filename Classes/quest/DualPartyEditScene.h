#pragma once
#include "scene/GameScene.h"

// The editor of a mission fought with two parties (2612).
// Least form: goes on to the mission check; does not yet edit either party.
class DualPartyEditScene : public GameScene {
public:
    static constexpr int SCENE_ID = 2612;

    static DualPartyEditScene* Create(int backSceneId);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }

private:
    explicit DualPartyEditScene(int backSceneId);
};
