#pragma once
#include <vector>

class PassiveSkillGroupMst;

// Whether an extra-skill group's activation conditions hold for a party
// (unit ids) and its equipment (sphere or item ids). The chaining of the
// conditions is PassiveSkillGroupMst::isActive's; this answers each one by
// its kind: 1 a sphere id held, 2 a held sphere's name read as a number,
// 3 a unit id in the party, 4 a party unit's series; any other kind fails.
// It sits with the rules so that the unit screens and the battle
// (BattleUtils::isEnablePassive) ask the same question.
class PassiveGroupConditions {
public:
    PassiveGroupConditions() = delete;

    // A null group passes.
    static bool isEnablePassive(const PassiveSkillGroupMst* group, const std::vector<int>& unitIds,
                                const std::vector<int>& sphereIds);
};
