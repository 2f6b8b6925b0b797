/*
 * Converts text between UTF-8 and UTF-32 and classifies single characters for line breaking. Both
 * conversion directions turn surrogates and values past U+10FFFF into U+FFFD, so decoded text
 * contains neither. utf8CharLength judges the same byte forms without decoding and reports a
 * malformed one as 0, leaving the reaction to its caller. The functions keep no changing state, so
 * they can be called in any order and from any thread.
 */
#include "label/TextUtils.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {
namespace text {

namespace {
constexpr char32_t kReplacement = 0xFFFD;
}

std::u32string utf8ToUtf32(const std::string& utf8) {
    std::u32string out;
    // Each pass of the loop consumes at least one byte and appends one code point, so the byte
    // count is an upper bound and the string does not grow again.
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char b = s[i];
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        }
        int extra;
        char32_t cp;
        char32_t minimum;
        // The lead byte's high bits give the number of continuation bytes, and minimum is the
        // smallest value that needs that length. E3 81 82 starts with cp = 3, becomes 0xC1 after
        // 81 and ends as 0x3042.
        if ((b & 0xE0) == 0xC0) { extra = 1; cp = b & 0x1F; minimum = 0x80; }
        else if ((b & 0xF0) == 0xE0) { extra = 2; cp = b & 0x0F; minimum = 0x800; }
        else if ((b & 0xF8) == 0xF0) { extra = 3; cp = b & 0x07; minimum = 0x10000; }
        else { out.push_back(kReplacement); ++i; continue; }
        size_t j = 1;
        for (; j <= static_cast<size_t>(extra); ++j) {
            if (i + j >= n || (s[i + j] & 0xC0) != 0x80) break;
            cp = (cp << 6) | (s[i + j] & 0x3F);
        }
        // The loop leaves j at extra + 1 only when all continuation bytes were there.
        if (j <= static_cast<size_t>(extra)) {
            // Truncated sequence: replace the bytes consumed so far.
            out.push_back(kReplacement);
            // The byte that broke the sequence is not skipped but decoded afresh: E3 81 41 gives
            // U+FFFD and then "A".
            i += j;
            continue;
        }
        i += static_cast<size_t>(extra) + 1;
        // An overlong form is complete, so it is replaced as a whole: C0 80 decodes to 0, below
        // the minimum 0x80, and gives one U+FFFD for its two bytes.
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
        out.push_back(cp);
    }
    return out;
}

std::string utf32ToUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // appendUtf8 does not check its argument, so bad values are replaced before the call.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
        appendUtf8(out, c);
    }
    return out;
}

// Six bits go into each continuation byte and the rest into the lead byte. For 0x3042 the parts
// are 3, 1 and 2, written as E3 81 82.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

size_t utf8CharLength(std::string_view text, size_t pos) {
    if (pos >= text.size()) return 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data()) + pos;
    const size_t left = text.size() - pos;
    const unsigned char b = s[0];
    if (b < 0x80) return 1;
    size_t n;
    // The second byte's range rules out overlong forms, surrogates and
    // values past U+10FFFF in one test.
    unsigned char lo = 0x80, hi = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (b >= 0xC2 && b <= 0xDF) n = 2;
    else if (b >= 0xE0 && b <= 0xEF) { n = 3; if (b == 0xE0) lo = 0xA0; else if (b == 0xED) hi = 0x9F; }
    else if (b >= 0xF0 && b <= 0xF4) { n = 4; if (b == 0xF0) lo = 0x90; else if (b == 0xF4) hi = 0x8F; }
    else return 0;
    // The length is tested first, so s[1] is read only when it lies inside the text.
    if (n > left || s[1] < lo || s[1] > hi) return 0;
    for (size_t i = 2; i < n; ++i)
        if ((s[i] & 0xC0) != 0x80) return 0;
    return n;
}

bool isUnspacedScript(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF)      // CJK radicals
           || (c >= 0x3000 && c <= 0x303F)   // CJK symbols and punctuation
           || (c >= 0x3040 && c <= 0x30FF)   // hiragana, katakana
           || (c >= 0x31F0 && c <= 0x31FF)   // katakana extensions
           || (c >= 0x3400 && c <= 0x4DBF)   // ideographs extension A
           || (c >= 0x4E00 && c <= 0x9FFF)   // unified ideographs
           || (c >= 0xAC00 && c <= 0xD7AF)   // Hangul syllables
           || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
           || (c >= 0xFF00 && c <= 0xFFEF)   // full-width and half-width forms
           || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isNoBreakBefore(char32_t c) {
    static const char32_t kChars[] = {
        U'!', U')', U',', U'.', U':', U';', U'?', U']', U'}',
        U'\u3001', U'\u3002', U'\u3005', U'\u3009', U'\u300B', U'\u300D', U'\u300F', U'\u3011',
        U'\u3015', U'\u3017', U'\u3019', U'\u301F', U'\u3041', U'\u3043', U'\u3045', U'\u3047',
        U'\u3049', U'\u3063', U'\u3083', U'\u3085', U'\u3087', U'\u308E', U'\u309D', U'\u309E',
        U'\u30A1', U'\u30A3', U'\u30A5', U'\u30A7', U'\u30A9', U'\u30C3', U'\u30E3', U'\u30E5',
        U'\u30E7', U'\u30EE', U'\u30F5', U'\u30F6', U'\u30FB', U'\u30FC', U'\u30FD', U'\u30FE',
        U'\uFF01', U'\uFF09', U'\uFF0C', U'\uFF0E', U'\uFF1A', U'\uFF1B', U'\uFF1F', U'\uFF3D',
        U'\uFF5D', U'\uFF60', U'\uFF61', U'\uFF63', U'\uFF64',
    };
    return std::find(std::begin(kChars), std::end(kChars), c) != std::end(kChars);
}

bool isNoBreakAfter(char32_t c) {
    static const char32_t kChars[] = {
        U'(', U'[', U'{', U'\u3008', U'\u300A', U'\u300C', U'\u300E', U'\u3010', U'\u3014',
        U'\u3016', U'\u3018', U'\u301D', U'\uFF08', U'\uFF3B', U'\uFF5B', U'\uFF5F', U'\uFF62',
    };
    return std::find(std::begin(kChars), std::end(kChars), c) != std::end(kChars);
}

// U+3000, the ideographic space, also counts as an unspaced script, so a caller that treats the
// two differently has to decide which test comes first.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

}  // namespace text
}  // namespace engine
