// The unit's effect bridges: stat-change buffs by stat, sign, element and
// target, passive buffs from parameter lists, the bad-state roll, turn-end
// damage, and the buffs' bad states on attack.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BattleNumbersUnit.h"
#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/DamageList.h"
#include "battle/PetUnit.h"
#include "battle/PlayerPartyList.h"
#include "battle/SummonerUnit.h"
#include "rules/GameUtils.h"

namespace {

// Lays effects on units by direct calls and checks which buff kind comes back, what a list writes
// out, whether a roll lands, and which numbers the turn end or an event queues in the DamageList.
// Living stands alone where no field is needed; slip damage and the unit's frame run in a harness
// world, since a slip finds the unit that laid it through the parties. Laid effects go through
// update() before the tests ask what they do. The DamageList is shared, so tests that count its
// entries clear it first and again at the end.
class BattleUnitEffectsTest : public tv2test::GameTestFixture {};

struct Living : NumbersUnit {
    explicit Living(int element = 0) : NumbersUnit(BattleUnit::TYPE_ENEMY, 1000, 100, element) {
        setBaseHp(5000);
        setHpRaw(5000);
    }
};

// Turns no buff into kind 0, so a table can state a refusal as a number.
int kindOf(BattleUnitBuff* b) { return b ? b->getBuffID() : 0; }

}  // namespace

TEST_F(BattleUnitEffectsTest, StatChangeKindsByStatSignElementAndTarget) {
    // Without an element, raises of stats 1 to 4 give 1, 3, 5 and 7, and the lowerings of 1 and 3
    // are one higher. With an element the kind is 12 plus the stat for a raise and 16 plus the
    // stat for a lowering. Lowering one's own stats 1 to 3 gives 58 plus the stat, and the element
    // in the stat 2 row changes nothing. Stat 4 has no lowering without an element; a value of 0
    // and stat 5 also give nothing.
    struct Case {
        int stat;
        float value;
        int element;
        bool self;
        int kind;
    } cases[] = {
        {1, 10, -1, false, 1},  {2, 10, -1, false, 3},  {3, 10, -1, false, 5},  {4, 10, -1, false, 7},
        {1, 10, 3, false, 13},  {4, 10, 3, false, 16},  {1, -10, -1, false, 2}, {3, -10, -1, false, 6},
        {4, -10, -1, false, 0}, {4, -10, 3, false, 20}, {2, -10, 3, false, 18}, {1, -10, -1, true, 59},
        {2, -10, 3, true, 60},  {3, -10, -1, true, 61}, {4, -10, -1, true, 0},  {1, 0, -1, false, 0},
        {5, 10, -1, false, 0},
    };
    for (const Case& c : cases) {
        Living from(3);
        Living to(3);
        BattleUnit* target = c.self ? static_cast<BattleUnit*>(&from) : &to;
        BattleUnitBuff* b = from.setStatusChangeBuff(&from, target, c.stat, 1, c.element, c.value, 2, 0, 0);
        EXPECT_EQ(kindOf(b), c.kind) << c.stat << " " << c.value << " " << c.element << " " << c.self;
        if (b) {
            EXPECT_EQ(b->getParam(0), c.value);
        }
    }
}

TEST_F(BattleUnitEffectsTest, OwnStatAndPassiveBuffs) {
    Living u;
    EXPECT_EQ(kindOf(u.setStatusMyChangeBuff(&u, &u, 1, 1, -1, 10, 2, 0, 0)), 117);
    EXPECT_EQ(kindOf(u.setStatusMyChangeBuff(&u, &u, 3, 1, -1, -10, 2, 0, 0)), 123);
    EXPECT_EQ(kindOf(u.setStatusMyChangeBuff(&u, &u, 4, 1, -1, -10, 2, 0, 0)), 0);
    EXPECT_EQ(kindOf(u.setStatusMyChangeBuff(&u, &u, 1, 1, 2, 10, 2, 0, 0)), 0) << "an element gives nothing";
    BattleUnitBuff* p = u.setStatusChangeBuff(&u, &u, 1, 3, -1, 10, 2, 0, 0, 4, 6);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getPassiveIndex(), 4);
    EXPECT_EQ(p->getPassiveType(), 6);
    // Duplication 4 is not among the arguments; setPassiveBuff supplies it, and the passive type
    // with it.
    BattleUnitBuff* q = u.setPassiveBuff(&u, &u, 9, -1, "5", 2, 0, 1, 2);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getDuplication(), 4);
    EXPECT_EQ(q->getType(), BattleUnitBuff::TYPE_PASSIVE);
    EXPECT_EQ(u.setPassiveBuff(&u, &u, 0, -1, "5", 2, 0, 1, 2), nullptr);
}

TEST_F(BattleUnitEffectsTest, PassiveListsGiveOneBuffPerEntryAndStopAtTheShortest) {
    // Lists are split at : and matched by position, and 3&50 is element 3 with value 50. A third
    // id without a parameter is dropped, as are spare parameters. Id 0 lays nothing but keeps its
    // place, so id 1 in the fourth row takes the second parameter 8 and 3 turns, not 9 and 2.
    struct Case {
        const char* ids;
        const char* params;
        const char* values;
        std::string suspend;
    } cases[] = {
        {"13:2", "3&50:20", "2:2", "13:3:3:50:2:0:4:7:1:#2:3:-1:20:2:0:4:7:1:"},
        {"13:2:1", "3&50:20", "2:2:2", "13:3:3:50:2:0:4:7:1:#2:3:-1:20:2:0:4:7:1:"},
        {"2", "20:30:40", "2", "2:3:-1:20:2:0:4:7:1:"},
        {"0:1", "9:8", "2:3", "1:3:-1:8:3:0:4:7:1:"},
        {"1", "", "", ""},
    };
    for (const Case& c : cases) {
        Living u(3);
        u.setBuffFromPassive(&u, c.ids, c.params, c.values, 0, 1, 7);
        EXPECT_EQ(u.getBuffList().getSuspendStr(), c.suspend) << c.ids << " / " << c.params << " / " << c.values;
    }
}

TEST_F(BattleUnitEffectsTest, TheBadStateRollAgainstResistance) {
    Living attacker;
    Living target;
    // The position in the list is the state's number: the seventh value covers state 7 and the
    // first, 0, covers state 1.
    target.setBadStateResists("0,0,0,0,0,0,100");
    int landed = 0;
    // Many seeds are tried so that the result is seen to hold whatever the roll.
    for (long seed = 1; seed <= 200; ++seed) {
        srand48(seed);
        landed += attacker.judgeBadCondition(7, 100, &target) ? 1 : 0;
    }
    EXPECT_EQ(landed, 0) << "resistance 100 against paralysis";
    int poisoned = 0;
    for (long seed = 1; seed <= 200; ++seed) {
        srand48(seed);
        poisoned += attacker.judgeBadCondition(1, 100, &target) ? 1 : 0;
    }
    EXPECT_EQ(poisoned, 200) << "no resistance against poison";
    // A chance of 0 still draws once and never lands.
    srand48(9);
    lrand48();
    const long second = lrand48();
    srand48(9);
    EXPECT_FALSE(attacker.judgeBadCondition(1, 0, &target));
    EXPECT_EQ(lrand48(), second);
    // A kind-30 buff of 100 lowers the poison chance to nothing.
    target.getBuffList().set(30, nullptr, 1, -1, "100", 2, 0);
    target.getBuffList().update();
    srand48(3);
    EXPECT_FALSE(attacker.judgeBadCondition(1, 100, &target));
    // State 2 has resistance 0 in the list, so the refusal here comes from the flag and not from
    // the resistance.
    target.setBadStateGrantInvalid(true);
    EXPECT_FALSE(attacker.judgeBadCondition(2, 100, &target));
}

TEST_F(BattleUnitEffectsTest, TheAttackersBuffLaysItsBadStateOnTheTarget) {
    Living attacker;
    Living target;
    // Chance 100, 2 turns, then the bad state's parameters.
    attacker.getBuffList().set(73, nullptr, 1, -1, "100,2,20,50", 2, 0);
    attacker.getBuffList().update();
    attacker.getBuffList().calcBadStateAdd(&target);
    target.getBadStateList().update();
    ASSERT_TRUE(target.isBadState(BattleUnitBadStateList::POISON));
    // State 1 with 2 turns left; the two parameters given are padded with zeros to six.
    EXPECT_EQ(target.getBadStateList().getSuspendStr(), "1:2:0:20,50,0,0,0,0:");
}

TEST_F(BattleUnitEffectsTest, TurnEndPoisonIsOneNumberOnTheUnitItself) {
    DamageList::shared()->removeAllObjects();
    Living u;
    u.exitDamageTurn();
    EXPECT_EQ(DamageList::shared()->getCount(), 0);
    // 10:100 is a share and a flat part: 10 % of 5000 plus 100 is 600. Flamegrilled without
    // parameters takes 250, which is 5 % of the base.
    ASSERT_TRUE(u.setBadStateList(BattleUnitBadStateList::POISON, 2, "10:100"));
    ASSERT_TRUE(u.setBadStateList(BattleUnitBadStateList::FLAMEGRILLED, 2, ""));
    u.getBadStateList().update();
    u.exitDamageTurn();
    ASSERT_EQ(DamageList::shared()->getCount(), 2);
    DamageData* poison = DamageList::shared()->getObject(0);
    EXPECT_EQ(poison->getDamage(), 600);
    EXPECT_EQ(poison->getDamageUnit(), &u);
    EXPECT_EQ(poison->getActionUnit(), &u);
    EXPECT_EQ(DamageList::shared()->getObject(1)->getDamage(), 250);
    // The queued entries name u, which ends with this test, so they must not stay in the shared
    // list.
    DamageList::shared()->removeAllObjects();
}

TEST_F(BattleUnitEffectsTest, ReraiseIsJudgedOnce) {
    Living u;
    u.getBuffList().set(12, nullptr, 1, -1, "100,50,10", 2, 0);
    u.getBuffList().set(12, nullptr, 1, -1, "100,20,0", 2, 0, 1);
    u.getBuffList().update();
    // 100,50,10 is a chance of 100, 50 % of the base and 10 flat: 2500 + 10 = 2510. The other buff
    // would give 1000, and the two are not added. The call itself puts HP at 1 and keeps the
    // amount apart as the recover point.
    EXPECT_TRUE(u.calcReraise());
    EXPECT_EQ(u.getReraiseRecoverPoint(), 2510) << "the larger amount, once";
    EXPECT_EQ(u.getHp(), 1);
    EXPECT_FALSE(u.calcReraise()) << "already judged";
    u.turnReraiseInvalid();
    EXPECT_FALSE(u.getReraiseExeFlg());
}

// The HP event: a first number other than 0 queues the whole HP as one hit
// of kind 4 (its number shows, its landing judges the reraise); 0 judges the
// reraise at once. A second number other than 1 forbids the reraise.
TEST_F(BattleUnitEffectsTest, TheHpEventQueuesItsHitOrJudgesTheReraise) {
    // A missing second number counts as not 1: 7 and 0 alone end at 0 HP in spite of the buff. An
    // hpAfter of 1 stands for a reraise that was granted, and the last check derives the flag from
    // it.
    struct Case {
        const char* params;
        bool reraiseBuff;
        bool queued;
        int hpAfter;
    } cases[] = {
        {"1@1", false, true, 0},  {"1@1", true, true, 1},  {"1@0", true, true, 0},  {"7", true, true, 0},
        {"0@1", false, false, 0}, {"0@1", true, false, 1}, {"0@0", true, false, 0}, {"0", true, false, 0},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string(c.params) + (c.reraiseBuff ? " with reraise" : "");
        DamageList::shared()->removeAllObjects();
        Living u;
        if (c.reraiseBuff) {
            u.getBuffList().set(12, nullptr, 1, -1, "100,50,10", 2, 0);
            u.getBuffList().update();
        }
        u.setBattleEvent(&u, 2, 0, c.params);
        u.updateBattleEvent();
        if (c.queued) {
            EXPECT_EQ(u.getHp(), 5000) << tag << ": nothing taken before the hit lands";
            ASSERT_EQ(DamageList::shared()->getCount(), 1) << tag;
            DamageData* hit = DamageList::shared()->getObject(0);
            EXPECT_EQ(hit->getType(), DamageData::KIND_EVENT) << tag;
            EXPECT_EQ(hit->getDamage(), 5000) << tag;
            EXPECT_EQ(hit->getDamageUnit(), &u) << tag;
            EXPECT_FALSE(hit->getDropEnable()) << tag;
            // A hit needs some frames to land; the limit of 120 makes one that never lands fail
            // the HP check instead of hanging the test.
            for (int frame = 0; frame < 120 && DamageList::shared()->getCount() > 0; ++frame)
                DamageList::shared()->update();
        } else {
            EXPECT_EQ(DamageList::shared()->getCount(), 0) << tag;
        }
        EXPECT_EQ(u.getHp(), c.hpAfter) << tag;
        EXPECT_EQ(u.getReraiseExeFlg(), c.hpAfter == 1) << tag;
    }
    DamageList::shared()->removeAllObjects();
}

// Slip damage: effect 34 lays buff 95 naming its layer by side and id; each
// turn the owner loses the layer's slip formula: atk 100 against def 10 is
// 100 x 100 / 10 = 1000 less up to 15 %, halved by the rate -50: 425 to 500.
TEST_F(BattleUnitEffectsTest, SlipDamageIsTheLayersFormulaEachTurnWithItsNumber) {
    struct Case {
        const char* what;
        int layer;   // player index laying it
        bool onEnemy;  // else on player 0
        bool layerLeaves;  // the layer's id no longer found
        int low;
        int high;
    } cases[] = {
        {"a player's slip on an enemy", 0, true, false, 425, 500},
        {"a player's slip on its own side", 1, false, false, 425, 500},
        {"a layer no longer on the field", 0, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        battleharness::FightScript script;
        script.players = {battleharness::UnitSetup{5000, 100}, battleharness::UnitSetup{5000, 100}};
        script.enemies = {battleharness::UnitSetup{5000, 10}};
        battleharness::HarnessWorld world(script);
        BattleUnit* layer = world.player(c.layer);
        BattleUnit* owner = c.onEnemy ? static_cast<BattleUnit*>(world.enemy(0)) : world.player(0);
        // The buff remembers its layer by id, so the two players need different ids, and need them
        // before the command runs.
        world.player(0)->setUserUnitID("slip-0");
        world.player(1)->setUserUnitID("slip-1");
        DamageList::shared()->removeAllObjects();
        // Values 0, 0, rate -50, no element; chance 100, 3 turns, no delay.
        layer->procCommand(3, 34, "0@0@-50@0@100@3@0", layer, owner, false, 0, "");
        owner->getBuffList().update();
        ASSERT_TRUE(owner->existUnitBuff(95)) << c.what;
        // The buff still holds the old id while no unit bears it any more, so the search fails and
        // the slip comes to 0.
        if (c.layerLeaves) layer->setUserUnitID("gone");
        // A reading of the slip draws its own spread, so the hit queued below may differ from this
        // figure; both are checked against the range and not against each other.
        const int slip = owner->getBuffList().getTurnSlipDamage();
        EXPECT_GE(slip, c.low) << c.what;
        EXPECT_LE(slip, c.high) << c.what;
        // The turn end shows it as one number of kind 6 on the owner.
        DamageList::shared()->removeAllObjects();
        const int hp = owner->getHp();
        owner->exitDamageTurn();
        if (c.high == 0) {
            EXPECT_EQ(DamageList::shared()->getCount(), 0) << c.what;
            continue;
        }
        ASSERT_EQ(DamageList::shared()->getCount(), 1) << c.what;
        DamageData* hit = DamageList::shared()->getObject(0);
        EXPECT_EQ(hit->getType(), DamageData::KIND_TURN) << c.what;
        EXPECT_EQ(hit->getDamageUnit(), owner) << c.what;
        EXPECT_GE(hit->getDamage(), c.low) << c.what;
        EXPECT_LE(hit->getDamage(), c.high) << c.what;
        // Copied before the frames run, because the entry leaves the list when it lands and the
        // pointer may then be dead.
        const int dealt = hit->getDamage();
        for (int frame = 0; frame < 120 && DamageList::shared()->getCount() > 0; ++frame)
            DamageList::shared()->update();
        EXPECT_EQ(owner->getHp(), hp - dealt) << c.what;
    }
    DamageList::shared()->removeAllObjects();
}

// A pet stands outside its party's unit list: its slip names it by its own
// user unit id and the search reaches it through its master.
TEST_F(BattleUnitEffectsTest, APetsSlipFindsThePetThatLaidItAndHurtsByItsFormula) {
    battleharness::FightScript script;
    script.players = {battleharness::UnitSetup{5000, 100}};
    script.enemies = {battleharness::UnitSetup{5000, 10}};
    script.summoner = true;
    battleharness::HarnessWorld world(script);
    PlayerPartyList* players = world.manager()->getPlayerPartyList();
    SummonerUnit* summoner = nullptr;
    for (BattleUnit* u : players->getBattleUnitList())
        if (auto* s = dynamic_cast<SummonerUnit*>(u)) summoner = s;
    ASSERT_NE(summoner, nullptr);
    PetUnit* pet = summoner->getPetUnit();
    ASSERT_NE(pet, nullptr);
    // The pet's id must lead to the pet itself and not to the master through which it is reached,
    // or the slip would be reckoned from the wrong attack.
    EXPECT_EQ(players->getUnitAutoSearchID(pet->getUserUnitID()), pet);
    EXPECT_EQ(players->getUnitAutoSearchID(summoner->getUserUnitID()), summoner) << "the master by its own id";
    BattleUnit* owner = world.enemy(0);
    pet->procCommand(3, 34, "0@0@-50@0@100@3@0", pet, owner, false, 0, "");
    owner->getBuffList().update();
    ASSERT_TRUE(owner->existUnitBuff(95));
    // The pet's attack squared over defence 10, less up to 15 %, halved.
    const float atk = static_cast<float>(pet->getTotalAtk());
    // With an attack of 0 the bounds below would be -1 and 1, and a slip of 0 from a pet that was
    // not found would pass.
    ASSERT_GT(atk, 0);
    const int full = static_cast<int>(atk * atk / 10);
    const int slip = owner->getBuffList().getTurnSlipDamage();
    // The margin of 1 takes up fractions dropped by the integer steps: an attack of 100 gives
    // 1000, so 424 to 501 is accepted.
    EXPECT_GE(slip, (full * 85 / 100) / 2 - 1);
    EXPECT_LE(slip, full / 2 + 1);
}

// The merging compares each slip's figure whenever the list is rebuilt;
// the figure takes no number from the battle's stream, so a fight cannot
// depend on how often its lists are rebuilt.
TEST_F(BattleUnitEffectsTest, RebuildingTheBuffListTakesNoNumberFromTheBattlesStream) {
    battleharness::FightScript script;
    // Attacks of 100 and 60 give slips of up to 500 and 180 against defence 10, so the rebuild has
    // two unequal figures to compare.
    script.players = {battleharness::UnitSetup{5000, 100}, battleharness::UnitSetup{5000, 60}};
    script.enemies = {battleharness::UnitSetup{5000, 10}};
    battleharness::HarnessWorld world(script);
    world.player(0)->setUserUnitID("slip-0");
    world.player(1)->setUserUnitID("slip-1");
    BattleUnit* owner = world.enemy(0);
    for (int i : {0, 1}) world.player(i)->procCommand(3, 34, "0@0@-50@0@100@3@0", world.player(i), owner, false, 0, "");
    owner->getBuffList().update();
    ASSERT_TRUE(owner->existUnitBuff(95));
    struct Case {
        // The row with 0 rebuilds must come first, as it sets the reference: next.front() is the
        // number the stream gives when nothing has drawn from it since seeding.
        int rebuilds;
    } cases[] = {{0}, {1}, {7}};
    std::vector<int> next;
    for (const Case& c : cases) {
        GameUtils::initBattleRandom(2027);
        for (int i = 0; i < c.rebuilds; ++i) owner->getBuffList().updateEvaluationList();
        next.push_back(GameUtils::getBattleRandom(0, 1 << 30));
        EXPECT_EQ(next.back(), next.front()) << c.rebuilds << " rebuilds";
    }
    // The turn's slip itself is a hit and takes its spread from the stream.
    GameUtils::initBattleRandom(2027);
    // Same seed as above, but the slip draws first, so the number after it is a later one. The
    // wide range, up to 2 to the 30th, makes a chance match very unlikely.
    EXPECT_GT(owner->getBuffList().getTurnSlipDamage(), 0);
    EXPECT_NE(GameUtils::getBattleRandom(0, 1 << 30), next.front());
}

TEST_F(BattleUnitEffectsTest, AnIncapacitatedUnitLetsItsTurnPassAndItsListsTakeInWhatWasLaid) {
    // Poison is the counter-example: it is taken in the same way but does not cost the turn.
    struct Case {
        int id;
        bool passes;
    } cases[] = {{BattleUnitBadStateList::PARALYSIS, true},
                 {BattleUnitBadStateList::SUMMONSTIE, true},
                 {BattleUnitBadStateList::POISON, false}};
    for (const Case& c : cases) {
        battleharness::FightScript script;
        script.players = {battleharness::UnitSetup{100, 10, "A"}};
        script.enemies = {battleharness::UnitSetup{}};
        battleharness::HarnessWorld world(script);
        BattleUnit* unit = world.player(0);
        ASSERT_EQ(unit->getUnitState(), BattleUnit::STATE_WAIT);
        ASSERT_TRUE(unit->setBadStateList(c.id, 2, ""));
        EXPECT_FALSE(unit->isBadState(c.id)) << "taken in by the unit's frame";
        unit->update();
        EXPECT_TRUE(unit->isBadState(c.id)) << c.id;
        // The next turn's wait.
        unit->setUnitState(BattleUnit::STATE_WAIT);
        // This frame begins with the bad state already in the list, unlike the first, which took
        // it in; a unit that cannot act goes from the wait to the reset.
        unit->update();
        EXPECT_EQ(unit->getUnitState() == BattleUnit::STATE_RESET, c.passes) << c.id;
    }
}
