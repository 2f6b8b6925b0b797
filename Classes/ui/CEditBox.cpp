#include "ui/CEditBox.h"

#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "core/Scheduler.h"
#include "common/CommonUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"

using namespace engine;

namespace {

EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

}  // namespace

void CEditBox::init(int fontSize, int maxLength, const Size& size, const Vec2& position, Node* parent,
                    const std::string& boxImage, bool useFrameName, const std::string& fontName, int inputMode,
                    const Color3B& fontColour) {
    const std::string image = boxImage.empty() ? DEFAULT_BOX_IMAGE : boxImage;
    _maxLength = maxLength;
    _holder = GameNode::create();
    _holder->setAnchorPoint(Vec2(0, 1));
    ui::EditBox* field = ui::EditBox::create(
        size, image, useFrameName ? ui::EditBox::ResourceType::SPRITE_FRAME : ui::EditBox::ResourceType::FILE);
    if (!field) return;
    _field = field;
    field->setSwallowTouches(false);
    if (!fontName.empty()) field->setFontName(fontName);
    field->setPlaceholder(std::string());
    field->setFontSize(static_cast<float>(fontSize));
    field->setFontColor(fontColour);
    field->setMaxLength(maxLength);
    field->setText(std::string());
    field->setReturnType(ui::EditBox::KeyboardReturnType::DONE);
    if (inputMode >= 0 && inputMode <= static_cast<int>(ui::EditBox::InputMode::SINGLE_LINE))
        field->setInputMode(static_cast<ui::EditBox::InputMode>(inputMode));
    field->setFontColor(fontColour);
    field->setPosition(Vec2(0, 0));
    field->setAnchorPoint(Vec2(0, 1));
    field->setDelegate(this);
    _holder->addChild(field);
    if (parent) {
        parent->addChild(_holder.get());
        _holder->setPosition(CommonUtils::convertPosition(parent, position.x, position.y));
    }
    setActive(true);
}

void CEditBox::setActive(bool active) {
    _active = active;
    if (_field) _field->setVisible(active);
}

void CEditBox::setText(const std::string& text) {
    if (!_field) return;
    _field->setText(text);
    _text = _field->getText();  // as the field keeps it (cut to the maximum length)
}

void CEditBox::setAlignment(int horizontal) {
    if (!_field) return;
    const auto a = horizontal == 1   ? ui::EditBox::HAlignment::CENTER
                   : horizontal == 2 ? ui::EditBox::HAlignment::RIGHT
                                     : ui::EditBox::HAlignment::LEFT;
    _field->setTextHorizontalAlignment(a);
}

void CEditBox::setMaxLength(int n) {
    _maxLength = n;
    if (_field) _field->setMaxLength(n);
}

void CEditBox::setBoxLabelDimensions(const Size& size) {
    if (_field) _field->setLabelDimensions(size);
}

void CEditBox::clean() {
    _editingFinished = true;
    _text.clear();
    _maxLength = 0;
    if (_field) {
        _field->setDelegate(nullptr);
        _field->removeFromParent();
        _field.reset();
    }
    if (_holder) {
        _holder->removeFromParent();
        _holder.reset();
    }
    onEditingBegan = nullptr;
    onEditingEnded = nullptr;
    onTextChanged = nullptr;
    onReturn = nullptr;
    if (Scheduler* scheduler = Director::getInstance()->getScheduler()) scheduler->unschedule(ENABLE_DISPATCHER_KEY, this);
    if (EventDispatcher* d = dispatcher(); d && !d->isEnabled()) d->setEnabled(true);
}

bool CEditBox::editBoxShouldBeginEditing(ui::EditBox* box) {
    for (Node* node = box; node; node = node->getParent()) {
        if (auto* layer = dynamic_cast<GameLayer*>(node); layer && !layer->isActive()) return false;
    }
    return true;
}

void CEditBox::editBoxEditingDidBegin(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox editBoxEditingDidBegin");
    // No touch reaches any other node while the keyboard is up.
    if (EventDispatcher* d = dispatcher()) d->setEnabled(false);
    _editingFinished = false;
    if (onEditingBegan) onEditingBegan(box);
}

void CEditBox::editBoxTextChanged(ui::EditBox* box, const std::string& text) {
    CommonUtils::outputLogCat("CEditBox editBoxTextChanged");
    _text = text;
    if (onTextChanged) onTextChanged(box, text);
}

void CEditBox::editBoxEditingDidEnd(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox editBoxEditingDidEnd");
    _editingFinished = true;
    if (onEditingEnded) onEditingEnded(box);
    // The touch that closed the keyboard must not reach the screen as well.
    if (Scheduler* scheduler = Director::getInstance()->getScheduler()) {
        scheduler->scheduleOnce(
            [](float) {
                if (EventDispatcher* d = dispatcher()) d->setEnabled(true);
            },
            this, 0.5f, ENABLE_DISPATCHER_KEY);
    }
}

void CEditBox::editBoxReturn(ui::EditBox* box) {
    CommonUtils::outputLogCat("CEditBox editBoxReturn");
    if (onReturn) onReturn(box);
}
