#include "ui/TextInputUtils.h"

namespace {

// Bytes of the character starting with b: the 1-bits after the top bit,
// plus one; a stray continuation byte is one byte.
size_t charLength(unsigned char b) {
    if (b < 0x80) return 1;
    if (b <= 0xDF && b >= 0xC0) return 2;
    if (b >= 0xE0 && b <= 0xEF) return 3;
    size_t n = 1;
    for (int bit = 6; bit >= 0 && (b & (1 << bit)); --bit) ++n;
    return n;
}

// Calls f(start, length) for every whole character.
template <class F>
void eachChar(const std::string& text, F f) {
    size_t i = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) i = 3;
    while (i < text.size()) {
        const size_t n = charLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) return;
        if (!f(i, n)) return;
        i += n;
    }
}

bool isEmojiChar(const std::string& text, size_t at, size_t n) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[at + k]); };
    if (n == 4) return byte(0) == 0xF0 && byte(1) == 0x9F;
    if (n != 3) return false;
    if (byte(0) == 0xE2) return byte(1) < 0xBA;
    if (byte(0) == 0xE3) return (byte(1) == 0x80 && byte(2) > 0x82) || (byte(1) >= 0x84 && byte(1) <= 0x8F);
    return false;
}

}  // namespace

int TextInputUtils::count(const std::string& text) {
    int n = 0;
    eachChar(text, [&](size_t, size_t) { return ++n, true; });
    return n;
}

bool TextInputUtils::checkPassword(const std::string& text) {
    bool ok = true;
    eachChar(text, [&](size_t at, size_t n) {
        const char c = text[at];
        ok = n == 1 && ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
        return ok;
    });
    return ok;
}

std::string TextInputUtils::replace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out = text;
    for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
        out.replace(at, from.size(), to);
    return out;
}

bool TextInputUtils::checkEmoji(const std::string& text) {
    bool found = false;
    eachChar(text, [&](size_t at, size_t n) {
        found = isEmojiChar(text, at, n);
        return !found;
    });
    return found;
}

const std::vector<std::string>& TextInputUtils::getNgWords() {
    static const std::vector<std::string> words = {"<", ">", "\\", "\""};
    return words;
}

bool TextInputUtils::checkNgWord(const std::string& text) {
    if (checkEmoji(text)) return true;
    for (const std::string& word : getNgWords())
        if (text.find(word) != std::string::npos) return true;
    return false;
}
