/*
 * Offers one button per row of the extension table and opens the row's scene. The buttons come
 * from matching layout controls against the table, so a new row needs a control of the same name.
 * Opening and going back share _left, which lets only the first of several quick presses change
 * the scene.
 */
#include "town/ShopBuyExtScenes.h"

#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

ShopBuyExtTopScene::ShopBuyExtTopScene() {
    setName("ShopBuyExtTopScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

void ShopBuyExtTopScene::initialize() {
    clearWorkLayer();
    loadLayout(LAYOUT);
}

void ShopBuyExtTopScene::initSubHeader() { setSubHeader(getText("DURIVIZ_SHOP_EXT_TITLE")); }

void ShopBuyExtTopScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    size_t count = 0;
    const ShopBuyExtKind* kinds = shopBuyExtKinds(&count);
    for (size_t i = 0; i < count; ++i) {
        const ShopBuyExtKind& kind = kinds[i];
        if (control->name != kind.topControl) continue;
        // Copied so that the callback holds a plain id, not a reference to the loop's row.
        const int target = kind.sceneId;
        if (SpriteButton::createWithSpriteFrameName(UI_LAYER, control->rect.origin.x, control->rect.origin.y,
                                                    "btn_large1.png", kind.topLabel, "btn_large2.png", kind.topLabel, 0,
                                                    [this, target] { open(target); }))
            ++_buttons;
        return;
    }
}

void ShopBuyExtTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Makes the buttons work again whenever the screen is shown.
    _left = false;
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void ShopBuyExtTopScene::open(int sceneId) {
    if (_left) return;
    _left = true;
    playOkSe();
    changeScene(sceneId);
}

bool ShopBuyExtTopScene::touchBackPressed() {
    // Still reports the key as handled.
    if (_left) return true;
    _left = true;
    playCancelSe();
    changeScene(getBackSceneID());
    return true;
}
