/*
 * Builds a paging arrow from an image and an invisible touch sprite, both children of the part.
 * create checks the type and stores it with the touch size; BuildUI then reads them to pick the
 * frame, the sway and the touch area. The tap callback is looked up at the time of the tap, so it
 * may be set after BuildUI.
 */
#include "quest/UIPartsListScrollArrow.h"

#include "core/Actions.h"
#include "ui/TouchComponent.h"

using namespace engine;

UIPartsListScrollArrow* UIPartsListScrollArrow::create(UICacheOwner* scene, int arrowType, const Size& touchSize) {
    if (arrowType < 0 || arrowType >= TYPE_COUNT) return nullptr;
    return createPart(scene, [&](UIPartsListScrollArrow* part) {
        part->_type = arrowType;
        part->_touchSize = touchSize;
    });
}

Vec2 UIPartsListScrollArrow::getDirection() const { return isLeft() ? Vec2(-1, 0) : Vec2(1, 0); }

void UIPartsListScrollArrow::BuildUI() {
    GameSprite* arrow = GameSprite::createWithSpriteFrameName(isLeft() ? "arrow_l.png" : "arrow_r.png");
    if (!arrow) return;
    arrow->setAnchorPoint(Vec2(0, 0));
    addChild(arrow, 0);
    _arrow = arrow;
    const Size own = arrow->getContentSize();
    setContentSize(own);
    if (isSwaying()) {
        // Both arrows sway inward, left by +10 and right by -10. Moving out, resting and moving
        // back take 0.3 s each, and the equal opposite moves keep the arrow from drifting.
        const Vec2 sway((_type == 1 ? SWAY_DISTANCE : -SWAY_DISTANCE), 0);
        arrow->runAction(RepeatForever::create(Sequence::create(MoveBy::create(SWAY_TIME, sway),
                                                                DelayTime::create(SWAY_TIME),
                                                                MoveBy::create(SWAY_TIME, -sway))));
    }
    const Size touch = (_touchSize.width == 0 || _touchSize.height == 0) ? own : _touchSize;
    GameSprite* area = GameSprite::create();
    if (!area) return;
    area->setAnchorPoint(Vec2(0, 0));
    area->setContentSize(touch);
    area->setOpacity(0);  // only touched, never seen: drawn it is a white block over the list's edge
    // Both sprites are anchored bottom-left, so half the size difference centres the area: touch
    // 100 x 60 over an arrow of 40 x 60 gives (-30, 0).
    area->setPosition(Vec2(-(touch.width - own.width) / 2, -(touch.height - own.height) / 2));
    addChild(area, 1);
    area->addComponent([this] { onTapTouchArea(); });
    _touchArea = area;
}
