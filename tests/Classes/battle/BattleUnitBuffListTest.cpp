// The buff list: adding, the evaluation list and its merging, turns, the
// suspend text and the corrections the unit's numbers read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleUnitBuffList.h"
#include "battle/DamageList.h"
#include "rules/GameUtils.h"

namespace {

class BattleUnitBuffListTest : public tv2test::GameTestFixture {};

// A skill buff for the unit, the list's evaluation rebuilt as its frame would.
BattleUnitBuff* give(BattleUnit& u, int kind, const std::string& params, float rest = -1, int slot = 0,
                     int type = BattleUnitBuff::TYPE_SKILL) {
    // Returns what set returned, so a refused buff comes back as nullptr. The first -1 binds the
    // buff to no element, and a rest of -1 means it does not run out.
    BattleUnitBuff* b = u.getBuffList().set(kind, nullptr, type, -1, params, rest, 0, slot);
    u.getBuffList().update();
    return b;
}

// Reads the values the evaluation settled on for the buff, which can differ from the text it was
// added with.
std::vector<float> merged(const BattleUnitBuff* b) {
    std::vector<float> out;
    for (int i = 0; i < b->getBastParamCount(); ++i) out.push_back(b->getBastParam(i));
    return out;
}

}  // namespace

TEST_F(BattleUnitBuffListTest, OneSlotMergesToItsStrongestValues) {
    // The values are compared position by position. For kind 98 the result takes -20 and 3 from
    // the second buff and 50 from the first, so it equals neither of the two.
    struct Case {
        int kind;
        const char* first;
        const char* second;
        std::vector<float> expected;
    } cases[] = {
        {1, "20", "30", {30}},                       // raises: the larger
        {2, "-20", "-30", {-30}},                    // a debuff: the smaller
        {98, "-10,50,2", "-20,30,3", {-20, 50, 3}},  // value the smaller, chance and turns the larger
        {7, "5", "5", {5}},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
        give(u, c.kind, c.first);
        give(u, c.kind, c.second);
        // Merging touches the evaluation list alone. Both buffs stay in the list, each with its
        // own time, so the weaker one can still count after the stronger has ended.
        EXPECT_EQ(u.getBuffList().getCount(), 2) << c.kind;
        const std::vector<BattleUnitBuff*> effective = u.getBuffList().getEvaluationList();
        ASSERT_EQ(effective.size(), 1u) << c.kind << ": one effective buff per kind and slot";
        EXPECT_EQ(merged(effective[0]), c.expected) << c.kind;
    }
}

TEST_F(BattleUnitBuffListTest, SlotsAndKindsAddUp) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    give(u, 1, "20");
    give(u, 1, "30");
    EXPECT_EQ(u.getBuffList().calcBuffAtkCorrection(0), 30);
    give(u, 117, "10");
    EXPECT_EQ(u.getBuffList().calcBuffAtkCorrection(0), 40) << "another kind adds";
    give(u, 1, "15", -1, BattleUnitBuff::DUPLICATION_XQB);
    // The second buff of kind 1 adds its 15 because it sits in another slot; in slot 0 it would
    // have been merged into the 30. The sum of 55 % then makes 1550 of an attack of 1000.
    EXPECT_EQ(u.getBuffList().calcBuffAtkCorrection(0), 55) << "another slot adds";
    EXPECT_EQ(u.getTotalAtk(), 1550);
}

TEST_F(BattleUnitBuffListTest, ADisplayEntryIsRefusedWhileItsKindIsEffective) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    EXPECT_NE(give(u, 5, "10", -1, 4, BattleUnitBuff::TYPE_DISPLAY), nullptr) << "no buff of the kind yet";
    EXPECT_NE(give(u, 1, "10"), nullptr);
    // Refused although the slots differ, 4 here against 0 for the real buff: the kind alone
    // decides.
    EXPECT_EQ(give(u, 1, "10", -1, 4, BattleUnitBuff::TYPE_DISPLAY), nullptr);
    EXPECT_EQ(u.getBuffList().getCount(), 2);
    // A real buff wins its slot over the display entry.
    give(u, 5, "3", -1, 4);
    ASSERT_EQ(u.getBuffList().getEvaluationList(5).size(), 1u);
    EXPECT_EQ(u.getBuffList().getEvaluationList(5)[0]->getType(), BattleUnitBuff::TYPE_SKILL);
    // At this point the list holds three entries: the display entry of kind 5 and the real buffs
    // of kinds 1 and 5. The display entry goes and the two real ones stay.
    u.getBuffList().removeDispObjects();
    EXPECT_EQ(u.getBuffList().getCount(), 2);
}

TEST_F(BattleUnitBuffListTest, RefusedBuffsChangeNothing) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100, 2);
    // The fourth argument is the element the buff is bound to. The unit has element 2, so 3 is
    // refused here and 2 accepted below.
    EXPECT_EQ(u.getBuffList().set(13, nullptr, 1, 3, "10", 2, 0), nullptr) << "bound to another element";
    EXPECT_NE(u.getBuffList().set(13, nullptr, 1, 2, "10", 2, 0), nullptr);
    u.setBuffGrantInvalid(true);
    EXPECT_EQ(u.getBuffList().set(1, nullptr, 1, -1, "10", 2, 0), nullptr);
    EXPECT_EQ(u.getBuffList().getCount(), 1);
    // A list without a unit must refuse the buff too, not reach through the null owner.
    BattleUnitBuffList orphan(nullptr);
    EXPECT_EQ(orphan.set(1, nullptr, 1, -1, "10", 2, 0), nullptr);
}

TEST_F(BattleUnitBuffListTest, RestTurnsCountDownByHalves) {
    // Each call takes 0.5. From 2.5 the buff is still there at 2, 1.5, 1 and 0.5, which makes four
    // calls, and the fifth removes it. From 0.5 the first call already ends it. The 50 for -1 is
    // merely the limit of the loop, as such a buff does not end.
    struct Case {
        float rest;
        int callsAlive;
    } cases[] = {{1, 1}, {2.5f, 4}, {0.5f, 0}, {-1, 50}};
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
        give(u, 1, "10", c.rest);
        int calls = 0;
        while (calls < 50 && u.getBuffList().getCount() > 0) {
            u.getBuffList().decTurn();
            if (u.getBuffList().getCount() > 0) ++calls;
        }
        EXPECT_EQ(calls, c.callsAlive) << c.rest;
    }
}

TEST_F(BattleUnitBuffListTest, ASummonstieHoldsEveryBuffsTime) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    // Without HP the unit would count as fallen and the bad state below would be refused.
    u.setHpRaw(1000);
    give(u, 1, "10", 1);
    ASSERT_TRUE(u.setBadStateList(BattleUnitBadStateList::SUMMONSTIE, 5, ""));
    u.getBadStateList().update();
    // Two calls would be enough to end a buff with one turn left, so surviving four shows that the
    // time stands still. The tie itself does not run down here, since its own list gets no
    // decTurn.
    for (int i = 0; i < 4; ++i) u.getBuffList().decTurn();
    EXPECT_EQ(u.getBuffList().getCount(), 1);
    u.getBadStateList().clear(BattleUnitBadStateList::SUMMONSTIE);
    // The cleared state stops counting after its list has been updated, and from there the buff
    // needs its usual two calls.
    u.getBadStateList().update();
    u.getBuffList().decTurn();
    u.getBuffList().decTurn();
    EXPECT_EQ(u.getBuffList().getCount(), 0);
}

TEST_F(BattleUnitBuffListTest, PerTurnLimitStopsTheEventRecoveryUntilTheNextTurn) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    // Chance 100, 50 % of the damage, twice a turn.
    give(u, 124, "50,50,100,2");
    // Half of 200 is 100. The call itself uses up one of the two recoveries of the turn, so asking
    // twice is not the same as asking once.
    EXPECT_EQ(u.getBuffList().getDamageRecoverHpPer(200), 100);
    EXPECT_EQ(u.getBuffList().getDamageRecoverHpPer(200), 100);
    EXPECT_EQ(u.getBuffList().getDamageRecoverHpPer(200), 0) << "the limit is reached";
    // The start of the turn resets the counter, and the evaluation is then rebuilt, as the
    // recovery is read from the effective buffs.
    u.getBuffList().startTurn();
    u.getBuffList().updateEvaluationList();
    EXPECT_EQ(u.getBuffList().getDamageRecoverHpPer(200), 100);
}

TEST_F(BattleUnitBuffListTest, SuspendTextRoundTrips) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    give(u, 1, "30", 2.5f);
    EXPECT_EQ(u.getBuffList().getSuspendStr(), "1:1:-1:30:2.5:0:0:0:0:");
    BattleUnitBuff* second = give(u, 12, "", -1, 1, BattleUnitBuff::TYPE_PASSIVE);
    second->setPassiveType(5);
    second->setPassiveIndex(2);
    const std::string text = u.getBuffList().getSuspendStr();
    // The fields in order are the kind, type, element, parameters, turns left, a sixth field that
    // is 0 here, the slot, the passive type and the passive index. Empty parameters are written as
    // 0, which keeps the field from being blank.
    EXPECT_EQ(text, "1:1:-1:30:2.5:0:0:0:0:#12:3:-1:0:-1:0:1:5:2:");
    NumbersUnit back(BattleUnit::TYPE_ENEMY, 1000, 100);
    back.getBuffList().parseSuspendStr(&back, text);
    back.getBuffList().update();
    EXPECT_EQ(back.getBuffList().getSuspendStr(), text);
    EXPECT_EQ(back.getBuffList().calcBuffAtkCorrection(0), 30);
    // Parsing replaces the content of the list and does not add to it, so an empty text leaves no
    // buff.
    back.getBuffList().parseSuspendStr(&back, "");
    EXPECT_EQ(back.getBuffList().getCount(), 0);
}

TEST_F(BattleUnitBuffListTest, AShortSuspendRecordIsSkippedAndBadNumbersReadZero) {
    // Nine fields make a record; with eight it is skipped, and a short one after # does not harm
    // the one before it. Text where a number should be reads 0, and the buff is still kept, even
    // with kind 0 and no turns left.
    struct Case {
        const char* text;
        int count;
        const char* rewritten;
    } cases[] = {
        {"1:1:-1:30:2.5:0:0:0:", 0, ""},                                     // eight fields
        {"1:1", 0, ""},
        {"1:1:-1:30:2.5:0:0:0:0:#3:1", 1, "1:1:-1:30:2.5:0:0:0:0:"},
        {"x:1:-1:30:y:0:0:0:0:", 1, "0:1:-1:30:0:0:0:0:0:"},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
        u.getBuffList().parseSuspendStr(&u, c.text);
        EXPECT_EQ(u.getBuffList().getCount(), c.count) << c.text;
        EXPECT_EQ(u.getBuffList().getSuspendStr(), c.rewritten) << c.text;
    }
}

TEST_F(BattleUnitBuffListTest, SuccessiveAndAdditiveCorrections) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    give(u, 2, "-20");
    EXPECT_EQ(u.getBuffList().calcBuffAtkDownCorrection(1000), 800);
    give(u, 121, "-50");
    // Reductions follow one another: 1000 less 20 % is 800, and half of that is 400. Adding the
    // percentages first would take 70 % and leave 300.
    EXPECT_EQ(u.getBuffList().calcBuffAtkDownCorrection(1000), 400);
    EXPECT_EQ(u.getTotalAtk(), 400);
    NumbersUnit v(BattleUnit::TYPE_ENEMY, 1000, 100);
    give(v, 1, "30");
    give(v, 117, "20");
    // Raises of different kinds are added instead: 30 + 20 is 50, where one after the other would
    // give 56.
    EXPECT_EQ(v.getBuffList().calcBuffAtkCorrection(0), 50);
    EXPECT_EQ(v.getBuffList().getTurnDownSkillGage(), 0);
}

TEST_F(BattleUnitBuffListTest, DamageTakenByElementAndKind) {
    // Kind 21 lowers both parts, but just for hits of element 1. Kinds 50 and 51 ask for no
    // element and lower the physical and the magic part in turn.
    struct Case {
        int kind;
        const char* params;
        int element;
        float physical, magic;
    } cases[] = {
        {21, "40", 1, 60, 60},  // fire against a fire reduction
        {21, "40", 2, 100, 100},
        {50, "30", 0, 70, 100},
        {51, "30", 0, 100, 70},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
        give(u, c.kind, c.params);
        float p = 100, m = 100;
        u.getBuffList().calcDefDamageCorrection(c.element, p, m);
        EXPECT_FLOAT_EQ(p, c.physical) << c.kind << " " << c.element;
        EXPECT_FLOAT_EQ(m, c.magic) << c.kind << " " << c.element;
    }
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    give(u, 149, "100");
    give(u, 150, "100");
    float p = 500, m = 500;
    u.getBuffList().calcLimitlessDefDamageCorrection(0, p, m);
    // A reduction of 100 % would leave nothing of the 500, but each part is held at 1.
    EXPECT_FLOAT_EQ(p, 1);
    EXPECT_FLOAT_EQ(m, 1);
}

TEST_F(BattleUnitBuffListTest, ThroughTheHitTheDefenceFloorAndTheGuardCapHold) {
    // The hit is 1000 + 1000. Kind 50 at 100 % takes the physical part down to 500 and no further,
    // which leaves 1500. A plain guard halves the hit to 1000; with 100 from kind 112 it would
    // block everything, but the stop at 80 % lets 400 through. Kind 0 stands for no buff.
    struct Case {
        int kind;
        const char* params;
        bool guarding;
        int damage;
    } cases[] = {
        {0, "", false, 2000},
        {50, "100", false, 1500},   // the physical part only halves
        {112, "0,100", true, 400},  // the guard stops at 80 %
        {112, "0,0", true, 1000},
    };
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        a.setRates(100, 100);
        NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 10);
        if (c.kind) give(d, c.kind, c.params);
        d.setGuardFlg(c.guarding);
        a.setDamage(1, &a, &d, "0:100@100", DamageParam::create(1000, 1000), 1, false, 0, false, true, true, false,
                    false);
        ASSERT_EQ(DamageList::shared()->getCount(), 1) << c.kind;
        EXPECT_EQ(DamageList::shared()->getObject(0)->getDamage(), c.damage) << c.kind << " " << c.params;
    }
    DamageList::shared()->removeAllObjects();
}

TEST_F(BattleUnitBuffListTest, TheKindTableAndIcons) {
    // A category of 1 raises and 2 lowers, but the debuff answer is separate: kind 134 has
    // category 2 and is no debuff. Kind 13 has an icon when it is bound to an element and -1 when
    // it is not. Kinds 27 and 10000 have no row, so they read category 0 and no icon, yet set
    // accepts them.
    struct Case {
        int kind;
        int element;
        int category;
        int icon;
        bool debuff;
    } cases[] = {
        {1, -1, 1, 0, false},   {2, -1, 2, 1, true},   {13, 1, 1, 12, false}, {20, 6, 2, 59, true},
        {13, -1, 1, -1, false}, {30, -1, 3, 66, false}, {134, -1, 2, 166, false}, {150, -1, 3, 86, false},
        {27, -1, 0, -1, false}, {10000, -1, 0, -1, false},
    };
    for (const Case& c : cases) {
        // The unit takes the element of the row, as a buff bound to another element would be
        // refused.
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100, c.element);
        BattleUnitBuff* b = u.getBuffList().set(c.kind, nullptr, 1, c.element, "10", -1, 0);
        ASSERT_NE(b, nullptr) << c.kind;
        u.getBuffList().update();
        EXPECT_EQ(b->getBuffCategory(), c.category) << c.kind;
        EXPECT_EQ(b->getIconIndex(), c.icon) << c.kind;
        EXPECT_EQ(b->isDebuff(), c.debuff) << c.kind;
        EXPECT_EQ(b->getDesc(), "") << "no description table loaded";
    }
    EXPECT_EQ(BattleUnitBuff::getTableIndex(27), 0);
    // Rows start at 0 and skip the gaps: 150 - 1 is 149, less the seven missing kinds gives 142.
    EXPECT_EQ(BattleUnitBuff::getTableIndex(150), 142);
    // A conversion counts as raising or lowering by its merged percentage.
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    EXPECT_EQ(give(u, 62, "1,-10")->getBuffCategory(), 2);
    EXPECT_EQ(give(u, 63, "1,10")->getBuffCategory(), 1);
    // A negative resistance shows no icon.
    EXPECT_EQ(give(u, 31, "-5")->getIconIndex(), -1);
}

// Each kind finds its own row: the kinds that exist take the rows in
// order, the gaps and every kind outside the table none.
TEST_F(BattleUnitBuffListTest, EveryKindFindsItsRow) {
    const std::set<int> gaps = {27, 28, 29, 49, 92, 93, 94};
    int row = 0;
    for (int kind = -3; kind <= 160; ++kind) {
        const bool exists = kind >= 1 && kind <= 150 && gaps.count(kind) == 0;
        // An index of 0 is both the row of kind 1 and the answer for a kind without a row, so this
        // check is needed to tell them apart.
        EXPECT_EQ(BattleUnitBuff::isKnownKind(kind), exists) << kind;
        EXPECT_EQ(BattleUnitBuff::getTableIndex(kind), exists ? row : 0) << kind;
        if (exists) ++row;
    }
    // 150 kinds less the seven gaps. The count rises with each kind that exists, so a shifted row
    // would already have failed inside the loop.
    EXPECT_EQ(row, 143);
    for (int kind : {1000, 32767, 70000, -70000}) EXPECT_FALSE(BattleUnitBuff::isKnownKind(kind)) << kind;
}

TEST_F(BattleUnitBuffListTest, ParametersAndTheirUpdate) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    // Colons and commas both separate. An empty entry is dropped and moves the later ones forward,
    // while an unreadable one keeps its place as 0: of "1,,x,4" remain 1, 0 and 4.
    struct Case {
        const char* text;
        std::vector<float> params;
    } cases[] = {{"1:2.5::3", {1, 2.5f, 3}}, {"1,,x,4", {1, 0, 4}}, {"", {}}, {"7", {7}}};
    for (const Case& c : cases) {
        BattleUnitBuff* b = give(u, 9, c.text);
        EXPECT_EQ(b->getParams(), c.params) << c.text;
        EXPECT_EQ(b->getParam(10), 0) << "past the end";
    }
    BattleUnitBuff* b = give(u, 11, "1:2.5:3");
    b->setParamUpdate(1, 8);
    // The text is written anew with commas, even though the buff was given with colons.
    EXPECT_EQ(b->getBaseParams(), "1,8,3");
    b->setParamUpdate(9, 8);
    EXPECT_EQ(b->getBaseParams(), "1,8,3") << "an index past the end changes nothing";
}

TEST_F(BattleUnitBuffListTest, TheElementBarrierIsFoundAndItsEntriesAreRewrittenOrRemoved) {
    NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
    // Five numbers shaped like those of a barrier, but under kind 9: the barrier is recognised by
    // its kind and not by its parameters.
    BattleUnitBuff* other = give(u, 9, "1,2,300,4,5");
    EXPECT_FALSE(u.getBuffList().isElemBarrier());
    EXPECT_EQ(u.getElemBarrierElem(), 0);
    EXPECT_EQ(u.getBuffList().elemBarrierDamage(100.0f, true), 0) << "no barrier takes nothing";
    BattleUnitBuff* barrier = give(u, 10002, "400,50,300,4,5");
    EXPECT_EQ(u.getBuffList().getElemBarrier(), barrier);
    EXPECT_TRUE(u.getBuffList().isElemBarrier());
    EXPECT_FALSE(u.getBuffList().isElemBarrierBreak());
    EXPECT_EQ(u.getElemBarrierElem(), 3) << "its element is its kind's";
    // Replaces the third number, the HP left, here 300 by 120, and leaves the other four as they
    // were.
    u.getBuffList().elemBarrierHpSet(barrier, 120);
    EXPECT_EQ(barrier->getBaseParams(), "400,50,120,4,5");
    EXPECT_TRUE(barrier->getParams().empty()) << "read again on the next use";
    u.getBuffList().elemBarrierHpSet(other, 120);
    EXPECT_EQ(other->getBaseParams(), "1,2,300,4,5") << "not a barrier kind";
    // Takes the barrier out although it still has 120 HP, and leaves buffs of other kinds alone.
    u.getBuffList().elemBarrierRemove();
    EXPECT_FALSE(u.getBuffList().isElemBarrier());
    EXPECT_EQ(u.getElemBarrierElem(), 0);
    EXPECT_EQ(u.getBuffList().getCount(), 1);
    EXPECT_EQ(u.getBuffList().getObject(0), other);
}

TEST_F(BattleUnitBuffListTest, TheElementBarrierTakesItsShareOfAHitUntilItsHpIsSpent) {
    // The result is the percentage of the hit that the barrier takes. 30 % of 1000 is 300, so 500
    // HP become 200. With 100 HP against 1000 it is 10 %. A share of 150 counts as 100: a hit of
    // 100 is taken whole and 300 becomes 200. No HP left, or a hit of 0, gives 0 %.
    struct Case {
        const char* params;
        float damage;
        bool spend;
        float percent;
        const char* after;
        bool broken;
    } cases[] = {
        {"500,30,500,0,0", 1000, true, 30, "500,30,200,0,0", false},
        {"500,30,500,0,0", 1000, false, 30, "500,30,500,0,0", false},
        // What its HP left covers is all it takes.
        {"500,50,100,0,0", 1000, true, 10, "500,50,0,0,0", true},
        {"500,100,300,0,0", 300, true, 100, "500,100,0,0,0", true},
        {"500,150,300,0,0", 100, true, 100, "500,150,200,0,0", false},
        {"500,40,0,0,0", 1000, true, 0, "500,40,0,0,0", true},
        {"500,40,300,0,0", 0, true, 0, "500,40,300,0,0", false},
    };
    for (const Case& c : cases) {
        NumbersUnit u(BattleUnit::TYPE_ENEMY, 1000, 100);
        BattleUnitBuff* barrier = give(u, 10000, c.params);
        // Without the second argument the call must spend nothing. If it did, the first row would
        // have 200 HP left for the next call, which would then return 20 and not 30.
        EXPECT_FLOAT_EQ(u.getBuffList().elemBarrierDamage(c.damage), c.percent) << c.params << " " << c.damage;
        EXPECT_FLOAT_EQ(u.getBuffList().elemBarrierDamage(c.damage, c.spend), c.percent) << c.params << " " << c.damage;
        EXPECT_EQ(barrier->getBaseParams(), c.after) << c.params << " " << c.damage;
        EXPECT_EQ(u.getBuffList().isElemBarrierBreak(), c.broken) << c.params << " " << c.damage;
    }
}
