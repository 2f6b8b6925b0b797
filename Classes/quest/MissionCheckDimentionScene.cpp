#include "quest/MissionCheckDimentionScene.h"

#include "player/UserState.h"
#include "quest/MissionStartScene.h"

MissionCheckDimentionScene* MissionCheckDimentionScene::Create(int backSceneId) { return new MissionCheckDimentionScene(backSceneId); }

MissionCheckDimentionScene::MissionCheckDimentionScene(int backSceneId) {
    setName("MissionCheckDimentionScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void MissionCheckDimentionScene::initialize() {
    const int functionType = UserState::shared()->getFunctionType();
    auto* start = new MissionStartScene();
    start->setParam(functionType, functionType, false);
    changeScene(start);
}
