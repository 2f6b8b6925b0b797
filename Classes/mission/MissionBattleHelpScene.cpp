/*
 * Shows the help buttons and pushes a chart scene for the one tapped. The buttons are placed in
 * initialize from a single layout frame, and each carries a callback into openChart, so no touch
 * method is overridden here. The chart gets its display item before it is pushed.
 */
#include "mission/MissionBattleHelpScene.h"

#include "mission/MissionBattleElemRelationScene.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kMaskLayer = 64;
constexpr int kMaskAlpha = 180;
constexpr int kFirstMenuLayer = 53;
constexpr int kLastMenuLayer = 55;
constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 45;

// The label of each button, by display item.
const char* const kLabels[MissionBattleHelpScene::BUTTON_COUNT] = {
    "btn_long_label_about_attribute_compatibility.png",
    "btn_long_label_about_abnormalstate.png",
};

}  // namespace

MissionBattleHelpScene::MissionBattleHelpScene() {
    setName("MissionBattleHelpScene");
    setMySceneID(SCENE_ID);
}

void MissionBattleHelpScene::initialize() {
    loadLayout(LAYOUT);
    const LayoutCache* frame = getCacheLayout("help_frame");
    if (!frame) return;
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        // Display items count from 1 and the arrays from 0: i = 0 opens item 1, i = 1 opens item
        // 2.
        const int item = i + 1;
        // The frame's height is also the step down: at y 200 with height 90 the buttons stand at
        // 200 and 290. The lambda copies item, so each button keeps its own number.
        _buttons[i] = SpriteButton::createWithSpriteFrameName(
            LAYER_BUTTONS, frame->rect.origin.x, frame->rect.origin.y + i * frame->rect.size.height, "btn_long1.png",
            kLabels[i], "btn_long2.png", kLabels[i], 0, [this, item] { openChart(item); });
    }
}

SpriteButton* MissionBattleHelpScene::getButton(int item) const {
    // Item 2 reads slot 1; 0 or 3 gives null instead of reading outside the array.
    return item >= 1 && item <= BUTTON_COUNT ? _buttons[item - 1].get() : nullptr;
}

void MissionBattleHelpScene::initSubHeader() {
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("MISSION_BATTLE_HELP_TOP"), true, false, false);
}

void MissionBattleHelpScene::openChart(int item) {
    if (_closed) return;
    playOkSe();
    auto* chart = new MissionBattleElemRelationScene();
    chart->setDisplayItem(item);
    pushScene(chart, false);
}

void MissionBattleHelpScene::onSceneVisible() {
    GameScene::onSceneVisible();
    LayerManager::getInstance()->pauseNodeActionList();
    removeMask();
    setMask(kMaskLayer, kMaskAlpha);
    setLayerVisible(kFirstMenuLayer, kLastMenuLayer, false);
    setLayerVisible(LAYER_BUTTONS, true);
}

void MissionBattleHelpScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    clearLayer(LAYER_BUTTONS);
}

bool MissionBattleHelpScene::touchBackPressed() {
    if (_closed) return true;
    playCancelSe();
    // Set before the pop: a second press then returns early, with no sound and no second pop.
    _closed = true;
    popScene();
    return true;
}
