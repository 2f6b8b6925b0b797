/*
 * Keeps a text with its colour and layout values, and a label built from it that supplies the
 * width.
 */
#include "ui/ColorString.h"

#include "ui/StringLabel.h"

ColorString::ColorString() { autorelease(); }

ColorString::ColorString(const std::string& text, const engine::Color3B& colour, int fontSize, int line, int align)
    : _str(text), _color(colour), _fontSize(fontSize), _line(line), _align(align) {
    _label = StringLabel::init(text, colour, 1, fontSize);
    autorelease();
}

// Fractions are dropped.
int ColorString::getWidth() const { return _label ? static_cast<int>(_label->getContentSize().width) : 0; }
