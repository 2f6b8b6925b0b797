#include "protocol/JsonGroup.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <cstdio>

namespace {

struct EscapeTable {
    bool escaped[256] = {};
    EscapeTable() {
        for (int c = 0; c < 0x20; ++c) escaped[c] = true;
        escaped[static_cast<unsigned char>('"')] = true;
        escaped[static_cast<unsigned char>('\\')] = true;
    }
};
const EscapeTable kEscapes;

bool needsEscape(unsigned char c) { return kEscapes.escaped[c]; }

constexpr uint64_t kOnes = 0x0101010101010101ull;
constexpr uint64_t kHighs = 0x8080808080808080ull;

// Nonzero when one of the eight bytes is below n (n at most 128); never
// zero when one is, so a block it passes holds no such byte.
uint64_t anyBelow(uint64_t v, uint64_t n) { return (v - kOnes * n) & ~v & kHighs; }
uint64_t anyEqual(uint64_t v, unsigned char c) { return anyBelow(v ^ (kOnes * c), 1); }

// True when the eight characters at p surely need no escape.
bool plainBlock(const char* p) {
    uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return (anyBelow(v, 0x20) | anyEqual(v, '"') | anyEqual(v, '\\')) == 0;
}

}  // namespace

void appendJsonEscaped(std::string* out, std::string_view text) {
    // Runs of plain characters go over in one append: most texts are all
    // plain, and are passed eight characters at a time.
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        while (i + 8 <= text.size() && plainBlock(text.data() + i)) i += 8;
        if (i >= text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (!needsEscape(c)) continue;
        out->append(text.data() + from, i - from);
        from = i + 1;
        switch (c) {
            case '"': *out += "\\\""; break;
            case '\\': *out += "\\\\"; break;
            case '\b': *out += "\\b"; break;
            case '\f': *out += "\\f"; break;
            case '\n': *out += "\\n"; break;
            case '\r': *out += "\\r"; break;
            case '\t': *out += "\\t"; break;
            default:
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                *out += buf;
        }
    }
    out->append(text.data() + from, text.size() - from);
}

void JsonParam::appendSendData(std::string* out) const {
    *out += '"';
    appendJsonEscaped(out, _key);
    *out += "\":\"";
    appendJsonEscaped(out, _value);
    *out += '"';
}

std::string JsonParam::getSendData(const std::string& prefix) const {
    std::string out = prefix;
    appendSendData(&out);
    return out;
}

std::string JsonParam::getStr(const std::string& prefix) const {
    return prefix + _key + ":" + _value;
}

void JsonNode::addParam(const std::string& key, const std::string& text) {
    if (text.empty()) return;
    _params.emplace_back(key, text);
}

void JsonNode::addParam(const std::string& key, const char* text) {
    if (text == nullptr || *text == '\0') return;
    _params.emplace_back(key, std::string(text));
}

void JsonNode::addParam(const std::string& key, int value) {
    _params.emplace_back(key, std::to_string(value));
}

void JsonNode::addParam(const std::string& key, long long value) {
    _params.emplace_back(key, std::to_string(value));
}

void JsonNode::appendSendData(std::string* out) const {
    *out += '{';
    for (size_t i = 0; i < _params.size(); ++i) {
        if (i) *out += ',';
        _params[i].appendSendData(out);
    }
    *out += '}';
}

std::string JsonNode::getSendData(const std::string& prefix) const {
    std::string out = prefix;
    appendSendData(&out);
    return out;
}

std::string JsonNode::getStr(const std::string& prefix) const {
    std::string out = prefix;
    for (size_t i = 0; i < _params.size(); ++i) {
        if (i) out += ',';
        out += _params[i].getKey();
        out += ':';
        out += _params[i].getValue();
    }
    return out;
}

JsonNode* JsonGroup::addNode() {
    _nodes.push_back(std::make_unique<JsonNode>());
    return _nodes.back().get();
}

void JsonGroup::appendSendData(std::string* out) const {
    *out += '"';
    appendJsonEscaped(out, _tag);
    *out += "\":[";
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (i) *out += ',';
        _nodes[i]->appendSendData(out);
    }
    *out += ']';
}

std::string JsonGroup::getSendData(const std::string& prefix) const {
    std::string out = prefix;
    appendSendData(&out);
    return out;
}

std::string JsonGroup::getNodeList() const {
    std::string out;
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (i) out += '\n';
        _nodes[i]->appendSendData(&out);
    }
    return out;
}

void JsonLineWriter::beginNode() {
    if (_anyNode) *_out += '\n';
    *_out += '{';
    _anyNode = true;
    _anyParam = false;
}

void JsonLineWriter::addRaw(std::string_view key, std::string_view value) {
    if (_anyParam) *_out += ',';
    _anyParam = true;
    *_out += '"';
    appendJsonEscaped(_out, key);
    *_out += "\":\"";
    appendJsonEscaped(_out, value);
    *_out += '"';
}

void JsonLineWriter::addParam(std::string_view key, std::string_view text) {
    if (!text.empty()) addRaw(key, text);
}

void JsonLineWriter::addParam(std::string_view key, int value) { addParam(key, static_cast<long long>(value)); }

void JsonLineWriter::addParam(std::string_view key, long long value) {
    char buffer[24];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    addRaw(key, std::string_view(buffer, static_cast<size_t>(r.ptr - buffer)));
}

void JsonLineWriter::endNode() { *_out += '}'; }
