/*
 * Turns a one-line description into RGBA pixels and then into the bytes of a DDS file. Drawing
 * relies on the size, kind and colour count that parsing has checked. Within a dot, band or cell
 * the colour stays constant and the alpha alone fades towards the edge.
 */
#include "DemoEffectTextures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "TextureFileWriter.h"

namespace demodata {

namespace {

// 1 at the centre, 0 at the edge, smooth in between.
uint8_t falloff(float distance) {
    // Smoothstep of what is left of the distance: 0.5 gives t = 0.5 and 127.5, rounded to 128.
    // Past 1, as in a dot's corners, the clamp holds the alpha at 0.
    const float t = std::max(0.0f, 1.0f - distance);
    return uint8_t(std::lround(255.0f * t * t * (3.0f - 2.0f * t)));
}

void put(std::vector<uint8_t>& rgba, int width, int x, int y, const uint8_t* rgb, uint8_t alpha) {
    uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = alpha;
}

}  // namespace

bool parseEffectTexture(const std::string& line, EffectTexture* out, std::string* why) {
    std::istringstream in(line);
    EffectTexture t;
    if (!(in >> t.name >> t.width >> t.height >> t.kind) || t.width <= 0 || t.height <= 0 || t.width > 1024 ||
        t.height > 1024) {
        *why = "expected <name> <width> <height> <kind>: " + line;
        return false;
    }
    int v = 0;
    while (in >> v) {
        if (v < 0 || v > 255) {
            *why = "a colour value outside 0..255: " + line;
            return false;
        }
        t.colours.push_back(uint8_t(v));
    }
    // The loop ends at the end of the line or at text that is no number. "12 x" stops before eof
    // and is refused.
    if (!in.eof()) {
        *why = "a colour value that is not a number: " + line;
        return false;
    }
    const bool single = t.kind == "dot" || t.kind == "beam";
    if (!(single && t.colours.size() == 3) && !(t.kind == "cells" && !t.colours.empty() && t.colours.size() % 3 == 0)) {
        *why = "unknown kind or wrong colour count: " + line;
        return false;
    }
    *out = t;
    return true;
}

std::vector<uint8_t> drawEffectTexture(const EffectTexture& t) {
    std::vector<uint8_t> rgba(size_t(t.width) * size_t(t.height) * 4, 0);
    const int cells = t.kind == "cells" ? int(t.colours.size() / 3) : 1;
    const int cellWidth = std::max(1, t.width / cells);
    for (int y = 0; y < t.height; ++y) {
        for (int x = 0; x < t.width; ++x) {
            // Width 10 with 3 cells makes them 3 wide. x = 9 would fall in cell 3, so it is held
            // to cell 2, where cx is 1.33 and the alpha 0.
            const int cell = std::min(cells - 1, x / cellWidth);
            const float cx = (float(x - cell * cellWidth) + 0.5f) / float(cellWidth) * 2.0f - 1.0f;
            const float cy = (float(y) + 0.5f) / float(t.height) * 2.0f - 1.0f;
            const float distance = t.kind == "beam" ? std::fabs(cx) : std::sqrt(cx * cx + cy * cy);
            put(rgba, t.width, x, y, &t.colours[size_t(cell) * 3], falloff(distance));
        }
    }
    return rgba;
}

std::vector<uint8_t> encodeEffectTexture(const EffectTexture& t) {
    effects_test::DdsFields f;
    f.Width = uint32_t(t.width), f.Height = uint32_t(t.height), f.MipCount = 1, f.BitCount = 32;
    // Read as a little-endian word, the r, g, b, a bytes that put() stores have red lowest.
    f.RedMask = 0x000000FF, f.GreenMask = 0x0000FF00, f.BlueMask = 0x00FF0000, f.AlphaMask = 0xFF000000;
    return effects_test::WriteDds(f, drawEffectTexture(t));
}

}  // namespace demodata
