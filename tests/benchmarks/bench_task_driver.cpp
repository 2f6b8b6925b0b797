// Cost of dispatching small jobs through the job processors against running
// the same work inline. Particle work can be judged against these numbers:
// a job must do more work than the per-job dispatch overhead to gain.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "Core/Engine/JobProcessor.h"
#include "Engine/Allocator.h"
#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"

namespace {

void* HostAllocate(uint32_t size, MIRNEngine_MemoryAllocationType, const char*, uint32_t, const char*) {
    return std::malloc(size);
}
void HostRelease(void* p) { std::free(p); }

void UseHostMemory() {
    static const bool installed = [] {
        MIRNEngine::Allocator::Initialize(
            MIRNEngine::AllocatorParameters{MIRNEngine::MemoryMode_Callback, &HostAllocate, &HostRelease}, nullptr, 0);
        return true;
    }();
    (void)installed;
}

// A small fixed amount of arithmetic, about what one particle update costs.
class SmallJob : public MIRNCore::IJobQueue {
public:
    void Execute() override {
        float x = seed_;
        for (int i = 0; i < work_; ++i) x = x * 1.0001f + 0.5f;
        benchmark::DoNotOptimize(x);
    }
    void Set(float seed, int work) {
        seed_ = seed;
        work_ = work;
    }

private:
    float seed_ = 1.0f;
    int work_ = 0;
};

std::vector<SmallJob> MakeJobs(int64_t n, int work) {
    std::vector<SmallJob> jobs(static_cast<size_t>(n));
    for (size_t i = 0; i < jobs.size(); ++i) jobs[i].Set(static_cast<float>(i), work);
    return jobs;
}

void Args(benchmark::internal::Benchmark* b) {
    for (int64_t jobs : {16, 256, 4096}) {
        for (int64_t work : {0, 64, 1024}) b->Args({jobs, work});
    }
}

void BM_Inline(benchmark::State& state) {
    std::vector<SmallJob> jobs = MakeJobs(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (SmallJob& j : jobs) j.Execute();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SimpleJobProcessor(benchmark::State& state) {
    UseHostMemory();
    MIRNEngine::SimpleJobProcessor processor;
    std::vector<SmallJob> jobs = MakeJobs(state.range(0), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        for (SmallJob& j : jobs) processor.PushJob(&j);
        processor.ExecuteMultiThread();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Pushes every job and runs one multi-threaded execution per iteration,
// then stops the driver. A driver that did not start skips the benchmark.
void RunThroughDriver(benchmark::State& state, MIRNEngine::TaskDriver& driver, bool started,
                      std::vector<SmallJob>& jobs) {
    if (!started) {
        state.SkipWithError("task driver did not start");
        return;
    }
    for (auto _ : state) {
        for (SmallJob& j : jobs) driver.PushJob(&j);
        driver.ExecuteMultiThread();
    }
    state.counters["pipelines"] = driver.GetPipelineCount();
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(jobs.size()));
    driver.Finalize();
}

void BM_TaskDriver(benchmark::State& state) {
    UseHostMemory();
    MIRNEngine::TaskDriver driver;
    const bool started = driver.Initialize();
    std::vector<SmallJob> jobs = MakeJobs(state.range(0), static_cast<int>(state.range(1)));
    RunThroughDriver(state, driver, started, jobs);
}

// One execution with nothing pushed: the fixed cost of waking every
// pipeline and waiting for all of them once per frame.
void BM_TaskDriverEmptyExecution(benchmark::State& state) {
    UseHostMemory();
    MIRNEngine::TaskDriver driver;
    if (!driver.Initialize()) {
        state.SkipWithError("task driver did not start");
        return;
    }
    for (auto _ : state) driver.ExecuteMultiThread();
    state.counters["pipelines"] = driver.GetPipelineCount();
    driver.Finalize();
}

// 256 jobs of 64 steps with the pipeline count of smaller devices.
void BM_TaskDriverByProcessors(benchmark::State& state) {
    UseHostMemory();
    MIRNEngine::TaskDriver driver;
    const bool started = driver.Initialize(static_cast<long>(state.range(0)));
    std::vector<SmallJob> jobs = MakeJobs(256, 64);
    RunThroughDriver(state, driver, started, jobs);
}

}  // namespace

BENCHMARK(BM_Inline)->Apply(Args);
BENCHMARK(BM_SimpleJobProcessor)->Apply(Args);
BENCHMARK(BM_TaskDriver)->Apply(Args)->UseRealTime();
BENCHMARK(BM_TaskDriverEmptyExecution)->UseRealTime();
BENCHMARK(BM_TaskDriverByProcessors)->Arg(2)->Arg(4)->Arg(8)->UseRealTime();
