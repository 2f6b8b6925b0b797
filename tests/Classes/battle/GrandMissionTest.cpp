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
#include "master/AIMst.h"
#include "master/ArmsMst.h"
#include "master/BattleGroupMst.h"
#include "master/DefineMst.h"
#include "master/MonsterMst.h"
#include "master/PetMst.h"
#include "master/PassiveSkillMst.h"
#include "master/UnitMst.h"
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

// Each end-request text beside the mission's source, one file a text.
std::string keptPath(const std::string& name) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/battle_harness/mission/end_texts/" + name + ".txt";
}

TEST_F(GrandMission, TheSourceGivesThreeWavesOfSixAndTheirMonsters) {
    ASSERT_TRUE(installGrandMissionFixtures());
    for (int wave = 1; wave <= 3; ++wave) {
        SCOPED_TRACE(wave);
        const BattleGroupMst* group = BattleGroupMstList::shared()->getObjectWithMissionID(5, wave);
        ASSERT_NE(group, nullptr);
        const auto rows = BattleMonsterGroupMstList::shared()->getList(group->getBattleMonsterGroupID());
        ASSERT_EQ(rows.size(), 6u);
        int bodies = 0;
        int parts = 0;
        for (const BattleMonsterGroupMst* row : rows) {
            const MonsterMst* monster = MonsterMstList::shared()->getObject(row->getMonsterID());
            ASSERT_NE(monster, nullptr) << row->getMonsterID();
            const size_t entries = AIMstList::shared()->getObjectList(monster->getAiID(), false, false).size() +
                                   AIMstList::shared()->getObjectList(monster->getAiID(), false, true).size();
            EXPECT_GE(entries, 20u) << monster->getAiID();
            EXPECT_LE(entries, 30u) << monster->getAiID();
            EXPECT_FALSE(AIMstList::shared()->getObjectList(monster->getAiID(), false, true).empty())
                << monster->getAiID() << " has regular entries";
            const BattleMonsterGroupPartsMst* part = BattleMonsterGroupPartsMstList::shared()->getObjectID(
                group->getBattleMonsterGroupID(), row->getMonsterID());
            if (part) ++(part->getMainBodyFlg() ? bodies : parts);
        }
        EXPECT_EQ(bodies, wave == 3 ? 1 : 0) << "the boss's body";
        EXPECT_EQ(parts, wave == 3 ? 2 : 0) << "its claws";
    }
    EXPECT_NE(PetMstList::shared()->getObject(kFixturePet), nullptr) << "the summoner's pet";
    EXPECT_NE(ArmsMstList::shared()->getObject(kFixtureArms), nullptr) << "the summoner's arms";
    EXPECT_NE(DefineMstList::shared()->getObject("XQB_MAX_GAUGE"), nullptr);
    EXPECT_EQ(DefineMstList::shared()->getObject("TREASUREBOX_BCHC_RATE"), nullptr) << "left to its default";
    EXPECT_FALSE(grandScoreSetting().empty());
    EXPECT_FALSE(feedReplyGroups("{\"groups\": {\"not-a-tag\": []}}"));
    EXPECT_FALSE(feedReplyGroups("{\"groups\": "));
}

TEST_F(GrandMission, ItIsWonAndItsEndTextsAreTheKeptOnes) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN) << run.transcript;
    EXPECT_EQ(run.waves, 3);
    EXPECT_LT(run.frames, grandMission(7).frameLimit) << "won within the frame budget";
    std::istringstream lines(run.endTexts);
    int texts = 0;
    for (std::string line; std::getline(lines, line); ++texts) {
        const std::string name = line.substr(0, line.find('='));
        const std::string text = line.substr(name.size() + 1) + "\n";
        if (std::getenv("TV2_WRITE_FIXTURES")) std::ofstream(keptPath(name), std::ios::binary) << text;
        std::ifstream in(keptPath(name), std::ios::binary);
        ASSERT_TRUE(in.good()) << keptPath(name) << " is missing: run with TV2_WRITE_FIXTURES=1";
        EXPECT_EQ(text, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())) << name;
    }
    EXPECT_GE(texts, 17) << run.endTexts;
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

namespace {

// "<hp>/<atk>/<def>" of a unit in the first totals line of a transcript.
std::vector<int> firstTotals(const std::string& transcript, const std::string& unit) {
    const size_t line = transcript.find(" totals ");
    const size_t at = line == std::string::npos ? line : transcript.find(" " + unit + "[", line);
    if (at == std::string::npos) return {};
    std::vector<int> out;
    std::istringstream in(transcript.substr(at + unit.size() + 2));
    for (int v = 0, i = 0; i < 3 && in >> v; ++i) {
        out.push_back(v);
        in.ignore(1);
    }
    return out;
}

// A status passive's raise as a rate: parameter 0 attack, 1 defence, 3 HP.
double raiseOf(int passiveID, size_t parameter) {
    const PassiveSkillMst* p = PassiveSkillMstList::shared()->getObject(passiveID);
    std::istringstream in(p ? p->getProcessParamText() : std::string());
    std::string piece;
    for (size_t i = 0; std::getline(in, piece, ','); ++i)
        if (i == parameter) return std::atof(piece.c_str()) / 100.0;
    return 0.0;
}

TEST_F(GrandMission, TheDeckCarriesItsLeaderSphereAndExtraSkillPassivesFromTheSource) {
    const FightResult run = runMission(grandMission(7));
    // Own units 100 (a sphere) and 101 (none), the guest without an extra skill.
    const std::vector<int> sphered = firstTotals(run.transcript, "100");
    const std::vector<int> bare = firstTotals(run.transcript, "101");
    const std::vector<int> guest = firstTotals(run.transcript, "4_20005");
    ASSERT_EQ(sphered.size(), 3u) << run.transcript.substr(0, 2000);
    ASSERT_EQ(bare.size(), 3u);
    ASSERT_EQ(guest.size(), 3u);
    const UnitMst* guestRow = UnitMstList::shared()->getObject(20005);
    ASSERT_NE(guestRow, nullptr);
    EXPECT_EQ(guest[1], static_cast<int>(guestRow->getAtkMax() * (1.0 + raiseOf(9101, 0)))) << "the leader's attack";
    EXPECT_EQ(sphered[2], static_cast<int>(bare[2] * (1.0 + raiseOf(9201, 1)))) << "the sphere's defence";
    EXPECT_EQ(bare[0], static_cast<int>(guest[0] * (1.0 + raiseOf(9301, 3)))) << "the extra skill's HP";
}

}  // namespace
