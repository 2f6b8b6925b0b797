/*
 * Cuts UTF-8 text into units by walking from lead byte to lead byte and passing each character's
 * start and length to a callback. walk stops at the first malformed byte, while walkAll turns such
 * bytes into units and carries on. Both feed unitsInto, which appends a combining character to the
 * unit before it and starts a new unit for the rest.
 */
#include "common/StringComparator.h"

namespace {

unsigned char byteAt(const std::string& text, size_t i) { return static_cast<unsigned char>(text[i]); }

// The code point of a two- or three-byte unit; 0 for any other length.
char32_t codePoint(const std::string& ch) {
    // The masks strip the length bits and keep the payload: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (ch.size() == 2) return (char32_t(byteAt(ch, 0) & 0x1F) << 6) | char32_t(byteAt(ch, 1) & 0x3F);
    if (ch.size() == 3) {
        return (char32_t(byteAt(ch, 0) & 0x0F) << 12) | (char32_t(byteAt(ch, 1) & 0x3F) << 6) |
               char32_t(byteAt(ch, 2) & 0x3F);
    }
    return 0;
}

// Calls unit(start, length) for every whole character in order.
template <class F>
void walk(const std::string& text, F&& unit) {
    size_t i = 0;
    while (i < text.size()) {
        const size_t n = static_cast<size_t>(StringComparator::getBytesUTF8(byteAt(text, i)));
        // A stray byte, or a lead byte asking for more bytes than are left.
        if (n == 0 || n > text.size() - i) return;
        unit(i, n);
        i += n;
    }
}

// The same, to the end: malformed bytes are cut as the labels' decoder
// cuts them into replacement marks (leads past four bytes start nothing).
template <class F>
void walkAll(const std::string& text, F&& unit) {
    size_t i = 0;
    while (i < text.size()) {
        size_t n = static_cast<size_t>(StringComparator::getBytesUTF8(byteAt(text, i)));
        if (n == 0 || n > 4) n = 1;
        // Counting starts at one, so even a stray byte moves the walk forward and the loop ends.
        // E3 81 41 gives a unit of two bytes, as 41 continues nothing, and then "A".
        size_t have = 1;
        while (have < n && i + have < text.size() && (byteAt(text, i + have) & 0xC0) == 0x80) ++have;
        unit(i, have);
        i += have;
    }
}

template <class Walk>
void unitsInto(const std::string& text, Walk&& walker, std::vector<std::string>& units) {
    // The list is emptied before the text is read, so text must not be one of its own elements.
    units.clear();
    walker(text, [&](size_t start, size_t n) {
        std::string ch = text.substr(start, n);
        if (StringComparator::isCombiningChar(ch)) {
            StringComparator::combineChar(ch, units);
        } else {
            units.push_back(std::move(ch));
        }
    });
}

template <class Walk>
std::vector<std::string> unitsOf(const std::string& text, Walk&& walker) {
    std::vector<std::string> units;
    unitsInto(text, walker, units);
    return units;
}

}  // namespace

int StringComparator::getBytesUTF8(unsigned char b) {
    if (b < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII characters.
    if (b >= 0xC2 && b <= 0xDF) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    if (b >= 0xF0 && b <= 0xF7) return 4;
    if (b >= 0xF8 && b <= 0xFB) return 5;
    if (b >= 0xFC && b <= 0xFD) return 6;
    return 0;
}

int StringComparator::getNumCharas(const std::string& text) {
    int count = 0;
    // Combining characters count here too: "e" followed by U+0301 makes 2, though comparate
    // returns one unit for it.
    walk(text, [&count](size_t, size_t) { ++count; });
    return count;
}

bool StringComparator::isCombiningKana(const std::string& ch) {
    // E3 82 99 decodes to 0x3000 + 0x80 + 0x19 = U+3099; the second text is the code point after
    // it.
    return ch == "\xE3\x82\x99" || ch == "\xE3\x82\x9A";
}

bool StringComparator::isCombiningChar(const std::string& ch) {
    if (ch.size() == 2) {
        const char32_t c = codePoint(ch);
        return c >= 0x300 && c <= 0x36F;
    }
    if (ch.size() != 3) return false;
    if (isCombiningKana(ch)) return true;
    const char32_t c = codePoint(ch);
    return (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

void StringComparator::combineChar(const std::string& ch, std::vector<std::string>& units) {
    // The mark joins the existing unit, so several marks in a row all gather on one base
    // character.
    if (units.empty() || units.back() == ">" || units.back() == "\n") units.emplace_back(" ");
    units.back() += ch;
}

std::vector<std::string> StringComparator::comparate(const std::string& text) {
    return unitsOf(text, [](const std::string& t, auto&& unit) { walk(t, unit); });
}

void StringComparator::comparate(const std::string& text, std::vector<std::string>& units) {
    unitsInto(text, [](const std::string& t, auto&& unit) { walk(t, unit); }, units);
}

std::vector<std::string> StringComparator::comparateAll(const std::string& text) {
    return unitsOf(text, [](const std::string& t, auto&& unit) { walkAll(t, unit); });
}
