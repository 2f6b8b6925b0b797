#pragma once
#include <map>
#include <mutex>
#include <string>

// The Java side's durable stores, kept as files in the writable directory.
// Every change rewrites its file atomically (a temporary file renamed over the
// old one), so a crash leaves either the old or the new contents.
namespace device {

// Shared preferences: text values under text keys.
class SharedPreferences {
public:
    // Reads path when it exists; a damaged file is logged and read as empty.
    explicit SharedPreferences(std::string path);

    void putString(const std::string& key, const std::string& value);
    // Every pair in one commit: one atomic replace of the file, so a crash
    // leaves all of them or none. False when the file could not be written
    // (the values in memory are then unchanged too).
    bool putStrings(const std::map<std::string, std::string>& values);
    // "" when nothing is stored under key.
    std::string getString(const std::string& key) const;
    bool contains(const std::string& key) const;
    void remove(const std::string& key);
    const std::string& path() const { return _path; }

private:
    void load();
    bool save() const;

    std::string _path;
    std::map<std::string, std::string> _values;
    mutable std::mutex _mutex;
};

// The account facility: one account name and one password. Its file is
// readable and writable by the owner only.
class AccountStore {
public:
    explicit AccountStore(std::string path);

    void save(const std::string& name, const std::string& password);
    std::string name() const;
    std::string password() const;
    const std::string& path() const { return _path; }

private:
    void load();

    std::string _path;
    std::string _name;
    std::string _password;
    mutable std::mutex _mutex;
};

// Atomic write through the engine's file service; the file ends up with the
// given mode. False on any failure (the old file is then unchanged).
bool writeFileAtomically(const std::string& path, const std::string& data, unsigned mode);
// False when the file is missing or unreadable.
bool readWholeFile(const std::string& path, std::string* data);

}  // namespace device
