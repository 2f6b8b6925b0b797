/*
 * Reads XML property lists into a tree of PlistValue and converts the leaves on demand. parseFile
 * loads the text, parse finds the first element inside the plist root, and parseNode builds the
 * tree recursively, stopping at the first error. Numbers stay as their source text until asInt,
 * asFloat or asBool asks for them, so a malformed number shows up as a fallback and not as a parse
 * error. The functions at the end turn brace-delimited text into vectors, sizes and rectangles.
 */
#include "texture/PropertyList.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <pugixml.hpp>
#include "texture/ResourceFile.h"

namespace engine {
namespace {

// Lookups return references, so a miss needs objects that outlive the call; these shared empties
// serve that purpose.
const PlistValue kNull;
const PlistValue::Dictionary kEmptyDictionary;
const PlistValue::Array kEmptyArray;

// Property lists nest only as deep as their authors make them; cap it so a
// hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Converts one element and, through recursion, its children. out is written only on success, and
// error must not be null; parse supplies a local string when its caller passes none. The top
// element has depth 0, so depth 64 is still accepted and 65 fails.
bool parseNode(const pugi::xml_node& node, PlistValue* out, int depth, std::string* error) {
    if (depth > kMaxDepth) {
        *error = "nesting too deep";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) {
        PlistValue::Dictionary dict;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            if (std::strcmp(child.name(), "key") != 0) {
                *error = std::string("dict entry <") + child.name() + "> without a key";
                return false;
            }
            // The value is the next element after the key, so text in between is skipped.
            pugi::xml_node valueNode = child.next_sibling();
            while (valueNode && valueNode.type() != pugi::node_element) valueNode = valueNode.next_sibling();
            if (!valueNode) {
                *error = std::string("key ") + child.child_value() + " without a value";
                return false;
            }
            PlistValue value;
            if (!parseNode(valueNode, &value, depth + 1, error)) return false;
            // A repeated key overwrites the earlier value, so the last one in the file wins.
            dict[child.child_value()] = std::move(value);
            // Moves onto the value so that the loop's next_sibling() lands on the following key;
            // otherwise the value itself would be taken for a key.
            child = valueNode;
        }
        *out = PlistValue::makeDictionary(std::move(dict));
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        PlistValue::Array array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) continue;
            PlistValue value;
            if (!parseNode(child, &value, depth + 1, error)) return false;
            array.push_back(std::move(value));
        }
        *out = PlistValue::makeArray(std::move(array));
        return true;
    }
    // child_value() gives an empty string for an element without text, so an empty string element
    // is valid.
    if (std::strcmp(name, "string") == 0) { *out = PlistValue::makeString(node.child_value()); return true; }
    if (std::strcmp(name, "integer") == 0) {
        *out = PlistValue::makeString(node.child_value(), PlistValue::Type::Integer);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        *out = PlistValue::makeString(node.child_value(), PlistValue::Type::Real);
        return true;
    }
    if (std::strcmp(name, "true") == 0) { *out = PlistValue::makeBool(true); return true; }
    if (std::strcmp(name, "false") == 0) { *out = PlistValue::makeBool(false); return true; }
    if (std::strcmp(name, "date") == 0) {
        *out = PlistValue::makeString(node.child_value(), PlistValue::Type::Date);
        return true;
    }
    if (std::strcmp(name, "data") == 0) {
        *out = PlistValue::makeString(node.child_value(), PlistValue::Type::Data);
        return true;
    }
    *error = std::string("unknown element <") + name + ">";
    return false;
}

// Splits "{a,b}" or "{{a,b},{c,d}}" into its numbers.
int numbersOf(const std::string& text, float* out, int max) {
    // Braces, commas and blanks are all treated as separators, so nesting is not checked:
    // "{{1,2},{3,4}}" gives 1, 2, 3, 4 and a return of 4. Reading stops once max numbers are
    // stored, and anything after them is ignored.
    int count = 0;
    const char* p = text.c_str();
    while (*p && count < max) {
        while (*p && (*p == '{' || *p == '}' || *p == ',' || *p == ' ' || *p == '\t')) ++p;
        if (!*p) break;
        char* end = nullptr;
        const float v = std::strtof(p, &end);
        // Text that does not start a number makes the whole string invalid. -1 matches no expected
        // count, so callers fall back to their default.
        if (end == p) return -1;
        out[count++] = v;
        p = end;
    }
    return count;
}

}  // namespace

PlistValue PlistValue::makeString(const std::string& s, Type type) {
    PlistValue v;
    v._type = type;
    v._text = s;
    return v;
}

PlistValue PlistValue::makeBool(bool b) {
    PlistValue v;
    v._type = Type::Boolean;
    v._bool = b;
    // The text is filled in as well so that asString can treat booleans like the other scalars.
    v._text = b ? "true" : "false";
    return v;
}

PlistValue PlistValue::makeArray(Array a) {
    PlistValue v;
    v._type = Type::Array;
    // Held through a shared pointer, so copying a PlistValue shares the container instead of
    // cloning the subtree.
    v._array = std::make_shared<Array>(std::move(a));
    return v;
}

PlistValue PlistValue::makeDictionary(Dictionary d) {
    PlistValue v;
    v._type = Type::Dictionary;
    v._dictionary = std::make_shared<Dictionary>(std::move(d));
    return v;
}

std::string PlistValue::asString(const std::string& fallback) const {
    switch (_type) {
        case Type::String: case Type::Integer: case Type::Real: case Type::Boolean: case Type::Date: case Type::Data:
            return _text;
        default: return fallback;
    }
}

int PlistValue::asInt(int fallback) const {
    if (_type == Type::Boolean) return _bool ? 1 : 0;
    if (_type != Type::String && _type != Type::Integer && _type != Type::Real) return fallback;
    char* end = nullptr;
    // Parsed as double because it holds each 32-bit integer exactly, where float would turn
    // 16777217 into 16777216. Fractions are cut toward zero ("12.9" gives 12), and trailing text
    // is ignored ("12px" gives 12).
    const double v = std::strtod(_text.c_str(), &end);
    // No digits consumed means the text is not a number. NaN must be caught here, since it would
    // pass both range comparisons below and reach the cast.
    if (end == _text.c_str() || std::isnan(v)) return fallback;
    // Saturates: a value past int is its nearest end, never an undefined conversion.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

float PlistValue::asFloat(float fallback) const {
    if (_type == Type::Boolean) return _bool ? 1.f : 0.f;
    if (_type != Type::String && _type != Type::Integer && _type != Type::Real) return fallback;
    char* end = nullptr;
    const float v = std::strtof(_text.c_str(), &end);
    // The fallback applies only when no number could be read at the start; "1.5x" still yields
    // 1.5.
    return end == _text.c_str() ? fallback : v;
}

bool PlistValue::asBool(bool fallback) const {
    if (_type == Type::Boolean) return _bool;
    if (_type == Type::String) {
        if (_text == "true" || _text == "YES" || _text == "yes") return true;
        if (_text == "false" || _text == "NO" || _text == "no") return false;
    }
    // Other text is judged as a number: "2" is true, while "maybe" reads as 0 and gives false, not
    // the fallback. The fallback is left for null, date, data and container values.
    if (_type == Type::Integer || _type == Type::Real || _type == Type::String) return asFloat(0) != 0;
    return fallback;
}

const PlistValue::Dictionary& PlistValue::asDictionary() const {
    // The reference points into the shared container, so it must not be used after the last
    // PlistValue holding that container is gone.
    return _type == Type::Dictionary ? *_dictionary : kEmptyDictionary;
}

const PlistValue::Array& PlistValue::asArray() const { return _type == Type::Array ? *_array : kEmptyArray; }

const PlistValue& PlistValue::operator[](const std::string& key) const {
    // Returning the null value for a wrong type or an absent key lets lookups be chained: in
    // v["a"]["b"], a missing "a" simply ends in null. Use has() to tell an absent key from a
    // present one.
    if (_type != Type::Dictionary) return kNull;
    auto it = _dictionary->find(key);
    return it == _dictionary->end() ? kNull : it->second;
}

bool PlistValue::has(const std::string& key) const {
    return _type == Type::Dictionary && _dictionary->count(key) != 0;
}

PlistValue PlistValue::parse(const std::string& xml, std::string* error) {
    std::string ignored;
    std::string& message = error ? *error : ignored;
    // Cleared up front, so after the call an empty message means success, even if the caller
    // reuses the string.
    message.clear();
    pugi::xml_document doc;
    // No DOCTYPE fetching: pugixml never resolves external entities.
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), pugi::parse_default);
    if (!result) {
        message = std::string("XML: ") + result.description();
        return PlistValue();
    }
    pugi::xml_node root = doc.child("plist");
    if (!root) {
        message = "no <plist> element";
        return PlistValue();
    }
    pugi::xml_node top = root.first_child();
    while (top && top.type() != pugi::node_element) top = top.next_sibling();
    if (!top) {
        message = "empty <plist>";
        return PlistValue();
    }
    PlistValue value;
    // A failure anywhere in the tree discards what was built; callers get a null value, never a
    // partial one.
    if (!parseNode(top, &value, 0, &message)) return PlistValue();
    return value;
}

PlistValue PlistValue::parseFile(const std::string& path, std::string* error) {
    std::string text;
    if (!resource::readTextFile(path, &text)) {
        if (error) *error = "cannot read " + path;
        return PlistValue();
    }
    return parse(text, error);
}

Vec2 vec2FromString(const std::string& text) {
    float n[2] = {};
    // All or nothing: "{3}" yields a default Vec2 rather than one with only x set, while "{3,4,5}"
    // gives (3, 4).
    return numbersOf(text, n, 2) == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFromString(const std::string& text) {
    float n[2] = {};
    return numbersOf(text, n, 2) == 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    float n[4] = {};
    // Takes x, y, width and height in that order, so "{{1,2},{30,40}}" and "{1,2,30,40}" give the
    // same rectangle.
    return numbersOf(text, n, 4) == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace engine
