#include "common/CommonUtils.h"

#include "core/Director.h"
#include "core/Node.h"
#include "core/Touch.h"

namespace {

float windowHeight() { return engine::Director::getInstance()->getWinSize().height; }

float layerHeight(engine::Node* layer) {
    if (layer) {
        float h = layer->getContentSize().height;
        if (h != 0.0f) return h;
    }
    return windowHeight();
}

}  // namespace

int CommonUtils::getScreenWidth() { return static_cast<int>(engine::Director::getInstance()->getWinSize().width); }

int CommonUtils::getScreenHeight() { return static_cast<int>(engine::Director::getInstance()->getWinSize().height); }

int CommonUtils::getScreenStartX() { return (kGameCanvasWidth - getScreenWidth()) / 2; }

int CommonUtils::getScreenStartY() { return (getGameCanvasHeight() - getScreenHeight()) / 2; }


// The flip is its own inverse, so both directions share one rule.
engine::Vec2 CommonUtils::convertPosition(engine::Node* layer, float x, float y) {
    return engine::Vec2(x, layerHeight(layer) - y);
}

engine::Vec2 CommonUtils::convertPosition(const engine::Vec2& point) { return convertPosition(nullptr, point.x, point.y); }

engine::Vec2 CommonUtils::convertPosition(float x, float y) { return convertPosition(nullptr, x, y); }

engine::Vec2 CommonUtils::convertUIPosition(engine::Node* layer, float x, float y) {
    return convertPosition(layer, x, y);
}

engine::Vec2 CommonUtils::convertUIPosition(const engine::Vec2& point) {
    return convertUIPosition(nullptr, point.x, point.y);
}

engine::Vec2 CommonUtils::convertUIPosition(float x, float y) { return convertUIPosition(nullptr, x, y); }

bool CommonUtils::containsPoint(const engine::Rect& rect, const engine::Vec2& point) {
    auto* director = engine::Director::getInstance();
    engine::Vec2 corner = director->convertToGL(rect.origin);
    engine::Vec2 p = director->convertToGL(point);
    engine::Rect glRect(corner.x, corner.y - rect.size.height, rect.size.width, rect.size.height);
    return glRect.containsPoint(p);
}

bool CommonUtils::isTouchTag(engine::Touch* touch, engine::Node* layer, engine::Node* node) {
    if (!touch || !node) return false;
    engine::Vec2 p = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
    engine::Rect box = node->getBoundingBox();
    if (layer) {
        box.origin.x += layer->getPosition().x;
        box.origin.y += layer->getPosition().y;
    }
    return box.containsPoint(p);
}

bool CommonUtils::isTouchTag(engine::Touch* touch, engine::Node* layer, int tag) {
    if (!layer) return false;
    return isTouchTag(touch, layer, layer->getChildByTag(tag));
}

