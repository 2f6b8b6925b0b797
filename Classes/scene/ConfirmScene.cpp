/*
 * Builds a question dialog from values stored beforehand and turns the first answer into one
 * report and one pop. The setters only store, and initialize reads them to lay out the window, so
 * they must run before it. Touches and back actions lead to the answer methods, which share the
 * _closed guard. onSceneInvisible empties the layer and drops the pointers into it.
 */
#include "scene/ConfirmScene.h"

#include "core/Director.h"
#include "ui/LayerManager.h"
#include "scene/NoticeScene.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/SystemWindow.h"
#include "ui/TouchComponent.h"

using namespace engine;

ConfirmScene::ConfirmScene() {
    setName("ConfirmScene");
    setMySceneID(SCENE_ID);
}

ConfirmScene::~ConfirmScene() {
    // Runs however the dialog ended, cancel included. The callback gets an object already being
    // destroyed, so it should use the pointer for little more than identity.
    if (_removeCallback) _removeCallback(this);
}

void ConfirmScene::setParam(GameScene* parent, int id, const std::string& title, const std::string& message,
                            bool mask) {
    _parent = parent;
    _dialogId = id;
    _title = title;
    _message = message;
    _mask = mask;
}

void ConfirmScene::setBtnLLabel(const std::string& normal, const std::string& pressed) {
    _leftLabel = normal;
    _leftLabelPressed = pressed;
}

void ConfirmScene::setBtnRLabel(const std::string& normal, const std::string& pressed) {
    _rightLabel = normal;
    _rightLabelPressed = pressed;
}

void ConfirmScene::setRemoveCallback(std::function<void(ConfirmScene*)> callback) {
    if (!_removeCallback) _removeCallback = std::move(callback);
}

void ConfirmScene::initialize() {
    if (GameLayer* layer = getLayer(LayerManager::LAYER_SYSTEM_DIALOG)) layer->setPosition(Vec2(0, 0));
    if (_mask) {
        // The mask goes on the same layer as the dialog, so clearing that layer has to consider it
        // too; see onSceneInvisible.
        GameSprite* mask = setMask(MASK_NAME, LayerManager::LAYER_SYSTEM_DIALOG, 180);
        // Taps on the darkened screen do nothing. They still reach the
        // dialog itself: its buttons are found by the scene's own touch.
        if (auto* touch = ccsutil::component::add_component<TouchComponent>(mask, TouchComponent::Callback([] {})))
            touch->setSwallowTouches(false);
    }
    const int width = getScreenWidth();
    // Both texts are made before the layout because the frame is computed from their measured
    // heights. They get their positions only afterwards, from that frame.
    StringLabel* title = dialog_text::make(LayerManager::LAYER_SYSTEM_DIALOG, _title, 36, 5);
    _messageLabel = dialog_text::make(LayerManager::LAYER_SYSTEM_DIALOG, _message, 26, 2);
    // A text that could not be made counts as height 0, and the title's presence is passed on
    // separately.
    const float titleHeight = title ? title->getContentSize().height : 0;
    const float messageHeight = _messageLabel ? _messageLabel->getContentSize().height : 0;
    _frame = layoutFrame(width, messageHeight, title != nullptr, titleHeight, _offsetX, _offsetY, _cancelButton);
    _window = dialog_text::drawWindow(LayerManager::LAYER_SYSTEM_DIALOG, _frame, title != nullptr);
    dialog_text::place(title, LayerManager::LAYER_SYSTEM_DIALOG, _frame.titleX, _frame.titleY);
    dialog_text::place(_messageLabel, LayerManager::LAYER_SYSTEM_DIALOG, _frame.messageX, _frame.messageY);
    _yesButton = SpriteButton::createWithSpriteFrameName(
        LayerManager::LAYER_SYSTEM_DIALOG, _frame.x + 48, _frame.buttonY, YES_TAG, SpriteButton::LARGE_NORMAL_FRAME,
        _leftLabel, SpriteButton::LARGE_PRESSED_FRAME, _leftLabelPressed);
    _noButton = SpriteButton::createWithSpriteFrameName(
        LayerManager::LAYER_SYSTEM_DIALOG, _frame.x + 288, _frame.buttonY, NO_TAG, SpriteButton::LARGE_NORMAL_FRAME,
        _rightLabel, SpriteButton::LARGE_PRESSED_FRAME, _rightLabelPressed);
    if (_cancelButton) {
        // Centred on the screen rather than on the frame: with a width of 640 the x is 320 - 102 =
        // 218. Both states share one button picture, so only the label changes when pressed.
        _cancel = SpriteButton::createWithSpriteFrameName(
            LayerManager::LAYER_SYSTEM_DIALOG, static_cast<float>(width / 2 - 102), _frame.y + _frame.height - 12,
            CANCEL_TAG, SpriteButton::LARGE_NORMAL_FRAME, "sub_m_btn_cancel_label1.png",
            SpriteButton::LARGE_NORMAL_FRAME, "sub_m_btn_cancel_label2.png");
    }
    // Undone by unlockScroll in onSceneInvisible; keep the two paired.
    lockScroll();
}

void ConfirmScene::onSceneInvisible() {
    ModalDialogBaseScene::onSceneInvisible();
    LayerManager* layers = LayerManager::getInstance();
    // The second argument is false when the mask is to be kept, and resetMask then follows for the
    // mask left behind.
    layers->clear(LayerManager::LAYER_SYSTEM_DIALOG, !_keepMask);
    if (_keepMask) layers->resetMask(LayerManager::LAYER_SYSTEM_DIALOG);
    unlockScroll();
    // These widgets were children of the layer just cleared, so the pointers must not outlive it.
    _messageLabel = nullptr;
    _yesButton = _noButton = _cancel = nullptr;
}

void ConfirmScene::onTouchEnded(Touch* touch, Event* event) {
    ModalDialogBaseScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LayerManager::LAYER_SYSTEM_DIALOG, YES_TAG)) {
        answerYes();
    } else if (isTouchTag(touch, LayerManager::LAYER_SYSTEM_DIALOG, NO_TAG)) {
        answerNo();
    } else if (_cancelButton && isTouchTag(touch, LayerManager::LAYER_SYSTEM_DIALOG, CANCEL_TAG)) {
        answerCancel();
    }
}

bool ConfirmScene::touchBackPressed() {
    answerNo();
    return true;
}

void ConfirmScene::onTouchAndroidBackKey() {
    // While a connection is running the key is ignored and the dialog stays open.
    if (!isConnect()) answerNo();
}

// Returns true to the first caller only. A second tap or a back key arriving before the scene is
// gone therefore neither reports nor pops again, which could otherwise take away the scene below.
bool ConfirmScene::close() {
    if (_closed) return false;
    _closed = true;
    return true;
}

void ConfirmScene::answerYes() {
    if (!close()) return;
    // A callback replaces the default wholly: neither the sound nor the parent's confirmAnswerYes
    // runs. Either way the report comes before the pop, so the opener is told while this dialog
    // has not yet asked to leave.
    if (yesCallback) {
        yesCallback();
    } else {
        playOkSe();
        if (_parent) _parent->confirmAnswerYes(_dialogId);
    }
    popScene();
}

void ConfirmScene::answerNo() {
    if (!close()) return;
    if (noCallback) {
        noCallback();
    } else {
        // The right button may carry the affirmative choice, so its sound can be switched to the
        // OK one; the answer reported stays no.
        if (_okSeRight) {
            playOkSe();
        } else {
            playCancelSe();
        }
        if (_parent) _parent->confirmAnswerNo(_dialogId);
    }
    popScene();
}

// Neither noCallback nor the parent hears of a cancel.
void ConfirmScene::answerCancel() {
    if (!close()) return;
    playCancelSe();
    popScene();
}
