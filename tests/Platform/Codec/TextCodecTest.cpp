/*
 * Checks encryption of texts into Base64, the Base64 coder beneath it and the MD5 and SHA-256 hex
 * digests. An encoded text is the Base64 form of a 12-byte nonce, the ciphertext and a 16-byte
 * tag, and decoding reverses this with the same key. The tests share no state, and their common
 * theme is the contract on failure: a refused text returns false and leaves the caller's output as
 * it was. Base64 is held to strict rules, with a slow reference decoder beside the real one.
 */
#include "Codec/TextCodec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// name becomes part of the generated test's name, so it has to be unique and made of letters,
// digits and underscores.
struct RoundTripCase {
    const char* name;
    std::string plain;
    std::string key;
};

class TextCodecRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(TextCodecRoundTrip, DecodesToTheOriginalWithTheSameKey) {
    const auto& c = GetParam();
    std::string encoded = codec::encodeText(c.plain, c.key);
    // Even an empty plain text encodes to something: 12 + 0 + 16 = 28 bytes, which is (28 + 2) / 3
    // * 4 = 40 characters.
    ASSERT_FALSE(encoded.empty());
    // Base64 of nonce + ciphertext + tag: the size is fixed by the plain size.
    EXPECT_EQ(encoded.size(), (12 + c.plain.size() + 16 + 2) / 3 * 4);
    EXPECT_EQ(encoded.find('\n'), std::string::npos);
    // The output starts non-empty to show that decodeText replaces what is there, unlike
    // decodeTextAppend.
    std::string decoded = "garbage";
    ASSERT_TRUE(codec::decodeText(encoded, c.key, &decoded));
    EXPECT_EQ(decoded, c.plain);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TextCodecRoundTrip,
    ::testing::Values(
        RoundTripCase{"key8_ascii", "user_id=12345&token=abc", "k8Xy3pQz"},
        RoundTripCase{"key12_japanese", "\xe3\x82\xbf\xe3\x83\xab\xe3\x83\x99\xe3\x83\x83\xe3\x82\xb5 \xe5\x8b\x87\xe8\x80\x85",
                      "twelve_chars"},
        RoundTripCase{"key16_empty", "", "sixteen-chars-ky"},
        RoundTripCase{"key16_binary", std::string("\x00\x01\xff\x7f\x00", 5), "0123456789abcdef"},
        RoundTripCase{"key8_long", std::string(5000, 'x'), "abcdefgh"}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

// Since equal inputs give different texts, encoded forms cannot be compared with each other or
// with a stored one; a test has to decode them.
TEST(TextCodec, EncodingTwiceGivesDifferentTextsBecauseOfTheNonce) {
    EXPECT_NE(codec::encodeText("same", "key12345"), codec::encodeText("same", "key12345"));
}

TEST(TextCodec, WrongKeyFailsAndLeavesOutputUntouched) {
    std::string encoded = codec::encodeText("secret text", "rightkey");
    std::string out = "unchanged";
    EXPECT_FALSE(codec::decodeText(encoded, "wrongkey", &out));
    EXPECT_EQ(out, "unchanged");
    // This key is the right one less its last character, seven in place of eight.
    EXPECT_FALSE(codec::decodeText(encoded, "rightke", &out));
}

TEST(TextCodec, AnyFlippedByteFails) {
    const std::string key = "flipkey1";
    std::string raw;
    ASSERT_TRUE(codec::base64Decode(codec::encodeText("tamper me", key), &raw));
    // Nonce, ciphertext and tag are all covered.
    for (size_t i = 0; i < raw.size(); ++i) {
        std::string changed = raw;
        // Flipping a bit always changes the byte, and encoding it again keeps the Base64 valid, so
        // the refusal has to come from the tag and not from the text form.
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        std::string out;
        EXPECT_FALSE(codec::decodeText(codec::base64Encode(changed), key, &out)) << "byte " << i;
    }
    // A truncated tag fails too.
    EXPECT_FALSE(codec::decodeText(codec::base64Encode(raw.substr(0, raw.size() - 1)), key, nullptr));
}

// Texts decode where their Base64 bytes lay: a megabyte body, a failure
// between two decodes with one key, and texts of every length around the
// nonce and the tag all read back whole.
TEST(TextCodec, DecodesInPlaceWhateverCameBefore) {
    const std::string key = "inplace1";
    std::string big(1 << 20, '\0');
    // The literal holds 16 + 3 = 19 bytes, so i % 19 never picks its closing NUL.
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>("0123456789abcdef\xe3\x81\x82"[i % 19]);
    const std::string bigText = codec::encodeText(big, key);
    std::string out;
    ASSERT_TRUE(codec::decodeText(bigText, key, &out));
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of a megabyte.
    EXPECT_TRUE(out == big);
    std::string tampered = bigText;
    // One letter of the alphabet takes the place of another, away from any padding. The Base64
    // step therefore succeeds and the failure comes late, after the whole body was processed.
    tampered[tampered.size() / 2] = tampered[tampered.size() / 2] == 'A' ? 'B' : 'A';
    out = "kept";
    EXPECT_FALSE(codec::decodeText(tampered, key, &out));
    EXPECT_EQ(out, "kept");
    // The raw sizes run from 28 to 67 bytes, which takes in all three padding forms. out still
    // holds the megabyte text at first, so leftovers would show.
    for (size_t n = 0; n < 40; ++n) {
        const std::string plain(n, static_cast<char>('a' + n % 26));
        ASSERT_TRUE(codec::decodeText(codec::encodeText(plain, key), key, &out)) << n;
        EXPECT_EQ(out, plain);
    }
    ASSERT_TRUE(codec::decodeText(bigText, key, &out));
    EXPECT_TRUE(out == big);
}

// Many texts decoded into one buffer: each plain text appended after what
// the buffer held; a text that does not decode leaves the buffer as it was.
TEST(TextCodec, AppendingDecodesAfterWhatTheBufferHolds) {
    const std::string key = "key12345";
    const std::string a = codec::encodeText("first", key);
    const std::string b = codec::encodeText(std::string(3000, 'b'), key);
    std::string out = "head|";
    ASSERT_TRUE(codec::decodeTextAppend(a.data(), a.size(), key, &out));
    ASSERT_TRUE(codec::decodeTextAppend(b.data(), b.size(), key, &out));
    EXPECT_EQ(out, "head|first" + std::string(3000, 'b'));
    const std::string foreign = codec::encodeText("x", "otherkey");
    // "QUJD" is valid Base64, but for three bytes, fewer than the 28 of nonce and tag. "QUJ" fails
    // earlier, as its length is not a multiple of four.
    const struct {
        const char* what;
        std::string text;
    } refused[] = {{"another key", foreign}, {"no Base64", "####"}, {"too short", "QUJD"}, {"uneven", "QUJ"}};
    for (const auto& c : refused) {
        // Each refused text gets its own copy, so out stays the reference for the comparison and
        // is still intact for the decode after the loop.
        std::string kept = out;
        EXPECT_FALSE(codec::decodeTextAppend(c.text.data(), c.text.size(), key, &kept)) << c.what;
        EXPECT_EQ(kept, out) << c.what;
    }
    // The key's setup after a failure: the next text decodes again.
    ASSERT_TRUE(codec::decodeTextAppend(a.data(), a.size(), key, &out));
    EXPECT_EQ(out.substr(out.size() - 5), "first");
}

TEST(TextCodec, BrokenOrShortInputFails) {
    const std::string key = "brokenk1";
    std::string good = codec::encodeText("hello", key);
    // Here "hello" gives 33 bytes and so 44 characters without padding. The run of 27 bytes is one
    // short of the smallest possible message, 12 + 16 = 28.
    const std::vector<std::string> bad = {
        "",                                   // empty
        good.substr(0, good.size() - 1),      // not a multiple of 4
        "!!!!" + good.substr(4),              // outside the alphabet
        good.substr(0, 8) + "\n" + good.substr(8),
        codec::base64Encode(std::string(27, 'a')),  // shorter than nonce + tag
        "AAAA=AAA",                           // padding in the middle
    };
    for (const auto& text : bad) {
        std::string out;
        EXPECT_FALSE(codec::decodeText(text, key, &out)) << text;
    }
    // A null output is accepted on success too: the caller then learns just whether the text
    // decodes.
    EXPECT_TRUE(codec::decodeText(good, key, nullptr));
}

TEST(Base64, KnownVectorsAndStrictDecoding) {
    const std::vector<std::pair<std::string, std::string>> vectors = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xbf", 3), "+/+/"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(codec::base64Encode(plain), encoded);
        std::string out;
        ASSERT_TRUE(codec::base64Decode(encoded, &out)) << encoded;
        EXPECT_EQ(out, plain);
    }
    // "Zh==" and "Zm9=" have the right shape, but bits that belong to no byte are set in their
    // last letter. Accepting them would let several texts stand for the same bytes.
    for (const char* bad : {"Zg", "Zg=", "Zh==", "Zm9=", "Z===", "Zm9v-_==", "Zm 9"}) {
        std::string out;
        EXPECT_FALSE(codec::base64Decode(bad, &out)) << bad;
    }
}

// The strict rules written out plainly, one character at a time: the table
// decoder must give the same answer and bytes for every text.
bool referenceBase64Decode(const std::string& text, std::string* data) {
    auto value = [](unsigned char c) {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    if (text.size() % 4 != 0) return false;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        // Padding is legal in the last group alone, and there just in its third and fourth place.
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            const unsigned char c = static_cast<unsigned char>(text[i + j]);
            if (c == '=' && last && j >= 2) {
                v[j] = 0;
                ++pad;
                continue;
            }
            // Once a '=' was seen nothing but '=' may follow, so "Zg=A" is refused.
            if (pad > 0) return false;
            v[j] = value(c);
            if (v[j] < 0) return false;
        }
        const uint32_t word = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // With one '=' the low byte of the 24-bit word is unused and must be zero. In "Zm9=" the 9
        // has value 61, and 61 << 6 = 0xF40 leaves 0x40 there; in "Zm8=" the 8 has value 60,
        // giving 0xF00, which passes.
        if (pad == 1 && (word & 0xff) != 0) return false;
        if (pad == 2 && (word & 0xffff) != 0) return false;
        out.push_back(static_cast<char>((word >> 16) & 0xff));
        if (pad < 2) out.push_back(static_cast<char>((word >> 8) & 0xff));
        if (pad < 1) out.push_back(static_cast<char>(word & 0xff));
    }
    *data = out;
    // Reached when every group passed; the refusals above return before data is written.
    return true;
}

TEST(Base64, EveryGroupDecodesAsTheStrictRulesSay) {
    // Alphabet edges, padding, bytes outside the alphabet (URL-safe, space,
    // NUL, high bytes) in every position of a first, middle and last group.
    const std::string chars = std::string("AB/+=Qgz09 -_*") + '\0' + "\xff\x80";
    size_t checked = 0;
    for (unsigned char a : chars)
        for (unsigned char b : chars)
            for (unsigned char c : chars)
                for (unsigned char d : chars) {
                    const std::string group{char(a), char(b), char(c), char(d)};
                    // The group stands alone, last, first and in the middle. Its padding is legal
                    // in the first two placements and must be refused in the others.
                    for (const std::string& text : {group, "Zm9v" + group, group + "Zm9v", "Zm9v" + group + "Zg=="}) {
                        std::string got = "untouched", want;
                        const bool ok = codec::base64Decode(text, &got);
                        ASSERT_EQ(ok, referenceBase64Decode(text, &want)) << testing::PrintToString(text);
                        if (ok) {
                            ASSERT_EQ(got, want) << testing::PrintToString(text);
                        } else {
                            ASSERT_EQ(got, "untouched");
                        }
                        ++checked;
                    }
                }
    // There are 17 characters, so 17^4 * 4 = 334,084 texts.
    EXPECT_EQ(checked, chars.size() * chars.size() * chars.size() * chars.size() * 4);
}

TEST(Base64, LongInputEncodesInOnePieceWithoutSeams) {
    // Longer than one encoder pass, and not a multiple of three.
    std::string plain(3u * 1024u * 1024u + 4u, '\0');
    // i * 131 alone repeats its low byte every 256 positions, so a block lost or doubled at a seam
    // could go unnoticed. The shifted term changes the pattern every 4,096 bytes.
    for (size_t i = 0; i < plain.size(); ++i) plain[i] = static_cast<char>(i * 131u + (i >> 12));
    const std::string encoded = codec::base64Encode(plain);
    EXPECT_EQ(encoded.size(), (plain.size() + 2) / 3 * 4);
    // Looks for a stray terminator left between two passes; the size check alone would not tell it
    // from a letter.
    EXPECT_EQ(encoded.find('\0'), std::string::npos);
    std::string back;
    ASSERT_TRUE(codec::base64Decode(encoded, &back));
    EXPECT_TRUE(back == plain);
}

TEST(Digests, KnownVectors) {
    EXPECT_EQ(codec::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(codec::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(codec::md5Hex("The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
    const unsigned char bytes[] = {0x00, 0x61, 0x62, 0x63};
    // The range starts after the leading zero byte, so the digest must be that of "abc": pointer
    // and length decide, not a terminator.
    EXPECT_EQ(codec::md5Hex(bytes + 1, 3), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(codec::md5Hex(bytes, 0), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(codec::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(codec::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

}  // namespace
