/*
 * Checks the atomic counter, the locks, the reference-counted delegates and the thread wrapper
 * with real threads. Helper targets count their calls, using atomics where another thread writes
 * them. The delegate tests and the thread reuse test also install a counting allocator and close
 * an inner scope before the last count, so that a leaked holder is found. Threads are joined or
 * waited for before their final results are read.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Common/Atomic.h"
#include "Engine/Common/Delegate.h"
#include "Engine/Common/Mutex.h"
#include "Engine/Common/Threading.h"
#include "TestMemory.h"

using namespace MIRNEngine;

namespace {

// Shared by the whole process, so a test that counts calls has to reset it first.
std::atomic<int> g_staticCalls{0};
void StaticTarget() { g_staticCalls.fetch_add(1); }

struct Target {
    int calls = 0;
    std::string lastName;
    uint32_t lastSize = 0;
    void Run() { ++calls; }
    void OnLoad(const char* name, void* image, uint32_t size, void* user) {
        lastName = name;
        lastSize = size;
        // Adds 100 when the two pointers differ, so a total of 1 proves both a single call and
        // matching pointers.
        calls += (image == user) ? 1 : 100;
    }
};

// Both members are written on the started thread and read by the test, hence the atomics. The
// thread id is stored before the run is counted.
struct ThreadProbe {
    std::atomic<int> runs{0};
    std::atomic<pthread_t> thread{};
    void Run() {
        thread.store(pthread_self());
        runs.fetch_add(1);
    }
};

}  // namespace

TEST(Atomic, OperationsReturnTheDocumentedValues) {
    Atomic a;
    EXPECT_EQ(a.Load(), 0);
    EXPECT_EQ(a.Increment(), 1);
    EXPECT_EQ(a.Decrement(), 0);
    // Add returns the value before the addition, whereas Increment and Decrement return the value
    // after it.
    EXPECT_EQ(a.Add(5), 0);
    EXPECT_EQ(a.Load(), 5);
    a = 9;
    EXPECT_TRUE(a == 9);
    EXPECT_TRUE(a != 8);
    Atomic copy(a);
    EXPECT_EQ(copy.Load(), 9);
    a.Store(-3);
    EXPECT_EQ(Atomic(-3).Load(), a.Load());
}

TEST(Atomic, ConcurrentIncrementsAreNotLost) {
    Atomic counter;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // The threads capture the counter by reference, so they must be joined before it goes out
        // of scope. A lost update would leave the total below 8 * 10000.
        threads.emplace_back([&counter] {
            for (int i = 0; i < 10000; ++i) counter.Increment();
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(counter.Load(), 80000);
}

TEST(Mutex, IsRecursiveAndExcludesOtherThreadsUntilFullyUnlocked) {
    Mutex m;
    std::atomic<bool> acquired{false};
    m.Lock();
    m.Lock();  // would deadlock if not recursive
    std::thread other([&] {
        m.Lock();
        acquired = true;
        m.Unlock();
    });
    // The wait gives the other thread time to get in wrongly. If it starts late the check still
    // passes, so a slow machine cannot fail a correct mutex here.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acquired.load());
    // One of two locks is released, so this thread still owns the mutex.
    m.Unlock();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(acquired.load());
    m.Unlock();
    // Joining first makes the last check independent of timing.
    other.join();
    EXPECT_TRUE(acquired.load());
}

TEST(Semaphore, CountsNotificationsAndBlocksWhenEmpty) {
    Semaphore s;
    s.Notify();
    s.Notify();
    s.Wait();
    s.Wait();  // both return at once
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        s.Wait();
        passed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(passed.load());
    s.Notify();
    waiter.join();
    EXPECT_TRUE(passed.load());
}

TEST(Delegate, CallsFunctionsAndMembersAndSharesItsHolder) {
    effects_test::ScopedCallbackMemory memory;
    {
        g_staticCalls = 0;
        Delegate00 s = Delegate00::Create(&StaticTarget);
        ASSERT_TRUE(s.IsValid());
        s.Call();
        EXPECT_EQ(g_staticCalls.load(), 1);

        Target target;
        Delegate00 d = Delegate00::Create(&target, &Target::Run);
        // The copy shares the holder instead of making a second one, so the count becomes 2
        // without a new allocation.
        Delegate00 copy = d;
        EXPECT_EQ(d.GetReferenceCount(), 2);
        copy.Call();
        d.Call();
        EXPECT_EQ(target.calls, 2);
        copy = s;  // drops one reference to d's holder
        EXPECT_EQ(d.GetReferenceCount(), 1);
        EXPECT_EQ(s.GetReferenceCount(), 2);
        // Self-assignment must leave the count at 2 and the holder alive, even though assignment
        // normally drops the old holder.
        copy = copy;
        EXPECT_EQ(s.GetReferenceCount(), 2);
        // Two holders are alive, one for the static function and one for the member call; the
        // copies add none.
        EXPECT_EQ(memory.Outstanding(), 2);
    }
    EXPECT_EQ(memory.Outstanding(), 0);
}

TEST(Delegate, FourArgumentFormPassesEveryArgument) {
    effects_test::ScopedCallbackMemory memory;
    Target target;
    int image = 0;
    {
        Delegate04<> d = Delegate04<>::Create(&target, &Target::OnLoad);
        ASSERT_TRUE(d.IsValid());
        d.Call("effect.vfxb", &image, 4096u, &image);
    }
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.lastName, "effect.vfxb");
    EXPECT_EQ(target.lastSize, 4096u);
    EXPECT_EQ(memory.Outstanding(), 0);
}

TEST(Delegate, NoMemoryGivesAnEmptyDelegateThatDoesNothing) {
    // With an allowance of 0 no holder can be made, so Create gives an invalid delegate and Call
    // on it must do nothing.
    effects_test::ScopedCallbackMemory memory(0);
    Target target;
    Delegate00 d = Delegate00::Create(&target, &Target::Run);
    EXPECT_FALSE(d.IsValid());
    d.Call();
    EXPECT_EQ(target.calls, 0);
    EXPECT_FALSE(Delegate00::Create(nullptr).IsValid());
}

TEST(Threading, CreateReturnsOnceTheThreadRunsAndCanBeReused) {
    effects_test::ScopedCallbackMemory memory;
    {
        // The probes are declared before the thread object, so they are destroyed after it and
        // outlive its use of them.
        ThreadProbe first, second;
        Threading t;
        EXPECT_FALSE(t.IsRunning());
        Delegate00 d1 = Delegate00::Create(&first, &ThreadProbe::Run);
        ASSERT_EQ(t.Create(d1, 1, "probe"), 0);
        EXPECT_TRUE(t.IsRunning());
        t.Wait();
        EXPECT_EQ(first.runs.load(), 1);
        EXPECT_FALSE(pthread_equal(first.thread.load(), Threading::GetThreadID()));

        // A second start replaces the delegate and runs a new thread.
        Delegate00 d2 = Delegate00::Create(&second, &ThreadProbe::Run);
        ASSERT_EQ(t.Create(d2, 2, "probe"), 0);
        // The local delegate and the thread object hold one reference each, and the first delegate
        // is back to its local one.
        EXPECT_EQ(d2.GetReferenceCount(), 2);
        EXPECT_EQ(d1.GetReferenceCount(), 1);
        t.Wait();
        EXPECT_EQ(first.runs.load(), 1);
        EXPECT_EQ(second.runs.load(), 1);
        EXPECT_EQ(t.GetCreateResult(), 0);
    }
    EXPECT_EQ(memory.Outstanding(), 0);
}

TEST(Threading, SleepWaitsAtLeastTheGivenTime) {
    const auto start = std::chrono::steady_clock::now();
    Threading::Sleep(10);
    Threading::Sleep(0);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Just a lower bound is checked, since the system may wake a sleeping thread later than asked.
    EXPECT_GE(elapsed, std::chrono::milliseconds(10));
}
