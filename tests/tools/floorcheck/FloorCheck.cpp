/*
 * Reads the floor file into numbered directory entries and allow pairs, then walks the sources and
 * judges each quoted include by the entries its two ends belong to. Problems are collected as
 * findings instead of stopping the run; only a missing directory or an unreadable floor file
 * throws. The report keeps a fixed order: faults of the floor file, sources on no floor, includes
 * going up or sideways, stale allows. Stale allows have to come last, because scanning the
 * includes is what marks an allow as used. Paths are compared as text relative to the root, so
 * both the floor file's names and the resolved includes are brought to one form first.
 */
#include "FloorCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <utility>

namespace fs = std::filesystem;

namespace floorcheck {

namespace {

// Keyed by directory in Floors. Two directories on one floor line share the number but stay
// separate entries, which is how a sideways include is told from one within a directory.
struct DirEntry {
    int floor = 0;  // 1-based, bottom up
    int line = 0;
};

// One permitted crossing, by including file and resolved target. The used mark is set while
// check() scans the includes.
struct Allow {
    std::string from;
    std::string to;
    int line = 0;
    bool used = false;
};

struct Floors {
    std::map<std::string, DirEntry> dirs;
    std::vector<Allow> allows;
    std::vector<Finding> findings;  // what is wrong with the floor file itself
};

// For text of spaces only, b lands at the end and e at the beginning, so the b < e test yields an
// empty string instead of an inverted range. The unsigned char parameter keeps bytes above 127
// valid for isspace.
std::string trim(const std::string& s) {
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto b = std::find_if(s.begin(), s.end(), notSpace);
    const auto e = std::find_if(s.rbegin(), s.rend(), notSpace).base();
    return b < e ? std::string(b, e) : std::string();
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// ok tells only whether the file opened; the text is empty when it did not. Binary mode leaves the
// bytes as they are on disk.
std::string readFile(const fs::path& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    *ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A path relative to Classes/ as written in the floor file: no '.', '..',
// empty part or leading '/', so that it compares equal to what the scan finds.
bool cleanRelative(std::string path, std::string* out) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Trailing slashes are gone by now, so "high/" has become "high". A lone "/" keeps its one
    // character and is refused here.
    if (path.empty() || path.front() == '/') return false;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        // Splitting "a//b" gives "a", "" and "b", so a doubled slash shows up as an empty part.
        if (part.empty() || part == "." || part == "..") return false;
    }
    *out = path;
    return true;
}

// Parses line by line and goes on after an error, so one run reports all the bad lines. A floor's
// number is its position among the floor lines, counted from 1 at the top of the file.
Floors readFloors(const std::string& text, const std::string& shownName) {
    Floors floors;
    std::map<std::pair<std::string, std::string>, int> allowLines;
    const auto add = [&](Kind kind, int line, const std::string& what) {
        floors.findings.push_back({kind, shownName, line, shownName + ":" + std::to_string(line) + ": " + what});
    };
    std::istringstream in(text);
    int lineNo = 0;
    int floor = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        const auto hash = raw.find('#');
        // Without a '#', hash is npos and substr takes the whole line.
        const std::string code = trim(raw.substr(0, hash));
        const std::string comment = hash == std::string::npos ? std::string() : trim(raw.substr(hash + 1));
        if (code.empty()) continue;
        const auto w = words(code);
        if (w[0] == "floor") {
            // Counted before the line is checked, so a floor line that names no directory still
            // takes a number and the floors after it keep theirs.
            ++floor;
            if (w.size() < 2) {
                add(Kind::Malformed, lineNo, "malformed line: a floor names no directory");
                continue;
            }
            for (size_t i = 1; i < w.size(); ++i) {
                std::string dir;
                if (!cleanRelative(w[i], &dir)) {
                    add(Kind::Malformed, lineNo, "malformed line: \"" + w[i] + "\" is not a directory below Classes/");
                    continue;
                }
                const auto [it, fresh] = floors.dirs.emplace(dir, DirEntry{floor, lineNo});
                if (!fresh) {
                    add(Kind::Duplicate, lineNo,
                        "directory \"" + dir + "\" is listed twice (first on line " + std::to_string(it->second.line) + ")");
                }
            }
        } else if (w[0] == "allow") {
            Allow allow;
            allow.line = lineNo;
            // The cleanRelative calls also fill in both ends of the allow. The arrow must stand as
            // a word of its own, and a path cannot contain spaces.
            if (w.size() != 4 || w[2] != "->" || !cleanRelative(w[1], &allow.from) || !cleanRelative(w[3], &allow.to)) {
                add(Kind::Malformed, lineNo, "malformed line: expected \"allow FILE -> INCLUDED-FILE  # reason\"");
                continue;
            }
            // A repeated pair is reported and dropped; if it were kept, only one of the two could
            // be marked as used and the other would be called stale as well.
            const auto [it, fresh] = allowLines.emplace(std::make_pair(allow.from, allow.to), lineNo);
            if (!fresh) {
                add(Kind::Duplicate, lineNo,
                    "allow " + allow.from + " -> " + allow.to + " is listed twice (first on line " +
                        std::to_string(it->second) + ")");
                continue;
            }
            // Kept even without a reason, so the one error is the missing reason.
            if (comment.empty()) add(Kind::MissingReason, lineNo, "allow line without a reason (add \"# why\")");
            floors.allows.push_back(allow);
        } else {
            add(Kind::Malformed, lineNo, "malformed line: \"" + w[0] + "\" is neither floor nor allow");
        }
    }
    return floors;
}

// The directory entry a path belongs to: the longest listed prefix, by whole parts.
const std::pair<const std::string, DirEntry>* entryOf(const Floors& floors, const std::string& file) {
    std::string dir = file;
    // For "high/view/View.h" this tries "high/view", then "high". Cutting at slashes keeps
    // "lowish/A.h" from matching "low", and a file directly in Classes/ has no slash and so no
    // entry.
    for (auto slash = dir.rfind('/'); slash != std::string::npos; slash = dir.rfind('/')) {
        dir.resize(slash);
        const auto it = floors.dirs.find(dir);
        // The pointer goes into the map itself, so callers can compare two results by address to
        // see whether they are the same entry.
        if (it != floors.dirs.end()) return &*it;
    }
    return nullptr;
}

bool isSource(const fs::path& path) {
    const auto ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inl";
}

// Blanks comments, keeping line breaks, so a commented-out include is not
// read. Literals end at the line's end at the latest, so a misread quote
// spoils one line only.
std::string blankComments(const std::string& s) {
    enum class State { Code, LineComment, BlockComment, String, Char };
    // Same length as the input: characters are overwritten, not removed, so line numbers still fit
    // the source. String contents stay, since an include's path is itself in quotes.
    std::string out = s;
    State state = State::Code;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        switch (state) {
        case State::Code:
            if (c == '/' && next == '/') {
                state = State::LineComment;
                out[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = State::BlockComment;
                out[i] = out[i + 1] = ' ';
                ++i;
            } else if (c == '"') {
                state = State::String;
            } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
                // After a letter or digit it is a digit separator or a prefix.
                state = State::Char;
            }
            break;
        case State::LineComment:
            if (c == '\n') state = State::Code;
            else out[i] = ' ';
            break;
        case State::BlockComment:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = State::Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case State::String:
        case State::Char:
            // An escaped quote must not end the literal. A backslash before a line break is not
            // skipped over, so the break is still seen and closes the literal.
            if (c == '\\' && next != '\n') ++i;
            else if (c == '\n' || c == (state == State::String ? '"' : '\'')) state = State::Code;
            break;
        }
    }
    return out;
}

struct Include {
    int line;
    std::string text;
};

// Conditions such as #if are not evaluated: an include counts whichever branch it stands in.
std::vector<Include> quotedIncludes(const std::string& source) {
    std::vector<Include> found;
    std::istringstream in(blankComments(source));
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        size_t i = 0;
        const auto skipSpace = [&] {
            while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        };
        skipSpace();
        if (i >= line.size() || line[i] != '#') continue;
        ++i;
        skipSpace();
        // compare accepts i equal to the line's length, so a lone '#' simply fails to match.
        if (line.compare(i, 7, "include") != 0) continue;
        i += 7;
        skipSpace();
        // Angle-bracket includes drop out here, and so does include_next, whose next character is
        // '_'.
        if (i >= line.size() || line[i] != '"') continue;
        const auto close = line.find('"', i + 1);
        if (close == std::string::npos) continue;
        found.push_back({lineNo, line.substr(i + 1, close - i - 1)});
    }
    return found;
}

// The include as a path relative to Classes/, or empty when it names no file
// there (an engine or platform header).
std::string resolve(const fs::path& root, const std::string& fromFile, const std::string& text) {
    const fs::path written(text);
    if (text.empty() || written.is_absolute()) return {};
    // The including file's directory is tried first, then Classes/ itself. From low/sub/Sub.cpp,
    // "high/High.h" is looked for as low/sub/high/High.h and then as high/High.h; the first that
    // exists wins.
    for (const fs::path& base : {fs::path(fromFile).parent_path(), fs::path()}) {
        // Folding the dots turns "mid1/../high/High.h" into "high/High.h", the form in which floor
        // entries and allow pairs are written.
        const fs::path rel = (base / written).lexically_normal();
        const std::string s = rel.generic_string();
        // A leading ".." means the path climbs out of Classes/.
        if (s.empty() || s == "." || s.rfind("..", 0) == 0) continue;
        std::error_code ec;
        // With an error_code a missing file is just false, not an exception.
        if (fs::is_regular_file(root / rel, ec)) return s;
    }
    return {};
}

// A floor file below the root is shown as "Classes/FLOORS", like the sources; one elsewhere is
// shown as the caller gave it.
std::string displayFloorFile(const fs::path& root, const std::string& rootName, const fs::path& floorFile) {
    const fs::path rel = fs::absolute(floorFile).lexically_normal().lexically_relative(root);
    const std::string s = rel.generic_string();
    if (!s.empty() && s.rfind("..", 0) != 0) return rootName + "/" + s;
    return floorFile.generic_string();
}

}  // namespace

int Report::violations() const {
    return static_cast<int>(std::count_if(findings.begin(), findings.end(), [](const Finding& f) {
        return f.kind == Kind::Up || f.kind == Kind::Sideways;
    }));
}

// Taken as the remainder, so the two counts add up to the number of findings and a new Kind is an
// error unless violations() names it.
int Report::errors() const {
    return static_cast<int>(findings.size()) - violations();
}

Report check(const fs::path& classesRoot, const fs::path& floorFileArg) {
    fs::path root = fs::absolute(classesRoot).lexically_normal();
    // "x/Classes/" normalises to a path ending in a slash, which has no filename; without this
    // step rootName would be empty and findings would start with "/".
    if (!root.has_filename()) root = root.parent_path();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) throw UsageError("not a directory: " + classesRoot.string());
    const std::string rootName = root.filename().string();

    const fs::path floorFile = floorFileArg.empty() ? root / "FLOORS" : floorFileArg;
    bool readable = false;
    const std::string floorText = readFile(floorFile, &readable);
    // Opening a directory as a file can succeed on some platforms, so a readable stream alone does
    // not prove this is a floor file.
    if (!readable || fs::is_directory(floorFile, ec)) throw UsageError("cannot read the floor file " + floorFile.string());
    const std::string floorShown = displayFloorFile(root, rootName, floorFile);
    Floors floors = readFloors(floorText, floorShown);

    Report report;
    report.findings = floors.findings;

    std::vector<std::string> sources;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_regular_file() && isSource(it->path())) {
            sources.push_back(it->path().lexically_relative(root).generic_string());
        }
    }
    // Directory iteration has no set order; sorting makes the findings come out the same on each
    // run.
    std::sort(sources.begin(), sources.end());
    report.sources = static_cast<int>(sources.size());

    // Sources on no floor, one finding per file at the top and per directory below it.
    std::map<std::string, std::vector<std::string>> strayDirs;
    for (const auto& file : sources) {
        if (entryOf(floors, file)) continue;
        const auto slash = file.rfind('/');
        if (slash == std::string::npos) {
            const std::string shown = rootName + "/" + file;
            report.findings.push_back({Kind::NoFloor, shown, 0, shown + ": not on any floor"});
        } else {
            // Grouped by the directory that directly holds the file, so "a/b/x.h" is reported
            // under "a/b", not under "a".
            strayDirs[file.substr(0, slash)].push_back(file);
        }
    }
    for (const auto& [dir, files] : strayDirs) {
        std::string names;
        // At most three names are shown; a fourth file turns the list into "a, b, c, ...".
        for (size_t i = 0; i < files.size() && i < 3; ++i) names += (i ? ", " : "") + files[i];
        if (files.size() > 3) names += ", ...";
        const std::string shown = rootName + "/" + dir;
        report.findings.push_back({Kind::NoFloor, shown, 0,
                                   shown + ": directory with " + std::to_string(files.size()) +
                                       " source(s) on no floor (" + names + ")"});
    }

    // Holds pointers into floors.allows, so that vector must not grow or shrink from here on.
    std::map<std::pair<std::string, std::string>, Allow*> allowByPair;
    for (auto& allow : floors.allows) allowByPair[{allow.from, allow.to}] = &allow;

    for (const auto& file : sources) {
        bool sourceRead = false;
        const std::string text = readFile(root / file, &sourceRead);
        const auto* own = entryOf(floors, file);
        for (const auto& include : quotedIncludes(text)) {
            const std::string target = resolve(root, file, include.text);
            if (target.empty()) continue;
            // Counted before the floors are compared, so includes to or from a file on no floor
            // are in the total too.
            ++report.includes;
            const auto* theirs = entryOf(floors, target);
            // Either end on no floor is reported as such already.
            if (!own || !theirs || own == theirs || theirs->second.floor < own->second.floor) continue;
            // Looked up only for real crossings, so an allow for an include that goes down is
            // never marked and ends as stale.
            const auto allow = allowByPair.find({file, target});
            if (allow != allowByPair.end()) {
                allow->second->used = true;
                ++report.allowed;
                continue;
            }
            const bool up = theirs->second.floor > own->second.floor;
            const std::string shown = rootName + "/" + file;
            std::ostringstream line;
            line << shown << ":" << include.line << ": includes \"" << include.text << "\" (" << theirs->first
                 << ", floor " << theirs->second.floor << ") from " << own->first << " (floor "
                 << own->second.floor << "): " << (up ? "up" : "sideways");
            report.findings.push_back({up ? Kind::Up : Kind::Sideways, shown, include.line, line.str()});
        }
    }

    for (const auto& allow : floors.allows) {
        if (allow.used) continue;
        report.findings.push_back({Kind::StaleAllow, floorShown, allow.line,
                                   floorShown + ":" + std::to_string(allow.line) + ": stale allow: " + allow.from +
                                       " -> " + allow.to + " silences nothing"});
    }
    return report;
}

std::string summary(const Report& report) {
    std::ostringstream out;
    out << "floorcheck: ";
    if (report.clean()) {
        out << "clean";
    } else {
        out << report.violations() << " violation(s), " << report.errors() << " error(s)";
    }
    out << " (" << report.sources << " sources, " << report.includes << " game includes, " << report.allowed
        << " allowed)";
    return out.str();
}

// args leaves out the program name. Findings and the summary go to out, usage trouble to err, so
// the two can be told apart.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty() || args.size() > 2) {
        err << "usage: floorcheck CLASSES_DIR [FLOOR_FILE]\n";
        return 2;
    }
    try {
        // An empty path makes check() fall back to FLOORS in the given directory.
        const Report report = check(args[0], args.size() > 1 ? fs::path(args[1]) : fs::path());
        for (const auto& finding : report.findings) out << finding.text << "\n";
        out << summary(report) << "\n";
        return report.clean() ? 0 : 1;
    } catch (const UsageError& e) {
        err << "floorcheck: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace floorcheck
