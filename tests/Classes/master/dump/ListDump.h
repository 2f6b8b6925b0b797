#pragma once
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "../MasterDump.h"

// Dumps of records no table file fills (lists the game fills by code,
// records a reader of their own fills), in the form of mstdump::table, and
// values that set each field of a record apart from every other.
namespace listdump {

// A header with the name and count, then one line per record (sorted).
template <class Range, class Line>
std::string records(const std::string& name, const Range& range, Line line) {
    std::vector<std::string> lines;
    for (const auto& item : range) lines.push_back(line(mstdump::recordOf(item)));
    std::sort(lines.begin(), lines.end());
    std::string out = "[" + name + "] " + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

// Value n of a field type: texts and numbers differ from every other n.
template <class T>
T sample(int n) {
    if constexpr (std::is_same_v<T, std::string>) {
        return "text" + std::to_string(n);
    } else if constexpr (std::is_same_v<T, bool>) {
        return n % 2 == 1;
    } else {
        return static_cast<T>(n);
    }
}

}  // namespace listdump

// Sets field k of LIST on record (through its setter) to sample(seed + k).
#define TV2_DUMP_FILL_(kind, T, N, K) dumpRecord_.set##N(listdump::sample<T>(++dumpN_));
#define TV2_DUMP_FILL(LIST, record, seed)     \
    do {                                      \
        auto& dumpRecord_ = (record);         \
        int dumpN_ = (seed);                  \
        LIST(TV2_DUMP_FILL_)                  \
    } while (0)
