/*
 * Counts the lines of source files and reports those over a limit. runCommandLine reads the
 * arguments, runs check on each directory and joins the reports, then prints the findings and one
 * summary. check gets its files from retaincheck::listTree, with isSource as the filter, and
 * measures each with lineCount. Bad input travels as UsageError, which runCommandLine turns into
 * status 2; since printing waits until every directory is measured, such a run writes nothing to
 * out.
 */
#include "SizeCheck.h"

#include <algorithm>
#include <fstream>
#include <ostream>
#include <sstream>

#include "RetainCheck.h"

namespace fs = std::filesystem;

namespace sizecheck {

// "a\nb" has one break and an unfinished last line, so it gives 2; "a\n" gives 1. The empty test
// must precede back(), which is undefined on an empty string.
int lineCount(const std::string& text) {
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    return static_cast<int>(breaks) + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// Compares the last suffix exactly, case included: "a.H" and "a.cpp.orig" are no sources.
bool isSource(const fs::path& path) {
    static const char* const kExtensions[] = {".h", ".hpp", ".c", ".cc", ".cpp", ".inl", ".m", ".mm"};
    const std::string ext = path.extension().string();
    return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
}

Report check(const fs::path& rootArg, int maxLines) {
    if (maxLines <= 0) throw UsageError("the limit must be a positive number of lines");
    const auto tree = retaincheck::listTree(rootArg, isSource);
    if (!tree) throw UsageError("not a directory: " + rootArg.string());
    // Taken from the tree, not from rootArg, whose filename() is empty when it ends in a slash.
    const fs::path& root = tree->root;
    const std::string& rootName = tree->name;
    const std::vector<std::string>& sources = tree->files;

    Report report;
    for (const auto& file : sources) {
        ++report.sources;
        std::ifstream in(root / file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const int lines = lineCount(text.str());
        // The limit itself is allowed: at 1200, a file of 1200 lines passes and one of 1201 is
        // reported.
        if (lines <= maxLines) continue;
        const std::string shown = rootName + "/" + file;
        report.findings.push_back({shown, lines,
                                   shown + ": " + std::to_string(lines) + " lines, over the " +
                                       std::to_string(maxLines) + " a source may have: split it"});
    }
    return report;
}

std::string summary(const Report& report, int maxLines) {
    std::ostringstream out;
    out << "sizecheck: ";
    if (report.clean()) out << "every source within " << maxLines << " lines";
    else out << report.findings.size() << " sources over " << maxLines << " lines";
    out << " (" << report.sources << " sources)";
    return out.str();
}

int runCommandLine(const std::vector<std::string>& argsIn, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = argsIn;
    int maxLines = kMaxLines;
    try {
        if (!args.empty() && args.front() == "--max") {
            if (args.size() < 2) throw UsageError("--max wants a number of lines");
            const std::string& n = args[1];
            // Nine digits at most keep the value within 999999999, so the sum below cannot
            // overflow a 32-bit int.
            if (n.empty() || n.size() > 9 || !std::all_of(n.begin(), n.end(), [](char c) { return c >= '0' && c <= '9'; }))
                throw UsageError("--max wants a number of lines, not \"" + n + "\"");
            maxLines = 0;
            for (char c : n) maxLines = maxLines * 10 + (c - '0');
            if (maxLines == 0) throw UsageError("--max wants a number of lines, not \"0\"");
            // n refers into args, so it must not be used after this erase.
            args.erase(args.begin(), args.begin() + 2);
        }
        if (args.empty()) {
            err << "usage: sizecheck [--max N] DIR...\n";
            return 2;
        }
        Report all;
        for (const auto& dir : args) {
            Report one = check(dir, maxLines);
            all.sources += one.sources;
            all.findings.insert(all.findings.end(), one.findings.begin(), one.findings.end());
        }
        for (const auto& finding : all.findings) out << finding.text << "\n";
        out << summary(all, maxLines) << "\n";
        return all.clean() ? 0 : 1;
    } catch (const UsageError& e) {
        err << "sizecheck: " << e.what() << "\n";
        return 2;
    }
}

}  // namespace sizecheck
