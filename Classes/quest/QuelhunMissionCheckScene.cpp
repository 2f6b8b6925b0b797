#include "quest/QuelhunMissionCheckScene.h"

#include "player/UserState.h"
#include "quest/MissionStartScene.h"

QuelhunMissionCheckScene* QuelhunMissionCheckScene::Create(int backSceneId) {
    return new QuelhunMissionCheckScene(backSceneId);
}

QuelhunMissionCheckScene::QuelhunMissionCheckScene(int backSceneId) {
    setName("QuelhunMissionCheckScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void QuelhunMissionCheckScene::initialize() {
    const int functionType = UserState::shared()->getFunctionType();
    auto* start = new MissionStartScene();
    start->setParam(functionType, functionType, false);
    changeScene(start);
}
