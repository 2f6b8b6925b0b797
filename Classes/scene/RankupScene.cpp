/*
 * Shows the rank-up text over a dimmed screen until the first touch closes it, clearing its two
 * layers both on becoming visible and on leaving.
 */
#include "scene/RankupScene.h"

#include "constants/ColorPalette.h"
#include "player/UserTeamInfo.h"
#include "ui/LayerManager.h"
#include "ui/StringLabel.h"

RankupScene::RankupScene() { setName("RankupScene"); }

void RankupScene::onSceneVisible() {
    GameScene::onSceneVisible();
    removeMask();
    clearLayer(MASK_LAYER, TEXT_LAYER);
}

void RankupScene::initialize() {
    setMask(MASK_LAYER, 180);
    StringLabel* text = StringLabel::set(TEXT_LAYER, getText("RANK_UP"), getScreenWidth() / 2.0f,
                                         getScreenHeight() / 2.0f, COLOR_WHITE, 5, 32);
    if (text) text->enableShadow();
}

void RankupScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(MASK_LAYER, TEXT_LAYER);
}

bool RankupScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    // The scene may still receive touches after asking to be popped; _closed keeps a second one
    // from popping the screen below.
    if (!_closed) {
        _closed = true;
        popScene();
        UserTeamInfo::shared()->setRankupFlg(false);
    }
    return true;
}
