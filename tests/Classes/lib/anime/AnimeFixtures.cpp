/*
 * Reads a fixture source as raw bytes, turns its line feeds into CR LF, and hands out that text
 * whole or cut into lines by the game's own splitter. A small two-colour page comes as raw RGBA or
 * as a PNG of the same pixels, so both forms agree.
 */
#include "AnimeFixtures.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ImageFixtures.h"
#include "lib/cri/FilePath.h"

namespace animetest {

std::string sourceCrlf(const std::string& name) {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : "tests") + "/fixtures/anime/src/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string out;
    for (char c : text.str()) {
        // A CR is added before every line feed, so the stored sources must use bare LF.
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

std::vector<std::string> sourceLines(const std::string& name) {
    const std::string text = sourceCrlf(name);
    return _drv::csv_to_lines(text.data(), text.size());
}

std::vector<uint8_t> pageRGBA() {
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 16; ++x) {
            const bool left = x < 8;
            rgba.insert(rgba.end(), {uint8_t(left ? 255 : 0), 0, uint8_t(left ? 0 : 255), 255});
        }
    }
    return rgba;
}

std::string pagePNG() {
    const std::vector<uint8_t> bytes = tv2test::encodePNG(16, 8, 4, pageRGBA());
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace animetest
