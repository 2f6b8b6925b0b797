#pragma once
#include <functional>
#include <string>

// How the switch conditions of master rows are answered. The master data
// does not know the player: the player's switch store installs both tests at
// launch. Until then a need condition holds only when empty and no hide
// condition holds.
class MstSwitchConditions {
public:
    using SwitchCondition = std::function<bool(const std::string&)>;

    MstSwitchConditions() = delete;

    static void set(SwitchCondition need, SwitchCondition hide);
    static bool needHolds(const std::string& condition);
    static bool hideHolds(const std::string& condition);
    // Offered: hide condition not holding and need condition holding.
    static bool isOffered(const std::string& need, const std::string& hide) {
        return !hideHolds(hide) && needHolds(need);
    }
};
