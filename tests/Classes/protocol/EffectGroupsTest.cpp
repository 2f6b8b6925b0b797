/*
 * Seeds the shared effect, effect group and effect process tables by hand, parses one reply over
 * them and checks which rows changed. Both tests parse the same "effect_groups" reply and differ
 * only in the tables they inspect. The expected counts are seeded rows plus new IDs, so they hold
 * only if the tables contain nothing but the seeded rows when the parse begins.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "master/EffectMst.h"

namespace {

// Replies whose effect, effect group and effect process groups merge into
// the tables the master files filled: units, skills and backgrounds loaded
// earlier still name the records a group leaves out.
class EffectGroups : public ReplyFixtureTest {
protected:
    void SetUp() override {
        ReplyFixtureTest::SetUp();
        for (int id : {201, 202, 203}) {
            auto* g = new EffectGroupMst();
            g->setEffectGroupID(id);
            g->setName("group " + std::to_string(id));
            // Gives group 201 a value that its row in the reply does not end up with. A merge that
            // copied only the supplied fields would leave "1:1" behind, and the test expects an
            // empty string.
            g->setShakeInfo("1:1");
            EffectGroupMstList::shared()->addObject(id, g);
        }
        for (int id : {101, 102}) {
            auto* e = new EffectMst();
            e->setEffectID(id);
            e->setName("effect " + std::to_string(id));
            EffectMstList::shared()->addObject(id, e);
        }
        auto* p = new EffectProcessMst();
        p->setProcessID(1);
        p->setDamageFrame("12:100");
        EffectProcessMstList::shared()->addObject(1, p);
    }
};

TEST_F(EffectGroups, AGroupOfOneEffectGroupReplacesThatGroupAndLeavesTheOthers) {
    ASSERT_TRUE(parse("effect_groups"));
    EffectGroupMstList* groups = EffectGroupMstList::shared();
    // Row 201 is replaced under its existing key, so three seeded groups stay three. A count of 4
    // would mean the reply's row was added beside the old one, and 1 that the table was emptied
    // first.
    EXPECT_EQ(groups->getCount(), 3);
    for (int kept : {202, 203}) {
        ASSERT_NE(groups->getObject(kept), nullptr) << kept;
        EXPECT_EQ(groups->getObject(kept)->getName(), "group " + std::to_string(kept));
    }
    const EffectGroupMst* replaced = groups->getObject(201);
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(replaced->getName(), "double slash b");
    EXPECT_EQ(replaced->getEffectInfo(), "0:101:100:1:2:2:0:0");
    EXPECT_EQ(replaced->getSeInfo(), "0:20");
    EXPECT_EQ(replaced->getShakeInfo(), "") << "the group's row whole, nothing of the held one";
    EXPECT_EQ(replaced->getEditStatus(), 3);
}

TEST_F(EffectGroups, EffectAndProcessGroupsMergeTheSameWay) {
    ASSERT_TRUE(parse("effect_groups"));
    EffectMstList* effects = EffectMstList::shared();
    EXPECT_EQ(effects->getCount(), 2);
    ASSERT_NE(effects->getObject(102), nullptr);
    EXPECT_EQ(effects->getObject(102)->getName(), "effect 102");
    ASSERT_NE(effects->getObject(101), nullptr);
    EXPECT_EQ(effects->getObject(101)->getEffectType(), 3);
    EXPECT_FLOAT_EQ(effects->getObject(101)->getScale(), 75.5f);
    EXPECT_EQ(effects->getObject(101)->getEffectFile(), "slash_b.ssbp,slash/anime");

    EffectProcessMstList* processes = EffectProcessMstList::shared();
    // Unlike the other two tables, this one grows: process 1 stays as seeded and the reply brings
    // in process 7, making two.
    EXPECT_EQ(processes->getCount(), 2);
    ASSERT_NE(processes->getObjectAtProcessID(1), nullptr);
    EXPECT_EQ(processes->getObjectAtProcessID(1)->getDamageFrame(), "12:100");
    ASSERT_NE(processes->getObjectAtProcessID(7), nullptr);
    EXPECT_EQ(processes->getObjectAtProcessID(7)->getDamageFrame(), "8:100");
    EXPECT_EQ(processes->getObjectAtProcessID(7)->getEffectFrame(), "1:2");
}

}  // namespace
