/*
 * Packs rasterised glyph images into square RGBA pages and hands those pages out as textures. get
 * returns one shared atlas per face from a list kept in order of last request; glyph rasterises
 * through the face, finds room with place, copies the coverage in and marks the page dirty;
 * getTexture uploads a page when it is dirty or its texture is from another GL context. The pixels
 * stay in memory after upload, so a lost texture can be rebuilt without rasterising again. Atlases
 * own their faces, so an atlas has to be released before its face can be.
 */
#include "label/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <list>

#include "base/Log.h"
#include "gl/GLContext.h"
#include "texture/Texture2D.h"

namespace engine {

namespace {
constexpr const char* kTag = "font";
constexpr int kPadding = 1;  // empty texels around each glyph against filtering bleed

// Most recently asked for first. An atlas holds its face, so a face's
// address names one atlas while it is cached.
using AtlasList = std::list<std::pair<const FontFace*, std::shared_ptr<FontAtlas>>>;
AtlasList& atlasCache() {
    static auto* cache = new AtlasList();  // lives for the process
    return *cache;
}

// A count of 1 is the cache's own reference. The parameter is a reference because a copy would
// raise the count to 2.
bool heldByCacheOnly(const std::shared_ptr<FontAtlas>& atlas) { return atlas.use_count() == 1; }

// Keeps the kKeptUnused most recent atlases nobody holds, releases older
// ones and then the faces nothing holds any more.
void trimUnused() {
    auto& cache = atlasCache();
    size_t unused = 0;
    bool released = false;
    for (auto it = cache.begin(); it != cache.end();) {
        // The counter moves only for atlases nobody else holds, so those in use take up none of
        // the kept places. As the list runs from newest to oldest, the ninth unused one and those
        // after it are erased.
        if (heldByCacheOnly(it->second) && ++unused > FontAtlas::kKeptUnused) {
            it = cache.erase(it);
            released = true;
        } else {
            ++it;
        }
    }
    if (released) FontFace::purgeUnused();
}
}  // namespace

std::shared_ptr<FontAtlas> FontAtlas::get(const std::shared_ptr<FontFace>& face) {
    if (!face) return nullptr;
    auto& cache = atlasCache();
    auto it = std::find_if(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == face.get(); });
    if (it != cache.end()) {
        // splice relinks the node at the front without copying the entry, so use counts stay as
        // they were.
        cache.splice(cache.begin(), cache, it);
    } else {
        cache.emplace_front(face.get(), std::make_shared<FontAtlas>(face));
    }
    // Trimmed on every request: atlases fall out of use when labels go, with no call here.
    std::shared_ptr<FontAtlas> atlas = cache.front().second;
    // The local copy in atlas keeps the requested atlas at a count of at least 2, so this trim can
    // neither count it as unused nor erase it.
    trimUnused();
    return atlas;
}

void FontAtlas::purgeUnused() {
    auto& cache = atlasCache();
    cache.remove_if([](const auto& entry) { return heldByCacheOnly(entry.second); });
    FontFace::purgeUnused();
}

size_t FontAtlas::getCachedCount() { return atlasCache().size(); }

// Counts the pixels held in memory, not the textures made from them; a 1024-texel page adds 1024 *
// 1024 * 4 = 4194304 bytes.
size_t FontAtlas::getCachedBytes() {
    size_t bytes = 0;
    for (const auto& entry : atlasCache())
        for (int page = 0; page < entry.second->getPageCount(); ++page) bytes += entry.second->getPagePixels(page).size();
    return bytes;
}

FontAtlas::FontAtlas(std::shared_ptr<FontFace> face) : _face(std::move(face)) {
    // A page holds about a dozen lines of glyphs, enough for a screen of
    // Japanese text at one size; big sizes get bigger pages, up to 2048
    // (16 MiB), which still holds ten lines at the labels' largest size.
    const float line = _face ? _face->getLineHeight() : 16.0f;
    int size = 512;
    while (size < 2048 && static_cast<float>(size) < line * 12.0f) size *= 2;
    _pageSize = size;
}

FontAtlas::~FontAtlas() = default;

// Fills shelves from left to right and stacks them downwards; only the last page takes new glyphs.
// On a fresh page a 20x30 glyph takes a 22x32 cell and lands at (1, 1), and the next cell starts
// at x = 22.
bool FontAtlas::place(int width, int height, int* page, int* x, int* y) {
    const int w = width + 2 * kPadding, h = height + 2 * kPadding;
    // Tested before any page is added, so an oversized glyph leaves the atlas untouched. A
    // 512-texel page takes at most 510 texels of ink either way.
    if (w > _pageSize || h > _pageSize) return false;
    if (_pages.empty()) {
        _pages.emplace_back();
        _pages.back().pixels.assign(static_cast<size_t>(_pageSize) * static_cast<size_t>(_pageSize) * 4, 0);
    }
    Page* p = &_pages.back();
    if (p->shelfX + w > _pageSize) {  // next shelf
        // The new shelf starts below the tallest cell of the old one, which is why shelfHeight is
        // tracked as a maximum.
        p->shelfY += p->shelfHeight;
        p->shelfX = 0;
        p->shelfHeight = 0;
    }
    if (p->shelfY + h > _pageSize) {  // next page
        _pages.emplace_back();
        // emplace_back may move the pages, so the pointer has to be taken again.
        p = &_pages.back();
        p->pixels.assign(static_cast<size_t>(_pageSize) * static_cast<size_t>(_pageSize) * 4, 0);
    }
    *page = static_cast<int>(_pages.size()) - 1;
    *x = p->shelfX + kPadding;
    *y = p->shelfY + kPadding;
    p->shelfX += w;
    p->shelfHeight = std::max(p->shelfHeight, h);
    return true;
}

const AtlasGlyph& FontAtlas::glyph(unsigned int glyphIndex, int outlineWidth) {
    // Negative widths become 0, so they share the entry of the plain glyph.
    const auto key = std::make_pair(glyphIndex, std::max(0, outlineWidth));
    auto it = _glyphs.find(key);
    if (it != _glyphs.end()) return it->second;
    AtlasGlyph g;
    GlyphBitmap bm;
    if (_face && _face->rasterize(glyphIndex, key.second, &bm)) {
        g.left = bm.left;
        g.top = bm.top;
        g.width = bm.width;
        g.height = bm.height;
        if (bm.width > 0 && bm.height > 0) {
            int page = -1, x = 0, y = 0;
            if (place(bm.width, bm.height, &page, &x, &y)) {
                g.page = page;
                g.x = x;
                g.y = y;
                // Taken only after place, which may have grown _pages and moved its elements.
                Page& p = _pages[static_cast<size_t>(page)];
                for (int row = 0; row < bm.height; ++row) {
                    uint8_t* dst = p.pixels.data() + (static_cast<size_t>(y + row) * static_cast<size_t>(_pageSize) +
                                                      static_cast<size_t>(x)) * 4;
                    const uint8_t* src = bm.coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(bm.width);
                    for (int col = 0; col < bm.width; ++col) {
                        const uint8_t c = src[col];
                        // Equal channels are premultiplied white: coverage 128 becomes (128, 128,
                        // 128, 128).
                        dst[col * 4 + 0] = dst[col * 4 + 1] = dst[col * 4 + 2] = dst[col * 4 + 3] = c;
                    }
                }
                p.dirty = true;
            } else {
                ENGINE_LOGW(kTag, "glyph %u (%dx%d) does not fit an atlas page", glyphIndex, bm.width, bm.height);
            }
        }
    }
    // Failures and glyphs that did not fit are stored too, with page -1, so they are not tried
    // again. Map nodes do not move and nothing erases them, so the returned reference lasts as
    // long as the atlas.
    return _glyphs.emplace(key, g).first->second;
}

Texture2D* FontAtlas::getTexture(int page) {
    if (page < 0 || page >= getPageCount() || !GLContext::hasCurrent()) return nullptr;
    Page& p = _pages[static_cast<size_t>(page)];
    const bool stale = p.texture && p.texture->getContextSerial() != 0 &&
                       p.texture->getContextSerial() != GLContext::currentSerial();
    if (p.texture && !stale && !p.dirty) return p.texture.get();
    if (!p.texture || stale) {
        auto* t = new Texture2D();
        p.texture = t;
        // The page's RefPtr now keeps the texture alive, so the creator's reference is given up.
        t->release();
        if (!t->initWithData(p.pixels.data(), p.pixels.size(), PixelFormat::RGBA8888, _pageSize, _pageSize, true)) {
            p.texture.reset();
            return nullptr;
        }
        t->setAntiAliasTexParameters();
    } else if (!p.texture->updateWithData(p.pixels.data(), 0, 0, _pageSize, _pageSize)) {
        // The page stays dirty here, so the next call tries the upload again.
        return nullptr;
    }
    p.dirty = false;
    return p.texture.get();
}

}  // namespace engine
