#include "common/SuspendUtils.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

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
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return appendCsv(text, out.str(), separator);
}

std::string SuspendUtils::escapeText(std::string_view text, std::string_view special) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '%' || special.find(c) != std::string_view::npos) {
            const auto byte = static_cast<unsigned char>(c);
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    return out;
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
