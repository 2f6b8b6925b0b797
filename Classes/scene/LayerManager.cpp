/*
 * Builds the set of numbered layers and finds them by index. init has to run before a lookup can
 * succeed; get answers a bad number with null, and getLayer turns that null into an exception.
 */
#include "scene/LayerManager.h"

#include <stdexcept>
#include <string>

#include "scene/CommonUtils.h"

LayerManager* LayerManager::getInstance() {
    static LayerManager* instance = new LayerManager();
    return instance;
}

void LayerManager::init(int count) {
    // A repeated init lets go of the old layers, so pointers fetched earlier should be looked up
    // again.
    _layers.clear();
    if (count < 0) count = 0;
    const engine::Vec2 offset(getOffsetX(), getOffsetY());
    for (int i = 0; i < count; ++i) {
        auto* layer = new GameLayer(i);  // the pool holds this reference
        layer->initialize();
        layer->setBaseOffset(i == LAYER_STATUS_BAR ? engine::Vec2() : offset);
        layer->setPosition(layer->getBaseOffset());
        _layers.pushBack(layer);
    }
}

GameLayer* LayerManager::get(int id) const {
    if (id < 0 || static_cast<size_t>(id) >= _layers.size()) return nullptr;
    return _layers.at(static_cast<size_t>(id));
}

GameLayer* LayerManager::getLayer(int id) const {
    GameLayer* layer = get(id);
    if (!layer) throw std::out_of_range("LayerManager::getLayer: no layer " + std::to_string(id));
    return layer;
}

void LayerManager::resetScrollState() {
    for (GameLayer* layer : _layers) layer->resetScrollState();
}

float LayerManager::getOffsetX() const {
    // A screen 768 wide gives (768 - 640) / 2 = 64, the margin to the left of the UI.
    return static_cast<float>((CommonUtils::getScreenWidth() - CommonUtils::kGameCanvasWidth) / 2);
}

float LayerManager::getOffsetY() const {
    return static_cast<float>(-((CommonUtils::getScreenHeight() - CommonUtils::getGameCanvasHeight()) / 2));
}
