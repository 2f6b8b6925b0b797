/*
 * Gives the shared helper list this mode's ids, layout and gauge, and sends the choice on to the
 * mode's mission check, which gets this screen as its back scene.
 */
#include "quest/QuelhunReinforcementSelectScene.h"

#include "quest/QuelhunMissionCheckScene.h"

int QuelhunReinforcementSelectScene::s_backSceneId = LIST_SCENE_ID;

QuelhunReinforcementSelectScene* QuelhunReinforcementSelectScene::Create(int backSceneId, int partyIndex) {
    if (backSceneId != 0) s_backSceneId = backSceneId;
    return new QuelhunReinforcementSelectScene(s_backSceneId, partyIndex);
}

QuelhunReinforcementSelectScene::QuelhunReinforcementSelectScene(int backSceneId, int partyIndex)
    : ReinforcementListBaseScene(partyIndex) {
    setName("QuelhunReinforcementSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    setSortSceneID(SCENE_ID);
    setHeaderActionPointType(ORB_GAUGE_TYPE);
}

void QuelhunReinforcementSelectScene::initialize() {
    showFooter(-2, false);
    // The base initialize places its buttons and rows by the cached layout controls, so the layout
    // has to be loaded before it runs.
    loadLayout(LAYOUT);
    ReinforcementListBaseScene::initialize();
}

void QuelhunReinforcementSelectScene::changeNextScene() { changeScene(QuelhunMissionCheckScene::Create(SCENE_ID)); }
