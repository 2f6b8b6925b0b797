#pragma once
#include "scene/GameScene.h"

// The helper choice of a mission's party (13000).
// Least form: stores no helper and goes on to the mission check; does not yet list, group or filter helpers.
class ReinforcementSelectScene : public GameScene {
public:
    static constexpr int SCENE_ID = 13000;

    // back: the screen the helper choice returns to; partyIndex: the party choosing.
    static ReinforcementSelectScene* Create(int backSceneId, int partyIndex);

    void initialize() override;
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    int getPartyIndex() const { return _partyIndex; }

private:
    ReinforcementSelectScene(int backSceneId, int partyIndex);

    int _partyIndex;
};
