#include "common/SuspendUtils.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <sstream>

namespace {

// The value of a hexadecimal digit the caller has checked.
int hexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// A double as a default stream writes it (six significant digits, "%g"),
// whatever the process's locale.
std::string_view doubleText(double value, char (&buffer)[64]) {
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string_view(buffer, static_cast<size_t>(r.ptr - buffer));
}

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// Nonzero when one of the eight bytes equals c; never zero when one does.
uint64_t anyEqual(uint64_t v, unsigned char c) {
    const uint64_t x = v ^ (kOnes * c);
    return (x - kOnes) & ~x & kHighs;
}

// True when none of the eight characters at p is '%' or one of up to two
// special ones (more special characters are checked one by one).
bool plainBlock(const char* p, std::string_view special) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    uint64_t hit = anyEqual(v, '%');
    for (const char c : special) hit |= anyEqual(v, static_cast<unsigned char>(c));
    return hit == 0;
}

}  // namespace

void SuspendUtils::appendCsvTo(std::string& text, std::string_view value, std::string_view separator) {
    text.append(value);
    text.append(separator);
}

void SuspendUtils::appendCsvTo(std::string& text, const char* value, std::string_view separator) {
    appendCsvTo(text, std::string_view(value ? value : ""), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, int value, std::string_view separator) {
    appendCsvTo(text, static_cast<long long>(value), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, long long value, std::string_view separator) {
    // The number and a short separator go over in one append.
    char buffer[40];
    const std::to_chars_result r = std::to_chars(buffer, buffer + 24, value);
    size_t size = static_cast<size_t>(r.ptr - buffer);
    if (separator.size() <= sizeof buffer - size) {
        separator.copy(buffer + size, separator.size());
        text.append(buffer, size + separator.size());
        return;
    }
    appendCsvTo(text, std::string_view(buffer, size), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, float value, std::string_view separator) {
    appendCsvTo(text, static_cast<double>(value), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, double value, std::string_view separator) {
    // A whole number below a million (places, mostly) is written by "%g" as
    // the integer it is; negative zero keeps its sign the general way.
    if (value > -1e6 && value < 1e6 && value == static_cast<double>(static_cast<long long>(value)) &&
        !(value == 0 && std::signbit(value))) {
        appendCsvTo(text, static_cast<long long>(value), separator);
        return;
    }
    char buffer[64];
    appendCsvTo(text, doubleText(value, buffer), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, const std::string& value, const std::string& separator) {
    return text + value + separator;
}

std::string SuspendUtils::appendCsv(const std::string& text, const char* value, const std::string& separator) {
    return appendCsv(text, std::string(value ? value : ""), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, int value, const std::string& separator) {
    return appendCsv(text, std::to_string(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, long long value, const std::string& separator) {
    return appendCsv(text, std::to_string(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, float value, const std::string& separator) {
    return appendCsv(text, static_cast<double>(value), separator);
}

std::string SuspendUtils::appendCsv(const std::string& text, double value, const std::string& separator) {
    std::string out = text;
    appendCsvTo(out, value, separator);
    return out;
}

std::string SuspendUtils::escapeText(std::string_view text, std::string_view special) {
    std::string out;
    escapeTextTo(out, text, special);
    return out;
}

void SuspendUtils::escapeTextTo(std::string& out, std::string_view text, std::string_view special) {
    static const char kHex[] = "0123456789ABCDEF";
    // One look-up a character: the records run to tens of kilobytes a turn.
    // The table is made again only when the special characters change.
    thread_local bool made = false;
    thread_local std::string tableFor;
    thread_local bool escaped[256] = {};
    if (!made || special != tableFor) {
        made = true;
        std::fill(std::begin(escaped), std::end(escaped), false);
        escaped[static_cast<unsigned char>('%')] = true;
        for (const char c : special) escaped[static_cast<unsigned char>(c)] = true;
        tableFor.assign(special.data(), special.size());
    }
    // Runs without a special character go over in one append; with few
    // special characters they are passed eight characters at a time.
    const bool blocks = special.size() <= 2;
    size_t from = 0;
    out.reserve(out.size() + text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        while (blocks && i + 8 <= text.size() && plainBlock(text.data() + i, special)) i += 8;
        if (i >= text.size()) break;
        const char c = text[i];
        if (!escaped[static_cast<unsigned char>(c)]) continue;
        out.append(text.data() + from, i - from);
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
        from = i + 1;
    }
    out.append(text.data() + from, text.size() - from);
}

std::string SuspendUtils::unescapeText(std::string_view text) {
    const auto isHex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && isHex(text[i + 1]) && isHex(text[i + 2])) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
