#pragma once
// Processor time of the calling thread, for tests that bound the work of a
// parse: unlike the wall clock it does not grow when the machine is busy.
#include <time.h>

namespace tv2test {

inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Seconds of this thread's processor time that run() takes.
template <class Run>
double cpuSecondsOf(Run&& run) {
    const double start = threadCpuSeconds();
    run();
    return threadCpuSeconds() - start;
}

}  // namespace tv2test
