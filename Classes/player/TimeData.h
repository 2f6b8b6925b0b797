#pragma once
#include <functional>
#include <utility>

#include "base/Ref.h"

// A millisecond countdown on the wall clock (the battle time limit, the
// defence games' timer); each owner keeps its own and decides what running
// out means.
class TimeData : public engine::Ref {
public:
    // Longest step one update takes off: a slow frame or a stay in the
    // background costs no more than this.
    static constexpr double MAX_STEP_MS = 50.0;

    // Milliseconds of the wall clock the timer reads.
    using Clock = std::function<double()>;

    TimeData() = default;
    // A timer on another clock (a battle's, stepped with its frames); null
    // reads the device's clock.
    explicit TimeData(Clock clock) : _clock(std::move(clock)) {}

    // Zeroes the four times and clears the pause: a used timer as new.
    void timeInit();

    // A limit of 0 or less leaves the timer as it was.
    void startTime(int limitMs);
    // Once per frame by the owner.
    void upDateTime();
    bool isStartTime() const { return _startMs != 0.0; }
    int getLastTime() const;
    // The share of the limit left, 0 to 100; 0 once nothing is left.
    float getLastTimePer() const;
    // Milliseconds since the start, never below 0; 0 before any start.
    double getStartProTime() const;
    double getStartMillisecond() const { return _startMs; }
    // A start moved (a resumed battle) only replaces a start that exists.
    void setStartMillisecond(double ms);
    void stop() { _stopped = true; }
    // The update after a resume still takes off at most one step.
    void resume() { _stopped = false; }

private:
    double now() const;

    Clock _clock;
    double _remainingMs = 0;
    double _limitMs = 0;
    double _lastUpdateMs = 0;
    double _startMs = 0;
    bool _stopped = false;
};
