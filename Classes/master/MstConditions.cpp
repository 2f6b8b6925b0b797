/*
 * Keeps the two installed tests in one function-local static, built on first use, so a call during
 * static initialisation still finds them; an empty function falls back to the default answer.
 */
#include "master/MstConditions.h"

#include <utility>

namespace {

struct Conditions {
    MstSwitchConditions::SwitchCondition need;
    MstSwitchConditions::SwitchCondition hide;
};

Conditions& conditions() {
    static Conditions c;
    return c;
}

}  // namespace

void MstSwitchConditions::set(SwitchCondition need, SwitchCondition hide) {
    conditions().need = std::move(need);
    conditions().hide = std::move(hide);
}

bool MstSwitchConditions::needHolds(const std::string& condition) {
    const Conditions& c = conditions();
    return c.need ? c.need(condition) : condition.empty();
}

bool MstSwitchConditions::hideHolds(const std::string& condition) {
    const Conditions& c = conditions();
    return c.hide ? c.hide(condition) : false;
}
