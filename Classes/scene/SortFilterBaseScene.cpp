/*
 * Runs a two-page dialog, sort and filter, on five layers just above the range of layers it hides.
 * initialize() builds both pages once; page, order and select-all changes then mostly swap which
 * ready-made images are visible. The filter state maps a key to "hidden", so true means switched
 * off, and _filterButtons maps button tags to those keys. A touch pushes a filter button, swaps
 * the page or the order, or ends the dialog through leave(), which runs the decide or cancel hook
 * before the scene is popped.
 */
#include "scene/SortFilterBaseScene.h"

#include <cmath>

#include "base/Log.h"
#include "core/Touch.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

const char* const kTag = "SortFilterBase";
constexpr int kDefaultLastHiddenLayer = 60;
constexpr float kTabWindowMargin = 4;
constexpr float kPlateWidening = 10;

// A sprite-frame image centred on (x, y), added to the layer.
GameSprite* centredImage(const std::string& frame, int layer, float x, float y, int tag, int z) {
    // Null when no sprite is made for the frame, so callers test the result before they scale or
    // cache it.
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    sprite->setTag(tag);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// Takes the content size without the sprite's scale, so it fits only sprites at scale 1;
// setTabBtn() scales its images and works out the centre itself.
Vec2 centreOf(const GameSprite* sprite) {
    const Vec2 corner = sprite->getPositionUI();
    const Size size = sprite->getContentSize();
    return Vec2(corner.x + size.width / 2, corner.y + size.height / 2);
}

}  // namespace

SortFilterBaseScene::SortFilterBaseScene() {
    // The layer ids follow from this value: 60 gives mask 61, tabs 62, sort 63, scrolled filter
    // buttons 64 and fixed filter parts 65. Changing it later needs another setLayerID().
    _lastHiddenLayer = kDefaultLastHiddenLayer;
    setLayerID();
}

// The ids must stay consecutive, with the mask first and the fixed filter layer last, because
// onSceneInvisible() clears them as one range.
void SortFilterBaseScene::setLayerID() {
    _maskLayer = _lastHiddenLayer + 1;
    _tabLayer = _lastHiddenLayer + 2;
    _sortLayer = _lastHiddenLayer + 3;
    _filterScrollLayer = _lastHiddenLayer + 4;
    _filterFixedLayer = _lastHiddenLayer + 5;
}

void SortFilterBaseScene::setPlaySE(bool ok) {
    if (ok) {
        playOkSe();
    } else {
        playCancelSe();
    }
}

// ---------------------------------------------------------------- state

void SortFilterBaseScene::setSortState(int kind) {
    // Choosing the current kind again is silent.
    if (kind == _sortState) return;
    _sortState = kind;
    playOkSe();
}

// True means hidden. A key with no entry counts as shown, and asking about it adds no entry.
bool SortFilterBaseScene::checkFilterState(int key) const {
    auto it = _filterHidden.find(key);
    return it != _filterHidden.end() && it->second;
}

// Flips the key. The first flip of a key with no entry stores true, since such a key counted as
// shown.
void SortFilterBaseScene::setFilterState(int key) { _filterHidden[key] = !checkFilterState(key); }

// One hidden key is enough for false; an empty map counts as all selected.
bool SortFilterBaseScene::isSelectedAllFilter() const {
    for (const auto& [key, hidden] : _filterHidden) {
        if (hidden) return false;
    }
    return true;
}

void SortFilterBaseScene::selectAllFlg() {
    for (auto& [key, hidden] : _filterHidden) hidden = false;
}

// Reaches only keys that have an entry, which is why launderFilter() stores one for the key of
// each button, even if it was never pushed.
void SortFilterBaseScene::clearAllFlg() {
    for (auto& [key, hidden] : _filterHidden) hidden = true;
}

void SortFilterBaseScene::pushFilterBtn(int button, int key) {
    // The sound is chosen before the flip: a hidden key is about to be shown and gets the OK
    // sound, a shown one the cancel sound.
    setPlaySE(checkFilterState(key));
    setFilterState(key);
    // Remembered so that a sweep resting on this button does not flip it again with each move.
    _lastPushedBtn = button;
    updateFilterBtn(button);
    changeAllSelectBtn();
}

// Rebuilds the map from the buttons' keys: keys without a button are dropped, and keys without an
// entry come in as shown. With 1 and 9 hidden and buttons for keys 1 and 2, the result is 1 hidden
// and 2 shown.
void SortFilterBaseScene::launderFilter() {
    std::map<int, bool> kept;
    for (const auto& [tag, key] : _filterButtons) kept[key] = checkFilterState(key);
    _filterHidden.swap(kept);
}

// ---------------------------------------------------------------- drawing

void SortFilterBaseScene::initialize() {
    // The frames are loaded first because the drawing below creates its sprites by frame name.
    loadSpriteFrame("sort.plist", "sort.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    drawUI();
    drawFilterUI();
    updateTabBtn();
    updateSortBtn();
    updateFilterBtn(0);
    setScrol();
    updateLayerState();
    resistFilterBtn();
    // Reads _filterButtons, so the buttons must be registered by now; with none registered it
    // would empty the saved filter state.
    launderFilter();
}

void SortFilterBaseScene::drawUI() {
    if (const LayoutCache* clip = getCacheLayout("clip_area")) {
        const Rect& r = clip->rect;
        // The window reaches 4 beyond the clip area on each side, so a 300 wide area gets a 308
        // wide window.
        GraphicUtils::drawTabWindow(_tabLayer, r.origin.x - kTabWindowMargin, r.origin.y - kTabWindowMargin,
                                    r.size.width + 2 * kTabWindowMargin, r.size.height + 2 * kTabWindowMargin, 0);
    }
    if (const LayoutCache* plate = getCacheLayout("ui_area")) {
        const Rect& r = plate->rect;
        // Sort and filter pages each get a plate of their own, since updateLayerState() shows the
        // layers of one page at a time. Half the widening goes to the left, which keeps the plate
        // centred on its cell.
        for (int layer : {_sortLayer, _filterFixedLayer})
            GraphicUtils::drawGameImage("function_plate.png", layer, false, r.origin.x - kPlateWidening / 2,
                                        r.origin.y, r.size.width + kPlateWidening, r.size.height, -1);
    }
    if (const LayoutCache* left = getCacheLayout("ui_left_btn")) {
        const Vec2 at = left->rect.origin;
        // Both buttons are put on the same spot, and changeAllSelectBtn() decides which one shows.
        // The handler copies `on`, as it runs after this function has returned.
        const auto allButton = [&](const char* name, const char* label, bool on) {
            SpriteButton* button = SpriteButton::createWithSpriteFrameName(
                _filterFixedLayer, at.x, at.y, "btn_short_red1.png", label, "btn_short2.png", label, [this, on] {
                    setPlaySE(on);
                    if (on) {
                        selectAllFlg();
                    } else {
                        clearAllFlg();
                    }
                    // Pushes no single button: 0 stands for "no button" in this class, as in
                    // filterButtonAt().
                    updateFilterBtn(0);
                    changeAllSelectBtn();
                });
            setCacheSpriteButton(FILTER_BUTTON_GROUP, name, button);
        };
        allButton("all_choice", "btn_short_label_all_choice.png", true);
        allButton("all_clear", "btn_short_label_all_clear.png", false);
    }
    if (const LayoutCache* decide = getCacheLayout("decide_btn")) {
        const Vec2 at = decide->rect.origin;
        // The two decide buttons share a position but have separate layers and tags;
        // onTouchEnded() tests the one that belongs to the page shown.
        SpriteButton::createLargeBtnWithSpriteFrameName(_sortLayer, at.x, at.y, TAG_DECIDE_SORT,
                                                        "btn_middle_label_decicion.png",
                                                        "btn_middle_label_decicion.png", 0);
        SpriteButton::createLargeBtnWithSpriteFrameName(_filterFixedLayer, at.x, at.y, TAG_DECIDE_FILTER,
                                                        "btn_middle_label_decicion.png",
                                                        "btn_middle_label_decicion.png", 0);
    }
    changeAllSelectBtn();
}

// Select-all shows while at least one key is hidden, clear-all once none is. The one not shown is
// disabled as well, because both occupy the same place.
void SortFilterBaseScene::changeAllSelectBtn() {
    const bool all = isSelectedAllFilter();
    if (SpriteButton* select = getCacheSpriteButton(FILTER_BUTTON_GROUP, "all_choice")) {
        select->setIsVisible(!all);
        select->setIsEnable(!all);
    }
    if (SpriteButton* clear = getCacheSpriteButton(FILTER_BUTTON_GROUP, "all_clear")) {
        clear->setIsVisible(all);
        clear->setIsEnable(all);
    }
}

// Creates the two order buttons on the first call and only switches them afterwards. They lie on
// one spot, and each carries the tag of the order it leads to: the ascending label has
// TAG_ORDER_DESCENDING.
void SortFilterBaseScene::changeOrderBtn() {
    const LayoutCache* left = getCacheLayout("ui_left_btn");
    if (!left) return;
    // The button of the order now; its press switches to the other.
    const auto orderButton = [&](const char* name, int tag, const char* label, bool shown) {
        SpriteButton* button = getCacheSpriteButton(FILTER_BUTTON_GROUP, name);
        if (!button) {
            button = SpriteButton::createWithSpriteFrameName(_sortLayer, left->rect.origin.x, left->rect.origin.y, tag,
                                                             "btn_short_green1.png", label, "btn_short2.png", label);
            setCacheSpriteButton(FILTER_BUTTON_GROUP, name, button);
        }
        if (!button) return;
        button->setIsVisible(shown);
        button->setIsEnable(shown);
    };
    orderButton("asc", TAG_ORDER_DESCENDING, "sort_btn_long_label_ascend.png", !_descending);
    orderButton("desc", TAG_ORDER_ASCENDING, "sort_btn_long_label_descend.png", _descending);
}

void SortFilterBaseScene::updateTabBtn() {
    // Each tab fills its cell's width: the cells share the function plate's
    // row with the order or select-all button, below the sub-header.
    if (const LayoutCache* sort = getCacheLayout("tab_sort"))
        setTabBtn(sort->rect.origin.x, sort->rect.origin.y, _tabLayer, TAG_SORT_TAB, !_filterPage,
                  "tab_three_label_sort2.png", "tab_three_label_sort1.png", sort->rect.size.width);
    // Without a filter tab only the sort tab is drawn, and onTouchEnded() does not open the filter
    // page either.
    if (!_useFilterTab) return;
    if (const LayoutCache* filter = getCacheLayout("tab_filter"))
        setTabBtn(filter->rect.origin.x, filter->rect.origin.y, _tabLayer, TAG_FILTER_TAB, _filterPage,
                  "tab_three_label_filter2.png", "tab_three_label_filter1.png", filter->rect.size.width);
}

void SortFilterBaseScene::setTabBtn(float x, float y, int layer, int tag, bool selected,
                                    const std::string& selectedLabel, const std::string& normalLabel, float width) {
    // Both looks of a tab are made on the first call and cached by label, so the two labels must
    // differ. Later calls only swap which look is visible; a new position or width has no effect
    // then.
    const std::string group = "tab_" + std::to_string(tag);
    const auto pair = [&](const std::string& label, const char* background) {
        GameSprite* base = getCacheSprite(group, label + "_S");
        if (!base) {
            base = GameSprite::createWithSpriteFrameName(background);
            if (!base) return;
            base->setAnchorPoint(Vec2(0, 1));
            base->setTag(tag);
            const Size size = base->getContentSize();
            // Fits the image to the cell: a 200 wide image in a 150 wide cell gets 0.75. A width
            // of 0 keeps the image's own size.
            const float scale = width > 0 && size.width > 0 ? width / size.width : 1.0f;
            base->setScale(scale);
            LayerManager::getInstance()->addSprite(layer, base, x, y, 10);
            setCacheSprite(group, label + "_S", base);
            const Vec2 corner = base->getPositionUI();
            // The content size is unscaled, so the scale is applied here to find the middle of the
            // tab as drawn.
            const Vec2 c(corner.x + size.width * scale / 2, corner.y + size.height * scale / 2);
            if (GameSprite* text = centredImage(label, layer, c.x, c.y, tag, 11)) {
                text->setScale(scale);
                setCacheSprite(group, label + "_L", text);
            }
        }
    };
    pair(selectedLabel, "tab_two2.png");
    pair(normalLabel, "tab_two1.png");
    for (const auto& [label, shown] : {std::pair<std::string, bool>{selectedLabel, selected}, {normalLabel, !selected}}) {
        if (GameSprite* base = getCacheSprite(group, label + "_S")) base->setVisible(shown);
        if (GameSprite* text = getCacheSprite(group, label + "_L")) text->setVisible(shown);
    }
}

void SortFilterBaseScene::setChangeBtn2(float x, float y, int layer, int tag, bool on, const std::string& baseImage,
                                        const std::string& onImage, const std::string& offLabel,
                                        const std::string& onLabel, float labelScale) {
    // Layer and tag are part of the cache key, so buttons sharing a base image keep separate
    // sprites.
    const std::string group = baseImage + "_key" + std::to_string(layer) + "_" + std::to_string(tag);
    GameSprite* base = getCacheSprite(group, "btn");
    // The sprites are built once; later calls ignore position, images and label scale and only
    // switch between on and off.
    if (!base) {
        base = GameSprite::createWithSpriteFrameName(baseImage);
        if (!base) return;
        base->setAnchorPoint(Vec2(0, 1));
        base->setTag(tag);
        LayerManager::getInstance()->addSprite(layer, base, x, y, 0);
        setCacheSprite(group, "btn", base);
        // The overlay lies over the base, which stays visible in both states and is the one that
        // carries the tag.
        GameSprite* overlay = GameSprite::createWithSpriteFrameName(onImage);
        if (overlay) {
            overlay->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(layer, overlay, x, y, 0);
            setCacheSprite(group, "btn_on_", overlay);
        }
        const Vec2 c = centreOf(base);
        for (const auto& [name, frame] : {std::pair<const char*, std::string>{"label_off_", offLabel},
                                          {"label_on_", onLabel}}) {
            if (GameSprite* label = centredImage(frame, layer, c.x, c.y, 0, 1)) {
                label->setScale(labelScale);
                setCacheSprite(group, name, label);
            }
        }
    }
    if (GameSprite* overlay = getCacheSprite(group, "btn_on_")) overlay->setVisible(on);
    if (GameSprite* label = getCacheSprite(group, "label_off_")) label->setVisible(!on);
    if (GameSprite* label = getCacheSprite(group, "label_on_")) label->setVisible(on);
}

// Visibility and touch go together, so the hidden page cannot catch touches meant for the other.
void SortFilterBaseScene::updateLayerState() {
    for (int id : {_filterScrollLayer, _filterFixedLayer}) {
        setLayerActive(id, _filterPage);
        setLayerVisible(id, _filterPage);
    }
    setLayerActive(_sortLayer, !_filterPage);
    setLayerVisible(_sortLayer, !_filterPage);
}

// Does nothing unless all four layout cells and the scroll layer exist. Clip and scroll area are
// set only when the list needs scrolling.
void SortFilterBaseScene::setScrol() {
    const LayoutCache* buttons = getCacheLayout("button_area");
    const LayoutCache* bar = getCacheLayout("scroll_bar");
    const LayoutCache* scroll = getCacheLayout("scroll_area");
    const LayoutCache* clip = getCacheLayout("clip_area");
    GameLayer* layer = getLayer(_filterScrollLayer);
    if (!buttons || !bar || !scroll || !clip || !layer) return;
    const int buttonsHeight = static_cast<int>(buttons->rect.size.height);
    const int scrollHeight = static_cast<int>(scroll->rect.size.height);
    // The last row would sit on the edge: a list exactly as tall scrolls too.
    if (buttonsHeight < scrollHeight) return;
    // The range is the overflow plus 10: 500 of buttons in a 400 area scroll by 110, and a list of
    // exactly 400 still scrolls by 10.
    ScrollBar::create(layer, getLayer(_filterFixedLayer), bar->rect.origin.x, bar->rect.origin.y,
                      bar->rect.size.width, bar->rect.size.height,
                      buttons->rect.size.height - scroll->rect.size.height + 10, true);
    // Clips vertically to the clip area but lets the buttons use the whole screen width.
    layer->setClip(getScreenStartX(), static_cast<int>(clip->rect.origin.y), getScreenWidth(),
                   static_cast<int>(clip->rect.size.height));
    layer->setScrollArea(scroll->rect);
}

// ---------------------------------------------------------------- showing and hiding

void SortFilterBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // A dialog over the screen: nothing slides in or out with it.
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    setLayerActive(_tabLayer, true);
    setMask(_maskLayer, MASK_OPACITY);
    // The range hidden and switched off here must be the one onSceneInvisible() turns on again, so
    // neither bound may change while the dialog shows.
    setLayerVisible(_firstHiddenLayer, _lastHiddenLayer, false);
    setLayerActive(_firstHiddenLayer, _lastHiddenLayer, false);
}

void SortFilterBaseScene::onSceneInvisible() {
    removeMask(_maskLayer);
    clearLayer(_maskLayer, _filterFixedLayer);
    setLayerVisible(_firstHiddenLayer, _lastHiddenLayer, true);
    setLayerActive(_firstHiddenLayer, _lastHiddenLayer, true);
}

void SortFilterBaseScene::pushDecideButton() {
    if (_decideCallback) _decideCallback();
}

void SortFilterBaseScene::leave(bool decided) {
    if (_left) return;
    // Set before the hooks run, so a hook or a second touch that gets here again cannot pop twice.
    _left = true;
    if (decided) {
        pushDecideButton();
    } else {
        pushCancelButton();
    }
    setPlaySE(decided);
    popScene();
}

void SortFilterBaseScene::showFilterPage(bool on) {
    playOkSe();
    // Must change before the two updates, which both read it.
    _filterPage = on;
    updateLayerState();
    updateTabBtn();
    ENGINE_LOGI(kTag, "the %s page shown", on ? "filter" : "sort");
}

// ---------------------------------------------------------------- touches

bool SortFilterBaseScene::onTouchBegan(Touch* touch, Event* event) {
    GameScene::onTouchBegan(touch, event);
    unlockScroll();
    _touchOnFilterBtn = false;
    // The first move of each touch decides whether it becomes a sweep, so this is set again here.
    _firstMove = true;
    // Only remembered: the button switches when the finger lifts, or as a
    // sideways sweep enters it.
    if (_filterSweep && touch && _filterPage && filterButtonAt(touch->getLocationInView()) != 0)
        _touchOnFilterBtn = true;
    return true;
}

void SortFilterBaseScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_firstMove && _touchOnFilterBtn && touch) {
        const Vec2 d = touch->getLocationInView() - touch->getStartLocationInView();
        GameLayer* layer = getLayer(_filterScrollLayer);
        // Only a mostly sideways first move turns into a sweep: (12, 5) does, (5, 12) stays a
        // scroll. A scroll lock already in place rules it out too.
        if (layer && std::fabs(d.y) < std::fabs(d.x) && !LayerManager::getInstance()->getScrollLock()) {
            // The rest of the gesture sweeps across the buttons instead.
            layer->setScrollPosition(layer->getRealPosition() + d);
            lockScroll();
        }
    }
    _firstMove = false;
    if (!_filterSweep || !touch || !_filterPage || !_touchOnFilterBtn || !LayerManager::getInstance()->getScrollLock())
        return;
    const int button = filterButtonAt(touch->getLocationInView());
    // Flips a button once as the finger enters it. Sweeping from A to B and back to A flips A
    // twice, while a pause on A or a gap beside it flips nothing.
    if (button != 0 && button != _lastPushedBtn) pushFilterButton(button);
}

void SortFilterBaseScene::onTouchEnded(Touch* touch, Event* event) {
    // Before the rest, which forgets the touch's button.
    if (_filterSweep && touch && _filterPage) {
        const int button = filterButtonAt(touch->getLocationInView());
        if (button != 0) pushFilterButton(button);
    }
    GameScene::onTouchEnded(touch, event);
    // A dialog already left must not switch pages or order any more.
    if (_left) return;
    if (isTouchTag(touch, _tabLayer, TAG_CLOSE)) {
        leave(false);
        return;
    }
    // Each branch tests the page first, so the tab of the page already shown does nothing.
    if (_useFilterTab && !_filterPage && isTouchTag(touch, _tabLayer, TAG_FILTER_TAB)) {
        showFilterPage(true);
        return;
    }
    if (_filterPage && isTouchTag(touch, _tabLayer, TAG_SORT_TAB)) {
        showFilterPage(false);
        return;
    }
    if ((!_filterPage && isTouchTag(touch, _sortLayer, TAG_DECIDE_SORT)) ||
        (_filterPage && isTouchTag(touch, _filterFixedLayer, TAG_DECIDE_FILTER))) {
        leave(true);
        return;
    }
    if (!_filterPage) {
        // Only the order button now showing counts, so at most one of the two is true.
        const bool toAscending = _descending && isTouchTag(touch, _sortLayer, TAG_ORDER_ASCENDING);
        const bool toDescending = !_descending && isTouchTag(touch, _sortLayer, TAG_ORDER_DESCENDING);
        if (toAscending || toDescending) {
            // Covers both cases: when ascending was pressed toDescending is false, which is the
            // new order.
            _descending = toDescending;
            playOkSe();
            changeOrderBtn();
            updateSortBtn();
        }
    }
    _touchOnFilterBtn = false;
    _lastPushedBtn = 0;
}

// A touch ending this way pushes no filter button here; it only releases the scroll lock and
// forgets the gesture.
void SortFilterBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    unlockScroll();
    _touchOnFilterBtn = false;
    _lastPushedBtn = 0;
}

// Back counts as cancel, and true is returned even when the dialog has already been left.
bool SortFilterBaseScene::touchBackPressed() {
    leave(false);
    return true;
}

// ---------------------------------------------------------------- filter buttons

void SortFilterBaseScene::pushFilterButton(int button) {
    auto it = _filterButtons.find(button);
    if (it == _filterButtons.end()) return;
    const int key = it->second;
    pushFilterBtn(button, key);
    auto partner = _filterPartners.find(button);
    if (partner == _filterPartners.end()) return;
    auto other = _filterButtons.find(partner->second);
    if (other == _filterButtons.end()) return;
    // With A shown and its partner B hidden, pushing A hides it too, so B is flipped back to
    // shown, without a second sound. The rule works from B's side only if _filterPartners lists B
    // as well.
    if (checkFilterState(key) && checkFilterState(other->second)) {
        setFilterState(other->second);
        updateFilterBtn(partner->second);
        changeAllSelectBtn();
    }
}

int SortFilterBaseScene::filterButtonAt(const Vec2& point) {
    const LayoutCache* clip = getCacheLayout("clip_area");
    // Buttons scrolled out of the clip area are still on the layer, so a point outside it must be
    // refused before the tags are tested.
    if (!clip || !clip->rect.containsPoint(point)) return 0;
    // The lowest matching tag wins, as the map is in key order. No button may use tag 0, which
    // means none.
    for (const auto& [button, key] : _filterButtons) {
        if (isTouchTag(point, _filterScrollLayer, button)) return button;
    }
    return 0;
}
