// Effect commands: the processor's outside ids and reserve pass, its shared
// steps, a table of processes, the reraise reset of process 8, the battle
// script's skill command, the drop chances and the harness fight's effects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleHarness.h"
#include "BattleNumbersUnit.h"
#include "GameWorld.h"
#include "battle/BattleLog.h"
#include "battle/BattleManager.h"
#include "battle/DamageList.h"
#include "master/DefineMst.h"
#include "rules/GameUtils.h"
#include "script/BtlScript.h"

using namespace battleharness;

namespace {

// Feeds numbered processes and @-separated parameter strings to procCommand and reads the effect
// back from the receiver: its buff list, bad-state list, skill gauge or the shared DamageList. The
// plain Unit serves where two fighters are enough; the script command, the drop chances and the
// whole fight run in a harness world. Rows that lay effects get new units or cleared lists,
// because an effect stays on its unit after the call.
class BattleUnitCommand : public tv2test::GameTestFixture {};

struct Unit : NumbersUnit {
    explicit Unit(int type = BattleUnit::TYPE_PLAYER, int element = 0) : NumbersUnit(type, 100, 100, element) {
        setBaseHp(5000);
        setHpRaw(5000);
    }
    bool startRecovers = false;
    bool isTurnRecoverHpOnStart() const override { return startRecovers; }
};

// Keeps list order and duplicates, so a comparison checks the number and order of buffs as well as
// their kinds.
std::vector<int> buffKinds(BattleUnit& u) {
    std::vector<int> out;
    for (int i = 0; i < u.getBuffList().getCount(); ++i) out.push_back(u.getBuffList().getObject(i)->getBuffID());
    return out;
}

// Returns the first buff of the kind, or null when there is none. The pointer is borrowed from the
// unit's list and must not outlive the unit.
BattleUnitBuff* buffOf(BattleUnit& u, int kind) {
    for (int i = 0; i < u.getBuffList().getCount(); ++i)
        if (u.getBuffList().getObject(i)->getBuffID() == kind) return u.getBuffList().getObject(i);
    return nullptr;
}

}  // namespace

TEST_F(BattleUnitCommand, OutsideIdsAndTheReservePassChangeNothing) {
    Unit a, d;
    struct Case {
        int process;
        bool reserve;
    } cases[] = {{0, false}, {66, false}, {-1, false}, {3, true}, {5, true}};
    // All rows run on the same pair, so a buff or damage number left by one row would also fail
    // the rows after it.
    for (const Case& c : cases) {
        a.procCommand(1, c.process, "10@10@10@10@3@0", &a, &d, c.reserve, 0, "");
        EXPECT_EQ(d.getBuffList().getCount(), 0) << c.process;
        EXPECT_EQ(DamageList::shared()->getCount(), 0) << c.process;
        EXPECT_EQ(d.getHp(), 5000) << c.process;
    }
    // Same process and parameters as the fourth row with the reserve flag off, so the flag alone
    // accounts for the difference.
    a.procCommand(1, 3, "10@10@10@10@3@0", &a, &d, false, 0, "");
    EXPECT_EQ(buffKinds(d), std::vector<int>{8}) << "the real pass gives it";
}

TEST_F(BattleUnitCommand, MissWordsSetTheirFlags) {
    // Words are split at &, and an unknown word is passed over: HITDOWN&X sets the hit flag and
    // neither of the others. An empty string and 0 set none.
    struct Case {
        const char* words;
        bool hit, parry, avoidance;
    } cases[] = {{"PARRY&AVOIDANCE", false, true, true}, {"", false, false, false},
                 {"HITDOWN&X", true, false, false}, {"0", false, false, false}};
    for (const Case& c : cases) {
        engine::RefPtr<BattleActionStatus> s = engine::adoptRef(new BattleActionStatus());
        BattleUnit::procCommandMissDisabled(s.get(), c.words);
        EXPECT_EQ(s->isReviseHit(), c.hit) << c.words;
        EXPECT_EQ(s->isReviseParry(), c.parry) << c.words;
        EXPECT_EQ(s->isReviseAvoidance(), c.avoidance) << c.words;
    }
}

TEST_F(BattleUnitCommand, RateDamageSplitsByTheShareRates) {
    struct Case {
        int amount, physicalRate, magicRate;
        int damage, physical, magic;
    } cases[] = {{999, 50, 50, 999, 500, 499}, {150000, 100, 0, 99999, 99999, 0}, {300, 0, 100, 300, 0, 300}};
    // 999 at 50/50 would be 499.5 each; physical gets 500 and magic 499, so the parts still add up
    // to the total. 150000 is cut to 99999, and the physical part shows the cut figure too.
    for (const Case& c : cases) {
        Unit a, d;
        a.setRates(c.physicalRate, c.magicRate);
        // The status handed in is the caster's own, which is why the element flag can be read back
        // from it below. The rates must be set before this call because the split uses them.
        DamageParam* p = a.procCommandCreateRateDamageParam(c.amount, &a, &d, a.getActionStatus(), true, false);
        EXPECT_EQ(p->getDamage(), c.damage) << c.amount;
        EXPECT_EQ(p->getPhysicalDamage(), c.physical) << c.amount;
        EXPECT_EQ(p->getMagicDamage(), c.magic) << c.amount;
        EXPECT_EQ(p->getStrongResistRate(), 1.0f);
        EXPECT_TRUE(a.getActionStatus()->isReviseElementInvalid());
    }
}

TEST_F(BattleUnitCommand, BadStateEntriesAreRead) {
    // A lone id gets -255 turns and an empty parameter text, while 5#2#10#20 gives id 5, 2 turns
    // and the rest rejoined as 10:20. Id 0 gives an empty vector even with turns after it, as does
    // an empty entry.
    struct Case {
        const char* entry;
        std::vector<std::string> result;
    } cases[] = {{"3", {"3", "-255", ""}}, {"5#2#10#20", {"5", "2", "10:20"}}, {"0#4", {}}, {"", {}}};
    for (const Case& c : cases) EXPECT_EQ(BattleUnit::procCommandStateParamConstruction(c.entry), c.result) << c.entry;
    std::string csv;
    BattleUnit::procCommandAddCsv(csv, "1");
    BattleUnit::procCommandAddCsv(csv, "2");
    EXPECT_EQ(csv, "1,2");
    EXPECT_EQ(BattleUnit::procCommandSetScripTDamFrame(""), "0:100@0:2:1");
    EXPECT_EQ(BattleUnit::procCommandSetItemDamFrame("4:100@0"), "4:100@0");
}

TEST_F(BattleUnitCommand, BuffProcessesByTheirParameters) {
    // Process 35 sorts its values by sign: 10 and 3 go to kind 96 with zeros in the other places,
    // -5 goes to kind 97. It has two rows because a row can check the text of one buff. Process 7
    // with zero values lays nothing, and in the process 3 row the 3 turns stay out of the text.
    struct Case {
        int process;
        const char* params;
        std::vector<int> kinds;
        int textKind;
        const char* text;
    } cases[] = {
        {16, "1&7&4@10@2@0", {21, 24}, 0, ""},
        {17, "0&19&20@10@2@0", {48}, 0, ""},
        {33, "3#2#30&25#1@100@2@0", {75}, 75, "100,2,30"},
        {35, "10@-5@0@3@2@0", {96, 97}, 96, "10,0,0,3"},
        {35, "10@-5@0@3@2@0", {96, 97}, 97, "0,-5,0,0"},
        {7, "0@0@0@2@0", {}, 0, ""},
        {40, "0@-10@5@30@40@50@2@3@0", {99}, 99, "-10,40,2"},
        {22, "1@0@15@0@2@0", {63}, 63, "1,15"},
        {3, "10@0@0@0@3@0", {8}, 8, "10,0,0,0"},
    };
    for (const Case& c : cases) {
        Unit a, d(BattleUnit::TYPE_ENEMY);
        a.procCommand(1, c.process, c.params, &a, &d, false, 0, "");
        EXPECT_EQ(buffKinds(d), c.kinds) << c.process << " " << c.params;
        if (c.textKind) {
            BattleUnitBuff* b = buffOf(d, c.textKind);
            ASSERT_NE(b, nullptr) << c.process;
            EXPECT_EQ(b->getBaseParams(), c.text) << c.process;
        }
    }
}

TEST_F(BattleUnitCommand, AmountAndStateProcesses) {
    {
        // Flat 500 on a cost of 300: the fill stops at the base.
        Unit u;
        u.giveSkills(300, 0);
        u.procCommand(1, 4, "500@500@0@0@0", &u, &u, false, 0, "");
        EXPECT_EQ(u.getNowSkillGage(), 300);
    }
    // The part after # is the number of turns: 3#2 lays state 3 for 2 turns, and 3 alone leaves
    // the count to the default.
    struct Inflict {
        const char* params;
        float turns;
    } inflicts[] = {{"100@3#2", 2}, {"100@3", static_cast<float>(BattleUnitBadStateList::DEFAULT_TURN)}};
    for (const Inflict& c : inflicts) {
        Unit a, d(BattleUnit::TYPE_ENEMY);
        a.procCommand(1, 12, c.params, &a, &d, false, 0, "");
        // A newly laid state is not seen by isBadState until an update takes it in.
        d.getBadStateList().update();
        ASSERT_TRUE(d.isBadState(3)) << c.params;
        BattleUnitBadState* s = d.getBadStateList().getObject(0);
        // The default is the one the list itself gives for -255.
        Unit plain(BattleUnit::TYPE_ENEMY);
        plain.setBadStateList(3, c.turns, "");
        EXPECT_EQ(s->getRestTurn(), plain.getBadStateList().getObject(0)->getRestTurn()) << c.params;
        // A default that is not positive is a marker the list replaces by its own count, so it
        // cannot be compared literally; the plain unit covers that row.
        if (c.turns > 0) EXPECT_EQ(s->getRestTurn(), c.turns);
    }
    {
        // Process 28 on the caster itself does nothing; on another it fills.
        Unit a, other;
        a.giveSkills(300, 0);
        other.giveSkills(300, 0);
        a.procCommand(1, 28, "100@100@0@0", &a, &a, false, 0, "");
        EXPECT_EQ(a.getNowSkillGage(), 0);
        a.procCommand(1, 28, "100@100@0@0", &a, &other, false, 0, "");
        EXPECT_EQ(other.getNowSkillGage(), 100);
    }
    {
        // Heal: a recovery of the flat draw plus a share of the maximum.
        Unit a;
        // Both draws have equal ends, which fixes the result: 100 flat plus 10 % of 5000 is 600.
        a.procCommand(2, 2, "100@100@10@10", &a, &a, false, 0, "");
        ASSERT_EQ(DamageList::shared()->getCount(), 1);
        EXPECT_EQ(DamageList::shared()->getObject(0)->getProc(), DamageData::PROC_RECOVER);
        EXPECT_EQ(DamageList::shared()->getObject(0)->getDamage(), 600);
    }
}

TEST_F(BattleUnitCommand, RecoveryOverTimeAddsATurnForTurnStartRecovery) {
    for (bool start : {false, true}) {
        Unit a, d;
        d.startRecovers = start;
        a.procCommand(1, 3, "10@0@0@0@3@0", &a, &d, false, 0, "");
        ASSERT_NE(buffOf(d, 8), nullptr);
        // The parameters ask for 3 turns; a receiver that recovers at the start of its turn gets
        // one more.
        EXPECT_EQ(buffOf(d, 8)->getRestTurn(), start ? 4 : 3);
    }
}

TEST_F(BattleUnitCommand, ReraiseOnAnAllyResetsTheAllysFlags) {
    Unit caster, ally;
    for (BattleUnit* u : {static_cast<BattleUnit*>(&caster), static_cast<BattleUnit*>(&ally)}) {
        u->setReraiseExeFlg(true);
        u->setReraiseJudgeFlg(true);
    }
    caster.procCommand(1, 8, "50@0@0@2@0", &caster, &ally, false, 0, "");
    EXPECT_FALSE(ally.getReraiseExeFlg());
    EXPECT_FALSE(ally.getReraiseJudgeFlg()) << "the receiver's old judgement would judge the buff away";
    EXPECT_TRUE(caster.getReraiseExeFlg());
    EXPECT_TRUE(caster.getReraiseJudgeFlg());
    EXPECT_NE(buffOf(ally, 12), nullptr);
}

TEST_F(BattleUnitCommand, TheScriptSkillCommandRunsOnEveryTarget) {
    FightScript script = sixOnSix(3);
    HarnessWorld world(script);
    CBtlScript bs;
    // The param holds side, target, kind and process, with the process's parameters after $. The
    // later rows change or leave out some of these parts and buff nobody, yet the command still
    // returns 0 and completes.
    struct Case {
        const char* text;
        int buffed;
    } cases[] = {{"BTL_SETSKILL,param=PLAYER:PPTALL:SKILL:5$10@0@0@2@0,", 2},
                 {"BTL_SETSKILL,param=PLAYER:PPTALL:HEAL:5$10@0@0@2@0,", 0},
                 {"BTL_SETSKILL,param=PLAYER:PPTALL:SKILL:5,", 0},
                 {"BTL_SETSKILL,param=PLAYER:none:ITEM:5$10@0@0@2@0,", 0},
                 {"BTL_SETSKILL,param=PLAYER:PPTALL:SKILL,", 0}};
    for (const Case& c : cases) {
        // The world is shared by all rows, so buffs from the row before must go first or they
        // would be counted again.
        for (int i = 1; i <= 2; ++i) world.player(i)->getBuffList().clear();
        engine::RefPtr<CScript::CScriptCmd> cmd = engine::adoptRef(new CScript::CScriptCmd());
        cmd->text = c.text;
        CScript::CMD_RESULT r;
        EXPECT_EQ(bs.ScriptCMD_BTL_SETSKILL(cmd.get(), &r), 0) << c.text;
        EXPECT_TRUE(cmd->flags & CScript::kCmdDone) << "it always completes";
        int buffed = 0;
        for (int i = 1; i <= 2; ++i) buffed += world.player(i)->getBuffList().getCount() > 0 ? 1 : 0;
        EXPECT_EQ(buffed, c.buffed) << c.text;
    }
}

TEST_F(BattleUnitCommand, DropChances) {
    FightScript script = sixOnSix(3);
    script.drops = true;
    HarnessWorld world(script);
    BattleUnit* p = world.player(0);
    BattleUnit* e = world.enemy(0);
    p->getActionStatus()->setReviseBattleCrystal(10);
    // The base is 30: a bonus of 10 makes 40, and with the last argument true the result is 70. A
    // bonus of -50 leaves 30 rather than -20.
    EXPECT_FLOAT_EQ(p->getDropBattleCrystalPer(0, e, false, nullptr, nullptr, true), 70);
    EXPECT_FLOAT_EQ(p->getDropBattleCrystalPer(0, e, false, nullptr, nullptr, false), 40);
    p->getActionStatus()->setReviseBattleCrystal(-50);
    EXPECT_FLOAT_EQ(p->getDropBattleCrystalPer(0, e, false, nullptr, nullptr, false), 30) << "the bonus floors at 0";
    auto* zero = new DefineMst();
    zero->setName("BC_DROP_PERCENT");
    zero->setValue("0");
    // The define list is shared, so this entry has to come after the checks above; with its value
    // of 0 the chance is 0 even with the last argument true.
    DefineMstList::shared()->addObject("BC_DROP_PERCENT", zero);
    EXPECT_FLOAT_EQ(p->getDropBattleCrystalPer(0, e, false, nullptr, nullptr, true), 0);
    // The drop list: -1 and an index at or past its end give 0.
    e->addDropItem(engine::adoptRef(new BattleUnitDropItem(25, 0, "7", 1)).get());
    struct Item {
        int index;
        float per;
    } items[] = {{-1, 0}, {0, 25}, {1, 0}, {5, 0}};
    for (const Item& c : items) {
        EXPECT_FLOAT_EQ(p->getDropItemPer(0, e, c.index, false, nullptr, nullptr, false), c.per) << c.index;
    }
    EXPECT_FLOAT_EQ(p->getDropZodPer(0, e, false, nullptr, nullptr, false), 0) << "no zod left";
}

TEST_F(BattleUnitCommand, AHeartCrystalHealsAtLeastOne) {
    // 5 % of 1 or of 10 is 0 in integer division, so for those two the bounds meet at exactly 1;
    // for 5000 the heal may be anything from 1 to 250.
    for (int hp : {1, 10, 5000}) {
        Unit u;
        u.setBaseHp(hp);
        GameUtils::initBattleRandom(4);
        const int heal = u.getHeartCrystalRecover();
        EXPECT_GE(heal, 1) << hp;
        EXPECT_LE(heal, std::max(1, hp * 5 / 100)) << "capped at 5 % of the maximum";
    }
}

TEST_F(BattleUnitCommand, TheHarnessFightHealsBuffsAndPoisonsThroughSkills) {
    const FightResult r = runFight(effectFight(5));
    EXPECT_NE(r.transcript.find(" heal"), std::string::npos) << r.transcript;
    EXPECT_NE(r.transcript.find("[b1:20/"), std::string::npos) << "the attack buff is laid";
    EXPECT_NE(r.transcript.find("s1:10,100,"), std::string::npos) << "the poison is laid";
    EXPECT_NE(r.transcript.find(" turnend"), std::string::npos) << "the poison ticks";
    // The second run builds the fight anew, so a draw that does not follow the seed, or anything
    // carried over from the first run, could show up as a different text.
    EXPECT_EQ(r.transcript, runFight(effectFight(5)).transcript) << "one seed replays";
}
