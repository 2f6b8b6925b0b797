/*
 * Checks that a reply's AI group replaces the shared AI table. SetUp plants a row, the fixture's
 * parse reads the stored reply, and the rows are then looked up by AI ID and priority.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "master/AIMst.h"

namespace {

// A reply whose AI group replaces the AI table.
class AIGroup : public ReplyFixtureTest {
protected:
    void SetUp() override {
        ReplyFixtureTest::SetUp();
        auto* old = new AIMst();  // as a row the master file left
        old->setAiID("boss_1");
        old->setPriority(1);
        AIMstList::shared()->addObject(old);
    }
};

TEST_F(AIGroup, TheGroupLeavesOnlyItsOwnRows) {
    EXPECT_TRUE(parse("ai_group"));
    const AIMstList* list = AIMstList::shared();
    ASSERT_EQ(list->getCount(), 2);
    // The planted row must be gone, which shows replacement and not merging.
    EXPECT_EQ(list->getObject("boss_1", 1), nullptr);
    const AIMst* skill = list->getObject("rival_3", 4);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->getActTermList().size(), 1u);
    EXPECT_EQ(skill->getActTarget(), 4);
    EXPECT_EQ(skill->getSearchTerm(), "hp_min");
    EXPECT_EQ(skill->getFlagControl(), "81:1");
    EXPECT_EQ(skill->getTurnUseFlg(), 0);
    EXPECT_EQ(skill->getBeforeWait(), 5);
    EXPECT_EQ(skill->getAfterWait(), 6);
    EXPECT_FLOAT_EQ(skill->getPercent(), 75.5f);
    const AIMst* attack = list->getObject("rival_3", 1);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->getTurnUseFlg(), 1);  // no column: the default
    const auto ordered = list->getObjectList("rival_3", false, false);
    ASSERT_EQ(ordered.size(), 2u);
    // The list is sorted by priority: the row with 1 comes before the one with 4.
    EXPECT_EQ(ordered.at(0), attack);
}

}  // namespace
