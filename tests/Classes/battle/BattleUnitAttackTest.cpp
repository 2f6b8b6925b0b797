// Attacks and skills turned into hits: the division over the damage frames,
// the reserve and real passes, the guard, effect commands by their source,
// the random-target waits, and the drain at the end of an action.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/DamageList.h"
#include "battle/DamageLogList.h"
#include "battle/view/BattleShakeEffect.h"
#include "rules/GameUtils.h"

using namespace battleharness;

namespace {

// Copies the pointers held by the shared list at the moment of the call. A vector taken before a
// later pass or before removeAllObjects does not follow those changes, so the tests call this
// again after each pass they check.
std::vector<DamageData*> queued() {
    std::vector<DamageData*> out;
    for (int i = 0; i < DamageList::shared()->getCount(); ++i) out.push_back(DamageList::shared()->getObject(i));
    return out;
}

}  // namespace

class BattleUnitAttack : public tv2test::GameTestFixture {};

TEST_F(BattleUnitAttack, DamageFramesDivideTheDamage) {
    struct Hit {
        int damage, ph, ma, frame, pos, type, drops;
    };
    // One row gives both parts of the damage, the frame text, the offset and the hits expected.
    // The text holds entries split by commas, each with a frame, a colon, the physical percentage,
    // an @ and the magic percentage, then optional position, type and drop count. With 101 and two
    // entries of 50 %, the hits are 51 and 50, so their sum is still 101.
    struct Case {
        float physical, magic;
        const char* frames;
        // Taken off each entry's frame: 20 with an offset of 12 gives a hit at frame 8, and 12
        // with the same offset gives frame 0.
        int offset;
        // An empty text still gives one hit: frame 0, both parts whole and position 2, where an
        // entry without a position reads 0. A damage of 1 at 50 % stays 1 and does not vanish, and
        // 1e12, too large for an int, stops at INT_MAX.
        std::vector<Hit> hits;
    } cases[] = {
        {101, 0, "0:50@50,10:50@50", 0, {{51, 51, 0, 0, 0, 1, 0}, {50, 50, 0, 10, 0, 1, 0}}},
        {100, 100, "", 0, {{200, 100, 100, 0, 2, 1, 0}}},
        {100, 0, "0:100@100", 0, {{100, 100, 0, 0, 0, 1, 0}}},
        {1, 0, "0:50@50", 0, {{1, 1, 0, 0, 0, 1, 0}}},
        {0, 1, "0:0@50", 0, {{1, 0, 1, 0, 0, 1, 0}}},
        {500, 0, "12:100@0:1:2:3", 12, {{500, 500, 0, 0, 1, 2, 3}}},
        {500, 0, "20:100@0:3", 12, {{500, 500, 0, 8, 3, 1, 0}}},
        // An entry of one field, or of unreadable numbers: the percentages
        // missing read 0, so the hit deals 1, and nothing past the fields is read.
        {500, 500, "5", 0, {{1, 1, 0, 5, 0, 1, 0}}},
        {500, 500, "x:y@z:w", 0, {{1, 1, 0, 0, 0, 1, 0}}},
        {500, 500, "7:40", 0, {{200, 200, 0, 7, 0, 1, 0}}},
        {1e12f, 0, "0:100@0", 0, {{INT_MAX, INT_MAX, 0, 0, 0, 1, 0}}},
    };
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    for (const Case& c : cases) {
        const engine::RefVector<DamageDivData> hits = a.getDamageList(c.physical, c.magic, c.frames, c.offset);
        // Fatal on purpose: the loop below indexes the expected hits by the returned ones, so a
        // longer result would read past the end of the row.
        ASSERT_EQ(hits.size(), c.hits.size()) << c.frames;
        for (size_t i = 0; i < hits.size(); ++i) {
            const DamageDivData* h = hits.at(i);
            const Hit& e = c.hits[i];
            EXPECT_EQ(h->getDamage(), e.damage) << c.frames << " " << i;
            EXPECT_EQ(h->getPhDamage(), e.ph) << c.frames << " " << i;
            EXPECT_EQ(h->getMaDamage(), e.ma) << c.frames << " " << i;
            EXPECT_EQ(h->getFrame(), e.frame) << c.frames << " " << i;
            EXPECT_EQ(h->getPos(), e.pos) << c.frames << " " << i;
            EXPECT_EQ(h->getType(), e.type) << c.frames << " " << i;
            EXPECT_EQ(h->getDropCnt(), e.drops) << c.frames << " " << i;
        }
    }
    // The plain form over one kept list gives the same hits, each case after
    // the list held the longest case's hits.
    std::vector<DamageHitParts> kept;
    for (const Case& c : cases) {
        // Three entries, where no row expects more than two hits. A call that appended to the list
        // or left old entries behind would therefore fail the size check, and a field left unset
        // would show the value of the earlier hit.
        a.getDamageParts(101, 0, "0:50@50,10:50@50,20:10@0", 0, kept);
        a.getDamageParts(c.physical, c.magic, c.frames, c.offset, kept);
        ASSERT_EQ(kept.size(), c.hits.size()) << c.frames;
        for (size_t i = 0; i < kept.size(); ++i) {
            const DamageHitParts& h = kept[i];
            const Hit& e = c.hits[i];
            const Hit got{h.damage, h.phDamage, h.maDamage, h.frame, h.pos, h.type, h.dropCnt};
            EXPECT_EQ(std::tie(got.damage, got.ph, got.ma, got.frame, got.pos, got.type, got.drops),
                      std::tie(e.damage, e.ph, e.ma, e.frame, e.pos, e.type, e.drops))
                << c.frames << " " << i;
        }
    }
}

TEST_F(BattleUnitAttack, AParryOnTheFirstHitDropsTheOthers) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 10);
    d.setEventDefParry(true);
    const char* frames = "0:30@0,5:30@0,10:40@0";
    GameUtils::initBattleRandom(3);
    // The reserve pass, chosen by the ninth argument. Its three entries would give 90, 90 and 120
    // out of 300. The parry falls on the first, so one kind is recorded, not three, and the 90 of
    // that hit is what the target has reserved.
    a.setDamage(1, &a, &d, frames, DamageParam::create(300, 0), 1, false, 0, true, true, true, false, false);
    EXPECT_EQ(a.getResMissTypeList().getObject(&d), std::vector<int>{2});
    EXPECT_EQ(d.getReserveDamage(), 90) << "the parried hit alone is reserved";
    EXPECT_FALSE(a.isReserveBadAndDebuff(&d)) << "no hit reached the target";
    // The same attack as a real pass, with the record of the reserve pass still in place. The
    // parried hit is queued to be shown, but with damage 0, although 90 was reserved for it, and
    // the two entries after it queue nothing.
    a.setDamage(1, &a, &d, frames, DamageParam::create(300, 0), 1, false, 0, false, true, true, false, false);
    const std::vector<DamageData*> hits = queued();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->getMissType(), 2);
    EXPECT_EQ(hits[0]->getDamage(), 0);
}

TEST_F(BattleUnitAttack, TheRealPassTakesTheRecordedKindsInOrder) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit recorded(BattleUnit::TYPE_ENEMY, 10, 10);
    NumbersUnit unrecorded(BattleUnit::TYPE_ENEMY, 10, 10);
    // Writes the record by hand where a reserve pass would leave it, so the kinds are known
    // without any draw. There is one kind for each of the three entries in the frame text.
    a.getResMissTypeList().getObject(&recorded) = {1, 0, 3};
    const char* frames = "0:30@0,5:30@0,10:40@0";
    struct Case {
        NumbersUnit* target;
        // The expected miss kinds in queue order. A target without a record gets 0 for each of its
        // hits.
        std::vector<int> kinds;
    } cases[] = {{&recorded, {1, 0, 3}}, {&unrecorded, {0, 0, 0}}};
    for (const Case& c : cases) {
        // The damage list is shared by the whole process, so the hits of the row before would
        // otherwise be counted with this one's.
        DamageList::shared()->removeAllObjects();
        a.setDamage(1, &a, c.target, frames, DamageParam::create(300, 0), 1, false, 0, false, true, true, false, false);
        std::vector<int> kinds;
        for (DamageData* h : queued()) kinds.push_back(h->getMissType());
        EXPECT_EQ(kinds, c.kinds);
    }
    EXPECT_TRUE(a.getResMissTypeList().getObject(&recorded).empty()) << "each hit takes its kind off";
}

TEST_F(BattleUnitAttack, AGuardWithoutCorrectionsHalvesBothParts) {
    struct Case {
        bool guarding;
        // Passed as the eleventh argument of setDamage. When it is false the guard flag of the
        // target has no effect: 1000 + 1000 stays 2000, while a guard that applies leaves 1000.
        bool guardApplies;
        int damage;
    } cases[] = {{false, true, 2000}, {true, true, 1000}, {true, false, 2000}};
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        a.setRates(100, 100);
        NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 10);
        d.setGuardFlg(c.guarding);
        a.setDamage(1, &a, &d, "0:100@100", DamageParam::create(1000, 1000), 1, false, 0, false, true, c.guardApplies,
                    false, false);
        const std::vector<DamageData*> hits = queued();
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0]->getDamage(), c.damage) << c.guarding << c.guardApplies;
        // The two parts must add up to the total as well, so a guard that cut the total but left
        // the parts whole would fail here.
        EXPECT_EQ(hits[0]->getPhDamage() + hits[0]->getMaDamage(), c.damage);
    }
}

TEST_F(BattleUnitAttack, ReservePassReachesTheTargetForItsBadStates) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
    GameUtils::initBattleRandom(5);
    // The last argument selects the reserve pass. It marks the target as reached, which the real
    // pass needs later to inflict the bad states, but it queues no damage and plays no effect.
    BattleUnit::procAttack(&a, &d, true);
    EXPECT_TRUE(a.isReserveBadAndDebuff(&d));
    EXPECT_EQ(DamageList::shared()->getCount(), 0) << "the reserve pass shows nothing";
    EXPECT_EQ(a.getBattleEffectPlays(), 0);
    // Seeded again with the same number, so the real pass starts from the same random sequence as
    // the reserve pass did.
    GameUtils::initBattleRandom(5);
    BattleUnit::procAttack(&a, &d, false);
    EXPECT_FALSE(a.isReserveBadAndDebuff(&d)) << "the real pass inflicts them once";
    EXPECT_EQ(DamageList::shared()->getCount(), 1);
    EXPECT_EQ(a.getBattleEffectPlays(), 1);
}

TEST_F(BattleUnitAttack, CommandsBySource) {
    // A battle item's attack without frames lands one hit at frame 0 with
    // the whole physical part; the reserve pass runs only the attacks.
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 1000, 10);
    NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 500);
    GameUtils::initBattleRandom(9);
    // Works out the expected damage with the same seed that procCommand gets below. Both therefore
    // start from the same draws; without the second seeding, calcAttack would have moved the
    // sequence on and the two results could differ.
    const float physical = a.calcAttack(&a, &d, 0, true)->getPhysicalDamage();
    GameUtils::initBattleRandom(9);
    a.procCommand(2, 1, "0@0@0@0@0@0@0", &a, &d, false, 0, "");
    std::vector<DamageData*> hits = queued();
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0]->getType(), DamageData::KIND_ITEM);
    EXPECT_EQ(hits[0]->getWaitCount(), 0);
    // The cast drops the fraction of the calculated float, so the hit is expected rounded down to
    // a whole number.
    EXPECT_EQ(hits[0]->getPhDamage(), static_cast<int>(physical));
    EXPECT_EQ(hits[0]->getMaDamage(), 0);
    // Kind is the source of the command and process the effect it asks for. With kind 1, process 3
    // reserves nothing in the reserve pass while process 1 does, and 66 and 14 queue no damage in
    // the real pass. Kind 3 with process 1 queues a hit marked as coming from a script.
    struct Case {
        int kind, process;
        bool reserve;
        bool reserves, queues;
    } cases[] = {{1, 3, true, false, false}, {1, 1, true, true, false}, {1, 66, false, false, false},
                 {1, 14, false, false, false}, {3, 1, false, false, true}};
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        // One target serves all the rows. The reserve that the second row leaves on it could
        // otherwise be taken for a result of the third, which expects none.
        d.setReserveDamage(0);
        a.procCommand(c.kind, c.process, "0@0@0@0@0@0@0", &a, &d, c.reserve, 0, "0:100@0");
        EXPECT_EQ(d.getReserveDamage() > 0, c.reserves) << c.kind << " " << c.process;
        EXPECT_EQ(DamageList::shared()->getCount() > 0, c.queues) << c.kind << " " << c.process;
        if (c.queues) {
            EXPECT_EQ(queued()[0]->getType(), DamageData::KIND_SCRIPT);
        }
    }
}

TEST_F(BattleUnitAttack, RandomTargetsFireOnTheirWaitsThenTheCommandLeaves) {
    FightScript script;
    script.players = {UnitSetup{}};
    script.enemies = {UnitSetup{100000}, UnitSetup{100000}};
    HarnessWorld world(script);
    FixtureUnit* unit = world.player(0);
    unit->setTarget(world.enemy(0));
    unit->readySkill();
    // Fatal, because the random-target command is taken from index 1 right after.
    ASSERT_EQ(unit->getCommandSkillList().size(), 2u);
    BattleCommandSkill* random = unit->getCommandSkillList().at(1);
    ASSERT_EQ(random->getTargetCnt(), 3);
    const int start = random->getStartFrame();
    EXPECT_EQ(start, 6);
    std::vector<int> fired;
    int lastCount = 0;
    // The limit of 40 calls makes a command that fails to leave the list show up as a failed check
    // and not as an endless loop.
    for (int call = 1; call <= 40 && !unit->getCommandSkillList().empty(); ++call) {
        unit->procSkill(false);
        const int count = DamageList::shared()->getCount(DamageData::KIND_SKILL);
        // A rise in the number of skill hits marks a shot. The first call is left out, but its
        // count is still kept as the base for the next. With a start frame of 6, shots on calls
        // 16, 21 and 26 are stored as 10, 15 and 20.
        if (call > 1 && count > lastCount) fired.push_back(call - start);
        lastCount = count;
    }
    EXPECT_EQ(fired, (std::vector<int>{10, 15, 20}));
    // With its three targets done the command has left the list, and the waiting state must be
    // gone with it: a wait left over would be read by the next skill.
    EXPECT_TRUE(unit->getCommandSkillList().empty());
    EXPECT_FALSE(unit->isRandomTargetWait());
    EXPECT_EQ(unit->getRandomTargetWait(5), 0);
}

TEST_F(BattleUnitAttack, ActionEndDrainsFromItsOwnRecordsOnly) {
    struct Case {
        int drainPer;
        int heal;
    } cases[] = {{50, 200}, {0, 0}};
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        DamageLogList::shared()->removeAllObjects();
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
        NumbersUnit other(BattleUnit::TYPE_PLAYER, 10, 10);
        NumbersUnit e(BattleUnit::TYPE_ENEMY, 10, 10);
        a.setHpRaw(100);
        a.getActionStatus()->setDorainHpPer(c.drainPer);
        // The arguments are the dealer, the target and the damage. At 50 % the 400 dealt to the
        // enemy heals 200. Counting the 1000 the unit dealt to itself would add 500, and the 70 of
        // the other unit 35, so either mistake changes the sum.
        DamageLogList::shared()->add(&a, &e, 400);
        DamageLogList::shared()->add(&a, &a, 1000);
        DamageLogList::shared()->add(&other, &e, 70);
        a.exitAction();
        int healed = 0;
        for (DamageData* h : queued()) {
            // Filters the queue down to recoveries that belong to this unit, so other entries
            // queued at the end of the action do not disturb the sum. With a drain of 0 the sum
            // stays 0.
            if (h->getProc() == DamageData::PROC_RECOVER && h->getDamageUnit() == &a) healed += h->getDamage();
        }
        EXPECT_EQ(healed, c.heal) << c.drainPer;
        EXPECT_EQ(DamageLogList::shared()->getGiveDamage(&a), 0) << "its records are gone";
        EXPECT_EQ(DamageLogList::shared()->getGiveDamage(&other), 70);
    }
}

TEST_F(BattleUnitAttack, AnElementBarrierMeetsTheHitWithItsElementAndTakesItsShare) {
    constexpr int kFireBarrier = 10000;
    // Element 1 is fire, the element of barrier kind 10000. The group found here is the one whose
    // play request the end of each row looks for.
    const int fireGuardGroup = BattleBarrierEffect::getGuardGroup(1);
    // In the barrier text the second number is the share in percent and the third the HP left.
    // Water makes 2000 into 3000; the barrier takes 1500 and goes from 5000 to 3500, and 1500
    // reach the target. With 600 HP left and no element, half of 2000 would be 1000, but 600 is
    // taken and 1400 pass. The reserve row gets the same 1500 without spending any HP.
    struct Case {
        const char* barrier;  // null: none
        int attackElement;
        bool reserve;
        int damage;           // the queued hit, or the damage reserved
        const char* after;    // the barrier's parameters after the pass
        bool broken;
        bool guardShown;
    } cases[] = {
        {nullptr, 2, false, 2000, nullptr, false, false},
        // Water on the fire barrier: 1.5 times, then the barrier takes half.
        {"5000,50,5000,0,0", 2, false, 1500, "5000,50,3500,0,0", false, true},
        {"5000,50,5000,0,0", 2, true, 1500, "5000,50,5000,0,0", false, false},
        // Its HP left is all it takes, and spent it is broken.
        {"5000,50,600,0,0", 0, false, 1400, "5000,50,0,0,0", true, true},
        // A broken barrier neither shields nor lends its element.
        {"5000,50,0,0,0", 2, false, 2000, "5000,50,0,0,0", true, false},
    };
    for (const Case& c : cases) {
        DamageList::shared()->removeAllObjects();
        NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10, c.attackElement);
        a.setRates(100, 100);
        NumbersUnit d(BattleUnit::TYPE_ENEMY, 10, 10);
        // The barrier has to work straight after set: the test does not update the buff list
        // before the attack.
        BattleUnitBuff* barrier =
            c.barrier ? d.getBuffList().set(kFireBarrier, nullptr, BattleUnitBuff::TYPE_SKILL, -1, c.barrier, -1, 0, 0)
                      : nullptr;
        ASSERT_EQ(barrier != nullptr, c.barrier != nullptr);
        GameUtils::initBattleRandom(5);
        a.setDamage(1, &a, &d, "0:100@100", DamageParam::create(1000, 1000), 1, false, c.attackElement, c.reserve,
                    true, true, false, true);
        const std::string label = std::string(c.barrier ? c.barrier : "none") + (c.reserve ? " reserve" : "");
        if (c.reserve) {
            EXPECT_EQ(d.getReserveDamage(), c.damage) << label;
        } else {
            const std::vector<DamageData*> hits = queued();
            ASSERT_EQ(hits.size(), 1u) << label;
            EXPECT_EQ(hits[0]->getDamage(), c.damage) << label;
        }
        if (barrier) {
            EXPECT_EQ(barrier->getBaseParams(), c.after) << label;
            EXPECT_EQ(d.isElemBarrierBreak(), c.broken) << label;
        }
        // The requested groups are searched, not compared as a whole, since the attack may ask for
        // other effects too.
        const std::vector<int>& groups = a.getEffectGroupRequests();
        const bool guardShown = std::find(groups.begin(), groups.end(), fireGuardGroup) != groups.end();
        EXPECT_EQ(guardShown, c.guardShown) << label << ": the guard sign plays when the barrier takes a real hit";
    }
}

TEST_F(BattleUnitAttack, TheActionEndRemovesTheBarriersItBroke) {
    NumbersUnit a(BattleUnit::TYPE_PLAYER, 10, 10);
    NumbersUnit broken(BattleUnit::TYPE_ENEMY, 10, 10);
    NumbersUnit standing(BattleUnit::TYPE_ENEMY, 10, 10);
    broken.getBuffList().set(10001, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "500,50,0,0,0", -1, 0, 0);
    standing.getBuffList().set(10001, nullptr, BattleUnitBuff::TYPE_SKILL, -1, "500,50,200,0,0", -1, 0, 0);
    // The log is shared as well, so records left from before are dropped first. Both targets are
    // then logged in the same way, which leaves the HP in the third number, 0 against 200, as the
    // difference that decides which barrier goes.
    DamageLogList::shared()->removeAllObjects();
    DamageLogList::shared()->add(&a, &broken, 100);
    DamageLogList::shared()->add(&a, &standing, 100);
    a.exitAttack();
    EXPECT_FALSE(broken.isElemBarrier());
    EXPECT_TRUE(standing.isElemBarrier());
    DamageLogList::shared()->removeAllObjects();
}
