/*
 * Requests a player update on connecting, then builds the records page. In initialize the page's
 * layout and the trophy tables are loaded before setTrophyList, which draws the list from them.
 */
#include "home/PlayerRecodeScene.h"

#include "protocol/request/PlayerRequests.h"

PlayerRecodeScene::PlayerRecodeScene() {
    setName("PlayerRecodeScene");
    setMySceneID(SCENE_ID);
}

void PlayerRecodeScene::initConnect() {
    setUseConnectScene(true);
    accessPhp(new PlayerUpdateRequest());
}

void PlayerRecodeScene::initialize() {
    clearWorkLayer();
    setLayerActive(LayerManager::LAYER_HEADER, true);
    changeFooterLayerActive(true);
    loadLayout(LAYOUT, 0, 0);
    loadTrophyTables();
    setTrophyList();
}

bool PlayerRecodeScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    PlayerRecodeBaseScene::onTouchBegan(touch, event);
    // The base class has already handled the touch by this point.
    if (isTouchTag(touch, LayerManager::LAYER_SUB_HEADER, BACK_BUTTON_TAG)) {
        playCancelSe();
        changeScene(HOME_SCENE_ID);
    }
    return true;
}
