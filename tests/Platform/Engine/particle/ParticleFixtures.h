#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "texture/PropertyList.h"

namespace particletest {

// Builds particle description dictionaries as the particle tools write
// them, from readable key/value lists.
using Entries = std::vector<std::pair<std::string, engine::PlistValue>>;
engine::PlistValue dictionary(const Entries& entries);

// Base64 (standard alphabet, padded), wrapped every width characters the way
// property-list writers wrap long data (0: no wrapping).
std::string base64(const std::vector<uint8_t>& bytes, size_t width = 0);
// A gzip stream of the bytes.
std::vector<uint8_t> gzip(const std::vector<uint8_t>& bytes);

}  // namespace particletest
