#pragma once
#include <string>

class BattleUnit;

// The extra rule the current arena applies to its battles.
// Least form: no rule is ever in force (the arena rule table and the arena
// screens that set it come with the arena); setRule keeps the id only.
class UserArenaRuleInfo {
public:
    static UserArenaRuleInfo* shared() {
        static UserArenaRuleInfo instance;
        return &instance;
    }
    void setRule(int ruleId) {
        if (ruleId != 0) _ruleID = ruleId;
    }
    void clear() { _ruleID = 0; }
    int getRuleID() const { return _ruleID; }
    bool isEnable() const { return false; }
    bool checkEnable(int) const { return false; }
    bool checkEnable(BattleUnit*, int) const { return false; }
    std::string getParam(int) const { return "0"; }

private:
    int _ruleID = 0;
};
