#include "player/UserPointInfo.h"

UserPointInfoList* UserPointInfoList::shared() {
    static UserPointInfoList* instance = new UserPointInfoList();
    return instance;
}

UserPointInfo* UserPointInfoList::getObjectWithCommonType(int type, int targetID) const {
    for (UserPointInfo* info : *this) {
        if (info->getCommonType() != type) continue;
        if (targetID <= 0 || info->getTargetID() == targetID) return info;
    }
    return nullptr;
}

int UserPointInfoList::getValue(int type, int targetID) const {
    const UserPointInfo* info = getObjectWithCommonType(type, targetID);
    return info ? info->getValue() : 0;
}
