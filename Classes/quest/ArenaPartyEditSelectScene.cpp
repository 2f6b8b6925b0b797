/*
 * Passes straight through: the first updateEvent changes to _nextSceneId, and _left stops later
 * calls from repeating it.
 */
#include "quest/ArenaPartyEditSelectScene.h"

// Scenes autorelease themselves when built.
ArenaPartyEditSelectScene::ArenaPartyEditSelectScene() {
    setName("ArenaPartyEditSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(ARENA_TOP_SCENE_ID);
}

void ArenaPartyEditSelectScene::updateEvent() {
    if (_left) return;
    _left = true;
    changeStepScene(_nextSceneId, true, 0);
}
