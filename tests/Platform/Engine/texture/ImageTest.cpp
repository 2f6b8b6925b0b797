/*
 * Tests how an image is filled from PNG, JPEG and raw pixels, how it is saved, and how it refuses
 * bad input. Most tests build their input in memory with the fixture encoders, decode it and
 * compare size, format and pixels. For the refusals, valid files are cut short, altered, or given
 * a header that claims a different size, and a log capture shows that the failure was reported.
 * The premultiply switch and the texture size limit are static settings shared by all images, so a
 * test that changes one puts it back before an ASSERT can return early.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include "ImageFixtures.h"
#include "base/Log.h"
#include "image/Image.h"

using engine::Image;
using engine::PixelFormat;
using engine::RefPtr;

namespace {

// Gives up the reference that came with new, so the returned RefPtr is the owner and the image
// goes away with it.
RefPtr<Image> newImage() {
    RefPtr<Image> image(new Image());
    image->release();
    return image;
}

// Alpha falls by 50 per column, from 255 to 55 over five columns, so premultiplying changes each
// column differently. Alpha would wrap from the seventh column on, which the small widths used
// here never reach.
std::vector<uint8_t> gradientRGBA(int w, int h) {
    std::vector<uint8_t> p;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) p.insert(p.end(), {uint8_t(x * 40), uint8_t(y * 60), uint8_t(200), uint8_t(255 - x * 50)});
    return p;
}

TEST(ImageTest, DecodesRgbaPngAndPremultipliesByDefault) {
    const std::vector<uint8_t> pixels = gradientRGBA(5, 3);
    const std::vector<uint8_t> png = tv2test::encodePNG(5, 3, 4, pixels);
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(image->getWidth(), 5);
    EXPECT_EQ(image->getHeight(), 3);
    EXPECT_EQ(image->getFileType(), Image::Format::PNG);
    EXPECT_EQ(image->getPixelFormat(), PixelFormat::RGBA8888);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_TRUE(image->isPremultipliedAlpha());
    // A wrong length must stop the test here, because the loop indexes the decoded data by the
    // source's size.
    ASSERT_EQ(image->getDataLen(), pixels.size());
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        EXPECT_EQ(image->getData()[i + 3], a);
        // Adding 127 before dividing by 255 rounds to the nearest value. In the second column red
        // is 40 and alpha 205, so 8200 + 127 over 255 gives 32.
        EXPECT_EQ(image->getData()[i], (pixels[i] * a + 127) / 255) << "pixel " << i / 4;
        EXPECT_EQ(image->getData()[i + 2], (pixels[i + 2] * a + 127) / 255);
    }
}

TEST(ImageTest, PremultiplicationCanBeSwitchedOff) {
    const std::vector<uint8_t> pixels = gradientRGBA(4, 2);
    const std::vector<uint8_t> png = tv2test::encodePNG(4, 2, 4, pixels);
    Image::setPNGPremultipliedAlphaEnabled(false);
    auto image = newImage();
    const bool ok = image->initWithImageData(png.data(), png.size());
    // Put back before the assertion, which would otherwise return with the switch still off and
    // affect later tests.
    Image::setPNGPremultipliedAlphaEnabled(true);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(image->isPremultipliedAlpha());
    EXPECT_EQ(std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()), pixels);
    image->premultiplyAlpha();
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getData()[4], (pixels[4] * pixels[7] + 127) / 255);
    // Byte 4 is the red of the second pixel, now 32. Multiplying it again by 205 would give 26, so
    // the comparison below would notice.
    const uint8_t once = image->getData()[4];
    image->premultiplyAlpha();  // a second call must not multiply again
    EXPECT_EQ(image->getData()[4], once);
}

// The row is 9 bytes long, not a multiple of four, so the exact comparison also shows that rows
// are stored without padding.
TEST(ImageTest, DecodesRgbPngWithoutAlpha) {
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<uint8_t> png = tv2test::encodePNG(3, 1, 3, pixels);
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(image->getPixelFormat(), PixelFormat::RGB888);
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_FALSE(image->isPremultipliedAlpha());
    EXPECT_EQ(std::vector<uint8_t>(image->getData(), image->getData() + image->getDataLen()), pixels);
}

TEST(ImageTest, DecodesJpegFromFile) {
    tv2test::ScopedTempDir dir;
    const std::vector<uint8_t> rgb = tv2test::solidPixels(16, 8, {200, 40, 90});
    ASSERT_TRUE(tv2test::writeJPEG(dir.file("a.jpg"), 16, 8, rgb));
    auto image = newImage();
    ASSERT_TRUE(image->initWithImageFile(dir.file("a.jpg")));
    EXPECT_EQ(image->getFileType(), Image::Format::JPEG);
    EXPECT_EQ(image->getPixelFormat(), PixelFormat::RGB888);
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getHeight(), 8);
    EXPECT_FALSE(image->hasAlpha());
    ASSERT_EQ(image->getDataLen(), 16u * 8 * 3);
    // Lossy: a flat colour comes back within a few levels.
    for (size_t i = 0; i < image->getDataLen(); i += 3) {
        EXPECT_NEAR(image->getData()[i], 200, 4);
        EXPECT_NEAR(image->getData()[i + 1], 40, 4);
        EXPECT_NEAR(image->getData()[i + 2], 90, 4);
    }
}

TEST(ImageTest, BadDataFailsCleanly) {
    const std::vector<uint8_t> png = tv2test::encodePNG(8, 8, 4, tv2test::solidPixels(8, 8, {1, 2, 3, 4}));
    const std::vector<uint8_t> jpg = tv2test::encodeJPEG(8, 8, tv2test::solidPixels(8, 8, {1, 2, 3}));
    std::vector<uint8_t> flippedPng = png;
    flippedPng[png.size() / 2] ^= 0xFF;  // breaks the compressed stream's checksum
    std::vector<uint8_t> badHeaderPng = png;
    // Byte 16 is the highest byte of the big-endian width, so 8 becomes 4278190088.
    badHeaderPng[16] = 0xFF;  // width beyond anything sane (and a broken CRC)
    const struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not an image", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8)},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"corrupt png body", flippedPng},
        {"corrupt png header", badHeaderPng},
        {"jpeg marker only", {0xFF, 0xD8, 0xFF}},
        {"truncated jpeg", std::vector<uint8_t>(jpg.begin(), jpg.begin() + 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a line logged for an earlier case cannot satisfy the
        // check below.
        engine::LogCapture log;
        auto image = newImage();
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
        // A failed decode must leave the image in its empty state, with no size taken over from
        // the header.
        EXPECT_FALSE(image->isValid());
        EXPECT_EQ(image->getWidth(), 0);
        EXPECT_FALSE(log.lines().empty()) << "a failure is logged";
    }
}

// The CRC-32 that PNG chunks use, computed bit by bit without a table. The expression 0u - (c &
// 1u) is all ones when the low bit is set and zero otherwise, so the polynomial is applied only
// for set bits.
uint32_t crc32(const uint8_t* p, size_t n) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Overwrites width bytes in place, highest byte first: 16384 in four bytes becomes 00 00 40 00.
// The vector must already reach at + width, as nothing here grows it.
void putBigEndian(std::vector<uint8_t>* bytes, size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) (*bytes)[at + static_cast<size_t>(i)] = uint8_t(value >> (8 * (width - 1 - i)));
}

// A small PNG whose header (with a valid checksum) claims the given size.
std::vector<uint8_t> pngClaiming(uint32_t width, uint32_t height) {
    std::vector<uint8_t> png = tv2test::encodePNG(4, 4, 4, tv2test::solidPixels(4, 4, {1, 2, 3, 4}));
    putBigEndian(&png, 16, width, 4);  // IHDR data starts after signature, length and type
    putBigEndian(&png, 20, height, 4);
    // The checksum covers the 4-byte chunk type and 13 data bytes, which are bytes 12 to 28, and
    // is stored right after them at 29. It must be computed after both sizes are written, or the
    // decoder would reject the file for its checksum rather than for the size it claims.
    putBigEndian(&png, 29, crc32(&png[12], 17), 4);
    return png;
}

// A small JPEG whose frame header claims the given size.
std::vector<uint8_t> jpegClaiming(uint16_t width, uint16_t height) {
    std::vector<uint8_t> jpg = tv2test::encodeJPEG(16, 16, tv2test::solidPixels(16, 16, {90, 20, 200}));
    // Starts after the two-byte start marker. The bound keeps the last byte written, i + 8, inside
    // the file.
    for (size_t i = 2; i + 9 < jpg.size(); ++i) {
        // These markers open a baseline or progressive frame header. Two length bytes and one
        // precision byte follow the marker, so the height is at i + 5 and the width, which comes
        // second, at i + 7.
        if (jpg[i] == 0xFF && (jpg[i + 1] == 0xC0 || jpg[i + 1] == 0xC2)) {
            putBigEndian(&jpg, i + 5, height, 2);
            putBigEndian(&jpg, i + 7, width, 2);
            break;
        }
    }
    return jpg;
}

// A regression input of the image fuzz target, kept as the bytes it found.
std::vector<uint8_t> fuzzRegression(const char* name) {
    const char* tests = std::getenv("TV2_TEST_SOURCE_DIR");
    std::ifstream in(std::string(tests ? tests : "tests") + "/fuzz/regressions/image/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// On Linux ru_maxrss is in KiB. It is a high-water mark for the whole process and never falls, so
// a difference between two readings shows only growth beyond the highest point reached before.
long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A header claiming 16384 x 16384 used to reserve (and clear) a gigabyte
// before the missing rows failed; now it fails on the header.
TEST(ImageTest, LyingHeaderFailsBeforeReservingItsPixels) {
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"png 16384 x 16384", pngClaiming(16384, 16384)},
        {"png 16385 x 4", pngClaiming(16385, 4)},
        {"jpeg 16384 x 16384", jpegClaiming(16384, 16384)},
        {"jpeg 60000 x 16", jpegClaiming(60000, 16)},
        {"jpeg 4000 x 4000", jpegClaiming(4000, 4000)},
        // 187 bytes, arithmetic-coded: decoded on as zeros after its end marker.
        {"arithmetic jpeg 10246 x 12809", fuzzRegression("arithmetic_jpeg_claiming_10246x12809.jpg")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A regression file that could not be read would be empty and would fail to decode for the
        // wrong reason.
        ASSERT_FALSE(c.bytes.empty());
        engine::LogCapture log;
        auto image = newImage();
        const long before = peakResidentKiB();
        EXPECT_FALSE(image->initWithImageData(c.bytes.data(), c.bytes.size()));
        // The limit is 64 MiB, while 16384 x 16384 pixels of four bytes take 1 GiB.
        EXPECT_LT(peakResidentKiB() - before, 64 * 1024) << "KiB of peak memory added";
        EXPECT_FALSE(image->isValid());
        EXPECT_FALSE(log.lines().empty());
    }
    // The genuine small files still decode.
    auto png = newImage();
    // These claim the files' real sizes, so decoding them shows that the helpers patch the right
    // bytes and checksum, and that the refusals above come from the sizes.
    const auto smallPng = pngClaiming(4, 4);
    EXPECT_TRUE(png->initWithImageData(smallPng.data(), smallPng.size()));
    auto jpg = newImage();
    const auto smallJpg = jpegClaiming(16, 16);
    EXPECT_TRUE(jpg->initWithImageData(smallJpg.data(), smallJpg.size()));
}

// The limit applies to each side and is inclusive: 9 x 4 fails on its width, 4 x 9 on its height,
// and 8 x 8 passes. The checks are EXPECTs, so the line restoring the old limit is reached even
// when one fails.
TEST(ImageTest, TextureSizeLimitBoundsTheHeader) {
    const int saved = Image::getTextureSizeLimit();
    Image::setTextureSizeLimit(8);
    engine::LogCapture log;
    const auto png = tv2test::encodePNG(9, 4, 4, tv2test::solidPixels(9, 4, {1, 2, 3, 4}));
    const auto fits = tv2test::encodePNG(8, 8, 4, tv2test::solidPixels(8, 8, {1, 2, 3, 4}));
    const auto jpg = tv2test::encodeJPEG(4, 9, tv2test::solidPixels(4, 9, {1, 2, 3}));
    auto image = newImage();
    EXPECT_FALSE(image->initWithImageData(png.data(), png.size()));
    EXPECT_TRUE(log.contains("texture limit 8")) << log.joined();
    EXPECT_FALSE(image->initWithImageData(jpg.data(), jpg.size()));
    // The same image object was refused twice before this, so a failed load must not prevent a
    // later one.
    EXPECT_TRUE(image->initWithImageData(fits.data(), fits.size()));
    Image::setTextureSizeLimit(saved);
}

TEST(ImageTest, CorruptAndMissingFilesFail) {
    tv2test::ScopedTempDir dir;
    std::vector<uint8_t> png = tv2test::encodePNG(4, 4, 3, tv2test::solidPixels(4, 4, {9, 9, 9}));
    // Removes the 12-byte end chunk and the 8 bytes before it, so the file keeps a valid start and
    // fails only near its end.
    png.resize(png.size() - 20);
    ASSERT_TRUE(tv2test::writeFile(dir.file("cut.png"), png));
    engine::LogCapture log;
    auto image = newImage();
    EXPECT_FALSE(image->initWithImageFile(dir.file("cut.png")));
    EXPECT_TRUE(log.contains("cut.png")) << log.joined();
    EXPECT_FALSE(image->initWithImageFile(dir.file("missing.png")));
    EXPECT_TRUE(log.contains("cannot read")) << log.joined();
}

TEST(ImageTest, RawDataIsCheckedAndCopied) {
    std::vector<uint8_t> rgba = gradientRGBA(2, 2);
    auto image = newImage();
    // The three refusals are a buffer one byte short of the 16 needed, a format that raw data does
    // not accept, and a zero width.
    EXPECT_FALSE(image->initWithRawData(rgba.data(), rgba.size() - 1, 2, 2, PixelFormat::RGBA8888));
    EXPECT_FALSE(image->initWithRawData(rgba.data(), rgba.size(), 2, 2, PixelFormat::RGBA4444));
    EXPECT_FALSE(image->initWithRawData(rgba.data(), rgba.size(), 0, 2, PixelFormat::RGBA8888));
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 2, 2, PixelFormat::RGBA8888, true));
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getFileType(), Image::Format::RAW);
    // This byte was 0, so reading 77 from the image would mean that it still points at the
    // caller's buffer.
    rgba[0] = 77;
    EXPECT_NE(image->getData()[0], 77) << "the image owns a copy";
}

TEST(ImageTest, SavesPngThatDecodesBack) {
    tv2test::ScopedTempDir dir;
    const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 128,   // top row
                                       0, 0, 255, 255, 10, 20, 30, 40};  // bottom row
    auto image = newImage();
    ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), 2, 2, PixelFormat::RGBA8888));
    ASSERT_TRUE(image->saveToFile(dir.file("out.png")));
    // The second argument drops alpha and the third turns the rows over.
    ASSERT_TRUE(image->saveToFile(dir.file("flip.png"), false, true));
    ASSERT_TRUE(image->saveToFile(dir.file("rgb.png"), true));

    Image::setPNGPremultipliedAlphaEnabled(false);
    auto back = newImage(), flipped = newImage(), rgb = newImage();
    // Loading stops at the first failure, and ok carries the result past the line that restores
    // the switch.
    const bool ok = back->initWithImageFile(dir.file("out.png")) && flipped->initWithImageFile(dir.file("flip.png")) &&
                    rgb->initWithImageFile(dir.file("rgb.png"));
    Image::setPNGPremultipliedAlphaEnabled(true);
    ASSERT_TRUE(ok);
    // The half-transparent green and the faint last pixel must come back unchanged, which shows
    // that saving did not multiply colour by alpha.
    EXPECT_EQ(std::vector<uint8_t>(back->getData(), back->getData() + back->getDataLen()), rgba);
    EXPECT_EQ(flipped->getData()[2], 255) << "bottom row (blue) comes first when flipped";
    // Byte 8 starts the second row, now the original top row, so its red is 255.
    EXPECT_EQ(flipped->getData()[8], 255);
    EXPECT_EQ(rgb->getPixelFormat(), PixelFormat::RGB888);
    // With three channels, byte 4 is the green of the second pixel. Multiplied by its alpha of 128
    // it would be 128 instead.
    EXPECT_EQ(rgb->getData()[4], 255) << "alpha dropped, colour kept as stored";

    auto empty = newImage();
    engine::LogCapture log;
    // An image that was never given pixels has nothing to save and must report failure.
    EXPECT_FALSE(empty->saveToFile(dir.file("empty.png")));
    EXPECT_FALSE(image->saveToFile(dir.file("no/such/dir/x.png")));
    EXPECT_TRUE(log.contains("cannot write")) << log.joined();
}

}  // namespace
