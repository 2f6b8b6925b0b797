// The battle log: counters and turn maxima, the per-unit tables and their
// texts, the suspend record, the used-item list, and what a resume keeps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/SuspendRecords.h"
#include "common/TextLists.h"
#include "player/UserState.h"

namespace {

// The stores under test are shared singletons, so each test begins and ends with all of them
// cleared and with the battle state reset.
class BattleLogTest : public tv2test::GameTestFixture {
protected:
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        BattleState::shared()->resetForTests();
        clearAll();
    }
    void TearDown() override {
        clearAll();
        // A restart flag left on would make managers built in later tests keep old records instead
        // of clearing them.
        UserState::shared()->setRestartFlg(false);
        BattleState::shared()->resetForTests();
        tv2test::GameTestFixture::TearDown();
    }
    // The reward list holds the shown rewards apart from the others, so it needs both of its
    // clearing calls.
    static void clearAll() {
        log()->clear();
        BattleUseItemLogList::shared()->removeAllObjects();
        BattleRewardList::shared()->removeAllObjects();
        BattleRewardList::shared()->removeAllRewardObjects();
        BattleScoreInfoList::shared()->removeAllObjects();
    }
    // BattleLog::shared() can answer with a different log while a script party is set, so the
    // pointer is asked for on each use instead of being kept.
    static BattleLog* log() { return BattleLog::shared(); }
    // The "#"-closed fields of a record, 1-based as the record counts them.
    static std::vector<std::string> fields(const std::string& record) {
        // The closing separator leaves one empty text at the end, which is dropped, and an empty
        // text is put in front so that indexes match field numbers. "5#6#" becomes "", "5", "6",
        // with field 1 at index 1.
        std::vector<std::string> out = text_lists::splitKeepEmpty(record, "#");
        EXPECT_EQ(out.back(), "") << "the record ends with its separator";
        out.pop_back();
        out.insert(out.begin(), std::string());
        return out;
    }
    // A log with something in every field the record holds.
    static void fillLog() {
        // Later tests expect these very values, among them heal 120, 2 overkill attacks, 1 escape,
        // 1 continue, 6 criticals and 2 sparks for u1. Each table also needs at least one row
        // here, because the round-trip test at the end refuses a text of "none".
        log()->incBattleCrystalNum(3);
        log()->incHeartCrystalNum(2);
        log()->incSumDamage(900);
        log()->incSumPhDamage(600);
        log()->incSumMaDamage(300);
        log()->setMaxTurnDamage(400, 100);
        log()->setMaxTurnSparkCnt(4);
        log()->incSparkCnt(5);
        log()->incMimicCnt(1);
        log()->incContinueCnt();
        log()->setMaxTurnBattleCrystalNum(2);
        log()->setMaxTurnHeartCrystalNum(1);
        log()->setMaxTurnOverKill(3);
        log()->setClearTurnInfo(3, false);
        log()->incMultiKillCnt(2);
        log()->incCriticalCnt(6);
        log()->setMaxTurnCriticalCnt(2);
        log()->incStrongElemDamage(70);
        log()->incWeakElemDamage(20);
        log()->incGuardCntData("u1");
        log()->setUseSkillCntData("u1", 2, 100);
        log()->setKoMonsterData(8101, "u1", 1, 0);
        log()->setDeadData("u2");
        log()->setOpenTreasureBoxData(1, 2);
        log()->incBadStateCntData(4);
        log()->setIncDamageData("u1", 500, 50);
        log()->setSparkData("u1", 2);
        log()->incSumHeal(120);
        log()->incOverKillAttackCnt(2);
        log()->incEscapeCnt(1);
        // The row stores the total first, then the two parts: 500 and 50 are written as
        // u1:550:500:50.
        log()->setTurnMaxUnitDamageData("u1", 500, 50);
    }
};

TEST_F(BattleLogTest, AFreshRecordClosesEveryFieldAndNamesItsEmptyTablesNone) {
    const std::vector<std::string> f = fields(log()->createSuspendData());
    // The extra 1 is the empty text that fields() puts at index 0.
    ASSERT_EQ(f.size(), static_cast<size_t>(BattleLog::kSuspendFields) + 1);
    for (int i = 1; i <= BattleLog::kSuspendFields; ++i) {
        // These numbers are the fields that hold text, and an empty one is written as "none" so
        // that it still fills its place. The others are counters and start at "0".
        const bool text = i == 19 || (i >= 25 && i <= 32) || i == 36;
        EXPECT_EQ(f[static_cast<size_t>(i)], text ? "none" : "0") << i;
    }
    // The damage table's getter returns an empty text although its field in the record says
    // "none"; the guard table's getter says "none" itself.
    EXPECT_EQ(log()->getIncDamageDataCsv(), "") << "the damage table's own text is empty";
    EXPECT_EQ(log()->getGuardCntDataCsv(), "none");
}

TEST_F(BattleLogTest, TurnMaximaRiseEachOnTheirOwn) {
    log()->setMaxTurnDamage(100, 0);
    log()->setMaxTurnDamage(0, 150);
    // The first number is the largest total of a single call, not the sum of the two maxima. The
    // calls total 100 and 150, so it is 150 and not 250.
    EXPECT_EQ(log()->sendMaxTurnDamage(), "150,100,150");
    log()->incTurnSparkUpDamage(30);
    // Setting the turn's value to 0 begins a new turn without touching the maximum. The turns
    // reach 30 and then 20, so 30 stays.
    log()->setTurnSparkUpDamage(0);
    log()->incTurnSparkUpDamage(20);
    EXPECT_EQ(log()->getMaxTurnSparkUpDamage(), 30) << "a smaller turn keeps the maximum";
    log()->setMaxTurnOverKill(5);
    log()->setMaxTurnOverKill(2);
    EXPECT_EQ(log()->getMaxTurnOverKill(), 5);
    log()->resetMaxTurnDamage();
    // The reset takes back all three numbers, the total included.
    EXPECT_EQ(log()->sendMaxTurnDamage(), "0,0,0");
}

TEST_F(BattleLogTest, TheClearTurnsOfThreeWavesSurviveASuspendOfTheFirstWave) {
    // The three waves must read the same whether the battle ran through or was suspended before
    // the first wave was cleared.
    for (bool resume : {false, true}) {
        log()->clear();
        // No wave is cleared yet, so the clear-turn field is still empty. Loading it must not
        // leave an entry in front of the first real one.
        const std::string wave1 = log()->createSuspendData();
        if (resume) {
            log()->setClearTurnInfo(9, false);  // what a stale log held
            // Loading replaces the stale entry; if it were kept, the result would be 9,3,5,2.
            log()->loadSuspendData(wave1);
        }
        log()->setClearTurnInfo(3, false);
        log()->setClearTurnInfo(5, false);
        log()->setClearTurnInfo(2, true);
        EXPECT_EQ(log()->getClearTurnInfo(), "3,5,2") << resume;
    }
}

TEST_F(BattleLogTest, EachTableUpdatesItsRowsByItsOwnRule) {
    // Each row feeds the log, reads one or more tables back as text and compares. Calls joined by
    // the comma operator run from left to right, so the order of the expected rows is fixed.
    struct Case {
        const char* what;
        std::function<void()> feed;
        std::function<std::string()> csv;
        const char* expected;
    } cases[] = {
        {"a monster defeated twice makes two rows",
         [] { log()->setKoMonsterData(8101, "u1", 1, 0), log()->setKoMonsterData(8101, "u1", 1, 0); },
         [] { return log()->getKoMonsterDataCsv(); }, "8101:u1:1:0,8101:u1:1:0"},
        {"one skill twice counts one row up, another skill adds a row",
         [] {
             // Equal arguments raise the count at the end of the row to 2. The third call differs
             // in the skill, 101 for 100, and opens a row of its own with count 1.
             log()->setUseSkillCntData("u1", 2, 100);
             log()->setUseSkillCntData("u1", 2, 100);
             log()->setUseSkillCntData("u1", 2, 101);
         },
         [] { return log()->getUseSkillCntDataCsv(); }, "u1:2:100:2,u1:2:101:1"},
        {"damage adds up per unit",
         [] { log()->setIncDamageData("u1", 10, 5), log()->setIncDamageData("u2", 1, 0), log()->setIncDamageData("u1", 20, 0); },
         [] { return log()->getIncDamageDataCsv(); }, "u1:30:5,u2:1:0"},
        {"the unit maxima keep each largest part",
         [] { log()->setTurnMaxUnitDamageData("u1", 100, 0), log()->setTurnMaxUnitDamageData("u1", 0, 150); },
         [] { return log()->getTurnMaxUnitDamageCsv(); }, "u1:150:100:150"},
        {"every opened box is a row",
         [] { log()->setOpenTreasureBoxData(1, 2), log()->setOpenTreasureBoxData(1, 2); },
         [] { return log()->getOpenTreasureBoxDataCsv(); }, "1:2,1:2"},
        {"bad states count by kind",
         [] { log()->incBadStateCntData(3), log()->incBadStateCntData(25), log()->incBadStateCntData(3); },
         [] { return log()->getBadStateCntDataCsv(); }, "3:2,25:1"},
        {"guards, deaths and sparks count per unit",
         [] { log()->incGuardCntData("u1"), log()->incGuardCntData("u1"), log()->setDeadData("u2"), log()->setSparkData("u1", 3); },
         [] { return log()->getGuardCntDataCsv() + "|" + log()->getDeadDataCsv() + "|" + log()->getSparkDataCsv(); },
         "u1:2|u2:1|u1:3"},
    };
    for (const Case& c : cases) {
        // All the tables live in the one log, so what an earlier row fed would show up in a later
        // row's text.
        log()->clear();
        c.feed();
        EXPECT_EQ(c.csv(), c.expected) << c.what;
    }
}

TEST_F(BattleLogTest, TheHealsOverkillsEscapesAndUnitMaximaComeBackFromTheRecord) {
    fillLog();
    const std::string record = log()->createSuspendData();
    // Clearing between writing and loading makes sure that the values below come from the record.
    log()->clear();
    log()->loadSuspendData(record);
    EXPECT_EQ(log()->getSumHeal(), 120);
    EXPECT_EQ(log()->getOverKillAttackCnt(), 2);
    EXPECT_EQ(log()->getEscapeCnt(), 1);
    EXPECT_EQ(log()->getTurnMaxUnitDamageCsv(), "u1:550:500:50");
}

TEST_F(BattleLogTest, ARecordRestoresOnlyTheFieldsItHolds) {
    fillLog();
    const std::vector<std::string> f = fields(log()->createSuspendData());
    // A record as written before the last four fields, and shorter ones.
    auto firstFields = [&f](size_t n) {
        // Joins the first n fields into a shorter record. It starts at 1 to pass over the empty
        // text at index 0, and closes each field as a full record does.
        std::string out;
        for (size_t i = 1; i <= n; ++i) out += f[i] + "#";
        return out;
    };
    log()->clear();
    // The heal total and the unit maxima lie past field 32. They get values of their own here, so
    // that a load which reset them would be noticed.
    log()->incSumHeal(7);
    log()->setTurnMaxUnitDamageData("u9", 1, 1);
    log()->loadSuspendData(firstFields(32));
    EXPECT_EQ(log()->getSparkDataCsv(), "u1:2");
    EXPECT_EQ(log()->getSumHeal(), 7) << "not in a record of 32 fields";
    // Still the row set above, with total 1 + 1 = 2. The u1 row from fillLog is not in the
    // shortened record.
    EXPECT_EQ(log()->getTurnMaxUnitDamageCsv(), "u9:2:1:1");
    log()->clear();
    log()->incCriticalCnt(9);
    // Fifteen fields reach the continue count but not the critical count, which keeps its 9 and
    // does not take the 6 of the full record.
    log()->loadSuspendData(firstFields(15));
    EXPECT_EQ(log()->getContinueCnt(), 1);
    EXPECT_EQ(log()->getCriticalCnt(), 9) << "field 21 is not there";
    log()->clear();
    log()->incSparkCnt(4);
    // This text lacks the closing separator, and its last field must be read all the same.
    log()->loadSuspendData("5#6");
    EXPECT_EQ(log()->getBattleCrystalNum(), 5);
    EXPECT_EQ(log()->getHeartCrystalNum(), 6);
    EXPECT_EQ(log()->getSparkCnt(), 4);
}

TEST_F(BattleLogTest, UsedItemsCountPerItemAndLoadingAppends) {
    BattleUseItemLogList* items = BattleUseItemLogList::shared();
    EXPECT_EQ(items->getCsv(), "none");
    items->add(7);
    items->add(7);
    items->add(9);
    const std::string csv = items->getCsv();
    EXPECT_EQ(csv, "7:2,9:1");
    // Loading adds the text's rows behind the present ones without merging equal items. getCount
    // counts rows, so two rows and two more make 4.
    items->loadCsv(csv);
    EXPECT_EQ(items->getCount(), 4) << "a hand-called load appends";
    items->removeAllObjects();
    // "none" stands for an empty list and must not turn into a row.
    items->loadCsv("none");
    EXPECT_EQ(items->getCount(), 0);
}

TEST_F(BattleLogTest, AScriptPartyCountsInItsOwnLog) {
    // Taken before the script party is set, so that the pointer can be compared after the flag is
    // off again.
    BattleLog* real = log();
    BattleState::shared()->setIsScriptPT(true);
    log()->incSumDamage(500);
    // Counted on the arena log directly. The clear that follows goes through log() while the flag
    // is on, and the 0 at the end shows that it reached this log.
    ArenaBattleLog::shared()->incWeakElemKillCnt(1);
    log()->clear();
    // The flag has to be off before log() is compared, since it decides which log is returned.
    BattleState::shared()->setIsScriptPT(false);
    EXPECT_EQ(log(), real);
    EXPECT_EQ(real->getSumDamage(), 0);
    EXPECT_EQ(ArenaBattleLog::shared()->getWeakElemKillCnt(), 0);
}

// The battle-info group's readers, as a resume feeds them.
void restoreInfo(const std::vector<std::pair<const char*, std::string>>& texts) {
    // Each text goes to the reader of its key, in the order given. No store is cleared here, so
    // replacing old contents is up to the readers.
    for (const auto& [key, value] : texts) SuspendBattleInfo::shared()->readParam(0, 0, key, value, false);
}

// Takes the current text of each store under the key its reader expects. The order matters to a
// caller: the money test removes the point text by its index, 3.
std::vector<std::pair<const char*, std::string>> infoTexts() {
    BattleRewardList* rewards = BattleRewardList::shared();
    return {{"BATTLE_LOG", BattleLog::shared()->createSuspendData()},
            {"USE_ITEM_INFO", BattleUseItemLogList::shared()->getCsv()},
            {"GET_ITEM_INFO", rewards->getItemCsv()},
            {"GET_POINT_INFO", rewards->getPointCsv()},
            {"GET_DISP_REWARD_INFO", rewards->getDispRewardCsv()},
            {"BATTLE_SCORE", BattleScoreInfoList::shared()->getSuspendCsv()}};
}

// One string for all stores makes a whole comparison possible, and the key on each line shows
// which store differs.
std::string everyText() {
    std::string out;
    for (const auto& [key, value] : infoTexts()) out += std::string(key) + "=" + value + "\n";
    return out;
}

TEST_F(BattleLogTest, ASecondResumeDoesNotDoubleWhatTheFirstRestored) {
    fillLog();
    BattleUseItemLogList::shared()->add(7);
    BattleRewardList::shared()->addItem(2, 40);
    BattleRewardList::shared()->incSendZod(300);
    BattleRewardList::shared()->addDispZod(300);
    const std::string before = everyText();
    const auto texts = infoTexts();
    restoreInfo(texts);
    // Nothing is cleared before either restore, so both land on filled stores and must replace
    // what is there. This differs from loading the used items by hand, where rows are appended:
    // item 7 must stay at one row.
    restoreInfo(texts);
    EXPECT_EQ(everyText(), before);
}

TEST_F(BattleLogTest, MoneyWonBeforeTheInterruptionIsRestoredAndAnAbsentTextRestoresNone) {
    BattleRewardList* rewards = BattleRewardList::shared();
    rewards->incSendZod(300);
    rewards->addItem(2, 40);
    // The texts are taken before clearAll, as they would be empty afterwards.
    auto texts = infoTexts();
    clearAll();
    restoreInfo(texts);
    EXPECT_EQ(rewards->getSendZod(), "30:0:300");
    rewards->incSendZod(500);  // won before a record without the point text
    // Index 3 is GET_POINT_INFO in the list that infoTexts builds.
    texts.erase(texts.begin() + 3);
    restoreInfo(texts);
    // Neither the 300 restored before nor the 500 won since may remain, so reading the other texts
    // has to clear the money as well.
    EXPECT_EQ(rewards->getSendZod(), "30:0:0");
    // The item was restored twice and is still a single row.
    EXPECT_EQ(rewards->getItemCsv(), "2:40:1");
}

TEST_F(BattleLogTest, BothOrdersOfResumeAndManagerKeepTheRestoredRecords) {
    // The manager clears the records while it is built unless the restart flag is on. A restore
    // done earlier is therefore lost in one case, flag off; a restore done after the manager is
    // kept with either setting.
    struct Case {
        bool restart;
        bool restoreBeforeManager;
        bool kept;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, true}, {false, false, true}};
    fillLog();
    BattleUseItemLogList::shared()->add(7);
    BattleRewardList::shared()->addItem(2, 40);
    BattleRewardList::shared()->incSendZod(300);
    BattleScoreInfoList::shared()->setIsEnable(true);
    BattleScoreInfoList::shared()->addObject(1);
    BattleScoreInfoList::shared()->incSparkCnt(1, 2);
    const auto texts = infoTexts();
    // Saved while the stores are full; clearAll in the loop empties them before each case.
    const std::string saved = everyText();
    for (const Case& c : cases) {
        clearAll();
        // The text of empty stores is written anew instead of spelled out here, as it holds zeros
        // and "none" in many fields.
        const std::string empty = everyText();
        // The flag must be set before the manager is built, because its constructor acts on it.
        UserState::shared()->setRestartFlg(c.restart);
        if (c.restoreBeforeManager) restoreInfo(texts);
        auto* manager = new battleharness::HarnessManager(battleharness::FightScript());
        if (!c.restoreBeforeManager) restoreInfo(texts);
        EXPECT_EQ(everyText(), c.kept ? saved : empty) << c.restart << c.restoreBeforeManager;
        // Building the manager is all this test needs of it, so its reference is given up at the
        // end of each case.
        manager->release();
    }
}

TEST_F(BattleLogTest, EveryRecordTextReadIntoClearedStoresWritesTheSameTextAgain) {
    fillLog();
    BattleUseItemLogList::shared()->add(7);
    BattleRewardList* rewards = BattleRewardList::shared();
    rewards->addItem(2, 40);
    rewards->setSendZod(300);
    rewards->setZod(250);
    rewards->addDispItem(22, 1);
    BattleScoreInfoList* score = BattleScoreInfoList::shared();
    score->setIsEnable(true);
    score->addObject(1);
    score->incSparkCnt(1, 3);
    score->setMaxDmg(1, 800, "u1");
    score->getObject(1)->aggregateFlgOn();
    // Each entry names how one store is written, emptied and read back, so that one loop can check
    // them all in the same way.
    struct Text {
        const char* what;
        std::function<std::string()> write;
        std::function<void()> clear;
        std::function<void(const std::string&)> read;
    };
    std::vector<Text> texts = {
        {"log record", [] { return log()->createSuspendData(); }, [] { log()->clear(); },
         [](const std::string& t) { log()->loadSuspendData(t); }},
        {"used items", [] { return BattleUseItemLogList::shared()->getCsv(); },
         [] { BattleUseItemLogList::shared()->removeAllObjects(); },
         [](const std::string& t) { BattleUseItemLogList::shared()->loadCsv(t); }},
        {"won items", [rewards] { return rewards->getItemCsv(); }, [rewards] { rewards->clearItemList(); },
         [rewards](const std::string& t) { rewards->loadItemCsv(t); }},
        {"point", [rewards] { return rewards->getPointCsv(); }, [rewards] { rewards->removeAllObjects(); },
         [rewards](const std::string& t) { rewards->loadPointCsv(t); }},
        {"shown rewards", [rewards] { return rewards->getDispRewardCsv(); }, [rewards] { rewards->removeAllRewardObjects(); },
         [rewards](const std::string& t) { rewards->loadDispRewardCsv(t); }},
        {"score", [score] { return score->getSuspendCsv(); }, [score] { score->removeAllObjects(); },
         [score](const std::string& t) { score->loadSuspendCsv(t); }},
    };
    // Adds an entry for each table of the log. The lambdas run after this loop has ended, so they
    // capture the table by value.
    for (int t = 0; t < kLogTables; ++t) {
        const LogTable table = static_cast<LogTable>(t);
        texts.push_back({"a log table", [table] { return log()->getTableCsv(table); }, [] { log()->clear(); },
                         [table](const std::string& v) { log()->parseTable(table, v); }});
    }
    std::vector<std::string> written;
    // All the texts are written before the first store is cleared. The clears overlap: emptying
    // the log for its own record also empties its tables, and these would then be written as
    // "none".
    for (const Text& t : texts) written.push_back(t.write());
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i].clear();
        texts[i].read(written[i]);
        EXPECT_EQ(texts[i].write(), written[i]) << texts[i].what << " " << i;
        // An empty store would pass the comparison above without proving anything, so a text of
        // "none" counts as a failure. A new log table therefore needs a row in fillLog.
        EXPECT_NE(written[i], "none") << texts[i].what << " " << i << " has something to carry";
    }
    score->removeAllObjects();
}

}  // namespace
