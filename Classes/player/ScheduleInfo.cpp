/*
 * Turns the stored second offsets into time left, by adding the list's read time and subtracting
 * the present Unix time, and judges from that whether a window is open. Both sums rest on the
 * shared list's received time, so it must belong to the same reading as the seconds.
 */
#include "player/ScheduleInfo.h"

#include "common/CommonUtils.h"

// With start 100, read at 1000 and now 1060, 40 seconds remain; the result turns negative once the
// start has passed.
long long ScheduleInfo::getNowStartSec() const {
    return _startSec + ScheduleInfoList::shared()->getReceivedAt() - CommonUtils::getNowUnixTime();
}

long long ScheduleInfo::getNowEndSec() const {
    return _endSec + ScheduleInfoList::shared()->getReceivedAt() - CommonUtils::getNowUnixTime();
}

ScheduleInfoList* ScheduleInfoList::shared() {
    static ScheduleInfoList* instance = new ScheduleInfoList();
    return instance;
}

bool ScheduleInfoList::isOpenEnable(int scheduleID) const {
    if (scheduleID == 0) return true;
    const ScheduleInfo* info = getObject(scheduleID);
    if (!info) return false;
    // The start second counts as open and the end second as closed.
    return info->getNowStartSec() <= 0 && info->getNowEndSec() > 0;
}

bool ScheduleInfoList::isBeforeStartEnable(int scheduleID) const {
    const ScheduleInfo* info = getObject(scheduleID);
    return info && info->isBeforeStartEnable();
}
