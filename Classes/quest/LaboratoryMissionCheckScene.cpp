#include "quest/LaboratoryMissionCheckScene.h"

int LaboratoryMissionCheckScene::s_backSceneId = 0;

LaboratoryMissionCheckScene* LaboratoryMissionCheckScene::Create(int backSceneId) {
    // Unlike the plain check, a new entry keeps the repetition settings.
    if (backSceneId != 0) s_backSceneId = backSceneId;
    return new LaboratoryMissionCheckScene(s_backSceneId);
}

LaboratoryMissionCheckScene::LaboratoryMissionCheckScene(int backSceneId) : MissionCheckScene(backSceneId) {
    setName("LaboratoryMissionCheckScene");
    setMySceneID(SCENE_ID);
}
