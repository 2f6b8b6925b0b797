#pragma once
// Schedules for the game suites: one opening window, open or closed now.
#include "common/CommonUtils.h"
#include "player/ScheduleInfo.h"

namespace tv2test {

// A schedule read just now, open or already closed.
inline void addSchedule(int id, bool open) {
    ScheduleInfoList::shared()->setReceivedAt(CommonUtils::getNowUnixTime());
    auto* s = new ScheduleInfo();
    s->setId(id);
    s->setStartSec(-100);
    s->setEndSec(open ? 100000 : -10);
    ScheduleInfoList::shared()->addObject(id, s);
}

}  // namespace tv2test
