/*
 * Runs the sale list in two modes. Normally a tap opens the detail pop-up for one stack; a long
 * press switches to select mode, where taps gather whole stacks in _selection and a frame with the
 * total slides in. The sell button there starts checks that updateEvent drives through sellCheck,
 * pausing at each question until the confirm answers move them on. The last yes books the sale in
 * the local stores at once and queues the request, and updateEvent then shows the result. Badges,
 * masks, totals and buttons are all derived from _selection and have to be refreshed when it
 * changes.
 */
#include "item/ItemSellScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/Screen.h"
#include "common/ParamList.h"
#include "item/ItemSellDetailScene.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "player/ItemSortInfo.h"
#include "player/UserItemInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/ItemRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "scene/ListConfirmScreens.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameNodeBase.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/NormalFooter.h"
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ItemSellScene";
constexpr const char* kCautionTitle = "UNIT_SELL_CAUTION_DIALOG_TITLE";
constexpr const char* kCautionText = "ITEM_SELL_CAUTION_DIALOG";
constexpr const char* kMaximumLabel = "btn_short_label_maximumchoice.png";
constexpr const char* kClearLabel = "btn_short_label_all_clear.png";
constexpr float kCaptionRise = 8;
constexpr float kSlideTime = 0.2f;

// A missing control counts as an empty rectangle, so its height enters the scroll sums as 0.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// One grid entry may stand for "remove the filter" instead of an item. It is known by its item id,
// and the price, mask and selection rules have to leave it out.
bool isReleaseCell(const UserItemInfoByFrame* entry) {
    return entry && entry->getItemId() == ItemListBaseScene::REMOVE_FILTER_ID;
}

}  // namespace

// Scenes autorelease themselves when built.
ItemSellScene::ItemSellScene() {
    setName("ItemSellScene");
    setMySceneID(SCENE_ID);
}

ItemSellScene::~ItemSellScene() = default;

// ---------------------------------------------------------------- rules

int ItemSellScene::unitPrice(const UserItemInfoByFrame* entry) {
    // 0 means "no price" to the callers: such an entry is masked, and a tap on it explains instead
    // of selling.
    if (!entry || isReleaseCell(entry)) return 0;
    return ItemUtils::getSellZod(ItemUtils::getItemMst(entry->getItemKind(), entry->getItemId()));
}

// An empty entry or an item without a master has caution 0, the same as an item that needs no
// question.
int ItemSellScene::cautionOf(const UserItemInfoByFrame* entry) {
    if (!entry) return 0;
    const ItemBaseMst* master = ItemUtils::getItemMst(entry->getItemKind(), entry->getItemId());
    return master ? master->getCautionType() : 0;
}

float ItemSellScene::scrollLength(int entries, float cellHeight, float areaHeight, bool selectMode) {
    // The filter-release cell is one of the entries already: counting it a
    // second time could add an empty row.
    const int rows = (entries + COLUMNS - 1) / COLUMNS;
    // Negative when the rows fit the area: 2 rows of 100 in an area of 500 give -300 plus the
    // margin. decideScrollLength cuts that to 0.
    return static_cast<float>(rows) * cellHeight - areaHeight +
           static_cast<float>(selectMode ? SELECT_MARGIN : NORMAL_MARGIN);
}

// Adds up whole stacks, unit price times count, in 64 bits and caps the result. Two stacks worth
// 2000000000 each give 2147483647 instead of an overflow.
int ItemSellScene::getSellPrice() const {
    long long sum = 0;
    for (const UserItemInfoByFrame* entry : _selection)
        sum += static_cast<long long>(unitPrice(entry)) * entry->getCount();
    return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

// Compares pointers, not item ids: an equal entry held in another object does not count as
// selected.
bool ItemSellScene::isSelected(const UserItemInfoByFrame* entry) const {
    return std::find(_selection.begin(), _selection.end(), entry) != _selection.end();
}

// An index outside the list gives null, which touchItemThum takes as nothing touched.
UserItemInfoByFrame* ItemSellScene::entryAt(int index) const {
    const Entries& entries = getEntries();
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return entries.at(static_cast<size_t>(index));
}

// Position k of _badgeIndex holds the grid index of the selection's entry k. With {7, 2}, index 2
// has badge 2, index 7 has badge 1, and any other index gets 0 for no badge.
int ItemSellScene::getBadgeNumber(int index) const {
    for (size_t k = 0; k < _badgeIndex.size(); ++k)
        if (_badgeIndex[k] == index) return static_cast<int>(k) + 1;
    return 0;
}

// ---------------------------------------------------------------- the sell frame

void ItemSellScene::drawSellFrame() {
    // rise is subtracted from the layout's y, which moves a picture up by that much. The sprite is
    // handed back for further set-up, or null if the control or frame is missing.
    const auto place = [this](const char* frame, const char* control, float rise) -> GameSprite* {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return nullptr;
        GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(SELL_LAYER, sprite, at->rect.origin.x, at->rect.origin.y - rise, 0);
        return sprite;
    };
    if (GameSprite* plate = place("function_plate.png", "ope_info_frame", 0)) {
        // Touches on the frame stay off the grid under it.
        if (TouchComponent* touch = ccsutil::node::addTouchComponent(plate, [] {})) touch->setSwallowTouches(true);
    }
    place("c_label_orange17_itemsale.png", "select_unit_cap", kCaptionRise);
    place("unit_label_getzod.png", "sell_zod_cap", 0);
    if (GameLayer* layer = getLayer(SELL_LAYER)) {
        // Starts at the offset changeMode uses for the hidden end of its slide, so the first slide
        // begins where the frame stands.
        layer->setPositionUI(Vec2(0, FRAME_HIDDEN_Y));
        // It slides in from behind the footer: what is still under it is not drawn.
        const float footerTop = Screen::UIViewHeight() - NormalFooter::statusRecord().height;
        layer->setClip(0, 0, static_cast<int>(Screen::UIViewWidth()), static_cast<int>(footerTop));
    }
}

// Creates each button once; a further call finds it there and just refreshes its look.
void ItemSellScene::drawOperationBtn() {
    const LayoutCache* all = getCacheLayout("all_select_btn");
    const LayoutCache* sell = getCacheLayout("sell_btn");
    if (all && !_allSelectButton)
        _allSelectButton = SpriteButton::createWithSpriteFrameName(
            SELL_LAYER, all->rect.origin.x, all->rect.origin.y, "btn_short_red1.png", kMaximumLabel,
            "btn_short2.png", kMaximumLabel, 0, [this] { touchAllSelectBtn(); });
    if (sell && !_sellButton) {
        _sellButton = SpriteButton::createWithSpriteFrameName(
            SELL_LAYER, sell->rect.origin.x, sell->rect.origin.y, "btn_middle1.png", "btn_middle_label_sale.png",
            "btn_middle2.png", "btn_middle_label_sale.png", 0, [this] { touchSellBtn(); });
        // Disabled until something is selected; the update below sets the state that fits the
        // selection.
        if (_sellButton) _sellButton->setIsEnable(false);
    }
    updateOperationBtn();
}

// The second button has two jobs. Its label shows "maximum" for an empty selection and "clear"
// otherwise, and touchAllSelectBtn branches on the same condition, so the two must change
// together.
void ItemSellScene::updateOperationBtn() {
    const bool none = _selection.empty();
    if (_sellButton) _sellButton->setIsEnable(!none);
    if (_allSelectButton) {
        const char* label = none ? kMaximumLabel : kClearLabel;
        _allSelectButton->changeLabelSprite(label, label);
    }
}

// The first number counts selected stacks against SELL_MAX, not single items: three stacks of 50
// count as 3. The second is the total from getSellPrice.
void ItemSellScene::updateSellInfo() {
    const auto number = [this](RefPtr<BitmapLabelEx>& label, const char* control, const std::string& text) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        // Created on the first call and changed in place afterwards, so no second label is stacked
        // on the layer.
        if (!label) {
            label = BitmapLabelEx::createV3(SELL_LAYER, 1, at->rect.getMaxX(), at->rect.origin.y, text, 1, NUM_FONT,
                                            NUM_FONT_IMAGE, Vec2(1, 1), true);
            return;
        }
        label->updateStringV3(text);
        // The label is anchored at its right edge. Placing it again keeps that edge on the control
        // when the number grows or shrinks.
        label->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y));
    };
    number(_countLabel, "select_unit_num", std::to_string(_selection.size()) + "/" + std::to_string(SELL_MAX));
    number(_zodLabel, "sell_zod_value", std::to_string(getSellPrice()));
}

// ---------------------------------------------------------------- modes

void ItemSellScene::decideScrollLength() {
    GameLayer* list = getLayer(LIST_LAYER);
    if (!list) return;
    // The member keeps the raw result, which may be negative; the list and its bar get the value
    // cut at 0. Call this again after the entries or the mode change, since both enter the sum.
    _scrollLength = scrollLength(static_cast<int>(getEntries().size()), rectOf(getCacheLayout("item_thum")).size.height,
                                 rectOf(getCacheLayout("scroll_area")).size.height, _selectMode);
    const float length = std::max(0.0f, _scrollLength);
    list->setScrollHeight(0, length);
    if (ScrollBar* bar = list->getScrollBar()) bar->setMaxValue(length);
}

// Expects the caller to have saved the scroll position. The mode flips first because the margin
// depends on it, then the new length is set, and only then is the saved position put back, so it
// is applied against the new length.
void ItemSellScene::changeMode() {
    _selectMode = !_selectMode;
    decideScrollLength();
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
    if (GameLayer* frame = getLayer(SELL_LAYER)) {
        const Vec2 shown(0, 0), hidden(0, FRAME_HIDDEN_Y);
        // The slide runs from the first point to the second: entering select mode goes from hidden
        // to shown, leaving it goes back.
        frame->startSlide(_selectMode ? hidden : shown, _selectMode ? shown : hidden, kSlideTime, 0, 0, 2);
    }
    drawMask();
}

// Switches the mode in both directions. The index is ignored, so the pressed item is not selected,
// and any earlier selection is dropped.
void ItemSellScene::touchLongItemThum(int) {
    // Saved before changeMode, which reads it back once the length has changed.
    if (GameLayer* list = getLayer(LIST_LAYER)) UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
    playOkSe();
    clearSelectBadge();
    changeMode();
}

// ---------------------------------------------------------------- masks and badges

bool ItemSellScene::getMaskVisibleFlg(UserItemInfoByFrame* entry) {
    if (!entry || isReleaseCell(entry)) return false;
    // With a full selection the unselected entries go dark, while the selected ones skip this rule
    // so that the player sees what can still be taken out.
    if (static_cast<int>(_selection.size()) >= SELL_MAX && !isSelected(entry)) return true;
    return unitPrice(entry) == 0 || cautionOf(entry) == CAUTION_UNSELLABLE;
}

// Clears and redraws the whole set, because taking out one entry renumbers those after it: without
// the second of four, the old third becomes 2 and the old fourth 3.
void ItemSellScene::drawCountBadge() {
    GameUtils::clearCountBadge(this, SELL_MAX);
    _badgeIndex.clear();
    const Entries& entries = getEntries();
    for (size_t k = 0; k < _selection.size(); ++k) {
        const auto it = std::find(entries.begin(), entries.end(), _selection.at(k));
        // A selected entry that is not in the present list gets -1. It still takes its place in
        // _badgeIndex, so the later positions keep matching the selection.
        const int index = it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
        _badgeIndex.push_back(index);
        if (index < 0) continue;
        const Vec2 at = getCellPosition(index);
        GameUtils::drawCountBadge(this, LIST_LAYER, BADGE_Z, at.x + BADGE_DX, at.y, static_cast<int>(k) + 1);
    }
}

// The one place that brings everything drawn from _selection up to date. Code that changes the
// selection without it, such as touchItemTab, has to refresh what it needs by itself.
void ItemSellScene::refreshSelection() {
    drawCountBadge();
    drawMask();
    updateSellInfo();
    updateOperationBtn();
}

// ---------------------------------------------------------------- touches

void ItemSellScene::ask(int id, const char* title, const char* text) {
    // Holds sellCheck until the answer, as the state stays where it is while the question is open.
    // A null title picks the plain form of the dialog.
    _asking = true;
    if (title) {
        changeConfirmScene(id, getText(title), getText(text), true);
    } else {
        changeConfirmScene(id, getText(text));
    }
}

// The order of the tests matters. The filter cell goes first, as it is no item; unsellable items
// are refused in both modes; only then do the modes part, into the pop-up for one stack or the
// selection.
void ItemSellScene::touchItemThum(int index) {
    UserItemInfoByFrame* entry = entryAt(index);
    if (!entry) return;
    if (isReleaseCell(entry)) {
        ItemListBaseScene::touchRemoveFilterBtn();
        return;
    }
    if (cautionOf(entry) == CAUTION_UNSELLABLE) {
        changeNoticeScene(NOTICE_REFUSED,
                          getText("SPHERE_NOT_PERMIT_SELL_MESSAGE") + getText("ITEM_NOT_PERMIT_APPEND_IMPOSSIBLE"), true,
                          "");
        return;
    }
    if (!_selectMode) {
        if (unitPrice(entry) == 0) {
            // confirmAnswerYes has no case for this id, so either answer leaves the item unsold.
            changeConfirmScene(CONFIRM_NO_PRICE, getText(kCautionTitle), getText("ITEM_SELL_UNSET_VALUE"), true);
            return;
        }
        if (cautionOf(entry) == CAUTION_ASK) {
            // The dialog's answer carries nothing but an id, so the entry waits here for
            // confirmAnswerYes.
            _pending = entry;
            changeConfirmScene(CONFIRM_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
            return;
        }
        playOkSe();
        pushItemSellDetail(ItemUtils::convertFrame2UserItem(entry));
        return;
    }
    // Tested before the limit, so a full selection can still be reduced by tapping its entries.
    if (isSelected(entry)) {
        playCancelSe();
        _selection.eraseObject(entry);
        refreshSelection();
        return;
    }
    // A tap beyond the limit is ignored, without sound or message.
    if (static_cast<int>(_selection.size()) >= SELL_MAX) return;
    playOkSe();
    if (cautionOf(entry) == CAUTION_ASK) {
        _pending = entry;
        changeConfirmScene(CONFIRM_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
        return;
    }
    if (unitPrice(entry) == 0) {
        changeConfirmScene(CONFIRM_NO_PRICE, getText(kCautionTitle), getText("ITEM_SELL_UNSET_VALUE"), true);
        return;
    }
    addSelect(entry);
}

void ItemSellScene::addSelect(UserItemInfoByFrame* entry) {
    // Checks again what touchItemThum has checked, as this is also reached from a dialog's yes.
    if (!entry || isSelected(entry) || static_cast<int>(_selection.size()) >= SELL_MAX) return;
    _selection.pushBack(entry);
    refreshSelection();
}

void ItemSellScene::touchAllSelectBtn() {
    playOkSe();
    if (!_selection.empty()) {
        playCancelSe();
        clearSelectBadge();
        return;
    }
    playOkSe();
    allSelect();
}

// Fills up in list order and stops at SELL_MAX, adding to what is selected. Entries with a caution
// are left out, so pressing this never needs a question; those marked CAUTION_ASK have to be
// tapped one by one.
void ItemSellScene::allSelect() {
    for (UserItemInfoByFrame* entry : getEntries()) {
        if (static_cast<int>(_selection.size()) >= SELL_MAX) break;
        // The mask test already covers items without a price and unsellable ones.
        if (isReleaseCell(entry) || getMaskVisibleFlg(entry) || cautionOf(entry) != 0) continue;
        _selection.pushBack(entry);
    }
    // One refresh after the loop instead of one for each added entry.
    refreshSelection();
}

void ItemSellScene::clearSelectBadge() {
    _selection.clear();
    refreshSelection();
}

void ItemSellScene::touchItemTab(int tab) {
    // Emptied first, so the base class changes the tab with no entry of the old one still
    // selected.
    _selection.clear();
    ItemListBaseScene::touchItemTab(tab);
    // The buttons keep their look until the next change of the selection.
    updateSellInfo();
}

// Does nothing for a null stack. The parameters are set before the push because the pop-up's
// initialize draws from them.
void ItemSellScene::pushItemSellDetail(UserItemInfo* stack) {
    if (!stack) return;
    ItemSellDetailScene* detail = ItemSellDetailScene::create();
    detail->setParam(stack, DETAIL_LAYER);
    // Called after the result notice, while the pop-up is still there. The scroll length comes
    // last because it counts the entries that remain after the redraw.
    detail->setAfterSale([this] {
        refreshHeader();
        redrawItemList(0);
        decideScrollLength();
    });
    detail->setOnCancel([] {});
    pushScene(detail);
}

// ---------------------------------------------------------------- the sale of the selection

void ItemSellScene::touchSellBtn() {
    playOkSe();
    if (_selection.empty()) {
        changeNoticeScene(NOTICE_EMPTY, getText("ITEM_SELL_EMPTY_DIALOG"), true, "");
        return;
    }
    // Only arms the first check. The work starts when updateEvent next sees a state other than 0.
    _checkState = 1;
    _asking = false;
}

void ItemSellScene::changeNextState() {
    _asking = false;
    _checkState = _checkState >= 3 ? 0 : _checkState + 1;
}

// State 1 compares with the Zod cap, 2 looks for cautions and 3 builds the list dialog. A check
// with nothing to ask falls through to the next in the same call; one that asks leaves the state
// in place for the answer.
void ItemSellScene::sellCheck() {
    if (_asking || isChangePending()) return;
    if (_checkState == 1) {
        const long long cap = DefineMstList::shared()->getMaxZod();
        // The cast matters: a balance of 2000000000 plus a price of 500000000 does not fit an int.
        // A sum equal to the cap passes without a question.
        if (cap < static_cast<long long>(UserPointInfoList::shared()->getZod()) + getSellPrice()) {
            ask(CONFIRM_ZOD_OVER, nullptr, "ITEM_SELL_ZOD_OVER");
            return;
        }
        changeNextState();
    }
    if (_checkState == 2) {
        // One question covers the whole selection, however many of its entries carry the caution.
        const bool caution = std::any_of(_selection.begin(), _selection.end(),
                                         [](const UserItemInfoByFrame* e) { return cautionOf(e) == CAUTION_ASK; });
        if (caution) {
            ask(CONFIRM_SELL_CAUTION, kCautionTitle, kCautionText);
            return;
        }
        changeNextState();
    }
    if (_checkState != 3) return;
    UserMaterialInfoList* materials = UserMaterialInfoList::shared();
    // The list is shared, so it is emptied first and then holds this selection alone. Entries for
    // which addObj returns null are left out of the dialog.
    materials->removeAllObjects();
    ListConfirmScreens::Params params;
    for (const UserItemInfoByFrame* entry : _selection)
        if (UserMaterialInfo* m = materials->addObj(entry->getItemKind(), entry->getItemId(), "", entry->getCount()))
            params.materials.pushBack(m);
    // The dialog gets this scene as its opener and CONFIRM_SELL as its id, the case of
    // confirmAnswerYes that carries out the sale.
    params.opener = this;
    params.confirmId = CONFIRM_SELL;
    params.text = getText("ITEM_SELL_DIALOG");
    params.actionType = 0;
    params.kind = 2;
    // The number of stacks, not of items, followed by the capped total.
    params.firstValue = static_cast<int>(_selection.size());
    params.secondValue = getSellPrice();
    GameScene* dialog = ListConfirmScreens::make(params);
    if (!dialog) {
        // Nothing to ask with: nothing is sold.
        ENGINE_LOGW(kTag, "no list confirmation installed: the sale stops");
        _checkState = 0;
        return;
    }
    // Set only when there is a dialog to answer it; otherwise the flag would stay up with no
    // question open.
    _asking = true;
    pushScene(dialog);
}

// Books the sale locally before any reply: balance, stacks, queued request, then the redraw. It
// needs the selection intact until the loop has run and is reached only through the yes to the
// final question.
void ItemSellScene::updateDisplayBeforeConnect() {
    // Taken first, because the selection it is summed from is emptied below. updateEvent shows it
    // in the notice and then sets it back to 0.
    _soldTotal = getSellPrice();
    // incZod stops at the cap; the reply sets the real balance.
    UserPointInfoList::shared()->incZod(_soldTotal);
    refreshHeader();
    auto* request = new ItemSellRequest();
    UserItemInfoList* items = UserItemInfoList::shared();
    for (const UserItemInfoByFrame* entry : _selection) {
        // A selected entry is sold with its full count; part of a stack can be sold through the
        // detail pop-up.
        items->subItem(entry->getItemKind(), entry->getItemId(), entry->getCount(), entry->getSummonerId());
        // A copy: the request adds counts of one item together in what it holds.
        auto line = engine::adoptRef(new UserItemInfoByFrame());
        line->setItemKind(entry->getItemKind());
        line->setItemId(entry->getItemId());
        line->setSummonerId(entry->getSummonerId());
        line->setCount(entry->getCount());
        request->addRequestList(line.get());
    }
    // The queue takes over the creator's reference.
    ConnectRequestList::shared()->addObject(request, false);
    ENGINE_LOGI(kTag, "sold %d item frames for %d Zod", static_cast<int>(_selection.size()), _soldTotal);
    // Emptied before the list is redrawn, so no sold entry counts as selected during the redraw.
    _selection.clear();
    updateSellInfo();
    updateOperationBtn();
    redrawItemList(0);
    // Fewer entries may need fewer rows, so the length is worked out again after the redraw.
    decideScrollLength();
    _result = true;
}

// ---------------------------------------------------------------- answers

void ItemSellScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_CAUTION: {
        // The local reference keeps the entry alive once _pending is emptied, and emptying it at
        // once means a repeated answer finds nothing to act on.
        RefPtr<UserItemInfoByFrame> entry = _pending;
        _pending.reset();
        if (!entry) return;
        // The same question serves both modes: a yes adds the entry to the selection or opens its
        // pop-up.
        if (_selectMode) {
            addSelect(entry.get());
        } else {
            pushItemSellDetail(ItemUtils::convertFrame2UserItem(entry.get()));
        }
        return;
    }
    case CONFIRM_ZOD_OVER:
    case CONFIRM_SELL_CAUTION:
        // Goes on with the next check and sells nothing yet.
        changeNextState();
        return;
    case CONFIRM_SELL:
        // Reset before the sale, so updateEvent does not run the checks again on the selection
        // that is about to be emptied.
        _asking = false;
        _checkState = 0;
        updateDisplayBeforeConnect();
        return;
    default:
        return;
    }
}

// A no ends the check run but keeps the selection, so the player can change it and try again.
void ItemSellScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_CAUTION) _pending.reset();
    _asking = false;
    _checkState = 0;
}

// ---------------------------------------------------------------- scene

void ItemSellScene::loadFiles() {
    ItemListBaseScene::loadFiles();
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void ItemSellScene::initialize() {
    loadLayout(LAYOUT);
    // The frame's layout is drawn for the tall design: on a shorter screen it
    // rises with the footer, so it stands above it and inside the screen.
    loadLayout(LAYOUT_FRAME, 0, std::min(0.0f, Screen::UIViewHeight() - TALL_HEIGHT));
    // The sell frame is drawn after the base class has set itself up, and the scroll length at the
    // end counts the entries it provides.
    ItemListBaseScene::initialize();
    drawSellFrame();
    updateSellInfo();
    // Null checks let this pass before the buttons exist; drawOperationBtn creates them and calls
    // it again.
    updateOperationBtn();
    drawOperationBtn();
    decideScrollLength();
    _listButton = SpriteButton::createWithSpriteFrameName(
        UI_LAYER, LIST_BUTTON_X, LIST_BUTTON_Y, "btn_square_sub1.png", "btn_square_sub_label_list.png",
        "btn_square_sub2.png", "btn_square_sub_label_list.png", 0, [this] {
            playOkSe();
            changeScene(LIST_SCENE_ID);
        });
}

void ItemSellScene::initSubHeader() { setSubHeader(getText("ITEM_SELL_TITLE")); }

void ItemSellScene::updateEvent() {
    ItemListBaseScene::updateEvent();
    // Waits until the confirm dialog has finished closing, then requests the notice. Clearing
    // _result makes it appear once for each sale.
    if (_result && !isChangePending()) {
        // Stored before getText fetches the result message.
        ParamList::shared()->setValue("sell", _soldTotal);
        changeNoticeScene(NOTICE_RESULT, getText("ITEM_SELL_RESULT"), true, "");
        _soldTotal = 0;
        _result = false;
    }
    if (_checkState != 0) sellCheck();
}

// In select mode the first press only leaves the mode and drops the selection; the next one leaves
// the scene. During a scene change the press counts as handled but does nothing.
bool ItemSellScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    if (_selectMode) {
        // Saved because changeMode restores the position from here after it has changed the
        // length.
        if (GameLayer* list = getLayer(LIST_LAYER))
            UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
        clearSelectBadge();
        changeMode();
        return true;
    }
    // The step scene sends the queued sales.
    changeStepScene(getBackSceneID(), true, 0);
    return true;
}
