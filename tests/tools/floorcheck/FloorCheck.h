// The floor include check: the directories of Classes/ stand in floors (listed
// bottom up in Classes/FLOORS), and a file includes game headers only from its
// own directory entry or from lower floors.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace floorcheck {

enum class Kind {
    Up,             // includes a header of a higher floor
    Sideways,       // includes a header of another directory of the same floor
    NoFloor,        // a source, or a directory of sources, that no floor lists
    StaleAllow,     // an allow line that silences nothing
    MissingReason,  // an allow line without its reason
    Duplicate,      // a directory or an allow pair listed twice
    Malformed,      // a line of the floor file that does not parse
};

struct Finding {
    Kind kind;
    std::string file;  // as shown: "Classes/x/y.cpp", or the floor file
    int line = 0;      // 1-based; 0 when the finding names no line
    std::string text;  // the whole line as printed
};

struct Report {
    std::vector<Finding> findings;
    int sources = 0;   // .h/.cpp/.inl files scanned
    int includes = 0;  // quoted includes that resolved to a game file
    int allowed = 0;   // crossings silenced by allow lines
    bool clean() const { return findings.empty(); }
    int violations() const;  // Up and Sideways
    int errors() const;      // every other kind
};

// The check cannot run at all: no such directory, no readable floor file.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Checks every source below classesRoot; the floor file defaults to
// <classesRoot>/FLOORS. Throws UsageError.
Report check(const std::filesystem::path& classesRoot, const std::filesystem::path& floorFile = {});

std::string summary(const Report& report);

// The command line: floorcheck CLASSES_DIR [FLOOR_FILE]. Returns the exit
// status: 0 clean, 1 findings, 2 usage.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace floorcheck
