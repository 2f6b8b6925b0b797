// The size check: no source of the product (the game, the platform, the
// effects engine, the host and its support) runs past 1,200 lines. A file
// that grows past it is split along its own seams before it lands; the
// check names each one that did not.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace sizecheck {

inline constexpr int kMaxLines = 1200;

struct Finding {
    std::string file;  // as shown: "Classes/x/y.cpp"
    int lines = 0;
    std::string text;  // the whole line as printed
};

struct Report {
    std::vector<Finding> findings;
    int sources = 0;  // source files measured
    bool clean() const { return findings.empty(); }
};

// The check cannot run at all: no such directory, or a limit that is no
// positive number.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The lines of a text as an editor shows them: a last line without its line
// break counts too; an empty text has none.
int lineCount(const std::string& text);

// Whether a path names a source: .h, .hpp, .c, .cc, .cpp, .inl, .m or .mm.
bool isSource(const std::filesystem::path& path);

// Measures every source below root, in path order. Throws UsageError.
Report check(const std::filesystem::path& root, int maxLines = kMaxLines);

std::string summary(const Report& report, int maxLines = kMaxLines);

// The command line: sizecheck [--max N] DIR... Returns the exit status: 0
// every source within the limit, 1 findings, 2 usage.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace sizecheck
