#pragma once
#include <picojson.h>

#include <cstddef>
#include <string>

// The one JSON parse of text from outside (replies, their decoded bodies,
// suspend lines, master lines). Objects and arrays together nest at most
// kMaxDepth deep: picojson's own context counts arrays only, so a reply of
// objects nested some thousands deep would overflow the stack while parsing
// (and again while the value is destroyed). A number beyond the double range
// reads as the largest finite one instead of throwing out of the parse.
namespace json_text {

constexpr size_t kMaxDepth = picojson::DEFAULT_MAX_DEPTHS;

// Parses one JSON value at the start of [begin, end); text after it is not
// looked at. True when a whole value was read. Otherwise out holds what was
// read before the break: complete members and elements, and any object or
// array open at the break with its complete content (a value that never got
// going leaves out null). stop, when given, is the offset where reading ended.
bool parse(const char* begin, const char* end, picojson::value* out, size_t* stop = nullptr);
inline bool parse(const std::string& text, picojson::value* out, size_t* stop = nullptr) {
    return parse(text.data(), text.data() + text.size(), out, stop);
}

}  // namespace json_text
