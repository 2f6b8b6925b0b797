#pragma once
#include <string>
#include <vector>

#include "battle/BattleParty.h"
#include "battle/BattleState.h"

// A mission's party of monsters.
// Least form: a plain enemy party; entryReinforcement makes no unit yet
// (the monster groups and the unit kind come with the enemy side).
class MonsterParty : public BattleParty {
public:
    void entry() override {}
    void updateChild() override {}
    bool isMyTurn() override { return BattleState::shared()->isMyTurn(2); }
    bool isPlayer() override { return false; }
    std::vector<BattleUnit*> getMyUnitList() override { return getBattleUnitList(); }
    std::vector<BattleUnit*> getOtherUnitList() override { return {}; }
    bool isReady() override { return true; }
    void initTurnChild() override {}
    void exitTurnChild() override {}
    // One reinforcement of the group's row at index, placed at (x, y); the
    // new unit, or null.
    virtual BattleUnit* entryReinforcement(const std::string& groupID, int index, float x, float y, bool act) {
        (void)groupID, (void)index, (void)x, (void)y, (void)act;
        return nullptr;
    }
    // Least form: the two calls of a resumed battle are recorded (monster id,
    // position, line; unit and monster id); no unit is made or changed yet.
    struct MonsterCall {
        int monsterID, position, line;
        BattleUnit* unit;
    };
    virtual BattleUnit* entryReinforcementWithMonsterID(int monsterID, int position, int line) {
        _monsterCalls.push_back({monsterID, position, line, nullptr});
        return nullptr;
    }
    virtual void changeMonster(BattleUnit* unit, int monsterID) { _monsterCalls.push_back({monsterID, -1, -1, unit}); }
    const std::vector<MonsterCall>& getMonsterCalls() const { return _monsterCalls; }

private:
    std::vector<MonsterCall> _monsterCalls;
};
