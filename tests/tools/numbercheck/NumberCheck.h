// The text number check: game code turns text into integers through the one
// reader, Classes/common/TextNumbers (text_numbers::readInt and its kin),
// never by the C library's own conversions: atoi on a value out of range is
// undefined, and a malformed field reads 0 without a word, differently from
// one caller to the next.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace numbercheck {

// The reader itself, below the root the check is given: the one place the
// conversions are allowed.
inline constexpr const char* kReader = "common/TextNumbers.cpp";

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

// The 1-based lines of one source that name a C or C++ library conversion of
// text to an integer (atoi, strtol, std::stoi, std::from_chars and their
// kin): through "std::" or "::", or called unqualified. A member ("x.stoi(",
// "p->atoi("), another namespace's function of the same name ("_drv::stoi")
// and a declaration ("int stoi(") are not; comments and literals are not read.
std::vector<int> conversionLines(const std::string& source);

// Checks every source below root except the reader. Throws UsageError.
Report check(const std::filesystem::path& root);

std::string summary(const Report& report);

// The command line: numbercheck DIR... Returns the exit status: 0 clean,
// 1 findings, 2 usage.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace numbercheck
