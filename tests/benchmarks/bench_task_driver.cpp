// Cost of dispatching small jobs through the effects engine's job
// processors. The machine is shared, so absolute times are noise: every
// benchmark times its processor and a plain reference on the same jobs in
// every iteration (the order swapped on odd iterations) and reports the
// median of the iterations' ratios, after untimed rounds that wake every
// thread once. The manual time is the processor's.
// - the task driver against a plain pool of as many std::thread workers,
//   sleeping on one condition variable and taking jobs one at a time from
//   a queue under its mutex; like the driver, the pool wakes every worker
//   for an execution, the caller takes jobs too, and it returns once every
//   worker has checked in;
// - the simple processor against running the same jobs inline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Core/Engine/JobProcessor.h"
#include "Engine/Allocator.h"
#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"
#include "BenchTiming.h"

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

// The reference: the plainest pool that runs one execution on every worker.
class PlainPool : public MIRNCore::IJobProcessor {
public:
    explicit PlainPool(uint32_t workers) {
        for (uint32_t i = 0; i < workers; ++i) threads_.emplace_back([this] { Work(); });
    }
    ~PlainPool() override {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void PushJob(MIRNCore::IJobQueue* job) override { queue_.push_back(job); }
    void ExecuteSingleThread() override {
        for (MIRNCore::IJobQueue* job : queue_) job->Execute();
        queue_.clear();
    }
    void ExecuteMultiThread() override {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            next_ = 0;
            pending_ = threads_.size();
            ++generation_;
        }
        wake_.notify_all();
        Drain();
        std::unique_lock<std::mutex> hold(mutex_);
        done_.wait(hold, [this] { return pending_ == 0; });
        queue_.clear();
    }

private:
    void Drain() {
        for (;;) {
            MIRNCore::IJobQueue* job;
            {
                std::lock_guard<std::mutex> hold(mutex_);
                if (next_ == queue_.size()) return;
                job = queue_[next_++];
            }
            job->Execute();
        }
    }
    void Work() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock<std::mutex> hold(mutex_);
                wake_.wait(hold, [&] { return stopping_ || generation_ != seen; });
                if (stopping_) return;
                seen = generation_;
            }
            Drain();
            std::lock_guard<std::mutex> hold(mutex_);
            if (--pending_ == 0) done_.notify_one();
        }
    }

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::vector<MIRNCore::IJobQueue*> queue_;
    size_t next_ = 0;
    size_t pending_ = 0;
    uint64_t generation_ = 0;
    bool stopping_ = false;
};

using Clock = std::chrono::steady_clock;


// One execution of the jobs (pushed, then run on every thread) through a
// processor, timed.
double TimeExecution(MIRNCore::IJobProcessor& processor, std::vector<SmallJob>& jobs, bool multiThread) {
    const Clock::time_point a = Clock::now();
    for (SmallJob& j : jobs) processor.PushJob(&j);
    if (multiThread) processor.ExecuteMultiThread();
    else processor.ExecuteSingleThread();
    return benchtiming::seconds(a, Clock::now());
}

// Times `measured` and `reference` on the same jobs in every iteration and
// reports the median of the iterations' ratios under `ratioName`: one
// iteration the scheduler was slow to wake a thread in moves the figure no
// more than any other. The manual time is the measured side's.
void RunAgainst(benchmark::State& state, const std::function<double()>& measured,
                const std::function<double()>& reference, const char* referenceName, const char* ratioName) {
    for (int warm = 0; warm < 50; ++warm) {
        measured();
        reference();
    }
    std::vector<double> ratios;
    std::vector<double> references;
    int64_t round = 0;
    for (auto _ : state) {
        double m, r;
        if (round++ % 2 == 0) {
            m = measured();
            r = reference();
        } else {
            r = reference();
            m = measured();
        }
        state.SetIterationTime(m);
        ratios.push_back(m / r);
        references.push_back(r);
    }
    state.counters[referenceName] = benchtiming::median(references) * 1e6;
    state.counters[ratioName] = benchtiming::median(ratios);
}

// The driver with `processors` (0: the machine's count) against a plain
// pool with as many workers as the driver has pipelines.
void RunDriverAgainstPool(benchmark::State& state, long processors, int64_t jobCount, int work) {
    UseHostMemory();
    MIRNEngine::TaskDriver driver;
    const bool started = processors > 0 ? driver.Initialize(processors) : driver.Initialize();
    if (!started) {
        state.SkipWithError("task driver did not start");
        return;
    }
    PlainPool pool(driver.GetPipelineCount());
    std::vector<SmallJob> jobs = MakeJobs(jobCount, work);
    RunAgainst(
        state, [&] { return TimeExecution(driver, jobs, true); }, [&] { return TimeExecution(pool, jobs, true); },
        "pool_us", "ratio_vs_pool");
    state.counters["pipelines"] = driver.GetPipelineCount();
    if (jobCount > 0) state.SetItemsProcessed(state.iterations() * jobCount);
    driver.Finalize();
}

void BM_SimpleJobProcessorAgainstInline(benchmark::State& state) {
    UseHostMemory();
    MIRNEngine::SimpleJobProcessor processor;
    std::vector<SmallJob> jobs = MakeJobs(state.range(0), static_cast<int>(state.range(1)));
    RunAgainst(
        state, [&] { return TimeExecution(processor, jobs, true); },
        [&] {
            const Clock::time_point a = Clock::now();
            for (SmallJob& j : jobs) j.Execute();
            benchmark::ClobberMemory();
            return benchtiming::seconds(a, Clock::now());
        },
        "inline_us", "ratio_vs_inline");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Jobs of `work` steps, the machine's pipeline count.
void BM_TaskDriverAgainstPlainPool(benchmark::State& state) {
    RunDriverAgainstPool(state, 0, state.range(0), static_cast<int>(state.range(1)));
}

// Nothing pushed: the fixed cost of waking every pipeline and waiting for
// all of them, once per frame.
void BM_TaskDriverEmptyExecutionAgainstPlainPool(benchmark::State& state) { RunDriverAgainstPool(state, 0, 0, 0); }

// 256 jobs of 64 steps with the pipeline count of smaller devices.
void BM_TaskDriverByProcessorsAgainstPlainPool(benchmark::State& state) {
    RunDriverAgainstPool(state, static_cast<long>(state.range(0)), 256, 64);
}

void JobArgs(benchmark::internal::Benchmark* b) {
    for (int64_t jobs : {16, 256, 4096}) {
        for (int64_t work : {0, 64, 1024}) b->Args({jobs, work});
    }
}

}  // namespace

BENCHMARK(BM_SimpleJobProcessorAgainstInline)->Apply(JobArgs)->UseManualTime();
// Enough iterations that each run's median is over thousands of ratios.
BENCHMARK(BM_TaskDriverAgainstPlainPool)->Apply(JobArgs)->MinTime(1.0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskDriverEmptyExecutionAgainstPlainPool)->Iterations(4000)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskDriverByProcessorsAgainstPlainPool)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
