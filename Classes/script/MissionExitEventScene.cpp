#include "script/MissionExitEventScene.h"

#include "scene/SceneUtils.h"

GameScene* MissionExitStepScene::createNextScene() const {
    GameScene* next = _next ? _next() : nullptr;
    return next ? next : SceneUtils::getGameScene(GameScene::HOME_SCENE_ID);
}
