/*
 * Finds which page of a carousel is on screen and shows it as a row of marks. A caller gets the
 * index from activePage and the row from markStrip, then hands both to updateMarks, which finds
 * its sprites again through the owner's cache.
 */
#include "ui/CarouselPages.h"

#include <string>

#include "common/CommonUtils.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/ScrlObjectList.h"
#include "ui/UICacheOwner.h"

using namespace engine;

namespace carousel_pages {

int activePage(const ScrlObjectList* list) {
    if (!list) return 0;
    const int w = CommonUtils::getScreenWidth();
    // The margin on each side of the screen. With a canvas of 1136 and a screen of 960 it is 88,
    // so the band covers 88 to 1047.
    const int m = (CommonUtils::getGameCanvasWidth() - w) / 2;
    for (int i = 0; i < list->getCount(); ++i) {
        const int x = static_cast<int>(list->getObject(i)->getDispPosX());
        if (x >= m && x < m + w) return i;
    }
    return 0;
}

Rect markStrip(int count, float centreX, float top) {
    const float n = static_cast<float>(count);
    // Three pages centred on 320 give a strip from 245, 150 wide.
    return Rect(centreX - n * MARK_CELL / 2, top, n * MARK_CELL, MARK_CELL);
}

void updateMarks(UICacheOwner* owner, int layer, const Rect& strip, int count, int active) {
    if (!owner || count < 2) return;
    const float cell = strip.size.width / count;
    const auto markX = [&](GameSprite* mark, int i) {
        // Centres the mark in its cell: strip at 245, cell 50, mark 20 wide, index 1 gives 245 +
        // 25 - 10 + 50 = 310.
        return strip.origin.x + cell / 2 - mark->getContentSize().width / 2 + cell * i;
    };
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* on = owner->getCacheSprite(MARK_GROUP, ACTIVE_MARK);
    if (!on) {
        on = GameSprite::createWithSpriteFrameName("positionmark_on.png");
        if (!on) return;
        on->setAnchorPoint(Vec2(0, 1));
        // The x of 0 is provisional; the move below sets it.
        layers->addSprite(layer, on, 0, strip.origin.y, 2);
        owner->setCacheSprite(MARK_GROUP, ACTIVE_MARK, on);
    }
    on->setPositionUI(markX(on, active), strip.origin.y);
    for (int i = 0; i < count; ++i) {
        const std::string name = OTHER_MARK + std::to_string(i);
        GameSprite* off = owner->getCacheSprite(MARK_GROUP, name);
        if (!off) {
            off = GameSprite::createWithSpriteFrameName("positionmark_off.png");
            // One missing picture does not stop the other marks, and it is tried again on the next
            // call.
            if (!off) continue;
            off->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(layer, off, markX(off, i), strip.origin.y, 1);
            owner->setCacheSprite(MARK_GROUP, name, off);
        }
        off->setVisible(i != active);
    }
}

}  // namespace carousel_pages
