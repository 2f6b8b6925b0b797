/*
 * Lays out and shows the full-box dialog from a fixed table of button labels and target scene ids.
 * initialize() builds the texts first, since plan() needs the height of the message to size the
 * window and place the buttons. The finished plan is then drawn, and press() leads from a button
 * to its scene. Kind picks both the table row and the word in the text keys, so those two arrays
 * and the enum must keep the same order.
 */
#include "scene/PossessionLimitOverScene.h"

#include "base/Log.h"
#include "constants/ColorPalette.h"
#include "common/ParamList.h"
#include "ui/LayerManager.h"
#include "scene/SceneUtils.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/GraphicUtils.h"
#include "ui/SystemWindow.h"

namespace {

// A null centre means the hero set has only the left and right buttons.
struct Targets {
    const char* left;
    int leftScene;
    const char* right;
    int rightScene;
    const char* centre;  // hero set
    int centreScene;
    const char* heroine;  // the heroine set's one button
    int heroineScene;
};

// By kind: the extension shop, the sell list, the town dedication.
const Targets kTargets[] = {
    {"btn_large_label_extension.png", 3300, "btn_large_label_unit.png", 2200, "btn_large_label_delivery.png", 30111,
     "btn_large_label_unit.png", 2200},
    {"btn_large_label_extension.png", 3310, "btn_large_label_item.png", 8300, nullptr, 0, "btn_large_label_item.png",
     8300},
    {"btn_large_label_extension.png", 3340, "btn_large_label_sphere.png", 8620, "btn_large_label_delivery.png",
     30112, "btn_large_label_sphere.png", 8620},
    {"btn_large_label_extension.png", 3330, "btn_large_label_weapon.png", 21340, nullptr, 0,
     "btn_large_label_weapon.png", 21340},
};
const char* const kBoxWords[] = {"UNIT", "ITEM", "SPHERE", "WEAPON"};

// Keeps the array lookups in range: an unknown kind such as -1 or 7 is treated as UNIT.
int kindIndex(int kind) { return kind >= 0 && kind <= 3 ? kind : 0; }

// The label joins the layer without a position; initialize() places it once the window is known.
StringLabelList* makeText(const std::string& text, int align, int fontSize) {
    StringLabelList* label = StringLabelList::create();
    label->setLayerID(LayerManager::LAYER_SYSTEM_DIALOG);
    label->setFontName(PossessionLimitOverScene::FONT);
    label->setBaseColor(COLOR_WHITE);
    label->setBaseAlign(align);
    label->setBaseFontSize(fontSize);
    label->setWidth(static_cast<float>(ModalDialogBaseScene::TEXT_WIDTH));
    label->setHeight(0);
    label->setLineSpace(0);
    label->setAutoKaigyouFlg(true);
    label->setShadowFlg(true);
    label->changeString(text);
    label->setZOrder(8);
    LayerManager::getInstance()->addChild(LayerManager::LAYER_SYSTEM_DIALOG, 2, label);
    return label;
}

}  // namespace

// Kind 2 without heroine and part "TITLE" gives "POSSESSION_LIMIT_OVER_SPHERE_HERO_TITLE".
std::string PossessionLimitOverScene::textKey(const Param& param, const std::string& part) {
    return std::string("POSSESSION_LIMIT_OVER_") + kBoxWords[kindIndex(param.kind)] + "_" +
           (param.heroine ? "HEROINE" : "HERO") + "_" + part;
}

PossessionLimitOverScene::Plan PossessionLimitOverScene::plan(const Param& param, int screenWidth,
                                                              float messageHeight) {
    const int kind = kindIndex(param.kind);
    const Targets& t = kTargets[kind];
    Plan p;
    // Must agree with the kinds that have a centre label in kTargets. With one row, rowY equals
    // centreY, and a centre button would land on top of the other two.
    p.rows = (!param.heroine && (kind == UNIT || kind == SPHERE)) ? 2 : 1;
    // A hero UNIT message 100 high gives 100 + 94 + 288 = 482; a hero ITEM one gives 350.
    p.height = messageHeight + 94 + (p.rows == 2 ? 288 : 156);
    p.x = static_cast<float>((screenWidth - WINDOW_WIDTH) / 2);
    // The window stays centred on y 630 whatever its height, so a height of 482 starts at 389.
    p.y = 630 - p.height / 2;
    const float half = screenWidth / 2.0f;
    // For that 482 window the left and right buttons sit at 389 + 482 - 216 = 655 and the centre
    // one at 763.
    const float rowY = p.y + p.height - p.rows * 108;
    const float centreY = p.y + p.height - 108;
    if (param.heroine) {
        p.buttons.push_back({half - 102, centreY, t.heroine, t.heroineScene});
        return p;
    }
    p.buttons.push_back({half - 214, rowY, t.left, t.leftScene});
    p.buttons.push_back({half + 20, rowY, t.right, t.rightScene});
    if (t.centre) p.buttons.push_back({half - 102, centreY, t.centre, t.centreScene});
    return p;
}

PossessionLimitOverScene::PossessionLimitOverScene(const Param& param) : _param(param) {
    setName("PossessionLimitOverScene");
}

void PossessionLimitOverScene::initialize() {
    setMask(MASK_NAME, LayerManager::LAYER_SYSTEM_DIALOG, 180);
    // The counts are stored before any text is fetched, so they are in place when getText() and
    // changeString() run.
    ParamList::shared()->setValue("current", _param.current);
    ParamList::shared()->setValue("max", _param.maximum);
    StringLabelList* title = makeText(getText(textKey(_param, "TITLE")), 5, 36);
    _message = makeText(getText(textKey(_param, "MESSAGE")), 2, 26);
    _plan = plan(_param, getScreenWidth(), static_cast<float>(_message->getStringHeight()));
    GraphicUtils::drawSystemWindow(LayerManager::LAYER_SYSTEM_DIALOG, _plan.x, _plan.y, _plan.width, _plan.height,
                                   false);
    // Title and message could not be placed earlier, because the window's corner depends on the
    // message height. A title 36 high in a window at y 389 puts the message at 389 + 64 + 36 =
    // 489.
    title->setPosition(_plan.x + 24, _plan.y + 38);
    _message->setPosition(_plan.x + 24, _plan.y + 64 + static_cast<float>(title->getStringHeight()));
    for (const Button& button : _plan.buttons) {
        // The handler keeps its own copy of the button, so it does not depend on the loop variable
        // or on _plan.
        SpriteButton::createWithSpriteFrameName(LayerManager::LAYER_SYSTEM_DIALOG, button.x, button.y, button.label,
                                                button.label, [this, button] { press(button); });
    }
}

void PossessionLimitOverScene::press(const Button& button) {
    playOkSe();
    GameScene* target = SceneUtils::getGameScene(button.targetSceneId);
    // An id the factory cannot build leaves the dialog up, and its buttons can be pressed again.
    if (!target) {
        ENGINE_LOGW("PossessionLimitOverScene", "no scene for id %d: the dialog stays", button.targetSceneId);
        return;
    }
    target->setBackSceneID(_param.backSceneId);
    changeStepScene(target);
}

void PossessionLimitOverScene::onSceneInvisible() {
    ModalDialogBaseScene::onSceneInvisible();
    LayerManager::getInstance()->clear(LayerManager::LAYER_SYSTEM_DIALOG, true);
    // The label belonged to the layer just cleared, so the bare pointer is dropped to keep
    // getMessageLabel() from returning a dead object.
    _message = nullptr;
}
