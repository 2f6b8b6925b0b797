/*
 * Finds mails by walking the list from the front, replaces one by taking it out and appending the
 * new one, and tracks how the receipt state changes.
 */
#include "player/UserMailInfo.h"

void UserMailInfo::setReceiveType(int type) {
    // The first state set leaves the previous one at -1, so a mail loaded as 2 is not changed.
    // Loaded as 0 and then set to 2, it keeps 0 as previous and isChangeReceiveType turns true.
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

void UserMailInfoList::replaceObject(UserMailInfo* mail) {
    if (!mail) return;
    UserMailInfo* stored = getObjectWithMailID(mail->getMailID());
    // The stored mail itself: the reference addObject takes is the list's
    // own, taken before the removal lets it go.
    engine::RefPtr<UserMailInfo> own(stored == mail ? mail : nullptr);
    if (stored) removeObject(stored);
    addObject(own ? own.detach() : mail);
}

bool UserMailInfoList::isUnReceivedMail() const {
    for (const UserMailInfo* mail : *this) {
        if (!mail->getPresentInfo().empty() && mail->getReceiveType() == 0) return true;
    }
    return false;
}
