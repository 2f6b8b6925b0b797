#include "quest/DungeonSelectScene.h"

#include "base/Log.h"
#include "player/UserState.h"
#include "quest/MapEventCheck.h"

int& DungeonSelectScene::rememberedBackSceneID() {
    static int id = 0;
    return id;
}

DungeonSelectScene* DungeonSelectScene::Create(int areaId, int backSceneId) {
    auto* scene = new DungeonSelectScene();
    scene->setName("DungeonSelectScene");
    scene->setMySceneID(SCENE_ID);
    if (backSceneId != 0) rememberedBackSceneID() = backSceneId;
    scene->setBackSceneID(rememberedBackSceneID());
    scene->_areaID = areaId;
    return scene;
}

bool DungeonSelectScene::eventCheck() {
    _eventStarted = false;
    _eventStarted = MapEventCheck::run(this, this, SCENE_ID);
    return _eventStarted;
}

void DungeonSelectScene::initialize() {
    if (eventCheck()) return;
    const int area = _areaID != 0 ? _areaID : UserState::shared()->getLastAreaID();
    ENGINE_LOGI("DungeonSelect", "dungeon map of area %d, back to %d", area, getBackSceneID());
}
