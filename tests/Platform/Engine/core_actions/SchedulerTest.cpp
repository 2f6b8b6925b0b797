/*
 * Pins down when and in which order a Scheduler calls what is registered with it: queued
 * main-thread functions, then per-target updates by priority, then keyed callbacks. Most tests
 * register lambdas that record the current frame number, advance time through frames() and compare
 * the record with the exact frames expected. Targets are plain addresses that serve as identities,
 * and a keyed callback is identified by its key together with its target. The later groups change
 * the scheduler from inside its own callbacks and feed its queue from other threads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/AutoreleasePool.h"
#include "core/Scheduler.h"

using engine::RefPtr;
using engine::Scheduler;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A scheduler of our own, so nothing else in the engine touches it; frames
// are numbered from 1 (the first update after scheduling).
class SchedulerTest : public ::testing::Test {
protected:
    // The new scheduler starts with one reference, which belongs to the fixture and is given back
    // in TearDown.
    void SetUp() override { sched = new Scheduler(); }
    // Entries left over from a test may capture locals of its body, which are gone by now, so no
    // update may run from here on.
    void TearDown() override {
        sched->release();
        engine::AutoreleasePool::getInstance()->clear();
    }
    // The number is raised before the update, so a callback that reads frame sees the frame it is
    // running in. Calling sched->update directly leaves frame unchanged.
    void frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            ++frame;
            sched->update(dt);
        }
    }

    Scheduler* sched = nullptr;
    int frame = 0;
    // Distinct addresses to use as targets.
    char a = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(SchedulerTest, UpdatesRunSystemFirstThenAscendingPriorityStableByArrival) {
    std::vector<std::string> order;
    // The arrival order differs from the priority order on purpose of the check: sorted by arrival
    // alone, p5 would come first. The two entries at priority 0 show that equal priorities keep
    // their arrival order.
    sched->scheduleUpdate(&a, 5, false, [&](float) { order.push_back("p5"); });
    sched->scheduleUpdate(&b, 0, false, [&](float) { order.push_back("p0-first"); });
    sched->scheduleUpdate(&c, Scheduler::PRIORITY_SYSTEM, false, [&](float) { order.push_back("system"); });
    sched->scheduleUpdate(&d, -3, false, [&](float) { order.push_back("p-3"); });
    sched->scheduleUpdate(&e, 0, false, [&](float) { order.push_back("p0-second"); });
    // Keyed callbacks come after every update, even one scheduled earlier.
    sched->schedule([&](float) { order.push_back("keyed"); }, &a, 0.0f, false, "k");
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"system", "p-3", "p0-first", "p0-second", "p5", "keyed"}));
}

TEST_F(SchedulerTest, SchedulingAnUpdateAgainReplacesItAndMovesItToTheNewPriority) {
    std::vector<std::string> order;
    sched->scheduleUpdate(&a, 1, false, [&](float) { order.push_back("a-old"); });
    sched->scheduleUpdate(&b, 2, false, [&](float) { order.push_back("b"); });
    // A target has at most one update, so this call drops a-old and sorts the target in again at
    // 3, behind b.
    sched->scheduleUpdate(&a, 3, false, [&](float) { order.push_back("a-new"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a-new"}));
    EXPECT_EQ(sched->getUpdateCount(), 2u);
    sched->unscheduleUpdate(&a);
    EXPECT_FALSE(sched->isUpdateScheduled(&a));
    EXPECT_TRUE(sched->isUpdateScheduled(&b));
}

TEST_F(SchedulerTest, UpdateReceivesScaledDeltaTime) {
    std::vector<float> seen;
    sched->scheduleUpdate(&a, 0, false, [&](float dt) { seen.push_back(dt); });
    frames(1);
    // The scale applies from the next update on; the time passed to callbacks is already
    // multiplied by it.
    sched->setTimeScale(0.5f);
    frames(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], kFrame);
    EXPECT_FLOAT_EQ(seen[1], kFrame * 0.5f);
}

// --- keyed one-shot ("switch_scene" style)

TEST_F(SchedulerTest, OneShotWithoutDelayFiresOnceOnTheNextUpdate) {
    std::vector<int> fired;
    sched->scheduleOnce([&](float) { fired.push_back(frame); }, &a, 0.0f, "switch_scene");
    EXPECT_TRUE(sched->isScheduled("switch_scene", &a));
    EXPECT_TRUE(fired.empty());  // never inside the caller's frame
    frames(5);
    EXPECT_EQ(fired, std::vector<int>{1});
    // A one-shot that has fired removes its own entry, so the key is free again and nothing is
    // left to count.
    EXPECT_FALSE(sched->isScheduled("switch_scene", &a));
    EXPECT_EQ(sched->getKeyedCount(), 0u);
}

TEST_F(SchedulerTest, OneShotWithDelayFiresOnTheFrameTheDelayIsReached) {
    std::vector<int> fired;
    sched->scheduleOnce([&](float) { fired.push_back(frame); }, &a, 0.5f, "later");
    // 0.5 s is 30 frames of 1/60 s; the ten further frames would show a second call.
    frames(40);
    EXPECT_EQ(fired, std::vector<int>{30});
}

TEST_F(SchedulerTest, ReschedulingTheSameKeyReplacesTheOldOneShot) {
    std::vector<std::string> fired;
    sched->scheduleOnce([&](float) { fired.push_back("old@" + std::to_string(frame)); }, &a, 0.5f, "k");
    frames(10);
    sched->scheduleOnce([&](float) { fired.push_back("new@" + std::to_string(frame)); }, &a, 0.1f, "k");
    // This runs up to frame 50, well past frame 30 where the old one-shot would have fired.
    frames(40);
    // The replacement starts counting afresh: 10 + 6.
    EXPECT_EQ(fired, std::vector<std::string>{"new@16"});
}

TEST_F(SchedulerTest, SameKeyOnDifferentTargetsAreIndependent) {
    int fa = 0, fb = 0;
    sched->scheduleOnce([&](float) { ++fa; }, &a, 0.0f, "k");
    sched->scheduleOnce([&](float) { ++fb; }, &b, 0.0f, "k");
    // The same key under the other target must survive this call.
    sched->unschedule("k", &a);
    frames(2);
    EXPECT_EQ(fa, 0);
    EXPECT_EQ(fb, 1);
}

TEST_F(SchedulerTest, UnschedulingBeforeItFiresCancelsTheOneShot) {
    int fired = 0;
    sched->scheduleOnce([&](float) { ++fired; }, &a, 0.2f, "k");
    // 0.2 s is 12 frames, so the cancellation comes one frame before the call was due.
    frames(11);
    sched->unschedule("k", &a);
    frames(30);
    EXPECT_EQ(fired, 0);
}

// --- interval / repeat / delay: the frames on which calls happen at 1/60 s

struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first one, so a finite timer makes repeat + 1 calls in total.
    unsigned int repeat;
    // Time to the first call. With 0 the first call comes after one interval instead: interval 0.1
    // starts at frame 6, while interval 0.25 with delay 0.5 gives frames 30 and 45.
    float delay;
    int framesToRun;
    std::vector<int> expectedFrames;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

// Joins the scheduler fixture with gtest's parameter interface, so each table row gets a fresh
// scheduler and frame count.
class SchedulerTimerTable : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(SchedulerTimerTable, CallsHappenOnTheExpectedFrames) {
    const TimerCase& tc = GetParam();
    std::vector<int> fired;
    sched->schedule([&](float) { fired.push_back(frame); }, &a, tc.interval, tc.repeat, tc.delay, false, "t");
    frames(tc.framesToRun);
    EXPECT_EQ(fired, tc.expectedFrames);
    const bool finite = tc.repeat != Scheduler::REPEAT_FOREVER;
    // Once the last call has been made the timer must have removed itself; the check applies just
    // to rows that reach that point.
    if (finite && fired.size() == tc.repeat + 1) {
        EXPECT_FALSE(sched->isScheduled("t", &a));
    }
}

const unsigned kForever = Scheduler::REPEAT_FOREVER;

// Finite rows run on past their last expected call, so a surplus call would fail the comparison.
// In everyFrameRepeat3 a repeat of 3 gives four calls and then six silent frames. The third call
// of remainderKept is due at 3 * 15.6 = 46.8 frames, hence 47.
INSTANTIATE_TEST_SUITE_P(
    Frames, SchedulerTimerTable,
    ::testing::Values(TimerCase{"everyFrame", 0.0f, kForever, 0.0f, 5, {1, 2, 3, 4, 5}},
                      TimerCase{"everyFrameRepeat3", 0.0f, 3, 0.0f, 10, {1, 2, 3, 4}},
                      TimerCase{"tenthOfASecond", 0.1f, kForever, 0.0f, 30, {6, 12, 18, 24, 30}},
                      TimerCase{"tenthRepeat2", 0.1f, 2, 0.0f, 60, {6, 12, 18}},
                      TimerCase{"oneSecond", 1.0f, kForever, 0.0f, 121, {60, 120}},
                      TimerCase{"delayThenInterval", 0.25f, 1, 0.5f, 90, {30, 45}},
                      TimerCase{"delayThenEveryFrame", 0.0f, 2, 0.1f, 20, {6, 7, 8}},
                      TimerCase{"onceAfter0_3", 0.0f, 0, 0.3f, 40, {18}},
                      // 0.26 s is 15.6 frames: rounds up, and the remainder is
                      // kept so the second call is at 31.2 -> 32, not 16 + 16.
                      TimerCase{"remainderKept", 0.26f, kForever, 0.0f, 48, {16, 32, 47}}),
    [](const ::testing::TestParamInfo<TimerCase>& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, FrameTimeSlightlyShortOfASixtiethStillFiresOnTheSameFrame) {
    std::vector<int> fired;
    sched->schedule([&](float) { fired.push_back(frame); }, &a, 0.5f, 1, 0.0f, false, "t");
    // Thirty such frames add up to 0.499995 s, a hair under the interval. The scheduler has to
    // tolerate that shortfall; a strict comparison would put the first call on frame 31.
    frames(60, 0.0166665f);
    EXPECT_EQ(fired, (std::vector<int>{30, 60}));
}

TEST_F(SchedulerTest, CallbackGetsTheTimeSinceItsPreviousCall) {
    std::vector<float> got;
    sched->schedule([&](float dt) { got.push_back(dt); }, &a, 0.1f, kForever, 0.5f, false, "t");
    // The delay ends at frame 30 and one interval of 6 frames follows. The first call therefore
    // reports the whole delay, 0.5, and the second just 0.1.
    frames(36);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0], 0.5f, 1e-4);
    EXPECT_NEAR(got[1], 0.1f, 1e-4);
}

TEST_F(SchedulerTest, ALongFrameGivesOneCallNotABurst) {
    int calls = 0;
    sched->schedule([&](float) { ++calls; }, &a, 0.1f, false, "t");
    // One second covers ten intervals of 0.1 s, yet the callback runs once.
    frames(1, 1.0f);
    EXPECT_EQ(calls, 1);
    // The missed time is dropped: the next call needs a whole interval.
    frames(1, 0.1f);
    EXPECT_EQ(calls, 2);
    frames(1, 0.05f);
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, TimeScaleStretchesIntervals) {
    std::vector<int> fired;
    sched->setTimeScale(0.5f);
    sched->schedule([&](float) { fired.push_back(frame); }, &a, 0.1f, 1, 0.0f, false, "t");
    // At half speed each frame adds 1/120 s, so an interval of 0.1 s takes 12 frames instead of 6.
    frames(30);
    EXPECT_EQ(fired, (std::vector<int>{12, 24}));
    EXPECT_FLOAT_EQ(sched->getTimeScale(), 0.5f);
}

// --- pause / resume

TEST_F(SchedulerTest, PausedTargetGetsNoCallsAndItsTimeDoesNotAdvance) {
    std::vector<int> fired;
    int updates = 0, others = 0;
    sched->schedule([&](float) { fired.push_back(frame); }, &a, 0.1f, false, "t");
    sched->scheduleUpdate(&a, 0, false, [&](float) { ++updates; });
    sched->scheduleUpdate(&b, 0, false, [&](float) { ++others; });
    frames(3);
    sched->pauseTarget(&a);
    EXPECT_TRUE(sched->isTargetPaused(&a));
    EXPECT_FALSE(sched->isTargetPaused(&b));
    // The frame number keeps rising while the target is paused. The resume comes after frame 23,
    // so the interval is completed at 23 + 3 = 26 and the next one at 32.
    frames(20);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(others, 23);
    sched->resumeTarget(&a);
    frames(10);
    // Three frames before the pause plus three after it make the interval.
    EXPECT_EQ(fired, (std::vector<int>{26, 32}));
    EXPECT_EQ(updates, 13);
}

TEST_F(SchedulerTest, ScheduledPausedStaysSilentUntilResumed) {
    int calls = 0;
    // The paused flag takes effect here because it is the first entry for this target. The false
    // passed with the later scheduleUpdate does not wake the target up.
    sched->schedule([&](float) { ++calls; }, &a, 0.0f, kForever, 0.0f, true, "t");
    frames(5);
    EXPECT_EQ(calls, 0);
    // A later schedule for the same target keeps the target's state.
    sched->scheduleUpdate(&a, 0, false, [&](float) { ++calls; });
    frames(1);
    EXPECT_EQ(calls, 0);
    sched->resumeTarget(&a);
    frames(1);
    // Both entries of the target run in the first frame after the resume, one call each.
    EXPECT_EQ(calls, 2);
}

TEST_F(SchedulerTest, ReplacingAPausedTargetsOnlyEntryKeepsItPaused) {
    int calls = 0;
    sched->scheduleUpdate(&a, 0, false, [&](float) { ++calls; });
    sched->pauseTarget(&a);
    // Replacing the entry leaves the target with nothing scheduled for a moment. Its paused state
    // must outlive that gap, or the new callback would start running; the keyed entry of b goes
    // through the same.
    sched->scheduleUpdate(&a, 0, false, [&](float) { ++calls; });
    sched->schedule([&](float) { ++calls; }, &b, 0.0f, false, "k");
    sched->pauseTarget(&b);
    sched->schedule([&](float) { ++calls; }, &b, 0.0f, false, "k");
    frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, UnscheduleAllForTargetRemovesUpdateAndKeyedCallbacks) {
    int ca = 0, cb = 0;
    sched->scheduleUpdate(&a, 0, false, [&](float) { ++ca; });
    sched->schedule([&](float) { ++ca; }, &a, 0.0f, false, "x");
    sched->schedule([&](float) { ++ca; }, &a, 0.0f, false, "y");
    sched->schedule([&](float) { ++cb; }, &b, 0.0f, false, "x");
    sched->unscheduleAllForTarget(&a);
    frames(2);
    EXPECT_EQ(ca, 0);
    EXPECT_EQ(cb, 2);
    EXPECT_FALSE(sched->isScheduled("x", &a));
    // A target with no entries left counts as not paused.
    EXPECT_FALSE(sched->isTargetPaused(&a));
}

TEST_F(SchedulerTest, UnscheduleAllKeepsSystemPriorityUpdates) {
    int system = 0, normal = 0, keyed = 0;
    sched->scheduleUpdate(&a, Scheduler::PRIORITY_SYSTEM, false, [&](float) { ++system; });
    sched->scheduleUpdate(&b, Scheduler::PRIORITY_NON_SYSTEM_MIN, false, [&](float) { ++normal; });
    sched->schedule([&](float) { ++keyed; }, &c, 0.0f, false, "k");
    // The update at PRIORITY_NON_SYSTEM_MIN goes, as does the keyed callback; the one at
    // PRIORITY_SYSTEM keeps running in both frames.
    sched->unscheduleAll();
    frames(2);
    EXPECT_EQ(system, 2);
    EXPECT_EQ(normal, 0);
    EXPECT_EQ(keyed, 0);
}

// --- changes from inside callbacks

TEST_F(SchedulerTest, CallbackMayUnscheduleItselfAndStillUseItsCapturedState) {
    auto payload = std::make_shared<std::vector<int>>(1000, 7);
    int calls = 0;
    sched->schedule(
        [this, payload, &calls](float) {
            sched->unschedule("self", &a);
            // The closure must still be alive here (ASan checks).
            calls += (*payload)[999];
        },
        &a, 0.0f, false, "self");
    // From here the closure holds the last reference to the vector. If unscheduling destroyed the
    // closure during the call, the read after it would touch freed memory.
    payload.reset();
    frames(3);
    // One call adds the element's value, 7; a second call would make it 14.
    EXPECT_EQ(calls, 7);
}

TEST_F(SchedulerTest, UpdateMayUnscheduleItselfAndStillUseItsCapturedState) {
    auto payload = std::make_shared<int>(5);
    int seen = 0;
    sched->scheduleUpdate(&a, 0, false, [this, payload, &seen](float) {
        // Removes the running update by way of its target, the other path on which a live closure
        // could be destroyed too early.
        sched->unscheduleAllForTarget(&a);
        seen += *payload;
    });
    payload.reset();
    frames(3);
    EXPECT_EQ(seen, 5);
}

TEST_F(SchedulerTest, CallbackRemovingALaterOneStopsItThisFrame) {
    std::vector<std::string> order;
    sched->scheduleUpdate(&a, 0, false, [&](float) {
        order.push_back("a");
        // b and c are both due later in this same frame, one as an update and one as a keyed
        // callback. The running pass has to notice the removal and skip them.
        sched->unscheduleAllForTarget(&b);
        sched->unschedule("k", &c);
    });
    sched->scheduleUpdate(&b, 1, false, [&](float) { order.push_back("b"); });
    sched->schedule([&](float) { order.push_back("c"); }, &c, 0.0f, false, "k");
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "a"}));
}

TEST_F(SchedulerTest, EntriesAddedDuringAnUpdateStartWithTheNextUpdate) {
    std::vector<std::string> order;
    sched->scheduleUpdate(&a, 5, false, [&](float) {
        order.push_back("a@" + std::to_string(frame));
        if (frame == 1) {
            // Lower priority than the running one and a keyed one-shot: both
            // wait for frame 2.
            sched->scheduleUpdate(&b, 0, false, [&](float) { order.push_back("b@" + std::to_string(frame)); });
            sched->scheduleOnce([&](float) { order.push_back("once@" + std::to_string(frame)); }, &c, 0.0f, "k");
        }
    });
    frames(2);
    // In frame 2 the new update runs ahead of a, since priority 0 comes before 5, and the one-shot
    // follows with the keyed callbacks.
    EXPECT_EQ(order, (std::vector<std::string>{"a@1", "b@2", "a@2", "once@2"}));
}

TEST_F(SchedulerTest, CallbackReplacingItsOwnKeyRunsTheReplacementLater) {
    std::vector<std::string> fired;
    sched->scheduleOnce(
        [&](float) {
            fired.push_back("first@" + std::to_string(frame));
            // The new entry has the same key and target as the one now firing. Retiring the fired
            // one-shot must not remove it, and its 0.1 s starts with the next frame: 1 + 6 = 7.
            sched->scheduleOnce([&](float) { fired.push_back("second@" + std::to_string(frame)); }, &a, 0.1f, "k");
        },
        &a, 0.0f, "k");
    frames(20);
    EXPECT_EQ(fired, (std::vector<std::string>{"first@1", "second@7"}));
}

TEST_F(SchedulerTest, SchedulerSurvivesBeingReleasedByItsOwnCallback) {
    // A separate scheduler is needed, because TearDown releases the fixture's own one and would
    // release it a second time.
    auto* own = new Scheduler();
    int calls = 0;
    own->scheduleUpdate(&a, 0, false, [&](float) {
        ++calls;
        own->release();  // the caller's reference; update holds its own
    });
    // The last reference goes away as update finishes, so own must not be used after this line.
    own->update(kFrame);
    EXPECT_EQ(calls, 1);
}

// --- main thread queue

TEST_F(SchedulerTest, FunctionsFromAnotherThreadRunInOrderOnTheNextUpdate) {
    std::vector<int> ran;  // only touched on this thread
    const std::thread::id mainId = std::this_thread::get_id();
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            sched->performFunctionInMainThread([&, i] {
                ran.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
    });
    // Joining first means all 100 functions are queued before the update, so a single frame has to
    // run the lot.
    worker.join();
    EXPECT_TRUE(ran.empty());
    frames(1);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(allOnMain);
}

TEST_F(SchedulerTest, FunctionsRunBeforeUpdatesAndOnesQueuedWhileDrainingWait) {
    std::vector<std::string> order;
    sched->scheduleUpdate(&a, Scheduler::PRIORITY_SYSTEM, false,
                          [&](float) { order.push_back("update@" + std::to_string(frame)); });
    // Queued functions run ahead of even a system priority update. One that is queued while the
    // queue is being emptied waits for the next frame, so a function that queues itself again
    // cannot keep an update from ending.
    sched->performFunctionInMainThread([&] {
        order.push_back("fn@" + std::to_string(frame));
        sched->performFunctionInMainThread([&] { order.push_back("queued@" + std::to_string(frame)); });
    });
    frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"fn@1", "update@1", "queued@2", "update@2"}));
}

TEST_F(SchedulerTest, ConcurrentProducersLoseNothing) {
    // Holds the workers back until all four exist, so that they push at the same time.
    std::atomic<bool> go{false};
    // A plain int is enough: the workers just queue the increments, and these run inside update on
    // this thread.
    int count = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back([&] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < 250; ++i) sched->performFunctionInMainThread([&] { ++count; });
        });
    go = true;
    // Drain while the producers are still pushing.
    for (int i = 0; i < 50; ++i) sched->update(kFrame);
    // The join has to come before the last update. After it nothing more can be queued, so that
    // update picks up the rest and the total is 4 * 250 = 1000.
    for (auto& t : workers) t.join();
    sched->update(kFrame);
    EXPECT_EQ(count, 1000);
}

TEST_F(SchedulerTest, RemovedFunctionsNeverRun) {
    int calls = 0;
    sched->performFunctionInMainThread([&] { ++calls; });
    // Discards the queue without calling what is in it.
    sched->removeAllFunctionsToBePerformedInMainThread();
    frames(1);
    EXPECT_EQ(calls, 0);
}

}  // namespace
