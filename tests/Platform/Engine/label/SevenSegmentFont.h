#pragma once
#include <string>
#include "base/Types.h"

namespace labeltest {

// A bitmap font of the ten digits drawn from code as seven-segment figures,
// written as an AngelCode ".fnt" descriptor and its ".png" page, so tests can
// read back which digit landed where. Segments are the usual a (top), b (top
// right), c (bottom right), d (bottom), e (bottom left), f (top left) and g
// (middle); pixels are white on transparent.
struct SevenSegmentFont {
    static constexpr int kCellWidth = 10;
    static constexpr int kCellHeight = 16;
    static constexpr int kAdvance = 12;
    static constexpr int kXOffset = 1;
    static constexpr int kYOffset = 2;
    static constexpr int kLineHeight = 20;
    static constexpr int kBase = 17;
    // Kerning written for the pair "1" then "7".
    static constexpr int kKerning17 = -3;

    std::string fntPath;
    std::string pngPath;

    // Writes stem.fnt and stem.png into dir; false when writing failed.
    bool write(const std::string& dir, const std::string& stem);

    static bool segmentLit(int digit, char segment);
    // Centre of a segment in the glyph cell, pixels from the cell's top left.
    static engine::Vec2 segmentCenter(char segment);
};

}  // namespace labeltest
