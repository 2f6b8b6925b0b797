#pragma once
#include <string>
#include <string_view>

namespace engine {
namespace text {

// Decodes UTF-8. Malformed bytes, overlong forms and surrogates each become
// U+FFFD, so a bad string still lays out instead of vanishing.
std::u32string utf8ToUtf32(const std::string& utf8);
std::string utf32ToUtf8(const std::u32string& text);
// Appends one code point as UTF-8; the caller has replaced surrogates and
// values past U+10FFFF.
void appendUtf8(std::string& out, char32_t cp);
// Byte length of the well-formed UTF-8 character at text[pos] (1 to 4); 0
// for a stray byte, an overlong form, a surrogate, a value past U+10FFFF or
// a sequence the end of the text cuts off.
size_t utf8CharLength(std::string_view text, size_t pos);

// Characters of scripts written without spaces (kana, CJK ideographs,
// full-width forms, Hangul): a line may break before or after each.
bool isUnspacedScript(char32_t c);
// Characters that must not begin a line (closing brackets, Japanese small
// kana, the prolonged sound mark, sentence punctuation).
bool isNoBreakBefore(char32_t c);
// Opening brackets: must not end a line.
bool isNoBreakAfter(char32_t c);
bool isSpace(char32_t c);

}  // namespace text
}  // namespace engine
