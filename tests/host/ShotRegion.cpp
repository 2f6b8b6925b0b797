// Checks a region of a host shot, given in UI units of the design view the
// shot shows (the view scaled to fit the window, centred, as the host draws
// it), and says what it saw:
//   tv2shotregion SHOT DESIGN_W DESIGN_H differs X Y W H BX BY BW BH
//     enough of the region stands apart from the background region's colour;
//   tv2shotregion SHOT DESIGN_W DESIGN_H filled X Y W H
//     the region is no one flat colour (a button drawn, not an empty place);
//   tv2shotregion SHOT DESIGN_W DESIGN_H text X Y W H
//     light strokes on a darker ground;
//   tv2shotregion SHOT DESIGN_W DESIGN_H lit X Y W H
//     nearly all of it above the bare frame's black (a smooth picture);
//   tv2shotregion SHOT DESIGN_W DESIGN_H white X Y W H
//     nearly all of it light (a flash over the picture);
//   tv2shotregion SHOT DESIGN_W DESIGN_H colour X Y W H
//     mostly bright and coloured, not a grey or dark ground (a thumbnail);
//   tv2shotregion SHOT DESIGN_W DESIGN_H brighter X Y W H BX BY BW BH
//     the region's darkest pixel is brighter than the other region's
//     brightest (shading falling off from a lit centre);
//   tv2shotregion SHOT DESIGN_W DESIGN_H apart X Y W H OTHER PERCENT
//     at least PERCENT % of the region's pixels differ from the same pixels
//     of the OTHER shot of the same size (figures over the bare background);
//   tv2shotregion SHOT DESIGN_W DESIGN_H upright X Y W H PICTURE
//     the region shows the PICTURE stretched over it the right way round:
//     nearer to it than to its mirror image (a card's face, not mirrored).
// Exit 0 when the check holds, 1 when it fails, 2 on bad arguments.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "image/Image.h"

namespace {

// Two colours differ when their channels differ by this much in all.
constexpr int kColourStep = 48;
// A region stands apart when this share of its pixels differs.
constexpr double kShare = 0.08;

using Rgb = std::array<int, 3>;

struct Shot {
    const engine::Image* image;
    int channels;
    double scale, left, top;
};

struct Region {
    int x0, y0, x1, y1;  // pixels, x1 and y1 past the end
};

Region toPixels(const Shot& shot, double x, double y, double w, double h) {
    const int width = shot.image->getWidth(), height = shot.image->getHeight();
    Region r;
    r.x0 = std::clamp(static_cast<int>(std::floor(shot.left + x * shot.scale)), 0, width);
    r.y0 = std::clamp(static_cast<int>(std::floor(shot.top + y * shot.scale)), 0, height);
    r.x1 = std::clamp(static_cast<int>(std::ceil(shot.left + (x + w) * shot.scale)), 0, width);
    r.y1 = std::clamp(static_cast<int>(std::ceil(shot.top + (y + h) * shot.scale)), 0, height);
    return r;
}

Rgb pixel(const Shot& shot, int x, int y) {
    const uint8_t* p = shot.image->getData() + (static_cast<size_t>(y) * shot.image->getWidth() + x) * shot.channels;
    return {p[0], p[1], p[2]};
}

int distance(const Rgb& a, const Rgb& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The colour most of the region has: each channel's median.
Rgb medianColour(const Shot& shot, const Region& r) {
    std::array<std::vector<int>, 3> channels;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Rgb c = pixel(shot, x, y);
            for (int i = 0; i < 3; ++i) channels[i].push_back(c[i]);
        }
    Rgb out{0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        std::vector<int>& v = channels[i];
        if (v.empty()) continue;
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        out[i] = v[v.size() / 2];
    }
    return out;
}

// The share of the region's pixels that differ from the colour.
double shareApart(const Shot& shot, const Region& r, const Rgb& colour) {
    long apart = 0, all = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            ++all;
            if (distance(pixel(shot, x, y), colour) >= kColourStep) ++apart;
        }
    return all ? static_cast<double>(apart) / static_cast<double>(all) : 0;
}

struct Tally {
    long all = 0, light = 0, dark = 0, coloured = 0;
    int lowest = 255, highest = 0;
};

Tally tally(const Shot& shot, const Region& r) {
    Tally t;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const Rgb c = pixel(shot, x, y);
            const int luma = (c[0] * 3 + c[1] * 6 + c[2]) / 10;
            t.lowest = std::min(t.lowest, luma);
            t.highest = std::max(t.highest, luma);
            if (c[0] >= 200 && c[1] >= 200 && c[2] >= 200) ++t.light;
            if (luma < 40) ++t.dark;
            // Bright and coloured: the screens' dark blue ground is neither.
            if (luma >= 60 && std::max({c[0], c[1], c[2]}) - std::min({c[0], c[1], c[2]}) >= 40) ++t.coloured;
            ++t.all;
        }
    return t;
}

bool readNumbers(char** argv, int count, double* out) {
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        out[i] = std::strtod(argv[i], &end);
        if (!end || *end != '\0') return false;
    }
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tv2shotregion SHOT DESIGN_W DESIGN_H differs|brighter X Y W H BX BY BW BH\n"
                 "       tv2shotregion SHOT DESIGN_W DESIGN_H filled|text|lit|white|colour X Y W H\n"
                 "       tv2shotregion SHOT DESIGN_W DESIGN_H apart X Y W H OTHER PERCENT\n"
                 "       tv2shotregion SHOT DESIGN_W DESIGN_H upright X Y W H PICTURE\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) return usage();
    const std::string kind = argv[4];
    const bool four = kind == "filled" || kind == "text" || kind == "lit" || kind == "white" || kind == "colour";
    const bool apart = kind == "apart";
    const bool upright = kind == "upright";
    const int numbers = kind == "differs" || kind == "brighter" ? 8 : four || apart || upright ? 4 : -1;
    if (numbers < 0 || argc != 5 + numbers + (apart ? 2 : upright ? 1 : 0)) return usage();
    double design[2], n[8];
    if (!readNumbers(argv + 2, 2, design) || !readNumbers(argv + 5, numbers, n) || design[0] <= 0 || design[1] <= 0)
        return usage();
    engine::Image::setPNGPremultipliedAlphaEnabled(false);
    engine::Image image;
    if (!image.initWithImageFile(argv[1])) {
        std::fprintf(stderr, "%s: not a picture\n", argv[1]);
        return 2;
    }
    Shot shot{&image, image.hasAlpha() ? 4 : 3, 0, 0, 0};
    shot.scale = std::min(image.getWidth() / design[0], image.getHeight() / design[1]);
    shot.left = (image.getWidth() - design[0] * shot.scale) / 2;
    shot.top = (image.getHeight() - design[1] * shot.scale) / 2;
    const Region region = toPixels(shot, n[0], n[1], n[2], n[3]);
    if (region.x1 <= region.x0 || region.y1 <= region.y0) {
        std::printf("the region (%g, %g, %g, %g) lies outside the shot\n", n[0], n[1], n[2], n[3]);
        return 1;
    }
    if (apart) {
        double percent = 0;
        engine::Image other;
        if (!readNumbers(argv + 10, 1, &percent) || percent < 0 || percent > 100) return usage();
        if (!other.initWithImageFile(argv[9])) {
            std::fprintf(stderr, "%s: not a picture\n", argv[9]);
            return 2;
        }
        if (other.getWidth() != image.getWidth() || other.getHeight() != image.getHeight()) {
            std::printf("the shots differ in size: %dx%d against %dx%d\n", image.getWidth(), image.getHeight(),
                        other.getWidth(), other.getHeight());
            return 1;
        }
        const Shot second{&other, other.hasAlpha() ? 4 : 3, shot.scale, shot.left, shot.top};
        long differ = 0, all = 0;
        for (int y = region.y0; y < region.y1; ++y)
            for (int x = region.x0; x < region.x1; ++x) {
                ++all;
                if (distance(pixel(shot, x, y), pixel(second, x, y)) >= kColourStep) ++differ;
            }
        const double share = static_cast<double>(differ) / static_cast<double>(all);
        std::printf("%.1f%% of the region differs from the other shot's\n", share * 100);
        return share * 100 >= percent ? 0 : 1;
    }
    if (upright) {
        engine::Image picture;
        if (!picture.initWithImageFile(argv[9]) || picture.getWidth() <= 0 || picture.getHeight() <= 0) {
            std::fprintf(stderr, "%s: not a picture\n", argv[9]);
            return 2;
        }
        const Shot source{&picture, picture.hasAlpha() ? 4 : 3, 1, 0, 0};
        const int pw = picture.getWidth(), ph = picture.getHeight();
        const int rw = region.x1 - region.x0, rh = region.y1 - region.y0;
        long same = 0, mirrored = 0;
        for (int y = region.y0; y < region.y1; ++y)
            for (int x = region.x0; x < region.x1; ++x) {
                const int u = std::min(pw - 1, (x - region.x0) * pw / rw);
                const int v = std::min(ph - 1, (y - region.y0) * ph / rh);
                const Rgb seen = pixel(shot, x, y);
                same += distance(seen, pixel(source, u, v));
                mirrored += distance(seen, pixel(source, pw - 1 - u, v));
            }
        const long all = static_cast<long>(rw) * rh;
        std::printf("mean distance %.1f to the picture, %.1f to its mirror image\n",
                    static_cast<double>(same) / all, static_cast<double>(mirrored) / all);
        return same * 10 < mirrored * 9 ? 0 : 1;
    }
    if (kind == "brighter") {
        const Region other = toPixels(shot, n[4], n[5], n[6], n[7]);
        if (other.x1 <= other.x0 || other.y1 <= other.y0) {
            std::printf("the other region lies outside the shot\n");
            return 1;
        }
        const Tally t = tally(shot, region), o = tally(shot, other);
        std::printf("luminance %d to %d against %d to %d\n", t.lowest, t.highest, o.lowest, o.highest);
        return t.lowest > o.highest ? 0 : 1;
    }
    if (kind == "differs") {
        const Region back = toPixels(shot, n[4], n[5], n[6], n[7]);
        if (back.x1 <= back.x0 || back.y1 <= back.y0) {
            std::printf("the background region lies outside the shot\n");
            return 1;
        }
        const Rgb ground = medianColour(shot, back);
        const double share = shareApart(shot, region, ground);
        std::printf("%.0f%% of the region differs from the background rgb %d %d %d\n", share * 100, ground[0],
                    ground[1], ground[2]);
        return share >= kShare ? 0 : 1;
    }
    if (kind != "filled") {
        const Tally t = tally(shot, region);
        std::printf("%ld pixels: %ld light, %ld dark, %ld coloured, luminance %d to %d\n", t.all, t.light, t.dark,
                    t.coloured, t.lowest, t.highest);
        // Strokes: some light pixels, most of the region still the ground.
        if (kind == "text") return t.light * 200 >= t.all && t.light * 5 <= t.all * 3 && t.highest - t.lowest >= 80 ? 0 : 1;
        if (kind == "lit") return t.dark * 10 <= t.all ? 0 : 1;
        if (kind == "white") return t.light * 10 >= t.all * 9 ? 0 : 1;
        return t.coloured * 2 >= t.all ? 0 : 1;
    }
    const Rgb most = medianColour(shot, region);
    const double share = shareApart(shot, region, most);
    std::printf("%.0f%% of the region differs from its own rgb %d %d %d\n", share * 100, most[0], most[1], most[2]);
    return share >= kShare ? 0 : 1;
}
