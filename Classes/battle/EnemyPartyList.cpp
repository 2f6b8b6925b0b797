/*
 * Finds parties and units on the enemy side and combines the answers of several parties into one
 * for the whole list. The party getters cast what the base list stores, so a party of another kind
 * comes back as null. The monster list also holds the panel manager: createPanelManager fills it
 * from the parties already present, and addPanel extends it for a later one.
 */
#include "battle/EnemyPartyList.h"

#include "battle/AutoParty.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/EnemyParty.h"
#include "battle/RivalParty.h"
#include "battle/view/MonsterPanelManager.h"

EnemyParty* EnemyPartyList::getActiveParty() const { return dynamic_cast<EnemyParty*>(getBattleParty(0)); }

EnemyParty* EnemyPartyList::getEnemyParty(int index) const {
    return dynamic_cast<EnemyParty*>(getBattleParty(index));
}

BattleUnit* EnemyPartyList::getBattleUnitWithMonsterID(int monsterID) const {
    for (BattleUnit* unit : getBattleUnitList())
        if (unit->getMstID() == monsterID) return unit;
    return nullptr;
}

BattleUnit* EnemyPartyList::getBattleUnitWithMonsterGroupOrder(int order) const {
    for (BattleUnit* unit : getBattleUnitList())
        if (unit->getGroupOrder() == order) return unit;
    return nullptr;
}

// The walk has no early return, so the last match wins: with monster ids 5, 7, 5, asking for 5
// gives the third unit, where getBattleUnitWithMonsterID gives the first.
BattleUnit* EnemyPartyList::getBattleUnitWithMonsterIDRev(int monsterID) const {
    BattleUnit* last = nullptr;
    for (BattleUnit* unit : getBattleUnitList())
        if (unit->getMstID() == monsterID) last = unit;
    return last;
}

// --- the monster side

MonsterPartyList::~MonsterPartyList() { setMonsterPanelManager(nullptr); }

void MonsterPartyList::setMonsterPanelManager(MonsterPanelManager* manager) { _panelManager = manager; }

void MonsterPartyList::createPanelManager() {
    // The manager has to be in place before the loop, because createPanels uses _panelManager
    // without testing it.
    setMonsterPanelManager(MonsterPanelManager::create(getBattleScene()));
    for (int i = 0; i < getCount(); ++i) createPanels(getBattleParty(i));
    BattleParty* first = getBattleParty(0);
    _panelManager->setMainPanelAtObject(first ? first->getBattleUnit(0) : nullptr);
    _panelManager->updatePanelPosiotion();
}

void MonsterPartyList::addPanel(int index) {
    BattleParty* party = getBattleParty(index);
    // Without a manager no panel is made; this test is what lets createPanels go without one of
    // its own.
    if (!party || !_panelManager) return;
    createPanels(party);
    _panelManager->updatePanelPosiotion();
}

void MonsterPartyList::createPanels(BattleParty* party) {
    if (!party) return;
    // The mini HP bar starts where the unit stands; it follows the unit
    // once its entry ends.
    for (BattleUnit* unit : party->getBattleUnitList())
        if (unit) _panelManager->createPanel(unit, engine::Vec2(unit->getX(), unit->getY()));
}

bool MonsterPartyList::isPanelErasing() { return _panelManager && _panelManager->isErasing(); }

// --- the arena opponent

bool RivalPartyList::isMyTurn() { return BattleState::shared()->isMyTurn(2); }

RivalParty* RivalPartyList::getActiveParty() const { return dynamic_cast<RivalParty*>(getBattleParty(0)); }

// --- the automatic parties

bool AutoPartyList::isEndTurn(int side) const {
    for (int i = 0; i < getCount(); ++i) {
        auto* party = dynamic_cast<AutoParty*>(getBattleParty(i));
        // A party that is game over cannot hold up the turn, and a list with no automatic party
        // answers true.
        if (party && !party->isPartyGameOver() && !party->isEndTurn(side)) return false;
    }
    return true;
}

bool AutoPartyList::isDefaultPosition(int side) const {
    for (int i = 0; i < getCount(); ++i) {
        auto* party = dynamic_cast<AutoParty*>(getBattleParty(i));
        // Unlike isEndTurn, this asks a party even when it is game over.
        if (party && !party->isDefaultPosition(side)) return false;
    }
    return true;
}

bool AutoPartyList::isPartyPlayer() const {
    for (int i = 0; i < getCount(); ++i) {
        auto* party = dynamic_cast<AutoParty*>(getBattleParty(i));
        if (party && party->getPartyType() == AutoParty::TYPE_PLAYER_SIDE) return true;
    }
    return false;
}
