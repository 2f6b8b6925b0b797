#pragma once
#include <map>
#include <mutex>
#include <string>

namespace engine {

// The engine's key-value store: text, integers, booleans, floats and doubles
// by key, kept in one file in the writable directory. The file (name from the
// engine.userdefault_file setting, see getFilePath()) is read on first use
// and written atomically by flush(); changes not flushed are lost on exit.
// Keys and values may hold any bytes.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets the store without flushing; the next getInstance() reads the
    // file again, as after a restart.
    static void resetForTests();

    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
    // Values that do not parse as the asked type give the default.
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    float getFloatForKey(const std::string& key, float defaultValue = 0.f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);

    void setStringForKey(const std::string& key, const std::string& value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes the store when it changed since the last write (or when the file
    // is missing). False when the write failed; the old file is then intact.
    bool flush();
    // Full path of the store's file.
    std::string getFilePath();

private:
    UserDefault() = default;
    void ensureLoaded();  // with _mutex held
    bool lookup(const std::string& key, std::string* value);
    void store(const std::string& key, const std::string& value);

    std::mutex _mutex;
    bool _loaded = false;
    bool _dirty = false;
    std::string _path;
    std::map<std::string, std::string> _values;
};

}  // namespace engine
