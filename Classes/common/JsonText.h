#pragma once
#include <cstddef>
#include <string>

#include "base/JsonParse.h"

// The game's name for the one depth-limited parse of outside JSON (see
// base/JsonParse.h).
namespace json_text {

constexpr size_t kMaxDepth = engine::kJsonMaxDepth;

inline bool parse(const char* begin, const char* end, picojson::value* out, size_t* stop = nullptr) {
    return engine::parseJsonText(begin, end, out, stop);
}
inline bool parse(const std::string& text, picojson::value* out, size_t* stop = nullptr) {
    return parse(text.data(), text.data() + text.size(), out, stop);
}

// The same over the last value parsed into out (base/JsonParse.h): for
// lines of one shape read one after another.
inline bool parseOver(const char* begin, const char* end, picojson::value* out, size_t* stop = nullptr) {
    return engine::parseJsonTextOver(begin, end, out, stop);
}

}  // namespace json_text
