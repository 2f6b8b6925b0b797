#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
namespace resource {

// How images, shaders and sheets find their files: one place to route
// through the engine's file lookup.
std::string fullPath(const std::string& path);
bool readFile(const std::string& path, std::vector<uint8_t>* out);
bool readTextFile(const std::string& path, std::string* out);
// "a/b/c.plist" -> "a/b/"; "" for a bare name.
std::string directoryOf(const std::string& path);
// "a/b/c.plist" -> "a/b/c"
std::string withoutExtension(const std::string& path);

}  // namespace resource
}  // namespace engine
