/*
 * Finds an existing font file and face for a name by trying settings and file lookup in turn.
 * Setting values and plain names take the same path: parse splits off the face index, then locate
 * yields a FontFile that is valid only for a regular file on disk. When a name leads nowhere,
 * resolve goes on to defaultFont. The keys of warnings already logged sit in one process-wide set
 * behind a mutex, so many labels asking for the same missing font log it once.
 */
#include "label/FontResolver.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <set>

#include "base/Log.h"
#include "base/Settings.h"
#include "platform/FileUtils.h"

namespace engine {

namespace {
constexpr const char* kTag = "font";

std::mutex& warnMutex() {
    static std::mutex m;
    return m;
}
std::set<std::string>& warnedNames() {
    static auto* names = new std::set<std::string>();  // lives for the process
    return *names;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The value of a setting, or "" when no such setting exists.
std::string settingValue(const std::string& name) {
    Settings& s = Settings::shared();
    return s.has(name) ? s.get(name) : std::string();
}

// Makes a file name from a setting or a label absolute through the engine's
// file lookup; "" when it names no file.
FontFile locate(FontFile f) {
    if (!f.valid()) return {};
    // An absolute path is checked as it stands. A relative one has its path replaced by the lookup
    // result and keeps its face index.
    if (FileUtils::isAbsolutePath(f.path)) return isRegularFile(f.path) ? f : FontFile{};
    std::string full = FileUtils::getInstance()->fullPathForFilename(f.path);
    if (!isRegularFile(full)) return {};
    f.path = full;
    return f;
}

// The lock covers only the set; the message is written after it is released.
void warnOnce(const std::string& key, const std::string& message) {
    {
        std::lock_guard<std::mutex> lock(warnMutex());
        if (!warnedNames().insert(key).second) return;
    }
    Log::write(LogLevel::Warning, kTag, message);
}
}  // namespace

FontFile FontResolver::parse(const std::string& value) {
    FontFile f;
    // The last '#' counts, so "a#b.ttc#2" gives path "a#b.ttc" and face 2.
    const size_t hash = value.rfind('#');
    if (hash == std::string::npos) {
        f.path = value;
        return f;
    }
    const std::string index = value.substr(hash + 1);
    char* end = nullptr;
    long n = std::strtol(index.c_str(), &end, 10);
    // strtol also accepts leading blanks and signs, hence the test for a digit first. A number too
    // large for long comes back as LONG_MAX and fails the upper bound.
    if (!index.empty() && index[0] >= '0' && index[0] <= '9' && end && *end == '\0' && n < 65536) {
        f.path = value.substr(0, hash);
        f.faceIndex = static_cast<int>(n);
    } else {
        f.path = value;  // a '#' that is part of the file name
    }
    return f;
}

FontFile FontResolver::defaultFont() {
    const std::string defaultValue = settingValue("engine.font.default");
    FontFile f = locate(parse(defaultValue));
    if (f.valid()) return f;
    const std::string fallbackValue = settingValue("engine.font.fallback");
    f = locate(parse(fallbackValue));
    if (f.valid()) {
        // The key holds the setting's value, so a changed setting that is also missing gets its
        // own warning.
        warnOnce("(default) " + defaultValue,
                 "default font file '" + defaultValue + "' is missing; using '" + fallbackValue + "'");
        return f;
    }
    warnOnce("(none) " + defaultValue + "|" + fallbackValue,
             "neither the default font '" + defaultValue + "' nor the fallback '" + fallbackValue + "' exists");
    return {};
}

std::vector<FontFile> FontResolver::fallbackFonts() {
    std::vector<FontFile> fonts;
    for (const char* name : {"engine.font.default", "engine.font.fallback"}) {
        FontFile f = locate(parse(settingValue(name)));
        bool known = false;
        // Both settings may name the same file and face; the second is then left out.
        for (const FontFile& g : fonts) known = known || g == f;
        if (f.valid() && !known) fonts.push_back(f);
    }
    return fonts;
}

FontFile FontResolver::resolve(const std::string& fontName, bool* usedDefault) {
    if (usedDefault) *usedDefault = false;
    if (!fontName.empty()) {
        const std::string mapped = settingValue("engine.font." + fontName);
        // A mapped name is looked up only through its setting.
        FontFile f = locate(parse(mapped.empty() ? fontName : mapped));
        if (f.valid()) return f;
    }
    if (usedDefault) *usedDefault = true;
    FontFile f = defaultFont();
    if (!fontName.empty())
        warnOnce(fontName, f.valid() ? "font '" + fontName + "' not found; using the default font '" + f.path + "'"
                                     : "font '" + fontName + "' not found and there is no default font");
    return f;
}

void FontResolver::resetWarningsForTests() {
    std::lock_guard<std::mutex> lock(warnMutex());
    warnedNames().clear();
}

}  // namespace engine
