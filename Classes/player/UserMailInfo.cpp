#include "player/UserMailInfo.h"

void UserMailInfo::setReceiveType(int type) {
    if (_receiveType >= 0 && _receiveType != type) _prevReceiveType = _receiveType;
    _receiveType = type;
}

UserMailInfoList* UserMailInfoList::shared() {
    static UserMailInfoList* instance = new UserMailInfoList();
    return instance;
}

UserMailInfo* UserMailInfoList::getObjectWithMailID(uint64_t id) const {
    for (UserMailInfo* mail : *this) {
        if (mail->getMailID() == id) return mail;
    }
    return nullptr;
}
