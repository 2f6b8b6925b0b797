#include "player/UserActualInfo.h"

UserActualInfoList* UserActualInfoList::shared() {
    static UserActualInfoList* instance = new UserActualInfoList();
    return instance;
}

int UserActualInfoList::getActiveDeckNum(int kind) const {
    const UserActualInfo* info = getObject(kind);
    return info ? info->getActiveDeckNum() : 0;
}

int UserActualInfoList::getActiveItemDeckNum(int kind) const {
    const UserActualInfo* info = getObject(kind);
    return info ? info->getActiveItemDeckNum() : 0;
}
