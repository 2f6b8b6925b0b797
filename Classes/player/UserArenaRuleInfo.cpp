/*
 * Holds the arena rule in force as a private copy with its parameters split into a list, and tests
 * units against it. Setting and clearing both drop the stamped totals, and the tests read
 * parameters through getParam, which depends on the rule being present.
 */
#include "player/UserArenaRuleInfo.h"

#include "common/CommonUtils.h"
#include "common/TextNumbers.h"
#include "common/TotalsStamp.h"

UserArenaRuleInfo* UserArenaRuleInfo::shared() {
    static UserArenaRuleInfo instance;
    return &instance;
}

void UserArenaRuleInfo::setRule(int ruleId) {
    if (ruleId == 0) return;
    // Done before the lookup, so totals are also invalidated when the id turns out to have no
    // rule.
    totalsstamp::invalidate();
    _ruleID = ruleId;
    const ArenaExtraRuleMst* rule = ArenaExtraRuleMstList::shared()->findInfo(ruleId);
    if (!rule) {
        // The earlier parameters stay in the list, but getParam answers "0" while no rule is held.
        _rule.reset();
        return;
    }
    _rule = *rule;
    _paramList = CommonUtils::split(rule->getParamText(), ",");
}

void UserArenaRuleInfo::clear() {
    totalsstamp::invalidate();
    _ruleID = 0;
    _rule.reset();
    _paramList.clear();
}

bool UserArenaRuleInfo::paramsHold(int count, int value) const {
    for (int i = 0; i < count; ++i) {
        if (text_numbers::readInt(getParam(i)) == value) return true;
    }
    return false;
}

bool UserArenaRuleInfo::namesUnit(int kind, int element, int sex) const {
    if (!_rule || _rule->getRuleKind() != kind) return false;
    // Only the value belonging to the kind is compared; the other argument is ignored.
    if (kind == KIND_ELEMENT) return paramsHold(6, element);
    if (kind == KIND_SEX) return paramsHold(3, sex);
    return false;
}

std::string UserArenaRuleInfo::getParam(int i) const {
    if (!_rule || i < 0 || static_cast<size_t>(i) >= _paramList.size()) return "0";
    return _paramList[static_cast<size_t>(i)];
}

std::string UserArenaRuleInfo::getImg() const { return _rule ? _rule->getImg() : std::string(); }
