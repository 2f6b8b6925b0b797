/*
 * Reads and writes single flags inside a text of hexadecimal digits, and expands such a text into
 * binary characters.
 */
#include "ui/BitDataUtil.h"

namespace {

int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Flag 5 is in digit 1 with 5 % 4 = 1, so its mask is 8 >> 1 = 4.
int bitOf(int n) { return 8 >> (n % 4); }

}  // namespace

std::string BitDataUtil::getState(const std::string& text, int n) {
    if (n < 0) return "0";
    const size_t digit = static_cast<size_t>(n) / 4;
    if (digit >= text.size()) return "0";
    return (digitValue(text[digit]) & bitOf(n)) ? "1" : "0";
}

bool BitDataUtil::set(std::string& text, int n, const std::string& value) {
    if (n < 0 || (value != "1" && value != "0")) return false;
    const size_t digit = static_cast<size_t>(n) / 4;
    // Padding comes first so that text[digit] exists below. Setting flag 5 in an empty text pads
    // it to "00" and then writes "04". Clearing it there returns false, yet the text stays padded.
    if (text.size() <= digit) text.append(digit + 1 - text.size(), '0');
    if (getState(text, n) == value) return false;
    const int v = value == "1" ? digitValue(text[digit]) | bitOf(n) : digitValue(text[digit]) & ~bitOf(n);
    text[digit] = "0123456789abcdef"[v];
    return true;
}

void BitDataUtil::getBinaryStr(const std::string& text, std::string& out) {
    for (char c : text) {
        const int v = digitValue(c);
        for (int bit = 8; bit > 0; bit >>= 1) out += (v & bit) ? '1' : '0';
    }
}
