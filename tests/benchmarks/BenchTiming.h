#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

// The timing helpers the ratio benchmarks share: each times its workload and
// a plain reference in the same iterations.
namespace benchtiming {

using Clock = std::chrono::steady_clock;

inline double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The middle value (the mean of the middle two for an even count).
inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// What timeInTurns measured: the totals of both sides and each iteration's
// ratio (measured over plain).
struct TurnTimes {
    double measured = 0;
    double plain = 0;
    std::vector<double> ratios;
};

// Times measured() and plain() in turn in every iteration of state, the
// order swapped each iteration; the measured side is the iteration's time.
// False as soon as measured() answers false (the benchmark should skip).
template <class State, class Measured, class Plain>
bool timeInTurns(State& state, Measured measured, Plain plain, TurnTimes& out) {
    bool measuredFirst = true;
    for (auto _ : state) {
        double m = 0, p = 0;
        for (int turn = 0; turn < 2; ++turn) {
            const bool isMeasured = (turn == 0) == measuredFirst;
            const auto a = Clock::now();
            bool ok = true;
            if (isMeasured) ok = measured();
            else plain();
            const auto b = Clock::now();
            if (!ok) return false;
            (isMeasured ? m : p) = seconds(a, b);
        }
        measuredFirst = !measuredFirst;
        state.SetIterationTime(m);
        out.measured += m;
        out.plain += p;
        out.ratios.push_back(m / p);
    }
    return true;
}

// The counters of a benchmark that times frames: the median ratio and the
// time per frame of both sides, frames counted over all iterations.
template <class State>
void reportPerFrame(State& state, const TurnTimes& times, double frames) {
    state.counters["ratio"] = median(times.ratios);
    state.counters["frame_us"] = times.measured * 1e6 / frames;
    state.counters["plain_us"] = times.plain * 1e6 / frames;
}

}  // namespace benchtiming
