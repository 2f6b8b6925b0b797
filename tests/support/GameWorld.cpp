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

void GameWorld::openSwitch(const char* defineName, int switchId) {
    auto* constant = new DefineMst();
    constant->setName(defineName);
    constant->setValue(std::to_string(switchId));
    DefineMstList::shared()->addObject(defineName, constant);
    auto* definition = new SwitchMst();
    definition->setSwitchID(switchId);
    definition->setSwitchType(switchId);
    definition->setBitIndex(0);
    SwitchMstList::shared()->addObject(switchId, definition);
    auto* group = new UserSwitchInfo();
    group->setGroupID(switchId);
    group->setValue("8");  // the first bit is the highest of the first digit
    UserSwitchInfoList::shared()->addObject(switchId, group);
}

}  // namespace tv2test
