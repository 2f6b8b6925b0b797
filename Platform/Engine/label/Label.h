#pragma once
#include <memory>
#include <string>
#include <vector>
#include "base/Ref.h"
#include "core/Node.h"
#include "label/FontResolver.h"
#include "render/RenderCommand.h"

namespace engine {

class BMFontConfiguration;
class FontAtlas;
class Image;
class Texture2D;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text node drawn from one of three glyph sources:
// - a TrueType/OpenType font by name (system or TTF label): glyphs
//   rasterised by FreeType into a shared atlas, with optional outline and
//   shadow; a character the font lacks is drawn from the default font, then
//   the fallback font (FontResolver::fallbackFonts), on the label's own
//   baseline and line box;
// - a bitmap font (".fnt" descriptor and its page images);
// - a character map: an image cut into cells of a fixed size holding
//   consecutive characters from a first one.
//
// The content size is the text box: with a dimension width of 0 the widest
// line, otherwise that width (lines wrap at spaces, and between characters
// of Japanese and other unspaced scripts); with a dimension height of 0 the
// lines' height (line count x line height + line spacing between lines),
// otherwise that height, with the text placed by the vertical alignment.
// Line heights and advances come from the font's own metrics, so the box is
// exact; outline and shadow ink may extend past it by their size.
//
// Layout runs on the CPU whenever something changes; textures are made when
// the label is first drawn with a GL context current.
class Label : public Node {
public:
    enum class Source { None, Font, BMFont, CharMap };

    // One laid-out character: the quad of its ink in label space (y up,
    // origin bottom-left of the content box) and its line.
    struct Letter {
        char32_t character = 0;
        int line = 0;
        float penX = 0;   // where its advance starts, label space
        float advance = 0;
        Rect rect;        // ink; zero size for characters without ink
        bool hasInk() const { return rect.size.width > 0 && rect.size.height > 0; }
    };

    static Label* create();
    // fontName is mapped through the font settings (FontResolver); a file
    // name works as well. nullptr only when no font at all can be opened.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);
    // nullptr when the descriptor cannot be read.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlignment = TextHAlignment::LEFT, float maxLineWidth = 0,
                                   const Vec2& imageOffset = Vec2::ZERO);
    // nullptr when the image cannot be read or a cell size is not positive.
    static Label* createWithCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar);
    static Label* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar);

    bool init() override;

    // --- glyph source
    // Switches to a font by name at the current (or given) size. False when
    // neither the font nor the default can be opened; the label then shows
    // nothing.
    bool setSystemFontName(const std::string& fontName);
    const std::string& getSystemFontName() const { return _fontName; }
    // Font sizes above 0 are held within [kMinFontSize, kMaxFontSize]
    // (logged); 0, negative and NaN sizes open no font. 128 is five times the
    // game's largest text (24) and a fifth of its 640-point canvas, and its
    // glyphs still fit ten lines to an atlas page; every size has an atlas of
    // its own, so a text of size tags must not reach sizes of hundreds.
    static constexpr float kMinFontSize = 1;
    static constexpr float kMaxFontSize = 128;
    bool setSystemFontSize(float size);
    float getSystemFontSize() const { return _fontSize; }
    bool setTTFFont(const std::string& fontFile, float fontSize);
    // The file the font name resolved to (invalid before a font is set).
    const FontFile& getFontFile() const { return _fontFile; }
    // imageOffset shifts every glyph rectangle in the page image (fonts
    // packed into a larger sheet); fontSize > 0 scales the font to that size.
    bool setBMFontFilePath(const std::string& fntFile, const Vec2& imageOffset = Vec2::ZERO, float fontSize = 0);
    const std::string& getBMFontFilePath() const { return _bmFontPath; }
    bool setCharMap(const std::string& imageFile, int itemWidth, int itemHeight, int startChar);
    bool setCharMap(Texture2D* texture, int itemWidth, int itemHeight, int startChar);
    Source getSource() const { return _source; }

    // --- text and box
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return _dimensions; }
    void setWidth(float width) { setDimensions(width, _dimensions.height); }
    void setHeight(float height) { setDimensions(_dimensions.width, height); }
    float getWidth() const { return _dimensions.width; }
    float getHeight() const { return _dimensions.height; }
    void setMaxLineWidth(float width) { setWidth(width); }
    float getMaxLineWidth() const { return _dimensions.width; }
    // Breaks lines between any two characters, not only at spaces.
    void setLineBreakWithoutSpace(bool enabled);
    bool isLineBreakWithoutSpace() const { return _breakWithoutSpace; }
    void setAlignment(TextHAlignment h);
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _vAlignment); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(_hAlignment, v); }
    TextHAlignment getHorizontalAlignment() const { return _hAlignment; }
    TextVAlignment getVerticalAlignment() const { return _vAlignment; }
    // Extra space between lines (added to the line height; may be negative).
    void setLineSpacing(float spacing);
    float getLineSpacing() const { return _lineSpacing; }
    // Extra space after every character.
    void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return _additionalKerning; }

    // --- look
    // Multiplied with the node's colour and opacity.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return _textColor; }
    // Font labels only: a border of outlineSize pixels around every glyph.
    void enableOutline(const Color4B& color, int outlineSize = 1);
    void disableOutline();
    bool isOutlineEnabled() const { return _outlineSize > 0; }
    int getOutlineSize() const { return _outlineSize; }
    const Color4B& getOutlineColor() const { return _outlineColor; }
    // A copy of the text under it, moved by offset (y up). Blur is not drawn.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blurRadius = 0);
    void disableShadow();
    bool isShadowEnabled() const { return _shadowEnabled; }
    const Color4B& getShadowColor() const { return _shadowColor; }
    const Size& getShadowOffset() const { return _shadowOffset; }
    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    // --- metrics of the laid-out text
    // The font's line height (bitmap fonts: their lineHeight; char maps: the
    // cell height); 0 without a source.
    float getLineHeight() const;
    // Distance from a line's top down to its baseline.
    float getBaseline() const;
    int getStringNumLines() const { return static_cast<int>(_lineWidths.size()); }
    float getLineWidth(int line) const;
    // Characters of the text (code points).
    int getStringLength() const { return static_cast<int>(_codepoints.size()); }
    // The characters that were laid out (missing glyphs and line breaks are
    // not among them).
    const std::vector<Letter>& getLetters() const { return _letters; }
    // Union of every letter's ink in label space; zero without ink.
    Rect getInkBounds() const;

    void updateColor() override;
    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Label();
    ~Label() override;

private:
    enum Layer { kShadow = 0, kOutline = 1, kFill = 2 };
    struct Placed {
        int page = -1;   // font labels: the atlas and its page, see pageId()
        Rect rect;       // label space
        Rect texels;     // in the page, origin top-left
        Layer layer = kFill;
    };
    struct Batch {
        int page = 0;
        Layer layer = kFill;
        std::vector<V3F_C4B_T2F> verts;
        std::vector<uint16_t> indices;
        TrianglesCommand command;
    };
    struct Metric {
        bool present = false;
        float advance = 0;
        unsigned int glyph = 0;  // font glyph index
        int atlas = 0;           // font labels: 0 the label's font, i > 0 fallback i - 1
    };
    // Font labels draw from several atlases (their own and the fallbacks):
    // a placed page names both.
    static constexpr int kPagesPerAtlas = 4096;
    static int pageId(int atlas, int page) { return atlas * kPagesPerAtlas + page; }
    FontAtlas* atlasAt(int atlas) const;
    // The fallback atlases at the label's size, opened when first needed.
    const std::vector<std::shared_ptr<FontAtlas>>& fallbackAtlases();

    void resetSource();
    void relayout();
    void useCharMap(Texture2D* texture, int width, int height, int itemWidth, int itemHeight, int startChar);
    // Layout settings lay out again only when they change.
    template <class T>
    void relayoutIfChanged(T& field, const T& value) {
        if (field == value) return;
        field = value;
        relayout();
    }
    void breakLines(const std::vector<Metric>& metrics, std::vector<std::pair<size_t, size_t>>* lines) const;
    float kerningBetween(size_t a, size_t b, const std::vector<Metric>& metrics) const;
    void buildQuads();
    Texture2D* pageTexture(int page);
    Size pageSize(int page);
    std::vector<int> placedPages() const;  // pages the placed glyphs use, ascending
    bool texturesPremultiplied() const;

    Source _source = Source::None;
    std::string _text;
    std::u32string _codepoints;

    // font source
    std::string _fontName;
    float _fontSize = 12;
    FontFile _fontFile;
    std::shared_ptr<FontAtlas> _atlas;
    // Characters the font lacks come from these (see FontResolver::fallbackFonts).
    std::vector<std::shared_ptr<FontAtlas>> _fallbackAtlases;
    bool _fallbacksOpened = false;

    // bitmap font source
    std::string _bmFontPath;
    std::shared_ptr<BMFontConfiguration> _bmFont;
    Vec2 _imageOffset;
    float _bmScale = 1;

    // char map source
    std::string _charMapPath;
    RefPtr<Image> _charMapImage;  // until uploaded
    int _itemWidth = 0, _itemHeight = 0, _startChar = 0;
    int _mapColumns = 0, _mapRows = 0;

    // textures of image sources by page, loaded on first draw
    std::vector<RefPtr<Texture2D>> _pageTextures;
    std::vector<bool> _pageLoadFailed;

    Size _dimensions;
    TextHAlignment _hAlignment = TextHAlignment::LEFT;
    TextVAlignment _vAlignment = TextVAlignment::TOP;
    float _lineSpacing = 0;
    float _additionalKerning = 0;
    bool _breakWithoutSpace = false;

    Color4B _textColor = Color4B::WHITE;
    int _outlineSize = 0;
    Color4B _outlineColor = Color4B::BLACK;
    bool _shadowEnabled = false;
    Color4B _shadowColor = Color4B(0, 0, 0, 128);
    Size _shadowOffset = Size(2, -2);
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    bool _blendFuncSet = false;

    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
    std::vector<Placed> _placed;
    std::vector<Batch> _batches;
    bool _quadsDirty = true;
};

}  // namespace engine
