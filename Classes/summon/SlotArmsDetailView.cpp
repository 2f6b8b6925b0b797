/*
 * Draws one arms skill slot and redraws it in place when the skill changes. createView() serves
 * both the first drawing and each updateView(): the slot name, separator and buttons are made
 * once, the skill name and description are updated, and the icon and end line are replaced.
 * Sprites and buttons are filed under CACHE_KEY, so they can be shown or hidden together. When a
 * window is given, each piece is also registered with it and has to be withdrawn before it is
 * replaced.
 */
#include "summon/SlotArmsDetailView.h"

#include "base/CreateHelpers.h"
#include "master/PassiveSkillMst.h"
#include "player/UnitStatusInfo.h"
#include "rules/ExplainWithIconView.h"
#include "rules/SkillUtils.h"
#include "rules/SummonerUnitUtils.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"
#include "ui/WindowNodeHolder.h"

using namespace engine;

namespace {

// Colour of both the slot name and the skill name.
const Color3B kWhite(255, 255, 255);
const Color3B kLineColour(92, 91, 77);
// Both buttons stand at this one offset from the panel's corner, so only one of them may be
// visible at a time; updateButton() sees to that.
constexpr float kButtonX = 551;
constexpr float kButtonY = 81;

}  // namespace

SlotArmsDetailView* SlotArmsDetailView::create(int layer, float x, float y, int slot, UnitStatusInfo* status,
                                               ArmsSkillMst* skill, WindowNodeHolder* window) {
    auto* view = new SlotArmsDetailView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_slot = slot;
    view->_status = status;
    view->_skill = skill;
    view->_window = window;
    // Runs after all fields are set, since it draws from them, and the status decides whether
    // there are buttons at all.
    view->createView();
    return autoreleasedIf(view, true);
}

SpriteButton* SlotArmsDetailView::createButton(const char* name, const char* label, float scale) {
    // Set and Change post the same message with an empty value, so a listener cannot tell them
    // apart by it. The callback uses this view directly and is valid only while the view lives.
    SpriteButton* button = SpriteButton::createWithSpriteFrameName(
        _layer, _x + kButtonX, _y + kButtonY, "btn_square_sub1.png", label, "btn_square_sub2.png", label,
        [this] { dispatchEvent(VIEW_MSG_EQUIP_ARMS_SLOT, ""); });
    if (!button) return nullptr;
    // The pressed label gets the same scale as the normal one, or the text would change size under
    // the finger.
    for (GameSprite* sprite : {button->getLabelSprite(), button->getPressedLabelSprite()})
        if (sprite) sprite->setScale(scale);
    setCacheSpriteButton(CACHE_KEY, name, button);
    if (_window) _window->addSpriteButton(button);
    return button;
}

void SlotArmsDetailView::createView() {
    // The cached pieces stay hidden while they are rebuilt and are shown again at the end.
    BaseView::setCacheVisible(CACHE_KEY, false);
    // Slots count from 0 in code and from 1 on screen: slot 0 gets the number 1.
    const std::string slotText = GameScene::getText("ARMS_SLOT") + std::to_string(_slot + 1);
    const std::string skillText = _skill ? _skill->getArmsSkillName() : GameScene::getText("UNIT_EQUIP_NONE");
    // The slot number is fixed at creation, so this label is never redrawn.
    if (!_slotName) {
        _slotName = GraphicUtils::drawString(_layer, slotText, _x + 13, _y + 93, kWhite, 1, FONT_SIZE, 0, true);
        if (_slotName && _window) _window->addString(_slotName.get());
    }
    drawIcon();
    if (_skillName) {
        _skillName->changeString(skillText);
    } else {
        _skillName = GraphicUtils::drawString(_layer, skillText, _x + 167, _y + 93, kWhite, 1, FONT_SIZE, 0, true);
        if (_skillName && _window) _window->addString(_skillName.get());
    }
    // Must come before drawLines(): it sets _contentHeight, under which the end line is placed.
    drawDesc();
    drawLines();
    // A helper's arms cannot be changed from here.
    if (_status && !_status->isReinforcement() && !_setButton) {
        _setButton = createButton("set_btn", "btn_square_middle_label_set.png", 0.6f);
        _changeButton = createButton("change_btn", "txt_change.png", 1.0f);
    }
    BaseView::setCacheVisible(CACHE_KEY, true);
    // Has to follow the call that shows the whole cache, so that the choice between the two
    // buttons is the last state applied.
    updateButton();
}

void SlotArmsDetailView::drawIcon() {
    if (_icon) {
        // The window is told first, while _icon still refers to the sprite; the reference is
        // dropped last.
        if (_window) _window->removeSprite(_icon.get());
        if (_icon->getParent()) _icon->removeFromParent();
        _icon.reset();
    }
    // An empty slot ends here, with the old icon already gone and _icon null.
    if (!_skill) return;
    _icon = SummonerUnitUtils::getArmsSkillIcon(_skill.get());
    if (!_icon) return;
    _icon->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(_layer, _icon.get(), _x + 147, _y + 103, 0);
    setCacheSprite(CACHE_KEY, std::to_string(_skill->getIconID()) + "icon", _icon.get());
    if (_window) _window->addSprite(_icon.get());
}

void SlotArmsDetailView::drawDesc() {
    // The old pieces are withdrawn before updateView(), while the two lists still name what the
    // window holds.
    if (_desc && _window) {
        for (GameSprite* sprite : _desc->getSpriteList()) _window->removeSprite(sprite);
        for (StringLabelList* label : _desc->getLabelList()) _window->removeString(label);
    }
    const SkillUtils::DescList lines = _skill ? SkillUtils::getArmsSkillInfoList(_skill.get()) : SkillUtils::DescList();
    if (_desc) {
        // An existing description is kept for an emptied slot and given an empty list. A new one
        // is made only when there is a skill to describe.
        _desc->updateView(lines);
    } else if (_skill) {
        _desc = ExplainWithIconView::create(_layer, _x + 17, _y + DESC_Y, DESC_WIDTH, lines);
    }
    if (_desc && _skill && _window) {
        for (GameSprite* sprite : _desc->getSpriteList()) _window->addSprite(sprite);
        for (StringLabelList* label : _desc->getLabelList()) _window->addString(label);
    }
    // A description 60 high gives 60 + 128 = 188; a slot without skill or description takes the
    // fixed 168.
    _contentHeight = _skill && _desc ? _desc->getViewHeight() + DESC_Y : static_cast<float>(EMPTY_HEIGHT);
}

void SlotArmsDetailView::drawLines() {
    if (!_separator) {
        const bool helper = _status && _status->isReinforcement();
        // A helper's line runs to x + 631, past the button offset of 551, as there is no button
        // there; the normal one ends at x + 535.
        _separator = GraphicUtils::fillRect(_layer, _x + 9, _y + 127, helper ? HELPER_SEPARATOR_WIDTH : SEPARATOR_WIDTH,
                                            1, kLineColour, 0, 255);
        if (_separator) {
            setCacheSprite(CACHE_KEY, "separator", _separator.get());
            if (_window) _window->addSprite(_separator.get());
        }
    }
    // The end line stands under the content, whose height follows the skill.
    if (_endLine) {
        if (_window) _window->removeSprite(_endLine.get());
        if (_endLine->getParent()) _endLine->removeFromParent();
    }
    _endLine = GraphicUtils::drawWindowLargeLine(_layer, _x - 1, _y + _contentHeight, 0, 1.0f);
    float lineHeight = 0;
    if (_endLine) {
        setCacheSprite(CACHE_KEY, "endline", _endLine.get());
        if (_window) _window->addSprite(_endLine.get());
        lineHeight = _endLine->getBoundingBox().size.height;
    }
    // The sum is cut to a whole number before the margin comes off: content 188.6 and a line of
    // 10.7 give 199 - 73 = 126. Without an end line its height counts as 0.
    _viewHeight = static_cast<int>(_contentHeight + lineHeight) - TOP_MARGIN;
}

void SlotArmsDetailView::updateView(ArmsSkillMst* skill) {
    // Null empties the slot. The skill must be stored before the redraw, which reads it
    // throughout.
    _skill = skill;
    createView();
}

void SlotArmsDetailView::updateButton() {
    // Exactly one button is on: Set for an empty slot, Change for a filled one. On a helper's arms
    // both are null and nothing happens.
    const bool empty = !_skill;
    if (_setButton) {
        _setButton->setIsVisible(empty);
        _setButton->setIsEnable(empty);
    }
    if (_changeButton) {
        _changeButton->setIsVisible(!empty);
        _changeButton->setIsEnable(!empty);
    }
}

void SlotArmsDetailView::setCacheVisible(bool visible) {
    BaseView::setCacheVisible(CACHE_KEY, visible);
    // The text labels were not filed under CACHE_KEY by this class, so they are switched one by
    // one.
    for (StringLabelList* label : {_slotName.get(), _skillName.get()})
        if (label) label->setVisible(visible);
    if (_desc) {
        // Showing the panel does not bring back the description of an emptied slot.
        for (GameSprite* sprite : _desc->getSpriteList()) sprite->setVisible(visible && _skill);
        for (StringLabelList* label : _desc->getLabelList()) label->setVisible(visible && _skill);
    }
    for (SpriteButton* button : {_setButton, _changeButton})
        if (button) button->setIsEnable(visible);
}

void registerSlotArmsDetailView() {
    // After this call, code that knows only ArmsSlotPanel can build this panel through the maker.
    ArmsSlotPanel::setMaker([](int layer, float x, float y, int slot, UnitStatusInfo* status, ArmsSkillMst* skill,
                               WindowNodeHolder* window) -> ArmsSlotPanel* {
        return SlotArmsDetailView::create(layer, x, y, slot, status, skill, window);
    });
}
