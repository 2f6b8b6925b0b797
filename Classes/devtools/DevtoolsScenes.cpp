#include "devtools/DevtoolsScenes.h"

#include "devtools/LogUtilsDrawScene.h"
#include "scene/SceneUtils.h"

void registerDevtoolsScenes() {
    SceneUtils::registerGameScene(LogUtilsDrawScene::SCENE_ID, [](int) -> GameScene* { return new LogUtilsDrawScene(); });
}
