/*
 * Tells an enemy unit which party and list it fights against and lets the AI enter its command.
 * The opponents come from the player list in BattleState, while its own list is reached through
 * its parent party.
 */
#include "battle/EnemyUnit.h"

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"

BattlePartyList* EnemyUnit::getMyPartyList() {
    BattleParty* party = getParentParty();
    return party ? party->getParentPartyList() : nullptr;
}

BattlePartyList* EnemyUnit::getOtherPartyList() { return BattleState::shared()->getPlayerPartyList(); }

BattleParty* EnemyUnit::getOtherParty() {
    BattlePartyList* list = getOtherPartyList();
    if (!list) return nullptr;
    if (list->getCount() > 1) {
        BattleParty* ahead = list->getDirBattleParty(this, true);
        // With several player parties, the one found by direction is taken if someone in it lives,
        // else the first living one by index. If none lives, the list's own choice below decides.
        if (ahead && ahead->getAliveCnt() > 0) return ahead;
        for (int i = 0; i < list->getCount(); ++i) {
            BattleParty* party = list->getBattleParty(i);
            if (party && party->getAliveCnt() > 0) return party;
        }
    }
    return list->getActivePartyForRandom();
}

bool EnemyUnit::isMyTurn() {
    EnemyPartyList* list = BattleState::shared()->getEnemyPartyList();
    return list && list->isMyTurn();
}

void EnemyUnit::checkCmdInput() {
    if (!isMoveBattlePosition()) return;
    BattleManager* manager = getBattleManager();
    if (manager && manager->isArena() && manager->getBattleCompEnd()) return;
    autoCmdInput();
}
