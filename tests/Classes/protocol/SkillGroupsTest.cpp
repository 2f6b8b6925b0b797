#include <gtest/gtest.h>

#include <string>

#include "ProtocolFixture.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"

namespace {

// Replies whose skill groups patch single skills and levels, and whose
// monster groups add to the monster table.
class SkillGroups : public ReplyFixtureTest {
protected:
    static void addSkill(int id, const std::string& name) {
        auto* s = new SkillMst();
        s->setSkillID(id);
        s->setSkillName(name);
        SkillMstList::shared()->addObject(id, s);
    }
    static void addLevel(int id, int lv, const std::string& explain) {
        auto* l = new SkillLevelMst();
        l->setSkillID(id);
        l->setLv(lv);
        l->setExplain(explain);
        SkillLevelMstList::shared()->addObject(l);
    }
    static void addMonster(int id, const std::string& name) {
        auto* m = new MonsterMst();
        m->setMonsterID(id);
        m->setMonsterName(name);
        MonsterMstList::shared()->addObject(id, m);
    }
};

TEST_F(SkillGroups, SkillAndLevelGroupsPatchSingleRecords) {
    addSkill(10011, "Flame Lance");
    addSkill(10012, "Mending Rain");
    addLevel(10011, 1, "one");
    addLevel(10011, 2, "two");
    addLevel(10012, 1, "heal");
    addMonster(10011, "unrelated");

    ASSERT_TRUE(parse("skill_groups"));
    SkillMstList* skills = SkillMstList::shared();
    EXPECT_EQ(skills->getCount(), 2);
    EXPECT_EQ(skills->getObject(10011)->getSkillName(), "Flame Lance II");
    EXPECT_EQ(skills->getObject(10012)->getSkillName(), "Mending Rain");
    SkillLevelMstList* levels = SkillLevelMstList::shared();
    EXPECT_EQ(levels->getCount(), 3);
    EXPECT_EQ(levels->getObject(10011, 2)->getExplain(), "patched");
    EXPECT_EQ(levels->getObject(10011, 2)->getCostValue(), 10);
    EXPECT_EQ(levels->getObject(10011, 1)->getExplain(), "one");
    EXPECT_EQ(levels->getObject(10012, 1)->getExplain(), "heal");

    // The monster's unit id is the id of another monster, which stays.
    MonsterMstList* monsters = MonsterMstList::shared();
    EXPECT_EQ(monsters->getCount(), 2);
    ASSERT_NE(monsters->getObject(10011), nullptr);
    EXPECT_EQ(monsters->getObject(10011)->getMonsterName(), "unrelated");
    ASSERT_NE(monsters->getObject(20352), nullptr);
    EXPECT_FLOAT_EQ(monsters->getObject(20352)->getActRate(), 50.0f);
}

TEST_F(SkillGroups, TwoMonsterGroupsWithOneMonsterLeaveTheLaterRecord) {
    ASSERT_TRUE(parse("skill_groups"));
    ASSERT_TRUE(parse("monster_group"));
    MonsterMstList* monsters = MonsterMstList::shared();
    EXPECT_EQ(monsters->getCount(), 2);
    const MonsterMst* slime = monsters->getObject(20352);
    ASSERT_NE(slime, nullptr);
    EXPECT_EQ(slime->getMonsterName(), "slime_b");
    EXPECT_EQ(slime->getHp(), 900);
    EXPECT_EQ(slime->getUnitID(), 0);  // the later row whole, nothing of the earlier one
    EXPECT_EQ(monsters->getObject(30551)->getMonsterName(), "bat");
}

}  // namespace
