// How often the battle allocates once a fight is under way: every operator
// new of this test binary is counted while a frame steps, over fixed-seed
// six-against-six fights with and without their per-turn suspend records,
// from the end of the first half-turn to the fight's end. The bounds keep
// the count from creeping back.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "player/SuspendManager.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t align) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new(std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

using namespace battleharness;

namespace {

// The battle as the benchmark fights it: the game world without the
// platform's store behind the suspend record (what storing costs is the
// store's own).
class BattleAllocationTest : public tv2test::GameTestFixture {
protected:
    void TearDown() override {
        counting = false;
        SuspendManager::shared()->resetStore();
        tv2test::GameTestFixture::TearDown();
    }
};

struct SteadyCount {
    long allocations = 0;
    int halfTurns = 0;
    int suspendWrites = 0;
};

// Steps the fight of a seed to its end, counting what the frames after the
// first half-turn allocate.
SteadyCount countSteadyFight(long seed, bool suspendRecord) {
    FightScript script = sixOnSix(seed);
    script.transcript = false;
    script.suspendRecord = suspendRecord;
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    SteadyCount out;
    int firstTurn = -1;
    int writesBefore = 0;
    while (world.frame() < script.frameLimit && !manager->isBattleEnd()) {
        const int turn = manager->getTotalTurnCnt();
        const bool steady = turn >= 2;
        if (steady && firstTurn < 0) {
            firstTurn = turn;
            writesBefore = world.host()->writes;
        }
        const long before = allocations.load();
        counting = steady;
        world.step();
        counting = false;
        if (steady && !manager->isBattleEnd()) {
            out.allocations += allocations.load() - before;
            out.halfTurns = manager->getTotalTurnCnt() - firstTurn;
        }
    }
    out.suspendWrites = world.host()->writes - writesBefore;
    manager->exitBattle();
    return out;
}

TEST_F(BattleAllocationTest, CountingAllocatorSeesTheFramesAllocations) {
    // The counter itself: what a step allocates is seen.
    const long before = allocations.load();
    counting = true;
    delete new int(7);
    counting = false;
    EXPECT_EQ(allocations.load() - before, 1);
}

struct Bound {
    bool suspendRecord;
    long perHalfTurn;
};

// With the record, the texts its records gather (the lists' own texts) and
// the store's bridge call are about a seventh of what is left; without
// it, the battle's own frames: the damage numbers' and the fading figures'
// timed actions, the target lists and the drop rolls.
TEST_F(BattleAllocationTest, SixOnSixFightsAllocateLittleEachHalfTurn) {
    for (const Bound& bound : {Bound{true, 53}, Bound{false, 46}}) {
        long total = 0;
        int halfTurns = 0;
        int writes = 0;
        for (long seed = 1; seed <= 4; ++seed) {
            const SteadyCount c = countSteadyFight(seed, bound.suspendRecord);
            total += c.allocations;
            halfTurns += c.halfTurns;
            writes += c.suspendWrites;
        }
        ASSERT_GT(halfTurns, 8);
        ASSERT_GT(writes, 0) << "the fights asked for no suspend record";
        std::printf("record %s: %ld allocations over %d half-turns (%d suspend requests): %.1f a half-turn\n",
                    bound.suspendRecord ? "on" : "off", total, halfTurns, writes,
                    static_cast<double>(total) / halfTurns);
        EXPECT_LE(total, bound.perHalfTurn * halfTurns) << "record " << bound.suspendRecord;
    }
}

}  // namespace
