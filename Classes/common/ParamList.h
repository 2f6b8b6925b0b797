#pragma once
#include <map>
#include <string>
#include <vector>

// Named text values that screens set before they show a text naming them
// ("<param=key>" tags, the story script's "<rep_...>" placeholders). Keys are
// ordered byte by byte, so a key that is a prefix of another comes first.
class ParamList {
public:
    static ParamList* shared();

    void setValue(const std::string& key, const std::string& value);
    // Decimal, locale-independent ("-7", "0", "120").
    void setValue(const std::string& key, int value);
    // The stored value; an absent key gives the empty text (no reader handles
    // a lookup failure, so none is raised).
    std::string getValue(const std::string& key) const;
    bool hasValue(const std::string& key) const { return _values.count(key) != 0; }
    std::vector<std::string> allKeys() const;
    int getCount() const { return static_cast<int>(_values.size()); }
    // No values, as at launch (the reset registry).
    void clear() { _values.clear(); }

private:
    std::map<std::string, std::string> _values;
};
