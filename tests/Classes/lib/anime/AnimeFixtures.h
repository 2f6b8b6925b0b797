#pragma once
// The animation suite's fixtures: the readable sources of
// tests/fixtures/anime/src with CR LF line ends, and their page.
#include <cstdint>
#include <string>
#include <vector>

namespace animetest {

// The source file's text with every line ending CR LF.
std::string sourceCrlf(const std::string& name);
// Its lines as the game splits them.
std::vector<std::string> sourceLines(const std::string& name);
// 16 x 8 RGBA rows: the left half red, the right half blue.
std::vector<uint8_t> pageRGBA();
std::string pagePNG();

}  // namespace animetest
