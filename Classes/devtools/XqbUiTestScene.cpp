/*
 * Drives one battle gauge from four tagged red boxes, so its drawing can be watched at values well
 * outside its normal range. Touch began picks a step, updateEvent adds that step on each call
 * while it is not zero, and touch ended clears it and then handles the reset and back boxes. A
 * change of the value is followed by redraw for the gauge and updateString for the text, which
 * keeps the two in step.
 */
#include "devtools/XqbUiTestScene.h"

#include <string>

#include "battle/view/XqbGauge.h"
#include "constants/ColorPalette.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/StringLabelList.h"

namespace {

constexpr float kBox = 100;
constexpr char kGroup[] = "label";
constexpr char kName[] = "name";

struct Button {
    float x, y;
    int tag;
    const char* label;
};
const Button kButtons[] = {
    {10, 100, XqbUiTestScene::TAG_RESET, "リセット"},
    {10, 300, XqbUiTestScene::TAG_ADD, "加算"},
    {10, 500, XqbUiTestScene::TAG_SUB, "減算"},
    {500, 800, XqbUiTestScene::TAG_BACK, "戻る"},
};

}  // namespace

std::string XqbUiTestScene::valueText(float value) {
    // The product is cut, not rounded: 1.239 gives "123%" and -0.5 gives "-50%".
    return std::to_string(static_cast<long long>(value * 100)) + "%";
}

void XqbUiTestScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, true);
    showFooter(-1, true);
}

void XqbUiTestScene::onInitialize() {
    clearWorkLayer();
    _gauge = XqbGauge::create(320, 0, WORK_LAYER, 0, 0, 1.0f, "");
    for (const Button& b : kButtons) {
        GameSprite* box = GraphicUtils::fillRect(WORK_LAYER, b.x, b.y, kBox, kBox, COLOR_RED, 0, 255);
        // The tag is what the touch handlers look for on this layer; the label drawn over the box
        // gets none.
        if (box) box->setTag(b.tag);
        GraphicUtils::drawString(WORK_LAYER, b.label, b.x, b.y, kBox, kBox, COLOR_WHITE, 5, 20, 0, true, true, 0);
    }
    if (_gauge) _gauge->setXqbValid(true);
    updateString();
}

// The label is made on the first call and cached, so later calls just swap its text.
void XqbUiTestScene::updateString() {
    StringLabelList* label = getCacheStringLabelList(kGroup, kName);
    if (!label) {
        label = GraphicUtils::drawString(WORK_LAYER, "", 550, 100, COLOR_WHITE, 1, 30, 0, true);
        if (!label) return;
        setCacheStringLabelList(kGroup, kName, label);
    }
    label->changeString(valueText(_value));
}

void XqbUiTestScene::redraw() {
    if (!_gauge) return;
    // The gauge counts in hundredths of the value: 2 is handed over as 200.
    _gauge->setValue(static_cast<int>(_value * 100));
    _gauge->updateSprite();
}

bool XqbUiTestScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    if (isTouchTag(touch, WORK_LAYER, TAG_ADD)) {
        _change = 1;
    } else if (isTouchTag(touch, WORK_LAYER, TAG_SUB)) {
        _change = -1;
    }
    return true;
}

void XqbUiTestScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Cleared wherever the finger lifts, so sliding off a box also ends the counting.
    _change = 0;
    if (isTouchTag(touch, WORK_LAYER, TAG_RESET)) {
        _value = 0;
        redraw();
        updateString();
    } else if (isTouchTag(touch, WORK_LAYER, TAG_BACK)) {
        changeScene(HOME_ID);
    }
}

void XqbUiTestScene::updateEvent() {
    if (_change == 0) return;
    _value += _change;
    redraw();
    updateString();
}
