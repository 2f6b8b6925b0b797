#include "quest/DualPartyEditScene.h"

#include "quest/MissionCheckScene.h"

DualPartyEditScene* DualPartyEditScene::Create(int backSceneId) { return new DualPartyEditScene(backSceneId); }

DualPartyEditScene::DualPartyEditScene(int backSceneId) {
    setName("DualPartyEditScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(backSceneId);
}

void DualPartyEditScene::initialize() { changeScene(MissionCheckScene::Create(SCENE_ID)); }
