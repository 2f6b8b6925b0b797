#include "scene/GameSceneGen.h"

#include "scene/LayerManager.h"

void GameSceneGen::initialize() {
    // The work layers: 2 to 70 and 73 to 82 (71 and 72 are the sub-header's).
    LayerManager* layers = LayerManager::getInstance();
    for (int id = 2; id <= 70; ++id) layers->clear(id, true);
    for (int id = 73; id <= 82; ++id) layers->clear(id, true);
    onInitialize();
}
