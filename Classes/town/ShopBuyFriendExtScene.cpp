/*
 * Binds the common extension screen to the table row for 3320.
 */
#include "town/ShopBuyFriendExtScene.h"

ShopBuyFriendExtScene::ShopBuyFriendExtScene() : ShopBuyExtBaseScene(*shopBuyExtKind(SCENE_ID)) {
    setName("ShopBuyFriendExtScene");
}
