/*
 * Shows a name search view one layer above the base layer and closes on a search, a back event or
 * the Android back key. setParams() has to run before the scene is shown, since the layer ids and
 * the view's text come from it. What onSceneVisible() masks and switches off, onSceneInvisible()
 * gives back.
 */
#include "scene/SearchNameScene.h"

#include "constants/ViewMessages.h"
#include "ui/LayerManager.h"
#include "ui/SearchNameView.h"

void SearchNameScene::setParams(GameScene* parent, int baseLayer, const std::string& text) {
    _parent = parent;
    _baseLayer = baseLayer;
    _text = text;
}

void SearchNameScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_parent) _parent->setSubHeaderMask();
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer, false);
    setMask(_baseLayer, 180);
}

void SearchNameScene::initialize() {
    _view = SearchNameView::create(getLayerID(1), 90, 320, _text);
    addChild(_view);
    addCustomEventListener(VIEW_MSG_SEARCH_NAME_EXE, [this](engine::EventCustom*) {
        // Search and back share this flag, so whichever comes first closes the scene, with one
        // sound and one pop.
        if (_closing) return;
        _closing = true;
        playOkSe();
        popScene();
    });
    addCustomEventListener(VIEW_MSG_SEARCH_NAME_BACK, [this](engine::EventCustom*) { touchBackPressed(); });
}

bool SearchNameScene::touchBackPressed() {
    if (_closing) return true;
    _closing = true;
    playCancelSe();
    popScene();
    return true;
}

void SearchNameScene::onTouchAndroidBackKey() {
    if (!isConnect()) touchBackPressed();
}

void SearchNameScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(getLayerID(1));
    if (_parent) _parent->removeSubHeaderMask();
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer, true);
    removeMask(_baseLayer);
}
