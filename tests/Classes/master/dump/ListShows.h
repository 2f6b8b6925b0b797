#pragma once
#include <map>
#include <string>
#include <vector>

#include "../MasterDump.h"

// Dump texts of the lists and maps hand code fills from a field's text, as
// "[a,b]" and "{k:v}", for the dumps that visit them by their getters.
namespace mstdump {

template <class T>
std::string showList(const std::vector<T>& v) {
    std::string out = "[";
    for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + show(static_cast<T>(v[i]));
    return out + "]";
}
inline std::string show(const std::vector<int>& v) { return showList(v); }
inline std::string show(const std::vector<bool>& v) { return showList(v); }
inline std::string show(const std::vector<std::string>& v) { return showList(v); }
inline std::string show(const std::map<int, int>& m) {
    std::string out = "{";
    for (const auto& [k, v] : m) out += (out.size() > 1 ? "," : "") + std::to_string(k) + ":" + std::to_string(v);
    return out + "}";
}

}  // namespace mstdump
