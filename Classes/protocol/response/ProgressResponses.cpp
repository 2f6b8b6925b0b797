/*
 * Reads switch groups, schedules and read notices into their shared lists. Two readers also act
 * around the reading itself: schedules note the time when it starts, and switches may change the
 * home type once it has finished. Switches are merged by group id, schedules are replaced each
 * time, and notices are replaced only in mode 0.
 */
#include "protocol/response/ProgressResponses.h"

#include <cmath>
#include <limits>

#include "player/UserState.h"
#include "common/CommonUtils.h"

// --- switch groups -------------------------------------------------------

long long UserSwitchInfoResponse::groupIDFromText(const std::string& text) {
    // Goes through a double and clamps, since casting NaN or an out-of-range double to an integer
    // is undefined in C++. "12.9" gives 12 and "1e19" gives the largest long long.
    const double v = toDouble(text);
    // 2^63 exactly; a double at or beyond it has no 64-bit integer.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    // The test includes the limit because the largest long long is 2^63 - 1; the lower test
    // excludes it because -2^63 itself fits.
    if (v >= kLimit) return std::numeric_limits<long long>::max();
    if (v < -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

const RecordStoreKeys<UserSwitchInfo>& UserSwitchInfoResponse::keys() {
    static const RecordStoreKeys<UserSwitchInfo> keys{
        {
            {"1Fx6ugCn", [](UserSwitchInfo& r, const std::string& v) { r.setGroupID(groupIDFromText(v)); }},
            {"03LxzfkX", &UserSwitchInfo::setValue},
        },
        &store_commit::putByKey<UserSwitchInfoList, &UserSwitchInfo::getGroupID>,
        // Only a mode no tag selects empties the groups: replies send what changed.
        [] { UserSwitchInfoList::shared()->removeAllObjects(); },
        store_modes::mode(3),
    };
    return keys;
}

void UserSwitchInfoResponse::onReadFinished() {
    // Must wait until the records are stored, because it asks the whole list, including groups
    // kept from earlier replies. It only ever sets type 3; a closed switch leaves the home type
    // alone.
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) UserState::shared()->setHomeType(3);
}

// --- schedules -----------------------------------------------------------

const RecordStoreKeys<ScheduleInfo>& ScheduleInfoResponse::keys() {
    static const RecordStoreKeys<ScheduleInfo> keys{
        {
            {"UYJk1GR4", &ScheduleInfo::setId},
            {"9Srd6H5c", &ScheduleInfo::setStartDate},
            {"Zp4JG7F3", &ScheduleInfo::setEndDate},
            {"pfR3Yq2t", &ScheduleInfo::setStartSec},
            {"Aj6ncg0f", &ScheduleInfo::setEndSec},
            {"9aLm1IY2", &ScheduleInfo::setScheduleText1},
            {"67iNGCXF", &ScheduleInfo::setScheduleText2},
            {"e8zyc9gV", &ScheduleInfo::setScheduleText3},
        },
        &store_commit::putByKey<ScheduleInfoList, &ScheduleInfo::getId>,
        [] { ScheduleInfoList::shared()->removeAllObjects(); },
        store_modes::all,
    };
    return keys;
}

void ScheduleInfoResponse::onReadStarted() {
    // This override replaces the base step, so the base must be called for its own start work to
    // happen.
    RecordStoreReader::onReadStarted();
    // One time is kept on the list for the whole group, taken before any record is read.
    ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
}

// --- read notices --------------------------------------------------------

const RecordStoreKeys<UserNoticeInfo>& UserNoticeInfoResponse::keys() {
    static const RecordStoreKeys<UserNoticeInfo> keys{
        {
            {"I986MdjX", &UserNoticeInfo::setTargetYear},
            {"T134tP4K", &UserNoticeInfo::setNoticeInfo},
        },
        [](engine::RefPtr<UserNoticeInfo> record) {
            // Passing get() leaves the reader's reference to be released by the RefPtr; detach()
            // here would leave one reference that nobody releases.
            UserNoticeInfoList::shared()->addObject(record.get());  // the list holds its own reference
        },
        [] { UserNoticeInfoList::shared()->removeAllObjects(); },
        store_modes::mode(0),
    };
    return keys;
}
