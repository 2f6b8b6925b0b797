/*
 * Keeps settings as strings in a map under one mutex, filled from an XML file on first access and
 * written back whole by flush(). The typed getters and setters only convert to and from text
 * around lookup() and store(). Bytes that XML would damage are percent-escaped when saved and
 * restored when loaded. A dirty flag lets flush() skip the write when nothing changed, and the
 * single instance sits in a slot with a mutex of its own.
 */
#include "platform/UserDefault.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <pugixml.hpp>
#include "base/Log.h"
#include "base/Settings.h"
#include "platform/FileUtils.h"

namespace engine {

namespace {

const char* const TAG = "UserDefault";

// Length of the valid UTF-8 sequence at s[i], or 0 when it is not one.
size_t utf8SequenceLength(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    size_t len;
    // The smallest code point that needs len bytes; anything lower is an overlong form, as E0 80
    // 80, which decodes to 0 instead of at least 0x800.
    unsigned min;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4, min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > s.size()) return 0;
    // Keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For C3 A9 that
    // gives 3, and the loop makes (3 << 6) | 0x29 = 0xE9.
    unsigned cp = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // The surrogate range D800 to DFFF is not valid in UTF-8 even when the bytes are well formed.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// XML cannot carry control characters or broken UTF-8, and attribute values
// get their whitespace normalised on reading, so those bytes (and '%') are
// written as %XX. Valid UTF-8 text stays readable.
std::string encode(const std::string& s) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            // On 0 control falls through to the escape below, which takes this one byte; the scan
            // then resumes at the next, so valid text after a broken byte stays readable.
            size_t len = utf8SequenceLength(s, i);
            if (len) {
                out.append(s, i, len);
                i += len;
                continue;
            }
        } else if (c >= 0x20 && c != 0x7F && c != '%') {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Since '%' is escaped as well, "50%" becomes "50%25" and a stored "%41" does not come
        // back as "A".
        out.push_back('%');
        out.push_back(hex[c >> 4]);
        out.push_back(hex[c & 0xF]);
        ++i;
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Reverses encode(). A '%' without two hex digits after it is kept as it stands, so "50%" in a
// file edited by hand reads as "50%". Testing s[1] before s[2] keeps the look-ahead inside the
// string.
std::string decode(const char* s) {
    std::string out;
    for (; *s; ++s) {
        if (*s == '%' && s[1] && s[2]) {
            int hi = hexValue(s[1]), lo = hexValue(s[2]);
            if (hi >= 0 && lo >= 0) {
                out.push_back(static_cast<char>(hi * 16 + lo));
                s += 2;
                continue;
            }
        }
        out.push_back(*s);
    }
    return out;
}

std::string formatNumber(const char* format, double value) {
    // Ample for the formats used here: "%.17g" gives at most 24 characters for a finite double.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}

std::unique_ptr<UserDefault>& instanceSlot() {
    static std::unique_ptr<UserDefault> slot;
    return slot;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    auto& slot = instanceSlot();
    if (!slot) slot.reset(new UserDefault());
    return slot.get();
}

// Destroys the instance, so pointers from earlier getInstance() calls dangle; callers have to
// fetch a new one.
void UserDefault::resetForTests() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instanceSlot().reset();
}

void UserDefault::ensureLoaded() {
    if (_loaded) return;
    // Set before the read, so a missing or unreadable file is not tried again on each access.
    _loaded = true;
    _path = FileUtils::getInstance()->getWritablePath() + Settings::shared().get("engine.userdefault_file");
    FileUtils* files = FileUtils::getInstance();
    // Left by a flush that was killed before its rename; the store itself is whole.
    files->removeStaleTemporaries(_path);
    if (!files->isFileExist(_path)) return;
    std::string text = files->getStringFromFile(_path);
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size());
    pugi::xml_node root = doc.child("userDefault");
    if (!result || !root) {
        // Kept on disk until the next flush replaces it, so nothing is lost
        // before someone writes on purpose.
        ENGINE_LOGW(TAG, "store file is unreadable; starting empty");
        return;
    }
    for (pugi::xml_node entry : root.children("entry")) {
        pugi::xml_attribute key = entry.attribute("key");
        if (!key) continue;
        // With a duplicate key the last entry wins, and an entry without a value attribute loads
        // as an empty string.
        _values[decode(key.value())] = decode(entry.attribute("value").value());
    }
}

bool UserDefault::lookup(const std::string& key, std::string* value) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto it = _values.find(key);
    if (it == _values.end()) return false;
    *value = it->second;
    return true;
}

void UserDefault::store(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    auto it = _values.find(key);
    // Storing the value already held leaves the store clean, so the next flush() need not rewrite
    // the file.
    if (it != _values.end() && it->second == value) return;
    _values[key] = value;
    _dirty = true;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    std::string v;
    return lookup(key, &v) ? v : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    std::string v;
    // The empty check is needed because strtol would accept "" as 0 with end at the terminator.
    if (!lookup(key, &v) || v.empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long n = std::strtol(v.c_str(), &end, 10);
    // Trailing text such as "12px" is refused, and the INT bounds matter where long is wider than
    // int.
    if (errno != 0 || *end != '\0' || n < INT_MIN || n > INT_MAX) return defaultValue;
    return static_cast<int>(n);
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    std::string v;
    if (!lookup(key, &v)) return defaultValue;
    if (v == "true" || v == "1") return true;
    if (v == "false" || v == "0") return false;
    return defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    std::string v;
    if (!lookup(key, &v) || v.empty()) return defaultValue;
    char* end = nullptr;
    double d = std::strtod(v.c_str(), &end);
    return *end == '\0' ? d : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    std::string v;
    if (!lookup(key, &v) || v.empty()) return defaultValue;
    char* end = nullptr;
    float f = std::strtof(v.c_str(), &end);
    return *end == '\0' ? f : defaultValue;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) { store(key, value); }
void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, std::to_string(value)); }
void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, value ? "true" : "false"); }
// Enough digits that the value reads back bit for bit.
void UserDefault::setFloatForKey(const std::string& key, float value) { store(key, formatNumber("%.9g", value)); }
void UserDefault::setDoubleForKey(const std::string& key, double value) { store(key, formatNumber("%.17g", value)); }

bool UserDefault::hasKey(const std::string& key) {
    std::string v;
    return lookup(key, &v);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    // Deleting an absent key changes nothing and does not call for a write.
    if (_values.erase(key)) _dirty = true;
}

bool UserDefault::flush() {
    // Held through the file write, so the saved text is one consistent state and other threads'
    // reads and writes wait for it.
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    FileUtils* files = FileUtils::getInstance();
    // The second condition writes a clean store too when its file is gone, so even an empty store
    // gets a file.
    if (!_dirty && files->isFileExist(_path)) return true;

    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child("userDefault");
    for (const auto& kv : _values) {
        pugi::xml_node entry = root.append_child("entry");
        // pugixml copies the text into the document, so the temporary string may die at the end of
        // the statement.
        entry.append_attribute("key") = encode(kv.first).c_str();
        entry.append_attribute("value") = encode(kv.second).c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    if (!files->writeStringToFile(out.str(), _path)) return false;
    // Cleared only after the write succeeded, so a failed flush can be tried again with the
    // changes still pending.
    _dirty = false;
    return true;
}

std::string UserDefault::getFilePath() {
    std::lock_guard<std::mutex> lock(_mutex);
    ensureLoaded();
    return _path;
}

}  // namespace engine
