// The mission's battle script set up from the mission's tables and archive
// on the harness battle: its main body runs before the first turn, then it
// waits in its trigger check while the fight goes on.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "../lib/cri/CriWorld.h"
#include "BattleHarness.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "lib/cri/FileManager.h"
#include "master/MissionMst.h"
#include "master/ScenarioMstList.h"
#include "master/SoundMst.h"
#include "mission/MissionScript.h"
#include "player/UserState.h"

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
    // by the mission's script key), the music and the archive holding the text.
    void installMission(const std::string& text) {
        auto* mission = new MissionMst();
        mission->setMissionID(kMission);
        mission->setExtraText4("31");
        MissionMstList::shared()->addObject(mission);
        auto* row = new ScenarioMst();
        row->setScenarioID(kScenario);
        row->setEventType(CMissionScript::kScenarioType);
        row->setEventKey("31");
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

TEST_F(MissionScriptTest, AMissionWithoutABattleScriptLeavesTheScriptEmpty) {
    HarnessWorld battle(sixOnSix(3));
    ASSERT_NO_FATAL_FAILURE(installMission("*BTL_CHANGE_BG,param=12:1:1,#"));
    EXPECT_EQ(CMissionScript::missionScriptName(), kScriptFile);
    CMissionScript holder;
    holder.setup(CMissionScript::kLayer, battle.manager(), battle.host());
    EXPECT_TRUE(holder.getScript().getCmdList().empty()) << "a script with no trigger has nothing to answer";
    EXPECT_NE(battle.manager()->getBackGroundIDs(), std::make_pair(12, 12));
    UserState::shared()->setLastMissionID(kMission + 1);
    EXPECT_EQ(CMissionScript::missionScriptName(), "");
}
