/*
 * Checks the DDS and KTX readers and the S3TC decoder on files built in memory by WriteDds and
 * WriteKtx. A parser first fills an info struct, and the size, level and whole-file decode helpers
 * then work from it, so parsing has to succeed first. Fixed cases cover expected sizes, refused
 * files and decoded colours; the last test feeds randomly damaged files through the same path.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "EffectsGL.h"
#include "Engine/Listenner/DeviceOpenGL/TextureFile.h"

using namespace MIRNEngine::OpenGL;
using effects_test::DdsFields;
using effects_test::WriteDds;
using effects_test::WriteKtx;

namespace {

DdsFields Dxt1(uint32_t w, uint32_t h, uint32_t mips) {
    DdsFields f;
    f.Width = w, f.Height = h, f.MipCount = mips, f.FourCC = "DXT1";
    return f;
}

TEST(TextureFile, Dxt1LevelsCountPartialBlocks) {
    // 3 x 5: level 0 is 1 x 2 blocks, level 1 (1 x 2 texels) one block.
    const std::vector<uint8_t> file = WriteDds(Dxt1(3, 5, 2), std::vector<uint8_t>(24, 0));
    DdsInfo info;
    ASSERT_TRUE(ParseDds(file.data(), uint32_t(file.size()), info));
    EXPECT_EQ(info.Format, eDdsFormat_DXT1);
    // Level 0 is two blocks of 8 bytes and level 1 one more, so the file needs 16 + 8 = 24 bytes.
    EXPECT_EQ(GetDdsLevelSize(info, 0), 16u);
    EXPECT_EQ(GetDdsLevelSize(info, 1), 8u);
    EXPECT_EQ(info.DataSize, 24u);
}

TEST(TextureFile, MalformedDdsIsRefused) {
    DdsFields rgba;
    // The valid base, 4 x 4 texels of 4 bytes or 64 bytes in all; several cases below change it in
    // one respect.
    rgba.Width = 4, rgba.Height = 4, rgba.BitCount = 32, rgba.RedMask = 0xFF;
    DdsFields cube = rgba;
    cube.Cube = true;
    DdsFields huge = rgba;
    // 2^16 x 2^16 texels of 4 bytes are 2^34 bytes, which would wrap to 0 in 32 bits and then seem
    // to fit.
    huge.Width = 0x10000, huge.Height = 0x10000;
    DdsFields levels = rgba;
    levels.MipCount = 40;
    DdsFields zero = rgba;
    zero.Width = 0;
    DdsFields odd16 = rgba;
    odd16.BitCount = 16, odd16.RedMask = 0x00F0;
    DdsFields bits24 = rgba;
    bits24.BitCount = 24;
    // Rounding such a width up to whole blocks must not wrap to one block.
    const DdsFields wideDxt1 = Dxt1(0xFFFFFFFD, 4, 1);
    // Sides whose texel or block bytes overflow 64 bits (the second found by
    // the texture_file fuzz target once block counts stopped wrapping).
    DdsFields wrapsRgba = rgba;
    // 2^31 x 2^31 texels of 4 bytes are exactly 2^64, which wraps to 0 even in 64 bits; the case
    // therefore supplies no texels at all.
    wrapsRgba.Width = wrapsRgba.Height = 0x80000000;
    DdsFields wrapsDxt5;
    // Each side rounds up to 2^30 blocks, so level 0 alone takes 2^60 blocks of 16 bytes, again
    // 2^64.
    wrapsDxt5.Width = wrapsDxt5.Height = 0xFFFFFFFF, wrapsDxt5.MipCount = 32, wrapsDxt5.FourCC = "DXT5";
    wrapsDxt5.Cube = true;
    struct Case {
        const char* Name;
        DdsFields Fields;
        size_t TexelBytes;
    };
    const Case cases[] = {
        {"one byte short", rgba, 63},
        {"cube map with one face", cube, 64},
        {"size overflowing 32 bits", huge, 64},
        {"more levels than shifts", levels, 64 * 2},
        {"zero width", zero, 64},
        {"16-bit layout without a format", odd16, 32},
        {"24-bit texels", bits24, 48},
        {"DXT1 width at the 32-bit edge", wideDxt1, 8},
        {"RGBA level of 2^64 bytes", wrapsRgba, 0},
        {"DXT5 cube of 2^32-1 squares", wrapsDxt5, 90},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> file = WriteDds(c.Fields, std::vector<uint8_t>(c.TexelBytes, 0x55));
        DdsInfo info;
        EXPECT_FALSE(ParseDds(file.data(), uint32_t(file.size()), info)) << c.Name;
    }
    DdsInfo info;
    const std::vector<uint8_t> whole = WriteDds(rgba, std::vector<uint8_t>(64, 0));
    EXPECT_TRUE(ParseDds(whole.data(), uint32_t(whole.size()), info));
    EXPECT_FALSE(ParseDds(whole.data(), 100, info)) << "header cut";
    EXPECT_FALSE(ParseDds(whole.data(), 3, info));
}

struct BlockCase {
    const char* Name;
    const char* FourCC;
    std::vector<uint8_t> Block;
    uint8_t Texels[4][4];  // the first four texels of the top row
};

TEST(TextureFile, S3TCBlocksDecodeByTheirRules) {
    // Index byte 0xE4 is 11 10 01 00 in binary and is read from the low bits, giving 0, 1, 2, 3.
    // Blends drop the fraction: 2/3 of 255 is 170, half is 127, and the DXT5 steps are 6 x 255 / 7
    // = 218 and 255 / 7 = 36.
    const BlockCase cases[] = {
        // red 0xF800 > blue 0x001F: four colours; indices 0, 1, 2, 3 along the row
        {"DXT1 four colours", "DXT1", {0x00, 0xF8, 0x1F, 0x00, 0xE4, 0, 0, 0},
         {{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}}},
        // blue < red swapped: three colours and transparent black
        {"DXT1 three colours", "DXT1", {0x1F, 0x00, 0x00, 0xF8, 0xE4, 0, 0, 0},
         {{0, 0, 255, 255}, {255, 0, 0, 255}, {127, 0, 127, 255}, {0, 0, 0, 0}}},
        // explicit alpha 0, 5, 10, 15 (x17), colour white
        {"DXT3", "DXT3", {0x50, 0xFA, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         {{255, 255, 255, 0}, {255, 255, 255, 85}, {255, 255, 255, 170}, {255, 255, 255, 255}}},
        // alpha 255 > 0: eight steps; indices 0, 1, 2, 7
        {"DXT5", "DXT5", {255, 0, 0x88, 0x0E, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         {{255, 255, 255, 255}, {255, 255, 255, 0}, {255, 255, 255, 218}, {255, 255, 255, 36}}},
    };
    for (const BlockCase& c : cases) {
        uint8_t texels[16][4];
        DecodeS3TCBlock(FourCC(c.FourCC[0], c.FourCC[1], c.FourCC[2], c.FourCC[3]), c.Block.data(), texels);
        // Only the top row is compared; the other twelve texels are decoded but not checked.
        for (int t = 0; t < 4; ++t)
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_EQ(texels[t][ch], c.Texels[t][ch]) << c.Name << " texel " << t << " channel " << ch;
    }
}

TEST(TextureFile, DecodedFileKeepsOnlyTexelsInsideTheImage) {
    std::vector<uint8_t> blocks = {0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00,   // level 0: red
                                   0x00, 0xF8, 0x1F, 0x00, 0x55, 0x55, 0x55, 0x55};  // level 1: blue
    const std::vector<uint8_t> file = WriteDds(Dxt1(2, 2, 2), blocks);
    DdsInfo info;
    ASSERT_TRUE(ParseDds(file.data(), uint32_t(file.size()), info));
    const uint32_t size = GetDecodedS3TCSize(info);
    // A 128-byte header, four RGBA texels for the 2 x 2 level and one for the 1 x 1 level: 148
    // bytes. The remaining texels of each 4 x 4 block are dropped.
    ASSERT_EQ(size, 128u + 2 * 2 * 4 + 4);
    std::vector<uint8_t> out(size);
    DecodeS3TC(file.data(), info, out.data());
    DdsInfo decoded;
    ASSERT_TRUE(ParseDds(out.data(), size, decoded));
    EXPECT_EQ(decoded.Format, eDdsFormat_RGBA8888);
    EXPECT_EQ(decoded.LevelCount, 2u);
    for (int t = 0; t < 4; ++t) EXPECT_EQ(std::vector<uint8_t>(out.begin() + 128 + 4 * t, out.begin() + 132 + 4 * t),
                                          (std::vector<uint8_t>{255, 0, 0, 255}));
    // Level 1 starts at 128 + 16 = 144 and is a single texel, blue because index bytes of 0x55
    // pick colour 1 everywhere.
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 144, out.end()), (std::vector<uint8_t>{0, 0, 255, 255}));
}

TEST(TextureFile, KtxLevelsAndMalformedFiles) {
    const std::vector<uint8_t> block(8, 0x11);
    const std::vector<uint8_t> good = WriteKtx(0, 0x8D64, 8, 4, 1, {std::vector<uint8_t>(16, 1), block});
    KtxInfo info;
    ASSERT_TRUE(ParseKtx(good.data(), uint32_t(good.size()), info));
    EXPECT_EQ(info.LevelCount, 2u);
    // 8 x 4 texels take two 8-byte blocks and the 4 x 2 level one, so 16 + 8.
    EXPECT_EQ(info.ImageBytes, 24u);
    EXPECT_EQ(GetKtxLevel(good.data(), info, 1).ImageSize, 8u);
    EXPECT_EQ(good[GetKtxLevel(good.data(), info, 1).ImageOffset], 0x11);

    const std::vector<uint8_t> cube = WriteKtx(0, 0x8D64, 4, 4, 6, {block});
    ASSERT_TRUE(ParseKtx(cube.data(), uint32_t(cube.size()), info));
    EXPECT_EQ(info.ImageBytes, 48u);

    struct Case {
        const char* Name;
        std::vector<uint8_t> File;
        size_t Cut;  // bytes dropped from the end
    };
    std::vector<uint8_t> badIdentifier = good;
    badIdentifier[5] = 'X';
    std::vector<uint8_t> lyingSize = good;
    // Read as a little-endian 32-bit value, the size becomes 0x7F0000FF.
    lyingSize[64] = 0xFF, lyingSize[67] = 0x7F;  // first imageSize far past the end
    std::vector<uint8_t> lyingKeyValue = good;
    // The length becomes 0xFF0000F0, still a multiple of four, so only its size can be at fault.
    lyingKeyValue[60] = 0xF0, lyingKeyValue[63] = 0xFF;
    const Case cases[] = {
        {"short last level", good, 1},
        {"cube map missing a face", cube, 8},
        {"uncompressed data", WriteKtx(0x1401, 0x8D64, 4, 4, 1, {block}), 0},
        {"three faces", WriteKtx(0, 0x8D64, 4, 4, 3, {block}), 0},
        {"zero height", WriteKtx(0, 0x8D64, 4, 0, 1, {block}), 0},
        {"identifier", badIdentifier, 0},
        {"image size past the end", lyingSize, 0},
        {"key-value data past the end", lyingKeyValue, 0},
        {"header only", good, good.size() - 40},
    };
    for (const Case& c : cases) {
        KtxInfo i;
        // The cut shortens only the size passed in; the buffer stays whole. The header case passes
        // 40 bytes.
        EXPECT_FALSE(ParseKtx(c.File.data(), uint32_t(c.File.size() - c.Cut), i)) << c.Name;
    }
}

}  // namespace

#include <random>

namespace {

// Seeded byte flips and cuts of valid files: whatever the readers accept,
// every byte they then read lies inside the file (ASan checks the reads).
TEST(TextureFile, MutatedFilesNeverReadOutside) {
    DdsFields cube;
    cube.Width = 8, cube.Height = 4, cube.MipCount = 3, cube.FourCC = "DXT5", cube.Cube = true;
    DdsFields rgba;
    rgba.Width = 4, rgba.Height = 4, rgba.MipCount = 2, rgba.BitCount = 32, rgba.RedMask = 0x00FF0000;
    const std::vector<std::vector<uint8_t>> ddsSeeds = {
        WriteDds(cube, std::vector<uint8_t>(6 * (32 + 16 + 16), 0x5A)),
        WriteDds(rgba, std::vector<uint8_t>(64 + 16, 0x33)),
    };
    const std::vector<std::vector<uint8_t>> ktxSeeds = {
        WriteKtx(0, 0x8D64, 8, 8, 6, {std::vector<uint8_t>(32, 1), std::vector<uint8_t>(8, 2)}, 8),
        WriteKtx(0, 0x9274, 4, 4, 1, {std::vector<uint8_t>(8, 3), std::vector<uint8_t>(8, 4), std::vector<uint8_t>(6, 5)}),
    };
    // A fixed seed repeats the same sequence on every run, so a failing round can be reproduced.
    std::mt19937 random(20261228);
    uint32_t accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        const bool dds = round % 2 == 0;
        // Even rounds take DDS files and odd ones KTX; halving the round first alternates the two
        // seeds of each, so four rounds visit all four.
        std::vector<uint8_t> file = (dds ? ddsSeeds : ktxSeeds)[(round / 2) % 2];
        const int flips = 1 + int(random() % 4);
        for (int i = 0; i < flips; ++i) {
            // About two flips in three are confined to the first 128 bytes, where header fields
            // steer the readers.
            const size_t at = random() % (random() % 3 == 0 ? file.size() : std::min<size_t>(file.size(), 128));
            file[at] = uint8_t(random() % 4 == 0 ? 0xFF : random());
        }
        if (random() % 3 == 0) file.resize(random() % file.size());
        // A heap copy of exactly the file's length, so one byte past it is caught.
        std::unique_ptr<uint8_t[]> exact(new uint8_t[file.size() + (file.empty() ? 1 : 0)]);
        std::memcpy(exact.get(), file.data(), file.size());
        const uint32_t size = uint32_t(file.size());
        if (dds) {
            DdsInfo info;
            if (!ParseDds(exact.get(), size, info)) continue;
            ++accepted;
            uint64_t sum = 0;
            for (uint32_t level = 0; level < info.LevelCount; ++level) sum += GetDdsLevelSize(info, level);
            // Faces each hold a full set of levels, so levels times faces plus the header must fit
            // in the file.
            EXPECT_LE(sum * info.FaceCount + DdsInfo::kHeaderSize, size);
            if (IsS3TC(info.FourCC)) {
                const uint32_t decodedSize = GetDecodedS3TCSize(info);
                // Skips a decoded size of 0, and one above 64 MiB to bound the memory a round
                // allocates.
                if (decodedSize == 0 || decodedSize > (64u << 20)) continue;
                std::vector<uint8_t> decoded(decodedSize);
                DecodeS3TC(exact.get(), info, decoded.data());
            }
        } else {
            KtxInfo info;
            if (!ParseKtx(exact.get(), size, info)) continue;
            ++accepted;
            // Volatile, so the compiler cannot drop the reads that the address checker must see.
            volatile uint8_t sink = 0;
            for (uint32_t level = 0; level < info.LevelCount; ++level) {
                const KtxLevel l = GetKtxLevel(exact.get(), info, level);
                for (uint32_t face = 0; face < info.FaceCount; ++face) {
                    const uint64_t end = uint64_t(l.ImageOffset) + uint64_t(l.FaceStride) * face + l.ImageSize;
                    ASSERT_LE(end, size);
                    // The last byte is the furthest a face reaches; an empty face has none to
                    // read.
                    if (l.ImageSize != 0) sink = sink + exact[end - 1];
                }
            }
        }
    }
    // Without this the test would also pass if every file were refused and nothing read.
    EXPECT_GT(accepted, 50u) << "the mutations should leave some files readable";
}

}  // namespace
