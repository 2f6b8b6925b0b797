#pragma once
#include "quest/ReinforcementListBaseScene.h"

// The helper choice of a dimension mission (16507), before its mission check.
class ReinforcementSelectDimentionScene : public ReinforcementListBaseScene {
public:
    static constexpr int SCENE_ID = 16507;
    static constexpr int DIMENTION_LIST_SCENE_ID = 16504;

    // A non-zero back id is remembered for every later entry; 0 reuses it.
    static ReinforcementSelectDimentionScene* Create(int backSceneId, int partyIndex);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }

    void initialize() override;
    void changeNextScene() override;
    // The plain back scene, not the mission list.
    bool touchBackPressed() override { return GameScene::touchBackPressed(); }

private:
    ReinforcementSelectDimentionScene(int backSceneId, int partyIndex);

    static int s_backSceneId;
};
