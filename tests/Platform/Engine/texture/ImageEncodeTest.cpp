/*
 * Checks that PNG encoding gives exactly the expected bytes, first against stored reference files
 * and then against a second encoder built directly on libpng's simplified writer. Pictures are
 * described by small records, read from a text list or written in the test, and their pixels are
 * computed from fixed formulas, so a given record yields the same input on every run. Those pixels
 * pass through the encoder, and the result is compared with the reference byte by byte. Stored
 * files are also decoded and compared with the pixels they should hold. That decoding changes a
 * static premultiply setting, which has to be put back before an assertion can leave the test.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "ImageFixtures.h"
#include "image/Image.h"

using engine::Image;
using engine::PixelFormat;
using engine::RefPtr;

namespace {

// Describes one picture to generate and how to encode it: toRGB drops the alpha channel and flip
// turns the rows over. The tests below fill it by position, so the order of the fields matters.
struct Picture {
    std::string name;
    int width = 0, height = 0;
    int channels = 4;
    std::string pattern;
    bool toRGB = false, flip = false;
};

// A xorshift generator. The state must not be zero, because zero would map to itself forever.
uint32_t nextRandom(uint32_t* state) {
    uint32_t x = *state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return *state = x;
}

// A frame of a game screen: a vertical backdrop gradient, flat panels with
// borders, rows of glyph-like marks, alpha 255 as a GL framebuffer reads.
uint8_t screenChannel(int x, int y, int w, int h, int c) {
    // Integer division keeps the layout exact at any size. For 180 x 320 the panel covers columns
    // 22 to 157 and rows 64 to 191.
    const int panelTop = h / 5, panelBottom = h * 3 / 5, panelLeft = w / 8, panelRight = w - w / 8;
    const bool inPanel = x >= panelLeft && x < panelRight && y >= panelTop && y < panelBottom;
    const bool border = inPanel && (x == panelLeft || x == panelRight - 1 || y == panelTop || y == panelBottom - 1);
    const bool button = y >= h * 3 / 4 && y < h * 3 / 4 + h / 12 && x >= w / 4 && x < w * 3 / 4;
    // Marks fill rows 3 to 9 of each 12-row band in the panel, and the modulo 13 pattern breaks
    // those rows into separate specks.
    const bool glyph = inPanel && (y - panelTop) % 12 >= 3 && (y - panelTop) % 12 < 10 &&
                       ((x * 7 + y * 3 + (x / 5) * 11) % 13) < 5;
    if (c == 3) return 255;
    if (border) return static_cast<uint8_t>(c == 2 ? 90 : 230);
    if (glyph) return static_cast<uint8_t>(c == 0 ? 250 : 240);
    if (button) return static_cast<uint8_t>(c == 0 ? 200 : c == 1 ? 60 + (y % 7) : 40);
    if (inPanel) return static_cast<uint8_t>(c == 2 ? 70 : 20);
    // Shade runs from 0 on the top row to 120 on the bottom one, so the largest channel value is
    // 180 and fits a byte. The inner condition avoids dividing by zero for a picture one row high.
    const int shade = y * 120 / (h > 1 ? h - 1 : 1);
    return static_cast<uint8_t>(c == 0 ? 10 + shade / 3 : c == 1 ? 20 + shade / 2 : 60 + shade);
}

std::vector<uint8_t> makePixels(const Picture& p) {
    std::vector<uint8_t> out;
    out.reserve(static_cast<size_t>(p.width) * p.height * p.channels);
    // The seed restarts for every picture, so noise depends only on the size and channel count,
    // not on which pictures came before. Changing the seed or the loop order would change the
    // pixels behind the stored references.
    uint32_t state = 2417u;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            for (int c = 0; c < p.channels; ++c) {
                uint8_t v = 0;
                if (p.pattern == "solid") {
                    v = static_cast<uint8_t>(c == 0 ? 200 : c == 1 ? 100 : c == 2 ? 50 : 128);
                } else if (p.pattern == "gradient") {
                    // The casts wrap modulo 256, which is intended to be harmless on wider
                    // pictures: at x = 18 red is 270, stored as 14.
                    v = static_cast<uint8_t>(c == 0 ? x * 15 : c == 1 ? y * 28 : c == 2 ? (x + y) * 9 : 255 - x * 13);
                } else if (p.pattern == "noise") {
                    v = static_cast<uint8_t>(nextRandom(&state) >> 24);
                } else {
                    // Any pattern name other than the three above gives the game screen.
                    v = screenChannel(x, y, p.width, p.height, c);
                }
                out.push_back(v);
            }
        }
    }
    return out;
}

std::string fixtureDir() {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    // Without the variable the path is relative, so the test must then run from the directory that
    // contains tests.
    return std::string(tests ? tests : "tests") + "/fixtures/png";
}

std::vector<Picture> readPictures(const std::string& path) {
    std::vector<Picture> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Picture p;
        std::string format;
        int toRGB = 0, flip = 0;
        fields >> p.name >> p.width >> p.height >> format >> p.pattern >> toRGB >> flip;
        // The stream turns false if a field is missing or a number does not parse. The check is an
        // EXPECT because ASSERT cannot be used in a function that returns a value, so the picture
        // is still added after the failure is reported.
        EXPECT_TRUE(fields && (format == "RGBA8888" || format == "RGB888")) << "bad line in " << path << ": " << line;
        p.channels = format == "RGB888" ? 3 : 4;
        p.toRGB = toRGB != 0;
        p.flip = flip != 0;
        out.push_back(p);
    }
    return out;
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which the caller checks for.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

RefPtr<Image> imageOf(const Picture& p, const std::vector<uint8_t>& pixels) {
    RefPtr<Image> image(new Image());
    // The RefPtr holds its own reference, so the one that came with new is given up here, leaving
    // the RefPtr as the owner.
    image->release();
    EXPECT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), p.width, p.height,
                                       p.channels == 4 ? PixelFormat::RGBA8888 : PixelFormat::RGB888, p.channels == 4));
    return image;
}

// The pixels the file must decode to: alpha dropped when asked, rows turned
// over when flipped.
std::vector<uint8_t> expectedDecoded(const Picture& p, const std::vector<uint8_t>& pixels) {
    const int inChannels = p.channels;
    const int outChannels = p.toRGB ? 3 : inChannels;
    std::vector<uint8_t> out;
    for (int y = 0; y < p.height; ++y) {
        // With flip and a height of 3, output row 0 reads source row 2.
        const int row = p.flip ? p.height - 1 - y : y;
        for (int x = 0; x < p.width; ++x) {
            const uint8_t* px = &pixels[(static_cast<size_t>(row) * p.width + x) * inChannels];
            out.insert(out.end(), px, px + outChannels);
        }
    }
    return out;
}

// Every reference file is the bytes the encoder writes for its picture. With
// TV2_WRITE_FIXTURES=1 a missing file is written first; an existing one is
// never replaced, so a changed encoder cannot rewrite its own reference.
TEST(ImageEncode, WritesTheReferenceBytesOfEveryPicture) {
    const std::string dir = fixtureDir();
    const std::vector<Picture> pictures = readPictures(dir + "/images.txt");
    // A missing list reads as no pictures, and the loop below would then pass without comparing
    // anything.
    ASSERT_GE(pictures.size(), 10u) << dir;
    const bool write = std::getenv("TV2_WRITE_FIXTURES") != nullptr;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> pixels = makePixels(p);
        const std::vector<uint8_t> bytes = imageOf(p, pixels)->encodePNG(p.toRGB, p.flip);
        ASSERT_FALSE(bytes.empty());
        const std::string path = dir + "/" + p.name + ".png";
        if (write && !std::filesystem::exists(path)) {
            ASSERT_TRUE(tv2test::writeFile(path, bytes)) << path;
        }
        // Read after the optional write, so a file created in this run goes through the same
        // comparison.
        const std::vector<uint8_t> reference = readBytes(path);
        ASSERT_FALSE(reference.empty()) << "no reference file " << path;
        EXPECT_EQ(bytes.size(), reference.size());
        EXPECT_TRUE(bytes == reference) << "the encoder's bytes differ from " << path;

        // The reference itself holds the picture, so matching it means something.
        Image::setPNGPremultipliedAlphaEnabled(false);
        RefPtr<Image> back(new Image());
        back->release();
        const bool decoded = back->initWithImageData(reference.data(), reference.size());
        // Restored before the result is asserted, since a failing ASSERT returns at once and would
        // leave premultiplying off for later tests. It is off during decoding because multiplied
        // colours could not be compared with the source pixels.
        Image::setPNGPremultipliedAlphaEnabled(true);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(back->hasAlpha(), p.channels == 4 && !p.toRGB);
        EXPECT_TRUE(std::vector<uint8_t>(back->getData(), back->getData() + back->getDataLen()) ==
                    expectedDecoded(p, pixels));
    }
}

// The encoder as it was when the reference files were made: libpng's
// simplified writer asked for the size first, then run again into a buffer
// of that size. Kept here so pictures too large for a fixture file (a whole
// frame) are compared too.
std::vector<uint8_t> encodeMeasuringFirst(const Picture& p, const std::vector<uint8_t>& pixels) {
    png_image image;
    // libpng expects the structure zeroed and its version set before any other use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    std::vector<uint8_t> rgb;
    const uint8_t* data = pixels.data();
    if (p.channels == 4 && p.toRGB) {
        rgb.resize(static_cast<size_t>(p.width) * p.height * 3);
        for (size_t i = 0, n = static_cast<size_t>(p.width) * p.height; i < n; ++i)
            std::memcpy(&rgb[i * 3], &pixels[i * 4], 3);
        data = rgb.data();
    }
    image.format = p.channels == 4 && !p.toRGB ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // The macro computes the stride from the width and format, so both must be set by now.
    const png_int_32 stride = static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
    png_alloc_size_t size = 0;
    std::vector<uint8_t> out;
    // This is a macro that takes the image and size themselves and stores the needed size. A
    // negative stride tells libpng that the buffer holds the bottom row first, while the pointer
    // still names the start of the buffer.
    if (!png_image_write_get_memory_size(image, size, 0, data, p.flip ? -stride : stride, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, data, p.flip ? -stride : stride, nullptr))
        out.clear();
    else
        out.resize(size);
    png_image_free(&image);
    return out;
}

TEST(ImageEncode, MatchesTheMeasuringEncoderOnWholeFrames) {
    // Game frames at the host's default size and the road test's, and
    // incompressible noise, whose PNG is the largest a picture can give.
    const std::vector<Picture> cases = {
        {"frame_1080x1920", 1080, 1920, 4, "screen", true, false},
        {"frame_flipped_with_alpha", 1080, 1920, 4, "screen", false, true},
        {"frame_180x320", 180, 320, 4, "screen", true, false},
        {"noise_rgba", 257, 129, 4, "noise", false, false},
        {"noise_rgb_flipped", 301, 97, 3, "noise", false, true},
        {"one_pixel", 1, 1, 3, "solid", false, false},
    };
    for (const Picture& p : cases) {
        SCOPED_TRACE(p.name);
        const std::vector<uint8_t> pixels = makePixels(p);
        const std::vector<uint8_t> reference = encodeMeasuringFirst(p, pixels);
        ASSERT_FALSE(reference.empty());
        const std::vector<uint8_t> bytes = imageOf(p, pixels)->encodePNG(p.toRGB, p.flip);
        EXPECT_EQ(bytes.size(), reference.size());
        EXPECT_TRUE(bytes == reference);
        const PixelFormat format = p.channels == 4 ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
        // The static entry point takes bare pixels without an Image and must give the same bytes
        // as the member call above.
        EXPECT_TRUE(Image::encodePixelsToPNG(pixels.data(), p.width, p.height, format, p.toRGB, p.flip) == reference);
    }
}

// Rows turned over by the encoder give the bytes of rows turned over first:
// the screenshot writer encodes GL's bottom-up rows so, without a copy.
TEST(ImageEncode, FlippingInTheEncoderEqualsFlippingTheRowsFirst) {
    const Picture p{"frame", 180, 320, 4, "screen", true, false};
    std::vector<uint8_t> rows = makePixels(p);
    // The rows are turned over in place and the encoder turns them back, so the result must equal
    // the upright picture. That is why the reference below generates its pixels afresh instead of
    // using rows.
    Image::flipRowsRGBA(rows.data(), p.width, p.height);
    const std::vector<uint8_t> flippedByEncoder =
        Image::encodePixelsToPNG(rows.data(), p.width, p.height, PixelFormat::RGBA8888, true, true);
    ASSERT_FALSE(flippedByEncoder.empty());
    EXPECT_TRUE(flippedByEncoder == encodeMeasuringFirst(p, makePixels(p)));
}

// A null pointer, a zero width and a format the encoder does not write each give an empty result.
// The last call uses the same 4 x 4 buffer with valid arguments, which shows that the buffer is
// not the cause.
TEST(ImageEncode, PixelsThatCannotBeWrittenGiveNothing) {
    const std::vector<uint8_t> pixels(16 * 4, 7);
    EXPECT_TRUE(Image::encodePixelsToPNG(nullptr, 4, 4, PixelFormat::RGBA8888).empty());
    EXPECT_TRUE(Image::encodePixelsToPNG(pixels.data(), 0, 4, PixelFormat::RGBA8888).empty());
    EXPECT_TRUE(Image::encodePixelsToPNG(pixels.data(), 4, 4, PixelFormat::A8).empty());
    EXPECT_FALSE(Image::encodePixelsToPNG(pixels.data(), 4, 4, PixelFormat::RGBA8888).empty());
}

}  // namespace
