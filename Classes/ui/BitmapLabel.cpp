/*
 * Builds a label over a bitmap font, setting the text only once the font file is accepted, and
 * places it by converting a window point to the engine's bottom-left origin.
 */
#include "ui/BitmapLabel.h"

#include "base/CreateHelpers.h"
#include "core/Director.h"

using namespace engine;

BitmapLabel* BitmapLabel::init(const std::string& text, const std::string& fontFile) {
    auto* label = new BitmapLabel();
    const bool ok = label->Label::init() && label->setBMFontFilePath(fontFile, Vec2(0, 0), 0);
    if (ok) {
        label->setMaxLineWidth(0);
        label->setString(text);
    }
    return autoreleasedIf(label, ok);
}

void BitmapLabel::setUIPosition(float x, float y) {
    setPosition(Director::getInstance()->convertToGL(Vec2(x, y)));
}
