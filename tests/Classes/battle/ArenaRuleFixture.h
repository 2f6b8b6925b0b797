#pragma once
// A battle test that puts an arena extra rule in force and plays its units
// in an arena battle or a mission of the test manager.
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleState.h"
#include "master/ArenaMst.h"
#include "player/UserArenaRuleInfo.h"

namespace tv2test {

// The test manager fighting an arena battle.
class ArenaHarnessManager : public battleharness::HarnessManager {
public:
    ArenaHarnessManager() : HarnessManager(battleharness::FightScript()) {}
    bool isMission() override { return false; }
    bool isArena() override { return true; }
};

class ArenaRuleFixture : public GameTestFixture {
protected:
    void TearDown() override {
        UserArenaRuleInfo::shared()->clear();
        BattleState::shared()->setBattleManager(nullptr);
        _managers.clear();
        GameTestFixture::TearDown();
    }
    // Rule 1 of the kind with the parameters, put in force.
    static void ruleInForce(int kind, const std::string& params) {
        ArenaExtraRuleMst rule;
        rule.setRuleID(1);
        rule.setRuleKind(kind);
        rule.setParamText(params);
        ArenaExtraRuleMstList::shared()->clear();
        ArenaExtraRuleMstList::shared()->add(rule);
        UserArenaRuleInfo::shared()->setRule(1);
    }
    // The battle played from now on: an arena battle or a mission.
    void playArena(bool arena) {
        engine::RefPtr<battleharness::HarnessManager> manager =
            arena ? engine::adoptRef<battleharness::HarnessManager>(new ArenaHarnessManager())
                  : engine::adoptRef(new battleharness::HarnessManager(battleharness::FightScript()));
        BattleState::shared()->setBattleManager(manager.get());
        _managers.push_back(manager);
    }

private:
    std::vector<engine::RefPtr<battleharness::HarnessManager>> _managers;
};

}  // namespace tv2test
