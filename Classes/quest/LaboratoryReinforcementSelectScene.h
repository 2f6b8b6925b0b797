#pragma once
#include "quest/ReinforcementListBaseScene.h"

// The laboratory's helper choice (33200), before its mission check: the
// helper list with the base's sort and filter settings.
class LaboratoryReinforcementSelectScene : public ReinforcementListBaseScene {
public:
    static constexpr int SCENE_ID = 33200;
    static constexpr int DEFAULT_BACK_SCENE_ID = 33100;
    static constexpr const char* LAYOUT = "layout/reinforcement/ReinforcementList.csv";

    // The scene factory's form: party 1, back to the laboratory's mission list.
    LaboratoryReinforcementSelectScene() : LaboratoryReinforcementSelectScene(DEFAULT_BACK_SCENE_ID, 1) {}
    LaboratoryReinforcementSelectScene(int backSceneId, int partyIndex);

    void initialize() override;
    void changeNextScene() override;
    // The plain back scene, not the dungeon's mission list.
    bool touchBackPressed() override { return GameScene::touchBackPressed(); }
};
