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
//   clipw <KIND> <n>... "<s>"...              a 100-byte clip: numbers in the
//                                              words from 4 (with a '.' a float),
//                                              up to four strings of 16 bytes
//                                              from 36, unterminated when full
//   uti <frame> <event>                        a 14-byte unit timeline item
//   rvtx <x> <y> <z> <b12> <b16>...            48-byte render vertices
//   evtx <x> <y> <z> <direction>...            16-byte emitter vertices
//   epnt <x> <y> <z> <nx> <ny> <nz>...         16-byte shape points, normal
//                                              bytes times 127
//   meshv <shape> <size> <r> <g> <b> <a>       a cube's, pyramid's or sphere's render vertices
//   meshi <shape>                              its 16-bit index list
// "size <n>" right after the tag declares a payload size other than the real
// one (malformed files); "repeat <n>" before the tag writes the entry n times,
// "%d" in a string becoming the repetition's index. "#" starts a comment;
// "\\", "\"" and "\xHH" escape in strings.
#include <cmath>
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
std::string VfxbClipFields(const std::string& kind, const std::vector<std::string>& fields,
                           const std::vector<std::string>& strings);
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
// Small meshes for model records: "cube" (24 vertices, one flat face of
// four per side, 36 indices), "pyramid" (the same vertices and indices
// with the top four drawn to the apex, so the two morph into each other)
// and "sphere" (12 rings of 24 segments: 325 vertices with normals pointing
// out, 1728 indices), half-size or radius s, vertex colour r g b a (0 to
// 255). Throws on another shape.
std::string VfxbMeshVertices(const std::string& shape, float s, const uint8_t color[4]);
std::string VfxbMeshIndices(const std::string& shape);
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

// Particle records. A value parameter that is a constant, or one that eases
// from `from` to `to` over ten frames (not a fixed value).
VfxbBuilder VfxbConstant(float value);
VfxbBuilder VfxbEasing(float from, float to);

// The kinds' "DatP" chunks (VfxbParticle::kind). A negative word or a NaN
// float writes no chunk, so the record keeps its default.
struct VfxbSimpleKind {  // variety 2
    int uvType = -1, divideU = -1, divideV = -1, interval = -1;
    int lighting = -1, rotateXY = -1, rotateZ = -1, ignorePivotRotate = -1;
    float sizeX = NAN, sizeY = NAN, pivotX = NAN, pivotY = NAN;
    VfxbBuilder Chunks() const;
};
// One 28-byte sprite frame as the record copies it.
struct VfxbSpriteFrame {
    uint16_t textureNo = 0, duration = 1;
    uint16_t minU = 0, minV = 0, maxU = 32767, maxV = 32767;
    float halfWidth = 1.0f, halfHeight = 1.0f, pivotX = 0.0f, pivotY = 0.0f;
};
std::string VfxbSpriteFrames(const std::vector<VfxbSpriteFrame>& frames);
struct VfxbSpriteKind {  // variety 11
    std::vector<VfxbSpriteFrame> frames;  // no "Key" chunk when empty
    int rotateXY = -1, rotateZ = -1, textureFilter = -1;
    float drawX = NAN, drawY = NAN;
    VfxbBuilder Chunks() const;
};
struct VfxbQuadKind {  // variety 9
    float sizeX = NAN, sizeY = NAN, pivotX = NAN, pivotY = NAN, pivotZ = NAN;
    int atlas = -1, atlasU = -1, atlasV = -1, atlasInterval = -1, atlasCount = -1, loopOff = -1;
    int billboard = -1;
    VfxbBuilder Chunks() const;
};
struct VfxbRingKind {  // variety 7; a NaN value writes no chunk, an alpha below 0 no colour
    int pointCount = -1, edge = -1, texcoordReverse = -1;
    float radius = NAN, width = NAN, widthIn = NAN, widthOut = NAN, height = NAN, heightIn = NAN, heightOut = NAN;
    VfxbRgbaKey colorCenter = {0, 1, 1, 1, -1}, colorIn = {0, 1, 1, 1, -1}, colorOut = {0, 1, 1, 1, -1};
    VfxbBuilder Chunks() const;
};
// Variety 1: a fixed length and head and tail colours of one key each.
VfxbBuilder VfxbLineKind(float length, const VfxbRgbaKey& head, const VfxbRgbaKey& tail);
// Variety 3: a fixed width and length.
VfxbBuilder VfxbLaserKind(float width, float length);
// Variety 8: a corner count easing from one value to another (fixed when equal).
VfxbBuilder VfxbPolygonKind(float from, float to);
// Variety 10: a map type (0 square, 1 circle, 2 ring) and a fixed ring radius and width.
VfxbBuilder VfxbProjectionKind(uint32_t mapType, float radius, float width);

// One texture slot ("TCo1".."TRef"): its code chunks in order (one word
// each), its texture number, its list of package texture indexes and the
// slot's second parameter (its tag, as "Pow" or "Offs").
struct VfxbTextureSlot {
    std::vector<std::pair<std::string, uint32_t>> codes;
    bool hasTextureNo = false;
    bool textureNoMoves = false;  // an easing, not a fixed value
    float textureNo = 0.0f;
    bool hasList = false;
    std::vector<int8_t> list;
    std::string parameterTag;
    VfxbBuilder Chunks() const;
};

// One coordinate set ("TUvS"): a negative type writes no chunk.
struct VfxbUvSet {
    int calculationType = -1;  // "UvCT"
    int orderType = -1;        // "UvOT"
    float scaleU = 1.0f, scaleV = 1.0f, scrollU = 0.0f, scrollV = 0.0f, rotate = 0.0f;
    VfxbBuilder Chunks() const;
};

// One particle ("Ptcl"): "PrV1" first unless variety < 0, then the words
// and floats in order, the texture slots by tag, the coordinate sets,
// "UvSC" when uvSetCount >= 0, and "DatP" with the kind's chunks.
struct VfxbParticle {
    int variety = -1;
    std::vector<std::pair<std::string, uint32_t>> words;
    std::vector<std::pair<std::string, float>> floats;
    std::vector<std::pair<std::string, VfxbTextureSlot>> slots;
    std::vector<VfxbUvSet> uvSets;
    int uvSetCount = -1;
    bool hasKind = true;
    VfxbBuilder kind;
    VfxbBuilder Chunks() const;
};

// A package of one unit holding the particles, and `textures` package
// textures loaded by name ("tex0"..); a non-empty label names the first.
std::string VfxbParticlePackage(const std::vector<VfxbParticle>& particles, uint32_t textures = 0,
                                const std::string& firstLabel = "");

// Throws std::runtime_error naming the line of a malformed description.
std::string VfxbFromText(const std::string& description);
// Reads tests/fixtures/effects/<name>.vfxb.txt (TV2_TEST_SOURCE_DIR or the
// compiled-in source directory).
std::string VfxbFixture(const std::string& name);
std::vector<std::string> VfxbFixtureNames();

}  // namespace effects_test
