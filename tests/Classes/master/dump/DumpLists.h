#pragma once
#include <string>
#include <vector>

#include "../MasterDump.h"

// Dump forms beyond the scalars and texts of MasterDump.h: a list shows as
// its values between brackets. Include before a TV2_MST_DUMP_LINE that
// meets a list field.
namespace mstdump {

template <class T>
std::string show(const std::vector<T>& list) {
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) out += (i ? "," : "") + show(list[i]);
    return out + "]";
}

// Records filled by code rather than a file, one line each (sorted), after
// a header with a name of the test's choosing and the count.
template <class Records, class Line>
std::string records(const std::string& name, const Records& list, Line line) {
    std::vector<std::string> lines;
    for (const auto& item : list) lines.push_back(line(recordOf(item)));
    std::sort(lines.begin(), lines.end());
    std::string out = "[" + name + "] " + std::to_string(lines.size()) + "\n";
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

}  // namespace mstdump
