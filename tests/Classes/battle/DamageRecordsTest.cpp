// The value records of one damage (parameter, divided hit) and the damage
// log that the end of an action reads for drain and damage recovery.
#include <gtest/gtest.h>

#include <memory>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/DamageList.h"

// Checks that damage records start at zero except for the parts handed to create, and that the
// damage log sums, orders and drops its records by dealer and receiver. The log tests share the
// one list behind DamageLogList::shared() and assert exact counts, so they need it empty when they
// start. Records are added through add, summed with getGiveDamage, then removed either by an
// explicit removeObjects or by the release of a unit.
class DamageRecords : public tv2test::GameTestFixture {};

TEST_F(DamageRecords, ParametersStartEmptyButForWhatCreateSets) {
    const DamageParam* a = DamageParam::create(0);
    EXPECT_EQ(a->getDamage(), 0);
    EXPECT_FLOAT_EQ(a->getStrongResistRate(), 0.0f) << "0: no element multiplier computed";
    EXPECT_EQ(a->getPassiveParam(), nullptr);
    EXPECT_FALSE(a->getNoDamage());
    // The two arguments are kept as the physical and the magic part. They are not added up into
    // getDamage, which stays 0 here instead of 100.
    const DamageParam* b = DamageParam::create(70, 30);
    EXPECT_EQ(b->getDamage(), 0);
    EXPECT_FLOAT_EQ(b->getPhysicalDamage(), 70.0f);
    EXPECT_FLOAT_EQ(b->getMagicDamage(), 30.0f);
    const DamageDivData* hit = DamageDivData::create();
    EXPECT_EQ(hit->getDamage() + hit->getFrame() + hit->getPos() + hit->getType() + hit->getDropCnt() +
                  hit->getCriticalFlg(),
              0);
}

TEST_F(DamageRecords, SelfDamageIsLoggedButNeverCounted) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_ENEMY, 10, 10);
    DamageLogList* logs = DamageLogList::shared();
    logs->add(&a, &a, 500);
    logs->add(&a, &b, 120);
    logs->add(&a, &b, 30);
    // A null receiver is accepted and stored, so the count is 4, but the sum for a is 120 + 30 =
    // 150: the 500 and the 1000 are both left out.
    logs->add(&a, nullptr, 1000);
    ASSERT_EQ(logs->getCount(), 4);
    EXPECT_EQ(logs->getObject(0)->getDamageUnit(), &a);
    EXPECT_EQ(logs->getObject(4), nullptr);
    EXPECT_EQ(logs->getGiveDamage(&a), 150) << "own damage and a missing receiver do not count";
    EXPECT_EQ(logs->getGiveDamage(&a, &b), 150);
    // Naming the dealer as the receiver too does not bring the 500 back.
    EXPECT_EQ(logs->getGiveDamage(&a, &a), 0);
    EXPECT_EQ(logs->getGiveDamage(&b), 0);
}

TEST_F(DamageRecords, RemovingOneDealersRecordsLeavesTheOthersSums) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit b(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit e(BattleUnit::TYPE_ENEMY, 10, 10);
    DamageLogList* logs = DamageLogList::shared();
    logs->add(&a, &e, 100);
    logs->add(&b, &e, 40);
    logs->add(&a, &e, 7);
    logs->add(&b, &a, 3);
    // Removal goes by dealer: the 100 and the 7 go, while the 3 that b dealt to a stays, giving b
    // 40 + 3 = 43.
    logs->removeObjects(&a);
    EXPECT_EQ(logs->getGiveDamage(&a), 0);
    EXPECT_EQ(logs->getGiveDamage(&b), 43);
    EXPECT_EQ(logs->getGiveDamage(&b, &e), 40);
    ASSERT_EQ(logs->getCount(), 2);
    EXPECT_EQ(logs->getObject(0)->getDamage(), 40) << "the others keep their order";
    EXPECT_EQ(logs->getObject(1)->getDamage(), 3);
}

TEST_F(DamageRecords, AUnitThatGoesAwayTakesItsRecordsInEitherRole) {
    // The records name units without holding them: a unit released in the
    // middle of a battle must leave no record naming it behind.
    struct Case {
        bool asDealer;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        // The count below is exact, so each pass starts from an empty log.
        DamageLogList::shared()->removeAllObjects();
        NumbersUnit stays(BattleUnit::TYPE_ENEMY, 10, 10);
        // On the heap, so that it can be released while the other unit lives on.
        auto* leaves = new NumbersUnit(BattleUnit::TYPE_PLAYER, 10, 10);
        if (c.asDealer) DamageLogList::shared()->add(leaves, &stays, 9);
        else DamageLogList::shared()->add(&stays, leaves, 9);
        // This record does not name the leaving unit. It must survive, which shows that the
        // release clears no more than it has to.
        DamageLogList::shared()->add(&stays, &stays, 1);
        leaves->release();
        ASSERT_EQ(DamageLogList::shared()->getCount(), 1) << c.asDealer;
        EXPECT_EQ(DamageLogList::shared()->getObject(0)->getActionUnit(), &stays);
    }
}
