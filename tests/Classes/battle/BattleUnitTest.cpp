// A unit's state machine through its actions, its death fade and escape,
// its figure side, and the parties and lists that hold it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "player/UserState.h"
#include "lib/cri/SoundRequestList.h"

using namespace battleharness;

namespace {

// Keeps every state the unit enters.
class TracingUnit : public FixtureUnit {
public:
    using FixtureUnit::FixtureUnit;
    // States in the order they were entered. Building a world may already add some, so the tests
    // clear the list before the part they follow.
    std::vector<int> states;

protected:
    void onStateEntered(int state) override { states.push_back(state); }
};

FightScript tracing(std::vector<UnitSetup> players, std::vector<UnitSetup> enemies) {
    FightScript script;
    script.players = std::move(players);
    script.enemies = std::move(enemies);
    // This factory is what makes the cast in traced() valid, since the units of the world are then
    // TracingUnits on both sides.
    script.makeUnit = [](int side, const UnitSetup& setup) -> FixtureUnit* { return new TracingUnit(side, setup); };
    return script;
}

// The cast is unchecked. It holds for units of a world built from a tracing() script; on a plain
// FixtureUnit it would be undefined behaviour.
TracingUnit* traced(BattleUnit* u) { return static_cast<TracingUnit*>(u); }

// This looks without emptying the queue, so a sound stays visible until it is removed. Tests with
// several cases clear the queue at the end of each one.
bool queued(int soundId) {
    for (const auto& r : SoundRequestList::shared()->getNowQueue()) {
        if (r->getSoundID() == soundId) return true;
    }
    return false;
}

class BattleUnitTest : public tv2test::GameTestFixture {};

TEST_F(BattleUnitTest, ActionsRunTheirPathsThroughTheStates) {
    // The attack passes through state 5, while W and G go from 4 straight to 6. The guard flag
    // must still be up once the turn has run to its reset.
    struct Case {
        const char* command;
        std::vector<int> path;
        bool guard;
    } cases[] = {{"A", {2, 3, 4, 5, 6, 7}, false}, {"W", {2, 3, 4, 6, 7}, false}, {"G", {2, 3, 4, 6, 7}, true}};
    for (const Case& c : cases) {
        HarnessWorld world(tracing({UnitSetup{100, 10, c.command}}, {UnitSetup{100, 10, ""}}));
        TracingUnit* unit = traced(world.player(0));
        unit->states.clear();
        // The limit of 400 frames ends the loop when a unit gets stuck; the path check below then
        // reports it instead of the test hanging.
        for (int i = 0; i < 400 && unit->getUnitState() != BattleUnit::STATE_RESET; ++i) world.step();
        EXPECT_EQ(unit->states, c.path) << c.command;
        EXPECT_EQ(unit->isGuard(), c.guard) << c.command;
        EXPECT_EQ(queued(BattleUnit::SE_GUARD), c.guard) << c.command;
        EXPECT_TRUE(unit->isDefaultPosition()) << c.command;
        const int enemyHp = world.enemy(0)->getHp();
        // Formula damage 10 * 10 / 10 less a draw of its 15 % spread: 9 or 10.
        if (c.command[0] == 'A') {
            EXPECT_GE(enemyHp, 90) << c.command;
            EXPECT_LE(enemyHp, 91) << c.command;
        } else {
            EXPECT_EQ(enemyHp, 100) << c.command;
        }
        // The queue is shared and outlives the world, so a guard sound left in it would show up in
        // a later case.
        SoundRequestList::shared()->removeAllObjects();
    }
}

TEST_F(BattleUnitTest, TwoActionsInATurnWaitFiveFramesBetween) {
    HarnessWorld world(tracing({UnitSetup{100, 10, "A"}}, {UnitSetup{100, 10, ""}}));
    TracingUnit* unit = traced(world.player(0));
    unit->setMaxActionCount(2);
    unit->states.clear();
    int waitAfterFirst = -1;
    for (int i = 0; i < 600 && unit->getUnitState() != BattleUnit::STATE_RESET; ++i) {
        // One step can enter several states, so the new ones are searched from this index on.
        const size_t before = unit->states.size();
        world.step();
        for (size_t k = before; k < unit->states.size(); ++k) {
            // The wait is read right after the step that entered the state, before later steps can
            // count it down. The -1 marks that none was seen yet, which keeps the first value.
            if (unit->states[k] == BattleUnit::STATE_WAIT && waitAfterFirst < 0) waitAfterFirst = unit->getActionWait();
        }
    }
    // After the first action the unit goes from 6 back through 1 to 2. State 7 follows just the
    // last action.
    const std::vector<int> expected = {2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(unit->states, expected);
    EXPECT_EQ(waitAfterFirst, 5);
    EXPECT_EQ(unit->getActionCount(), 2);
    EXPECT_GE(world.enemy(0)->getHp(), 80);  // two hits of 9 or 10
    EXPECT_LE(world.enemy(0)->getHp(), 82);
}

TEST_F(BattleUnitTest, EndTurnActionEndsEvenWithActionsLeft) {
    HarnessWorld world(tracing({UnitSetup{100, 10, "E"}}, {UnitSetup{100, 10, ""}}));
    TracingUnit* unit = traced(world.player(0));
    unit->setMaxActionCount(3);
    for (int i = 0; i < 100 && unit->getUnitState() != BattleUnit::STATE_RESET; ++i) world.step();
    EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_RESET);
    // One action has used up the whole count: it reads 3, the maximum, so nothing is left that
    // could start another action in this turn.
    EXPECT_EQ(unit->getActionCount(), 3);
}

TEST_F(BattleUnitTest, DeathFadeLengthAndSounds) {
    // The long fade, the extra sound and the music fade need both conditions: the last enemy of
    // the last battle. With a second enemy standing, or another battle to come, the fade is 0.8 s.
    struct Case {
        int enemies;
        bool lastBattle;
        float fade;
        bool lastSound;
    } cases[] = {{1, true, 3.2f, true}, {2, true, 0.8f, false}, {1, false, 0.8f, false}};
    for (const Case& c : cases) {
        FightScript script = tracing({UnitSetup{}}, std::vector<UnitSetup>(static_cast<size_t>(c.enemies)));
        script.lastBattle = c.lastBattle;
        HarnessWorld world(script);
        TracingUnit* enemy = traced(world.enemy(0));
        enemy->states.clear();
        enemy->setHp(0);  // nobody aims at it
        int deadAt = 0;
        for (int i = 1; i <= 300 && !deadAt; ++i) {
            // The enemy is updated by hand after the world has moved on one frame, so its death
            // runs without a turn being played.
            world.stepWorld();
            enemy->update();
            if (enemy->getUnitState() == BattleUnit::STATE_DEAD) deadAt = i;
        }
        EXPECT_EQ(enemy->states, (std::vector<int>{8, 9})) << c.enemies << c.lastBattle;
        EXPECT_FLOAT_EQ(enemy->getEraseFadeTime(), c.fade);
        EXPECT_TRUE(queued(BattleUnit::SE_DEAD));
        EXPECT_EQ(queued(BattleUnit::SE_LAST_ENEMY_DEAD), c.lastSound);
        // The fade's own end (not the 300-frame limit) closed the erase.
        EXPECT_NEAR(deadAt, static_cast<int>(c.fade * 60), 3);
        EXPECT_EQ(world.host()->bgmFades.size(), c.lastSound ? 1u : 0u);
        SoundRequestList::shared()->removeAllObjects();
    }
}

TEST_F(BattleUnitTest, DeathWaitsWhileAnAttackerStillAims) {
    // The attack of 200 is enough to take the enemy's 100 HP in one action. The second enemy stays
    // alive, so the death is not that of the last enemy.
    HarnessWorld world(tracing({UnitSetup{100, 200, "A"}}, {UnitSetup{100, 10, ""}, UnitSetup{}}));
    TracingUnit* enemy = traced(world.enemy(0));
    TracingUnit* player = traced(world.player(0));
    // With two enemies present the target is fixed, so that the hit lands on the enemy being
    // watched.
    player->setTarget(enemy);
    int hitFrame = 0;
    int eraseFrame = 0;
    for (int i = 1; i < 400 && !eraseFrame; ++i) {
        world.step();
        if (!hitFrame && enemy->getHp() == 0) hitFrame = i;
        if (enemy->getUnitState() == BattleUnit::STATE_ERASE) eraseFrame = i;
    }
    ASSERT_GT(hitFrame, 0);
    // The erase must start in a later frame than the one in which HP reached 0. In between, the
    // dead enemy keeps standing while the attacker finishes.
    ASSERT_GT(eraseFrame, hitFrame);
    // It starts to fade only once the attacker has come home.
    EXPECT_GE(player->getUnitState(), BattleUnit::STATE_END_WAIT);
}

TEST_F(BattleUnitTest, EscapeByLines) {
    struct Case {
        int mode;
        std::vector<int> playerLines;
        bool escapes;
    } cases[] = {{0, {1, 3}, false}, {0, {1, 2}, true}, {0, {2, 3}, true}, {0, {2, 2}, true},
                 {2, {1, 3}, true},  {1, {1, 3}, true}};
    for (const Case& c : cases) {
        HarnessWorld world(tracing({UnitSetup{}, UnitSetup{}}, {UnitSetup{}}));
        world.player(0)->setLineNum(c.playerLines[0]);
        world.player(1)->setLineNum(c.playerLines[1]);
        BattleUnit* enemy = world.enemy(0);
        enemy->setLineNum(2);
        enemy->enemyEscape(c.mode);
        EXPECT_EQ(enemy->getUnitState() == BattleUnit::STATE_ESCAPE, c.escapes)
            << c.mode << " " << c.playerLines[0] << c.playerLines[1];
        if (!c.escapes) continue;
        for (int i = 0; i < 200 && enemy->getUnitState() == BattleUnit::STATE_ESCAPE; ++i) world.stepWorld();
        EXPECT_EQ(enemy->getUnitState(), BattleUnit::STATE_DEAD);
        // An escape ends in the same dead state as a defeat, so this flag is what tells the two
        // apart.
        EXPECT_TRUE(enemy->getEscapeFlg());
    }
}

TEST_F(BattleUnitTest, FigureSide) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattleUnit* unit = world.player(0);
    EXPECT_EQ(BattleUnit::getSkillAnimeID(1), 3);
    EXPECT_EQ(BattleUnit::getSkillAnimeID(5), 104);
    // A number past the known skills gives 0.
    EXPECT_EQ(BattleUnit::getSkillAnimeID(6), 0);
    // Home with a fraction still counts as home.
    unit->setPosition(unit->getDefaultX() + 0.4f, unit->getDefaultY() - 0.6f);
    EXPECT_TRUE(unit->isDefaultPosition());
    unit->setPosition(unit->getDefaultX() + 2.0f, unit->getDefaultY());
    EXPECT_FALSE(unit->isDefaultPosition());
    // Back from home: no move, the animation stays.
    unit->setDefaultPosition();
    unit->changeAnime(2);
    // The unit already stands at home, so going back has nothing to do; starting a move here would
    // also replace animation 2.
    unit->initBack();
    EXPECT_FALSE(unit->isMoveFlg());
    EXPECT_EQ(unit->getAnime()->getActiveAnimeID(), 2);
    // An enemy's state icons mirror their x offset.
    BattleUnit* enemy = world.enemy(0);
    enemy->setStateIconPoint("10,5");
    const engine::Vec2 p = enemy->getStateIconPoint();
    // The text's 10 is subtracted for an enemy. The y part is not mirrored: 5 is added to the top
    // of the figure, one figure height above its position.
    EXPECT_FLOAT_EQ(p.x, enemy->getX() - 10);
    EXPECT_FLOAT_EQ(p.y, enemy->getY() - kFigureHeight + 5);
    // The touch rectangle: 70 % of the figure, standing on the home point.
    const engine::Rect r = unit->getDefaultTargetTouchRect();
    // The figure is 96 wide, so the rectangle is 67.2. Its y plus its height meets the home point
    // because y grows downwards, which puts the feet on the lower edge.
    EXPECT_FLOAT_EQ(r.size.width, 96 * 0.7f);
    EXPECT_FLOAT_EQ(r.origin.y + r.size.height, unit->getDefaultY());
}

TEST_F(BattleUnitTest, TurningTowardsATargetGoesByTheLinesAndTurningAroundReversesTheFacing) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattleUnit* unit = world.player(0);
    BattleUnit* target = world.enemy(0);
    // The line numbers decide, not the x positions: a target on a lower line flips the figure and
    // one on a higher line unflips it. On the same line the facing stays as it was, hence a case
    // for either start.
    struct Case {
        int unitLine, targetLine;
        bool flippedBefore, flippedAfter;
    } const cases[] = {{3, 1, false, true}, {1, 3, true, false}, {2, 2, true, true}, {2, 2, false, false}};
    for (const Case& c : cases) {
        unit->setLineNum(c.unitLine);
        target->setLineNum(c.targetLine);
        unit->getAnime()->setIsFlipX(c.flippedBefore);
        unit->turnAround(target);
        EXPECT_EQ(unit->getAnime()->getIsFlipX(), c.flippedAfter) << c.unitLine << " against " << c.targetLine;
        // The direction must follow the flip, 1 when flipped and 2 when not, also when the turn
        // changed nothing.
        EXPECT_EQ(unit->getUnitDir(), c.flippedAfter ? 1 : 2);
    }
    // Passing null is not the same as passing nothing: with a null target the facing stays, while
    // the call without arguments reverses it.
    unit->turnAround(nullptr);
    EXPECT_FALSE(unit->getAnime()->getIsFlipX()) << "no target, no turn";
    unit->turnAround();
    EXPECT_TRUE(unit->getAnime()->getIsFlipX());
    unit->turnAround();
    EXPECT_FALSE(unit->getAnime()->getIsFlipX());
}

TEST_F(BattleUnitTest, AShakeSwingsTheFigureByItsWidthFromHalfOnTheFirstFrameAndReturnsItHome) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattleUnit* unit = world.enemy(0);  // off its turn: only the shake runs
    // The unit is put home first, so that the x kept below is the point the shake has to return
    // to.
    unit->setDefaultPosition();
    const float home = unit->getX();
    unit->setVibe(8, 99, 4);
    ASSERT_TRUE(unit->isVibe());
    std::vector<float> offsets;
    for (int i = 0; i < 4; ++i) {
        unit->update();
        // The figure's position is read rather than the unit's, since the shake shows there.
        offsets.push_back(unit->getAnime()->getPositionUI().x - home);
    }
    // A width of 8 over 4 frames gives half the width to one side, the full width to the other,
    // the full width back, and then 0. An end without that 0 would leave the figure beside its
    // place.
    EXPECT_EQ(offsets, (std::vector<float>{-4, 8, -8, 0})) << "the last frame stands home again";
    EXPECT_FALSE(unit->isVibe());
    EXPECT_TRUE(unit->isDefaultPosition());
}

TEST_F(BattleUnitTest, StraightMoveAndFadeTiming) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattleUnit* unit = world.enemy(0);  // off its turn: only the move runs
    // 0.5 s is 30 frames at 60 a second, which is the length of the loop below; the 60 units are
    // covered in that time.
    unit->setMoveTime(0.5f);
    unit->setDestPositon(unit->getX() - 60, unit->getY());
    EXPECT_TRUE(unit->isMoveFlg());
    const float y = unit->getY();
    for (int i = 0; i < 30; ++i) {
        world.stepWorld();
        unit->update();
        ASSERT_FLOAT_EQ(unit->getY(), y) << "a move without gravity is a straight line";
    }
    EXPECT_FALSE(unit->isMoveFlg());
    EXPECT_FLOAT_EQ(unit->getX(), unit->getDefaultX() - 60);

    BattleAnime* figure = unit->getAnime();
    figure->fadeOutAnim(0);
    // 28 frames stay just under the 30 of the 0.5 s wait. The fade already counts as running then,
    // though the opacity is still full.
    for (int i = 0; i < 28; ++i) world.stepWorld();
    EXPECT_EQ(figure->getDisplayedOpacity(), 255) << "the fade waits 0.5 s first";
    EXPECT_TRUE(figure->isFadeAnim());
    // Together with the 28 above this makes 68 frames, 38 of them after the wait, and the fade has
    // to be over by then.
    for (int i = 0; i < 40; ++i) world.stepWorld();
    EXPECT_FALSE(figure->isFadeAnim());
    EXPECT_EQ(figure->getDisplayedOpacity(), 0);
}

TEST_F(BattleUnitTest, NewUnitDefaultsAndDrops) {
    // No world owns this unit, so the test holds the reference from new and gives it back with
    // release() at the end.
    auto* unit = new FixtureUnit(1, UnitSetup{});
    EXPECT_EQ(unit->getActionType(), -1);
    EXPECT_EQ(unit->getBeforeTurnActionType(), -1);
    EXPECT_EQ(unit->getMaxActionCount(), 1);
    EXPECT_EQ(unit->getNotBattleFunction(), 1);
    EXPECT_TRUE(unit->isMoveBattlePosition());
    EXPECT_FALSE(unit->isBattleStart());
    unit->setBehaviorFlg(true);
    // The behaviour flag alone makes the unit count as dead, without its HP being touched.
    EXPECT_TRUE(unit->isDead());
    // The temporary reference ends with this statement. The unit has to keep its own hold on the
    // item for the reads below.
    unit->addDropItem(engine::adoptRef(new BattleUnitDropItem(25.0f, 0, "301", 2)).get());
    EXPECT_EQ(unit->getDropItemID(0), 301);
    EXPECT_FLOAT_EQ(unit->getItemDropPer(0), 25.0f);
    // Past the end: null and 0, never a read out of the list.
    EXPECT_EQ(unit->getDropItem(1), nullptr);
    EXPECT_EQ(unit->getDropItem(-1), nullptr);
    EXPECT_FLOAT_EQ(unit->getItemDropPer(1), 0.0f);
    EXPECT_EQ(unit->getItemDropRest(5), 0);
    // The amount comes first and the index second. Index 7 does not exist and the call does
    // nothing; taking 5 from the 2 items left stops at 0.
    unit->decItemDropRest(1, 7);
    unit->decItemDropRest(5, 0);
    EXPECT_EQ(unit->getItemDropRest(0), 0);
    unit->release();
}

// A kind with its own entry walk: the flag is down from the walk's start to
// its end, and the base's hooks leave it alone.
class WalkingUnit : public FixtureUnit {
public:
    using FixtureUnit::FixtureUnit;
    // The base's version is not called, so the flag stays down until the end hook raises it.
    void initMoveBattlePosition(bool) override { _moveBattlePosition = false; }
    void endMoveBattlePosition() override {
        // The base's hook runs first and the flag goes up after it, so whatever the base does at
        // the end of a walk still sees the flag down.
        FixtureUnit::endMoveBattlePosition();
        _moveBattlePosition = true;
    }
};

TEST_F(BattleUnitTest, BattlePositionFlagFollowsTheEntryWalk) {
    auto* plain = new FixtureUnit(2, UnitSetup{});
    auto* walker = new WalkingUnit(2, UnitSetup{});
    // Both units go through the steps one after another and keep their state: the walker's flag,
    // lowered in the second step, must survive the third and come up in the fourth. The plain
    // unit's flag stays up throughout.
    struct Step {
        void (*act)(BattleUnit*);
        bool plain, walker;
    } steps[] = {
        {[](BattleUnit*) {}, true, true},
        {[](BattleUnit* u) { u->initMoveBattlePosition(false); }, true, false},
        {[](BattleUnit* u) { u->initMoveSpBattlePosition(true); }, true, false},
        {[](BattleUnit* u) { u->endMoveBattlePosition(); }, true, true},
    };
    int n = 0;
    for (const Step& step : steps) {
        step.act(plain);
        step.act(walker);
        // The flag is read through the base type, as code that knows nothing of the derived kind
        // would read it.
        const BattleUnit* asBase = walker;
        EXPECT_EQ(plain->isMoveBattlePosition(), step.plain) << n;
        EXPECT_EQ(asBase->isMoveBattlePosition(), step.walker) << n;
        ++n;
    }
    plain->release();
    walker->release();
}

// --- parties and lists

std::vector<long> reference(long seed, int n) {
    // This repeats the generator behind srand48 and lrand48: the low 32 bits of the seed go above
    // the fixed 0x330E to form a 48-bit state.
    uint64_t x = ((static_cast<uint64_t>(seed) & 0xFFFFFFFFu) << 16) | 0x330Eu;
    std::vector<long> out;
    for (int i = 0; i < n; ++i) {
        // The mask keeps the state at 48 bits. The shift by 17 then leaves the upper 31, the
        // non-negative number that lrand48 returns.
        x = (0x5DEECE66DULL * x + 0xBULL) & ((1ULL << 48) - 1);
        out.push_back(static_cast<long>(x >> 17));
    }
    return out;
}

TEST_F(BattleUnitTest, EmptyPartyAnswers) {
    auto* party = new HarnessParty(1);
    // With no units, the questions that ask whether the party is done are true and the one that
    // asks for something going on is false. Callers must also expect null for a unit.
    EXPECT_TRUE(party->isEndTurn());
    EXPECT_TRUE(party->isPartyGameOver());
    EXPECT_TRUE(party->isDefaultPosition());
    EXPECT_TRUE(party->isDead());
    EXPECT_TRUE(party->isUseTurn());
    EXPECT_FALSE(party->isAction());
    EXPECT_EQ(party->getActiveUnitForRandom(), nullptr);
    EXPECT_EQ(party->getBattleUnit(0), nullptr);
    party->release();
}

TEST_F(BattleUnitTest, TurnStartReseedsFromSeedWaveAndTurn) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattleState::shared()->setRandomSeed(100);
    BattleState::shared()->setBattleOrder(2);
    world.manager()->setTurnCnt(3);
    world.manager()->getPlayerPartyList()->getBattleParty(0)->initTurn();
    // The seed is 100 + 2 * 10000 + 3 = 20103. Index 5 is the sixth number, so starting the turn
    // has used up five; one draw more or less in there fails this check.
    EXPECT_EQ(lrand48(), reference(100 + 2 * 10000 + 3, 6)[5]);
}

TEST_F(BattleUnitTest, PartyIndexesAtOrPastTheCountGiveNull) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    BattlePartyList* list = world.manager()->getPlayerPartyList();
    EXPECT_NE(list->getBattleParty(0), nullptr);
    EXPECT_EQ(list->getBattleParty(1), nullptr);
    EXPECT_EQ(list->getBattleParty(-1), nullptr);
    // An index without a party is accepted here, and the null shows when the active party is asked
    // for.
    list->setActiveBattleParty(3);
    EXPECT_EQ(list->getActiveBattleParty(), nullptr);
    // Removing past the end must leave the one existing party in place, as the count shows.
    list->removeParty(4);
    EXPECT_EQ(list->getCount(), 1);
}

TEST_F(BattleUnitTest, MultiKillsOfAPlayerTurnReachTheLog) {
    HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
    // The log is shared between tests, so kills recorded earlier have to go first.
    BattleLog::shared()->clear();
    BattlePartyList* players = world.manager()->getPlayerPartyList();
    BattlePartyList* enemies = world.manager()->getEnemyPartyList();
    // A single kill is no multi kill, so ending the turn leaves the log at 0.
    players->incTurnKoCnt(1);
    players->exitTurn();
    EXPECT_EQ(BattleLog::shared()->getMultiKillCnt(), 0);
    // Ending the turn before has reset the count. Without that, these two would be added to the
    // earlier one and the log would read 3.
    players->incTurnKoCnt(2);
    players->exitTurn();
    EXPECT_EQ(BattleLog::shared()->getMultiKillCnt(), 2);
    enemies->incTurnKoCnt(3);
    enemies->exitTurn();
    EXPECT_EQ(BattleLog::shared()->getMultiKillCnt(), 2) << "the enemies' kills are not the player's";
    EXPECT_EQ(players->getTurnKoCnt(), 0);
}

}  // namespace

TEST_F(BattleUnitTest, ChangeAnimeWaitsForQueuedAnimationsAndTheBreak) {
    // Either condition alone holds the change back: with a queued animation 0 stays 0, and in a
    // break 6 stays 6. The same 6 gives way to 0 once there is no break.
    struct Case {
        int queued;
        bool inBreak;
        int from;
        int to;
        int expected;
    } cases[] = {
        {0, false, 0, 2, 2}, {1, false, 0, 2, 0}, {2, false, 2, 0, 2},
        {0, true, 6, 0, 6},  {0, false, 6, 0, 0}, {2, true, 6, 0, 6},
    };
    for (const Case& c : cases) {
        HarnessWorld world(tracing({UnitSetup{}}, {UnitSetup{}}));
        BattleUnit* unit = world.player(0);
        // The starting animation has to be set before the queue and the break are, because both
        // would block this call too.
        unit->changeAnime(c.from);
        ASSERT_EQ(unit->getActiveAnimeID(), c.from);
        for (int i = 0; i < c.queued; ++i) unit->reserveAnime(5, -1);
        unit->setIsBreak(c.inBreak);
        unit->changeAnime(c.to);
        EXPECT_EQ(unit->getActiveAnimeID(), c.expected) << c.queued << " " << c.inBreak << " " << c.from;
        // The unit and its figure are asked separately, so that a refused change cannot leave them
        // with different animations.
        EXPECT_EQ(unit->getAnime()->getActiveAnimeID(), c.expected) << c.queued << " " << c.inBreak << " " << c.from;
    }
}
