// The harness mission's end-request texts: the battle log, the used items,
// the money and items won and the score note of three won waves, kept in a
// file beside the test and the same on every run of one seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "player/SuspendManager.h"

using namespace battleharness;

namespace {

class BattleRecordsMission : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
};

std::string keptPath() {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/Classes/battle/golden/mission_end_texts.txt";
}

TEST_F(BattleRecordsMission, TheEndRequestTextsAreTheKeptOnesAndRepeatForOneSeed) {
    const FightResult a = runMission(missionFight(4));
    ASSERT_EQ(a.result, BattleManager::RESULT_WIN) << a.transcript;
    if (std::getenv("TV2_WRITE_FIXTURES")) std::ofstream(keptPath(), std::ios::binary) << a.endTexts;
    std::ifstream in(keptPath(), std::ios::binary);
    ASSERT_TRUE(in.good()) << keptPath() << " is missing: run with TV2_WRITE_FIXTURES=1";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(a.endTexts, kept);
    const FightResult b = runMission(missionFight(4));
    EXPECT_EQ(b.endTexts, a.endTexts);
}

}  // namespace
