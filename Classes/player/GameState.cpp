/*
 * Keeps two server texts in one process-wide object, emptied together.
 */
#include "player/GameState.h"

GameState* GameState::shared() {
    static GameState* instance = new GameState();
    return instance;
}

void GameState::clear() {
    _maintenanceMessage.clear();
    _serverBaseData.clear();
}
