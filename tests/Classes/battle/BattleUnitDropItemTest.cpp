// The unit's drop entries and the party's leader-skill entry.
#include <gtest/gtest.h>

#include "base/Ref.h"
#include "battle/BattleUnitDropItem.h"
#include "battle/BattleUnitLeaderSkill.h"

// Builds the entries on their own, with no unit or party around them, and reads them back: a
// default one starts with zeros and an empty id, and taking drops off a filled one leaves its item
// id alone.
TEST(BattleUnitDropItemTest, ANewEntryIsEmpty) {
    engine::RefPtr<BattleUnitDropItem> item = engine::adoptRef(new BattleUnitDropItem());
    EXPECT_FLOAT_EQ(item->getDropPer(), 0);
    EXPECT_EQ(item->getCommonType(), 0);
    EXPECT_EQ(item->getItemID(), "");
    EXPECT_EQ(item->getDropRest(), 0);
    engine::RefPtr<BattleUnitLeaderSkill> leader = engine::adoptRef(new BattleUnitLeaderSkill());
    EXPECT_EQ(leader->getLeaderSkillID(), 0);
    leader->setLeaderSkillID(4100);
    EXPECT_EQ(leader->getLeaderSkillID(), 4100);
}

TEST(BattleUnitDropItemTest, DropsLeftNeverGoBelowZero) {
    // Taking 5 from 3 stops at 0 rather than -2, and taking 1 from 0 leaves 0.
    struct Case {
        int rest, n, left;
    } cases[] = {{3, 5, 0}, {3, 1, 2}, {3, 3, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        engine::RefPtr<BattleUnitDropItem> item = engine::adoptRef(new BattleUnitDropItem(12.5f, 3, "20011", c.rest));
        item->decDropRest(c.n);
        EXPECT_EQ(item->getDropRest(), c.left) << c.rest << " - " << c.n;
        EXPECT_EQ(item->getItemID(), "20011");
    }
}
