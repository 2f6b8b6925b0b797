/*
 * Groups pushed jobs into items of up to four and lets the pipelines and the calling thread drain
 * them through one atomic claim counter. ExecuteMultiThread resets that counter, broadcasts a
 * generation, claims items itself and then waits until the last pipeline posts the semaphore, and
 * only then clears the items. The shared state sits in WorkData, which exists from Initialize to
 * Finalize. The item array and its counts have no lock, so pushes must not overlap an execution.
 */
#include "Engine/Task/TaskDriver.h"

#include <unistd.h>

#include <new>

#include "Engine/Allocator.h"
#include "Engine/Common/Mutex.h"
#include "Engine/Common/PodArray.h"

namespace MIRNEngine {

// A pipeline still busy with the last generation misses the notify but not the work, because its
// next Wait compares numbers before it sleeps.
void TaskSignal::Broadcast() {
    {
        std::lock_guard<std::mutex> hold(mutex_);
        ++generation_;
    }
    wake_.notify_all();
}

uint64_t TaskSignal::Wait(uint64_t seen, const std::atomic<uint8_t>& running) {
    std::unique_lock<std::mutex> hold(mutex_);
    // A new pipeline passes 0 and sleeps while generation_ is 0; the first Broadcast makes it 1.
    // Real generations therefore start at 1, which leaves 0 free to mean stop.
    wake_.wait(hold, [&] { return generation_ != seen || running.load(std::memory_order_relaxed) == 0; });
    // A stop wins over a generation that has started but was not yet picked up.
    return running.load(std::memory_order_relaxed) != 0 ? generation_ : 0;
}

void TaskSignal::Stop(std::atomic<uint8_t>& running) {
    {
        // Under the mutex, so a pipeline between its test and its sleep
        // cannot miss it.
        std::lock_guard<std::mutex> hold(mutex_);
        running.store(0, std::memory_order_relaxed);
    }
    wake_.notify_all();
}

TaskPipeline::TaskPipeline(const Delegate00& work, uint32_t number, TaskSignal& signal)
    : signal_(signal), work_(work), running_(1), started_(false) {
    // running_ and work_ are already set here, since Executor may read both as soon as the thread
    // exists.
    if (!work_.IsValid()) return;
    Delegate00 executor = Delegate00::Create(this, &TaskPipeline::Executor);
    if (!executor.IsValid()) return;
    started_ = thread_.Create(executor, number, "TaskPipeline") == 0;
}

TaskPipeline::~TaskPipeline() {
    // After Finalize this is a second Exit; it stores 0 again and costs only an extra wake-up.
    if (started_) Exit();
    thread_.Wait();
}

void TaskPipeline::Executor() {
    uint64_t seen = 0;
    for (;;) {
        seen = signal_.Wait(seen, running_);
        if (seen == 0) return;
        work_.Call();
    }
}

struct TaskDriver::WorkData {
    TaskPipeline** pipelines = nullptr;
    // Grows as each pipeline starts, so teardown after a partial start visits only filled slots.
    uint32_t pipelineCount = 0;
    PodArray<JobQueueItem> items{"TaskDriver"};
    uint32_t pushedJobs = 0;
    uint32_t executeItemCount = 0;
    Atomic nextItem;
    Atomic pendingPipelines;
    Atomic completedRuns;
    TaskSignal signal;
    // Posted by the last pipeline to finish an execution.
    Semaphore finished;

    // Opens the items pushed so far to the claim counter.
    void BeginExecution(int32_t pending) {
        // These writes must come before the broadcast; the signal's mutex then makes them visible
        // to the pipelines it wakes.
        nextItem.Store(0);
        executeItemCount = items.Size();
        pendingPipelines.Store(pending);
    }
    void ClearItems() {
        items.Clear();
        pushedJobs = 0;
    }
};

TaskDriver& TaskDriver::Instance() {
    // Never destroyed: its threads must not be joined from a static
    // destructor after the host's memory is gone.
    alignas(TaskDriver) static unsigned char storage[sizeof(TaskDriver)];
    static TaskDriver* instance = ::new (storage) TaskDriver();
    return *instance;
}

// 8 processors give 7 pipelines; 2, 1 or the -1 of a failed sysconf give 1.
uint32_t TaskDriver::PipelineCountFor(long processors) {
    return processors > 2 ? static_cast<uint32_t>(processors - 1) : 1u;
}

TaskDriver::TaskDriver() : work_(nullptr) {}

TaskDriver::~TaskDriver() { Finalize(); }

bool TaskDriver::Initialize() { return Initialize(sysconf(_SC_NPROCESSORS_CONF)); }

bool TaskDriver::Initialize(long processors) {
    Finalize();
    work_ = MIRN_NEW(WorkData, "TaskDriver");
    if (work_ == nullptr) return false;

    const uint32_t n = PipelineCountFor(processors);
    work_->pipelines = static_cast<TaskPipeline**>(MIRN_ALLOC(n * sizeof(TaskPipeline*), "TaskDriver"));
    if (work_->pipelines == nullptr || !work_->items.Reserve(kReservedItems)) {
        DestroyWorkData();
        return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        Delegate00 work = Delegate00::Create(this, &TaskDriver::ExecuteTask);
        TaskPipeline* pipeline = MIRN_NEW(TaskPipeline, "TaskPipeline", work, i + 1, work_->signal);
        if (pipeline == nullptr || !pipeline->IsStarted()) {
            // This pipeline is not in the array yet, so DestroyWorkData would not free it.
            Delete(pipeline);
            DestroyWorkData();
            return false;
        }
        work_->pipelines[i] = pipeline;
        work_->pipelineCount = i + 1;
    }
    work_->ClearItems();
    return true;
}

void TaskDriver::Finalize() {
    if (work_ == nullptr) return;
    // Clearing every flag first lets the threads wind down together; the joins follow one by one
    // in the destructors.
    for (uint32_t i = 0; i < work_->pipelineCount; ++i) work_->pipelines[i]->Exit();
    DestroyWorkData();
}

void TaskDriver::DestroyWorkData() {
    if (work_ == nullptr) return;
    if (work_->pipelines != nullptr) {
        // Pipelines go before work_, because their threads use its signal and counters until they
        // are joined.
        for (uint32_t i = 0; i < work_->pipelineCount; ++i) Delete(work_->pipelines[i]);
        Allocator::Deallocate(work_->pipelines);
    }
    Delete(work_);
    work_ = nullptr;
}

void TaskDriver::PushJob(MIRNCore::IJobQueue* job) {
    if (job == nullptr) return;
    if (work_ == nullptr) {
        job->Execute();
        return;
    }
    // Jobs 1 to 4 share item 0 and job 5 opens item 1. A job that ran at once for lack of room is
    // not counted, so the next push tries again to open an item.
    if (work_->pushedJobs % kJobsPerItem == 0) {
        JobQueueItem item = {};
        if (!work_->items.PushBack(item)) {
            job->Execute();
            return;
        }
    }
    JobQueueItem& last = work_->items.Back();
    last.jobs[last.count++] = job;
    ++work_->pushedJobs;
}

bool TaskDriver::PopTask(JobQueueItem*& item) {
    const int32_t next = work_->nextItem.Increment();
    // The first claim yields 1 and so index 0. With 3 items the fourth claim gets index 3 and
    // fails; each thread ends its loop on one such failed claim.
    const uint32_t index = static_cast<uint32_t>(next - 1);
    if (index >= work_->executeItemCount) return false;
    item = &work_->items[index];
    return true;
}

void TaskDriver::ExecuteTaskLoop() {
    JobQueueItem* item = nullptr;
    while (PopTask(item)) {
        // Jobs of one execution are independent: nothing to wait for
        // between them.
        for (uint32_t i = 0; i < item->count; ++i) item->jobs[i]->Execute();
    }
}

void TaskDriver::ExecuteTask() {
    ExecuteTaskLoop();
    // Counted before TaskComplete, so the total is up to date when the caller wakes.
    work_->completedRuns.Increment();
    TaskComplete();
}

void TaskDriver::TaskComplete() {
    if (work_->pendingPipelines.Decrement() == 0) work_->finished.Notify();
}

void TaskDriver::ExecuteSingleThread() {
    if (work_ == nullptr) return;
    work_->BeginExecution(0);
    ExecuteTaskLoop();
    work_->ClearItems();
}

void TaskDriver::ExecuteMultiThread() {
    if (work_ == nullptr) return;
    work_->BeginExecution(static_cast<int32_t>(work_->pipelineCount));
    work_->signal.Broadcast();
    // Returning from here only means no item is left to claim; pipelines may still be running
    // theirs.
    ExecuteTaskLoop();
    // The last pipeline to finish posts once per execution.
    work_->finished.Wait();
    work_->ClearItems();
}

uint32_t TaskDriver::GetPipelineCount() const { return work_ != nullptr ? work_->pipelineCount : 0; }

uint32_t TaskDriver::GetItemCount() const { return work_ != nullptr ? work_->items.Size() : 0; }

uint32_t TaskDriver::GetPushedJobCount() const { return work_ != nullptr ? work_->pushedJobs : 0; }

const TaskDriver::JobQueueItem* TaskDriver::GetItem(uint32_t index) const {
    if (work_ == nullptr || index >= work_->items.Size()) return nullptr;
    return &work_->items[index];
}

uint32_t TaskDriver::GetCompletedPipelineRuns() const {
    return work_ != nullptr ? static_cast<uint32_t>(work_->completedRuns.Load()) : 0;
}

}  // namespace MIRNEngine
