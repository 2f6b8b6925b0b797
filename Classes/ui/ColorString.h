#pragma once
#include <string>

#include "base/Ref.h"
#include "base/Types.h"

class StringLabel;

// One coloured run of tagged text and the label that draws it. The label is
// not an extra reference: whoever lays the runs out adds it to a node before
// the frame ends.
class ColorString : public engine::Ref {
public:
    // Empty text, black. Both constructors hand the run to the deferred release.
    ColorString();
    // Makes the run's label in the active UI font with alignment 1.
    ColorString(const std::string& text, const engine::Color3B& colour, int fontSize, int line, int align);

    const std::string& getStr() const { return _str; }
    void setStr(const std::string& text) { _str = text; }
    const engine::Color3B& getColor() const { return _color; }
    void setColor(const engine::Color3B& colour) { _color = colour; }
    StringLabel* getStrLabel() const { return _label; }
    int getFontSize() const { return _fontSize; }
    void setFontSize(int size) { _fontSize = size; }
    int getLine() const { return _line; }
    void setLine(int line) { _line = line; }
    int getAlign() const { return _align; }
    void setAlign(int align) { _align = align; }

    // The label's content width, truncated; 0 without a label.
    int getWidth() const;
    int getHeight() const { return _fontSize; }

private:
    std::string _str;
    engine::Color3B _color{0, 0, 0};
    StringLabel* _label = nullptr;  // not retained
    int _fontSize = 0;
    int _line = 0;
    int _align = 0;
};
