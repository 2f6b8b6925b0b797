/*
 * Draws the ten digits side by side into one RGBA image and writes the text descriptor that
 * locates them. Both come from the same constants, so the glyph rectangles in the descriptor match
 * the drawn cells. segmentLit and segmentCenter use the same segment tables as the drawing, so a
 * test can work out which points of a digit must be lit.
 */
#include "SevenSegmentFont.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "ImageFixtures.h"

namespace labeltest {

namespace {
// Lit segments of each digit.
const char* const kDigits[10] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};

// Segment rectangles in the 10x16 cell: x, y (from the top), width, height.
struct Box {
    int x, y, w, h;
};
Box segmentBox(char s) {
    switch (s) {
        case 'a': return {2, 0, 6, 2};
        case 'b': return {8, 2, 2, 5};
        case 'c': return {8, 9, 2, 5};
        case 'd': return {2, 14, 6, 2};
        case 'e': return {0, 9, 2, 5};
        case 'f': return {0, 2, 2, 5};
        default: return {2, 7, 6, 2};  // g
    }
}

// The pitch is 12, so digit 3 fills columns 37 to 46, with 36 and 47 left empty; the whole page is
// 120x18.
constexpr int kPitch = SevenSegmentFont::kCellWidth + 2;  // one empty texel on each side
constexpr int kImageWidth = 10 * kPitch;
constexpr int kImageHeight = SevenSegmentFont::kCellHeight + 2;
}  // namespace

bool SevenSegmentFont::segmentLit(int digit, char segment) {
    // The range check must come first, as it guards the table index. Digit 1 is "bc", so 'b' is
    // lit and 'a' is not.
    return digit >= 0 && digit <= 9 && std::strchr(kDigits[digit], segment) != nullptr;
}

engine::Vec2 SevenSegmentFont::segmentCenter(char segment) {
    const Box b = segmentBox(segment);
    // Halved as floats to keep half pixels: segment b gives (9, 4.5).
    return engine::Vec2(static_cast<float>(b.x) + static_cast<float>(b.w) / 2,
                        static_cast<float>(b.y) + static_cast<float>(b.h) / 2);
}

bool SevenSegmentFont::write(const std::string& dir, const std::string& stem) {
    std::vector<uint8_t> pixels(static_cast<size_t>(kImageWidth * kImageHeight * 4), 0);
    for (int d = 0; d < 10; ++d) {
        const int cellX = d * kPitch + 1, cellY = 1;
        for (const char* s = kDigits[d]; *s; ++s) {
            const Box b = segmentBox(*s);
            for (int y = b.y; y < b.y + b.h; ++y) {
                for (int x = b.x; x < b.x + b.w; ++x) {
                    uint8_t* p = &pixels[static_cast<size_t>(((cellY + y) * kImageWidth + cellX + x) * 4)];
                    p[0] = p[1] = p[2] = p[3] = 255;
                }
            }
        }
    }
    // The paths are set before anything is written, so they are filled in even when write returns
    // false.
    pngPath = dir + "/" + stem + ".png";
    fntPath = dir + "/" + stem + ".fnt";
    if (!tv2test::writePNG(pngPath, kImageWidth, kImageHeight, 4, pixels)) return false;

    std::ostringstream fnt;
    fnt << "info face=\"Seven Segment\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
           "padding=0,0,0,0 spacing=1,1\n";
    fnt << "common lineHeight=" << kLineHeight << " base=" << kBase << " scaleW=" << kImageWidth
        << " scaleH=" << kImageHeight << " pages=1 packed=0\n";
    fnt << "page id=0 file=\"" << stem << ".png\"\n";
    fnt << "chars count=10\n";
    for (int d = 0; d < 10; ++d) {
        // Ids are character codes, 48 being '0': digit 7 gets id 55 and x 85, the same cellX the
        // drawing used.
        fnt << "char id=" << (48 + d) << " x=" << (d * kPitch + 1) << " y=1 width=" << kCellWidth
            << " height=" << kCellHeight << " xoffset=" << kXOffset << " yoffset=" << kYOffset
            << " xadvance=" << kAdvance << " page=0 chnl=15 letter=\"" << d << "\"\r\n";
    }
    fnt << "kernings count=1\n";
    // 49 and 55 are '1' and '7'; the pair is set 12 - 3 = 9 pixels apart instead of 12.
    fnt << "kerning first=49 second=55 amount=" << kKerning17 << "\n";
    return tv2test::writeFile(fntPath, fnt.str());
}

}  // namespace labeltest
