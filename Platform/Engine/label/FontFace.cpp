/*
 * Wraps a FreeType face at one pixel size and supplies its metrics, advances, kerning and glyph
 * coverage images. get checks the request, looks in a process-wide cache and otherwise has open
 * load the file and fix the size, caching the face only if that worked. FreeType measures in 1/64
 * pixel, so values are divided by 64 on the way out. advance and rasterize both load into the
 * face's single glyph slot, so each uses what it loaded before anything else can load another
 * glyph.
 */
#include "label/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <map>
#include <tuple>

#include "base/Log.h"

namespace engine {

namespace {
constexpr const char* kTag = "font";

// The initialiser runs once, so a failed start is remembered as null and every later open reports
// FreeType as unavailable.
FT_Library library() {
    // One library for the process; FreeType is used from the main thread only.
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        if (FT_Init_FreeType(&l) != 0) {
            ENGINE_LOGE(kTag, "FreeType failed to initialise");
            return static_cast<FT_Library>(nullptr);
        }
        return l;
    }();
    return lib;
}

using FaceKey = std::tuple<std::string, int, long>;  // path, face, size in 1/64 px
std::map<FaceKey, std::shared_ptr<FontFace>>& faceCache() {
    static auto* cache = new std::map<FaceKey, std::shared_ptr<FontFace>>();  // lives for the process
    return *cache;
}

// Rounds to the steps FreeType works in: 12.5 gives 800, while 12.004 gives 768 and shares the
// face of size 12. open sets the size from the same value, so faces with equal keys really have
// equal sizes.
long sizeKey(float pixelSize) { return std::lround(pixelSize * 64.0f); }

// Copies a FreeType 8-bit or 1-bit bitmap into coverage rows.
void copyBitmap(const FT_Bitmap& bm, GlyphBitmap* out) {
    out->width = static_cast<int>(bm.width);
    out->height = static_cast<int>(bm.rows);
    out->coverage.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    for (int y = 0; y < out->height; ++y) {
        // pitch is the distance in bytes between rows and can be larger than the width because of
        // padding, whereas the coverage rows are packed tightly.
        const unsigned char* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
        uint8_t* dst = out->coverage.data() + static_cast<size_t>(y) * static_cast<size_t>(out->width);
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            // One bit per texel, highest bit first: x = 10 reads byte 1 with mask 0x80 >> 2 =
            // 0x20.
            for (int x = 0; x < out->width; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
        } else {
            for (int x = 0; x < out->width; ++x) dst[x] = row[x];
        }
    }
}
}  // namespace

std::shared_ptr<FontFace> FontFace::get(const FontFile& file, float pixelSize, std::string* error) {
    // Written as !(pixelSize > 0) so that NaN is refused along with zero and negative sizes.
    if (!file.valid() || !(pixelSize > 0) || pixelSize > 1024) {
        if (error) *error = "invalid font file or size";
        return nullptr;
    }
    FaceKey key{file.path, file.faceIndex, sizeKey(pixelSize)};
    auto& cache = faceCache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    std::shared_ptr<FontFace> face(new FontFace());
    if (!face->open(file, pixelSize, error)) return nullptr;
    cache.emplace(key, face);
    return face;
}

// Erases faces whose only owner is the cache. A face still held by an atlas or a caller has a
// higher count and stays.
void FontFace::purgeUnused() {
    auto& cache = faceCache();
    for (auto it = cache.begin(); it != cache.end();) {
        if (it->second.use_count() == 1) it = cache.erase(it);
        else ++it;
    }
}

bool FontFace::open(const FontFile& file, float pixelSize, std::string* error) {
    FT_Library lib = library();
    if (!lib) {
        if (error) *error = "FreeType unavailable";
        return false;
    }
    FT_Face face = nullptr;
    FT_Error err = FT_New_Face(lib, file.path.c_str(), file.faceIndex, &face);
    if (err != 0 || !face) {
        if (error) *error = "cannot open font '" + file.path + "' (FreeType error " + std::to_string(err) + ")";
        return false;
    }
    // glyphIndex looks characters up in the face's selected charmap and passes it Unicode code
    // points.
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    // A width of 0 means the same as the height, and at 72 dpi a point equals a pixel, so the size
    // is in pixels.
    err = FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(sizeKey(pixelSize)), 72, 72);
    if (err != 0) {
        // _face is not set yet, so the destructor could not close this face; it has to be done
        // here.
        FT_Done_Face(face);
        if (error) *error = "font '" + file.path + "' has no size " + std::to_string(pixelSize);
        return false;
    }
    _face = face;
    _file = file;
    _pixelSize = pixelSize;
    const FT_Size_Metrics& m = face->size->metrics;
    _ascender = static_cast<float>(m.ascender) / 64.0f;
    // Normally negative, as it lies below the baseline: an ascender of 29 and a descender of -7
    // make a glyph box of 29 - (-7) = 36.
    _descender = static_cast<float>(m.descender) / 64.0f;
    _lineHeight = static_cast<float>(m.height) / 64.0f;
    // Some fonts leave the line height at zero; the glyph box is the least.
    if (_lineHeight < _ascender - _descender) _lineHeight = _ascender - _descender;
    return true;
}

FontFace::~FontFace() {
    if (_face) FT_Done_Face(static_cast<FT_Face>(_face));
}

std::string FontFace::getFamilyName() const {
    auto face = static_cast<FT_Face>(_face);
    return face && face->family_name ? face->family_name : "";
}

bool FontFace::hasKerning() const { return FT_HAS_KERNING(static_cast<FT_Face>(_face)) != 0; }

// FreeType returns 0 for a character the font lacks, which kerning relies on to skip such pairs.
unsigned int FontFace::glyphIndex(char32_t c) const {
    return FT_Get_Char_Index(static_cast<FT_Face>(_face), static_cast<FT_ULong>(c));
}

// Remembers the result per glyph, including 0 for one that fails to load, so each glyph is loaded
// here only once. The load flags match those in rasterize, so spacing and image come from the same
// hinted outline.
float FontFace::advance(unsigned int glyph) {
    auto it = _advances.find(glyph);
    if (it != _advances.end()) return it->second;
    auto face = static_cast<FT_Face>(_face);
    float adv = 0;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) == 0)
        adv = static_cast<float>(face->glyph->advance.x) / 64.0f;
    _advances.emplace(glyph, adv);
    return adv;
}

float FontFace::kerning(unsigned int left, unsigned int right) const {
    auto face = static_cast<FT_Face>(_face);
    if (!left || !right || !FT_HAS_KERNING(face)) return 0;
    FT_Vector k{};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &k) != 0) return 0;
    // A raw value of -128 moves the right glyph 2 pixels closer.
    return static_cast<float>(k.x) / 64.0f;
}

bool FontFace::rasterize(unsigned int glyph, int outlineWidth, GlyphBitmap* out) {
    *out = GlyphBitmap();
    auto face = static_cast<FT_Face>(_face);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
    // Only outlines can be stroked; a glyph in another format is rendered plain even when an
    // outline was asked for.
    if (outlineWidth <= 0 || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        copyBitmap(face->glyph->bitmap, out);
        out->left = face->glyph->bitmap_left;
        out->top = face->glyph->bitmap_top;
        return true;
    }
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return false;
    // The radius is in 1/64 pixel as well: width 2 gives 128, which grows the shape by 2 pixels on
    // each side.
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(outlineWidth) * 64, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph g = nullptr;
    bool ok = false;
    if (FT_Get_Glyph(face->glyph, &g) == 0) {
        // The outside border plus the glyph itself: a solid shape the fill
        // is drawn over, so thin strokes have no gap between fill and outline.
        if (FT_Glyph_StrokeBorder(&g, stroker, 0, 1) == 0 &&
            FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
            // The cast holds only after FT_Glyph_To_Bitmap has succeeded and replaced g with a
            // bitmap glyph.
            auto bg = reinterpret_cast<FT_BitmapGlyph>(g);
            copyBitmap(bg->bitmap, out);
            out->left = bg->left;
            out->top = bg->top;
            ok = true;
        }
        // Both conversions are told to destroy their source, so g is the one glyph left to free,
        // whether they worked or not. The coverage has been copied by now, as this frees the
        // bitmap.
        FT_Done_Glyph(g);
    }
    FT_Stroker_Done(stroker);
    return ok;
}

}  // namespace engine
