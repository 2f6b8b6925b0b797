/*
 * Any shop type other than 90 gets the Zod list's id 3410, and the back key leaves for scene 3000
 * just once.
 */
#include "town/ShopItemListScene.h"

ShopItemListScene::ShopItemListScene(int shopType) : GameScene(LayerManager::LAYER_SUB_HEADER), _shopType(shopType) {
    setName("ShopItemListScene");
    setMySceneID(shopType == DIA_SHOP_TYPE ? DIA_SCENE_ID : ZOD_SCENE_ID);
    setBackSceneID(SHOP_TOP_SCENE_ID);
}

bool ShopItemListScene::touchBackPressed() {
    if (_left) return true;
    _left = true;
    playCancelSe();
    changeScene(getBackSceneID());
    return true;
}
