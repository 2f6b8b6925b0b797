// The automatic parties beside the sides and the training dummy: auto units
// from mission deck rows (their places, resets and passives), which side's
// turn a party holds open, and a scarecrow that no hit brings down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaHarness.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/AutoParty.h"
#include "battle/AutoUnit.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/RivalParty.h"
#include "battle/RivalUnit.h"
#include "common/CommonUtils.h"
#include "lib/anime/BattleAnime.h"
#include "master/MissionDeckMst.h"
#include "master/MonsterMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"

using namespace battleharness;

namespace {

constexpr int kDeck = 8800;
constexpr int kHelperUnit = 8801;
// This id keys the dummy in its party, and also the monster row from which it reads its cursor
// offset.
constexpr int kScarecrowMonster = 0;

// The master list receives the raw pointer, and nothing here deletes the row. HP and attack are
// set as text, and the HP of 700 is what the helper tests expect as the maximum.
void addDeckRow(int position, int role) {
    auto* row = new MissionDeckMst();
    row->setDeckID(kDeck);
    row->setPositionNo(position);
    row->setUnitID(kHelperUnit);
    row->setUnitLv(1);
    row->setRole(role);
    row->setBaseHpText("700");
    row->setBaseAtkText("60");
    MissionDeckMstList::shared()->addObject(row);
}

void addPassive(int id) {
    auto* passive = new PassiveSkillMst();
    passive->setPassiveSkillID(id);
    // Gives each passive its own process id, for example 43 for passive 3 and 45 for passive 5.
    passive->setProcessID(40 + id);
    PassiveSkillMstList::shared()->addObject(id, passive);
}

}  // namespace

class AutoPartyTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        // The deck rows name their unit by id, so this record has to exist before a party is
        // entered. It also supplies the figure that getAnime() returns.
        addUnitRow(kHelperUnit, 700, 60, 40, "");
        // Position 0 gets role 0, which makes that unit the leader; positions 1 and 2 get role 1
        // and do not lead.
        addDeckRow(0, 0);
        addDeckRow(1, 1);
        addDeckRow(2, 1);
    }
    // Builds a party from the three deck rows for the side asked. The raw pointer it returns stays
    // valid until TearDown because _parties keeps a reference, so a test may call it several times
    // and use all the results.
    AutoParty* party(int type) {
        auto p = engine::adoptRef(new AutoParty());
        if (type == AutoParty::TYPE_PLAYER_SIDE) p->entryPlayerRein(kDeck);
        else p->entryEnemyRein(kDeck);
        _parties.push_back(p);
        return p.get();
    }
    void TearDown() override {
        // The parties go before the base fixture takes down the world they were built in.
        _parties.clear();
        tv2test::GameTestFixture::TearDown();
    }

private:
    std::vector<engine::RefPtr<AutoParty>> _parties;
};

TEST_F(AutoPartyTest, ANewAutoUnitHasNoFieldAIAndIsNotInUse) {
    auto unit = engine::adoptRef(new AutoUnit());
    EXPECT_EQ(unit->getFieldAIID(), "");
    EXPECT_FALSE(unit->isEffective());
    EXPECT_EQ(unit->getType(), BattleUnit::TYPE_AUTO);
    EXPECT_EQ(unit->getMstID(), 0);
    EXPECT_FALSE(unit->isDropBattleCrystal());
    EXPECT_FALSE(unit->isDropHeartCrystal());
}

TEST_F(AutoPartyTest, EveryEnemySideHelperStandsLeftOfTheScreenStartMirrored) {
    AutoParty* helpers = party(AutoParty::TYPE_ENEMY_SIDE);
    EXPECT_EQ(helpers->getPartyType(), AutoParty::TYPE_ENEMY_SIDE);
    ASSERT_EQ(helpers->getCount(), 3);
    // All three helpers share this one point, 250 left of the screen's start, whatever their party
    // position. With a start of 0 they would stand at x = -250.
    const float x = static_cast<float>(CommonUtils::getScreenStartX()) - 250;
    for (int i = 0; i < 3; ++i) {
        BattleUnit* unit = helpers->getBattleUnit(i);
        EXPECT_FLOAT_EQ(unit->getX(), x) << i;
        EXPECT_FLOAT_EQ(unit->getY(), 450) << i;
        EXPECT_FLOAT_EQ(unit->getDefaultX(), x) << i;
        EXPECT_FLOAT_EQ(unit->getDefaultY(), 450) << i;
        EXPECT_EQ(unit->getPartyPosition(), i);
        EXPECT_EQ(unit->getLineNum(), 6);
        ASSERT_NE(unit->getAnime(), nullptr) << "the unit record gives the figure";
        EXPECT_TRUE(unit->getAnime()->getIsFlipX());
        EXPECT_EQ(unit->isLeader(), i == 0) << "role 0 leads";
        EXPECT_EQ(unit->getMaxHp(), 700) << "its stats are its base stats";
    }
}

TEST_F(AutoPartyTest, PlayerSideHelpersStandBesideTheirFormationPlaces) {
    AutoParty* helpers = party(AutoParty::TYPE_PLAYER_SIDE);
    EXPECT_EQ(helpers->getPartyType(), AutoParty::TYPE_PLAYER_SIDE);
    ASSERT_EQ(helpers->getCount(), 3);
    for (BattleUnit* unit : helpers->getBattleUnitList()) {
        EXPECT_EQ(unit->getLineNum(), 1);
        // The home position equals the current one right after entry, so a new helper already
        // counts as standing in its place.
        EXPECT_FLOAT_EQ(unit->getDefaultX(), unit->getX());
        EXPECT_FALSE(unit->getAnime()->getIsFlipX());
    }
}

// A party holds a turn open when the side asked is its own or 0 and it has a living unit that is
// still acting. Each case changes one of these conditions, and the same expected value serves for
// the end of the turn and for the home position.
TEST_F(AutoPartyTest, APartyHoldsOnlyTheTurnOfItsOwnSide) {
    struct Case {
        int type;
        int side;
        bool acting;  // the units have started an action and not ended it
        bool dead;
        bool endTurn;
    } cases[] = {
        {AutoParty::TYPE_ENEMY_SIDE, 1, true, false, true},    // never holds the player's turn
        {AutoParty::TYPE_PLAYER_SIDE, 2, true, false, true},   // never holds the enemy's turn
        {AutoParty::TYPE_PLAYER_SIDE, 1, true, false, false},
        {AutoParty::TYPE_ENEMY_SIDE, 2, true, false, false},
        {AutoParty::TYPE_ENEMY_SIDE, 0, true, false, false},   // no side: every party takes part
        {AutoParty::TYPE_PLAYER_SIDE, 1, true, true, true},    // the dead hold nothing
        {AutoParty::TYPE_PLAYER_SIDE, 1, false, false, true},
    };
    for (const Case& c : cases) {
        AutoParty* helpers = party(c.type);
        for (BattleUnit* unit : helpers->getBattleUnitList()) {
            // Death outranks acting here. The case with both flags set gets STATE_DEAD but is
            // still moved off its place below, which shows that a dead unit away from home does
            // not hold the turn.
            unit->setUnitState(c.dead ? BattleUnit::STATE_DEAD : c.acting ? BattleUnit::STATE_ACTION
                                                                          : BattleUnit::STATE_RESET);
            // The state alone would leave the unit at home. The shift of 40 is what gives
            // isDefaultPosition() a reason to answer false along with isEndTurn().
            if (c.acting) unit->setPosition(unit->getDefaultX() + 40, unit->getDefaultY());
        }
        EXPECT_EQ(helpers->isEndTurn(c.side), c.endTurn) << c.type << " " << c.side;
        EXPECT_EQ(helpers->isDefaultPosition(c.side), c.endTurn) << c.type << " " << c.side;
        auto list = engine::adoptRef(new AutoPartyList());
        // _parties already owns one reference and releases it in TearDown. Without this extra one,
        // the list and _parties would both release the same reference.
        helpers->retain();  // the list takes over a reference
        list->addBattleParty(helpers);
        EXPECT_EQ(list->isEndTurn(c.side), c.endTurn);
        EXPECT_EQ(list->isPartyPlayer(), c.type == AutoParty::TYPE_PLAYER_SIDE);
    }
}

TEST_F(AutoPartyTest, TheFieldAIWaitsOnlyForUnitsInUse) {
    AutoParty* helpers = party(AutoParty::TYPE_PLAYER_SIDE);
    // Every unit is acting, yet the party reports its end, because units not marked effective are
    // left out of the question.
    for (BattleUnit* unit : helpers->getBattleUnitList()) unit->setUnitState(BattleUnit::STATE_ACTION);
    EXPECT_TRUE(helpers->isfieldAIEndTurn()) << "none is in use";
    static_cast<AutoUnit*>(helpers->getBattleUnit(1))->setEffective(true);
    EXPECT_FALSE(helpers->isfieldAIEndTurn());
    // The test does not touch the STATE_ACTION of the units, so the answer turns back to true
    // through the in-use flags that this call settles.
    helpers->effectiveFlgSet();
    EXPECT_TRUE(helpers->isfieldAIEndTurn());
}

TEST_F(AutoPartyTest, AResetLeavesOneHpWhileAPlainInitializeKeepsHpBuffsAndBadStates) {
    for (bool reset : {true, false}) {
        // Each pass builds its own party, so what the reset removes in the first pass cannot
        // affect the second.
        AutoParty* helpers = party(AutoParty::TYPE_ENEMY_SIDE);
        auto* unit = static_cast<AutoUnit*>(helpers->getBattleUnit(0));
        unit->setHp(300);
        unit->setBadStateList(BattleUnitBadStateList::POISON, 3, "10:100");
        unit->getBuffList().set(3, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "20", 2, 0);
        // Both lists are updated before they are questioned. The assertions that follow make sure
        // the poison and the buff are really there, so that their absence later means they were
        // removed.
        unit->getBadStateList().update();
        unit->getBuffList().update();
        ASSERT_TRUE(unit->isBadState());
        ASSERT_TRUE(unit->existUnitBuff(3));
        unit->initialize(reset);
        // The base stats drop to 0 with either argument. That is why the base HP is set again
        // before HP is read: a unit left at 300 must still show 300, and a reset one shows 1.
        EXPECT_EQ(unit->getBaseAtk(), 0);
        // The record fills the base stats again; HP is read against them.
        unit->setBaseHp(700);
        EXPECT_EQ(unit->getHp(), reset ? 1 : 300) << reset;
        EXPECT_EQ(unit->isBadState(), !reset) << reset;
        EXPECT_EQ(unit->existUnitBuff(3), !reset) << reset;
        // Entry had put the unit left of the screen, so x = 0 shows that initialize() also drops
        // the position, with or without a reset.
        EXPECT_FLOAT_EQ(unit->getX(), 0);
        EXPECT_EQ(unit->getBadStateResists(), AutoUnit::kFullBadStateResists);
        EXPECT_TRUE(unit->getSkillList().empty());
    }
}

TEST_F(AutoPartyTest, APassiveListAddsTheIdsTheTableKnows) {
    addPassive(3);
    addPassive(5);
    auto unit = engine::adoptRef(new AutoUnit());
    // The text yields the ids 3, 0 and 5. Rows exist for 3 and 5 alone, so two passives are added
    // and the unreadable part does not stop the one after it.
    unit->setPassiveList("3,x,5");
    EXPECT_EQ(unit->getPassive().getPassives().size(), 2u) << "\"x\" reads as id 0, which no row has";
}

TEST_F(AutoPartyTest, APlayerSideHelperWaitsWhileThePlayersPartyIsBetweenActions) {
    // A helper's choice depends on what the player's party is doing, so this test needs a full
    // battle with a manager and not just a helper party.
    ArenaWorld world(arenaSixOnSix(3));  // a battle with the player's party in its turn
    AutoParty* helpers = party(AutoParty::TYPE_PLAYER_SIDE);
    BattleUnit* helper = helpers->getBattleUnit(0);
    BattleUnit* player = world.manager()->getPlayerActiveParty()->getBattleUnit(0);
    ASSERT_EQ(world.manager()->getNowTurn(), BattleManager::SIDE_PLAYER);
    helper->checkCmdInput();
    EXPECT_EQ(helper->getUnitState(), BattleUnit::STATE_WAIT) << "no player unit has started yet";
    // This is the one thing the test changes between the two checkCmdInput() calls, so the helper
    // leaves STATE_WAIT because a player unit has begun to act.
    player->setUnitState(BattleUnit::STATE_ACTION);
    helper->checkCmdInput();
    EXPECT_NE(helper->getUnitState(), BattleUnit::STATE_WAIT) << "a player acts: the helper chooses too";
    // The turn is still the player's and a player unit is acting, which was enough for the
    // player-side helper. The enemy-side helper must wait all the same.
    AutoParty* enemySide = party(AutoParty::TYPE_ENEMY_SIDE);
    enemySide->getBattleUnit(0)->checkCmdInput();
    EXPECT_EQ(enemySide->getBattleUnit(0)->getUnitState(), BattleUnit::STATE_WAIT) << "not its side's turn";
}

class Scarecrow : public tv2test::GameTestFixture {};

TEST_F(Scarecrow, AScarecrowHitForAnyDamageKeepsOneHp) {
    auto party = engine::adoptRef(new ScarecrowParty());
    party->entry();
    ASSERT_EQ(party->getCount(), 1);
    BattleUnit* dummy = party->getBattleUnit(0);
    EXPECT_FLOAT_EQ(dummy->getX(), 170);
    EXPECT_FLOAT_EQ(dummy->getY(), 472);
    EXPECT_EQ(dummy->getBaseLineNum(), 1);
    EXPECT_EQ(party->getMonsterUnit(kScarecrowMonster), dummy);
    // The hits fall on the same dummy one after another, so from the second hit on it certainly
    // starts at 1 HP. Even the hit for 1, which would bring such a unit to 0, leaves it standing.
    for (int damage : {1, 5, 1000000}) {
        dummy->decHp(1, damage);
        EXPECT_EQ(dummy->getHp(), 1) << damage;
    }
}

TEST_F(Scarecrow, AMonsterDressedAsTheDummyStillFalls) {
    auto monster = engine::adoptRef(new MonsterUnit());
    // Gives a plain monster the dummy's values: 1 HP and no defence. Surviving a hit is not part
    // of these values but belongs to the scarecrow unit, so here 1 - 1 reaches 0.
    ScarecrowParty::initializeScarecrow(monster.get(), true, 0);
    EXPECT_EQ(monster->getHp(), 1);
    EXPECT_EQ(monster->getBaseDef(), 0);
    monster->decHp(1, 1);
    EXPECT_EQ(monster->getHp(), 0);
}

TEST_F(Scarecrow, TheCursorComesFromTheRecordsTextOrSitsAtZero) {
    struct Case {
        const char* text;
        engine::Vec2 offset;
    } cases[] = {{"", engine::Vec2(0, 0)}, {"12,-5", engine::Vec2(12, -5)}};
    for (const Case& c : cases) {
        // Both cases use the same monster id, so the table is emptied first to leave one row for
        // it. The row must be in place before initialize() reads the cursor text.
        MonsterMstList::shared()->removeAllObjects();
        auto* mst = new MonsterMst();
        mst->setMonsterID(kScarecrowMonster);
        mst->setCursorDispPos(c.text);
        MonsterMstList::shared()->addObject(kScarecrowMonster, mst);
        auto dummy = engine::adoptRef(new ScarecrowUnit());
        dummy->initialize();
        EXPECT_EQ(dummy->getTargetCursorDispOffset(), c.offset) << c.text;
        EXPECT_EQ(dummy->getElement(), 0);
    }
}

TEST_F(Scarecrow, TheDummyEntersItsLineAndStandsAtHomeOnceItsEntryEnds) {
    struct Case {
        bool fromRight;
        int line;
    } cases[] = {{false, 5}, {true, 1}};
    for (const Case& c : cases) {
        auto party = engine::adoptRef(new ScarecrowParty());
        party->entry();
        BattleUnit* dummy = party->getBattleUnit(0);
        ASSERT_NE(dummy->getAnime(), nullptr);
        // Moves the dummy away from home, so that 170 and 472 at the end must come from
        // endMoveBattlePosition() and not from the earlier entry().
        dummy->setPosition(0, 0);
        // The side of entry picks the line: 5 from the left, 1 from the right. The unit counts as
        // still on its way until endMoveBattlePosition() is called.
        dummy->initMoveBattlePosition(c.fromRight);
        EXPECT_FALSE(dummy->isMoveBattlePosition());
        EXPECT_EQ(dummy->getLineNum(), c.line) << c.fromRight;
        dummy->endMoveBattlePosition();
        EXPECT_TRUE(dummy->isMoveBattlePosition());
        EXPECT_FLOAT_EQ(dummy->getX(), 170);
        EXPECT_FLOAT_EQ(dummy->getY(), 472);
    }
}
