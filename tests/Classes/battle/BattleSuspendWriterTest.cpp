// A failing suspend writer: four frames end on the attempt, then the battle
// goes on without a record and a breadcrumb (no record content) is left.
#include <gtest/gtest.h>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"

using namespace battleharness;

class BattleSuspendWriter : public DeviceFixture {};

TEST_F(BattleSuspendWriter, GivesUpAfterFourFramesWithABreadcrumb) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    // A hundred failures reach well beyond the manager's limit, so it is the limit that ends the
    // attempts.
    world.host()->failWrites = 100;
    ASSERT_TRUE(world.manager()->isSuspendPending());
    DamageList* hits = DamageList::shared();
    for (int i = 0; i < 4; ++i) {
        const int normalFrames = hits->getUpdateCount();
        world.step();
        // An unchanged count means the frame stopped at the attempt and never came to the hit
        // list.
        EXPECT_EQ(hits->getUpdateCount(), normalFrames) << "frame " << i << " ends on the attempt";
    }
    EXPECT_FALSE(world.manager()->isSuspendPending());
    EXPECT_EQ(world.host()->attempts, 4);
    const int normalFrames = hits->getUpdateCount();
    world.step();
    // The fifth frame runs through, one hit update and no further attempt, although nothing was
    // ever written.
    EXPECT_EQ(hits->getUpdateCount(), normalFrames + 1);
    EXPECT_EQ(world.host()->attempts, 4);
    EXPECT_EQ(world.host()->writes, 0);
    ASSERT_EQ(host().breadcrumbs().size(), 1u);
    EXPECT_NE(host().breadcrumbs()[0].find("suspend"), std::string::npos);
    // The ready text stands for the record's content and must not turn up in the breadcrumb.
    EXPECT_EQ(host().breadcrumbs()[0].find(BattleState::shared()->getSuspendReadyStr()), std::string::npos);
}

TEST_F(BattleSuspendWriter, ASuccessfulWriteEndsOneFrame) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    // One failure, then success: two attempts and one write. The breadcrumb list stays empty, so a
    // single failed attempt leaves no trace; giving up does.
    world.host()->failWrites = 1;
    world.step();
    world.step();
    EXPECT_EQ(world.host()->attempts, 2);
    EXPECT_EQ(world.host()->writes, 1);
    EXPECT_FALSE(world.manager()->isSuspendPending());
    EXPECT_TRUE(host().breadcrumbs().empty());
}
