#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "base/Types.h"

class ColorString;
class StringLabel;

// One tagged text turned into single-line run labels placed inside a box.
// Tags are "<" ... ">"; their text is searched for keywords, so one tag may
// carry several effects: "left", "center", "right" (run alignment), "br"
// (new line), "color=r:g:b", "size=n", "/color", "/center" or "/right",
// "/size". "<param=key>" is filled from ParamList before anything else. A
// "<" that no ">" closes before the next "<" is plain text. A line takes the
// alignment of its first run with text.
// Long lines get "<br>" inserted where they would pass the box width, except
// before the closing marks "、", "。", "」", "）", "”".
//
// parse() works in four steps: parameters, automatic breaks, runs, placement.
// Each returned label has alignment 7 (bottom-left) and offsets that put
// that corner inside the box; the rich-text label adds its block position.
class TagString : public engine::Ref {
public:
    // A text whose parameter values name their own tags would be filled for
    // ever; after this many replacements the rest stay as (ignored) tags.
    static constexpr int kMaxParamReplacements = 64;

    // Handed to the deferred release.
    static TagString* create();

    // Runs the four steps. The labels are in line order, left to right, one
    // reference each; they are the runs' own labels.
    engine::RefVector<StringLabel> parse();

    int getLineCount() const;
    // The greatest font size among the line's runs (0 without runs) plus the line space.
    float getStringLineHeight(int line) const;
    float getStringLineWidth(int line) const;
    float getStringHeight() const;
    float getStringWidth() const;
    std::vector<ColorString*> getStringList(int line) const;
    const engine::RefVector<ColorString>& getRuns() const { return _runs; }

    // Text written by another player made safe to put into a tagged text:
    // it shows as itself. Each "<" is followed by an empty tag "<>", so no
    // ">" closes it before the next "<" and it stays plain.
    static std::string escapeText(const std::string& text);

    // The text with each "<param=key>" filled from ParamList, as parse()
    // does first; a key without a value stays as its tag.
    static std::string fillParams(const std::string& text);

    // True for the characters that never start a new line.
    static bool checkInsertCode(const std::string& character);

    const std::string& getTagStr() const { return _tagStr; }
    void setTagStr(const std::string& text) { _tagStr = text; }
    const engine::Color3B& getBaseColor() const { return _baseColor; }
    void setBaseColor(const engine::Color3B& colour) { _baseColor = colour; }
    int getBaseAlign() const { return _baseAlign; }
    void setBaseAlign(int align) { _baseAlign = align; }
    int getBaseFontSize() const { return _baseFontSize; }
    void setBaseFontSize(int size) { _baseFontSize = size; }
    float getWidth() const { return _width; }
    void setWidth(float width) { _width = width; }
    float getHeight() const { return _height; }
    void setHeight(float height) { _height = height; }
    float getLineSpace() const { return _lineSpace; }
    void setLineSpace(float space) { _lineSpace = space; }
    // Kept only: runs are measured and drawn in the active UI font.
    void setFontName(const std::string& name) { _fontName = name; }
    const std::string& getFontName() const { return _fontName; }
    void setAutoKaigyouFlg(bool on) { _autoKaigyouFlg = on; }
    bool getAutoKaigyouFlg() const { return _autoKaigyouFlg; }

private:
    TagString() = default;

    void replaceParams();
    void insertAutoBreaks();
    void splitRuns();
    engine::RefVector<StringLabel> place() const;
    float runWidth(const ColorString* run) const;

    std::string _tagStr;
    engine::Color3B _baseColor{0, 0, 0};
    int _baseAlign = 1;
    int _baseFontSize = 0;
    std::string _fontName;
    float _width = 0;
    float _height = 0;
    engine::RefVector<ColorString> _runs;
    // The runs' labels: a run does not hold its own, and the queries above
    // measure them after the frame that made them.
    engine::RefVector<StringLabel> _labels;
    float _lineSpace = 0;
    bool _autoKaigyouFlg = true;
};
