// The effects engine's allocator (memory mode 0, one block it manages)
// against the C library's allocator on one mixed-size workload: a ring of
// live blocks, the oldest released as each new one is taken, sizes drawn
// from small particles up to a few large buffers.
//
// The machine is shared, so absolute times are noise: every iteration times
// the effects allocator's workload and then (or first, on odd iterations)
// the same workload through malloc/free, and the benchmark reports the
// ratio of the two sums. With several threads every thread runs its own
// ring, and all of them run the same allocator at the same moment (a
// barrier between the two halves), so the ratio shows what contention costs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

#include "Engine/Allocator.h"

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
    double effects = 0, library = 0;
    bool ok = true;
    int64_t round = 0;
    for (auto _ : state) {
        double seconds[2] = {0, 0};
        for (int half = 0; half < 2; ++half) {
            // Odd rounds measure malloc first, so neither side always runs on a warmer cache.
            const bool effectsHalf = (half == 0) == (round % 2 == 0);
            g_barrier.Wait(threads);
            const Clock::time_point a = Clock::now();
            const bool passed = effectsHalf ? runPass(sizes, effectsRing, EffectsAlloc, EffectsRelease)
                                            : runPass(sizes, libraryRing, LibraryAlloc, LibraryRelease);
            seconds[effectsHalf ? 0 : 1] = std::chrono::duration<double>(Clock::now() - a).count();
            ok = ok && passed;
        }
        ++round;
        state.SetIterationTime(seconds[0]);
        effects += seconds[0];
        library += seconds[1];
    }
    drain(effectsRing, EffectsRelease);
    drain(libraryRing, LibraryRelease);
    g_barrier.Wait(threads);
    if (state.thread_index() == 0) MIRNEngine::Allocator::Finalize();
    if (!ok) {
        state.SkipWithError("out of memory");
        return;
    }
    const double pairs = static_cast<double>(state.iterations()) * kSteps;
    // Per thread, then averaged over the threads.
    state.counters["ns_per_pair"] = benchmark::Counter(effects * 1e9 / pairs, benchmark::Counter::kAvgThreads);
    state.counters["malloc_ns_per_pair"] =
        benchmark::Counter(library * 1e9 / pairs, benchmark::Counter::kAvgThreads);
    state.counters["ratio_vs_malloc"] = benchmark::Counter(effects / library, benchmark::Counter::kAvgThreads);
}

void BM_EffectsAllocatorAgainstMalloc(benchmark::State& state) {
    RunAgainstMalloc(state, MIRNEngine::MemoryMode_Block);
}

void BM_EffectsAllocatorForwardingAgainstMalloc(benchmark::State& state) {
    RunAgainstMalloc(state, MIRNEngine::MemoryMode_Callback);
}

}  // namespace

BENCHMARK(BM_EffectsAllocatorAgainstMalloc)->Threads(1)->Threads(8)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EffectsAllocatorForwardingAgainstMalloc)->Threads(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
