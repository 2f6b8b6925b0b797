#include "protocol/JsonGroup.h"

#include <cstdio>

void appendJsonEscaped(std::string* out, const std::string& text) {
    for (unsigned char c : text) {
        switch (c) {
            case '"': *out += "\\\""; break;
            case '\\': *out += "\\\\"; break;
            case '\b': *out += "\\b"; break;
            case '\f': *out += "\\f"; break;
            case '\n': *out += "\\n"; break;
            case '\r': *out += "\\r"; break;
            case '\t': *out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    *out += buf;
                } else {
                    *out += static_cast<char>(c);
                }
        }
    }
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
