/*
 * Builds the dictionary's combo list from the stored sort and filter settings and runs the dialog
 * that edits them. The two scenes meet in the shared XqbDictSortInfo: the list loads the settings
 * of its scene id, filters its entries and sorts what is left, while the dialog edits a working
 * copy and writes it back when the choice is decided. Opening the dialog raises _redraw, and
 * onSceneVisible then rebuilds the list from the settings as they stand.
 */
#include "town/XqbAllListScene.h"

#include "constants/LayoutPaths.h"
#include "core/Touch.h"
#include "player/UnitSortInfo.h"
#include "rules/GameUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TextManager.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr float kSortButtonX = 548;
constexpr float kSortButtonY = 170;
// redrawXQBList drops this group from the cache by the same text written out, so the two have to
// change together.
constexpr const char* kButtonGroup = "sort_filter_btn";
constexpr float kTitleX = 57;
constexpr float kTitleY = 175;

}  // namespace

XqbAllListScene::XqbAllListScene() : XqbListScene(SCENE_ID) { setName("XqbAllListScene"); }

void XqbAllListScene::createInfoList() {
    XqbListScene::createInfoList();
    XqbDictSortInfo* sort = XqbDictSortInfo::shared();
    // Filtering comes first so that just the remaining combos are sorted. The result replaces the
    // base's list, so combos left out earlier return only if the base call above fills it again.
    std::vector<RefPtr<XQBMst>> list = filterXQBList(getInfoList(), sort->getFilterState());
    sortXQBList(list, sort->getSortState(), sort->getOrderFlg());
    setInfoList(std::move(list));
}

void XqbAllListScene::initialize() {
    clearWorkLayer();
    setBaseLayer();
    // Loaded ahead of the base's initialize, so that a list built in there already sees this
    // scene's settings.
    XqbDictSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    XqbListScene::initialize();
    updateSortFilterBtn();
    slideInSubHeader();
    slideInWorkLayer();
}

void XqbAllListScene::initSubHeader() {
    setSubHeaderUp(TextManager::shared()->getText("LIBRARY_XQB_DICTIONARY_TITLE"));
}

void XqbAllListScene::onSceneVisible() {
    XqbListScene::onSceneVisible();
    XqbDictSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    // The flag starts false and only pushSortFilterScene raises it, so a showing with no dialog
    // before it leaves the rows and the scroll position alone.
    if (_redraw) redrawXQBList();
}

// Keeps two buttons on the same spot, one for an unfiltered list and one for a filter in use, and
// lets one of them show and react. They are built on the first call and found in the cache
// afterwards; a failed build is not cached, so the next call tries again.
void XqbAllListScene::updateSortFilterBtn() {
    UICacheList* cache = getUICacheList();
    SpriteButton* plain = cache->getSpriteButton(kButtonGroup, "default");
    SpriteButton* used = cache->getSpriteButton(kButtonGroup, "used");
    if (!plain) {
        plain = SpriteButton::createWithSpriteFrameName(getControlLayer(), kSortButtonX, kSortButtonY, SORT_TAG,
                                                        "btn_square_sub1.png", "btn_square_sub_label_sortfilter.png",
                                                        "btn_square_sub2.png", "btn_square_sub_label_sortfilter.png");
        if (plain) cache->setSpriteButton(kButtonGroup, "default", plain);
    }
    if (!used) {
        used = SpriteButton::createWithSpriteFrameName(getControlLayer(), kSortButtonX, kSortButtonY, SORT_USED_TAG,
                                                       "btn_square_sub_red1.png", "btn_square_sub_label_filteruse.png",
                                                       "btn_square_sub2.png", "btn_square_sub_label_filteruse.png");
        if (used) cache->setSpriteButton(kButtonGroup, "used", used);
    }
    const bool filtered = XqbDictSortInfo::shared()->isFilterUse();
    if (plain) {
        plain->setIsVisible(!filtered);
        plain->setIsEnable(!filtered);
    }
    if (used) {
        used->setIsVisible(filtered);
        used->setIsEnable(filtered);
    }
}

void XqbAllListScene::redrawXQBList() {
    _redraw = false;
    XqbDictSortInfo::shared()->getFlgWithSceneID(SCENE_ID);
    updateSortFilterBtn();
    if (GameLayer* list = getLayer(getListLayer())) {
        // Back to the top, since the new filter may leave fewer rows than the old offset needs.
        list->setScrollPosition(Vec2(0, 0));
        // The rows draw a new bar for their new height.
        if (ScrollBar* bar = list->getScrollBar()) bar->removeFromParent();
        list->setScrollBar(nullptr);
    }
    getUICacheList()->remove("filter_remove");
    // The rows, their windows and the bar are drawn again from nothing.
    clearLayer(getListLayer(), getControlLayer());
    // The cleared control layer held these buttons. Left in the cache, they would be found by
    // updateSortFilterBtn, which would then build none for the emptied layer.
    getUICacheList()->remove("sort_filter_btn");
    loadListSheets();
    updateSortFilterBtn();
    // The list has to be made before drawing, as the rows are drawn from it.
    createInfoList();
    drawInfoList(0, 6);
    slideInWorkLayer();
}

void XqbAllListScene::pushSortFilterScene(int listLayer, int controlLayer) {
    playOkSe();
    RefPtr<XqbDictSortScene> dialog(new XqbDictSortScene());
    dialog->setParam(listLayer, controlLayer, SCENE_ID);
    // Both ends are included: with list layer 3 and control layer 4, both slide out.
    for (int layer = listLayer; layer <= controlLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    // Raised on opening and not on a changed setting, so coming back without a change redraws the
    // list as well.
    _redraw = true;
}

void XqbAllListScene::onTouchEnded(Touch* touch, Event* event) {
    XqbListScene::onTouchEnded(touch, event);
    if (!touch) return;
    // Either button opens the same dialog; which of the two can be hit depends on
    // updateSortFilterBtn.
    if (isTouchTag(touch, getControlLayer(), SORT_TAG) || isTouchTag(touch, getControlLayer(), SORT_USED_TAG))
        pushSortFilterScene(getListLayer(), getControlLayer());
}

// ---------------------------------------------------------------- the dialog

namespace {

constexpr const char* kLarge1 = "sort_btn_large1.png";
constexpr const char* kLarge2 = "sort_btn_large2.png";
constexpr const char* kMiddle1 = "sort_btn_middle1.png";
constexpr const char* kMiddle2 = "sort_btn_middle2.png";

}  // namespace

XqbDictSortScene::XqbDictSortScene() {
    setMySceneID(SCENE_ID);
    setName("XqbDictSortScene");
}

// Loads the caller's stored settings and copies them into the working state, so taps in the dialog
// leave the stored ones untouched until pushDecideButton. The scene id is kept to save under the
// same key. An order flag of 1 means descending.
void XqbDictSortScene::setParam(int firstHiddenLayer, int baseLayer, int sceneId) {
    _callerSceneId = sceneId;
    XqbDictSortInfo* sort = XqbDictSortInfo::shared();
    sort->getFlgWithSceneID(sceneId);
    setWorkingState(sort->getSelectTab(), sort->getSortState(), sort->getOrderFlg() == 1, sort->getFilterState());
    setHiddenLayers(firstHiddenLayer, baseLayer);
}

void XqbDictSortScene::initialize() {
    // The layouts go first because the button and caption methods look up their places with
    // getCacheLayout and skip what they do not find.
    for (const char* path : {LAYOUT_SORT_FILTER_BASE, LAYOUT_XQB_DICT_SORT, LAYOUT_XQB_DICT_FILTER}) loadLayout(path);
    SortFilterBaseScene::initialize();
}

void XqbDictSortScene::initSubHeader() {
    SortFilterBaseScene::initSubHeader();
    setSubHeader(kTitleX, kTitleY, TextManager::shared()->getText("LIBRARY_XQB_DICTIONARY_TITLE"), true, false, false);
}

// Either key starts ascending.
void XqbDictSortScene::chooseSort(int key) {
    // Keys 0 and 1 pass; NO_SORT_KEY and other values leave the current choice as it is.
    if (key < 0 || key >= SORT_COUNT) return;
    setSortState(key);
    setDescending(false);
}

void XqbDictSortScene::updateSortBtn() {
    static const char* const labels[SORT_COUNT] = {"sort_btn_large_label_librarynumber.png",
                                                   "sort_btn_large_label_people.png"};
    if (const LayoutCache* at = getCacheLayout("sort_type_btn")) {
        const Rect& r = at->rect;
        // The buttons stand edge to edge: with the layout at x 20 and 280 wide, they land at 20
        // and 300.
        for (int i = 0; i < SORT_COUNT; ++i)
            setChangeBtn2(r.origin.x + static_cast<float>(i) * r.size.width, r.origin.y, getSortLayer(),
                          SORT_TAG_FIRST + i, checkSortState(i), kLarge2, kLarge1, labels[i], labels[i], 1.0f);
    }
    changeOrderBtn();
}

void XqbDictSortScene::updateFilterBtn(int tag) {
    static const char* const labels[FILTER_COUNT] = {
        "sort_btn_medium_label_twopersons.png", "sort_btn_medium_label_threepersons.png",
        "sort_btn_medium_label_fourpersons.png", "sort_btn_medium_label_fivepersons.png",
        "sort_btn_medium_label_sixpersons.png"};
    const LayoutCache* control = getCacheLayout("number_btn");
    if (!control) return;
    for (int i = 0; i < FILTER_COUNT; ++i) {
        const int buttonTag = FILTER_TAG_FIRST + i;
        // Tag 0 redraws the whole row, another tag just its own button: 10202 reaches only i = 2,
        // the four person label.
        if (tag != 0 && tag != buttonTag) continue;
        const Rect& r = control->rect;
        // The step is 4 less than the width, so neighbours overlap: at x 10 and 100 wide they
        // start at 10, 106 and 202. The state is negated because a set bit means a member count
        // that is hidden, and a button is on while its count is shown.
        setChangeBtn2(r.origin.x + static_cast<float>(i) * (r.size.width - 4), r.origin.y, getFilterScrollLayer(),
                      buttonTag, !checkFilterState(XqbDictSortInfo::getBitMember(i)), kMiddle2, kMiddle1, labels[i],
                      labels[i], 1.0f);
    }
}

void XqbDictSortScene::resistFilterBtn() {
    // Emptied first, so a repeated call does not register the same tags twice.
    clearFilterButtons();
    for (int i = 0; i < FILTER_COUNT; ++i) registerFilterButton(FILTER_TAG_FIRST + i, XqbDictSortInfo::getBitMember(i));
}

void XqbDictSortScene::drawFilterUI() {
    const LayoutCache* at = getCacheLayout("number_cap");
    if (!at) return;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName("filter_label_people.png");
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0, 1));
    LayerManager::getInstance()->addSprite(getFilterScrollLayer(), sprite, at->rect.origin.x, at->rect.origin.y, 0);
}

bool XqbDictSortScene::onTouchBegan(Touch* touch, Event* event) {
    SortFilterBaseScene::onTouchBegan(touch, event);
    // The filter page has its own buttons, so sort keys are not tested there. The touch is claimed
    // in either case.
    if (!touch || isFilterPage()) return true;
    for (int i = 0; i < SORT_COUNT; ++i) {
        if (!isTouchTag(touch, getSortLayer(), SORT_TAG_FIRST + i)) continue;
        chooseSort(i);
        break;
    }
    updateSortBtn();
    return true;
}

void XqbDictSortScene::pushDecideButton() {
    XqbDictSortInfo* sort = XqbDictSortInfo::shared();
    sort->setSelectTab(isFilterPage());
    // With no key chosen, the first key in ascending order is stored, so NO_SORT_KEY never reaches
    // the settings from here.
    if (getSortState() == NO_SORT_KEY) {
        sort->setSortState(0);
        sort->setOrderFlg(0);
    } else {
        sort->setSortState(getSortState());
        sort->setOrderFlg(isDescending() ? 1 : 0);
    }
    sort->setFilterState(getFilterHidden());
    // Saved under the caller's id, which the list reads again on its return, and before the base
    // goes on with the decision.
    sort->setFlgWithSceneID(_callerSceneId);
    SortFilterBaseScene::pushDecideButton();
}
