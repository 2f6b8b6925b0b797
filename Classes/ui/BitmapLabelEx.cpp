#include "ui/BitmapLabelEx.h"

#include "label/Label.h"
#include "scene/CommonUtils.h"
#include "scene/LayerManager.h"

engine::Label* BitmapLabelEx::createV3(int layerId, int z, const std::string& text, const std::string& fntFile,
                                       const std::string&, float scale, const engine::Vec2& anchor, float x,
                                       float y) {
    engine::Label* label = engine::Label::createWithBMFont(fntFile, text);
    if (!label) {
        label = engine::Label::create();
        label->setString(text);
    }
    label->setScale(scale);
    label->setAnchorPoint(anchor);
    label->setPosition(CommonUtils::convertPosition(layerId, x, y));
    LayerManager::getInstance()->addChild(layerId, z, label);
    return label;
}
