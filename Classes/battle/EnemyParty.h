#pragma once
#include <string>
#include <vector>

#include "battle/BattleParty.h"

// The base of every party on the enemy side: the wave's first-strike draw
// and the enemy side's answers to the party questions.
class EnemyParty : public BattleParty {
public:
    EnemyParty() { setDispFieldRectState(2); }

    bool isEnableXqb() override { return false; }
    void updateChild() override {}
    void touchPlayer(BattleUnit*, int) override {}
    void initTurnChild() override {}
    void exitTurnChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return false; }
    std::vector<BattleUnit*> getMyUnitList() override;
    std::vector<BattleUnit*> getOtherUnitList() override;
    // Adds a further group during the wave.
    virtual void addEntry(int groupID) = 0;
    virtual void initialize() {}
    BattleUnit* getEnemyUnit(int index) const { return getBattleUnit(index); }
    // Hit drops "percent:type:item[:rest]" joined by "," (":::" skipped) onto
    // the unit; answers how many entries had fewer than three fields.
    static int addHitDrops(BattleUnit* unit, const std::string& text);

    float getFirstAttackRate() const { return _firstAttackRate; }
    bool isFirstAttack() const { return _firstAttack; }
    bool isFirstAttackMsg() const { return _firstAttackMsg; }

protected:
    float _firstAttackRate = 0;
    bool _firstAttack = false;
    bool _firstAttackMsg = false;
};
