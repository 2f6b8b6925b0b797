#include "quest/UIPartsUnitIcon.h"

#include "base/CreateHelpers.h"
#include "master/UnitMst.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"

using namespace engine;

UIPartsUnitIcon* UIPartsUnitIcon::CreateByUnitMst(GameScene* scene, const UnitMst* unit, int size, bool) {
    if (!unit) return nullptr;
    auto* icon = new UIPartsUnitIcon();
    if (!autoreleasedIf(icon, icon->init())) return nullptr;
    icon->setAnchorPoint(Vec2(0, 1));
    icon->setPositionUI(0, 0);
    icon->_scene = scene;
    icon->_unitId = unit->getUnitID();
    icon->_size = size;
    return icon;
}

void UIPartsUnitIcon::BuildUI() {
    if (_thumbnail) return;
    _thumbnail = GraphicUtils::getUnitThumbnail(_unitId, _size);
    if (!_thumbnail) _thumbnail = GameSprite::create();
    if (!_thumbnail) return;
    _thumbnail->setAnchorPoint(Vec2(0, 0));
    setContentSize(_thumbnail->getContentSize());
    addChild(_thumbnail);
}
