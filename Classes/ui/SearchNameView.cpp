/*
 * Builds a name search dialog directly on a numbered layer and turns its buttons into view events.
 * The view owns the text field, while the window, labels and buttons belong to the layer and the
 * view keeps plain pointers to the buttons. The field's editing callbacks switch both buttons off
 * and on, and the press handlers check that same state before they dispatch.
 */
#include "ui/SearchNameView.h"

#include "constants/ColorPalette.h"
#include "constants/ViewMessages.h"
#include "core/Director.h"
#include "core/EventDispatcher.h"
#include "ui/LayerManager.h"
#include "ui/CEditBox.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/GraphicUtils.h"
#include "ui/SystemWindow.h"
#include "ui/TextManager.h"

using namespace engine;

// Nothing here attaches the view to a parent, so the caller has to hold it before the autorelease
// pool drains; its destruction would also clear the layer just drawn.
SearchNameView* SearchNameView::create(int layer, float x, float y, const std::string& text) {
    auto* view = new SearchNameView(layer);
    view->init();
    view->autorelease();
    view->build(x, y, text);
    return view;
}

SearchNameView::SearchNameView(int layer) : _layer(layer) {}

SearchNameView::~SearchNameView() {
    // The field was built on this layer, so it goes first, while the layer's nodes still stand.
    _field.reset();
    LayerManager::getInstance()->clear(_layer, true);
}

void SearchNameView::build(float x, float y, const std::string& text) {
    GraphicUtils::drawSystemWindow(_layer, x, y, 460, 360, false);
    TextManager* texts = TextManager::shared();
    if (StringLabel* caption = StringLabel::set(_layer, texts->getText("SEARCH"), x + 230, y + 18, COLOR_WHITE, 2, 32))
        caption->enableShadow();
    if (StringLabel* hint = StringLabel::set(_layer, texts->getText("SEARCH_TEXT"), x + 230, y + 98, COLOR_WHITE, 2, 26))
        hint->enableShadow();
    _field = std::make_unique<CEditBox>();
    // Offset 40 plus width 380 leaves 40 on the right of the 460 wide window, so the field sits
    // centred.
    _field->init(24, 0, Size(380, 48), Vec2(x + 40, y + 142), LayerManager::getInstance()->get(_layer), std::string(),
                 false, "HiraKakuProN-W6", 6, Color3B(0, 0, 0));
    _field->setAlignment(1);
    _field->setBoxLabelDimensions(Size(370, 48));
    _field->setText(text);
    // The buttons are created further down, hence the null checks in both callbacks.
    _field->onEditingBegan = [this](ui::EditBox*) {
        if (_search) _search->setIsEnable(false);
        if (_back) _back->setIsEnable(false);
    };
    _field->onEditingEnded = [this](ui::EditBox*) {
        if (_search) _search->setIsEnable(true);
        if (_back) _back->setIsEnable(true);
    };
    _search = SpriteButton::createLargeBtnWithSpriteFrameName(_layer, x + 20, y + 230, "btn_middle_label_search.png",
                                                              "btn_middle_label_search.png",
                                                              [this] { pressSearch(); }, 0);
    _back = SpriteButton::createLargeBtnWithSpriteFrameName(_layer, x + 238, y + 230, "btn_middle_label_return.png",
                                                            "btn_middle_label_return.png", [this] { pressBack(); }, 0);
}

void SearchNameView::pressSearch() {
    // The method is public and can be called without a tap, so the button's state is checked here
    // as well.
    if (_search && !_search->getIsEnable()) return;
    dispatchEvent(VIEW_MSG_SEARCH_NAME_EXE, _field ? _field->getText() : std::string());
}

void SearchNameView::pressBack() {
    if (_back && !_back->getIsEnable()) return;
    dispatchEvent(VIEW_MSG_SEARCH_NAME_BACK, std::string());
}
