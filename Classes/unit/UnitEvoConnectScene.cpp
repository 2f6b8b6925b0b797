#include "unit/UnitEvoConnectScene.h"

#include "player/MessageState.h"
#include "protocol/request/UnitRequests.h"

// Scenes autorelease themselves when built.
UnitEvoConnectScene::UnitEvoConnectScene() : GameScene(TOP_WORK_LAYER) {
    setName("UnitEvoConnectScene");
    setMySceneID(SCENE_ID);
    setDownloadFilesFlg(false);
    setLoadingFilesFlg(false);
}

// The header's Zod follows the reply.
UnitEvoConnectScene::~UnitEvoConnectScene() { refreshHeader(); }

void UnitEvoConnectScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new UnitEvoRequest());
}

// Once the reply passed; a pending change stops the calls, so this runs once.
void UnitEvoConnectScene::updateEvent() {
    if (isInitialized()) changeScene(PLAY_SCENE_ID);
}

void UnitEvoConnectScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (!isInitialized()) clearWorkLayer();
}

void UnitEvoConnectScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id == MessageState::NOTICE_BACK) changeScene(LIST_SCENE_ID);
}
