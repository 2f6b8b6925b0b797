#pragma once
#include "base/Ref.h"
#include "battle/BattlePartyList.h"
#include "battle/BattleUnit.h"
#include "battle/view/MonsterPanelManager.h"

class EnemyParty;
class RivalParty;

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
    // Asked every frame: answered without a cast to the monster side.
    MonsterPanelManager* getMonsterPanelManager() const override { return nullptr; }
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
    MonsterPanelManager* getMonsterPanelManager() const override { return _panelManager.get(); }
    // Retained; the old one is released.
    void setMonsterPanelManager(MonsterPanelManager* manager);

private:
    void createPanels(BattleParty* party);

    engine::RefPtr<MonsterPanelManager> _panelManager;
};

// The automatic parties beside the main sides: they never hold a turn of
// their own; the manager asks them whether those of the running side are done.
class AutoPartyList : public BattlePartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override { return false; }
    bool isPlayer() override { return false; }
    // Parties that are game over hold nothing.
    bool isEndTurn(int side) const;
    bool isDefaultPosition(int side) const;
    // Some party fights on the player's side.
    bool isPartyPlayer() const;
    using BattlePartyList::isDefaultPosition;
    using BattlePartyList::isEndTurn;
};

// The opponent of an arena battle.
class RivalPartyList : public EnemyPartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return false; }
    void addPanel(int) override {}
    bool isEnableXqb() const { return false; }
    // The party at index 0 as a rival party; null for another kind.
    RivalParty* getActiveParty() const;
};
