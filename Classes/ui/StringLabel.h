#pragma once
#include <string>

#include "base/Types.h"
#include "label/Label.h"
#include "ui/LayerManager.h"

// A one-line (or fixed-box) text in the UI font, placed in UI space by a
// keypad alignment code: 1 top-left, 2 top-centre, 3 top-right, 4
// middle-left, 5 centre, 6 middle-right, 7 bottom-left, 8 bottom-centre, 9
// bottom-right; the code says which point of the label the position is.
// Anchored at its centre. The offsets place a run inside a rich-text block.
class StringLabel : public engine::Label {
public:
    static constexpr int kAttempts = 6;

    // The full form: the label is placed with the height of layer `layer`.
    // A width or height of 0 leaves that side unbounded. Up to six labels
    // are made while the text read back differs from the text given; the
    // last one is returned either way. Handed to the deferred release.
    static StringLabel* init(int layer, const std::string& text, float x, float y, float width, float height,
                             const engine::Color3B& colour, int align, const std::string& fontName, int fontSize);
    // The shorter forms: the background layer, the active UI font unless a name is given.
    static StringLabel* init(const std::string& text, float x, float y, float width, float height,
                             const engine::Color3B& colour, int align, const std::string& fontName, int fontSize);
    static StringLabel* init(const std::string& text, const engine::Color3B& colour, int fontSize);
    static StringLabel* init(const std::string& text, const engine::Color3B& colour, int align, int fontSize);
    static StringLabel* init(const std::string& text, float x, float y, const engine::Color3B& colour, int align,
                             int fontSize);
    static StringLabel* init(const std::string& text, float x, float y, float width, float height,
                             const engine::Color3B& colour, int align, int fontSize);
    static StringLabel* init(int layer, const std::string& text, float x, float y, const engine::Color3B& colour,
                             int align, int fontSize);
    static StringLabel* init(int layer, const std::string& text, float x, float y, float width, float height,
                             const engine::Color3B& colour, int align, int fontSize);
    using engine::Label::init;

    // Placed with the background layer's height, then added to layer `layer`; the default
    // UI font unless a name is given.
    static StringLabel* set(int layer, const std::string& text, float x, float y, const engine::Color3B& colour,
                            int align, int fontSize);
    static StringLabel* set(int layer, const std::string& text, float x, float y, float width, float height,
                            const engine::Color3B& colour, int align, int fontSize);
    static StringLabel* set(int layer, const std::string& text, float x, float y, const engine::Color3B& colour,
                            int align, int fontSize, const std::string& fontName);
    static StringLabel* set(int layer, const std::string& text, float x, float y, float width, float height,
                            const engine::Color3B& colour, int align, int fontSize, const std::string& fontName);

    static std::string getUsersDefaultFontName();
    static std::string getUsersActiveFontName();

    // The label's centre for the UI point, by the alignment code and the
    // unscaled content size.
    engine::Vec2 getAlignPosition(float x, float y) const;
    // Remembers the point and layer, and sets the engine position of the
    // aligned centre with that layer's height (the window's when it has none).
    void setUIPosition(int layer, float x, float y);
    void setUIPosition(float x, float y) { setUIPosition(LayerManager::LAYER_BACKGROUND, x, y); }
    void setUIPosition(const engine::Vec2& point) { setUIPosition(LayerManager::LAYER_BACKGROUND, point.x, point.y); }
    // New text, placed again so the alignment follows the new size.
    void changeString(const std::string& text);

    int getAlign() const { return _align; }
    void setAlign(int align) { _align = align; }
    float getX() const { return _x; }
    float getY() const { return _y; }
    int getLayerId() const { return _layerId; }
    float getOffsetX() const { return _offsetX; }
    void setOffsetX(float x) { _offsetX = x; }
    float getOffsetY() const { return _offsetY; }
    void setOffsetY(float y) { _offsetY = y; }

protected:
    StringLabel() = default;

private:
    int _align = 1;
    float _x = 0;
    float _y = 0;
    int _layerId = LayerManager::LAYER_BACKGROUND;
    float _offsetX = 0;
    float _offsetY = 0;
};

// A text aligned inside a UI rectangle by a keypad alignment code: the code
// picks the anchor, the text alignment and the rectangle's point the label
// sits on.
class CustomLabelTTF : public engine::Label {
public:
    // The engine position starts at (rect x, rect y) as given; setRect or
    // setUIPosition places it in UI space. Null when memory runs out.
    static CustomLabelTTF* create(int layer, const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Rect& rect, int align);

    // Stores the point and places the label over a rectangle of its
    // dimensions there.
    void setUIPosition(float x, float y);
    void setUIPosition(const engine::Vec2& point) { setUIPosition(point.x, point.y); }
    // Half sizes are truncated to whole numbers.
    void setRect(const engine::Rect& rect);
    void changeString(const std::string& text) { setString(text); }
    engine::Vec2 getUIPosition() const { return engine::Vec2(_uiX, _uiY); }
    int getAlign() const { return _align; }
    int getLayerId() const { return _layerId; }

protected:
    CustomLabelTTF() = default;

private:
    float _uiX = 0;
    float _uiY = 0;
    int _align = 1;
    int _layerId = 0;
};
