/*
 * Shows a modal message whose window is sized from its own texts, and reports the OK answer to the
 * opener once. setParam must come before initialize, which draws the stored texts; the OK button,
 * the back action and the back key then all end in answerOk. The dialog_text helpers split the
 * work on a text in two, because a label has to exist and be measured before the frame that places
 * it can be worked out.
 */
#include "scene/NoticeScene.h"

#include "constants/ColorPalette.h"
#include "core/Director.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/GraphicUtils.h"
#include "ui/SystemWindow.h"
#include "ui/TagString.h"

using namespace engine;

namespace {

constexpr int kTextZ = 10;
constexpr float kLineSpacing = 8;

}  // namespace

StringLabel* dialog_text::make(int layer, const std::string& text, int fontSize, int align) {
    if (text.empty()) return nullptr;
    // The screens set the values their texts name before they open a dialog.
    StringLabel* label = StringLabel::init(layer, TagString::fillParams(text), 0, 0,
                                           static_cast<float>(ModalDialogBaseScene::TEXT_WIDTH), 0, COLOR_WHITE, align,
                                           NoticeScene::FONT, fontSize);
    // A null label is a normal result for callers: initialize counts its height as 0 and place
    // ignores it.
    if (!label) return nullptr;
    label->setLineSpacing(kLineSpacing);
    label->enableShadow();
    LayerManager::getInstance()->addChild(layer, kTextZ, label);
    return label;
}

void dialog_text::place(StringLabel* label, int layer, float left, float top) {
    if (!label) return;
    // The frame gives the text box's top-left; the label is placed by the
    // point its alignment code names, so that point is found in the box.
    const int code = label->getAlign() >= 1 && label->getAlign() <= 9 ? label->getAlign() : 1;
    const Size size = label->getContentSize();
    // Codes 1 to 9 run row by row over a 3 by 3 grid, and any other code counts as 1. For a label
    // of 100 by 40, code 5 gives column 1 and row 1, so the point is left + 50, top + 20; code 2
    // gives left + 50, top.
    const float x = left + static_cast<float>((code - 1) % 3) * size.width / 2;
    const float y = top + static_cast<float>((code - 1) / 3) * size.height / 2;
    label->setUIPosition(layer, x, y);
}

SystemWindow2* dialog_text::drawWindow(int layer, const ModalDialogBaseScene::Frame& frame, bool titled) {
    return GraphicUtils::drawSystemWindow(layer, frame.x, frame.y,
                                          static_cast<float>(ModalDialogBaseScene::WINDOW_WIDTH), frame.windowHeight,
                                          titled);
}

NoticeScene::NoticeScene() {
    setName("NoticeScene");
    setMySceneID(SCENE_ID);
}

void NoticeScene::setParam(GameScene* parent, int id, const std::string& message, const std::string& title) {
    _parent = parent;
    _dialogId = id;
    _message = message;
    _title = title;
}

void NoticeScene::initialize() {
    if (GameLayer* layer = getLayer(LayerManager::LAYER_SYSTEM_DIALOG)) layer->setPosition(Vec2(0, 0));
    if (_mask) setMask(MASK_NAME, LayerManager::LAYER_SYSTEM_DIALOG, 180);
    const int width = getScreenWidth();
    // Both texts are made first because layoutFrame needs their measured heights; only then are
    // the window drawn and the labels moved to their places. An empty title gives a null label,
    // which also selects the window without a title bar.
    StringLabel* title = dialog_text::make(LayerManager::LAYER_SYSTEM_DIALOG, _title, 36, 5);
    _messageLabel = dialog_text::make(LayerManager::LAYER_SYSTEM_DIALOG, _message, 26, 2);
    const float titleHeight = title ? title->getContentSize().height : 0;
    const float messageHeight = _messageLabel ? _messageLabel->getContentSize().height : 0;
    _frame = layoutFrame(width, messageHeight, title != nullptr, titleHeight, 0, 0, false);
    _window = dialog_text::drawWindow(LayerManager::LAYER_SYSTEM_DIALOG, _frame, title != nullptr);
    dialog_text::place(title, LayerManager::LAYER_SYSTEM_DIALOG, _frame.titleX, _frame.titleY);
    dialog_text::place(_messageLabel, LayerManager::LAYER_SYSTEM_DIALOG, _frame.messageX, _frame.messageY);
    _okButton = SpriteButton::createLargeBtnWithSpriteFrameName(
        LayerManager::LAYER_SYSTEM_DIALOG, static_cast<float>(width / 2 - 102), _frame.buttonY, OK_TAG,
        "btn_middle_label_ok.png", "btn_middle_label_ok.png", 0);
    lockScroll();
}

void NoticeScene::onSceneInvisible() {
    ModalDialogBaseScene::onSceneInvisible();
    LayerManager* layers = LayerManager::getInstance();
    layers->clear(LayerManager::LAYER_SYSTEM_DIALOG, true);
    unlockScroll();
    layers->removeMask(MASK_NAME);
    // The label and button belonged to the layer cleared above, so these plain pointers are
    // dropped and the getters return null from here on.
    _messageLabel = nullptr;
    _okButton = nullptr;
}

void NoticeScene::onTouchEnded(Touch* touch, Event* event) {
    ModalDialogBaseScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LayerManager::LAYER_SYSTEM_DIALOG, OK_TAG)) answerOk();
}

bool NoticeScene::touchBackPressed() {
    answerOk();
    return true;
}

void NoticeScene::onTouchAndroidBackKey() {
    // While a connection is running the key is ignored, and the dialog stays open.
    if (!isConnect()) answerOk();
}

void NoticeScene::answerOk() {
    if (_answered) return;
    // Set before the opener is called, so a second answer arriving from inside noticeOK, or a
    // touch and a back key together, cannot report or pop twice.
    _answered = true;
    playOkSe();
    if (_parent) _parent->noticeOK(_dialogId);
    popScene();
}
