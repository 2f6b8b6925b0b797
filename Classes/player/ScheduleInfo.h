#pragma once
#include <string>

#include "base/Ref.h"
#include "master/GenericCCMap.h"

// One opening window of time-limited content. Its seconds count from the
// moment the schedule group was read (the list's receivedAt), not from the
// device's idea of the dates, so a wrong device clock cannot open it early.
class ScheduleInfo : public engine::Ref {
public:
    int getId() const { return _id; }
    void setId(int v) { _id = v; }
    const std::string& getStartDate() const { return _startDate; }
    void setStartDate(const std::string& v) { _startDate = v; }
    const std::string& getEndDate() const { return _endDate; }
    void setEndDate(const std::string& v) { _endDate = v; }
    int getStartSec() const { return _startSec; }
    void setStartSec(int v) { _startSec = v; }
    int getEndSec() const { return _endSec; }
    void setEndSec(int v) { _endSec = v; }
    const std::string& getScheduleText1() const { return _scheduleText1; }
    void setScheduleText1(const std::string& v) { _scheduleText1 = v; }
    const std::string& getScheduleText2() const { return _scheduleText2; }
    void setScheduleText2(const std::string& v) { _scheduleText2 = v; }
    const std::string& getScheduleText3() const { return _scheduleText3; }
    void setScheduleText3(const std::string& v) { _scheduleText3 = v; }

    // Seconds from now until the window opens / closes.
    long long getNowStartSec() const;
    long long getNowEndSec() const;
    // Not open yet.
    bool isBeforeStartEnable() const { return getNowStartSec() > 0; }
    // Not closed yet.
    bool isOpenEnable() const { return getNowEndSec() > 0; }

private:
    int _id = 0;
    std::string _startDate;
    std::string _endDate;
    int _startSec = 0;
    int _endSec = 0;
    std::string _scheduleText1;
    std::string _scheduleText2;
    std::string _scheduleText3;
};

// The opening windows by schedule id, and when they were read.
class ScheduleInfoList : public GenericCCMap<int, ScheduleInfo> {
public:
    static ScheduleInfoList* shared();

    // Unix seconds at which the schedule group began to be read.
    long long getReceivedAt() const { return _receivedAt; }
    void setReceivedAt(long long v) { _receivedAt = v; }

    // Id 0 is always open; an unknown id never. Otherwise opened and not closed.
    bool isOpenEnable(int scheduleID) const;
    // Known and not opened yet.
    bool isBeforeStartEnable(int scheduleID) const;

private:
    ScheduleInfoList() = default;
    long long _receivedAt = 0;
};
