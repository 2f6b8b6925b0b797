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

}  // namespace benchtiming
