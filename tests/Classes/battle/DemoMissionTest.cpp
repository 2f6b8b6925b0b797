// The demo's two missions played headless by the harness's mission manager
// over the demo data itself: its masters, the demo player's user info and
// the mission start reply; auto battle with automatic skills and boxes, as
// the demo player's options start. 9001 is won through both waves, 9002 lost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "master/BattleGroupMst.h"
#include "common/CommonUtils.h"
#include "master/DataMstManager.h"
#include "master/VersionInfo.h"
#include "player/SuspendManager.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/UserState.h"

using namespace battleharness;

namespace {

std::string demoDir(const std::string& sub) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/../demo/" + sub;
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class DemoMission : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(loadDemoMasters());
        ASSERT_TRUE(feedReplyGroups(readText(demoDir("replies/user_info.src.json"))))
            << "the demo player's user info reads through its reply readers";
    }
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }

    // Every registered table from its demo file at its version, put where
    // the download leaves it and read by the login's master load.
    static void loadDemoMasters() {
        DataMstManager* masters = DataMstManager::shared();
        masters->entryMstDataLoader();
        std::map<std::string, int> versions;  // file id -> version
        for (const auto& entry : std::filesystem::directory_iterator(demoDir("resource/mst"))) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("Ver", 0) != 0 || entry.path().extension() != ".dat") continue;
            const size_t cut = name.find('_');
            versions[name.substr(cut + 1, name.size() - cut - 5)] = std::stoi(name.substr(3, cut - 3));
            std::filesystem::copy_file(entry.path(), CommonUtils::getLocalPath(name));
        }
        for (const std::string& name : masters->getRegisteredNames()) {
            const std::string id = masters->findMstDataLoader(name)->getMstFileName();
            VersionInfoList::shared()->addObject(name, id, versions[id]);
        }
        ASSERT_TRUE(masters->loadMsts());
    }

    // The mission as its start screen leaves it: the last mission, the
    // hero's first deck, the options auto battle plays by.
    static FightScript missionOf(int missionID) {
        UserState::shared()->setLastMissionID(missionID);
        UserMissionInfo* mission = UserMissionInfo::shared();
        mission->setMissionID(missionID);
        mission->setMissionParam(2, 1);
        mission->setDeckNo(0, 1);
        UserConfigInfo* config = UserConfigInfo::shared();
        config->setAutoQB(1);
        config->setAutoSQB(1);
        config->setAutoOpenTreasure(1);
        FightScript script;
        script.seed = 11;
        script.waveSource = readText(demoDir("replies/mission_start.src.json"));
        EXPECT_TRUE(feedReplyGroups(script.waveSource));
        script.waves = BattleGroupMstList::shared()->getCount(missionID);
        script.treasure = true;
        script.autoBattle = true;
        return script;
    }
};

}  // namespace

TEST_F(DemoMission, TheDemoPartyWinsBothWavesOf9001AndOpensItsBox) {
    const FightScript script = missionOf(9001);
    ASSERT_EQ(script.waves, 2);
    const FightResult run = runMission(script);
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN) << run.transcript;
    EXPECT_EQ(run.waves, 2);
    EXPECT_NE(run.transcript.find("treasure open 900 wave=1 order=2"), std::string::npos) << run.transcript;
}

TEST_F(DemoMission, TheDemoPartyFallsIn9002sOnlyWave) {
    const FightScript script = missionOf(9002);
    ASSERT_EQ(script.waves, 1);
    const FightResult run = runMission(script);
    EXPECT_EQ(run.result, BattleManager::RESULT_LOSE) << run.transcript;
    EXPECT_EQ(run.waves, 1);
}

// A monster's normal attack strikes once with the whole of its damage: no
// second hit of no share follows it with the 1 every hit deals at least.
TEST_F(DemoMission, EachMonsterStrikeLandsOneHitOfItsWholeDamage) {
    const FightScript script = missionOf(9002);
    const FightResult run = runMission(script);
    std::istringstream lines(run.transcript);
    int strikes = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string frame, hit, dealer, receiver;
        int amount = 0;
        if (!(fields >> frame >> hit >> dealer >> receiver >> amount) || hit != "hit") continue;
        if (dealer.rfind("Titan", 0) != 0 || line.find(" heal") != std::string::npos) continue;
        ++strikes;
        EXPECT_GT(amount, 1) << line;
    }
    EXPECT_GT(strikes, 0) << run.transcript;
}
