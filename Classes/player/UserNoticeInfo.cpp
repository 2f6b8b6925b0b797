/*
 * Keeps one process-wide list of per-year bit texts and answers whether a given bit is set for a
 * year. Lookups scan from the front, so when addObject has appended a second record for a year,
 * only the earlier one is found or replaced.
 */
#include "player/UserNoticeInfo.h"

#include "common/CommonUtils.h"

UserNoticeInfoList* UserNoticeInfoList::shared() {
    static UserNoticeInfoList* instance = new UserNoticeInfoList();
    return instance;
}

void UserNoticeInfoList::addObject(UserNoticeInfo* record) {
    if (!record) return;
    _records.emplace_back(record);
}

void UserNoticeInfoList::updateObject(UserNoticeInfo* record) {
    if (!record) return;
    for (engine::RefPtr<UserNoticeInfo>& held : _records) {
        if (held->getTargetYear() != record->getTargetYear()) continue;
        held = record;  // retains before it lets go: the record may be the held one
        return;
    }
    addObject(record);
}

UserNoticeInfo* UserNoticeInfoList::getObjectWithTargetYear(int year) const {
    for (const engine::RefPtr<UserNoticeInfo>& record : _records) {
        if (record->getTargetYear() == year) return record.get();
    }
    return nullptr;
}

bool UserNoticeInfoList::isValidWithTargetYear(int year, int n) const {
    const UserNoticeInfo* record = getObjectWithTargetYear(year);
    // A year without a record and a record with an empty text both read as not set, so the bit
    // helper is given only non-empty texts.
    if (!record || record->getNoticeInfo().empty()) return false;
    return CommonUtils::getSwitchInfoBitFlag(record->getNoticeInfo(), n);
}

std::vector<engine::RefPtr<UserNoticeInfo>> UserNoticeInfoList::getUserNoticeInfoList() const { return _records; }

void UserNoticeInfoList::removeAllObjects() {
    std::vector<engine::RefPtr<UserNoticeInfo>> old;
    old.swap(_records);  // empty before the records go
}
