#include "account/AccountScenes.h"

#include "account/AccountScene.h"
#include "account/DravoAccountTransferInputScene.h"
#include "account/ModelChangeIDTransferInputScene.h"
#include "scene/SceneUtils.h"

void registerAccountScenes() {
    SceneUtils::registerGameSceneClass("DravoAccountTransferInputScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountTransferInputScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDTransferInputScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDTransferInputScene::create();
    });
    SceneUtils::registerGameSceneClass("AccountScene", [](const SceneEntry&) -> GameScene* {
        return AccountScene::create();
    });
}
