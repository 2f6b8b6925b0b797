// The effects engine's allocator (memory mode 0, one block it manages)
// against the C library's allocator on one mixed-size workload: a ring of
// live blocks, the oldest released as each new one is taken, sizes drawn
// from small particles up to a few large buffers.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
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

template <class Alloc, class Release>
void runWorkload(benchmark::State& state, Alloc alloc, Release release) {
    const std::vector<uint32_t> sizes = workloadSizes();
    std::vector<void*> ring(kLive, nullptr);
    for (auto _ : state) {
        for (size_t i = 0; i < kSteps; ++i) {
            void*& slot = ring[i % kLive];
            if (slot) release(slot);
            slot = alloc(sizes[i]);
            if (!slot) {
                state.SkipWithError("out of memory");
                return;
            }
            static_cast<char*>(slot)[0] = 1;
        }
        benchmark::ClobberMemory();
    }
    for (void*& p : ring) {
        if (p) release(p);
        p = nullptr;
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kSteps));
}

void BM_EffectsAllocator(benchmark::State& state) {
    static void* block = std::aligned_alloc(16, kBlockSize);
    MIRNEngine::Allocator::Initialize(MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_Block, nullptr, nullptr},
                                      block, kBlockSize);
    runWorkload(
        state, [](uint32_t size) { return MIRN_ALLOC(size, "bench"); },
        [](void* p) { MIRNEngine::Allocator::Deallocate(p); });
    MIRNEngine::Allocator::Finalize();
}

void BM_CLibraryMalloc(benchmark::State& state) {
    runWorkload(
        state, [](uint32_t size) { return std::malloc(size); }, [](void* p) { std::free(p); });
}

// The front end in mode 1 forwarding to malloc: the cost of the front end itself.
void BM_EffectsAllocatorForwardingToMalloc(benchmark::State& state) {
    MIRNEngine::Allocator::Initialize(
        MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_Callback, &HostAllocate, &HostRelease}, nullptr, 0);
    runWorkload(
        state, [](uint32_t size) { return MIRN_ALLOC(size, "bench"); },
        [](void* p) { MIRNEngine::Allocator::Deallocate(p); });
    MIRNEngine::Allocator::Finalize();
}

}  // namespace

BENCHMARK(BM_EffectsAllocator);
BENCHMARK(BM_CLibraryMalloc);
BENCHMARK(BM_EffectsAllocatorForwardingToMalloc);
