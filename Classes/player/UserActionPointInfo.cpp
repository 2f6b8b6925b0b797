#include "player/UserActionPointInfo.h"

UserActionPointInfoList* UserActionPointInfoList::shared() {
    static UserActionPointInfoList* instance = new UserActionPointInfoList();
    return instance;
}

int UserActionPointInfoList::getPoint(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getPoint() : 0;
}

int UserActionPointInfoList::getMaxPoint(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getMaxPoint() : 0;
}

int UserActionPointInfoList::getPointTimer(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getPointTimer() : 0;
}

int UserActionPointInfoList::getPointRecoverTimer(int type) const {
    const UserActionPointInfo* info = getObject(type);
    return info ? info->getRestTimer() : 0;
}
