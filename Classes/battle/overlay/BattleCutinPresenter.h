#pragma once
#include "battle/BattleManager.h"

// Pushes the cut-in overlay a request names over the battle's host: the
// skill, transformation and break cut-ins. False for any other request,
// or without a host.
bool presentBattleCutin(BattleManager& manager, const BattleManager::OverlayRequest& request);
// The skill cut-in's scene id for the factory.
void registerBattleCutinScenes();
