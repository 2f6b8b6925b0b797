#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// The one place for built-in settings: server hosts, encoder keys, SDK tokens,
// ports, time-outs. Every setting has a row in the built-in table
// (BuiltinSettings.cpp) with its default; the host and tests override values
// from a settings file ("name = value" lines) or from the environment
// (TV2_<NAME> with dots turned into underscores and letters upper-cased).
// Secret rows (keys, tokens, passwords) are never printed: describe() masks them.
class Settings {
public:
    struct Row {
        const char* name;
        const char* defaultValue;
        bool secret;
        const char* description;
    };

    static Settings& shared();

    // Value of a setting; an unknown name is an error logged once and gives "".
    std::string get(const std::string& name) const;
    long long getInt(const std::string& name) const;
    double getDouble(const std::string& name) const;
    bool getBool(const std::string& name) const;  // "1", "true", "yes", "on"
    bool has(const std::string& name) const;
    bool isSecret(const std::string& name) const;
    // Whether the setting was given a value (file, environment or set) rather than its default.
    bool isOverridden(const std::string& name) const { return _overrides.count(name) != 0; }

    // Override a known setting; returns false (and changes nothing) for an unknown name.
    bool set(const std::string& name, const std::string& value);
    // Drops every override: all settings read their defaults again.
    void resetToDefaults();

    // "name = value" lines; '#' starts a comment. Unknown names are reported and
    // skipped. Returns false when the file cannot be read.
    bool loadFile(const std::string& path, std::string* error = nullptr);
    // Applies TV2_<NAME> environment variables.
    void loadEnvironment();

    // Every setting with its value, secrets masked, for logs.
    std::vector<std::string> describe() const;
    static std::string environmentName(const std::string& name);

private:
    Settings();
    const Row* find(const std::string& name) const;

    std::map<std::string, const Row*> _rows;
    std::map<std::string, std::string> _overrides;
    mutable std::mutex _mutex;
};

// The built-in table, defined in BuiltinSettings.cpp.
const std::vector<Settings::Row>& builtinSettingsTable();

// Restores every override present at construction when it goes out of scope.
class ScopedSetting {
public:
    ScopedSetting(const std::string& name, const std::string& value);
    ~ScopedSetting();
private:
    std::string _name;
    std::string _previous;
};

}  // namespace engine
