/*
 * Puts a box, a tick and an invisible touch fill on a numbered layer and toggles the tick on
 * touch. The sprites are children of the layer, not of this node, which only holds references to
 * them. There is no separate flag: the tick's visibility is the state.
 */
#include "ui/CheckBoxEx.h"

#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

using namespace engine;

RefPtr<CheckBoxEx> CheckBoxEx::create(int layer, int x, int y, const Rect& rect, int tag,
                                      const std::string& boxFrameName, const std::string& checkFrameName) {
    RefPtr<CheckBoxEx> box = adoptRef(new CheckBoxEx());
    // The base init is named in full to set it apart from the longer overload called next.
    box->Node::init();
    box->init(layer, x, y, rect, tag, boxFrameName, checkFrameName);
    return box;
}

void CheckBoxEx::init(int layer, int x, int y, const Rect& rect, int tag, const std::string& boxFrameName,
                      const std::string& checkFrameName) {
    _layerId = layer;
    _tag = tag;
    LayerManager* layers = LayerManager::getInstance();

    _box = GameSprite::createWithSpriteFrameName(boxFrameName);
    _box->setAnchorPoint(Vec2(0, 1));
    _box->setPositionUI(static_cast<float>(x), static_cast<float>(y));
    layers->addChild(layer, 1, _box.get());

    const Size& boxSize = _box->getContentSize();
    _check = GameSprite::createWithSpriteFrameName(checkFrameName);
    _check->setAnchorPoint(Vec2(0.5f, 0.5f));
    // UI space runs downwards, so half the height is added. Both values are cut to whole units: x
    // 10 with a width of 45 gives 32.
    _check->setPositionUI(static_cast<float>(static_cast<int>(x + boxSize.width / 2)),
                          static_cast<float>(static_cast<int>(y + boxSize.height / 2)));
    _check->setVisible(false);
    layers->addChild(layer, 2, _check.get());

    Rect area = rect;
    // One zero side is enough to replace the whole rectangle, its origin included.
    if (area.size.width == 0 || area.size.height == 0) {
        area = Rect(static_cast<float>(x), static_cast<float>(y), boxSize.width, boxSize.height);
    }
    _touchArea = GraphicUtils::fillRect(layer, area.origin.x, area.origin.y, area.size.width, area.size.height,
                                        Color3B(255, 255, 255), 0, 0);
    // touchBox looks for this tag on the layer, so it should be unique there.
    if (_touchArea) _touchArea->setTag(tag);
}

void CheckBoxEx::setActive(bool active) {
    if (_check) _check->setVisible(active);
}

bool CheckBoxEx::getActive() const { return _check && _check->isVisible(); }

bool CheckBoxEx::touchBox(Touch* touch) {
    // A touch elsewhere leaves the tick unchanged.
    if (!CommonUtils::isTouchTag(touch, _layerId, _tag)) return false;
    setActive(!getActive());
    return true;
}
