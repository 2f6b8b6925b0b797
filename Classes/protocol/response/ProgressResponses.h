#pragma once
#include "player/ScheduleInfo.h"
#include "player/UserNoticeInfo.h"
#include "player/UserSwitchInfo.h"
#include "protocol/StoreReader.h"

// "BGd1mj2h" (mode 0) and "T1b5MvcU" (mode 1): the player's switch groups.
// Both merge: a record replaces its group, groups not sent stay. Afterwards
// an open hero-meets-heroine home becomes the home type.
class UserSwitchInfoResponse : public RecordStoreReader<UserSwitchInfo> {
public:
    explicit UserSwitchInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserSwitchInfo>& keys();
    void onReadFinished() override;

    // The group id as the server sends it, a double ("4294967296.000000"),
    // truncated to 64 bits; out of range held at the nearest limit.
    static long long groupIDFromText(const std::string& text);
};

// "3DUCks9K": the opening windows, replacing the list; the list's clock
// starts when the group starts.
class ScheduleInfoResponse : public RecordStoreReader<ScheduleInfo> {
public:
    explicit ScheduleInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<ScheduleInfo>& keys();
    void onReadStarted() override;
};

// "CihCiL05": the read notices per year; mode 0 replaces the list.
class UserNoticeInfoResponse : public RecordStoreReader<UserNoticeInfo> {
public:
    explicit UserNoticeInfoResponse(int mode = 0) : RecordStoreReader(keys(), mode) {}
    static const RecordStoreKeys<UserNoticeInfo>& keys();
};
