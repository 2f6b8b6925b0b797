#include "scene/OptionWindow.h"

#include "player/UserFontSetting.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {
const Color3B kWhite(255, 255, 255);
constexpr int kAlignTopCentre = 2;
constexpr int kAlignTopLeft = 1;
}  // namespace

OptionWindow* OptionWindow::create() {
    auto* window = new OptionWindow();
    window->autorelease();
    return window;
}

OptionWindow::~OptionWindow() = default;

void OptionWindow::initialize(GameScene* scene, int layer) {
    clear();
    _scene = scene;
    _layer = layer;
}

void OptionWindow::clear() {
    if (_layer > 0) LayerManager::getInstance()->clear(_layer, true);
    _contentHeight = 0;
    _fixedHeight = -1;
    _nextTag = 1;
    _buttons.clear();
}

void OptionWindow::addCaption(const std::string& text) {
    GraphicUtils::drawString(_layer, text, _x + _width / 2, _y + _contentHeight + CAPTION_TOP, kWhite,
                             kAlignTopCentre, CAPTION_FONT_SIZE, 0, true);
    _contentHeight += CAPTION_HEIGHT;
}

void OptionWindow::addDescription(const std::string& text) {
    int height = 0;
    {
        UserFontSetting::CSetting font(DESCRIPTION_FONT);
        StringLabelList* label =
            GraphicUtils::drawString(_layer, text, _x + DESCRIPTION_LEFT, _y + _contentHeight, DESCRIPTION_WIDTH, 0,
                                     kWhite, kAlignTopLeft, DESCRIPTION_FONT_SIZE, 0, true, true, 0);
        if (label) height = label->getStringHeight();
    }
    _contentHeight += height + DESCRIPTION_MARGIN;
}

void OptionWindow::addButton(Action action, SpriteButton* button, const Vec2& offset) {
    if (!button) return;
    button->updatePosition(_x + offset.x, _y + _contentHeight + offset.y);
    ++_nextTag;  // the button was made with getNextTag()
    const float height = button->getNormalSprite() ? button->getNormalSprite()->getScaledHeight() : 0;
    _contentHeight += engine::clampToInt(height + offset.y) + ROW_MARGIN;
    _buttons.push_back({RefPtr<SpriteButton>(button), std::move(action)});
}

void OptionWindow::show() { GraphicUtils::drawSystemWindow(_layer, _x, _y, _width, getHeight(), false); }

float OptionWindow::getHeight() const {
    if (_fixedHeight >= 0) return _fixedHeight;
    return static_cast<float>(_contentHeight + BOTTOM_MARGIN);
}

void OptionWindow::onTouchEnded(Touch* touch) {
    if (!_scene || !touch) return;
    // A copy: an action may change the scene and clear this window.
    const std::vector<ButtonRow> rows = _buttons;
    for (const ButtonRow& row : rows) {
        if (!row.button || !_scene->isTouchTag(touch, _layer, row.button->getTouchTag())) continue;
        GameScene::playOkSe();
        if (row.action) row.action();
        return;
    }
}
