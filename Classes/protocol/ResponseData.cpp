#include "protocol/ResponseData.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "base/JsonParse.h"
#include "protocol/ProtocolBridge.h"

bool ResponseData::parseObject(int recordIndex, const picojson::object& object) {
    return readMembers(recordIndex, object);
}

bool ResponseData::readMembers(int recordIndex, const picojson::object& object) {
    int fieldIndex = 0;
    const size_t count = object.size();
    for (const auto& member : object) {
        bool isLast = static_cast<size_t>(fieldIndex) + 1 == count;
        if (readParam(recordIndex, fieldIndex, member.first, valueText(member.second), isLast) == 0) return false;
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
        std::string err;
        engine::parseJson(value, decoded.begin(), decoded.end(), &err);
        int number = lineNumber++;
        if (!err.empty()) continue;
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
    if (value.is<picojson::null>()) return "null";
    if (value.is<bool>()) return value.get<bool>() ? "true" : "false";
    if (value.is<std::string>()) return value.get<std::string>();
    if (value.is<picojson::array>()) return "array";
    if (value.is<picojson::object>()) return "object";
    // A number, written as printf "%f" writes it (5 becomes 5.000000).
    double d = value.get<double>();
    int n = std::snprintf(nullptr, 0, "%f", d);
    std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
    if (n > 0) std::snprintf(&out[0], out.size() + 1, "%f", d);
    return out;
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

double ResponseData::toDouble(const std::string& text) {
    if (!startsNumber(text, true)) return 0.0;
    return std::strtod(text.c_str(), nullptr);
}
