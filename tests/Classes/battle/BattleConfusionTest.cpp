// The command of a confused or charmed unit: which side it strikes, when it
// guards, and when it does nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "BattleHarness.h"
#include "battle/BattleState.h"
#include "battle/BattleUnitBadStateList.h"
#include "lib/cri/SoundRequestList.h"
#include "rules/GameUtils.h"

using namespace battleharness;

namespace {

// Puts confused and charmed units into small fights and checks the command they choose: the unit's
// state, its action and its target. Chance is made repeatable by seeding: a search finds a seed
// whose first draw gives the wanted result, and the test seeds again with it just before the
// command. This works only while the command's first draw is the one that decides. Each case
// builds its own fight, while the battle state and the requested sounds are shared and are cleared
// after every test.
enum Outcome { OWN_SIDE, OTHER_SIDE, GUARD };

// The first seed whose first 0..99 draw lands in the outcome's bin.
long seedFor(Outcome outcome) {
    for (long s = 1; s < 100000; ++s) {
        // Changes the program-wide generator and leaves it one draw further on, so a caller must
        // seed again with the returned value before it uses it.
        srand48(s);
        const int r = GameUtils::getBattleRandom(0, 99);
        // The bins are 0 to 60 for the own side (61 in 100), 61 to 80 for the other side (20) and
        // 81 to 99 for the guard (19). They must agree with the ones the command uses, or the
        // seeds found here lead to other outcomes.
        const Outcome o = r < 61 ? OWN_SIDE : r < 81 ? OTHER_SIDE : GUARD;
        if (o == outcome) return s;
    }
    // No seed fitted. Callers check for a value above 0.
    return -1;
}

// Lays the state for its default turns and lets the list take it in, as
// the unit's next frame would.
void lay(BattleUnit* unit, int id) {
    // A fatal assertion leaves only this helper, so the calling test still runs on after a failure
    // here.
    ASSERT_TRUE(unit->setBadStateList(id, BattleUnitBadStateList::DEFAULT_TURN, ""));
    unit->getBadStateList().update();
}

bool inParty(BattleParty* party, BattleUnit* u) {
    for (BattleUnit* m : party->getBattleUnitList()) {
        if (m == u) return true;
    }
    return false;
}

class BattleConfusionTest : public ::testing::Test {
protected:
    void TearDown() override {
        BattleState::shared()->resetForTests();
        SoundRequestList::shared()->removeAllObjects();
    }
};

TEST_F(BattleConfusionTest, ConfusedUnitStrikesItsOwnSideTheOtherOrGuardsByTheDraw) {
    struct Case {
        Outcome outcome;
        int actionType;
    } cases[] = {{OWN_SIDE, BattleUnit::ACTION_ATTACK},
                 {OTHER_SIDE, BattleUnit::ACTION_ATTACK},
                 {GUARD, BattleUnit::ACTION_GUARD}};
    for (const Case& c : cases) {
        // Both ways into the command must give the same result from the same seed, so each outcome
        // runs twice, each time in a new fight.
        for (bool throughAutoInput : {false, true}) {
            HarnessWorld world(plainFight(2, 2));
            BattleUnit* unit = world.player(0);
            ASSERT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT);
            lay(unit, BattleUnitBadStateList::CONFUSION);
            ASSERT_TRUE(unit->isConfusionEnable());
            unit->setActionWait(0);
            const long seed = seedFor(c.outcome);
            ASSERT_GT(seed, 0);
            // The search has used up the draw it found, so the generator is set back to just
            // before it.
            srand48(seed);
            if (throughAutoInput) unit->autoCmdInput();
            else unit->confusioCmdInput();
            // Names the case in a failure message: 21 is the guard (2) reached through the
            // automatic input (1).
            const int tag = c.outcome * 10 + throughAutoInput;
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_MOVE_WAIT) << tag;
            EXPECT_EQ(unit->getActionType(), c.actionType) << tag;
            ASSERT_EQ(unit->getTargetList().size(), 1u) << tag;
            BattleUnit* target = unit->getTargetList().at(0);
            switch (c.outcome) {
            // The own side includes the unit itself, so striking itself also passes.
            case OWN_SIDE: EXPECT_TRUE(inParty(unit->getParentParty(), target)) << tag; break;
            case OTHER_SIDE: EXPECT_TRUE(inParty(world.enemy(0)->getParentParty(), target)) << tag; break;
            case GUARD: EXPECT_EQ(target, unit) << tag; break;
            }
            // A guarding unit has itself as target too, yet the flag must be false for it: it
            // marks a strike on the own side, not just a target there.
            EXPECT_EQ(unit->isConfusionMyUnitTarget(), c.outcome == OWN_SIDE) << tag;
        }
    }
}

TEST_F(BattleConfusionTest, OwnSideTargetsAreDrawnFromTheLivingOnly) {
    HarnessWorld world(plainFight(2, 2));
    BattleUnit* unit = world.player(0);
    lay(unit, BattleUnitBadStateList::CONFUSION);
    // With the ally at 0 HP the unit is the only living member of its party, so each own-side
    // strike must land on itself.
    world.player(1)->setHp(0);
    // Ten own-side draws are tried, since a single one could pick the unit by luck even if the
    // fallen ally were a candidate.
    int tried = 0;
    for (long s = 1; s < 1000 && tried < 10; ++s) {
        srand48(s);
        // A first draw of 61 or more is not an own-side strike, so that seed is passed over.
        if (GameUtils::getBattleRandom(0, 99) >= 61) continue;
        ++tried;
        // The test of the seed took the first draw, so the command needs it back.
        srand48(s);
        // The round before has moved the unit on from waiting.
        unit->setUnitState(BattleUnit::STATE_WAIT);
        unit->confusioCmdInput();
        ASSERT_EQ(unit->getTargetList().size(), 1u) << s;
        EXPECT_EQ(unit->getTargetList().at(0), unit) << s << ": the fallen ally is no candidate";
    }
    // Makes sure the loop really checked ten strikes and did not run out of seeds.
    EXPECT_EQ(tried, 10);
}

TEST_F(BattleConfusionTest, CharmedUnitStrikesItsOwnSideOnlyWhenItsPartyLetsIt) {
    // Alone, the unit acts, and its only possible target is itself. With an ally it acts if that
    // ally is charmed too, and holds back if the ally is not.
    struct Case {
        int players;
        bool allyCharmed;
        bool acts;
    } cases[] = {{1, false, true}, {2, true, true}, {2, false, false}};
    for (const Case& c : cases) {
        FightScript script;
        script.players = std::vector<UnitSetup>(static_cast<size_t>(c.players));
        script.enemies = {UnitSetup{}};
        HarnessWorld world(script);
        BattleUnit* unit = world.player(0);
        lay(unit, BattleUnitBadStateList::FASCINATION);
        if (c.allyCharmed) lay(world.player(1), BattleUnitBadStateList::FASCINATION);
        unit->setActionWait(0);
        // Any fixed seed will do: the checks ask only for a target on the own side, not for a
        // certain one.
        srand48(7);
        unit->autoCmdInput();
        const int tag = c.players * 10 + c.allyCharmed;
        if (!c.acts) {
            // A charmed unit that is held back stays as it was, waiting and without a target.
            EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT) << tag;
            EXPECT_TRUE(unit->getTargetList().empty()) << tag;
            continue;
        }
        EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_MOVE_WAIT) << tag;
        EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_ATTACK) << tag;
        ASSERT_EQ(unit->getTargetList().size(), 1u) << tag;
        EXPECT_TRUE(inParty(unit->getParentParty(), unit->getTargetList().at(0))) << tag;
    }
}

TEST_F(BattleConfusionTest, WithoutConfusionOrCharmTheCommandEndsTheAction) {
    HarnessWorld world(plainFight(2, 2));
    BattleUnit* unit = world.player(0);
    unit->confusioCmdInput();
    EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_RESET);
    // Without a party there is nothing to act for.
    auto* loose = new FixtureUnit(1, UnitSetup{});
    // This unit stands outside any fight, so its HP is filled by hand.
    loose->setHp(loose->getTotalMaxHp());
    lay(loose, BattleUnitBadStateList::CONFUSION);
    loose->setUnitState(BattleUnit::STATE_WAIT);
    loose->confusioCmdInput();
    // The command leaves the state alone here, whereas a unit in a party without either bad state
    // went to STATE_RESET above.
    EXPECT_EQ(loose->getUnitState(), BattleUnit::STATE_WAIT);
    // Made with new and owned by no party, so the test gives up the reference itself.
    loose->release();
}

TEST_F(BattleConfusionTest, ConfusedUnitActsOnItsOwnOneTimeInTwo) {
    // The third case has a passing roll but no confusion, which shows that the roll alone does not
    // make a unit act.
    struct Case {
        bool confused;
        bool rollPasses;
        bool acts;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        // Looks for the first seed whose 50 percent roll comes out as the case wants. The roll is
        // used up by looking, hence the second seeding right before the judgement.
        long seed = 1;
        for (; seed < 1000; ++seed) {
            srand48(seed);
            if (GameUtils::judgeBattlePercent(50) == c.rollPasses) break;
        }
        HarnessWorld world(plainFight(2, 2));
        BattleUnit* unit = world.player(0);
        if (c.confused) lay(unit, BattleUnitBadStateList::CONFUSION);
        srand48(seed);
        unit->confusionActionJudge();
        EXPECT_EQ(unit->getUnitState() != BattleUnit::STATE_WAIT, c.acts) << c.confused << c.rollPasses;
    }
}

}  // namespace
