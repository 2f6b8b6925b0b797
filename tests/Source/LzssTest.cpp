/*
 * Checks that the LZSS coder restores its input, that its packed bytes have a fixed layout, and
 * that input too short to encode or a cut stream is refused. Encode reports the packed size
 * through its last argument; Decode needs that size and the unpacked one, since the stream carries
 * neither. A flag byte, read from its lowest bit, marks the items after it as literals or two-byte
 * references into a 4096-byte ring that starts out zeroed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Engine/Utility/Lzss.h"

using MIRNCore::Lzss;

namespace {

std::vector<uint8_t> Encode(Lzss& lzss, const std::vector<uint8_t>& input) {
    std::vector<uint8_t> out(Lzss::MaxEncodedSize(uint32_t(input.size())) + 1);
    // Preset high, so that a size the encoder fails to write breaks the bound below.
    uint32_t size = 0xDEADu;
    EXPECT_TRUE(lzss.Encode(out.data(), input.data(), uint32_t(input.size()), size));
    EXPECT_LE(size, Lzss::MaxEncodedSize(uint32_t(input.size())));
    out.resize(size);
    return out;
}

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

TEST(Lzss, EncodeThenDecodeGivesTheInputBack) {
    auto lzss = std::make_unique<Lzss>();
    // Longer than the 4096-byte ring, so the write position wraps more than once. The fixed seed
    // gives the same bytes in every run.
    std::vector<uint8_t> noise(9000);
    uint32_t x = 2463534242u;
    for (auto& b : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        b = uint8_t(x % 7);  // few symbols: many matches, including across the ring's wrap
    }
    std::string text;
    for (int i = 0; i < 300; ++i) text += "fire_" + std::to_string(i % 37) + ".dds;";
    const std::vector<std::vector<uint8_t>> inputs = {
        Bytes("ab"), Bytes("abcabcabcabcabcabcabc"), std::vector<uint8_t>(5000, 0), std::vector<uint8_t>(70, 0xAB),
        noise, Bytes(text)};
    for (const auto& input : inputs) {
        const std::vector<uint8_t> packed = Encode(*lzss, input);
        std::vector<uint8_t> back(input.size());
        ASSERT_TRUE(lzss->Decode(back.data(), packed.data(), uint32_t(packed.size()), uint32_t(back.size())));
        EXPECT_EQ(back, input) << "input of " << input.size() << " bytes";
    }
}

TEST(Lzss, TwentyEqualBytesAreALiteralAndReferencesOfSixteenAndThree) {
    auto lzss = std::make_unique<Lzss>();
    // A reference keeps the low eight bits of the position in its first byte, then the high four
    // bits and the length less 3 in its second: F0 FD gives 0xFF0 and 13 + 3 = 16.
    const std::vector<uint8_t> packed = Encode(*lzss, std::vector<uint8_t>(20, 'a'));
    // flags: literal, reference, reference; 4080 = 0xFF0
    // 0x01 a | F0 FD: position 4080, length 16 | F4 F0: position 4084 (the newest equal run), length 3
    ASSERT_EQ(packed, (std::vector<uint8_t>{0x01, uint8_t(0x61), 0xF0, 0xFD, 0xF4, 0xF0}));
}

TEST(Lzss, OneByteInputIsNotEncoded) {
    Lzss* lzss = new Lzss;
    uint8_t out[4] = {};
    uint32_t size = 99;
    EXPECT_FALSE(lzss->Encode(out, "x", 1, size));
    EXPECT_EQ(size, 0u);
    EXPECT_FALSE(lzss->Encode(out, "", 0, size));
    EXPECT_EQ(size, 0u);
    delete lzss;
}

TEST(Lzss, ReferenceBeforeAnyOutputReadsTheZeroedRing) {
    auto lzss = std::make_unique<Lzss>();
    // Output starts at ring position 4080, so 4079 is not yet written. The two bytes after it are
    // zeros this same reference has just produced.
    const uint8_t stream[] = {0x00, 0xEF, 0xF0};  // position 4079, length 3
    uint8_t out[3] = {1, 1, 1};
    ASSERT_TRUE(lzss->Decode(out, stream, sizeof stream, 3));
    EXPECT_EQ(out[0] | out[1] | out[2], 0);
}

TEST(Lzss, DecodeStopsInsideAReferenceAtTheOutputSize) {
    auto lzss = std::make_unique<Lzss>();
    const uint8_t stream[] = {0x01, 'z', 0xF0, 0xFF};  // 'z' then 18 copies of it
    uint8_t out[5] = {};
    // The literal and four of the eighteen copies fill the five bytes; the rest of the reference
    // is dropped and the call still succeeds.
    ASSERT_TRUE(lzss->Decode(out, stream, sizeof stream, 5));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out), 5), "zzzzz");
    EXPECT_TRUE(lzss->Decode(out, stream, 0, 0));
}

TEST(Lzss, TruncatedStreamsFailWithoutReadingPastThem) {
    auto lzss = std::make_unique<Lzss>();
    const std::vector<uint8_t> packed = Encode(*lzss, Bytes("abcabcabcabcabcabcabcXYZ"));
    std::vector<uint8_t> out(24);
    // Tries each shorter prefix, from the empty one up; all of them lack some of the 24 bytes
    // asked for.
    for (size_t cut = 0; cut < packed.size(); ++cut) {
        // a copy of exactly the cut length, so ASan sees any read past it
        std::vector<uint8_t> head(packed.begin(), packed.begin() + long(cut));
        EXPECT_FALSE(lzss->Decode(out.data(), head.data(), uint32_t(head.size()), uint32_t(out.size())))
            << "cut at " << cut;
    }
    EXPECT_TRUE(lzss->Decode(out.data(), packed.data(), uint32_t(packed.size()), uint32_t(out.size())));
}
