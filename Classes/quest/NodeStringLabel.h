#pragma once
#include <string>

#include "base/Types.h"
#include "ui/GameNodeBase.h"

// A block of tagged text laid out in a box, one label per line, its height
// the font size times the line count so blocks stack without gaps.
class NodeStringLabel : public GameNode {
public:
    static NodeStringLabel* create(const std::string& text, const engine::Size& size, const engine::Color3B& colour,
                                   int align, int fontSize);
    void UpdateString(const std::string& text);

    const std::string& getText() const { return _text; }
    int getLineCount() const { return _lines; }

private:
    NodeStringLabel() = default;

    std::string _text;
    engine::Size _box;
    engine::Color3B _colour;
    int _align = 0;
    int _fontSize = 0;
    int _lines = 0;
};
