#include "town/ShopBuyFriendExtScene.h"

ShopBuyFriendExtScene::ShopBuyFriendExtScene() {
    setName("ShopBuyFriendExtScene");
    setMySceneID(SCENE_ID);
}

void ShopBuyFriendExtScene::updateEvent() {
    GameScene::updateEvent();
    if (_left || !isInitialized()) return;
    touchBackPressed();
}

bool ShopBuyFriendExtScene::touchBackPressed() {
    if (_left) return true;
    _left = true;
    changeScene(getBackSceneID());
    return true;
}
