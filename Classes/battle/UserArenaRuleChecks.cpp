// The arena rule's tests that need the battle: declared with the rule in
// player/UserArenaRuleInfo.h, defined here where the battle context and the
// units live (every caller is a battle unit).
#include "player/UserArenaRuleInfo.h"

#include "battle/BattleState.h"
#include "battle/BattleUnit.h"

bool UserArenaRuleInfo::checkEnable(int kind) const {
    const ArenaExtraRuleMst* rule = getRule();
    return rule && BattleState::shared()->isPlayAreana() && rule->getRuleKind() == kind;
}

bool UserArenaRuleInfo::checkEnable(BattleUnit* unit, int kind) const {
    return unit && checkEnable(kind) && namesUnit(kind, unit->getElement(), unit->getSex());
}
