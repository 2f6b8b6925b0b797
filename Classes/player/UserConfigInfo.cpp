#include "player/UserConfigInfo.h"

UserConfigInfo* UserConfigInfo::shared() {
    static UserConfigInfo* instance = new UserConfigInfo();
    return instance;
}
