// The battle's item slots as data: the suspend text both ways, the lookups
// that take the last match, the counts that never go below 0.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "GameWorld.h"
#include "player/BattleEquipItemInfo.h"

namespace {

using Slot = std::tuple<int, int, int>;  // item, slot, uses left

// The tests work on the one list behind shared(), so their exact texts and counts hold only when
// that list starts empty.
class BattleEquipItems : public tv2test::GameTestFixture {
protected:
    static BattleEquipItemInfoList* list() { return BattleEquipItemInfoList::shared(); }
    // Appends without looking for the same item or slot, so a test can build duplicates. The
    // returned pointer lets it check which record a lookup answers.
    static BattleEquipItemInfo* add(int item, int slot, int uses) {
        auto* record = new BattleEquipItemInfo();
        record->setItemID(item);
        record->setDispOrder(slot);
        record->setItemNum(uses);
        list()->addObject(record);
        return record;
    }
    // Reads through the getters, so a count below 0 shows up here as 0.
    static std::vector<Slot> slots() {
        std::vector<Slot> out;
        for (const BattleEquipItemInfo* r : *list()) {
            out.emplace_back(r->getItemID(), r->getDispOrder(), r->getItemNum());
        }
        return out;
    }
};

TEST_F(BattleEquipItems, TheSuspendTextHoldsEachSlotInListOrder) {
    EXPECT_EQ(list()->getCsv(), "none");
    add(1001, 0, 3);
    add(1002, 2, 1);
    EXPECT_EQ(list()->getCsv(), "1001:0:3,1002:2:1");
    // Uses left below 0 are written as the 0 they read.
    add(1003, 4, -2);
    EXPECT_EQ(list()->getCsv(), "1001:0:3,1002:2:1,1003:4:0");
}

TEST_F(BattleEquipItems, ReadingTheTextReplacesTheSlots) {
    // An empty number still counts as a field and reads as 0: "7::" has three fields and makes 7,
    // 0, 0. "1001:0" has two and is dropped, yet the entry after it is still read.
    struct Case {
        const char* text;
        std::vector<Slot> slots;
    } const cases[] = {
        {"1001:0:3,1002:2:1", {{1001, 0, 3}, {1002, 2, 1}}},
        {"none", {}},
        {"", {}},
        // An entry short of a number makes no slot; one beyond its third
        // number keeps the three.
        {"1001:0,1002:2:1", {{1002, 2, 1}}},
        {"1001:0:3:9,,x", {{1001, 0, 3}}},
        {"7::", {{7, 0, 0}}},
        {"5:1:-4", {{5, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this slot the empty texts would pass even if loading left the list alone, and an
        // appending load would go unnoticed in the first round.
        add(9, 4, 9);  // what the last battle left
        list()->loadCsv(c.text);
        EXPECT_EQ(slots(), c.slots);
    }
}

TEST_F(BattleEquipItems, ASecondRestoreOfOneBattleKeepsOneRecordPerSlot) {
    list()->loadCsv("1001:0:3,1002:2:1");
    list()->loadCsv("1001:0:3,1002:2:1");
    EXPECT_EQ(list()->getCount(), 2);
    EXPECT_EQ(list()->getCsv(), "1001:0:3,1002:2:1");
}

TEST_F(BattleEquipItems, LookupsAnswerTheLastMatch) {
    BattleEquipItemInfo* first = add(1001, 0, 3);
    BattleEquipItemInfo* again = add(1001, 1, 2);
    BattleEquipItemInfo* other = add(1002, 1, 1);
    // Item 1001 sits in slots 0 and 1, and slot 1 is also held by item 1002. By item the later
    // record of 1001 wins; by slot the later record of slot 1 wins.
    EXPECT_EQ(list()->getObjectWithItemID(1001), again);
    EXPECT_EQ(list()->getObjectWithItemID(1002), other);
    EXPECT_EQ(list()->getObjectWithDispOrder(0), first);
    EXPECT_EQ(list()->getObjectWithDispOrder(1), other);
    EXPECT_EQ(list()->getObjectWithItemID(1003), nullptr);
    EXPECT_EQ(list()->getObjectWithDispOrder(4), nullptr);
    EXPECT_TRUE(list()->exist(1002));
    EXPECT_FALSE(list()->exist(1003));
    EXPECT_EQ(list()->getObject(2), other);
    EXPECT_EQ(list()->getObject(3), nullptr);
    EXPECT_EQ(list()->getObject(-1), nullptr);
    // Taken out by identity: the other record of the same item stays.
    EXPECT_TRUE(list()->removeObject(again));
    EXPECT_EQ(list()->getObjectWithItemID(1001), first);
    EXPECT_EQ(list()->getCount(), 2);
}

TEST_F(BattleEquipItems, UsesLeftNeverReadBelowZero) {
    // The stored count may go below 0, and just the reading is held at 0. From 3, taking 5 stores
    // -2; adding 1 gives -1, read as 0, while adding 4 gives 2. At the ends of int the count stops
    // instead of wrapping: INT_MIN less 1 must not turn into a large positive count.
    struct Case {
        const char* what;
        int start, dec, inc, left;
    } const cases[] = {
        {"more taken than left", 3, 5, 0, 0},
        {"all taken", 3, 3, 0, 0},
        {"one taken", 3, 1, 0, 2},
        {"the debt stays until paid", 3, 5, 1, 0},
        {"and is paid", 3, 5, 4, 2},
        {"held to int's range", INT_MAX, 0, 5, INT_MAX},
        {"from the lowest count", INT_MIN, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleEquipItemInfo record;
        record.setItemNum(c.start);
        record.decItemNum(c.dec);
        record.incItemNum(c.inc);
        EXPECT_EQ(record.getItemNum(), c.left);
    }
}

TEST_F(BattleEquipItems, UsingAnItemCountsTheUseAndTakesOne) {
    BattleEquipItemInfo* record = add(1001, 0, 2);
    record->useItem();
    record->useItem();
    // The third use finds nothing left but is still counted, so the use count can pass the number
    // of uses the slot started with.
    record->useItem();
    EXPECT_EQ(record->getUseCnt(), 3);
    EXPECT_EQ(record->getItemNum(), 0);
    EXPECT_EQ(list()->getCsv(), "1001:0:0");
}

}  // namespace
