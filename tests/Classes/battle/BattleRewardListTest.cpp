// What a battle won: merged item drops, the capped increases of the money
// and points, the shown rewards and the texts the end requests send.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "battle/BattleRewardList.h"

namespace {

// The reward list is one shared object, so it is emptied before and after each test. Its records
// and its shown rewards are separate stores, and clearing one leaves the other, which is why
// clear() makes two calls.
class BattleRewardListTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        clear();
    }
    void TearDown() override {
        clear();
        tv2test::GameTestFixture::TearDown();
    }
    static void clear() {
        list()->removeAllObjects();
        list()->removeAllRewardObjects();
    }
    static BattleRewardList* list() { return BattleRewardList::shared(); }
};

TEST_F(BattleRewardListTest, AnEmptyListSendsNoMoneyAndNoItems) {
    EXPECT_EQ(list()->getSendZod(), "30:0:0");
    EXPECT_EQ(list()->getItemCsv(), "");
    EXPECT_EQ(list()->getDispZod(), 0);
    EXPECT_EQ(list()->getCount(), 1) << "the point record is made on first need";
    // Both calls must give the same record: the first finds the one already made, and the count
    // stays 1.
    EXPECT_EQ(list()->getRewardPoint(), list()->getRewardPoint());
    EXPECT_EQ(list()->getCount(), 1);
}

TEST_F(BattleRewardListTest, DropsOfOneIdAndCategoryMergeAndAnotherCategoryIsARecordOfItsOwn) {
    list()->addItem(2, 40);
    list()->addItem(2, 40);
    list()->addItem(3, 40);
    // Each row is category, id and number. The two drops of category 2 become one row with 2,
    // while category 3 with the same id 40 keeps its own row.
    EXPECT_EQ(list()->getItemCsv(), "2:40:2,3:40:1");
    const std::string csv = list()->getItemCsv();
    // Loading appends to what is there: two rows in the list and two from the text make four.
    // Clear the list first to restore a saved state.
    list()->loadItemCsv(csv);
    EXPECT_EQ(list()->getItemCount(), 4) << "loaded rows are not merged";
    list()->clearItemList();
    EXPECT_EQ(list()->getItemCount(), 0);
}

TEST_F(BattleRewardListTest, OneIncreaseAddsAtMostItsStepAndShownMoneyNeverPassesTheSent) {
    struct Case {
        int given;
        // The cap applies to a single increase, 50000 for the money and 500 for the points: 70000
        // adds 50000, and 501 adds 500.
        int added;
    } zod[] = {{70000, 50000}, {50000, 50000}, {120, 120}}, sp[] = {{501, 500}, {500, 500}, {3, 3}};
    for (const Case& c : zod) {
        // A new record for each case, so the value read is exactly what one increase added.
        BattleRewardPoint point;
        point.incSendZod(c.given);
        EXPECT_EQ(point.getSendZod(), c.added) << c.given;
    }
    for (const Case& c : sp) {
        BattleRewardPoint point;
        point.incSendSP(c.given);
        EXPECT_EQ(point.getSendSP(), c.added) << c.given;
    }
    list()->setSendZod(300);
    list()->setZod(250);
    // 250 and 100 would make 350, but the shown money stops at the 300 to be sent.
    list()->incZod(100);
    EXPECT_EQ(list()->getZod(), 300);
}

TEST_F(BattleRewardListTest, ShownRewardsAddUpByKind) {
    list()->addDispZod(100);
    list()->addDispItem(20, 1);
    list()->addDispItem(23, 2);
    list()->addDispUnit(1);
    list()->addDispZod(50);
    EXPECT_EQ(list()->getDispZod(), 150);
    // Kinds 20 and 23 both count as items, so 1 and 2 add up to 3.
    EXPECT_EQ(list()->getDispItem(), 3);
    EXPECT_EQ(list()->getDispUnit(), 1);
    const std::string csv = list()->getDispRewardCsv();
    // The text keeps one row for each reward in the order added. The two money rows, 100 and 50,
    // are not merged even though getDispZod sums them.
    EXPECT_EQ(csv, "30:100,20:1,23:2,10:1,30:50");
    // The list is emptied first, so the comparison below sees only the rows that came from the
    // text.
    list()->removeAllRewardObjects();
    list()->loadDispRewardCsv(csv);
    EXPECT_EQ(list()->getDispRewardCsv(), csv);
}

TEST_F(BattleRewardListTest, UnitsAreKeptAsWonAndFoundById) {
    list()->addUnit(10010, 5);
    list()->addUnit(10020, 1, 2, "7");
    EXPECT_EQ(list()->getUnitCount(), 2);
    EXPECT_TRUE(list()->existUnit(10020));
    EXPECT_FALSE(list()->existUnit(99));
    // Index 1 is the second unit added: the list keeps the order in which units were won.
    EXPECT_EQ(list()->getUnitList()[1]->getUnitExtraSkill(), "7");
    list()->clearUnitList();
    EXPECT_EQ(list()->getUnitCount(), 0);
}

}  // namespace
