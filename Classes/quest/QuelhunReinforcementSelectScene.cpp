#include "quest/QuelhunReinforcementSelectScene.h"

#include "quest/QuelhunMissionCheckScene.h"

QuelhunReinforcementSelectScene* QuelhunReinforcementSelectScene::Create(int backSceneId, int partyIndex) {
    return new QuelhunReinforcementSelectScene(backSceneId != 0 ? backSceneId : LIST_SCENE_ID, partyIndex);
}

QuelhunReinforcementSelectScene::QuelhunReinforcementSelectScene(int backSceneId, int partyIndex)
    : ReinforcementListBaseScene(partyIndex) {
    setName("QuelhunReinforcementSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
    setSortSceneID(SCENE_ID);
}

void QuelhunReinforcementSelectScene::initialize() {
    loadLayout(LAYOUT);
    ReinforcementListBaseScene::initialize();
}

void QuelhunReinforcementSelectScene::changeNextScene() { changeScene(QuelhunMissionCheckScene::Create(SCENE_ID)); }
