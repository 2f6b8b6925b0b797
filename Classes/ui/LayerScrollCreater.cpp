/*
 * Fits clip, scroll area and scroll bar to a layer from UI rectangles and a content height. The
 * decorated variants first put their edge sprites on the bar layer, then hand over to
 * CreateScroll, which alone decides whether the content is tall enough to scroll, so the
 * decorations stay even when nothing does. CSetVScrollLayer works apart from them: it finds its
 * layers by id and sets clip and scroll area whatever the content height.
 */
#include "ui/LayerScrollCreater.h"

#include "common/CommonUtils.h"
#include "lib/cri/FileManager.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCheck.h"
#include "ui/GraphicUtils.h"
#include "ui/ScrollBar.h"

using namespace engine;

namespace {

// A centre-anchored sprite on the layer at UI (x, y).
void addCentred(GameLayer* layer, GameSprite* sprite, float x, float y) {
    if (!layer || !sprite) return;
    LayerManager::getInstance()->addSprite(layer->getLayerId(), sprite, x, y, 0);
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
}

float centreX() { return CommonUtils::getGameCanvasWidth() * 0.5f; }

}  // namespace

void LayerScrollCreater::CreateScroll(GameLayer* layer, GameLayer* barLayer, const Rect& scrollRect,
                                      const Rect& barRect, const Rect& clipRect, int contentHeight) {
    if (!layer || !barLayer) return;
    const float h = static_cast<float>(contentHeight);
    // The two height tests are independent: content 500 with a clip of 600 and a bar of 400 clears
    // the clip here, yet goes on to set a new one below.
    if (clipRect.size.height >= h) layer->clearClip();
    if (barRect.size.height >= h) return;
    // The bar's range is what the scroll rectangle can't show: content 900 in a height of 600
    // leaves 300.
    ScrollBar::create(layer, barLayer, barRect.origin.x, barRect.origin.y, barRect.size.width, barRect.size.height,
                      h - scrollRect.size.height, true);
    // Only y and height come from clipRect; sideways the clip spans the whole screen.
    layer->setClipArea(Rect(static_cast<float>(CommonUtils::getScreenStartX()), clipRect.origin.y,
                            static_cast<float>(CommonUtils::getScreenWidth()), clipRect.size.height));
    layer->setScrollArea(scrollRect);
}

void LayerScrollCreater::CreateLayerScroll(GameLayer* layer, GameLayer* barLayer, const Rect& scrollRect,
                                           const Rect& barRect, const Rect& clipRect, int contentHeight,
                                           const Type& type) {
    if (!layer || !barLayer) return;
    // The shadows lie over the list's edges, where its rows scroll under them.
    auto shadow = [](const char* frame) {
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        // Without this mark the layout check could report rows that partly overlap a shadow as
        // text over a picture.
        if (sprite) sprite->addLayoutMarks(layout_marks::ON_PURPOSE);
        return sprite;
    };
    if (type.kind != Type::NO_SHADOW) addCentred(barLayer, shadow(SHADOW_TOP_FRAME), centreX(), clipRect.origin.y);
    if (type.kind == Type::TOP_AND_BOTTOM_SHADOW) {
        addCentred(barLayer, shadow(SHADOW_BOTTOM_FRAME), centreX(), clipRect.origin.y + clipRect.size.height);
    }
    CreateScroll(layer, barLayer, scrollRect, barRect, clipRect, contentHeight);
}

void LayerScrollCreater::CreateDialogLayerScroll(GameLayer* layer, GameLayer* barLayer, const Rect& scrollRect,
                                                 const Rect& barRect, const Rect& clipRect, int contentHeight) {
    if (!layer || !barLayer) return;
    for (float y : {clipRect.origin.y, clipRect.origin.y + clipRect.size.height}) {
        GameSprite* line = FileManager::shared()->createSpriteFromCpk(DIALOG_LINE_IMAGE);
        if (!line) continue;
        // The line's width follows the scroll rectangle, while its y comes from the clip
        // rectangle.
        line->setScaleWithWidth(scrollRect.size.width);
        addCentred(barLayer, line, centreX(), y);
    }
    CreateScroll(layer, barLayer, scrollRect, barRect, clipRect, contentHeight);
}

// ---------------------------------------------------------------- CSetVScrollLayer

CSetVScrollLayer::CSetVScrollLayer() { contentHeight = area.size.height * 1.5f; }

void CSetVScrollLayer::setup() {
    // Short content is raised to the area's height, so the fill covers the area and the bar test
    // below fails: 200 in an area of 300 becomes 300, a range of 0.
    if (contentHeight < area.size.height) contentHeight = area.size.height;
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* layer = layers->get(layerId);
    if (!layer) return;
    if (drawBackground) {
        // As tall as the content, not the area: 450 against 300 by default, which leaves the bar a
        // range of 150.
        GameSprite* fill = GraphicUtils::getFillSprite(area.origin.x, area.origin.y, area.size.width, contentHeight,
                                                       backgroundColour, backgroundAlpha);
        layers->addSprite(layerId, fill, area.origin.x, area.origin.y, 0);
    }
    layer->setClipArea(area);
    layer->setScrollArea(area);
    if (contentHeight > area.size.height) {
        ScrollBar::create(layer, layers->get(scrollBarLayerId), area.origin.x + area.size.width, area.origin.y, 0,
                          area.size.height, contentHeight - area.size.height, true);
    }
}
