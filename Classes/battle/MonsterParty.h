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
};
