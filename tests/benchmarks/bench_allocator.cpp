// The effects engine's allocator (memory mode 0, one block it manages)
// against the C library's allocator on one mixed-size workload: a ring of
// live blocks, the oldest released as each new one is taken, sizes drawn
// from small particles up to a few large buffers.
//
// The machine is shared, so absolute times are noise: every iteration times
// the effects allocator's workload and then (or first, on odd iterations)
// the same workload through malloc/free, and the figure is the median of the
// iterations' ratios. With several threads every thread runs its own ring,
// all of them run the same allocator at the same moment (a barrier between
// the two halves), so the ratio shows what contention costs. Each thread is
// pinned to a processor of its own and a half is timed by the processor
// time its threads used: time spent waiting for a processor another program
// holds does not count, which is what lets the figure repeat on a loaded
// machine. Spinning on a lock counts; sleeping on one does not, so the
// effects side's wall time per pass is shown beside it.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <sched.h>
#include <thread>
#include <vector>

#include "Engine/Allocator.h"
#include "BenchTiming.h"

namespace {

constexpr size_t kLive = 512;
constexpr size_t kSteps = 4096;
constexpr uint32_t kBlockSize = 64u << 20;

// The same sizes every run: mostly 16..256 bytes, some up to 4 KB, one in
// 64 up to 64 KB.
std::vector<uint32_t> workloadSizes() {
    std::vector<uint32_t> sizes(kSteps);
    uint32_t x = 12345;
    for (auto& s : sizes) {
        x = x * 1664525u + 1013904223u;
        const uint32_t r = x >> 8;
        if (r % 64 == 0) s = 4096 + r % 61440;
        else if (r % 8 == 0) s = 256 + r % 3840;
        else s = 16 + r % 240;
    }
    return sizes;
}

void* HostAllocate(uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t, const char*) {
    return std::malloc(size);
}
void HostRelease(void* p) { std::free(p); }

// Every thread of one benchmark run waits here for the others. The
// benchmark's threads all run the same number of iterations, so each
// passes every barrier the same number of times.
class SpinBarrier {
public:
    void Wait(int threads) {
        const uint32_t generation = generation_.load(std::memory_order_acquire);
        if (arrived_.fetch_add(1, std::memory_order_acq_rel) + 1 == threads) {
            arrived_.store(0, std::memory_order_relaxed);
            generation_.fetch_add(1, std::memory_order_acq_rel);
            return;
        }
        while (generation_.load(std::memory_order_acquire) == generation) std::this_thread::yield();
    }

private:
    std::atomic<int> arrived_{0};
    std::atomic<uint32_t> generation_{0};
};

SpinBarrier g_barrier;

using Clock = std::chrono::steady_clock;

// The processor time the calling thread has used, in seconds.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Pins the calling thread to the index-th processor it may run on, and puts
// its old set back when it goes (the one-thread run is on the main thread).
class PinnedThread {
public:
    explicit PinnedThread(int index) {
        pinned_ = pthread_getaffinity_np(pthread_self(), sizeof(old_), &old_) == 0;
        if (!pinned_) return;
        std::vector<int> allowed;
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &old_)) allowed.push_back(cpu);
        }
        if (allowed.empty()) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(allowed[static_cast<size_t>(index) % allowed.size()], &one);
        pinned_ = pthread_setaffinity_np(pthread_self(), sizeof(one), &one) == 0;
    }
    ~PinnedThread() {
        if (pinned_) pthread_setaffinity_np(pthread_self(), sizeof(old_), &old_);
    }
    PinnedThread(const PinnedThread&) = delete;
    PinnedThread& operator=(const PinnedThread&) = delete;

private:
    cpu_set_t old_{};
    bool pinned_ = false;
};

// Each half's processor time summed over the threads, in nanoseconds.
std::atomic<int64_t> g_halfNanos[2];

// One pass over the workload through one allocator: each step releases
// the ring's oldest block and takes a new one. False when memory ran out.
template <class Alloc, class Release>
bool runPass(const std::vector<uint32_t>& sizes, std::vector<void*>& ring, Alloc alloc, Release release) {
    for (size_t i = 0; i < kSteps; ++i) {
        void*& slot = ring[i % kLive];
        if (slot) release(slot);
        slot = alloc(sizes[i]);
        if (!slot) return false;
        static_cast<char*>(slot)[0] = 1;
    }
    benchmark::ClobberMemory();
    return true;
}

template <class Release>
void drain(std::vector<void*>& ring, Release release) {
    for (void*& p : ring) {
        if (p) release(p);
        p = nullptr;
    }
}

void* EffectsAlloc(uint32_t size) { return MIRN_ALLOC(size, "bench"); }
void EffectsRelease(void* p) { MIRNEngine::Allocator::Deallocate(p); }
void* LibraryAlloc(uint32_t size) { return std::malloc(size); }
void LibraryRelease(void* p) { std::free(p); }

// The front end in the given mode against malloc/free: mode 0 is the
// effects allocator itself, mode 1 the front end forwarding to malloc (the
// cost of the front end alone). Manual time is the effects side's.
void RunAgainstMalloc(benchmark::State& state, uint32_t mode) {
    static void* block = std::aligned_alloc(16, kBlockSize);
    const int threads = state.threads();
    if (state.thread_index() == 0) {
        if (mode == MIRNEngine::MemoryMode_Block) {
            MIRNEngine::Allocator::Initialize(
                MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_Block, nullptr, nullptr}, block, kBlockSize);
        } else {
            MIRNEngine::Allocator::Initialize(
                MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_Callback, &HostAllocate, &HostRelease},
                nullptr, 0);
        }
    }
    const std::vector<uint32_t> sizes = workloadSizes();
    std::vector<void*> effectsRing(kLive, nullptr), libraryRing(kLive, nullptr);
    const PinnedThread pin(state.thread_index());
    g_barrier.Wait(threads);  // thread 0 has set the allocator up
    // One untimed round of each, so both rings are full and both allocators
    // hold their working set before the first timed iteration.
    bool ok = runPass(sizes, effectsRing, EffectsAlloc, EffectsRelease) &&
              runPass(sizes, libraryRing, LibraryAlloc, LibraryRelease);
    if (state.thread_index() == 0) g_halfNanos[0] = g_halfNanos[1] = 0;
    g_barrier.Wait(threads);
    std::vector<double> ratios;
    double effectsWall = 0, effectsCpu = 0, libraryCpu = 0;
    int64_t round = 0;
    for (auto _ : state) {
        double wall = 0;
        for (int half = 0; half < 2; ++half) {
            // Odd rounds measure malloc first, so neither side always runs on a warmer cache.
            const bool effectsHalf = (half == 0) == (round % 2 == 0);
            g_barrier.Wait(threads);
            const Clock::time_point a = Clock::now();
            const double cpu = threadSeconds();
            const bool passed = effectsHalf ? runPass(sizes, effectsRing, EffectsAlloc, EffectsRelease)
                                            : runPass(sizes, libraryRing, LibraryAlloc, LibraryRelease);
            const double used = threadSeconds() - cpu;
            if (effectsHalf) wall = std::chrono::duration<double>(Clock::now() - a).count();
            g_halfNanos[effectsHalf ? 0 : 1].fetch_add(static_cast<int64_t>(used * 1e9), std::memory_order_relaxed);
            ok = ok && passed;
        }
        ++round;
        // Every thread has added both halves; thread 0 takes the sums and
        // clears them before any thread can start the next half.
        g_barrier.Wait(threads);
        if (state.thread_index() == 0) {
            const double e = static_cast<double>(g_halfNanos[0].exchange(0)) * 1e-9;
            const double l = static_cast<double>(g_halfNanos[1].exchange(0)) * 1e-9;
            if (e > 0 && l > 0) ratios.push_back(e / l);
            effectsCpu += e;
            libraryCpu += l;
        }
        state.SetIterationTime(wall);
        effectsWall += wall;
    }
    drain(effectsRing, EffectsRelease);
    drain(libraryRing, LibraryRelease);
    g_barrier.Wait(threads);
    if (state.thread_index() == 0) MIRNEngine::Allocator::Finalize();
    if (!ok) {
        state.SkipWithError("out of memory");
        return;
    }
    // Thread 0 reports for all: the threads' counters are summed.
    if (state.thread_index() != 0) return;
    const double pairs = static_cast<double>(state.iterations()) * kSteps * threads;
    state.counters["ns_per_pair"] = effectsCpu * 1e9 / pairs;
    state.counters["malloc_ns_per_pair"] = libraryCpu * 1e9 / pairs;
    state.counters["wall_us_per_pass"] = effectsWall * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio_vs_malloc"] = benchtiming::median(ratios);
}

void BM_EffectsAllocatorAgainstMalloc(benchmark::State& state) {
    RunAgainstMalloc(state, MIRNEngine::MemoryMode_Block);
}

void BM_EffectsAllocatorForwardingAgainstMalloc(benchmark::State& state) {
    RunAgainstMalloc(state, MIRNEngine::MemoryMode_Callback);
}

}  // namespace

// A fixed count of iterations: every run's median is over as many ratios.
BENCHMARK(BM_EffectsAllocatorAgainstMalloc)
    ->Threads(1)
    ->Threads(8)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectsAllocatorForwardingAgainstMalloc)
    ->Threads(1)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
