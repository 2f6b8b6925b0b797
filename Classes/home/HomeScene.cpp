#include "home/HomeScene.h"

#include "base/Log.h"

// Scenes autorelease themselves when built.
HomeScene* HomeScene::create() { return new HomeScene(); }

HomeScene::HomeScene() {
    setName("HomeScene");
    setMySceneID(SCENE_ID);
}

void HomeScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 0;
    params.footerMode = 0;
}

void HomeScene::initialize() { ENGINE_LOGI("HomeScene", "arrived at the home scene (scene id %d)", SCENE_ID); }
