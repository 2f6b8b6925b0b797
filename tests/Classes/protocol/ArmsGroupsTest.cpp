/*
 * Checks that an arms placement group in a reply replaces the shared placement table, even when it
 * brings no records. SetUp plants image 777 so that a leftover row would be seen.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "master/ArmsMst.h"

namespace {

// Replies whose arms placement group replaces the arms placement table.
class ArmsGroups : public ReplyFixtureTest {
protected:
    void SetUp() override {
        ReplyFixtureTest::SetUp();
        auto* old = new ArmsImgDispPosMst();
        old->setArmsImgID(777);
        ArmsImgDispPosMstList::shared()->addObject(old);
    }
};

TEST_F(ArmsGroups, APlacementGroupReplacesTheWholeTable) {
    EXPECT_TRUE(parse("arms_disp_pos_group"));
    ArmsImgDispPosMstList* list = ArmsImgDispPosMstList::shared();
    ASSERT_EQ(list->getCount(), 2);
    EXPECT_EQ(list->getObject(777, 0), nullptr);
    // Rows are looked up by image ID and a second number, so both must match.
    const ArmsImgDispPosMst* p = list->getObject(7, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getDispPos().y, 2);
    EXPECT_FLOAT_EQ(p->getDispScale(), 3.0f);
    ASSERT_NE(list->getObject(8, 1), nullptr);
    EXPECT_FLOAT_EQ(list->getObject(8, 1)->getDispScale(), 1.0f);
}

TEST_F(ArmsGroups, AGroupWithoutPlacementsEmptiesTheTable) {
    EXPECT_TRUE(parse("arms_disp_pos_empty"));
    EXPECT_EQ(ArmsImgDispPosMstList::shared()->getCount(), 0);
}

}  // namespace
