#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>
#include "base/Ref.h"
#include "label/FontFace.h"

namespace engine {

class Texture2D;

// Where a glyph's image sits in the atlas and how it hangs from the pen
// (left and top relative to the pen on the baseline, y up). A glyph without
// ink (space) has width or height 0 and no page.
struct AtlasGlyph {
    int page = -1;
    int x = 0, y = 0;  // top-left texel in the page
    int width = 0, height = 0;
    int left = 0, top = 0;
    bool hasInk() const { return page >= 0 && width > 0 && height > 0; }
};

// Glyph images of one face and size packed into pages of white,
// premultiplied RGBA (coverage in every channel), so the textured-colour
// shader tints them with the vertex colour. Glyphs are rasterised on the CPU
// when first asked for; pages are uploaded as textures when drawn with a GL
// context current, so layout works without one.
class FontAtlas {
public:
    // The atlas of the face, shared by every label using it. The cache keeps
    // every atlas someone still holds, and of the others only the
    // kKeptUnused most recently asked for (with their faces): one atlas per
    // size of every text ever shown would grow without end.
    static std::shared_ptr<FontAtlas> get(const std::shared_ptr<FontFace>& face);
    static constexpr size_t kKeptUnused = 8;
    // Drops atlases only the cache holds (their textures with them).
    static void purgeUnused();
    // Atlases in the cache, and the bytes of their pages.
    static size_t getCachedCount();
    static size_t getCachedBytes();

    explicit FontAtlas(std::shared_ptr<FontFace> face);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    FontFace* getFace() const { return _face.get(); }

    // The glyph, rasterised and packed on first request. outlineWidth > 0
    // gives the grown outline image drawn under the glyph.
    const AtlasGlyph& glyph(unsigned int glyphIndex, int outlineWidth = 0);

    int getPageCount() const { return static_cast<int>(_pages.size()); }
    int getPageWidth() const { return _pageSize; }
    int getPageHeight() const { return _pageSize; }
    // RGBA rows top-down.
    const std::vector<uint8_t>& getPagePixels(int page) const { return _pages[static_cast<size_t>(page)].pixels; }
    // The page's texture, uploaded (again) when new glyphs arrived or the
    // texture belongs to another GL context; nullptr without a GL context.
    Texture2D* getTexture(int page);

private:
    struct Page {
        std::vector<uint8_t> pixels;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
        bool dirty = true;
        RefPtr<Texture2D> texture;
    };
    bool place(int width, int height, int* page, int* x, int* y);

    std::shared_ptr<FontFace> _face;
    int _pageSize = 512;
    std::vector<Page> _pages;
    std::map<std::pair<unsigned int, int>, AtlasGlyph> _glyphs;
};

}  // namespace engine
