/*
 * Runs the base helper list with the laboratory's layout and back scene, then moves on to the
 * laboratory's mission check.
 */
#include "quest/LaboratoryReinforcementSelectScene.h"

#include "quest/LaboratoryMissionCheckScene.h"

LaboratoryReinforcementSelectScene::LaboratoryReinforcementSelectScene(int backSceneId, int partyIndex)
    : ReinforcementListBaseScene(partyIndex) {
    setName("LaboratoryReinforcementSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void LaboratoryReinforcementSelectScene::initialize() {
    showFooter(-2, false);
    loadLayout(LAYOUT);
    ReinforcementListBaseScene::initialize();
}

void LaboratoryReinforcementSelectScene::changeNextScene() {
    // Passing 33200 makes this scene the check's back scene, also remembered for later entries
    // with 0.
    changeScene(LaboratoryMissionCheckScene::Create(SCENE_ID));
}
