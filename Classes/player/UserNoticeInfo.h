#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"

// The notices of one year the player has read, as a bit text.
class UserNoticeInfo : public engine::Ref {
public:
    int getTargetYear() const { return _targetYear; }
    void setTargetYear(int v) { _targetYear = v; }
    const std::string& getNoticeInfo() const { return _noticeInfo; }
    void setNoticeInfo(const std::string& v) { _noticeInfo = v; }

private:
    int _targetYear = 0;
    std::string _noticeInfo;
};

// The read-notice texts by year, in reply order. Holds one reference to
// each record.
class UserNoticeInfoList : public engine::Ref {
public:
    static UserNoticeInfoList* shared();
    ~UserNoticeInfoList() override { removeAllObjects(); }

    // Appends, taking a reference of its own.
    void addObject(UserNoticeInfo* record);
    // Replaces the first record of the same year (releasing it), else appends.
    void updateObject(UserNoticeInfo* record);
    UserNoticeInfo* getObjectWithTargetYear(int year) const;
    // The year has a record with a non-empty text whose bit n is set.
    bool isValidWithTargetYear(int year, int n) const;
    // A copy holding its own reference to each record.
    std::vector<engine::RefPtr<UserNoticeInfo>> getUserNoticeInfoList() const;
    void removeAllObjects();
    size_t count() const { return _records.size(); }

private:
    UserNoticeInfoList() = default;
    std::vector<engine::RefPtr<UserNoticeInfo>> _records;
};
