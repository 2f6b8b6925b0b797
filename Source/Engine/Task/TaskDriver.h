#pragma once
// Multi-threaded job processor: worker pipelines plus the calling thread
// claim batches of up to four jobs from one shared counter. One broadcast
// wakes every pipeline for an execution.
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "Core/Engine/JobProcessor.h"
#include "Engine/Common/Atomic.h"
#include "Engine/Common/Delegate.h"
#include "Engine/Common/Threading.h"

namespace MIRNEngine {

// What the pipelines sleep on: every execution is one generation, started
// for all of them with one wake-up.
class TaskSignal {
public:
    TaskSignal() = default;
    TaskSignal(const TaskSignal&) = delete;
    TaskSignal& operator=(const TaskSignal&) = delete;

    // Starts the next generation and wakes every waiting pipeline.
    void Broadcast();
    // Blocks until a generation after `seen` starts or `running` is cleared;
    // the generation to run, 0 when stopping.
    uint64_t Wait(uint64_t seen, const std::atomic<uint8_t>& running);
    // Clears `running` and wakes the pipelines so the one it belongs to
    // sees it.
    void Stop(std::atomic<uint8_t>& running);

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    uint64_t generation_ = 0;
};

// One worker thread: it runs the work delegate once per generation of its
// signal.
class TaskPipeline {
public:
    TaskPipeline(const Delegate00& work, uint32_t number, TaskSignal& signal);
    // Stops the thread when no one did, then joins it.
    ~TaskPipeline();
    TaskPipeline(const TaskPipeline&) = delete;
    TaskPipeline& operator=(const TaskPipeline&) = delete;

    // False when the delegates or the thread could not be made.
    bool IsStarted() const { return started_; }
    void Executor();
    void Exit() { signal_.Stop(running_); }

private:
    Threading thread_;
    TaskSignal& signal_;
    Delegate00 work_;
    std::atomic<uint8_t> running_;
    bool started_;
};

class TaskDriver : public MIRNCore::IJobProcessor {
public:
    static constexpr uint32_t kJobsPerItem = 4;
    static constexpr uint32_t kReservedItems = 1024;

    struct JobQueueItem {
        uint32_t count;  // 0..kJobsPerItem
        MIRNCore::IJobQueue* jobs[kJobsPerItem];
    };

    // The engine's driver; never destroyed, call Finalize at shutdown.
    static TaskDriver& Instance();
    // max(1, processors - 1): the caller works as one more thread.
    static uint32_t PipelineCountFor(long processors);

    TaskDriver();
    ~TaskDriver() override;

    // Pipelines for the configured processor count.
    bool Initialize();
    // Pipelines for the given processor count. Re-initialising finalises
    // first. False, with nothing left behind, when memory or a thread is
    // missing.
    bool Initialize(long processors);
    // Stops and joins every pipeline; harmless when not initialised.
    void Finalize();
    bool IsInitialized() const { return work_ != nullptr; }

    // Host thread only, between executions. Without work data or room for a
    // new item the job runs at once, so no job is ever lost.
    void PushJob(MIRNCore::IJobQueue* job) override;
    void ExecuteSingleThread() override;
    void ExecuteMultiThread() override;

    bool PopTask(JobQueueItem*& item);
    void ExecuteTaskLoop();
    void ExecuteTask();
    void TaskComplete();

    uint32_t GetPipelineCount() const;
    uint32_t GetItemCount() const;
    uint32_t GetPushedJobCount() const;
    const JobQueueItem* GetItem(uint32_t index) const;
    // Pipeline runs finished since initialisation (each execution adds one
    // per pipeline).
    uint32_t GetCompletedPipelineRuns() const;

private:
    struct WorkData;
    void DestroyWorkData();

    WorkData* work_;
};

}  // namespace MIRNEngine
