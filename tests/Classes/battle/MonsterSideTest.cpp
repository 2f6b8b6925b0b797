// The enemy side of a mission: monster units from their records (actions,
// shake, offsets, entry, status text), waves from battle groups (names,
// drops, first strike, reinforcements, mimics, changes) and the side's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "battle/BattleTreasure.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanel.h"
#include "battle/view/MonsterPanelManager.h"
#include "common/LogUtils.h"
#include "lib/anime/BattleAnime.h"
#include "master/BattleGroupMst.h"
#include "master/EffectProcessMst.h"
#include "master/MonsterMst.h"
#include "master/UnitMst.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"
#include "ui/GameLayer.h"

using namespace battleharness;

namespace {

// Monster ids used by the tests. Most tests register the record they need themselves through
// addMonster, so nothing exists under these ids until a test asks for it.
constexpr int kSlime = 7001;
constexpr int kBat = 7002;
constexpr int kLoneUnitless = 7003;
// This one is a unit record id, not a monster id. A monster refers to it through its unitID, as
// kBat does in the offsets test.
constexpr int kBorrowedUnit = 7100;
constexpr int kMission = 4100;

// Puts a new record into the shared list and returns it, so a test can still adjust it before
// building a unit from it. The action limits are both 1, which leaves the action roll nothing to
// choose until a test raises the maximum. The default unitID of 0 means no unit record to borrow
// from.
MonsterMst* addMonster(int id, const std::string& name, int unitID = 0) {
    auto* mst = new MonsterMst();
    mst->setMonsterID(id);
    mst->setMonsterDispName(name);
    mst->setHp(50);
    mst->setAtk(5);
    mst->setDef(5);
    mst->setUnitID(unitID);
    mst->setMinActCnt(1);
    mst->setMaxActCnt(1);
    mst->setMoveSpeed(2);
    mst->setAttackMoveType(2);
    MonsterMstList::shared()->addObject(id, mst);
    return mst;
}

// The values here differ from those the tests give the monster records, so a result shows which of
// the two records it was read from.
UnitMst* addBorrowedUnit() {
    auto* unit = new UnitMst();
    unit->setUnitID(kBorrowedUnit);
    unit->setMoveOffset("3,4");
    unit->setHpDispPos("6,8");
    unit->setMoveSpeed(9);
    unit->setActionMoveType(1);
    UnitMstList::shared()->addObject(unit);
    return unit;
}

// A figure whose appear animation never reports its end.
class EndlessFigure : public BattleAnime {
public:
    int getAnimeType() const override { return 1; }
    // Answers yes for any id, so a check for the appear animation succeeds and the unit has
    // something to wait for.
    bool existAnimeID(int) const override { return true; }
    // With the end never reported, the unit's own frame limit is what has to stop the wait.
    bool isEnd() const override { return false; }
    void onSetActiveAnimeID(int, bool) override {}
};

// Fixture that owns the units and parties the tests build and ties them to one mission and wave.
// Helpers hand out raw pointers while the vectors hold the references, so those pointers stay
// valid until TearDown. Records must be registered before monster() is called with their id.
class MonsterSide : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        // The mission id and the battle order of 1 name the same wave that the first strike test
        // registers with addBattleWave, since MonsterParty::entry() is given no arguments to
        // choose one.
        UserState::shared()->setLastMissionID(kMission);
        BattleState::shared()->setBattleOrder(1);
    }
    void TearDown() override {
        // Units and parties go first, while the shared state and the layers still exist. The pool
        // is drained next, so autoreleased objects such as the endless figure are let go before
        // the base fixture takes the layers down.
        _units.clear();
        _parties.clear();
        // This is a shared object, so entries left in it would be seen by the next test.
        BossMonsterInfo::shared()->clear();
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // The id is set before initialize() so that the unit is set up for the right record. The
    // caller borrows the pointer and must not release it.
    MonsterUnit* monster(int id) {
        auto unit = engine::adoptRef(new MonsterUnit());
        unit->setMonsterID(id);
        unit->initialize();
        _units.push_back(unit);
        return unit.get();
    }
    MonsterParty* party() {
        auto p = engine::adoptRef(new MonsterParty());
        _parties.push_back(p);
        return p.get();
    }
    // Joins name and index, such as "SlimeA/0", so one comparison checks the letters, the
    // numbering and the order of the units.
    std::vector<std::string> names(MonsterParty* p) {
        std::vector<std::string> out;
        for (MonsterUnit* u : p->getMonsterUnitList())
            out.push_back(u->getMonsterName() + "/" + std::to_string(u->getMonsterIndex()));
        return out;
    }

    std::vector<engine::RefPtr<MonsterUnit>> _units;
    std::vector<engine::RefPtr<MonsterParty>> _parties;
};

TEST_F(MonsterSide, ActionsPerTurnRollBetweenTheLimits) {
    struct Case {
        float rate;
        // With limits of 1 and 3, a rate of 0 must stay at the minimum and 100 must reach the
        // maximum. These two ends have a certain outcome, so the test needs no fixed random seed;
        // five turns make a stray roll likely to show.
        int actions;
    } cases[] = {{0, 1}, {100, 3}};
    for (const Case& c : cases) {
        // The second pass registers the same id again, and the unit built after it is expected to
        // follow the new record.
        MonsterMst* mst = addMonster(kSlime, "Slime");
        mst->setMaxActCnt(3);
        mst->setActRate(c.rate);
        MonsterUnit* unit = monster(kSlime);
        for (int turn = 0; turn < 5; ++turn) {
            unit->initTurnChild();
            EXPECT_EQ(unit->getMaxActionCount(), c.actions) << "rate " << c.rate;
        }
    }
}

TEST_F(MonsterSide, ABreakShakeSwingsAndComesHome) {
    addMonster(kSlime, "Slime");
    struct Case {
        int length, speed, period;
        std::vector<int> offsets;  // after each step while the shake runs
    } cases[] = {
        {120, 10, 60, {10, 10, 0, -10, -10, 0, 10, 10, 0, -10, -10}},
        // Too short a period to split: the shake ends at once.
        {120, 10, 3, {}},
        {120, 10, 0, {}},
    };
    for (const Case& c : cases) {
        MonsterUnit* unit = monster(kSlime);
        // The default position and the current one start equal, so the offset from 100 is the
        // shake alone and the last checks can tell that the unit came back.
        unit->setDefaultX(100);
        unit->setDefaultY(200);
        unit->setPosition(100, 200);
        unit->breakVibeSet(c.length, c.speed, c.period);
        std::vector<int> seen;
        // The limit of 50 keeps a shake that never ends from hanging the test. An offset is
        // recorded only while the flag is still up, so the closing step home is checked after the
        // loop instead.
        for (int step = 0; step < 50 && unit->isBreakVibeFlag(); ++step) {
            unit->breakVibePlay();
            if (unit->isBreakVibeFlag()) seen.push_back(static_cast<int>(unit->getX()) - 100);
        }
        EXPECT_EQ(seen, c.offsets) << "period " << c.period;
        EXPECT_FALSE(unit->isBreakVibeFlag());
        EXPECT_EQ(unit->getX(), 100);
        EXPECT_EQ(unit->getY(), 200);
    }
}

TEST_F(MonsterSide, OffsetsComeFromTheUnitRecordMirroredOrTheMonstersOwn) {
    addBorrowedUnit();
    MonsterMst* own = addMonster(kSlime, "Slime");
    own->setMoveOffset("5,7");
    own->setHpDispPos("11,12");
    // The bat has its own move offset of 5,7 but also a unit record with 3,4, and the unit's is
    // expected to win. Its own HP point of 0,0 and speed of 0 count as not set, so both are taken
    // from the unit as well.
    MonsterMst* borrowing = addMonster(kBat, "Bat", kBorrowedUnit);
    borrowing->setMoveOffset("5,7");
    borrowing->setHpDispPos("0,0");
    borrowing->setMoveSpeed(0);

    MonsterUnit* alone = monster(kSlime);
    // The x of a move offset is mirrored whichever record it comes from: 5,7 becomes -5,7 here and
    // the unit's 3,4 becomes -3,4 below. For the HP point, only the unit's value is mirrored, so
    // 6,8 becomes -6,8.
    EXPECT_EQ(alone->getMoveOffset(), engine::Vec2(-5, 7));
    EXPECT_EQ(alone->getHpDispOffset(), engine::Vec2(11, 12)) << "the monster's own point is not mirrored";
    MonsterUnit* borrower = monster(kBat);
    EXPECT_EQ(borrower->getMoveOffset(), engine::Vec2(-3, 4));
    EXPECT_EQ(borrower->getHpDispOffset(), engine::Vec2(-6, 8));
    EXPECT_EQ(borrower->getMoveSpeed(), 9) << "an own speed of 0 borrows the unit's";
}

TEST_F(MonsterSide, WithoutRecordsTheValuesFallToZero) {
    // Unit 555 has no record, so a value of 0 in the monster's record has nothing to fall back on
    // and stays 0.
    MonsterMst* mst = addMonster(kLoneUnitless, "Ghost", 555);
    mst->setMoveSpeed(0);
    mst->setAttackMoveType(0);
    mst->setEffectProcessID(8888);
    MonsterUnit* unit = monster(kLoneUnitless);
    EXPECT_EQ(unit->getEffectProcessID(), 0) << "neither process exists: the plain attack";
    EXPECT_EQ(unit->getActionMoveType(), 0);
    EXPECT_EQ(unit->getMoveSpeed(), 0);

    // The process is registered after the unit was initialized, and the same unit must now report
    // it. The id is therefore checked against the list when asked for, not settled once at setup.
    auto* process = new EffectProcessMst();
    process->setProcessID(8888);
    EffectProcessMstList::shared()->addObject(8888, process);
    EXPECT_EQ(unit->getEffectProcessID(), 8888);
}

TEST_F(MonsterSide, AnAppearAnimationThatNeverEndsLetsGoAfter1001Frames) {
    addMonster(kSlime, "Slime");
    MonsterUnit* unit = monster(kSlime);
    auto* figure = new EndlessFigure();
    // The pool takes over the creating reference and drops it when TearDown clears the pool.
    figure->autorelease();
    unit->setAnime(figure);
    // The figure has to be in place before this call, because the call decides whether there is an
    // appear animation to wait for.
    unit->initMoveBattlePosition(false);
    ASSERT_TRUE(unit->isAppearAnimeWait());
    // The limit itself still counts as waiting: after 1000 updates the unit is held back, and the
    // next one lets it go.
    for (int frame = 1; frame <= MonsterUnit::kAppearAnimeLimit; ++frame) unit->readyUpdate();
    EXPECT_FALSE(unit->isMoveBattlePosition()) << "still waiting after 1000 frames";
    unit->readyUpdate();
    EXPECT_TRUE(unit->isMoveBattlePosition());
    EXPECT_FALSE(unit->isAppearAnimeWait());
}

TEST_F(MonsterSide, AMimicEntersWithoutAnyMove) {
    addMonster(kSlime, "Slime");
    MonsterUnit* unit = monster(kSlime);
    // The flag must be set before the entry starts. The unit then counts as in position at once,
    // without a single readyUpdate().
    unit->setMimicFlg(true);
    unit->initMoveBattlePosition(false);
    EXPECT_TRUE(unit->isMoveBattlePosition());
}

TEST_F(MonsterSide, TheStatusTextRoundTripsAndAShortOneRestoresWhatItHas) {
    addMonster(kSlime, "Slime");
    MonsterUnit* written = monster(kSlime);
    written->setBreak(2.5f, 31);
    written->setNameFlg(true);
    const std::string text = written->getSuspendStatusStr();
    // Fields are split by colons: break flag, break turns, script id and name flag, followed by a
    // closing part that is empty here. 2.5 turns with script 31 and the name flag on give
    // "1:2.5:31:1:".
    EXPECT_EQ(text, "1:2.5:31:1:,");

    struct Case {
        std::string text;
        bool isBreak;
        float breakTurn;
        bool nameFlg;
    } cases[] = {
        {text, true, 2.5f, true},
        {"", false, 0, false},        // nothing changes
        {"1:1.5", true, 1.5f, false},  // two fields: the rest stays
        {"1:1.5:", true, 1.5f, false},
    };
    for (const Case& c : cases) {
        // Each text is read into a fresh unit, so fields the text lacks show their starting
        // values: no break, 0 turns and no name flag.
        MonsterUnit* read = monster(kSlime);
        read->parseSuspendStatusStr(c.text);
        EXPECT_EQ(read->getIsBreak(), c.isBreak) << c.text;
        EXPECT_EQ(read->getBreakTurn(), c.breakTurn) << c.text;
        EXPECT_EQ(read->getNameFlg(), c.nameFlg) << c.text;
    }
    MonsterUnit* kept = monster(kSlime);
    kept->setBreak(0.5f, 31);
    kept->setNameFlg(true);
    // Here the unit already holds values. The text replaces the break flag and the turns, while
    // its empty third field must not wipe script 31.
    kept->parseSuspendStatusStr("0:1.5:");
    EXPECT_EQ(kept->getSuspendStatusStr(), "0:1.5:31:1:,") << "the script and the name flag stay";
    MonsterUnit* spent = monster(kSlime);
    spent->setBreak(0, 0);
    // Called for its side effect, so the returned text is dropped: writing the status also clears
    // a break that has no turns left.
    spent->getSuspendStatusStr();
    EXPECT_FALSE(spent->getIsBreak()) << "a break of 0 turns ends as its text is written";
}

TEST_F(MonsterSide, NamesTakeLettersAndReinforcementsContinueThem) {
    addMonster(kSlime, "Slime");
    addMonster(kBat, "Bat");
    // Two slimes share a name and so get letters with indexes 0 and 1, in row order. The single
    // bat keeps its plain name and the index -1.
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    addMonsterGroupRow("g1", kBat, "150,350", 2);
    addMonsterGroupRow("g1", kSlime, "200,400", 3);
    MonsterParty* p = party();
    p->entryMonsters("g1", true, false, false);
    EXPECT_EQ(names(p), (std::vector<std::string>{"SlimeA/0", "Bat/-1", "SlimeB/1"}));

    // The index counts rows from zero, so 2 picks the third row, a slime. Two slimes are already
    // named, which makes it SlimeC with index 2, and the highest group order of 3 makes its own 4.
    BattleUnit* rein = p->entryReinforcement("g1", 2, 250, 420, false);
    ASSERT_NE(rein, nullptr);
    EXPECT_EQ(names(p).back(), "SlimeC/2");
    EXPECT_EQ(rein->getGroupOrder(), 4) << "after the highest order";
    EXPECT_EQ(rein->getUnitState(), BattleUnit::STATE_RESET) << "entered with act false: no action this turn";
    // The node on the layer is found by 700 plus the party position, so the position must be
    // assigned by the time the unit is placed there.
    EXPECT_NE(tv2test::GameWorld::layer(2)->getChildByTag(700 + rein->getPartyPosition()), nullptr);
    EXPECT_TRUE(static_cast<MonsterUnit*>(rein)->getReinforcementFlg());
}

TEST_F(MonsterSide, AReinforcementIndexPastTheRowsEntersNothing) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    MonsterParty* p = party();
    // With one row, index 0 is the sole valid one: 1 is just past the end, 5 is far past it and -1
    // lies before it. The unknown group is asked for with index 0, so there the missing group is
    // what makes it fail.
    for (int index : {1, 5, -1}) {
        EXPECT_EQ(p->entryReinforcement("g1", index, 0, 0, true), nullptr) << index;
        EXPECT_EQ(p->entryReinforcement("none", 0, 0, 0, true), nullptr);
    }
    EXPECT_EQ(p->getCount(), 0);
}

TEST_F(MonsterSide, HitDropsParseEachEntryAndReportShortOnes) {
    addMonster(kSlime, "Slime");
    struct Case {
        std::string text;
        int drops;
        size_t reports;
    } cases[] = {{":::", 0, 0}, {"50:1:100", 1, 0}, {"50:1", 0, 1}, {"50:1:100:4,:::,20:2:7", 2, 0}};
    // Commas split entries and colons split fields. A blank ":::" is skipped without a report,
    // three fields are enough, and two are reported and dropped. In the last text the blank middle
    // entry does not stop the one after it, so two drops remain.
    for (const Case& c : cases) {
        // The report list is shared, so it is emptied to count the reports of this text alone.
        LogUtils::clearErrDebugDialogList();
        MonsterUnit* unit = monster(kSlime);
        party()->setDropItem(unit, c.text);
        EXPECT_EQ(unit->getDropItemCnt(), c.drops) << c.text;
        ASSERT_EQ(LogUtils::getErrDebugDialogList().size(), c.reports) << c.text;
        if (c.reports) EXPECT_EQ(LogUtils::getErrDebugDialogList()[0], MonsterParty::kDropParamShortText);
    }
    MonsterUnit* unit = monster(kSlime);
    party()->setDropItem(unit, "50:1:100");
    const BattleUnitDropItem* drop = unit->getDropItem(0);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->getDropPer(), 50);
    EXPECT_EQ(drop->getCommonType(), 1);
    EXPECT_EQ(drop->getItemID(), "100");
    // The text has no fourth field, and the remaining count is then 1.
    EXPECT_EQ(drop->getDropRest(), 1);
}

TEST_F(MonsterSide, OnDeathDropsAndTreasuresMatchWaveAndGroupOrder) {
    addMonster(kSlime, "Slime");
    struct Case {
        std::string text;
        int wave, order;
        bool added;
        std::vector<std::string> items;
        int mimicGroup;  // 0: no treasure
    } cases[] = {
        {"1:2@1@item10@3:3@1@item11@1,2:1@5@item12@1|1:2@900@1@item20@1", 1, 2, false, {"item10"}, 900},
        {"1:2@1@item10@3:3@1@item11@1,2:1@5@item12@1|1:2@900@1@item20@1", 1, 3, false, {"item11"}, 0},
        {"1:2@1@item10@3:3@1@item11@1,2:1@5@item12@1|1:2@900@1@item20@1", 2, 1, false, {"item12"}, 0},
        {"1:2@1@item10@3,1:2@1@item13@1", 1, 2, false, {"item10", "item13"}, 0},
        {"1:12@1@item14@1|1:12@901@1@item21@1", 1, 2, true, {"item14"}, 901},
        {"1:12@1@item14@1", 1, 12, true, {}, 0},
        {"1:2@1@item10|1:2@900@1@item20", 1, 2, false, {}, 0},
    };
    for (const Case& c : cases) {
        UserMissionInfo::shared()->setMissionText(1, c.text);
        MonsterUnit* unit = monster(kSlime);
        party()->setOnDeadItem(unit, c.wave, c.order, c.added);
        std::vector<std::string> items;
        for (size_t i = 0; i < unit->getOnDeadDropItemList().size(); ++i) {
            items.push_back(unit->getOnDeadDropItemList().at(i)->getItemID());
            // The text carries no chance for these drops, so a match always drops.
            EXPECT_EQ(unit->getOnDeadDropItemList().at(i)->getDropPer(), 100);
        }
        EXPECT_EQ(items, c.items) << c.text;
        BattleTreasure* box = unit->getBattleTreasure();
        EXPECT_EQ(box ? box->getMimicMonsterGroupID() : 0, c.mimicGroup) << c.text;
        if (box) EXPECT_EQ(box->getWaveNum(), c.wave);
    }
}

TEST_F(MonsterSide, FirstStrikeFollowsTheRateAndTheWaveStartsWithIt) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    struct Case {
        float rate;
        bool first;
    } cases[] = {{0, false}, {100, true}};
    for (const Case& c : cases) {
        // The earlier wave row is removed so that the new rate is the one entry() finds.
        BattleGroupMstList::shared()->removeAllObjects();
        addBattleWave(kMission, 1, "g1", c.rate);
        // Rates of 0 and 100 leave nothing to luck, so ten fresh parties must all agree.
        for (int draw = 0; draw < 10; ++draw) {
            MonsterParty* p = party();
            p->entry();
            EXPECT_EQ(p->isFirstAttack(), c.first) << c.rate;
            EXPECT_EQ(p->getCount(), 1);
        }
    }
}

TEST_F(MonsterSide, ChangingAMonsterNeedsARecord) {
    addMonster(kSlime, "Slime");
    addMonster(kBat, "Bat");
    MonsterParty* p = party();
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    p->entryMonsters("g1", true, false, false);
    auto* unit = p->getMonsterUnitList().at(0);
    // No record exists for 9999, so the unit has to stay a slime rather than end up half changed.
    // With the bat's record, the monster id, the record id and the name all change together.
    p->changeMonster(unit, 9999, true);
    EXPECT_EQ(unit->getMonsterID(), kSlime);
    p->changeMonster(unit, kBat, true);
    EXPECT_EQ(unit->getMonsterID(), kBat);
    EXPECT_EQ(unit->getMstID(), kBat);
    EXPECT_EQ(unit->getMonsterName(), "Bat");
}

TEST_F(MonsterSide, AMimicComesOutWhereItsBoxStands) {
    addMonster(kSlime, "Slime");
    // The group name is the text form of the box's mimic group number, 900.
    addMonsterGroupRow("900", kSlime, "100,300", 1);
    auto box = engine::adoptRef(new BattleTreasure());
    box->setMimicMonsterGroupID(900);
    // The temporary reference ends with this statement, so the box must hold its own for the item
    // to live on. The item is built with 30 as its first argument, yet the mimic is expected to
    // drop it at 100.
    box->setDropItem(engine::adoptRef(new BattleUnitDropItem(30, 20, "item9", 2)).get());
    box->restartMission(321, 432);  // standing on the field
    MonsterParty* p = party();
    p->entryMimic(box.get());
    ASSERT_EQ(p->getCount(), 1);
    auto* mimic = p->getMonsterUnitList().at(0);
    EXPECT_TRUE(mimic->isMimic());
    // The box's place wins over the 100,300 in the group row.
    EXPECT_EQ(mimic->getDefaultX(), 321);
    EXPECT_EQ(mimic->getDefaultY(), 432);
    ASSERT_EQ(mimic->getOnDeadDropItemList().size(), 1u);
    EXPECT_EQ(mimic->getOnDeadDropItemList().at(0)->getDropPer(), 100);
    EXPECT_EQ(mimic->getOnDeadDropItemList().at(0)->getItemID(), "item9");
    EXPECT_TRUE(mimic->isMoveBattlePosition());
}

TEST_F(MonsterSide, TheListAnswersItsFirstPartyAndKeepsThePanels) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    addMonsterGroupRow("g1", kSlime, "200,300", 2);
    auto list = engine::adoptRef(new MonsterPartyList());
    auto* first = new MonsterParty();
    first->entryMonsters("g1", true, false, false);
    list->addBattleParty(first);
    auto* second = new MonsterParty();
    list->addBattleParty(second);
    // Selecting party 1 does not change the answer of getActiveParty(), which remains the first
    // party. Use getEnemyParty() to reach a party by index; past the end it gives null.
    list->setActiveBattleParty(1);
    EXPECT_EQ(list->getActiveParty(), first);
    EXPECT_EQ(list->getEnemyParty(1), second);
    EXPECT_EQ(list->getEnemyParty(2), nullptr);
    EXPECT_FALSE(list->isPanelErasing());

    // The units have already entered, so the manager starts with one panel for each of the two,
    // and the first unit's becomes the main panel.
    list->createPanelManager();
    MonsterPanelManager* panels = list->getMonsterPanelManager();
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(panels->getPanelCount(), 2);
    EXPECT_EQ(panels->getMainPanel(), panels->getMonsterPanel(first->getBattleUnit(0)));
    second->addEntry(0);  // no such group: nobody
    list->addPanel(1);
    EXPECT_EQ(panels->getPanelCount(), 2);
    // Both units are slimes, and the search runs from the back, so the second one is found.
    EXPECT_EQ(list->getBattleUnitWithMonsterIDRev(kSlime), first->getBattleUnit(1));
    EXPECT_EQ(list->getBattleUnitWithMonsterGroupOrder(2), first->getBattleUnit(1));
    BattleUnit* slime = first->getBattleUnit(0);
    // A quarter of the full HP is set and then passed on by updateHp(). The bar is compared with
    // the percentage BattleUtils computes for display, not with a plain 25.
    slime->setHp(slime->getTotalMaxHp() / 4);
    slime->updateHp();
    ASSERT_NE(panels->getMainPanel()->getMiniHpbar(), nullptr);
    EXPECT_FLOAT_EQ(panels->getMainPanel()->getMiniHpbar()->getPecentage(),
                    BattleUtils::getDispPercent(float(slime->getTotalMaxHp()), float(slime->getHp())));
}

TEST_F(MonsterSide, ADefeatedEnemysPanelFadesOutInNineUpdates) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    addMonsterGroupRow("g1", kSlime, "200,300", 2);
    auto list = engine::adoptRef(new MonsterPartyList());
    auto* party = new MonsterParty();
    party->entryMonsters("g1", true, false, false);
    list->addBattleParty(party);
    list->createPanelManager();
    MonsterPanelManager* panels = list->getMonsterPanelManager();
    BattleUnit* slime = party->getBattleUnit(0);
    MonsterPanel* panel = panels->getMonsterPanel(slime);
    ASSERT_NE(panel, nullptr);

    panels->onDead(slime);
    std::vector<int> alphas;
    std::vector<bool> erasing;
    for (int frame = 0; frame < 10; ++frame) {
        // Erasing is read before the update and the alpha after it. The ninth update brings the
        // alpha to 0, so the tenth reading is the first to say that nothing is being erased.
        erasing.push_back(panels->isErasing());
        panels->update();
        alphas.push_back(panel->getFadeAlpha());
    }
    std::vector<int> expected;
    // The fade goes down by FADE_STEP and stops at 0 instead of going below it. Ten values are
    // expected, eight above zero and two at zero, which holds for a step of 29 to 31; another step
    // changes the number of updates.
    for (int alpha = 255 - MonsterPanel::FADE_STEP; alpha > 0; alpha -= MonsterPanel::FADE_STEP) expected.push_back(alpha);
    expected.push_back(0);
    expected.push_back(0);
    EXPECT_EQ(alphas, expected);
    EXPECT_EQ(erasing, (std::vector<bool>{true, true, true, true, true, true, true, true, true, false}));
    // The icon timer moved once for each of the ten updates, including the last, when the fade was
    // over.
    EXPECT_EQ(panels->getIconTimer(), 10);

    // Reviving undoes a finished fade in one call, with no fade back in.
    panels->onRevive(slime);
    EXPECT_EQ(panel->getFadeAlpha(), 255);
    EXPECT_FALSE(panel->getIsFade());
    EXPECT_TRUE(panel->isPanelVisible());
}

TEST_F(MonsterSide, PanelTypesOutsideTheThreeReadAsNormalAndOnlyNormalArranges) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    addMonsterGroupRow("g1", kSlime, "200,300", 2);
    auto list = engine::adoptRef(new MonsterPartyList());
    auto* party = new MonsterParty();
    party->entryMonsters("g1", true, false, false);
    list->addBattleParty(party);
    list->createPanelManager();
    MonsterPanelManager* panels = list->getMonsterPanelManager();
    MonsterPanel* other = panels->getMonsterPanel(party->getBattleUnit(1));
    ASSERT_NE(other, nullptr);
    struct Case {
        int type;
        int stored;
        bool arranges;
    };
    // Types 0 to 2 are kept, and 5 and -1 are stored as 0. Since -1 comes right after 2, falling
    // back to normal has to be a real change there.
    for (const Case& c : {Case{5, 0, true}, Case{1, 1, false}, Case{2, 2, false}, Case{-1, 0, true}, Case{0, 0, true}}) {
        // The bar position differs in each case, 45 for type 5 and 41 for type 1, so a place left
        // from an earlier case cannot pass. The panel is then moved to 1,1, where it stays unless
        // setPanelType() arranges it.
        other->setMiniHpBarPos(float(40 + c.type), 70);
        other->setPosition(1, 1);
        panels->setPanelType(c.type);
        EXPECT_EQ(panels->getPanelType(), c.stored) << c.type;
        const engine::Vec2 expected = c.arranges ? other->getMiniHpBarPos() : engine::Vec2(1, 1);
        EXPECT_EQ(other->getPanelPosition(), expected) << c.type;
    }
}

TEST_F(MonsterSide, EmptiedOrReplacedPanelsNeverLeaveTheMainPanelBehind) {
    addMonster(kSlime, "Slime");
    addMonsterGroupRow("g1", kSlime, "100,300", 1);
    addMonsterGroupRow("g1", kSlime, "200,300", 2);
    auto list = engine::adoptRef(new MonsterPartyList());
    auto* party = new MonsterParty();
    party->entryMonsters("g1", true, false, false);
    list->addBattleParty(party);
    list->createPanelManager();
    MonsterPanelManager* panels = list->getMonsterPanelManager();
    BattleUnit* slime = party->getBattleUnit(0);
    ASSERT_NE(panels->getMainPanel(), nullptr);

    // Replacing the main unit's panel releases the one the main pointer referred to, so the
    // pointer must become null. The new panel does not take over the role until
    // setMainPanelAtObject() is called.
    panels->createPanel(slime, 5, 5);  // a new panel for the main unit
    EXPECT_EQ(panels->getMainPanel(), nullptr);
    panels->setMainPanelAtObject(slime);
    EXPECT_EQ(panels->getMainPanel(), panels->getMonsterPanel(slime));

    panels->removeAllObject();
    EXPECT_EQ(panels->getMainPanel(), nullptr);
    EXPECT_EQ(panels->getPanelCount(), 0);
    panels->updatePanelPosiotion();  // touches no released panel
    // With no panel left for the unit, a refresh creates one and puts its HP bar at the width and
    // height of the unit's animation.
    panels->refreshMonsterPanel(slime);
    ASSERT_NE(panels->getMonsterPanel(slime), nullptr) << "a unit without a panel gets one";
    EXPECT_EQ(panels->getMonsterPanel(slime)->getMiniHpBarPos(),
              engine::Vec2(slime->getAnimeSize().width, slime->getAnimeSize().height));
}

}  // namespace
