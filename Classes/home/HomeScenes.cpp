#include "home/HomeScenes.h"

#include "home/HomeScene.h"
#include "scene/SceneUtils.h"

void registerHomeScenes() {
    SceneUtils::registerGameScene(HomeScene::SCENE_ID, [](int) -> GameScene* { return HomeScene::create(); });
}
