/*
 * Hands out two separate account objects, the current one and the transfer's, and passes each user
 * id set on to CommonUtils.
 */
#include "player/UserInfo.h"

#include "common/CommonUtils.h"

UserInfo* UserInfo::shared() {
    static UserInfo* instance = new UserInfo();
    return instance;
}

void UserInfo::setUserID(const std::string& v) {
    _userID = v;
    CommonUtils::setSmartBeatUserID(v);
}

void UserInfo::clear() {
    *this = UserInfo();
}

NewUserInfo* NewUserInfo::shared() {
    static NewUserInfo* instance = new NewUserInfo();
    return instance;
}
