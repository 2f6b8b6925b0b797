// The kept memory of the per-hit records: a dropped object's block serves
// the next object of its class, which is built afresh; other sizes and
// blocks beyond the keep go back to the heap.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleBlockPool.h"

namespace {

struct Record {
    virtual ~Record() = default;
    int value = 0;
    long spare[3] = {0, 0, 0};
    TV2_BATTLE_BLOCK_POOL(Record)
};

struct LargerRecord : Record {
    long more[4] = {0, 0, 0, 0};
};

using Pool = BattleBlockPool<Record>;

TEST(BattleBlockPool, ADroppedRecordsBlockServesTheNextRecordBuiltAfresh) {
    // Blocks another test left kept are taken first, so the keep has room.
    std::vector<std::unique_ptr<Record>> held;
    while (Pool::keptCount() > 0) held.emplace_back(new Record());
    const size_t before = Pool::keptCount();
    auto* first = new Record();
    first->value = 7;
    delete first;
    EXPECT_EQ(Pool::keptCount(), before + 1);
    std::unique_ptr<Record> second(new Record());
    EXPECT_EQ(Pool::keptCount(), before) << "the kept block was taken";
    EXPECT_EQ(second->value, 0) << "the constructor ran over the reused block";
}

TEST(BattleBlockPool, AnotherSizeAndBlocksBeyondTheKeepGoToTheHeap) {
    // A derived record of another size is neither taken from nor kept.
    std::vector<std::unique_ptr<Record>> records;
    for (int i = 0; i < 70; ++i) records.emplace_back(new Record());
    const size_t drained = Pool::keptCount();
    records.emplace_back(new LargerRecord());
    records.pop_back();
    EXPECT_EQ(Pool::keptCount(), drained);
    records.clear();
    EXPECT_EQ(Pool::keptCount(), 64u) << "seventy dropped, the keep holds 64";
}

// A read through a pointer to a dropped record must still stop a sanitizer
// run: the kept block is poisoned until the next record takes it.
TEST(BattleBlockPool, AKeptBlockIsPoisonedUntilItIsTakenAgain) {
#if defined(__SANITIZE_ADDRESS__)
    auto* record = new Record();
    void* block = record;
    delete record;
    EXPECT_TRUE(__asan_address_is_poisoned(block)) << "a dropped record's block reads as live memory";
    std::unique_ptr<Record> next(new Record());
    EXPECT_FALSE(__asan_address_is_poisoned(next.get()));
#else
    GTEST_SKIP() << "only the address sanitizer marks memory";
#endif
}

}  // namespace
