#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "master/MstRecord.h"

// Text dumps of loaded master tables, compared with dumps kept beside the
// tests: a change in how any field of any record reads shows as a line
// difference. With TV2_WRITE_FIXTURES=1 the kept dumps are written anew.
namespace mstdump {

inline std::string show(const std::string& v) {
    std::string out = "\"";
    for (char c : v) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}
inline std::string show(bool v) { return v ? "true" : "false"; }
template <class T>
std::string show(const T& v) {
    std::ostringstream out;
    out.precision(9);
    out << v;
    return out.str();
}

template <class R>
const R& recordOf(R* r) {
    return *r;
}
template <class K, class R>
const R& recordOf(const std::pair<const K, R*>& entry) {
    return *entry.second;
}

// One line per record of the list (sorted, so a hash map's order does not
// matter), after a header with the table's name and count.
template <class List, class Line>
std::string table(Line line) {
    std::vector<std::string> lines;
    for (const auto& item : *List::shared()) lines.push_back(line(recordOf(item)));
    std::sort(lines.begin(), lines.end());
    std::string out = std::string("[") + List::shared()->getMstName() + "] " + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

inline std::string keptPath(const std::string& family) {
    const char* root = std::getenv("TV2_TEST_SOURCE_DIR");
    return std::string(root ? root : "tests") + "/Classes/master/dump/" + family + ".txt";
}

inline void expectKept(const std::string& family, const std::string& dump) {
    const std::string path = keptPath(family);
    if (std::getenv("TV2_WRITE_FIXTURES")) {
        std::ofstream(path, std::ios::binary) << dump;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path << " is missing: run with TV2_WRITE_FIXTURES=1";
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(dump, kept) << family;
}

}  // namespace mstdump

// A line maker over the fields of LIST (a record field list).
#define TV2_MST_DUMP_LINE(LIST)                                                                  \
    [](const auto& record) {                                                                     \
        std::string line;                                                                        \
        TV2_MST_VISIT(LIST, record, [&line](const char* name, const auto& value) {               \
            line += std::string(line.empty() ? "" : " ") + name + "=" + mstdump::show(value);    \
        });                                                                                      \
        return line;                                                                             \
    }
