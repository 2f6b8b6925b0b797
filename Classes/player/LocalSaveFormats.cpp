/*
 * Turns flags, integers, text and lists into the strings the key-value store holds, and back. The
 * text and value functions only convert; the read and write functions pass their results through
 * SaveUtils by name, so a grouped write can build the same text without touching the store. Both
 * trailing list formats read through one splitter, textListTrailingValue. The percent codes stand
 * apart: they take a string and a set of characters, and encoder and decoder must be given the
 * same set for a value to come back unchanged.
 */
#include "player/LocalSaveFormats.h"

#include <cctype>
#include <cstring>

#include "constants/SaveKeys.h"
#include "common/CommonUtils.h"
#include "common/SaveUtils.h"
#include "common/TextNumbers.h"

namespace local_save {

// --- Flag -------------------------------------------------------------------

std::string flagText(bool value) { return value ? SAVE_VALUE_VALID : SAVE_VALUE_INVALID; }

bool flagValue(const std::string& text) { return text == SAVE_VALUE_VALID; }

bool readFlag(const std::string& name) { return flagValue(SaveUtils::loadUserDefaults(name)); }

void writeFlag(const std::string& name, bool value) { SaveUtils::saveUserDefaults(name, flagText(value)); }

// --- Integer ------------------------------------------------------------------

std::string integerText(int value) { return std::to_string(value); }

int integerValue(const std::string& text) { return text_numbers::readInt(text); }

int readInteger(const std::string& name) { return integerValue(SaveUtils::loadUserDefaults(name)); }

void writeInteger(const std::string& name, int value) { SaveUtils::saveUserDefaults(name, integerText(value)); }

// --- Text ---------------------------------------------------------------------

std::string readText(const std::string& name) { return SaveUtils::loadUserDefaults(name); }

void writeText(const std::string& name, const std::string& value) { SaveUtils::saveUserDefaults(name, value); }

// --- IntList --------------------------------------------------------------------

std::string intListText(const std::vector<int>& items) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        // The comma goes in front of every item but the first, so {3, 5} gives "3,5" and an empty
        // list gives "".
        if (i > 0) text += ",";
        text += integerText(items[i]);
    }
    return text;
}

std::vector<int> intListValue(const std::string& text) { return CommonUtils::parseIntList(text, ","); }

std::vector<int> readIntList(const std::string& name) { return intListValue(SaveUtils::loadUserDefaults(name)); }

void writeIntList(const std::string& name, const std::vector<int>& items) {
    SaveUtils::saveUserDefaults(name, intListText(items));
}

// --- IntListTrailing and TextListTrailing -----------------------------------------

std::string textListTrailingText(const std::vector<std::string>& items) {
    std::string text;
    // {"a", ""} becomes "a,,": the comma after the last item is what lets an empty last item
    // survive reading. Items are joined as they are, so an item must not hold a comma.
    for (const std::string& item : items) text += item + ",";
    return text;
}

std::vector<std::string> textListTrailingValue(const std::string& text) {
    if (text.empty()) return {};
    std::vector<std::string> items = CommonUtils::split(text, ",");
    // One empty piece at most is dropped: "a,," splits into "a", "", "" and reads as "a", "",
    // while "a,b" ends in a filled piece and keeps both.
    if (!items.empty() && items.back().empty()) items.pop_back();
    return items;
}

std::vector<std::string> readTextListTrailing(const std::string& name) {
    return textListTrailingValue(SaveUtils::loadUserDefaults(name));
}

void writeTextListTrailing(const std::string& name, const std::vector<std::string>& items) {
    SaveUtils::saveUserDefaults(name, textListTrailingText(items));
}

std::string intListTrailingText(const std::vector<int>& items) {
    std::string text;
    for (int item : items) text += integerText(item) + ",";
    return text;
}

std::vector<int> intListTrailingValue(const std::string& text) {
    std::vector<int> items;
    // An empty item becomes 0 instead of vanishing, so later items keep their positions: "7,,9,"
    // reads as 7, 0, 9.
    for (const std::string& item : textListTrailingValue(text)) items.push_back(integerValue(item));
    return items;
}

std::vector<int> readIntListTrailing(const std::string& name) {
    return intListTrailingValue(SaveUtils::loadUserDefaults(name));
}

void writeIntListTrailing(const std::string& name, const std::vector<int>& items) {
    SaveUtils::saveUserDefaults(name, intListTrailingText(items));
}

// --- percent codes ------------------------------------------------------------

namespace {

const char kHexDigits[] = "0123456789ABCDEF";

int hexValue(char c) {
    // toupper is defined for unsigned char values only, and a plain char may be negative for bytes
    // above 127.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (int i = 0; i < 16; ++i) {
        if (kHexDigits[i] == upper) return i;
    }
    return -1;
}

}  // namespace

std::string percentEncode(const std::string& value, const char* escaped) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        // strchr also finds the zero that ends the set, so without the first test a zero byte in
        // the value would be encoded.
        if (c != '\0' && std::strchr(escaped, c)) {
            const unsigned char u = static_cast<unsigned char>(c);
            out += '%';
            // High half first, then low: "," is 0x2C and becomes "%2C". The unsigned copy keeps
            // both indexes within 0 to 15.
            out += kHexDigits[u >> 4];
            out += kHexDigits[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string percentDecode(const std::string& value, const char* escaped) {
    std::string out;
    out.reserve(value.size());
    size_t i = 0;
    while (i < value.size()) {
        // Both digits must lie inside the text; a cut-off code such as "%2" at the end is copied
        // as it stands.
        if (value[i] == '%' && i + 2 < value.size()) {
            const int hi = hexValue(value[i + 1]);
            const int lo = hexValue(value[i + 2]);
            const char decoded = static_cast<char>(hi * 16 + lo);
            // With the set "%,:", "%2C" turns into "," but "%41" stays three characters, since "A"
            // is not in the set. A bad digit gives -1, so hi and lo are tested before decoded is
            // used.
            if (hi >= 0 && lo >= 0 && decoded != '\0' && std::strchr(escaped, decoded)) {
                out += decoded;
                // Steps over the whole code, so its result is not scanned again: "%252C" gives
                // "%2C", not ",".
                i += 3;
                continue;
            }
        }
        // Moves on by one character only, so in "%%2C" the first "%" is kept and the code behind
        // it is still decoded.
        out += value[i];
        ++i;
    }
    return out;
}

}  // namespace local_save
