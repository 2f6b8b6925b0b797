/*
 * Passes a window's clip and scroll areas to a numbered layer, and creates, refits or hides its
 * bar by whether the content overflows.
 */
#include "ui/WindowScroll.h"

#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"

using engine::Rect;
using engine::Vec2;

void fitWindowScrollLayer(int scrollLayer, int barLayer, const Rect& clip, const Rect& scroll, const Rect& bar,
                          float overflow, bool barShown) {
    LayerManager* layers = LayerManager::getInstance();
    GameLayer* layer = layers->get(scrollLayer);
    if (!layer) return;
    layer->setClipArea(clip);
    // An overflow of exactly 0 counts as fitting.
    if (overflow > 0) {
        layer->setScrollArea(scroll);
        if (ScrollBar* current = layer->getScrollBar()) {
            layer->setScrollHeight(0, overflow);
            // The vertical position is taken from the bar's present value, so a refit while the
            // window moves or grows does not throw the reader back to the top.
            layer->setScrollPosition(Vec2(layer->getRealPosition().x, current->getNowValue()));
            current->setScrollbarPositionUI(bar.origin.x, bar.origin.y);
            current->setMaxValue(overflow);
            current->setBaseHeight(bar.size.height);
            current->update();
        } else {
            ScrollBar::create(layer, layers->get(barLayer), bar.origin.x, bar.origin.y, bar.size.width,
                              bar.size.height, overflow, true);
        }
        layer->setScrollBarVisible(barShown);
    } else {
        layer->setVerticalScroll(false);
        layer->resetScrollState();
        // Only the vertical position is reset; the sideways one is kept.
        layer->setScrollPosition(Vec2(layer->getRealPosition().x, 0));
        layer->setScrollBarVisible(false);
    }
}
