/*
 * Reports the retain() and release() calls that stand outside a class named RefPtr, and supplies
 * the source blanking and directory walk that the number check uses too. For each directory,
 * runCommandLine calls check, which lists the files with listTree and scans each one twice through
 * countingLines, once per member name. countingLines reads only the output of codeOnly, whose
 * characters stay at their original positions. Line numbers found there are therefore valid in the
 * original text, from which check quotes the offending line.
 */
#include "RetainCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>

namespace fs = std::filesystem;

namespace retaincheck {

namespace {

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isSource(const fs::path& path) {
    const auto ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inl";
}

// Where a raw string's opening quote follows its prefix (R, u8R, LR, uR, UR).
bool opensRawString(const std::string& s, size_t quote) {
    // An R before the quote is not enough, since a longer name may end in one. The loop walks back
    // to the start of the word and the prefix is what precedes the R: for u8R"( it is "u8" and
    // accepted, while for nameR" it is "name" and the quote opens a plain literal.
    if (quote == 0 || s[quote - 1] != 'R') return false;
    size_t start = quote - 1;
    while (start > 0 && isIdent(s[start - 1])) --start;
    const std::string prefix = s.substr(start, quote - 1 - start);
    return prefix.empty() || prefix == "u8" || prefix == "L" || prefix == "u" || prefix == "U";
}

}  // namespace

// Plain literals end at the line's end at the latest, so a misread quote
// spoils one line only.
std::string codeOnly(const std::string& s) {
    enum class State { Code, LineComment, BlockComment, String, Char };
    // Starting from a copy and overwriting single characters keeps the length, so an index or line
    // number means the same in out and in s.
    std::string out = s;
    const auto blank = [&](size_t i) {
        // Line breaks survive even inside block comments and raw strings; callers count them to
        // number the lines.
        if (out[i] != '\n') out[i] = ' ';
    };
    State state = State::Code;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        switch (state) {
        case State::Code:
            if (c == '/' && next == '/') {
                state = State::LineComment;
                blank(i);
            } else if (c == '/' && next == '*') {
                state = State::BlockComment;
                blank(i);
                blank(++i);
            } else if (c == '"' && opensRawString(s, i)) {
                // Takes the delimiter from between the quote and the parenthesis and looks for its
                // closing counterpart. In R"x(ab)x" open - i is 2, the text searched for is )x"
                // and end is close + 3, one past the closing quote. With no such closing text the
                // literal runs to the end of the source.
                const size_t open = s.find('(', i + 1);
                const size_t close = open == std::string::npos
                                         ? std::string::npos
                                         : s.find(")" + s.substr(i + 1, open - i - 1) + "\"", open);
                const size_t end = close == std::string::npos ? s.size() : close + (open - i) + 1;
                // Stops before the last character, so the closing quote stays in the output as the
                // opening one does. Escapes have no meaning in a raw string, which is why it is
                // handled here and not in the String state.
                for (size_t k = i + 1; k + 1 < end; ++k) blank(k);
                i = end - 1;
            } else if (c == '"') {
                state = State::String;
            } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1])))) {
                // After a letter or digit it is a digit separator or a prefix.
                state = State::Char;
            }
            break;
        case State::LineComment:
            // The line break itself is not blanked and returns the scan to code.
            if (c == '\n') state = State::Code;
            else blank(i);
            break;
        case State::BlockComment:
            if (c == '*' && next == '/') {
                blank(i);
                blank(++i);
                state = State::Code;
            } else {
                blank(i);
            }
            break;
        case State::String:
        case State::Char:
            // An escaped character is consumed together with its backslash, so \" does not end the
            // string. A backslash before a line break is left out of this, and the break then ends
            // the literal.
            if (c == '\\' && next != '\n') {
                blank(i);
                blank(++i);
            } else if (c == '\n' || c == (state == State::String ? '"' : '\'')) {
                state = State::Code;
            } else {
                blank(i);
            }
            break;
        }
    }
    return out;
}

namespace {

// "shared()->release()": a singleton's own clearing, which counts nothing.
bool onSingleton(const std::string& s, size_t at) {
    // The text must stand directly before the name, without blanks between.
    static const std::string kShared = "shared()->";
    return at >= kShared.size() && s.compare(at - kShared.size(), kShared.size(), kShared) == 0;
}

// "void name(" or "void Class::name(": a declaration or a definition of a
// member of that name, not a call.
bool declared(const std::string& s, size_t at) {
    // Walks backward over the qualifier, then blanks, then one word. For "void Foo::release(" at
    // is 10; k moves to 5 past "Foo::", then to 4 past the blank, and start reaches 0, leaving the
    // four letters "void". Another return type is not recognised.
    size_t k = at;
    while (k > 0 && (isIdent(s[k - 1]) || s[k - 1] == ':')) --k;
    while (k > 0 && std::isspace(static_cast<unsigned char>(s[k - 1]))) --k;
    size_t start = k;
    while (start > 0 && isIdent(s[start - 1])) --start;
    return s.compare(start, k - start, "void") == 0 && k - start == 4;
}

// The lines that call the counting member `name` outside RefPtr's body. A
// release through "." is left alone: that is std::unique_ptr's, and counted
// objects are held by pointer.
std::vector<int> countingLines(const std::string& source, const std::string& name) {
    // Makes one pass that tracks the line, the brace depth and whether the position is inside
    // RefPtr's body. The exceptions for "." and for singletons apply only when name is "release".
    const std::string s = codeOnly(source);
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    int refPtrBody = 0;        // the brace depth inside RefPtr's body; 0 outside
    bool refPtrNext = false;   // "class RefPtr" seen, its body (or ';') not yet
    std::string previous;      // the token before, when it was a word
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) continue;
        if (isIdent(c)) {
            size_t end = i;
            while (end < s.size() && isIdent(s[end])) ++end;
            const std::string word = s.substr(i, end - i);
            // Only the word directly after "class" or "struct" counts, so a use such as
            // "engine::RefPtr<T> p" does not arm the flag.
            if (word == "RefPtr" && (previous == "class" || previous == "struct")) refPtrNext = true;
            if (word == name) {
                size_t after = end;
                while (after < s.size() && std::isspace(static_cast<unsigned char>(s[after]))) ++after;
                const bool called = after < s.size() && s[after] == '(';
                // A qualified name counts even without a call, so passing "&Node::retain" as a
                // member pointer is found too.
                const bool qualified = i >= 2 && s[i - 1] == ':' && s[i - 2] == ':';
                const bool throughDot = name == "release" && i >= 1 && s[i - 1] == '.';
                if ((called || qualified) && !throughDot && !(name == "release" && onSingleton(s, i)) &&
                    !(called && declared(s, i)) &&
                    refPtrBody == 0 && (lines.empty() || lines.back() != line))
                    lines.push_back(line);
            }
            previous = word;
            i = end - 1;
            continue;
        }
        // Punctuation breaks the pair, so previous holds a word only when nothing but blanks and
        // line breaks lies between it and the next one.
        previous.clear();
        if (c == '{') {
            ++depth;
            // Depth has already been raised, so it is at least 1 here and 0 stays free to mean
            // outside. Within one namespace RefPtr's body gets depth 2, and braces nested in it
            // leave that value alone.
            if (refPtrNext && refPtrBody == 0) refPtrBody = depth;
            refPtrNext = false;
        } else if (c == '}') {
            // The comparison must come before the decrement: the brace that closes the body is met
            // while depth still equals the value stored at its opening.
            if (depth == refPtrBody) refPtrBody = 0;
            if (depth > 0) --depth;
        } else if (c == ';') {
            // "class RefPtr;" only declares the class, and without this reset the next unrelated
            // brace would be taken for its body.
            refPtrNext = false;
        }
    }
    return lines;
}

}  // namespace

std::vector<int> retainLines(const std::string& source) { return countingLines(source, "retain"); }

std::vector<int> releaseLines(const std::string& source) { return countingLines(source, "release"); }

std::optional<SourceTree> listTree(const fs::path& rootArg, bool (*keep)(const fs::path&)) {
    SourceTree tree;
    tree.root = fs::absolute(rootArg).lexically_normal();
    // A path given as "game/Classes/" ends in an empty filename after normalising. Its parent path
    // is the same directory without the slash, so that name becomes "Classes".
    if (!tree.root.has_filename()) tree.root = tree.root.parent_path();
    std::error_code ec;
    // The error_code form reports a missing path as false instead of throwing, which lets the
    // caller raise its own UsageError.
    if (!fs::is_directory(tree.root, ec)) return std::nullopt;
    tree.name = tree.root.filename().string();
    // Directories that may not be opened are passed over instead of ending the walk with an
    // exception.
    for (auto it = fs::recursive_directory_iterator(tree.root, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        // The stored paths use forward slashes on every platform, so callers can compare them with
        // constants and print them directly.
        if (it->is_regular_file() && keep(it->path()))
            tree.files.push_back(it->path().lexically_relative(tree.root).generic_string());
    }
    // The directory iterator promises no order; sorting makes the findings come out the same on
    // each run.
    std::sort(tree.files.begin(), tree.files.end());
    return tree;
}

Report check(const fs::path& rootArg) {
    const auto tree = listTree(rootArg, isSource);
    if (!tree) throw UsageError("not a directory: " + rootArg.string());
    // These references point into tree, which has to stay alive until the loop is done.
    const fs::path& root = tree->root;
    const std::string& rootName = tree->name;
    const std::vector<std::string>& sources = tree->files;

    Report report;
    report.sources = static_cast<int>(sources.size());
    for (const auto& file : sources) {
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        const std::string shown = rootName + "/" + file;
        // Turns line numbers into findings by reading the original source up to each line and
        // dropping its leading blanks. It is called once for each member name, with the matching
        // message.
        const auto report_lines = [&](const std::vector<int>& found, const char* what) {
            for (int line : found) {
                std::istringstream lines(source);
                std::string code;
                for (int k = 0; k < line && std::getline(lines, code); ++k) {
                }
                const auto first = code.find_first_not_of(" \t");
                code = first == std::string::npos ? std::string() : code.substr(first);
                report.findings.push_back({shown, line, shown + ":" + std::to_string(line) + ": " + what + code});
            }
        };
        // Marks where this file's findings begin, so that the sort below leaves those of earlier
        // files in place.
        const size_t before = report.findings.size();
        report_lines(retainLines(source), "retain() outside RefPtr (hold an engine::RefPtr): ");
        report_lines(releaseLines(source), "release() outside RefPtr (take the reference over with engine::adoptRef): ");
        // Merges the two scans by line: retain() on 3 and 9 with release() on 5 becomes 3, 5, 9.
        // As the sort is stable, a line with both lists its retain() first.
        std::stable_sort(report.findings.begin() + static_cast<std::ptrdiff_t>(before), report.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    return report;
}

std::string summary(const Report& report) {
    std::ostringstream out;
    out << "retaincheck: ";
    if (report.clean()) out << "clean";
    else out << report.findings.size() << " retain() or release() outside RefPtr";
    out << " (" << report.sources << " sources)";
    return out.str();
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: retaincheck DIR...\n";
        return 2;
    }
    try {
        Report all;
        for (const auto& dir : args) {
            Report one = check(dir);
            all.sources += one.sources;
            // Appending keeps the findings in the order of the arguments; they are not sorted
            // across directories, and a directory given twice is reported twice.
            all.findings.insert(all.findings.end(), one.findings.begin(), one.findings.end());
        }
        for (const auto& finding : all.findings) out << finding.text << "\n";
        out << summary(all) << "\n";
        return all.clean() ? 0 : 1;
    } catch (const UsageError& e) {
        // Reached before anything was written to out, because the findings are printed only after
        // every directory has passed through check.
        err << "retaincheck: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace retaincheck
