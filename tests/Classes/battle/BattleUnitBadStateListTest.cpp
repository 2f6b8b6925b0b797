// Bad states: laying and their defaults, turns, turn-end HP loss, locks and
// seals, damage changes, element accumulation, icons and the suspend text.
#include <gtest/gtest.h>

#include <string>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/view/BattleUtils.h"
#include "rules/GameUtils.h"

namespace {

class BattleUnitBadStateListTest : public tv2test::GameTestFixture {};

// A living unit of 5000 HP.
struct Living : NumbersUnit {
    // HP is set because a unit without any counts as fallen and refuses bad states. With 5000 as
    // the base, each percent of a turn-end loss is worth 50 HP.
    explicit Living(int type = BattleUnit::TYPE_ENEMY, int element = 0) : NumbersUnit(type, 100, 100, element) {
        setBaseHp(5000);
        setHpRaw(5000);
    }
};

// Returns void because the fatal gtest checks need it. A failed check leaves this helper but not
// the test that called it. The update is what makes the new state count in queries such as exist
// and getTurnDecHp; set alone just puts it in the list.
void lay(BattleUnit& u, int id, float turns, const std::string& params) {
    ASSERT_TRUE(u.getBadStateList().set(id, 0, turns, params)) << id;
    u.getBadStateList().update();
}

}  // namespace

TEST_F(BattleUnitBadStateListTest, PoisonTakesItsStrongestPartsAtTurnEnd) {
    Living u;
    lay(u, BattleUnitBadStateList::POISON, 2, "10:100");
    // The text holds a percentage of the HP and a fixed amount: 10 % of 5000 is 500, plus 100.
    EXPECT_EQ(u.getBadStateList().getTurnDecHp(BattleUnitBadStateList::POISON), 600);
    lay(u, BattleUnitBadStateList::POISON, 2, "20:50");
    // The parts are picked one by one, not as a pair: 20 % from the second poison is 1000, and the
    // 100 comes from the first. Taking the second poison whole would give 1050, and adding both up
    // 1650.
    EXPECT_EQ(u.getBadStateList().getTurnDecHp(BattleUnitBadStateList::POISON), 1100) << "20 % and 100";
    EXPECT_EQ(u.getBadStateList().getTurnDecHp(BattleUnitBadStateList::PARALYSIS), 0);
    lay(u, BattleUnitBadStateList::FLAMEGRILLED, 2, "");
    EXPECT_EQ(u.getBadStateList().getTurnDecHp(BattleUnitBadStateList::FLAMEGRILLED), 250) << "5 % by default";
}

TEST_F(BattleUnitBadStateListTest, DefaultsByIdAndSide) {
    // State 7 shows that the side matters: one turn on an enemy, three on a player. Id 25 has no
    // defaults, yet it is accepted, with 0 turns and six zeros.
    struct Case {
        int type;
        int id;
        int turns;
        const char* params;
    } cases[] = {
        {BattleUnit::TYPE_ENEMY, 1, 2, "10,100,0,0,0,0"}, {BattleUnit::TYPE_ENEMY, 7, 1, "0,0,0,0,0,0"},
        {BattleUnit::TYPE_ENEMY, 15, 2, "1,1,0,0,0,0"},   {BattleUnit::TYPE_PLAYER, 7, 3, "0,0,0,0,0,0"},
        {BattleUnit::TYPE_PLAYER, 19, 3, "5,5,5,0,0,0"},  {BattleUnit::TYPE_ENEMY, 25, 0, "0,0,0,0,0,0"},
    };
    for (const Case& c : cases) {
        Living u(c.type);
        ASSERT_TRUE(u.getBadStateList().set(c.id, 0, BattleUnitBadStateList::DEFAULT_TURN, ""));
        // Read straight after set, without an update: the entry and its filled-in defaults are
        // already in the list.
        const BattleUnitBadState* s = u.getBadStateList().getObject(0);
        EXPECT_FLOAT_EQ(s->getRestTurn(), static_cast<float>(c.turns)) << c.id;
        EXPECT_EQ(s->getParamStr(), c.params) << c.id;
    }
}

TEST_F(BattleUnitBadStateListTest, APlayersDefaultStateLastsSixCalls) {
    Living u(BattleUnit::TYPE_PLAYER);
    lay(u, BattleUnitBadStateList::CURSE, BattleUnitBadStateList::DEFAULT_TURN, "");
    int calls = 0;
    // Each call takes half a turn, so the six calls expected are three turns. The limit of 20 ends
    // the loop if the state does not run out.
    while (u.getBadStateList().isBadState() && calls < 20) {
        u.getBadStateList().decTurn();
        ++calls;
    }
    EXPECT_EQ(calls, 6);
}

TEST_F(BattleUnitBadStateListTest, WhileASummonstieLastsOnlyItCountsDown) {
    Living u;
    lay(u, BattleUnitBadStateList::PARALYSIS, 1, "");
    lay(u, BattleUnitBadStateList::SUMMONSTIE, 1, "");
    BattleUnitBadStateList& list = u.getBadStateList();
    // Two calls use up the one turn of the tie. Paralysis still has its full turn afterwards, so
    // it lost nothing even on the call that ended the tie, and it then needs two calls of its own.
    list.decTurn();
    list.decTurn();
    EXPECT_FALSE(list.exist(BattleUnitBadStateList::SUMMONSTIE));
    EXPECT_TRUE(list.exist(BattleUnitBadStateList::PARALYSIS)) << "held while tied";
    EXPECT_FLOAT_EQ(list.getEvaluation(BattleUnitBadStateList::PARALYSIS)->getRestTurn(), 1);
    list.decTurn();
    list.decTurn();
    EXPECT_FALSE(list.exist(BattleUnitBadStateList::PARALYSIS));
}

TEST_F(BattleUnitBadStateListTest, LocksAndSeals) {
    // Each column is the answer of one query. State 15 depends on its parameters: the first two
    // numbers lock the first two skill checks, the third the XQB check. The same state can
    // therefore lock quite different things, while 14 answers true to all five.
    struct Case {
        int id;
        const char* params;
        bool incapacitated, qb, sqb, xqb, gauge;
    } cases[] = {
        {7, "", true, false, false, true, false},
        {8, "", false, true, true, false, true},
        {12, "", false, false, false, false, true},
        {13, "", false, false, false, true, false},
        {14, "", true, true, true, true, true},
        {15, "1:1:0:0:0", false, true, true, false, false},
        {15, "0:0:1:1:1", false, false, false, true, false},
    };
    for (const Case& c : cases) {
        Living u;
        lay(u, c.id, 2, c.params);
        const BattleUnitBadStateList& l = u.getBadStateList();
        EXPECT_EQ(l.isIncapacitatedEnable(), c.incapacitated) << c.id;
        EXPECT_EQ(l.noUseSkillCheck(1, 0, 0), c.qb) << c.id << c.params;
        EXPECT_EQ(l.noUseSkillCheck(0, 1, 0), c.sqb) << c.id << c.params;
        EXPECT_EQ(l.noUseXQBCheck(), c.xqb) << c.id << c.params;
        EXPECT_EQ(l.noIncSkillGageCheck(), c.gauge) << c.id;
    }
    Living u;
    // The last two numbers of state 15 cover the unique skill and the LS, which the table above
    // does not ask about.
    lay(u, 15, 2, "0:0:0:1:1");
    EXPECT_TRUE(u.getBadStateList().noUseUniqeSkillCheck());
    EXPECT_TRUE(u.isBadStateLSInvalid());
    lay(u, 11, 2, "");
    EXPECT_EQ(u.getBadStateList().incSkillGageCorrection(100, false), 70) << "fear takes 30 %";
    // With the flag set, the loss through fear is passed over and the full 100 comes in.
    EXPECT_EQ(u.getBadStateList().incSkillGageCorrection(100, true), 100);
}

TEST_F(BattleUnitBadStateListTest, DamageDealtAndTaken) {
    // Each state moves one of the four numbers and leaves the other three at 1000. States 2 and 4
    // cut the damage dealt by 15 %, 3 and 5 raise the damage taken by 15 %; 18, 17, 16 and 19 do
    // the same by 5 %.
    struct Case {
        int id;
        const char* params;
        int actPhysical, actMagic, defPhysical, defMagic;
    } cases[] = {
        {2, "", 850, 1000, 1000, 1000},  {4, "", 1000, 850, 1000, 1000}, {3, "", 1000, 1000, 1150, 1000},
        {5, "", 1000, 1000, 1000, 1150}, {18, "", 950, 1000, 1000, 1000}, {17, "", 1000, 950, 1000, 1000},
        {16, "", 1000, 1000, 1050, 1000}, {19, "", 1000, 1000, 1000, 1050},
    };
    for (const Case& c : cases) {
        Living u;
        lay(u, c.id, 2, c.params);
        const BattleUnitBadStateList& l = u.getBadStateList();
        EXPECT_EQ(l.baseDamageActCorrection(1000, true), c.actPhysical) << c.id;
        EXPECT_EQ(l.baseDamageActCorrection(1000, false), c.actMagic) << c.id;
        EXPECT_EQ(l.baseDamageDefCorrection(1000, true), c.defPhysical) << c.id;
        EXPECT_EQ(l.baseDamageDefCorrection(1000, false), c.defMagic) << c.id;
        EXPECT_EQ(l.baseDamageActCorrection(0, true), 0);
    }
}

TEST_F(BattleUnitBadStateListTest, LayingIsRefusedOnTheFallenAndTiesNoSummoner) {
    // No HP is set here, unlike in Living, so the unit counts as fallen and set returns false.
    NumbersUnit dead(BattleUnit::TYPE_ENEMY, 100, 100);
    EXPECT_FALSE(dead.getBadStateList().set(1, 0, 2, ""));
    Living summoner;
    summoner.setSummonerFlg(true);
    EXPECT_FALSE(summoner.getBadStateList().set(BattleUnitBadStateList::SUMMONSTIE, 0, 2, ""));
    EXPECT_TRUE(summoner.getBadStateList().set(BattleUnitBadStateList::POISON, 0, 2, ""));
}

TEST_F(BattleUnitBadStateListTest, AnIdOutsideTheTableHasNoIconDefaultOrEffect) {
    for (int id : {0, -3, 20, 99}) {
        EXPECT_EQ(BattleUtils::getBadStateIcon(id), nullptr) << id;
        EXPECT_EQ(BattleUnitBadStateList::getDefaultParam(id), "") << id;
        Living u;
        EXPECT_EQ(u.getBadStateList().getDefaultTurn(id), 0) << id;
        // The suspend text is the way in for such an id here. The state is kept in the list, so
        // every later question about it must cope with an id that has no row in the table.
        u.getBadStateList().parseSuspendStr(&u, std::to_string(id) + ":2:0:5,5:");
        u.getBadStateList().update();
        BattleUnitBadState* s = u.getBadStateList().getObject(0);
        ASSERT_NE(s, nullptr) << id;
        EXPECT_EQ(s->getIcon(), nullptr) << id;
        EXPECT_GE(s->getIconIndex(), 0) << id << ": never a negative cell";
        EXPECT_EQ(s->getDesc(), "") << id;
        EXPECT_EQ(s->getEvaluation(), 0) << id;
        EXPECT_EQ(u.getBadStateList().getTurnDecHp(id), 0) << id;
        EXPECT_FALSE(u.getBadStateList().isIncapacitatedEnable()) << id;
    }
    engine::Rect cell;
    EXPECT_FALSE(BattleUtils::getStateIconRect(-1, 340, cell));
    // With a width of 340 and cells of 34 there are ten to a row, so index 12 is the third cell of
    // the second row: x is 2 * 34 = 68 and y is 1 * 34 = 34.
    ASSERT_TRUE(BattleUtils::getStateIconRect(12, 340, cell));
    EXPECT_EQ(cell.origin.x, 68);
    EXPECT_EQ(cell.origin.y, 34);
}

TEST_F(BattleUnitBadStateListTest, SuspendTextRoundTripsAndShortRecordsAreSkipped) {
    Living u;
    lay(u, BattleUnitBadStateList::POISON, 2, "");
    // The record starts with the id and the turns left and carries the parameters as its fourth
    // field. They are written out in full, six numbers with the defaults filled in, so reading
    // them back does not depend on the default table. Records are joined by #.
    EXPECT_EQ(u.getBadStateList().getSuspendStr(), "1:2:0:10,100,0,0,0,0:");
    lay(u, BattleUnitBadStateList::OBLIVION, 1.5f, "");
    const std::string text = u.getBadStateList().getSuspendStr();
    EXPECT_EQ(text, "1:2:0:10,100,0,0,0,0:#15:1.5:0:1,1,0,0,0,0:");
    Living back;
    back.getBadStateList().parseSuspendStr(&back, text);
    back.getBadStateList().update();
    EXPECT_EQ(back.getBadStateList().getSuspendStr(), text);
    EXPECT_TRUE(back.getBadStateList().isOblivionSQB());
    // A record needs its fourth field, so the first two texts give nothing, and in the third the
    // short record is dropped while the complete one stays. In the last, all fields are there but
    // unreadable: they become 0, and the two parameters are filled up to six.
    struct Case {
        const char* text;
        const char* rewritten;
    } cases[] = {
        {"1:2:0:", ""},
        {"1:2", ""},
        {"1:2:0:10,100,0,0,0,0:#7:1", "1:2:0:10,100,0,0,0,0:"},
        {"x:y:z:a,b:", "0:0:0:0,0,0,0,0,0:"},
    };
    for (const Case& c : cases) {
        Living v;
        v.getBadStateList().parseSuspendStr(&v, c.text);
        EXPECT_EQ(v.getBadStateList().getSuspendStr(), c.rewritten) << c.text;
    }
}

TEST_F(BattleUnitBadStateListTest, AccumulationLaysTheElementStateAndRaisesTheLimit) {
    // A fixed seed keeps any draw made on the way the same from run to run.
    GameUtils::initBattleRandom(5);
    Living attacker(BattleUnit::TYPE_PLAYER, 2);
    Living target(BattleUnit::TYPE_ENEMY, 1);  // water is strong against fire
    int limit = 0;
    for (int hit = 0; hit < 9; ++hit) EXPECT_EQ(attacker.accumuElementInc(2, &attacker, &target), 0) << hit;
    EXPECT_EQ(target.getBadStateList().getAccumuElement(2), 900);
    // Each hit adds 100. The tenth brings 900 to 1000, which lays the state, empties the counter
    // and returns the raised limit of 1500; the nine before returned 0.
    limit = attacker.accumuElementInc(2, &attacker, &target);
    EXPECT_EQ(limit, 1500);
    target.getBadStateList().update();
    EXPECT_TRUE(target.getBadStateList().exist(BattleUnitBadStateList::FROSTBITE));
    EXPECT_EQ(target.getBadStateList().getAccumuElement(2), 0);
    // Far more raises than needed, to show that the limit stops at 5000.
    for (int i = 0; i < 20; ++i) target.getBadStateList().accumuElementLimitUp(2);
    EXPECT_EQ(target.getBadStateList().getAccumuElementLimit(2), 5000);
    // Not strong against the target: nothing accumulates.
    Living fire(BattleUnit::TYPE_PLAYER, 1);
    Living tree(BattleUnit::TYPE_ENEMY, 3);
    attacker.accumuElementInc(2, &attacker, &tree);
    EXPECT_EQ(tree.getBadStateList().getAccumuElement(2), 0);
    fire.accumuElementInc(1, &fire, &tree);
    EXPECT_EQ(tree.getBadStateList().getAccumuElement(1), 100);
}
