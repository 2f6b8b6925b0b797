// The grand mission run headless as the mission host runs it: six players
// with a summoner's pet and a support, three waves of six monsters read
// through their reply readers, auto battle with automatic skills and boxes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "master/BattleGroupMst.h"
#include "master/MonsterMst.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"

using namespace battleharness;

namespace {

class GrandMission : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
};

std::string keptPath() {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/Classes/battle/golden/grand_mission_end_texts.txt";
}

TEST_F(GrandMission, TheSourceGivesThreeWavesOfSixAndTheirMonsters) {
    ASSERT_TRUE(installGrandMissionFixtures());
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        const BattleGroupMst* group = BattleGroupMstList::shared()->getObjectWithMissionID(5, wave);
        ASSERT_NE(group, nullptr);
        const auto rows = BattleMonsterGroupMstList::shared()->getList(group->getBattleMonsterGroupID());
        ASSERT_EQ(rows.size(), 6u);
        for (const BattleMonsterGroupMst* row : rows)
            EXPECT_NE(MonsterMstList::shared()->getObject(row->getMonsterID()), nullptr) << row->getMonsterID();
    }
    EXPECT_FALSE(feedReplyGroups("{\"groups\": {\"not-a-tag\": []}}"));
    EXPECT_FALSE(feedReplyGroups("{\"groups\": "));
}

TEST_F(GrandMission, ItIsWonAndItsEndTextsAreTheKeptOnes) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN) << run.transcript;
    EXPECT_EQ(run.waves, 3);
    EXPECT_LT(run.frames, grandMission(7).frameLimit * 3);
    if (std::getenv("TV2_WRITE_FIXTURES")) std::ofstream(keptPath(), std::ios::binary) << run.endTexts;
    std::ifstream in(keptPath(), std::ios::binary);
    ASSERT_TRUE(in.good()) << keptPath() << " is missing: run with TV2_WRITE_FIXTURES=1";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(run.endTexts, kept);
}

// At every turn switch the run stores the three mission groups, resumes
// them in a new battle over emptied stores and builds them again there:
// each second text is the first.
TEST_F(GrandMission, EverySuspendRecordRebuildsAfterAParse) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    EXPECT_EQ(run.transcript.find("resumed=0"), std::string::npos) << run.transcript;
    EXPECT_GE(run.suspendChecks, run.halfTurns - 3);
    EXPECT_TRUE(run.suspendMismatches.empty())
        << run.suspendMismatches.size() << " of " << run.suspendChecks << "\n" << run.suspendDifferences;
}

TEST_F(GrandMission, OneSeedReplaysByteForByteAndAnotherDiffers) {
    const FightResult a = runMission(grandMission(7));
    const FightResult b = runMission(grandMission(7));
    const FightResult c = runMission(grandMission(8));
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_EQ(a.endTexts, b.endTexts);
    EXPECT_NE(a.transcript, c.transcript);
}

}  // namespace

namespace {

// The cut-in lines of a transcript: "<frame> cutin <name> z=<z> ...".
std::vector<std::string> cutinLines(const std::string& transcript) {
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" cutin ") != std::string::npos) out.push_back(line);
    return out;
}

TEST_F(GrandMission, QbAndSqbSkillsShowTheirCutinsAndOneSeedReplays) {
    struct Case {
        const char* what;
        int autoSqb;
        const char* shown;
        const char* notShown;
    };
    const Case cases[] = {
        {"automatic SQB", 1, " cutin GrandSQB ", " cutin GrandQB "},
        {"QB only", 0, " cutin GrandQB ", " cutin GrandSQB "},
    };
    for (const Case& c : cases) {
        FightScript script = grandMission(7);
        UserConfigInfo::shared()->setAutoSQB(c.autoSqb);
        const FightResult a = runMission(script);
        const std::vector<std::string> cutins = cutinLines(a.transcript);
        ASSERT_FALSE(cutins.empty()) << c.what << a.transcript;
        for (const std::string& line : cutins) {
            EXPECT_NE(line.find(c.shown), std::string::npos) << c.what << ": " << line;
            EXPECT_EQ(line.find(c.notShown), std::string::npos) << c.what << ": " << line;
        }
        UserConfigInfo::shared()->setAutoSQB(c.autoSqb);
        EXPECT_EQ(a.transcript, runMission(script).transcript) << c.what << ": one seed replays";
    }
}

}  // namespace
