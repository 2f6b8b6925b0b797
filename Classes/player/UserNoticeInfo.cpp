#include "player/UserNoticeInfo.h"

#include "common/CommonUtils.h"

UserNoticeInfoList* UserNoticeInfoList::shared() {
    static UserNoticeInfoList* instance = new UserNoticeInfoList();
    return instance;
}

void UserNoticeInfoList::addObject(UserNoticeInfo* record) {
    if (!record) return;
    record->retain();
    _records.push_back(record);
}

void UserNoticeInfoList::updateObject(UserNoticeInfo* record) {
    if (!record) return;
    for (UserNoticeInfo*& held : _records) {
        if (held->getTargetYear() != record->getTargetYear()) continue;
        record->retain();  // before the release: the record may be the held one
        held->release();
        held = record;
        return;
    }
    addObject(record);
}

UserNoticeInfo* UserNoticeInfoList::getObjectWithTargetYear(int year) const {
    for (UserNoticeInfo* record : _records) {
        if (record->getTargetYear() == year) return record;
    }
    return nullptr;
}

bool UserNoticeInfoList::isValidWithTargetYear(int year, int n) const {
    const UserNoticeInfo* record = getObjectWithTargetYear(year);
    if (!record || record->getNoticeInfo().empty()) return false;
    return CommonUtils::getSwitchInfoBitFlag(record->getNoticeInfo(), n);
}

std::vector<UserNoticeInfo*> UserNoticeInfoList::getUserNoticeInfoList() const {
    for (UserNoticeInfo* record : _records) record->retain();
    return _records;
}

void UserNoticeInfoList::removeAllObjects() {
    std::vector<UserNoticeInfo*> old;
    old.swap(_records);
    for (UserNoticeInfo* record : old) record->release();
}
