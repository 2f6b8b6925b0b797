// The score attack: the rules and their text, a wave's clamped counts and
// rule scores, the wave and running totals, the note and the saved texts.
#include <gtest/gtest.h>

#include <string>

#include "GameWorld.h"
#include "battle/BattleScoreInfoList.h"

namespace {

// Each test starts with the built-in rules and an enabled list holding wave 1. The list and the
// rules are shared objects, so both are emptied again afterwards.
class BattleScoreTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        list()->removeAllObjects();
        BattleScoreSetting::shared()->dummySet();
        // Enabling has to come before addObject, because a disabled list does not take the wave.
        list()->setIsEnable(true);
        list()->addObject(1);
    }
    void TearDown() override {
        list()->removeAllObjects();
        BattleScoreSetting::shared()->clear();
        tv2test::GameTestFixture::TearDown();
    }
    static BattleScoreInfoList* list() { return BattleScoreInfoList::shared(); }
};

TEST_F(BattleScoreTest, TheBuiltInRulesScoreEachCountUpToTheirLimit) {
    struct Case {
        const char* what;
        // Each case names the method that counts and the one that scores, so a single loop can
        // check all the rules.
        void (BattleScoreInfoList::*inc)(int, int);
        int (BattleScoreInfoList::*score)(int) const;
        int count;
        int expected;
    } cases[] = {
        {"12 sparks", &BattleScoreInfoList::incSparkCnt, &BattleScoreInfoList::getSparkScore, 12, 1200},
        {"150 sparks reach the limit", &BattleScoreInfoList::incSparkCnt, &BattleScoreInfoList::getSparkScore, 150, 10000},
        {"overkill is truncated", &BattleScoreInfoList::incOverKillDmg, &BattleScoreInfoList::getOverKillScore, 12345, 1234},
        {"all damage", &BattleScoreInfoList::incTotalDmg, &BattleScoreInfoList::getTotalDmgScore, 1000, 200},
        {"score crystals", &BattleScoreInfoList::incScoreCrystalCnt, &BattleScoreInfoList::getScoreCrystalScore, 3, 600},
    };
    // A score is count times rate, cut at the limit and without its fraction: 12 sparks at 100
    // give 1200, 150 would give 15000 and stop at 10000, and 12345 overkill at 0.1 gives 1234.
    for (const Case& c : cases) {
        list()->removeAllObjects();
        // Removing all objects also switches the list off, so it is enabled again before the wave
        // is added.
        list()->setIsEnable(true);
        list()->addObject(1);
        (list()->*c.inc)(1, c.count);
        EXPECT_EQ((list()->*c.score)(1), c.expected) << c.what;
    }
}

TEST_F(BattleScoreTest, TheWinningTurnScoresLessEachTurnAndNeverBelowNothing) {
    // Turn 0 means no winning turn and scores nothing. Turn 1 gives 3000 and each later turn 500
    // less: turn 3 gives 2000, turn 7 reaches 0, and turn 9 stays there.
    const int cases[][2] = {{0, 0}, {1, 3000}, {3, 2000}, {7, 0}, {9, 0}};
    for (const auto& c : cases) {
        list()->setTurnWin(1, c[0]);
        EXPECT_EQ(list()->getTurnWinScore(1), c[1]) << c[0];
    }
}

TEST_F(BattleScoreTest, AnItemUsedTakesTheItemBonusOfThatWaveOnly) {
    list()->addObject(2);
    // A single use is enough to lose the whole bonus of 500 in wave 1; wave 2 keeps its own.
    list()->incItemUseCnt(1, 1);
    EXPECT_EQ(list()->getItemBonusScore(1), 0);
    EXPECT_EQ(list()->getItemBonusScore(2), 500);
}

TEST_F(BattleScoreTest, CountsStopAtTheirCaps) {
    list()->incSparkCnt(1, 999999);
    list()->incSparkCnt(1, 5);
    EXPECT_EQ(list()->getSparkCnt(1), 999999);
    list()->incTotalDmg(1, 99999999);
    // The two amounts together would be 199999998; the sum is held at the cap of 99999999.
    list()->incTotalDmg(1, 99999999);
    EXPECT_EQ(list()->getTotalDmg(1), 99999999);
    // Counts are held at the lower end too: -4 added to 0 leaves 0.
    list()->incDeadCnt(1, -4);
    EXPECT_EQ(list()->getDeadCnt(1), 0);
}

TEST_F(BattleScoreTest, ASettingEntryOfOnePartLeavesItsRuleAtNothingAndShiftsNoOther) {
    BattleScoreSetting* s = BattleScoreSetting::shared();
    // Commas separate the rules and colons the parts of one rule. The lone "5" is rule 1 and reads
    // as nothing, yet it keeps its place, so 0.1:300:7 is still rule 2.
    s->setScoreParam("200:10000,5,0.1:300:7");
    EXPECT_EQ(s->getScoreRate(1), 0.0f);
    EXPECT_EQ(s->getScoreLimit(1), 0);
    EXPECT_FLOAT_EQ(s->getScoreRate(2), 0.1f);
    EXPECT_EQ(s->getScoreLimit(2), 300);
    EXPECT_EQ(s->getScoreSub(2), 7);
    // RULES is the first index past the last rule, and reading it gives 0.
    EXPECT_EQ(s->getScoreRate(BattleScoreSetting::RULES), 0.0f);
    // An empty text removes the rules set before: rule 0 had a rate of 200.
    s->setScoreParam("");
    EXPECT_EQ(s->getScoreRate(0), 0.0f);
}

TEST_F(BattleScoreTest, TheWaveTotalAddsItsRulesAndTheRunningTotalEveryWaveSoFar) {
    list()->incSparkCnt(1, 12);        // 1200
    list()->setTurnWin(1, 1);          // 3000
    list()->incScoreCrystalCnt(1, 1);  // 200, with the crystals only
    list()->setMaxDmg(1, 5000, "u1");  // 500, not in the total
    list()->incItemUseCnt(1, 1);       // no item bonus
    // 1200 for the sparks and 3000 for the turn. The flag adds the 200 of the crystals on the next
    // line.
    EXPECT_EQ(list()->getOrderTotalScore(1, false), 4200);
    EXPECT_EQ(list()->getOrderTotalScore(1, true), 4400);
    list()->addObject(2);
    list()->setTurnWin(2, 3);  // 2000 and the item bonus of 500
    EXPECT_EQ(list()->getOrderUntilTotalScore(1, false), 4200);
    // The running total includes the wave asked for: 4200 of wave 1, then 2000 and 500 of wave 2.
    EXPECT_EQ(list()->getOrderUntilTotalScore(2, false), 4200 + 2500);
}

TEST_F(BattleScoreTest, TheLargestHitIsTheEarlierOnTies) {
    list()->addObject(2);
    list()->setMaxDmg(1, 700, "u1");
    list()->setMaxDmg(2, 700, "u2");
    // A smaller hit in the same wave changes neither the value nor the unit. Between the waves the
    // tie at 700 goes to wave 1.
    list()->setMaxDmg(1, 600, "u3");
    ASSERT_NE(list()->getaMaxDmgScoreInfo(), nullptr);
    EXPECT_EQ(list()->getaMaxDmgScoreInfo()->getBattleOrder(), 1);
    EXPECT_EQ(list()->getaMaxDmgScoreInfo()->getMaxDmgUserUnitID(), "u1");
}

TEST_F(BattleScoreTest, ADisabledListReadsNothingAndKeepsNothing) {
    // This also disables the list, so the wave and the sparks that follow are not kept.
    list()->removeAllObjects();
    list()->addObject(1);
    list()->incSparkCnt(1, 3);
    EXPECT_EQ(list()->getCount(), 0);
    EXPECT_EQ(list()->getSparkCnt(1), 0);
    EXPECT_EQ(list()->getNote(), "");
    // The saved text begins with the enabled flag, 0 here.
    EXPECT_EQ(list()->getSuspendCsv().substr(0, 2), "0,");
}

TEST_F(BattleScoreTest, TheNoteNamesEveryValueAndScoreOfEachWave) {
    list()->incSparkCnt(1, 2);
    list()->setMaxDmg(1, 40, "u1");
    list()->setWinBonus(1, true);
    list()->addObject(2);
    const std::string note = list()->getNote();
    // A bar separates the waves, so the text before the first one is wave 1. Pairs are value and
    // score: 2 sparks score 200, the hit of 40 scores 4, and no item used scores 500.
    EXPECT_EQ(note.substr(0, note.find('|')),
              "ORDER:1,TURN:0,SCORE:0:0,SPARK:2:200,OVER:0:0,MULTI:0:0,QB:0:0,WEAK:0:0,DMG:0:0,PHDMG:0:0,"
              "MADMG:0:0,MAXDMG:40:4,MAXDMGUNIT:u1,WINTURN:0:0,BC:0:0,HC:0:0,ITEM:0:500,DEAD:0,WIN:1");
    EXPECT_EQ(note.substr(note.find('|') + 1, 8), "ORDER:2,");
}

TEST_F(BattleScoreTest, ThreeWavesComeBackFromTheSavedTextWithTheirFlags) {
    // Wave 1 is already there from SetUp, so these two make three.
    for (int order : {2, 3}) list()->addObject(order);
    list()->incSparkCnt(2, 4);
    list()->setMaxDmg(3, 90, "u7");
    list()->getObject(3)->aggregateFlgOn();
    list()->setRareUnitBonus(2);
    const std::string saved = list()->getSuspendCsv();
    // Kept as a copy, since the records themselves are removed before the comparison.
    const std::vector<BattleScoreInfo> before = list()->getInfos();
    list()->removeAllObjects();
    list()->loadSuspendCsv(saved);
    // Removing the records had switched the list off; the saved text switches it on again.
    EXPECT_TRUE(list()->isEnable());
    EXPECT_EQ(list()->getRareUnitBonus(), 2);
    EXPECT_EQ(list()->getInfos(), before);
    EXPECT_TRUE(list()->getObject(3)->getAggregateFlg(22));
    // The flags were set on wave 3 alone, so they must not come back on another wave.
    EXPECT_FALSE(list()->getObject(2)->getAggregateFlg(0));
}

TEST_F(BattleScoreTest, AShortRecordRestoresOnlyItsFields) {
    BattleScoreInfo info;
    info.setDeadCnt(3);
    // The fields go by position: the first is the wave and the fourth the sparks. Fields beyond
    // the end of the text leave the record as it was, so the 3 stays.
    info.loadSuspendCsv("4:2:0:9:");
    EXPECT_EQ(info.getBattleOrder(), 4);
    EXPECT_EQ(info.getSparkCnt(), 9);
    EXPECT_EQ(info.getDeadCnt(), 3) << "field 18 is not there";
    // An empty text changes nothing, not even the wave number.
    info.loadSuspendCsv("");
    EXPECT_EQ(info.getBattleOrder(), 4);
}

}  // namespace
