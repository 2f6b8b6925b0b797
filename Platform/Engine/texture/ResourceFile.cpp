#include "texture/ResourceFile.h"

#include <cstdio>

namespace engine {
namespace resource {

std::string fullPath(const std::string& path) { return path; }

bool readFile(const std::string& path, std::vector<uint8_t>* out) {
    out->clear();
    if (path.empty()) return false;
    std::FILE* f = std::fopen(fullPath(path).c_str(), "rb");
    if (!f) return false;
    uint8_t buffer[64 * 1024];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out->insert(out->end(), buffer, buffer + n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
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
