// The battle AI of a unit: which entry its conditions choose, how the
// search and the weighted draw pick a target, the regular entries' pace,
// the flag operations and the AI text of a suspended battle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "lib/cri/SoundRequestList.h"
#include "master/AIMst.h"
#include "rules/GameUtils.h"

using namespace battleharness;

namespace {

// Ties the entries a test adds to the first enemy, which threeOnTwo() gives this AI id.
constexpr const char* kAI = "ai_test";

// One AI entry with defaults for what a test does not care about. The terms are conditions
// separated by commas, each written kind:scope:word:parameter, so "1:x:act:3" is the word "act"
// with parameter 3. For an enemy, target kind 4 means the players.
struct EntryRow {
    int priority;
    std::string action;
    std::string terms;
    int actTarget = 4;
    std::string search = "random";
    std::string flags;
    float percent = 100;
};

// The shared list holds the entry, and the returned pointer lets a test compare it with
// getAiChosenMst() or ask for its execute count. It must not be used after removeAllObjects().
AIMst* addEntry(const std::string& aiID, const EntryRow& row) {
    auto* e = new AIMst();
    e->setAiID(aiID);
    e->setPriority(row.priority);
    e->setActionID(row.action);
    e->setActTermParams(row.terms);
    e->setActTarget(row.actTarget);
    e->setSearchTerm(row.search);
    e->setFlagControl(row.flags);
    e->setPercent(row.percent);
    AIMstList::shared()->addObject(e);
    return e;
}

// Three players against two enemies; the first enemy runs the test AI.
FightScript threeOnTwo() {
    FightScript script;
    script.players = {UnitSetup{}, UnitSetup{}, UnitSetup{}};
    UnitSetup enemy;
    enemy.ai = kAI;
    script.enemies = {enemy, UnitSetup{}};
    return script;
}

// The side's turn t (the manager counts both sides' turns).
void setSideTurn(HarnessWorld& world, int t) { world.manager()->setTurnCnt(2 * t - 1); }

class BattleAITest : public ::testing::Test {
protected:
    void TearDown() override {
        // The AI table, the battle state and the sound requests are shared objects that outlive a
        // test. Entries or flags left in them would reach the next one.
        AIMstList::shared()->removeAllObjects();
        BattleState::shared()->resetForTests();
        SoundRequestList::shared()->removeAllObjects();
    }
};

TEST_F(BattleAITest, AnEntryForTurnThreeIsChosenOnlyOnTheSidesThirdTurn) {
    const AIMst* entry = addEntry(kAI, {1, "wait", "1:x:act:3"});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    for (int turn = 1; turn <= 5; ++turn) {
        setSideTurn(world, turn);
        // The call succeeds on every turn, including those where the entry does not apply, because
        // the unit then falls back to a plain attack. The chosen entry, not the return value,
        // tells the turns apart.
        EXPECT_TRUE(unit->setAiTargetList());
        EXPECT_EQ(unit->getAiChosenMst() == entry, turn == 3) << turn;
    }
}

TEST_F(BattleAITest, ConditionsByKindModeAndWord) {
    struct Case {
        int kind;
        std::string scope;
        std::string word;
        std::string param;
        bool deadPlayer;  // player 1 at 0 HP
        bool expected;
    } cases[] = {
        {4, "aliveall", "hp_pr_over", "50", true, true},
        {4, "all", "hp_pr_over", "50", true, false},
        {4, "all", "hp_pr_over", "50", false, true},
        {4, "any", "alive", "0", true, true},
        {4, "any", "alive", "0", false, false},
        {1, "", "hp_pr_under", "50", false, false},
        {1, "", "non", "0", false, true},
        {1, "", "flg_off", "5", false, true},
        // Flags exist from 1 to 100: a number past them answers false.
        {1, "", "flg_off", "150", false, false},
        {1, "", "flg_on", "150", false, false},
        {1, "", "flg_cntup_act", "60@0", false, false},
        {1, "", "flg_cntup_act", "10@0", false, true},
        {1, "", "damage_under", "40@0@1", false, false},
        {1, "", "mission_flg_off", "3", false, true},
        {99, "", "non", "0", false, false},
    };
    // Each case gets a new world, so a player brought to 0 HP or a flag changed by one condition
    // does not carry over to the next.
    for (const Case& c : cases) {
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        // The fallen player separates the scopes: "aliveall" leaves it out and passes, "all"
        // counts its 0% and fails, and "any" with "alive" and 0 finds it.
        if (c.deadPlayer) world.player(1)->setHp(0);
        const std::string tag = c.scope + " " + c.word + " " + c.param;
        EXPECT_EQ(unit->checkAiActionTerm(c.kind, c.scope, c.word, c.param, nullptr, false), c.expected) << tag;
    }
}

TEST_F(BattleAITest, EveryConditionOfAnEntryRunsEvenAfterOneFailed) {
    // The first condition cannot hold, as no HP share lies under 0. The second one has a side
    // effect: it stores event 7 in the unit.
    addEntry(kAI, {1, "wait", "1:x:hp_pr_under:0,1:x:event:7"});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    unit->setAiTargetList();
    EXPECT_EQ(unit->getAiChosenMst(), nullptr);
    // The event id is set although the entry was rejected. Stopping at the first failed condition
    // would lose such side effects.
    EXPECT_EQ(unit->getActiveEventID(), 7);
}

TEST_F(BattleAITest, TheLowestHpKeepsTheFirstOfEqualCandidates) {
    HarnessWorld world(threeOnTwo());
    world.player(0)->setHp(50);
    world.player(1)->setHp(50);
    BattleUnit* unit = world.enemy(0);
    // Fixes the random stream, so the result is the same on every run.
    srand48(7);
    EXPECT_EQ(unit->searchAiTarget(4, "hp_min", "attack"), world.player(0));
    // With player 0 at 60, player 1 is the single lowest at 50. This shows that the first answer
    // came from the tie and not from a fixed preference for player 0.
    world.player(0)->setHp(60);
    EXPECT_EQ(unit->searchAiTarget(4, "hp_min", "attack"), world.player(1));
}

TEST_F(BattleAITest, RowWordsPickTheFrontOrTheBackRowSeenFromTheSearcher) {
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    unit->setLineNum(0);
    world.player(0)->setLineNum(1);
    world.player(1)->setLineNum(2);
    world.player(2)->setLineNum(2);
    srand48(3);
    EXPECT_EQ(unit->searchAiTarget(4, "row_front", "attack"), world.player(0));
    // Two units share the back row and the draw may pick either, so the test repeats the search
    // and checks membership, not one fixed unit.
    for (int i = 0; i < 6; ++i) {
        BattleUnit* back = unit->searchAiTarget(4, "row_back", "attack");
        EXPECT_TRUE(back == world.player(1) || back == world.player(2)) << i;
    }
}

TEST_F(BattleAITest, ThreeMatchesShareTheWeightAndTheDrawWalksTheRunningSums) {
    // Forty seeds let the draws fall in different bands, and may include values past 99 that force
    // a redraw.
    for (long seed = 1; seed <= 40; ++seed) {
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        const std::vector<BattleUnit*> players = {world.player(0), world.player(1), world.player(2)};
        // The pick expected from the same stream: redraws past the sum of 99.
        srand48(seed);
        int expected = -1;
        for (int i = 0; i < 101 && expected < 0; ++i) {
            // Three candidates get 33 each, so the bands end at 33, 66 and 99. A draw of 50 picks
            // index 1, and a draw of 99.5 falls in no band, which leaves expected at -1 and draws
            // again.
            const float r = GameUtils::getBattleRandomForFloat(1, 100);
            for (int k = 0; k < 3; ++k)
                if (r > 33.0f * k && r <= 33.0f * (k + 1)) expected = k;
        }
        // Rewinds to the same seed so that the search sees the numbers the loop just used. The
        // match holds only while searchAiTarget() takes one number per attempt and none before the
        // first, so an extra random call there would break this test.
        srand48(seed);
        BattleUnit* target = unit->searchAiTarget(4, "random", "attack");
        for (BattleUnit* p : players) EXPECT_EQ(p->getTargetedPer(), 33) << seed;
        ASSERT_GE(expected, 0);
        EXPECT_EQ(target, players[expected]) << seed;
    }
}

TEST_F(BattleAITest, TheReferenceUnitIsTheOnlyCandidateOfKindThreeAndLeftOutOfKindFour) {
    HarnessWorld world(threeOnTwo());
    world.player(0)->setHp(50);
    world.player(1)->setHp(60);
    BattleUnit* unit = world.enemy(0);
    // Checking a condition also remembers the unit that met it. Player 0 with 50 HP is under 100
    // and becomes the reference unit that the two searches below depend on.
    ASSERT_TRUE(unit->checkAiActionTerm(4, "any", "hp_under", "100", nullptr, false));
    ASSERT_EQ(unit->getAiReferenceUnit(), world.player(0));
    srand48(3);
    EXPECT_EQ(unit->searchAiTarget(3, "random", "attack"), world.player(0));
    // Player 0 has the lowest HP but is the reference unit and is left out of kind 4, so player 1
    // with 60 is found.
    EXPECT_EQ(unit->searchAiTarget(4, "hp_min", "attack"), world.player(1));
}

TEST_F(BattleAITest, TargetingWeightsShiftWithOthersAndALoneCandidateAlone) {
    HarnessWorld world(threeOnTwo());
    BattleUnit* a = world.player(0);
    BattleUnit* b = world.player(1);
    a->setTargetedPer(50);
    // With the unit alone in the list, the change is a percentage of its own weight: 50 plus half
    // of 50 is 75, and 75 less 40% of 75 is 45.
    BattleUnit::upTargetedPer(a, {a}, 50);
    EXPECT_EQ(a->getTargetedPer(), 75);
    BattleUnit::downTargetedPer(a, {a}, 40);
    EXPECT_EQ(a->getTargetedPer(), 45);
    a->setTargetedPer(50);
    b->setTargetedPer(50);
    // With others in the list, what one unit gains the rest give up, so the sum stays at 100.
    // Raising 50 by half moves 25 points, giving 75 and 25; lowering 75 by 20% moves 15 back,
    // giving 60 and 40.
    BattleUnit::upTargetedPer(a, {a, b}, 50);
    EXPECT_EQ(a->getTargetedPer(), 75);
    EXPECT_EQ(b->getTargetedPer(), 25);
    BattleUnit::downTargetedPer(a, {a, b}, 20);
    EXPECT_EQ(a->getTargetedPer(), 60);
    EXPECT_EQ(b->getTargetedPer(), 40);
}

TEST_F(BattleAITest, WaitTargetsTheUnitItselfAndEndsTheActionAtOnce) {
    const AIMst* entry = addEntry(kAI, {1, "wait", ""});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    unit->setAiTargetList();
    EXPECT_EQ(unit->getAiChosenMst(), entry);
    EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_WAIT);
    ASSERT_EQ(unit->getTargetList().size(), 1u);
    EXPECT_EQ(unit->getTargetList().at(0), unit);
    // Goes through the state before the action, as a turn would. Entering STATE_ACTION with a wait
    // then runs on to STATE_END_WAIT within the same call, with no frame in between.
    unit->changeState(BattleUnit::STATE_MOVE_WAIT);
    unit->changeState(BattleUnit::STATE_ACTION);
    EXPECT_EQ(unit->getUnitState(), BattleUnit::STATE_END_WAIT);
}

TEST_F(BattleAITest, WithoutAChosenEntryARandomPlayerIsAttacked) {
    // An HP share under 0 is impossible, so this entry exists but can never be chosen.
    addEntry(kAI, {1, "attack", "1:x:hp_pr_under:0"});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    // Starts from another action type, so that ACTION_ATTACK afterwards must have been set by the
    // fallback.
    unit->setActionType(BattleUnit::ACTION_GUARD);
    EXPECT_TRUE(unit->setAiTargetList());
    EXPECT_EQ(unit->getAiChosenMst(), nullptr);
    EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_ATTACK);
    ASSERT_EQ(unit->getTargetList().size(), 1u);
    // The fallback picks its target at random, so the test checks the party the target belongs to
    // and not which player it is.
    EXPECT_EQ(unit->getTargetList().at(0)->getParentParty(), world.player(0)->getParentParty());
}

TEST_F(BattleAITest, ARegularEntryRunsOncePerTurnAndAtMostEveryTenFrames) {
    const AIMst* entry = addEntry(kAI, {1, "regularly", ""});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    // The tests call this before they arm the flag and run the regular entries; keep that order
    // when adding one.
    unit->aiMstCheckListClearInit();
    // The first argument arms the regular entries. With the second one true they run on the next
    // update, and with false they first wait AI_REGULARLY_WAIT updates.
    unit->setAiRegularlyFlg(true, true);
    unit->updateAiRegularly();
    EXPECT_EQ(unit->getAIExecuteCount(entry), 1);
    // Armed again without a wait, so the pause between runs cannot be what stops the entry; its
    // run earlier in this turn does.
    unit->setAiRegularlyFlg(true, true);
    unit->updateAiRegularly();
    EXPECT_EQ(unit->getAIExecuteCount(entry), 1) << "once per turn";
    // Lifts the limit of one run per turn, which leaves the wait as the only thing that holds the
    // entry back.
    unit->resetAIExecuteTurnCount();
    unit->setAiRegularlyFlg(true, false);
    // These updates use up the wait without running anything. The entry runs on the one after
    // them, and that pass also disarms the flag.
    for (int frame = 0; frame < BattleUnit::AI_REGULARLY_WAIT; ++frame) unit->updateAiRegularly();
    EXPECT_EQ(unit->getAIExecuteCount(entry), 1) << "still waiting";
    unit->updateAiRegularly();
    EXPECT_EQ(unit->getAIExecuteCount(entry), 2);
    EXPECT_FALSE(unit->isAiRegularlyFlg());
}

// Being hit re-arms the regular entries: one that answers a wound runs ten
// frames after the hit, within the turn, and an unhurt unit's stays idle.
TEST_F(BattleAITest, AHitReArmsTheRegularEntries) {
    struct Case {
        int hpShare;  // percent of the maximum after the hit
        int runs;
    } cases[] = {{25, 1}, {90, 0}};
    for (const Case& c : cases) {
        AIMstList::shared()->removeAllObjects();
        // The entry answers an HP share under 50%, so the hit that leaves 25% triggers it and the
        // one that leaves 90% does not.
        const AIMst* entry = addEntry(kAI, {1, "regularly", "1:x:hp_pr_under:50", 1, "non"});
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        unit->aiMstCheckListClearInit();
        unit->setAiRegularlyFlg(true, true);
        // This pass finds the unit unhurt and runs nothing, but it still disarms the flag. From
        // here on, only the hit can arm it again.
        unit->updateAiRegularly();
        ASSERT_EQ(unit->getAIExecuteCount(entry), 0) << "unhurt at the turn's start";
        ASSERT_FALSE(unit->isAiRegularlyFlg());
        const int hp = unit->getTotalMaxHp() * c.hpShare / 100;
        const int damage = unit->getHp() - hp;
        // The HP is lowered by hand before the hit is reported, since the entry's condition reads
        // the unit's HP. At 25% of a maximum of 1000, the hit is 750 and 250 is left.
        unit->setHp(hp);
        unit->onReceiveDamge(damage);
        // A light hit arms the flag as well. The 90% case then stays at 0 runs because its
        // condition fails, not because nothing was checked.
        EXPECT_TRUE(unit->isAiRegularlyFlg()) << c.hpShare;
        for (int frame = 0; frame < BattleUnit::AI_REGULARLY_WAIT; ++frame) unit->updateAiRegularly();
        EXPECT_EQ(unit->getAIExecuteCount(entry), 0) << "still waiting";
        unit->updateAiRegularly();
        EXPECT_EQ(unit->getAIExecuteCount(entry), c.runs) << c.hpShare << "% after the hit";
    }
}

TEST_F(BattleAITest, AnHpOperationSetsTheTargetsHp) {
    // The operation's parameter is split at "@" into direction, measure and amount: down, as a
    // share of the maximum, to 50.
    addEntry(kAI, {1, "hp_operation", "1:x:operation:DOWN@PER@50", 1, "hp_max"});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    BattleUnit* other = world.enemy(1);
    const int max = unit->getTotalMaxHp();
    unit->aiMstCheckListClearInit();
    unit->setAiRegularlyFlg(true, true);
    unit->updateAiRegularly();
    // Either enemy may be the one picked by "hp_max", so the test adds up both HP values. With
    // 1000 each, one halved unit gives 1500.
    EXPECT_EQ(unit->getHp() + other->getHp(), max + max / 2) << "one of the side's units halved";
}

// A fallen unit's regular operations stay undone and unrecorded: a dead boss
// neither heals, fills nor afflicts anyone; a living one does.
TEST_F(BattleAITest, AFallenUnitRunsNoRegularOperation) {
    struct Case {
        const char* action;
        const char* operation;
        bool alive;
    } cases[] = {
        {"hp_operation", "DOWN@PER@50", true}, {"hp_operation", "DOWN@PER@50", false},
        {"hp_operation", "UP@PER@100", true},  {"hp_operation", "UP@PER@100", false},
        {"qb_operation", "UP@FIX@80", true},   {"qb_operation", "UP@FIX@80", false},
        {"bad_operation", "3#2", true},        {"bad_operation", "3#2", false},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string(c.action) + " " + c.operation + (c.alive ? " alive" : " fallen");
        AIMstList::shared()->removeAllObjects();
        const AIMst* entry = addEntry(kAI, {1, c.action, std::string("1:x:operation:") + c.operation, 4, "random"});
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        BattleUnit* other = world.player(0);
        // Starts the player at four fifths, so that both HP operations show: from 800 of 1000, the
        // lowering one gives 500 and the raising one 1000. At full HP the raising one would change
        // nothing.
        other->setHp(other->getTotalMaxHp() * 4 / 5);
        // Gives the skill gauge a maximum of 200, which leaves room for the operation that lifts
        // it to 80.
        other->getSkill()->setKorvBurstCost(200);
        const int hp = other->getHp();
        const int gauge = other->getTotalNowSkillGauge();
        // The unit falls before the flag is armed, so the regular pass meets it already dead.
        if (!c.alive) unit->setHp(0);
        unit->aiMstCheckListClearInit();
        unit->setAiRegularlyFlg(true, true);
        unit->updateAiRegularly();
        EXPECT_EQ(unit->getAIExecuteCount(entry), c.alive ? 1 : 0) << tag;
        // Brings a newly added bad state into effect, so that isBadState() below can see it.
        other->getBadStateList().update();
        // The three kinds of operation share this check, and a change in HP, gauge or bad state
        // counts as a hit on the player.
        const bool changed =
            other->getHp() != hp || other->getTotalNowSkillGauge() != gauge || other->getBadStateList().isBadState();
        EXPECT_EQ(changed, c.alive) << tag << ": a player it aims at";
        if (!c.alive) EXPECT_EQ(unit->getHp(), 0) << tag << ": nor raises itself";
    }
}

// "PER" compares the share of the maximum with the number, "FIX" the value:
// UP@PER@50 lifts a unit at 300/1000 and at 30/1000 alike, not one at 600.
TEST_F(BattleAITest, HpAndGaugeOperationsComparePercentOfTheMaximum) {
    struct Case {
        const char* word;
        std::vector<std::string> params;
        int max;
        int before;
        int after;
    } cases[] = {
        {"hp_operation", {"UP", "PER", "50"}, 1000, 300, 500},
        {"hp_operation", {"UP", "PER", "50"}, 1000, 30, 500},
        {"hp_operation", {"UP", "PER", "50"}, 1000, 600, 600},
        {"hp_operation", {"UP", "PER", "50"}, 1000, 499, 500},
        {"hp_operation", {"DOWN", "PER", "50"}, 1000, 300, 300},
        {"hp_operation", {"DOWN", "PER", "50"}, 1000, 800, 500},
        {"hp_operation", {"DOWN", "PER", "10"}, 100, 40, 10},
        {"hp_operation", {"UP", "FIX", "50"}, 1000, 30, 50},
        {"hp_operation", {"UP", "FIX", "50"}, 1000, 300, 300},
        {"hp_operation", {"DOWN", "FIX", "50"}, 1000, 300, 50},
        {"qb_operation", {"UP", "PER", "50"}, 200, 60, 100},
        {"qb_operation", {"UP", "PER", "50"}, 200, 150, 150},
        {"qb_operation", {"DOWN", "PER", "50"}, 200, 60, 60},
        {"qb_operation", {"DOWN", "PER", "50"}, 200, 150, 100},
        {"qb_operation", {"UP", "FIX", "50"}, 200, 60, 60},
        {"qb_operation", {"UP", "FIX", "80"}, 200, 60, 80},
    };
    for (const Case& c : cases) {
        FightScript script = threeOnTwo();
        // Sets the maximum that "PER" is measured against. The amount is a level to reach and not
        // a step: UP to 50% takes 300 of 1000 to 500 and leaves 600 alone, while DOWN to 10% of
        // 100 takes 40 to 10.
        script.players[0].hp = c.max;
        HarnessWorld world(script);
        BattleUnit* unit = world.enemy(0);
        BattleUnit* target = world.player(0);
        const std::string tag = std::string(c.word) + " " + c.params[0] + "@" + c.params[1] + "@" + c.params[2] +
                                " at " + std::to_string(c.before) + "/" + std::to_string(c.max);
        if (std::string(c.word) == "hp_operation") {
            ASSERT_EQ(target->getTotalMaxHp(), c.max) << tag;
            target->setHp(c.before);
        } else {
            // The burst cost serves as the gauge's maximum, so with a cost of 200 a "PER" of 50
            // means a gauge of 100.
            target->getSkill()->setKorvBurstCost(c.max);
            ASSERT_EQ(target->getRecoverSkillCost(), c.max) << tag;
            // Empties the gauge first, so that the amount added next is exactly the case's
            // starting value.
            target->clearSkillGage();
            target->incSkillGage(c.before, true);
            ASSERT_EQ(target->getTotalNowSkillGauge(), c.before) << tag;
        }
        unit->actionHpQbOperation({target}, c.word, c.params);
        const int now = std::string(c.word) == "hp_operation" ? target->getHp() : target->getTotalNowSkillGauge();
        EXPECT_EQ(now, c.after) << tag;
    }
}

// The entries that start scenario events hand the active event id to the
// battle's event queue, which the battle script takes from: "script" as a
// chosen action and "event" only for a living unit, "event_unc" always.
TEST_F(BattleAITest, EventEntriesQueueTheirEventForTheScript) {
    struct Case {
        const char* action;
        bool alive;
        bool queued;
        bool allowDead;
    } cases[] = {
        {"script", true, true, false},  {"script", false, false, false}, {"event", true, true, false},
        {"event", false, false, false}, {"event_unc", true, true, true}, {"event_unc", false, true, true},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string(c.action) + (c.alive ? " alive" : " fallen");
        AIMstList::shared()->removeAllObjects();
        const AIMst* entry = addEntry(kAI, {1, c.action, "1:x:event:7", 1, "non"});
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        if (!c.alive) unit->setHp(0);
        // "script" is an action the unit chooses in its turn, so it goes through
        // setAiTargetList(). The other two words belong to the regular entries and need the flag
        // armed and an update.
        if (std::string(c.action) == "script") {
            ASSERT_TRUE(unit->setAiTargetList());
            EXPECT_EQ(unit->getAiChosenMst(), entry) << tag;
            EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_SCRIPT) << tag;
        } else {
            unit->aiMstCheckListClearInit();
            unit->setAiRegularlyFlg(true, true);
            unit->updateAiRegularly();
        }
        // For a fallen unit the entry still counts as run, even when its event is withheld. The
        // execute count therefore does not tell whether an event was queued.
        EXPECT_EQ(unit->getAIExecuteCount(entry), 1) << tag << ": recorded either way";
        BattleManager::RegularEvent event;
        // Taking an event copies it out and removes it from the queue; with nothing queued, the
        // call answers false.
        ASSERT_EQ(world.manager()->takeRegularEvent(&event), c.queued) << tag;
        if (!c.queued) continue;
        EXPECT_EQ(event.number, 7) << tag;
        EXPECT_EQ(event.unit.get(), unit) << tag;
        // The queued event carries the permission along, so its taker can tell an event that may
        // run for a fallen unit from one that needs a living one.
        EXPECT_EQ(event.allowDead, c.allowDead) << tag;
        EXPECT_FALSE(world.manager()->takeRegularEvent(nullptr)) << tag << ": queued once";
    }
}

TEST_F(BattleAITest, FlagOperations) {
    struct Case {
        // Parts are written number:operation, where 1 turns a flag on and 0 turns it off. Numbers
        // from 10000 address mission flags (10003 is mission flag 3) and those from 20000 the book
        // (20002:1:7 stores 7 under 2, and without a third part 1 is stored).
        std::string control;
        int flag;        // flag number read after
        // The meaning of the value depends on the flag's number. Flag 7 is plain on or off, flag
        // 55 counts up from 2 to 3, and flag 81 runs a counter where -1 is idle and 0 is just
        // started.
        int before;      // its value before
        int after;       // expected after
        int missionFlg;  // mission flag expected on (0: none)
        int book;        // book value 2 expected
    } cases[] = {
        {"81:1", 81, 5, 5, 0, 0},    // a counting critical counter keeps its value
        {"81:1", 81, -1, 0, 0, 0},   // an idle one starts
        {"81:0", 81, 5, -1, 0, 0},
        {"55:1", 55, 2, 3, 0, 0},
        {"7:1", 7, 0, 1, 0, 0},
        {"7:3", 7, 1, 0, 0, 0},      // reserved for the targets; here "off"
        {"10003:1", 7, 0, 0, 3, 0},
        {"20002:1:7", 7, 0, 0, 0, 7},
        {"20002:1", 7, 0, 0, 0, 1},
        {"150:1", 7, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        {
        // The inner block ends the world's life before the battle state is reset for the next
        // case.
        HarnessWorld world(threeOnTwo());
        BattleUnit* unit = world.enemy(0);
        unit->setAIFlgNumber(c.flag, c.before);
        std::vector<int> flags;
        // Takes a copy of all the flags and then edits only the expected one. The loop after the
        // operation thus also proves that no other flag moved. Flag numbers start at 1, hence the
        // index c.flag - 1.
        for (int n = 1; n <= BattleUnit::AI_FLAG_COUNT; ++n) flags.push_back(unit->getAIFlgNumber(n));
        flags[c.flag - 1] = c.after;
        AIMst entry;
        entry.setFlagControl(c.control);
        unit->setAiFlgOpe(&entry, false);
        for (int n = 1; n <= BattleUnit::AI_FLAG_COUNT; ++n)
            EXPECT_EQ(unit->getAIFlgNumber(n), flags[n - 1]) << c.control << " flag " << n;
        EXPECT_EQ(c.missionFlg != 0 && BattleState::shared()->isMissionFlg(c.missionFlg), c.missionFlg != 0)
            << c.control;
        EXPECT_EQ(BattleState::shared()->getMissionBookInfo(2), c.book) << c.control;
        }
        BattleState::shared()->resetForTests();
    }
}

TEST_F(BattleAITest, AReservedChangeReachesTheTargetsWhenTheActionEnds) {
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    BattleUnit* target = world.player(0);
    AIMst entry;
    // Three changes are asked for, but only the one for flag 12 is reserved: 150 lies past the
    // last flag, and 0 lies before the first.
    entry.setFlagControl("12:3,150:3,0:2");
    unit->setAiFlgOpe(&entry, false);
    ASSERT_EQ(unit->getAIFlgChangeList().size(), 1u) << "no change for a flag past 100 or for flag 0";
    // The target is set after the reservation was made, so the change is tied to the targets the
    // unit has when exitAction() runs.
    unit->setTarget(target);
    unit->exitAction();
    EXPECT_EQ(target->getAIFlgNumber(12), 1);
    AIMst now;
    now.setFlagControl("13:3");
    unit->setAiFlgOpe(&now, true);
    EXPECT_EQ(unit->getAIFlgChangeList().size(), 1u) << "an immediate operation reserves nothing";
}

TEST_F(BattleAITest, TheAITextRoundTripsWithHistoryAndDamageLogs) {
    const AIMst* a = addEntry(kAI, {1, "attack", ""});
    const AIMst* b = addEntry(kAI, {2, "guard", ""});
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    unit->setAIFlgNumber(3, 1);
    unit->setAIFlgNumber(52, 4);
    unit->setAIFlgNumber(71, 1);
    unit->setAIFlgNumber(85, 2);
    // Entry runs are stored with the side's turn, so the turn is set to 2 first and must come back
    // from the text as the last turn of entry b.
    setSideTurn(world, 2);
    unit->addAIExecuteList(a);
    unit->addAIExecuteList(a);
    unit->addAIExecuteList(b);
    unit->incAIDamageLog(70, 2, 30);
    // A log written under -1 is read back under 0, as the check for 45 below shows.
    unit->incAIDamageLog(70, -1, 45);
    unit->incAIDamageLog(73, 5, 12);
    unit->setUseItem(true);
    unit->setDefActResult(3);
    unit->setBeforeTurnXqbID(9);
    const std::string text = unit->getSuspendAI();
    // The text is read into the other enemy, which has none of this history, so each value found
    // there must have come from the text.
    BattleUnit* copy = world.enemy(1);
    copy->parseSuspendAI(text);
    // Writing the text again must give the same string. This also covers values that the single
    // checks below leave out, such as the item flag.
    EXPECT_EQ(copy->getSuspendAI(), text);
    EXPECT_EQ(copy->getAIExecuteCount(a), 2);
    EXPECT_EQ(copy->getAIExecuteLastTurn(b), 2);
    EXPECT_EQ(copy->getAIDamageLog(70, 2), 30);
    EXPECT_EQ(copy->getAIDamageLog(70, 0), 45);
    EXPECT_EQ(copy->getAIDamageLog(73, 5), 12);
    EXPECT_EQ(copy->getAIFlgNumber(85), 2);
}

TEST_F(BattleAITest, ARestoredTextFillsAtMostTheHundredFlagsAndOnlyItsSections) {
    HarnessWorld world(threeOnTwo());
    BattleUnit* unit = world.enemy(0);
    unit->incAIDamageLog(70, 1, 8);
    std::string flags;
    // Writes 130 values in place of 100, each equal to its position. Reading must stop at flag 100
    // and drop the rest.
    for (int n = 1; n <= 130; ++n) flags += std::to_string(n) + ":";
    unit->parseSuspendAI(flags + ",");
    for (int n = 1; n <= BattleUnit::AI_FLAG_COUNT; ++n) EXPECT_EQ(unit->getAIFlgNumber(n), n);
    EXPECT_EQ(unit->getAIDamageLog(70, 1), 8) << "a missing section keeps its state";
    // Sections are separated by commas. The first holds two values and so sets flags 1 and 2 to 5
    // and 6, while flag 3 keeps its 3. The empty ones leave their state alone, so the damage log
    // of 8 survives, and the item flag comes from the third.
    unit->parseSuspendAI("5:6:,,1:1:0:2:0:0:0:,");
    EXPECT_EQ(unit->getAIFlgNumber(1), 5);
    EXPECT_EQ(unit->getAIFlgNumber(3), 3);
    EXPECT_TRUE(unit->isUseItem());
    EXPECT_EQ(unit->getAIDamageLog(70, 1), 8);
}

}  // namespace
