#include "quest/LaboratoryMissionCheckScene.h"

#include "player/UserState.h"
#include "quest/MissionStartScene.h"

LaboratoryMissionCheckScene* LaboratoryMissionCheckScene::Create(int backSceneId) { return new LaboratoryMissionCheckScene(backSceneId); }

LaboratoryMissionCheckScene::LaboratoryMissionCheckScene(int backSceneId) {
    setName("LaboratoryMissionCheckScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void LaboratoryMissionCheckScene::initialize() {
    const int functionType = UserState::shared()->getFunctionType();
    auto* start = new MissionStartScene();
    start->setParam(functionType, functionType, false);
    changeScene(start);
}
