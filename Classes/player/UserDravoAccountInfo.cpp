/*
 * Builds the one link record on first use and returns it.
 */
#include "player/UserDravoAccountInfo.h"

UserDravoAccountInfo* UserDravoAccountInfo::shared() {
    static UserDravoAccountInfo* instance = new UserDravoAccountInfo();
    return instance;
}
