/*
 * Creates the single switch store on first use and returns it.
 */
#include "player/UserDebugInfo.h"

UserDebugInfo* UserDebugInfo::shared() {
    static UserDebugInfo* instance = new UserDebugInfo();
    return instance;
}
