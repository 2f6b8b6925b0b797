#include "quest/ArenaPartyEditMainScene.h"

// Scenes autorelease themselves when built.
ArenaPartyEditMainScene::ArenaPartyEditMainScene() {
    setName("ArenaPartyEditMainScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(ARENA_TOP_SCENE_ID);
}

void ArenaPartyEditMainScene::updateEvent() {
    if (_left) return;
    _left = true;
    changeStepScene(_nextSceneId, true, 0);
}
