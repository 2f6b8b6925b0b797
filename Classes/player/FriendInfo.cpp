#include "player/FriendInfo.h"

FriendInfoList* FriendInfoList::shared() {
    static FriendInfoList* instance = new FriendInfoList();
    return instance;
}

void FriendInfoList::addObject(FriendInfo* record) {
    if (!record) return;
    record->autorelease();
    if (record->getUserID().empty()) return;
    _records.pushBack(record);
}

FriendInfo* FriendInfoList::getObject(int index) const {
    return index >= 0 && index < getCount() ? _records.at(static_cast<size_t>(index)) : nullptr;
}

int FriendInfoList::countType(int type) const {
    int n = 0;
    for (size_t i = 0; i < _records.size(); ++i) {
        if (_records.at(i)->getFriendType() == type) ++n;
    }
    return n;
}
