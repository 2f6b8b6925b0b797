/*
 * Builds and refreshes a grid of owned spheres, spreading the drawing over several frames.
 * createListData() fills _entries from the filtered and sorted spheres, and an index into it then
 * stands for a cell in drawing, touch callbacks and icon updates. onInitialize() draws the first
 * block and updateEvent() moves _upIndex and _downIndex outwards until both ends are passed.
 * Sprites and labels are found again through the UI cache by keys made from the player's sphere
 * id, so layers and cache have to be emptied together, as redrawItemList() does. The sort dialog
 * and the detail page leave a mark, _returnedFromSort or _detailIndex, that onSceneVisible() uses
 * up on return.
 */
#include "item/SphereListBaseScene.h"

#include <algorithm>

#include "item/SphereItemDetailScene.h"
#include "item/SphereSortScene.h"
#include "master/ItemMst.h"
#include "player/SphereSortInfo.h"
#include "player/UserSphereInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr int kNameFontSize = 24;
constexpr int kAlignName = 2;
constexpr int kTabWindowKind = -1;
constexpr float kTabWindowAbove = 6;
constexpr float kTabWindowGrow = 20;
constexpr float kRemoveButtonInset = 10;
constexpr const char* kSub1 = "btn_square_sub1.png";
constexpr const char* kSub2 = "btn_square_sub2.png";
constexpr const char* kSubRed = "btn_square_sub_red1.png";
constexpr const char* kSortLabel = "btn_square_sub_label_sortfilter.png";
constexpr const char* kFilterUseLabel = "btn_square_sub_label_filteruse.png";
constexpr const char* kReleaseLabel = "btn_square_sub_label_filterrelease.png";
constexpr const char* kSaleLabel = "btn_square_sub_label_sale.png";
constexpr const char* kFavoritePart = "favorite";
const Color3B kNameColour(255, 255, 255);

// A control missing from the layout gives a default rectangle, so callers can do their sums
// without testing for null.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// Scenes autorelease themselves when built.
SphereListBaseScene::SphereListBaseScene() { setBackSceneID(BACK_SCENE_ID); }

SphereListBaseScene::~SphereListBaseScene() = default;

// Cells and masks use different prefixes, so each has its own cache group for the same sphere. A
// null entry gives an empty key.
std::string SphereListBaseScene::getCellKey(const UserSphereInfo* entry) {
    return entry ? "sphere_key_" + entry->getUserSphereId() : std::string();
}

std::string SphereListBaseScene::getMaskKey(const UserSphereInfo* entry) {
    return entry ? "item_" + entry->getUserSphereId() : std::string();
}

UserSphereInfo* SphereListBaseScene::createRemoveFilterThum() {
    auto* entry = new UserSphereInfo();
    entry->setSphereId(REMOVE_FILTER_ID);
    entry->autorelease();
    return entry;
}

Rect SphereListBaseScene::cellRect() const { return rectOf(getCacheLayout("item_thum")); }

// Fills rows from left to right: index 7 is column 7 % 5 = 2 and row 7 / 5 = 1, so the cell lies
// two widths right of and one height below the first one.
Vec2 SphereListBaseScene::getCellPosition(int index) const {
    const Rect cell = cellRect();
    return Vec2(cell.origin.x + static_cast<float>(index % COLUMNS) * cell.size.width,
                cell.origin.y + static_cast<float>(index / COLUMNS) * cell.size.height);
}

// ---------------------------------------------------------------- stages

void SphereListBaseScene::onInitialize() {
    GameUtils::groupBindCpk("item");
    loadSpriteFrame("unit2.plist", "unit2.png");
    clearWorkLayer();
    SphereSortInfo* sort = SphereSortInfo::shared();
    // Each home type keeps its own settings.
    sort->setHomeTypeHeroine(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    // Selects the settings stored for this list, so the derived class must have set _listSceneId
    // by now. It has to come before the button and the list data, which both depend on
    // SphereSortInfo.
    sort->getFlgWithSceneID(_listSceneId);
    drawSortFilterBtn();
    updateSortFilterBtn();
    createListData();
    setScrollArea();
    drawTabWindow();
    // The cursors stay at 0: the first frame draws the first cells again.
    drawList(0, DRAW_STEP);
    drawMask();
    // From here on updateEvent() may draw; before this it returns at once.
    _initDone = true;
}

// Draws one block above and one below per frame, and waits while the layers slide. After
// onInitialize() with 200 entries, the first frame repeats cells 0 to 79, the second draws 80 to
// 159 and the third 160 to 199, which ends the work.
void SphereListBaseScene::updateEvent() {
    if (_drawComplete || !_initDone || isSlideLayer()) return;
    drawList(_upIndex, DRAW_STEP);
    drawList(_downIndex, DRAW_STEP);
    // Judged before the cursors move, because it concerns the blocks just drawn. The comparison is
    // strict: with 160 entries, the block from 80 gives 160 < 160, which is false, so one more
    // frame passes with nothing to draw.
    const bool done = _upIndex < 0 && static_cast<int>(_entries.size()) < _downIndex + DRAW_STEP;
    _upIndex -= DRAW_STEP;
    _downIndex += DRAW_STEP;
    if (!done) return;
    _drawComplete = true;
    if (GameLayer* list = getLayer(LIST_LAYER))
        if (ScrollBar* bar = list->getScrollBar()) bar->setTouchEnabled(true);
    drawMask();
}

// ---------------------------------------------------------------- the list

void SphereListBaseScene::createListData() {
    _entries.clear();
    std::vector<UserSphereInfo*> spheres = UserSphereInfoList::shared()->getSummonerFunctionUserSphereInfoList();
    // Filtering comes first, so only the spheres that remain are sorted.
    spheres = ItemUtils::sortSphereList(ItemUtils::filterSphereList(spheres));
    for (UserSphereInfo* sphere : spheres) _entries.pushBack(sphere);
    // Added after the sorting, so it takes the cell behind the last sphere. It is there even when
    // the filter matches nothing, which leaves the player a way out of an empty list.
    if (SphereSortInfo::shared()->isFilterUse()) _entries.pushBack(createRemoveFilterThum());
}

void SphereListBaseScene::setScrollArea() {
    GameLayer* list = getLayer(LIST_LAYER);
    GameLayer* bar = getLayer(BAR_LAYER);
    if (!list || !bar) return;
    if (ScrollBar* old = list->getScrollBar()) {
        // The layers were kept: the old bar goes quiet and nothing is rebuilt.
        old->setVisible(false);
        list->setScrollHeight(0, 0);
        old->setTouchEnabled(false);
        return;
    }
    _scrollRect = rectOf(getCacheLayout("scroll_area"));
    _barRect = rectOf(getCacheLayout("scroll_bar"));
    // Area and bar lose the same amount: a height of 700 becomes 574 for each. The clip area
    // passed below is not shortened.
    if (getMySceneID() == DEDICATION_SCENE_ID) {
        _scrollRect.size.height -= DEDICATION_CUT;
        _barRect.size.height -= DEDICATION_CUT;
    }
    // Part rows count as whole ones: 11 entries make (11 + 4) / 5 = 3 rows, which at a cell height
    // of 150 gives 50 + 450 = 500.
    _contentHeight = contentHeight(static_cast<int>(_entries.size()), cellRect().size.height);
    LayerScrollCreater::CreateLayerScroll(list, bar, _scrollRect, _barRect, rectOf(getCacheLayout("clip_area")),
                                          static_cast<int>(_contentHeight), LayerScrollCreater::Type());
    // Drags wait until every cell is drawn.
    if (ScrollBar* scrollBar = list->getScrollBar()) scrollBar->setTouchEnabled(_drawComplete);
}

void SphereListBaseScene::drawList(int start, int count) {
    const int size = static_cast<int>(_entries.size());
    const Rect cell = cellRect();
    UICacheList* cache = getUICacheList();
    // The start may be negative, because the upper cursor runs past the top. A start of -80 with a
    // count of 80 draws nothing, and -30 would draw cells 0 to 49.
    for (int i = std::max(start, 0); i < start + count && i < size; ++i) {
        UserSphereInfo* entry = _entries.at(static_cast<size_t>(i));
        const Vec2 at = getCellPosition(i);
        if (entry->getSphereId() == REMOVE_FILTER_ID) {
            _removeFilterButton = SpriteButton::createWithSpriteFrameName(
                LIST_LAYER, at.x + kRemoveButtonInset, at.y + kRemoveButtonInset, kSub1, kReleaseLabel, kSub1,
                kReleaseLabel, 0, [this] {
                    playOkSe();
                    touchRemoveFilterBtn();
                });
            continue;
        }
        const SphereItemMst* master = SphereItemMstList::shared()->getObject(entry->getSphereId());
        // A sphere without a master leaves its place empty. The other cells do not move, since
        // positions depend on the index alone.
        if (!master) continue;
        const std::string key = getCellKey(entry);
        GraphicUtils::SpriteList thumb =
            GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 1, at.x, at.y, -1, -1, 0, key, master);
        // The cell's size is only the fallback. Name and icons follow the thumbnail as shown: a
        // sprite 100 wide at scale 0.8 counts as 80.
        float thumbW = cell.size.width, thumbH = cell.size.height;
        if (!thumb.empty() && thumb.front()) {
            GameSprite* sprite = thumb.front();
            thumbW = sprite->getContentSize().width * sprite->getScaleX();
            thumbH = sprite->getContentSize().height * sprite->getScaleY();
            // The same cells can be drawn twice, as in the first frame after onInitialize(), and a
            // second component on one sprite could answer a tap twice. The callbacks hold the
            // index, not the entry, so they fit only the list they were drawn from.
            if (!ccsutil::node::getTouchComponent(sprite)) {
                if (TouchComponent* touch = ccsutil::node::addTouchComponent(sprite, nullptr)) {
                    touch->setSwallowTouches(false);
                    touch->onTap = [this, i] { touchItemThum(i); };
                    touch->onLongTouch = [this, i] { touchLongItemThum(i); };
                }
            }
        }
        // The cached label shows that this cell already has its name, so a repeated draw adds no
        // second one. The text box is as wide as the cell and centred on the thumbnail: with a
        // cell of 120 and a thumbnail of 100 it starts 10 to the left.
        if (!cache->getStringLabelList(key, "name")) {
            if (StringLabelList* label = GraphicUtils::drawString(
                    LIST_LAYER, ItemUtils::getItemAbbrName(entry), at.x - (cell.size.width - thumbW) / 2,
                    at.y + thumbH, cell.size.width, thumbH, kNameColour, kAlignName, kNameFontSize, 0, false, true, 0))
                cache->setStringLabelList(key, "name", label);
        }
        GraphicUtils::setRareIcon(this, key, LIST_LAYER, RARE_Z, master->getRare(), at.x, at.y, thumbW, thumbH, true);
        if (ItemUtils::checkEquipSphere(entry->getUserSphereId())) {
            // The equip mark sits between the stars and the favourite mark.
            if (GameSprite* equip = GraphicUtils::setEquipIcon(this, key, LIST_LAYER, EQUIP_Z, at.x, at.y, thumbW, thumbH))
                equip->setLocalZOrder(EQUIP_Z);
        }
        GraphicUtils::setFavoIcon(this, key, LIST_LAYER, FAVORITE_Z, entry->getFavorite() != 0, at.x, at.y, thumbW,
                                  thumbH);
    }
}

// Rebuilds the whole list and draws the block at start; updateEvent() adds the rest. A start of
// 160 draws 160 to 239 now, then 80 to 159 and 240 to 319 in the next frame.
void SphereListBaseScene::redrawItemList(int start) {
    ++_redrawCount;
    clearLayer(LIST_LAYER);
    clearLayer(BAR_LAYER);
    // Goes with the cleared layers: entries left in the cache would make drawList() and drawMask()
    // take removed labels and masks for existing ones and not create them again.
    getUICacheList()->removeAllObjects();
    _removeFilterButton = nullptr;
    createListData();
    setScrollArea();
    // Both cursors begin at the block drawn here and then step past it, so the next frame goes on
    // with its neighbours. Clearing _drawComplete is what sets updateEvent() to work again.
    _upIndex = start;
    _downIndex = start;
    drawList(start, DRAW_STEP);
    _upIndex -= DRAW_STEP;
    _downIndex += DRAW_STEP;
    _drawComplete = false;
    drawCountBadge();
    drawMask();
    updateItemNum();
}

// Goes over every entry, including cells that are not drawn yet. A mask is created once and kept
// in the cache; later calls only place it and ask getMaskVisibleFlg() again, so this can be called
// whenever that answer may have changed.
void SphereListBaseScene::drawMask() {
    const int size = static_cast<int>(_entries.size());
    for (int i = 0; i < size; ++i) {
        UserSphereInfo* entry = _entries.at(static_cast<size_t>(i));
        const std::string key = getMaskKey(entry);
        GameSprite* mask = getCacheSprite(key, "mask");
        if (!mask) {
            mask = GameSprite::createWithSpriteFrameName("frame_grayout.png");
            if (!mask) continue;
            // The anchor is the sprite's top left corner, to match getCellPosition(), which gives
            // the top left of a cell.
            mask->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(LIST_LAYER, mask, 0, 0, MASK_Z);
            setCacheSprite(key, "mask", mask);
        }
        const Vec2 at = getCellPosition(i);
        mask->setPositionUI(at.x, at.y);
        mask->setVisible(getMaskVisibleFlg(entry));
    }
}

// Changes one icon without a redraw. If the cell has no icon in the cache nothing happens, and
// drawList() reads the flag itself when it draws the cell.
void SphereListBaseScene::updateFavoIcon(int index) {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    UserSphereInfo* entry = _entries.at(static_cast<size_t>(index));
    if (GameSprite* icon = getCacheSprite(getCellKey(entry), kFavoritePart)) icon->setVisible(entry->getFavorite() != 0);
}

// ---------------------------------------------------------------- buttons and touches

void SphereListBaseScene::drawTabWindow() {
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    // The frame reaches past the clip area on both sides: a clip from 300 to 1000 gets a window
    // from 294 that is 720 high and ends at 1014.
    GraphicUtils::drawTabWindow(UI_LAYER, clip.origin.x, clip.origin.y - kTabWindowAbove, clip.size.width,
                                clip.size.height + kTabWindowGrow, kTabWindowKind);
}

void SphereListBaseScene::drawSortFilterBtn() {
    _sortFilterButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, SORT_BUTTON_X, SORT_BUTTON_Y, kSub1,
                                                                kSortLabel, kSub2, kSortLabel, 0, [this] {
                                                                    playOkSe();
                                                                    pushSortFilterScene(SORT_FIRST_LAYER,
                                                                                        SORT_LAST_LAYER);
                                                                });
}

void SphereListBaseScene::updateSortFilterBtn() {
    if (!_sortFilterButton) return;
    if (SphereSortInfo::shared()->isFilterUse()) {
        _sortFilterButton->changeBtnSprite(kSubRed, kSubRed);
        _sortFilterButton->changeLabelSprite(kFilterUseLabel, kFilterUseLabel);
    } else {
        _sortFilterButton->changeBtnSprite(kSub1, kSub2);
        _sortFilterButton->changeLabelSprite(kSortLabel, kSortLabel);
    }
}

void SphereListBaseScene::touchRemoveFilterBtn() {
    // The settings have to change first, because the button's look and the new list are both taken
    // from them.
    SphereSortInfo::shared()->selectAllFilter(_listSceneId);
    updateSortFilterBtn();
    redrawItemList(0);
    changeScrollArea();
}

void SphereListBaseScene::touchItemThum(int index) {
    playOkSe();
    showDetail(index);
}

void SphereListBaseScene::touchLongItemThum(int index) {
    playOkSe();
    showDetail(index);
}

void SphereListBaseScene::touchFavorite(int index) {
    playOkSe();
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    UserSphereInfo* entry = _entries.at(static_cast<size_t>(index));
    // Flips between 0 and 1 on the entry itself, so the icon and masks updated below already see
    // the new value.
    entry->setFavorite(entry->getFavorite() ^ 1);
    // Every favourite change before the next step scene rides on one request.
    ConnectRequestList* queue = ConnectRequestList::shared();
    // Looks for the same request id as the detail page, so changes made in either place share one
    // queued request. A null result or another type leads to a new request.
    auto* request = dynamic_cast<UpdateFavoriteRequest*>(queue->getObjectRequestID(UpdateFavoriteRequest::kRequestID));
    if (!request) {
        request = new UpdateFavoriteRequest();
        queue->addObject(request, false);
    }
    request->setSphereFlg(true);
    updateFavoIcon(index);
    // A derived list may let its grey-out depend on the favourite flag, so the masks are asked
    // again.
    drawMask();
}

void SphereListBaseScene::showDetail(int index) {
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    // Remembered so that onSceneVisible() knows on return that the flag of this sphere may have
    // changed. The detail page gets the same object that _entries holds, not its id.
    _detailIndex = index;
    SphereItemDetailScene* detail = SphereItemDetailScene::create();
    detail->setParam(_entries.at(static_cast<size_t>(index)), DETAIL_LAYER);
    pushScene(detail);
}

void SphereListBaseScene::pushSortFilterScene(int firstLayer, int lastLayer) {
    onChangeSortFilterScene();
    RefPtr<SphereSortScene> dialog(new SphereSortScene());
    dialog->setParam(firstLayer, lastLayer, _listSceneId);
    dialog->setSubheaderString(_subHeaderTitle);
    // Layers 3 to 7, as passed by the sort button, take the list, its bar and the buttons out; the
    // tab window on layer 2 stays.
    for (int layer = firstLayer; layer <= lastLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    _returnedFromSort = true;
}

// ---------------------------------------------------------------- sub-header and visibility

void SphereListBaseScene::setSubHeader(const std::string& title) {
    // Kept because the sort dialog is given the same title in pushSortFilterScene().
    _subHeaderTitle = title;
    setSubHeaderUp(title);
    _possession = setSubHeaderPossession("txt_possessionnumber_s.png",
                                         UserSphereInfoList::shared()->getCountFromHomeType(),
                                         UserTeamInfo::shared()->getMaxSphereItemCnt(), POSSESSION_MODE,
                                         POSSESSION_RIGHT);
}

void SphereListBaseScene::updateItemNum() {
    // Only the count's text changes; its colour stays.
    if (_possession) _possession->changeString(std::to_string(UserSphereInfoList::shared()->getCountFromHomeType()));
}

void SphereListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    // The dialog may have changed order and filter, so button and list are renewed before the
    // layers slide back in. The early return keeps the detail branch from redrawing a second time.
    if (_returnedFromSort) {
        _returnedFromSort = false;
        updateSortFilterBtn();
        redrawItemList(0);
        changeScrollArea();
        slideInWorkLayer();
        return;
    }
    if (_detailIndex >= 0) {
        // Must run before the redraw, while _detailIndex still fits the old order of _entries. The
        // redraw is needed too, since a changed favourite may move the sphere or filter it out.
        updateFavoIcon(_detailIndex);
        redrawItemList(0);
        changeScrollArea();
        _detailIndex = -1;
    }
}

// ---------------------------------------------------------------- the sphere box

SphereListScene::SphereListScene() {
    setName("SphereListScene");
    setMySceneID(SCENE_ID);
}

SphereListScene::~SphereListScene() = default;

void SphereListScene::onInitialize() {
    // Layout and list scene id have to be in place before the base runs, which reads cell and
    // scroll rectangles from the one and sort settings by the other. The sell button comes after
    // it, because the base starts by clearing the work layers.
    loadLayout(LAYOUT);
    setListSceneID(SCENE_ID);
    SphereListBaseScene::onInitialize();
    _sellButton = SpriteButton::createWithSpriteFrameName(BUTTON_LAYER, SELL_BUTTON_X, SELL_BUTTON_Y, "btn_square_sub1.png",
                                                          kSaleLabel, "btn_square_sub2.png", kSaleLabel, 0, [this] {
                                                              playOkSe();
                                                              changeScene(SELL_SCENE_ID);
                                                          });
}

void SphereListScene::initSubHeader() { setSubHeader(TextManager::shared()->getText("SPHERE_LIST_TITLE")); }
