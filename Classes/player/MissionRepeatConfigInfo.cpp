#include "player/MissionRepeatConfigInfo.h"

MissionRepeatConfigInfo* MissionRepeatConfigInfo::shared() {
    static MissionRepeatConfigInfo* instance = new MissionRepeatConfigInfo();
    return instance;
}
