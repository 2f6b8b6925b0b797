/*
 * Draws a menu of coloured rows and changes to the scene of the row touched. initialize tags each
 * row's rectangle with its number, onTouchBegan looks for the touched tag, and openRow maps that
 * number to a scene. The label list, the tags and the Row enum share one numbering, so they must
 * change together.
 */
#include "devtools/EditorTopScene.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/EditorEffectListScene.h"
#include "devtools/EditorUnitListScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"

const std::vector<std::string>& EditorTopScene::rowLabels() {
    static const std::vector<std::string> labels{"Effect", "EffectGroup", "Unit", "Monster", "XQB(改修中)", "BackHome"};
    return labels;
}

void EditorTopScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(-1, false);
    showFooter(-1, false);
}

void EditorTopScene::initialize() {
    // The layers belong to a shared manager, so what they still hold is removed before the rows
    // are drawn.
    LayerManager::getInstance()->removeAllChildren();
    const float width = static_cast<float>(CommonUtils::getScreenWidth());
    for (int i = 0; i < static_cast<int>(rowLabels().size()); ++i) {
        // The third row (i = 2) starts at 50 + 100 * 2 = 250, with its text at y 300.
        const float y = ROW_TOP + ROW_HEIGHT * static_cast<float>(i);
        const engine::Color3B colour = i % 2 == 0 ? engine::Color3B(50, 50, 50) : engine::Color3B(0, 0, 0);
        // Tags start at 1 to match EFFECT = 1; label 0 therefore opens EFFECT.
        if (GameSprite* row = GraphicUtils::fillRect(ROW_LAYER, 0, y, width, ROW_HEIGHT, colour, 0, 255))
            row->setTag(i + 1);
        GraphicUtils::drawString(ROW_LAYER, rowLabels()[static_cast<size_t>(i)], 16, y + ROW_HEIGHT / 2, COLOR_WHITE,
                                 4, 24, 0, true);
    }
}

bool EditorTopScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchBegan(touch, event);
    for (int row = EFFECT; row <= BACK_HOME; ++row) {
        if (!isTouchTag(touch, ROW_LAYER, row)) continue;
        openRow(row);
        break;
    }
    return true;
}

// Each known row is kept in _lastRow before the scene changes; an unknown number changes neither.
void EditorTopScene::openRow(int row) {
    switch (row) {
    case EFFECT:
        _lastRow = row;
        changeScene(new EditorEffectListScene());
        return;
    case EFFECT_GROUP:
        _lastRow = row;
        changeScene(new EditorEffectGroupListScene());
        return;
    case UNIT:
        _lastRow = row;
        changeScene(new EditorUnitListScene());
        return;
    case MONSTER:
        _lastRow = row;
        changeScene(new EditorMonsterListScene());
        return;
    case XQB:
        _lastRow = row;
        changeScene(new EditorXQBListScene());
        return;
    case BACK_HOME:
        _lastRow = row;
        changeScene(HOME_SCENE_ID);
        return;
    default:
        return;
    }
}
