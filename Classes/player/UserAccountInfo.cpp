/*
 * Creates the single shared transfer record when first asked for it.
 */
#include "player/UserAccountInfo.h"

UserAccountInfo* UserAccountInfo::shared() {
    static UserAccountInfo* instance = new UserAccountInfo();
    return instance;
}
