#include "account/AccountScenes.h"

#include "account/AccountScene.h"
#include "account/DravoAccountLinkScenes.h"
#include "account/DravoAccountTransferScenes.h"
#include "account/ModelChangeIDIssueScene.h"
#include "account/ModelChangeIDTransferScenes.h"
#include "account/TitleTransferCodeScenes.h"
#include "scene/SceneUtils.h"

void registerAccountScenes() {
    SceneUtils::registerGameSceneClass("DravoAccountTransferInputScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountTransferInputScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDTransferInputScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDTransferInputScene::create();
    });
    SceneUtils::registerGameSceneClass("TitleTransferCodeInputScene", [](const SceneEntry&) -> GameScene* {
        return TitleTransferCodeInputScene::create();
    });
    SceneUtils::registerGameSceneClass("TitleTransferCodeConfirmScene", [](const SceneEntry&) -> GameScene* {
        return TitleTransferCodeConfirmScene::create();
    });
    SceneUtils::registerGameSceneClass("TitleTransferCodeRequestScene", [](const SceneEntry&) -> GameScene* {
        return TitleTransferCodeRequestScene::create();
    });
    SceneUtils::registerGameSceneClass("AccountScene", [](const SceneEntry&) -> GameScene* {
        return AccountScene::create();
    });
    SceneUtils::registerGameSceneClass("DravoAccountInputScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountInputScene::create();
    });
    SceneUtils::registerGameSceneClass("DravoAccountConfirmScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountConfirmScene::create();
    });
    SceneUtils::registerGameSceneClass("DravoAccountRequestScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountRequestScene::create();
    });
    SceneUtils::registerGameSceneClass("DravoAccountTransferConfirmScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountTransferConfirmScene::create();
    });
    SceneUtils::registerGameSceneClass("DravoAccountTransferRequestScene", [](const SceneEntry&) -> GameScene* {
        return DravoAccountTransferRequestScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDTransferConfirmScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDTransferConfirmScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDTransferRequestScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDTransferRequestScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDIssueScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDIssueScene::create();
    });
    SceneUtils::registerGameSceneClass("ModelChangeIDIssueRequestScene", [](const SceneEntry&) -> GameScene* {
        return ModelChangeIDIssueRequestScene::create();
    });
}
