#include "common/CommonUtils.h"

#include <strings.h>

#include <algorithm>
#include <memory>
#include <cctype>

#include "base/Log.h"
#include "base/Settings.h"
#include "common/TextLists.h"
#include "platform/FileUtils.h"

using engine::FileUtils;

namespace {

const char* const kTag = "CommonUtils";

void logRefused(const char* what) {
    // The name itself is not logged: it came from outside.
    ENGINE_LOGE(kTag, "%s: refused a name that is empty, absolute or climbs out with \"..\"", what);
}

}  // namespace

// ---------------------------------------------------------------- paths

bool CommonUtils::isSafePath(const std::string& path, bool allowAbsolute) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    const bool absolute = path[0] == '/' || path[0] == '\\' ||
                          (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])));
    if (absolute && !allowAbsolute) return false;
    bool climbs = false;
    text_lists::forEachPiece(path, text_lists::Separator::anyOf("/\\"),
                             [&](std::string_view component) { climbs = climbs || component == ".."; });
    return !climbs;
}

bool CommonUtils::isBareName(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return false;
    return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

std::string CommonUtils::getLocalPath() { return FileUtils::getInstance()->getWritablePath(); }

std::string CommonUtils::getLocalPath(const std::string& name) { return getLocalPath() + "/" + name; }

std::string CommonUtils::getResourcePath(int type, const std::string& dir, const std::string& name) {
    return dir + "/" + (type == kResourceTypePerPlatform ? "Android/" : "") + name;
}

bool CommonUtils::existsLocalFile(const std::string& name) {
    if (!isSafePath(name)) return false;
    return existsNonEmptyFile(getLocalPath(name));
}

bool CommonUtils::saveFile(const std::string& name, const std::string& content) {
    if (!isSafePath(name)) {
        logRefused("saveFile");
        return false;
    }
    return FileUtils::getInstance()->writeStringToFile(content, getLocalPath(name));
}

void CommonUtils::deleteLocalFile(const std::string& name) {
    if (!isSafePath(name)) {
        logRefused("deleteLocalFile");
        return;
    }
    const std::string store = engine::Settings::shared().get("engine.userdefault_file");
    if (strcasecmp(name.c_str(), store.c_str()) == 0) return;
    removeFileAtPath(getLocalPath(name));
}

void CommonUtils::deleteLocalFile(const std::string& part, const std::string& suffix) {
    std::vector<std::string> names = FileUtils::getInstance()->listFiles(getLocalPath());
    std::sort(names.begin(), names.end());
    for (const std::string& entry : names) {
        const std::string name = getFileName(entry);
        if (name.find(part) == std::string::npos) continue;
        if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        deleteLocalFile(name);
    }
}

// ---------------------------------------------------------------- CSV lines

std::vector<std::string> CommonUtils::getCsvList(char* bytes, int64_t length) {
    std::unique_ptr<char[]> owned(bytes);
    if (!bytes || length <= 0) return {};
    const std::string_view text(bytes, static_cast<size_t>(length));
    return text_lists::readLines(text, text_lists::LineRule::Terminated);
}
