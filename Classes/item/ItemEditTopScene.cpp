/*
 * Runs the deck editor: a pager of decks above a grid of items, both drawn from the shared stores.
 * A touched cell changes the chosen slot in the store, adjusts the grid's counts, queues a request
 * and rebuilds the deck area from the new contents. Touch handlers only set the pager moving;
 * updateEvent waits until it rests, then makes the page it stopped on the current deck, moves the
 * choice and redraws the grid. _swiping is set when the motion starts and blocks cell and slot
 * touches until the pager rests.
 */
#include "item/ItemEditTopScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/Coord.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "core/Touch.h"
#include "item/ItemDeckNameEditScene.h"
#include "item/ItemDetailScene.h"
#include "item/ItemEditScroll.h"
#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/UserActualInfo.h"
#include "player/UserCarryItemInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ArmsItemRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScrlObjectList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UICacheList.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ItemEditTopScene";
constexpr int kNameAlign = 4;
constexpr int kNameFontSize = 16;
constexpr float kAnchorRise = 10;
constexpr float kAnchorStep = 0.3f;
constexpr int kCountShownMax = 999;
const Color3B kWhite(255, 255, 255);

// 999 gives "X999" and 1000 gives "X999+", so the text stays within five characters for any larger
// count.
std::string countText(int count) {
    std::string text = "X" + std::to_string(std::min(count, kCountShownMax));
    if (count > kCountShownMax) text += "+";
    return text;
}

GameSprite* placed(const std::string& frame, int layer, float x, float y, const Vec2& anchor, int z = 0) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// A control missing from the layout gives a default Rect, so the drawing steps need no null check
// of their own.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// Scenes autorelease themselves when built.
ItemEditTopScene::ItemEditTopScene() {
    setName("ItemEditTopScene");
    setMySceneID(SCENE_ID);
    // Only 1 and 2 are used as function types: any stored value other than 2 is taken as 1.
    _functionType = UserState::shared()->getFunctionType() == 2 ? 2 : 1;
}

ItemEditTopScene::~ItemEditTopScene() = default;

// Looked up on each call, so it follows _currentDeck as soon as that changes. It can be null, and
// callers check for that.
UserCarryItemInfo* ItemEditTopScene::getCurrentDeck() const {
    return UserCarryItemInfoList::shared()->getObjectAtDeckNo(_functionType, _currentDeck);
}

ItemEditScroll* ItemEditTopScene::getPage(int deckNo) const {
    if (!_pager) return nullptr;
    for (int i = 0; i < _pager->getCount(); ++i) {
        // The cast holds because drawCarryItemInfo adds nothing but ItemEditScroll pages to the
        // pager. Adding another kind of object would break it.
        auto* page = static_cast<ItemEditScroll*>(_pager->getObject(i));
        if (page && page->getDeckNo() == deckNo) return page;
    }
    return nullptr;
}

GameSprite* ItemEditTopScene::getPageIcon(int deckNo) const {
    if (deckNo < 0 || deckNo >= static_cast<int>(_pageIcons.size())) return nullptr;
    return _pageIcons[static_cast<size_t>(deckNo)].get();
}

// ---------------------------------------------------------------- opening

void ItemEditTopScene::initialize() {
    // The stored deck number is forced into 0 to 4, so a stored 7 opens deck 4. Both deck numbers
    // are set first because createItemList, getMaskVisibleFlg and the drawing steps below depend
    // on the current deck. _entryDeck then stays as it is, for the comparison in onSceneInvisible.
    _entryDeck = std::clamp(UserActualInfoList::shared()->getActiveItemDeckNum(_functionType), 0, DECK_COUNT - 1);
    _currentDeck = _entryDeck;
    loadLayout(LAYOUT);
    loadLayout(PARTS_LAYOUT);
    setBaseLayerDungeonMap(UserState::shared()->getLastDungeonID());
    setNoTabs(true);
    ItemListBaseScene::initialize();
    drawResetBtn();
    // The pager must exist before drawCarryItemInfo, which returns without drawing when there is
    // none.
    createItemScrlInfo();
    drawCarryItemFrame();
    drawCarryItemInfo();
    UserCarryItemInfo* deck = getCurrentDeck();
    const int blank = deck ? deck->getBlankDispOrder() : 0;
    // A blank order of SLOT_COUNT or more counts as a full deck, and the choice then starts at
    // slot 0.
    _chosenSlot = blank < SLOT_COUNT ? blank : 0;
    setChoiceAnchor(_chosenSlot, true);
    ENGINE_LOGI(kTag, "item decks of function type %d, active deck %d, slot %d chosen, %zu grid entries", _functionType,
                _currentDeck, _chosenSlot, getEntries().size());
}

void ItemEditTopScene::initSubHeader() { setSubHeader(getText("ITEM_EDIT_TITLE")); }

void ItemEditTopScene::setLayoutControl(LayoutControl* control) { ItemListBaseScene::setLayoutControl(control); }

// ---------------------------------------------------------------- the grid

UserItemInfoByFrame* ItemEditTopScene::createRemoveThum() {
    auto* entry = new UserItemInfoByFrame();
    entry->setItemKind(ITEM_KIND);
    // touchItemThum knows the remove cell by this id alone.
    entry->setItemId(REMOVE_EDIT_ID);
    entry->autorelease();
    return entry;
}

void ItemEditTopScene::createItemList() {
    Entries& entries = mutableEntries();
    entries.clear();
    _removeButton = nullptr;
    // The remove cell goes in before the items so that it is the grid's first cell; the filter
    // cell, when a filter is in use, goes in last.
    entries.pushBack(createRemoveThum());
    const UserItemInfoList::Stacks stacks =
        ItemUtils::sortItemList(ItemUtils::filterItemList(UserItemInfoList::shared()->getConsumItemList()));
    const UserCarryItemInfo* deck = getCurrentDeck();
    for (UserItemInfoByFrame* entry : ItemUtils::convertUserItem2EditList(stacks)) {
        // The count is tested before the carried part is taken off. An item with 5 owned and 5
        // carried therefore stays listed with 0, and giveBack can find its entry when the slot is
        // emptied; 12 owned and 5 carried shows 7.
        if (entry->getSummonerId() != _functionType || entry->getCount() <= 0) continue;
        if (deck && deck->exist(entry->getItemId()))
            entry->setCount(entry->getCount() - deck->getCarryCnt(deck->getDispOrder(entry->getItemId())));
        entries.pushBack(entry);
    }
    if (ItemSortInfo::shared()->isFilterUse()) entries.pushBack(createRemoveFilterThum());
}

// Masked cells are those touchItemThum refuses: items already in the current deck, which keeps an
// item from being put into a second slot, and items with no master record or a carry limit below
// 1. Cells with a negative id are not masked here.
bool ItemEditTopScene::getMaskVisibleFlg(UserItemInfoByFrame* entry) {
    if (!entry || entry->getItemId() < 0) return false;
    const UserCarryItemInfo* deck = getCurrentDeck();
    if (deck && deck->exist(entry->getItemId())) return true;
    const ItemMst* item = ItemMstList::shared()->getObject(entry->getItemId());
    return !item || item->getCarryFrameLimit() < 1;
}

void ItemEditTopScene::createRemoveItemThum(float x, float y, int index) {
    // The button keeps the index, not the entry, and touchItemThum looks the entry up when it is
    // pressed.
    _removeButton = SpriteButton::createWithSpriteFrameName(
        LIST_LAYER, x, y, "btn_square_middle1.png", "btn_square_sub_label_remove.png", "btn_square_middle2.png",
        "btn_square_sub_label_remove.png", 0, [this, index] { touchItemThum(index); });
}

UserItemInfoByFrame* ItemEditTopScene::getDispFrameItem(int itemId) const {
    for (UserItemInfoByFrame* entry : getEntries())
        if (entry->getItemId() == itemId && entry->getSummonerId() == _functionType) return entry;
    return nullptr;
}

void ItemEditTopScene::updateItemLabelNum(UserItemInfoByFrame* entry) {
    if (!entry) return;
    // Nothing happens when the cache has no label for the cell; the entry's count is still the new
    // one.
    if (BitmapLabelEx* label = getUICacheList()->getBitmapLabelEx(getCacheKey(entry), "num"))
        label->updateStringV3(countText(entry->getCount()));
}

// ---------------------------------------------------------------- putting and removing

void ItemEditTopScene::touchItemThum(int index) {
    playOkSe();
    if (_swiping || index < 0 || index >= static_cast<int>(getEntries().size())) return;
    UserItemInfoByFrame* entry = getEntries().at(static_cast<size_t>(index));
    // Tested before the check for negative ids, so the remove cell is served whatever the sign of
    // its id.
    if (entry->getItemId() == REMOVE_EDIT_ID) {
        removeFromChosenSlot();
        return;
    }
    if (entry->getItemId() < 0 || getMaskVisibleFlg(entry)) return;
    UserCarryItemInfo* deck = getCurrentDeck();
    if (!deck) return;
    // _chosenSlot starts at -1, so it is brought into range before it is used as a slot.
    const int slot = std::clamp(_chosenSlot, 0, SLOT_COUNT - 1);
    // Held so that a redraw of the grid cannot free it under us.
    RefPtr<UserItemInfoByFrame> touched(entry);
    // The old item's count must go back before setCarryItem, because giveBack reads the item and
    // count from the slot. If the slot holds 3 of an item listed with 4, that entry rises to 7; a
    // new item listed with 12 and carried by 5 then drops to 7.
    if (deck->existByDisporder(slot)) giveBack(deck, slot);
    touched->setCount(touched->getCount() - ItemUtils::getCarryCnt(touched->getItemId(), _functionType));
    updateItemLabelNum(touched.get());
    deck->setCarryItem(slot, touched->getItemId());
    const int blank = deck->getBlankDispOrder();
    // The choice moves on to a blank slot, so touching several cells in turn fills the deck; when
    // it is full, the choice stays on the slot just written.
    _chosenSlot = blank < SLOT_COUNT ? blank : slot;
    finishChange();
}

void ItemEditTopScene::removeFromChosenSlot() {
    UserCarryItemInfo* deck = getCurrentDeck();
    if (!deck) return;
    // On an empty slot the first press only moves the choice to a filled one and removes nothing.
    // With slot 3 chosen and empty and slot 1 filled, one press can move the anchor to 1 and the
    // next empties it. A negative order means the deck has no item at all.
    if (!deck->existByDisporder(_chosenSlot)) {
        const int used = deck->getExistDispOrder();
        if (used < 0) return;
        _chosenSlot = used;
        setChoiceAnchor(_chosenSlot, true);
        return;
    }
    // giveBack only reads the slot, so it has to come before the removal.
    giveBack(deck, _chosenSlot);
    deck->removeCarryItem(_chosenSlot);
    finishChange();
}

void ItemEditTopScene::giveBack(UserCarryItemInfo* deck, int slot) {
    // An item the grid does not list (filtered out, or none left) has no
    // entry to take the count: the slot still changes.
    UserItemInfoByFrame* entry = getDispFrameItem(deck->getItemID(slot));
    if (!entry) return;
    entry->setCount(entry->getCount() + deck->getCarryCnt(slot));
    updateItemLabelNum(entry);
}

// The common end of putting and removing, to be called once the deck and _chosenSlot hold their
// final values: the masks depend on the deck through getMaskVisibleFlg, and the pages are drawn
// again from it.
void ItemEditTopScene::finishChange() {
    if (const UserCarryItemInfo* deck = getCurrentDeck())
        ENGINE_LOGI(kTag, "item deck %d now holds \"%s\", slot %d chosen", _currentDeck, deck->getItemInfo().c_str(),
                    _chosenSlot);
    setChoiceAnchor(_chosenSlot, true);
    queueRequest();
    drawMask();
    rebuildDeckArea();
}

void ItemEditTopScene::queueRequest() {
    // The queue keeps one of its kind: the body is built from the stores when sent.
    ConnectRequestList::shared()->addObject(new ItemEditRequest());
}

void ItemEditTopScene::drawResetBtn() {
    _resetButton = SpriteButton::createWithSpriteFrameName(
        UI_LAYER, RESET_BUTTON_X, RESET_BUTTON_Y, "btn_square_sub1.png", "btn_square_sub_label_reset.png",
        "btn_square_sub2.png", "btn_square_sub_label_reset.png", 0, [this] { pressReset(); });
}

void ItemEditTopScene::pressReset() {
    playOkSe();
    resetEquipItem();
    queueRequest();
}

void ItemEditTopScene::resetEquipItem() {
    // The deck to clear is the pager's active page; _currentDeck follows that page only once the
    // pager rests, and serves here when there is no pager.
    const int page = _pager ? _pager->getActiveIndex() : _currentDeck;
    UserCarryItemInfoList::shared()->reset(_functionType, page);
    _chosenSlot = 0;
    // Redrawn after the reset, since the grid's counts leave out what the deck carries.
    redrawItemList(0);
    rebuildDeckArea();
    setChoiceAnchor(_chosenSlot, true);
}

// ---------------------------------------------------------------- the deck area

void ItemEditTopScene::createItemScrlInfo() {
    const Rect area = rectOf(getCacheLayout("item_area"));
    const float width = static_cast<float>(getScreenWidth());
    // Each page is as wide as the screen, and without looping the first and last decks are the
    // ends. The arrows go on their own layer, which rebuildDeckArea does not clear, so this needs
    // to run only once.
    _pager = adoptRef(ScrlObjectList::create(DECK_LAYER, 0, area.origin.y, width, area.size.height, width,
                                             area.size.height, 0));
    _pager->setPageScrlFlg(true);
    _pager->setLoop(false);
    const float midY = area.getMidY();
    if (GameSprite* left = placed("arrow_l.png", ARROW_LAYER, LEFT_ARROW_X, midY, Vec2(0, 0.5f)))
        left->setTag(TAG_ARROW_LEFT);
    if (GameSprite* right = placed("arrow_r.png", ARROW_LAYER, RIGHT_ARROW_X, midY, Vec2(0, 0.5f)))
        right->setTag(TAG_ARROW_RIGHT);
}

void ItemEditTopScene::drawCarryItemInfo() {
    if (!_pager) return;
    for (int d = 0; d < DECK_COUNT; ++d) {
        ItemEditScroll* page = ItemEditScroll::create();
        // Set before addObject, as the page draws itself from these values. Deck 2 gets tag base
        // 120 and slot tags 120 to 124, the same numbers slotTag gives. Pages are added in deck
        // order, so the pager's index is the deck number, which updateEvent relies on.
        page->setParam(this, _functionType, d, TAG_PAGE_BASE + 10 * d, false);
        page->initialize();
        _pager->addObject(page);
    }
    // The scroll is the deck number times the page width: deck 3 on pages 640 wide starts at 1920.
    _pager->setScrl(static_cast<float>(_currentDeck) * _pager->getListDispAreaSize().width, 0);
}

void ItemEditTopScene::drawCarryItemFrame() {
    const UserCarryItemInfo* deck = getCurrentDeck();
    const Rect plate = rectOf(getCacheLayout("item_frame_top"));
    placed("partyname_plate.png", DECK_LAYER, plate.origin.x, plate.origin.y, Vec2(0, 1));
    const Rect name = rectOf(getCacheLayout("item_name"));
    _nameLabel = GraphicUtils::drawString(DECK_LAYER, deck ? deck->getDeckName() : std::string(), name.origin.x,
                                          name.origin.y, name.size.width, name.size.height, kWhite, kNameAlign,
                                          kNameFontSize, 0, false, true, 0);
    const Rect pen = rectOf(getCacheLayout("wing_point"));
    if (GameSprite* feather = placed("feather_pen.png", DECK_LAYER, pen.origin.x, pen.origin.y, Vec2(0, 1)))
        feather->setTag(TAG_PEN);
    const Rect first = rectOf(getCacheLayout("select_icon1"));
    const Rect second = rectOf(getCacheLayout("select_icon2"));
    // The layout places only the first two icons, and their distance spaces the rest: with x 200
    // and 230, the fifth icon stands at 320. An icon that cannot be made is still stored as null,
    // which keeps the index equal to the deck number.
    const Vec2 step(second.origin.x - first.origin.x, second.origin.y - first.origin.y);
    _pageIcons.clear();
    for (int d = 0; d < DECK_COUNT; ++d)
        _pageIcons.emplace_back(placed(pageIconFrame(d == _currentDeck), DECK_LAYER, first.origin.x + step.x * d,
                                       first.origin.y + step.y * d, Vec2(0, 1)));
}

// Changes the name and icons in place, for when the slots' contents are the same and a full
// rebuild is not needed.
void ItemEditTopScene::updateCarryItemFrame() {
    const UserCarryItemInfo* deck = getCurrentDeck();
    if (_nameLabel) _nameLabel->changeString(deck ? deck->getDeckName() : std::string());
    for (int d = 0; d < static_cast<int>(_pageIcons.size()); ++d)
        if (GameSprite* icon = _pageIcons[static_cast<size_t>(d)].get())
            icon->changeSpriteFrame(pageIconFrame(d == _currentDeck));
}

void ItemEditTopScene::rebuildDeckArea() {
    // The pages, the icons and the name label all belong to this layer, so the references to them
    // are dropped with it before new ones are drawn. The choice anchor is on ARROW_LAYER and
    // survives.
    clearLayer(DECK_LAYER);
    if (_pager) _pager->removeAllObjects();
    _pageIcons.clear();
    _nameLabel = nullptr;
    drawCarryItemFrame();
    drawCarryItemInfo();
}

void ItemEditTopScene::setChoiceAnchor(int slot, bool visible) {
    const Rect at = rectOf(getCacheLayout("choice_anchor"));
    if (!_anchor) {
        _anchor = placed("anchor_arrow_length.png", ARROW_LAYER, at.origin.x, at.origin.y, Vec2(0, 1));
        if (!_anchor) return;
        // One round moves out by 10, comes back and rests, 0.3 each, so 0.9 in all. The action is
        // started only when the anchor is made; later calls just move it.
        _anchor->runAction(RepeatForever::create(Sequence::create(
            MoveBy::create(kAnchorStep, Vec2(0, kAnchorRise)), MoveBy::create(kAnchorStep, Vec2(0, -kAnchorRise)),
            DelayTime::create(kAnchorStep))));
    }
    // Only across: the bobbing keeps its height.
    const Vec2 now = _anchor->getPositionUI();
    // Slots are taken as evenly spaced by SLOT_PITCH: with the control at x 40, slot 3 puts the
    // anchor at 400.
    _anchor->setPositionUI(at.origin.x + static_cast<float>(slot) * SLOT_PITCH, now.y);
    _anchor->setVisible(visible);
}

void ItemEditTopScene::chooseSlot(int slot) {
    if (_swiping || slot < 0 || slot >= SLOT_COUNT) return;
    playOkSe();
    _chosenSlot = slot;
    setChoiceAnchor(slot, true);
}

// ---------------------------------------------------------------- changing the deck

bool ItemEditTopScene::pagerStill() const {
    return _pager && !_dragging && _pager->getAccel() == 0 && !_pager->isSnapping();
}

void ItemEditTopScene::pressArrow(int direction) {
    if (!_pager || direction == 0) return;
    // Any touch on the pager is ended before the speed is set, so the fling does not start in the
    // middle of a drag.
    _pager->touchEnded();
    _pager->setAccel(direction < 0 ? -PAGE_SPEED : PAGE_SPEED);
    _swiping = true;
}

void ItemEditTopScene::updateEvent() {
    ItemListBaseScene::updateEvent();
    if (!_pager) return;
    _pager->update();
    // While the pager moves or a finger drags it, the current deck stays unchanged, so passing
    // over several pages switches only once, to the last.
    if (!pagerStill()) return;
    const int page = _pager->getActiveIndex();
    if (page != _currentDeck) {
        playReelSe();
        UserActualInfoList::shared()->setActiveItemDeckNum(page, _functionType);
        // Must change before getCurrentDeck is called below, or the blank slot would be looked for
        // in the deck just left.
        _currentDeck = page;
        if (UserCarryItemInfo* deck = getCurrentDeck()) {
            const int blank = deck->getBlankDispOrder();
            // When the new deck is full, the choice keeps the slot number it had on the previous
            // one.
            if (blank < SLOT_COUNT) _chosenSlot = blank;
        }
        setChoiceAnchor(_chosenSlot, true);
        updateCarryItemFrame();
        redrawItemList(0);
        ENGINE_LOGI(kTag, "active item deck %d, slot %d chosen", _currentDeck, _chosenSlot);
    }
    // Reached on each pass with the pager at rest, so a fling that ends on the same page also
    // frees the touches again.
    _swiping = false;
}

// ---------------------------------------------------------------- touches

bool ItemEditTopScene::onTouchBegan(Touch* touch, Event* event) {
    ItemListBaseScene::onTouchBegan(touch, event);
    _lastTouch = touch->getLocationInView();
    return true;
}

void ItemEditTopScene::onTouchMoved(Touch* touch, Event* event) {
    ItemListBaseScene::onTouchMoved(touch, event);
    const Vec2 now = touch->getLocationInView();
    const LayoutCache* area = getCacheLayout("item_area");
    // Judged by where the touch started, so a drag goes on when the finger leaves the area, and
    // one begun on the grid does not move the pages.
    if (_pager && area && GameUtils::isTouchRect(touch->getStartLocationInView(), area)) {
        _dragging = true;
        // _dragging is set by any such movement, _swiping only when the pager reports one.
        // _lastTouch must still hold the previous position here, so it is updated afterwards.
        if (_pager->defaultTouchMoved(touch, PAGE_SPEED, _lastTouch)) _swiping = true;
    }
    _lastTouch = now;
}

void ItemEditTopScene::onTouchEnded(Touch* touch, Event* event) {
    ItemListBaseScene::onTouchEnded(touch, event);
    if (isChangePending() || !_pager) return;
    if (isTouchTag(touch, ARROW_LAYER, TAG_ARROW_LEFT)) {
        pressArrow(-1);
        return;
    }
    if (isTouchTag(touch, ARROW_LAYER, TAG_ARROW_RIGHT)) {
        pressArrow(1);
        return;
    }
    if (isTouchTag(touch, DECK_LAYER, TAG_PEN)) {
        pressPen();
        return;
    }
    // A drag's release does not choose a slot: _dragging is cleared only in onTouchEnded2, and
    // until then updateEvent cannot reset _swiping. The arrows and the pen are tested above this
    // and answer during a swipe too.
    if (_swiping || !GameUtils::isTouchRect(touch, getCacheLayout("item_area"))) return;
    for (int s = 0; s < SLOT_COUNT; ++s) {
        if (!isTouchTag(touch, DECK_LAYER, slotTag(_currentDeck, s))) continue;
        chooseSlot(s);
        return;
    }
}

void ItemEditTopScene::onTouchEnded2(Touch* touch, Event* event) {
    ItemListBaseScene::onTouchEnded2(touch, event);
    _dragging = false;
    if (_pager) _pager->touchEnded();
}

bool ItemEditTopScene::onTouchLong(Touch* touch, Event*) {
    if (_swiping || isChangePending() || !GameUtils::isTouchRect(touch, getCacheLayout("item_area"))) return false;
    const UserCarryItemInfo* deck = getCurrentDeck();
    if (!deck) return false;
    for (int s = 0; s < SLOT_COUNT; ++s) {
        // Only filled slots of the current page count; a long touch on an empty one returns false.
        if (!deck->existByDisporder(s) || !isTouchTag(touch, DECK_LAYER, slotTag(_currentDeck, s))) continue;
        playOkSe();
        showItemDetail(deck->getItemID(s));
        return true;
    }
    return false;
}

void ItemEditTopScene::touchLongItemThum(int index) {
    if (index < 0 || index >= static_cast<int>(getEntries().size())) return;
    const int itemId = getEntries().at(static_cast<size_t>(index))->getItemId();
    // Negative ids are not items and have no detail. Masked cells do open it, unlike in
    // touchItemThum.
    if (itemId < 0) return;
    playOkSe();
    showItemDetail(itemId);
}

void ItemEditTopScene::showItemDetail(int itemId) {
    const ItemMst* item = ItemMstList::shared()->getObject(itemId);
    if (!item || isChangePending()) return;
    ItemDetailScene* detail = ItemDetailScene::create();
    detail->setParam(item, DETAIL_LAYER);
    pushScene(detail);
}

void ItemEditTopScene::pressPen() {
    UserCarryItemInfo* deck = getCurrentDeck();
    if (!deck || isChangePending()) return;
    playOkSe();
    auto* edit = new ItemDeckNameEditScene();
    edit->setParam(deck, NAME_EDIT_LAYER);
    pushScene(edit);
    // Tells onSceneVisible to draw the name again on return, whether or not it was changed.
    _nameEdited = true;
}

// ---------------------------------------------------------------- visibility and leaving

void ItemEditTopScene::onSceneVisible() {
    ItemListBaseScene::onSceneVisible();
    if (!_nameEdited) return;
    _nameEdited = false;
    updateCarryItemFrame();
}

void ItemEditTopScene::onSceneInvisible() {
    ItemListBaseScene::onSceneInvisible();
    // Turning pages only writes the active deck to the store, so a request for it is queued here.
    // Entering on deck 1 and leaving on 3 queues one; going to 3 and back to 1 does not.
    if (UserActualInfoList::shared()->getActiveItemDeckNum(_functionType) != _entryDeck) queueRequest();
}

bool ItemEditTopScene::touchBackPressed() { return ItemListBaseScene::touchBackPressed(); }
