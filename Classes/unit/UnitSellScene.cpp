/*
 * Lets the player choose units, sells them for Zod and queues the report of the sale. Touches,
 * swipes and the select-all button fill _sellList, and afterChange redraws whatever depends on it.
 * The sell button merely sets _sellCheckState to 1; from then on updateEvent runs sellCheck, which
 * asks the warnings that apply one by one and then pushes the list confirmation. The answers come
 * back through confirmAnswerYes and confirmAnswerNo, which move the state on or end it. The final
 * yes runs sellUnitProcess, after which the next check shows the result and sets the state back to
 * 0.
 */
#include "unit/UnitSellScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/ParamList.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/UnitMst.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/UnitRequests.h"
#include "rules/UnitUtils.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitSellScene";
constexpr const char* kCautionTitle = "UNIT_SELL_CAUTION_DIALOG_TITLE";
constexpr const char* kCautionText = "UNIT_SELL_CAUTION_DIALOG";
// createConnectRequestList compares queued requests with this id to find a sale that is still
// waiting.
constexpr const char* kSellRequestId = "Ri3uTq9b";
constexpr int kTypeUnit = 10;

const UnitMst* unitMst(const UserUnitInfo* unit) {
    return unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
}
// A null unit or a missing master row counts as no caution.
int cautionOf(const UserUnitInfo* unit) {
    const UnitMst* mst = unitMst(unit);
    return mst ? mst->getCautionFlag() : 0;
}

}  // namespace

const std::vector<UnitSellScene::SellStage>& UnitSellScene::sellStages() {
    // Order matters: sellCheck takes the first row of a stage whose test holds. The combined rare
    // and sphere row must stand before the single ones, or a choice with both would get the plain
    // rare question. With all facts true the player is asked about the Zod cap, then rare and
    // sphere together, then caution.
    static const std::vector<SellStage> kStages = {
        {1, [](const SaleFacts& f) { return f.zodOver; }, CONFIRM_ZOD_OVER, "", "UNIT_SELL_ZOD_OVER", false},
        {2, [](const SaleFacts& f) { return f.rare && f.sphere; }, CONFIRM_RARE_SPHERE, "",
         "UNIT_SELL_CONFIRM_RARE_SPHERE", true},
        {2, [](const SaleFacts& f) { return f.rare; }, CONFIRM_RARE, "", "UNIT_SELL_CONFIRM_RARE", true},
        {2, [](const SaleFacts& f) { return f.sphere; }, CONFIRM_SPHERE, "", "UNIT_SELL_CONFIRM_SPHERE", false},
        {3, [](const SaleFacts& f) { return f.caution; }, CONFIRM_CAUTION, kCautionTitle, kCautionText, false},
    };
    return kStages;
}

// Scenes autorelease themselves when built.
UnitSellScene::UnitSellScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitSellScene");
    setMySceneID(SCENE_ID);
}

UnitSellScene::~UnitSellScene() = default;

// ---------------------------------------------------------------- the choice

void UnitSellScene::addSell(UserUnitInfo* unit) {
    // _sellList keeps the order for badges and report and holds the units, while _selected answers
    // isSelected. The two must change together, so the choice is altered through addSell,
    // removeSell and emptySell.
    if (!unit || isSelected(unit)) return;
    _sellList.pushBack(unit);
    _selected.insert(unit);
}

void UnitSellScene::removeSell(UserUnitInfo* unit) {
    if (!unit || !isSelected(unit)) return;
    _selected.erase(unit);
    _sellList.eraseObject(unit);
}

void UnitSellScene::emptySell() {
    _sellList.clear();
    _selected.clear();
}

// Gives the reasons against selling as bits, 0 meaning none. The unit's own reasons are worked out
// once and cached; the minimum is masked out of them because it depends on how many are chosen,
// not on the unit. The grid asks this for its masks, which is why the answers are kept.
int UnitSellScene::permitReasons(UserUnitInfo* unit) {
    if (!unit) return 0;
    auto it = _permitCache.find(unit);
    if (it == _permitCache.end())
        it = _permitCache.emplace(unit, UnitUtils::checkPermitUnitSell(unit, -1) & ~UnitUtils::SELL_MINIMUM).first;
    const int count = static_cast<int>(_sellList.size());
    // Reckoned again just when the number chosen has changed. The check is made for one unit more
    // than are chosen, as the asked unit would join them: with 4 chosen it tests 5. A
    // _minimumCount of -1 matches no real count and so forces a new check.
    if (count != _minimumCount) {
        _minimumCount = count;
        _minimumReason = UnitUtils::checkPermitUnitSellNum(count + 1);
    }
    return it->second | _minimumReason;
}

int UnitSellScene::getPointValue() {
    return UnitUtils::getSellPrice(std::vector<UserUnitInfo*>(_sellList.begin(), _sellList.end()));
}

std::string UnitSellScene::setPointCaption() { return getText("SELL_ZOD"); }

UnitSellScene::SaleFacts UnitSellScene::saleFacts() {
    SaleFacts facts;
    const long long zod = UserPointInfoList::shared()->getZod();
    // Without the constant there is no cap (as incZod reads it).
    const long long cap = DefineMstList::shared()->getMaxZod();
    // Reaching the cap exactly is no overflow: with a cap of 1000 and 900 in hand, a price of 100
    // passes and 150 sets the fact. The sum is made in long long, so it cannot overflow an int.
    facts.zodOver = cap > 0 && zod + getPointValue() > cap;
    for (const UserUnitInfo* unit : _sellList) {
        if (const UnitMst* mst = unitMst(unit)) {
            if (isRareForSale(mst->getRare(), mst->getKind())) facts.rare = true;
            if (mst->getCautionFlag() != 0) facts.caution = true;
        }
        if (unit->getSphereCnt() > 1) facts.sphere = true;
    }
    return facts;
}

void UnitSellScene::touchUnitThum(int index) {
    // Takes off the cells ahead of the first unit; a touch on one of those gives a negative number
    // and is dropped.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // Removal comes before the limit and permit checks, so a chosen unit can be taken out whatever
    // they would say.
    if (isSelected(unit)) {
        playCancelSe();
        removeSell(unit);
    } else {
        if (static_cast<int>(_sellList.size()) >= SELL_MAX) return;
        playOkSe();
        // The player is told why the unit cannot be sold, and it stays out of the choice.
        if (const int reasons = permitReasons(unit)) {
            changeNoticeScene(NOTICE_NOT_SELECT,
                              getText("UNIT_NOT_PERMIT_SELL_MESSAGE") + UnitUtils::getNotPermitAppendMessage(reasons),
                              true, "");
            return;
        }
        if (cautionOf(unit) == 1) {
            // The unit is parked until the answer arrives: yes adds it, no forgets it. Nothing has
            // changed yet, so the redraw is skipped.
            _cautionUnit = unit;
            changeConfirmScene(CONFIRM_UNIT_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
            return;
        }
        addSell(unit);
    }
    afterChange();
}

void UnitSellScene::swipeUnitThum(int index) {
    // The cell swiped last is passed over; repeated calls for one cell would otherwise switch its
    // unit on and off.
    if (index == getPrevSwipeTouchNo()) return;
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    // A swipe opens no dialog. Units that would need a notice or a caution question are left
    // alone, and so are new ones once the choice is full.
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    if (isSelected(unit)) {
        removeSell(unit);
    } else if (static_cast<int>(_sellList.size()) < SELL_MAX && permitReasons(unit) == 0 && cautionOf(unit) == 0) {
        addSell(unit);
    } else {
        return;
    }
    afterChange();
}

void UnitSellScene::allSelect() {
    playOkSe();
    // Adds to the present choice in list order up to SELL_MAX. The permit is asked afresh for each
    // unit because the minimum check depends on the count, so it can stop the selection part way
    // through the list.
    for (UserUnitInfo* unit : getUnitListEntries()) {
        if (static_cast<int>(_sellList.size()) >= SELL_MAX) break;
        if (isSelected(unit) || permitReasons(unit) != 0 || cautionOf(unit) != 0) continue;
        addSell(unit);
    }
    updateButtons();
    updateSellInfo();
    drawCountBatch();
    drawMaskList();
    // A caution unit chosen by hand earlier is still in the choice.
    if (saleFacts().caution)
        changeConfirmScene(CONFIRM_ALL_SELECT_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
}

void UnitSellScene::clearList() {
    playCancelSe();
    emptySell();
    afterChange();
}

// Must follow every change of _sellList, as badges, masks, buttons and numbers are all drawn from
// it.
void UnitSellScene::afterChange() {
    drawCountBatch();
    drawMaskList();
    updateButtons();
    updateSellInfo();
}

// ---------------------------------------------------------------- masks and badges

bool UnitSellScene::getMaskVisibleFlg(UserUnitInfo* unit) {
    if (!unit) return false;
    // With a full choice everything but the chosen units is masked; before that, the mask shows
    // the units that have a reason against them.
    if (static_cast<int>(_sellList.size()) >= SELL_MAX) return !isSelected(unit);
    return permitReasons(unit) != 0;
}

void UnitSellScene::drawCountBatch() { drawChoiceBadges(_sellList, "sell_badge_"); }

// ---------------------------------------------------------------- the frame under the grid

void UnitSellScene::drawSellFrame() {
    placeFramePicture(OPE_LAYER, "function_plate.png", "ope_info_frame", 8);
    placeFramePicture(OPE_LAYER, "txt_sale_unitnnumber.png", "select_unit_cap", 0);
    placeFramePicture(OPE_LAYER, "unit_label_getzod.png", "sell_zod_cap", 0);
}

void UnitSellScene::updateSellInfo() {
    // The label is made on the first call and only gets new text later. Without a layout entry for
    // the control, the number is not drawn.
    const auto number = [&](const char* name, const char* control, int value) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        const std::string text = std::to_string(value);
        BitmapLabelEx* label = getCacheBitmapLabelEx(CACHE_KEY, name);
        if (label) {
            label->updateStringV3(text);
        } else {
            label = BitmapLabelEx::createV3(OPE_LAYER, 1, at->rect.getMaxX(), at->rect.origin.y, text, 1, NUM_FONT,
                                            NUM_FONT_TEXTURE, Vec2(1, 1), true);
            if (!label) return;
            setCacheBitmapLabelEx(CACHE_KEY, name, label);
        }
        label->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y));
    };
    number("sell_zod", "sell_zod_value", getPointValue());
    number("select_cnt", "select_unit_num", static_cast<int>(_sellList.size()));
}

void UnitSellScene::updateButtons() {
    const bool none = _sellList.empty();
    // The cache goes by name and the place by control, so two buttons can share one spot: clear
    // with select-all, and the working sell button with its greyed twin.
    const auto button = [&](const char* name, const char* control, int tag, const char* normal, const char* label,
                            const char* pressed) -> SpriteButton* {
        SpriteButton* b = getCacheSpriteButton(CACHE_KEY, name);
        if (!b) {
            const LayoutCache* at = getCacheLayout(control);
            if (!at) return nullptr;
            b = SpriteButton::createWithSpriteFrameName(OPE_LAYER, at->rect.origin.x, at->rect.origin.y, tag, normal,
                                                        label, pressed, label);
            if (!b) return nullptr;
            setCacheSpriteButton(CACHE_KEY, name, b);
        }
        return b;
    };
    const auto show = [](SpriteButton* b, bool visible, bool enabled) {
        if (!b) return;
        b->setIsVisible(visible);
        b->setIsEnable(enabled);
    };
    SpriteButton* clear = button("clear_btn", "all_select_btn", CLEAR_BUTTON_TAG, "btn_short_red1.png",
                                 "btn_short_label_all_clear.png", "btn_short2.png");
    SpriteButton* maximum = button("all_select_btn", "all_select_btn", ALL_SELECT_TAG, "btn_short_red1.png",
                                   "btn_short_label_maximumchoice.png", "btn_short2.png");
    SpriteButton* sell = button("sell_btn", "sell_btn", SELL_BUTTON_TAG, "btn_middle1.png",
                                "btn_middle_label_sale.png", "btn_middle2.png");
    SpriteButton* disabled = button("sell_btn_off", "sell_btn", SELL_DISABLED_TAG, "btn_middle1.png",
                                    "btn_middle_label_sale.png", "btn_middle2.png");
    // One button of each pair is visible at a time. An empty choice shows select-all and the
    // disabled sell button; from one unit on, clear and the working sell button take their places.
    show(clear, !none, !none);
    show(sell, !none, !none);
    show(maximum, none, none);
    show(disabled, none, false);
}

void UnitSellScene::drawListButton() {
    // The button is made once; a second call would put another on top of it.
    if (getCacheSpriteButton(CACHE_KEY, "list_btn")) return;
    if (SpriteButton* b = SpriteButton::createWithSpriteFrameName(
            UI_LAYER, LIST_BUTTON_X, LIST_BUTTON_Y, LIST_BUTTON_TAG, "btn_square_sub1.png",
            "btn_square_sub_label_list.png", "btn_square_sub2.png", "btn_square_sub_label_list.png"))
        setCacheSpriteButton(CACHE_KEY, "list_btn", b);
}

// ---------------------------------------------------------------- the chain

void UnitSellScene::touchSellButton() {
    playOkSe();
    if (_sellList.empty()) {
        changeNoticeScene(NOTICE_NOT_SELECT, getText("UNIT_SELL_NOT_SELECT"), true, "");
        return;
    }
    // This just starts the chain: the questions come from sellCheck on a following update, not
    // from inside the touch.
    _sellCheckState = 1;
    _asking = false;
}

// Called after a yes to a warning. Without the step forward, the next sellCheck would ask the same
// question again.
void UnitSellScene::changeNextState() {
    _asking = false;
    ++_sellCheckState;
}

// Runs on each update while the state is not 0, and pushes one dialog at most per call.
void UnitSellScene::sellCheck() {
    // A pushed question waits for its answer.
    if (_asking || isChangePending()) return;
    if (_sellCheckState == STAGE_RESULT) {
        if (_isShowResult) showResult();
        return;
    }
    // The facts are taken from the choice again on every call, so no stored copy can go stale
    // between two questions.
    const SaleFacts facts = saleFacts();
    // Stages without a matching row are passed in the same call. If caution alone is true, stages
    // 1 and 2 fall through and the question of stage 3 is asked; if nothing is true, the loop runs
    // straight on to the list confirmation.
    while (_sellCheckState >= 1 && _sellCheckState < STAGE_CONFIRM_SCREEN) {
        for (const SellStage& row : sellStages()) {
            if (row.stage != _sellCheckState || !row.test(facts)) continue;
            // Set before getText, so that the value is in place when the question is put together.
            if (row.rareParam) ParamList::shared()->setValue("rare", 3);
            _asking = true;
            if (row.title[0] != '\0') {
                changeConfirmScene(row.confirmId, getText(row.title), getText(row.text), true);
            } else {
                changeConfirmScene(row.confirmId, getText(row.text));
            }
            return;
        }
        ++_sellCheckState;
    }
    if (_sellCheckState != STAGE_CONFIRM_SCREEN) return;
    UserMaterialInfoList* materials = UserMaterialInfoList::shared();
    // The material list is shared, so it is emptied first; entries left from another use would
    // otherwise stay in it beside the units of this sale.
    materials->removeAllObjects();
    RefVector<UserMaterialInfo> list;
    for (UserUnitInfo* unit : _sellList)
        if (UserMaterialInfo* m = materials->addObj(kTypeUnit, unit->getUnitID(), unit->getUserUnitID(), 1))
            list.pushBack(m);
    RefPtr<UnitListConfirmScene> dialog(new UnitListConfirmScene());
    // The dialog gets this scene as its opener and CONFIRM_SELL as the id under which its answer
    // comes back.
    dialog->setParam(this, CONFIRM_SELL, getText("UNIT_SELL_CONFIRM"), list, true);
    dialog->setConfData(UnitListConfirmScene::ACTION_SALE, 0, static_cast<int>(_sellList.size()), getPointValue());
    _asking = true;
    pushScene(dialog.get());
}

void UnitSellScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_UNIT_CAUTION:
        // addSell ignores null and units already chosen, so a late or repeated yes does no harm to
        // the list.
        addSell(_cautionUnit);
        _cautionUnit = nullptr;
        afterChange();
        return;
    case CONFIRM_ALL_SELECT_CAUTION:
        return;
    // The state is set after the sale, by which time _isShowResult is true; the next update then
    // shows the result.
    case CONFIRM_SELL:
        _asking = false;
        sellUnitProcess();
        _sellCheckState = STAGE_RESULT;
        return;
    // A yes to any warning of the chain simply moves on to the next stage.
    case CONFIRM_ZOD_OVER:
    case CONFIRM_RARE_SPHERE:
    case CONFIRM_SPHERE:
    case CONFIRM_RARE:
    case CONFIRM_CAUTION:
        changeNextState();
        return;
    default:
        return;
    }
}

// A no has three outcomes: the single caution unit stays out, the select-all question empties the
// whole choice, and any question of the chain ends the chain but keeps the choice for another try.
void UnitSellScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_UNIT_CAUTION) {
        _cautionUnit = nullptr;
        return;
    }
    if (id == CONFIRM_ALL_SELECT_CAUTION) {
        emptySell();
        afterChange();
        return;
    }
    _asking = false;
    _sellCheckState = 0;
}

void UnitSellScene::sellUnitProcess() {
    // The price must be taken before emptySell, since it is reckoned from _sellList.
    _soldPrice = getPointValue();
    UserUnitInfoList* box = UserUnitInfoList::shared();
    // Held here until the list is rebuilt: the store lets go of each one.
    const Units sold = _sellList;
    for (UserUnitInfo* unit : sold) {
        // _soldList goes on holding the units after the player's list has dropped them, because
        // the sale request is filled from it.
        _soldList.pushBack(unit);
        box->removeObject(unit);
    }
    emptySell();
    // With fewer units left the old permit answers may no longer hold, so both the cached reasons
    // and the minimum check are thrown away before the list is redrawn.
    _permitCache.clear();
    _minimumCount = -1;
    UserMaterialInfoList::shared()->removeAllObjects();
    // Reported at once, so that no road out of the screen leaves it unsent.
    createConnectRequestList();
    redrawUnitList();
    updateSellInfo();
    _isShowResult = true;
    // Past the Zod cap the Zod stops at the cap while the request still
    // declares the full price; the player was warned before the sale.
    UserPointInfoList::shared()->incZod(_soldPrice);
    // Comes after the Zod is added, so the header can show the new sum.
    refreshHeader();
    updateButtons();
    drawMaskList();
    ENGINE_LOGI(kTag, "sold %d units for %d Zod", static_cast<int>(sold.size()), _soldPrice);
}

void UnitSellScene::showResult() {
    // The price is set before the text is fetched, and the state and flag are reset afterwards so
    // that the notice is shown once per sale.
    ParamList::shared()->setValue("price", _soldPrice);
    changeNoticeScene(NOTICE_RESULT, getText("UNIT_SELL_RESULT"), true, "");
    _sellCheckState = 0;
    _isShowResult = false;
}

void UnitSellScene::createConnectRequestList() {
    // _reported counts the entries of _soldList already handed to a request. With 5 sold and 3
    // reported, entries 3 and 4 go out now; when both numbers match there is nothing to do, so
    // repeated calls are harmless.
    if (_reported >= _soldList.size()) return;
    std::vector<UserUnitInfo*> fresh;
    for (size_t i = _reported; i < _soldList.size(); ++i) fresh.push_back(_soldList.at(i));
    _reported = _soldList.size();
    ConnectRequestList* queue = ConnectRequestList::shared();
    // Every sale of the visit goes out as one request: the price it
    // declares is reckoned over all the units it holds.
    for (int i = 0; i < queue->getCount(); ++i) {
        // The queue holds requests of several kinds, and the cast gives null for the others. A
        // waiting sale takes the new units in; one marked as an automatic repeat is left as it is,
        // and a new request is made instead.
        auto* queued = dynamic_cast<UnitSellRequest*>(queue->getObject(i));
        if (queued && queued->getRequestID() == kSellRequestId && !queued->isAutoRepeat()) {
            queued->addResult(fresh);
            return;
        }
    }
    auto* request = new UnitSellRequest();
    request->addResult(fresh);
    queue->addObject(request, false);
}

// ---------------------------------------------------------------- scene

void UnitSellScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void UnitSellScene::initialize() {
    setIsReadyEvoMark(true);
    UserState::shared()->setSelectUnitTab(SCENE_ID, SELL_TAB);
    setSwipeSelect(true);
    // The layouts come before the base class starts and before the drawing below, which finds its
    // places in them by control name.
    loadLayout(LAYOUT_SELL_BASE);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum_offset");
    // The sale frame keeps to the screen's bottom, the grid ends above it.
    loadBottomLayout(LAYOUT_SELL_FRAME);
    UnitListBaseScene::initialize();
    drawSellFrame();
    updateSellInfo();
    updateButtons();
    drawListButton();
}

void UnitSellScene::initSubHeader() { baseSubHeader(getText("UNIT_BOX_TITLE")); }

void UnitSellScene::updateEvent() {
    UnitListBaseScene::updateEvent();
    // State 0 means that no sale is under way.
    if (_sellCheckState != 0) sellCheck();
}

void UnitSellScene::onSceneVisible() {
    // Initialised already: back from a pushed scene, where a favourite may have changed.
    const bool again = isInitialized();
    // Cleared before the base class runs, so that anything it redraws asks for fresh permits.
    _permitCache.clear();
    _minimumCount = -1;
    UnitListBaseScene::onSceneVisible();
    if (!again) return;
    // The favourites are gathered first and removed afterwards, because removeSell changes
    // _sellList and would upset a loop running over it.
    std::vector<UserUnitInfo*> favourites;
    for (UserUnitInfo* unit : _sellList)
        if (unit->getFavorite() != 0) favourites.push_back(unit);
    if (favourites.empty()) return;
    for (UserUnitInfo* unit : favourites) removeSell(unit);
    afterChange();
}

void UnitSellScene::onSceneInvisible() {
    UnitListBaseScene::onSceneInvisible();
    // Hands over any sale not yet reported; usually sellUnitProcess has done so and this call
    // finds nothing.
    createConnectRequestList();
}

void UnitSellScene::touchSortFilterBtn() { pushSortFilterScene(2, 6); }

void UnitSellScene::touchLongUnitThum(int index) {
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    playOkSe();
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // The detail page also gets the whole list and the position in it, from which it builds its
    // slides. It can be null, in which case no slides are made.
    if (UnitDetailStepScene* detail = pushUnitDetailScene(6, unit, getFunctionType(), true))
        detail->createSlideList(listIndex, units);
    logPushUnitInfo(unit);
}

void UnitSellScene::onTouchEnded(Touch* touch, Event* event) {
    // As for the other buttons below, GameScene's handler runs first and the list's own handling
    // is skipped, so the touch is not taken for one on the grid.
    if (touch && isTouchTag(touch, UI_LAYER, LIST_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        playOkSe();
        changeScene(BOX_SCENE_ID);
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, SELL_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        touchSellButton();
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, CLEAR_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        clearList();
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, ALL_SELECT_TAG)) {
        GameScene::onTouchEnded(touch, event);
        allSelect();
        return;
    }
    UnitListBaseScene::onTouchEnded(touch, event);
}

bool UnitSellScene::touchBackPressed() {
    // While a scene change is pending the key is swallowed: true is returned and no second change
    // is started.
    if (isChangePending()) return true;
    playCancelSe();
    // The step scene sends the queued sale.
    changeStepScene(getBackSceneID(), true, 0);
    return true;
}
