// The battle script's trigger queries over a script holding every trigger
// head, asked for the monsters of the harness mission's first wave: which
// record answers, which are spent, and which can answer again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterUnit.h"
#include "script/BtlScript.h"

using namespace battleharness;

namespace {

// The first wave's battle order.
constexpr int kWave = 1;
constexpr int kFirst = kMissionSlime;
constexpr int kSecond = 8102;

// Reads the file from TV2_TEST_SOURCE_DIR, or from "tests" under the working directory when that
// variable is unset. Binary mode keeps the bytes and line ends as stored. A file that cannot be
// opened gives an empty string rather than an error, which the trigger list check in SetUp would
// then report.
std::string fixtureScript(const std::string& name) {
    const char* dir = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(dir ? dir : "tests") + "/fixtures/script/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The list position of the record whose text begins with the command.
int positionOf(const CBtlScript& script, const std::string& command) {
    // The match is a prefix and the first hit wins, so callers end the command with a comma:
    // "param=1," cannot match a head with "param=12,".
    for (const auto& cmd : script.getCmdList())
        if (cmd->text.compare(0, command.size(), command) == 0) return cmd->index;
    // Differs from the -1 that the queries give for no answer, so a head absent from the script
    // cannot pass as equal to a silent query.
    return -2;
}

// The position must be a real index; the -2 of a failed positionOf would turn into a huge size_t
// here.
uint32_t flagsAt(const CBtlScript& script, int position) {
    return script.getCmdList()[static_cast<size_t>(position)]->flags;
}

// The check enters the armed block, which runs to its end and comes back.
void runArmed(CBtlScript& script, int position) {
    // A fatal assertion leaves this helper but not the calling test, which goes on with its next
    // line.
    ASSERT_TRUE(script.armTrigger(position));
    for (int frame = 0; frame < 4; ++frame) script.ExcCmd(1.0f / 60);
    ASSERT_TRUE(script.isTriggerIdle());
}

// The monsters are plain pointers to units reached through the world's enemy party list, so they
// may be used only while the world lives. A failed ASSERT in SetUp keeps the test body from
// running.
class BtlScriptTriggerTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        installMissionFixtures();
        FightScript fight = missionFight(5);
        fight.waves = 1;
        world = std::make_unique<HarnessWorld>(fight);
        for (BattleUnit* unit : world->manager()->getEnemyPartyList()->getBattleUnitList())
            if (auto* monster = dynamic_cast<MonsterUnit*>(unit)) monsters.push_back(monster);
        ASSERT_GE(monsters.size(), 2u);
        // Gives the second monster its own id, so that the heads with 8102 concern it and those
        // with 8101 concern the first.
        monsters[1]->setMonsterID(kSecond);
        script = std::make_unique<CBtlScript>();
        script->init(50);
        script->makeCmdList(fixtureScript("trigger_queries.txt"));
        ASSERT_FALSE(script->getTriggerList().empty());
        // One frame brings the freshly loaded script to its idle trigger check, the state runArmed
        // also returns to.
        script->ExcCmd(1.0f / 60);
        ASSERT_TRUE(script->isTriggerIdle());
    }
    void TearDown() override {
        // The script goes first, while the world still exists, and the base fixture is torn down
        // last.
        script.reset();
        world.reset();
        tv2test::GameTestFixture::TearDown();
    }
    // HP as a share of the maximum, in per cent.
    void setHpPercent(MonsterUnit* monster, int percent) {
        // Multiplying before dividing keeps the precision, and needs 64 bits: 100000000 * 40 is
        // 4000000000, beyond a 32-bit int. The division rounds down.
        monster->reviveWithHp(static_cast<int>(static_cast<long long>(monster->getTotalMaxHp()) * percent / 100), false);
    }

    std::unique_ptr<HarnessWorld> world;
    std::vector<MonsterUnit*> monsters;
    std::unique_ptr<CBtlScript> script;
};

}  // namespace

TEST_F(BtlScriptTriggerTest, EachMomentQueryAnswersWithItsOwnHeadOnly) {
    MonsterUnit* first = monsters[0];
    // Must come before the table, whose queries run as it is initialised. The AI head answers
    // while flag 2 is 1.
    first->setAIFlg(2, 1);
    struct Case {
        const char* head;
        int answer;
    } cases[] = {
        {"EVT_BTL_PREBTL,param=2,", script->GetPreBtlEvent(kWave + 1)},
        {"EVT_BTL_STARTBTL,param=1,", script->GetBattleOpenEvent(kWave)},
        {"EVT_TURN,param=1:2:1,", script->GetChangeTurnEvent(kWave, 2, 1)},
        {"EVT_AIFLAG,param=1:8101:3,", script->GetEnemyAIEvent(kWave, first)},
        {"EVT_BTL_ENDBTL,param=1,", script->GetBattleEndEvent(kWave)},
        {"EVT_GAMEOVER,", script->GetGameOverEvent()},
        {"EVT_BTL_ENDMISSION1,", script->GetMissionEnd1Event()},
        {"EVT_BTL_ENDMISSION2,", script->GetMissionEnd2Event()},
        {"EVT_BTL_Escape,param=1:8101,", script->GetEscapeEvent(kWave, first)},
        {"EVT_BTL_REGULARLY,param=7,", script->GetBtlRegularlyEvent(7)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.answer, positionOf(*script, c.head)) << c.head;
    // Near misses of the heads above: another wave, another turn argument, the other monster, or a
    // number with no head. The HP query is asked before this test has lowered any HP.
    const int wrong[] = {
        script->GetPreBtlEvent(kWave),
        script->GetBattleOpenEvent(kWave + 1),
        script->GetChangeTurnEvent(kWave, 2, 2),
        script->GetChangeTurnEvent(kWave, 1, 1),
        script->GetEnemyAIEvent(kWave, monsters[1]),
        script->GetBattleEndEvent(kWave + 1),
        script->GetEscapeEvent(kWave + 1, first),
        script->GetBtlRegularlyEvent(9),
        script->GetEnemyHpEvent(kWave, first),
    };
    for (int answer : wrong) EXPECT_EQ(answer, -1);
    // Nothing was armed in between, so the flag is what separates this query from the one in the
    // table.
    first->setAIFlg(2, 0);
    EXPECT_EQ(script->GetEnemyAIEvent(kWave, first), -1) << "the head's AI flag is clear";
}

TEST_F(BtlScriptTriggerTest, OneDeepHitRunsTheLowestHpBlockAndSpendsTheHigherOne) {
    MonsterUnit* monster = monsters[0];
    const int fifty = positionOf(*script, "EVT_ENEMY_HP,param=1:8101:HP%$50,");
    const int twenty = positionOf(*script, "EVT_ENEMY_HP,param=1:8101:HP%$20,");
    // 10 % is below both thresholds, 50 and 20, and the lower one answers.
    setHpPercent(monster, 10);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), twenty);
    // Looked at before anything is armed, so it is the query itself that sets the mark.
    EXPECT_TRUE(flagsAt(*script, fifty) & CScript::kCmdFired) << "spent without running";
    runArmed(*script, twenty);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), -1) << "both are gone";
}

TEST_F(BtlScriptTriggerTest, FallingInStepsRunsEachHpBlockInTurn) {
    MonsterUnit* monster = monsters[0];
    const int fifty = positionOf(*script, "EVT_ENEMY_HP,param=1:8101:HP%$50,");
    const int twenty = positionOf(*script, "EVT_ENEMY_HP,param=1:8101:HP%$20,");
    // 40 % is below 50 but not below 20, so one head qualifies and the other must stay unmarked.
    setHpPercent(monster, 40);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), fifty);
    EXPECT_EQ(flagsAt(*script, twenty), 0u) << "kept for later";
    runArmed(*script, fifty);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), -1) << "40 % is above the second threshold";
    setHpPercent(monster, 10);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), twenty);
}

TEST_F(BtlScriptTriggerTest, OfEqualThresholdsTheEarlierRunsAndTheLaterIsSpent) {
    MonsterUnit* monster = monsters[1];
    const int plain = positionOf(*script, "EVT_ENEMY_HP,param=1:8102:300,");
    const int worded = positionOf(*script, "EVT_ENEMY_HP,param=1:8102:HP$300,");
    // 299 is below 300 for both spellings of the threshold, so list order decides.
    monster->reviveWithHp(299, false);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), plain);
    EXPECT_TRUE(flagsAt(*script, worded) & CScript::kCmdFired);
    monster->reviveWithHp(300, false);
    // Clears the mark left by the first query. Otherwise -1 would only show that the record was
    // spent, not that 300 is outside a threshold of 300.
    script->getCmdList()[static_cast<size_t>(worded)]->flags = 0;
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), -1) << "not below the threshold";
}

TEST_F(BtlScriptTriggerTest, ADeathSpendsTheHpBlocksAndTheLastDeathBlockAnswers) {
    MonsterUnit* monster = monsters[1];
    const int earlier = positionOf(*script, "EVT_ENEMY_DEAD,param=1:8102,");
    int later = -1;
    // No break: the loop ends with the last death record, while positionOf gave the first. The
    // assertion below makes sure that they are two different records.
    for (const auto& cmd : script->getCmdList())
        if (cmd->type == SCMD_EVT_ENEMY_DEAD) later = cmd->index;
    ASSERT_GT(later, earlier);
    EXPECT_EQ(script->GetEnemyDeathEvent(kWave, monster), later);
    EXPECT_EQ(flagsAt(*script, earlier), 0u) << "the earlier one stays unfired";
    for (const char* hp : {"EVT_ENEMY_HP,param=1:8102:300,", "EVT_ENEMY_HP,param=1:8102:HP$300,"})
        EXPECT_TRUE(flagsAt(*script, positionOf(*script, hp)) & CScript::kCmdFired) << hp;
    // 1 HP is below 300, so without the marks set by the death query an HP head would answer here.
    monster->reviveWithHp(1, false);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), -1) << "an HP block of a dead monster never runs";
    // Running the later block spends it, which lets the next query fall back to the earlier one.
    runArmed(*script, later);
    EXPECT_EQ(script->GetEnemyDeathEvent(kWave, monster), earlier) << "asked again";
    EXPECT_EQ(script->GetEnemyDeathEvent(kWave, monsters[0]), -1);
}

TEST_F(BtlScriptTriggerTest, ARegularlyBlockRunsAgainAndAnyOtherBlockOnlyOnce) {
    const int regularly = positionOf(*script, "EVT_BTL_REGULARLY,param=8,");
    const int opening = positionOf(*script, "EVT_BTL_STARTBTL,param=1,");
    MonsterUnit* monster = monsters[0];
    const int hp = monster->getHp();
    for (int run = 1; run <= 2; ++run) {
        EXPECT_EQ(script->GetBtlRegularlyEvent(8), regularly) << "run " << run;
        runArmed(*script, regularly);
        // The block takes 10 HP from the first monster on each run: hp - 10 after the first, hp -
        // 20 after the second.
        EXPECT_EQ(monster->getHp(), hp - 10 * run) << "the block ran " << run << " times";
    }
    EXPECT_EQ(script->GetBattleOpenEvent(kWave), opening);
    runArmed(*script, opening);
    EXPECT_EQ(script->GetBattleOpenEvent(kWave), -1);
    // Armed but given no frame, so the block has not run when the query below is made.
    EXPECT_TRUE(script->armTrigger(positionOf(*script, "EVT_BTL_ENDBTL,param=1,")));
    EXPECT_EQ(script->GetBattleEndEvent(kWave), -1) << "an armed record answers no query";
    EXPECT_FALSE(script->armTrigger(0)) << "the check is no trigger record";
}

TEST_F(BtlScriptTriggerTest, AScriptWithoutTheHeadHasNoAnswer) {
    CBtlScript other;
    other.init(50);
    other.makeCmdList(fixtureScript("battle_triggers.txt"));
    EXPECT_EQ(other.GetGameOverEvent(), -1);
    EXPECT_EQ(other.GetMissionEnd1Event(), -1);
    // A null monster is a valid argument for these two queries and gives -1.
    EXPECT_EQ(other.hasTrgEvent(nullptr), -1);
    EXPECT_EQ(other.GetEnemyDeathEvent(kWave, nullptr), -1);
}

TEST_F(BtlScriptTriggerTest, PercentThresholdsHoldForAHugeMaximum) {
    MonsterUnit* monster = monsters[0];
    // Half of this times 50 does not fit 32 bits.
    monster->setBaseHp(100000000);
    ASSERT_EQ(monster->getTotalMaxHp(), 100000000);
    // Sets 40000000 HP, below the 50 % mark of 50000000 and above the 20 % mark of 20000000, so
    // the 50 head has to answer.
    setHpPercent(monster, 40);
    EXPECT_EQ(script->GetEnemyHpEvent(kWave, monster), positionOf(*script, "EVT_ENEMY_HP,param=1:8101:HP%$50,"));
}

TEST_F(BtlScriptTriggerTest, AScriptLoadedInPlaceAnswersFromItsOwnRecords) {
    // Shows that the first script does hold this head, so the -1 after the reload means its
    // records are gone.
    ASSERT_GE(script->GetGameOverEvent(), 0);
    // The next script of the same interpreter, as a load request brings it.
    script->init(50);
    // The one battle trigger head here is for wave 4, so the wave 1 opening, which the previous
    // script had, must now go unanswered.
    script->makeCmdList("*EVT_CHKTRG,#*BTL_CMD,param=log:x,#*EVT_BTL_STARTBTL,param=4,#*EVT_BLOCKEND,#");
    EXPECT_EQ(script->GetGameOverEvent(), -1);
    EXPECT_EQ(script->GetBattleOpenEvent(kWave), -1);
    EXPECT_EQ(script->GetBattleOpenEvent(4), positionOf(*script, "EVT_BTL_STARTBTL,param=4,"));
}
