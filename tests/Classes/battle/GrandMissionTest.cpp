// The grand mission run headless as the mission host runs it: six players
// with a summoner's pet and a support, three waves of six monsters read
// through their reply readers, auto battle with automatic skills and boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "../common/DeviceFixture.h"
#include "BattleHarness.h"
#include "battle/BattleManager.h"
#include "battle/BattleUnit.h"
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

namespace {

// One landed hit of a transcript line "<frame> hit <dealer> <receiver> <amount> out=.. spark=.. crit=..".
struct Hit {
    int frame = 0;
    std::string dealer;
    std::string receiver;
    int amount = 0;
    bool spark = false;
    bool critical = false;
    bool heal = false;
    bool slip = false;
};

std::vector<Hit> hitsOf(const std::string& transcript) {
    std::vector<Hit> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        Hit h;
        std::string word;
        if (!(in >> h.frame >> word) || word != "hit") continue;
        in >> h.dealer >> h.receiver >> h.amount;
        h.spark = line.find(" spark=1") != std::string::npos;
        h.critical = line.find(" crit=1") != std::string::npos;
        h.heal = line.find(" heal") != std::string::npos;
        h.slip = line.find(" turnend slip") != std::string::npos;
        out.push_back(h);
    }
    return out;
}

// A unit's "<hp>/<atk>/<def>" in the last totals line before the frame.
std::vector<int> totalsBefore(const std::string& transcript, const std::string& unit, int frame) {
    std::vector<int> found;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream head(line);
        int at = 0;
        std::string word;
        if (!(head >> at >> word) || word != "totals") continue;
        if (at > frame) break;
        const size_t pos = line.find(" " + unit + "[");
        if (pos == std::string::npos) continue;
        std::istringstream in(line.substr(pos + unit.size() + 2));
        found.clear();
        for (int v = 0, i = 0; i < 3 && in >> v; ++i) {
            found.push_back(v);
            in.ignore(1);
        }
    }
    return found;
}

// The source's monsters go by their names with a letter when several stand.
bool isMonsterName(const std::string& name) {
    for (const char* monster : {"Imp", "Wisp", "Warden"})
        if (name.rfind(monster, 0) == 0) return true;
    return false;
}

int frameOfLine(const std::string& transcript, const std::string& text) {
    const size_t at = transcript.find(text);
    if (at == std::string::npos) return -1;
    const size_t start = transcript.rfind('\n', at);
    return std::atoi(transcript.c_str() + (start == std::string::npos ? 0 : start + 1));
}

// The base damage of one share by hand: atk x atk / def, less up to 15 %.
struct Range {
    double low;
    double high;
};
Range baseDamage(int atk, int def) {
    const double d = static_cast<double>(atk) * atk / def;
    return {std::floor(d - std::floor(d - d * 0.85)) - 1, d};
}

// The players' skills split each attack over ten hits of 10 %: nine equal
// hits and the first carrying the remainder, together the base formula's
// damage of the attacker's total attack against the target's defence.
TEST_F(GrandMission, TheFirstMultiHitSkillSplitsTheFormulasDamageOverItsTenHits) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    const std::vector<Hit> hits = hitsOf(run.transcript);
    for (const char* unit : {"100", "101", "102"}) {
        SCOPED_TRACE(unit);
        std::vector<Hit> group;
        for (const Hit& h : hits) {
            if (h.dealer != unit || h.heal) continue;
            if (!group.empty() && h.receiver != group.front().receiver) break;
            group.push_back(h);
            if (group.size() == 10) break;
        }
        ASSERT_EQ(group.size(), 10u) << run.transcript.substr(0, 3000);
        int sum = 0;
        bool plain = true;
        for (size_t i = 0; i < group.size(); ++i) {
            sum += group[i].amount;
            plain = plain && !group[i].spark && !group[i].critical;
            // Each in a frame of its own (3 apart, but an overlay holds the field).
            if (i >= 1) EXPECT_GE(group[i].frame - group[i - 1].frame, 2) << i;
        }
        if (!plain) continue;  // a critical or spark hit changes its share
        const int share = sum / 10;
        EXPECT_GT(share, 1) << "hits of 1: the skill lost its attack split";
        EXPECT_EQ(group[0].amount, sum - 9 * share);
        for (size_t i = 1; i < group.size(); ++i) EXPECT_EQ(group[i].amount, share) << i;
        const std::vector<int> attacker = totalsBefore(run.transcript, unit, group[0].frame);
        const std::vector<int> target = totalsBefore(run.transcript, group[0].receiver, group[0].frame);
        ASSERT_EQ(attacker.size(), 3u);
        ASSERT_EQ(target.size(), 3u);
        const Range base = baseDamage(attacker[1], target[2]);
        EXPECT_GE(sum, base.low) << attacker[1] << " against " << target[2];
        EXPECT_LE(sum, base.high) << attacker[1] << " against " << target[2];
    }
}

// The extra skill leaves slip damage (rate -50) on the monsters it hits:
// at their side's turn end each loses half its layer's base formula, as
// one number of its own.
TEST_F(GrandMission, SlipDamageLandsAtTurnEndAsHalfTheLayersFormula) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    int slips = 0;
    for (const Hit& h : hitsOf(run.transcript)) {
        if (!h.slip || !isMonsterName(h.receiver)) continue;
        ++slips;
        EXPECT_EQ(h.dealer, h.receiver) << "the owner's own number";
        // The layer is named by the buff's last parameter in the states line.
        const size_t states = run.transcript.rfind(" states ", run.transcript.find(std::to_string(h.frame) + " hit "));
        ASSERT_NE(states, std::string::npos);
        const size_t own = run.transcript.find(" " + h.receiver + "[b95:", states);
        ASSERT_NE(own, std::string::npos) << h.receiver;
        const size_t end = run.transcript.find('/', own);
        const std::string params = run.transcript.substr(own, end - own);
        const std::string layer = params.substr(params.rfind(',') + 1);
        const std::vector<int> attacker = totalsBefore(run.transcript, layer, h.frame);
        const std::vector<int> owner = totalsBefore(run.transcript, h.receiver, h.frame);
        ASSERT_EQ(attacker.size(), 3u) << layer;
        ASSERT_EQ(owner.size(), 3u) << h.receiver;
        const Range base = baseDamage(attacker[1], owner[2]);
        EXPECT_GE(h.amount, std::floor(base.low / 2)) << layer << " on " << h.receiver;
        EXPECT_LE(h.amount, base.high / 2) << layer << " on " << h.receiver;
    }
    EXPECT_GE(slips, 2) << run.transcript;
}

// The boss asks for its event 7 as it enters; the mission's battle script
// runs the block (mission flag 12 on) with the battle paused.
TEST_F(GrandMission, TheBossesAiEventIsRunByTheBattleScript) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    const int wave3 = frameOfLine(run.transcript, " wave 3 first=");
    const int asked = frameOfLine(run.transcript, " ai Warden regular boss@25 event\n");
    const int started = frameOfLine(run.transcript, " script event 7 Warden flag12=0\n");
    const int done = frameOfLine(run.transcript, " script done 7 flag12=1\n");
    ASSERT_GT(wave3, 0) << run.transcript;
    EXPECT_GE(asked, wave3) << run.transcript;
    EXPECT_GT(started, asked);
    EXPECT_GE(done, started);
    EXPECT_EQ(run.transcript.find(" script event 7 ", static_cast<size_t>(run.transcript.find(" script done 7 "))),
              std::string::npos)
        << "asked for once";
}

// Once the boss's body falls its claws neither act nor are hit: they fall
// with it, and no player is credited with them.
TEST_F(GrandMission, TheBossesClawsFallWithItsBody) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    int bodyDown = -1;
    int hp = 0;
    for (const Hit& h : hitsOf(run.transcript)) {
        if (h.receiver != "Warden" || h.heal) continue;
        if (hp == 0) hp = 2600;
        hp -= h.amount;
        if (hp <= 0) {
            bodyDown = h.frame;
            break;
        }
    }
    ASSERT_GT(bodyDown, 0) << run.transcript;
    std::istringstream lines(run.transcript);
    for (std::string line; std::getline(lines, line);) {
        if (std::atoi(line.c_str()) <= bodyDown) continue;
        EXPECT_EQ(line.find(" ai WardenClaw"), std::string::npos) << line;
        EXPECT_EQ(line.find(" hit WardenClaw"), std::string::npos) << line;
    }
    EXPECT_GT(frameOfLine(run.transcript, " fade WardenClawL\n"), bodyDown);
    EXPECT_GT(frameOfLine(run.transcript, " fade WardenClawR\n"), bodyDown);
    EXPECT_EQ(run.endTexts.find("8204:"), std::string::npos) << run.endTexts;
    EXPECT_EQ(run.endTexts.find("8205:"), std::string::npos) << run.endTexts;
}

// The end texts' key figures from the transcript's hits: the damage sum is
// every hit a player dealt a monster; the mission ends no sooner than the
// last monster's 3.2 s fade after its last number.
TEST_F(GrandMission, TheEndTextsAgreeWithTheHitsAndTheLastFade) {
    const FightResult run = runMission(grandMission(7));
    ASSERT_EQ(run.result, BattleManager::RESULT_WIN);
    long long sum = 0;
    int last = 0;
    for (const Hit& h : hitsOf(run.transcript)) {
        last = std::max(last, h.frame);
        if (!h.heal && isMonsterName(h.receiver) && !isMonsterName(h.dealer)) sum += h.amount;
    }
    EXPECT_NE(run.endTexts.find("sum_damage=" + std::to_string(sum) + "," + std::to_string(sum) + ",0\n"),
              std::string::npos)
        << sum << "\n" << run.endTexts;
    const int end = frameOfLine(run.transcript, " wave 3 result=1\n");
    EXPECT_EQ(end, run.frames);
    EXPECT_GE(end, last + static_cast<int>(BattleUnit::LAST_ENEMY_FADE * 60)) << last;
}

}  // namespace
