#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>
#include "base/Types.h"

namespace engine {

// A bitmap font descriptor in the AngelCode text format (".fnt"): lines of
// a tag followed by key=value pairs, values optionally quoted:
//   info face="x" size=32 ...
//   common lineHeight=36 base=29 scaleW=256 scaleH=256 pages=1 ...
//   page id=0 file="x.png"
//   chars count=10
//   char id=48 x=0 y=0 width=20 height=30 xoffset=1 yoffset=3 xadvance=22 page=0 chnl=15
//   kernings count=1
//   kerning first=49 second=50 amount=-2
// Unknown tags and keys are ignored; a char line without an id is skipped.
// Page ids must lie below the common line's page count, and a char on a
// page no page line declares is skipped (with a warning).
class BMFontConfiguration {
public:
    struct Glyph {
        Rect rect;  // texels in the page, origin top-left
        float xOffset = 0, yOffset = 0;  // from the pen and from the line top (down)
        float xAdvance = 0;
        int page = 0;
    };

    // Cached by resolved path; nullptr (with a log line) when the file cannot
    // be read or holds no common line.
    static std::shared_ptr<BMFontConfiguration> get(const std::string& fntFile);
    static void purgeCache();
    // Parses descriptor text; pages are resolved against directory. nullptr
    // and *error when there is no common line.
    static std::shared_ptr<BMFontConfiguration> parse(const std::string& text, const std::string& directory,
                                                      std::string* error = nullptr);

    const std::string& getFace() const { return _face; }
    float getFontSize() const { return _fontSize; }
    float getLineHeight() const { return _lineHeight; }
    float getBase() const { return _base; }
    float getScaleW() const { return _scaleW; }
    float getScaleH() const { return _scaleH; }
    // Image files by page id, resolved against the descriptor's directory.
    const std::map<int, std::string>& getPages() const { return _pages; }
    // nullptr when the font has no such character.
    const Glyph* glyph(char32_t c) const;
    float kerning(char32_t first, char32_t second) const;
    size_t getGlyphCount() const { return _glyphs.size(); }

private:
    std::string _face;
    float _fontSize = 0, _lineHeight = 0, _base = 0, _scaleW = 0, _scaleH = 0;
    std::map<int, std::string> _pages;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<uint64_t, float> _kerning;
};

}  // namespace engine
