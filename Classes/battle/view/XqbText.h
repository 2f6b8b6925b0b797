#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "common/TextLists.h"
#include "common/TextNumbers.h"

// How the combo choreography reads every text of its master rows: empty
// fields are dropped (two separators in a row count as one) and a number is
// its leading digits, 0 when there are none.
namespace xqb_text {

inline std::vector<std::string> split(std::string_view text, const char* separator) {
    return text_lists::splitDropEmpty(text, separator);
}
inline int readInt(std::string_view text) { return text_numbers::readInt(text); }
inline float readFloat(std::string_view text) { return text_numbers::readFloat(text); }
// Field i of the split text, or "" past the end.
inline std::string field(const std::vector<std::string>& fields, size_t i) {
    return i < fields.size() ? fields[i] : std::string();
}

}  // namespace xqb_text
