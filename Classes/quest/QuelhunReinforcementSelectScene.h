#pragma once
#include "quest/ReinforcementListBaseScene.h"

// The helper choice of the Quelhun ranking mode (35010), before its check:
// the helper list with its own sort and filter settings and the mode's orb
// gauge in the header.
class QuelhunReinforcementSelectScene : public ReinforcementListBaseScene {
public:
    static constexpr int SCENE_ID = 35010;
    static constexpr int LIST_SCENE_ID = 35000;
    static constexpr int ORB_GAUGE_TYPE = 42;
    static constexpr const char* LAYOUT = "layout/reinforcement/ReinforcementList.csv";

    // A non-zero back id is remembered for every later entry; 0 reuses it
    // (the mode's list until another is given).
    static QuelhunReinforcementSelectScene* Create(int backSceneId, int partyIndex);
    static int getRememberedBackSceneID() { return s_backSceneId; }
    static void setRememberedBackSceneID(int id) { s_backSceneId = id; }

    void initialize() override;
    void changeNextScene() override;
    // The plain back scene, not the dungeon's mission list.
    bool touchBackPressed() override { return GameScene::touchBackPressed(); }

private:
    QuelhunReinforcementSelectScene(int backSceneId, int partyIndex);

    static int s_backSceneId;
};
