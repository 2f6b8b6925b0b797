/*
 * Builds and runs a paged, sortable list of units on sale, where rows are checked for a joint
 * purchase or touched to buy one unit. The sale list comes from getSaleList(), is sorted and
 * filtered by sortList(), cut into a page by getDispList() and drawn by drawSaleList(). Row views
 * are kept by unit id across pages and sorts, and the check marks live in them, so the counts and
 * the price are read back from the rows. Views talk to the scene through named custom events that
 * end in doCustomEvent(). After a check, page or list change updateCtrlView() has to run, or the
 * control bar shows old totals.
 */
#include "summon/SummonsSelectListBaseScene.h"

#include <climits>

#include "common/Coord.h"
#include "common/TextNumbers.h"
#include "core/Event.h"
#include "master/UnitMst.h"
#include "master/UnitShopMst.h"
#include "player/ShopInfo.h"
#include "player/UnitSortInfo.h"
#include "player/UnitStatusInfo.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/SceneUtils.h"
#include "scene/SortFilterBaseScene.h"
#include "scene/UnitDetailStepScene.h"
#include "summon/SummonUnitViews.h"
#include "summon/SummonsSelectDetailScenes.h"
#include "ui/GameLayer.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/ListControlViews.h"
#include "ui/PageControlView.h"

using namespace engine;

// ---------------------------------------------------------------- rules

void SummonsUnitUtils::clearSortFilterSettings() {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    // The list's own order reads ascending; set before the store so the
    // stored settings say so too.
    sort->setOrderFlg(0);
    sort->setDefaultSortFilter(SHOP_SCENE_ID, DEFAULT_SORT_KEY);
}

// An empty stored entry means the shop has no settings yet, so the defaults are written. Otherwise
// the shared sort object is pointed at the shop's own entry, which the sorting and
// getThumDispParam() then read.
void SummonsUnitUtils::loadSortFilterSettings() {
    UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    if (sort->loadSortFilterFlg(SHOP_SCENE_ID).empty()) {
        clearSortFilterSettings();
        return;
    }
    sort->getFlgWithSceneID(SHOP_SCENE_ID);
}

// Chooses what a row's thumbnail shows from the active sort key: keys 4 to 7 give 2 to 5, and any
// other key falls back to 1.
int SummonsUnitUtils::getThumDispParam(int sortKey) {
    switch (sortKey) {
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        case 7: return 5;
        default: return 1;
    }
}

int SummonsUnitUtils::getThumDispParam() { return getThumDispParam(UnitStatusSortInfo::shared()->getSortState()); }

namespace {
// Clamps instead of wrapping: a sum of 3,000,000,000 becomes 2,147,483,647, where a plain
// narrowing could turn it into a negative price.
int heldToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

int SummonsUnitUtils::getNeedSummonDia(const RefVector<ShopUnitInfo>& units) {
    long long sum = 0;
    for (const ShopUnitInfo* unit : units) sum += unit->getDiaNum();
    return heldToInt(sum);
}

int SummonsUnitUtils::getNeedSummonDia(const RefVector<ShopUnitBuyInfo>& purchases) {
    long long sum = 0;
    // The cast comes before the multiplication so that the product itself is 64 bits wide:
    // 30,000,000 diamonds times 99 is 2,970,000,000, already too large for an int.
    for (const ShopUnitBuyInfo* p : purchases) sum += static_cast<long long>(p->getDiaNum()) * p->getBuyNum();
    return heldToInt(sum);
}

// ---------------------------------------------------------------- the list base

SummonsSelectListBaseScene::SummonsSelectListBaseScene() : GameScene(TOP_LAYER) { setBackSceneID(4000); }

SummonsSelectListBaseScene::~SummonsSelectListBaseScene() = default;

// Joins the group's master rows with the current offers by unit id, in the order of the rows; a
// row whose unit is not on offer is left out. The display order is written into the shared offer
// object, not a copy, so for a unit in two groups the group read last decides. sortList() passes
// that value on to the sort.
RefVector<ShopUnitInfo> SummonsSelectListBaseScene::getShopUnitInfoList(int groupId) {
    RefVector<ShopUnitInfo> list;
    const ShopUnitInfoList* offers = ShopUnitInfoList::shared();
    for (UnitShopUnitGroupDetailMst* row : UnitShopUnitGroupDetailMstList::shared()->getObjectAtGroupID(groupId)) {
        ShopUnitInfo* offer = offers->getObjectByUnitID(row->getUnitID());
        if (!offer) continue;
        offer->setDispOrder(row->getDispOrder());
        list.pushBack(offer);
    }
    return list;
}

// Rows are keyed by the unit id as decimal text. The result is null for a unit whose page has not
// been drawn yet, so callers have to test it.
SummonUnitCheckView* SummonsSelectListBaseScene::getRowView(int unitId) const {
    return _rows.at(std::to_string(unitId));
}

SummonUnitCheckView* SummonsSelectListBaseScene::getRowView(const ShopUnitInfo* unit) const {
    return unit ? getRowView(unit->getUnitID()) : nullptr;
}

// Walks the sale list rather than the stored rows: checks on other pages count, while a checked
// unit that the filter has removed does not. A unit without a row counts as unchecked. The result
// follows the list's present order.
RefVector<ShopUnitInfo> SummonsSelectListBaseScene::getCheckList() {
    RefVector<ShopUnitInfo> checked;
    for (ShopUnitInfo* unit : _saleList) {
        const SummonUnitCheckView* row = getRowView(unit);
        if (row && row->isCheck()) checked.pushBack(unit);
    }
    return checked;
}

int SummonsSelectListBaseScene::getSelectNum() { return static_cast<int>(getCheckList().size()); }

int SummonsSelectListBaseScene::getNeedDiaNum() { return SummonsUnitUtils::getNeedSummonDia(getCheckList()); }

void SummonsSelectListBaseScene::pushSummonDetaiScene() {
    RefPtr<SummonsSelectDetailScene> dialog(SummonsSelectDetailScene::create());
    dialog->setParams(DIALOG_LAYER, getCheckList(), getUnitShopItemID());
    pushScene(dialog.get());
}

void SummonsSelectListBaseScene::loadFiles() {
    loadSpriteFrame("summon.plist", "summon.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    GameUtils::groupBindCpk("unit");
}

void SummonsSelectListBaseScene::registerEvent(const std::string& name) {
    // The name is captured by value because the listener outlives the caller's string. The user
    // data is read as a std::string pointer, so senders must pass exactly that type or null; null
    // arrives as an empty value.
    addCustomEventListener(name, [this, name](EventCustom* event) {
        const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
        // Drops events while a pushed dialog is open or the rows are still appearing, so a second
        // touch cannot push another dialog. onSceneVisible() clears _busy.
        if (_busy || isAnimeDispList()) return;
        doCustomEvent(name, value ? *value : std::string());
    });
}

void SummonsSelectListBaseScene::initialize() {
    clearWorkLayer();
    setLayerActive(LayerManager::LAYER_FOOTER, true);
    // The summon top starts the shop from its default; the list opened again
    // after a purchase keeps what the player chose.
    SummonsUnitUtils::loadSortFilterSettings();
    // The snapshot has to match the settings the first sort uses, since onSceneVisible() compares
    // against it to decide whether a rebuild is needed.
    saveSortFilterSettings();
    sortList(true);
    drawSaleList(true);
    _ctrl = createCtrlView();
    if (_ctrl) {
        _ctrl->init(CTRL_LAYER, CTRL_X, CTRL_Y + bottomLift());
        addChild(_ctrl.get());
    }
    _sortButton = SortFilterButtonView::create(CTRL_LAYER);
    if (_sortButton) addChild(_sortButton.get());
    updateCtrlView();
    for (const char* name : {SummonUnitCheckView::VIEW_MSG_SUMMON_UPDATE, SummonUnitCheckView::VIEW_MSG_SUMMON_PANEL_TOUCH,
                             SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT,
                             SummonUnitCtrlView::VIEW_MSG_SUMMON_SELECT_CLEAR, SummonUnitCtrlView::VIEW_MSG_SUMMON_EXE,
                             SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG, VIEW_MSG_SORT_FILTER})
        registerEvent(name);
}

void SummonsSelectListBaseScene::initSubHeader() {
    GameScene::initSubHeader();
    setSubHeader(getText("SUMMONS_SELECT_TOP_TITLE"));
}

void SummonsSelectListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    if (_firstVisible) {
        _firstVisible = false;
        setWorkLayerSlideFlg(true);
        setSubHeaderSlideFlg(true);
        if (getHeader()) showHeader(0, false);
        if (getFooter()) showFooter(0, false);
    } else if (isInitialized()) {
        // Only a return to the set-up list: the connect screen of its
        // request also goes from over it before its files are loaded.
        if (isChangeSortFilterSettings()) {
            saveSortFilterSettings();
            sortList(true);
            drawSaleList(true);
            if (_sortButton) _sortButton->updateView();
            if (GameLayer* list = getLayer(LIST_LAYER)) {
                list->stopScroll();
                list->setScrollPosition(Vec2(0, 0));
            }
            slideInWorkLayer(LIST_LAYER);
        }
        // Runs even when the settings are unchanged. After a new filter it also takes the checked
        // units that are no longer listed out of the count and the price.
        updateCtrlView();
    }
    // Reached on the first showing and on each return from a dialog; without it the list would go
    // on ignoring its events.
    _busy = false;
}

void SummonsSelectListBaseScene::saveSortFilterSettings() {
    const UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    _savedSortState = sort->getSortState();
    _savedOrder = sort->getOrderFlg();
    _savedFilter = sort->getFilterState();
}

// The sizes are compared first, so the two iterators can advance together without one running past
// its end. Both maps are ordered by key, so a step-by-step comparison is enough.
bool SummonsSelectListBaseScene::isChangeSortFilterSettings() const {
    const UnitStatusSortInfo* sort = UnitStatusSortInfo::shared();
    if (sort->getSortState() != _savedSortState || sort->getOrderFlg() != _savedOrder) return true;
    const std::map<int, bool>& now = sort->getFilterState();
    if (now.size() != _savedFilter.size()) return true;
    auto a = now.begin();
    for (auto b = _savedFilter.begin(); b != _savedFilter.end(); ++a, ++b)
        if (a->first != b->first || a->second != b->second) return true;
    return false;
}

void SummonsSelectListBaseScene::sortList(bool rebuild) {
    if (rebuild) _saleList = getSaleList();
    UnitUtils::UnitStatusList statuses;
    for (size_t i = 0; i < _saleList.size(); ++i) {
        ShopUnitInfo* unit = _saleList.at(i);
        const UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
        // A unit without a master row cannot be judged: it keeps its place.
        RefPtr<UnitStatusInfo> status = adoptRef(new UnitStatusInfo(mst, 1));
        status->setIndex(static_cast<int>(i));
        status->setDispOrder(unit->getDispOrder());
        statuses.pushBack(status.get());
    }
    const UnitUtils::UnitStatusList sorted = UnitUtils::filterUnitStatusList(UnitUtils::sortUnitStatusList(statuses));
    // Collected apart from _saleList, because the indices refer to its old order until the loop
    // ends.
    RefVector<ShopUnitInfo> rebuilt;
    for (const UnitStatusInfo* status : sorted) {
        const int index = status->getIndex();
        if (index >= 0 && index < static_cast<int>(_saleList.size())) rebuilt.pushBack(_saleList.at(index));
    }
    _saleList = rebuilt;
}

// Cuts the current page out of the sorted list. With a page size of 10 and 23 units, page 2 would
// hold the entries 20 to 22; a page past the end gives an empty list.
RefVector<ShopUnitInfo> SummonsSelectListBaseScene::getDispList() const {
    RefVector<ShopUnitInfo> page;
    const size_t from = static_cast<size_t>(_currentPage) * PAGE_SIZE;
    for (size_t i = from; i < _saleList.size() && i < from + PAGE_SIZE; ++i) page.pushBack(_saleList.at(i));
    return page;
}

// Places the current page's rows, making a view the first time its unit is shown and reusing it
// afterwards, which keeps its check mark. With redraw false only the rows are placed; the scroll
// area and the page control stay as they are.
void SummonsSelectListBaseScene::drawSaleList(bool redraw) {
    for (;;) {
        if (redraw) {
            clearLayer(BAR_LAYER);
            clearLayer(LIST_LAYER);
            if (GameLayer* list = getLayer(LIST_LAYER)) list->setScrollPosition(Vec2(0, 0));
        }
        // Rows off this page stay made but out of sight.
        for (const auto& entry : _rows) entry.second->setViewVisible(false);
        const int disp = SummonsUnitUtils::getThumDispParam();
        float y = ROW_TOP;
        for (ShopUnitInfo* unit : getDispList()) {
            const std::string key = std::to_string(unit->getUnitID());
            if (SummonUnitCheckView* row = _rows.at(key)) {
                row->updateView(ROW_X, y, disp);
            } else if (SummonUnitCheckView* made = createUnitCheckView()) {
                made->initView(LIST_LAYER, ROW_X, y, unit, disp);
                addChild(made);
                _rows.insert(key, made);
            }
            y += ROW_PITCH;
        }
        if (!redraw) return;
        const bool paging = isPaging();
        // Paging takes 64 units off the visible height, leaving room for the page control.
        _clipHeight = (paging ? 600.0f : 664.0f) + bottomLift();
        if (GameLayer* list = getLayer(LIST_LAYER)) {
            const float screenX = static_cast<float>(getScreenStartX());
            LayerScrollCreater::CreateLayerScroll(list, getLayer(BAR_LAYER),
                                                  Rect(screenX, 256, static_cast<float>(getScreenWidth()), _clipHeight),
                                                  Rect(629, 257, 10, _clipHeight), Rect(0, 256, 640, _clipHeight),
                                                  static_cast<int>(y) - 256, LayerScrollCreater::Type{2});
        }
        // The page count rounds up, and an empty list counts as one page: with 10 per page, 23
        // units give 32 / 10 = 3 and no units give 0 + 1.
        if (_page && _page->getTotalPages() !=
                         (static_cast<int>(_saleList.size()) + PAGE_SIZE - 1) / PAGE_SIZE + (_saleList.empty() ? 1 : 0)) {
            _page->removeFromParentAndCleanup(true);
            _page.reset();
            _currentPage = 0;
            // The rows above were placed for the old page number, so the drawing starts again from
            // page 0. The second pass cannot loop once more, because _page is now null and the
            // test above is skipped.
            continue;
        }
        if (paging && !_page) {
            PageControlView::Setting setting;
            setting.x = static_cast<int>(PAGE_X);
            setting.y = static_cast<int>(PAGE_Y + bottomLift());
            setting.page = 0;
            setting.countPerPage = PAGE_SIZE;
            setting.totalCount = static_cast<int>(_saleList.size());
            setting.onPageChanged = [this](int page) { changePage(page); };
            _page = PageControlView::create(setting);
            if (_page) {
                LayerManager::getInstance()->addChild(PAGE_LAYER, _page.get());
                _page->setPosition(Coord::UItoCCS(Vec2(PAGE_X, PAGE_Y + bottomLift())));
            }
        }
        return;
    }
}

void SummonsSelectListBaseScene::changePage(int page) {
    _currentPage = page;
    drawSaleList(true);
    updateCtrlView();
}

int SummonsSelectListBaseScene::getPageSelectNum() {
    int n = 0;
    for (const ShopUnitInfo* unit : getDispList()) {
        const SummonUnitCheckView* row = getRowView(unit);
        if (row && row->isCheck()) ++n;
    }
    return n;
}

// Touches only the page on display, so selecting or clearing all leaves the checks of other pages
// alone.
void SummonsSelectListBaseScene::changeListCheck(bool flag) {
    for (const ShopUnitInfo* unit : getDispList())
        if (SummonUnitCheckView* row = getRowView(unit)) row->setCheck(flag);
}

void SummonsSelectListBaseScene::selectAll() {
    changeListCheck(true);
    updateCtrlView();
}

void SummonsSelectListBaseScene::selectClear() {
    changeListCheck(false);
    updateCtrlView();
}

// The two counts differ once several pages hold checks: 3 on the first page and 2 on the second
// give a total of 5 and, with the second page showing, a page count of 2.
void SummonsSelectListBaseScene::updateCtrlView() {
    if (!_ctrl) return;
    _ctrl->setSelectNum(getSelectNum());
    _ctrl->setPageSelectNum(getPageSelectNum());
    _ctrl->setNeedDiaNum(getNeedDiaNum());
    _ctrl->updateView();
}

// Hides the page's rows and queues them for updateEvent() to reveal one by one. The rows must have
// been drawn before, since units without a view are not queued.
void SummonsSelectListBaseScene::startAnimeDispList() {
    _animeRows.clear();
    _animeIndex = 0;
    _animeFrame = 0;
    for (const ShopUnitInfo* unit : getDispList()) {
        if (SummonUnitCheckView* row = getRowView(unit)) {
            row->setViewVisible(false);
            _animeRows.pushBack(row);
        }
    }
}

void SummonsSelectListBaseScene::updateEvent() {
    if (_animeRows.empty()) return;
    // Reveals a row on every second call: three rows appear on calls 0, 2 and 4, and the queue is
    // emptied in the same call that shows the last one.
    if (_animeFrame++ % 2 != 0) return;
    if (_animeIndex < static_cast<int>(_animeRows.size())) _animeRows.at(_animeIndex++)->setViewVisible(true);
    if (_animeIndex >= static_cast<int>(_animeRows.size())) {
        _animeRows.clear();
        _animeIndex = 0;
    }
}

// Returns true for a name it knows, even if nothing came of the event, and false only for an
// unknown name, so a caller can tell the two apart.
bool SummonsSelectListBaseScene::doCustomEvent(const std::string& name, const std::string& value) {
    if (name == SummonUnitCheckView::VIEW_MSG_SUMMON_UPDATE) {
        updateCtrlView();
    } else if (name == SummonUnitCheckView::VIEW_MSG_SUMMON_PANEL_TOUCH) {
        if (!isPanelTouchEnable()) return true;
        ShopUnitInfo* unit = nullptr;
        const int id = text_numbers::readInt(value);
        for (ShopUnitInfo* u : _saleList)
            if (u->getUnitID() == id) unit = u;
        // An id that is not in the sale list is consumed without a sound or a dialog.
        if (!unit) return true;
        playOkSe();
        RefPtr<SummonsSelectDetailSliderScene> dialog(SummonsSelectDetailSliderScene::create());
        dialog->setParams(unit, getUnitShopItemID());
        pushScene(dialog.get());
        _busy = true;
    } else if (name == SummonUnitCtrlView::VIEW_MSG_SUMMON_ALL_SELECT) {
        playOkSe();
        selectAll();
    } else if (name == SummonUnitCtrlView::VIEW_MSG_SUMMON_SELECT_CLEAR) {
        playCancelSe();
        selectClear();
    } else if (name == SummonUnitCtrlView::VIEW_MSG_SUMMON_EXE) {
        playOkSe();
        pushSummonDetaiScene();
        _busy = true;
    } else if (name == SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG) {
        const int id = text_numbers::readInt(value);
        RefVector<UnitMst> units;
        std::vector<int> levels;
        int at = -1;
        for (const ShopUnitInfo* unit : getDispList()) {
            UnitMst* mst = UnitMstList::shared()->getObject(unit->getUnitID());
            if (!mst) continue;
            // The position is counted in units, not in the page, because units without a master
            // row are skipped. If the page is A, B, C and A has no master row, a press on C gives
            // 1, which matches both units and levels.
            if (unit->getUnitID() == id) at = static_cast<int>(units.size());
            units.pushBack(mst);
            levels.push_back(1);
        }
        if (at < 0) return true;
        playOkSe();
        if (UnitDetailStepScene* step = pushUnitDetailScene(DIALOG_LAYER, units.at(at), 1))
            step->createSlideList(at, units, levels);
        _busy = true;
    } else if (name == VIEW_MSG_SORT_FILTER) {
        RefPtr<GameScene> dialog(SceneUtils::getGameScene(SORT_SCENE_ID, {1}));
        auto* sort = dynamic_cast<SortFilterBaseScene*>(dialog.get());
        if (!sort) return true;
        playOkSe();
        // Passing the shop's scene id ties the dialog to the shop's settings. Nothing is handed
        // back directly: on return onSceneVisible() compares the shared settings with the snapshot
        // and rebuilds the list if they differ.
        sort->setParam(2, DIALOG_LAYER, SummonsUnitUtils::SHOP_SCENE_ID);
        pushScene(sort);
        _busy = true;
    } else {
        return false;
    }
    return true;
}
