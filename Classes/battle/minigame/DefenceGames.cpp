#include "battle/minigame/DefenceGames.h"

#include "battle/BattleManager.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"
#include "battle/minigame/BattledefActionSnakeScene.h"

namespace {

constexpr int kCard = 1, kSnake = 2, kPower = 3;

}  // namespace

void registerDefenceGames() {
    BattleManager::setDefActionGame(kCard, [] { return new BattledefActionCardScene(); });
    BattleManager::setDefActionGame(kSnake, [] { return new BattledefActionSnakeScene(); });
    BattleManager::setDefActionGame(kPower, [] { return new BattledefActionPowerScene(); });
}

void unregisterDefenceGames() {
    for (int kind : {kCard, kSnake, kPower}) BattleManager::setDefActionGame(kind, nullptr);
}
