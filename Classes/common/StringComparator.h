#pragma once
#include <string>
#include <vector>

// Splits UTF-8 text into display units: one character each, a combining
// character kept on the character before it. Text measuring and layout, the
// edit box and the string width and length functions all count with it.
class StringComparator {
public:
    StringComparator() = delete;

    // Byte length of the sequence a lead byte starts; 0 for a byte that
    // cannot start one (a continuation byte, 0xC0, 0xC1, 0xFE, 0xFF).
    static int getBytesUTF8(unsigned char leadByte);
    // Characters by lead bytes; counting stops at a byte that starts nothing
    // and at a last character cut off by the end of the text.
    static int getNumCharas(const std::string& text);
    // U+3099 or U+309A, the combining voiced and semi-voiced kana marks.
    static bool isCombiningKana(const std::string& ch);
    // U+0300-036F, U+1DC0-1DFF, U+20D0-20FF, U+FE20-FE2F or a combining kana.
    static bool isCombiningChar(const std::string& ch);
    // Appends ch to the last unit; with no unit before it, or after a ">" or
    // "\n" unit, it sits on a new " " unit.
    static void combineChar(const std::string& ch, std::vector<std::string>& units);
    // The display units in order. The walk ends at a byte that starts no
    // character and at a last character the text cuts off.
    static std::vector<std::string> comparate(const std::string& text);
    // The same units written over a list the caller keeps.
    static void comparate(const std::string& text, std::vector<std::string>& units);
    // The same units, but the walk goes on to the end as the labels draw it:
    // a byte that starts nothing, or a lead byte with the continuation bytes
    // it has before a byte that continues nothing, is one unit of its own.
    static std::vector<std::string> comparateAll(const std::string& text);
};
