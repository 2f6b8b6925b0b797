#include "battle/minigame/XQBActionGames.h"

#include "battle/BattleManager.h"
#include "battle/minigame/XQBActionRhythmScene.h"
#include "battle/minigame/XQBActionRushScene.h"
#include "battle/minigame/XQBActionSwordScene.h"

// A new scene sits in the release pool; the battle holds it by pushing it.
void registerXqbActionGames() {
    BattleManager::setMinigameGame(BattleManager::MINIGAME_SWORD, [] { return new XQBActionSwordScene(); });
    BattleManager::setMinigameGame(BattleManager::MINIGAME_RUSH, [] { return new XQBActionRushScene(); });
    BattleManager::setMinigameGame(BattleManager::MINIGAME_RHYTHM, [] { return new XQBActionRhythmScene(); });
}
