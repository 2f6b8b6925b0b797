#include "GameWorld.h"

#include "app/GameResets.h"
#include "common/ResetRegistry.h"
#include "common/Screen.h"
#include "ui/LayerManager.h"

namespace tv2test {

void GameWorld::reset() {
    // Every time: the registry keeps one entry per name, and a case may have
    // replaced or removed one.
    registerGameResets();
    ResetRegistry::resetAll();
}

void GameWorld::resetAll() {
    reset();
    // Last, once nothing that calls them is left.
    uninstallGameHooks();
}

void GameWorld::openLayers(engine::Scene* scene) {
    LayerManager* layers = LayerManager::getInstance();
    layers->init(LayerManager::LAYER_COUNT);
    if (scene) layers->addToScene(scene);
}

void GameWorld::openLayersOnView(engine::Scene* scene) {
    Screen::setWindowSize(0, 0);
    openLayers(scene);
}

void GameWorld::closeLayers() { LayerManager::getInstance()->init(0); }

GameLayer* GameWorld::layer(int id) { return LayerManager::getInstance()->get(id); }

}  // namespace tv2test
