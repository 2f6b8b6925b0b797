// The owner check over single sources and small trees written for each test.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "RetainCheck.h"

namespace fs = std::filesystem;

namespace {

// One row for either suite below: source is a whole text and expected its reported line numbers,
// counted from 1. The tests compare complete vectors, so a missing, extra, repeated or misordered
// line fails a case.
struct SourceCase {
    const char* name;
    std::string source;
    std::vector<int> expected;  // the lines reported
};

// googletest prints a failing parameter through this operator, so the message shows the case name
// instead of the struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const SourceCase& c) { return out << c.name; }

// Empty, but needed as a type of its own: every TEST_P of a fixture runs over every table
// instantiated for it, so sharing one with the release suite would feed each table to both checks.
class RetainCheckSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(RetainCheckSource, reportsTheLinesThatRetainByHand) {
    EXPECT_EQ(retaincheck::retainLines(GetParam().source), GetParam().expected);
}

// Ref.h's holder, cut down: its own retains are the only ones allowed.
const char* const kRefPtr =
    "template <class T>\n"
    "class RefPtr {\n"
    "public:\n"
    "    RefPtr(T* p) : _p(p) { if (_p) _p->retain(); }\n"
    "    void reset(T* p) { if (p) { p->retain(); } if (_p) _p->release(); _p = p; }\n"
    "private:\n"
    "    T* _p = nullptr;\n"
    "};\n";

const SourceCase kSourceCases[] = {
    {"memberCallsOfEveryForm",
     "void f(Node* n, Node& m) {\n"
     "    n->retain();\n"
     "    m.retain ();\n"
     "    retain();\n"
     "    n->engine::Ref::retain();\n"
     "    n->retain(\n"
     "    );\n"
     "}\n",
     {2, 3, 4, 5, 6}},
    {"aNamedMemberFunctionAndAMacroCount",
     "auto keep = &engine::Ref::retain;\n"
     "#define KEEP(x) (x)->retain()\n",
     {1, 2}},
    {"oneLineIsReportedOnce", "a->retain(); b->retain();\n", {1}},
    {"otherWordsAndReleasesAreNotRetains",
     "void f(Node* n) {\n"
     "    n->autorelease();\n"
     "    n->retainCount();\n"
     "    n->getRetainedChild();\n"
     "    bool retain = true;\n"
     "    unretain();\n"
     "    myretain();\n"
     "}\n",
     {}},
    {"commentsAndLiteralsAreNotRead",
     "// n->retain();\n"
     "/* n->retain();\n"
     "   n->retain(); */ int x = 0;\n"
     "const char* s = \"n->retain();\";\n"
     "const char* t = \"\\\"retain()\";\n"
     "const char* r = R\"x(n->retain();\n"
     "  )\" n->retain();)x\";\n"
     "char q = '\"'; int y = 1'000;\n"
     "n->retain();  // the one real call\n",
     {9}},
    {"aSlashInALiteralOpensNoComment",
     "const char* s = \"/*\"; n->retain();\n"
     "const char* u = \"//\"; m->retain();\n",
     {1, 2}},
    {"theBodyOfRefPtrMayRetain", kRefPtr, {}},
    {"afterRefPtrsBodyTheCheckResumes", std::string(kRefPtr) + "void f(Node* n) { n->retain(); }\n", {9}},
    {"aDeclarationOfRefPtrOpensNoBody",
     "template <class T> class RefPtr;\n"
     "struct Holder { void take(Node* n) { n->retain(); } };\n",
     {2}},
    {"aClassThatUsesRefPtrIsNoRefPtr",
     "class Owner : public Base {\n"
     "    engine::RefPtr<Node> _held;\n"
     "    void keep(Node* n) { n->retain(); }\n"
     "};\n",
     {3}},
    {"theIdiomItselfIsClean",
     "engine::RefPtr<Node> held(node);\n"
     "auto fresh = engine::adoptRef(new Node());\n"
     "list->addObject(engine::RefPtr<Node>(node).detach());\n",
     {}},
};

// The row's name becomes the test's suffix in place of an index. googletest wants these suffixes
// unique and free of spaces and punctuation, hence the run-together names.
INSTANTIATE_TEST_SUITE_P(Cases, RetainCheckSource, ::testing::ValuesIn(kSourceCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

class ReleaseCheckSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ReleaseCheckSource, reportsTheLinesThatReleaseByHand) {
    EXPECT_EQ(retaincheck::releaseLines(GetParam().source), GetParam().expected);
}

// The release rules are narrower than the retain ones: m.retain () with a dot is reported, while
// p.release() with a dot is not, since a unique_ptr has a release of its own. A bare release();
// counts as a call, but the same word after a return type, as in void Draw::release(), is a
// declaration or definition and does not.
const SourceCase kReleaseCases[] = {
    {"aHandOverAndEveryCallForm",
     "void List::add(Item* item) {\n"
     "    _items.pushBack(item);\n"
     "    item->release();\n"
     "    release();\n"
     "    item->engine::Ref::release();\n"
     "}\n",
     {3, 4, 5}},
    {"uniquePtrsReleaseAndOtherWordsAreNot",
     "void f(std::unique_ptr<int>& p, Node* n) {\n"
     "    int* raw = p.release();\n"
     "    n->autorelease();\n"
     "    n->releaseAll();\n"
     "    BattlePlusDraw::shared()->release();\n"
     "}\n"
     "struct Draw { void release(); };\n"
     "void Draw::release() {\n"
     "    bool release = false;\n"
     "    // n->release();\n"
     "}\n",
     {}},
    {"theBodyOfRefPtrMayRelease", kRefPtr, {}},
    {"theIdiomReleasesNothingByHand",
     "auto item = engine::adoptRef(new Item());\n"
     "_items.pushBack(item.get());\n",
     {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseCheckSource, ::testing::ValuesIn(kReleaseCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return std::string(info.param.name); });

// A throwaway Classes/ below the test's own temporary directory.
class TempTree {
public:
    // Construct it inside a running test only: current_test_info() is null elsewhere, and the
    // directory name is built from it.
    TempTree() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("retaincheck_") + info->test_suite_name() + "_" + info->name();
        // Names of parameterised tests contain '/', which would otherwise add directory levels.
        // The cast matters because isalnum is undefined for negative char values.
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        // Suites may run in parallel processes: the name alone is not enough.
        name += "_" + std::to_string(std::random_device{}());
        base_ = fs::path(::testing::TempDir()) / name;
        // The last component shows up in the results: findings are printed relative to the root
        // with its own name in front, as in "Classes/battle/Item.cpp".
        root_ = base_ / "Classes";
        fs::create_directories(root_);
    }
    // Removes base_, and root_ with it. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    ~TempTree() {
        std::error_code ec;
        fs::remove_all(base_, ec);
    }
    // A copy would delete the same directory a second time, possibly while the other object still
    // uses it.
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    // Creates the subdirectories of rel first, as ofstream makes none. Binary mode keeps the line
    // breaks as given, and the temporary stream closes at the end of its statement, so the text is
    // on disk before a check reads it.
    void write(const std::string& rel, const std::string& text) const {
        const fs::path path = root_ / rel;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // Lets a test name a path beside the root, such as one that does not exist.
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

// Runs the tool in this process with string streams for its output, so a test can compare the
// status and both texts exactly.
CommandLineRun runTool(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = retaincheck::runCommandLine(args, out, err);
    return {status, out.str(), err.str()};
}

TEST(RetainCheckTree, findingsNameFileLineAndCodeInPathOrder) {
    // quest is written before battle, yet battle must be reported first: the order comes from the
    // paths, not from creation.
    TempTree tree;
    tree.write("quest/Scroll.cpp", "#include \"quest/Scroll.h\"\n\nvoid Scroll::keep() {\n    _mark->retain();\n}\n");
    tree.write("battle/Item.cpp", "void Item::exit() {\n\tretain();\n\tautorelease();\n}\n");
    tree.write("battle/Item.h", "#pragma once\n// A retain() by hand is not allowed here.\n");
    tree.write("notes.txt", "x->retain();\n");
    const auto report = retaincheck::check(tree.root());
    // Item.h counts as a source although its only retain() sits in a comment; notes.txt is neither
    // counted nor searched, so its call yields no finding.
    EXPECT_EQ(report.sources, 3);
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].file, "Classes/battle/Item.cpp");
    EXPECT_EQ(report.findings[0].line, 2);
    // The quoted code has lost its leading tab, and autorelease() on the next line adds no
    // finding.
    EXPECT_EQ(report.findings[0].text, "Classes/battle/Item.cpp:2: retain() outside RefPtr (hold an engine::RefPtr): retain();");
    EXPECT_EQ(report.findings[1].text,
              "Classes/quest/Scroll.cpp:4: retain() outside RefPtr (hold an engine::RefPtr): _mark->retain();");
}

TEST(RetainCheckTree, aReleaseByHandIsReportedInLineOrderBesideRetains) {
    TempTree tree;
    tree.write("player/List.cpp",
               "void List::add(Item* item) {\n    _items.pushBack(item);\n    item->release();\n}\n"
               "void List::keep(Item* item) { item->retain(); }\n");
    const auto report = retaincheck::check(tree.root());
    ASSERT_EQ(report.findings.size(), 2u);
    EXPECT_EQ(report.findings[0].text,
              "Classes/player/List.cpp:3: release() outside RefPtr (take the reference over with engine::adoptRef): "
              "item->release();");
    EXPECT_EQ(report.findings[1].line, 5);
}

TEST(RetainCheckCommandLine, cleanTreeExitsZero) {
    TempTree tree;
    tree.write("ui/Owner.cpp", "engine::RefPtr<Node> held(node);\n");
    const auto run = runTool({tree.root().string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "retaincheck: clean (1 sources)\n");
}

TEST(RetainCheckCommandLine, findingsOfEveryDirectoryPrintOneLineEachAndExitOne) {
    TempTree tree;
    tree.write("a/A.cpp", "n->retain();\n");
    tree.write("b/B.h", "inline void f(Node* n) { n->retain(); }\n");
    // The second argument ends in a slash, for which path::filename() is empty; the shown name
    // must still be "b". Both directories share one closing total.
    const auto run = runTool({(tree.root() / "a").string(), (tree.root() / "b").string() + "/"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "a/A.cpp:1: retain() outside RefPtr (hold an engine::RefPtr): n->retain();\n"
              "b/B.h:1: retain() outside RefPtr (hold an engine::RefPtr): inline void f(Node* n) { n->retain(); }\n"
              "retaincheck: 2 retain() or release() outside RefPtr (2 sources)\n");
}

TEST(RetainCheckCommandLine, usageErrorsExitTwo) {
    TempTree tree;
    EXPECT_EQ(runTool({}).status, 2);
    // The first directory is valid, so this shows that one bad argument is enough to turn the
    // whole run into status 2.
    const auto run = runTool({tree.root().string(), (tree.base() / "missing").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("not a directory"), std::string::npos) << run.err;
}

}  // namespace
