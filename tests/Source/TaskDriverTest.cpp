/*
 * Drives TaskDriver and SimpleJobProcessor with jobs that record how they ran, then checks those
 * records. A typical test initialises a driver, pushes pointers to jobs it keeps in a vector,
 * executes, and reads the jobs' fields once the execution has returned. The jobs stay with the
 * test, so they must outlive the execution that runs them. The fixture installs counting memory
 * callbacks, which lets tests look for leaks and make allocations fail.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Engine/Task/SimpleJobProcessor.h"
#include "Engine/Task/TaskDriver.h"
#include "TestMemory.h"

using namespace MIRNEngine;
using MIRNCore::IJobProcessor;
using MIRNCore::IJobQueue;

namespace {

// Counts its runs and remembers the thread and the global order of each run.
class CountingJob : public IJobQueue {
public:
    void Execute() override {
        runs.fetch_add(1);
        thread = pthread_self();
        order = nextOrder().fetch_add(1);
    }
    // One counter for the whole process, never reset, so stamps can be compared but their values
    // mean nothing on their own.
    static std::atomic<int>& nextOrder() {
        static std::atomic<int> n{0};
        return n;
    }
    std::atomic<int> runs{0};
    // Only the run count is atomic; thread and order are plain fields, so a test may read them
    // only after the execution that runs the job has returned.
    pthread_t thread{};
    int order = -1;
};

// Pushes the jobs in order; the vector must not change while they are queued.
template <class Job>
void pushAll(IJobProcessor& processor, std::vector<Job>& jobs) {
    for (Job& j : jobs) processor.PushJob(&j);
}

// `count` fresh counting jobs, already pushed.
std::vector<CountingJob> pushCountingJobs(IJobProcessor& processor, size_t count) {
    // The atomic member makes the job neither copyable nor movable, so the vector is built at full
    // size and cannot grow later.
    std::vector<CountingJob> jobs(count);
    pushAll(processor, jobs);
    return jobs;  // moving the vector keeps every job where it was pushed from
}

::testing::AssertionResult allRanOnce(const std::vector<CountingJob>& jobs) {
    // Reports the first job whose count is not 1, so a lost job (0) and a repeated one (2 or more)
    // both fail.
    for (size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].runs.load() != 1) {
            return ::testing::AssertionFailure()
                   << "job " << i << " of " << jobs.size() << " ran " << jobs[i].runs.load() << " times";
        }
    }
    return ::testing::AssertionSuccess();
}

// Must be called on the thread that executed the jobs, since it compares against pthread_self().
// Push order shows as rising stamps, which need not be consecutive.
void expectRanOnceInPushOrderOnTheCaller(const std::vector<CountingJob>& jobs) {
    for (size_t i = 0; i < jobs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(jobs[i].runs.load(), 1);
        EXPECT_TRUE(pthread_equal(jobs[i].thread, pthread_self()));
        if (i > 0) {
            EXPECT_LT(jobs[i - 1].order, jobs[i].order);
        }
    }
}

// Registers its thread, then waits until `needed` distinct threads have
// registered: only finishes when that many threads run jobs at once.
class RendezvousJob : public IJobQueue {
public:
    struct Shared {
        std::mutex mutex;
        std::set<pthread_t> threads;
        size_t needed = 2;
        std::atomic<bool> timedOut{false};
    };
    explicit RendezvousJob(Shared* s) : shared_(s) {}
    void Execute() override {
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            // The set keeps a thread once however many jobs it runs, so its size counts distinct
            // threads.
            shared_->threads.insert(pthread_self());
        }
        // The deadline turns a missing second thread into a failed expectation instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(shared_->mutex);
                if (shared_->threads.size() >= shared_->needed) return;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                shared_->timedOut = true;
                return;
            }
            std::this_thread::yield();
        }
    }

private:
    Shared* shared_;
};

class TaskDriverTest : public ::testing::Test {
protected:
    // Built before the test body and destroyed after its locals, so a driver's destructor still
    // finds the callbacks installed.
    effects_test::ScopedCallbackMemory memory_;
};

}  // namespace

TEST(TaskDriverPipelines, OneFewerThanProcessorsButAtLeastOne) {
    struct Case {
        long processors;
        uint32_t pipelines;
    };
    // Counts of 1 or less, including the -1 that sysconf returns on error, still give one
    // pipeline; from 2 up one processor is left for the caller, so 8 give 7.
    const Case cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 1}, {3, 2}, {8, 7}, {16, 15}};
    for (const Case& c : cases) EXPECT_EQ(TaskDriver::PipelineCountFor(c.processors), c.pipelines) << c.processors;
}

TEST_F(TaskDriverTest, InitializeMakesOnePipelinePerSpareProcessor) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(1));
    EXPECT_EQ(driver.GetPipelineCount(), 1u);
    ASSERT_TRUE(driver.Initialize());  // re-initialising finalises first
    EXPECT_EQ(driver.GetPipelineCount(), TaskDriver::PipelineCountFor(sysconf(_SC_NPROCESSORS_CONF)));
    driver.Finalize();
    EXPECT_EQ(memory_.Outstanding(), 0);
}

TEST_F(TaskDriverTest, JobsAreBatchedFourToAnItem) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(2));
    // Nine jobs fill two items and leave jobs[8] alone in a third, so valid item indices are 0 to
    // 2.
    std::vector<CountingJob> jobs = pushCountingJobs(driver, 9);
    ASSERT_EQ(driver.GetItemCount(), 3u);
    EXPECT_EQ(driver.GetPushedJobCount(), 9u);
    EXPECT_EQ(driver.GetItem(0)->count, 4u);
    EXPECT_EQ(driver.GetItem(1)->count, 4u);
    EXPECT_EQ(driver.GetItem(2)->count, 1u);
    EXPECT_EQ(driver.GetItem(2)->jobs[0], &jobs[8]);
    EXPECT_EQ(driver.GetItem(3), nullptr);
    driver.ExecuteMultiThread();
    EXPECT_EQ(driver.GetItemCount(), 0u);
    EXPECT_EQ(driver.GetPushedJobCount(), 0u);
    EXPECT_TRUE(allRanOnce(jobs));
}

TEST_F(TaskDriverTest, EveryJobRunsExactlyOnceOverManyExecutions) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(4));
    for (int round = 0; round < 20; ++round) {
        const size_t n = static_cast<size_t>(round * 97 % 600);  // includes 0 and counts past one reservation item
        std::vector<CountingJob> jobs = pushCountingJobs(driver, n);
        driver.ExecuteMultiThread();
        ASSERT_TRUE(allRanOnce(jobs)) << "round " << round;
    }
    // More jobs than the reserved 1024 items hold.
    std::vector<CountingJob> many =
        pushCountingJobs(driver, TaskDriver::kReservedItems * TaskDriver::kJobsPerItem + 10);
    // The last 10 jobs need three items beyond the reservation (4, 4 and 2), so the item array has
    // to grow during the pushes without losing a job.
    driver.ExecuteMultiThread();
    EXPECT_TRUE(allRanOnce(many));
}

TEST_F(TaskDriverTest, CallerAndPipelineRunJobsTogether) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(2));  // one pipeline plus the caller
    ASSERT_EQ(driver.GetPipelineCount(), 1u);
    RendezvousJob::Shared shared;
    shared.needed = 2;
    // Two items: whoever takes the first blocks until someone else runs the second.
    std::vector<RendezvousJob> jobs(8, RendezvousJob(&shared));
    pushAll(driver, jobs);
    driver.ExecuteMultiThread();
    EXPECT_FALSE(shared.timedOut.load());
    EXPECT_EQ(shared.threads.size(), 2u);
    EXPECT_EQ(shared.threads.count(pthread_self()), 1u);
}

TEST_F(TaskDriverTest, JobsOfOneItemRunInOrderOnOneThread) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(4));
    std::vector<CountingJob> jobs = pushCountingJobs(driver, 64);
    driver.ExecuteMultiThread();
    // Only neighbours within an item are compared, because separate items may run on different
    // threads and in any order. The 64 jobs make 16 items.
    for (size_t item = 0; item < jobs.size() / 4; ++item) {
        for (size_t k = 1; k < 4; ++k) {
            const CountingJob& a = jobs[item * 4 + k - 1];
            const CountingJob& b = jobs[item * 4 + k];
            EXPECT_TRUE(pthread_equal(a.thread, b.thread));
            EXPECT_LT(a.order, b.order);
        }
    }
}

TEST_F(TaskDriverTest, EmptyExecutionStillWakesEveryPipeline) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(4));
    const uint32_t pipelines = driver.GetPipelineCount();
    driver.ExecuteMultiThread();
    EXPECT_EQ(driver.GetCompletedPipelineRuns(), pipelines);
    driver.ExecuteMultiThread();
    // The counter adds up over executions: with three pipelines it reads 3, then 6.
    EXPECT_EQ(driver.GetCompletedPipelineRuns(), 2 * pipelines);
}

TEST_F(TaskDriverTest, SingleThreadExecutionStaysOnTheCaller) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(4));
    std::vector<CountingJob> jobs = pushCountingJobs(driver, 30);
    driver.ExecuteSingleThread();
    expectRanOnceInPushOrderOnTheCaller(jobs);
    EXPECT_EQ(driver.GetCompletedPipelineRuns(), 0u);
    EXPECT_EQ(driver.GetItemCount(), 0u);
}

TEST_F(TaskDriverTest, FinalizeTwiceIsHarmlessAndTheDriverCanRestart) {
    TaskDriver driver;
    driver.Finalize();  // never initialised
    ASSERT_TRUE(driver.Initialize(3));
    driver.Finalize();
    driver.Finalize();
    EXPECT_FALSE(driver.IsInitialized());
    EXPECT_EQ(driver.GetPipelineCount(), 0u);
    EXPECT_EQ(memory_.Outstanding(), 0);
    driver.ExecuteMultiThread();  // nothing to do, no crash

    // Without work data a pushed job runs at once rather than being lost.
    CountingJob early;
    driver.PushJob(&early);
    EXPECT_EQ(early.runs.load(), 1);

    ASSERT_TRUE(driver.Initialize(3));
    CountingJob job;
    driver.PushJob(&job);
    driver.ExecuteMultiThread();
    EXPECT_EQ(job.runs.load(), 1);
}

TEST_F(TaskDriverTest, MissingMemoryAtAnyStepFailsCleanly) {
    // Let the n-th allocation fail for every n until initialisation succeeds.
    bool succeeded = false;
    // Each pass lets one more allocation through, so every allocation made by Initialize gets its
    // turn to fail. The bound of 64 only stops the loop if it never succeeds.
    for (int64_t failAt = 0; failAt < 64 && !succeeded; ++failAt) {
        SCOPED_TRACE(failAt);
        // Replaces the fixture's callbacks and resets the shared counters. Declared before the
        // driver so that the driver is destroyed first.
        effects_test::ScopedCallbackMemory memory(failAt);
        TaskDriver driver;
        succeeded = driver.Initialize(4);
        if (!succeeded) {
            EXPECT_FALSE(driver.IsInitialized());
            EXPECT_EQ(memory.Outstanding(), 0);
            CountingJob job;
            driver.PushJob(&job);
            driver.ExecuteMultiThread();
            // The uninitialised driver runs the job during the push; a count of 1 shows the
            // execution did not run it again.
            EXPECT_EQ(job.runs.load(), 1);
        } else {
            EXPECT_EQ(driver.GetPipelineCount(), 3u);
        }
        driver.Finalize();
        EXPECT_EQ(memory.Outstanding(), 0);
    }
    EXPECT_TRUE(succeeded);
}

TEST_F(TaskDriverTest, JobsStillRunWhenTheItemArrayCannotGrow) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(2));
    // Allocation numbers start at 0, so the current count is the number of the next request: that
    // one and all later ones fail.
    memory_.FailFrom(memory_.Allocations());
    std::vector<CountingJob> jobs =
        pushCountingJobs(driver, TaskDriver::kReservedItems * TaskDriver::kJobsPerItem + 9);
    // The item array stays at its reserved size, so the nine extra jobs have no item and must
    // still run once.
    EXPECT_EQ(driver.GetItemCount(), TaskDriver::kReservedItems);
    driver.ExecuteMultiThread();
    EXPECT_TRUE(allRanOnce(jobs));
    memory_.FailFrom(-1);
}

TEST_F(TaskDriverTest, SimpleProcessorRunsInPushOrderOnTheCaller) {
    SimpleJobProcessor simple;
    EXPECT_EQ(simple.GetCapacity(), SimpleJobProcessor::kInitialCapacity);
    std::vector<CountingJob> jobs = pushCountingJobs(simple, 101);
    // These 101 jobs overflow the initial capacity and cause one doubling, which must keep the
    // queued jobs and their order.
    EXPECT_EQ(simple.GetCapacity(), 2 * SimpleJobProcessor::kInitialCapacity);
    EXPECT_EQ(jobs[0].runs.load(), 0);
    simple.ExecuteMultiThread();
    expectRanOnceInPushOrderOnTheCaller(jobs);
    EXPECT_EQ(simple.GetPendingJobCount(), 0u);
    CountingJob more;
    simple.PushJob(&more);
    simple.ExecuteSingleThread();
    EXPECT_EQ(more.runs.load(), 1);
}

TEST_F(TaskDriverTest, SimpleProcessorRunsAJobAtOnceWhenItCannotGrow) {
    // Set before the processor is built, because its constructor already asks for memory.
    memory_.FailFrom(memory_.Allocations());
    SimpleJobProcessor simple;
    EXPECT_EQ(simple.GetCapacity(), 0u);
    CountingJob job;
    simple.PushJob(&job);
    EXPECT_EQ(job.runs.load(), 1);
    simple.ExecuteSingleThread();
    EXPECT_EQ(job.runs.load(), 1);
    memory_.FailFrom(-1);
}

namespace {

// Records how often it ran and in which execution (the one the test says is
// running when the job runs): a job left over from one execution and run in
// the next shows up as the wrong one.
class ExecutionJob : public IJobQueue {
public:
    static std::atomic<int>& current() {
        static std::atomic<int> n{-1};
        return n;
    }
    void Execute() override {
        ranIn.store(current().load());
        runs.fetch_add(1);
    }
    std::atomic<int> runs{0};
    // -1 matches no execution number, so a job that never ran cannot pass for one that did.
    std::atomic<int> ranIn{-1};
};

// Sleeps, then marks itself done: an execution that returned before all
// its jobs finished would be seen with marks missing. Slow enough that the
// caller cannot take every item before the pipelines wake.
class SlowJob : public IJobQueue {
public:
    void Execute() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        done.store(true);
    }
    std::atomic<bool> done{false};
};

class TaskDriverExecutions : public TaskDriverTest {};

const long kProcessorCases[] = {2, 3, 8, 16};

}  // namespace

TEST_F(TaskDriverExecutions, EveryJobRunsOnceWithinItsOwnExecutionBackToBack) {
    // Includes no jobs, a partly filled item, a full one and one job over; 200 executions use each
    // entry 25 times.
    const size_t counts[] = {0, 1, 3, 4, 5, 37, 256, 1};
    for (long processors : kProcessorCases) {
        SCOPED_TRACE(processors);
        TaskDriver driver;
        ASSERT_TRUE(driver.Initialize(processors));
        const uint32_t pipelines = driver.GetPipelineCount();
        constexpr int kExecutions = 200;
        for (int e = 0; e < kExecutions; ++e) {
            // Freed at the end of every pass, so no pipeline may still hold one of these jobs when
            // ExecuteMultiThread returns.
            std::vector<ExecutionJob> jobs(counts[static_cast<size_t>(e) % (sizeof counts / sizeof counts[0])]);
            pushAll(driver, jobs);
            // Set after the pushes, so a job that ran while being pushed would record another
            // number and fail.
            ExecutionJob::current().store(e);
            driver.ExecuteMultiThread();
            for (size_t i = 0; i < jobs.size(); ++i) {
                ASSERT_EQ(jobs[i].runs.load(), 1) << "execution " << e << ", job " << i;
                ASSERT_EQ(jobs[i].ranIn.load(), e) << "execution " << e << ", job " << i;
            }
        }
        EXPECT_EQ(driver.GetCompletedPipelineRuns(), kExecutions * pipelines);
        driver.Finalize();
    }
    EXPECT_EQ(memory_.Outstanding(), 0);
}

TEST_F(TaskDriverExecutions, EmptyExecutionsBackToBackReturnAndRunEveryPipelineOnce) {
    for (long processors : kProcessorCases) {
        SCOPED_TRACE(processors);
        TaskDriver driver;
        ASSERT_TRUE(driver.Initialize(processors));
        constexpr uint32_t kExecutions = 1000;
        // With no work the pipelines have little to do but wake and finish, so a lost wake-up
        // between executions would show as a hang or a short count.
        for (uint32_t e = 0; e < kExecutions; ++e) driver.ExecuteMultiThread();
        EXPECT_EQ(driver.GetCompletedPipelineRuns(), kExecutions * driver.GetPipelineCount());
        EXPECT_EQ(driver.GetItemCount(), 0u);
    }
}

TEST_F(TaskDriverExecutions, AnExecutionReturnsOnlyAfterEveryJobFinished) {
    TaskDriver driver;
    ASSERT_TRUE(driver.Initialize(4));
    // As many items as threads, and many more.
    for (size_t count : {16u, 64u}) {
        SCOPED_TRACE(count);
        // With four jobs to an item, 16 jobs make four items for three pipelines plus the caller,
        // and 64 make sixteen.
        std::vector<SlowJob> jobs(count);
        pushAll(driver, jobs);
        driver.ExecuteMultiThread();
        for (size_t i = 0; i < jobs.size(); ++i) EXPECT_TRUE(jobs[i].done.load()) << "job " << i;
    }
}
