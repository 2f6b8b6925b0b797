/*
 * Lays out text and draws it as textured quads, taking glyphs from a FreeType font, a bitmap font
 * or a grid image. Setting a source clears the old one with resetSource and ends in relayout,
 * which decodes the text, measures it, wraps it with breakLines and fills _letters, _lineWidths
 * and _placed. Quads are built lazily: changes raise _quadsDirty, and draw loads the page
 * textures, has buildQuads group _placed into batches and hands their commands to the renderer.
 * Bitmap font and grid textures can arrive after layout, so page size and alpha mode may be
 * guesses until then.
 */
#include "label/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/CreateHelpers.h"
#include "base/Log.h"
#include "gl/GLContext.h"
#include "image/Image.h"
#include "label/BMFontConfiguration.h"
#include "label/FontAtlas.h"
#include "label/FontFace.h"
#include "label/TextUtils.h"
#include "render/Renderer.h"
#include "texture/ResourceFile.h"
#include "texture/Texture2D.h"
#include "texture/TextureCache.h"

namespace engine {

namespace {
constexpr const char* kTag = "label";
// Stands for "no character" or "no break found" where an index into the code points is expected.
constexpr size_t kNone = std::numeric_limits<size_t>::max();
// Quads per triangles command: four vertices each must stay in 16-bit indices.
constexpr size_t kMaxQuadsPerBatch = 16000;

// Multiplies two values in 0..255 as fractions of 255, rounded to nearest: 255 and 128 give 128,
// and 255 leaves the other value unchanged.
uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

float heldFontSize(float size) {
    // Written as a negation so that NaN is caught along with zero and negative sizes; these come
    // back unchanged, as clamping is only for real sizes.
    if (!(size > 0)) return size;
    const float held = std::clamp(size, Label::kMinFontSize, Label::kMaxFontSize);
    if (held != size)
        ENGINE_LOGW(kTag, "font size %g held at %g", static_cast<double>(size), static_cast<double>(held));
    return held;
}
}  // namespace

Label::Label() = default;
Label::~Label() = default;

Label* Label::create() {
    auto* label = new Label();
    return autoreleasedIf(label, label->init());
}

bool Label::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    Label* label = create();
    if (!label) return nullptr;
    // The fields are written directly instead of through the setters, so the text is laid out
    // once, by setSystemFontName. That call reads _fontSize, so the size has to be stored before
    // it.
    label->_fontSize = heldFontSize(fontSize);
    label->_dimensions = dimensions;
    label->_hAlignment = hAlignment;
    label->_vAlignment = vAlignment;
    label->_text = text;
    if (!label->setSystemFontName(fontName)) return nullptr;
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               float maxLineWidth, const Vec2& imageOffset) {
    Label* label = create();
    if (!label) return nullptr;
    label->_text = text;
    label->_hAlignment = hAlignment;
    // A width of 0 turns wrapping off, and the height of 0 lets the box take the height of the
    // text.
    label->_dimensions = Size(maxLineWidth, 0);
    if (!label->setBMFontFilePath(fntFile, imageOffset)) return nullptr;
    return label;
}

Label* Label::createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar) {
    Label* label = create();
    if (!label || !label->setCharMap(imageFile, itemWidth, itemHeight, startChar)) return nullptr;
    return label;
}

Label* Label::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar) {
    Label* label = create();
    if (!label || !label->setCharMap(texture, itemWidth, itemHeight, startChar)) return nullptr;
    return label;
}

// ---------------------------------------------------------------- sources

void Label::resetSource() {
    // Drops what belongs to the current source, including the record of failed page loads, so a
    // new source starts with fresh attempts. The text, font name, font size, box and alignment
    // survive. A setter that fails after this leaves the source at None and must still call
    // relayout, or the letters of the old source would remain.
    _source = Source::None;
    _atlas.reset();
    _fallbackAtlases.clear();
    _fallbacksOpened = false;
    _fontFile = FontFile();
    _bmFont.reset();
    _bmFontPath.clear();
    _charMapPath.clear();
    _charMapImage.reset();
    _pageTextures.clear();
    _pageLoadFailed.clear();
}

bool Label::setSystemFontName(const std::string& fontName) {
    _fontName = fontName;
    return setTTFFont(fontName, _fontSize);
}

bool Label::setSystemFontSize(float size) {
    // With a bitmap font, a char map or no source there is no face to reopen, so the size is only
    // kept for a later setSystemFontName.
    if (_source != Source::Font) {
        _fontSize = heldFontSize(size);
        return true;
    }
    return setTTFFont(_fontName, size);
}

bool Label::setTTFFont(const std::string& fontFile, float fontSize) {
    resetSource();
    _fontName = fontFile;
    _fontSize = fontSize = heldFontSize(fontSize);
    FontFile file = FontResolver::resolve(fontFile);
    std::string error;
    std::shared_ptr<FontFace> face = FontFace::get(file, fontSize, &error);
    // An invalid file means that resolve already found no default font, so a second attempt is
    // made only when a file exists but could not be opened.
    if (!face && file.valid()) {
        // The file exists but FreeType rejects it: try the default once.
        ENGINE_LOGW(kTag, "%s; using the default font", error.c_str());
        file = FontResolver::defaultFont();
        face = FontFace::get(file, fontSize, &error);
    }
    if (!face) {
        ENGINE_LOGE(kTag, "no font for '%s' at size %g: %s", fontFile.c_str(), static_cast<double>(fontSize),
                    error.c_str());
        relayout();
        return false;
    }
    // The file actually opened is kept, which may be the default and not the one asked for;
    // fallbackAtlases compares against it to avoid opening the same font twice.
    _fontFile = file;
    _atlas = FontAtlas::get(face);
    _source = Source::Font;
    relayout();
    return true;
}

bool Label::setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset, float fontSize) {
    resetSource();
    auto config = BMFontConfiguration::get(fntFile);
    if (!config) {
        relayout();
        return false;
    }
    _bmFont = config;
    _bmFontPath = fntFile;
    _imageOffset = imageOffset;
    // The scale applies to advances, kerning and drawn sizes, not to texels: a font made at size
    // 32 and asked for at 16 gets 0.5. Without a positive size on both sides the glyphs keep their
    // own size.
    _bmScale = (fontSize > 0 && config->getFontSize() > 0) ? fontSize / config->getFontSize() : 1.0f;
    int pages = 0;
    // Page numbers index the texture vector directly, so it is sized by the highest number and not
    // by the count: pages 0 and 2 need three slots. The textures themselves are loaded by
    // pageTexture.
    for (const auto& p : config->getPages()) pages = std::max(pages, p.first + 1);
    _pageTextures.resize(static_cast<size_t>(pages));
    _pageLoadFailed.assign(static_cast<size_t>(pages), false);
    _source = Source::BMFont;
    relayout();
    return true;
}

bool Label::setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar) {
    resetSource();
    // This check has to come before useCharMap, which divides by both cell sizes.
    if (itemWidth <= 0 || itemHeight <= 0) {
        ENGINE_LOGE(kTag, "char map %s: cell size %dx%d", imageFile.c_str(), itemWidth, itemHeight);
        relayout();
        return false;
    }
    int width = 0, height = 0;
    Texture2D* texture = nullptr;
    if (GLContext::hasCurrent()) texture = TextureCache::getInstance()->addImage(imageFile);
    if (texture) {
        width = texture->getPixelsWide();
        height = texture->getPixelsHigh();
    } else {
        // No GL yet: read the image for its size and upload it on first draw.
        auto* image = new Image();
        // The member takes hold of the image before the local reference is released, so the
        // pointer stays usable for the reads below.
        _charMapImage = image;
        image->release();
        if (!image->initWithImageFile(resource::fullPath(imageFile))) {
            ENGINE_LOGE(kTag, "cannot read char map image %s", imageFile.c_str());
            _charMapImage.reset();
            relayout();
            return false;
        }
        width = image->getWidth();
        height = image->getHeight();
    }
    _charMapPath = imageFile;
    useCharMap(texture, width, height, itemWidth, itemHeight, startChar);
    return true;
}

bool Label::setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar) {
    resetSource();
    if (!texture || itemWidth <= 0 || itemHeight <= 0) {
        ENGINE_LOGE(kTag, "char map needs a texture and a positive cell size");
        relayout();
        return false;
    }
    useCharMap(texture, texture->getPixelsWide(), texture->getPixelsHigh(), itemWidth, itemHeight, startChar);
    return true;
}

// The image may still be on the CPU (texture null): its size is given apart.
void Label::useCharMap(Texture2D* texture, int width, int height, int itemWidth, int itemHeight, int startChar) {
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    // Whole cells only: an image 100 wide with cells of 16 gives 6 columns, and the last 4 pixels
    // are ignored. An image smaller than one cell gives 0, and relayout then treats every
    // character as absent.
    _mapColumns = width / itemWidth;
    _mapRows = height / itemHeight;
    _pageTextures.resize(1);
    // The texture may be null here; pageTexture then loads it at a draw with a current GL context.
    _pageTextures[0] = texture;
    _pageLoadFailed.assign(1, false);
    _source = Source::CharMap;
    relayout();
}

// ---------------------------------------------------------------- setters

void Label::setString(const std::string& text) { relayoutIfChanged(_text, text); }

void Label::setDimensions(float width, float height) {
    // Negative sizes become 0, which relayout reads as "no limit" for that direction.
    relayoutIfChanged(_dimensions, Size(std::max(0.0f, width), std::max(0.0f, height)));
}

void Label::setLineBreakWithoutSpace(bool enabled) { relayoutIfChanged(_breakWithoutSpace, enabled); }

void Label::setAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    if (h == _hAlignment && v == _vAlignment) return;
    _hAlignment = h;
    _vAlignment = v;
    relayout();
}

void Label::setLineSpacing(float spacing) { relayoutIfChanged(_lineSpacing, spacing); }

void Label::setAdditionalKerning(float space) { relayoutIfChanged(_additionalKerning, space); }

void Label::setTextColor(const Color4B& color) {
    // Colour is stored in the vertices and does not move any glyph, so the quads are rebuilt
    // without a new layout.
    _textColor = color;
    _quadsDirty = true;
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
    _outlineColor = color;
    // A negative size counts as no outline. Outline glyphs are separate entries in _placed, made
    // only for FreeType fonts, so a change needs a new layout.
    _outlineSize = std::max(0, outlineSize);
    relayout();
}

void Label::disableOutline() { relayoutIfChanged(_outlineSize, 0); }

void Label::enableShadow(const Color4B& color, const Size& offset, int /*blurRadius*/) {
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    // Shadow quads are made in relayout from the placed glyphs, so a new offset has to go through
    // it as well.
    relayout();
}

void Label::disableShadow() { relayoutIfChanged(_shadowEnabled, false); }

void Label::setBlendFunc(const BlendFunc& blend) {
    _blendFunc = blend;
    // From here on the given blend function wins over the one draw would pick from the alpha mode
    // of the textures.
    _blendFuncSet = true;
}

// The displayed colour and opacity are multiplied into the vertices by buildQuads, so a change to
// either makes them stale.
void Label::updateColor() { _quadsDirty = true; }

// ---------------------------------------------------------------- metrics

float Label::getLineHeight() const {
    switch (_source) {
        // The face was opened at the label's font size, so its metrics need no scaling, unlike
        // those of a bitmap font.
        case Source::Font: return _atlas->getFace()->getLineHeight();
        case Source::BMFont: return _bmFont->getLineHeight() * _bmScale;
        case Source::CharMap: return static_cast<float>(_itemHeight);
        case Source::None: break;
    }
    return 0;
}

// Measured from the top of a line downwards. For a char map it equals the cell height, which puts
// the baseline on the bottom edge of the cells.
float Label::getBaseline() const {
    switch (_source) {
        case Source::Font: return _atlas->getFace()->getAscender();
        case Source::BMFont: return _bmFont->getBase() * _bmScale;
        case Source::CharMap: return static_cast<float>(_itemHeight);
        case Source::None: break;
    }
    return 0;
}

float Label::getLineWidth(int line) const {
    return line >= 0 && line < getStringNumLines() ? _lineWidths[static_cast<size_t>(line)] : 0;
}

Rect Label::getInkBounds() const {
    Rect bounds;
    bool any = false;
    for (const Letter& l : _letters) {
        if (!l.hasInk()) continue;
        // The first rectangle is taken as it is; a union with the empty starting one could pull
        // the origin into the bounds. Letter rectangles come from the fill glyphs, so outline and
        // shadow are not counted.
        bounds = any ? bounds.unionWithRect(l.rect) : l.rect;
        any = true;
    }
    return bounds;
}

// ---------------------------------------------------------------- layout

float Label::kerningBetween(size_t a, size_t b, const std::vector<Metric>& metrics) const {
    // The first character of a line has no left neighbour and gets no kerning, which also keeps
    // kNone from being used as an index.
    if (a == kNone) return 0;
    switch (_source) {
        case Source::Font:
            // Kerning pairs exist only within one font.
            if (metrics[a].atlas != metrics[b].atlas) return 0;
            return atlasAt(metrics[a].atlas)->getFace()->kerning(metrics[a].glyph, metrics[b].glyph);
        case Source::BMFont: return _bmFont->kerning(_codepoints[a], _codepoints[b]) * _bmScale;
        default: return 0;
    }
}

// Splits the code points into half-open index ranges, one per line, without the newline itself.
// Empty text gives no lines, while a trailing newline adds an empty one: "a\n" gives (0,1) and
// (2,2). Widths are not returned; relayout measures the ranges again.
void Label::breakLines(const std::vector<Metric>& metrics, std::vector<std::pair<size_t, size_t>>* lines) const {
    lines->clear();
    const size_t n = _codepoints.size();
    if (n == 0) return;
    const float maxWidth = _dimensions.width;
    const auto& cps = _codepoints;

    // Finds the nearest earlier character of the same line that has metrics, so absent characters
    // do not hide the real neighbour from the break rules.
    auto previousPresent = [&](size_t idx, size_t lineStart) -> size_t {
        while (idx > lineStart) {
            --idx;
            if (metrics[idx].present) return idx;
        }
        return kNone;
    };
    // The order of the tests matters: marks that must not start or end a line win over everything
    // else. After that a line may break between a space and a following non-space, never before a
    // space, and between two non-spaces only if the label allows it or either one belongs to an
    // unspaced script.
    auto canBreakBefore = [&](size_t idx, size_t lineStart) {
        const char32_t c = cps[idx];
        if (text::isNoBreakBefore(c)) return false;
        const size_t p = previousPresent(idx, lineStart);
        if (p == kNone) return false;
        const char32_t pc = cps[p];
        if (text::isNoBreakAfter(pc)) return false;
        if (text::isSpace(pc)) return !text::isSpace(c);
        if (text::isSpace(c)) return false;
        return _breakWithoutSpace || text::isUnspacedScript(c) || text::isUnspacedScript(pc);
    };

    size_t start = 0;
    while (true) {
        size_t end = start;
        while (end < n && cps[end] != U'\n') ++end;
        if (maxWidth <= 0) {
            lines->emplace_back(start, end);
        } else {
            size_t lineStart = start;
            bool wrapped = false;
            size_t lastBreak = kNone;
            size_t prev = kNone;
            bool hasInkChar = false;  // a non-space character is on the line
            float width = 0;
            for (size_t idx = lineStart; idx < end; ++idx) {
                if (!metrics[idx].present) continue;
                const char32_t c = cps[idx];
                if (idx > lineStart && canBreakBefore(idx, lineStart)) lastBreak = idx;
                const float next = width + kerningBetween(prev, idx, metrics) + metrics[idx].advance;
                // Spaces may hang over the edge without causing a wrap. Requiring a non-space
                // already on the line lets a single character wider than the box stay, so each
                // wrap moves forward and the loop ends. The small margin absorbs float rounding in
                // the summed widths.
                if (!text::isSpace(c) && hasInkChar && next > maxWidth + 0.001f) {
                    // With advances of 10 and a width of 35, "ab cd" overflows at 'c' (40) and
                    // breaks at index 3; trimming the space gives (0,2), then (3,5). "abcdef" has
                    // no allowed break, so it is cut at the overflowing 'd' into (0,3) and (3,6).
                    size_t p = lastBreak != kNone ? lastBreak : idx;
                    if (p == idx && text::isNoBreakBefore(c)) {
                        // Keep a closing mark with the character before it.
                        const size_t before = previousPresent(idx, lineStart);
                        // The character before moves down too, but only if something is left on
                        // the line; otherwise the range would be empty and the next line would
                        // start at the same place.
                        if (before != kNone && before > lineStart) p = before;
                    }
                    size_t lineEnd = p;
                    while (lineEnd > lineStart && (text::isSpace(cps[lineEnd - 1]) || !metrics[lineEnd - 1].present))
                        --lineEnd;
                    lines->emplace_back(lineStart, lineEnd);
                    wrapped = true;
                    lineStart = p;
                    while (lineStart < end && (text::isSpace(cps[lineStart]) || !metrics[lineStart].present)) ++lineStart;
                    // All measuring state starts over, because characters between the break and
                    // idx were already counted and are now measured again on the new line.
                    lastBreak = kNone;
                    prev = kNone;
                    hasInkChar = false;
                    width = 0;
                    idx = lineStart;
                    if (idx >= end) break;
                    --idx;  // the loop's ++ revisits lineStart
                    continue;
                }
                width = next;
                prev = idx;
                if (!text::isSpace(c)) hasInkChar = true;
            }
            // Spaces after the last wrap do not make a line of their own.
            if (lineStart < end || !wrapped) lines->emplace_back(lineStart, end);
        }
        if (end >= n) break;
        start = end + 1;
    }
}

// Rebuilds the whole layout from _text and the current source. Characters are measured first, then
// wrapped, then placed, since each stage needs the complete result of the one before. Positions
// have their origin at the bottom left of the box, with y growing upwards.
void Label::relayout() {
    _letters.clear();
    _lineWidths.clear();
    _placed.clear();
    _quadsDirty = true;
    _codepoints = text::utf8ToUtf32(_text);
    if (_source == Source::None) {
        setContentSize(_dimensions);
        return;
    }

    // Per-character advance and glyph; absent characters take no room.
    std::vector<Metric> metrics(_codepoints.size());
    FontFace* face = _source == Source::Font ? _atlas->getFace() : nullptr;
    for (size_t i = 0; i < _codepoints.size(); ++i) {
        const char32_t c = _codepoints[i];
        Metric& m = metrics[i];
        // These keep present at false, so later loops skip them; breakLines still sees the newline
        // in _codepoints.
        if (c == U'\n' || c == U'\r') continue;
        switch (_source) {
            case Source::Font: {
                // A tab is drawn and measured as one space.
                m.glyph = face->glyphIndex(c == U'\t' ? U' ' : c);
                FontFace* drawn = face;
                // Control characters do not search the fallbacks. If no fallback has the character
                // either, the glyph stays 0 and the label's own font supplies its glyph for
                // missing characters.
                if (m.glyph == 0 && c >= 0x20) {
                    // Missing from the label's font (Japanese in a Latin
                    // font): the first fallback font that has it.
                    const auto& fallbacks = fallbackAtlases();
                    for (size_t f = 0; f < fallbacks.size(); ++f) {
                        const unsigned int g = fallbacks[f]->getFace()->glyphIndex(c);
                        if (g == 0) continue;
                        m.glyph = g;
                        // Fallbacks are numbered from 1 because 0 means the label's own atlas;
                        // atlasAt undoes the shift.
                        m.atlas = static_cast<int>(f + 1);
                        drawn = fallbacks[f]->getFace();
                        break;
                    }
                }
                m.advance = drawn->advance(m.glyph);
                m.present = true;
                break;
            }
            case Source::BMFont: {
                const BMFontConfiguration::Glyph* g = _bmFont->glyph(c);
                if (!g) break;
                m.advance = g->xAdvance * _bmScale;
                m.present = true;
                break;
            }
            case Source::CharMap: {
                const long index = static_cast<long>(c) - _startChar;
                // Rejecting cells outside the grid here also protects the placing code, which
                // divides by _mapColumns: with no columns no index passes.
                if (index < 0 || index >= static_cast<long>(_mapColumns) * _mapRows) break;
                m.advance = static_cast<float>(_itemWidth);
                m.present = true;
                break;
            }
            case Source::None: break;
        }
        // Added after every present character, the last of a line included: two characters of 10
        // with a kerning of 2 measure 24. The wrap width and the alignment below therefore count
        // it too.
        if (m.present) m.advance += _additionalKerning;
    }

    std::vector<std::pair<size_t, size_t>> lines;
    breakLines(metrics, &lines);

    for (const auto& line : lines) {
        float w = 0;
        size_t prev = kNone;
        for (size_t i = line.first; i < line.second; ++i) {
            if (!metrics[i].present) continue;
            // Sums kerning and advance just as the placing loop moves the pen; if the two
            // differed, centred and right-aligned lines would be off.
            w += kerningBetween(prev, i, metrics) + metrics[i].advance;
            prev = i;
        }
        _lineWidths.push_back(w);
    }

    const float lineHeight = getLineHeight();
    const float baseline = getBaseline();
    const size_t lineCount = lines.size();
    // Spacing goes between lines only: three lines of 20 with a spacing of 4 make 68.
    const float textHeight =
        lineCount ? static_cast<float>(lineCount) * lineHeight + static_cast<float>(lineCount - 1) * _lineSpacing : 0;
    float widest = 0;
    for (float w : _lineWidths) widest = std::max(widest, w);
    // A box side of 0 shrinks to the text, so alignment inside it moves only the lines shorter
    // than the widest.
    const float boxWidth = _dimensions.width > 0 ? _dimensions.width : widest;
    const float boxHeight = _dimensions.height > 0 ? _dimensions.height : textHeight;

    float topOffset = 0;
    // Text taller than the box sticks out on both sides: 68 in a box of 50 gives an offset of -9,
    // so the first line starts 9 above the top. The floor avoids half-pixel offsets that would
    // blur glyphs.
    if (_vAlignment == TextVAlignment::CENTER) topOffset = std::floor((boxHeight - textHeight) / 2);
    else if (_vAlignment == TextVAlignment::BOTTOM) topOffset = boxHeight - textHeight;
    const float textTop = boxHeight - topOffset;

    const bool outline = _source == Source::Font && _outlineSize > 0;
    for (size_t li = 0; li < lineCount; ++li) {
        // The first line is the top one and later lines have smaller y.
        const float lineTop = textTop - static_cast<float>(li) * (lineHeight + _lineSpacing);
        const float baselineY = lineTop - baseline;
        const float lw = _lineWidths[li];
        float pen = 0;
        if (_hAlignment == TextHAlignment::CENTER) pen = std::floor((boxWidth - lw) / 2);
        else if (_hAlignment == TextHAlignment::RIGHT) pen = boxWidth - lw;
        size_t prev = kNone;
        for (size_t i = lines[li].first; i < lines[li].second; ++i) {
            const Metric& m = metrics[i];
            if (!m.present) continue;
            pen += kerningBetween(prev, i, metrics);
            prev = i;
            Letter letter;
            letter.character = _codepoints[i];
            letter.line = static_cast<int>(li);
            letter.penX = pen;
            letter.advance = m.advance;
            switch (_source) {
                case Source::Font: {
                    // The fill and the outline glyph sit on the same pen and baseline.
                    auto placeGlyph = [&](const AtlasGlyph& g, Layer layer) {
                        Placed p;
                        // Atlas and page travel as one number; pageSize and pageTexture split it
                        // again by dividing by kPagesPerAtlas.
                        p.page = pageId(m.atlas, g.page);
                        p.layer = layer;
                        // The rectangle starts at its bottom-left corner, while top is the
                        // distance from the baseline to the upper edge: baseline 20, top 10 and
                        // height 12 give a bottom at 18 and an upper edge at 30.
                        p.rect = Rect(pen + static_cast<float>(g.left), baselineY + static_cast<float>(g.top - g.height),
                                      static_cast<float>(g.width), static_cast<float>(g.height));
                        p.texels = Rect(static_cast<float>(g.x), static_cast<float>(g.y), static_cast<float>(g.width),
                                        static_cast<float>(g.height));
                        _placed.push_back(p);
                        return p.rect;
                    };
                    FontAtlas* atlas = atlasAt(m.atlas);
                    const AtlasGlyph& g = atlas->glyph(m.glyph, 0);
                    // Only the fill glyph sets the letter's rectangle; the outline is placed
                    // without widening it. A glyph without ink, such as a space, still gets a
                    // letter, with its pen position and advance.
                    if (g.hasInk()) letter.rect = placeGlyph(g, kFill);
                    if (outline) {
                        const AtlasGlyph& o = atlas->glyph(m.glyph, _outlineSize);
                        if (o.hasInk()) placeGlyph(o, kOutline);
                    }
                    break;
                }
                case Source::BMFont: {
                    const BMFontConfiguration::Glyph* g = _bmFont->glyph(_codepoints[i]);
                    // The glyph cannot be null here, because a character the font lacks was left
                    // absent during measuring.
                    const float w = g->rect.size.width * _bmScale, h = g->rect.size.height * _bmScale;
                    if (w > 0 && h > 0) {
                        // yOffset runs down from the top of the line: with the line top at 40, an
                        // offset of 6 and a height of 20 the glyph spans 14 to 34.
                        letter.rect = Rect(pen + g->xOffset * _bmScale, lineTop - g->yOffset * _bmScale - h, w, h);
                        Placed p;
                        p.page = g->page;
                        p.rect = letter.rect;
                        // Texel coordinates stay unscaled, since they address the page image
                        // whatever size the glyph is drawn at. The offset moves them to where the
                        // font's image begins on the page.
                        p.texels = Rect(g->rect.origin.x + _imageOffset.x, g->rect.origin.y + _imageOffset.y,
                                        g->rect.size.width, g->rect.size.height);
                        _placed.push_back(p);
                    }
                    break;
                }
                case Source::CharMap: {
                    const long index = static_cast<long>(_codepoints[i]) - _startChar;
                    // With start character 32 and 16 columns, 'A' (65) has index 33 and lies in
                    // column 1, row 2. Rows count from the top of the image.
                    const float col = static_cast<float>(index % _mapColumns), row = static_cast<float>(index / _mapColumns);
                    const float w = static_cast<float>(_itemWidth), h = static_cast<float>(_itemHeight);
                    letter.rect = Rect(pen, lineTop - h, w, h);
                    Placed p;
                    p.page = 0;
                    p.rect = letter.rect;
                    p.texels = Rect(col * w, row * h, w, h);
                    _placed.push_back(p);
                    break;
                }
                case Source::None: break;
            }
            _letters.push_back(letter);
            pen += m.advance;
        }
    }

    if (_shadowEnabled) {
        // The shadow copies the outermost ink: the outline when there is one.
        std::vector<Placed> shadows;
        const Layer source = outline ? kOutline : kFill;
        // The copies are gathered in a separate vector, because appending to _placed while walking
        // it could invalidate the iteration. Their place at the end does not affect drawing order,
        // as buildQuads goes by layer.
        for (const Placed& p : _placed) {
            if (p.layer != source) continue;
            Placed s = p;
            s.layer = kShadow;
            s.rect.origin.x += _shadowOffset.width;
            s.rect.origin.y += _shadowOffset.height;
            shadows.push_back(s);
        }
        _placed.insert(_placed.end(), shadows.begin(), shadows.end());
    }

    // The size is that of the text box; outlines, shadows and overhanging glyphs may reach outside
    // it.
    setContentSize(Size(boxWidth, boxHeight));
}

// ---------------------------------------------------------------- drawing

std::vector<int> Label::placedPages() const {
    std::vector<int> pages;
    for (const Placed& p : _placed)
        if (p.page >= 0) pages.push_back(p.page);
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    return pages;
}

FontAtlas* Label::atlasAt(int atlas) const {
    if (atlas <= 0) return _atlas.get();
    const auto i = static_cast<size_t>(atlas - 1);
    // An index beyond the opened fallbacks yields the label's own atlas.
    return i < _fallbackAtlases.size() ? _fallbackAtlases[i].get() : _atlas.get();
}

const std::vector<std::shared_ptr<FontAtlas>>& Label::fallbackAtlases() {
    if (_fallbacksOpened || !_atlas) return _fallbackAtlases;
    // Set before the fonts are opened, so a fallback that fails is not tried again for each
    // missing character; resetSource clears the flag. The order of the vector must not change
    // afterwards, because measured characters refer to it by position.
    _fallbacksOpened = true;
    for (const FontFile& file : FontResolver::fallbackFonts()) {
        if (file == _fontFile) continue;
        std::string error;
        std::shared_ptr<FontFace> face = FontFace::get(file, _fontSize, &error);
        if (!face) {
            ENGINE_LOGW(kTag, "fallback font %s: %s", file.path.c_str(), error.c_str());
            continue;
        }
        _fallbackAtlases.push_back(FontAtlas::get(face));
    }
    return _fallbackAtlases;
}

bool Label::texturesPremultiplied() const {
    if (_source == Source::Font) return true;
    // The first loaded page speaks for all of them. Before any is loaded, the global PNG setting
    // serves as the guess.
    for (const auto& t : _pageTextures)
        if (t) return t->hasPremultipliedAlpha();
    return Image::isPNGPremultipliedAlphaEnabled();
}

Size Label::pageSize(int page) {
    switch (_source) {
        case Source::Font: {
            const FontAtlas* atlas = atlasAt(page / kPagesPerAtlas);
            return Size(static_cast<float>(atlas->getPageWidth()), static_cast<float>(atlas->getPageHeight()));
        }
        case Source::BMFont: {
            // An unknown page reports an empty size, and buildQuads skips pages without a positive
            // size instead of dividing by zero.
            if (page < 0 || static_cast<size_t>(page) >= _pageTextures.size()) return Size();
            const auto& t = _pageTextures[static_cast<size_t>(page)];
            // The size of the loaded texture is preferred. The size declared by the font lets
            // quads be built before the upload.
            if (t) return t->getContentSizeInPixels();
            return Size(_bmFont->getScaleW(), _bmFont->getScaleH());
        }
        case Source::CharMap: {
            const auto& t = _pageTextures[0];
            if (t) return t->getContentSizeInPixels();
            if (_charMapImage)
                return Size(static_cast<float>(_charMapImage->getWidth()), static_cast<float>(_charMapImage->getHeight()));
            return Size();
        }
        case Source::None: break;
    }
    return Size();
}

Texture2D* Label::pageTexture(int page) {
    if (_source == Source::Font) return page < 0 ? nullptr : atlasAt(page / kPagesPerAtlas)->getTexture(page % kPagesPerAtlas);
    if (page < 0 || static_cast<size_t>(page) >= _pageTextures.size()) return nullptr;
    const size_t i = static_cast<size_t>(page);
    // Returns at once for a page that is loaded, has failed or cannot be loaded yet for want of a
    // GL context. The last case is not recorded as a failure, so a later draw tries again.
    if (_pageTextures[i] || _pageLoadFailed[i] || !GLContext::hasCurrent()) return _pageTextures[i].get();
    Texture2D* texture = nullptr;
    if (_source == Source::BMFont) {
        auto it = _bmFont->getPages().find(page);
        if (it != _bmFont->getPages().end()) texture = TextureCache::getInstance()->addImage(it->second);
    } else if (_source == Source::CharMap) {
        // An image already read for its size is uploaded from memory under its path's key, which
        // saves reading the file twice. The copy in memory is dropped only once the texture
        // exists.
        texture = _charMapImage ? TextureCache::getInstance()->addImage(_charMapImage.get(),
                                                                        TextureCache::keyForPath(_charMapPath))
                                : TextureCache::getInstance()->addImage(_charMapPath);
        if (texture) _charMapImage.reset();
    }
    if (!texture) {
        _pageLoadFailed[i] = true;  // logged by the cache; not retried every frame
        ENGINE_LOGE(kTag, "label page %d has no texture; its glyphs are not drawn", page);
        return nullptr;
    }
    _pageTextures[i] = texture;
    _quadsDirty = true;  // texture size and alpha mode may differ from the guess
    return texture;
}

void Label::buildQuads() {
    _batches.clear();
    _quadsDirty = false;
    if (_placed.empty()) return;
    const bool premultiplied = texturesPremultiplied();
    const uint8_t opacity = _displayedOpacity;
    // Text is tinted by the node's displayed colour, while shadow and outline take only its
    // opacity. For premultiplied textures the colour is scaled by the final alpha as well: white
    // at opacity 128 becomes 128 in all four channels, otherwise it stays 255 with alpha 128.
    auto vertexColor = [&](const Color4B& c, bool tint) {
        Color4B out(tint ? mul255(c.r, _displayedColor.r) : c.r, tint ? mul255(c.g, _displayedColor.g) : c.g,
                    tint ? mul255(c.b, _displayedColor.b) : c.b, mul255(c.a, opacity));
        if (premultiplied) {
            out.r = mul255(out.r, out.a);
            out.g = mul255(out.g, out.a);
            out.b = mul255(out.b, out.a);
        }
        return out;
    };
    // Indexed by layer below, so the entries must stay in the order shadow, outline, fill.
    const Color4B colors[3] = {vertexColor(_shadowColor, false), vertexColor(_outlineColor, false),
                               vertexColor(_textColor, true)};

    const std::vector<int> pages = placedPages();
    std::vector<Size> sizes;
    for (int page : pages) sizes.push_back(pageSize(page));

    // Shadow under outline under fill; one batch per layer and page.
    for (int layer = kShadow; layer <= kFill; ++layer) {
        for (size_t pi = 0; pi < pages.size(); ++pi) {
            const int page = pages[pi];
            const Size& ps = sizes[pi];
            if (ps.width <= 0 || ps.height <= 0) continue;
            Batch* batch = nullptr;
            size_t quads = 0;
            for (const Placed& p : _placed) {
                if (p.layer != layer || p.page != page) continue;
                // A full batch is followed by a new one for the same layer and page, and its
                // vertex numbering starts again at 0.
                if (!batch || quads == kMaxQuadsPerBatch) {
                    _batches.emplace_back();
                    batch = &_batches.back();
                    batch->page = page;
                    batch->layer = static_cast<Layer>(layer);
                    quads = 0;
                }
                // Texels become fractions of the page: 64 to 80 on a page 256 wide gives 0.25 to
                // 0.3125. A wrong page size would therefore shift every glyph, which is why
                // pageTexture marks the quads dirty after a load.
                const float u0 = p.texels.getMinX() / ps.width, u1 = p.texels.getMaxX() / ps.width;
                const float v0 = p.texels.getMinY() / ps.height, v1 = p.texels.getMaxY() / ps.height;
                const Color4B c = colors[layer];
                const auto base = static_cast<uint16_t>(batch->verts.size());
                // bottom-left, bottom-right, top-left, top-right; v = 0 is the image's top row
                batch->verts.push_back({Vec3(p.rect.getMinX(), p.rect.getMinY(), 0), c, Tex2F(u0, v1)});
                batch->verts.push_back({Vec3(p.rect.getMaxX(), p.rect.getMinY(), 0), c, Tex2F(u1, v1)});
                batch->verts.push_back({Vec3(p.rect.getMinX(), p.rect.getMaxY(), 0), c, Tex2F(u0, v0)});
                batch->verts.push_back({Vec3(p.rect.getMaxX(), p.rect.getMaxY(), 0), c, Tex2F(u1, v0)});
                for (uint16_t k : TrianglesCommand::QUAD_INDICES) batch->indices.push_back(static_cast<uint16_t>(base + k));
                ++quads;
            }
        }
    }
}

void Label::draw(Renderer* renderer, const Mat4& transform, uint32_t flags) {
    if (!renderer || _placed.empty()) return;
    const bool gl = GLContext::hasCurrent();
    if (gl) {
        // Loading a page may change its size or alpha mode: before the quads.
        for (int page : placedPages()) pageTexture(page);
    }
    // Must precede the loop below, which passes on pointers into the batches: a rebuild clears
    // them.
    if (_quadsDirty) buildQuads();
    const BlendFunc blend = _blendFuncSet ? _blendFunc
                                          : (texturesPremultiplied() ? BlendFunc::ALPHA_PREMULTIPLIED
                                                                     : BlendFunc::ALPHA_NON_PREMULTIPLIED);
    for (Batch& batch : _batches) {
        Texture2D* texture = gl ? pageTexture(batch.page) : nullptr;
        // With GL, a page without a texture is skipped and the others are still drawn. Without GL,
        // commands are issued all the same, with texture name 0.
        if (gl && !texture) continue;
        TrianglesCommand::Triangles triangles;
        // The command receives pointers into the batch's own vectors, and the renderer receives
        // the address of the command stored in the batch, so both have to stay in place while they
        // are in use.
        triangles.verts = batch.verts.data();
        triangles.vertCount = batch.verts.size();
        triangles.indices = batch.indices.data();
        triangles.indexCount = batch.indices.size();
        batch.command.init(_globalZOrder, texture ? texture->getName() : 0, 0, blend, triangles, transform, flags);
        renderer->addCommand(&batch.command);
    }
}

}  // namespace engine
