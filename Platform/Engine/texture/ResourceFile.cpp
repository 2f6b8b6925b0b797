#include "texture/ResourceFile.h"

#include "platform/FileUtils.h"

namespace engine {
namespace resource {

// Through the engine's search paths; a name that resolves to nothing stays
// as given so failures name what the caller asked for.
std::string fullPath(const std::string& path) {
    if (path.empty()) return path;
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

bool readFile(const std::string& path, std::vector<uint8_t>* out) {
    out->clear();
    if (path.empty()) return false;
    return FileUtils::getInstance()->getContents(fullPath(path), out);
}

bool readTextFile(const std::string& path, std::string* out) {
    std::vector<uint8_t> bytes;
    if (!readFile(path, &bytes)) return false;
    out->assign(bytes.begin(), bytes.end());
    return true;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string withoutExtension(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
    return path.substr(0, dot);
}

}  // namespace resource
}  // namespace engine
