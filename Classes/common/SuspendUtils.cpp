#include "common/SuspendUtils.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

namespace {

// A double as a default stream writes it (six significant digits, "%g"),
// whatever the process's locale.
std::string_view doubleText(double value, char (&buffer)[64]) {
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 6);
    return std::string_view(buffer, static_cast<size_t>(r.ptr - buffer));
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
    char buffer[24];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    appendCsvTo(text, std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, float value, std::string_view separator) {
    appendCsvTo(text, static_cast<double>(value), separator);
}

void SuspendUtils::appendCsvTo(std::string& text, double value, std::string_view separator) {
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
    bool escaped[256] = {};
    escaped[static_cast<unsigned char>('%')] = true;
    for (const char c : special) escaped[static_cast<unsigned char>(c)] = true;
    // Runs without a special character go over in one append.
    size_t from = 0;
    out.reserve(out.size() + text.size());
    for (size_t i = 0; i < text.size(); ++i) {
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
            const char digits[3] = {text[i + 1], text[i + 2], '\0'};
            out += static_cast<char>(std::strtol(digits, nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
