#include "common/ResponseData.h"

#include <cctype>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>
#include <cmath>

#include "common/JsonText.h"
#include "common/ProtocolBridge.h"

bool ResponseData::parseObject(int recordIndex, const picojson::object& object) {
    return readMembers(recordIndex, object);
}

bool ResponseData::readMembers(int recordIndex, const picojson::object& object) {
    int fieldIndex = 0;
    const size_t count = object.size();
    std::string text;
    for (const auto& member : object) {
        bool isLast = static_cast<size_t>(fieldIndex) + 1 == count;
        if (readParam(recordIndex, fieldIndex, member.first, memberText(member.second, &text), isLast) == 0) return false;
        ++fieldIndex;
    }
    return true;
}

void ResponseData::startParam(const picojson::object&) {}
void ResponseData::onReadStarted() {}
void ResponseData::onReadFinished() {}

bool ResponseData::parse(const picojson::array& records, int firstIndex) {
    onReadStarted();
    static const picojson::object kEmpty;
    for (size_t i = 0; i < records.size(); ++i) {
        const picojson::value& element = records[i];
        // Every element should be a record; anything else is read as an empty
        // one, so it gets its startParam and no members.
        const picojson::object& object = element.is<picojson::object>() ? element.get<picojson::object>() : kEmpty;
        startParam(object);
        if (!readMembers(firstIndex + static_cast<int>(i), object)) return false;
    }
    onReadFinished();
    return true;
}

bool ResponseData::parse(const picojson::value& group, int firstIndex) {
    if (group.is<picojson::array>()) return parse(group.get<picojson::array>(), firstIndex);
    picojson::array one;
    one.push_back(group);
    return parse(one, firstIndex);
}

bool ResponseData::parse(const std::string& text, const std::string& key) {
    onReadStarted();
    int lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        std::string decoded;
        if (!key.empty()) {
            if (!protocol_bridge::decodeText(line, key, &decoded)) return false;
        } else {
            decoded = std::move(line);
        }
        picojson::value value;
        const bool parsed = json_text::parse(decoded, &value);
        int number = lineNumber++;
        if (!parsed) continue;
        if (!parseValue(number, value)) return false;
    }
    onReadFinished();
    return true;
}

bool ResponseData::parseValue(int lineNumber, const picojson::value& value) {
    if (value.is<picojson::array>()) return parseArray(value.get<picojson::array>());
    if (value.is<picojson::object>()) return parseObject(lineNumber, value.get<picojson::object>());
    return true;
}

bool ResponseData::parseArray(const picojson::array& array) {
    int index = 0;
    for (const auto& element : array) {
        if (element.is<picojson::object>()) {
            if (!parseObject(index, element.get<picojson::object>())) return false;
        } else if (element.is<picojson::array>()) {
            if (!parseArray(element.get<picojson::array>())) return false;
        }
        ++index;
    }
    return true;
}

std::string ResponseData::valueText(const picojson::value& value) {
    if (value.is<std::string>()) return value.get<std::string>();
    std::string out;
    valueText(value, &out);
    return out;
}

const std::string& ResponseData::memberText(const picojson::value& value, std::string* scratch) {
    if (value.is<std::string>()) return value.get<std::string>();
    valueText(value, scratch);
    return *scratch;
}

void ResponseData::valueText(const picojson::value& value, std::string* out) {
    if (value.is<std::string>()) {
        *out = value.get<std::string>();
    } else if (value.is<picojson::null>()) {
        *out = "null";
    } else if (value.is<bool>()) {
        *out = value.get<bool>() ? "true" : "false";
    } else if (value.is<picojson::array>()) {
        *out = "array";
    } else if (value.is<picojson::object>()) {
        *out = "object";
    } else {
        // A number, written as printf "%f" writes it (5 becomes 5.000000).
        const double d = value.get<double>();
        char buffer[64];
        const int n = std::snprintf(buffer, sizeof buffer, "%f", d);
        if (n < 0) {
            out->clear();
        } else if (static_cast<size_t>(n) < sizeof buffer) {
            out->assign(buffer, static_cast<size_t>(n));
        } else {
            out->assign(static_cast<size_t>(n), '\0');  // beyond 1e56: written again at full length
            std::snprintf(&(*out)[0], out->size() + 1, "%f", d);
        }
    }
}

namespace {

// True when the text, after white space and an optional sign, starts a number
// the way stream extraction would read one.
bool startsNumber(const std::string& text, bool allowPoint) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i >= text.size()) return false;
    if (std::isdigit(static_cast<unsigned char>(text[i]))) return true;
    return allowPoint && text[i] == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
}

}  // namespace

long long ResponseData::toInt64(const std::string& text) {
    if (!startsNumber(text, false)) return 0;
    errno = 0;
    return std::strtoll(text.c_str(), nullptr, 10);  // clamps to the limits on overflow
}

int ResponseData::toInt(const std::string& text) {
    long long v = toInt64(text);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

unsigned long long ResponseData::toUInt64(const std::string& text) {
    if (!startsNumber(text, false)) return 0;
    errno = 0;
    return std::strtoull(text.c_str(), nullptr, 10);
}

namespace {

// As stream extraction reads a floating value: white space, then the longest
// run of [sign] digits [. digits] [e [sign] digits] (the exponent only after
// a digit), converted whole or not at all; a value beyond the range gives the
// largest finite value of its sign. So "0x10" reads 0 and "1e" reads 0.
template <class T, T (*convert)(const char*, char**, locale_t)>
T readDecimal(const std::string& text) {
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    bool point = false;
    bool exponent = false;
    while (true) {
        const char c = *p;
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point && !exponent) {
            point = true;
        } else if ((c == 'e' || c == 'E') && !exponent && digits) {
            exponent = true;
            if (p[1] == '+' || p[1] == '-') ++p;
        } else {
            break;
        }
        ++p;
    }
    if (!digits) return 0;
    const size_t length = static_cast<size_t>(p - start);
    // from_chars reads the same grammar exactly, without a locale and without
    // copying; it takes no '+' and leaves out-of-range results to the C reader.
    const char* first = *start == '+' ? start + 1 : start;
    T v = 0;
    const std::from_chars_result r = std::from_chars(first, p, v);
    if (r.ec == std::errc() && r.ptr == p) return v;
    if (r.ec != std::errc::result_out_of_range) return 0;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    const std::string token(start, length);
    char* end = nullptr;
    v = convert(token.c_str(), &end, cLocale);
    if (end != token.c_str() + length) return 0;
    if (std::isinf(v)) return v > 0 ? std::numeric_limits<T>::max() : -std::numeric_limits<T>::max();
    return v;
}

}  // namespace

double ResponseData::toDouble(const std::string& text) { return readDecimal<double, strtod_l>(text); }

float ResponseData::toFloat(const std::string& text) { return readDecimal<float, strtof_l>(text); }
