#pragma once
// Builds ".vfxb" effect packages byte-exact, from code or from a readable
// description, so fixtures are never kept as bytes.
//
// Description: one chunk per entry, "<tag> <payload>", where the tag is one
// to four characters (first most significant, so "Pack" is stored k c a P)
// or a hex number (0x62465253), and the payload is one of
//   u32 <n>...   words (decimal, 0x hex, negative allowed)
//   f32 <x>...   floats
//   tag <t>      the word of a tag constant ("Guid tag MIRN")
//   str "<s>"    string with its NUL        raw "<s>"   the bytes only
//   hex <bb>...  bytes                       { ... }     a nested chunk stream
//   fkey <i> <frames> <value> <tangent A> <tangent B>...   20-byte scalar curve keys
//   ckey <frame> <red> <green> <blue> <alpha>...           20-byte colour keys
//   akey <hundredths> <value>...                           8-byte animation keys
//   u16 <n>...                                 16-bit values (index tables)
//   zero <n>                                   n zero bytes
//   clip <KIND> "<name>"                       a 100-byte clip; the name at 36
//   uti <frame> <event>                        a 14-byte unit timeline item
//   rvtx <x> <y> <z> <b12> <b16>...            48-byte render vertices
//   evtx <x> <y> <z> <direction>...            16-byte emitter vertices
// "size <n>" right after the tag declares a payload size other than the real
// one (malformed files); "repeat <n>" before the tag writes the entry n times,
// "%d" in a string becoming the repetition's index. "#" starts a comment;
// "\\", "\"" and "\xHH" escape in strings.
#include <cstdint>
#include <string>
#include <vector>

namespace effects_test {

uint32_t VfxbTag(const std::string& text);

// Curve keys as the file stores them (interpolation and times are words).
struct VfxbCurveKey {
    int32_t interpolation;  // 0 spline, 1 linear, 2 step
    float time;             // frames
    float value, tangentA, tangentB;
};
struct VfxbRgbaKey {
    int32_t time;  // whole frames
    float red, green, blue, alpha;
};
struct VfxbAnimationKey {
    int32_t time;  // hundredths of a frame
    float value;
};
std::string VfxbKeys(const std::vector<VfxbCurveKey>& keys);
std::string VfxbKeys(const std::vector<VfxbRgbaKey>& keys);
std::string VfxbKeys(const std::vector<VfxbAnimationKey>& keys);

// Record payloads copied verbatim by the loader.
std::string VfxbClip(const std::string& kind, const std::string& name = "");
std::string VfxbUnitTimelineItem(int16_t frame, int16_t event);
struct VfxbRenderVertex {
    float x, y, z;
    uint8_t byte12, byte16;  // the first bytes of the two packed directions
};
struct VfxbEmitterVertex {
    float x, y, z;
    int8_t direction;
};
std::string VfxbVertices(const std::vector<VfxbRenderVertex>& vertices);
std::string VfxbVertices(const std::vector<VfxbEmitterVertex>& vertices);

class VfxbBuilder {
public:
    VfxbBuilder& U32(const std::string& tag, uint32_t value);
    VfxbBuilder& F32(const std::string& tag, float value);
    VfxbBuilder& Str(const std::string& tag, const std::string& text);  // with its NUL
    VfxbBuilder& Raw(const std::string& tag, const std::string& bytes);
    VfxbBuilder& Nested(const std::string& tag, const VfxbBuilder& inner);
    template <typename Key>
    VfxbBuilder& Keys(const std::string& tag, const std::vector<Key>& keys) {
        return Chunk(VfxbTag(tag), VfxbKeys(keys));
    }
    // The chunk with the given tag word and payload; declaredSize < 0: the real size.
    VfxbBuilder& Chunk(uint32_t tag, const std::string& payload, int64_t declaredSize = -1);
    const std::string& Bytes() const { return m_Bytes; }

private:
    std::string m_Bytes;
};

// Throws std::runtime_error naming the line of a malformed description.
std::string VfxbFromText(const std::string& description);
// Reads tests/fixtures/effects/<name>.vfxb.txt (TV2_TEST_SOURCE_DIR or the
// compiled-in source directory).
std::string VfxbFixture(const std::string& name);
std::vector<std::string> VfxbFixtureNames();

}  // namespace effects_test
