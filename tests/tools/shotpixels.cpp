// Tells from a host shot whether a region of the screen shows what a player
// must see there. The region is given in the 640-wide interface, y down from
// the frame's top (the frame's width over 640 scales it to pixels):
//   shotpixels SHOT.png X Y W H text     light strokes on a darker ground
//   shotpixels SHOT.png X Y W H picture  not one flat colour
//   shotpixels SHOT.png X Y W H lit      nearly all of it above the bare
//                                        frame's black (a smooth picture)
//   shotpixels SHOT.png X Y W H colour   mostly coloured, not a grey or black
//                                        ground (a thumbnail's picture)
// Exits 0 when it does; otherwise 1, saying what the region holds.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "base/Ref.h"
#include "image/Image.h"

namespace {

int fail(const std::string& why) {
    std::fprintf(stderr, "shotpixels: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) return fail("usage: shotpixels SHOT.png X Y W H text|picture|lit|colour");
    const std::string kind = argv[6];
    if (kind != "text" && kind != "picture" && kind != "lit" && kind != "colour")
        return fail("the kind is text, picture, lit or colour, not " + kind);
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    if (!image->initWithImageFile(argv[1])) return fail(std::string("cannot read ") + argv[1]);
    const int bytes = image->getBitsPerPixel() / 8;
    if (bytes < 3) return fail("the shot is not RGB");
    const double scale = image->getWidth() / 640.0;
    auto pixel = [&](double ui) { return static_cast<int>(ui * scale + 0.5); };
    const int x0 = std::max(0, pixel(std::atof(argv[2])));
    const int y0 = std::max(0, pixel(std::atof(argv[3])));
    const int x1 = std::min(image->getWidth(), pixel(std::atof(argv[2]) + std::atof(argv[4])));
    const int y1 = std::min(image->getHeight(), pixel(std::atof(argv[3]) + std::atof(argv[5])));
    if (x1 <= x0 || y1 <= y0) return fail("the region lies outside the shot");

    const unsigned char* data = image->getData();
    long total = 0, light = 0, dark = 0, coloured = 0;
    int lowest = 255, highest = 0;
    std::map<unsigned, long> colours;  // 5 bits a channel
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const unsigned char* p = data + (static_cast<size_t>(y) * image->getWidth() + x) * bytes;
            const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
            lowest = std::min(lowest, luma);
            highest = std::max(highest, luma);
            if (p[0] >= 200 && p[1] >= 200 && p[2] >= 200) ++light;
            if (luma < 40) ++dark;
            // Bright and coloured: the screens' dark blue ground is neither.
            if (luma >= 60 && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) >= 40) ++coloured;
            ++colours[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
            ++total;
        }
    }
    long commonest = 0;
    for (const auto& entry : colours) commonest = std::max(commonest, entry.second);
    char said[240];
    std::snprintf(said, sizeof said, "%ld pixels, %ld light, %ld dark, %ld coloured, luminance %d to %d, commonest colour %ld%%",
                  total, light, dark, coloured, lowest, highest, commonest * 100 / total);
    if (kind == "text") {
        // Strokes: some light pixels, most of the region still the ground.
        const bool ok = light * 200 >= total && light * 5 <= total * 3 && highest - lowest >= 80;
        if (!ok) return fail(std::string("no text in the region: ") + said);
    } else if (kind == "colour") {
        if (coloured * 2 < total) return fail(std::string("the region is grey: ") + said);
    } else if (kind == "lit") {
        if (dark * 10 > total) return fail(std::string("the region is dark: ") + said);
    } else {
        const bool ok = highest - lowest >= 40 && commonest * 10 < total * 9;
        if (!ok) return fail(std::string("the region is blank: ") + said);
    }
    std::printf("shotpixels: %s region holds it: %s\n", kind.c_str(), said);
    return 0;
}
