// The CommonUtils forms that name a layer by id: the numbered layers are the
// toolkit's, so these sit with it.
#include "common/CommonUtils.h"

#include "ui/LayerManager.h"

namespace {

engine::Node* layerWithId(int layerId) { return LayerManager::getInstance()->get(layerId); }

}  // namespace

engine::Vec2 CommonUtils::convertPosition(int layerId, float x, float y) {
    return convertPosition(layerWithId(layerId), x, y);
}

engine::Vec2 CommonUtils::convertUIPosition(int layerId, float x, float y) {
    return convertUIPosition(layerWithId(layerId), x, y);
}

bool CommonUtils::isTouchTag(engine::Touch* touch, int layerId, engine::Node* node) {
    return isTouchTag(touch, layerWithId(layerId), node);
}

bool CommonUtils::isTouchTag(engine::Touch* touch, int layerId, int tag) {
    return isTouchTag(touch, layerWithId(layerId), tag);
}
