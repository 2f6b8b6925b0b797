/*
 * Builds a scrolling, tabbed grid of owned item stacks over several frames, and rebuilds it when
 * the tab is switched, the filter is released or the sort dialog is left. initialize() loads the
 * sort settings, turns the current tab's stacks into _entries and draws a first batch;
 * updateEvent() then widens the drawn range through _upIndex and _downIndex until both ends are
 * passed. The index into _entries ties everything together: it gives the cell position, the mask's
 * place and the argument of the touch handlers, so a changed list goes through redrawItemList().
 * The item box at the end adds a layout, a title and a sell button.
 */
#include "item/ItemListBaseScene.h"

#include <algorithm>
#include <unordered_set>

#include "constants/ColorPalette.h"
#include "item/ItemDetailScene.h"
#include "item/ItemSortScene.h"
#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"
#include "ui/TouchComponent.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

// Depths inside the list layer: the grey-out mask at 100 lies over the count label at 10, so a
// masked cell dims its number too.
constexpr int kCountZ = 10;
constexpr int kStarZ = 100;
constexpr int kMaskZ = 100;
constexpr int kTabWindowKind = 2;
constexpr int kNameFontSize = 24;
constexpr int kAlignCentre = 5;
constexpr float kTabLabelDrop = 6;
constexpr float kTabShadeCut = 25;
constexpr uint8_t kTabShadeOpacity = 128;
constexpr float kRemoveButtonInset = 10;
constexpr int kPossessionMode = 2;
constexpr float kPossessionRight = 430;
constexpr const char* kSub1 = "btn_square_sub1.png";
constexpr const char* kSub2 = "btn_square_sub2.png";
constexpr const char* kSubRed = "btn_square_sub_red1.png";
constexpr const char* kSortLabel = "btn_square_sub_label_sortfilter.png";
constexpr const char* kFilterUseLabel = "btn_square_sub_label_filteruse.png";
const Color3B kNameColour(255, 255, 255);

// A layout entry that is absent becomes an empty rectangle, so callers can read sizes without a
// null check.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// Scenes autorelease themselves when built.
ItemListBaseScene::ItemListBaseScene() {
    setBackSceneID(BACK_SCENE_ID);
    // Sized here rather than in drawTab(), so that indexing by tab stays valid when a derived list
    // sets _noTabs or a tab has no layout entry; such slots simply hold null.
    _selectedTab.resize(TAB_COUNT);
    _selectedLabel.resize(TAB_COUNT);
    _unselectedTab.resize(TAB_COUNT);
    _unselectedLabel.resize(TAB_COUNT);
}

ItemListBaseScene::~ItemListBaseScene() = default;

// The key names one frame, not one stack: kind 20, id 101, frame 2 gives "item_20101_frame2". Two
// frames of the same stack therefore keep separate labels and masks.
std::string ItemListBaseScene::getCacheKey(const UserItemInfoByFrame* entry) {
    if (!entry) return std::string();
    return "item_" + std::to_string(entry->getItemKind()) + std::to_string(entry->getItemId()) + "_frame" +
           std::to_string(entry->getFrameNo());
}

// A marker entry rather than an owned stack: drawItemList() recognises its id and draws a button
// in its cell. The result is autoreleased, so the caller has to retain it, as createItemList()
// does by putting it into _entries.
UserItemInfoByFrame* ItemListBaseScene::createRemoveFilterThum() {
    auto* entry = new UserItemInfoByFrame();
    entry->setItemKind(ITEM_KIND);
    entry->setItemId(REMOVE_FILTER_ID);
    entry->autorelease();
    return entry;
}

std::string ItemListBaseScene::getTabLabelTextureName(int tab, bool selected) {
    static const char* const stems[TAB_COUNT] = {"tab_four_label_consumption", "tab_four_label_material",
                                                 "tab_five_label_powerup"};
    // A tab outside 0 to 2 gives an empty name; otherwise the suffix tells the looks apart, so tab
    // 1 gives "tab_four_label_material2.png" when selected and "...1.png" when not.
    if (tab < 0 || tab >= TAB_COUNT) return std::string();
    return std::string(stems[tab]) + (selected ? "2.png" : "1.png");
}

Rect ItemListBaseScene::cellRect() const { return rectOf(getCacheLayout("item_thum")); }

// Cells fill row by row from the layout's "item_thum" rectangle, whose size is also the spacing.
// Index 7 is column 2 (7 % 5) and row 1 (7 / 5), so it lies two widths right of and one height
// below the first cell.
Vec2 ItemListBaseScene::getCellPosition(int index) const {
    const Rect cell = cellRect();
    return Vec2(cell.origin.x + static_cast<float>(index % COLUMNS) * cell.size.width,
                cell.origin.y + static_cast<float>(index / COLUMNS) * cell.size.height);
}

// ---------------------------------------------------------------- stages

void ItemListBaseScene::loadFiles() {
    // The bind runs asynchronously, so it is waited for before the sprite sheets are loaded.
    GameUtils::groupBindCpkAsync("item", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("tablabel.plist", "tablabel.png");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
}

// The order matters: the sort settings come before the button and the list that read them, the
// entries before the scroll area that is sized by their number, and _initDone last, because
// updateEvent() and onSceneVisible() hold back until it is set.
void ItemListBaseScene::initialize() {
    clearWorkLayer();
    ItemSortInfo* sort = ItemSortInfo::shared();
    // Each home type keeps its own settings.
    sort->setTabNo(UserState::shared()->isHomeTypeHeroine() ? 1 : 0);
    sort->getFlgWithSceneID(getMySceneID());
    drawSortFilterBtn();
    updateSortFilterBtn();
    drawTabWindow();
    if (!_noTabs) {
        drawTab();
        updateTab();
    }
    createItemList();
    setScrollArea();
    drawItemList(0, DRAW_STEP);
    drawMask();
    // Cells 0 to 39 are drawn by now. The upward batch starts at -40 and ends before 0, so it
    // draws nothing, while the downward one goes on at 40.
    _upIndex = -DRAW_STEP;
    _downIndex = DRAW_STEP;
    updateItemNum();
    _initDone = true;
}

void ItemListBaseScene::updateEvent() {
    // Batches also pause while a layer is sliding; the indices stay put and drawing resumes where
    // it stopped.
    if (_drawComplete || !_initDone || isSlideLayer()) return;
    drawItemList(_upIndex, DRAW_STEP);
    drawItemList(_downIndex, DRAW_STEP);
    // Finished once the upward batch began before cell 0 and the downward one reached past the
    // last cell. With 100 entries the first pass draws 40 to 79 and 100 < 80 fails; the second
    // draws 80 to 99 and 100 < 120 holds. With exactly 80 entries a second, empty pass is needed.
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

void ItemListBaseScene::createItemList() {
    _entries.clear();
    UserItemInfoList* items = UserItemInfoList::shared();
    UserItemInfoList::Stacks stacks;
    // Tab 0 and every value without a case of its own list the consumable stacks.
    switch (_selectTab) {
    case 1: stacks = items->getElementItemList(); break;
    case 2: stacks = items->getReinforcementItemList(); break;
    default: stacks = items->getConsumeWitnBoostItemList(); break;
    }
    // Filtering comes before sorting, and the loop below keeps the sorted order while dropping
    // stacks of the other summoner id.
    stacks = ItemUtils::sortItemList(ItemUtils::filterItemList(stacks));
    const int summoner = UserState::shared()->getFunctionType() == 2 ? 2 : 1;
    std::vector<UserItemInfo*> kept;
    for (UserItemInfo* stack : stacks)
        if (stack->getSummonerId() == summoner) kept.push_back(stack);
    for (UserItemInfoByFrame* entry : ItemUtils::convertUserItem2FrameList(kept)) _entries.pushBack(entry);
    // Added last and after filtering, so the release button has a cell even when the filter leaves
    // no item at all. It counts as an entry: 5 item frames and the button make 6 entries and two
    // rows.
    if (ItemSortInfo::shared()->isFilterUse()) _entries.pushBack(createRemoveFilterThum());
}

void ItemListBaseScene::setScrollArea() {
    GameLayer* list = getLayer(LIST_LAYER);
    GameLayer* bar = getLayer(BAR_LAYER);
    if (!list || !bar) return;
    // Rows are rounded up, so with the default margin of 40, 12 entries in cells 130 high need 3
    // rows and give 40 + 3 * 130 = 430. The margin comes from the virtual contentMargin(), which a
    // derived list may change.
    _contentHeight = static_cast<float>(contentMargin()) +
                     static_cast<float>(contentRows(static_cast<int>(_entries.size()))) * cellRect().size.height;
    LayerScrollCreater::CreateScroll(list, bar, rectOf(getCacheLayout("scroll_area")),
                                     rectOf(getCacheLayout("scroll_bar")), rectOf(getCacheLayout("clip_area")),
                                     static_cast<int>(_contentHeight));
    // Drags wait until every cell is drawn.
    if (ScrollBar* scrollBar = list->getScrollBar()) scrollBar->setTouchEnabled(_drawComplete);
}

// Draws the cells from start up to, but not including, start + count, cut to the list at both
// ends. A start of -20 with a count of 40 draws cells 0 to 19, which lets updateEvent() step past
// the top without clamping.
void ItemListBaseScene::drawItemList(int start, int count) {
    const int size = static_cast<int>(_entries.size());
    const Rect cell = cellRect();
    UICacheList* cache = getUICacheList();
    for (int i = std::max(start, 0); i < start + count && i < size; ++i) {
        UserItemInfoByFrame* entry = _entries.at(static_cast<size_t>(i));
        const Vec2 at = getCellPosition(i);
        // The marker ids are handled before the master lookup because they stand for buttons, not
        // items. In this class the hook for the edit marker is empty and its cell stays blank.
        if (entry->getItemId() == REMOVE_EDIT_ID) {
            createRemoveItemThum(at.x, at.y, i);
            continue;
        }
        if (entry->getItemId() == REMOVE_FILTER_ID) {
            _removeFilterButton = SpriteButton::createWithSpriteFrameName(
                LIST_LAYER, at.x + kRemoveButtonInset, at.y + kRemoveButtonInset, kSub1,
                "btn_square_sub_label_filterrelease.png", kSub2, "btn_square_sub_label_filterrelease.png", 0, [this] {
                    playOkSe();
                    touchRemoveFilterBtn();
                });
            continue;
        }
        const std::string key = getCacheKey(entry);
        const ItemBaseMst* master = ItemUtils::getItemMst(entry->getItemKind(), entry->getItemId());
        // An entry without a master record leaves a gap; the cells after it do not move up, since
        // positions follow the index.
        if (!master) continue;
        GraphicUtils::SpriteList thumb =
            GraphicUtils::drawItemThumbnail(this, LIST_LAYER, 0, at.x, at.y, -1, -1, 0, key, master);
        // The cell size stands in when no thumbnail sprite comes back; otherwise the scaled sprite
        // size places the count, name and rarity icon.
        float thumbW = cell.size.width, thumbH = cell.size.height;
        if (!thumb.empty() && thumb.front()) {
            GameSprite* sprite = thumb.front();
            thumbW = sprite->getContentSize().width * sprite->getScaleX();
            thumbH = sprite->getContentSize().height * sprite->getScaleY();
            // A sprite that already has a touch component keeps it, so handlers are not added
            // twice.
            if (!ccsutil::node::getTouchComponent(sprite)) {
                if (TouchComponent* touch = ccsutil::node::addTouchComponent(sprite, nullptr)) {
                    // The thumbnail does not swallow the touch, which leaves it available to other
                    // listeners, such as a drag of the list.
                    touch->setSwallowTouches(false);
                    // The handler keeps the index, not the entry, so it is valid only as long as
                    // _entries keeps its order. redrawItemList() clears the list layer before it
                    // rebuilds the entries.
                    touch->onTap = [this, i] { touchItemThum(i); };
                    touch->onLongTouch = [this, i] { touchLongItemThum(i); };
                }
            }
        }
        // Labels are created only when the cache has none for this key, so drawing a cell again
        // does not stack a second text on the first.
        if (!cache->getBitmapLabelEx(key, "num")) {
            if (BitmapLabelEx* num = GameUtils::drawItemCntLabel(LIST_LAYER, kCountZ, entry->getCount(), at.x, at.y,
                                                                 thumbW, COUNT_FONT, COUNT_FONT_IMAGE))
                cache->setBitmapLabelEx(key, "num", num);
        }
        if (!cache->getStringLabelList(key, "name")) {
            // The strip between the thumbnail and the cell's bottom: a box as
            // tall as the thumbnail would centre the name on the next row,
            // whose frames are drawn over it.
            const std::string name = ItemUtils::getItemAbbrName(entry->getItemKind(), entry->getItemId());
            // The 2 units of overlap with the thumbnail are added back to the height, so the strip
            // ends at the cell's bottom: a cell of 140 and a thumbnail of 100 give a start at 98
            // and a height of 42. A thumbnail taller than that leaves a height of 0, never a
            // negative one.
            const float nameH = std::max(cell.size.height - thumbH + 2, 0.0f);
            if (StringLabelList* label =
                    GraphicUtils::drawString(LIST_LAYER, name, at.x - (cell.size.width - thumbW) / 2,
                                             at.y + thumbH - 2, cell.size.width, nameH, kNameColour, kAlignCentre,
                                             kNameFontSize, 0, false, true, 0))
                cache->setStringLabelList(key, "name", label);
        }
        GraphicUtils::setRareIcon(this, key, LIST_LAYER, kStarZ, master->getRare(), at.x, at.y, thumbW, thumbH, true);
    }
}

// Rebuilds the entries and draws the batch at startIndex first; updateEvent() fills in the rest on
// both sides. From 60 with 150 entries, cells 60 to 99 come now, then 20 to 59 with 100 to 139,
// then 0 to 19 with 140 to 149.
void ItemListBaseScene::redrawItemList(int startIndex) {
    ++_redrawCount;
    clearLayer(LIST_LAYER);
    clearLayer(BAR_LAYER);
    // The cache must be emptied along with the layers: drawItemList() skips any label it still
    // finds there, so new cells would be left without count and name.
    getUICacheList()->removeAllObjects();
    _removeFilterButton = nullptr;
    createItemList();
    // Reset before setScrollArea(), which reads it to decide whether the scroll bar takes touches,
    // and to let updateEvent() draw again.
    _drawComplete = false;
    setScrollArea();
    drawItemList(startIndex, DRAW_STEP);
    _upIndex = startIndex - DRAW_STEP;
    _downIndex = startIndex + DRAW_STEP;
    drawCountBadge();
    drawMask();
    updateItemNum();
}

// Runs over all entries, including those whose thumbnails are not drawn yet. A cached mask is only
// moved and its visibility asked for again, so the call can be repeated whenever the answer of
// getMaskVisibleFlg() may have changed.
void ItemListBaseScene::drawMask() {
    const int size = static_cast<int>(_entries.size());
    for (int i = 0; i < size; ++i) {
        UserItemInfoByFrame* entry = _entries.at(static_cast<size_t>(i));
        const std::string key = getCacheKey(entry);
        GameSprite* mask = getCacheSprite(key, "mask");
        if (!mask) {
            mask = GameSprite::createWithSpriteFrameName("frame_grayout.png");
            if (!mask) continue;
            mask->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(LIST_LAYER, mask, 0, 0, kMaskZ);
            setCacheSprite(key, "mask", mask);
        }
        const Vec2 at = getCellPosition(i);
        mask->setPositionUI(at.x, at.y);
        mask->setVisible(getMaskVisibleFlg(entry));
    }
}

// ---------------------------------------------------------------- tabs and buttons

void ItemListBaseScene::drawTabWindow() {
    const Rect clip = rectOf(getCacheLayout("clip_area"));
    // The window reaches 4 units above the clip area and 20 below it: a clip from 200 to 800 gives
    // a window from 196 to 820.
    GraphicUtils::drawTabWindow(UI_LAYER, clip.origin.x, clip.origin.y - 4, clip.size.width, clip.size.height + 24,
                                kTabWindowKind);
}

// Returns null when the frame cannot be made; drawTab() stores that null and updateTab() skips it.
GameSprite* ItemListBaseScene::tabSprite(int layer, const std::string& frame, float x, float y, const Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, 0);
    return sprite;
}

void ItemListBaseScene::drawTab() {
    if (const LayoutCache* area = getCacheLayout("tab_area")) {
        const Rect& r = area->rect;
        // The top moves down by 25 and the height shrinks by the same 25, so the shade still ends
        // at the bottom of the tab area.
        GraphicUtils::fillRect(UI_LAYER, r.origin.x, r.origin.y + kTabShadeCut, r.size.width,
                               r.size.height - kTabShadeCut, COLOR_BLACK, 0, kTabShadeOpacity);
    }
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        // Layout names count from 1, so tab 0 takes its place from "tab_1". A tab without an entry
        // is not drawn and cannot be tapped.
        const LayoutCache* control = getCacheLayout("tab_" + std::to_string(tab + 1));
        if (!control) continue;
        const Rect& r = control->rect;
        const Vec2 topLeft(0, 1), centre(0.5f, 0.5f);
        const float labelX = r.getMidX(), labelY = r.getMidY() + kTabLabelDrop;
        GameSprite* on = tabSprite(UI_LAYER, "tab_three2.png", r.origin.x, r.origin.y, topLeft);
        GameSprite* onLabel = tabSprite(UI_LAYER, getTabLabelTextureName(tab, true), labelX, labelY, centre);
        GameSprite* off = tabSprite(UI_LAYER, "tab_three1.png", r.origin.x, r.origin.y, topLeft);
        GameSprite* offLabel = tabSprite(UI_LAYER, getTabLabelTextureName(tab, false), labelX, labelY, centre);
        // The selected look answers even while hidden: tapping any tab selects it.
        for (GameSprite* target : {on, onLabel}) {
            if (!target) continue;
            if (TouchComponent* touch = ccsutil::node::addTouchComponent(target, [this, tab] { touchItemTab(tab); }))
                touch->setSwallowTouches(false);
        }
        const size_t t = static_cast<size_t>(tab);
        _selectedTab[t] = on;
        _selectedLabel[t] = onLabel;
        _unselectedTab[t] = off;
        _unselectedLabel[t] = offLabel;
    }
}

void ItemListBaseScene::updateTab() {
    for (size_t t = 0; t < static_cast<size_t>(TAB_COUNT); ++t) {
        const bool selected = static_cast<int>(t) == _selectTab;
        // Hidden by opacity, not visibility: a hidden look still takes its tab's touch.
        for (GameSprite* s : {_selectedTab[t].get(), _selectedLabel[t].get()})
            if (s) s->setOpacity(selected ? 255 : 0);
        for (GameSprite* s : {_unselectedTab[t].get(), _unselectedLabel[t].get()})
            if (s) s->setVisible(!selected);
    }
}

GameSprite* ItemListBaseScene::getTabSprite(int tab, bool selected) const {
    if (tab < 0 || tab >= TAB_COUNT) return nullptr;
    return selected ? _selectedTab[static_cast<size_t>(tab)].get() : _unselectedTab[static_cast<size_t>(tab)].get();
}

void ItemListBaseScene::touchItemTab(int tab) {
    playOkSe();
    // The tap sound has played by now, also for the current tab, but the list is not rebuilt for
    // it.
    if (tab == _selectTab || tab < 0 || tab >= TAB_COUNT) return;
    // Set before the redraw, because createItemList() picks its stacks by this value.
    // changeScrollArea() comes last so that a derived list can adjust the finished area.
    _selectTab = tab;
    updateTab();
    redrawItemList(0);
    changeScrollArea();
}

void ItemListBaseScene::drawSortFilterBtn() {
    _sortFilterButton = SpriteButton::createWithSpriteFrameName(UI_LAYER, SORT_BUTTON_X, SORT_BUTTON_Y, kSub1,
                                                                kSortLabel, kSub2, kSortLabel, 0, [this] {
                                                                    playOkSe();
                                                                    // The dialog slides out layers 2 to 8, which take in
                                                                    // this button's layer, the list and the scroll bar.
                                                                    pushSortFilterScene(UI_LAYER, 8);
                                                                });
}

void ItemListBaseScene::updateSortFilterBtn() {
    if (!_sortFilterButton) return;
    if (ItemSortInfo::shared()->isFilterUse()) {
        // While a filter is in use the button wears the same red image and label in both states,
        // so pressing it shows no change of image.
        _sortFilterButton->changeBtnSprite(kSubRed, kSubRed);
        _sortFilterButton->changeLabelSprite(kFilterUseLabel, kFilterUseLabel);
    } else {
        _sortFilterButton->changeBtnSprite(kSub1, kSub2);
        _sortFilterButton->changeLabelSprite(kSortLabel, kSortLabel);
    }
}

void ItemListBaseScene::touchRemoveFilterBtn() {
    // The filter is reset first, since both the button's look and the rebuilt list, with or
    // without its release cell, depend on isFilterUse().
    ItemSortInfo::shared()->selectAllFilter(getMySceneID());
    updateSortFilterBtn();
    redrawItemList(0);
    changeScrollArea();
}

// A tap and a long touch do the same here, but each is virtual, so a derived list can change one
// without the other.
void ItemListBaseScene::touchItemThum(int index) {
    playOkSe();
    showDetail(index);
}

void ItemListBaseScene::touchLongItemThum(int index) {
    playOkSe();
    showDetail(index);
}

void ItemListBaseScene::showDetail(int index) {
    // An index outside the current list is ignored. Below, the frame entry is turned back into its
    // stack, because the pop-up takes a stack and not a frame.
    if (index < 0 || index >= static_cast<int>(_entries.size())) return;
    UserItemInfo* stack = ItemUtils::convertFrame2UserItem(_entries.at(static_cast<size_t>(index)));
    ItemDetailScene* detail = ItemDetailScene::create();
    detail->setParam(stack, DETAIL_LAYER);
    pushScene(detail);
}

void ItemListBaseScene::pushSortFilterScene(int firstLayer, int lastLayer) {
    onChangeSortFilterScene();
    // The reference keeps the dialog alive while it is set up and pushed, and is dropped when this
    // method ends.
    RefPtr<ItemSortScene> dialog(new ItemSortScene());
    dialog->setParam(firstLayer, lastLayer, getMySceneID());
    dialog->setSubheaderString(_subHeaderTitle);
    for (int layer = firstLayer; layer <= lastLayer; ++layer) slideOutWorkLayer(layer);
    slideOutSubHeader();
    pushScene(dialog.get());
    // Makes the next onSceneVisible() rebuild the list and slide the layers back in. It is set
    // whether or not the user changes anything in the dialog.
    _returnedFromSort = true;
}

// ---------------------------------------------------------------- sub-header and visibility

void ItemListBaseScene::setSubHeader(const std::string& title) {
    // Kept because initSubHeader() draws it again and the sort dialog shows the same title.
    _subHeaderTitle = title;
    setSubHeaderUp(title);
    updateItemNum();
}

void ItemListBaseScene::updateItemNum() {
    // Drawn in place of the last count, not over it: its width and colour
    // follow the count, so the slash, number and icon are drawn again.
    for (const RefPtr<Node>& node : _possessionNodes)
        if (node->getParent()) node->removeFromParent();
    _possessionNodes.clear();
    GameLayer* layer = getLayer(GetSubHeaderLayerID());
    // The call below does not return what it draws, so the sub-header's children are noted first
    // and whatever is new afterwards is taken as the count. The stored references keep these nodes
    // valid until the next update, even if the layer drops them earlier; a node without a parent
    // is then just forgotten.
    std::unordered_set<const Node*> before;
    if (layer)
        for (const Node* child : layer->getChildren()) before.insert(child);
    setSubHeaderPossession("txt_possessionnumber_s.png", UserItemInfoList::shared()->getActiveFrame(),
                           UserTeamInfo::shared()->getMaxFrame(), kPossessionMode, kPossessionRight);
    if (!layer) return;
    for (Node* child : layer->getChildren())
        if (!before.count(child)) _possessionNodes.emplace_back(child);
}

void ItemListBaseScene::initSubHeader() {
    if (_subHeaderTitle.empty()) {
        GameScene::initSubHeader();
        return;
    }
    setSubHeader(_subHeaderTitle);
}

void ItemListBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
    if (_returnedFromSort) {
        // Cleared at once so that a later return from another scene does not rebuild the list
        // again. The redraw draws the masks itself, so this path can return early.
        _returnedFromSort = false;
        updateSortFilterBtn();
        redrawItemList(0);
        changeScrollArea();
        slideInSubHeader();
        slideInWorkLayer();
        return;
    }
    // Back from any other scene only the masks are renewed. Before initialize() has finished there
    // is nothing to renew.
    if (_initDone) drawMask();
}

// ---------------------------------------------------------------- the item box

ItemListScene::ItemListScene() {
    setName("ItemListScene");
    // The id selects the sort and filter settings that the base class loads and resets, so it has
    // to be set before initialize().
    setMySceneID(SCENE_ID);
}

ItemListScene::~ItemListScene() = default;

void ItemListScene::initSubHeader() { setSubHeader(TextManager::shared()->getText("ITEM_BOX_TITLE")); }

void ItemListScene::initialize() {
    // The layout goes first because the base class takes the grid, tab and scroll rectangles from
    // it. The sell button goes last because the base initialize() begins by clearing the work
    // layers.
    loadLayout(LAYOUT);
    ItemListBaseScene::initialize();
    _sellButton = SpriteButton::createWithSpriteFrameName(
        UI_LAYER, SELL_BUTTON_X, SELL_BUTTON_Y, "btn_square_sub1.png", "btn_square_sub_label_sale.png",
        "btn_square_sub2.png", "btn_square_sub_label_sale.png", 0, [this] {
            playOkSe();
            changeScene(SELL_SCENE_ID);
        });
}
