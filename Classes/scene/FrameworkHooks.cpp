/*
 * Keeps a single set of replaceable calls. A filled slot is called; an empty one falls back to the
 * aspect type kept here, for example type 3 is odd and draws the status bar.
 */
#include "scene/FrameworkHooks.h"

FrameworkHooks& FrameworkHooks::shared() {
    static FrameworkHooks* instance = new FrameworkHooks();
    return *instance;
}

void FrameworkHooks::deviceAspectType(int type) {
    _deviceAspectType = type;
    if (setDeviceAspectType) setDeviceAspectType(type);
}

bool FrameworkHooks::drawStatusBar() const {
    if (isDrawStatusBar) return isDrawStatusBar();
    return _deviceAspectType % 2 != 0;
}

void FrameworkHooks::clear() {
    getRankupFlg = nullptr;
    setRankupFlg = nullptr;
    setDeviceAspectType = nullptr;
    isDrawStatusBar = nullptr;
    restoreSavedAccount = nullptr;
    _deviceAspectType = 0;
}
