/*
 * Shows the option dialog over a running battle and hands the screen back when it goes: the layers
 * hidden on the first show are made visible again after the options are saved.
 */
#include "home/BattleOptionScene.h"

#include "ui/LayerManager.h"

BattleOptionScene::BattleOptionScene() {
    setName("BattleOptionScene");
    setMySceneID(SCENE_ID);
}

void BattleOptionScene::initialize() {
    clearLayer(CLEARED_LAYER);
    loadLayout(LAYOUT, 0, 0);
    OptionBaseScene::initialize();
}

void BattleOptionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActionList();
    setMask(getMaskLayer(), engine::Rect(0, 0, static_cast<float>(getScreenWidth()),
                                         static_cast<float>(getScreenHeight())));
    setLayerVisible(HIDDEN_LAYER, false);
    if (isInitialized()) return;
    clearLayer(FIRST_SHOW_CLEARED_LAYER);
    // Ends one layer under the dialog: a base layer of 40 hides up to 39.
    if (!isKeepLowerLayers()) setLayerVisible(LayerManager::LAYER_WORK_FIRST, getBaseLayer() - 1, false);
}

void BattleOptionScene::onSceneInvisible() {
    saveOption();
    setLayerVisible(LayerManager::LAYER_WORK_FIRST, getBaseLayer() - 1, true);
    clearWindow();
}

void BattleOptionScene::initSubHeader() {
    setSubHeader(getSubHeaderX(), getSubHeaderY(), getText("MENU_OPTION"), true, false, false);
}

bool BattleOptionScene::touchBackPressed() {
    // A second press is swallowed, so the scene is popped once.
    if (_closed) return true;
    playCancelSe();
    _closed = true;
    popScene();
    return true;
}
