/*
 * Shows the player's spheres in a grid with two modes and sells them singly or many at once. In
 * browse mode a tap opens the detail pop-up; a long press switches to select mode, where taps
 * build _selection in order and slide-in frame buttons act on it. A multiple sale queues its
 * warnings in _warnings, shows them one by one, and on the final yes changes the local stores and
 * queues the request without waiting for a reply. updateEvent then raises the result notice and
 * keeps the number badges in step with the list.
 */
#include "item/SphereSellScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/ParamList.h"
#include "item/SphereSellDetailScene.h"
#include "lib/cri/SoundPlayer.h"
#include "master/ItemMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserSphereInfo.h"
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
#include "ui/ScrollBar.h"
#include "ui/SpriteButton.h"
#include "ui/TouchComponent.h"

using namespace engine;

namespace {

constexpr const char* kTag = "SphereSellScene";
constexpr const char* kMaximumLabel = "btn_short_label_maximumchoice.png";
constexpr const char* kClearLabel = "btn_short_label_all_clear.png";
constexpr float kCaptionRise = 8;
constexpr float kSlideTime = 0.2f;

// A control missing from the layout gives an empty rectangle, so sizes read from it are 0.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// The grid can hold an entry that is no sphere but the cell that releases the filter. It is known
// by its sphere id and has to be kept out of selection, masks and sales.
bool isReleaseCell(const UserSphereInfo* entry) {
    return entry && entry->getSphereId() == SphereListBaseScene::REMOVE_FILTER_ID;
}

const SphereItemMst* masterOf(const UserSphereInfo* sphere) {
    return sphere ? SphereItemMstList::shared()->getObject(sphere->getSphereId()) : nullptr;
}

}  // namespace

// Scenes autorelease themselves when built.
SphereSellScene::SphereSellScene() {
    setName("SphereSellScene");
    setMySceneID(SCENE_ID);
}

SphereSellScene::~SphereSellScene() = default;

// ---------------------------------------------------------------- rules

int SphereSellScene::sellValueOf(const UserSphereInfo* sphere) {
    // A sphere without a master counts as 0 in the total, so it does not stop the sum.
    const SphereItemMst* master = masterOf(sphere);
    return master ? ItemUtils::getSellZod(master) : 0;
}

// Rows are rounded up. If COLUMNS were 5, 11 entries would make (11 + 4) / 5 = 3 rows; with cells
// 100 high and an area of 250 that leaves 50 plus the mode's margin. The result is negative when
// the rows fit with room to spare, and decideScrollLength clamps it.
float SphereSellScene::scrollLength(int entries, float cellHeight, float areaHeight, bool selectMode) {
    // The filter-release cell is one of the entries already: counting it a
    // second time could add an empty row.
    const int rows = (entries + COLUMNS - 1) / COLUMNS;
    return static_cast<float>(rows) * cellHeight - areaHeight +
           static_cast<float>(selectMode ? SELECT_MARGIN : BROWSE_MARGIN);
}

int SphereSellScene::getSellPrice() const {
    // Summed in 64 bits and cut at the end: two spheres of 1,500,000,000 give 3,000,000,000, which
    // is returned as 2,147,483,647 and not as a wrapped negative number.
    long long sum = 0;
    for (const UserSphereInfo* sphere : _selection) sum += sellValueOf(sphere);
    return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

// A plain pointer copy in the form the ItemUtils checks take. It holds no references, so use it
// only while the selection keeps its spheres.
std::vector<UserSphereInfo*> SphereSellScene::selectionList() const {
    return std::vector<UserSphereInfo*>(_selection.begin(), _selection.end());
}

bool SphereSellScene::isSelected(const UserSphereInfo* entry) const {
    // Compares pointers, so two spheres of the same kind are told apart.
    return std::find(_selection.begin(), _selection.end(), entry) != _selection.end();
}

UserSphereInfo* SphereSellScene::entryAt(int index) const {
    const Entries& entries = getEntries();
    // The range is checked while index is still signed; a negative value cast to size_t would turn
    // into a huge one.
    if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
    return entries.at(static_cast<size_t>(index));
}

// Gives the 1-based place in the selection of the sphere in this cell, or 0 for none. With
// _badgeIndex holding 7, -1, 2, cell 2 has number 3 and cell 5 has 0.
int SphereSellScene::getBadgeNumber(int index) const {
    for (size_t k = 0; k < _badgeIndex.size(); ++k)
        if (_badgeIndex[k] == index) return static_cast<int>(k) + 1;
    return 0;
}

void SphereSellScene::addCostInfo() {
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    // Each sphere is entered under its own user sphere id with a count of 1; spheres of one kind
    // are not merged.
    for (const UserSphereInfo* sphere : _selection) costs->add(sphere->getUserSphereId(), COST_KIND_SPHERE, 1);
}

// ---------------------------------------------------------------- the operation frame

void SphereSellScene::drawSellFrame() {
    // Puts a sprite with its top left corner at the control's origin, moved by rise, and returns
    // null if the control or the sprite is missing.
    const auto place = [this](const char* frame, const char* control, float rise) -> GameSprite* {
        const LayoutCache* at = getCacheLayout(control);
        GameSprite* sprite = at ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (!sprite) return nullptr;
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(SELL_LAYER, sprite, at->rect.origin.x, at->rect.origin.y - rise, 0);
        return sprite;
    };
    if (GameSprite* plate = place("function_plate.png", "ope_info_frame", 0)) {
        // Touches on the frame stay off the grid under it.
        if (TouchComponent* touch = ccsutil::node::addTouchComponent(plate, [] {})) touch->setSwallowTouches(true);
    }
    place("c_label_orange17_spheresale.png", "select_unit_cap", kCaptionRise);
    place("unit_label_getzod.png", "sell_zod_cap", 0);
    // The frame starts at its hidden position, because the scene opens in browse mode; changeMode
    // slides it in.
    if (GameLayer* layer = getLayer(SELL_LAYER)) layer->setPositionUI(Vec2(0, FRAME_HIDDEN_Y));
}

void SphereSellScene::updateSellInfo() {
    // The label is taken by reference so that the first call can create it and store it in the
    // member; later calls change just the text. Its x is the right edge of the control.
    const auto number = [this](RefPtr<BitmapLabelEx>& label, const char* control, const std::string& text) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        if (!label) {
            label = BitmapLabelEx::createV3(SELL_LAYER, 1, at->rect.getMaxX(), at->rect.origin.y, text, 1, NUM_FONT,
                                            NUM_FONT_IMAGE, Vec2(1, 1), true);
            return;
        }
        label->updateStringV3(text);
    };
    number(_countLabel, "select_unit_num", std::to_string(_selection.size()) + "/" + std::to_string(SELL_MAX));
    number(_zodLabel, "sell_zod_value", std::to_string(getSellPrice()));
}

void SphereSellScene::drawOperationBtn() {
    const LayoutCache* all = getCacheLayout("all_select_btn");
    const LayoutCache* sell = getCacheLayout("sell_btn");
    // Buttons that exist are kept, so a repeated call does not stack a second one on the frame.
    if (all && !_allSelectButton)
        _allSelectButton = SpriteButton::createWithSpriteFrameName(
            SELL_LAYER, all->rect.origin.x, all->rect.origin.y, "btn_short_red1.png", kMaximumLabel,
            "btn_short2.png", kMaximumLabel, 0, [this] { touchAllSelectBtn(); });
    if (sell && !_sellButton) {
        _sellButton = SpriteButton::createWithSpriteFrameName(
            SELL_LAYER, sell->rect.origin.x, sell->rect.origin.y, "btn_middle1.png", "btn_middle_label_sale.png",
            "btn_middle2.png", "btn_middle_label_sale.png", 0, [this] { touchSellButton(); });
        if (_sellButton) _sellButton->setIsEnable(false);
    }
    updateOperationBtn();
}

// Both buttons may still be null, as onInitialize calls this once before it creates them. The
// label follows the same test as touchAllSelectBtn: nothing chosen offers the maximum choice,
// anything chosen offers the clearing.
void SphereSellScene::updateOperationBtn() {
    const bool none = _selection.empty();
    if (_sellButton) _sellButton->setIsEnable(!none);
    if (_allSelectButton) {
        const char* label = none ? kMaximumLabel : kClearLabel;
        _allSelectButton->changeLabelSprite(label, label);
    }
}

// ---------------------------------------------------------------- masks and badges

bool SphereSellScene::getMaskVisibleFlg(UserSphereInfo* entry) {
    if (!entry || isReleaseCell(entry)) return false;
    // A full selection masks what is not chosen; chosen spheres stay open to a tap, since that is
    // how one is taken out again.
    if (static_cast<int>(_selection.size()) >= SELL_MAX && !isSelected(entry)) return true;
    return ItemUtils::checkPermitSphereSell(entry) != 0;
}

// Clears and redraws all the badges. updateEvent calls it on each pass, so the badges move along
// when the list is redrawn or reordered.
void SphereSellScene::drawCountBadge() {
    GameUtils::clearCountBadge(this, SELL_MAX);
    _badgeIndex.clear();
    const Entries& entries = getEntries();
    for (size_t k = 0; k < _selection.size(); ++k) {
        const auto it = std::find(entries.begin(), entries.end(), _selection.at(k));
        const int index = it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
        // A chosen sphere that is not in the current entries is stored as -1, which keeps
        // _badgeIndex aligned with _selection. If the second of three is not listed, the badges
        // shown are 1 and 3.
        _badgeIndex.push_back(index);
        if (index < 0) continue;
        const Vec2 at = getCellPosition(index);
        GameUtils::drawCountBadge(this, LIST_LAYER, BADGE_Z, at.x + BADGE_DX, at.y, static_cast<int>(k) + 1);
    }
}

// To be called after a change to _selection. The masks belong to it too: reaching or leaving
// SELL_MAX changes them for cells that were not touched.
void SphereSellScene::refreshSelection() {
    updateSellInfo();
    updateOperationBtn();
    drawCountBadge();
    drawMask();
}

// ---------------------------------------------------------------- touches and modes

void SphereSellScene::touchItemThum(int index) {
    UserSphereInfo* entry = entryAt(index);
    if (!entry || isReleaseCell(entry)) return;
    // Comes before the mode test, so a sphere that may not be sold gives its reasons in browse
    // mode as well and never reaches the pop-up.
    if (getMaskVisibleFlg(entry)) {
        // Masked only because 99 are chosen: nothing at all.
        if (const int flags = ItemUtils::checkPermitSphereSell(entry)) {
            playOkSe();
            changeNoticeScene(NOTICE_REFUSED,
                              getText("SPHERE_NOT_PERMIT_SELL_MESSAGE") + ItemUtils::getNotPermitAppendMessage(flags),
                              true, "");
        }
        return;
    }
    if (_selectMode) {
        if (isSelected(entry)) {
            playCancelSe();
            // The later choices move up, so with three chosen, removing the first turns badges 2
            // and 3 into 1 and 2.
            _selection.eraseObject(entry);
        } else {
            if (static_cast<int>(_selection.size()) >= SELL_MAX) return;
            playOkSe();
            _selection.pushBack(entry);
        }
        refreshSelection();
        return;
    }
    playOkSe();
    SphereSellDetailScene* detail = SphereSellDetailScene::create();
    detail->setParam(entry, DETAIL_LAYER);
    // Runs from the pop-up's updateEvent just before it pops, so this scene has to live as long as
    // the pop-up. The scroll length depends on the number of entries and is worked out after the
    // redraw.
    detail->setAfterSale([this] {
        refreshHeader();
        redrawItemList(0);
        decideScrollLength();
    });
    detail->setOnCancel([] {});
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    pushScene(detail);
}

void SphereSellScene::touchLongItemThum(int) {
    playOkSe();
    // changeMode takes the scroll position back from UserState, so it has to be saved first;
    // otherwise the list would jump to an older position.
    if (GameLayer* list = getLayer(LIST_LAYER)) UserState::shared()->setScrollPosition(SCENE_ID, list->getRealPosition());
    clearSelectBadge();
    changeMode();
}

// Switches in either direction. Callers save the scroll position and clear the selection first,
// because neither is done here.
void SphereSellScene::changeMode() {
    _selectMode = !_selectMode;
    // The two modes use different margins, so the new length is set before the position is
    // restored within it.
    decideScrollLength();
    if (GameLayer* list = getLayer(LIST_LAYER))
        list->setScrollPosition(UserState::shared()->getScrollPosition(SCENE_ID));
    if (GameLayer* frame = getLayer(SELL_LAYER)) {
        const Vec2 shown(0, 0), hidden(0, FRAME_HIDDEN_Y);
        frame->startSlide(_selectMode ? hidden : shown, _selectMode ? shown : hidden, kSlideTime, 0, 0, 2);
    }
}

void SphereSellScene::decideScrollLength() {
    GameLayer* list = getLayer(LIST_LAYER);
    if (!list) return;
    _scrollLength = scrollLength(static_cast<int>(getEntries().size()), rectOf(getCacheLayout("item_thum")).size.height,
                                 getScrollAreaRect().size.height, _selectMode);
    ScrollBar* bar = list->getScrollBar();
    if (!bar) return;
    // _scrollLength keeps the raw value, while the list and the bar get at least 0, since a grid
    // that fits has nothing to scroll.
    const float length = std::max(0.0f, _scrollLength);
    list->setScrollHeight(0, length);
    bar->setMaxValue(length);
}

void SphereSellScene::touchAllSelectBtn() {
    playOkSe();
    // One button does both jobs: a partly filled selection is cleared, not topped up.
    if (!_selection.empty()) {
        clearSelectBadge();
        return;
    }
    allSelect();
}

// Fills up in list order until SELL_MAX is reached, then refreshes once for the whole batch.
void SphereSellScene::allSelect() {
    for (UserSphereInfo* entry : getEntries()) {
        if (static_cast<int>(_selection.size()) >= SELL_MAX) break;
        if (isReleaseCell(entry) || isSelected(entry) || ItemUtils::checkPermitSphereSell(entry) != 0) continue;
        const SphereItemMst* master = masterOf(entry);
        // Spheres with a caution type are left out of the bulk choice, though a single tap can
        // still choose them. One without a master is skipped because its caution type cannot be
        // read.
        if (!master || master->getCautionType() != 0) continue;
        _selection.pushBack(entry);
    }
    refreshSelection();
}

void SphereSellScene::clearSelectBadge() {
    // With nothing chosen the refresh is skipped, since badges, masks and totals would stay the
    // same.
    if (_selection.empty()) return;
    _selection.clear();
    refreshSelection();
}

// ---------------------------------------------------------------- the multiple sale

void SphereSellScene::touchSellButton() {
    playOkSe();
    if (_selection.empty()) {
        changeNoticeScene(NOTICE_EMPTY, getText("SPHERE_SELL_EMPTY_DIALOG"), true, "");
        return;
    }
    touchSellBtn();
}

// Builds the chain and shows its first step; each yes in confirmAnswerYes takes the next.
void SphereSellScene::touchSellBtn() {
    checkWarnCondition();
    executeWarnConfilrm();
}

// _warnings is a stack: what is pushed last is shown first. With an overflow and a precious sphere
// but no high rarity it holds list, precious, overflow, and the player sees overflow, precious,
// list. The list confirmation is pushed first so that it comes last, and its yes is the one that
// sells.
void SphereSellScene::checkWarnCondition() {
    _warnings.clear();
    const std::vector<UserSphereInfo*> chosen = selectionList();
    _warnings.push_back([this] {
        UserMaterialInfoList* materials = UserMaterialInfoList::shared();
        // The shared list is emptied first, so the dialog does not show entries left from an
        // earlier use.
        materials->removeAllObjects();
        ListConfirmScreens::Params params;
        for (const UserSphereInfo* sphere : _selection)
            if (UserMaterialInfo* m =
                    materials->addObj(COST_KIND_SPHERE, sphere->getSphereId(), sphere->getUserSphereId(), 1))
                params.materials.pushBack(m);
        params.opener = this;
        params.confirmId = CONFIRM_SELL;
        params.text = getText("ITEM_SELL_CAUTION_SELL_DIALOG_TITLE");
        params.actionType = 0;
        params.kind = 3;
        params.firstValue = static_cast<int>(_selection.size());
        // Worked out when the step runs, from the selection as it is then; the same goes for the
        // count above.
        params.secondValue = getSellPrice();
        GameScene* dialog = ListConfirmScreens::make(params);
        if (!dialog) {
            // Nothing to ask with: nothing is sold.
            ENGINE_LOGW(kTag, "no list confirmation installed: the sale stops");
            _warnings.clear();
            return;
        }
        pushScene(dialog);
    });
    if (ItemUtils::checkPreciousSphere(chosen))
        _warnings.push_back([this] {
            changeConfirmScene(CONFIRM_WARN, getText("UNIT_SELL_CAUTION_DIALOG_TITLE"),
                               getText("SPHERE_SELL_CAUTION_SELL_DIALOG"), true);
        });
    if (ItemUtils::checkHighRareSphere(chosen))
        _warnings.push_back([this] {
            ParamList::shared()->setValue("rare", 3);
            changeConfirmScene(CONFIRM_WARN, getText("SPHERE_SELL_CAUTION_RARE_DIALOG"));
        });
    if (ItemUtils::checkZodOverflow(getSellPrice()))
        _warnings.push_back([this] { changeConfirmScene(CONFIRM_WARN, getText("UNIT_SELL_ZOD_OVER")); });
}

void SphereSellScene::executeWarnConfilrm() {
    if (_warnings.empty()) return;
    // Moved out before the call because the step may clear _warnings itself; a function still
    // stored there would be destroyed while it runs.
    std::function<void()> step = std::move(_warnings.back());
    _warnings.pop_back();
    step();
}

void SphereSellScene::updateDisplayBeforeConnect() {
    SoundPlayer::shared()->playSe(SOLD_SOUND);
    // Kept in a member because the selection is cleared below, and the result notice needs the
    // amount later.
    _soldZod = getSellPrice();
    // incZod stops at the cap; the reply sets the real balance.
    UserPointInfoList::shared()->incZod(_soldZod);
    refreshHeader();
    auto* request = new ItemSphereSellRequest();
    // Held here: the store lets go of each sphere it removes.
    const Entries sold = _selection;
    UserSphereInfoList* store = UserSphereInfoList::shared();
    for (UserSphereInfo* sphere : sold) {
        // The sphere is entered in the request before the store removes it.
        request->addRequestList(sphere);
        store->removeObject(sphere);
    }
    // The queue takes over the creator's reference.
    ConnectRequestList::shared()->addObject(request, false);
    ENGINE_LOGI(kTag, "sold %d spheres for %d Zod", static_cast<int>(sold.size()), _soldZod);
    // Cleared before the frame and list are refreshed, so that they show a count and a price of 0.
    // The badges follow in the next updateEvent.
    _selection.clear();
    updateSellInfo();
    updateOperationBtn();
    redrawItemList(0);
    decideScrollLength();
    _sold = true;
}

// A yes to a warning only leads to the next step; the sale starts from CONFIRM_SELL alone.
void SphereSellScene::confirmAnswerYes(int id) {
    if (id == CONFIRM_WARN) {
        executeWarnConfilrm();
        return;
    }
    if (id == CONFIRM_SELL) {
        _warnings.clear();
        updateDisplayBeforeConnect();
    }
}

void SphereSellScene::confirmAnswerNo(int) {
    SoundPlayer::shared()->playSe(CANCEL_SOUND);
    // Drops the steps still waiting but keeps the selection, so the player can change it and try
    // again.
    _warnings.clear();
}

// ---------------------------------------------------------------- scene

void SphereSellScene::onInitialize() {
    // The layouts are loaded ahead of the drawing calls, which look up their controls by name and
    // skip those they do not find.
    loadLayout(SphereListScene::LAYOUT);
    loadLayout(LAYOUT_FRAME);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    setListSceneID(SCENE_ID);
    SphereListBaseScene::onInitialize();
    drawSellFrame();
    updateSellInfo();
    updateOperationBtn();
    drawOperationBtn();
    drawMask();
    decideScrollLength();
    _listButton = SpriteButton::createWithSpriteFrameName(
        BUTTON_LAYER, LIST_BUTTON_X, LIST_BUTTON_Y, "btn_square_sub1.png", "btn_square_sub_label_list.png",
        "btn_square_sub2.png", "btn_square_sub_label_list.png", 0, [this] {
            playOkSe();
            changeScene(SphereListScene::SCENE_ID);
        });
}

void SphereSellScene::initSubHeader() { setSubHeader(getText("SPHERE_SELL_TITLE")); }

void SphereSellScene::updateEvent() {
    SphereListBaseScene::updateEvent();
    drawCountBadge();
    // Waits until no scene change is pending, then raises the notice once; resetting _sold keeps
    // the next pass from raising it again.
    if (_sold && !isChangePending()) {
        ParamList::shared()->setValue("sell", _soldZod);
        changeNoticeScene(NOTICE_RESULT, getText("SPHERE_SELL_RESULT"), true, "");
        _soldZod = 0;
        _sold = false;
    }
}

bool SphereSellScene::touchBackPressed() {
    // The key counts as handled while a change is pending, so no second change is started on top
    // of it.
    if (isChangePending()) return true;
    playCancelSe();
    // In select mode, back returns to browse mode first; a second press leaves the scene. The
    // position is saved for changeMode, as after a long press.
    if (_selectMode) {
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
