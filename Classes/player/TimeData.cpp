/*
 * Counts a limit down by subtracting the clock time that passed between updates. startTime sets
 * the limit and the first reading, then each upDateTime takes off one capped step.
 */
#include "player/TimeData.h"

#include <algorithm>

#include "common/CommonUtils.h"
#include "common/Talvessa2JNI.h"

double TimeData::now() const { return _clock ? _clock() : callGetNowUnixTimeMill(); }

void TimeData::timeInit() {
    _remainingMs = _limitMs = _lastUpdateMs = _startMs = 0;
    _stopped = false;
}

void TimeData::startTime(int limitMs) {
    if (limitMs <= 0) return;
    _remainingMs = _limitMs = limitMs;
    _lastUpdateMs = _startMs = now();
}

void TimeData::upDateTime() {
    if (_stopped || _remainingMs <= 0) return;
    const double nowMs = now();
    // A gap of 16 ms takes off 16, one of 3000 ms only 50. A clock set back takes off nothing, and
    // storing its reading below lets the countdown go on from there.
    if (nowMs > _lastUpdateMs) _remainingMs -= std::min(nowMs - _lastUpdateMs, MAX_STEP_MS);
    if (_remainingMs < 0) _remainingMs = 0;
    _lastUpdateMs = nowMs;
}

int TimeData::getLastTime() const { return static_cast<int>(_remainingMs); }

float TimeData::getLastTimePer() const {
    if (_remainingMs <= 0) return 0.0f;
    const float per = CommonUtils::getPercent(static_cast<float>(_limitMs), static_cast<float>(_remainingMs));
    return per < 0 ? 0.0f : per;
}

double TimeData::getStartProTime() const {
    if (!isStartTime()) return 0.0;
    return std::max(0.0, now() - _startMs);
}

void TimeData::setStartMillisecond(double ms) {
    if (isStartTime()) _startMs = ms;
}
