// The scripted harness fight: it ends with the scripted result, one seed
// replays byte for byte, another seed gives another fight.
#include <gtest/gtest.h>

#include <map>

#include <sstream>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "BattleHarness.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/view/MonsterPanel.h"
#include "lib/anime/EdgeAnime.h"
#include "../common/DeviceFixture.h"
#include "player/SuspendManager.h"

using namespace battleharness;

class BattleHarness : public tv2test::GameTestFixture {};

TEST_F(BattleHarness, SixOnSixEndsWithAResult) {
    const FightResult r = runFight(sixOnSix(7));
    EXPECT_NE(r.result, 0) << r.transcript;
    EXPECT_GT(r.halfTurns, 1);
}

TEST_F(BattleHarness, TheTranscriptShowsEveryLandedHit) {
    // The players open with their QB skill (two hit frames, then three
    // random targets); hits of two players on one enemy within a frame spark.
    const FightResult r = runFight(sixOnSix(5));
    EXPECT_EQ(r.result, BattleManager::RESULT_WIN) << "120 attack against 80 defence, 90 against 100";
    EXPECT_NE(r.transcript.find(" hit P"), std::string::npos);
    EXPECT_NE(r.transcript.find(" hit E"), std::string::npos) << "the enemies strike back";
    EXPECT_NE(r.transcript.find("spark=1"), std::string::npos);
    EXPECT_NE(r.transcript.find("crit=1"), std::string::npos);
    // Every hit line names a dealer and a receiver of the fight.
    size_t lines = 0;
    for (size_t at = r.transcript.find(" hit "); at != std::string::npos; at = r.transcript.find(" hit ", at + 1)) {
        const std::string line = r.transcript.substr(at, r.transcript.find('\n', at) - at);
        EXPECT_EQ(line.find(" - "), std::string::npos) << line;
        ++lines;
    }
    EXPECT_GT(lines, 48u) << "six skills of eight hits, then the attacks";
}

TEST_F(BattleHarness, OneSeedReplaysAnotherDiffers) {
    const FightResult a = runFight(sixOnSix(11));
    const FightResult b = runFight(sixOnSix(11));
    const FightResult c = runFight(sixOnSix(12));
    EXPECT_EQ(a.transcript, b.transcript);
    EXPECT_NE(a.transcript, c.transcript);
    EXPECT_GT(a.suspendWrites, 1);  // the wave start and every turn switch
}

TEST_F(BattleHarness, ScriptedResults) {
    // Formula damage: attack squared over defence, less a drawn spread, times
    // the element multiplier; the stats and elements decide the winner.
    struct Case {
        int playerAtk, playerElement;
        int enemyAtk, enemyElement;
        int result;
    } cases[] = {
        {60, 0, 1, 0, 1},   // 300..360 a hit against 0
        {1, 0, 60, 0, 2},
        {30, 2, 30, 1, 1},  // water on fire: 1.5 times, fire on water: half
        {30, 1, 30, 2, 2},
    };
    for (const Case& c : cases) {
        FightScript script;
        script.seed = 3;
        script.transcript = false;
        for (int i = 0; i < 3; ++i) {
            script.players.push_back(UnitSetup{100, c.playerAtk, "", 10, c.playerElement});
            script.enemies.push_back(UnitSetup{100, c.enemyAtk, "", 10, c.enemyElement});
        }
        EXPECT_EQ(runFight(script).result, c.result) << c.playerAtk << " " << c.playerElement;
    }
}

namespace {
// Six on six with a poison on P0 and a one-turn defence buff on P1 laid
// before the first frame.
FightScript poisonedFight(long seed) {
    FightScript script = sixOnSix(seed);
    script.hooks.push_back(StateHook{1, 1, 0, true, BattleUnitBadStateList::POISON, 3, "10:100"});
    script.hooks.push_back(StateHook{1, 1, 1, false, 3, 1, "20"});
    return script;
}

// The lines of the transcript that contain what.
std::vector<std::string> linesWith(const std::string& transcript, const std::string& what) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < transcript.size()) {
        const size_t end = transcript.find('\n', start);
        const std::string line = transcript.substr(start, end - start);
        if (line.find(what) != std::string::npos) out.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return out;
}
}  // namespace

TEST_F(BattleHarness, TheTranscriptShowsAPoisonTickAndABuffRunningOut) {
    const FightResult r = runFight(poisonedFight(7));
    const std::vector<std::string> ticks = linesWith(r.transcript, " hit P0 P0 ");
    ASSERT_FALSE(ticks.empty()) << r.transcript;
    EXPECT_NE(ticks[0].find(" turnend"), std::string::npos) << ticks[0];
    // 10 % of the HP left and 100.
    EXPECT_NE(ticks[0].find(" 220 "), std::string::npos) << ticks[0];
    const std::vector<std::string> states = linesWith(r.transcript, " states ");
    ASSERT_GE(states.size(), 2u) << r.transcript;
    EXPECT_NE(states[0].find("P1[b3:20/1]"), std::string::npos) << states[0];
    EXPECT_NE(states[1].find("P0[s1:10,100,0,0,0,0/"), std::string::npos) << states[1];
    bool expired = false;
    for (const std::string& line : states) expired = expired || line.find("P1[") == std::string::npos;
    EXPECT_TRUE(expired) << "the one-turn buff runs out";
    EXPECT_EQ(r.transcript, runFight(poisonedFight(7)).transcript) << "one seed replays";
}

TEST_F(BattleHarness, WithoutHooksNoStatesLineIsWritten) {
    const FightResult r = runFight(sixOnSix(7));
    EXPECT_EQ(r.transcript.find(" states "), std::string::npos);
    EXPECT_EQ(r.transcript.find(" turnend"), std::string::npos);
}

TEST_F(BattleHarness, TheFightRunsOnTheDeckWithItsGuestAndSupport) {
    struct Case {
        int supportKind;
        const char* support;
    } cases[] = {{1, "F_900"}, {2, "5_20006"}};
    for (const Case& c : cases) {
        const FightResult a = runFight(deckFight(5, c.supportKind));
        EXPECT_NE(a.result, 0) << a.transcript;
        for (const std::string& dealer : {std::string("100"), std::string("103"), std::string("4_20005"),
                                         std::string(c.support)}) {
            EXPECT_NE(a.transcript.find(" hit " + dealer + " E"), std::string::npos) << dealer << "\n" << a.transcript;
        }
        const FightResult b = runFight(deckFight(5, c.supportKind));
        EXPECT_EQ(a.transcript, b.transcript) << "one seed replays";
    }
}

// The world goes as the mission scene does: the deck fight's animations
// (a guest's and a support's entries among them) do not stay in the list
// every later fight's frames walk.
TEST_F(BattleHarness, AFightLeavesNoAnimationsForTheNext) {
    const FightResult r = runFight(deckFight(5, 1));
    EXPECT_NE(r.result, 0);
    EXPECT_GT(r.frames, 0);
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), 0u);
}

namespace {

// The bracketed totals of one unit on the first totals line.
std::string firstTotals(const std::string& transcript, const std::string& unit) {
    const size_t line = transcript.find(" totals ");
    if (line == std::string::npos) return std::string();
    const size_t at = transcript.find(" " + unit + "[", line);
    if (at == std::string::npos) return std::string();
    const size_t open = transcript.find('[', at);
    return transcript.substr(open + 1, transcript.find(']', open) - open - 1);
}

// The players' mean hit on an enemy.
double meanPlayerHit(const std::string& transcript) {
    double sum = 0;
    int hits = 0;
    for (size_t at = transcript.find(" hit P"); at != std::string::npos; at = transcript.find(" hit P", at + 1)) {
        std::istringstream in(transcript.substr(at + 5, transcript.find('\n', at) - at - 5));
        std::string dealer, receiver;
        int amount = 0;
        in >> dealer >> receiver >> amount;
        if (receiver[0] != 'E') continue;
        sum += amount;
        ++hits;
    }
    return hits ? sum / hits : 0;
}

}  // namespace

TEST_F(BattleHarness, TheFixtureLeaderSkillSphereAndExtraSkillRaiseThePartysNumbers) {
    FightScript plain = sixOnSix(5);
    FightScript lent = sixOnSix(5);
    lent.passives = true;
    const FightResult a = runFight(lent);
    // HP +30 % (extra skill), attack +50 % (leader skill) and +10 % (the
    // extra skill's battle-start buff), defence +20 % (sphere); the others
    // only get the leader skill's attack.
    // The headless field has no icon sheets, so no state shows an icon.
    EXPECT_EQ(firstTotals(a.transcript, "P0"), "1560/192/120 icon=-") << a.transcript.substr(0, 2000);
    EXPECT_EQ(firstTotals(a.transcript, "P1"), "1200/180/100 icon=-");
    EXPECT_EQ(firstTotals(a.transcript, "E0"), "900/90/80 icon=-");
    const FightResult b = runFight(plain);
    EXPECT_EQ(b.transcript.find(" totals "), std::string::npos) << "no totals line without the passives";
    EXPECT_GT(meanPlayerHit(a.transcript), meanPlayerHit(b.transcript) * 1.4) << "attack +50 % or more";
    EXPECT_LT(a.frames, b.frames) << "half again the attack ends the fight sooner";
    EXPECT_EQ(a.transcript, runFight(lent).transcript) << "one seed replays byte for byte";
}

// The mission: three waves from the battle groups, the second striking
// first, a reinforcement in the third, the record written and read back at
// each switch; monsters are named with their letters. The record's encoder
// needs the device.
class BattleHarnessMission : public DeviceFixture {
protected:
    void TearDown() override {
        SuspendManager::shared()->deleteMissionBattleData();
        DeviceFixture::TearDown();
    }
};

TEST_F(BattleHarnessMission, TheMissionRunsItsThreeWavesToAWin) {
    const FightResult a = runMission(missionFight(9));
    EXPECT_EQ(a.result, BattleManager::RESULT_WIN) << a.transcript;
    EXPECT_EQ(a.waves, 3);
    const std::string& t = a.transcript;
    EXPECT_NE(t.find("wave 1 result=1"), std::string::npos) << t;
    EXPECT_NE(t.find(" wave 2 first=1 side=2 suspend=1 resumed=1"), std::string::npos) << t;
    EXPECT_NE(t.find(" wave 3 first=0 side=1 suspend=1 resumed=1"), std::string::npos) << t;
    EXPECT_NE(t.find(" reinforcement Slime\n"), std::string::npos) << "a lone slime joins the golem";
    EXPECT_NE(t.find(" hit P0 SlimeA "), std::string::npos) << t;
    // The monsters act by their AI entries: the wounded slime guards, the
    // bat strikes while the players stand, the golem heals in the background.
    EXPECT_NE(t.find(" ai SlimeA slime@2 guard\n"), std::string::npos) << t;
    EXPECT_NE(t.find(" ai Slime slime@1 attack\n"), std::string::npos) << "the slime's second turn";
    EXPECT_NE(t.find(" ai Bat bat@1 attack\n"), std::string::npos) << t;
    EXPECT_NE(t.find(" hit Bat P"), std::string::npos) << t;
    const size_t heal = t.find(" ai Golem regular golem@2 hp_operation\n");
    ASSERT_NE(heal, std::string::npos) << t;
    EXPECT_NE(t.find("E: 1/1200", heal), std::string::npos) << "healed to the operation's amount";
    EXPECT_NE(t.find(" Golem "), std::string::npos) << "the golem is fought";
    // In wave 2 the first hit is a monster's.
    const size_t wave2 = t.find(" wave 2 first=1");
    const size_t firstHit = t.find(" hit ", wave2);
    ASSERT_NE(firstHit, std::string::npos);
    EXPECT_NE(t.compare(firstHit, 6, " hit P"), 0) << t.substr(firstHit, 40);

    const FightResult b = runMission(missionFight(9));
    EXPECT_EQ(a.transcript, b.transcript);
}

TEST_F(BattleHarnessMission, EachDefeatedMonstersPanelFadesOutInNineUpdatesAfterItsDeath) {
    const FightResult a = runMission(missionFight(9));
    ASSERT_EQ(a.result, BattleManager::RESULT_WIN);
    std::map<std::string, int> started;
    int faded = 0;
    for (const std::string& line : linesWith(a.transcript, " fade")) {
        std::istringstream in(line);
        int frame = 0;
        std::string word, name, updates;
        in >> frame >> word >> name >> updates;
        if (word == "fade") {
            EXPECT_EQ(started.count(name), 0u) << line;
            started[name] = frame;
            continue;
        }
        ASSERT_EQ(word, "faded") << line;
        ASSERT_EQ(started.count(name), 1u) << line;
        EXPECT_EQ(updates, "updates=" + std::to_string(MonsterPanel::FADE_STEPS)) << line;
        // Frames that end early (a suspend save, the wipe-out hold) skip
        // the panels' update, so a fade may take longer, never shorter.
        EXPECT_GE(frame - started[name], MonsterPanel::FADE_STEPS) << line;
        started.erase(name);
        ++faded;
    }
    EXPECT_TRUE(started.empty()) << "a fade that never ended";
    EXPECT_GE(faded, a.waves) << "every won wave ends with a fade";
    EXPECT_EQ(a.transcript, runMission(missionFight(9)).transcript);
}

TEST_F(BattleHarnessMission, HelpersOnBothSidesFightBesideTheirSides) {
    // A0, A1 fight for the player, A2, A3 for the monsters.
    const FightResult a = runMission(missionFightWithHelpers(7));
    EXPECT_EQ(a.result, BattleManager::RESULT_WIN) << a.transcript;
    bool helperHitsMonster = false;
    bool helperHitsPlayer = false;
    for (const std::string& line : linesWith(a.transcript, " hit A")) {
        std::istringstream in(line);
        std::string frame, hit, dealer, receiver;
        in >> frame >> hit >> dealer >> receiver;
        const bool playerSide = dealer == "A0" || dealer == "A1";
        if (playerSide) EXPECT_EQ(receiver[0] == 'P' || receiver[0] == 'A', false) << line;
        else EXPECT_EQ(receiver[0], 'P') << line;
        helperHitsMonster = helperHitsMonster || playerSide;
        helperHitsPlayer = helperHitsPlayer || !playerSide;
    }
    EXPECT_TRUE(helperHitsMonster) << a.transcript;
    EXPECT_TRUE(helperHitsPlayer);
    EXPECT_NE(a.transcript, runMission(missionFight(7)).transcript);
    EXPECT_EQ(a.transcript, runMission(missionFightWithHelpers(7)).transcript) << "one seed replays";
}

TEST_F(BattleHarness, ATurnLimitedFightEndsLostAndItsTranscriptShowsTheHud) {
    // Strong enough to hurt, too weak to wipe six out in two turns.
    FightScript script = sixOnSix(7);
    for (UnitSetup& s : script.enemies) s.hp = 20000;
    script.turnLimit = 2;
    const FightResult a = runFight(script);
    EXPECT_EQ(a.result, BattleManager::RESULT_LOSE) << a.transcript;
    const std::vector<std::string> hud = linesWith(a.transcript, " hud ");
    ASSERT_FALSE(hud.empty()) << a.transcript;
    EXPECT_NE(hud.front().find("rest_turn=2(orange)"), std::string::npos) << hud.front();
    EXPECT_NE(hud.back().find("rest_turn=0(orange)"), std::string::npos) << hud.back();
    size_t oneLeft = 0;
    for (const std::string& line : hud) oneLeft += line.find("rest_turn=1(orange)") != std::string::npos;
    EXPECT_EQ(oneLeft, 1u) << "one line a change";
    EXPECT_EQ(a.transcript, runFight(script).transcript) << "one seed replays byte for byte";
}

TEST_F(BattleHarness, TheTranscriptShowsTheOverlaysInFrameRoadOrder) {
    // Asked for on one frame: the mini-game, the combo cut-in and the break
    // cut-in come one a frame, in the frame road's order.
    const FightScript script = sixOnSix(3);
    HarnessWorld world(script);
    FrameLoop loop(world.manager());
    FightResult r;
    playFrames(world, script, loop, r, [&world] {
        if (world.frame() != 30) return;
        world.enemy(1)->setReserveBreak(2);
        world.manager()->requestXQBCutin(0, 5, BattleManager::MINIGAME_RUSH);
    });
    const std::vector<std::string> overlays = linesWith(r.transcript, " overlay ");
    ASSERT_EQ(overlays.size(), 3u) << r.transcript;
    EXPECT_EQ(overlays[0], "31 overlay XQBActionRushScene - 41 0 5");
    EXPECT_EQ(overlays[1], "32 overlay BattleXQBCutinScene - 5");
    EXPECT_EQ(overlays[2], "33 overlay BattleBreakCutinScene E1 2 on");
}

TEST_F(BattleHarness, ASummonersPetChasesAfterItsMastersAttacksAndOneSeedReplays) {
    const FightResult a = runFight(summonerFight(3));
    EXPECT_NE(a.result, 0) << a.transcript;
    const std::string pet = "P_" + std::to_string(kFixtureArms);
    // The summoner names itself by its user unit id; the pet hits as its own.
    EXPECT_NE(a.transcript.find(" hit -1 E"), std::string::npos) << a.transcript;
    EXPECT_NE(a.transcript.find(" chase " + pet + " E"), std::string::npos) << a.transcript;
    EXPECT_NE(a.transcript.find(" hit " + pet + " E"), std::string::npos) << a.transcript;
    // The chance is below 100: some of the master's attacks go without one.
    EXPECT_NE(a.transcript.find(" stays " + pet), std::string::npos) << a.transcript;
    const FightResult b = runFight(summonerFight(3));
    EXPECT_EQ(a.transcript, b.transcript) << "one seed replays";
}

TEST_F(BattleHarness, ASummonerWithItsPetUnderATurnLimitFightsToItsResultAndOneSeedReplays) {
    FightScript script = summonerFight(5);
    for (UnitSetup& s : script.enemies) s.hp = 20000;
    script.turnLimit = 2;
    const FightResult a = runFight(script);
    EXPECT_EQ(a.result, BattleManager::RESULT_LOSE) << a.transcript;
    const std::string pet = "P_" + std::to_string(kFixtureArms);
    // The pet takes its chance on its master's attacks within the limit.
    EXPECT_FALSE(linesWith(a.transcript, " chase " + pet).empty() && linesWith(a.transcript, " stays " + pet).empty())
        << a.transcript;
    const std::vector<std::string> hud = linesWith(a.transcript, " hud ");
    ASSERT_FALSE(hud.empty()) << a.transcript;
    EXPECT_NE(hud.back().find("rest_turn=0(orange)"), std::string::npos) << hud.back();
    EXPECT_EQ(a.transcript, runFight(script).transcript) << "one seed replays byte for byte";
}

TEST_F(BattleHarness, TheFightShowsItsCriticalsMissesAndSparksThroughTheEffectList) {
    // Dazzled enemies miss some of their strikes back.
    FightScript script = sixOnSix(5);
    for (int i = 0; i < 6; ++i)
        script.hooks.push_back(StateHook{1, 2, i, true, BattleUnitBadStateList::HALLUCINATION, 20, "60"});
    const FightResult a = runFight(script);
    EXPECT_NE(a.result, 0) << a.transcript;
    const std::vector<std::string> misses = linesWith(a.transcript, " effect miss 1 ");
    EXPECT_FALSE(misses.empty()) << a.transcript;
    EXPECT_EQ(misses.size(), linesWith(a.transcript, " out=1 ").size()) << "one sign a missed hit";
    EXPECT_FALSE(linesWith(a.transcript, " effect critical ").empty()) << a.transcript;
    // A spark on a target that falls, or past the shown limit, has no sign.
    const size_t sparks = linesWith(a.transcript, " effect spark 1 ").size();
    EXPECT_GT(sparks, 0u) << a.transcript;
    EXPECT_LE(sparks, linesWith(a.transcript, " spark=1 ").size());
    EXPECT_EQ(a.transcript, runFight(script).transcript) << "one seed replays byte for byte";
}
