#include "protocol/response/ProgressResponses.h"

#include <cmath>
#include <limits>

#include "player/UserState.h"
#include "scene/CommonUtils.h"

// --- switch groups -------------------------------------------------------

long long UserSwitchInfoResponse::groupIDFromText(const std::string& text) {
    const double v = toDouble(text);
    // 2^63 exactly; a double at or beyond it has no 64-bit integer.
    constexpr double kLimit = 9223372036854775808.0;
    if (std::isnan(v)) return 0;
    if (v >= kLimit) return std::numeric_limits<long long>::max();
    if (v < -kLimit) return std::numeric_limits<long long>::min();
    return static_cast<long long>(v);
}

const MstFieldTable<UserSwitchInfo>& UserSwitchInfoResponse::fields() const {
    static const MstFieldTable<UserSwitchInfo> table{
        {"1Fx6ugCn", [](UserSwitchInfo& r, const std::string& v) { r.setGroupID(groupIDFromText(v)); }},
        {"03LxzfkX", &UserSwitchInfo::setValue},
    };
    return table;
}

void UserSwitchInfoResponse::commit(UserSwitchInfo* record) {
    UserSwitchInfoList::shared()->addObject(record->getGroupID(), record);  // takes the reference
}

void UserSwitchInfoResponse::onReadStarted() {
    // Only a mode no tag selects empties the groups: replies send what changed.
    if (getUpdateMode() == 3) UserSwitchInfoList::shared()->removeAllObjects();
}

void UserSwitchInfoResponse::onReadFinished() {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) UserState::shared()->setHomeType(3);
}

// --- schedules -----------------------------------------------------------

const MstFieldTable<ScheduleInfo>& ScheduleInfoResponse::fields() const {
    static const MstFieldTable<ScheduleInfo> table{
        {"UYJk1GR4", &ScheduleInfo::setId},
        {"9Srd6H5c", &ScheduleInfo::setStartDate},
        {"Zp4JG7F3", &ScheduleInfo::setEndDate},
        {"pfR3Yq2t", &ScheduleInfo::setStartSec},
        {"Aj6ncg0f", &ScheduleInfo::setEndSec},
        {"9aLm1IY2", &ScheduleInfo::setScheduleText1},
        {"67iNGCXF", &ScheduleInfo::setScheduleText2},
        {"e8zyc9gV", &ScheduleInfo::setScheduleText3},
    };
    return table;
}

void ScheduleInfoResponse::commit(ScheduleInfo* record) {
    ScheduleInfoList::shared()->addObject(record->getId(), record);  // takes the reference
}

void ScheduleInfoResponse::onReadStarted() {
    ScheduleInfoList* list = ScheduleInfoList::shared();
    list->removeAllObjects();
    list->setReceivedAt(CommonUtils::getNowUnixTime());
}

// --- read notices --------------------------------------------------------

const MstFieldTable<UserNoticeInfo>& UserNoticeInfoResponse::fields() const {
    static const MstFieldTable<UserNoticeInfo> table{
        {"I986MdjX", &UserNoticeInfo::setTargetYear},
        {"T134tP4K", &UserNoticeInfo::setNoticeInfo},
    };
    return table;
}

void UserNoticeInfoResponse::commit(UserNoticeInfo* record) {
    UserNoticeInfoList::shared()->addObject(record);
    record->release();  // the list holds its own reference
}

void UserNoticeInfoResponse::onReadStarted() {
    if (getUpdateMode() == 0) UserNoticeInfoList::shared()->removeAllObjects();
}
