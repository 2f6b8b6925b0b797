#include "battle/minigame/DefenceGames.h"

#include "battle/BattleManager.h"
#include "battle/minigame/BattledefActionCardScene.h"
#include "battle/minigame/BattledefActionPowerScene.h"

namespace {

constexpr int kCard = 1, kPower = 3;

}  // namespace

void registerDefenceGames() {
    BattleManager::setDefActionGame(kCard, [] { return new BattledefActionCardScene(); });
    BattleManager::setDefActionGame(kPower, [] { return new BattledefActionPowerScene(); });
}

void unregisterDefenceGames() {
    for (int kind : {kCard, kPower}) BattleManager::setDefActionGame(kind, nullptr);
}
