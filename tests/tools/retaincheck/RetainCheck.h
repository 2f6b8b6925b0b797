// The owner check: game code holds a counted object through engine::RefPtr
// (adoptRef takes over a creator's reference, detach hands one over), never
// by a retain() of its own that some release() elsewhere must match, nor by
// a release() that ends a hand-over adoptRef would say in one place.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace retaincheck {

struct Finding {
    std::string file;  // as shown: "Classes/x/y.cpp"
    int line = 0;      // 1-based
    std::string text;  // the whole line as printed
};

struct Report {
    std::vector<Finding> findings;
    int sources = 0;  // .h/.cpp/.inl files scanned
    bool clean() const { return findings.empty(); }
};

// The check cannot run at all: no such directory.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The source with its comments and the insides of its string and character
// literals blanked, line breaks kept: only code is left to read. The text
// number check reads through it too.
std::string codeOnly(const std::string& source);

// The 1-based lines of one source that call retain() (or name it through
// "::") outside the body of a class named RefPtr; comments and literals
// are not read.
std::vector<int> retainLines(const std::string& source);

// The lines that call release() (through "->", "::" or unqualified, not
// through ".", which is std::unique_ptr's, nor on a "shared()" singleton,
// whose own release() clears it) outside RefPtr's body: a hand-over of a
// creator's reference that adoptRef says in one place.
std::vector<int> releaseLines(const std::string& source);

// The files a check of the tree reads: root made absolute, its own name as
// the findings show it ("Classes"), and every regular file below it that keep
// accepts, relative to root in path order. The number and size checks walk
// through it too.
struct SourceTree {
    std::filesystem::path root;
    std::string name;
    std::vector<std::string> files;
};

// Nothing when root is no directory.
std::optional<SourceTree> listTree(const std::filesystem::path& root, bool (*keep)(const std::filesystem::path&));

// Checks every source below root. Throws UsageError.
Report check(const std::filesystem::path& root);

std::string summary(const Report& report);

// The command line: retaincheck DIR... Returns the exit status: 0 clean,
// 1 findings, 2 usage.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace retaincheck
