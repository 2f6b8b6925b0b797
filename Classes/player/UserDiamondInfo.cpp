#include "player/UserDiamondInfo.h"

UserDiamondInfoList* UserDiamondInfoList::shared() {
    static UserDiamondInfoList* instance = new UserDiamondInfoList();
    return instance;
}

int UserDiamondInfoList::getDiaCnt() const {
    int sum = 0;
    for (const UserDiamondInfo* info : *this) sum += info->getCount();
    return sum;
}

int UserDiamondInfoList::getFreeDiaCnt() const {
    int sum = 0;
    for (const UserDiamondInfo* info : *this) {
        if (info->getPaidFlg() == 0) sum += info->getCount();
    }
    return sum;
}

int UserDiamondInfoList::getOnerousDiaCnt() const { return getDiaCnt() - getFreeDiaCnt(); }
