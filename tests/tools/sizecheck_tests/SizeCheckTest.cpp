// The size check over the small tree of tests/fixtures/sizecheck under a
// small limit, over trees written for each test at the tree's own limit, and
// on its command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "SizeCheck.h"

namespace fs = std::filesystem;

namespace {

// One text with the count lineCount must give for it; name serves as the test's suffix and as the
// printed form of a failing row.
struct CountCase {
    const char* name;
    std::string text;
    int lines;
};

std::ostream& operator<<(std::ostream& out, const CountCase& c) { return out << c.name; }

class SizeCheckLines : public ::testing::TestWithParam<CountCase> {};

TEST_P(SizeCheckLines, countsTheLinesAnEditorShows) {
    EXPECT_EQ(sizecheck::lineCount(GetParam().text), GetParam().lines);
}

// The rows fix the edges of the count: nothing at all is 0, an unfinished last line adds one, and
// "\r\n" counts once because only '\n' is looked for.
INSTANTIATE_TEST_SUITE_P(Texts, SizeCheckLines,
                         ::testing::Values(CountCase{"empty", "", 0}, CountCase{"oneEndedLine", "a\n", 1},
                                           CountCase{"aLastLineWithoutItsBreak", "a\nb", 2},
                                           CountCase{"blankLinesCount", "\n\n\n", 3},
                                           CountCase{"carriageReturnsAreNoLines", "a\r\nb\r\n", 2}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(SizeCheckSources, theCodeExtensionsAreSourcesAndTheDataFilesAreNot) {
    for (const char* name : {"a.h", "a.hpp", "a.c", "a.cc", "a.cpp", "a.inl", "a.m", "a.mm"})
        EXPECT_TRUE(sizecheck::isSource(name)) << name;
    // "FLOORS" has no extension, "a.cpp.orig" ends in the wrong one, and "a.H" differs from ".h"
    // only in case.
    for (const char* name : {"a.txt", "a.md", "FLOORS", "a.csv", "a.json", "a.cpp.orig", "a.H"})
        EXPECT_FALSE(sizecheck::isSource(name)) << name;
}

// The variable must name the directory that holds fixtures. The null test is needed because a path
// cannot be built from a null pointer; without the variable the result is relative to the working
// directory.
fs::path fixtureDir() {
    const char* source = std::getenv("TV2_TEST_SOURCE_DIR");
    return fs::path(source ? source : "") / "fixtures" / "sizecheck";
}

TEST(SizeCheckFixture, underALimitOfFiveTheSixLineFileIsNamedAndTheOthersAreNot) {
    // Stops here and prints the path when the fixture is not found, before check would throw
    // UsageError for it.
    ASSERT_TRUE(fs::is_directory(fixtureDir())) << fixtureDir();
    const auto report = sizecheck::check(fixtureDir(), 5);
    EXPECT_EQ(report.sources, 2) << "Long.cpp and Short.h; Notes.txt is no source";
    ASSERT_EQ(report.findings.size(), 1u);
    EXPECT_EQ(report.findings[0].file, "sizecheck/Long.cpp");
    EXPECT_EQ(report.findings[0].lines, 6);
    EXPECT_EQ(report.findings[0].text, "sizecheck/Long.cpp: 6 lines, over the 5 a source may have: split it");
    // Together with the run at five, this pins the comparison: a file is over only when it has
    // more lines than the limit.
    EXPECT_TRUE(sizecheck::check(fixtureDir(), 6).clean()) << "six lines are within a limit of six";
}

// A tree of sources written for one test, removed after it.
class TempTree {
public:
    // Random numbers in the name keep test processes that run at the same time out of each other's
    // trees.
    TempTree() {
        std::random_device rd;
        base_ = fs::temp_directory_path() / ("sizecheck-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        root_ = base_ / "Classes";
        fs::create_directories(root_);
    }
    ~TempTree() {
        // With an error_code, a failed removal is ignored instead of throwing from the destructor.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;
    // Every line written ends in its break, so lineCount gives exactly the number asked for. The
    // stream closes on return, before a test measures the file.
    void writeLines(const std::string& relative, int lines) {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < lines; ++i) out << "int v" << i << " = " << i << ";\n";
    }
    const fs::path& base() const { return base_; }
    const fs::path& root() const { return root_; }

private:
    fs::path base_;
    fs::path root_;
};

TEST(SizeCheckTree, theTreesLimitIsTwelveHundredAndFindingsComeInPathOrder) {
    EXPECT_EQ(sizecheck::kMaxLines, 1200);
    TempTree tree;
    // The sizes sit around the limit: 1201 is the smallest finding and 1200 the largest pass.
    // notes.txt is far longer but no source, so it is neither counted nor reported.
    tree.writeLines("town/Board.cpp", 1201);
    tree.writeLines("battle/Unit.h", 1300);
    tree.writeLines("battle/UnitBuffs.cpp", 1200);
    tree.writeLines("battle/notes.txt", 5000);
    // Passes no limit, so the default argument is tested too. Board.cpp was written first but
    // comes second, as battle sorts before town.
    const auto report = sizecheck::check(tree.root());
    EXPECT_EQ(report.sources, 3);
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].text, "Classes/battle/Unit.h: 1300 lines, over the 1200 a source may have: split it");
    EXPECT_EQ(report.findings[1].file, "Classes/town/Board.cpp");
    EXPECT_EQ(report.findings[1].lines, 1201);
}

struct CommandLineRun {
    int status;
    std::string out;
    std::string err;
};

// Calls the command line in this process and captures both streams, so no built program has to be
// found or started.
CommandLineRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = sizecheck::runCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(SizeCheckCommandLine, aTreeWithinTheLimitExitsZero) {
    TempTree tree;
    tree.writeLines("ui/Page.cpp", 1200);
    const auto run = runTool({tree.root().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "sizecheck: every source within 1200 lines (1 sources)\n");
}

TEST(SizeCheckCommandLine, aLongFileIsNamedOverEveryDirectoryAndTheRunExitsOne) {
    TempTree tree;
    tree.writeLines("a/A.cpp", 3);
    // The three sources are A.cpp with 3 lines plus the fixture's Long.cpp and Short.h; only
    // Long.cpp passes five. The slash added to the first directory must do no harm.
    const auto run = runTool({"--max", "5", tree.root().string() + "/", fixtureDir().string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "sizecheck/Long.cpp: 6 lines, over the 5 a source may have: split it\n"
              "sizecheck: 1 sources over 5 lines (3 sources)\n");
}

TEST(SizeCheckCommandLine, usageErrorsExitTwo) {
    TempTree tree;
    EXPECT_EQ(runTool({}).status, 2);
    EXPECT_EQ(runTool({"--max"}).status, 2);
    // The directory is valid, so only the limit can cause the error. "0" consists of digits and is
    // refused for its value, the empty text for its length, and the others for a character that is
    // no digit.
    for (const char* limit : {"0", "-3", "twelve", "", "12x"}) {
        const auto run = runTool({"--max", limit, tree.root().string()});
        EXPECT_EQ(run.status, 2) << limit;
        EXPECT_NE(run.err.find("--max wants a number of lines"), std::string::npos)
            << limit << ": " << run.err;
    }
    // A good directory in front does not rescue the run: the missing one still makes it status 2.
    const auto run = runTool({tree.root().string(), (tree.base() / "missing").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("not a directory"), std::string::npos) << run.err;
}

}  // namespace
