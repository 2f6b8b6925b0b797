#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "TempDir.h"
#include "base/Types.h"

namespace tv2test {

// Test pictures written with libpng and libjpeg directly, so decoding is
// never checked against our own encoder. Pixels are rows top-down.
// channels: 3 (RGB) or 4 (RGBA). Return false when writing failed.
bool writePNG(const std::string& path, int width, int height, int channels, const std::vector<uint8_t>& pixels);
std::vector<uint8_t> encodePNG(int width, int height, int channels, const std::vector<uint8_t>& pixels);
bool writeJPEG(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb, int quality = 95);
std::vector<uint8_t> encodeJPEG(int width, int height, const std::vector<uint8_t>& rgb, int quality = 95);

// Pixels of one colour.
std::vector<uint8_t> solidPixels(int width, int height, std::vector<uint8_t> color);
// The bytes of an RGBA PNG of one colour, as an archive entry holds them.
std::string solidPNG(int width, int height, const engine::Color4B& color);

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);
bool writeFile(const std::string& path, const std::string& text);


}  // namespace tv2test
