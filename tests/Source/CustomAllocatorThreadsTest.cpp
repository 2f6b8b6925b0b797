// The custom allocator used from many threads at once: threads keep slots
// and released blocks of their own, so these check that no block is ever
// handed to two owners, that blocks released on another thread than the one
// that took them come back, and that the accounting, summed over what the
// threads keep, is exact while they run and after they end.
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/CustomAllocator.h"

using MIRNEngine::CustomAllocator;

namespace {

constexpr uint32_t H = CustomAllocator::kHeaderSize;
constexpr uint32_t kAreaSize = 16u << 20;

struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};

// Lets a group of threads start (or stop) together, as often as asked.
class Barrier {
public:
    explicit Barrier(int count) : count_(count) {}
    void Wait() {
        std::unique_lock<std::mutex> hold(mutex_);
        const uint64_t generation = generation_;
        if (++arrived_ == count_) {
            arrived_ = 0;
            ++generation_;
            wake_.notify_all();
            return;
        }
        wake_.wait(hold, [&] { return generation_ != generation; });
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    const int count_;
    int arrived_ = 0;
    uint64_t generation_ = 0;
};

// A block with the pattern its owner wrote over all of it.
struct Owned {
    uint8_t* p = nullptr;
    uint32_t size = 0;
    uint8_t fill = 0;
};

void fill(Owned& o) { std::memset(o.p, o.fill, o.size); }

// True when the block still holds its owner's pattern: a block handed to
// two owners at once loses it to the other one.
bool intact(const Owned& o) {
    for (uint32_t i = 0; i < o.size; ++i) {
        if (o.p[i] != o.fill) return false;
    }
    return true;
}

// The sizes of the effects engine: mostly slots, some blocks up to 4 KB,
// a few up to 16 KB; every 7th request is temporary.
class Sizes {
public:
    explicit Sizes(uint32_t seed) : x_(seed * 2654435761u + 1) {}
    uint32_t Next() {
        x_ ^= x_ << 13;
        x_ ^= x_ >> 17;
        x_ ^= x_ << 5;
        const uint32_t r = x_ >> 4;
        if (r % 32 == 0) return 4096 + r % 12288;
        if (r % 4 == 0) return 257 + r % 3840;
        return 1 + r % 256;
    }
    bool Temporary() { return (x_ >> 3) % 7 == 0; }

private:
    uint32_t x_;
};

class Area {
public:
    Area() : storage_(static_cast<uint8_t*>(std::aligned_alloc(64, kAreaSize))) {
        ok_ = allocator.Initialize(storage_.get(), kAreaSize);
    }
    bool ok() const { return ok_; }
    CustomAllocator allocator;

private:
    std::unique_ptr<uint8_t, FreeDeleter> storage_;
    bool ok_ = false;
};

// What the allocator reports about itself when nothing is handed out.
struct Idle {
    uint32_t used, count, freeSlots, largest;
    static Idle Of(const CustomAllocator& a) {
        return {a.GetUsedMemorySize(), a.GetAllocateCount(), a.GetFreeSmallSlotCount(), a.GetLargestFreePayload()};
    }
};

::testing::AssertionResult backToIdle(const CustomAllocator& a, const Idle& idle) {
    if (a.GetUsedMemorySize() != idle.used)
        return ::testing::AssertionFailure() << "used " << a.GetUsedMemorySize() << ", idle " << idle.used;
    if (a.GetAllocateCount() != idle.count)
        return ::testing::AssertionFailure() << "count " << a.GetAllocateCount() << ", idle " << idle.count;
    if (a.GetFreeSmallSlotCount() != idle.freeSlots)
        return ::testing::AssertionFailure()
               << "free slots " << a.GetFreeSmallSlotCount() << ", idle " << idle.freeSlots;
    if (a.GetDoubleReleaseCount() != 0) return ::testing::AssertionFailure() << "a release was taken for a second one";
    if (!a.Validate()) return ::testing::AssertionFailure() << "the block list or the tree is broken";
    return ::testing::AssertionSuccess();
}

// Keeps the allocator's lock busy with full walks, so the other threads
// meet it there as often as possible.
class LockHog {
public:
    explicit LockHog(const CustomAllocator& a)
        : thread_([this, &a] {
              while (!stop_.load()) {
                  reads_ += a.GetUsedMemorySize() > 0;
                  reads_ += a.Validate();
              }
          }) {}
    ~LockHog() {
        stop_ = true;
        thread_.join();
    }

private:
    std::atomic<bool> stop_{false};
    uint64_t reads_ = 0;
    std::thread thread_;
};

constexpr int kThreads = 8;

}  // namespace

// Each thread keeps a ring of live blocks, taking a new one as it releases
// the oldest, with every byte of each block written and checked.
TEST(CustomAllocatorThreads, EveryBlockIsDistinctAndWritableAndAllComesBack) {
    Area area;
    ASSERT_TRUE(area.ok());
    CustomAllocator& a = area.allocator;
    const Idle idle = Idle::Of(a);
    std::atomic<int> broken{0}, failed{0};
    Barrier start(kThreads);
    {
        LockHog hog(a);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                Sizes sizes(static_cast<uint32_t>(t));
                std::vector<Owned> ring(96);
                start.Wait();
                for (int i = 0; i < 3000; ++i) {
                    Owned& o = ring[static_cast<size_t>(i) % ring.size()];
                    if (o.p != nullptr) {
                        if (!intact(o)) ++broken;
                        a.Deallocate(o.p);
                    }
                    o.size = sizes.Next();
                    o.p = static_cast<uint8_t*>(sizes.Temporary() ? a.AllocateTemporary(o.size) : a.Allocate(o.size));
                    o.fill = static_cast<uint8_t>(t * 31 + i);
                    if (o.p == nullptr) {
                        ++failed;
                        continue;
                    }
                    if (a.GetPayloadSize(o.p) < o.size) ++broken;
                    fill(o);
                }
                for (Owned& o : ring) {
                    if (o.p == nullptr) continue;
                    if (!intact(o)) ++broken;
                    a.Deallocate(o.p);
                }
            });
        }
        for (std::thread& th : threads) th.join();
    }
    EXPECT_EQ(broken.load(), 0) << "a block was handed to two owners or is shorter than asked";
    EXPECT_EQ(failed.load(), 0) << "the area is large enough for every ring";
    EXPECT_TRUE(backToIdle(a, idle));
    // Every thread ended, so everything they kept is back in the tree.
    EXPECT_EQ(a.GetFreeBlockCount(), 1u);
    EXPECT_EQ(a.GetLargestFreePayload(), idle.largest);
}

// Every block is released by the next thread round the ring, never by the
// one that took it.
TEST(CustomAllocatorThreads, BlocksReleasedOnAnotherThreadComeBack) {
    Area area;
    ASSERT_TRUE(area.ok());
    CustomAllocator& a = area.allocator;
    const Idle idle = Idle::Of(a);
    struct Mailbox {
        std::mutex mutex;
        std::deque<Owned> blocks;
    };
    std::vector<Mailbox> boxes(kThreads);
    std::atomic<int> broken{0}, released{0};
    constexpr int kPerThread = 2000;
    Barrier start(kThreads);
    {
        LockHog hog(a);
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                Sizes sizes(static_cast<uint32_t>(100 + t));
                Mailbox& mine = boxes[static_cast<size_t>(t)];
                Mailbox& next = boxes[static_cast<size_t>((t + 1) % kThreads)];
                auto releaseReceived = [&] {
                    std::deque<Owned> received;
                    {
                        std::lock_guard<std::mutex> hold(mine.mutex);
                        received.swap(mine.blocks);
                    }
                    for (const Owned& o : received) {
                        if (!intact(o)) ++broken;
                        a.Deallocate(o.p);
                        ++released;
                    }
                };
                start.Wait();
                for (int i = 0; i < kPerThread; ++i) {
                    Owned o;
                    o.size = sizes.Next();
                    o.p = static_cast<uint8_t*>(a.Allocate(o.size));
                    o.fill = static_cast<uint8_t>(t * 17 + i);
                    if (o.p == nullptr) {
                        ++broken;
                        continue;
                    }
                    fill(o);
                    {
                        std::lock_guard<std::mutex> hold(next.mutex);
                        next.blocks.push_back(o);
                    }
                    if (i % 16 == 0) releaseReceived();
                }
                // Everyone has sent everything before anyone takes its last batch.
                start.Wait();
                releaseReceived();
            });
        }
        for (std::thread& th : threads) th.join();
    }
    EXPECT_EQ(broken.load(), 0);
    EXPECT_EQ(released.load(), kThreads * kPerThread);
    EXPECT_TRUE(backToIdle(a, idle));
    EXPECT_EQ(a.GetFreeBlockCount(), 1u);
}

// While the threads are still alive, holding slots and released blocks of
// their own, the accounting already counts exactly what is handed out: the
// used size and count of the live blocks, and every slot not handed out as
// free. Then a request as large as the whole free area still succeeds: the
// blocks threads keep come back when it finds no room.
TEST(CustomAllocatorThreads, AccountingIsExactWhileThreadsKeepBlocks) {
    Area area;
    ASSERT_TRUE(area.ok());
    CustomAllocator& a = area.allocator;
    const Idle idle = Idle::Of(a);
    const uint32_t slots = a.GetSmallSlotCount();
    std::vector<std::vector<Owned>> live(kThreads);
    Barrier phase(kThreads + 1);
    std::vector<std::thread> threads;
    {
        LockHog hog(a);
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                Sizes sizes(static_cast<uint32_t>(200 + t));
                std::vector<Owned>& mine = live[static_cast<size_t>(t)];
                phase.Wait();
                // Churn, then keep every fourth block.
                for (int i = 0; i < 1500; ++i) {
                    Owned o;
                    o.size = sizes.Next();
                    o.p = static_cast<uint8_t*>(a.Allocate(o.size));
                    if (o.p == nullptr) continue;
                    if (i % 4 == 0) {
                        mine.push_back(o);
                    } else {
                        a.Deallocate(o.p);
                    }
                }
                phase.Wait();  // the main thread counts
                phase.Wait();
                for (const Owned& o : mine) a.Deallocate(o.p);
                mine.clear();
                phase.Wait();  // the main thread counts again
                phase.Wait();  // and asks for the whole area
            });
        }
        phase.Wait();
        phase.Wait();
    }
    uint32_t used = idle.used, count = idle.count, slotsOut = 0;
    for (const std::vector<Owned>& mine : live) {
        for (const Owned& o : mine) {
            if (a.IsSmallSlot(o.p)) {
                ++slotsOut;
            } else {
                used += a.GetPayloadSize(o.p) + H;
                ++count;
            }
        }
    }
    EXPECT_GT(slotsOut, 0u);
    EXPECT_GT(count, idle.count);
    EXPECT_EQ(a.GetUsedMemorySize(), used);
    EXPECT_EQ(a.GetAllocateCount(), count);
    EXPECT_EQ(a.GetFreeSmallSlotCount(), slots - slotsOut);
    EXPECT_TRUE(a.Validate());

    phase.Wait();
    phase.Wait();
    EXPECT_TRUE(backToIdle(a, idle)) << "threads still alive";
    void* whole = a.Allocate(idle.largest);
    EXPECT_NE(whole, nullptr) << "kept blocks must not make the area look full";
    a.Deallocate(whole);
    void* top = a.AllocateTemporary(idle.largest);
    EXPECT_NE(top, nullptr);
    a.Deallocate(top);
    phase.Wait();
    for (std::thread& th : threads) th.join();
    EXPECT_TRUE(backToIdle(a, idle));
    EXPECT_EQ(a.GetFreeBlockCount(), 1u);
}

// A thread that moves on to another allocator gives the first one back
// everything it kept, and when it ends it gives back the rest; through both
// the slots keep the order of one shared list.
TEST(CustomAllocatorThreads, SlotsAThreadKeptGoBackInTheOrderOfOneList) {
    Area first, second;
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(second.ok());
    const Idle idle = Idle::Of(first.allocator);
    std::vector<void*> slots;
    void* again = nullptr;
    std::thread([&] {
        for (int i = 0; i < 40; ++i) slots.push_back(first.allocator.Allocate(64));
        for (void* s : slots) first.allocator.Deallocate(s);
        // The thread still keeps some of them; they count as free.
        EXPECT_EQ(first.allocator.GetFreeSmallSlotCount(), idle.freeSlots);
        second.allocator.Deallocate(second.allocator.Allocate(64));
        // Back on the first one: the slot released last comes out first.
        again = first.allocator.Allocate(1);
        first.allocator.Deallocate(again);
    }).join();
    ASSERT_EQ(slots.size(), 40u);
    EXPECT_EQ(slots[0], static_cast<const uint8_t*>(first.allocator.GetAreaBegin()) + H) << "the lowest slot first";
    EXPECT_EQ(again, slots.back());
    EXPECT_TRUE(backToIdle(first.allocator, idle));
    // The ended thread's slots are the top of the list this thread takes from.
    void* next = first.allocator.Allocate(1);
    EXPECT_EQ(next, slots.back());
    void* after = first.allocator.Allocate(1);
    EXPECT_EQ(after, slots[slots.size() - 2]);
    first.allocator.Deallocate(after);
    first.allocator.Deallocate(next);
}
