#include "common/CommonUtils.h"

#include "common/StringComparator.h"
#include "common/TextLists.h"
#include "common/TextNumbers.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

uint32_t CommonUtils::hexToUIInt(const char* text) {
    uint32_t value = 0;
    if (!text) return 0;
    for (const char* p = text; *p; ++p) {
        int v = hexValue(*p);
        if (v >= 0) value = value * 16u + static_cast<uint32_t>(v);
    }
    return value;
}

std::string CommonUtils::stringFormat(long long value, int width) {
    std::string digits = std::to_string(value);
    if (width > 0 && digits.size() < static_cast<size_t>(width)) {
        digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    }
    return digits;
}

std::string CommonUtils::stringToZenkaku(const std::string& text) {
    static const char* const kDigits[] = {"\xEF\xBC\x90", "\xEF\xBC\x91", "\xEF\xBC\x92", "\xEF\xBC\x93",
                                          "\xEF\xBC\x94", "\xEF\xBC\x95", "\xEF\xBC\x96", "\xEF\xBC\x97",
                                          "\xEF\xBC\x98", "\xEF\xBC\x99"};
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            out += kDigits[c - '0'];
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string CommonUtils::strReplace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return text;
    std::string out;
    size_t pos = 0;
    for (size_t found; (found = text.find(from, pos)) != std::string::npos; pos = found + from.size()) {
        out.append(text, pos, found - pos);
        out += to;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string CommonUtils::replaceString(const std::string& text, const std::string& replacement,
                                       const std::string& open, const std::string& close) {
    std::string out;
    for (const auto& piece : split(text, open)) {
        std::vector<std::string> parts = split(piece, close);
        if (parts.size() == 1) {
            out += parts[0];
        } else if (parts.size() == 2) {
            if (replacement.empty()) {
                out += parts[0];
            } else {
                for (int i = getStringLength(parts[0]); i > 0; --i) out += replacement;
            }
            out += parts[1];
        }
        // A piece with a stray close bracket contributes nothing.
    }
    return out;
}

void CommonUtils::split(const std::string& text, const std::string& delimiter, std::vector<std::string>& list) {
    list = text_lists::splitKeepEmpty(text, delimiter);
}

std::vector<std::string> CommonUtils::split(const std::string& text, const std::string& delimiter) {
    return text_lists::splitKeepEmpty(text, delimiter);
}

void CommonUtils::splitInt(const std::string& text, const std::string& delimiters, std::vector<int>& list) {
    list.clear();
    text_lists::forEachPiece(text, text_lists::Separator::anyOf(delimiters),
                             [&](std::string_view piece) { list.push_back(text_numbers::readInt(piece)); });
}

std::vector<int> CommonUtils::splitInt(const std::string& text, const std::string& delimiters) {
    std::vector<int> list;
    splitInt(text, delimiters, list);
    return list;
}

std::vector<std::string> CommonUtils::parseList(const std::string& text, const std::string& delimiters) {
    // A lone blank or comma is no list, whatever the delimiters.
    if (text.empty() || text == " " || text == ",") return {};
    return text_lists::splitDropEmpty(text, text_lists::Separator::anyOf(delimiters));
}

std::vector<int> CommonUtils::parseIntList(const std::string& text, const std::string& delimiters) {
    std::vector<int> values;
    for (const auto& item : parseList(text, delimiters)) values.push_back(text_numbers::readInt(item));
    return values;
}

int CommonUtils::getStringLength(const std::string& text) {
    return static_cast<int>(StringComparator::comparate(text).size());
}

int CommonUtils::getStringWidth(const std::string& text, int fontSize) {
    const float narrow = static_cast<float>(fontSize) / 3 * 2;
    float width = 0;
    for (const auto& unit : StringComparator::comparate(text)) width += unit.size() == 1 ? narrow : fontSize;
    return static_cast<int>(width);
}

std::string CommonUtils::getNameTrimingNoticeMessage(const std::string& message, int maxLength) {
    std::string out = strReplace(message, "<length1>", stringToZenkaku(std::to_string(maxLength)));
    return strReplace(out, "<length2>", stringToZenkaku(std::to_string(maxLength + 1)));
}

bool CommonUtils::getSwitchInfoBitFlag(const std::string& bitText, int index) {
    if (index < 0) return false;
    size_t digit = static_cast<size_t>(index) / 4;
    if (digit >= bitText.size()) return false;
    int v = hexValue(bitText[digit]);
    if (v < 0) return false;
    return (v >> (3 - index % 4)) & 1;
}

std::map<std::string, std::string> CommonUtils::getQueryMap(const std::string& query) {
    std::map<std::string, std::string> map;
    size_t pos = 0;
    while (pos < query.size()) {
        size_t eq = query.find('=', pos);
        if (eq == std::string::npos) {
            // A trailing item without "=" is a key with an empty value.
            map[query.substr(pos)] = std::string();
            break;
        }
        size_t amp = query.find('&', eq + 1);
        map[query.substr(pos, eq - pos)] = query.substr(eq + 1, amp == std::string::npos ? std::string::npos : amp - eq - 1);
        if (amp == std::string::npos) break;
        pos = amp + 1;
    }
    return map;
}
