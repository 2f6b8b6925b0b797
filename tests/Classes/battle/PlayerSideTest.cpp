// The player's side: the player unit's touch, automatic command, NPC set-up,
// line and suspend text; the party's guests, touch order and sorts; the
// list's active party and the script-added NPC units.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArmsRecords.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleLog.h"
#include "battle/BattleState.h"
#include "battle/AutoParty.h"
#include "battle/BattleTreasure.h"
#include "battle/EditorParty.h"
#include "battle/MonsterParty.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/SummonerUnit.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "battle/view/PlayerPanelManager.h"
#include "battle/view/XqbGauge.h"
#include "master/MissionDeckMst.h"
#include "master/MissionMst.h"
#include "master/PetMst.h"
#include "master/XQBMst.h"
#include "player/NpcUnitInfo.h"
#include "player/ReinforcementInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserArmsInfo.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserPartyDeck.h"
#include "player/UserPetInfoList.h"
#include "player/UserState.h"
#include "player/UserSummonerInfo.h"
#include "player/UserUnitInfo.h"
#include "player/UserUnitInfoList.h"
#include "ui/LayerManager.h"

using namespace battleharness;

namespace {

// These ids reappear spelled out inside expected texts, such as "3_10250", "1,2,5001,0,1" and
// "10011:2.5:0::". Changing a constant here means changing those literals too.
constexpr int kUnit = 10010;
constexpr int kTranceUnit = 10011;
constexpr int kGuestUnit = 10250;
// The first number is the skill a unit row carries as its QB, the second as its SQB. All three
// units get the same pair, so a test tells the two skills apart by id and not by unit.
constexpr int kMstQb = 501;
constexpr int kMstSqb = 502;
constexpr int kNpcDeck = 5001;

// The skill column is one text joined by a comma, here "501,502". The order matters: the NPC test
// expects 501 as the QB and 502 as the SQB.
void addUnit(int id) { addUnitRow(id, 400, 10, 10, std::to_string(kMstQb) + "," + std::to_string(kMstSqb)); }

// Rows gather in a shared list, so a deck is simply the rows that carry the same deck id. Level
// and role are fixed at 1; tests vary the deck, the position and the unit.
void addDeckRow(int deckID, int position, int unitID) {
    auto* row = new MissionDeckMst();
    row->setDeckID(deckID);
    row->setPositionNo(position);
    row->setUnitID(unitID);
    row->setUnitLv(1);
    row->setRole(1);
    MissionDeckMstList::shared()->addObject(row);
}

// A party of player units on positions 0.. of the given count, alive.
PlayerParty* partyOf(int count) {
    // The party is returned with its creation reference still open. A caller must either wrap it
    // with adoptRef or hand it to a party list, which takes that reference over; doing both needs
    // an extra retain.
    auto* party = new PlayerParty();
    for (int i = 0; i < count; ++i) {
        auto* unit = new PlayerUnit();
        unit->setUnitID(kUnit);
        unit->setUserUnitID("u" + std::to_string(i));
        unit->setBaseHp(100);
        unit->setHp(100);
        // Current and base position start out equal. The line, panel and guest tests count
        // positions from 0 to 5, so a count above 6 suits just the sort tests, which look at list
        // order.
        unit->setPartyPosition(i);
        unit->setBasePartyPosition(i);
        unit->setUnitState(BattleUnit::STATE_WAIT);
        party->addBattleUnit(unit);
        // The party holds its own reference after addBattleUnit, so the creation reference is
        // dropped here and the unit lives as long as the party does.
        unit->release();
    }
    return party;
}

// Returns the units in their present list order, which lets a sort be checked by comparing texts.
// A unit without a user unit id shows up as an empty string.
std::vector<std::string> idsOf(BattleParty* party) {
    std::vector<std::string> out;
    for (BattleUnit* u : party->getBattleUnitList()) out.push_back(u->getUserUnitID());
    return out;
}

// One default unit on either side is enough for a running fight. The harness's own player party
// takes index 0, so a party that a test adds afterwards lands at index 1.
FightScript oneOnOne() {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{}};
    return script;
}

// Supplies the three unit rows and a party builder. A test that resets the game world in its body
// loses this preparation and has to add the unit rows it needs again.
class PlayerSide : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        addUnit(kUnit);
        addUnit(kTranceUnit);
        addUnit(kGuestUnit);
    }
    void TearDown() override {
        // Objects waiting in the autorelease pool are let go first, so that their destructors run
        // before the base fixture takes its world down.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    // A world whose player list holds one player party of two units, on the
    // player's turn.
    PlayerParty* playerPartyIn(HarnessWorld& world, int count = 2) {
        PlayerParty* party = partyOf(count);
        // The list takes over the creation reference, so the returned pointer is borrowed: it is
        // valid while the world lives, and the caller must not release it.
        world.manager()->getPlayerPartyList()->addBattleParty(party);
        // Turn 1 is the player's and turn 2 the enemy's. A touch sets the unit's action on turn 1
        // but leaves the action alone on turn 2.
        world.manager()->setNowTurn(1);
        return party;
    }
};

TEST_F(PlayerSide, ATouchCommandsOncePerTurnAndOnlyWhileTheFightRuns) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world);
    PlayerUnit* unit = party->getPlayerUnit(0);
    // A touch before the start of the battle is ignored, so without this precondition the checks
    // below would fail for a reason that has nothing to do with the turn.
    ASSERT_TRUE(world.manager()->isStartBattle());

    unit->touch(BattleUnit::ACTION_SKILL);
    EXPECT_TRUE(unit->getIsTouch());
    EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_SKILL);
    unit->touch(BattleUnit::ACTION_ATTACK);
    EXPECT_EQ(unit->getActionType(), BattleUnit::ACTION_SKILL) << "a second touch in the turn does nothing";

    // The enemy turn: the touch is taken, the action stays.
    PlayerUnit* other = party->getPlayerUnit(1);
    // The action gets a known value first, so that the last check can tell "left alone" from
    // "changed by the touch".
    other->setActionType(BattleUnit::ACTION_WAIT);
    world.manager()->setNowTurn(2);
    other->touch(BattleUnit::ACTION_SKILL);
    EXPECT_TRUE(other->getIsTouch());
    EXPECT_EQ(other->getActionType(), BattleUnit::ACTION_WAIT);
}

TEST_F(PlayerSide, NoTouchBeforeTheStartOrAfterTheEnemiesFell) {
    struct Case {
        const char* what;
        bool entering;
        bool enemiesDead;
    } cases[] = {{"entry walk still running", true, false}, {"enemy side wiped out", false, true}};
    // A fresh world per case keeps the walking unit of the first case from also blocking the
    // second, where the dead enemies alone must stop the touch.
    for (const Case& c : cases) {
        HarnessWorld world(oneOnOne());
        PlayerParty* party = playerPartyIn(world);
        PlayerUnit* unit = party->getPlayerUnit(0);
        if (c.entering) {
            // The walk is given to unit 1 while unit 0 is the one touched. That shows the block
            // applies to the whole side: one unit still entering keeps the battle from counting as
            // started.
            StandInFigure* figure = StandInFigure::create();
            party->getPlayerUnit(1)->setAnime(figure);
            party->getPlayerUnit(1)->initMoveBattlePosition(false);
            ASSERT_FALSE(world.manager()->isStartBattle()) << c.what;
        }
        if (c.enemiesDead) {
            // Marking the state as dead is enough here; HP is left as it was.
            for (BattleUnit* e : world.manager()->getEnemyPartyList()->getBattleUnitList())
                e->setUnitState(BattleUnit::STATE_DEAD);
        }
        unit->touch(BattleUnit::ACTION_SKILL);
        EXPECT_FALSE(unit->getIsTouch()) << c.what;
        // Both the flag and the action are checked, because on the enemy's turn a touch does set
        // the flag. Before the start and after the win neither may change.
        EXPECT_NE(unit->getActionType(), BattleUnit::ACTION_SKILL) << c.what;
    }
}

TEST_F(PlayerSide, OneTouchPerFrameAndTouchIndexesCountTheTurn) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 3);
    // Unit 2 is touched before unit 0, so touch order and list order differ. Unit 2 gets index 1;
    // unit 0 is refused in this frame and gets index 2 after updateChild opens the next one.
    party->touchPlayer(party->getPlayerUnit(2), BattleUnit::ACTION_ATTACK);
    party->touchPlayer(party->getPlayerUnit(0), BattleUnit::ACTION_ATTACK);
    EXPECT_TRUE(party->getPlayerUnit(2)->getIsTouch());
    EXPECT_FALSE(party->getPlayerUnit(0)->getIsTouch()) << "only the first touch of a frame";
    party->updateChild();  // the next frame
    party->touchPlayer(party->getPlayerUnit(0), BattleUnit::ACTION_ATTACK);
    EXPECT_EQ(party->getPlayerUnit(0)->getTouchIndex(), 2);
    EXPECT_EQ(party->getPlayerUnit(2)->getTouchIndex(), 1);

    // Touch order: the untouched (index 0) first, in their list order.
    party->touchIndexSort();
    // The keys at this point are u0 = 2, u1 = 0 and u2 = 1. Ascending order therefore gives u1,
    // u2, u0.
    EXPECT_EQ(idsOf(party), (std::vector<std::string>{"u1", "u2", "u0"}));
    // The end of the turn sets the counter back to 0, so the first touch of the next turn can be
    // numbered 1 again.
    party->exitTurnChild();
    EXPECT_EQ(party->getTouchCounter(), 0);
}

TEST_F(PlayerSide, AutoBattleChoosesTheSqbBeforeTheQb) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 1);
    PlayerUnit* unit = party->getPlayerUnit(0);
    unit->setGuestID("0_10010");  // a guest carries its SQB without the table's say
    auto qb = engine::adoptRef(new BattleUnitSkill());
    qb->setSkillID(kMstQb);
    // The QB must be in the unit's skill list before setActiveSkill runs, since that call makes
    // its choice from the skills already added. The SQB is kept apart as the extra skill.
    unit->addSkill(qb.get());
    unit->setActiveSkill();
    auto sqb = engine::adoptRef(new BattleUnitSkill());
    sqb->setSkillID(kMstSqb);
    unit->setExtraSkill(sqb.get());
    BattleState::shared()->setAutoBattleFlg(true);
    // With both switches on the SQB wins. With the SQB switch off the QB is taken, and with both
    // off the unit falls back to a plain attack with no skill selected. The cases hold raw
    // pointers, which stay valid because qb and sqb outlive the loop.
    struct Case {
        int autoQb;
        int autoSqb;
        BattleUnitSkill* chosen;
        int action;
    } cases[] = {{1, 1, sqb.get(), BattleUnit::ACTION_SKILL},
                 {1, 0, qb.get(), BattleUnit::ACTION_SKILL},
                 {0, 0, nullptr, BattleUnit::ACTION_ATTACK}};
    for (const Case& c : cases) {
        UserConfigInfo::shared()->setAutoQB(c.autoQb);
        UserConfigInfo::shared()->setAutoSQB(c.autoSqb);
        // The previous case left the unit touched, and a touched unit refuses a second automatic
        // command. initParam clears that; the selected skill is emptied as well, so a leftover
        // pointer cannot pass for a new choice.
        unit->initParam();
        unit->setSelectSkill(nullptr);
        ASSERT_TRUE(unit->checkCmdInputAuto()) << c.autoQb << c.autoSqb;
        EXPECT_EQ(unit->getSelectSkill(), c.chosen) << c.autoQb << c.autoSqb;
        EXPECT_EQ(unit->getActionType(), c.action);
        EXPECT_TRUE(unit->getIsTouch());
        EXPECT_FALSE(unit->checkCmdInputAuto()) << "one command per turn";
    }
}

// The threshold is tested from both sides. QB level 10 or 12 gives SQB 502 at the record's level
// 3; QB level 9 gives id 0 and level 0, even though the record still says 3.
TEST_F(PlayerSide, AnNpcRecordTakesTheMastersSqbFromQbLevelTen) {
    struct Case {
        int qbLv;
        int sqbID;
    } cases[] = {{10, kMstSqb}, {9, 0}, {12, kMstSqb}};
    for (const Case& c : cases) {
        auto info = engine::adoptRef(new NpcUnitInfo());
        info->setUnitID(kUnit);
        info->setQbSkillLv(c.qbLv);
        info->setSqbSkillLv(3);
        engine::RefPtr<PlayerUnit> unit = engine::adoptRef(new PlayerUnit());
        unit->initStatusNpc(info.get());
        EXPECT_EQ(unit->getOriginSqbSkillID(), c.sqbID) << c.qbLv;
        EXPECT_EQ(unit->getOriginSqbSkillLv(), c.sqbID ? 3 : 0) << c.qbLv;
        // Whatever becomes of the SQB, the QB itself is set: its id from the unit's row sits in
        // parameter 7 and its level from the record in parameter 8.
        EXPECT_EQ(unit->getOriginParam(7), kMstQb);
        EXPECT_EQ(unit->getOriginParam(8), c.qbLv);
    }
}

TEST_F(PlayerSide, TheFrontRowStandsOnLineTwoShiftedByTheFieldState) {
    struct Case {
        int fieldState;
        int extra;
    } cases[] = {{1, 0}, {2, 4}, {3, 2}, {0, 0}};
    for (const Case& c : cases) {
        engine::RefPtr<PlayerParty> party = engine::adoptRef(partyOf(6));
        // The field state is set on the party before setDefaultLine is called on its units,
        // because the line is worked out from that state at the moment of the call.
        party->setDispFieldRectState(c.fieldState);
        for (int position = 0; position < 6; ++position) {
            PlayerUnit* unit = party->getPlayerUnit(position);
            unit->setDefaultLine();
            const int line = c.extra + (position <= 2 ? 2 : 1);
            EXPECT_EQ(unit->getLineNum(), line) << c.fieldState << " " << position;
            EXPECT_EQ(unit->getBaseLineNum(), line);
        }
    }
}

TEST_F(PlayerSide, GuestsAndScriptAddedNpcUnits) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 0);
    auto info = engine::adoptRef(new NpcUnitInfo());
    info->setUnitID(kGuestUnit);
    info->setPosition(3);
    // The flag passed as true makes the guest both a friend and a reinforcement. Its guest id is
    // the position and the unit id joined by an underscore: position 3 and unit 10250 give
    // "3_10250".
    PlayerUnit* guest = party->addGuestUnit(info.get(), true);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getGuestID(), "3_10250");
    EXPECT_TRUE(guest->isFriend());
    EXPECT_TRUE(guest->isReinforcement());

    addDeckRow(kNpcDeck, 1, kGuestUnit);
    PlayerPartyList* list = world.manager()->getPlayerPartyList();
    // The count is taken after the guest has joined, so it is 1 here and exactly one more unit is
    // expected from the script.
    const int before = party->getCount();
    PlayerUnit* added = PlayerPartyList::addNpcUnit(1, 2, kNpcDeck, 0, true);
    ASSERT_NE(added, nullptr);
    // The text repeats the call's arguments in order: party 1, position 2, deck 5001, row 0 of
    // that deck, and the flag as 1.
    EXPECT_EQ(added->getScriptAddUnitInfo(), "1,2,5001,0,1");
    EXPECT_EQ(added->getPartyPosition(), 2);
    EXPECT_EQ(party->getCount(), before + 1);
    EXPECT_EQ(list->getPlayerParty(1), party);

    // Indexes from a script or a suspend record outside the lists add nothing.
    struct Bad {
        int partyIndex;
        int deckIndex;
    } bad[] = {{7, 0}, {1, 1}, {1, -1}, {-2, 0}};
    for (const Bad& b : bad) {
        EXPECT_EQ(PlayerPartyList::addNpcUnit(b.partyIndex, 2, kNpcDeck, b.deckIndex, false), nullptr)
            << b.partyIndex << " " << b.deckIndex;
    }
    EXPECT_EQ(party->getCount(), before + 1);
    // Looking a unit up one past the end or at -1 yields null, so a caller can test the result and
    // need not check the range first.
    EXPECT_EQ(party->getPlayerUnit(party->getCount()), nullptr);
    EXPECT_EQ(party->getPlayerUnit(-1), nullptr);
}

TEST_F(PlayerSide, TheScriptAddTextOfTheFirstParty) {
    HarnessWorld world(oneOnOne());
    PlayerPartyList* list = world.manager()->getPlayerPartyList();
    // Party 0 becomes a player party.
    list->replaceBattleParty(0, partyOf(1));
    addDeckRow(kNpcDeck, 1, kGuestUnit);
    PlayerUnit* added = PlayerPartyList::addNpcUnit(0, 2, kNpcDeck, 0, true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getScriptAddUnitInfo(), "0,2,5001,0,1");
    // The active index has to be set before the call with -1, because that is where -1 is
    // resolved. The text then holds the resolved number 0 and not -1, so it names the same party
    // even after the active one changes.
    list->setActivePlayerPartyIndex(0);
    PlayerUnit* active = PlayerPartyList::addNpcUnit(-1, 4, kNpcDeck, 0, false);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->getScriptAddUnitInfo(), "0,4,5001,0,0") << "-1 is the active party";
}

TEST_F(PlayerSide, AGuestKeyNamesItsRowInTheMissionsGuestDeck) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 0);
    // The guest is found through a chain: the current mission id 77 leads to these terms, the
    // terms to deck 900, and the deck to a row that must match both the position and the key.
    auto* terms = new MissionTermsMst();
    terms->setMissionID(77);
    terms->setDeckID(900);
    MissionTermsMstList::shared()->addObject(77, terms);
    addDeckRow(900, 4, kGuestUnit);
    UserMissionInfo::shared()->setMissionID(77);
    // The key is the guest's unit id as text.
    EXPECT_EQ(party->addGuestUnit("10251", 4, false), nullptr) << "no row for that key";
    EXPECT_EQ(party->addGuestUnit("10250", 3, false), nullptr) << "no row at that position";
    // Key and position now agree with the row at position 4. The last argument is false, so unlike
    // a support this guest is not a friend.
    PlayerUnit* guest = party->addGuestUnit("10250", 4, false);
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getGuestID(), "4_10250");
    EXPECT_FALSE(guest->isFriend());
}

TEST_F(PlayerSide, TheActivePartyMovesOnToTheLastPartyStillToAct) {
    HarnessWorld world(oneOnOne());
    PlayerPartyList* list = world.manager()->getPlayerPartyList();
    list->replaceBattleParty(0, partyOf(1));
    list->addBattleParty(partyOf(1));
    list->addBattleParty(partyOf(1));
    list->setActivePlayerPartyIndex(0);
    // Party 0 has acted while parties 1 and 2 are both still waiting. The step goes to 2 and not
    // to the nearer 1, since the search settles on the last party able to act.
    list->getBattleParty(0)->getBattleUnit(0)->setUnitState(BattleUnit::STATE_RESET);  // used its turn
    list->changeActiveParty();
    EXPECT_EQ(list->getActivePartyIndex(), 2);
    EXPECT_EQ(list->getActivePlayerParty(), list->getBattleParty(2));

    // A party without living units hands on, and is passed over (a unit at
    // 0 HP whose state has not yet turned dead must not send it round again).
    list->getBattleParty(1)->getBattleUnit(0)->setHp(0);
    // The active index is put back to 0 so that the second step starts from the same place as the
    // first. The expected result is 2 again, this time with party 1 out of the running at 0 HP.
    list->setActivePlayerPartyIndex(0);
    list->changeActiveParty(1);
    EXPECT_EQ(list->getActivePartyIndex(), 2);
}

TEST_F(PlayerSide, SortsAreStableAndCompareWholeNumberY) {
    engine::RefPtr<PlayerParty> party = engine::adoptRef(partyOf(4));
    // Cut to whole numbers the keys are 300, 300, 120 and 300. So u2 comes first and the other
    // three tie and keep their order. Comparing the fractions would give u2, u1, u3, u0 instead.
    const float ys[] = {300.9f, 300.2f, 120.5f, 300.5f};
    for (int i = 0; i < 4; ++i) party->getBattleUnit(i)->setDefaultY(ys[i]);
    party->sortBattleUnit();
    EXPECT_EQ(idsOf(party.get()), (std::vector<std::string>{"u2", "u0", "u1", "u3"}));
    // Sorting also numbers the units anew: after it, the action order equals the place in the
    // list.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(party->getBattleUnit(i)->getActionOrder(), i);
}

TEST_F(PlayerSide, EqualKeysKeepTheListOrderInLongLists) {
    // Long enough that an unstable sort reorders ties.
    constexpr int kUnits = 40;
    engine::RefPtr<PlayerParty> party = engine::adoptRef(partyOf(kUnits));
    std::vector<std::string> before = idsOf(party.get());
    // The values alternate between 300.7 and 300.1, so a comparison that kept the fraction would
    // move all even units before the odd ones. As whole numbers the 40 keys are equal.
    for (int i = 0; i < kUnits; ++i) party->getBattleUnit(i)->setDefaultY(i % 2 ? 300.7f : 300.1f);
    party->sortBattleUnit();
    EXPECT_EQ(idsOf(party.get()), before) << "every Y is 300";

    // Every other unit touched once, in one frame each: the touched go last
    // in touch order, the rest keep theirs.
    for (int i = 0; i < kUnits; i += 2) {
        // The index is written straight into the unit, past touchPlayer, so the party does not yet
        // know that its order has changed.
        party->getPlayerUnit(i)->setTouchIndex(1);
    }
    std::vector<std::string> expected;
    for (int i = 1; i < kUnits; i += 2) expected.push_back(before[i]);
    for (int i = 0; i < kUnits; i += 2) expected.push_back(before[i]);
    party->touchPlayer(nullptr, 0);  // no unit: nothing, and the order is not marked changed
    // touchIndexSort works only after a touch has marked the order as changed. With nothing but
    // hand-set indexes and a null touch before it, the call leaves the list as it was.
    party->touchIndexSort();
    EXPECT_EQ(idsOf(party.get()), before) << "no touch since the last sort";
    HarnessWorld world(oneOnOne());
    world.manager()->getPlayerPartyList()->addBattleParty(party.get());
    // Two owners now hold the party, the smart pointer and the list, so a second reference is
    // needed. The world was declared later and is destroyed first; the smart pointer then drops
    // the last reference.
    party->retain();  // the list took the creation reference
    world.manager()->setNowTurn(1);
    // A real touch is needed to mark the order as changed, and it takes a running fight on the
    // player's turn, hence the world above.
    party->touchPlayer(party->getPlayerUnit(1), BattleUnit::ACTION_ATTACK);
    // The touch gave unit 1 an index of its own. Setting it back to 0 returns it to the untouched
    // group, so the odd units come first in list order, followed by the even ones that share index
    // 1.
    party->getPlayerUnit(1)->setTouchIndex(0);
    party->touchIndexSort();
    EXPECT_EQ(idsOf(party.get()), expected);
}

TEST_F(PlayerSide, TheSuspendStatusTextCarriesTheTrance) {
    engine::RefPtr<PlayerUnit> unit = engine::adoptRef(new PlayerUnit());
    unit->setUnitID(kUnit);
    unit->initializeTrance(kTranceUnit, 2.5f, true);
    const std::string text = unit->getSuspendStatusStr();
    // The fields are separated by colons: the trance unit's id, the turns left, a 0, and two that
    // are empty here. The same text is the first case below, which makes it a round trip.
    EXPECT_EQ(text, "10011:2.5:0::");

    // Two fields are the least that restores a trance. An id without turns, or an empty text,
    // leaves the unit as 10010 with 0 turns. Odd content in the later fields does not disturb the
    // first two.
    struct Case {
        std::string text;
        int unitID;
        float turns;
    } cases[] = {{text, kTranceUnit, 2.5f},
                 {"10011:2.5", kTranceUnit, 2.5f},  // fewer fields: those present
                 {"10011", kUnit, 0.0f},
                 {"", kUnit, 0.0f},
                 {"10011:3:0: ,next", kTranceUnit, 3.0f}};
    for (const Case& c : cases) {
        engine::RefPtr<PlayerUnit> fresh = engine::adoptRef(new PlayerUnit());
        // The unit starts out as 10010, so a text that was not accepted can be told from one that
        // switched the unit to 10011.
        fresh->setUnitID(kUnit);
        fresh->parseSuspendStatusStr(c.text);
        EXPECT_EQ(fresh->getUnitID(), c.unitID) << c.text;
        EXPECT_FLOAT_EQ(fresh->getTranceTurn(), c.turns) << c.text;
        EXPECT_EQ(fresh->getChangeGuestDeck(), 0) << c.text;
    }
}

TEST_F(PlayerSide, PanelsAreMadeForEveryPositionAndFollowTheUnit) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 2);
    party->createPanelManager(nullptr);
    PlayerPanelManager* panels = party->getPanelManager();
    ASSERT_NE(panels, nullptr);
    ASSERT_EQ(panels->getPanelCount(), 6u);
    int made = 0;
    // Each comparison adds 0 or 1, which counts the panels that have a unit to draw. Panels exist
    // for all six positions however few units the party has.
    for (int position = 0; position < 6; ++position) made += panels->getPanelAt(position)->getDrawUnit() != nullptr;
    EXPECT_EQ(made, 2) << "the other four slots are empty frames";
    for (int i = 0; i < 2; ++i) {
        PlayerUnit* unit = party->getPlayerUnit(i);
        ASSERT_NE(panels->getPlayerPanel(unit), nullptr) << i;
        EXPECT_EQ(panels->getPlayerPanel(unit)->getDrawUnit(), unit) << i;
        // Panel numbers start at 1 while party positions start at 0, so the units at positions 0
        // and 1 belong to panels 1 and 2.
        EXPECT_EQ(panels->getPlayerPanel(unit)->getPanelIndex(), unit->getPartyPosition() + 1) << i;
    }
}

TEST_F(PlayerSide, APlayerUnitFindsThePanelsOfEveryPlayerKindOfPartyAndNoneElsewhere) {
    HarnessWorld world(oneOnOne());
    // Each kind comes with a function that builds it, since the objects must be new for their
    // case. The lambdas capture nothing and so convert to plain function pointers; the creation
    // reference they return is adopted in the loop.
    struct Case {
        const char* kind;
        BattleParty* (*make)();
        bool player;
    } cases[] = {
        {"player", [] { return static_cast<BattleParty*>(new PlayerParty()); }, true},
        {"alliance", [] { return static_cast<BattleParty*>(new AllianceParty()); }, true},
        {"editor unit", [] { return static_cast<BattleParty*>(new EditorActionUnitParty()); }, true},
        {"editor monster", [] { return static_cast<BattleParty*>(new EditorActionMonsterParty()); }, true},
        {"monster", [] { return static_cast<BattleParty*>(new MonsterParty()); }, false},
        {"automatic", [] { return static_cast<BattleParty*>(new AutoParty()); }, false},
    };
    for (const Case& c : cases) {
        engine::RefPtr<BattleParty> party = engine::adoptRef(c.make());
        // asPlayerParty must agree with the real type of the object: the party itself for
        // PlayerParty and the classes derived from it, and null for the other kinds.
        EXPECT_EQ(party->asPlayerParty(), dynamic_cast<PlayerParty*>(party.get())) << c.kind;
        auto unit = engine::adoptRef(new PlayerUnit());
        EXPECT_EQ(unit->getPanelManager(), nullptr) << c.kind << ": no party yet";
        party->addBattleUnit(unit.get());
        EXPECT_EQ(unit->getPanelManager(), nullptr) << c.kind << ": no panels yet";
        // The lookup is checked at three stages: without a party, with a party that has no panels
        // yet, and with panels made. For the two kinds that are no player party there are no
        // panels to make, so the last answer stays null.
        if (PlayerParty* players = dynamic_cast<PlayerParty*>(party.get())) players->createPanelManager(nullptr);
        PlayerPanelManager* expected = c.player ? party->asPlayerParty()->getPanelManager() : nullptr;
        // Without this check a player kind whose panels were never made would compare null with
        // null below and pass unnoticed.
        if (c.player) EXPECT_NE(expected, nullptr) << c.kind;
        EXPECT_EQ(unit->getPanelManager(), expected) << c.kind;
    }
}

TEST_F(PlayerSide, AStartedComboTouchesItsUnitsWithItsKindAndRunsItsEngine) {
    struct Case {
        bool combo;
        int action;
        int xqbID;
    } cases[] = {{true, BattleUnit::ACTION_XQB, 77}, {false, BattleUnit::ACTION_UNIQUE_XQB, 0}};
    for (const Case& c : cases) {
        HarnessWorld world(oneOnOne());
        PlayerParty* party = playerPartyIn(world);
        BattleXqbScriptEngineList* engines = BattleXqbScriptEngineList::shared();
        // The engine list is shared and outlives the world, so it is emptied first. Otherwise the
        // start flag in slot 2 from the first case could answer for the second.
        engines->removeAllObjects();
        auto xqb = engine::adoptRef(new XQBMst());
        xqb->setXqbID(77);
        std::vector<BattleUnit*> units = {party->getPlayerUnit(0), party->getPlayerUnit(1)};
        // Slot 2 is prepared before the start. A combo passes kind 0 with its record; the other
        // kind passes 1 and no record, which is why the units then remember XQB id 0 and not 77.
        engines->setReadyParam(2, c.combo ? 0 : 1, c.combo ? xqb.get() : nullptr, units, false);
        // The slot's state is put to 2 by hand, and startXQB is expected to carry it on to 3.
        party->changeXQBState(2, 2);
        party->startXQB(2, units);
        for (BattleUnit* u : units) {
            EXPECT_EQ(u->getActionType(), c.action) << c.combo;
            EXPECT_EQ(u->getBeforeTurnXqbID(), c.xqbID) << c.combo;
        }
        EXPECT_EQ(party->getXQBState(2), 3) << c.combo;
        EXPECT_TRUE(engines->getStartFlg(2)) << c.combo;
    }
}

TEST_F(PlayerSide, TheComboGaugeShowsOnThePanelsGaugeAndALetGoTouchAsksWhetherItIsFull) {
    useView(640, 1136);
    // The gauge is created on one of the battle layers, so the view size and the layers have to be
    // in place before XqbGauge::create is called.
    tv2test::GameWorld::openLayersOnView();
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 2);
    // The answer depends on how far the set-up has come: true without panels, false with panels
    // but no gauge, and from then on true only when the gauge is full.
    EXPECT_TRUE(party->touchEnded(nullptr, nullptr)) << "no panels";
    party->createPanelManager(nullptr);
    PlayerPanelManager* panels = party->getPanelManager();
    EXPECT_FALSE(party->touchEnded(nullptr, nullptr)) << "panels without a gauge";
    engine::RefPtr<XqbGauge> gauge = XqbGauge::create(40, 900, LayerManager::LAYER_BATTLE_ITEMS, 0, 0, 1.0f, "");
    ASSERT_NE(gauge, nullptr);
    panels->setXqbGauge(gauge.get());
    party->setXqbGaugeLimit(200);
    party->setXqbGaugeNow(50);
    // Setting the limit and the present value does not move the gauge; this call passes them on.
    // With 50 of 200 the gauge shows 50 * 100 / 200 = 25.
    party->updateXQBGauge();
    EXPECT_EQ(gauge->getValue(), 25) << "shown in percent of the limit";
    EXPECT_FALSE(party->touchEnded(nullptr, nullptr));
    party->setXqbGaugeNow(200);
    party->updateXQBGauge();
    EXPECT_TRUE(party->touchEnded(nullptr, nullptr)) << "a full gauge";
    // The panels let go of the gauge while it still exists. Locals are destroyed in reverse order,
    // so the gauge pointer goes before the world that owns the panels.
    panels->setXqbGauge(nullptr);
}

}  // namespace

namespace {

class PlayerSideLogs : public PlayerSide {};

TEST_F(PlayerSideLogs, TheTurnEndWritesEveryUnitsDamageAndSparksHelpersLeftOutOfTheMaxima) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 3);
    party->getPlayerUnit(1)->setFriendFlg(true);
    party->getPlayerUnit(2)->setGuestID("2_10010");
    // The damages are 100, 101 and 102, so the friend and the guest each did more than the
    // player's own unit. If helpers counted, u1 or u2 would appear among the maxima.
    for (int i = 0; i < 3; ++i) party->getPlayerUnit(i)->incActionDamage(100 + i, 10);
    // The log is cleared after the damage has been dealt, so the tables hold just what the end of
    // the turn writes.
    BattleLog::shared()->clear();
    party->exitTurnChild();
    std::vector<std::string> maxima;
    int damage = 0;
    int sparks = 0;
    const BattleLog* log = BattleLog::shared();
    // The harness's own fixture unit (no user unit id) stands in the list too.
    for (const CountData& d : log->getTable(LogTable::TurnMaxUnitDamage))
        if (!d.key.empty()) maxima.push_back(d.key);
    // rfind with position 0 looks at the first character alone, so this counts the keys that begin
    // with "u". Those are the test's own three units; the harness's unit has an empty key.
    for (const CountData& d : log->getTable(LogTable::IncDamage)) damage += d.key.rfind('u', 0) == 0;
    for (const CountData& d : log->getTable(LogTable::Spark)) sparks += d.key.rfind('u', 0) == 0;
    EXPECT_EQ(damage, 3);
    EXPECT_EQ(sparks, 3);
    EXPECT_EQ(maxima, (std::vector<std::string>{"u0"})) << "friend and guest units are not the player's own";
}

TEST_F(PlayerSideLogs, SparksCountForTheTurnAndTheBattle) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 1);
    BattleLog::shared()->clear();
    party->sparkLog();
    party->sparkLog();
    EXPECT_EQ(BattleLog::shared()->getSparkCnt(), 2);
    EXPECT_EQ(BattleLog::shared()->getTurnSparkCnt(), 2);
    // The start of a turn sets the turn's count to 0 but leaves the other two. After the third
    // spark the turn stands at 1, the best turn is still 2 and the battle's total is 3.
    party->initTurnChild();
    party->sparkLog();
    EXPECT_EQ(BattleLog::shared()->getTurnSparkCnt(), 1) << "a new turn counts again";
    EXPECT_EQ(BattleLog::shared()->getMaxTurnSparkCnt(), 2);
    EXPECT_EQ(BattleLog::shared()->getSparkCnt(), 3);
}

TEST_F(PlayerSideLogs, TheTurnIntervalEndsWithTheFirstAction) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 2);
    EXPECT_TRUE(party->isTurnInterval(false));
    // One unit on the move is enough to end the interval for the whole party.
    party->getPlayerUnit(1)->setUnitState(BattleUnit::STATE_MOVE);
    EXPECT_FALSE(party->isTurnInterval(false));
    // The unit goes back to waiting before the turn is switched, so the false that follows can
    // come from the turn number alone.
    party->getPlayerUnit(1)->setUnitState(BattleUnit::STATE_WAIT);
    world.manager()->setNowTurn(2);
    EXPECT_FALSE(party->isTurnInterval(false)) << "not the player's turn";
}

}  // namespace

namespace {

constexpr int kArms = 101;
constexpr int kPet = 30;
constexpr int kPartyKind = 2;  // the mission's party kind, which picks the wielded arms
// The entry kind differs from the party kind above on purpose of the checks: code that used one in
// place of the other would find another deck or other arms, and the expectations would not hold.
constexpr int kDeckKind = 1;
constexpr int kDeckNo = 3;

// An own unit record under the user unit id.
void addOwnUnit(const std::string& userUnitID, int unitID) {
    auto* record = new UserUnitInfo();
    record->setUserUnitID(userUnitID);
    record->setUnitID(unitID);
    record->setUnitLv(1);
    UserUnitInfoList::shared()->addObject(record);
}

// A deck of the members (user unit id, display order), the first the leader,
// under kind, number and party index.
void addDeck(int kind, int deckNo, int partyIndex, const std::vector<std::pair<std::string, int>>& members) {
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kind);
    deck->setDeckNo(deckNo);
    bool first = true;
    for (const auto& [id, order] : members) {
        auto* member = new UserPartyInfo();
        member->setUserUnitID(id);
        // Member type 0 is the leader, and the first member gets it whatever its display order is.
        member->setMemberType(first ? 0 : 1);
        member->setDispOrder(order);
        deck->addObject(member);
        first = false;
    }
    // The party index counts from 1 here, while PlayerParty::entry counts from 0. The deck that
    // entry(0) reads must therefore be added under index 1.
    UserPartyDeckList::shared()->addObject(deck, partyIndex);
}

void addPetRow(int petID) {
    auto* pet = new PetMst();
    pet->setPetId(petID);
    PetMstList::shared()->addObject(petID, pet);
}

class PlayerSideEntries : public PlayerSide {
protected:
    // The mission's deck kind and number for party 0; the party kind.
    static void missionDeck() {
        UserMissionInfo* mission = UserMissionInfo::shared();
        mission->setMissionParam(2, kDeckKind);
        // The second argument counts parties from 1, so this is the deck number of party 0. Kind,
        // number and index must all agree with an addDeck call for entry to find its members.
        mission->setDeckNo(kDeckNo, 1);
        mission->setDeckType(kPartyKind);
    }
};

TEST_F(PlayerSideEntries, ASummonerTakesTheSkillsOfTheArmsItWieldsForThePartyKind) {
    // Each case leaves one link of summoner entry -> arms -> equipment out.
    enum Missing { NONE, ENTRY, USER_ARMS, EQUIP, EQUIP_OF_TYPE_1 };
    // The whole chain runs from the summoner's entry for party kind 2 to arms "a1" and on to its
    // equipment "700,701". A break at any link gives an empty skill list, while the summoner
    // itself still joins.
    struct Case {
        const char* what;
        Missing missing;
        std::vector<int> skills;
    } cases[] = {
        {"the whole chain", NONE, {700, 701}},
        {"no summoner entry of the party kind", ENTRY, {}},
        {"the wielded arms not owned", USER_ARMS, {}},
        {"no equipment record", EQUIP, {}},
        {"equipment of function type 2 only", EQUIP_OF_TYPE_1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The links are added to shared lists, so whatever an earlier case put there has to go
        // before a case can leave one out. The unit row from SetUp is added again for the same
        // reason.
        tv2test::GameWorld::reset();
        addUnit(kUnit);
        missionDeck();
        tv2test::addArmsRow({kArms, 1, 1, 0, {}, {}, {}, {}});
        // The summoner's record comes from the arms of the screen's kind,
        // whose equipment is not the mission's.
        UserState::shared()->setFunctionType(1);
        tv2test::addUserArms("a0", kArms, 1);
        tv2test::addSummonerEntry(1, 1, "a0");
        // Arms "a0" are a decoy: they belong to kind 1 and carry skill 900. Reading the equipment
        // by the screen's kind would yield 900 in place of 700 and 701, or in place of the empty
        // list.
        tv2test::addSummonerEquip(1, "a0", "900");
        if (c.missing != USER_ARMS) tv2test::addUserArms("a1", kArms, 1);
        if (c.missing != ENTRY) tv2test::addSummonerEntry(kPartyKind, 1, "a1");
        // The last case gives the equipment function type 2 where the chain needs type 1, so a
        // record does exist for the arms but must not be used.
        if (c.missing != EQUIP) tv2test::addSummonerEquip(c.missing == EQUIP_OF_TYPE_1 ? 2 : 1, "a1", "700,701");
        addOwnUnit("u1", kUnit);
        // The summoner is listed first with display order 2, and the ordinary unit second with
        // order 0. This separates list place from position: the summoner is unit 0 of the party,
        // its leader, and stands at position 2.
        addDeck(kDeckKind, kDeckNo, 1, {{"-1", 2}, {"u1", 0}});
        HarnessWorld world(oneOnOne());
        auto party = engine::adoptRef(new PlayerParty());
        party->entry(0);
        ASSERT_EQ(party->getCount(), 2);
        auto* summoner = dynamic_cast<SummonerUnit*>(party->getPlayerUnit(0));
        ASSERT_NE(summoner, nullptr) << "user unit -1 is summoner 1";
        EXPECT_EQ(summoner->getArmsSkillIDList(), c.skills);
        EXPECT_EQ(summoner->getPartyPosition(), 2);
        EXPECT_TRUE(summoner->isLeader());
        EXPECT_EQ(dynamic_cast<SummonerUnit*>(party->getPlayerUnit(1)), nullptr);
    }
}

TEST_F(PlayerSideEntries, ASummonerBringsItsPetWhenThePetHasItsRow) {
    // Two things are needed together: a pet assigned to summoner 1 and a master row for that pet.
    // The last case has the row and a pet, but the pet belongs to summoner 2.
    struct Case {
        const char* what;
        bool petRow;
        bool ownPet;
        bool petOfOtherSummoner;
    } cases[] = {{"pet and row", true, true, false},
                 {"no row for the pet", false, true, false},
                 {"no pet", true, false, false},
                 {"only summoner 2 has a pet", true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tv2test::GameWorld::reset();
        missionDeck();
        tv2test::addArmsRow({kArms, 1, 1, 0, {}, {}, {}, {}});
        UserState::shared()->setFunctionType(1);
        tv2test::addUserArms("a0", kArms, 1);
        tv2test::addSummonerEntry(1, 1, "a0");
        if (c.petRow) addPetRow(kPet);
        // The arguments are the pet, its summoner and its level, so level 4 is what the summoner
        // must report.
        if (c.ownPet) tv2test::addUserPet(kPet, 1, 4);
        if (c.petOfOtherSummoner) tv2test::addUserPet(kPet, 2, 4);
        addDeck(kDeckKind, kDeckNo, 1, {{"-1", 0}});
        HarnessWorld world(oneOnOne());
        auto party = engine::adoptRef(new PlayerParty());
        party->entry(0);
        auto* summoner = dynamic_cast<SummonerUnit*>(party->getPlayerUnit(0));
        ASSERT_NE(summoner, nullptr);
        const bool withPet = c.petRow && c.ownPet;
        // When either part is missing the level is 0 as well. A pet without a master row does not
        // leave its level behind.
        EXPECT_EQ(summoner->getPetMst(), withPet ? PetMstList::shared()->getObject(kPet) : nullptr);
        EXPECT_EQ(summoner->getPetLevel(), withPet ? 4 : 0);
    }
}

TEST_F(PlayerSideEntries, AnotherPlayersSummonerSupportBringsItsNameSkillsAndPet) {
    missionDeck();
    addPetRow(kPet);
    // The deck has no members, so a unit found in the party afterwards can only be the support.
    addDeck(kDeckKind, kDeckNo, 1, {});
    auto support = engine::adoptRef(new ReinforcementInfo());
    // For a summoner the unit id field carries the id of its arms, and the user unit id "-1" marks
    // it as summoner 1.
    support->setUnitID(kArms);
    support->setUserUnitID("-1");
    support->setUserID("friend-1");
    support->setHandleName("Rika");
    support->setArmsSkillIDs({800, 801});
    support->setPetID(kPet);
    support->setPetLv(7);
    // Piece 1 (party 1) empty, piece 2 a support without a pet row.
    auto other = engine::adoptRef(new ReinforcementInfo());
    other->setUnitID(kArms);
    other->setUserUnitID("-2");
    // Pet 31 has no master row, so this support must join without a pet, although its record names
    // one with level 3.
    other->setPetID(kPet + 1);
    other->setPetLv(3);
    // The text is split at "|" and the piece number is the party number. Two bars in a row leave
    // piece 1 empty, so party 1 gets no support and stays without units.
    UserMissionInfo::shared()->setMissionText(2, support->getJson() + "||" + other->getJson());
    HarnessWorld world(oneOnOne());
    struct Case {
        int partyIndex;
        bool added;
        const char* name;
        const PetMst* pet;
    } cases[] = {{0, true, "Rika", PetMstList::shared()->getObject(kPet)},
                 {1, false, "", nullptr},
                 {2, true, "", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.partyIndex);
        // Deck number and deck are both stored under the party index plus 1. The deck is empty
        // again, which leaves the support as the sole possible unit.
        UserMissionInfo::shared()->setDeckNo(kDeckNo, c.partyIndex + 1);
        addDeck(kDeckKind, kDeckNo, c.partyIndex + 1, {});
        auto party = engine::adoptRef(new PlayerParty());
        party->entry(c.partyIndex);
        ASSERT_EQ(party->getCount(), c.added ? 1 : 0);
        if (!c.added) continue;
        auto* summoner = dynamic_cast<SummonerUnit*>(party->getPlayerUnit(0));
        ASSERT_NE(summoner, nullptr);
        // A support takes position 5, the last of the six, even when the positions before it are
        // free.
        EXPECT_EQ(summoner->getPartyPosition(), 5);
        EXPECT_EQ(summoner->getPetMst(), c.pet);
        if (c.pet) {
            EXPECT_EQ(summoner->getUnitName(), c.name);
            EXPECT_EQ(summoner->getArmsSkillIDList(), (std::vector<int>{800, 801}));
            EXPECT_EQ(summoner->getPetLevel(), 7);
        }
    }
}

TEST_F(PlayerSideEntries, AnAddedPartyTakesTheNextNumberAndItsDeckOfThePartyKind) {
    HarnessWorld world(oneOnOne());
    missionDeck();
    addOwnUnit("u1", kUnit);
    addOwnUnit("u2", kTranceUnit);
    // Deck 4 of the party kind; a deck of the entry kind under the same number
    // is not the one.
    addDeck(kPartyKind, 4, 1, {{"u1", 1}, {"missing", 2}, {"u2", 3}});
    // Both decks have number 4 and party index 1 and differ in kind alone. Picking this one would
    // give a party of just u2.
    addDeck(kDeckKind, 4, 1, {{"u2", 0}});
    PlayerPartyList* list = world.manager()->getPlayerPartyList();
    const int parties = list->getCount();
    auto* party = new PlayerParty();
    // entryAddParty comes before addBattleParty, as the party takes its number from the count of
    // parties already in the list. Were it added first, it would count itself.
    party->entryAddParty(4);
    list->addBattleParty(party);
    EXPECT_EQ(party->getpartyNum(), parties);
    ASSERT_EQ(idsOf(party), (std::vector<std::string>{"u1", "u2"})) << "a member without a unit is skipped";
    EXPECT_EQ(party->getPlayerUnit(0)->getPartyPosition(), 1);
    EXPECT_TRUE(party->getPlayerUnit(0)->isLeader());
    // The skipped member does not close the gap: u2 is unit 1 of the list but keeps its display
    // order 3 as its position.
    EXPECT_EQ(party->getPlayerUnit(1)->getPartyPosition(), 3);
    for (BattleUnit* unit : party->getBattleUnitList()) EXPECT_EQ(unit->getPartyNum(), parties);
}

TEST_F(PlayerSideEntries, AGuestPartyIsEveryRowOfItsMissionDeck) {
    addDeckRow(kNpcDeck, 0, kGuestUnit);
    addDeckRow(kNpcDeck, 4, kUnit);
    // A row of the neighbouring deck 5002 must stay out, so both parties below have two units and
    // not three.
    addDeckRow(kNpcDeck + 1, 1, kTranceUnit);
    {
        // Without a player list the guests are party 0.
        auto party = engine::adoptRef(new PlayerParty());
        // No world has been built yet, so there is no list to take a number from. The inner block
        // ends this party before the world comes into being.
        party->entryGuestParty(kNpcDeck);
        EXPECT_EQ(party->getpartyNum(), 0);
        EXPECT_EQ(party->getCount(), 2);
    }
    HarnessWorld world(oneOnOne());
    PlayerPartyList* list = world.manager()->getPlayerPartyList();
    const int parties = list->getCount();
    auto* party = new PlayerParty();
    // As with an added party, the number is taken before the party enters the list and is also
    // given to each of its units.
    party->entryGuestParty(kNpcDeck);
    list->addBattleParty(party);
    EXPECT_EQ(party->getpartyNum(), parties);
    ASSERT_EQ(party->getCount(), 2);
    std::vector<std::string> guests;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        guests.push_back(unit->getGuestID());
        EXPECT_EQ(unit->getPartyNum(), parties);
        EXPECT_FALSE(dynamic_cast<PlayerUnit*>(unit)->isFriend());
    }
    EXPECT_EQ(guests, (std::vector<std::string>{"0_10250", "4_10010"}));
}

TEST_F(PlayerSideEntries, TheArenaDeckIsTheRunsOwnDeckPlacedOrKeptWhereItStood) {
    // battleCnt tells the decks apart: 0 is the run's own and 1 or above a rival's. The user unit
    // id is made from the position, so "a3" stands at position 3.
    auto addArenaUnit = [](int battleCnt, int position, int unitID, int role) {
        auto* record = new UserArenaBattleUnitInfo();
        record->battleCnt = battleCnt;
        record->position = position;
        record->unitID = unitID;
        record->role = role;
        record->lv = 1;
        record->userUnitID = "a" + std::to_string(position);
        UserArenaBattleUnitInfoList::shared()->addObject(record);
    };
    addArenaUnit(0, 3, kUnit, 1);
    addArenaUnit(1, 2, kGuestUnit, 0);  // the rival's deck of battle 1
    addArenaUnit(0, 1, kTranceUnit, 0);
    HarnessWorld world(oneOnOne());
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        auto party = engine::adoptRef(new PlayerParty());
        party->entryArena(keep);
        // The units keep the order of their records and are not sorted by position, and the
        // rival's record between them is left out. The leader is the unit with role 0, here the
        // second in the list.
        ASSERT_EQ(idsOf(party.get()), (std::vector<std::string>{"a3", "a1"}));
        PlayerUnit* unit = party->getPlayerUnit(0);
        EXPECT_EQ(unit->getUnitID(), kUnit);
        EXPECT_EQ(unit->getPartyPosition(), 3);
        EXPECT_EQ(unit->getBasePartyPosition(), 3);
        EXPECT_EQ(unit->getPartyNum(), 0);
        EXPECT_TRUE(party->getPlayerUnit(1)->isLeader()) << "role 0";
        // Placed on its rectangle, or left where a resumed battle puts it.
        const engine::Rect r = party->getUnitRect(3);
        // Without keep the unit is placed at the horizontal middle of the rectangle for position
        // 3. With keep the x value stays at its initial 0, ready for a resumed battle to fill in.
        EXPECT_FLOAT_EQ(unit->getDefaultX(), keep ? 0.0f : r.origin.x + r.size.width / 2);
    }
}

TEST_F(PlayerSideEntries, TheTurnStartEnablesEveryCarriedBoxAndClearsTheTurnCounters) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 1);
    // A second enemy party: boxes in every enemy party count.
    EnemyPartyList* enemies = world.manager()->getEnemyPartyList();
    auto* second = new HarnessParty(2);
    auto* carrier = new PlayerUnit();
    second->addBattleUnit(carrier);
    // The party holds the carrier from here on, so the plain pointer remains usable below while
    // the party is in the enemy list.
    carrier->release();
    enemies->addBattleParty(second);
    auto first = engine::adoptRef(new BattleTreasure());
    auto other = engine::adoptRef(new BattleTreasure());
    enemies->getBattleParty(0)->getBattleUnit(0)->setBattleTreasure(first.get());
    carrier->setBattleTreasure(other.get());
    auto loose = engine::adoptRef(new BattleTreasure());  // carried by no one
    BattleLog* log = BattleLog::shared();
    log->clear();
    // The counters get values other than 0 before the turn starts, so that the zeros checked below
    // show a reset and not a counter that was never used.
    log->incTurnSparkUpDamage(300);
    log->incTurnStrongElemDamage(40);
    party->sparkLog();
    party->initTurnChild();
    EXPECT_TRUE(first->isDropFlg());
    EXPECT_TRUE(other->isDropFlg());
    EXPECT_FALSE(loose->isDropFlg());
    EXPECT_EQ(log->getTurnSparkCnt(), 0);
    EXPECT_EQ(log->getTurnSparkUpDamage(), 0);
    EXPECT_EQ(log->getTurnStrongElemDamage(), 0);
    // The party keeps a spark count for the turn besides the one in the log, and the start of the
    // turn has to clear both.
    EXPECT_EQ(party->getTurnSparkCnt(), 0);
    EXPECT_EQ(log->getSparkCnt(), 1) << "the battle's count stays";
}

TEST_F(PlayerSideEntries, AUniqueUsedThisTurnEndsTheIntervalWhenAsked) {
    HarnessWorld world(oneOnOne());
    PlayerParty* party = playerPartyIn(world, 2);
    // The flag counts only when isTurnInterval is called with true. Called with false, the same
    // party is still within its interval.
    party->getPlayerUnit(1)->setUniqueUseTurnFlg(true);
    EXPECT_FALSE(party->isTurnInterval(true));
    EXPECT_TRUE(party->isTurnInterval(false));
    // HP 0 takes the unit out of the question although its flag is still set, so the interval is
    // open again.
    party->getPlayerUnit(1)->setHp(0);
    EXPECT_TRUE(party->isTurnInterval(true)) << "a unit unable to act does not count";
}

}  // namespace

namespace {

class PlayerSidePanels : public PlayerSide {};

TEST_F(PlayerSidePanels, EmptyPanelsEverywhereAndOnlyTheFirstPlayerPartyShown) {
    for (bool allied : {false, true}) {
        SCOPED_TRACE(allied);
        HarnessWorld world(oneOnOne());
        PlayerPartyList* list = world.manager()->getPlayerPartyList();
        list->replaceBattleParty(0, partyOf(1));
        list->addBattleParty(partyOf(2));
        // Panels are made for both parties while neither is yet an alliance party. What is shown
        // is settled afterwards by createNothingPanel.
        for (int i = 0; i < list->getCount(); ++i) list->getPlayerParty(i)->createPanelManager(nullptr);
        // The alliance flag must change before createNothingPanel runs, since that call decides by
        // it whether the first party's panels are visible.
        if (allied) list->getBattleParty(0)->changeUnitAllianceFlg(true);
        EXPECT_EQ(list->getBattleParty(0)->isAllianceParty(), allied);
        list->createNothingPanel();
        PlayerPanelManager* first = list->getPlayerParty(0)->getPanelManager();
        PlayerPanelManager* second = list->getPlayerParty(1)->getPanelManager();
        int empty = 0;
        for (int position = 0; position < 6; ++position) {
            PlayerPanel* panel = first->getPanelAt(position);
            ASSERT_NE(panel, nullptr) << position;
            empty += panel->getDrawUnit() == nullptr;
            EXPECT_EQ(panel->isPanelVisible(), !allied) << "an alliance party stays out of sight";
            EXPECT_FALSE(second->getPanelAt(position)->isPanelVisible()) << position;
        }
        // The first party has one unit for six positions, which leaves 6 - 1 = 5 panels without
        // one. The number is the same for an alliance party: its panels exist and are merely
        // hidden.
        EXPECT_EQ(empty, 5) << "the free positions of the first party";
    }
}

}  // namespace

namespace {

TEST_F(PlayerSideEntries, GuestsOfALaterPartyCarryThatPartysNumber) {
    // A unit's touch tag counts its party number: a guest numbered 0 in party 1
    // would share party 0's tags.
    HarnessWorld world(oneOnOne());
    missionDeck();
    auto* terms = new MissionTermsMst();
    terms->setMissionID(77);
    terms->setDeckID(900);
    MissionTermsMstList::shared()->addObject(77, terms);
    addDeckRow(900, 4, kGuestUnit);
    addDeckRow(900, 5, kUnit);
    UserMissionInfo::shared()->setMissionID(77);
    addOwnUnit("u1", kUnit);
    // The deck is put together by hand because addDeck fills in user unit ids, while the second
    // member here is named by a guest id instead.
    auto* deck = new UserPartyDeck();
    deck->setFunctionType(kDeckKind);
    deck->setDeckNo(kDeckNo);
    auto* own = new UserPartyInfo();
    own->setUserUnitID("u1");
    own->setDispOrder(0);
    deck->addObject(own);
    auto* guest = new UserPartyInfo();
    guest->setGuestID(std::to_string(kGuestUnit));
    // The display order doubles as the position to search in the mission's guest deck. It must be
    // 4, as the row for unit 10250 stands there.
    guest->setDispOrder(4);
    deck->addObject(guest);
    // Index 2 belongs to party 1, the one that entry(1) sets up below, and the deck number is
    // stored under the same index.
    UserPartyDeckList::shared()->addObject(deck, 2);
    UserMissionInfo::shared()->setDeckNo(kDeckNo, 2);
    // Party 1's support is an NPC.
    auto support = engine::adoptRef(new ReinforcementInfo());
    support->setUnitID(kUnit);
    support->setUserUnitID("N_3");
    // The leading bar leaves piece 0 empty, so the support falls to party 1.
    UserMissionInfo::shared()->setMissionText(2, "|" + support->getJson());

    auto party = engine::adoptRef(new PlayerParty());
    party->entry(1);
    EXPECT_EQ(party->getpartyNum(), 1);
    std::vector<std::string> named;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        // A guest is listed by its guest id and an own unit by its user unit id, so one list shows
        // who joined, in what order and by which way.
        named.push_back(unit->getGuestID().empty() ? unit->getUserUnitID() : unit->getGuestID());
        EXPECT_EQ(unit->getPartyNum(), 1) << named.back();
    }
    // The own unit comes first, then the guest from position 4, then the support at position 5.
    // The support too carries a guest id made of position and unit, "5_10010", and not the "N_3"
    // of its record.
    EXPECT_EQ(named, (std::vector<std::string>{"u1", "4_10250", "5_10010"}));
    EXPECT_TRUE(party->getPlayerUnit(2)->isFriend()) << "the NPC support";
}

}  // namespace
