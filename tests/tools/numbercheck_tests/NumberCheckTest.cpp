// The text number check over single sources and small trees written for each
// test.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "NumberCheck.h"

namespace fs = std::filesystem;

namespace {

struct SourceCase {
    const char* name;
    std::string source;
    std::vector<int> expected;  // the lines reported
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const SourceCase& c) { return out << c.name; }

class NumberCheckSource : public ::testing::TestWithParam<SourceCase> {};

// Compares the whole vector, so a missing line, an extra one, a repeated one or a wrong order
// fails the case.
TEST_P(NumberCheckSource, reportsTheLinesThatConvertByHand) {
    EXPECT_EQ(numbercheck::conversionLines(GetParam().source), GetParam().expected);
}

const SourceCase kSourceCases[] = {
    {"everyFormOfTheLibrarysConversions",
     "int f(const std::string& t) {\n"
     "    int a = std::atoi(t.c_str());\n"
     "    long b = strtol(t.c_str(), nullptr, 10);\n"
     "    long long c = ::strtoll(t.c_str(), nullptr, 10);\n"
     "    int d = std::stoi (t);\n"
     "    std::from_chars(t.data(), t.data() + t.size(), a);\n"
     "    return atol(t.c_str());\n"
     "}\n",
     {2, 3, 4, 5, 6, 7}},
    {"theNamesKinAllCount",
     "x = std::atoll(s); y = std::strtoul(s, 0, 10);\n"
     "z = std::strtoull(s, 0, 10);\n"
     "w = std::stol(s) + std::stoll(s) + std::stoul(s) + std::stoull(s);\n"
     "v = std::strtoimax(s, 0, 10) + std::strtoumax(s, 0, 10);\n",
     {1, 2, 3, 4}},
    {"namingItThroughStdCountsWithoutACall", "using std::atoi;\nauto read = &std::strtol;\n", {1, 2}},
    {"theGamesOwnFunctionsOfTheSameNameAreNot",
     "namespace _drv { int stoi(const std::string& text); }\n"
     "int _drv::stoi(const std::string& text) { return text_numbers::readInt(text); }\n"
     "int n = _drv::stoi(box->getText());\n"
     "int m = parser.atoi(text) + reader->strtol(text);\n",
     {}},
    {"otherWordsAndTheReaderAreClean",
     "int n = text_numbers::readInt(text);\n"
     "bool atoi = true; int strtol2 = 0; myatoi(x); atoiOf(x);\n"
     "double d = std::strtod(text.c_str(), nullptr);\n",
     {}},
    {"commentsAndLiteralsAreNotRead",
     "// std::atoi(text);\n"
     "/* strtol(text, 0, 10);\n"
     "   atoi(x); */ int x = 0;\n"
     "const char* s = \"std::stoi(t)\";\n"
     "int y = atoi(t);  // the one real call\n",
     {5}},
    {"oneLineIsReportedOnce", "int a = atoi(x), b = atoi(y);\n", {1}},
};

// Without this name generator the cases would be numbered by their index.
INSTANTIATE_TEST_SUITE_P(Cases, NumberCheckSource, ::testing::ValuesIn(kSourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// A throwaway Classes/ below the test's own temporary directory.
class TempTree {
public:
    // Must run inside a test body, as current_test_info() returns null when no test is running.
    TempTree() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("numbercheck_") + info->test_suite_name() + "_" + info->name();
        for (char& c : name) {
            // A parameterised test's names contain "/", which would otherwise split the directory
            // name into several levels.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        // Suites may run in parallel processes: the name alone is not enough.
        name += "_" + std::to_string(std::random_device{}());
        base_ = fs::path(::testing::TempDir()) / name;
        // The last component is what the findings show as their prefix, so the expected texts in
        // the tests begin with "Classes/".
        root_ = base_ / "Classes";
        fs::create_directories(root_);
    }
    ~TempTree() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        fs::remove_all(base_, ec);
    }
    // A copy would name the same directory, and the first of the two to be destroyed would remove
    // it under the other.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    void write(const std::string& rel, const std::string& text) const {
        const fs::path path = root_ / rel;
        // An ofstream does not create missing directories, so "town/Board.cpp" needs "town" to
        // exist first.
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the check reads it. Binary mode writes "\n" unchanged on every
        // platform.
        std::ofstream(path, std::ios::binary) << text;
    }
    const fs::path& base() const { return base_; }
    const fs::path& root() const { return root_; }

private:
    fs::path base_;
    fs::path root_;
};

struct CommandLineRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the command line within the test process, with string streams in place of the standard
// ones, so that status and both outputs can be compared.
CommandLineRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = numbercheck::runCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(NumberCheckTree, findingsNameFileLineAndCodeInPathOrderAndTheReaderIsLeftOut) {
    TempTree tree;
    tree.write("town/Board.cpp", "int Board::read(const std::string& t) {\n    return std::atoi(t.c_str());\n}\n");
    tree.write("quest/Edit.cpp", "int n = strtol(id, nullptr, 10);\n");
    tree.write("common/TextNumbers.cpp", "const auto r = std::from_chars(first, last, value);\n");
    tree.write("town/TextNumbers.cpp", "int n = std::atoi(s);\n");
    tree.write("notes.txt", "std::atoi(x);\n");
    const auto report = numbercheck::check(tree.root());
    EXPECT_EQ(report.sources, 3) << "the reader is not scanned";
    // An ASSERT rather than an EXPECT, because the lines below index into findings and must not
    // run on a shorter vector.
    ASSERT_EQ(report.findings.size(), 3u);
    EXPECT_EQ(report.findings[0].text,
              "Classes/quest/Edit.cpp:1: text to integer outside the reader (use text_numbers::readInt): "
              "int n = strtol(id, nullptr, 10);");
    EXPECT_EQ(report.findings[1].file, "Classes/town/Board.cpp");
    EXPECT_EQ(report.findings[1].line, 2);
    EXPECT_EQ(report.findings[2].file, "Classes/town/TextNumbers.cpp") << "only the reader's own path is allowed";
}

TEST(NumberCheckCommandLine, cleanTreeExitsZero) {
    TempTree tree;
    tree.write("ui/Page.cpp", "int n = text_numbers::readInt(text);\n");
    const auto run = runTool({tree.root().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "numbercheck: clean (1 sources)\n");
}

TEST(NumberCheckCommandLine, findingsPrintOneLineEachAndExitOne) {
    TempTree tree;
    tree.write("a/A.cpp", "int n = std::stoi(t);\n");
    // The trailing slash is deliberate input: listTree has to drop it, or the root's name would be
    // empty and the output would not start with "Classes/".
    const auto run = runTool({tree.root().string() + "/"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "Classes/a/A.cpp:1: text to integer outside the reader (use text_numbers::readInt): int n = std::stoi(t);\n"
              "numbercheck: 1 text to integer conversions outside the reader (1 sources)\n");
}

TEST(NumberCheckCommandLine, usageErrorsExitTwo) {
    TempTree tree;
    EXPECT_EQ(runTool({}).status, 2);
    // The first directory is valid and the second is not, so this covers an error that arises
    // after one check has already succeeded.
    const auto run = runTool({tree.root().string(), (tree.base() / "missing").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("not a directory"), std::string::npos) << run.err;
}

}  // namespace
