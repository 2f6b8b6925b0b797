/*
 * Answers setting lookups from two maps: _rows, which points into the built-in table, and
 * _overrides, which wins where it has an entry. Files, environment variables and ScopedSetting all
 * write through set(), which refuses names without a row. The later write wins, so the order of
 * loadFile() and loadEnvironment() decides which source prevails. One non-recursive mutex guards
 * the lookups and writes here, so code holding it must not call another method that locks.
 */
#include "base/Settings.h"
#include "base/Log.h"
#include <cctype>
#include <cstdlib>
#include <fstream>

namespace engine {

namespace {
// Cuts white space at both ends: "  a b " becomes "a b", and an all-blank string becomes empty.
std::string trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}
}  // namespace

Settings& Settings::shared() {
    static Settings s;
    return s;
}

Settings::Settings() {
    // The map keeps addresses of the table's rows, so the table must stay alive and unchanged as
    // long as the settings do.
    for (const Row& row : builtinSettingsTable()) _rows[row.name] = &row;
}

// Takes no lock itself; the callers already hold _mutex.
const Settings::Row* Settings::find(const std::string& name) const {
    auto it = _rows.find(name);
    return it == _rows.end() ? nullptr : it->second;
}

std::string Settings::get(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const Row* row = find(name);
    if (!row) {
        Log::write(LogLevel::Error, "Settings", "unknown setting " + name);
        return std::string();
    }
    auto it = _overrides.find(name);
    return it != _overrides.end() ? it->second : std::string(row->defaultValue);
}

// Reads the leading number and ignores the rest: "12ms" gives 12. Text without a number, or an
// unknown name, gives 0.
long long Settings::getInt(const std::string& name) const { return std::strtoll(get(name).c_str(), nullptr, 10); }
double Settings::getDouble(const std::string& name) const { return std::strtod(get(name).c_str(), nullptr); }

bool Settings::getBool(const std::string& name) const {
    std::string v = get(name);
    for (auto& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

bool Settings::has(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return find(name) != nullptr;
}

// False also for an unknown name; has() tells the two cases apart.
bool Settings::isSecret(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const Row* row = find(name);
    return row && row->secret;
}

bool Settings::set(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!find(name)) return false;
    _overrides[name] = value;
    return true;
}

void Settings::resetToDefaults() {
    std::lock_guard<std::mutex> lock(_mutex);
    _overrides.clear();
}

// Holds no lock here, since set() takes it for each line. Lines before a bad one stay applied.
bool Settings::loadFile(const std::string& path, std::string* error) {
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read settings file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        // The comment is cut before the split, so a value cannot contain '#'. Only the first '='
        // splits: "a.b = x=y # note" sets a.b to "x=y".
        if (hash != std::string::npos) line.erase(hash);
        line = trim(line);
        if (line.empty()) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            Log::writef(LogLevel::Warning, "Settings", "%s:%d: expected name = value", path.c_str(), number);
            continue;
        }
        std::string name = trim(line.substr(0, eq));
        if (!set(name, trim(line.substr(eq + 1))))
            Log::writef(LogLevel::Warning, "Settings", "%s:%d: unknown setting %s", path.c_str(), number, name.c_str());
    }
    return true;
}

// Dashes become underscores as well as dots: "a.b-c" gives "TV2_A_B_C".
std::string Settings::environmentName(const std::string& name) {
    std::string env = "TV2_";
    for (char c : name) env += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return env;
}

void Settings::loadEnvironment() {
    // Names are gathered under the lock and applied after it is released, because set() locks
    // again.
    std::vector<std::string> names;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        for (auto& kv : _rows) names.push_back(kv.first);
    }
    for (const auto& name : names)
        if (const char* v = std::getenv(environmentName(name).c_str())) set(name, v);
}

std::vector<std::string> Settings::describe() const {
    std::lock_guard<std::mutex> lock(_mutex);
    std::vector<std::string> out;
    for (auto& kv : _rows) {
        auto it = _overrides.find(kv.first);
        std::string value = it != _overrides.end() ? it->second : kv.second->defaultValue;
        // Masking comes after the override is chosen, so overridden secrets are hidden too.
        if (kv.second->secret) value = "(hidden)";
        out.push_back(kv.first + " = " + value);
    }
    return out;
}

ScopedSetting::ScopedSetting(const std::string& name, const std::string& value)
    : _name(name), _previous(Settings::shared().get(name)) {
    Settings::shared().set(name, value);
}

ScopedSetting::~ScopedSetting() { Settings::shared().set(_name, _previous); }

}  // namespace engine
