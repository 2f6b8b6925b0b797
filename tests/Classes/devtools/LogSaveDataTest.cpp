// The developer log's store: the line and dialog limits, the saved form and
// its reading back, and the error-dialog flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LogUtils.h"
#include "devtools/LogSaveData.h"

namespace {

// Runs the one shared log store through its limits, its saved text and its dialog queue. The store
// outlives each test, so it is reset on both sides of every one. Tests that need a file pass hooks
// to resetForTest, which stand for saving and reading; the others run with the default ones.
class LogSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override { LogSaveData::shared()->resetForTest(); }
    void TearDown() override { LogSaveData::shared()->resetForTest(); }
    LogSaveData* log = LogSaveData::shared();
};

TEST_F(LogSaveDataTest, TheFirstLineIsTheHeader) {
    log->addLog("one", false);
    // The header comes in together with the first line, so a single addLog leaves two entries.
    const std::vector<std::string> want{"<color=0:128:128>", "one"};
    EXPECT_EQ(log->getList(), want);
    EXPECT_EQ(log->getHeader(), "<color=0:128:128>");
}

TEST_F(LogSaveDataTest, FiveHundredAndOneLinesKeepFiveHundredDroppingTheHeaderAndTheFirstLine) {
    for (int i = 0; i < 501; ++i) log->addLog("line " + std::to_string(i), false);
    const std::vector<std::string> lines = log->getList();
    ASSERT_EQ(lines.size(), 500u);
    EXPECT_EQ(lines.front(), "line 1");
    EXPECT_EQ(lines.back(), "line 500");
    // The header is not written again once it has gone.
    log->addLog("more", false);
    EXPECT_EQ(log->getList().front(), "line 2");
}

TEST_F(LogSaveDataTest, TheSavedFormEndsEveryLineWithAComma) {
    EXPECT_EQ(log->getSaveLog(), "");
    log->addLog("a", false);
    EXPECT_EQ(log->getSaveLog(), "<color=0:128:128>,a,");
}

TEST_F(LogSaveDataTest, SavingHandsTheSavedFormToTheFileUnderItsName) {
    std::vector<std::pair<std::string, std::string>> saves;
    LogSaveData::FileHooks hooks;
    // The hook refers to a local of this test, so it may be called only while the test's body
    // runs.
    hooks.save = [&](const std::string& name, const std::string& text) { saves.emplace_back(name, text); };
    log->resetForTest(hooks);
    log->addLog("kept", false);
    EXPECT_TRUE(saves.empty());
    // Saving writes the whole list, so "kept", added without saving, is in the text as well.
    log->addLog("saved", true);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].first, "LOG_SAVE.txt");
    EXPECT_EQ(saves[0].second, "<color=0:128:128>,kept,saved,");
    // Deleting also saves, which overwrites the stored text with an empty one.
    log->logDel();
    EXPECT_TRUE(log->getList().empty());
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].second, "");
}

TEST_F(LogSaveDataTest, TheNativeFilesKeepNothing) {
    log->addLog("gone", true);
    // Empties the list in memory, so only a file could bring the line back.
    LogSaveData::shared()->resetForTest();
    log->loadSaveLog();
    EXPECT_TRUE(log->getList().empty());
}

// The saved form is split at every comma, so a line holding one comes back
// as several; kept as it is, since the file functions do nothing here.
TEST_F(LogSaveDataTest, ReadingBackSplitsALineHoldingACommaIntoSeveral) {
    std::string stored;
    LogSaveData::FileHooks hooks;
    hooks.save = [&](const std::string&, const std::string& text) { stored = text; };
    hooks.read = [&] { return stored; };
    log->resetForTest(hooks);
    log->addLog("a,b", true);
    // The list is emptied but `stored` keeps "<color=0:128:128>,a,b,". Reading it gives three
    // entries, and the closing comma adds no empty fourth.
    log->resetForTest(hooks);
    log->loadSaveLog();
    const std::vector<std::string> want{"<color=0:128:128>", "a", "b"};
    EXPECT_EQ(log->getList(), want);
    // Lines already held are never replaced by the file.
    stored = "x,y,";
    log->loadSaveLog();
    EXPECT_EQ(log->getList(), want);
}

TEST_F(LogSaveDataTest, TheEleventhDialogTextDropsTheOldest) {
    // Ten texts are kept, so "err 0" goes; taking the top one then leaves nine.
    for (int i = 0; i < 11; ++i) log->addErrDialog("err " + std::to_string(i));
    EXPECT_EQ(log->getErrDialogCount(), 10u);
    EXPECT_EQ(log->getTopErrDialog(), "err 1");
    EXPECT_EQ(log->getErrDialogCount(), 9u);
}

TEST_F(LogSaveDataTest, WithTheFlagClearedTheTopDialogIsTakenAndGivesNothing) {
    EXPECT_TRUE(log->isDebugDialog());
    log->addErrDialog("first");
    log->addErrDialog("second");
    log->setDebugDialog(false);
    // The text is removed although an empty string is returned: "first" is lost, and "second"
    // comes next once the flag is set again.
    EXPECT_EQ(log->getTopErrDialog(), "");
    EXPECT_EQ(log->getErrDialogCount(), 1u);
    log->setDebugDialog(true);
    EXPECT_EQ(log->getTopErrDialog(), "second");
    EXPECT_EQ(log->getTopErrDialog(), "");
}

// The LogUtils calls must accept a null first argument and leave this store untouched, even with
// saving asked for.
TEST_F(LogSaveDataTest, TheGamesLogCallsReachNothing) {
    LogUtils::logSave("line", true);
    LogUtils::errDebugDialog(nullptr, "text");
    LogUtils::errDebugDialogListUpdate(nullptr);
    LogUtils::saveScreen();
    EXPECT_TRUE(log->getList().empty());
    EXPECT_EQ(log->getErrDialogCount(), 0u);
}

}  // namespace
