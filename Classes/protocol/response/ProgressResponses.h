#pragma once
#include "master/MstTable.h"
#include "player/ScheduleInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/ResponseData.h"

// Shared part of the readers below: a new record at each record's first
// member, each known member into its field through the reader's key table,
// the record committed with the last member (or dropped if the group ends
// before it).
template <class R>
class RecordResponse : public BaseResponse {
public:
    RecordResponse() = default;
    explicit RecordResponse(int mode) : BaseResponse(mode) {}
    ~RecordResponse() override { drop(); }

    int readParam(int, int fieldIndex, const std::string& key, const std::string& value, bool isLast) override {
        if (fieldIndex == 0 || !_current) {
            drop();
            _current = new R();
        }
        fields().apply(*_current, key, value);
        if (isLast) {
            R* record = _current;
            _current = nullptr;
            commit(record);
        }
        return 1;
    }

protected:
    virtual const MstFieldTable<R>& fields() const = 0;
    // Receives the reader's reference to the record.
    virtual void commit(R* record) = 0;

private:
    void drop() {
        if (_current) _current->release();
        _current = nullptr;
    }
    R* _current = nullptr;
};

// "BGd1mj2h" (mode 0) and "T1b5MvcU" (mode 1): the player's switch groups.
// Both merge: a record replaces its group, groups not sent stay. Afterwards
// an open hero-meets-heroine home becomes the home type.
class UserSwitchInfoResponse : public RecordResponse<UserSwitchInfo> {
public:
    UserSwitchInfoResponse() = default;
    explicit UserSwitchInfoResponse(int mode) : RecordResponse(mode) {}
    void onReadStarted() override;
    void onReadFinished() override;

    // The group id as the server sends it, a double ("4294967296.000000"),
    // truncated to 64 bits; out of range held at the nearest limit.
    static long long groupIDFromText(const std::string& text);

protected:
    const MstFieldTable<UserSwitchInfo>& fields() const override;
    void commit(UserSwitchInfo* record) override;
};

// "3DUCks9K": the opening windows, replacing the list; the list's clock
// starts when the group starts.
class ScheduleInfoResponse : public RecordResponse<ScheduleInfo> {
public:
    ScheduleInfoResponse() = default;
    explicit ScheduleInfoResponse(int mode) : RecordResponse(mode) {}
    void onReadStarted() override;

protected:
    const MstFieldTable<ScheduleInfo>& fields() const override;
    void commit(ScheduleInfo* record) override;
};

// "CihCiL05": the read notices per year; mode 0 replaces the list.
class UserNoticeInfoResponse : public RecordResponse<UserNoticeInfo> {
public:
    UserNoticeInfoResponse() = default;
    explicit UserNoticeInfoResponse(int mode) : RecordResponse(mode) {}
    void onReadStarted() override;

protected:
    const MstFieldTable<UserNoticeInfo>& fields() const override;
    void commit(UserNoticeInfo* record) override;
};
