#include "Android/host/HostStores.h"

#include "base/JsonParse.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

#include <picojson.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace device {
namespace {

const char* const kTag = "device";

bool parseObject(const std::string& path, picojson::object* out) {
    // A commit the process did not live to finish leaves its temporary; the
    // file itself is whole (old or new), so the leftover only goes.
    engine::FileUtils::getInstance()->removeStaleTemporaries(path);
    std::string text;
    if (!readWholeFile(path, &text)) return false;
    picojson::value v;
    std::string err = engine::parseJson(v, text);
    if (!err.empty() || !v.is<picojson::object>()) {
        ENGINE_LOGW(kTag, "ignoring damaged store file %s", path.c_str());
        return false;
    }
    *out = v.get<picojson::object>();
    return true;
}

}  // namespace

bool readWholeFile(const std::string& path, std::string* data) {
    engine::Data bytes = engine::FileUtils::getInstance()->getDataFromFile(path);
    if (bytes.isNull()) return false;
    *data = bytes.toString();
    return true;
}

bool writeFileAtomically(const std::string& path, const std::string& data, unsigned mode) {
    // The service's temporaries are created owner-only, so the contents are
    // never readable by others, not even before the mode below is applied.
    if (!engine::FileUtils::getInstance()->writeStringToFile(data, path)) return false;
    if (::chmod(path.c_str(), static_cast<mode_t>(mode)) != 0) {
        ENGINE_LOGE(kTag, "cannot set the mode of %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}

// --- SharedPreferences ------------------------------------------------------

SharedPreferences::SharedPreferences(std::string path) : _path(std::move(path)) { load(); }

void SharedPreferences::load() {
    picojson::object obj;
    if (!parseObject(_path, &obj)) return;
    for (const auto& [k, v] : obj) {
        if (v.is<std::string>()) _values[k] = v.get<std::string>();
    }
}

bool SharedPreferences::save() const {
    picojson::object obj;
    for (const auto& [k, v] : _values) obj[k] = picojson::value(v);
    return writeFileAtomically(_path, picojson::value(obj).serialize(), 0600);
}

void SharedPreferences::putString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    save();
}

bool SharedPreferences::putStrings(const std::map<std::string, std::string>& values) {
    std::lock_guard<std::mutex> lock(_mutex);
    std::map<std::string, std::string> before = _values;
    for (const auto& [k, v] : values) _values[k] = v;
    if (_values == before) return true;
    if (save()) return true;
    _values.swap(before);
    return false;
}

std::string SharedPreferences::getString(const std::string& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _values.find(key);
    return it == _values.end() ? std::string() : it->second;
}

bool SharedPreferences::contains(const std::string& key) const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) > 0;
}

void SharedPreferences::remove(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_values.erase(key)) save();
}

// --- AccountStore -----------------------------------------------------------

AccountStore::AccountStore(std::string path) : _path(std::move(path)) { load(); }

void AccountStore::load() {
    picojson::object obj;
    if (!parseObject(_path, &obj)) return;
    auto text = [&](const char* k) {
        auto it = obj.find(k);
        return it != obj.end() && it->second.is<std::string>() ? it->second.get<std::string>() : std::string();
    };
    _name = text("name");
    _password = text("password");
}

void AccountStore::save(const std::string& name, const std::string& password) {
    std::lock_guard<std::mutex> lock(_mutex);
    _name = name;
    _password = password;
    picojson::object obj;
    obj["name"] = picojson::value(name);
    obj["password"] = picojson::value(password);
    writeFileAtomically(_path, picojson::value(obj).serialize(), 0600);
}

std::string AccountStore::name() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _name;
}

std::string AccountStore::password() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _password;
}

}  // namespace device
