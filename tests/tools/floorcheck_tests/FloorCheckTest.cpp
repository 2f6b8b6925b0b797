// The floor include check over small trees written for each test, and the
// real floor file over a tree with one include that goes up.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "FloorCheck.h"

namespace fs = std::filesystem;
using floorcheck::Kind;

namespace {

// Lines 1-4 of every test's floor file; a case's own lines start at line 5.
const char* const kFloors =
    "# bottom up\n"
    "floor low\n"
    "floor mid1 mid2   # two directories, one floor\n"
    "floor high\n";

// A throwaway Classes/ below the test's own temporary directory.
class TempTree {
public:
    // Must be built inside a running test, since the directory takes its name from
    // current_test_info(), which is null outside one.
    TempTree() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("floorcheck_") + info->test_suite_name() + "_" + info->name();
        // The names of parameterised tests contain '/', which would otherwise turn into nested
        // directories.
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        // Suites may run in parallel processes: the name alone is not enough.
        name += "_" + std::to_string(std::random_device{}());
        base_ = fs::path(::testing::TempDir()) / name;
        // The last part has to be "Classes", because the expected texts start with the root's own
        // name.
        root_ = base_ / "Classes";
        fs::create_directories(root_);
    }
    ~TempTree() {
        // The error_code form keeps a failed clean-up from throwing out of the destructor.
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // The tree is deleted with its object, so a copy would remove the files while the other still
    // uses them.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // Takes a path relative to the directory above Classes/, makes missing parents and replaces a
    // file already there. Binary mode writes the line breaks exactly as given.
    void write(const fs::path& rel, const std::string& text) const {
        const fs::path path = base_ / rel;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void writeClasses(const std::string& rel, const std::string& text) const { write(fs::path("Classes") / rel, text); }

    const fs::path& base() const { return base_; }
    const fs::path& root() const { return root_; }

    std::vector<std::string> findingLines() const {
        std::vector<std::string> lines;
        // The loop binds to a member of the temporary Report, which keeps the whole report alive
        // until the loop ends.
        for (const auto& f : floorcheck::check(root_).findings) lines.push_back(f.text);
        return lines;
    }

private:
    fs::path base_;
    fs::path root_;
};

// One tree and the findings it must give. The name doubles as the test's name, so it has to be
// unique and made of letters, digits or underscores.
struct TreeCase {
    const char* name;
    std::string floorLines;                                  // appended to kFloors
    std::vector<std::pair<std::string, std::string>> files;  // relative to Classes/
    std::vector<std::string> expected;                       // every finding, in order
};

// Lets gtest print a failing case by name instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const TreeCase& c) { return out << c.name; }

class FloorCheckTree : public ::testing::TestWithParam<TreeCase> {};

TEST_P(FloorCheckTree, findsExactlyWhatIsWrong) {
    const TreeCase& c = GetParam();
    TempTree tree;
    tree.writeClasses("FLOORS", kFloors + c.floorLines);
    // These headers exist in all cases, because an include that resolves to no file is ignored and
    // would make a forbidden include pass unnoticed. None of them includes anything, so they add
    // no findings.
    for (const char* header : {"low/Low.h", "mid1/Mid1.h", "mid2/Mid2.h", "high/High.h", "high/Other.h"}) {
        tree.writeClasses(header, "#pragma once\n");
    }
    // Written after the common headers, so a case can replace one of them.
    for (const auto& [path, text] : c.files) tree.writeClasses(path, text);
    // Lies outside Classes/, where an include climbing out would land.
    tree.write("outside.h", "#pragma once\n");
    // Comparing the whole list also catches an extra finding or a changed order.
    EXPECT_EQ(tree.findingLines(), c.expected);
}

// By kFloors, low is floor 1, mid1 and mid2 share floor 2 and high is floor 3. Expected lines
// follow the checker's order: the floor file's faults, files on no floor, includes by sorted
// source path, then stale allows. A case with no files still has the common headers in its tree,
// so only its floor lines can give findings.
const TreeCase kTreeCases[] = {
    {"cleanTree", "",
     {{"low/Low.cpp", "#include \"low/Low.h\"\n"},
      {"mid1/Mid1.cpp", "#include \"mid1/Mid1.h\"\n#include \"low/Low.h\"\n"},
      {"high/High.cpp", "#include <vector>\n#include \"mid1/Mid1.h\"\n#include \"mid2/Mid2.h\"\n#include \"low/Low.h\"\n"}},
     {}},
    {"upIsReportedWithFileAndLine", "",
     {{"low/Low.cpp", "// The include below reaches up.\n#include <vector>\n  #  include \"high/High.h\"\n"}},
     {"Classes/low/Low.cpp:3: includes \"high/High.h\" (high, floor 3) from low (floor 1): up"}},
    {"sidewaysOnOneFloor", "",
     {{"mid1/Mid1.cpp", "#include \"mid1/Mid1.h\"\n#include \"mid2/Mid2.h\"\n"}},
     {"Classes/mid1/Mid1.cpp:2: includes \"mid2/Mid2.h\" (mid2, floor 2) from mid1 (floor 2): sideways"}},
    {"ownDirectoryAndItsSubdirectories", "",
     {{"high/view/View.h", "#include \"../High.h\"\n#include \"high/Other.h\"\n#include \"detail/Deep.h\"\n"},
      {"high/view/detail/Deep.h", "#include \"high/view/View.h\"\n"},
      {"high/High.cpp", "#include \"view/View.h\"\n#include \"high/view/detail/Deep.h\"\n"},
      {"low/sub/Sub.h", "#include \"../Low.h\"\n"}},
     {}},
    {"resolvedAgainstTheIncludingDirectory", "",
     {{"mid1/Mid1.cpp", "#include \"Mid1.h\"\n#include \"../high/High.h\"\n"}},
     {"Classes/mid1/Mid1.cpp:2: includes \"../high/High.h\" (high, floor 3) from mid1 (floor 2): up"}},
    {"ownDirectoryComesBeforeClasses", "",
     // low/mid1/Mid1.h shadows mid1/Mid1.h for low/; low/sub has no high/, so Classes/ answers.
     {{"low/mid1/Mid1.h", "#pragma once\n"},
      {"low/Low.cpp", "#include \"mid1/Mid1.h\"\n"},
      {"low/sub/Sub.cpp", "#include \"high/High.h\"\n"}},
     {"Classes/low/sub/Sub.cpp:1: includes \"high/High.h\" (high, floor 3) from low (floor 1): up"}},
    {"nonGameAndCommentedIncludesAreIgnored", "",
     // The last include shows that a comment opener in a string opens nothing.
     {{"low/Low.cpp",
       "#include \"base/Types.h\"\n#include <high/High.h>\n#include \"../../outside.h\"\n"
       "// #include \"high/High.h\"\n/* a note\n#include \"high/High.h\"\n*/\n"
       "const char* s = \"/*\";\n#include \"high/Other.h\"\n"}},
     {"Classes/low/Low.cpp:9: includes \"high/Other.h\" (high, floor 3) from low (floor 1): up"}},
    {"allowSilencesExactlyItsPair", "allow low/Low.cpp -> high/High.h   # waits for the move\n",
     {{"low/Low.cpp", "#include \"high/High.h\"\n#include \"high/Other.h\"\n"},
      {"mid1/Mid1.cpp", "#include \"high/High.h\"\n"}},
     {"Classes/low/Low.cpp:2: includes \"high/Other.h\" (high, floor 3) from low (floor 1): up",
      "Classes/mid1/Mid1.cpp:1: includes \"high/High.h\" (high, floor 3) from mid1 (floor 2): up"}},
    {"allowNamesTheResolvedTarget", "allow low/Low.cpp -> high/High.h   # waits for the move\n",
     {{"low/Low.cpp", "#include \"../high/High.h\"\n"}},
     {}},
    {"staleAllowIsAnError", "allow low/Low.cpp -> high/High.h   # waits for the move\n",
     {{"low/Low.cpp", "#include \"low/Low.h\"\n"}},
     {"Classes/FLOORS:5: stale allow: low/Low.cpp -> high/High.h silences nothing"}},
    {"allowOfAnIncludeDownIsStale", "allow high/High.cpp -> low/Low.h   # never needed\n",
     {{"high/High.cpp", "#include \"low/Low.h\"\n"}},
     {"Classes/FLOORS:5: stale allow: high/High.cpp -> low/Low.h silences nothing"}},
    {"allowWithoutReasonIsAnError", "allow low/Low.cpp -> high/High.h\nallow low/Low.cpp -> high/Other.h  #  \n",
     {{"low/Low.cpp", "#include \"high/High.h\"\n#include \"high/Other.h\"\n"}},
     {"Classes/FLOORS:5: allow line without a reason (add \"# why\")",
      "Classes/FLOORS:6: allow line without a reason (add \"# why\")"}},
    {"fileOnNoFloorIsAnError", "",
     {{"Loose.cpp", "#include \"low/Low.h\"\n"},
      {"lowish/A.h", "#pragma once\n"},
      {"lowish/B.cpp", "#include \"high/High.h\"\n"},
      {"lowish/notes.txt", "not a source\n"}},
     {"Classes/Loose.cpp: not on any floor",
      "Classes/lowish: directory with 2 source(s) on no floor (lowish/A.h, lowish/B.cpp)"}},
    {"directoryListedTwice", "floor low mid2\n", {},
     {"Classes/FLOORS:5: directory \"low\" is listed twice (first on line 2)",
      "Classes/FLOORS:5: directory \"mid2\" is listed twice (first on line 3)"}},
    {"malformedLines", "flor high\nfloor   # nothing\nallow low/Low.cpp high/High.h  # no arrow\nfloor ../up\n", {},
     {"Classes/FLOORS:5: malformed line: \"flor\" is neither floor nor allow",
      "Classes/FLOORS:6: malformed line: a floor names no directory",
      "Classes/FLOORS:7: malformed line: expected \"allow FILE -> INCLUDED-FILE  # reason\"",
      "Classes/FLOORS:8: malformed line: \"../up\" is not a directory below Classes/"}},
    {"allowListedTwice",
     "allow low/Low.cpp -> high/High.h  # one\nallow low/Low.cpp -> high/High.h  # two\n",
     {{"low/Low.cpp", "#include \"high/High.h\"\n"}},
     {"Classes/FLOORS:6: allow low/Low.cpp -> high/High.h is listed twice (first on line 5)"}},
};

// Uses the case's name in place of an index, so a failure or a filter reads as "cleanTree" and not
// as 0.
INSTANTIATE_TEST_SUITE_P(Cases, FloorCheckTree, ::testing::ValuesIn(kTreeCases),
                         [](const ::testing::TestParamInfo<TreeCase>& info) { return std::string(info.param.name); });

// Pins down what each count takes in, on a tree where the only upward include is allowed.
TEST(FloorCheck, countsSourcesIncludesAndAllowed) {
    TempTree tree;
    tree.writeClasses("FLOORS", std::string(kFloors) + "allow low/Low.cpp -> high/High.h  # waits\n");
    tree.writeClasses("low/Low.h", "#pragma once\n");
    tree.writeClasses("high/High.h", "#pragma once\n#include \"low/Low.h\"\n");
    // "Low.h" is found beside the file and "high/High.h" from Classes/. "base/Types.h" exists
    // nowhere in the tree, so it is not a game include.
    tree.writeClasses("low/Low.cpp", "#include \"Low.h\"\n#include \"high/High.h\"\n#include \"base/Types.h\"\n");
    const auto report = floorcheck::check(tree.root());
    // An allowed crossing leaves the report clean; it shows only in the allowed count.
    EXPECT_TRUE(report.clean());
    // Low.h, High.h and Low.cpp; FLOORS has no source extension and is not counted.
    EXPECT_EQ(report.sources, 3);
    // One from High.h to Low.h and two from Low.cpp.
    EXPECT_EQ(report.includes, 3);
    EXPECT_EQ(report.allowed, 1);
    EXPECT_EQ(floorcheck::summary(report), "floorcheck: clean (3 sources, 3 game includes, 1 allowed)");
}

struct CommandLineRun {
    int status;
    std::string out;
    std::string err;
};

// Runs the tool in this process with string streams for its output, so status, findings and usage
// errors can be checked apart.
CommandLineRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = floorcheck::runCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(FloorCheckCommandLine, cleanTreeExitsZero) {
    TempTree tree;
    tree.writeClasses("FLOORS", kFloors);
    tree.writeClasses("low/Low.h", "#pragma once\n");
    const auto run = runTool({tree.root().string()});
    EXPECT_EQ(run.status, 0);
    // The full text is compared, so a stray extra line would fail too. The one source is Low.h,
    // which includes nothing.
    EXPECT_EQ(run.out, "floorcheck: clean (1 sources, 0 game includes, 0 allowed)\n");
}

TEST(FloorCheckCommandLine, findingsPrintOneLineEachAndExitOne) {
    TempTree tree;
    tree.writeClasses("FLOORS", kFloors);
    tree.writeClasses("high/High.h", "#pragma once\n");
    tree.writeClasses("low/Low.h", "#include \"high/High.h\"\n");
    tree.writeClasses("Loose.h", "#pragma once\n");
    // The trailing slash is deliberate input: the output must still say "Classes/" and not lose
    // the root's name.
    const auto run = runTool({tree.root().string() + "/"});
    EXPECT_EQ(run.status, 1);
    // The file on no floor comes before the include although the include's path is also a source
    // in the same scan, since strays are reported in a pass of their own. It counts as the error,
    // the upward include as the violation.
    EXPECT_EQ(run.out,
              "Classes/Loose.h: not on any floor\n"
              "Classes/low/Low.h:1: includes \"high/High.h\" (high, floor 3) from low (floor 1): up\n"
              "floorcheck: 1 violation(s), 1 error(s) (3 sources, 1 game includes, 0 allowed)\n");
}

// The given file lists high first, so high is floor 1 and low floor 2, and low including high goes
// down. The tree has no FLOORS of its own, so status 0 also shows that the second argument was
// read.
TEST(FloorCheckCommandLine, floorFileGivenElsewhere) {
    TempTree tree;
    tree.write("other/floors.txt", "floor high\nfloor low\n");
    tree.writeClasses("high/High.h", "#pragma once\n");
    tree.writeClasses("low/Low.h", "#include \"high/High.h\"\n");
    const fs::path floors = tree.base() / "other" / "floors.txt";
    const auto run = runTool({tree.root().string(), floors.string()});
    // Printing the output on failure shows which finding spoiled the run.
    EXPECT_EQ(run.status, 0) << run.out;
}

TEST(FloorCheckCommandLine, usageErrorsExitTwo) {
    TempTree tree;
    EXPECT_EQ(runTool({}).status, 2);
    // The number of arguments is checked first, so these names are never looked up on disk.
    EXPECT_EQ(runTool({"a", "b", "c"}).status, 2);
    // A path that does not exist reaches check(), whose UsageError becomes status 2.
    EXPECT_EQ(runTool({(tree.base() / "missing").string()}).status, 2);
    // Classes/ without its FLOORS.
    const auto run = runTool({tree.root().string()});
    EXPECT_EQ(run.status, 2);
    // Looks only for the fixed part of the message, as the rest is the temporary path, which
    // differs from run to run.
    EXPECT_NE(run.err.find("cannot read the floor file"), std::string::npos) << run.err;
}

// Tries the project's own floor file against a tiny tree. It relies on that file listing both
// master and scene, with master on the lower floor.
TEST(FloorCheckRealFloors, reportsAnIncludeUpFromALowFloor) {
    const char* testsDir = std::getenv("TV2_TEST_SOURCE_DIR");
    if (!testsDir) GTEST_SKIP() << "TV2_TEST_SOURCE_DIR is not set";
    // FLOORS is looked for in the Classes/ directory next to the tests directory.
    const fs::path realFloors = fs::path(testsDir).parent_path() / "Classes" / "FLOORS";
    if (!fs::exists(realFloors)) GTEST_SKIP() << "no " << realFloors << " yet";

    TempTree tree;
    // Works on a copy inside the temporary tree, so the default floor file is picked up and the
    // findings carry the "Classes/" prefix.
    fs::copy_file(realFloors, tree.root() / "FLOORS");
    tree.writeClasses("scene/GameScene.h", "#pragma once\n");
    tree.writeClasses("master/Bad.cpp", "// master sits below scene.\n#include \"scene/GameScene.h\"\n");
    const auto report = floorcheck::check(tree.root());

    int found = 0;
    for (const auto& f : report.findings) {
        // The real allow lines are stale in this small tree; nothing else may be wrong with the file.
        EXPECT_NE(f.kind, Kind::Malformed) << f.text;
        EXPECT_NE(f.kind, Kind::Duplicate) << f.text;
        EXPECT_NE(f.kind, Kind::MissingReason) << f.text;
        // Would fail if the real file stopped listing master or scene, the two directories this
        // tree fills.
        EXPECT_NE(f.kind, Kind::NoFloor) << f.text;
        if (f.file == "Classes/master/Bad.cpp") {
            ++found;
            EXPECT_EQ(f.kind, Kind::Up);
            EXPECT_EQ(f.line, 2);
            // rfind with position 0 returns 0 only when the text starts with this prefix. The
            // prefix stops before the floor number, so adding or removing floors in the real file
            // does not break the test.
            EXPECT_EQ(f.text.rfind("Classes/master/Bad.cpp:2: includes \"scene/GameScene.h\" (scene, floor ", 0), 0u)
                << f.text;
        }
    }
    // Guards against the loop passing because no finding for Bad.cpp came up, and against the
    // include being reported twice.
    EXPECT_EQ(found, 1);
}

}  // namespace
