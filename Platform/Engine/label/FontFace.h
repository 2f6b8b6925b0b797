#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "label/FontResolver.h"

namespace engine {

// A rasterised glyph: 8-bit coverage rows top-down, placed relative to the
// pen on the baseline (left: x of the first column, top: y of the first row
// above the baseline; y grows upwards).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> coverage;
};

// One face of a font file at one pixel size, through FreeType. Metrics are
// in pixels (= design units at content scale 1), as FreeType hints them, so
// advances are whole pixels and sums of them are exact. Main thread only.
class FontFace {
public:
    // Shared per (file, face, size); nullptr with *error when FreeType cannot
    // open the file or the size.
    static std::shared_ptr<FontFace> get(const FontFile& file, float pixelSize, std::string* error = nullptr);
    // Drops cached faces nobody else holds.
    static void purgeUnused();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontFile& getFile() const { return _file; }
    float getPixelSize() const { return _pixelSize; }
    std::string getFamilyName() const;
    // Distance from the baseline up to the top of the line box.
    float getAscender() const { return _ascender; }
    // Distance from the baseline down to the bottom of the glyph box (negative).
    float getDescender() const { return _descender; }
    // Baseline-to-baseline distance of consecutive lines.
    float getLineHeight() const { return _lineHeight; }
    bool hasKerning() const;

    // 0 when the face has no glyph for the character.
    unsigned int glyphIndex(char32_t c) const;
    float advance(unsigned int glyph);
    // Horizontal adjustment between two glyphs (usually negative or 0).
    float kerning(unsigned int left, unsigned int right) const;
    // Coverage of the glyph; with outlineWidth > 0 the glyph's border grown
    // outwards by that many pixels (filled, for drawing under the glyph).
    // False when FreeType fails; an empty bitmap (space) is a success.
    bool rasterize(unsigned int glyph, int outlineWidth, GlyphBitmap* out);

private:
    FontFace() = default;
    bool open(const FontFile& file, float pixelSize, std::string* error);

    FontFile _file;
    float _pixelSize = 0;
    void* _face = nullptr;  // FT_Face
    float _ascender = 0, _descender = 0, _lineHeight = 0;
    std::unordered_map<unsigned int, float> _advances;
};

}  // namespace engine
