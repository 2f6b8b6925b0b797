#include "unit/ArenaUnitEqpSphereScene.h"

#include "player/UserState.h"

// Scenes autorelease themselves when built.
ArenaUnitEqpSphereScene::ArenaUnitEqpSphereScene() {
    setName("ArenaUnitEqpSphereScene");
    setMySceneID(SCENE_ID);
    setHeaderActionPointType(ORB_ACTION_POINT);
    // The arena decks, whoever built the list.
    InitFunctionType(ARENA_FUNCTION_TYPE, ARENA_FUNCTION_TYPE, 0);
}

void ArenaUnitEqpSphereScene::pushScene(GameScene* scene, bool fade) {
    GameScene::pushScene(scene, fade);
    UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}

void ArenaUnitEqpSphereScene::onSceneVisible() {
    // Before the base redraws the list on the way back from a pushed choice:
    // the redraw reads the arena spheres.
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
    UnitEqpSphereScene::onSceneVisible();
    UserState::shared()->setFunctionType(ARENA_FUNCTION_TYPE);
}

void ArenaUnitEqpSphereScene::onSceneInvisible() {
    UnitEqpSphereScene::onSceneInvisible();
    if (isFooterTouched()) UserState::shared()->setFunctionType(NORMAL_FUNCTION_TYPE);
}
