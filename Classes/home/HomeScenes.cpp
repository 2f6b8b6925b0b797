#include "home/HomeScenes.h"

#include "home/BattleOptionScene.h"
#include "home/HomeScene.h"
#include "scene/SceneUtils.h"

void registerHomeScenes() {
    SceneUtils::registerGameScene(HomeScene::SCENE_ID, [](int) -> GameScene* { return HomeScene::create(); });
    SceneUtils::registerGameScene(BattleOptionScene::SCENE_ID, [](int) -> GameScene* { return new BattleOptionScene(); });
}
