#pragma once
#include "base/Ref.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleUnit.h"

class EnemyParty;
class MonsterPanelManager;

// The enemy side: the base of the monster, rival, scarecrow and editor
// sides. Its panels are the monster side's; here there are none.
class EnemyPartyList : public BattlePartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return false; }
    virtual void createPanelManager() {}
    virtual void addPanel(int) {}
    virtual bool isPanelErasing() { return false; }
    // The party at index 0 as an enemy party, whatever the active index says.
    EnemyParty* getActiveParty() const;
    // Null past the end or for a party of another kind.
    EnemyParty* getEnemyParty(int index) const;
    // Over all parties: the first unit with that monster id or group order,
    // the last with that monster id; null when none.
    BattleUnit* getBattleUnitWithMonsterID(int monsterID) const;
    BattleUnit* getBattleUnitWithMonsterGroupOrder(int order) const;
    BattleUnit* getBattleUnitWithMonsterIDRev(int monsterID) const;
};

// The monster side of a mission, with the monsters' panels.
class MonsterPartyList : public EnemyPartyList {
public:
    ~MonsterPartyList() override;
    // A panel manager on the battle scene with a panel for every unit, the
    // main panel on the first party's first unit.
    void createPanelManager() override;
    // The panels of the party at index (a party added during the wave).
    void addPanel(int index) override;
    bool isPanelErasing() override;
    BattleParty* getMonsterParty(int index) const { return getBattleParty(index); }
    MonsterPanelManager* getMonsterPanelManager() const { return _panelManager; }
    // Retained; the old one is released.
    void setMonsterPanelManager(MonsterPanelManager* manager);

private:
    void createPanels(BattleParty* party);

    MonsterPanelManager* _panelManager = nullptr;
};

// Automatically acting support units.
// Least form: a side of plain parties that acts with the side of the turn.
class AutoPartyList : public BattlePartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override { return true; }
    bool isPlayer() override { return false; }
    bool isEndTurn(int) const { return BattlePartyList::isEndTurn(); }
    bool isDefaultPosition(int) const { return BattlePartyList::isDefaultPosition(); }
    using BattlePartyList::isDefaultPosition;
    using BattlePartyList::isEndTurn;
};
