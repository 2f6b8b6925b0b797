#include "devtools/DevtoolsScenes.h"

#include "devtools/DummyHomeScene.h"
#include "devtools/LogUtilsDrawScene.h"
#include "scene/SceneUtils.h"

void registerDevtoolsScenes() {
#ifndef NDEBUG
    // Developer builds only: the menu's entries skip logins and flows.
    SceneUtils::registerGameScene(DummyHomeScene::SCENE_ID, [](int) -> GameScene* { return new DummyHomeScene(); });
    SceneUtils::registerGameScene(LogUtilsDrawScene::SCENE_ID, [](int) -> GameScene* { return new LogUtilsDrawScene(); });
#endif
}
