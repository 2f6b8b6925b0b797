// The harness mission's end-request texts: the battle log, the used items,
// the money and items won and the score note of three won waves, kept in a
// file beside the test and the same on every run of one seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include <picojson.h>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "battle/BattleRecordSource.h"
#include "player/SuspendManager.h"
#include "protocol/request/MissionRequests.h"

using namespace battleharness;

namespace {

// Runs the mission of seed 4 and holds its end-request texts against a kept file, first as one
// text and then key by key in the body of a MissionEndRequest. The first test can write that file
// when TV2_WRITE_FIXTURES is set; the second only reads it, so the file has to exist by then. The
// suspend store is reset after each test.
class BattleRecordsMission : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
};

// Without the variable the path is relative, so the program must be started from the directory
// that contains "tests".
std::string keptPath() {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/Classes/battle/golden/mission_end_texts.txt";
}

TEST_F(BattleRecordsMission, TheEndRequestTextsAreTheKeptOnesAndRepeatForOneSeed) {
    const FightResult a = runMission(missionFight(4));
    ASSERT_EQ(a.result, BattleManager::RESULT_WIN) << a.transcript;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is opened for reading. In a writing run the comparison below passes by construction, and
    // only the repeated run still checks something.
    if (std::getenv("TV2_WRITE_FIXTURES")) std::ofstream(keptPath(), std::ios::binary) << a.endTexts;
    std::ifstream in(keptPath(), std::ios::binary);
    ASSERT_TRUE(in.good()) << keptPath() << " is missing: run with TV2_WRITE_FIXTURES=1";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(a.endTexts, kept);
    // The second run shares the process with the first, so state left over from one mission would
    // show up as a difference.
    const FightResult b = runMission(missionFight(4));
    EXPECT_EQ(b.endTexts, a.endTexts);
}

// The "name=text" lines of the kept file.
std::map<std::string, std::string> keptTexts(const std::string& kept) {
    std::map<std::string, std::string> texts;
    std::istringstream in(kept);
    for (std::string line; std::getline(in, line);) {
        // Splits at the first equals sign, so later ones stay in the text; a line without one is
        // skipped.
        const size_t eq = line.find('=');
        if (eq != std::string::npos) texts[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return texts;
}

TEST_F(BattleRecordsMission, TheEndRequestsStatisticsRecordHoldsTheKeptTextsKeyByKey) {
    std::ifstream in(keptPath(), std::ios::binary);
    ASSERT_TRUE(in.good()) << keptPath();
    const auto kept = keptTexts(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // The mission has to be played first, as the request takes its statistics from the finished
    // battle.
    ASSERT_EQ(runMission(missionFight(4)).result, BattleManager::RESULT_WIN);
    registerBattleRecordSource();
    auto* request = new MissionEndRequest();
    request->create();
    // The source is emptied before the body is read, so create must already have copied the
    // records into the request. Clearing it also keeps it from reaching later tests.
    setBattleRecordSource({});
    picojson::value body;
    const std::string error = picojson::parse(body, request->getPlainBody());
    // Released before the first assertion on the body, since a failed ASSERT returns at once and
    // would skip a later release.
    request->release();
    ASSERT_TRUE(error.empty()) << error;
    const picojson::array& records = body.get("rXvA1E5y").get<picojson::array>();
    ASSERT_EQ(records.size(), 1u);
    const picojson::object& record = records[0].get<picojson::object>();
    // A table without rows ("none") or an empty text leaves its key out;
    // the dead units alone send 0 for none.
    const std::pair<const char*, const char*> keys[] = {
        {"use_item", "47cJBUxz"},  {"sum_damage", "C2aU1feD"},  {"max_turn_damage", "5NRJQ1LU"},
        {"turn_max_unit_damage", "e6BKoYy9"}, {"inc_damage", "vVHo7e4T"}, {"spark", "QFA6M3P5"},
        {"use_skill", "rZQJF5G9"}, {"guard", "dx1NV0tP"},      {"ko_monster", "6RxkwBv7"},
        {"bad_state", "J3EBd90b"}, {"open_treasure", "BK9F5Tk0"}, {"clear_turn", "Lu0pAk1R"},
        {"score", "mP51nAkF"},
    };
    for (const auto& [name, key] : keys) {
        SCOPED_TRACE(name);
        // A name lacking in the kept file makes at() throw, which fails the test instead of
        // passing as an empty text.
        const std::string& text = kept.at(name);
        const auto it = record.find(key);
        if (text.empty() || text == "none") {
            EXPECT_EQ(it, record.end());
        } else {
            ASSERT_NE(it, record.end());
            EXPECT_EQ(it->second.to_str(), text);
        }
    }
    const std::string dead = kept.at("dead");
    EXPECT_EQ(record.at("n3Bpt6Hg").to_str(), dead == "none" ? "0" : dead);
    // One key carries two kept texts, the money and the items, joined by a comma.
    EXPECT_EQ(record.at("4T0Q2Bh5").to_str(), kept.at("zod") + "," + kept.at("items"));
    std::string counts;
    // The order of the keys matters, because their values are joined with commas and compared with
    // the single kept text.
    for (const char* key : {"RgqI8Q2m", "vELiH4Q1", "XP06YWdT", "r4TGs5Dp", "EcDR3f6M", "xFH5i4o8"})
        counts += (counts.empty() ? "" : ",") + record.at(key).to_str();
    EXPECT_EQ(counts, kept.at("counts"));
}

}  // namespace
