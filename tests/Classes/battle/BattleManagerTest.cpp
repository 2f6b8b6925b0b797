// The manager's turn switch (its frame counts and order), the battle end,
// the suspend request rules and the targets of a removed party.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"

using namespace battleharness;

namespace {

using Log = std::vector<std::string>;

// Writes its turn bracket into a shared log.
class RecordingUnit : public FixtureUnit {
public:
    RecordingUnit(int side, const UnitSetup& setup, Log* log) : FixtureUnit(side, setup), _log(log) {}
    // The two exit overrides only record and never call the base, while changeTurn and initTurn
    // record first and then run it. Whatever FixtureUnit does on exit does not happen here.
    void exitTurn() override { note("exitTurn"); }
    void exitDamageTurn() override { note("exitDamageTurn"); }
    void changeTurn() override {
        note("changeTurn");
        FixtureUnit::changeTurn();
    }
    void initTurn() override {
        note("initTurn");
        FixtureUnit::initTurn();
    }

private:
    // A null log switches the recording off, for tests that only need a one-on-one fight. Side 1
    // writes P. and any other side E., so an enemy's initTurn becomes E.initTurn.
    void note(const char* what) {
        if (_log) _log->push_back(std::string(getSide() == 1 ? "P." : "E.") + what);
    }
    // Not owned. The tests declare their log before the world, so it is destroyed after the units
    // that point to it.
    Log* _log;
};

FightScript oneOnOne(Log* log) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    script.makeUnit = [log](int side, const UnitSetup& setup) -> FixtureUnit* {
        return new RecordingUnit(side, setup, log);
    };
    return script;
}

class BattleManagerTest : public tv2test::GameTestFixture {};

int countOf(const Log& log, const std::string& what) {
    int n = 0;
    for (const std::string& s : log) n += s == what ? 1 : 0;
    return n;
}

TEST_F(BattleManagerTest, SwitchFramesWithUnitsHome) {
    // Calls of checkTurn are counted from 1, and the damage step comes one call before the switch
    // in every row. Auto battle alone adds 3 calls and a falling unit alone 296, but the two do
    // not simply add up: together the damage step comes at call 658, not at 9 + 3 + 296 = 308.
    struct Case {
        bool autoBattle;
        bool otherFalling;  // the other side has a unit at 0 HP not yet dead
        int damageCall;
        int switchCall;
    } cases[] = {{false, false, 9, 10}, {true, false, 12, 13}, {false, true, 305, 306}, {true, true, 658, 659}};
    for (const Case& c : cases) {
        Log log;
        HarnessWorld world(oneOnOne(&log));
        BattleManager* m = world.manager();
        BattleState::shared()->setAutoBattleFlg(c.autoBattle);
        world.player(0)->setUnitState(BattleUnit::STATE_RESET);
        if (c.otherFalling) world.enemy(0)->setHp(0);
        log.clear();
        int damageAt = 0;
        int switchAt = 0;
        // The limit lies above the longest expected wait, 659. If the switch never comes, switchAt
        // stays 0 and the expectation fails instead of the loop running on.
        for (int call = 1; call <= 700 && !switchAt; ++call) {
            m->checkTurn();
            if (!damageAt && countOf(log, "P.exitDamageTurn") == 1) damageAt = call;
            if (m->getNowTurn() == BattleManager::SIDE_ENEMY) switchAt = call;
        }
        EXPECT_EQ(damageAt, c.damageCall) << c.autoBattle << c.otherFalling;
        EXPECT_EQ(switchAt, c.switchCall) << c.autoBattle << c.otherFalling;
    }
}

TEST_F(BattleManagerTest, SwitchRunsItsStepsInOrder) {
    Log log;
    HarnessWorld world(oneOnOne(&log));
    BattleManager* m = world.manager();
    // The hook notes whether a suspend request is pending at the moment it runs. The plain hook
    // entry in the expected log pins the new request to a point after the hook.
    world.manager()->onChangeTurn = [&log, m] {
        log.push_back(m->isSuspendPending() ? "hook+pending" : "hook");
    };
    world.player(0)->setUnitState(BattleUnit::STATE_RESET);
    const int playerTurns = m->getTotalPlayerTurnCnt();
    ASSERT_TRUE(m->isSuspendPending());  // the wave-start request
    // The wave-start request is written out first. Left pending, it would turn the hook's entry
    // into hook+pending and let the later check for a new request pass without one.
    ASSERT_TRUE(m->saveCreateSuspendData());
    log.clear();
    while (m->getNowTurn() == BattleManager::SIDE_PLAYER) m->checkTurn();
    // Both exits run on the side that ends its turn, damage first. changeTurn then reaches both
    // sides, the leaving one first, but initTurn only the side about to move.
    const Log expected = {"P.exitDamageTurn", "P.exitTurn", "P.changeTurn", "E.changeTurn", "E.initTurn", "hook"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(m->isSuspendPending());  // requested after the hook
    EXPECT_EQ(m->getTurnCnt(), 2);
    EXPECT_EQ(m->getTotalTurnCnt(), 2);
    EXPECT_EQ(m->getTotalPlayerTurnCnt(), playerTurns);  // only the enemy turn's end counts one
    EXPECT_EQ(m->getTurnEndWaitCnt(), 0);
    // The enemy turn is ended the same way. This second switch raises the total of player turns,
    // and getPlayerTurnCnt moves on to 2 because the player's side is to move again.
    world.enemy(0)->setUnitState(BattleUnit::STATE_RESET);
    while (m->getNowTurn() == BattleManager::SIDE_ENEMY) m->checkTurn();
    EXPECT_EQ(m->getTotalPlayerTurnCnt(), playerTurns + 1);
    EXPECT_EQ(m->getPlayerTurnCnt(), 2);
}

TEST_F(BattleManagerTest, BothSidesWipedOutInOneFrameIsAWin) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    for (BattleUnit* u : {static_cast<BattleUnit*>(world.player(0)), static_cast<BattleUnit*>(world.enemy(0))}) {
        u->setHp(0);
        u->setUnitState(BattleUnit::STATE_DEAD);
    }
    EXPECT_TRUE(m->isBattleEnd());
    EXPECT_EQ(m->getBattleResult(), BattleManager::RESULT_WIN);
    EXPECT_EQ(m->getDebugState(), 106);
}

// Nobody fought: a party already down when the wave starts has lost,
// whatever the other side's HP; the same-frame win above needs a fight.
TEST_F(BattleManagerTest, BothSidesDownFromTheStartIsALoss) {
    // The enemies' HP decides only while the players stand: 0/0 and 0/100 both lose, and 100/0
    // wins. playerHp goes to two units, so the whole party is down.
    struct Case {
        int playerHp;
        int enemyHp;
        int result;
    } cases[] = {
        {0, 0, BattleManager::RESULT_LOSE},
        {0, 100, BattleManager::RESULT_LOSE},
        {100, 0, BattleManager::RESULT_WIN},
    };
    for (const Case& c : cases) {
        FightScript script;
        script.players = {UnitSetup{c.playerHp}, UnitSetup{c.playerHp}};
        script.enemies = {UnitSetup{c.enemyHp}};
        script.frameLimit = 600;
        const FightResult run = runFight(script);
        EXPECT_EQ(run.result, c.result) << c.playerHp << "/" << c.enemyHp << "\n" << run.transcript;
    }
}

TEST_F(BattleManagerTest, LossNeedsTheEnemiesHome) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    world.player(0)->setHp(0);
    world.player(0)->setUnitState(BattleUnit::STATE_DEAD);
    EXPECT_TRUE(m->isBattleEnd());
    EXPECT_EQ(m->getBattleResult(), BattleManager::RESULT_LOSE);
    world.player(0)->setUnitState(BattleUnit::STATE_WAIT);
    world.player(0)->setHp(10);
    m->setBattleResult(0);
    EXPECT_FALSE(m->isBattleEnd());
    EXPECT_EQ(m->getDebugState(), 6);
    // A unit is alive on each side and the same check has just answered false, so the end reported
    // next comes from this setting alone.
    m->setBattleCompEnd(2);
    EXPECT_TRUE(m->isBattleEnd());
}

TEST_F(BattleManagerTest, SuspendRequestRules) {
    // Mode 11 asks for a suspend only at the start of wave 1: changing the wave or the moment
    // alone turns the request off. Modes 0 and 12 are granted in their rows away from a wave start
    // too, and mode 98 is refused in both of its rows.
    struct Case {
        int mode;
        int wave;
        bool atWaveStart;
        bool requested;
    } cases[] = {{0, 1, false, true},   {0, 3, true, true},   {11, 1, true, true}, {11, 2, true, false},
                 {11, 1, false, false}, {98, 1, true, false}, {98, 2, false, false}, {12, 2, false, true}};
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    for (const Case& c : cases) {
        m->saveCreateSuspendData();  // clears a pending request (the host writes)
        ASSERT_FALSE(m->isSuspendPending());
        BattleState::shared()->setBattleMode(c.mode);
        BattleState::shared()->setBattleOrder(c.wave);
        m->createSuspendData(c.atWaveStart);
        EXPECT_EQ(m->isSuspendPending(), c.requested) << c.mode << " " << c.wave << " " << c.atWaveStart;
    }
}

TEST_F(BattleManagerTest, CommonSuspendFields) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    // Only the first field is filled here. It turns to 1 with tutorial mode 4, and on loading it
    // decides what isRestartStartEventGo answers; the empty fields after it must be accepted as
    // they are.
    EXPECT_EQ(m->getCommonSuspendCsv(), "0,,,,,,,,,,,");
    BattleState::shared()->setTutorialMode(4);
    EXPECT_EQ(m->getCommonSuspendCsv(), "1,,,,,,,,,,,");
    m->loadCommonSuspendCsv("0,,,,,,,,,,,");
    EXPECT_FALSE(m->isRestartStartEventGo());
    m->loadCommonSuspendCsv("1,,,,,,,,,,,");
    EXPECT_TRUE(m->isRestartStartEventGo());
}

// The focus, lock and shown-enemy targets used to keep naming the released
// units of a removed party.
TEST_F(BattleManagerTest, RemovingThePartyClearsItsTargets) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    BattleUnit* enemy = world.enemy(0);
    BattleUnit* player = world.player(0);
    m->setFocusTarget(enemy);
    m->setLockTarget(enemy);
    m->setHpDispEnemyUnit(enemy);
    m->removeEnemyParty(true);
    EXPECT_EQ(m->getEnemyPartyList(), nullptr);
    EXPECT_EQ(m->getFocusTarget(), nullptr);
    EXPECT_EQ(m->getLockTarget(), nullptr);
    EXPECT_EQ(m->getHpDispEnemyUnit(), nullptr);
    // The first removal cleared the focus, so it is set again, now to a player, to show that
    // removePlayerParty clears it too. The sides end differently: the enemy list itself is gone,
    // while the player list stays with a count of 0.
    m->setFocusTarget(player);
    m->removePlayerParty(0);
    EXPECT_EQ(m->getFocusTarget(), nullptr);
    EXPECT_EQ(m->getPlayerPartyList()->getCount(), 0);
}

TEST_F(BattleManagerTest, SortGivesDepthByKey) {
    FightScript script;
    script.players = {UnitSetup{}, UnitSetup{}, UnitSetup{}};
    script.enemies = {UnitSetup{}};
    HarnessWorld world(script);
    world.manager()->sort();
    // Rows lower on screen (larger y) are drawn in front.
    const int z0 = world.player(0)->getAnime()->getZorder();
    const int z1 = world.player(1)->getAnime()->getZorder();
    const int z2 = world.player(2)->getAnime()->getZorder();
    EXPECT_LT(z0, z1);
    EXPECT_LT(z1, z2);
    EXPECT_GE(std::min({z0, world.enemy(0)->getAnime()->getZorder()}), BattleManager::SORT_Z_BASE);
}

// Units of one depth, placed in a fixed pool in an order the test picks, so
// their addresses rise or fall with their creation.
class EqualDepthUnit : public FixtureUnit {
public:
    static constexpr size_t kSlots = 8;
    using FixtureUnit::FixtureUnit;
    // One fixed depth for all units takes the position out of the sort, so only its tie-break
    // decides the order.
    float getSortY() override { return 100.0f; }
    // Hands out slots in creation order. Ascending, the first two units get slots 0 and 1;
    // descending, with 8 slots, they get 7 and 6. An object too large for a slot, or a ninth one,
    // throws instead of writing past the pool.
    static void* operator new(size_t size) {
        if (size > sizeof(Slot) || next >= kSlots) throw std::bad_alloc();
        const size_t i = next++;
        return &pool[descending ? kSlots - 1 - i : i];
    }
    // The destructor still runs, but the slot is not given back. It is used again only after next
    // is set to 0, which must wait until the units of the last world are gone.
    static void operator delete(void*) {}
    struct alignas(std::max_align_t) Slot {
        // The size comes from FixtureUnit because EqualDepthUnit is still incomplete here. The 64
        // extra bytes leave room for a larger derived class, and operator new checks that the
        // object fits.
        unsigned char bytes[sizeof(FixtureUnit) + 64];
    };
    static Slot pool[kSlots];
    static size_t next;
    static bool descending;
};
EqualDepthUnit::Slot EqualDepthUnit::pool[EqualDepthUnit::kSlots];
size_t EqualDepthUnit::next = 0;
bool EqualDepthUnit::descending = false;

TEST_F(BattleManagerTest, EqualDepthsSortBySideAndIndexWhateverTheAddresses) {
    std::vector<std::vector<int>> orders;
    for (bool descending : {false, true}) {
        // Both statics must be set before the world is built, since it makes its units through
        // makeUnit. The previous pass's world was destroyed at the end of the loop body, so its
        // slots can be used again.
        EqualDepthUnit::next = 0;
        EqualDepthUnit::descending = descending;
        FightScript script;
        script.players = {UnitSetup{}, UnitSetup{}, UnitSetup{}};
        script.enemies = {UnitSetup{}, UnitSetup{}};
        script.makeUnit = [](int side, const UnitSetup& setup) -> FixtureUnit* {
            return new EqualDepthUnit(side, setup);
        };
        HarnessWorld world(script);
        ASSERT_EQ(EqualDepthUnit::next, 5u);
        world.manager()->sort();
        std::vector<int> z;
        for (int i = 0; i < 3; ++i) z.push_back(world.player(i)->getAnime()->getZorder());
        for (int i = 0; i < 2; ++i) z.push_back(world.enemy(i)->getAnime()->getZorder());
        orders.push_back(z);
    }
    const int b = BattleManager::SORT_Z_BASE;
    // Players 0 to 2 come first, then enemies 0 and 1, at consecutive depths from the base. Both
    // address orders must give this same list.
    const std::vector<int> expected = {b, b + 1, b + 2, b + 3, b + 4};
    EXPECT_EQ(orders[0], expected);
    EXPECT_EQ(orders[1], expected);
}

// The sort leaves alone figures already at their depth. Every other place
// that writes a figure's depth, or gives a unit a new figure, is put right
// by the next sort while the order stays as it was.
TEST_F(BattleManagerTest, SortPutsBackADepthWrittenElsewhereWhileTheOrderHolds) {
    struct Writer {
        const char* name;
        std::function<void(HarnessWorld&)> write;
    };
    const Writer writers[] = {
        {"the party placing a figure", [](HarnessWorld& w) { w.player(1)->getAnime()->setZorder(40); }},
        {"a cut-in lifting its unit", [](HarnessWorld& w) { w.player(1)->setZorder(5000); }},
        {"a sub figure written alone", [](HarnessWorld& w) { w.player(1)->getSubAnime()->setZorder(3); }},
        {"an enemy's figure written", [](HarnessWorld& w) { w.enemy(0)->getAnime()->setZorder(0); }},
        {"a new figure", [](HarnessWorld& w) { w.player(2)->setAnime(StandInFigure::create()); }},
        {"a new sub figure", [](HarnessWorld& w) { w.player(1)->setSubAnime(StandInFigure::create()); }},
        {"a sub figure given to another unit", [](HarnessWorld& w) { w.enemy(0)->setSubAnime(StandInFigure::create()); }},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        FightScript script;
        script.players = {UnitSetup{}, UnitSetup{}, UnitSetup{}};
        script.enemies = {UnitSetup{}};
        HarnessWorld world(script);
        // Player 1 needs a sub figure from the start: one writer changes the depth of the existing
        // one and another replaces it.
        world.player(1)->setSubAnime(StandInFigure::create());
        BattleManager* m = world.manager();
        m->sort();
        m->sort();
        std::vector<BattleUnit*> units = {world.player(0), world.player(1), world.player(2), world.enemy(0)};
        std::vector<int> before;
        for (BattleUnit* u : units) before.push_back(u->getZorder());
        writer.write(world);
        m->sort();
        for (size_t i = 0; i < units.size(); ++i) {
            EXPECT_EQ(units[i]->getZorder(), before[i]) << "unit " << i;
            // A sub figure must stand at its unit's depth, and one added by the writer is held to
            // the depth its unit had before it came. Units without one are skipped.
            if (BattleAnime* sub = units[i]->getSubAnime()) EXPECT_EQ(sub->getZorder(), before[i]) << "unit " << i;
        }
    }
}

TEST_F(BattleManagerTest, PlayerTurnCount) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    // Two turns make one player turn, rounded up: turn 3 gives (3 + 1) / 2 = 2, and turn 4 also
    // gives 2 in integer division.
    const int expected[] = {1, 1, 2, 2, 3};
    for (int t = 1; t <= 5; ++t) {
        m->setTurnCnt(t);
        EXPECT_EQ(m->getPlayerTurnCnt(), expected[t - 1]) << t;
    }
}

}  // namespace

namespace {

// While a scenario-script party stands in, the switch keeps the counters.
TEST_F(BattleManagerTest, ScriptPartySwitchKeepsTheCounters) {
    HarnessWorld world(oneOnOne(nullptr));
    HarnessManager* m = world.manager();
    // The switch has to be on before the lists are set, so that the setters fill the script's slot
    // and leave the base lists in place.
    BattleState::shared()->setIsScriptPT(true);
    auto* players = new PlayerPartyList();
    players->addBattleParty(m->makeParty(1, {UnitSetup{}}));
    m->setPlayerPartyList(players);
    players->release();
    auto* enemies = new MonsterPartyList();
    enemies->addBattleParty(m->makeParty(2, {UnitSetup{}}));
    m->setEnemyPartyList(enemies);
    enemies->release();
    ASSERT_EQ(m->getPlayerPartyList(), players);
    EXPECT_NE(m->getBaseEnemyPartyList(), enemies);  // the real list stays in its slot
    m->saveCreateSuspendData();  // held while the script party stands: no attempt
    EXPECT_TRUE(m->isSuspendPending());
    EXPECT_EQ(world.host()->attempts, 0);
    players->initBattle();  // the script units' HP
    enemies->initBattle();
    players->getBattleParty(0)->getBattleUnit(0)->setUnitState(BattleUnit::STATE_RESET);
    for (int i = 0; i < 20 && m->getNowTurn() == 1; ++i) m->checkTurn();
    EXPECT_EQ(m->getNowTurn(), 2);
    // An ordinary first switch raises the turn count to 2; here the three counters stay at 1
    // although the side to move has changed.
    EXPECT_EQ(m->getTurnCnt(), 1);
    EXPECT_EQ(m->getDispTurnCnt(), 1);
    EXPECT_EQ(m->getTotalTurnCnt(), 1);
    BattleState::shared()->setIsScriptPT(false);
    EXPECT_EQ(m->getPlayerPartyList()->getBattleParty(0)->getBattleUnit(0), world.player(0));
}

// The lists asked for are the script's while its switch is on, the base
// ones otherwise, after every change of either.
TEST_F(BattleManagerTest, TheListsAnsweredFollowTheScriptSwitch) {
    HarnessWorld world(oneOnOne(nullptr));
    HarnessManager* m = world.manager();
    BattleState* state = BattleState::shared();
    PlayerPartyList* base = m->getPlayerPartyList();
    EnemyPartyList* baseEnemies = m->getEnemyPartyList();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(baseEnemies, nullptr);
    // The test keeps its own references, so a list outlives the manager's hold on it and no later
    // list can take over its address, which would spoil the pointer comparisons.
    engine::RefPtr<PlayerPartyList> first = engine::adoptRef(new PlayerPartyList());
    engine::RefPtr<PlayerPartyList> second = engine::adoptRef(new PlayerPartyList());
    engine::RefPtr<MonsterPartyList> enemies = engine::adoptRef(new MonsterPartyList());
    struct Case {
        const char* what;
        bool script;
        // A separate flag is needed because a null set is a real case: it takes the script list
        // away. With the flag off, the setter is not called.
        bool setPlayers;
        PlayerPartyList* set;
        bool setEnemies;
        PlayerPartyList* players;
        EnemyPartyList* enemyList;
    } cases[] = {
        {"script list set", true, true, first.get(), true, first.get(), enemies.get()},
        {"switch off", false, false, nullptr, false, base, baseEnemies},
        {"switch on again", true, false, nullptr, false, first.get(), enemies.get()},
        {"another script list", true, true, second.get(), false, second.get(), enemies.get()},
        {"script list taken away", true, true, nullptr, false, nullptr, enemies.get()},
        {"off at the end", false, false, nullptr, false, base, baseEnemies},
    };
    // The rows build on each other over one manager. The first script list comes back when the
    // switch goes on again, without being set anew, and a script list set to null is answered as
    // null, not replaced by the base list.
    for (const Case& c : cases) {
        state->setIsScriptPT(c.script);
        if (c.setPlayers) m->setPlayerPartyList(c.set);
        if (c.setEnemies) m->setEnemyPartyList(enemies.get());
        EXPECT_EQ(m->getPlayerPartyList(), c.players) << c.what;
        EXPECT_EQ(m->getEnemyPartyList(), c.enemyList) << c.what;
    }
    state->setIsScriptPT(false);
}

TEST_F(BattleManagerTest, PauseAndResume) {
    HarnessWorld world(oneOnOne(nullptr));
    BattleManager* m = world.manager();
    m->pause();
    EXPECT_TRUE(m->isPause());
    m->resume();
    EXPECT_FALSE(m->isPause());
    EXPECT_FALSE(m->isReadySkillCutin());
}

}  // namespace
