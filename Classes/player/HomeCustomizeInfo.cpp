/*
 * Keeps the home screen choices in one shared object whose constructor uses clear() for its
 * defaults.
 */
#include "player/HomeCustomizeInfo.h"

HomeCustomizeInfo* HomeCustomizeInfo::shared() {
    static HomeCustomizeInfo* instance = new HomeCustomizeInfo();
    return instance;
}

// The friend id hash is not reset here and keeps its last value.
void HomeCustomizeInfo::clear() {
    _backUnits = {{1, 0}, {2, 0}};
    _backUserUnits = {{1, "-1"}, {2, "-2"}};
    _unread.clear();
    _displayParty = _displayBanner = _displayBoard = _reelRotate = true;
    _frameColor = 4;
}

void HomeCustomizeInfo::nextFrameColor() {
    // The modulo wraps the top colour: 4 gives 5 % 5 = 0.
    if (_frameColor >= 0 && _frameColor <= 4) _frameColor = (_frameColor + 1) % 5;
}

int HomeCustomizeInfo::getBackUnitID(int homeType) const {
    auto it = _backUnits.find(homeType);
    return it == _backUnits.end() ? 0 : it->second;
}

std::string HomeCustomizeInfo::getBackUserUnitID(int homeType) const {
    auto it = _backUserUnits.find(homeType);
    return it == _backUserUnits.end() ? std::string() : it->second;
}
