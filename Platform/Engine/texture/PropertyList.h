#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "base/Types.h"

namespace engine {

// A value of an XML property list (Apple's plist format, as written by
// sprite-sheet and particle tools). Numbers keep their text form as well, so
// callers can read an <integer> as float and a <string> "12" as int.
class PlistValue {
public:
    enum class Type { Null, String, Integer, Real, Boolean, Date, Data, Array, Dictionary };
    using Dictionary = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue makeString(const std::string& s, Type type = Type::String);
    static PlistValue makeBool(bool b);
    static PlistValue makeArray(Array a);
    static PlistValue makeDictionary(Dictionary d);

    Type type() const { return _type; }
    bool isNull() const { return _type == Type::Null; }
    bool isDictionary() const { return _type == Type::Dictionary; }
    bool isArray() const { return _type == Type::Array; }

    // Conversions never throw: a value of another type gives the fallback.
    std::string asString(const std::string& fallback = "") const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const Dictionary& asDictionary() const;  // empty for a non-dictionary
    const Array& asArray() const;            // empty for a non-array
    // Member of a dictionary; a Null value when missing.
    const PlistValue& operator[](const std::string& key) const;
    bool has(const std::string& key) const;

    // Parses plist XML. A Null value, with *error set, on malformed input.
    static PlistValue parse(const std::string& xml, std::string* error = nullptr);
    static PlistValue parseFile(const std::string& path, std::string* error = nullptr);

private:
    Type _type = Type::Null;
    std::string _text;
    bool _bool = false;
    std::shared_ptr<Array> _array;
    std::shared_ptr<Dictionary> _dictionary;
};

// The brace forms sprite sheets use: "{x,y}", "{w,h}", "{{x,y},{w,h}}".
// Malformed text gives zeros.
Vec2 vec2FromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

}  // namespace engine
