/*
 * Looks up the name and explanation of one material in the master lists and shows them in a window
 * sized to fit, with an OK button that pops the scene. setParam has to come before initialize,
 * which reads the kind, the id and the layer base and draws everything from them. While the pop-up
 * is visible the layers of the screens below are switched off, and onSceneInvisible switches the
 * same ones on again.
 */
#include "unit/EvoElemDetailScene.h"

#include <algorithm>

#include "master/ArmsMst.h"
#include "master/ItemMst.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/UserFontSetting.h"
#include "rules/GameUtils.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr float kThumbSize = 100;

template <class Item, class Explain>
EvoElemDetailScene::Texts itemTexts(const Item* item, const Explain* explain) {
    // A missing master row gives an empty string in its place, so a name still shows when its
    // explanation is absent, and the other way round.
    return {item ? item->getName() : "", explain ? explain->getCommentGettable() : ""};
}

// A label in the pop-up's font; the active font comes back after it.
StringLabelList* drawLabel(int layer, const std::string& text, float x, float y) {
    UserFontSetting::CSetting font(EvoElemDetailScene::FONT_NAME);
    StringLabelList* label = GraphicUtils::drawString(layer, text, x, y, EvoElemDetailScene::LABEL_WIDTH, 0, kWhite, 1,
                                                      EvoElemDetailScene::FONT_SIZE, 0, true, true, 10);
    return label;
}

}  // namespace

EvoElemDetailScene::Texts EvoElemDetailScene::textsOf(int kind, int id) {
    switch (kind) {
        case 10: {
            const UnitMst* unit = UnitMstList::shared()->getObject(id);
            const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(id);
            // Units take the fifth explain text, where the other kinds take the gettable comment.
            return {unit ? unit->getUnitName() : "", explain ? explain->getExplainText5() : ""};
        }
        case 11: {
            const ArmsMst* arms = ArmsMstList::shared()->getObject(id);
            const ArmsExplainMst* explain = ArmsExplainMstList::shared()->getObject(id);
            return {arms ? arms->getName() : "", explain ? explain->getCommentGettable() : ""};
        }
        case 20:
            return itemTexts(ItemMstList::shared()->getObject(id), ItemExplainMstList::shared()->getObject(id));
        case 22:
            return itemTexts(ElementItemMstList::shared()->getObject(id),
                             ElementItemExplainMstList::shared()->getObject(id));
        case 23:
            return itemTexts(ImportantItemMstList::shared()->getObject(id),
                             ImportantItemExplainMstList::shared()->getObject(id));
        default:
            return {};
    }
}

// Scenes autorelease themselves when built.
EvoElemDetailScene::EvoElemDetailScene() : GameScene(SUB_HEADER_LAYER) { setName("EvoElemDetailScene"); }

// Without this call the defaults stand: kind 0 has no texts, and the layer is 3 + 2 = 5.
void EvoElemDetailScene::setParam(int layerBase, int kind, int id) {
    _layerBase = layerBase;
    _kind = kind;
    _id = id;
}

void EvoElemDetailScene::initialize() {
    for (const char* group : {"unit", "weapon", "item"}) GameUtils::groupBindCpkAsync(group, false);
    GameUtils::groupBindWait();
    setMask("", layer(), 180);
    const Texts texts = textsOf(_kind, _id);
    // Measured first, then drawn in the window their heights make.
    float nameHeight = 0, textHeight = 0;
    // Pass 0 draws trial labels to learn their heights, removes them and draws the window; pass 1
    // draws the final labels after it. Heights 30 and 60 make a window of 30 + 60 + 156 = 246 with
    // its top at (1136 - 246) / 2 = 445, so the name goes to 469 and the text to 499.
    for (int pass = 0; pass < 2; ++pass) {
        StringLabelList* name = drawLabel(layer(), texts.name, 198, _top + 24);
        StringLabelList* text = drawLabel(layer(), texts.text, 198, _top + 24 + nameHeight);
        if (pass == 1) break;
        nameHeight = name ? static_cast<float>(name->getStringHeight()) : 0;
        textHeight = text ? static_cast<float>(text->getStringHeight()) : 0;
        for (StringLabelList* label : {name, text})
            if (label) LayerManager::getInstance()->removeChild(label);
        _height = windowHeight(nameHeight, textHeight);
        _top = windowTop(_height);
        GraphicUtils::drawSystemWindow(layer(), WINDOW_X, _top, WINDOW_WIDTH, _height, false);
    }
    if (_kind != 11) {
        // Follows the middle of the texts but never rises above the name's line, 24 below the
        // window's top. With a top of 445 and 90 of text, 445 - 26 + 45 = 464 is less than 469, so
        // 469 is used.
        const float y = std::max(_top + 24, _top - 26 + (nameHeight + textHeight) / 2);
        GraphicUtils::drawCommonThumbnail(this, layer(), 10, 74, y, kThumbSize, kThumbSize, -1, "evo_elem_thum",
                                          _kind, _id);
    }
    _ok = SpriteButton::createWithSpriteFrameName(layer(), 218, _top + _height - 108, "btn_middle1.png",
                                                  "btn_middle_label_ok.png", "btn_middle2.png",
                                                  "btn_middle_label_ok.png", [this] { touchOk(); });
}

void EvoElemDetailScene::touchOk() {
    // A second tap before the scene is gone must not pop another scene.
    if (_closed) return;
    _closed = true;
    playOkSe();
    popScene();
}

void EvoElemDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // With layer base 3 this covers layers 2 to 4, while the pop-up itself is on 5.
    setLayerActive(2, _layerBase + 1, false);
    setLayerActive(SUB_HEADER_LAYER, false);
    clearLayer(layer());
}

void EvoElemDetailScene::onSceneInvisible() {
    clearLayer(layer());
    // The range must match the one in onSceneVisible, or screens below would stay switched off.
    setLayerActive(2, _layerBase + 1, true);
    setLayerActive(SUB_HEADER_LAYER, true);
}
