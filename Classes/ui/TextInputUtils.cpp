#include "ui/TextInputUtils.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace {

// What a character is, for the modes. One row of kModeRules per class.
enum CharClass {
    kAsciiLetter,
    kAsciiDigit,
    kAsciiSymbol,  // ' * > , < # "
    kAsciiOther,
    kTwoByte,
    kEmoji,
    kCjkRadicals,     // U+2E80 to U+2FFF
    kCjkPunctuation,  // U+3000 to U+3002
    kKana,
    kRareKana,  // U+3094 to U+3096
    kCjkExtA,   // U+3400 to U+3FFF
    kThreeByteLow,  // U+0800 to U+1FFF
    kIdeograph,     // U+4000 to U+9FFF
    kThreeByteHigh, // U+A000 to U+EFFF
    kFullwidthAlnum,
    kHalfwidthKana,
    kThreeByteTop,  // the rest of U+F000 to U+FFFF
    kLongOrStray,   // four bytes or more, stray continuation bytes
    kClassCount
};

// Bit m set: mode m keeps the class.
constexpr unsigned kFree = 1u << 0, kName = 1u << 1, kNumber = 1u << 2, kLetters = 1u << 3, kNoSymbol = 1u << 4;
constexpr unsigned kModeRules[kClassCount] = {
    /* kAsciiLetter    */ kFree | kName | kLetters | kNoSymbol,
    /* kAsciiDigit     */ kFree | kName | kNumber | kLetters | kNoSymbol,
    /* kAsciiSymbol    */ kFree,
    /* kAsciiOther     */ kFree | kNoSymbol,
    /* kTwoByte        */ kFree | kNoSymbol,
    /* kEmoji          */ 0,
    /* kCjkRadicals    */ kFree | kNoSymbol,
    /* kCjkPunctuation */ kFree | kNoSymbol,
    /* kKana           */ kFree | kName | kNoSymbol,
    /* kRareKana       */ kFree,
    /* kCjkExtA        */ kFree | kNoSymbol,
    /* kThreeByteLow   */ kFree | kNoSymbol,
    /* kIdeograph      */ kFree | kName | kNoSymbol,
    /* kThreeByteHigh  */ kFree | kNoSymbol,
    /* kFullwidthAlnum */ kFree | kName | kNoSymbol,
    /* kHalfwidthKana  */ kFree | kName | kNoSymbol,
    /* kThreeByteTop   */ kFree | kNoSymbol,
    /* kLongOrStray    */ kFree | kNoSymbol,
};

bool isEmoji(const unsigned char* c, int length) {
    if (length >= 4) return c[0] == 0xF0 && c[1] == 0x9F;
    if (length != 3) return false;
    if (c[0] == 0xE2) return c[1] < 0xBA;
    if (c[0] == 0xE3) return (c[1] == 0x80 && c[2] > 0x82) || (c[1] >= 0x84 && c[1] <= 0x8F);
    return false;
}

CharClass classify(const unsigned char* c, int length) {
    if (isEmoji(c, length)) return kEmoji;
    if (length == 1) {
        const unsigned char b = c[0];
        if (b >= 0x80) return kLongOrStray;
        if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return kAsciiLetter;
        if (b >= '0' && b <= '9') return kAsciiDigit;
        switch (b) {
            case '\'': case '*': case '>': case ',': case '<': case '#': case '"': return kAsciiSymbol;
            default: return kAsciiOther;
        }
    }
    if (length == 2) return kTwoByte;
    if (length > 3) return kLongOrStray;
    // The continuation bits are taken as they are: a malformed byte keeps the
    // character in its first byte's block.
    const uint32_t cp = (uint32_t(c[0] & 0x0F) << 12) | (uint32_t(c[1] & 0x3F) << 6) | uint32_t(c[2] & 0x3F);
    if (cp < 0x2000) return kThreeByteLow;
    if (cp < 0x3000) return kCjkRadicals;
    if (cp <= 0x3002) return kCjkPunctuation;
    if (cp >= 0x3094 && cp <= 0x3096) return kRareKana;
    if (cp >= 0x3040 && cp <= 0x30FF) return kKana;
    if (cp < 0x3400) return kThreeByteLow;
    if (cp < 0x4000) return kCjkExtA;
    if (cp < 0xA000) return kIdeograph;
    if (cp < 0xF000) return kThreeByteHigh;
    if ((cp >= 0xFF10 && cp <= 0xFF19) || (cp >= 0xFF21 && cp <= 0xFF3A) || (cp >= 0xFF41 && cp <= 0xFF5A))
        return kFullwidthAlnum;
    if (cp >= 0xFF66 && cp <= 0xFF9F) return kHalfwidthKana;
    return kThreeByteTop;
}

// Calls visit(start, length) for every whole character; stops when it returns false.
void forEachChar(const std::string& text, const std::function<bool(size_t, int)>& visit) {
    size_t at = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
    while (at < text.size()) {
        const int length = TextInputUtils::charLength(static_cast<unsigned char>(text[at]));
        if (text.size() - at < static_cast<size_t>(length)) return;
        if (!visit(at, length)) return;
        at += static_cast<size_t>(length);
    }
}

const unsigned char* bytesAt(const std::string& text, size_t at) {
    return reinterpret_cast<const unsigned char*>(text.data()) + at;
}

}  // namespace

int TextInputUtils::charLength(unsigned char first) {
    if (first < 0x80) return 1;
    if (first >= 0xC0 && first <= 0xDF) return 2;
    if (first >= 0xE0 && first <= 0xEF) return 3;
    int length = 1;
    for (unsigned bit = 0x40; bit != 0 && (first & bit) != 0; bit >>= 1) ++length;
    return length;
}

std::string TextInputUtils::filterText(const std::string& text, int maxCount, int mode) {
    if (mode < TEXT_MODE_FREE || mode > TEXT_MODE_NO_SYMBOL) mode = TEXT_MODE_FREE;
    const unsigned modeBit = 1u << mode;
    std::string kept;
    int keptCount = 0;
    forEachChar(text, [&](size_t at, int length) {
        if (keptCount >= maxCount) return false;
        if ((kModeRules[classify(bytesAt(text, at), length)] & modeBit) != 0) {
            kept.append(text, at, static_cast<size_t>(length));
            ++keptCount;
        }
        return true;
    });
    return kept;
}

int TextInputUtils::count(const std::string& text) {
    int n = 0;
    forEachChar(text, [&](size_t, int) {
        ++n;
        return true;
    });
    return n;
}

bool TextInputUtils::checkPassword(const std::string& text) {
    bool ok = true;
    forEachChar(text, [&](size_t at, int length) {
        const CharClass c = classify(bytesAt(text, at), length);
        ok = c == kAsciiLetter || c == kAsciiDigit;
        return ok;
    });
    return ok;
}

std::string TextInputUtils::replace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out = text;
    size_t at = 0;
    while ((at = out.find(from, at)) != std::string::npos) {
        out.replace(at, from.size(), to);
        at += to.size();
    }
    return out;
}

bool TextInputUtils::checkEmoji(const std::string& text) {
    bool found = false;
    forEachChar(text, [&](size_t at, int length) {
        found = isEmoji(bytesAt(text, at), length);
        return !found;
    });
    return found;
}

namespace {
std::vector<std::string> defaultNgWords() { return {"<", ">", "\\", "\""}; }
std::vector<std::string>& ngWords() {
    static std::vector<std::string> words = defaultNgWords();
    return words;
}
}  // namespace

const std::vector<std::string>& TextInputUtils::getNgWords() { return ngWords(); }

void TextInputUtils::setNgWords(std::vector<std::string> words) { ngWords() = std::move(words); }

void TextInputUtils::resetNgWords() { ngWords() = defaultNgWords(); }

bool TextInputUtils::checkNgWord(const std::string& text) {
    if (checkEmoji(text)) return true;
    for (const std::string& word : getNgWords())
        if (text.find(word) != std::string::npos) return true;
    return false;
}

std::string TextInputUtils::checkNameSpaceFree(const std::string& name, const std::string& blankKey) {
    const std::string bare = replace(replace(name, "\xE3\x80\x80", " "), " ", "");
    if (bare.empty()) return blankKey;
    if (checkNgWord(bare)) return "NG_WORD_NOTICE";
    return std::string();
}
