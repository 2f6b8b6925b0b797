/*
 * Holds the one shared repetition record and ties its running flag to device sleep.
 */
#include "player/MissionRepeatConfigInfo.h"

#include "common/CommonUtils.h"

MissionRepeatConfigInfo* MissionRepeatConfigInfo::shared() {
    static MissionRepeatConfigInfo* instance = new MissionRepeatConfigInfo();
    return instance;
}

void MissionRepeatConfigInfo::setAutoRepeatFlg(bool on) {
    _autoRepeat = on;
    CommonUtils::setSleepEnable(!on);
}

void MissionRepeatConfigInfo::clear() {
    // The names are moved out first because the assignment below replaces every member, the name
    // list included.
    std::vector<std::string> names = std::move(_repeatSettingNames);
    *this = MissionRepeatConfigInfo();
    _repeatSettingNames = std::move(names);
}

void MissionRepeatConfigInfo::init() {
    clear();
    CommonUtils::setSleepEnable(true);
}
