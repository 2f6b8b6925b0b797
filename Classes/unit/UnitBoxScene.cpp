/*
 * Adds the title, the menu frame and a sell button to the list that UnitListBaseScene builds and
 * runs. The button is created with a tag and no callback, so onTouchEnded has to recognise it by
 * layer and tag.
 */
#include "unit/UnitBoxScene.h"

#include "core/Touch.h"
#include "ui/SpriteButton.h"

// Scenes autorelease themselves when built.
UnitBoxScene::UnitBoxScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitBoxScene");
    setMySceneID(SCENE_ID);
    setIsReadyEvoMark(true);
}

void UnitBoxScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void UnitBoxScene::initSubHeader() { baseSubHeader(getText("UNIT_BOX_TITLE")); }

void UnitBoxScene::initialize() {
    setIsReadyEvoMark(true);
    loadDefaultLayout();
    // Layout and base layer are set up before the base class builds the list.
    GameScene::setBaseLayer();
    UnitListBaseScene::initialize();
    SpriteButton::createWithSpriteFrameName(UI_LAYER, SELL_BUTTON_X, SELL_BUTTON_Y, SELL_BUTTON_TAG,
                                            "btn_square_sub1.png", "btn_square_sub_label_sale.png",
                                            "btn_square_sub2.png", "btn_square_sub_label_sale.png");
}

void UnitBoxScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The list handles the touch first; the sell button is tested afterwards.
    UnitListBaseScene::onTouchEnded(touch, event);
    // Layer and tag must match those given at creation, or the button stops responding. A null
    // touch is skipped.
    if (touch && isTouchTag(touch, UI_LAYER, SELL_BUTTON_TAG)) {
        playOkSe();
        changeScene(SELL_SCENE_ID);
    }
}
