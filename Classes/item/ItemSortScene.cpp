/*
 * Lets the player pick a sort key and rarity filters for one item list. Opening goes through
 * setParam, which copies the caller's stored choice from the shared ItemSortInfo into the base
 * class's working state. Touches change only that working state, and the update methods redraw
 * buttons from it. Deciding writes it back under the same caller scene id, so setParam has to run
 * before pushDecideButton.
 */
#include "item/ItemSortScene.h"

#include <string>

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/ItemSortInfo.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using namespace engine;

namespace {
constexpr float kTitleX = 57;
constexpr float kTitleY = 175;
constexpr const char* kLarge1 = "sort_btn_large1.png";
constexpr const char* kLarge2 = "sort_btn_large2.png";
constexpr const char* kMiddle1 = "sort_btn_middle1.png";
constexpr const char* kMiddle2 = "sort_btn_middle2.png";
}  // namespace

// Scenes autorelease themselves when built.
ItemSortScene::ItemSortScene() {
    setName("ItemSortScene");
    setMySceneID(SCENE_ID);
    setFilterSweep(true);
}

// The scene id is handed to ItemSortInfo first, because the getters that follow take no id and
// must answer for this caller. The stored order flag is an int, and only 1 counts as descending.
void ItemSortScene::setParam(int firstLayer, int lastLayer, int callerSceneId) {
    _callerSceneId = callerSceneId;
    _firstLayer = firstLayer;
    _lastLayer = lastLayer;
    ItemSortInfo* sort = ItemSortInfo::shared();
    sort->getFlgWithSceneID(callerSceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstLayer, lastLayer);
}

void ItemSortScene::initialize() {
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_BASE_FILTER_AREA, LAYOUT_ITEM_SORT, LAYOUT_ITEM_FILTER})
        loadLayout(path);
    SortFilterBaseScene::initialize();
}

void ItemSortScene::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, getSubheaderString(), true, false, false);
}

// The key also fixes the direction: 0 gives ascending and 1 gives descending. Any other value
// leaves the working state untouched.
void ItemSortScene::chooseSort(int state) {
    if (state != 0 && state != 1) return;
    setSortState(state);
    setDescending(state == 1);
}

void ItemSortScene::updateSortBtn() {
    static const char* const labels[] = {"sort_btn_large_label_type.png", "sort_btn_large_label_rare.png"};
    for (int i = 0; i < 2; ++i) {
        const LayoutCache* at = getCacheLayout("sort_btn_" + std::to_string(i + 1));
        if (!at) continue;
        setChangeBtn2(at->rect.origin.x, at->rect.origin.y, getSortLayer(), SORT_TAG_TYPE + i, checkSortState(i),
                      kLarge2, kLarge1, labels[i], labels[i], 1.0f);
    }
    changeOrderBtn();
}

// The button's y in the layout is relative to rare_area, so the area's y is added: 40 inside an
// area at 300 becomes 340. The x is used as it stands. False means the layout has no such button,
// and rect is then unchanged.
bool ItemSortScene::getRarityButtonRect(int i, Rect& rect) const {
    const LayoutCache* control = getCacheLayout("five_btn_" + std::to_string(i + 1));
    if (!control) return false;
    const LayoutCache* area = getCacheLayout("rare_area");
    rect = control->rect;
    if (area) rect.origin.y += area->rect.origin.y;
    return true;
}

// Tag 0 redraws every rarity button, any other tag just the matching one. Tag 10104, for example,
// gives i = 2, which uses control five_btn_3 and label sort_star_3.png.
void ItemSortScene::updateFilterBtn(int tag) {
    for (int i = 0; i < RARITY_BUTTONS; ++i) {
        const int button = FILTER_TAG_FIRST + i;
        if (tag != 0 && tag != button) continue;
        Rect at;
        if (!getRarityButtonRect(i, at)) continue;
        const std::string label = "sort_star_" + std::to_string(i + 1) + ".png";
        setChangeBtn2(at.origin.x, at.origin.y, getFilterScrollLayer(), button,
                      checkFilterState(ItemSortInfo::getBitRare(i)), kMiddle2, kMiddle1, label, label, 1.0f);
    }
}

// The old registrations are cleared first so that a repeated call does not add the same five tags
// twice. Tags and rarity bits are paired by the same index that updateFilterBtn uses.
void ItemSortScene::resistFilterBtn() {
    clearFilterButtons();
    for (int i = 0; i < RARITY_BUTTONS; ++i) registerFilterButton(FILTER_TAG_FIRST + i, ItemSortInfo::getBitRare(i));
}

void ItemSortScene::drawFilterUI() {
    const LayoutCache* cap = getCacheLayout("five_cap");
    if (!cap) return;
    const LayoutCache* area = getCacheLayout("rare_area");
    GameSprite* sprite = GameSprite::createWithSpriteFrameName("filter_label_rarity.png");
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(getFilterScrollLayer(), sprite, cap->rect.origin.x,
                                           cap->rect.origin.y + (area ? area->rect.origin.y : 0), 0);
}

// The sort buttons react only while the sort page is showing. The base class sees the touch first,
// even when it is null.
bool ItemSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    if (!touch) return true;
    if (!isFilterPage()) {
        for (int i = 0; i < 2; ++i) {
            if (isTouchTag(touch, getSortLayer(), SORT_TAG_TYPE + i)) {
                chooseSort(i);
                updateSortBtn();
                break;
            }
        }
    }
    return true;
}

void ItemSortScene::pushDecideButton() {
    // With no sort key chosen, the list falls back to key 0 ascending, so -1 is never stored. The
    // setters fill the shared object before setFlgWithSceneID files it under the caller, and the
    // base class's decide step runs last, once the choice is stored.
    ItemSortInfo* sort = ItemSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    sort->setFlgWithSceneID(_callerSceneId);
    SortFilterBaseScene::pushDecideButton();
}
