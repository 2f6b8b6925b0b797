#pragma once
#include "battle/BattlePartyList.h"
#include "battle/BattleUnit.h"

// The enemy side.
// Least form: a side of plain parties; panels, waves and reinforcements
// come with the enemy side (isPanelErasing is false).
class EnemyPartyList : public BattlePartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return false; }
    virtual void createPanelManager() {}
    virtual void addPanel(int) {}
    virtual bool isPanelErasing() { return false; }
    // The first unit whose master id is monsterID; null when none.
    BattleUnit* getBattleUnitWithMonsterID(int monsterID) const {
        for (BattleUnit* unit : getBattleUnitList())
            if (unit->getMstID() == monsterID) return unit;
        return nullptr;
    }
};

// The monster side of a mission.
// Least form: an enemy side without its panel manager.
class MonsterPartyList : public EnemyPartyList {};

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
