#include "scene/StartupScene.h"

#include "base/Log.h"

StartupScene::StartupScene() {
    setName("StartupScene");
    setMySceneID(SCENE_ID);
}

void StartupScene::onInitialize() { ENGINE_LOGI("StartupScene", "initialized (scene id %d)", SCENE_ID); }
