// The mission's battle script set up from the mission's tables and archive
// on the harness battle: its main body runs before the first turn, then it
// waits in its trigger check while the fight goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "BattleHarness.h"
#include "base/Log.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "battle/SuspendRecords.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "mission/MissionScript.h"
#include "player/UserState.h"
#include "player/OpeUpdateSwitchInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"

using namespace battleharness;

namespace {

// The id is also the scenario's key: installMission writes it as the text "5", and the script is
// found by that text. kMission + 1 is never given a record here, so 6 works as a mission without a
// script.
constexpr int kMission = 5;
constexpr int kScenario = 7031;
constexpr char kScriptFile[] = "event/btl_31.txt";
constexpr char kMusic[] = "bgm_battle_31";

// Reads the whole file as raw bytes, from the directory in TV2_TEST_SOURCE_DIR or, when that is
// unset, from "tests" under the working directory. A file that cannot be opened gives an empty
// string and no error, which is why the first test checks the text before using it.
std::string fixture(const std::string& name) {
    const char* dir = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(dir ? dir : "tests") + "/fixtures/script/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MissionScriptTest : public critest::CriWorldFixture {
protected:
    // The mission, its battle script's scenario row (type 3, timing 1, keyed
    // by the mission id in decimal), the music and the archive holding the text.
    void installMission(const std::string& text) {
        // The objects are handed to the shared lists as raw pointers and nothing here deletes
        // them. The ASSERT below ends only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        MissionMstList::shared()->addObject(mission);
        auto* row = new ScenarioMst();
        row->setScenarioID(kScenario);
        row->setEventType(CMissionScript::kScenarioType);
        row->setEventKey(std::to_string(kMission));
        row->setTiming(CMissionScript::kTiming);
        row->setScriptFileName(kScriptFile);
        row->setOpenSwitchInfo("0");  // no switch marks it seen
        ScenarioMstList::shared()->addObject(kScenario, row);
        // 31 is the number the scripts give in "BTL_CHANGE_BGM,param=31"; through this row the
        // battle ends up with kMusic as its music file.
        auto* sound = new SoundMst();
        sound->setSoundID(31);
        sound->setSoundFile(kMusic);
        SoundMstList::shared()->addObject(31, sound);
        // missionScriptName() takes no argument: it starts from the last mission id kept here, so
        // this has to be set before setup() is called.
        UserState::shared()->setLastMissionID(kMission);
        // The archive must be written before it is bound; if packing fails, the ASSERT returns and
        // the bind is not reached.
        ASSERT_NO_FATAL_FAILURE(world.pack("battle.cpk", {{kScriptFile, text, "", ""}}));
        FileManager::shared()->bindCpkAndWait("battle.cpk");
    }
};

}  // namespace

TEST_F(MissionScriptTest, TheMainBodyRunsBeforeTheFirstTurnThenTheScriptWaitsForItsTriggers) {
    const std::string text = fixture("mission_battle.txt");
    ASSERT_FALSE(text.empty());
    // The battle world starts from clean tables: the mission comes after it.
    FightScript fight = sixOnSix(3);
    HarnessWorld battle(fight);
    ASSERT_NO_FATAL_FAILURE(installMission(text));
    EXPECT_EQ(CMissionScript::missionScriptName(), kScriptFile);
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    // setup() itself runs the main body. The checks below read the battle before any update() or
    // frame, so whatever they find was done inside this call.
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    CBtlScript& script = holder.getScript();

    FightResult result;
    result.transcript = "setup bg=" + std::to_string(manager->getBackGroundIDs().first) + "/" +
                        std::to_string(manager->getBackGroundIDs().second) + " bgm=" + manager->getBgmFile() +
                        " turn=" + std::to_string(manager->getTotalTurnCnt()) + "\n";
    EXPECT_EQ(manager->getBackGroundIDs(), std::make_pair(12, 12)) << result.transcript;
    EXPECT_EQ(manager->getBgmFile(), kMusic);
    EXPECT_EQ(BattleState::shared()->getBaseBgm(), kMusic) << "kept for the suspended battle";
    EXPECT_EQ(manager->getTotalTurnCnt(), 1) << "before the first turn";
    ASSERT_FALSE(script.getTriggerList().empty());
    // The position is read from the script instead of being written as a number, so the fixture
    // can gain or lose commands ahead of its EVT_CHKTRG without breaking the test. The same value
    // is compared again after the fight.
    const int check = script.getProgramCounter();
    ASSERT_LT(check, static_cast<int>(script.getCmdList().size()));
    EXPECT_EQ(script.getCmdList()[static_cast<size_t>(check)]->type, SCMD_EVT_CHKTRG);

    FrameLoop loop(manager);
    fight.frameLimit = 3000;
    // The shared DamageList keeps a pointer into the local loop, so it is set back to null below,
    // before loop goes out of scope.
    DamageList::shared()->setLandingRecorder(&loop.landings);
    // The script is stepped by 1/60 s through the callback while the fight plays, but no moment is
    // asked of it. That is why its counter must still stand on the check afterwards.
    playFrames(battle, fight, loop, result, [&] { holder.update(1.0f / 60); });
    DamageList::shared()->setLandingRecorder(nullptr);
    EXPECT_EQ(script.getProgramCounter(), check) << "nothing armed a block: the check holds";
    EXPECT_FALSE(script.isEnd());
    EXPECT_NE(result.transcript.find(" hit "), std::string::npos) << result.transcript;
    EXPECT_NE(result.transcript.find(" turn=2 "), std::string::npos);
    EXPECT_GT(manager->getTotalTurnCnt(), 1) << "the fight goes on";
    manager->exitBattle();
}

TEST_F(MissionScriptTest, AScriptWithoutTriggersRunsFromItsFirstCommandAtSetup) {
    HarnessWorld battle(sixOnSix(3));
    // Two commands, each opened by "*" and closed by "#", with no EVT_CHKTRG between them. The
    // trigger list is therefore empty and there is no check for setup() to stop at.
    ASSERT_NO_FATAL_FAILURE(installMission("*BTL_CHANGE_BG,param=12:1:1,#*BTL_CHANGE_BGM,param=31,#"));
    EXPECT_EQ(CMissionScript::missionScriptName(), kScriptFile);
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    EXPECT_TRUE(holder.getScript().getTriggerList().empty());
    EXPECT_EQ(holder.getScript().getCmdList().size(), 2u);
    EXPECT_EQ(battle.manager()->getBackGroundIDs(), std::make_pair(12, 12)) << "its first command ran in setup";
    EXPECT_EQ(battle.manager()->getBgmFile(), kMusic) << "and the next, in the same 1/60 s step";
    // Mission 6 has neither a mission record nor a scenario row, so the lookup gives an empty
    // name, even though the archive with the script is still bound.
    UserState::shared()->setLastMissionID(kMission + 1);
    EXPECT_EQ(CMissionScript::missionScriptName(), "");
}

namespace {

// The moments at which the quest battle host asks the script, each with its
// query and the unit it concerns; the host's own states stay out.
enum class Moment { PreWave, WaveStart, TurnChange, BattleLoop, WaveWon, GameOver, LastWaveEnd, ClearEnd };

// Plays the host's part towards the script: for each moment it runs the matching query and passes
// the answer to requestEvent(), which decides whether a block is taken. It keeps a reference and a
// raw pointer, so the holder and the manager must outlive it.
class TriggerHost {
public:
    TriggerHost(CMissionScript& holder, BattleManager* manager) : _holder(holder), _manager(manager) {}

    // True when the moment's answer was taken for a run.
    bool ask(Moment moment) {
        CBtlScript& script = _holder.getScript();
        const int wave = BattleState::shared()->getBattleOrder();
        const int wait = CMissionScript::kEventWaitFrames;
        switch (moment) {
        // Asked ahead of the wave it concerns, hence wave + 1: during wave 1 it looks for the
        // trigger of wave 2. It is also the one moment here that asks for no delay; the others
        // pass kEventWaitFrames.
        case Moment::PreWave: return _holder.requestEvent(script.GetPreBtlEvent(wave + 1), nullptr, 0);
        case Moment::WaveStart: return _holder.requestEvent(script.GetBattleOpenEvent(wave), nullptr, wait);
        case Moment::TurnChange: {
            const int side = _manager->getNowTurn() == BattleManager::SIDE_PLAYER ? 1 : 2;
            // The total counts the turns of both sides from 1, while the trigger wants the round.
            // Totals 1 and 2 give round 1, totals 3 and 4 give round 2, and the side tells the two
            // halves apart.
            const int turn = (_manager->getTotalTurnCnt() + 1) / 2;
            // The first request taken ends the moment, so one ask starts at most one block. The
            // turn's own trigger comes first, then each living monster in list order, its HP
            // trigger before its AI flag.
            if (_holder.requestEvent(script.GetChangeTurnEvent(wave, turn, side), nullptr, wait)) return true;
            for (MonsterUnit* monster : monsters(false)) {
                if (_holder.requestEvent(script.GetEnemyHpEvent(wave, monster), monster, wait)) return true;
                if (_holder.requestEvent(script.GetEnemyAIEvent(wave, monster), monster, wait)) return true;
            }
            return false;
        }
        case Moment::BattleLoop:
            // A dead monster is asked about on every call for as long as it stays in the enemy
            // list. Whether it answers a second time is up to the script's query, not to this
            // loop.
            for (MonsterUnit* monster : monsters(true))
                if (_holder.requestEvent(script.GetEnemyDeathEvent(wave, monster), monster, wait)) return true;
            return false;
        case Moment::WaveWon: return _holder.requestEvent(script.GetBattleEndEvent(wave), nullptr, wait);
        case Moment::GameOver: return _holder.requestEvent(script.GetGameOverEvent(), nullptr, wait);
        case Moment::LastWaveEnd: return _holder.requestEvent(script.GetMissionEnd1Event(), nullptr, wait);
        case Moment::ClearEnd: return _holder.requestEvent(script.GetMissionEnd2Event(), nullptr, wait);
        }
        // Each Moment returns from its own case, so this is reached only by a value outside the
        // enum.
        return false;
    }

private:
    // The living monsters, or the dead ones, by enemy position.
    std::vector<MonsterUnit*> monsters(bool dead) const {
        std::vector<MonsterUnit*> out;
        EnemyPartyList* enemies = _manager->getEnemyPartyList();
        if (!enemies) return out;
        // The cast skips list entries that are not monsters. HP of 0 or below counts as dead, so
        // one comparison with the flag serves both selections.
        for (BattleUnit* unit : enemies->getBattleUnitList())
            if (auto* monster = dynamic_cast<MonsterUnit*>(unit))
                if ((monster->getHp() <= 0) == dead) out.push_back(monster);
        return out;
    }

    CMissionScript& _holder;
    BattleManager* _manager;
};

// One frame as the host has it: the battle unless paused, then the script.
struct Frame {
    bool paused = false;
    bool running = false;
};

// The order matters: the script moves first, and the pause and running flags are read before the
// battle steps. A Frame therefore holds what the battle's step of that same frame started from.
Frame stepHost(HarnessWorld& battle, CMissionScript& holder) {
    holder.update(1.0f / 60);
    Frame frame{battle.manager()->isPause(), holder.isEventRunning()};
    battle.stepWorld();
    return frame;
}

// Finds the first command whose text begins with the given words. As only the beginning is
// compared, "param=1" would also match "param=10"; callers that need the exact number add the
// comma after it.
int positionOf(const CBtlScript& script, const std::string& command) {
    for (const auto& cmd : script.getCmdList())
        if (cmd->text.compare(0, command.size(), command) == 0) return cmd->index;
    // Not -1, which the script uses for "no trigger": a command that is absent from the fixture
    // must not compare equal to a query or pending trigger that found nothing.
    return -2;
}

// Sums the HP of the whole enemy party, so damage to all six shows as one difference. The manager
// must already have its enemy list, as it is used without a null check.
int enemyHp(BattleManager* manager) {
    int hp = 0;
    for (BattleUnit* unit : manager->getEnemyPartyList()->getBattleUnitList()) hp += unit->getHp();
    return hp;
}

}  // namespace

TEST_F(MissionScriptTest, AnAnsweredBlockRunsWithTheBattlePausedUntilTheScriptIsIdle) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    CBtlScript& script = holder.getScript();
    ASSERT_TRUE(script.isTriggerIdle());
    TriggerHost host(holder, manager);
    // The opening trigger is looked up by the current battle order, the same number TriggerHost
    // passes as the wave, so the expected position and the answer concern the same wave.
    const int opening = positionOf(script, "EVT_BTL_STARTBTL,param=" + std::to_string(BattleState::shared()->getBattleOrder()));
    ASSERT_GE(opening, 0);
    const int hp = enemyHp(manager);

    // Taking the answer only records it as pending. The battle is not paused and the block does
    // not run until the holder's next update().
    ASSERT_TRUE(host.ask(Moment::WaveStart));
    EXPECT_EQ(script.getPendingTrigger(), opening);
    EXPECT_FALSE(manager->isPause()) << "nothing is armed before the host's next frame";
    // One entry per frame, so the pause can be checked over the whole block. The limit of 20 turns
    // a block that never ends into a failed ASSERT instead of an endless loop.
    std::vector<Frame> frames;
    while (holder.isEventActive() && frames.size() < 20) frames.push_back(stepHost(battle, holder));
    ASSERT_FALSE(holder.isEventActive()) << "the block ends";
    ASSERT_GE(frames.size(), 2u) << "fired in one frame, run in a later one";
    // All frames but the last must be both paused and running. Written as i + 1 < size(), the
    // bound also holds for an empty vector, where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_TRUE(frames[i].paused && frames[i].running) << i;
    EXPECT_FALSE(frames.back().paused || frames.back().running) << "resumed in the frame it is idle";
    EXPECT_EQ(script.getPendingTrigger(), -1) << "taken";
    const uint32_t flags = script.getCmdList()[static_cast<size_t>(opening)]->flags;
    EXPECT_TRUE((flags & CScript::kCmdFired) && (flags & CScript::kCmdArmed));
    // 10 damage on each of 6 enemies takes 60 off the party's sum.
    EXPECT_EQ(enemyHp(manager), hp - 10 * 6) << "the block's damage on each enemy";
    EXPECT_TRUE(script.isTriggerIdle());
    // The trigger now carries kCmdFired, so the query no longer offers it and there is nothing for
    // the request to take.
    EXPECT_FALSE(host.ask(Moment::WaveStart)) << "it ran once";
    manager->exitBattle();
}

TEST_F(MissionScriptTest, ABlockThatLeavesTheScreenKeepsTheBattlePaused) {
    HarnessWorld battle(sixOnSix(3));
    // The block holds a single screen change between its trigger and its EVT_BLOCKEND, so it ends
    // almost at once. What keeps the battle paused after that must be the change and not a block
    // still running.
    ASSERT_NO_FATAL_FAILURE(installMission("*EVT_CHKTRG,#*EVT_BTL_ENDBTL,param=" +
                                           std::to_string(BattleState::shared()->getBattleOrder()) +
                                           ",#*GAM_CHGSCRIPT,param=3:31:1:0,#*EVT_BLOCKEND,#"));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    holder.getScript().setHostScene(nullptr);
    TriggerHost host(holder, manager);
    ASSERT_TRUE(host.ask(Moment::WaveWon));
    // Ten frames reach well past the end of the block, which is what separates this case from an
    // ordinary one, where the battle resumes in the frame the script is idle.
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(stepHost(battle, holder).paused) << frame;
    EXPECT_TRUE(holder.getScript().isTriggerIdle()) << "the block ended";
    EXPECT_TRUE(holder.getScript().isSceneChangeLatched());
    // Triggers idle and event running are two different states: the block is over, yet the event
    // counts as running while the scene change is latched.
    EXPECT_TRUE(holder.isEventRunning());
    // The request list is shared by the whole process, so it is emptied here and nothing queued by
    // this block can be counted by a later test.
    ConnectRequestList::shared()->removeAllObjects();
    manager->exitBattle();
}

TEST_F(MissionScriptTest, ADefenceGameEndAsksTheRegularlyBlockItsResultReached) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    CBtlScript& script = holder.getScript();
    TriggerHost host(holder, manager);
    BattleUnit* defender = battle.enemy(2);
    // Clauses are joined by "&", each a threshold, "$" and a regular event number. A result of 150
    // falls short of 300 but reaches 100, so event 8 is expected and event 7 is not.
    defender->setDefActionEndInfo("300$7&100$8");
    defender->setDefActionResult(150);
    ASSERT_TRUE(host.ask(Moment::WaveStart));
    // After the ask, the opening trigger itself is still pending. One step lets the script take it
    // first; otherwise the loop below, which waits for a pending trigger, would stop at once on
    // the wrong one.
    stepHost(battle, holder);
    for (int frame = 0; frame < 20 && holder.isEventActive() && script.getPendingTrigger() < 0; ++frame)
        stepHost(battle, holder);
    EXPECT_EQ(defender->getDefActionEndInfo(), "") << "taken";
    EXPECT_EQ(script.getPendingTrigger(), positionOf(script, "EVT_BTL_REGULARLY,param=8,"));
    EXPECT_EQ(script.getEventUnit(), defender);
    // Read only now, after the opening block has had its effect, so the 60 points checked below
    // belong to the regular event alone.
    const int hp = enemyHp(manager);
    for (int frame = 0; frame < 20 && holder.isEventActive(); ++frame) stepHost(battle, holder);
    EXPECT_FALSE(holder.isEventActive());
    EXPECT_EQ(enemyHp(manager), hp - 10 * 6) << "regularly block 8 ran";
    manager->exitBattle();
}

TEST_F(MissionScriptTest, TheMissionEndsThroughTheBlockAskedAtTheLastWavesEnd) {
    installMissionFixtures();
    FightScript fight = missionFight(5);
    // With a single wave the first wave is also the last, so the start, the wave's end and the
    // mission's end can all be asked in one fight.
    fight.waves = 1;
    fight.frameLimit = 6000;
    fight.transcript = false;
    HarnessWorld battle(fight);
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    std::vector<int> ends;
    // Collects the kind of each end the script reports. The list staying empty shows that the
    // blocks before the last one do not end the mission by accident.
    holder.setResultChange([&ends](int kind, int, bool) { ends.push_back(kind); });
    TriggerHost host(holder, manager);
    // Lets a block play out within 200 frames. The ASSERT returns only from the lambda, so the
    // calls are wrapped in ASSERT_NO_FATAL_FAILURE.
    const auto runBlock = [&] {
        for (int frame = 0; frame < 200 && holder.isEventActive(); ++frame) stepHost(battle, holder);
        ASSERT_FALSE(holder.isEventActive());
    };

    EXPECT_TRUE(host.ask(Moment::WaveStart));
    ASSERT_NO_FATAL_FAILURE(runBlock());
    FrameLoop loop(manager);
    FightResult result;
    // Taken after the opening block, so the turn already under way is not reported as a change.
    int turn = manager->getTotalTurnCnt();
    playFrames(battle, fight, loop, result, [&] {
        holder.update(1.0f / 60);
        // Nothing is asked while a block is active. Because this returns before turn is updated, a
        // turn that changes meanwhile is not lost: the difference is still there in the first free
        // frame.
        if (holder.isEventActive()) return;
        if (manager->getTotalTurnCnt() != turn) {
            turn = manager->getTotalTurnCnt();
            host.ask(Moment::TurnChange);
        } else {
            host.ask(Moment::BattleLoop);
        }
    });
    // The last frame of the fight may have started a block, such as the one for an enemy's death.
    // It has to finish before the win is checked and the next moment is asked.
    ASSERT_NO_FATAL_FAILURE(runBlock());
    ASSERT_EQ(manager->getBattleResult(), BattleManager::RESULT_WIN);
    EXPECT_TRUE(ends.empty()) << "no block so far ends the mission";
    EXPECT_TRUE(host.ask(Moment::WaveWon)) << "the wave's end block";
    ASSERT_NO_FATAL_FAILURE(runBlock());
    ASSERT_TRUE(host.ask(Moment::LastWaveEnd));
    // Waits for the reported end and not for the event to become inactive: after BTL_ENDMISSION
    // the event goes on running and the battle stays paused.
    for (int frame = 0; frame < 200 && ends.empty(); ++frame) stepHost(battle, holder);
    EXPECT_EQ(ends, std::vector<int>{2}) << "BTL_ENDMISSION CLEAR";
    EXPECT_TRUE(holder.isEventRunning() && manager->isPause()) << "the battle stays paused while the screen leaves";
    EXPECT_FALSE(host.ask(Moment::LastWaveEnd)) << "asked once";
    manager->exitBattle();
}

namespace {

// Triggers 0 to 2: tagged "boss", untagged, tagged "x" (one letter).
constexpr char kTaggedTriggers[] =
    "*EVT_CHKTRG,#"
    "*EVT_BTL_STARTBTL,param=1,msg=boss,#*EVT_BLOCKEND,#"
    "*EVT_TURN,param=1:1:1,#*EVT_BLOCKEND,#"
    "*EVT_BTL_ENDBTL,param=1,msg=x,#*EVT_BLOCKEND,#";

// Reads only the fired flag of each trigger, in list order, so the result can be compared with a
// list of expected places. An armed trigger that has not fired counts as not spent.
std::vector<bool> spent(const CScript& script) {
    std::vector<bool> out;
    for (const auto& head : script.getTriggerList()) out.push_back((head->flags & CScript::kCmdFired) != 0);
    return out;
}

}  // namespace

TEST_F(MissionScriptTest, TheScriptIsTheScenarioKeyedByTheMissionIdInDecimal) {
    struct Case {
        int mission;
        bool record;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {1001, true, "1001", "event/btl_1001.txt"},
        {1002, true, "01002", ""},  // the key is the id as written, not a number
        {1003, false, "1003", ""},  // no mission record: no script
        {1004, true, "9999", ""},
    };
    int scenario = 8000;
    // The rows of earlier cases stay in the lists. Each case has its own mission id, so an
    // expected empty name also shows that no other mission's row is taken instead.
    for (const Case& c : cases) {
        if (c.record) {
            auto* mission = new MissionMst();
            mission->setMissionID(c.mission);
            mission->setExtraText4(std::to_string(c.mission));
            MissionMstList::shared()->addObject(mission);
        }
        auto* row = new ScenarioMst();
        row->setScenarioID(++scenario);
        row->setEventType(CMissionScript::kScenarioType);
        row->setEventKey(c.key);
        row->setTiming(CMissionScript::kTiming);
        row->setScriptFileName("event/btl_" + std::to_string(c.mission) + ".txt");
        row->setOpenSwitchInfo("0");
        ScenarioMstList::shared()->addObject(scenario, row);
        UserState::shared()->setLastMissionID(c.mission);
        EXPECT_EQ(CMissionScript::missionScriptName(), c.expected) << c.mission;
    }
}

TEST_F(MissionScriptTest, WithoutAScriptEveryMomentAnswersMinusOne) {
    HarnessWorld battle(sixOnSix(3));
    UserState::shared()->setLastMissionID(kMission);  // no mission record at all
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    EXPECT_TRUE(holder.getScript().getCmdList().empty());
    // Fixes the number of rows in the moment table, so a moment added to it has to be considered
    // here too.
    ASSERT_EQ(CMissionScript::moments().size(), 11u);
    for (const CMissionScript::MomentRow& row : CMissionScript::moments()) {
        // The arguments are complete, with a living enemy and valid numbers, so that the -1 comes
        // from the absent script and not from a missing unit.
        CMissionScript::MomentArgs args{1, battle.enemy(0), 1, 1, 8};
        EXPECT_EQ(holder.ask(row.moment, args), -1) << row.command;
    }
}

TEST_F(MissionScriptTest, EachMomentMatchesItsTriggerAndNamesItsReturnPhaseAndDelay) {
    struct Case {
        CMissionScript::Moment moment;
        const char* command;
        int returnPhase;
        int delay;
    };
    const int wait = CMissionScript::kEventWaitFrames;
    const Case cases[] = {
        {CMissionScript::Moment::PreBattle, "EVT_BTL_PREBTL", 2, 0},
        {CMissionScript::Moment::BattleOpen, "EVT_BTL_STARTBTL", 6, wait},
        {CMissionScript::Moment::ChangeTurn, "EVT_TURN", 6, wait},
        {CMissionScript::Moment::EnemyHp, "EVT_ENEMY_HP", 6, wait},
        {CMissionScript::Moment::EnemyAI, "EVT_AIFLAG", 6, wait},
        {CMissionScript::Moment::EnemyDeath, "EVT_ENEMY_DEAD", 6, wait},
        {CMissionScript::Moment::Regularly, "EVT_BTL_REGULARLY", 6, 0},
        {CMissionScript::Moment::BattleEnd, "EVT_BTL_ENDBTL", 7, wait},
        {CMissionScript::Moment::GameOver, "EVT_GAMEOVER", 6, wait},
        {CMissionScript::Moment::MissionEnd1, "EVT_BTL_ENDMISSION1", 24, wait},
        {CMissionScript::Moment::MissionEnd2, "EVT_BTL_ENDMISSION2", 26, wait},
    };
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    CBtlScript& script = holder.getScript();
    for (const Case& c : cases) {
        const CMissionScript::MomentRow& row = CMissionScript::momentRow(c.moment);
        EXPECT_STREQ(row.command, c.command);
        EXPECT_EQ(row.returnPhase, c.returnPhase) << c.command;
        EXPECT_EQ(row.startDelay, c.delay) << c.command;
        // The query answers with a trigger of the row's own command.
        CMissionScript::MomentArgs args;
        // The pre-battle trigger is named after the wave to come, so it is asked for wave 2 while
        // the other moments ask for wave 1.
        args.wave = c.moment == CMissionScript::Moment::PreBattle ? 2 : 1;
        args.turn = 2;
        args.side = 1;
        args.number = 8;
        const int answer = holder.ask(c.moment, args);
        if (answer < 0) continue;  // the unit queries need their monster
        const std::string head = std::string(c.command) + ",";
        // The command may stand at the start of the text or after one leading character. A text
        // without it gives npos, the largest size_t, which fails the comparison.
        EXPECT_LE(script.getCmdList()[static_cast<size_t>(answer)]->text.find(head), 1u) << head;
    }
}

TEST_F(MissionScriptTest, AScriptNameThatWouldLeaveTheArchivesScriptsIsRefusedAndLogged) {
    struct Case {
        const char* name;
        bool kept;
    };
    const Case cases[] = {
        {"event/btl_31.txt", true}, {"btl_31.txt", true},     {"../x.txt", false},
        {"event/../../x.txt", false}, {"/etc/x.txt", false}, {"http://host/x.txt", false},
        {"file:x.txt", false},      {"", false},
    };
    // The log is checked besides the result because an empty name comes back empty either way:
    // only the logged line shows that it was refused. Each case gets its own capture, so a line
    // from an earlier case cannot count.
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(CMissionScript::scriptPathOf(c.name), c.kept ? std::string(c.name) : std::string()) << c.name;
        EXPECT_EQ(log.contains("battle script name refused"), !c.kept) << c.name;
    }
}

TEST_F(MissionScriptTest, AReloadNamingAPathOutsideTheScriptsIsRefusedAndTheBattleGoesOn) {
    FightScript fight = sixOnSix(3);
    fight.layers = true;  // the load's cover fades in on the stage
    HarnessWorld battle(fight);
    ASSERT_NO_FATAL_FAILURE(installMission("*LOADSCR_0000,param=../x.txt,#"));
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    // The capture starts after setup(), since the refusal is expected in a later frame, once the
    // load has gone through its cover. The 120 frames allow two seconds for it.
    engine::LogCapture log;
    for (int frame = 0; frame < 120 && !log.contains("../x.txt"); ++frame) {
        holder.step(1.0f / 60);
        battle.stepWorld();
    }
    EXPECT_TRUE(log.contains("battle script name refused (outside the archives' scripts): ../x.txt")) << log.joined();
    EXPECT_FALSE(holder.getScript().isScriptLoadRequested());
    EXPECT_TRUE(holder.getScript().getCmdList().empty()) << "no script is read for it";
    // One more step shows that a script left with no commands can still be stepped.
    holder.step(1.0f / 60);
    battle.manager()->exitBattle();
}

TEST_F(MissionScriptTest, TheSpentTriggersAreWrittenByTagOrByTheirPlaceInTheList) {
    CBtlScript script;
    // Tags and lists need only the parsed text, so the script is built directly with init() and
    // makeCmdList(), without a battle or an archive.
    script.init(CMissionScript::kScriptType);
    script.makeCmdList(kTaggedTriggers);
    ASSERT_EQ(script.getTriggerList().size(), 3u);
    EXPECT_EQ(CScript::triggerTag(*script.getTriggerList()[0]), "boss");
    EXPECT_EQ(script.GetTrgEvtFromTag("boss"), script.getTriggerList()[0].get());
    EXPECT_EQ(script.GetTrgEvtFromTag("x"), script.getTriggerList()[2].get());
    EXPECT_EQ(script.GetTrgEvtFromTag("nobody"), nullptr);
    EXPECT_EQ(script.makeTrgEvtDisableList(), "");
    script.getTriggerList()[0]->flags |= CScript::kCmdFired;
    script.getTriggerList()[2]->flags |= CScript::kCmdFired;
    script.getTriggerList()[1]->flags |= CScript::kCmdArmed;  // armed is not spent
    // Trigger 0 is written by its tag. Trigger 2 is written by its place although the lookup above
    // finds it by "x": a tag of one letter is not used for saving. Trigger 1, merely armed, is
    // left out.
    EXPECT_EQ(script.makeTrgEvtDisableList(), "TAG:boss,IDX:2");
    EXPECT_EQ(script.getTrgEvtDisableList(), "TAG:boss,IDX:2");
}

// Saved by the tag an earlier trigger shares, a spent trigger would come
// back as that one: it would fire again and the other never.
TEST_F(MissionScriptTest, ATriggerWhoseTagAnEarlierOneSharesIsSavedByItsPlace) {
    const std::string text = std::string(kTaggedTriggers) + "*EVT_GAMEOVER,msg=boss,#*EVT_BLOCKEND,#";
    CBtlScript script;
    script.init(CMissionScript::kScriptType);
    script.makeCmdList(text);
    ASSERT_EQ(script.getTriggerList().size(), 4u);
    script.getTriggerList()[3]->flags |= CScript::kCmdFired;
    EXPECT_EQ(script.makeTrgEvtDisableList(), "IDX:3");
    script.getTriggerList()[0]->flags |= CScript::kCmdFired;
    // Trigger 0 is the one a lookup of "boss" finds, so its tag is still a safe name for it.
    // Trigger 3 has the same tag and keeps its place, so the two can be told apart on loading.
    EXPECT_EQ(script.makeTrgEvtDisableList(), "TAG:boss,IDX:3");
    CBtlScript resumed;
    resumed.init(CMissionScript::kScriptType);
    resumed.makeCmdList(text);
    resumed.loadTrgEvtDisableList("IDX:3");
    EXPECT_EQ(spent(resumed), (std::vector<bool>{false, false, false, true}));
    // Trigger 0 opens wave 1 and must still answer, while the game-over trigger, number 3 in the
    // list, must not.
    EXPECT_GE(resumed.GetBattleOpenEvent(1), 0) << "the first of the tag still answers";
    EXPECT_LT(resumed.GetGameOverEvent(), 0);
}

TEST_F(MissionScriptTest, ALoadedListSpendsTheTriggersItNamesAndNothingElse) {
    struct Case {
        const char* list;
        std::vector<bool> spent;
    };
    const Case cases[] = {
        {"TAG:boss,IDX:2", {true, false, true}},
        {"FOO:1", {false, true, false}},  // any other form reads as an index
        {"TAG:nobody,IDX:99", {false, false, false}},
        {"IDX:abc", {false, false, false}},  // not the first trigger by its missing digits
        {"IDX:1x,IDX:-1,IDX:,TAG:", {false, false, false}},
        {"IDX: 1,IDX:+1", {false, true, false}},
        {"IDX,,TAG:x", {false, false, true}},
        {"", {false, false, false}},
    };
    // Entries are read one by one, and one that names no trigger is passed over without stopping
    // the rest: in "IDX,,TAG:x" the first two do nothing and trigger 2 is still spent. A space or
    // a plus sign before the digits is accepted, letters after them are not.
    for (const Case& c : cases) {
        CBtlScript script;
        script.init(CMissionScript::kScriptType);
        script.makeCmdList(kTaggedTriggers);
        script.loadTrgEvtDisableList(c.list);
        EXPECT_EQ(spent(script), c.spent) << c.list;
        // What was loaded is written back as it would be saved again.
        CBtlScript again;
        again.init(CMissionScript::kScriptType);
        again.makeCmdList(kTaggedTriggers);
        // The flags are compared and not the texts, because the written form may differ from the
        // loaded one: "TAG:x" spends trigger 2, which is then saved as "IDX:2".
        again.loadTrgEvtDisableList(script.makeTrgEvtDisableList());
        EXPECT_EQ(spent(again), c.spent) << c.list;
    }
}

TEST_F(MissionScriptTest, ATriggerSpentBeforeASuspendDoesNotFireAfterTheResume) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    const int wave = BattleState::shared()->getBattleOrder();
    CMissionScript first;
    first.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    // Only the wave is filled in, as the opening query needs nothing more. With a delay of 0 the
    // block can end well within the 20 updates, and the battle itself need not be stepped.
    ASSERT_TRUE(first.requestEvent(first.ask(CMissionScript::Moment::BattleOpen, {wave}), nullptr, 0));
    for (int frame = 0; frame < 20 && first.isEventActive(); ++frame) first.update(1.0f / 60);
    ASSERT_FALSE(first.isEventActive());
    EXPECT_EQ(first.ask(CMissionScript::Moment::BattleOpen, {wave}), -1) << "spent";

    // The next wave's save writes the list; a resume reads it back.
    SuspendScriptInfo* saved = SuspendScriptInfo::shared();
    const std::string list = first.getScript().makeTrgEvtDisableList();
    // The fixture's opening trigger is expected to be saved by its place, so this resume depends
    // on the same script text being parsed into the same order.
    ASSERT_EQ(list.compare(0, 4, "IDX:"), 0) << list;
    saved->SetSuspendData(list);
    EXPECT_NE(saved->create().find(list), std::string::npos) << "the record carries the list";
    // Feeds the list back under the record's own key, as loading a suspended battle would, so
    // GetLoadData() has something to return.
    saved->readParam(0, 0, "SPD_KEY_SCRIPT_INFO", list, false);

    CMissionScript resumed;
    resumed.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    // Checked before the list is loaded: the new holder parsed the script afresh and knows nothing
    // of the first one's flags. Without this, the -1 below could have another cause.
    EXPECT_GE(resumed.ask(CMissionScript::Moment::BattleOpen, {wave}), 0) << "a fresh script has it";
    resumed.getScript().loadTrgEvtDisableList(saved->GetLoadData());
    // The record is shared, so its loaded text is dropped once used and cannot spend the triggers
    // of another battle.
    saved->ClrLoadData();
    EXPECT_EQ(resumed.ask(CMissionScript::Moment::BattleOpen, {wave}), -1) << "spent before the suspend";
    EXPECT_GE(resumed.ask(CMissionScript::Moment::BattleEnd, {wave}), 0) << "the others stay";
    battle.manager()->exitBattle();
}

TEST_F(MissionScriptTest, ADefenceEndTextStartsTheFirstClauseItsResultReached) {
    struct Case {
        int result;
        std::vector<int> accepting;  // the regular events that start
        std::vector<int> asked;
        bool started;
    };
    const Case cases[] = {
        {85, {3, 4}, {3}, true},
        {60, {3, 4}, {3}, true},
        {40, {3, 4}, {}, false},
        {85, {4}, {3, 4}, true},  // a clause whose event cannot start gives way to the next
        {100, {}, {3, 4}, false},
    };
    HarnessWorld battle(sixOnSix(3));
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    for (const Case& c : cases) {
        BattleUnit* unit = battle.enemy(1);
        // Clauses are tried in the order of the text, not by the highest threshold. A result of 85
        // reaches both 50 and 80, yet event 3 is asked first; 60 reaches only the first clause and
        // 40 neither.
        unit->setDefActionEndInfo("50$3&80$4");
        unit->setDefActionResult(c.result);
        std::vector<int> asked;
        // The callback's answer steers the walk: true means the event started and ends it, false
        // passes on to the next clause reached. With 100 and nothing accepted, both 3 and 4 are
        // asked and the result is false.
        const bool started = holder.forEachDefenceEnd([&](int number, BattleUnit* by) {
            EXPECT_EQ(by, unit);
            EXPECT_EQ(by->getDefActionEndInfo(), "") << "cleared before the clauses are read";
            asked.push_back(number);
            return std::find(c.accepting.begin(), c.accepting.end(), number) != c.accepting.end();
        });
        EXPECT_EQ(started, c.started) << c.result;
        EXPECT_EQ(asked, c.asked) << c.result;
        // The text is gone even when no event started, so a defence end is handled once and is not
        // tried again in the next frame.
        EXPECT_EQ(unit->getDefActionEndInfo(), "") << c.result;
        unit->setDefActionResult(0);
    }
    // A clause without "$" is dropped and the others are kept, as in "50&80$4". In "10$1$9&&20$2"
    // the extra field does not spoil the first clause and the empty one between the two "&" is
    // skipped, which leaves 2.
    const std::vector<std::pair<std::string, size_t>> texts = {
        {"50$3&80$4", 2}, {"50&80$4", 1}, {"$&", 0}, {"", 0}, {"10$1$9&&20$2", 2}};
    for (const auto& [text, count] : texts) EXPECT_EQ(CMissionScript::readDefenceEnds(text).size(), count) << text;
    battle.manager()->exitBattle();
}

TEST_F(MissionScriptTest, ARegularEventNeedsItsNumberItsTriggerAndALivingMonster) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    // The comma after the 8 keeps a longer number that starts with 8 from matching.
    const int regular8 = positionOf(holder.getScript(), "EVT_BTL_REGULARLY,param=8,");
    ASSERT_GE(regular8, 0);
    BattleUnit* dead = battle.enemy(3);
    dead->setHp(0);
    struct Case {
        int number;
        BattleUnit* unit;
        bool allowDead;
        int expected;
    };
    // The first case is the one that succeeds, and the others change one condition each: the
    // number 0, a number without a trigger, no unit, a dead monster, and a player's unit, which is
    // not a monster. The dead one answers only when allowDead is set.
    const Case cases[] = {
        {8, battle.enemy(0), false, regular8}, {0, battle.enemy(0), false, -1}, {5, battle.enemy(0), false, -1},
        {8, nullptr, false, -1},              {8, dead, false, -1},            {8, dead, true, regular8},
        {8, battle.player(0), false, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holder.regularEventFor(c.number, c.unit, c.allowDead), c.expected) << c.number << " " << c.allowDead;
    battle.manager()->exitBattle();
}

TEST_F(MissionScriptTest, TheClearSendsTheGatheredSwitchesAsOneRequestAndARetireNone) {
    struct Case {
        const char* end;
        const char* switches;
        std::vector<int> ids;
        int requests;
        bool queued;
    };
    // The block gathers its switches and then ends the mission. "7a" is dropped as a whole, not
    // read as 7, while a valid 9 beside it still goes through. With no switch left, a clear sends
    // no request at all.
    const Case cases[] = {
        {"CLEAR", "*SWOPEN_0000,param=12,#*SWOPEN_0000,param=13,#", {12, 13}, 1, true},
        {"RETIRE", "*SWOPEN_0000,param=12,#*SWOPEN_0000,param=13,#", {}, 0, false},
        {"CLEAR", "*SWOPEN_0000,param=7a,#", {}, 0, false},  // no switch nobody named
        {"CLEAR", "*SWOPEN_0000,param=7a,#*SWOPEN_0000,param=9,#", {9}, 1, true},
        {"CLEAR", "", {}, 0, false},
    };
    for (const Case& c : cases) {
        HarnessWorld battle(sixOnSix(3));
        ASSERT_NO_FATAL_FAILURE(installMission(std::string("*EVT_CHKTRG,#*EVT_BTL_ENDMISSION1,#") + c.switches +
                                               "*BTL_ENDMISSION,param=" + c.end + ",#*EVT_BLOCKEND,#"));
        // Both lists are shared and the checks below compare their whole content, so whatever came
        // before this case has to be cleared first.
        OpeUpdateSwitchInfo::shared()->clear();
        ConnectRequestList::shared()->removeAllObjects();
        CMissionScript holder;
        std::vector<std::pair<int, bool>> ends;
        holder.setResultChange([&ends](int kind, int, bool queued) { ends.emplace_back(kind, queued); });
        holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
        holder.getScript().setHostScene(nullptr);
        ASSERT_TRUE(holder.requestEvent(holder.ask(CMissionScript::Moment::MissionEnd1, {}), nullptr, 0));
        // Stops in the update that reports the end, so the switches and requests are examined as
        // they stand at that moment.
        for (int frame = 0; frame < 20 && ends.empty(); ++frame) holder.update(1.0f / 60);
        ASSERT_EQ(ends.size(), 1u) << c.end << c.switches;
        // A clear is reported as 2 and a retire as 3; the second value tells whether a switch
        // request was queued along with it.
        EXPECT_EQ(ends[0], std::make_pair(std::string(c.end) == "CLEAR" ? 2 : 3, c.queued)) << c.switches;
        EXPECT_EQ(OpeUpdateSwitchInfo::shared()->getList(), c.ids) << c.switches;
        int requests = 0;
        // Counts only the switch requests, so another kind of request in the list does not upset
        // the number. Two switches are still expected to make one request.
        for (int i = 0; i < ConnectRequestList::shared()->getCount(); ++i)
            if (dynamic_cast<UpdateSwitchInfoRequest*>(ConnectRequestList::shared()->getObject(i))) ++requests;
        EXPECT_EQ(requests, c.requests) << c.end << c.switches;
        ConnectRequestList::shared()->removeAllObjects();
        OpeUpdateSwitchInfo::shared()->clear();
        // The next case installs the same mission and scenario ids again, so the old rows are
        // removed to keep them from standing beside the new ones.
        MissionMstList::shared()->removeAllObjects();
        ScenarioMstList::shared()->removeAllObjects();
        battle.manager()->exitBattle();
    }
}
