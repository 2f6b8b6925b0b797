#include "startup/StartupScenes.h"

#include "scene/SceneUtils.h"
#include "scene/StartupScene.h"
#include "startup/InitialDownloadScene.h"
#include "startup/InitializeScene.h"
#include "startup/LoginScene.h"
#include "startup/ProductLogoScene.h"
#include "startup/TitleInfoScene.h"
#include "startup/TitleScene.h"

void registerStartupScenes() {
    SceneUtils::registerGameScene(StartupScene::SCENE_ID,
                                  [](int) -> GameScene* { return new StartupScene(); });
    SceneUtils::registerGameScene(ProductLogoScene::SCENE_ID,
                                  [](int) -> GameScene* { return ProductLogoScene::create(); });
    SceneUtils::registerGameScene(TitleScene::SCENE_ID, [](int) -> GameScene* { return TitleScene::create(); });
    SceneUtils::registerGameScene(InitializeScene::SCENE_ID, [](int) -> GameScene* { return InitializeScene::create(); });
    SceneUtils::registerGameScene(LoginScene::SCENE_ID, [](int) -> GameScene* { return LoginScene::create(); });
    SceneUtils::registerGameScene(InitialDownloadScene::SCENE_ID,
                                  [](int) -> GameScene* { return InitialDownloadScene::create(); });
    SceneUtils::registerGameScene(TitleInfoScene::SCENE_ID, [](int) -> GameScene* { return TitleInfoScene::create(); });
}
