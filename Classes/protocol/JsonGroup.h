#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Builders of request bodies and of the line-per-record suspend texts: a named
// group of flat records whose values are all JSON strings.
//
// Every getSendData/getStr takes the text written so far and returns it with
// its own rendering appended.
//
// Keys and values are JSON-escaped when rendered (quote, backslash and control
// characters), so a player-typed name can neither break the text nor add
// members; texts without those characters render unchanged.

// One key and value, copied at construction.
class JsonParam {
public:
    JsonParam(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}

    const std::string& getKey() const { return _key; }
    const std::string& getValue() const { return _value; }

    // prefix + "key":"value"
    std::string getSendData(const std::string& prefix) const;
    // prefix + key:value, unquoted and unescaped (a display form).
    std::string getStr(const std::string& prefix) const;
    void appendSendData(std::string* out) const;

private:
    std::string _key;
    std::string _value;
};

// One record: parameters in the order added; keys are never compared.
class JsonNode {
public:
    // Adds nothing for an empty text, so the key is then absent.
    void addParam(const std::string& key, const std::string& text);
    void addParam(const std::string& key, const char* text);
    // Always added, as signed decimal text.
    void addParam(const std::string& key, int value);
    void addParam(const std::string& key, long long value);

    const std::vector<JsonParam>& getParams() const { return _params; }

    // prefix + "{" params joined by "," + "}"
    std::string getSendData(const std::string& prefix) const;
    // prefix + params' getStr joined by ","
    std::string getStr(const std::string& prefix) const;
    void appendSendData(std::string* out) const;

private:
    std::vector<JsonParam> _params;
};

// A group tag and its records in the order added. The group owns its records.
class JsonGroup {
public:
    explicit JsonGroup(std::string tag) : _tag(std::move(tag)) {}

    // Appends an empty record; the pointer stays owned by the group.
    JsonNode* addNode();
    std::string getGroupName() const { return _tag; }
    const std::vector<std::unique_ptr<JsonNode>>& getNodes() const { return _nodes; }

    // prefix + "tag":[ records joined by "," ]
    std::string getSendData(const std::string& prefix) const;
    // Records joined by "\n", none after the last; empty for no records.
    std::string getNodeList() const;
    void appendSendData(std::string* out) const;

private:
    std::string _tag;
    std::vector<std::unique_ptr<JsonNode>> _nodes;
};

// The lines of a JsonGroup's getNodeList written straight into one text, no
// record held: for the texts written every turn. A record is begun, given its
// parameters (an empty text adds nothing, as in JsonNode) and ended.
class JsonLineWriter {
public:
    explicit JsonLineWriter(std::string* out) : _out(out) {}

    void beginNode();
    void addParam(std::string_view key, std::string_view text);
    void addParam(std::string_view key, int value);
    void addParam(std::string_view key, long long value);
    void endNode();

private:
    void addRaw(std::string_view key, std::string_view value);

    std::string* _out;
    bool _anyNode = false;
    bool _anyParam = false;
};

// JSON string escaping of text: quote, backslash and characters below 0x20.
void appendJsonEscaped(std::string* out, std::string_view text);
