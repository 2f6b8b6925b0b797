#include "battle/minigame/DefenceGames.h"

#include "battle/BattleManager.h"
#include "battle/minigame/BattledefActionCardScene.h"

namespace {

constexpr int kCard = 1;

}  // namespace

void registerDefenceGames() {
    BattleManager::setDefActionGame(kCard, [] { return new BattledefActionCardScene(); });
}

void unregisterDefenceGames() {
    for (int kind : {kCard}) BattleManager::setDefActionGame(kind, nullptr);
}
