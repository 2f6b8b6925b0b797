#include "GameWorld.h"

#include <string>

#include "app/GameResets.h"
#include "common/ResetRegistry.h"
#include "common/Screen.h"
#include "master/DefineMst.h"
#include "master/SwitchMst.h"
#include "player/UserSwitchInfo.h"
#include "ui/LayerManager.h"

namespace tv2test {

void GameWorld::reset() {
    // Every time: the registry keeps one entry per name, and a case may have
    // replaced or removed one.
    registerGameResets();
    ResetRegistry::resetAll();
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

void openSwitch(const char* defineName, int id) {
    auto* d = new DefineMst();
    d->setName(defineName);
    d->setValue(std::to_string(id));
    DefineMstList::shared()->addObject(defineName, d);
    auto* s = new SwitchMst();
    s->setSwitchID(id);
    s->setSwitchType(id);
    s->setBitIndex(0);
    SwitchMstList::shared()->addObject(id, s);
    auto* g = new UserSwitchInfo();
    g->setGroupID(id);
    g->setValue("8");
    UserSwitchInfoList::shared()->addObject(id, g);
}

}  // namespace tv2test
