/*
 * Stores one factory per defence game in BattleManager, so that a scene is built when its factory
 * is called, and clears the same slots again by storing null.
 */
#include "battle/minigame/DefenceGames.h"

#include "battle/BattleManager.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionFairyScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "battle/minigame/BattledefActionThunderScene.h"

namespace {

// These numbers are the keys of the factories in BattleManager. A new kind has to go into both
// functions below, or its factory stays in place after unregisterDefenceGames.
constexpr int kCard = 1, kSnake = 2, kPower = 3, kFairy = 4, kThunder = 5;

}  // namespace

void registerDefenceGames() {
    BattleManager::setDefActionGame(kCard, [] { return new BattledefActionCardScene(); });
    BattleManager::setDefActionGame(kSnake, [] { return new BattledefActionSnakeScene(); });
    BattleManager::setDefActionGame(kPower, [] { return new BattledefActionPowerScene(); });
    BattleManager::setDefActionGame(kFairy, [] { return new BattledefActionFairyScene(); });
    BattleManager::setDefActionGame(kThunder, [] { return new BattledefActionThunderScene(); });
}

void unregisterDefenceGames() {
    for (int kind : {kCard, kSnake, kPower, kFairy, kThunder}) BattleManager::setDefActionGame(kind, nullptr);
}
