#include "player/UserInfo.h"

UserInfo* UserInfo::shared() {
    static UserInfo* instance = new UserInfo();
    return instance;
}

void UserInfo::clear() {
    *this = UserInfo();
}
