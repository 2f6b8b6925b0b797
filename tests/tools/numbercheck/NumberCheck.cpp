/*
 * Finds the lines of a source tree that turn text into integers through the standard conversions,
 * and prints them with a summary. runCommandLine calls check once per directory; check takes the
 * file list from retaincheck::listTree and hands each file's text to conversionLines. That scan
 * runs over the output of retaincheck::codeOnly, which keeps every line break, so the line numbers
 * it returns also fit the original text that check quotes from. Results travel upward in Report
 * values, and the functions share no mutable state.
 */
#include "NumberCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <ostream>
#include <sstream>

#include "RetainCheck.h"

namespace fs = std::filesystem;

namespace numbercheck {

namespace {

const char* const kConversions[] = {"atoi",  "atol",   "atoll",   "strtol",    "strtoll",   "strtoul",
                                    "strtoull", "strtoimax", "strtoumax", "stoi", "stol", "stoll",
                                    "stoul", "stoull", "from_chars"};

// Words after which a name is called, not declared ("return atoi(x)").
const char* const kStatementWords[] = {"return", "throw", "case", "else", "do", "co_return", "co_yield"};

bool isIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

bool isSource(const fs::path& path) {
    const auto ext = path.extension().string();
    return ext == ".h" || ext == ".cpp" || ext == ".inl";
}

template <size_t N>
bool among(const std::string& word, const char* const (&words)[N]) {
    return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

}  // namespace

// Walks the blanked source once, token by token, and judges each conversion name by the two tokens
// before it and the character after it. The result is ascending, since line only grows.
std::vector<int> conversionLines(const std::string& source) {
    const std::string s = retaincheck::codeOnly(source);
    std::vector<int> lines;
    int line = 1;
    // The last two tokens before the word: a word, "::", "." or "->", or
    // another punctuation mark; blanks and line breaks are not tokens.
    std::string before1, before2;
    const auto push = [&](std::string token) {
        before2 = std::move(before1);
        before1 = std::move(token);
    };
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
            if (!std::isdigit(static_cast<unsigned char>(c)) && among(word, kConversions)) {
                size_t after = end;
                while (after < s.size() && std::isspace(static_cast<unsigned char>(s[after]))) ++after;
                const bool called = after < s.size() && s[after] == '(';
                bool found = false;
                // The token before the "::" decides. For "std::atoi" before2 is "std", for "=
                // ::strtoll" it is "=", and at the very start of a source it is empty; all three
                // count. For "_drv::stoi" it is another word, so the name is passed over.
                if (before1 == "::") {
                    // "std::atoi" or "::atoi"; "_drv::stoi" is the game's own.
                    found = before2 == "std" || !(isIdent(before2.empty() ? ' ' : before2[0]));
                } else if (before1 == "." || before1 == "->") {
                    found = false;
                } else if (!before1.empty() && isIdent(before1[0])) {
                    found = called && among(before1, kStatementWords);  // else "int stoi(": declared
                } else {
                    found = called;
                }
                // Comparing with the last entry is enough to drop duplicates, because lines are
                // added in ascending order.
                if (found && (lines.empty() || lines.back() != line)) lines.push_back(line);
            }
            push(word);
            // The loop's own ++i then lands on the first character after the word.
            i = end - 1;
            continue;
        }
        if (c == ':' && i + 1 < s.size() && s[i + 1] == ':') {
            // Both colons become one token, so that before2 holds what stands in front of the
            // qualifier.
            push("::");
            ++i;
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '>') {
            push("->");
            ++i;
        } else {
            push(std::string(1, c));
        }
    }
    return lines;
}

Report check(const fs::path& rootArg) {
    const auto tree = retaincheck::listTree(rootArg, isSource);
    if (!tree) throw UsageError("not a directory: " + rootArg.string());
    const fs::path& root = tree->root;
    const std::string& rootName = tree->name;
    const std::vector<std::string>& sources = tree->files;

    Report report;
    for (const auto& file : sources) {
        // The comparison is on the path relative to the root, with forward slashes as listTree
        // writes it. A file of the same name in another directory is still scanned, and the reader
        // is not counted in sources.
        if (file == kReader) continue;
        ++report.sources;
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        const std::string shown = rootName + "/" + file;
        for (int line : conversionLines(source)) {
            std::istringstream lines(source);
            std::string code;
            for (int k = 0; k < line && std::getline(lines, code); ++k) {
            }
            const auto first = code.find_first_not_of(" \t");
            code = first == std::string::npos ? std::string() : code.substr(first);
            report.findings.push_back(
                {shown, line,
                 shown + ":" + std::to_string(line) + ": text to integer outside the reader (use text_numbers::readInt): " +
                     code});
        }
    }
    return report;
}

std::string summary(const Report& report) {
    std::ostringstream out;
    out << "numbercheck: ";
    if (report.clean()) out << "clean";
    else out << report.findings.size() << " text to integer conversions outside the reader";
    out << " (" << report.sources << " sources)";
    return out.str();
}

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: numbercheck DIR...\n";
        return 2;
    }
    try {
        Report all;
        for (const auto& dir : args) {
            Report one = check(dir);
            all.sources += one.sources;
            all.findings.insert(all.findings.end(), one.findings.begin(), one.findings.end());
        }
        // Printing waits until every directory has been checked. A UsageError from a later
        // directory therefore leaves out empty, even if earlier ones had findings.
        for (const auto& finding : all.findings) out << finding.text << "\n";
        out << summary(all) << "\n";
        return all.clean() ? 0 : 1;
    } catch (const UsageError& e) {
        err << "numbercheck: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace numbercheck
