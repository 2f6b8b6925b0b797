/*
 * Runs the scene where units are picked from a list and given away for points. Taps, swipes and
 * the select-all button change the selection, and afterChange then redraws badges, masks, buttons
 * and totals from it. The delivery button only sets _checkState to 1; updateEvent then drives
 * sellCheck, which walks through limits, questions and the final dialog, while the confirmAnswer
 * methods move the state on or reset it. A confirmed delivery changes the local player data at
 * once and queues the units on a cost list. A single request for that list goes out when the scene
 * is left for good, which _pushedOver tells apart from a scene merely opened on top.
 */
#include "unit/DurivizAdminstrationDedicateUnitScene.h"

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "common/ParamList.h"
#include "core/Touch.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "master/UnitMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserMaterialInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "rules/UnitUtils.h"
#include "scene/AchievePointReadout.h"
#include "scene/UnitDetailStepScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/UnitListConfirmScene.h"

using namespace engine;

namespace {

constexpr const char* kTag = "DedicateUnit";
constexpr const char* kCautionTitle = "UNIT_DELIVERY_CAUTION_DIALOG_TITLE";
constexpr const char* kCautionText = "UNIT_DELIVERY_CAUTION_DIALOG";
constexpr const char* kDeliveryLabel = "btn_middle_label_delivery.png";
// Side of the square that the point picture is scaled to, whatever the size of its source frame.
constexpr float kPointPicture = 18;
constexpr float kPointPictureDrop = 4;
constexpr float kLimitCaptionScale = 0.73f;
constexpr float kLimitDrop = 5;

const UnitMst* unitMst(const UserUnitInfo* unit) {
    return unit ? UnitMstList::shared()->getObject(unit->getUnitID()) : nullptr;
}
// A unit without master data counts as 0, meaning no caution. Callers treat the values
// differently: 1 asks as soon as the unit is tapped, while any other nonzero value is let through
// there and asked about only at delivery.
int cautionOf(const UserUnitInfo* unit) {
    const UnitMst* mst = unitMst(unit);
    return mst ? mst->getCautionFlag() : 0;
}
// The exchange row depends on the unit's rarity and type, not on the single unit, so all units
// that share both are worth the same. Null when the unit or its master data is missing, or when
// the lookup finds no row.
const PointExchangeMst* rowOf(const UserUnitInfo* unit) {
    const UnitMst* mst = unitMst(unit);
    if (!mst) return nullptr;
    return PointExchangeMstList::shared()->getObjectWithTargetGroup(
        DurivizAdminstrationDedicateUnitScene::COUNTER_ID, DurivizAdminstrationDedicateUnitScene::TARGET_TYPE,
        mst->getRare(), mst->getUnitType());
}
// Clamps instead of wrapping: a sum of 3000000000 becomes 2147483647, not a negative number that
// would slip under the limit checks.
int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationDedicateUnitScene::DurivizAdminstrationDedicateUnitScene() : UnitListBaseScene(LIST_KIND) {
    setName("DurivizAdminstrationDedicateUnitScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_ID);
}

DurivizAdminstrationDedicateUnitScene::~DurivizAdminstrationDedicateUnitScene() = default;

// ---------------------------------------------------------------- rules

bool DurivizAdminstrationDedicateUnitScene::hasPointRow(const UserUnitInfo* unit) { return rowOf(unit) != nullptr; }

// The fallback of 1 applies to a unit without a row. unitListFiltering keeps such units out of the
// list, so what can be picked there has a real value.
int DurivizAdminstrationDedicateUnitScene::pointsOf(const UserUnitInfo* unit) {
    const PointExchangeMst* row = rowOf(unit);
    return row ? row->getValue() : 1;
}

int DurivizAdminstrationDedicateUnitScene::getPointValue() {
    // Summed in 64 bits and clamped only at the end, so that many large values can't overflow on
    // the way.
    long long sum = 0;
    for (const UserUnitInfo* unit : _selection) sum += pointsOf(unit);
    return held(sum);
}

// Without a master counter the limit is 0, so with nothing dedicated yet sellCheck refuses a
// delivery worth one point or more.
int DurivizAdminstrationDedicateUnitScene::getLimit() const {
    const CounterMst* counter = CounterMstList::shared()->getObject(COUNTER_ID);
    return counter ? counter->getMaxCount() : 0;
}

int DurivizAdminstrationDedicateUnitScene::getDedicated() const {
    return UserCounterInfoList::shared()->getCnt(COUNTER_ID);
}

// Zero means the unit may be given away; otherwise the value holds the reasons, which
// touchUnitThum turns into message text. The current selection size is part of the check, so the
// answer can change as units are added.
int DurivizAdminstrationDedicateUnitScene::permitReasons(UserUnitInfo* unit) const {
    return unit ? UnitUtils::checkPermitUnitSell(unit, static_cast<int>(_selection.size())) : 0;
}

bool DurivizAdminstrationDedicateUnitScene::sellUnitDoubleSphereCheck() const {
    for (const UserUnitInfo* unit : _selection)
        if (unit->getSphereCnt() > 1) return true;
    return false;
}

// Looks for any nonzero flag, wider than the test for 1 made on a tap, so a unit already confirmed
// when tapped is asked about once more at delivery.
bool DurivizAdminstrationDedicateUnitScene::sellUnitNaviCheck() const {
    for (const UserUnitInfo* unit : _selection)
        if (cautionOf(unit) != 0) return true;
    return false;
}

void DurivizAdminstrationDedicateUnitScene::unitListFiltering(Units& list) {
    UnitListBaseScene::unitListFiltering(list);
    // The index moves on only when the entry stays. After an erase the next unit slides into the
    // same index, and advancing would skip it.
    for (size_t i = 0; i < list.size();) {
        if (hasPointRow(list.at(i))) {
            ++i;
        } else {
            list.erase(i);
        }
    }
}

// ---------------------------------------------------------------- the choice

void DurivizAdminstrationDedicateUnitScene::addUnit(UserUnitInfo* unit) {
    // _selection keeps the order of picking, which gives the badge numbers, and _selected holds
    // the same units for lookup. Both must change together; a null or already chosen unit leaves
    // them untouched, so nothing is counted twice.
    if (!unit || isSelected(unit)) return;
    _selection.pushBack(unit);
    _selected.insert(unit);
}

void DurivizAdminstrationDedicateUnitScene::removeUnit(UserUnitInfo* unit) {
    if (!unit || !isSelected(unit)) return;
    _selected.erase(unit);
    _selection.eraseObject(unit);
}

void DurivizAdminstrationDedicateUnitScene::touchUnitThum(int index) {
    // Thumbnails may start with cells that are not units, so their number is taken off first. With
    // one such cell, index 3 is list entry 2, and index 0 gives -1 and is ignored.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // Deselecting is tested before the maximum, so a full selection can still be reduced.
    if (isSelected(unit)) {
        playCancelSe();
        removeUnit(unit);
    } else {
        if (static_cast<int>(_selection.size()) >= SELECT_MAX) return;
        playOkSe();
        if (const int reasons = permitReasons(unit)) {
            // Marks that the coming loss of view is only a notice on top. Without it
            // onSceneInvisible would take this for leaving the scene and send the queued
            // dedications.
            _pushedOver = true;
            changeNoticeScene(0,
                              getText("UNIT_NOT_PERMIT_DEDICATE_MESSAGE") +
                                  UnitUtils::getNotPermitAppendMessage(reasons),
                              true, "");
            return;
        }
        if (cautionOf(unit) == 1) {
            // The unit waits here, not yet selected, until the answer arrives: confirmAnswerYes
            // adds it and confirmAnswerNo drops it.
            _cautionUnit = unit;
            _pushedOver = true;
            changeConfirmScene(CONFIRM_UNIT_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
            return;
        }
        addUnit(unit);
    }
    afterChange();
}

void DurivizAdminstrationDedicateUnitScene::swipeUnitThum(int index) {
    // A finger resting on one thumbnail reports it repeatedly; without this test the unit would
    // flip between chosen and not chosen.
    if (index == getPrevSwipeTouchNo()) return;
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    if (isSelected(unit)) {
        // A swipe opens no dialogs and plays no sounds here. Units that a tap would refuse or ask
        // about are passed over, and returning early spares the redraw when nothing changed.
        removeUnit(unit);
    } else if (static_cast<int>(_selection.size()) < SELECT_MAX && permitReasons(unit) == 0 && cautionOf(unit) != 1) {
        addUnit(unit);
    } else {
        return;
    }
    afterChange();
}

void DurivizAdminstrationDedicateUnitScene::allSelect() {
    const long long cap = DefineMstList::shared()->getMaxAchivementP();
    const long long balance = UserPointInfoList::shared()->getAchievePoint();
    // Points added during this call, kept apart from the balance. The button that leads here is
    // shown only while nothing is selected, so the count starts at zero.
    long long chosen = 0;
    for (UserUnitInfo* unit : getUnitListEntries()) {
        if (static_cast<int>(_selection.size()) >= SELECT_MAX) break;
        // Any nonzero caution flag is left out, so a unit that needs a question is never chosen in
        // bulk.
        if (isSelected(unit) || permitReasons(unit) != 0 || cautionOf(unit) != 0) continue;
        const int points = pointsOf(unit);
        // A unit that doesn't fit is skipped, not the end of the search, so cheaper ones further
        // on can still fill the gap. With a cap of 100, a balance of 90 and units worth 6, 5 and
        // 3, the first gives 96, the second would give 101 and is skipped, and the third gives 99.
        if (cap >= points + balance + chosen) {
            addUnit(unit);
            chosen += points;
        } else if (_selection.empty()) {
            // Past the cap at once: the first allowed unit alone.
            addUnit(unit);
            break;
        }
    }
    afterChange();
}

void DurivizAdminstrationDedicateUnitScene::clearList() {
    _selection.clear();
    _selected.clear();
    afterChange();
}

// Must follow every change of the selection, since badges, masks, buttons and numbers are all
// derived from it and don't notice changes themselves.
void DurivizAdminstrationDedicateUnitScene::afterChange() {
    drawCountBatch();
    drawMaskList();
    updateOperationBtn();
    updateSellInfo();
}

bool DurivizAdminstrationDedicateUnitScene::getMaskVisibleFlg(UserUnitInfo* unit) {
    if (!unit) return false;
    // When the selection is full, everything outside it is masked, while chosen units stay clear
    // because they can still be taken out. Before that, only units that may not be given away are
    // masked.
    if (static_cast<int>(_selection.size()) >= SELECT_MAX) return !isSelected(unit);
    return permitReasons(unit) != 0;
}

// The dedication's own badges: the selection's number, centred on the
// first sphere slot of the unit's cell.
void DurivizAdminstrationDedicateUnitScene::drawCountBatch() {
    // The old badges are cleared using the highest number drawn last time, so this has to come
    // before _badgeShown is reset.
    GameUtils::clearCountBadge(this, BADGE_KEY, _badgeShown);
    _badgeShown = 0;
    _badgeNumbers.clear();
    const LayoutCache* slot = getCacheLayout("unit_thum_sphere_1");
    const LayoutCache* pitch = getCacheLayout("unit_thum_offset");
    if (!slot || !pitch) return;
    // At least one column, because the cell position is divided by it below.
    const int columns = std::max(1, getThumColumnNum());
    int position = 0;
    for (UserUnitInfo* unit : _selection) {
        // Counted before the visibility test, so a chosen unit that is not on display still uses
        // up its number and the others keep their true place in the order.
        ++position;
        const int cell = getUnitListDispIndex(unit);
        if (cell < 0) continue;
        // The remainder gives the column and the quotient the row. With 5 columns, cell 7 lies two
        // pitches to the right and one pitch down from the first slot, less the list's top offset.
        const float x = slot->rect.getMidX() + static_cast<float>(cell % columns) * pitch->rect.size.width;
        const float y = slot->rect.getMidY() + static_cast<float>(cell / columns) * pitch->rect.size.height -
                        getTopOffset();
        GameUtils::drawCountBadge(this, BADGE_KEY, LIST_LAYER, BADGE_Z, x, y, position);
        _badgeNumbers[unit->getUserUnitID()] = position;
        _badgeShown = position;
    }
}

// ---------------------------------------------------------------- the information frame and buttons

void DurivizAdminstrationDedicateUnitScene::drawSellFrame() {
    placeFramePicture(OPE_LAYER, "function_plate.png", "ope_info_frame", 8);
    placeFramePicture(OPE_LAYER, "c_label_orange17_delivery_number.png", "select_num_cap", 0);
    LayerManager* layers = LayerManager::getInstance();
    const LayoutCache* pt = getCacheLayout("dedicate_pt_cap");
    if (GameSprite* caption = pt ? GameSprite::createWithSpriteFrameName("c_label_orange17_acquisition_point.png")
                                 : nullptr) {
        caption->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(OPE_LAYER, caption, pt->rect.origin.x, pt->rect.origin.y, 0);
        if (GameSprite* picture = GameSprite::createWithSpriteFrameName("achievement_p_thum.png")) {
            const Size size = picture->getContentSize();
            // An empty frame would divide by zero. Otherwise each axis is scaled on its own to the
            // fixed side: a width of 72 gives 0.25.
            if (size.width > 0 && size.height > 0)
                picture->setScale(kPointPicture / size.width, kPointPicture / size.height);
            picture->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(OPE_LAYER, picture, pt->rect.origin.x + caption->getContentSize().width,
                              pt->rect.origin.y + kPointPictureDrop, 0);
        }
    }
    const LayoutCache* limit = getCacheLayout("dedicate_limit_cap");
    if (GameSprite* caption =
            limit ? GameSprite::createWithSpriteFrameName("c_label_orange24_delivery_limit.png") : nullptr) {
        caption->setAnchorPoint(Vec2(0, 1));
        caption->setScale(kLimitCaptionScale);
        layers->addSprite(OPE_LAYER, caption, limit->rect.origin.x, limit->rect.origin.y, 0);
    }
}

void DurivizAdminstrationDedicateUnitScene::updateSellInfo() {
    // The first call builds the label at the control's right edge and caches it under its name;
    // later calls only swap the text. A control missing from the layout leaves that number out.
    const auto number = [&](const char* name, const char* control, const std::string& text, float drop) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        BitmapLabelEx* label = getCacheBitmapLabelEx(CACHE_KEY, name);
        if (label) {
            label->updateStringV3(text);
            return;
        }
        label = BitmapLabelEx::createV3(OPE_LAYER, 1, at->rect.getMaxX(), at->rect.origin.y + drop, text, 1, NUM_FONT,
                                        NUM_FONT_TEXTURE, Vec2(1, 1), true);
        if (label) setCacheBitmapLabelEx(CACHE_KEY, name, label);
    };
    number("select_num", "select_num_value", std::to_string(_selection.size()), 0);
    number("dedicate_pt", "dedicate_pt_value", std::to_string(getPointValue()), 0);
    // Shown as used over allowed, for example 30/500. The used part covers what is already
    // dedicated, not the current selection.
    number("dedicate_limit", "dedicate_limit_value", std::to_string(getDedicated()) + "/" + std::to_string(getLimit()),
           kLimitDrop);
}

std::string DurivizAdminstrationDedicateUnitScene::getNumberText(const char* name) {
    const BitmapLabelEx* label = getCacheBitmapLabelEx(CACHE_KEY, name);
    return label ? label->getString() : std::string();
}

void DurivizAdminstrationDedicateUnitScene::updateOperationBtn() {
    const bool none = _selection.empty();
    // Creates a button on first use and returns the cached one afterwards. Null when the layout
    // lacks the control or creation fails, which the show helper below tolerates.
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
    // Two pairs of buttons share one place each: clear with select-all, and the live delivery
    // button with its disabled twin. The emptiness of the selection decides which of each pair is
    // shown, so they must be switched together or they would overlap.
    SpriteButton* clear = button("all_clear_btn", "all_select_btn", CLEAR_BUTTON_TAG, "btn_short_red1.png",
                                 "btn_short_label_all_clear.png", "btn_short2.png");
    SpriteButton* maximum = button("all_select_btn", "all_select_btn", ALL_SELECT_TAG, "btn_short_red1.png",
                                   "btn_short_label_maximumchoice.png", "btn_short2.png");
    SpriteButton* on = button("on_btn", "sell_btn", ON_BUTTON_TAG, "btn_middle1.png", kDeliveryLabel, "btn_middle2.png");
    SpriteButton* off =
        button("off_btn", "sell_btn", OFF_BUTTON_TAG, "btn_middle1.png", kDeliveryLabel, "btn_middle2.png");
    show(clear, !none, !none);
    show(on, !none, !none);
    show(maximum, none, none);
    show(off, none, false);
}

// ---------------------------------------------------------------- the check states

void DurivizAdminstrationDedicateUnitScene::touchDeliveryButton() {
    playOkSe();
    if (_selection.empty()) {
        _pushedOver = true;
        changeNoticeScene(NOTICE_NOT_SELECT, getText("UNIT_DEDICATE_NOT_SELECT"), true, "");
        return;
    }
    // Starts the checks only from idle, so a second press can't restart a delivery already under
    // way. The checks themselves begin with the next updateEvent.
    if (_checkState == 0) {
        _checkState = 1;
        _asking = false;
    }
}

// Releases the wait and steps past the question just answered, so that sellCheck goes on with the
// following check and doesn't ask the same thing again.
void DurivizAdminstrationDedicateUnitScene::changeNextState() {
    _asking = false;
    ++_checkState;
}

void DurivizAdminstrationDedicateUnitScene::backToIdle() {
    removeMask(MASK_NAME);
    _asking = false;
    _checkState = 0;
}

void DurivizAdminstrationDedicateUnitScene::sellCheck() {
    // updateEvent calls this again and again while a check is running; this line keeps it from
    // opening a second dialog before the first is answered or while a scene change is pending.
    if (_asking || isChangePending()) return;
    if (_checkState == STATE_RESULT) {
        if (!_showResult) return;
        // Taken back before the notice opens, so one delivery reports its result once. The
        // selection is already empty by now, which is why the total comes from _points.
        _showResult = false;
        ParamList::shared()->setValue("pt", _points);
        _pushedOver = true;
        changeNoticeScene(0, getText("UNIT_DELIVERY_RESULT"), true, "");
        _checkState = 0;
        return;
    }
    const long long points = getPointValue();
    if (_checkState == 1) {
        const char* refusal = nullptr;
        // Reaching the limit exactly is allowed: with a limit of 1000 and 990 dedicated, 10 points
        // pass and 11 are refused. The dedication limit is tested before the cap on the point
        // balance, so it names the reason when both are exceeded.
        if (static_cast<long long>(getLimit()) < getDedicated() + points) {
            refusal = "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_MAX";
        } else if (static_cast<long long>(DefineMstList::shared()->getMaxAchivementP()) <
                   UserPointInfoList::shared()->getAchievePoint() + points) {
            refusal = "DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER";
        }
        if (refusal) {
            _checkState = 0;
            _pushedOver = true;
            changeNoticeScene(0, getText(refusal), true, "");
            return;
        }
        // States without a question fall through to the next within the same call, so a selection
        // with nothing to ask about reaches the delivery dialog at once.
        _checkState = 2;
    }
    if (_checkState == 2) {
        if (sellUnitDoubleSphereCheck()) {
            _asking = true;
            _pushedOver = true;
            changeConfirmScene(CONFIRM_SPHERE, getText("UNIT_DELIVERY_CONFIRM_SPHERE"));
            return;
        }
        _checkState = 3;
    }
    if (_checkState == 3) {
        if (sellUnitNaviCheck()) {
            _asking = true;
            _pushedOver = true;
            changeConfirmScene(CONFIRM_CAUTION, getText(kCautionTitle), getText(kCautionText), true);
            return;
        }
        _checkState = 4;
    }
    if (_checkState != 4) return;
    UserMaterialInfoList* materials = UserMaterialInfoList::shared();
    // Leftovers from an earlier dialog that was declined would otherwise stay in this shared list.
    materials->removeAllObjects();
    RefVector<UserMaterialInfo> list;
    for (UserUnitInfo* unit : _selection)
        if (UserMaterialInfo* m = materials->addObj(COST_KIND, unit->getUnitID(), unit->getUserUnitID(), 1))
            list.pushBack(m);
    RefPtr<UnitListConfirmScene> dialog(new UnitListConfirmScene());
    dialog->setParam(this, CONFIRM_DELIVERY, getText("UNIT_DELIVERY_CONFIRM"), list, false);
    dialog->setConfData(2, 0, static_cast<int>(_selection.size()), getPointValue());
    setMask(MASK_NAME, MASK_LAYER, MASK_ALPHA);
    // The state stays at 4 while the dialog is open; only an answer clears this flag and moves on
    // or returns to idle.
    _asking = true;
    _pushedOver = true;
    pushScene(dialog.get(), false);
}

void DurivizAdminstrationDedicateUnitScene::sellUnitProcess() {
    // Taken first, because the total is computed from the selection, which is emptied below.
    const int points = getPointValue();
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    UserUnitInfoList* box = UserUnitInfoList::shared();
    // Held here until the list is rebuilt: the store lets go of each one.
    const Units given = _selection;
    for (UserUnitInfo* unit : given) {
        // Queued under the unit's own id before the unit leaves the box. The queue outlives this
        // delivery and gathers further ones until onSceneInvisible sends it.
        costs->add(unit->getUserUnitID(), COST_KIND, 1);
        box->removeObject(unit);
    }
    UserPointInfoList::shared()->incAchievePoint(points);
    UserCounterInfoList* counters = UserCounterInfoList::shared();
    if (!counters->getObject(COUNTER_ID)) {
        // The first dedication of a player the server sent no counter for.
        auto* record = new UserCounterInfo();
        record->setCounterID(COUNTER_ID);
        counters->addObject(COUNTER_ID, record);
    }
    counters->incCnt(COUNTER_ID, points);
    UserMaterialInfoList::shared()->removeAllObjects();
    // Emptied before the list is rebuilt, so that no removed unit is left to be drawn with a badge
    // or counted in the totals.
    _selection.clear();
    _selected.clear();
    _points = points;
    _showResult = true;
    redrawUnitList();
    afterChange();
    ENGINE_LOGI(kTag, "dedicated %d units for %d points", static_cast<int>(given.size()), points);
}

void DurivizAdminstrationDedicateUnitScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_UNIT_CAUTION:
        // Adding after the fact needs no new check of the maximum, since touchUnitThum tested it
        // before asking.
        addUnit(_cautionUnit);
        _cautionUnit = nullptr;
        afterChange();
        return;
    case CONFIRM_SPHERE:
    case CONFIRM_CAUTION:
        changeNextState();
        return;
    case CONFIRM_DELIVERY:
        removeMask(MASK_NAME);
        _asking = false;
        sellUnitProcess();
        // Set after the units are gone; the next sellCheck that finds no scene change pending then
        // shows the result.
        _checkState = STATE_RESULT;
        return;
    default:
        return;
    }
}

void DurivizAdminstrationDedicateUnitScene::confirmAnswerNo(int id) {
    if (id == CONFIRM_UNIT_CAUTION) _cautionUnit = nullptr;
    // A refusal at any question ends the whole delivery but keeps the selection, so the player can
    // adjust it and try again.
    backToIdle();
}

// ---------------------------------------------------------------- scene

void DurivizAdminstrationDedicateUnitScene::initialize() {
    // Frames and layouts are loaded ahead of the drawing at the end, because those methods skip a
    // part without a word when its control is not found.
    setSwipeSelect(true);
    loadSpriteFrame("achievement.plist", "achievement.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(LAYOUT_BASE);
    loadLayoutSetOffset(LAYOUT_THUM, "unit_thum_offset");
    loadLayout(LAYOUT_FRAME);
    UnitListBaseScene::initialize();
    drawSellFrame();
    updateSellInfo();
    updateOperationBtn();
}

void DurivizAdminstrationDedicateUnitScene::initSubHeader() {
    baseSubHeader(getText("DURIVIZ_ACHIEVEMENT_DEDICATE_UNIT_SUB_HEADER"));
}

void DurivizAdminstrationDedicateUnitScene::updateUnitNum(const std::string& text) {
    setSubHeaderUp(text);
    // The point readout goes to the left of the unit count: its right edge is the count's position
    // less the caption's width and a gap. If no count label comes back, it takes the default right
    // edge.
    float right = AchievePointReadout::RIGHT;
    if (const StringLabel* count = setSubHeaderPossession(
            "txt_possessionnumber_s.png", UserUnitInfoList::shared()->getCountFromHomeTypeWithSummoner(true),
            UserTeamInfo::shared()->getMaxUnitCnt(), 2, AchievePointReadout::RIGHT)) {
        right = count->getX();
        // Created only to measure the caption; it is not added to a layer.
        if (GameSprite* icon = GameSprite::createWithSpriteFrameName("txt_possessionnumber_s.png"))
            right -= icon->getContentSize().width;
        right -= READOUT_GAP;
    }
    AchievePointReadout::draw(right);
}

void DurivizAdminstrationDedicateUnitScene::updateEvent() {
    UnitListBaseScene::updateEvent();
    if (_checkState != 0) sellCheck();
}

void DurivizAdminstrationDedicateUnitScene::onSceneVisible() {
    // Read before the base call, like the two values below, since the base changes what they
    // report.
    const bool again = isInitialized();
    // The base forgets the long-pressed unit as it comes back into view.
    const RefPtr<UserUnitInfo> pushed = getPushUnitInfo();
    const bool favouriteChanged = isChangePushUniInfoFavorite();
    UnitListBaseScene::onSceneVisible();
    // In view again, so the next loss of view counts as leaving unless another push marks it
    // first.
    _pushedOver = false;
    if (!again || !pushed || !favouriteChanged || pushed->getFavorite() == 0 || !isSelected(pushed.get())) return;
    // Only the unit its detail page made a favourite leaves the selection.
    removeUnit(pushed.get());
    afterChange();
}

void DurivizAdminstrationDedicateUnitScene::onSceneInvisible() {
    UnitListBaseScene::onSceneInvisible();
    // A dialog, notice or detail page on top is not the end of the visit, so the queue is kept and
    // sent later in one request.
    if (_pushedOver) return;
    if (ItemCreateCostInfoList::shared()->getListByType(COST_KIND).empty()) return;
    // Every dedication of the visit rides on the cost list; the request
    // itself carries no points.
    UserState::shared()->setSceneID(SCENE_ID);
    auto* request = new PointExchangeRequest(EXCHANGE_TYPE);
    request->setPoint(0);
    ConnectRequestList::shared()->addObject(request, false);
}

void DurivizAdminstrationDedicateUnitScene::touchSortFilterBtn() {
    // Keeps the queue from being sent while the sort and filter scene covers this one.
    _pushedOver = true;
    pushSortFilterScene(2, 6);
}

void DurivizAdminstrationDedicateUnitScene::touchLongUnitThum(int index) {
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    playOkSe();
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    _pushedOver = true;
    if (UnitDetailStepScene* detail = pushUnitDetailScene(6, unit, getFunctionType(), true))
        detail->createSlideList(listIndex, units);
    logPushUnitInfo(unit);
}

void DurivizAdminstrationDedicateUnitScene::onTouchEnded(Touch* touch, Event* event) {
    if (touch && isTouchTag(touch, OPE_LAYER, ON_BUTTON_TAG)) {
        // The scene's own buttons go straight to GameScene and bypass the list's touch handling,
        // so a press on them is not also treated as a touch on the list.
        GameScene::onTouchEnded(touch, event);
        touchDeliveryButton();
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, CLEAR_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        playCancelSe();
        clearList();
        return;
    }
    if (touch && isTouchTag(touch, OPE_LAYER, ALL_SELECT_TAG)) {
        GameScene::onTouchEnded(touch, event);
        playOkSe();
        allSelect();
        return;
    }
    UnitListBaseScene::onTouchEnded(touch, event);
}

bool DurivizAdminstrationDedicateUnitScene::touchBackPressed() {
    // Reports the press as handled while a change is already pending, so a second press can't
    // start another one.
    if (isChangePending()) return true;
    playCancelSe();
    // The step scene sends the queued dedication.
    changeStepScene(BACK_ID, true, 0);
    return true;
}
