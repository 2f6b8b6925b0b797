// The harness mission with drops and treasure boxes: what the monsters drop
// is delivered, the boxes they carry fall, are tapped open after their wave
// and release their content, and the combo gauge fills turn by turn; one
// seed replays to the same transcript.
#include <gtest/gtest.h>

#include <string>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "player/SuspendManager.h"

using namespace battleharness;

namespace {

class BattleTreasureMission : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
    static FightScript script(long seed) {
        FightScript s = missionFight(seed);
        s.drops = true;
        s.treasure = true;
        return s;
    }
};

size_t count(const std::string& text, const std::string& piece) {
    size_t n = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

}  // namespace

TEST_F(BattleTreasureMission, TheMissionDropsOpensItsBoxesAndCollectsTheSameForOneSeed) {
    const FightResult a = runMission(script(4));
    ASSERT_EQ(a.result, BattleManager::RESULT_WIN) << a.transcript;
    EXPECT_EQ(count(a.transcript, " treasure boxes="), 3u) << "after each won wave\n" << a.transcript;
    EXPECT_NE(a.transcript.find("treasure open 900 wave=1 order=1"), std::string::npos) << a.transcript;
    EXPECT_NE(a.transcript.find("treasure open 901 wave=1 order=2"), std::string::npos) << a.transcript;
    EXPECT_NE(a.transcript.find("treasure open 902 wave=2 order=2"), std::string::npos) << a.transcript;
    EXPECT_EQ(count(a.transcript, " collected "), 3u);
    EXPECT_EQ(count(a.transcript, " collected frames=900"), 0u) << "every phase ends\n" << a.transcript;
    EXPECT_EQ(a.endTexts.find("open_treasure=\n"), std::string::npos) << "the log names the opened boxes";
    EXPECT_NE(a.transcript.find(" hidden=1 "), std::string::npos) << "a burst over the display cap\n" << a.transcript;
    const FightResult b = runMission(script(4));
    EXPECT_EQ(b.transcript, a.transcript);
    EXPECT_EQ(b.endTexts, a.endTexts);
}
