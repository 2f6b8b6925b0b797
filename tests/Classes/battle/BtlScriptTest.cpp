// The battle script's commands on the harness's fixture battle: target
// selectors, damage and gauges, the timed commands and their second runs, the
// mission's end, animations, effects, the script change and talk.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleState.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "player/MissionLogInfo.h"
#include "player/UserMissionInfo.h"
#include "protocol/ConnectRequestList.h"
#include "rules/TutorialManager.h"
#include "script/BtlScript.h"
#include "script/MissionExitEventScene.h"

using namespace battleharness;

namespace {

// A fixture unit that counts its reactions to a new HP.
class ReactingUnit : public FixtureUnit {
public:
    // 200 divides evenly by 2 and 4, so the gauge rows below can use halves and quarters without
    // rounding.
    static constexpr int kFullGauge = 200;
    ReactingUnit(int side, const UnitSetup& setup) : FixtureUnit(side, setup) {
        getSkill()->setKorvBurstCost(kFullGauge);
    }
    // Counts first and then still runs the fixture's own reaction, so the unit behaves as it would
    // without the counter.
    void reAction() override {
        ++reactions;
        FixtureUnit::reAction();
    }
    int reactions = 0;
};

// Every enemy a monster id of its own, as monsters on a field have.
void nameMonsters(HarnessWorld& world) {
    // The ids run from 40001 to 40006, then the second enemy is renamed to 40012. Ids such as
    // 40013 and 40099 therefore match nobody.
    for (int i = 0; i < 6; ++i) world.enemy(i)->setUnitID(40001 + i);
    world.enemy(1)->setUnitID(40012);
}

// The players get 1000 HP so that percents are easy to follow: 50 percent is 500. The factory
// makes every unit on both sides a ReactingUnit, and the static_cast to that type in the HP test
// depends on it.
FightScript fixtureFight() {
    FightScript script = sixOnSix(3);
    for (UnitSetup& s : script.players) s.hp = 1000;
    script.makeUnit = [](int side, const UnitSetup& setup) -> FixtureUnit* { return new ReactingUnit(side, setup); };
    return script;
}

// A record of one command as the parser makes it.
engine::RefPtr<CScript::CScriptCmd> record(const std::string& text) {
    // The record is made by hand instead of by makeCmdList, so a test can hold on to it, run it
    // twice and look at or set its flags.
    engine::RefPtr<CScript::CScriptCmd> cmd = engine::adoptRef(new CScript::CScriptCmd());
    cmd->text = text;
    cmd->type = CScript::GetCmdNo(text);
    return cmd;
}

// Looks the command up and runs it once. 0 means the command is complete and 1 that it holds the
// script; -1 comes from here alone, when there is no function for the record. Running the same
// record again keeps its flags, which is how the second runs are tested.
int run(CBtlScript& script, CScript::CScriptCmd* cmd) {
    CScript::CMD_RESULT result;
    CScript::CmdFunc func = script.GetCmdFunc(*cmd);
    return func ? (script.*func)(cmd, &result) : -1;
}

// Runs a new record of the text once; the record's result.
int runOnce(CBtlScript& script, const std::string& text) { return run(script, record(text).get()); }

class BtlScriptTest : public tv2test::GameTestFixture {
protected:
    // The effect player is static and the two lists are shared, so they would carry over into the
    // next test. The player set by the effect test also captures a local of that test by reference
    // and must not be called after it.
    void TearDown() override {
        CBtlScript::setEffectPlayer(nullptr);
        ConnectRequestList::shared()->removeAllObjects();
        MissionSerifLogInfoList::shared()->removeAllObjects();
        tv2test::GameTestFixture::TearDown();
    }
};

}  // namespace

TEST_F(BtlScriptTest, TargetSelectorsNameTheirUnits) {
    HarnessWorld world(fixtureFight());
    nameMonsters(world);
    BattleUnit* third = world.player(2);
    // PINDEX takes the party position, which need not equal the index in the fixture, so it is
    // read from the unit.
    const std::string thirdAt = std::to_string(third->getPartyPosition());
    CBtlScript script;
    struct Case {
        std::string selector;
        std::vector<BattleUnit*> units;
    };
    std::vector<BattleUnit*> players, enemies;
    for (int i = 0; i < 6; ++i) {
        players.push_back(world.player(i));
        enemies.push_back(world.enemy(i));
    }
    // PPTALL ignores what follows the $. An id nobody has, a selector without its value, an
    // unknown word and an empty text all give an empty list rather than some default unit.
    const Case cases[] = {
        {"PPTALL", players},
        {"MPTALL", enemies},
        {"PPTALL$whatever", players},
        {"PINDEX$" + thirdAt, {third}},
        {"MID$40012", {world.enemy(1)}},
        {"MID$40013", {}},
        {"GUESTID$nobody", {}},
        {"PINDEX", {}},
        {"EVERYONE$1", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const CBtlScript::UnitList list = script.GetCmdTargetList(c.selector);
        // The comparison covers order as well as members: the whole party comes back in the
        // fixture's order.
        EXPECT_EQ(std::vector<BattleUnit*>(list.begin(), list.end()), c.units) << c.selector;
    }
}

TEST_F(BtlScriptTest, DamageKeepsOneHpOnlyWhenAsked) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    BattleUnit* unit = world.player(0);
    const std::string selector = "PINDEX$" + std::to_string(unit->getPartyPosition());
    // The change is added to the HP, so a negative one is damage. 300 - 500 would fall below 0:
    // with survive 1 it stops at 1, otherwise at 0. With survive 1 a hit that does not kill is
    // left alone, 300 - 100 = 200, and a positive change heals to 350.
    struct Case {
        std::string change, survive;
        int hp, left;
    } cases[] = {
        {"-500", "1", 300, 1},
        {"-500", "0", 300, 0},
        {"-100", "1", 300, 200},
        {"50", "", 300, 350},
        // The smallest int negated does not fit an int.
        {"-2147483648", "1", 300, 1},
    };
    for (const Case& c : cases) {
        // Revived and not just set, because the row that ends at 0 HP leaves a dead unit behind.
        unit->reviveWithHp(c.hp, false);
        EXPECT_EQ(runOnce(script, "BTL_SETDAMAGE,param=" + selector + ":" + c.change + ":" + c.survive + ","), 0);
        EXPECT_EQ(unit->getHp(), c.left) << c.change << " survive " << c.survive;
    }
}

TEST_F(BtlScriptTest, HpAndGaugeChangesMoveOnlyTheWayAsked) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    script.setBattleManager(world.manager());
    auto* unit = static_cast<ReactingUnit*>(world.player(0));
    const std::string selector = "PINDEX$" + std::to_string(unit->getPartyPosition());
    ASSERT_EQ(unit->getTotalMaxHp(), 1000);
    // The number is the level to reach and not an amount to add. UP to 50 percent means 500: from
    // 300 it rises there, from 700 it stays. DOWN to 400 does nothing at 300. An unknown unit of
    // measure such as SOME changes nothing, and only the row that really lowers the HP sets off a
    // reaction.
    struct Case {
        std::string change;
        int hp, after, reactions;
    } cases[] = {
        {"HP:UP:PER:50", 300, 500, 0},
        {"HP:UP:PER:50", 700, 700, 0},
        {"HP:UP:FIX:5000", 300, 1000, 0},
        {"HP:DOWN:FIX:0", 300, 0, 1},
        {"HP:DOWN:FIX:400", 300, 300, 0},
        {"HP:UP:SOME:50", 300, 300, 0},
        // Far past the maximum: held at the int's limit, then at the maximum.
        {"HP:UP:PER:2147483647", 300, 1000, 0},
    };
    for (const Case& c : cases) {
        unit->reviveWithHp(c.hp, false);
        unit->reactions = 0;
        EXPECT_EQ(runOnce(script, "BTL_ChangeHpQB,param=" + selector + ":" + c.change + ","), 0);
        EXPECT_EQ(unit->getHp(), c.after) << c.change << " from " << c.hp;
        EXPECT_EQ(unit->reactions, c.reactions) << c.change;
    }

    unit->reviveWithHp(1000, false);
    const int full = unit->getRecoverSkillCost();
    // The rows below are worked out from this value, so a cost that the constructor failed to set
    // has to stop the test here.
    ASSERT_EQ(full, ReactingUnit::kFullGauge);
    // The gauge follows the same rule with a full value of 200. From 100, UP to 50 stays and UP to
    // 800 is held at 200. DOWN to 10 gives 10, while DOWN to 100 percent aims at 200, which is
    // higher, and so stays at 100.
    struct Gauge {
        std::string change;
        int gauge, after;
    } gauges[] = {
        {"QB:UP:FIX:" + std::to_string(full / 2), full / 2, full / 2},
        {"QB:UP:FIX:" + std::to_string(full / 4), full / 2, full / 2},
        {"QB:UP:FIX:" + std::to_string(full * 4), full / 2, full},
        {"QB:DOWN:FIX:10", full / 2, 10},
        {"QB:DOWN:PER:100", full / 2, full / 2},
    };
    for (const Gauge& g : gauges) {
        // incSkillGage adds to what is there, so the gauge is cleared first to start each row at
        // an exact value.
        unit->clearSkillGage();
        unit->incSkillGage(g.gauge, true);
        ASSERT_EQ(unit->getTotalNowSkillGauge(), g.gauge);
        runOnce(script, "BTL_ChangeHpQB,param=" + selector + ":" + g.change + ",");
        EXPECT_EQ(unit->getTotalNowSkillGauge(), g.after) << g.change;
    }

    // A started record (its block run again) only completes.
    engine::RefPtr<CScript::CScriptCmd> cmd = record("BTL_ChangeHpQB,param=" + selector + ":HP:UP:FIX:900,");
    // The flag is set by hand, as if the command had already acted. The run reports 0, and the HP
    // stays at 300 instead of rising to 900.
    cmd->flags = CScript::kCmdStarted;
    unit->setHp(300);
    EXPECT_EQ(run(script, cmd.get()), 0);
    EXPECT_EQ(unit->getHp(), 300);
}

TEST_F(BtlScriptTest, MonsterCommandsFindTheirMonsterBySelectorOrBareId) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    nameMonsters(world);
    BattleUnit* monster = world.enemy(1);
    // A bare id is read like MID$ with that id, and a further field after it does not get in the
    // way. With an id that matches nobody the command still completes with 0, so the script is
    // never held up by a missing monster.
    struct Case {
        std::string text;
        bool dies, insensitive;
    } cases[] = {
        {"BTL_MONSTER_DEATH,param=MID$40099,", false, false},
        {"BTL_MONSTER_DEATH,param=40099,", false, false},
        {"BTL_INSENSITIVE_MONSTER,param=40012,", false, true},
        {"BTL_INSENSITIVE_MONSTER,param=MID$40012,", false, true},
        {"BTL_MONSTER_DEATH,param=40012:1,", true, false},
        {"BTL_MONSTER_DEATH,param=MID$40012,", true, false},
    };
    for (const Case& c : cases) {
        // Every row begins with a living monster that is not insensitive; otherwise the effect of
        // one row would show up in the next.
        monster->reviveWithHp(monster->getTotalMaxHp(), false);
        monster->setInsensitiveFlg(false);
        EXPECT_EQ(runOnce(script, c.text), 0) << c.text;
        EXPECT_EQ(monster->getHp() == 0, c.dies) << c.text;
        EXPECT_EQ(monster->isInsensitive(), c.insensitive) << c.text;
    }
    EXPECT_GT(world.enemy(0)->getHp(), 0) << "only the named monster";
}

TEST_F(BtlScriptTest, TimedCommandsHoldASixthOfASecondOnceAndCompleteWhenRunAgain) {
    HarnessWorld world(fixtureFight());
    HarnessManager* manager = world.manager();
    BattleUnit* unit = world.enemy(0);
    struct Case {
        std::string text;
        // What the first run leaves on the unit.
        std::function<bool(BattleUnit*)> acted;
    } cases[] = {
        {"BTL_STARTBREAK,param=2:1:7,", [](BattleUnit* u) { return u->getIsBreak() && u->getBreakEndScript() == 7; }},
        {"BTL_ENDBREAK,param=1,", [](BattleUnit* u) { return !u->getIsBreak(); }},
        // The battle takes the reservation at once and shows the snake game
        // with the parameters.
        {"BTL_SETDEFENSE,param=SNAKE:a$b:end,",
         [manager](BattleUnit* u) {
             return u->getReserveDefAction() == 0 && u->getDefActionParams().empty() &&
                    !manager->getOverlayLog().empty() && manager->getOverlayLog().back() == "BattledefActionSnakeScene a$b";
         }},
    };
    for (const Case& c : cases) {
        CBtlScript script;
        script.setBattleManager(manager);
        script.setEventUnit(unit);
        // The unit starts in the opposite state to the one the command brings: unbroken for
        // STARTBREAK, broken for ENDBREAK. Only then does the check after the run prove that the
        // command did something.
        unit->setIsBreak(c.text.find("ENDBREAK") != std::string::npos);
        unit->setReserveDefAction(0);
        engine::RefPtr<CScript::CScriptCmd> cmd = record(c.text);
        // The first run acts, sets the wait timer and returns 1. The second finds the record
        // started, marks it done and returns 0 without waiting again.
        EXPECT_EQ(run(script, cmd.get()), 1) << c.text;
        EXPECT_FLOAT_EQ(script.getWaitTimer(), CBtlScript::kCommandHold) << c.text;
        EXPECT_TRUE(c.acted(unit)) << c.text;
        EXPECT_EQ(run(script, cmd.get()), 0) << c.text << ": started, it completes";
        EXPECT_TRUE(cmd->flags & CScript::kCmdDone);

        // The block runs again: the record keeps its bits and does not act.
        unit->setIsBreak(c.text.find("ENDBREAK") == std::string::npos ? false : true);
        unit->setReserveDefAction(0);
        // The count is taken after the first run has made its request, so the comparison sees only
        // what the repeat adds.
        const int requests = manager->getBreakRequestCount();
        // The defence row looks at the last overlay opened. Without clearing the log, the entry
        // from the first run would pass for a second action.
        manager->clearOverlayLog();
        EXPECT_EQ(run(script, cmd.get()), 0) << c.text;
        EXPECT_EQ(manager->getBreakRequestCount(), requests) << c.text;
        EXPECT_FALSE(c.acted(unit)) << c.text << " acted a second time";
    }
}

TEST_F(BtlScriptTest, ABreakOnABrokenUnitHoldsAndRequestsNothing) {
    HarnessWorld world(fixtureFight());
    HarnessManager* manager = world.manager();
    CBtlScript script;
    script.setBattleManager(manager);
    BattleUnit* unit = world.enemy(0);
    script.setEventUnit(unit);
    unit->setIsBreak(true);
    // 3 differs from the 7 in the command, so a break that overwrote the end script would be seen.
    unit->setBreakEndScript(3);
    engine::RefPtr<CScript::CScriptCmd> cmd = record("BTL_STARTBREAK,param=2:1:7,");
    EXPECT_EQ(run(script, cmd.get()), 1);
    EXPECT_FLOAT_EQ(script.getWaitTimer(), CBtlScript::kCommandHold);
    EXPECT_EQ(run(script, cmd.get()), 0);
    // A unit that is already broken costs the script the same hold as a real break, but the
    // manager gets no request.
    EXPECT_EQ(manager->getBreakRequestCount(), 0);
    EXPECT_EQ(unit->getBreakEndScript(), 3) << "the first break stands";

    // The same text on an unbroken unit makes exactly one request, so the state of the unit alone
    // made the difference above.
    unit->setIsBreak(false);
    EXPECT_EQ(runOnce(script, "BTL_STARTBREAK,param=2:1:7,"), 1);
    EXPECT_EQ(manager->getBreakRequestCount(), 1);
    EXPECT_EQ(manager->getBreakRequestUnit(), unit);
    EXPECT_EQ(unit->getReserveBreak(), 0) << "the request takes the reservation";
}

TEST_F(BtlScriptTest, AMissingDefenceParameterIsEmptyText) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    script.setBattleManager(world.manager());
    BattleUnit* unit = world.enemy(0);
    script.setEventUnit(unit);
    // Both fields after the game's name are left out. The parameters become empty text, so the
    // overlay's name is logged with nothing after it, and the end info is empty too.
    EXPECT_EQ(runOnce(script, "BTL_SETDEFENSE,param=CARD,"), 1);
    ASSERT_FALSE(world.manager()->getOverlayLog().empty());
    EXPECT_EQ(world.manager()->getOverlayLog().back(), "BattledefActionCardScene") << "the card game, no parameters";
    EXPECT_EQ(unit->getReserveDefAction(), 0) << "the request takes the reservation";
    EXPECT_EQ(unit->getDefActionEndInfo(), "");
    EXPECT_EQ(world.manager()->getDefActionRequestUnit(), unit);
    // No game of that name, or no battle: nothing reserved, no hold.
    unit->setReserveDefAction(0);
    EXPECT_EQ(runOnce(script, "BTL_SETDEFENSE,param=CHESS:a:b,"), 0);
    // The event unit is still set, so the missing battle alone is what stops this one.
    script.setBattleManager(nullptr);
    EXPECT_EQ(runOnce(script, "BTL_SETDEFENSE,param=CARD:a:b,"), 0);
    EXPECT_EQ(unit->getReserveDefAction(), 0);
}

TEST_F(BtlScriptTest, TheMissionsEndCallsBackWithItsKind) {
    HarnessWorld world(fixtureFight());
    // Words are mapped to numbers, RETIRE to 3 and CLEAR to 2, with or without the $MSNR_ prefix.
    // A number is taken as it is, and an empty text gives 0.
    struct Case {
        std::string kind;
        int expected;
    } cases[] = {{"RETIRE", 3}, {"7", 7}, {"CLEAR", 2}, {"$MSNR_CLEAR", 2}, {"", 0}};
    for (const Case& c : cases) {
        for (bool openingOver : {false, true}) {
            // The opening changes only whether the command holds the script. The callback is made
            // in both cases, with 1 as its second value.
            TutorialManager::shared()->setEndOpening(openingOver);
            CBtlScript script;
            std::vector<std::pair<int, int>> calls;
            script.setMissionEndCallback([&](int kind, int flag) { calls.emplace_back(kind, flag); });
            engine::RefPtr<CScript::CScriptCmd> cmd = record("BTL_ENDMISSION,param=" + c.kind + ",");
            // The screen leaves once the opening is over; during it the script goes on.
            EXPECT_EQ(run(script, cmd.get()), openingOver ? 1 : 0) << c.kind;
            if (openingOver) EXPECT_EQ(run(script, cmd.get()), 1) << "it keeps holding";
            // This comes after the second run, so it also shows that a command which keeps holding
            // does not call back again.
            EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{c.expected, 1}})) << c.kind << " called once";
        }
    }
    // The tutorial state is shared, so it is left with the opening over for whatever runs next.
    TutorialManager::shared()->setEndOpening(true);
}

TEST_F(BtlScriptTest, AnUnknownAnimationNamePlaysTheStandingOne) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    BattleUnit* unit = world.player(0);
    const std::string selector = "PINDEX$" + std::to_string(unit->getPartyPosition());
    // The names are matched exactly: "move" in small letters is as unknown as DANCE, and both give
    // animation 0.
    struct Case {
        std::string name;
        int anime;
    } cases[] = {{"MOVE", 1}, {"ATTACK", 2}, {"BREAK", 6}, {"DANCE", 0}, {"IDLE", 0}, {"move", 0}};
    for (const Case& c : cases) {
        // Animation 5 is not the result of any row, so a 0 afterwards was set by the command and
        // not left from before.
        unit->changeAnime(5);
        EXPECT_EQ(runOnce(script, "BTL_EVTUNIT_ANM,param=" + selector + ":" + c.name + ","), 0);
        EXPECT_EQ(unit->getAnime()->getActiveAnimeID(), c.anime) << c.name;
    }
}

TEST_F(BtlScriptTest, AnEffectWithoutASizeCoversTheEventUnitsFigure) {
    HarnessWorld world(fixtureFight());
    struct Played {
        int layer, group;
        engine::Rect rect;
    };
    std::vector<Played> played;
    // The player is static and replaces the real drawing for all scripts until TearDown removes
    // it.
    CBtlScript::setEffectPlayer(
        [&](int layer, int group, const engine::Rect& rect) { played.push_back(Played{layer, group, rect}); });
    BattleUnit* unit = world.player(0);
    unit->setX(300);
    unit->setY(500);
    ASSERT_EQ(unit->getAnimeSize(), engine::Size(kFigureWidth, kFigureHeight));
    // The unit stands at (300, 500) with a figure of 96 x 120, so the rectangle starts at 300 - 96
    // / 2 = 252 and 500 - 120 = 380. The figure is used only when width and height are both 0 or
    // left out; 30 x 0 is kept as given. With no event unit the numbers are used unchanged, size 0
    // included.
    struct Case {
        std::string params;
        bool withUnit;
        engine::Rect rect;
    } cases[] = {
        {"77:10:20:0:0", true, engine::Rect(252, 380, 96, 120)},
        {"77:10:20", true, engine::Rect(252, 380, 96, 120)},
        {"77:10:20:30:0", true, engine::Rect(10, 20, 30, 0)},
        {"77:10:20:0:0", false, engine::Rect(10, 20, 0, 0)},
    };
    for (const Case& c : cases) {
        played.clear();
        CBtlScript script;
        if (c.withUnit) script.setEventUnit(unit);
        EXPECT_EQ(runOnce(script, "BTL_PLAY_EFFECT,param=" + c.params + ","), 0);
        ASSERT_EQ(played.size(), 1u) << c.params;
        EXPECT_EQ(played[0].layer, 23);
        EXPECT_EQ(played[0].group, 77);
        EXPECT_EQ(played[0].rect, c.rect) << c.params << " unit " << c.withUnit;
    }
}

TEST_F(BtlScriptTest, ThePanelAndFieldSwitchesReachTheManager) {
    HarnessWorld world(fixtureFight());
    // The BGM command names a sound by id, and the manager gets the file, so the row with id 31
    // has to be in the shared list first.
    auto* sound = new SoundMst();
    sound->setSoundID(31);
    sound->setSoundFile("bgm_31");
    SoundMstList::shared()->addObject(31, sound);
    HarnessManager* manager = world.manager();
    CBtlScript script;
    script.setBattleManager(manager);
    // The checks capture by reference and read the live state after the command. The rows run in
    // order on one battle, and the OFF rows rely on the ON row before them to have something to
    // undo. The switch word is accepted in small or capital letters.
    struct Case {
        std::string text;
        std::function<bool()> holds;
    } cases[] = {
        {"BTL_PanelMask,param=on,", [&] { return manager->isPlayerPanelMask(); }},
        {"BTL_PanelMask,param=OFF,", [&] { return !manager->isPlayerPanelMask(); }},
        {"BTL_COMPEND,param=GAMEOVER:ON,",
         [&] { return manager->getBattleCompEnd() == 1 && manager->getBattleCompEndAnim(); }},
        {"BTL_CHANGE_BG,param=12:1:0,",
         [&] { return manager->getBackGroundIDs().first == 12 && BattleState::shared()->getChangeBgImg() == 12; }},
        {"BTL_CHANGE_BG_EFFECT,param=14,",
         [&] { return manager->getBackGroundIDs().second == 14 && BattleState::shared()->getChangeBgEffect() == 14; }},
        {"BTL_CMD,param=last_bgm_on,", [&] { return manager->isLastEnemyBgmOutOff(); }},
        {"BTL_SetMissionFlag,param=4:ON,", [&] { return BattleState::shared()->isMissionFlg(4); }},
        {"BTL_SetMissionFlag,param=4:OFF,", [&] { return !BattleState::shared()->isMissionFlg(4); }},
        {"BTL_CHANGE_BGM,param=31,",
         [&] { return manager->getBgmFile() == "bgm_31" && BattleState::shared()->getChangeBgm() == "bgm_31"; }},
        {"BTL_SetUnitVisible,param=OFF,", [&] { return world.enemy(2)->getAnime()->getOpacity() == 0; }},
        {"BTL_SetUnitVisible,param=ON,", [&] { return world.player(2)->getAnime()->getOpacity() == 255; }},
        {"BTL_CMD,param=xqb,",
         [&] { return manager->getPlayerPartyList()->getActivePlayerParty()->isFullXqbGauge(); }},
        {"BTL_ChangeParty,param=ON:event:9003:PLFADE,",
         [&] {
             return manager->getScriptPtChanges().back() == "on:event:9003" &&
                    manager->getUnitFadeInRequest() == std::make_pair(true, false) && !manager->isPause();
         }},
        {"BTL_REINFORCEMENT,param=BATTLE_UNIT_TYPE_ENEMY:9003,",
         [&] { return !manager->getAutoPartyCalls().empty() && manager->getAutoPartyCalls().back() == std::make_pair(2, 9003); }},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runOnce(script, c.text), 0) << c.text;
        EXPECT_TRUE(c.holds()) << c.text;
    }
}

TEST_F(BtlScriptTest, AScriptChangeLeavesThroughAReportingStoryScene) {
    HarnessWorld world(fixtureFight());
    auto* row = new ScenarioMst();
    row->setScenarioID(6100);
    row->setScriptFileName("after_battle.txt");
    ScenarioMstList::shared()->addObject(6100, row);
    // The last field is the scenario to go to. 6100 was registered above and 6199 was not, so the
    // third row finds no script file and must not leave the battle.
    struct Case {
        std::string params;
        bool changes;
        bool queued;
    } cases[] = {
        {"2:x:1:6100", true, false},
        {"2:x:1:6100", true, true},
        {"2:x:1:6199", false, false},
    };
    for (const Case& c : cases) {
        // The result kind and the flag are shared state. Both are reset so that a 2 or a set flag
        // can only come from this row.
        UserMissionInfo::shared()->setMissionResultKind(0);
        BattleState::shared()->offMissionFlg(5);
        CBtlScript script;
        // An opened switch queues its report, so the change goes through the step scene.
        const std::string text = std::string(c.queued ? "*SWOPEN_0000,param=1201:RUNTIME,#" : "") +
                                 "*GAM_CHGSCRIPT,param=" + c.params + ",#*BTL_SetMissionFlag,param=5:ON,#";
        // One command would mean the text was not split at the # marks, and the flag check below
        // would then prove nothing.
        ASSERT_GT(script.makeCmdList(text), 1);
        script.ExcCmd(1.0f / 60);
        EXPECT_TRUE(BattleState::shared()->isMissionFlg(5)) << "it moves on by one, the next command runs";
        EXPECT_EQ(script.isSceneChangeLatched(), c.changes) << c.params;
        // Leaving for another script counts as a result of kind 2; a change that fails must leave
        // the 0 alone.
        EXPECT_EQ(UserMissionInfo::shared()->getMissionResultKind(), c.changes ? 2 : 0) << c.params;
        const CScript::SceneChange& change = script.getSceneChange();
        if (!c.changes) {
            EXPECT_EQ(change.next.get(), nullptr);
            continue;
        }
        auto* next = dynamic_cast<MissionExitEventScene*>(change.next.get());
        ASSERT_NE(next, nullptr) << c.params;
        EXPECT_TRUE(next->isMissionEndReport());
        EXPECT_EQ(change.scriptFile, "after_battle.txt");
        EXPECT_EQ(change.viaStepScene, c.queued) << c.params;
        // Reports queued by this row would make the next one go through the step scene as well.
        ConnectRequestList::shared()->removeAllObjects();
    }
    ScenarioMstList::shared()->removeAllObjects();
}

TEST_F(BtlScriptTest, TalkHandsTheBacklogToTheBattlesDialogueLog) {
    HarnessWorld world(fixtureFight());
    CBtlScript script;
    script.setBattleManager(world.manager());
    // This is a reference to the script's own backlog, so the lines added here are the ones the
    // talk command finds.
    CLogMsg& backlog = script.getResMng().getLogMsg();
    backlog.add("Aria", "Hold the line", nullptr, "");
    backlog.add("Bran", "Behind you", nullptr, "");
    // A width other than 0 is needed to show that the hand-over also resets the backlog's
    // measures.
    backlog.setWidth(300);
    // Starting a new talk moves the earlier lines out. The new line itself is not among them,
    // which is why the log holds two entries and not three.
    EXPECT_EQ(runOnce(script, "HCHR_TK00,param=Nobody:-,text=Hi,"), 0);
    EXPECT_TRUE(backlog.getEntries().empty());
    EXPECT_EQ(backlog.getWidth(), 0);
    EXPECT_EQ(backlog.getHeight(), 0);
    const auto entries = MissionSerifLogInfoList::shared()->getList();
    ASSERT_EQ(entries.size(), 2u);
    const char* names[] = {"Aria", "Bran"};
    const char* texts[] = {"Hold the line", "Behind you"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i]->getName(), names[i]);
        EXPECT_EQ(entries[i]->getMessage(), texts[i]);
        EXPECT_EQ(entries[i]->getThumRect(), engine::Rect(0, 0, 0, 0));
        // Entries are numbered from 1 in the order in which they were spoken.
        EXPECT_EQ(entries[i]->getLogEntryNo(), static_cast<int>(i) + 1);
        EXPECT_GE(entries[i]->getDispWave(), 1);
    }
}

TEST_F(BtlScriptTest, TheStoryInterpreterStepsOverBattleCommands) {
    HarnessWorld world(fixtureFight());
    BattleUnit* unit = world.player(0);
    const int hp = unit->getHp();
    // This is the base interpreter, not CBtlScript. It still parses the three battle commands, but
    // has nothing to run for them, so one step goes past all of them to the end. Had the first one
    // run, every player would have lost 50 HP.
    CScript story;
    ASSERT_EQ(story.makeCmdList("*BTL_SETDAMAGE,param=PPTALL:-50:0,#*BTL_STARTBREAK,param=1:1:1,#"
                                "*BTL_ENDMISSION,param=RETIRE,#"),
              3);
    story.ExcCmd(1.0f / 60);
    EXPECT_TRUE(story.isEnd());
    EXPECT_EQ(unit->getHp(), hp);
}

TEST_F(BtlScriptTest, AScriptedActionIsAskedOnceAndWaitedForWithTheBattleRunning) {
    HarnessWorld world(fixtureFight());
    HarnessManager* manager = world.manager();
    CBtlScript script;
    script.setBattleManager(manager);
    BattleUnit* actor = world.player(0);
    const std::string selector = "PINDEX$" + std::to_string(actor->getPartyPosition());
    // The fields are the actor, the targets, the kind of action and its parameters. MPTALL names
    // the six enemies, which is the target count checked below.
    engine::RefPtr<CScript::CScriptCmd> ask = record("BTL_ReqAction,param=" + selector + ":MPTALL:attack:a$b:2,");
    EXPECT_EQ(run(script, ask.get()), 0);
    EXPECT_TRUE(actor->isEventPlay());
    EXPECT_EQ(actor->getUnitState(), BattleUnit::STATE_MOVE_WAIT);
    EXPECT_EQ(actor->getActionType(), BattleUnit::ACTION_ATTACK) << "a word without a meaning attacks";
    EXPECT_EQ(actor->getTargetList().size(), 6u) << "every selectable unit the script names";
    EXPECT_EQ(run(script, ask.get()), 0) << "a started request asks nothing more";

    // The battle is paused before the wait, so the wait command has to set it running itself and
    // put the pause back when it is done.
    manager->pause();
    engine::RefPtr<CScript::CScriptCmd> wait = record("BTL_WaitAction,param=2,");
    // The battle runs while the action plays, then for the two frames asked
    // for, and is paused again at the end.
    int frames = 0;
    // Each pass runs the wait command and then one step of the battle, for without the step the
    // action would never end. The limit of 2000 turns an action that never finishes into a failed
    // check instead of an endless loop.
    while (run(script, wait.get()) == 1 && frames < 2000) {
        EXPECT_FALSE(manager->isPause());
        world.step();
        ++frames;
    }
    EXPECT_TRUE(manager->isPause());
    EXPECT_FALSE(actor->isEventPlay());
    // The wait alone accounts for two frames, so more than that shows the action itself was waited
    // for.
    EXPECT_GT(frames, 2);
    EXPECT_LT(frames, 2000);
}

TEST_F(BtlScriptTest, AUnitEntryRunsTheBattleAndPausesItAgain) {
    HarnessWorld world(fixtureFight());
    HarnessManager* manager = world.manager();
    CBtlScript script;
    script.setBattleManager(manager);
    const size_t players = manager->getPlayerPartyList()->getBattleUnitList().size();
    // Both starting states are tried, because the command runs the battle for a while and has to
    // restore what it found, not simply pause at the end.
    for (bool paused : {true, false}) {
        if (paused) manager->pause();
        else manager->resume();
        // No deck member at that place: nothing joins, the command completes.
        EXPECT_EQ(runOnce(script, "BTL_BTLUNIT_ADD,param=0:9:0:0:NOPANEL:FADE,"), 0);
        EXPECT_EQ(manager->isPause(), paused);
    }
    // Compared with the count from before, since a unit that was added by mistake would not change
    // the return value.
    EXPECT_EQ(manager->getPlayerPartyList()->getBattleUnitList().size(), players);
}

TEST_F(BtlScriptTest, AGuestChangeRunsTheBattleForOneFrame) {
    HarnessWorld world(fixtureFight());
    HarnessManager* manager = world.manager();
    CBtlScript script;
    script.setBattleManager(manager);
    BattleUnit* guest = world.player(1);
    const std::string selector = "PINDEX$" + std::to_string(guest->getPartyPosition());
    manager->pause();
    engine::RefPtr<CScript::CScriptCmd> cmd = record("BTL_CMD,param=guest_change:" + selector + ":3:G_77,");
    // The first run lets the paused battle go and holds the script for a frame; the second run
    // restores the pause and completes.
    EXPECT_EQ(run(script, cmd.get()), 1);
    EXPECT_FALSE(manager->isPause());
    EXPECT_EQ(run(script, cmd.get()), 0);
    EXPECT_TRUE(manager->isPause()) << "paused as it was";
}

namespace {

TEST_F(BtlScriptTest, ItsFourCallbackSlotsStartEmptyAndHoldWhatIsSet) {
    CBtlScript script;
    // Taken by reference, so that what is set here is stored in the script's own slots and not in
    // a copy.
    CBtlScript::CCallBack& hooks = script.getCallBack();
    for (int i = 0; i < CBtlScript::CCallBack::kSlotCount; ++i) EXPECT_TRUE(hooks.isEmpty(i)) << i;
    int called = -1;
    hooks.set(2, [&] { called = 2; });
    // Filling slot 2 must leave the other three empty.
    for (int i = 0; i < CBtlScript::CCallBack::kSlotCount; ++i) EXPECT_EQ(hooks.isEmpty(i), i != 2) << i;
    hooks.get(2)();
    EXPECT_EQ(called, 2);
    // Outside the four: an empty slot, and nothing stored.
    hooks.set(4, [&] { called = 4; });
    // An index on either side of the range is ignored when set and reads as empty, so a wrong
    // number neither writes past the slots nor replaces a callback that is there.
    hooks.set(-1, [&] { called = -1; });
    EXPECT_TRUE(hooks.isEmpty(4));
    EXPECT_TRUE(hooks.isEmpty(-1));
    EXPECT_EQ(CBtlScript::CCallBack::kSlotCount, 4);
}

}  // namespace
