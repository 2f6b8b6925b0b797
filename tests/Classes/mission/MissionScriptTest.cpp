// The mission's battle script set up from the mission's tables and archive
// on the harness battle: its main body runs before the first turn, then it
// waits in its trigger check while the fight goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../lib/cri/CriWorld.h"
#include "BattleHarness.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "mission/MissionScript.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"

using namespace battleharness;

namespace {

constexpr int kMission = 5;
constexpr int kScenario = 7031;
constexpr char kScriptFile[] = "event/btl_31.txt";
constexpr char kMusic[] = "bgm_battle_31";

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
        auto* sound = new SoundMst();
        sound->setSoundID(31);
        sound->setSoundFile(kMusic);
        SoundMstList::shared()->addObject(31, sound);
        UserState::shared()->setLastMissionID(kMission);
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
    const int check = script.getProgramCounter();
    ASSERT_LT(check, static_cast<int>(script.getCmdList().size()));
    EXPECT_EQ(script.getCmdList()[static_cast<size_t>(check)]->type, SCMD_EVT_CHKTRG);

    FrameLoop loop(manager);
    fight.frameLimit = 3000;
    DamageList::shared()->setLandingRecorder(&loop.landings);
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
    ASSERT_NO_FATAL_FAILURE(installMission("*BTL_CHANGE_BG,param=12:1:1,#*BTL_CHANGE_BGM,param=31,#"));
    EXPECT_EQ(CMissionScript::missionScriptName(), kScriptFile);
    CMissionScript holder;
    holder.setup(CMissionScript::kScriptType, battle.manager(), battle.host());
    EXPECT_TRUE(holder.getScript().getTriggerList().empty());
    EXPECT_EQ(holder.getScript().getCmdList().size(), 2u);
    EXPECT_EQ(battle.manager()->getBackGroundIDs(), std::make_pair(12, 12)) << "its first command ran in setup";
    EXPECT_EQ(battle.manager()->getBgmFile(), kMusic) << "and the next, in the same 1/60 s step";
    UserState::shared()->setLastMissionID(kMission + 1);
    EXPECT_EQ(CMissionScript::missionScriptName(), "");
}

namespace {

// The moments at which the quest battle host asks the script, each with its
// query and the unit it concerns; the host's own states stay out.
enum class Moment { PreWave, WaveStart, TurnChange, BattleLoop, WaveWon, GameOver, LastWaveEnd, ClearEnd };

class TriggerHost {
public:
    TriggerHost(CMissionScript& holder, BattleManager* manager) : _holder(holder), _manager(manager) {}

    // True when the moment's answer was taken for a run.
    bool ask(Moment moment) {
        CBtlScript& script = _holder.getScript();
        const int wave = BattleState::shared()->getBattleOrder();
        const int wait = CMissionScript::kEventWaitFrames;
        switch (moment) {
        case Moment::PreWave: return _holder.requestEvent(script.GetPreBtlEvent(wave + 1), nullptr, 0);
        case Moment::WaveStart: return _holder.requestEvent(script.GetBattleOpenEvent(wave), nullptr, wait);
        case Moment::TurnChange: {
            const int side = _manager->getNowTurn() == BattleManager::SIDE_PLAYER ? 1 : 2;
            const int turn = (_manager->getTotalTurnCnt() + 1) / 2;
            if (_holder.requestEvent(script.GetChangeTurnEvent(wave, turn, side), nullptr, wait)) return true;
            for (MonsterUnit* monster : monsters(false)) {
                if (_holder.requestEvent(script.GetEnemyHpEvent(wave, monster), monster, wait)) return true;
                if (_holder.requestEvent(script.GetEnemyAIEvent(wave, monster), monster, wait)) return true;
            }
            return false;
        }
        case Moment::BattleLoop:
            for (MonsterUnit* monster : monsters(true))
                if (_holder.requestEvent(script.GetEnemyDeathEvent(wave, monster), monster, wait)) return true;
            return false;
        case Moment::WaveWon: return _holder.requestEvent(script.GetBattleEndEvent(wave), nullptr, wait);
        case Moment::GameOver: return _holder.requestEvent(script.GetGameOverEvent(), nullptr, wait);
        case Moment::LastWaveEnd: return _holder.requestEvent(script.GetMissionEnd1Event(), nullptr, wait);
        case Moment::ClearEnd: return _holder.requestEvent(script.GetMissionEnd2Event(), nullptr, wait);
        }
        return false;
    }

private:
    // The living monsters, or the dead ones, by enemy position.
    std::vector<MonsterUnit*> monsters(bool dead) const {
        std::vector<MonsterUnit*> out;
        EnemyPartyList* enemies = _manager->getEnemyPartyList();
        if (!enemies) return out;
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

Frame stepHost(HarnessWorld& battle, CMissionScript& holder) {
    holder.update(1.0f / 60);
    Frame frame{battle.manager()->isPause(), holder.isEventRunning()};
    battle.stepWorld();
    return frame;
}

int positionOf(const CBtlScript& script, const std::string& command) {
    for (const auto& cmd : script.getCmdList())
        if (cmd->text.compare(0, command.size(), command) == 0) return cmd->index;
    return -2;
}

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
    const int opening = positionOf(script, "EVT_BTL_STARTBTL,param=" + std::to_string(BattleState::shared()->getBattleOrder()));
    ASSERT_GE(opening, 0);
    const int hp = enemyHp(manager);

    ASSERT_TRUE(host.ask(Moment::WaveStart));
    EXPECT_EQ(script.getPendingTrigger(), opening);
    EXPECT_FALSE(manager->isPause()) << "nothing is armed before the host's next frame";
    std::vector<Frame> frames;
    while (holder.isEventActive() && frames.size() < 20) frames.push_back(stepHost(battle, holder));
    ASSERT_FALSE(holder.isEventActive()) << "the block ends";
    ASSERT_GE(frames.size(), 2u) << "fired in one frame, run in a later one";
    for (size_t i = 0; i + 1 < frames.size(); ++i) EXPECT_TRUE(frames[i].paused && frames[i].running) << i;
    EXPECT_FALSE(frames.back().paused || frames.back().running) << "resumed in the frame it is idle";
    EXPECT_EQ(script.getPendingTrigger(), -1) << "taken";
    const uint32_t flags = script.getCmdList()[static_cast<size_t>(opening)]->flags;
    EXPECT_TRUE((flags & CScript::kCmdFired) && (flags & CScript::kCmdArmed));
    EXPECT_EQ(enemyHp(manager), hp - 10 * 6) << "the block's damage on each enemy";
    EXPECT_TRUE(script.isTriggerIdle());
    EXPECT_FALSE(host.ask(Moment::WaveStart)) << "it ran once";
    manager->exitBattle();
}

TEST_F(MissionScriptTest, ABlockThatLeavesTheScreenKeepsTheBattlePaused) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission("*EVT_CHKTRG,#*EVT_BTL_ENDBTL,param=" +
                                           std::to_string(BattleState::shared()->getBattleOrder()) +
                                           ",#*GAM_CHGSCRIPT,param=3:31:1:0,#*EVT_BLOCKEND,#"));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    holder.getScript().setHostScene(nullptr);
    TriggerHost host(holder, manager);
    ASSERT_TRUE(host.ask(Moment::WaveWon));
    for (int frame = 0; frame < 10; ++frame) EXPECT_TRUE(stepHost(battle, holder).paused) << frame;
    EXPECT_TRUE(holder.getScript().isTriggerIdle()) << "the block ended";
    EXPECT_TRUE(holder.getScript().isSceneChangeLatched());
    EXPECT_TRUE(holder.isEventRunning());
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
    defender->setDefActionEndInfo("300$7&100$8");
    defender->setDefActionResult(150);
    ASSERT_TRUE(host.ask(Moment::WaveStart));
    stepHost(battle, holder);
    for (int frame = 0; frame < 20 && holder.isEventActive() && script.getPendingTrigger() < 0; ++frame)
        stepHost(battle, holder);
    EXPECT_EQ(defender->getDefActionEndInfo(), "") << "taken";
    EXPECT_EQ(script.getPendingTrigger(), positionOf(script, "EVT_BTL_REGULARLY,param=8,"));
    EXPECT_EQ(script.getEventUnit(), defender);
    const int hp = enemyHp(manager);
    for (int frame = 0; frame < 20 && holder.isEventActive(); ++frame) stepHost(battle, holder);
    EXPECT_FALSE(holder.isEventActive());
    EXPECT_EQ(enemyHp(manager), hp - 10 * 6) << "regularly block 8 ran";
    manager->exitBattle();
}

TEST_F(MissionScriptTest, TheMissionEndsThroughTheBlockAskedAtTheLastWavesEnd) {
    installMissionFixtures();
    FightScript fight = missionFight(5);
    fight.waves = 1;
    fight.frameLimit = 6000;
    fight.transcript = false;
    HarnessWorld battle(fight);
    ASSERT_NO_FATAL_FAILURE(installMission(fixture("trigger_queries.txt")));
    HarnessManager* manager = battle.manager();
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, manager, battle.host());
    std::vector<int> ends;
    holder.setResultChange([&ends](int kind, int, bool) { ends.push_back(kind); });
    TriggerHost host(holder, manager);
    const auto runBlock = [&] {
        for (int frame = 0; frame < 200 && holder.isEventActive(); ++frame) stepHost(battle, holder);
        ASSERT_FALSE(holder.isEventActive());
    };

    EXPECT_TRUE(host.ask(Moment::WaveStart));
    ASSERT_NO_FATAL_FAILURE(runBlock());
    FrameLoop loop(manager);
    FightResult result;
    int turn = manager->getTotalTurnCnt();
    playFrames(battle, fight, loop, result, [&] {
        holder.update(1.0f / 60);
        if (holder.isEventActive()) return;
        if (manager->getTotalTurnCnt() != turn) {
            turn = manager->getTotalTurnCnt();
            host.ask(Moment::TurnChange);
        } else {
            host.ask(Moment::BattleLoop);
        }
    });
    ASSERT_NO_FATAL_FAILURE(runBlock());
    ASSERT_EQ(manager->getBattleResult(), BattleManager::RESULT_WIN);
    EXPECT_TRUE(ends.empty()) << "no block so far ends the mission";
    EXPECT_TRUE(host.ask(Moment::WaveWon)) << "the wave's end block";
    ASSERT_NO_FATAL_FAILURE(runBlock());
    ASSERT_TRUE(host.ask(Moment::LastWaveEnd));
    for (int frame = 0; frame < 200 && ends.empty(); ++frame) stepHost(battle, holder);
    EXPECT_EQ(ends, std::vector<int>{2}) << "BTL_ENDMISSION CLEAR";
    EXPECT_TRUE(holder.isEventRunning() && manager->isPause()) << "the battle stays paused while the screen leaves";
    EXPECT_FALSE(host.ask(Moment::LastWaveEnd)) << "asked once";
    manager->exitBattle();
}
