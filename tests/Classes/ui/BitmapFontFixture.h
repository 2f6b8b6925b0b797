#pragma once
// The digits bitmap font of tests/fixtures/ui: its glyph table as written
// and its page drawn here.
#include <cstdint>
#include <string>
#include <vector>

namespace uitest {

constexpr int kDigitsPageWidth = 128;
constexpr int kDigitsPageHeight = 16;

// The text of tests/fixtures/ui/src/digits.fnt.
std::string digitsFnt();
// RGBA rows top-down: in cell i (8 pixels wide) the top-left 6 x 10 block,
// red for even i, green for odd i; transparent elsewhere.
std::vector<uint8_t> digitsPageRGBA();
std::string digitsPagePNG();

}  // namespace uitest
