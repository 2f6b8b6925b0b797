/*
 * Empties the work layers before the concrete screen builds its content.
 */
#include "scene/GameSceneGen.h"

void GameSceneGen::initialize() {
    clearWorkLayer();
    onInitialize();
}
