#pragma once
#include <string>
#include <vector>

// Developer settings read from the engine's key-value store under a prefix.
class DebugConfig {
public:
    void setUserDefaultKeyPrefix(const std::string& prefix) { _prefix = prefix; }
    const std::string& getUserDefaultKeyPrefix() const { return _prefix; }
    // The stored value under prefix + key; "" when absent.
    std::string get(const std::string& key) const;
    // Settings are never written back from here.
    void saveToUserDefault(const std::vector<std::string>&) {}

private:
    std::string _prefix;
};
