/*
 * Hands out the one options object and resets it from the same field table that declares it.
 */
#include "player/UserConfigInfo.h"

UserConfigInfo* UserConfigInfo::shared() {
    static UserConfigInfo* instance = new UserConfigInfo();
    return instance;
}

void UserConfigInfo::clear() {
#define TV2_X(name, field, fallback) field = fallback;
    TV2_USER_CONFIG_FIELDS(TV2_X)
#undef TV2_X
}
