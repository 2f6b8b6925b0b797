#include "player/UserState.h"

#include "player/OpeUpdateSwitchInfo.h"

UserState* UserState::shared() {
    static UserState* instance = new UserState();
    return instance;
}

void UserState::clear(const std::string& requestId) {
    if (requestId == "udmD4IZ9") {
        // The switch update request has delivered the opened switches.
        OpeUpdateSwitchInfo::shared()->clear();
    } else if (requestId == "jYFJ2I4r") {
        _selectUserUnitList.clear();
    } else if (requestId == "0gUSE84e" || requestId == "sV3kYN6h") {
        // Class-up of a unit or of arms: the selection is used up.
        _selectUserItemDataList.clear();
        _selectUserUnitList.clear();
    }
}

void UserState::reset() {
    *this = UserState();
}
