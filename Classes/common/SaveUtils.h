#pragma once
#include <string>
#include <utility>
#include <vector>

// The game's front to the device's small persistent stores: text values in
// the Java side's shared preferences (stored under "key" + name), read-only
// fallback to the engine's own store under the bare name, and the account
// store of one name and one password. Nothing is cached here: every load is
// a fresh read. Main thread only.
class SaveUtils {
public:
    SaveUtils() = delete;

    // An empty value is stored as this text, so it is told apart from a
    // name never stored.
    static constexpr const char* kEmptyValue = "magic_key_saved_as_v2";
    static constexpr const char* kKeyPrefix = "key";

    static void saveUserDefaults(const std::string& name, const std::string& value);
    // Values that belong together, stored in one go: the Java side applies
    // them in one commit (one atomic file replace), so after a crash either
    // all of them or none are stored. Later pairs win over earlier ones of
    // the same name.
    using NameValues = std::vector<std::pair<std::string, std::string>>;
    static void saveUserDefaultsGroup(const NameValues& values);
    // The stored value; a stored empty value reads as ""; when nothing is
    // stored (or the bridge is missing) the engine store's value under the
    // bare name, else "".
    static std::string loadUserDefaults(const std::string& name);
    // Whether loadUserDefaults(name) would give the text, compared where the
    // stored value lies instead of copied out (a suspend record's read-back
    // runs to tens of kilobytes at every turn).
    static bool userDefaultsEqual(const std::string& name, const std::string& text);

    // The service name is not used on this platform.
    static void saveKeyChain(const char* service, const std::string& accountName, const std::string& password);
    static const char* loadKeyChain(const char* service);
    static void deleteKeyChain(const std::string& key, const char* service);
    static std::string getAccontNameFromKeyChain(const char* service);
    static std::string getPasswordFromKeyChain(const char* service);
};
