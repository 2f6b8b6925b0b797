/*
 * Places invisible touch rectangles on numbered layers, so that one tag on one layer names one
 * rectangle.
 */
#include "ui/TouchObject.h"

#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"

using namespace engine;

TouchObject::TouchObject() { autorelease(); }

TouchObject* TouchObject::setTouchPoint(int layerId, float x, float y, float width, float height, int tag) {
    GameLayer* layer = LayerManager::getInstance()->get(layerId);
    if (!layer) return nullptr;
    auto* object = new TouchObject();
    if (!object->Node::init()) return nullptr;
    // Old holders of the tag go before the new object is added, or the lookup would find the new
    // one.
    object->init(x, y, width, height, tag);
    // Untagged children are not touch objects.
    while (Node* old = tag == Node::INVALID_TAG ? nullptr : layer->getChildByTag(tag)) layer->removeChild(old, true);
    LayerManager::getInstance()->addChild(layerId, object);
    return object;
}

bool TouchObject::init(float x, float y, float width, float height, int tag) {
    const Vec2 corner = CommonUtils::convertPosition(x, y);
    // Moves from the top edge to the bottom one: a converted y of 500 with height 40 gives 460.
    setPosition(corner.x, corner.y - height);
    _width = width;
    _height = height;
    setContentSize(Size(width, height));
    setTag(tag);
    return true;
}
