/*
 * Keeps one process-wide map of texts, with numbers stored in their text form.
 */
#include "common/ParamList.h"

ParamList* ParamList::shared() {
    static ParamList* instance = new ParamList();  // lives for the process
    return instance;
}

void ParamList::setValue(const std::string& key, const std::string& value) {
    // emplace leaves an existing entry as it is, so the old one must go first.
    _values.erase(key);
    _values.emplace(key, value);
}

void ParamList::setValue(const std::string& key, int value) {
    setValue(key, std::to_string(value));
}

std::string ParamList::getValue(const std::string& key) const {
    // find adds no entry for an absent key, as operator[] would.
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

std::vector<std::string> ParamList::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) keys.push_back(entry.first);
    return keys;
}
