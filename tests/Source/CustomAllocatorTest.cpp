/*
 * Checks CustomAllocator from outside, through the addresses it returns, its counters and
 * Validate. An area is divided into blocks with a header of H bytes; if the area is large enough,
 * one block holds a pool of 256-byte slots, and requests the pool can't serve go to the tree of
 * free blocks. Temporary blocks are taken from the high end, ordinary ones from the low end, and
 * released neighbours merge. Tests wrap host memory in an Area and many compare exact sizes, so a
 * change to the header, the 16-byte rounding or the pool's share shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "Engine/CustomAllocator.h"

using MIRNEngine::CustomAllocator;

namespace {

constexpr uint32_t H = CustomAllocator::kHeaderSize;

// Memory from std::aligned_alloc has to go back through std::free; the default deleter would use
// delete on it.
struct FreeDeleter {
    void operator()(uint8_t* p) const { std::free(p); }
};

// A 16-aligned host area (plus `misalign` bytes in front) and an allocator over it.
class Area {
public:
    // The reserved size is rounded up to a multiple of 64 to suit aligned_alloc: 10000 bytes with
    // misalign 3 reserve 10048. The base is 64-aligned, so misalign alone decides how far begin_
    // is off a 16-byte boundary.
    explicit Area(uint32_t size, uint32_t misalign = 0)
        : storage_(static_cast<uint8_t*>(std::aligned_alloc(64, ((size + misalign + 63) / 64) * 64))),
          begin_(storage_.get() + misalign),
          size_(size) {
        ok_ = allocator.Initialize(begin_, size_);
    }
    uint8_t* Begin() const { return begin_; }
    uint8_t* End() const { return begin_ + size_; }
    bool ok() const { return ok_; }

    CustomAllocator allocator;

private:
    // Must stay declared before begin_: members are initialised in declaration order, and begin_
    // is computed from storage_.get().
    std::unique_ptr<uint8_t, FreeDeleter> storage_;
    uint8_t* begin_;
    uint32_t size_;
    bool ok_ = false;
};

// An area this small gets no slot pool, so every request uses the tree.
constexpr uint32_t kNoPoolArea = 2000;

}  // namespace

// Taken together, the checks say the header is the size of Block rounded up to the next multiple
// of 16. A field added to Block must therefore be able to move kHeaderSize, or payloads would
// overlap their headers.
TEST(CustomAllocator, HeaderIsDerivedFromTheRealBlock) {
    static_assert(CustomAllocator::kHeaderSize % 16 == 0, "");
    EXPECT_GE(CustomAllocator::kHeaderSize, sizeof(CustomAllocator::Block));
    EXPECT_LT(CustomAllocator::kHeaderSize, sizeof(CustomAllocator::Block) + 16);
    EXPECT_EQ(CustomAllocator::kMinSplitRemainder, CustomAllocator::kHeaderSize + 16);
}

TEST(CustomAllocator, SlotPoolIsAnEighthOfTheArea) {
    struct Case {
        uint32_t size, slots;
    };
    // The slot count is size / 8 / 256, rounded down. 2047 / 8 is 255, one byte short of a slot,
    // while 2048 gives exactly one; 100000 / 8 is 12500, which holds 48.
    const Case cases[] = {{1u << 20, 512}, {2047, 0}, {2048, 1}, {4096, 2}, {100000, 48}};
    for (const Case& c : cases) {
        Area area(c.size);
        ASSERT_TRUE(area.ok());
        EXPECT_EQ(area.allocator.GetSmallSlotCount(), c.slots) << c.size;
        EXPECT_EQ(area.allocator.GetFreeSmallSlotCount(), c.slots) << c.size;
        EXPECT_EQ(area.allocator.GetTotalMemorySize(), c.size & ~15u);
        EXPECT_TRUE(area.allocator.Validate());
    }
}

TEST(CustomAllocator, MisalignedAreaIsMovedUpAndShortened) {
    Area area(10000, 3);
    ASSERT_TRUE(area.ok());
    // An offset of 3 from a 64-aligned base needs 13 more bytes to reach 16. That leaves 9987
    // bytes, cut to 9984.
    EXPECT_EQ(area.allocator.GetAreaBegin(), area.Begin() + 13);
    EXPECT_EQ(area.allocator.GetTotalMemorySize(), (10000u - 13u) & ~15u);
    void* p = area.allocator.Allocate(1000);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
}

// An allocator without an area must still answer calls: requests give null and releases do
// nothing. A failed Initialize leaves it in that state, and Validate still holds.
TEST(CustomAllocator, UnusableAreasGiveNullResults) {
    CustomAllocator a;
    EXPECT_EQ(a.Allocate(16), nullptr);  // never initialised
    EXPECT_EQ(a.AllocateTemporary(16), nullptr);
    a.Deallocate(&a);  // foreign pointer: ignored
    EXPECT_FALSE(a.Initialize(nullptr, 4096));
    EXPECT_EQ(a.Allocate(16), nullptr);
    uint8_t tiny[32];
    EXPECT_FALSE(a.Initialize(tiny, sizeof tiny));
    EXPECT_EQ(a.Allocate(1), nullptr);
    EXPECT_TRUE(a.Validate());
}

TEST(CustomAllocator, ZeroAndHugeRequestsAreNull) {
    Area area(1u << 16);
    EXPECT_EQ(area.allocator.Allocate(0), nullptr);
    EXPECT_EQ(area.allocator.AllocateTemporary(0), nullptr);
    // Rounding this size or the next one up to 16 in 32 bits would wrap to 0, which must not turn
    // into a small block that succeeds.
    EXPECT_EQ(area.allocator.Allocate(UINT32_MAX), nullptr);
    EXPECT_EQ(area.allocator.AllocateTemporary(UINT32_MAX - 3), nullptr);
    // The area's full size can't be served either, since headers and the slot pool take part of
    // it.
    EXPECT_EQ(area.allocator.Allocate(1u << 16), nullptr);
    EXPECT_TRUE(area.allocator.Validate());
}

TEST(CustomAllocator, SlotForUpTo256BytesAndRoundedBlockAbove) {
    Area area(1u << 20);
    CustomAllocator& a = area.allocator;
    void* slot = a.Allocate(256);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(a.IsSmallSlot(slot));
    EXPECT_EQ(a.GetFreeSmallSlotCount(), 511u);
    void* block = a.Allocate(257);
    ASSERT_NE(block, nullptr);
    // One byte past the slot size moves the request to the tree, where the payload is rounded up
    // to 17 * 16 = 272.
    EXPECT_EQ(a.GetPayloadSize(block), 272u);
    EXPECT_FALSE(a.IsSmallSlot(block));
    void* tmpSlot = a.AllocateTemporary(10);
    EXPECT_TRUE(a.IsSmallSlot(tmpSlot));
}

TEST(CustomAllocator, PayloadSizeOfASlotOnlyWhileItIsHandedOut) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    auto* slot = static_cast<uint8_t*>(a.Allocate(40));
    ASSERT_TRUE(a.IsSmallSlot(slot));
    // A slot reports its full 256 bytes whatever was asked for, here 40.
    EXPECT_EQ(a.GetPayloadSize(slot), 256u);
    EXPECT_EQ(a.GetPayloadSize(slot + 16), 0u) << "inside a slot is not an allocation";
    EXPECT_FALSE(a.IsSmallSlot(slot + 16));
    EXPECT_EQ(a.GetPayloadSize(slot + 256), 0u) << "a slot never handed out";
    a.Deallocate(slot);
    EXPECT_EQ(a.GetPayloadSize(slot), 0u) << "a released slot";
    EXPECT_EQ(a.Allocate(1), slot);
    EXPECT_EQ(a.GetPayloadSize(slot), 256u);
}

// Free slots behave like a stack: s3 and then s1 are released, so s1 comes back first. The request
// sizes differ on purpose, as slots are not tied to a size.
TEST(CustomAllocator, ReleasedSlotIsTheNextOneHandedOut) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    void* s1 = a.Allocate(8);
    void* s2 = a.Allocate(100);
    void* s3 = a.Allocate(256);
    a.Deallocate(s2);
    EXPECT_EQ(a.Allocate(1), s2);
    a.Deallocate(s3);
    a.Deallocate(s1);
    EXPECT_EQ(a.Allocate(50), s1);
    EXPECT_EQ(a.Allocate(50), s3);
}

TEST(CustomAllocator, SmallRequestsUseTheTreeOnceSlotsRunOut) {
    Area area(4096);
    CustomAllocator& a = area.allocator;
    ASSERT_EQ(a.GetSmallSlotCount(), 2u);
    void* s1 = a.Allocate(1);
    void* s2 = a.Allocate(1);
    EXPECT_TRUE(a.IsSmallSlot(s1));
    EXPECT_TRUE(a.IsSmallSlot(s2));
    void* fromTree = a.Allocate(1);
    ASSERT_NE(fromTree, nullptr);
    // A payload of 16 instead of 256 shows that the request was rounded and served by the tree.
    EXPECT_EQ(a.GetPayloadSize(fromTree), 16u);
}

TEST(CustomAllocator, SplitsOnlyWhenTheRestHoldsAHeaderAnd16Bytes) {
    struct Case {
        uint32_t leftOver;
        bool split;
    };
    // leftOver is what the free payload has beyond the request. With exactly H left, a split would
    // make a block with a header and no payload, so the caller gets the whole block. H + 16 is the
    // first rest that is split off, and it leaves 16 usable bytes.
    const Case cases[] = {{0, false},
                          {16, false},
                          {CustomAllocator::kMinSplitRemainder - 16, false},
                          {CustomAllocator::kMinSplitRemainder, true},
                          {CustomAllocator::kMinSplitRemainder + 16, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftOver);
        Area area(kNoPoolArea);
        CustomAllocator& a = area.allocator;
        ASSERT_EQ(a.GetSmallSlotCount(), 0u);
        const uint32_t whole = a.GetLargestFreePayload();
        ASSERT_EQ(whole, (kNoPoolArea & ~15u) - H);
        void* p = a.Allocate(whole - c.leftOver);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(a.GetPayloadSize(p), c.split ? whole - c.leftOver : whole);
        EXPECT_EQ(a.GetFreeBlockCount(), c.split ? 1u : 0u);
        if (c.split) {
            EXPECT_EQ(a.GetLargestFreePayload(), c.leftOver - H);
        }
        EXPECT_TRUE(a.Validate());
    }
}

class CoalesceOrder : public ::testing::TestWithParam<std::vector<int>> {};

TEST_P(CoalesceOrder, ThreeNeighboursMergeIntoOneBlockInAnyOrder) {
    Area area(kNoPoolArea);
    CustomAllocator& a = area.allocator;
    const uint32_t sizes[3] = {96, 160, 320};
    void* blocks[3];
    for (int i = 0; i < 3; ++i) blocks[i] = a.Allocate(sizes[i]);
    void* guard = a.Allocate(64);  // keeps the three apart from the free tail
    ASSERT_NE(guard, nullptr);
    for (int i : GetParam()) a.Deallocate(blocks[i]);
    EXPECT_TRUE(a.Validate());
    EXPECT_EQ(a.GetFreeBlockCount(), 2u);  // the merged one and the tail
    // Merging also turns the headers of the second and third block into payload: 96 + 160 + 320 =
    // 576, plus 2 * H. A request of exactly that size then lands at the address the first block
    // had.
    const uint32_t merged = sizes[0] + sizes[1] + sizes[2] + 2 * H;
    void* again = a.Allocate(merged);
    EXPECT_EQ(again, blocks[0]);
    EXPECT_EQ(a.GetPayloadSize(again), merged);

    // With guard released too, the merged block, guard and the tail join, and the area is one free
    // block again.
    a.Deallocate(again);
    a.Deallocate(guard);
    EXPECT_EQ(a.GetFreeBlockCount(), 1u);
    EXPECT_EQ(a.GetLargestFreePayload(), (kNoPoolArea & ~15u) - H);
    EXPECT_TRUE(a.Validate());
}

INSTANTIATE_TEST_SUITE_P(AllOrders, CoalesceOrder,
                         ::testing::Values(std::vector<int>{0, 1, 2}, std::vector<int>{0, 2, 1},
                                           std::vector<int>{1, 0, 2}, std::vector<int>{1, 2, 0},
                                           std::vector<int>{2, 0, 1}, std::vector<int>{2, 1, 0}));

TEST(CustomAllocator, TemporaryAllocationsCollectAtTheTop) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    uint8_t* t1 = static_cast<uint8_t*>(a.AllocateTemporary(1000));
    ASSERT_NE(t1, nullptr);
    // 1000 rounds up to 1008, and the payload ends flush with the area. The next temporary block
    // ends where t1's header begins, which is why H appears in its check.
    EXPECT_EQ(t1 + 1008, area.End());
    uint8_t* t2 = static_cast<uint8_t*>(a.AllocateTemporary(2000));
    ASSERT_NE(t2, nullptr);
    EXPECT_EQ(t2 + 2000 + H, t1);
    uint8_t* low = static_cast<uint8_t*>(a.Allocate(1000));
    ASSERT_NE(low, nullptr);
    EXPECT_LT(low, t2);
    EXPECT_LT(low, area.Begin() + (1u << 15));
    EXPECT_TRUE(a.Validate());

    a.Deallocate(t1);
    uint8_t* t3 = static_cast<uint8_t*>(a.AllocateTemporary(500));
    // 500 rounds up to 512. The hole left by t1 is used, although the free block between low and
    // t2 is larger.
    EXPECT_EQ(t3 + 512, area.End());  // the top is free again
}

TEST(CustomAllocator, TemporaryTakesTheWholeBlockWhenTheRestIsTooSmall) {
    Area area(kNoPoolArea);
    CustomAllocator& a = area.allocator;
    const uint32_t whole = a.GetLargestFreePayload();
    // A rest of 32 bytes is below kMinSplitRemainder, so nothing is split off. The payload then
    // starts right after the area's first header instead of being pushed towards the top.
    void* p = a.AllocateTemporary(whole - 32);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p, static_cast<const uint8_t*>(a.GetAreaBegin()) + H);
    EXPECT_EQ(a.GetPayloadSize(p), whole);
    EXPECT_EQ(a.AllocateTemporary(16), nullptr);
}

TEST(CustomAllocator, ExhaustionIsANullResultAndEverythingComesBack) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    const uint32_t usedAtStart = a.GetUsedMemorySize();
    std::vector<void*> live;
    // The second round fills memory that has already been split and merged, so anything the first
    // round failed to give back would show.
    for (int round = 0; round < 2; ++round) {
        for (;;) {
            // Ordinary sizes run from 300 to 364 and temporary ones are 700. All are above 256, so
            // the slot pool stays untouched and the tree alone is exhausted.
            void* p = (live.size() % 3 == 0) ? a.AllocateTemporary(700) : a.Allocate(300 + 16 * (live.size() % 5));
            if (p == nullptr) break;
            live.push_back(p);
            ASSERT_LT(live.size(), 10000u);
        }
        while (void* p = a.Allocate(300)) live.push_back(p);
        EXPECT_GT(live.size(), 50u);
        EXPECT_EQ(a.Allocate(300), nullptr);
        EXPECT_EQ(a.AllocateTemporary(300), nullptr);
        EXPECT_TRUE(a.Validate());
        // Release every other one, then the rest.
        for (size_t i = 0; i < live.size(); i += 2) a.Deallocate(live[i]);
        EXPECT_TRUE(a.Validate());
        // The first pass left holes between live blocks. This one has to merge each block with the
        // free neighbours around it, or more than one free block would remain.
        for (size_t i = 1; i < live.size(); i += 2) a.Deallocate(live[i]);
        live.clear();
        EXPECT_EQ(a.GetUsedMemorySize(), usedAtStart);
        EXPECT_EQ(a.GetFreeBlockCount(), 1u);
    }
}

TEST(CustomAllocator, StrayAndDoubleReleasesAreIgnored) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    uint8_t* p = static_cast<uint8_t*>(a.Allocate(1000));
    uint8_t* q = static_cast<uint8_t*>(a.Allocate(1000));
    void* slot = a.Allocate(10);
    a.Deallocate(p);
    // Sampled after the one valid release, so that any effect of the stray calls below shows as a
    // difference.
    const uint32_t used = a.GetUsedMemorySize();
    const uint32_t freeBlocks = a.GetFreeBlockCount();
    a.Deallocate(p);       // twice
    a.Deallocate(q + 16);  // inside a payload
    a.Deallocate(q + 3);
    a.Deallocate(static_cast<uint8_t*>(slot) + 8);  // inside a slot
    int outside = 0;
    a.Deallocate(&outside);
    EXPECT_EQ(a.GetUsedMemorySize(), used);
    EXPECT_EQ(a.GetFreeBlockCount(), freeBlocks);
    EXPECT_TRUE(a.Validate());
    EXPECT_EQ(a.GetPayloadSize(p), 0u);
    EXPECT_EQ(a.GetPayloadSize(q), 1008u);
}

// A slot released twice used to sit on the free list twice, so the next two
// small requests got the same memory.
TEST(CustomAllocator, SecondReleaseOfASlotIsIgnored) {
    Area area(1u << 16);
    CustomAllocator& a = area.allocator;
    const uint32_t freeSlots = a.GetFreeSmallSlotCount();
    void* slot = a.Allocate(32);
    void* other = a.Allocate(32);
    ASSERT_TRUE(a.IsSmallSlot(slot));
    a.Deallocate(slot);
    a.Deallocate(slot);
    EXPECT_EQ(a.GetDoubleReleaseCount(), 1u);
    // Only other is still handed out, so exactly one slot is missing; a second release that was
    // accepted would bring the count back to freeSlots.
    EXPECT_EQ(a.GetFreeSmallSlotCount(), freeSlots - 1);
    void* first = a.Allocate(32);
    void* second = a.Allocate(32);
    EXPECT_NE(first, second);
    EXPECT_NE(second, other);
    // Data that looks like a free slot's mark does not stop a real release.
    std::memset(second, 0, 32);
    const uint64_t mark = 0x534C4F5446524545ull;
    // The value goes just behind the first pointer-sized part of a slot that is still handed out.
    // The slot's contents alone must not decide whether it is free: this release has to be
    // accepted, and the double release count stays at 1.
    std::memcpy(static_cast<uint8_t*>(second) + sizeof(void*), &mark, sizeof mark);
    a.Deallocate(second);
    EXPECT_EQ(a.GetDoubleReleaseCount(), 1u);
    EXPECT_EQ(a.GetPayloadSize(second), 0u);
    a.Deallocate(first);
    a.Deallocate(other);
    EXPECT_EQ(a.GetFreeSmallSlotCount(), freeSlots);
    EXPECT_TRUE(a.Validate());
}

TEST(CustomAllocator, StatisticsCountAllocatedBlocksWithHeaders) {
    Area area(1u << 20);
    CustomAllocator& a = area.allocator;
    // The slot pool is one allocated block.
    EXPECT_EQ(a.GetAllocateCount(), 1u);
    // 512 slots of 256 bytes and one header make 131072 + H bytes in use before any request.
    EXPECT_EQ(a.GetUsedMemorySize(), 512u * 256u + H);
    void* p = a.Allocate(1000);
    void* t = a.AllocateTemporary(5000);
    a.Allocate(4);  // slots are inside the pool block
    EXPECT_EQ(a.GetAllocateCount(), 3u);
    // 1000 and 5000 round up to 1008 and 5008, and each block adds its header. The 4-byte request
    // changes neither figure.
    EXPECT_EQ(a.GetUsedMemorySize(), 512u * 256u + H + 1008 + H + 5008 + H);
    a.Deallocate(p);
    a.Deallocate(t);
    EXPECT_EQ(a.GetAllocateCount(), 1u);
}

TEST(CustomAllocator, ReinitialisingRebuildsOverTheNewArea) {
    Area first(1u << 16);
    void* p = first.allocator.Allocate(1000);
    ASSERT_NE(p, nullptr);
    std::unique_ptr<uint8_t, FreeDeleter> other(static_cast<uint8_t*>(std::aligned_alloc(16, 1u << 14)));
    ASSERT_TRUE(first.allocator.Initialize(other.get(), 1u << 14));
    EXPECT_EQ(first.allocator.GetAreaBegin(), other.get());
    // The pool is sized again for the new area: 16384 / 8 / 256 = 8.
    EXPECT_EQ(first.allocator.GetSmallSlotCount(), 8u);
    EXPECT_EQ(first.allocator.GetPayloadSize(p), 0u);  // the old area is forgotten
    // p now lies outside the area, so its release is ignored like that of any other foreign
    // pointer.
    first.allocator.Deallocate(p);
    EXPECT_TRUE(first.allocator.Validate());
}

TEST(CustomAllocator, RandomWorkloadKeepsBlocksDisjointAndTheTreeBalanced) {
    Area area(1u << 20);
    CustomAllocator& a = area.allocator;
    struct Live {
        uint8_t* p;
        uint32_t size;
        uint8_t fill;
    };
    std::vector<Live> live;
    uint32_t state = 2463534242u;
    // An xorshift generator with a fixed seed repeats the same sequence on each run, so a failure
    // can be reproduced. The seed must not be zero, because a zero state stays zero.
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    int failures = 0;
    for (int op = 0; op < 6000; ++op) {
        const uint32_t r = next();
        if (live.empty() || r % 100 < 55) {
            // When r is a multiple of 7 the size can reach 40000, otherwise 2000, so the run mixes
            // slots, small tree blocks and large ones.
            const uint32_t size = 1 + next() % (r % 7 == 0 ? 40000 : 2000);
            uint8_t* p = static_cast<uint8_t*>(r % 4 == 0 ? a.AllocateTemporary(size) : a.Allocate(size));
            if (p == nullptr) {
                ++failures;
                continue;
            }
            ASSERT_EQ(reinterpret_cast<uintptr_t>(p) % 16, 0u);
            ASSERT_GE(a.GetPayloadSize(p), size);
            // The fill is the low eight bits of op and is compared before the block is released.
            // If two live blocks shared memory, the later memset would normally have changed the
            // earlier one's bytes.
            const uint8_t fill = static_cast<uint8_t>(op);
            std::memset(p, fill, size);
            live.push_back({p, size, fill});
        } else {
            const size_t i = next() % live.size();
            const Live l = live[i];
            for (uint32_t k = 0; k < l.size; ++k) ASSERT_EQ(l.p[k], l.fill) << "overlapping blocks";
            a.Deallocate(l.p);
            // The order of live doesn't matter, so the last entry fills the gap instead of
            // shifting the rest.
            live[i] = live.back();
            live.pop_back();
        }
        if (op % 97 == 0) {
            ASSERT_TRUE(a.Validate()) << op;
            ASSERT_GE(a.CheckBalance(), 0) << op;
        }
    }
    EXPECT_GT(failures, 0);  // the workload did reach exhaustion
    for (const Live& l : live) a.Deallocate(l.p);
    EXPECT_TRUE(a.Validate());
    EXPECT_EQ(a.GetFreeBlockCount(), 1u);
    // The one block left is the slot pool, which stays allocated as long as the area is in use.
    EXPECT_EQ(a.GetAllocateCount(), 1u);
}

TEST(CustomAllocator, ConcurrentThreadsShareOneArea) {
    Area area(1u << 20);
    CustomAllocator& a = area.allocator;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&a, t] {
            std::vector<uint8_t*> mine;
            for (int i = 0; i < 400; ++i) {
                // Sizes run from 16 to 915 and so fall on both sides of the 256-byte slot limit.
                // The threads take no lock of their own, which leaves it to the allocator to keep
                // its slots and tree consistent.
                const uint32_t size = 16 + static_cast<uint32_t>((i * 37 + t * 11) % 900);
                uint8_t* p = static_cast<uint8_t*>(i % 5 == 0 ? a.AllocateTemporary(size) : a.Allocate(size));
                if (p != nullptr) {
                    std::memset(p, t, size);
                    mine.push_back(p);
                }
                // Releasing the oldest block on every third step mixes releases with the other
                // threads' requests, while the remaining blocks stay live until the loop ends.
                if (i % 3 == 0 && !mine.empty()) {
                    a.Deallocate(mine.front());
                    mine.erase(mine.begin());
                }
            }
            for (uint8_t* p : mine) a.Deallocate(p);
        });
    }
    for (std::thread& th : threads) th.join();
    // The counters are read only after the joins, when no thread can still change them. With
    // everything released, the pool block is the only allocation and its slots are all free.
    EXPECT_TRUE(a.Validate());
    EXPECT_EQ(a.GetAllocateCount(), 1u);
    EXPECT_EQ(a.GetFreeSmallSlotCount(), a.GetSmallSlotCount());
}
