#include "scene/OptionBaseScene.h"

#include "ui/GameLayer.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

void OptionBaseScene::setParam(int baseLayer, float subHeaderX, float subHeaderY, bool keepLowerLayers) {
    _baseLayer = baseLayer;
    _subHeaderX = subHeaderX;
    _subHeaderY = subHeaderY;
    _keepLowerLayers = keepLowerLayers;
    setLayerID();
}

void OptionBaseScene::setLayerID() {
    _maskLayer = _baseLayer + 1;
    _windowsLayer = _baseLayer + 2;
    _scrollLayer = _baseLayer + 5;
}

void OptionBaseScene::clearWindow() { clearLayer(_baseLayer + 1, _baseLayer + 5); }

void OptionBaseScene::initialize() {
    loadSpriteFrame(SPRITE_PLIST, SPRITE_PNG);
    _totalWindowHeight = 0;
    drawIndividualOptionInfo();
    addPageScroll();
}

void OptionBaseScene::addPageScroll() {
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* clip = getCacheLayout("clip_area");
    if (!scroll || !bar || !clip) return;
    if (static_cast<float>(_totalWindowHeight) <= scroll->rect.size.height) return;
    // The scroll widens the clip to the whole screen width itself.
    LayerScrollCreater::CreateScroll(getLayer(_windowsLayer), getLayer(_scrollLayer), scroll->rect, bar->rect,
                                     clip->rect, _totalWindowHeight);
}
