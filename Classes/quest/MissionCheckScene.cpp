#include "quest/MissionCheckScene.h"

#include "player/UserState.h"
#include "quest/MissionStartScene.h"

MissionCheckScene* MissionCheckScene::Create(int backSceneId) { return new MissionCheckScene(backSceneId); }

MissionCheckScene::MissionCheckScene(int backSceneId) {
    setName("MissionCheckScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void MissionCheckScene::initialize() {
    const int functionType = UserState::shared()->getFunctionType();
    auto* start = new MissionStartScene();
    start->setParam(functionType, functionType, false);
    changeScene(start);
}
