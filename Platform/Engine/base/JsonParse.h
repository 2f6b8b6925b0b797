#pragma once
#include <picojson.h>

#include <cstddef>
#include <string>

// The one JSON parse of text from outside (replies and their decoded bodies,
// suspend lines, master lines, stored and downloaded files, the Java side's
// stores). Objects and arrays together nest at most kJsonMaxDepth deep:
// picojson's own context counts arrays only, so objects nested some thousands
// deep would overflow the stack while parsing (and again while the value is
// destroyed). A number beyond the double range reads as the largest finite
// one instead of throwing out of the parse.
namespace engine {

constexpr size_t kJsonMaxDepth = picojson::DEFAULT_MAX_DEPTHS;

// Parses one JSON value at the start of [begin, end); text after it is not
// looked at. True when a whole value was read. Otherwise out holds what was
// read before the break: complete members and elements, and any object or
// array open at the break with its complete content (a value that never got
// going leaves out null). stop, when given, is the offset where reading ended.
bool parseJsonText(const char* begin, const char* end, picojson::value* out, size_t* stop = nullptr);

// The same parse over the value of the last one, for texts of one shape read
// one after another (a master file's lines): out ends as parseJsonText would
// leave it, but an object's members whose keys come as out's did are read
// into them in place, their map nodes and text room kept.
bool parseJsonTextOver(const char* begin, const char* end, picojson::value* out, size_t* stop = nullptr);

// The whole text as one value; the error text (never the text itself),
// empty on success. On failure out is null.
std::string parseJson(picojson::value& out, const std::string& text);

}  // namespace engine
