#include "quest/ReinforcementSelectScene.h"

#include "quest/MissionCheckScene.h"

ReinforcementSelectScene* ReinforcementSelectScene::Create(int backSceneId, int partyIndex) {
    return new ReinforcementSelectScene(backSceneId, partyIndex);
}

ReinforcementSelectScene::ReinforcementSelectScene(int backSceneId, int partyIndex) : _partyIndex(partyIndex) {
    setName("ReinforcementSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void ReinforcementSelectScene::initialize() { changeScene(MissionCheckScene::Create(SCENE_ID)); }
