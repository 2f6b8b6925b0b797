#include "unit/UnitScenes.h"

#include "scene/SceneUtils.h"
#include "unit/UnitBoxScene.h"
#include "unit/UnitSortScene.h"

void registerUnitScenes() {
    SceneUtils::registerGameScene(UnitBoxScene::SCENE_ID, [](int) -> GameScene* { return UnitBoxScene::create(); });
    SceneUtils::registerGameScene(UnitSortScene::SCENE_ID, [](int) -> GameScene* { return new UnitSortScene(); });
}
