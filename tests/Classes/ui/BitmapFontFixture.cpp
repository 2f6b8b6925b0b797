/*
 * Supplies the digits font to the UI tests. The glyph table is read from disk as raw text, while
 * the page is painted pixel by pixel in memory and then encoded as a four-channel PNG.
 */
#include "BitmapFontFixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ImageFixtures.h"

namespace uitest {

std::string digitsFnt() {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    // Without the variable the path is relative, so the working directory must be the one that
    // holds tests. A file that can't be opened gives an empty string, not an error.
    std::ifstream in(std::string(tests ? tests : "tests") + "/fixtures/ui/src/digits.fnt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<uint8_t> digitsPageRGBA() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kDigitsPageHeight; ++y) {
        for (int x = 0; x < kDigitsPageWidth; ++x) {
            const int cell = x / 8;
            // x = 17, y = 3 is column 1 of cell 2, so it is opaque red; x = 14 is column 6 of cell
            // 1 and stays transparent.
            const bool inside = x % 8 < 6 && y < 10;
            const bool even = cell % 2 == 0;
            if (inside) {
                rgba.insert(rgba.end(), {uint8_t(even ? 255 : 0), uint8_t(even ? 0 : 255), 0, 255});
            } else {
                rgba.insert(rgba.end(), {0, 0, 0, 0});
            }
        }
    }
    return rgba;
}

std::string digitsPagePNG() {
    const std::vector<uint8_t> bytes = tv2test::encodePNG(kDigitsPageWidth, kDigitsPageHeight, 4, digitsPageRGBA());
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace uitest
