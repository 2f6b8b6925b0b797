/*
 * Puts three small list controls on a layer: a search loupe, a sort and filter button with two
 * looks, and a reset button. For each view, create runs init, which stores the layer and then
 * fills it, registering what it makes in the sprite cache under the view's own CACHE_KEY. Taps
 * leave as dispatched view messages, so the views never act on the list themselves. The
 * destructors clear the stored layer, buttons and all.
 */
#include "ui/ListControlViews.h"

#include "base/CreateHelpers.h"
#include "constants/ViewMessages.h"
#include "player/UnitSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/UICacheList.h"

using engine::Vec2;

namespace {
// The plain, red and reset buttons all start at this one spot; only the reset button has a method
// here to move it.
constexpr float kButtonX = 548, kButtonY = 170;
constexpr const char* kPressed = "btn_square_sub2.png";
}  // namespace

// ---------------------------------------------------------------- search icon

SearchIconView* SearchIconView::create(int layer) {
    auto* view = new SearchIconView();
    return engine::autoreleasedIf(view, view->init(layer));
}

SearchIconView::~SearchIconView() { LayerManager::getInstance()->clear(_layer, true); }

bool SearchIconView::init(int layer) {
    if (!BaseView::init()) return false;
    _layer = layer;
    createView();
    return true;
}

GameSprite* SearchIconView::getIcon() { return getCache()->getSprite(CACHE_KEY, "icon"); }

void SearchIconView::createView() {
    // The sprite takes the stored flag, so a rebuild through updateView keeps a hidden loupe
    // hidden.
    if (GameSprite* icon = createCacheSprite(CACHE_KEY, "icon", _layer, 401, 199, "loupe_no_sign.png", Vec2(0, 1))) {
        icon->setVisible(_visible);
    }
    // The area is wider than the icon: it starts 16 left of and 18 above the icon's 401, 199 and
    // runs to 457, 245. It is made even while the loupe is hidden, when isTouchEventEnable answers
    // false.
    createTouchArea(CACHE_KEY, "touch", _layer, 385, 181, 72, 64, VIEW_MSG_SEARCH_NAME_TOUCH, "0");
}

void SearchIconView::setViewVisible(bool visible) {
    _visible = visible;
    if (GameSprite* icon = getIcon()) icon->setVisible(visible);
}

// ---------------------------------------------------------------- sort and filter

SortFilterButtonView* SortFilterButtonView::create(int layer) {
    auto* view = new SortFilterButtonView();
    return engine::autoreleasedIf(view, view->init(layer));
}

SortFilterButtonView::~SortFilterButtonView() { LayerManager::getInstance()->clear(_layer, true); }

bool SortFilterButtonView::init(int layer) {
    if (!BaseView::init()) return false;
    _layer = layer;
    // Both looks call the same press, so a tap sends the same message whichever one is showing.
    _plain = SpriteButton::createWithSpriteFrameName(layer, kButtonX, kButtonY, "btn_square_sub1.png",
                                                     "btn_square_sub_label_sortfilter.png", kPressed,
                                                     "btn_square_sub_label_sortfilter.png", [this] { press(); });
    _filterUse = SpriteButton::createWithSpriteFrameName(layer, kButtonX, kButtonY, "btn_square_sub_red1.png",
                                                         "btn_square_sub_label_filteruse.png", kPressed,
                                                         "btn_square_sub_label_filteruse.png", [this] { press(); });
    if (_plain) getCache()->setSpriteButton(CACHE_KEY, "plain", _plain);
    if (_filterUse) getCache()->setSpriteButton(CACHE_KEY, "filter_use", _filterUse);
    // Both buttons exist by now and lie on top of each other; this leaves just one of them visible
    // and enabled.
    updateView();
    return true;
}

// Visibility and enabling change together, so a hidden button does not take the tap meant for its
// twin. A button that could not be made is skipped.
void SortFilterButtonView::show(SpriteButton* button, bool on) {
    if (!button) return;
    button->setIsVisible(on);
    button->setIsEnable(on);
}

void SortFilterButtonView::updateView() {
    const bool filtered = UnitStatusSortInfo::shared()->isFilterUse();
    show(_filterUse, filtered);
    show(_plain, !filtered);
}

void SortFilterButtonView::setViewVisible(bool visible) {
    if (visible) {
        // The filter is read again here, so a change made while the view was hidden shows up.
        updateView();
        return;
    }
    show(_plain, false);
    show(_filterUse, false);
}

void SortFilterButtonView::press() { dispatchEvent(VIEW_MSG_SORT_FILTER, ""); }

// ---------------------------------------------------------------- reset

SubHeaderResetButtonView* SubHeaderResetButtonView::create(int layer) {
    auto* view = new SubHeaderResetButtonView();
    return engine::autoreleasedIf(view, view->init(layer));
}

SubHeaderResetButtonView::~SubHeaderResetButtonView() { LayerManager::getInstance()->clear(_layer, true); }

bool SubHeaderResetButtonView::init(int layer) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _button = SpriteButton::createWithSpriteFrameName(
        layer, kButtonX, kButtonY, "btn_square_sub_red1.png", "btn_square_sub_label_reset.png", kPressed,
        "btn_square_sub_label_reset.png", [this] { dispatchEvent(VIEW_MSG_SEARCH_NAME_RESET, ""); });
    if (_button) getCache()->setSpriteButton(CACHE_KEY, "reset", _button);
    return true;
}

void SubHeaderResetButtonView::setViewPosition(float x, float y) {
    if (_button) _button->updatePosition(x, y);
}

void SubHeaderResetButtonView::setViewVisible(bool visible) {
    if (!_button) return;
    _button->setIsVisible(visible);
    _button->setIsEnable(visible);
}
