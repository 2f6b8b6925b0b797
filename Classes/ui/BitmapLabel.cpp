#include "ui/BitmapLabel.h"

#include "core/Director.h"

using namespace engine;

BitmapLabel* BitmapLabel::init(const std::string& text, const std::string& fontFile) {
    auto* label = new BitmapLabel();
    if (!label->Label::init() || !label->setBMFontFilePath(fontFile, Vec2(0, 0), 0)) {
        label->release();
        return nullptr;
    }
    label->setMaxLineWidth(0);
    label->setString(text);
    label->autorelease();
    return label;
}

void BitmapLabel::setUIPosition(float x, float y) {
    setPosition(Director::getInstance()->convertToGL(Vec2(x, y)));
}
