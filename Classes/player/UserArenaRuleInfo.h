#pragma once
#include <optional>
#include <string>
#include <vector>

#include "master/ArenaMst.h"

class BattleUnit;

// The extra rule the current arena applies to its battles: set when an
// arena battle starts, cleared when its screen goes. It keeps its own copy
// of the rule record, since the next rule group refills the table while the
// battle may still run.
class UserArenaRuleInfo {
public:
    static constexpr int KIND_ELEMENT = 5;  // parameters 0 to 5: the elements it applies to
    static constexpr int KIND_SEX = 6;      // parameters 0 to 2: the sexes it applies to

    static UserArenaRuleInfo* shared();

    // 0 changes nothing. Otherwise keeps the id and looks the rule up; a
    // rule found also replaces the parameters (its parameter text split at
    // ","). An id the table lacks leaves no rule in force.
    void setRule(int ruleId);
    void clear();
    int getRuleID() const { return _ruleID; }
    // The rule in force, null for none.
    const ArenaExtraRuleMst* getRule() const { return _rule ? &*_rule : nullptr; }
    bool isEnable() const { return _rule.has_value(); }

    // Both are defined in battle/UserArenaRuleChecks.cpp: they read the
    // battle context and the unit, and only the battle asks them.
    // True only while an arena battle is played and the rule is of the kind.
    bool checkEnable(int kind) const;
    // checkEnable(kind), and the unit's element among parameters 0 to 5 for
    // kind 5, its sex among parameters 0 to 2 for kind 6; false for any
    // other kind.
    bool checkEnable(BattleUnit* unit, int kind) const;
    // Whether a unit of that element and sex is one the rule of the kind
    // names: what checkEnable asks once the battle has answered.
    bool namesUnit(int kind, int element, int sex) const;

    // Parameter i while a rule is in force and i is inside the list, else "0".
    std::string getParam(int i) const;
    // The rule's image name, empty without a rule.
    std::string getImg() const;

private:
    UserArenaRuleInfo() = default;
    // Whether one of parameters 0 to count - 1 reads as value.
    bool paramsHold(int count, int value) const;

    int _ruleID = 0;
    std::optional<ArenaExtraRuleMst> _rule;
    std::vector<std::string> _paramList;
};
