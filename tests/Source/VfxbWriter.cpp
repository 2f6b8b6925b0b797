/*
 * Turns text descriptions and small structs into the bytes of a chunked binary format: a chunk is
 * a tag word, a size word, the payload and zero padding to four bytes, with words stored least
 * significant byte first. VfxbFromText splits a description into tokens, and Parser walks them
 * with one cursor, recursing for braces; VfxbFixture feeds it files from the fixture directory.
 * The Chunks methods and the helpers that return a builder compose the same kind of chunks in
 * code. Both ways end in VfxbBuilder::Chunk, which appends to the builder's bytes, so the order of
 * calls is the order in the output. Errors that are detected are thrown as std::runtime_error.
 */
#include "VfxbWriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace effects_test {
namespace {

// Shifting out the low byte first fixes the byte order whatever the host's is: 0x01020304 becomes
// 04 03 02 01.
void PutWord(std::string& out, uint32_t w) {
    for (int i = 0; i < 4; ++i) out += char((w >> (8 * i)) & 0xFF);
}

// Copies the bit pattern rather than converting the value, so 1.0f goes out as the word
// 0x3F800000.
void PutFloat(std::string& out, float f) {
    uint32_t w;
    std::memcpy(&w, &f, 4);
    PutWord(out, w);
}

struct Token {
    std::string text;
    // Keeps a string apart from a bare word with the same text: "}" in quotes must not close a
    // block, and "12" in quotes is not a number.
    bool quoted;
    int line;
};

// Yields quoted strings, single braces and bare words. A '#' opens a comment only where a token
// could start; inside a bare word, as in a#b, it is an ordinary character.
std::vector<Token> Tokenize(const std::string& src) {
    std::vector<Token> tokens;
    int line = 1;
    for (size_t i = 0; i < src.size();) {
        const char c = src[i];
        if (c == '\n') ++line;
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '#') {
            while (i < src.size() && src[i] != '\n') ++i;
        } else if (c == '"') {
            std::string s;
            // Stops with i on the closing quote, or at the end of the source when there is none,
            // which is how the check after the loop tells the two apart.
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                if (src[i] == '\\' && i + 1 < src.size()) {
                    ++i;
                    // \x takes the next two characters as hex digits, so \x41 gives the byte 'A'.
                    // After a backslash any other character stands for itself: \" is a quote, and
                    // \n is the letter n, not a line break.
                    if (src[i] == 'x' && i + 2 < src.size()) {
                        s += char(std::strtoul(src.substr(i + 1, 2).c_str(), nullptr, 16));
                        i += 2;
                    } else {
                        s += src[i];
                    }
                } else {
                    s += src[i];
                }
            }
            if (i >= src.size()) throw std::runtime_error("line " + std::to_string(line) + ": unterminated string");
            ++i;
            tokens.push_back({s, true, line});
        } else if (c == '{' || c == '}') {
            tokens.push_back({std::string(1, c), false, line});
            ++i;
        } else {
            // The character at i is no space, brace or quote here, so the word has at least one
            // character and the outer loop moves on.
            size_t j = i;
            while (j < src.size() && !std::isspace(static_cast<unsigned char>(src[j])) && src[j] != '{' &&
                   src[j] != '}' && src[j] != '"')
                ++j;
            tokens.push_back({src.substr(i, j - i), false, line});
            i = j;
        }
    }
    return tokens;
}

bool IsNumber(const Token& t) {
    if (t.quoted || t.text.empty()) return false;
    // The placeholder counts as a number because value lists are gathered token by token, and it
    // is replaced by the repeat index only once its token has been accepted.
    if (t.text == "%d") return true;
    char* end = nullptr;
    std::strtod(t.text.c_str(), &end);
    if (*end == '\0') return true;
    std::strtoll(t.text.c_str(), &end, 0);
    return *end == '\0';
}

// Recursive descent over the token list. Every method reads at m_Pos and leaves it just past what
// it consumed, so the methods can hand over to each other without passing positions.
class Parser {
public:
    explicit Parser(std::vector<Token> tokens) : m_Tokens(std::move(tokens)) {}

    // Reads entries until the closing brace when nested, or until the tokens run out at the top
    // level; the other ending is an error in each case. The closing brace is consumed here, so the
    // caller goes on right behind the block. The index is that of the enclosing repeat, -1 outside
    // one.
    std::string Stream(bool nested, int index) {
        VfxbBuilder b;
        while (m_Pos < m_Tokens.size()) {
            if (!m_Tokens[m_Pos].quoted && m_Tokens[m_Pos].text == "}") {
                if (!nested) Fail("unexpected }");
                ++m_Pos;
                return b.Bytes();
            }
            Entry(b, index);
        }
        if (nested) Fail("missing }");
        return b.Bytes();
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        // Names the line of the token at the cursor. Past the end it falls back to the last
        // token's line, and to 0 when there are no tokens.
        const int line = m_Pos < m_Tokens.size() ? m_Tokens[m_Pos].line : (m_Tokens.empty() ? 0 : m_Tokens.back().line);
        throw std::runtime_error("line " + std::to_string(line) + ": " + what);
    }
    // The reference stays valid across later calls because m_Tokens is not changed after
    // construction.
    const Token& Take() {
        if (m_Pos >= m_Tokens.size()) Fail("unexpected end");
        return m_Tokens[m_Pos++];
    }
    // Replaces each %d by the index, so "tex%d" becomes "tex2" in the third pass of a repeat.
    // Outside a repeat the index is -1 and 0 is written instead.
    static std::string Substitute(const std::string& s, int index) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 1 < s.size() && s[i + 1] == 'd') {
                out += std::to_string(index < 0 ? 0 : index);
                ++i;
            } else {
                out += s[i];
            }
        }
        return out;
    }

    // Tells whether a token can stand right after a tag, which is why "size" and "{" are listed
    // next to the payload kinds. A kind added to OneChunk must be added here too; without it
    // MoreValues would take a hex tag in front of that kind for one more number.
    static bool IsKind(const Token& t) {
        static const char* const kinds[] = {"u32", "f32", "hex", "tag", "str", "raw", "size", "{", "fkey", "ckey", "akey",
                                            "u16", "zero", "clip", "clipw", "uti", "rvtx", "evtx", "epnt", "meshv", "meshi"};
        if (t.quoted) return false;
        for (const char* k : kinds)
            if (t.text == k) return true;
        return false;
    }
    // The next token continues the value list unless it is the tag of the
    // next chunk (a hex tag such as 0x62465253 is followed by its payload kind).
    bool MoreValues(bool bytes) const {
        if (m_Pos >= m_Tokens.size()) return false;
        const Token& t = m_Tokens[m_Pos];
        // Looks one token ahead: in "u32 1 2 0x62465253 f32 1.0" the third number is followed by
        // f32, so it is the next tag and the list ends after 2.
        if (m_Pos + 1 < m_Tokens.size() && IsKind(m_Tokens[m_Pos + 1])) return false;
        // A byte is exactly two hex digits, so %d is not accepted in a hex list.
        if (bytes)
            return !t.quoted && t.text.size() == 2 && std::isxdigit(uint8_t(t.text[0])) &&
                   std::isxdigit(uint8_t(t.text[1]));
        return IsNumber(t);
    }

    // Handles one chunk with its optional "repeat n" in front. Stream calls it only with a token
    // at the cursor, so the first look at m_Tokens needs no bounds check.
    void Entry(VfxbBuilder& b, int index) {
        int repeat = 1;
        if (m_Tokens[m_Pos].text == "repeat" && !m_Tokens[m_Pos].quoted) {
            ++m_Pos;
            repeat = std::atoi(Take().text.c_str());
        }
        const size_t start = m_Pos;
        for (int r = 0; r < repeat; ++r) {
            // Each pass parses the same tokens again from the tag on; only the index differs.
            // After the last pass the cursor stands behind the chunk.
            m_Pos = start;
            // An inner repeat above 1 hides the index of the outer one, while a count of 1 leaves
            // the outer index in force.
            OneChunk(b, repeat > 1 ? r : index);
        }
    }

    // Reads a tag, an optional "size n", a payload kind and that kind's values, builds the payload
    // in memory and appends the finished chunk to b.
    void OneChunk(VfxbBuilder& b, int index) {
        const Token& tagToken = Take();
        // The 0x form gives the tag's number directly, for tags that cannot be written as one to
        // four characters.
        const uint32_t tag = tagToken.text.rfind("0x", 0) == 0 ? uint32_t(std::strtoul(tagToken.text.c_str(), nullptr, 16))
                                                               : VfxbTag(tagToken.text);
        // -1 asks Chunk to write the real payload size. A "size n" replaces just the size word and
        // leaves the payload as it is, so a description can state a size that does not match.
        int64_t declared = -1;
        if (m_Pos < m_Tokens.size() && m_Tokens[m_Pos].text == "size" && !m_Tokens[m_Pos].quoted) {
            ++m_Pos;
            declared = std::strtoll(Take().text.c_str(), nullptr, 0);
        }
        const Token kind = Take();
        std::string payload;
        if (kind.text == "{" && !kind.quoted) {
            // The index is passed down, so %d inside the braces still follows the repeat around
            // the block.
            payload = Stream(true, index);
        } else if (kind.text == "u32" || kind.text == "f32" || kind.text == "hex") {
            while (MoreValues(kind.text == "hex")) {
                const std::string t = Substitute(m_Tokens[m_Pos++].text, index);
                if (kind.text == "u32") {
                    // Going through a 64-bit integer lets -1 and 0xFFFFFFFF both end up as the
                    // same word. Base 0 also accepts hex and reads a leading zero as octal.
                    PutWord(payload, uint32_t(std::strtoll(t.c_str(), nullptr, 0)));
                } else if (kind.text == "f32") {
                    const float f = std::strtof(t.c_str(), nullptr);
                    uint32_t w;
                    std::memcpy(&w, &f, 4);
                    PutWord(payload, w);
                } else {
                    payload += char(std::strtoul(t.c_str(), nullptr, 16));
                }
            }
        } else if (kind.text == "fkey" || kind.text == "ckey" || kind.text == "akey") {
            payload = Keys(kind.text, index);
        } else if (kind.text == "u16" || kind.text == "rvtx" || kind.text == "evtx" || kind.text == "epnt" ||
                   kind.text == "uti") {
            payload = Records(kind.text, index);
        } else if (kind.text == "meshv") {
            // Takes a shape name, a size and four colour components, in that order.
            const std::string shape = Take().text;
            const float size = std::strtof(Take().text.c_str(), nullptr);
            uint8_t color[4];
            for (uint8_t& c : color) c = uint8_t(std::strtoul(Take().text.c_str(), nullptr, 0));
            payload = VfxbMeshVertices(shape, size, color);
        } else if (kind.text == "meshi") {
            payload = VfxbMeshIndices(Take().text);
        } else if (kind.text == "zero") {
            payload.assign(size_t(std::strtoul(Take().text.c_str(), nullptr, 0)), '\0');
        } else if (kind.text == "clip") {
            const std::string k = Take().text;
            const Token& name = Take();
            if (!name.quoted) Fail("a quoted name must follow the clip kind");
            payload = VfxbClip(k, Substitute(name.text, index));
        } else if (kind.text == "clipw") {
            const std::string k = Take().text;
            // Numbers come first, then strings. A quoted token is not a number, so the first
            // string ends the number list, and the next chunk's bare tag ends the strings.
            std::vector<std::string> fields, strings;
            while (MoreValues(false)) fields.push_back(Substitute(m_Tokens[m_Pos++].text, index));
            while (m_Pos < m_Tokens.size() && m_Tokens[m_Pos].quoted) strings.push_back(Substitute(Take().text, index));
            payload = VfxbClipFields(k, fields, strings);
        } else if (kind.text == "tag") {
            PutWord(payload, VfxbTag(Take().text));
        } else if (kind.text == "str" || kind.text == "raw") {
            const Token& s = Take();
            if (!s.quoted) Fail("a quoted string must follow " + kind.text);
            payload = Substitute(s.text, index);
            // The terminating zero is part of the payload and counts in the chunk size; raw leaves
            // the bytes as written.
            if (kind.text == "str") payload += '\0';
        } else {
            Fail("unknown payload kind '" + kind.text + "'");
        }
        b.Chunk(tag, payload, declared);
    }

    // Groups of numbers, a key each: the first of a group is a word.
    std::string Keys(const std::string& kind, int index) {
        // Substitution happens per token, so a key inside a repeat can use the index as one of its
        // numbers.
        std::vector<std::string> v;
        while (MoreValues(false)) v.push_back(Substitute(m_Tokens[m_Pos++].text, index));
        // Ten numbers after fkey make two keys, 40 bytes in all. A count that is no multiple of
        // the group fails, and an empty list passes and yields an empty payload.
        const size_t fields = kind == "akey" ? 2 : 5;
        if (v.size() % fields != 0) Fail(kind + " takes groups of " + std::to_string(fields) + " numbers");
        auto word = [](const std::string& t) { return int32_t(std::strtoll(t.c_str(), nullptr, 0)); };
        auto real = [](const std::string& t) { return std::strtof(t.c_str(), nullptr); };
        std::string out;
        for (size_t i = 0; i < v.size(); i += fields) {
            if (kind == "fkey")
                out += VfxbKeys(std::vector<VfxbCurveKey>{{word(v[i]), real(v[i + 1]), real(v[i + 2]), real(v[i + 3]), real(v[i + 4])}});
            else if (kind == "ckey")
                out += VfxbKeys(std::vector<VfxbRgbaKey>{{word(v[i]), real(v[i + 1]), real(v[i + 2]), real(v[i + 3]), real(v[i + 4])}});
            else
                out += VfxbKeys(std::vector<VfxbAnimationKey>{{word(v[i]), real(v[i + 1])}});
        }
        return out;
    }

    // Packs groups of numbers into fixed-size records: 2 bytes for u16, 14 for uti, 16 for evtx
    // and epnt, and 48 for rvtx.
    std::string Records(const std::string& kind, int index) {
        std::vector<std::string> v;
        while (MoreValues(false)) v.push_back(Substitute(m_Tokens[m_Pos++].text, index));
        const size_t fields = kind == "u16" ? 1 : kind == "uti" ? 2 : kind == "evtx" ? 4 : kind == "epnt" ? 6 : 5;
        if (v.size() % fields != 0) Fail(kind + " takes groups of " + std::to_string(fields) + " numbers");
        auto word = [](const std::string& t) { return int32_t(std::strtoll(t.c_str(), nullptr, 0)); };
        auto real = [](const std::string& t) { return std::strtof(t.c_str(), nullptr); };
        std::string out;
        for (size_t i = 0; i < v.size(); i += fields) {
            if (kind == "u16") {
                // Only the low 16 bits are written, so -1 gives FF FF.
                const uint32_t n = uint32_t(word(v[i]));
                out += char(n & 0xFF), out += char((n >> 8) & 0xFF);
            } else if (kind == "uti") {
                out += VfxbUnitTimelineItem(int16_t(word(v[i])), int16_t(word(v[i + 1])));
            } else if (kind == "epnt") {
                PutFloat(out, real(v[i])), PutFloat(out, real(v[i + 1])), PutFloat(out, real(v[i + 2]));
                out += char(int8_t(word(v[i + 3]))), out += char(int8_t(word(v[i + 4])));
                // The three signed bytes follow twelve bytes of floats, and the zero brings the
                // record to 16.
                out += char(int8_t(word(v[i + 5]))), out += '\0';
            } else if (kind == "evtx") {
                out += VfxbVertices(std::vector<VfxbEmitterVertex>{
                    {real(v[i]), real(v[i + 1]), real(v[i + 2]), int8_t(word(v[i + 3]))}});
            } else {
                out += VfxbVertices(std::vector<VfxbRenderVertex>{{real(v[i]), real(v[i + 1]), real(v[i + 2]),
                                                                   uint8_t(word(v[i + 3])), uint8_t(word(v[i + 4]))}});
            }
        }
        return out;
    }

    std::vector<Token> m_Tokens;
    // Index of the next unread token. Entry moves it back to replay a chunk; elsewhere it only
    // goes forward.
    size_t m_Pos = 0;
};

// The environment variable wins over the directory set at build time. With neither, the directory
// two levels above this source file's compile-time path is used, which gives tests for
// tests/Source/VfxbWriter.cpp.
std::string SourceDir() {
    if (const char* env = std::getenv("TV2_TEST_SOURCE_DIR")) return env;
#ifdef TV2_TEST_SOURCE_DIR_DEFAULT
    return TV2_TEST_SOURCE_DIR_DEFAULT;
#else
    return std::filesystem::path(__FILE__).parent_path().parent_path().string();
#endif
}

}  // namespace

// Packs the characters with the first one most significant and short tags aligned to the low end:
// "Wid" is 0x00576964. As PutWord writes the low byte first, the output holds the letters
// reversed: 'd', 'i', 'W', 0.
uint32_t VfxbTag(const std::string& text) {
    if (text.empty() || text.size() > 4) throw std::runtime_error("a tag has one to four characters: '" + text + "'");
    uint32_t t = 0;
    for (unsigned char c : text) t = (t << 8) | c;
    return t;
}

// A clip is a 100-byte record: the kind in bytes 0 to 3, eight words in 4 to 35, and text in 36 to
// 99. This form leaves the eight words zero.
std::string VfxbClip(const std::string& kind, const std::string& name) {
    std::string out;
    PutWord(out, VfxbTag(kind));
    out.resize(100, '\0');
    // The text area has 64 bytes, so 63 characters leave at least one terminating zero.
    if (name.size() > 63) throw std::runtime_error("a clip name has at most 63 characters");
    // Replaces as many bytes as it inserts, which keeps the record at 100 bytes.
    out.replace(36, name.size(), name);
    return out;
}

std::string VfxbClipFields(const std::string& kind, const std::vector<std::string>& fields,
                           const std::vector<std::string>& strings) {
    std::string out = VfxbClip(kind);
    // Field 7 fills bytes 32 to 35, right up to the text area; a ninth field would run into it.
    if (fields.size() > 8) throw std::runtime_error("a clip has at most 8 number fields before its strings");
    if (strings.size() > 4) throw std::runtime_error("a clip has four strings");
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string& t = fields[i];
        uint32_t w;
        // The dot alone decides the type: "1.0" is stored as the float pattern 0x3F800000, "1" as
        // the integer 1.
        if (t.find('.') != std::string::npos) {
            const float f = std::strtof(t.c_str(), nullptr);
            std::memcpy(&w, &f, 4);
        } else {
            w = uint32_t(std::strtoll(t.c_str(), nullptr, 0));
        }
        for (int b = 0; b < 4; ++b) out[4 + 4 * i + b] = char((w >> (8 * b)) & 0xFF);
    }
    for (size_t i = 0; i < strings.size(); ++i) {
        // The four strings divide the 64 text bytes into slots of 16, at 36, 52, 68 and 84. A
        // string of 16 bytes fills its slot and has no terminating zero.
        if (strings[i].size() > 16) throw std::runtime_error("a clip string has at most 16 bytes");
        out.replace(36 + 16 * i, strings[i].size(), strings[i]);
    }
    return out;
}

// Two 16-bit values at offsets 0 and 2, and zeros in the other ten bytes. The unsigned casts keep
// the sign from spreading in the shift, so -1 is stored as FF FF.
std::string VfxbUnitTimelineItem(int16_t frame, int16_t event) {
    std::string out(14, '\0');
    out[0] = char(uint16_t(frame) & 0xFF), out[1] = char(uint16_t(frame) >> 8);
    out[2] = char(uint16_t(event) & 0xFF), out[3] = char(uint16_t(event) >> 8);
    return out;
}

std::string VfxbVertices(const std::vector<VfxbRenderVertex>& vertices) {
    std::string out;
    for (const VfxbRenderVertex& v : vertices) {
        // Each vertex is built in a string of its own so that resize pads this vertex to 48 bytes,
        // not the whole output.
        std::string one;
        PutFloat(one, v.x), PutFloat(one, v.y), PutFloat(one, v.z);
        one.resize(48, '\0');
        one[12] = char(v.byte12), one[16] = char(v.byte16);
        out += one;
    }
    return out;
}

namespace {

// -1..1 to the unsigned normalised byte the vertex layout reads.
char DirectionByte(float v) { return char(uint8_t(std::lround(127.5f + 127.5f * v))); }

// The cube's faces: normal axis and sign; the four corners in the face's
// own (u, v) order, counter-clockwise seen from outside.
struct MeshFace {
    // Index into an (x, y, z) array: 0, 1 or 2.
    int axis;
    float sign;
};
// Each face yields four vertices in this order, and VfxbMeshIndices relies on there being six
// faces of four.
const MeshFace kCubeFaces[6] = {{0, 1}, {0, -1}, {1, 1}, {1, -1}, {2, 1}, {2, -1}};

// Both mesh functions check the name first, because past the test for a sphere any name other than
// "pyramid" would be built as a cube.
void CheckShape(const std::string& shape) {
    if (shape != "cube" && shape != "pyramid" && shape != "sphere")
        throw std::runtime_error("unknown mesh shape " + shape);
}

// The sphere's rings from the top pole down and its segments round the
// upright axis; the seam and the poles repeat their vertices.
const int kSphereRings = 12, kSphereSegments = 24;

// Lays out 48 bytes: position at 0, t at 12, n at 16, colour at 20, the coordinate pair at 24, and
// zeros from 28 on. VfxbMeshVertices writes the same layout for the flat shapes, so a change here
// belongs there too.
std::string OneVertex(const float p[3], const float t[3], const float n[3], const uint8_t color[4], float u, float v) {
    std::string one;
    PutFloat(one, p[0]), PutFloat(one, p[1]), PutFloat(one, p[2]);
    // -1 becomes byte 0, 0 becomes 128 and 1 becomes 255; a fourth byte of 255 completes the
    // group.
    for (int i = 0; i < 3; ++i) one += DirectionByte(t[i]);
    one += char(255);
    for (int i = 0; i < 3; ++i) one += DirectionByte(n[i]);
    one += char(255);
    for (int i = 0; i < 4; ++i) one += char(color[i]);
    // The first coordinate set, in thousandths.
    const int16_t uv[2] = {int16_t(std::lround(u * 1000.0f)), int16_t(std::lround(v * 1000.0f))};
    for (int16_t w : uv) one += char(w & 0xFF), one += char((w >> 8) & 0xFF);
    one.resize(48, '\0');
    return one;
}

// Both loops include their upper bound, giving 13 rows of 25 vertices, 325 in all. The last column
// lies where the first does but carries u = 1 instead of 0, so the texture does not run backwards
// across the seam.
std::string SphereVertices(float s, const uint8_t color[4]) {
    std::string out;
    const float pi = 3.14159265358979f;
    for (int i = 0; i <= kSphereRings; ++i) {
        const float theta = pi * float(i) / kSphereRings;
        for (int j = 0; j <= kSphereSegments; ++j) {
            const float phi = 2.0f * pi * float(j) / kSphereSegments;
            // The point on the unit sphere serves as the normal, and scaled by s it is the
            // position. Theta 0 is the top, where y is 1.
            const float n[3] = {std::sin(theta) * std::sin(phi), std::cos(theta), std::sin(theta) * std::cos(phi)};
            const float p[3] = {n[0] * s, n[1] * s, n[2] * s};
            // The direction of growing phi. It does not depend on theta, so it keeps unit length
            // at the poles, where the ring shrinks to a point.
            const float t[3] = {std::cos(phi), 0.0f, -std::sin(phi)};
            out += OneVertex(p, t, n, color, float(j) / kSphereSegments, float(i) / kSphereRings);
        }
    }
    return out;
}

// Counter-clockwise seen from outside: down the ring, then along it.
std::string SphereIndices() {
    std::string out;
    // Must match the number of vertices SphereVertices writes per ring, the repeated seam vertex
    // included.
    const int row = kSphereSegments + 1;
    for (int i = 0; i < kSphereRings; ++i)
        for (int j = 0; j < kSphereSegments; ++j) {
            // Vertex a has b straight below it in the next ring. For i = 1 and j = 2 they are 27
            // and 52, and the quad becomes the triangles 27, 52, 53 and 27, 53, 28. The largest
            // index is 324, which fits 16 bits.
            const int a = i * row + j, b = a + row;
            for (int k : {a, b, b + 1, a, b + 1, a + 1}) out += char(k & 0xFF), out += char((k >> 8) & 0xFF);
        }
    return out;
}

}  // namespace

// The cube and pyramid get 24 vertices, four per face and not shared, so each face can have its
// own normal. Coordinates run from -s to s, so s is half the edge length.
std::string VfxbMeshVertices(const std::string& shape, float s, const uint8_t color[4]) {
    CheckShape(shape);
    if (shape == "sphere") return SphereVertices(s, color);
    const bool pyramid = shape == "pyramid";
    std::string out;
    for (const MeshFace& f : kCubeFaces) {
        // The other two axes follow in cyclic order: for a = 1 they are 2 and 0. This makes b, c
        // and a a right-handed set.
        const int a = f.axis, b = (a + 1) % 3, c = (a + 2) % 3;
        const float corner[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (int k = 0; k < 4; ++k) {
            float p[3];
            p[a] = f.sign * s;
            // Mirroring one axis on the negative faces keeps their corners counter-clockwise seen
            // from outside, so a single index pattern serves all six faces.
            p[b] = corner[k][0] * s * f.sign;
            p[c] = corner[k][1] * s;
            float n[3] = {0, 0, 0};
            n[a] = f.sign;
            // On the top face all four corners meet at the apex. That face has no area but stays
            // in the output, so the pyramid shares the cube's vertex count and indices.
            if (pyramid && p[1] > 0.0f) p[0] = 0.0f, p[1] = s, p[2] = 0.0f;  // the top to the apex
            if (pyramid && a != 1) n[1] = 0.5f;  // the sides lean up
            float t[3] = {0, 0, 0};
            t[b] = 1.0f;
            std::string one;
            PutFloat(one, p[0]), PutFloat(one, p[1]), PutFloat(one, p[2]);
            for (float v : t) one += DirectionByte(v);
            one += char(255);
            for (float v : n) one += DirectionByte(v);
            one += char(255);
            for (int i = 0; i < 4; ++i) one += char(color[i]);
            // The first coordinate set: the face's corner, in thousandths.
            const int16_t uv[2] = {int16_t(corner[k][0] > 0 ? 1000 : 0), int16_t(corner[k][1] > 0 ? 1000 : 0)};
            for (int16_t w : uv) one += char(w & 0xFF), one += char((w >> 8) & 0xFF);
            one.resize(48, '\0');
            out += one;
        }
    }
    return out;
}

std::string VfxbMeshIndices(const std::string& shape) {
    CheckShape(shape);
    if (shape == "sphere") return SphereIndices();
    std::string out;
    // Two triangles per face, 36 indices in all; face 1 gives 4, 5, 6 and 4, 6, 7.
    for (int face = 0; face < 6; ++face)
        for (int k : {0, 1, 2, 0, 2, 3}) {
            const int i = face * 4 + k;
            out += char(i & 0xFF), out += char((i >> 8) & 0xFF);
        }
    return out;
}

std::string VfxbVertices(const std::vector<VfxbEmitterVertex>& vertices) {
    std::string out;
    for (const VfxbEmitterVertex& v : vertices) {
        PutFloat(out, v.x), PutFloat(out, v.y), PutFloat(out, v.z);
        // Three zero bytes bring the record to 16.
        out += char(v.direction), out.append(3, '\0');
    }
    return out;
}

// Writes 20 bytes per key. The time is a float here and the interpolation is the leading word,
// whereas the two overloads below lead with the time as a word.
std::string VfxbKeys(const std::vector<VfxbCurveKey>& keys) {
    std::string out;
    for (const VfxbCurveKey& k : keys) {
        PutWord(out, uint32_t(k.interpolation));
        PutFloat(out, k.time);
        PutFloat(out, k.value);
        PutFloat(out, k.tangentA);
        PutFloat(out, k.tangentB);
    }
    return out;
}
std::string VfxbKeys(const std::vector<VfxbRgbaKey>& keys) {
    std::string out;
    for (const VfxbRgbaKey& k : keys) {
        PutWord(out, uint32_t(k.time));
        PutFloat(out, k.red);
        PutFloat(out, k.green);
        PutFloat(out, k.blue);
        PutFloat(out, k.alpha);
    }
    return out;
}
std::string VfxbKeys(const std::vector<VfxbAnimationKey>& keys) {
    std::string out;
    for (const VfxbAnimationKey& k : keys) {
        PutWord(out, uint32_t(k.time));
        PutFloat(out, k.value);
    }
    return out;
}

VfxbBuilder& VfxbBuilder::U32(const std::string& tag, uint32_t value) {
    std::string p;
    PutWord(p, value);
    return Chunk(VfxbTag(tag), p);
}
// Goes through U32 with the float's bits, not its value.
VfxbBuilder& VfxbBuilder::F32(const std::string& tag, float value) {
    uint32_t w;
    std::memcpy(&w, &value, 4);
    return U32(tag, w);
}
// The terminating zero counts in the size: "abc" is a payload of 4 bytes and needs no padding.
VfxbBuilder& VfxbBuilder::Str(const std::string& tag, const std::string& text) {
    return Chunk(VfxbTag(tag), text + std::string(1, '\0'));
}
VfxbBuilder& VfxbBuilder::Raw(const std::string& tag, const std::string& bytes) { return Chunk(VfxbTag(tag), bytes); }
// Copies the inner bytes as they are now, so the inner builder must be complete before this call;
// chunks added to it later do not appear here.
VfxbBuilder& VfxbBuilder::Nested(const std::string& tag, const VfxbBuilder& inner) {
    return Chunk(VfxbTag(tag), inner.Bytes());
}
// Every chunk is written through here. The size word leaves the padding out: a 5-byte payload is
// written with size 5 and three zeros after it, 16 bytes with the two leading words. Returns the
// builder so that calls can be chained.
VfxbBuilder& VfxbBuilder::Chunk(uint32_t tag, const std::string& payload, int64_t declaredSize) {
    PutWord(m_Bytes, tag);
    // Only a negative value means the real size; a declared 0 is written as 0. The padding follows
    // the real payload in either case.
    PutWord(m_Bytes, uint32_t(declaredSize < 0 ? int64_t(payload.size()) : declaredSize));
    m_Bytes += payload;
    // The outer remainder turns 4 into 0 when the payload already ends on a word boundary.
    m_Bytes.append((4 - payload.size() % 4) % 4, '\0');
    return *this;
}

std::string VfxbFromText(const std::string& description) { return Parser(Tokenize(description)).Stream(false, -1); }

std::string VfxbFixture(const std::string& name) {
    const std::string path = SourceDir() + "/fixtures/effects/" + name + ".vfxb.txt";
    // Binary mode hands the bytes over unchanged; a carriage return is white space to Tokenize.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("missing fixture source " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return VfxbFromText(text.str());
}

// Returns the names without their suffix, ready to be passed to VfxbFixture. Subdirectories are
// not searched.
std::vector<std::string> VfxbFixtureNames() {
    std::vector<std::string> names;
    const std::string suffix = ".vfxb.txt";
    for (const auto& entry : std::filesystem::directory_iterator(SourceDir() + "/fixtures/effects")) {
        const std::string file = entry.path().filename().string();
        if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.push_back(file.substr(0, file.size() - suffix.size()));
    }
    // A directory iterator gives no fixed order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// The chain returns a reference to the temporary builder, which is copied into the result before
// the temporary is destroyed.
VfxbBuilder VfxbConstant(float value) {
    return VfxbBuilder().U32("PrVT", 0).Nested("Cons", VfxbBuilder().F32("CoVl", value));
}

VfxbBuilder VfxbEasing(float from, float to) {
    return VfxbBuilder().U32("PrVT", 1).Nested(
        "Easi", VfxbBuilder().F32("EaVS", from).F32("EaVE", to).F32("EaTL", 10.0f));
}

namespace {

// A negative value means the field is not set, and its chunk is left out; 0 is a real value and is
// written.
void PutWord(VfxbBuilder& b, const char* tag, int value) {
    if (value >= 0) b.U32(tag, uint32_t(value));
}
// NaN marks an unset float, because zero and negative numbers are usable values here.
void PutFloat(VfxbBuilder& b, const char* tag, float value) {
    if (!std::isnan(value)) b.F32(tag, value);
}
VfxbBuilder OneColourKey(const VfxbRgbaKey& key) {
    return VfxbBuilder().Nested("Rgba", VfxbBuilder().Keys("Key", std::vector<VfxbRgbaKey>{key}).U32("BPos", 1));
}

}  // namespace

// Writes the fields that are set, in this fixed order; with none set the result is empty.
VfxbBuilder VfxbSimpleKind::Chunks() const {
    VfxbBuilder b;
    PutWord(b, "UvT", uvType);
    PutWord(b, "DivU", divideU);
    PutWord(b, "DivV", divideV);
    PutWord(b, "AnmI", interval);
    PutWord(b, "bLtE", lighting);
    PutWord(b, "bRXY", rotateXY);
    PutWord(b, "bRZ", rotateZ);
    PutWord(b, "bIPR", ignorePivotRotate);
    PutFloat(b, "SizX", sizeX);
    PutFloat(b, "SizY", sizeY);
    PutFloat(b, "PivX", pivotX);
    PutFloat(b, "PivY", pivotY);
    return b;
}

// A frame takes 28 bytes: six 16-bit values, then four floats.
std::string VfxbSpriteFrames(const std::vector<VfxbSpriteFrame>& frames) {
    std::string out;
    for (const VfxbSpriteFrame& f : frames) {
        const uint16_t words[6] = {f.textureNo, f.duration, f.minU, f.minV, f.maxU, f.maxV};
        const float floats[4] = {f.halfWidth, f.halfHeight, f.pivotX, f.pivotY};
        // The braces make a string of these two characters; with parentheses the first would be
        // taken as a repeat count.
        for (uint16_t w : words) out += std::string{char(w & 0xFF), char(w >> 8)};
        for (float v : floats) {
            uint32_t bits;
            std::memcpy(&bits, &v, 4);
            for (int i = 0; i < 4; ++i) out += char(bits >> (8 * i));
        }
    }
    return out;
}

VfxbBuilder VfxbSpriteKind::Chunks() const {
    VfxbBuilder b;
    PutWord(b, "bRXY", rotateXY);
    PutWord(b, "bRZ", rotateZ);
    PutWord(b, "bTxF", textureFilter);
    PutFloat(b, "DwPx", drawX);
    PutFloat(b, "DwPy", drawY);
    // Without frames the chunk is left out rather than written empty.
    if (!frames.empty()) b.Raw("Key", VfxbSpriteFrames(frames));
    return b;
}

// The pivot tags are spelled PvtX and PvtY here, but PivX and PivY in VfxbSimpleKind.
VfxbBuilder VfxbQuadKind::Chunks() const {
    VfxbBuilder b;
    PutFloat(b, "SizX", sizeX);
    PutFloat(b, "SizY", sizeY);
    PutFloat(b, "PvtX", pivotX);
    PutFloat(b, "PvtY", pivotY);
    PutFloat(b, "PvtZ", pivotZ);
    PutWord(b, "bAt1", atlas);
    PutWord(b, "AtU1", atlasU);
    PutWord(b, "AtV1", atlasV);
    PutWord(b, "AtI1", atlasInterval);
    PutWord(b, "AtE1", atlasCount);
    PutWord(b, "AtLO", loopOff);
    PutWord(b, "Bill", billboard);
    return b;
}

VfxbBuilder VfxbRingKind::Chunks() const {
    VfxbBuilder b;
    PutWord(b, "PtCn", pointCount);
    PutWord(b, "bECE", edge);
    PutWord(b, "bTcR", texcoordReverse);
    const std::pair<const char*, const VfxbRgbaKey*> colours[3] = {{"ColC", &colorCenter}, {"ColI", &colorIn},
                                                                    {"ColO", &colorOut}};
    // A negative alpha marks a colour as not set, while an alpha of 0 is still written.
    for (const auto& c : colours)
        if (c.second->alpha >= 0.0f) b.Nested(c.first, OneColourKey(*c.second));
    const std::pair<const char*, float> values[7] = {{"Wid", width},   {"WidI", widthIn},   {"WidO", widthOut},
                                                     {"Hei", height},  {"HeiI", heightIn},  {"HeiO", heightOut},
                                                     {"Rad", radius}};
    // These values are nested constant chunks, not plain floats as in the quad, so they cannot go
    // through PutFloat; the NaN test is repeated for that reason.
    for (const auto& v : values)
        if (!std::isnan(v.second)) b.Nested(v.first, VfxbConstant(v.second));
    return b;
}

VfxbBuilder VfxbLineKind(float length, const VfxbRgbaKey& head, const VfxbRgbaKey& tail) {
    return VfxbBuilder().Nested("Len", VfxbConstant(length)).Nested("HCol", OneColourKey(head)).Nested(
        "TCol", OneColourKey(tail));
}

VfxbBuilder VfxbPolygonKind(float from, float to) {
    // Equal ends give a constant, and different ends an easing from one to the other.
    return VfxbBuilder().Nested("Cnt", from == to ? VfxbConstant(from) : VfxbEasing(from, to));
}

VfxbBuilder VfxbProjectionKind(uint32_t mapType, float radius, float width) {
    return VfxbBuilder().U32("PrjT", mapType).Nested("RngR", VfxbConstant(radius)).Nested("RngW", VfxbConstant(width));
}

VfxbBuilder VfxbLaserKind(float width, float length) {
    return VfxbBuilder().Nested("Wid", VfxbConstant(width)).Nested("Len", VfxbConstant(length));
}

VfxbBuilder VfxbTextureSlot::Chunks() const {
    VfxbBuilder b;
    for (const auto& c : codes) b.U32(c.first, c.second);
    // A moving number eases to three above its start: 2 runs from 2 to 5.
    if (hasTextureNo) b.Nested("TxNo", textureNoMoves ? VfxbEasing(textureNo, textureNo + 3.0f) : VfxbConstant(textureNo));
    if (!parameterTag.empty()) b.Nested(parameterTag, VfxbConstant(1.0f));
    // The flag is separate from the contents, so an empty list can still be written as a chunk of
    // size 0.
    if (hasList) b.Raw("List", std::string(list.begin(), list.end()));
    return b;
}

VfxbBuilder VfxbUvSet::Chunks() const {
    VfxbBuilder b;
    if (calculationType >= 0) b.U32("UvCT", uint32_t(calculationType));
    if (orderType >= 0) b.U32("UvOT", uint32_t(orderType));
    // Scale, scroll and rotation are written every time, unlike the two type words above.
    b.Nested("Scl", VfxbBuilder().Nested("X", VfxbConstant(scaleU)).Nested("Y", VfxbConstant(scaleV)));
    b.Nested("Scr", VfxbBuilder().Nested("X", VfxbConstant(scrollU)).Nested("Y", VfxbConstant(scrollV)));
    b.Nested("Rot", VfxbConstant(rotate));
    return b;
}

VfxbBuilder VfxbParticle::Chunks() const {
    VfxbBuilder b;
    if (variety >= 0) b.U32("PrV1", uint32_t(variety));
    for (const auto& w : words) b.U32(w.first, w.second);
    for (const auto& f : floats) b.F32(f.first, f.second);
    for (const auto& s : slots) b.Nested(s.first, s.second.Chunks());
    for (const VfxbUvSet& u : uvSets) b.Nested("TUvS", u.Chunks());
    // The count is a field of its own and not taken from uvSets, so it can differ from the number
    // of sets written.
    if (uvSetCount >= 0) b.U32("UvSC", uint32_t(uvSetCount));
    if (hasKind) b.Nested("DatP", kind);
    return b;
}

// Builds from the inside out, since Nested copies finished bytes: the particles into one unit, the
// textures and that unit into the pack, and the pack into the outer stream.
std::string VfxbParticlePackage(const std::vector<VfxbParticle>& particles, uint32_t textures,
                                const std::string& firstLabel) {
    VfxbBuilder unit;
    for (const VfxbParticle& p : particles) unit.Nested("Ptcl", p.Chunks());
    VfxbBuilder pack;
    // With no textures, the count chunk is left out as well.
    if (textures != 0) {
        pack.U32("TexC", textures);
        for (uint32_t i = 0; i < textures; ++i) {
            VfxbBuilder tex;
            // Only the first texture can carry the label, and it comes before the name.
            if (i == 0 && !firstLabel.empty()) tex.Str("Lbl", firstLabel);
            pack.Nested("Tex", tex.Str("Name", "tex" + std::to_string(i)));
        }
    }
    pack.U32("UniC", 1).Nested("Unit", unit);
    return VfxbBuilder()
        .U32("Guid", VfxbTag("MIRN"))
        .U32("Ver", 0x01010101u)
        .Str("Name", "particles")
        .Nested("Pack", pack)
        .Bytes();
}

}  // namespace effects_test
