/*
 * Draws a snapshot of the stored log into a window when the scene opens, and pops the scene when a
 * touch ends. The lines are copied once, so those logged afterwards appear only on the next
 * opening. Labels are stacked downwards, and the y where they end decides between plain text and a
 * clipped, scrolling area with a bar.
 */
#include "devtools/LogUtilsDrawScene.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/LogSaveData.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/ScrollBar.h"
#include "ui/StringLabelList.h"
#include "ui/WindowUtils.h"

using engine::Rect;

void LogUtilsDrawScene::initialize() {
    const float w = WindowUtils::drawWindow(this, WINDOW_LAYER, WINDOW_Y, WINDOW_HEIGHT);
    const float x0 = (static_cast<float>(CommonUtils::getGameCanvasWidth()) - w) / 2;
    // Cut to a whole number: a canvas of 640 and a window of 601 give x0 = 19.5 and a column of
    // 49.
    _column = static_cast<float>(static_cast<int>(x0 + 30));
    float y = TEXT_TOP;
    _lineCount = 0;
    for (const auto& line : LogSaveData::shared()->getList()) {
        StringLabelList* label = GraphicUtils::drawString(TEXT_LAYER, line, _column, y, w - 70, 100, COLOR_WHITE, 1,
                                                          FONT_SIZE, 0, true, false, 10);
        // Advances by the label's own height, not a fixed step, so a taller label does not run
        // into the next. A line without a label takes no space but is still counted.
        if (label) y += static_cast<float>(label->getStringHeight());
        ++_lineCount;
    }
    _textEnd = y;
    GameLayer* text = LayerManager::getInstance()->get(TEXT_LAYER);
    if (!text) return;
    // Text that fits returns here without a bar, so getScrollBar gives null for it.
    if (y <= VISIBLE_HEIGHT) {
        text->clearClip();
        return;
    }
    _bar = ScrollBar::create(text, LayerManager::getInstance()->get(BAR_LAYER), _column + w - 55, 225, 15,
                             VISIBLE_HEIGHT, y - VISIBLE_HEIGHT, true);
    text->setScrollArea(Rect(_column, TEXT_TOP, w - 60, VISIBLE_HEIGHT));
    text->setClip(static_cast<int>(_column), static_cast<int>(TEXT_TOP), static_cast<int>(w - 60),
                  static_cast<int>(VISIBLE_HEIGHT));
}

void LogUtilsDrawScene::onSceneInvisible() {
    clearLayer(WINDOW_LAYER, BAR_LAYER);
    // The scene does not own the bar, so the pointer is dropped together with the layers that were
    // just cleared.
    _bar = nullptr;
    GameScene::onTouchCancelled(nullptr, nullptr);
}

bool LogUtilsDrawScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    return true;
}

void LogUtilsDrawScene::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchMoved(touch, event);
}

void LogUtilsDrawScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    popScene();
}
