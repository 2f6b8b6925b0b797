// Whether a battle item would change anything on a unit: the item's level-1
// processes asked one by one, on the unit alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleUnitBuffList.h"
#include "master/ItemMst.h"

namespace {

constexpr int kItem = 3001;
constexpr int kSkill = 3101;

class BattleUnitItemCheck : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        unit = engine::adoptRef(new NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10));
        unit->setHp(1000);
    }
    void TearDown() override {
        unit.reset();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // An item whose skill has the processes (createParams text).
    static const ItemMst* itemWith(const std::string& processes, int itemId = kItem, int skillId = kSkill) {
        battleharness::addItemRecords(itemId, skillId, processes);
        return ItemMstList::shared()->getObject(itemId);
    }
    static std::string process(int id, const std::string& params) {
        return std::to_string(id) + ":0:2:1:" + params + ":0";
    }
    bool check(int id, const std::string& params) {
        return unit->isUseItemCheck(id, BattleUnit::getCommandParams(params));
    }
    void itemBuff(int kind, float turns, int element = -1) {
        unit->getBuffList().set(kind, nullptr, BattleUnitBuff::TYPE_SKILL, element, "10@10@10@10@10", turns, 0, 1);
    }
    engine::RefPtr<NumbersUnit> unit;
};

TEST_F(BattleUnitItemCheck, ADeadUnitTakesOnlyARevival) {
    unit->setHp(0);
    unit->setUnitState(BattleUnit::STATE_DEAD);
    EXPECT_TRUE(unit->isUseItem(itemWith(process(2, "100") + "," + process(13, "50"))));
    EXPECT_FALSE(unit->isUseItem(itemWith(process(2, "100") + "," + process(5, "10@0@0@3"), kItem + 1, kSkill + 1)))
        << "every other process answers false at HP 0";
}

TEST_F(BattleUnitItemCheck, AHealNeedsMissingHp) {
    const ItemMst* heal = itemWith(process(2, "100"));
    const int full = unit->getTotalMaxHp();
    unit->setHp(full);
    EXPECT_FALSE(unit->isUseItem(heal));
    unit->setHp(full - 1);
    EXPECT_TRUE(unit->isUseItem(heal));
}

TEST_F(BattleUnitItemCheck, NoProcessOrAnUnknownOneIsUsableOnTheLiving) {
    EXPECT_TRUE(unit->isUseItem(itemWith("")));
    EXPECT_TRUE(unit->isUseItem(itemWith(process(44, "1"), kItem + 1, kSkill + 1)));
    EXPECT_FALSE(unit->isUseItem(nullptr));
    unit->setBehaviorFlg(true);
    EXPECT_FALSE(unit->isUseItem(itemWith("", kItem + 2, kSkill + 2))) << "a unit out of play takes nothing";
}

TEST_F(BattleUnitItemCheck, ProcessRowsOnALivingUnitWithoutStates) {
    struct Case {
        int process;
        const char* params;
        bool usable;
    } cases[] = {
        {11, "20", false},          // no bad state to cure
        {11, "0", false},           // id 0 is passed over
        {5, "0@0@0@3", false},      // nothing to raise
        {5, "10@0@0@3", true},      // the attack buff is missing
        {7, "0@0@0@3", true},       // none of its buffs is asked for
        {7, "10@0@0@3", true},      // its buff is missing
        {17, "1&2@0@3", false},     // p1 = 0: never
        {17, "1&2@1@3", true},      // the resistances are missing
        {17, "@1@3", false},        // an empty list
        {18, "1@1@3", true},        // nothing to refuse it
        {9, "10", true},            // no maximum HP buff yet
        {62, "10", false},          // no unique points at all
        {32, "0@0@0@0", false},     // nothing to cure or clear
    };
    for (const Case& c : cases) EXPECT_EQ(check(c.process, c.params), c.usable) << c.process << " " << c.params;
}

TEST_F(BattleUnitItemCheck, ABuffCountsOnlyWithTheSameTurns) {
    itemBuff(8, 2);
    EXPECT_TRUE(check(3, "10@0@0@0@3")) << "turns 3 against a buff with 2 left";
    EXPECT_FALSE(check(3, "10@0@0@0@2"));
    itemBuff(1, 3);
    EXPECT_TRUE(check(5, "10@10@0@3")) << "any one missing buff is enough";
    EXPECT_FALSE(check(5, "10@0@0@3"));
    itemBuff(10, 3);
    EXPECT_FALSE(check(7, "10@10@0@3")) << "every one of process 7's buffs must be missing";
}

TEST_F(BattleUnitItemCheck, CuresLookAtTheListedBadStates) {
    ASSERT_TRUE(unit->setBadStateList(1, 3, ""));
    unit->getBadStateList().update();  // taken in, as the unit's next frame would
    EXPECT_TRUE(check(11, "20"));
    EXPECT_TRUE(check(11, "0&1"));
    EXPECT_FALSE(check(11, "2&3"));
    EXPECT_TRUE(check(32, "1@0@0@0"));
}

}  // namespace
