/*
 * Varies the mission check with its own scene id, two more resource groups and another background.
 */
#include "quest/MissionCheckDimentionScene.h"

#include "rules/GameUtils.h"

int MissionCheckDimentionScene::s_BACK_SCENE_ID = 0;

MissionCheckDimentionScene* MissionCheckDimentionScene::Create(int backSceneId) {
    // Zero means the remembered id: Create(15200) followed by Create(0) goes back to 15200 both
    // times.
    if (backSceneId != 0) s_BACK_SCENE_ID = backSceneId;
    return new MissionCheckDimentionScene(s_BACK_SCENE_ID);
}

MissionCheckDimentionScene::MissionCheckDimentionScene(int backSceneId) : MissionCheckScene(backSceneId) {
    setName("MissionCheckDimentionScene");
    setMySceneID(SCENE_ID);
}

void MissionCheckDimentionScene::bindCpk() {
    MissionCheckScene::bindCpk();
    GameUtils::groupBindCpk("effectSS");
    GameUtils::groupBindCpk("dungeon");
}

void MissionCheckDimentionScene::setBackGround() { setBaseLayerDimentionTop(); }
