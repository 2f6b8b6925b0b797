#include "common/ResponseData.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <utility>

#include "common/JsonText.h"
#include "common/ProtocolBridge.h"
#include "common/TextLists.h"

namespace {

// "%f" of an integral number below 2^64 in size, as snprintf writes it: the
// digits, ".000000", and the sign of a negative number and of -0. Replies
// and masters carry tens of thousands of integers; other numbers (and the
// exact digits of larger ones) are left to snprintf.
bool writeIntegralFixed(double d, std::string* out) {
    const double a = std::fabs(d);
    if (!(a < 18446744073709551616.0) || a != std::floor(a)) return false;  // NaN fails the first test
    uint64_t u = static_cast<uint64_t>(a);
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* p = end - 7;
    std::memcpy(p, ".000000", 7);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (std::signbit(d)) *--p = '-';
    out->assign(p, static_cast<size_t>(end - p));
    return true;
}

}  // namespace

bool ResponseData::parseObject(int recordIndex, const picojson::object& object) {
    return readMembers(recordIndex, object);
}

bool ResponseData::readMembers(int recordIndex, const picojson::object& object) {
    // The object given up (and only that one: a reader may read others of
    // its own from readParam) lends its string values to readParam.
    picojson::object* const owned = _ownedObject == &object ? _ownedObject : nullptr;
    _ownedObject = nullptr;
    std::string* const outerTakeable = _takeable;
    int fieldIndex = 0;
    const size_t count = object.size();
    std::string text;
    auto read = [&](const std::string& key, const picojson::value& value, std::string* takeable) {
        const bool isLast = static_cast<size_t>(fieldIndex) + 1 == count;
        _takeable = takeable;
        const int go = readParam(recordIndex, fieldIndex, key, takeable ? *takeable : memberText(value, &text), isLast);
        _takeable = outerTakeable;
        ++fieldIndex;
        return go != 0;
    };
    if (owned) {
        for (auto& member : *owned) {
            std::string* takeable = member.second.is<std::string>() ? &member.second.get<std::string>() : nullptr;
            if (!read(member.first, member.second, takeable)) return false;
        }
    } else {
        for (const auto& member : object) {
            if (!read(member.first, member.second, nullptr)) return false;
        }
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
    const bool read = text_lists::forEachPiece(text, "\n", [&](std::string_view line) {
        if (line.empty()) return true;
        std::string decoded;
        if (!key.empty()) {
            if (!protocol_bridge::decodeText(std::string(line), key, &decoded)) return false;
        } else {
            decoded.assign(line);
        }
        picojson::value value;
        const bool parsed = json_text::parse(decoded, &value);
        const int number = lineNumber++;
        return !parsed || parseValue(number, std::move(value));
    });
    if (!read) return false;
    onReadFinished();
    return true;
}

// One walk for both trees: over a borrowed one each object goes to
// parseObject, over one given up through parseOwnedObject, which lends its
// texts.
template <class Array>
bool ResponseData::walkArray(Array& array) {
    int index = 0;
    for (auto& element : array) {
        if (element.template is<picojson::object>()) {
            if (!readElement(index, element.template get<picojson::object>())) return false;
        } else if (element.template is<picojson::array>()) {
            if (!walkArray(element.template get<picojson::array>())) return false;
        }
        ++index;
    }
    return true;
}

bool ResponseData::parseValue(int lineNumber, const picojson::value& value) {
    if (value.is<picojson::array>()) return walkArray(value.get<picojson::array>());
    if (value.is<picojson::object>()) return parseObject(lineNumber, value.get<picojson::object>());
    return true;
}

bool ResponseData::parseValue(int lineNumber, picojson::value&& value) {
    if (value.is<picojson::array>()) return walkArray(value.get<picojson::array>());
    if (value.is<picojson::object>()) return parseOwnedObject(lineNumber, value.get<picojson::object>());
    return true;
}

bool ResponseData::parseOwnedObject(int recordIndex, picojson::object& object) {
    picojson::object* const outer = _ownedObject;
    _ownedObject = &object;
    const bool read = parseObject(recordIndex, object);
    _ownedObject = outer;
    return read;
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
        if (writeIntegralFixed(d, out)) return;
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
