// The kept transcripts of whole harness fights: every landed hit, every
// changed frame and every per-turn suspend record (its plain text, by length
// and digest) of twenty six-against-six seeds and of the grand mission, byte
// for byte as kept beside this test, so a change meant only to make the
// battle cheaper cannot move a single fight.
// With TV2_WRITE_FIXTURES=1 the kept transcripts are written anew (after a
// change that is meant to change fights).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "BattleHarness.h"
#include "../common/DeviceFixture.h"
#include "player/SuspendManager.h"

using namespace battleharness;

namespace {

std::string keptPath(const std::string& name) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/Classes/battle/transcripts/" + name + ".txt";
}

// FNV-1a, 64 bits, in hex: a record's text in one short line.
std::string digestOf(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

// The transcript, the fight's counts, each suspend record's length and
// digest, and the first and last records in full (where a difference shows).
std::string keptText(const FightResult& r) {
    std::string out = r.transcript;
    out += "frames=" + std::to_string(r.frames) + " half_turns=" + std::to_string(r.halfTurns) +
           " suspend_writes=" + std::to_string(r.suspendWrites) + "\n";
    for (size_t i = 0; i < r.suspendRecords.size(); ++i) {
        const std::string& record = r.suspendRecords[i];
        out += "suspend " + std::to_string(i) + " bytes=" + std::to_string(record.size()) + " fnv=" +
               digestOf(record) + "\n";
        if (i == 0 || i + 1 == r.suspendRecords.size()) out += record;
    }
    if (!r.endTexts.empty()) out += r.endTexts;
    return out;
}

void expectKept(const std::string& name, const std::string& text) {
    const std::string path = keptPath(name);
    if (std::getenv("TV2_WRITE_FIXTURES")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path << " is missing: run with TV2_WRITE_FIXTURES=1";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The first differing line says more than two long texts.
    size_t at = 0;
    while (at < text.size() && at < kept.size() && text[at] == kept[at]) ++at;
    const size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    EXPECT_TRUE(text == kept) << name << " differs at byte " << at << ":\n  now:  "
                              << text.substr(from, text.find('\n', at) - from).substr(0, 400) << "\n  kept: "
                              << kept.substr(from, kept.find('\n', at) - from).substr(0, 400);
}

// With the platform side in place, so the records are stored and decode.
class BattleTranscriptsTest : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->resetStore();
        DeviceFixture::TearDown();
    }
};

TEST_F(BattleTranscriptsTest, TwentySixOnSixSeedsReplayTheirKeptTranscripts) {
    for (long seed = 1; seed <= 20; ++seed) {
        FightScript script = sixOnSix(seed);
        script.keepSuspendRecords = true;
        const FightResult r = runFight(script);
        ASSERT_GT(r.suspendWrites, 0) << "seed " << seed;
        ASSERT_EQ(r.suspendRecords.size(), static_cast<size_t>(r.suspendWrites));
        expectKept("six-on-six-" + std::to_string(seed), keptText(r));
    }
}

TEST_F(BattleTranscriptsTest, PassiveAndStateFightsReplayTheirKeptTranscripts) {
    // Buffs, bad states and passive totals change the units' cached figures.
    for (long seed = 1; seed <= 3; ++seed) {
        FightScript script = sixOnSix(seed);
        script.passives = true;
        script.keepSuspendRecords = true;
        expectKept("six-on-six-passives-" + std::to_string(seed), keptText(runFight(script)));
    }
    FightScript grand = grandMission(1);
    grand.keepSuspendRecords = true;
    expectKept("grand-mission-1", keptText(runMission(grand)));
}

}  // namespace
