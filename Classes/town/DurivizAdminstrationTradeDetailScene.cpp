/*
 * Shows one shop good in a dialog over the trade list, lets the player choose a count with a
 * slider or an edit box, and sends the trade. buildLayout works out _max, the highest count that
 * stock and balance allow, and the slider, exchange button, price and touch handling depend on it.
 * _state carries the trade forward: createConfirmDialog sets STATE_ASKED, a yes sets
 * STATE_CONFIRMED, the return to view sends the request and sets STATE_SENT, and
 * checkConnectResult ends in STATE_DONE or goes back to STATE_IDLE. _closing separates leaving the
 * dialog from being covered by a question or notice.
 */
#include "town/DurivizAdminstrationTradeDetailScene.h"

#include <algorithm>
#include <climits>

#include "base/Log.h"
#include "common/ParamList.h"
#include "master/CounterMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/ScheduleInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserPointInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "town/DurivizAchievementCommon.h"
#include "town/DurivizAdminstrationTradeListScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/EndTimer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "TradeDetail";
constexpr int kCountCap = 999;
constexpr float kGap = 5;
constexpr float kPicture = 22;
const Color3B kWhite(255, 255, 255);
const Color3B kLine(65, 69, 61);
using List = DurivizAdminstrationTradeListScene;

// A missing control gives an empty rectangle, so callers can read it without a null check.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// A count of 999 is shown as "999", while 1000 and above are shown as "999+".
std::string countText(int count) {
    return count > kCountCap ? std::to_string(kCountCap) + "+" : std::to_string(count);
}

}  // namespace

DurivizAdminstrationTradeDetailScene::DurivizAdminstrationTradeDetailScene(const tExchangeShopItemMst& item)
    : GameScene(TOP_LAYER), _item(item) {
    setName("DurivizAdminstrationTradeDetailScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizAdminstrationTradeDetailScene::~DurivizAdminstrationTradeDetailScene() = default;

// ---------------------------------------------------------------- rules

int DurivizAdminstrationTradeDetailScene::sliderMax(int rest, long long balance, int price) {
    // A free good would divide by nothing: it cannot be traded.
    if (price <= 0 || rest <= 0 || balance <= 0) return 0;
    // The division rounds down to whole goods: with 5 in stock, a balance of 1000 and a price of
    // 300, 1000 / 300 gives 3, so 3 is the maximum. The result cannot exceed rest, so the cast
    // back to int loses nothing.
    return static_cast<int>(std::min<long long>(rest, balance / price));
}

// Counts decimal digits by dividing by ten: 7 gives 1, 10 gives 2 and 120 gives 3. A maximum of 0
// still gives 1, so the edit box has room for one digit.
int DurivizAdminstrationTradeDetailScene::editDigits(int max) {
    int digits = 1;
    for (int v = max; v >= 10; v /= 10) ++digits;
    return digits;
}

// Maps a good's type to the possession limit to check. Types without a limit bit give 0, which
// makes createConfirmDialog skip that check.
int DurivizAdminstrationTradeDetailScene::limitKindsOf(int commonType) {
    switch (commonType) {
    case List::TYPE_UNIT: return PossessionLimitUtils::BIT_UNIT;
    case List::TYPE_ARMS: return PossessionLimitUtils::BIT_ARMS;
    case List::TYPE_ITEM: return PossessionLimitUtils::BIT_ITEM;
    case List::TYPE_SPHERE: return PossessionLimitUtils::BIT_SPHERE;
    default: return 0;
    }
}

// The cast drops the slider's fraction and the clamp keeps the count within 1 and _max. The test
// for _max comes first because std::clamp needs its lower bound to be no greater than its upper
// one. With no slider or nothing to trade the count is 0.
int DurivizAdminstrationTradeDetailScene::getCount() const {
    return _slider && _max >= 1 ? std::clamp(static_cast<int>(_slider->getNowValue()), 1, _max) : 0;
}

// ---------------------------------------------------------------- building

void DurivizAdminstrationTradeDetailScene::initialize() {
    for (const char* group : {"unit", "item"}) GameUtils::groupBindCpk(group);
    // The layout comes before buildLayout, which reads its controls from the cache, and buildDict
    // comes before it too, because buildLayout looks up the drawer for the good's type.
    loadLayout(LAYOUT);
    buildDict();
    buildLayout();
}

void DurivizAdminstrationTradeDetailScene::initSubHeader() {
    setSubHeaderUp(getText("DURIVIZ_TRADE_TITLE"));
    DurivizAchievementCommon::drawAchievePointReadout();
}

// Fills the tables that tie a state or a good's type to a step. trade() and connect() only return
// the steps here; they run later, when confirmAnswerYes or onSceneVisible finds the current state
// in its table.
void DurivizAdminstrationTradeDetailScene::buildDict() {
    _onYes = {{STATE_ASKED, trade()}};
    // The success notice comes from the reply itself (checkConnectResult),
    // never from coming back into view: a refused trade is no success.
    _onVisible = {{STATE_CONFIRMED, connect()}};
    // Keyed by the good's type. A type that is not listed gets no held count in the dialog.
    _drawers = {{List::TYPE_UNIT, createUnitPanel()},         {List::TYPE_ARMS, createWeaponPanel()},
                {List::TYPE_ITEM, createItemPanel()},         {List::TYPE_SPHERE, createSphiaPanel()},
                {List::TYPE_MATERIAL, createMaterialPanel()}, {List::TYPE_IMPORTANT, createImportantPanel()},
                {List::TYPE_KEY, createKeyPanel()}};
}

// This and the six methods below differ only in the type they pass on. The held count is read when
// the drawer is called, not when it is made.
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createUnitPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_UNIT, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createWeaponPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_ARMS, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createItemPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_ITEM, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createSphiaPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_SPHERE, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createMaterialPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_MATERIAL, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createImportantPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_IMPORTANT, id)); };
}
DurivizAdminstrationTradeDetailScene::PossessionDrawer DurivizAdminstrationTradeDetailScene::createKeyPanel() {
    return [this](int id) { buildUniqueLayout(id, List::possessionOf(List::TYPE_KEY, id)); };
}

// The id is unused because the caller has already turned it into a count.
void DurivizAdminstrationTradeDetailScene::buildUniqueLayout(int, int count) {
    _heldText = countText(count);
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* cap = getCacheLayout("numpos_cap"))
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("txt_possessionnumber_l.png")) {
            s->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(TEXT_LAYER, s, cap->rect.origin.x, cap->rect.origin.y, 0);
        }
    // The number is placed from the right edge of its control.
    if (const LayoutCache* at = getCacheLayout("text_numpos"))
        GraphicUtils::drawString(TEXT_LAYER, _heldText, at->rect.getMaxX(), at->rect.origin.y, kWhite, 3, at->id, 0,
                                 false);
}

// Draws a label, the point picture and a number as one row, centred on centreControl and at the
// height of yControl. It returns the number so that its text can be changed later, or null when
// yControl is missing.
BitmapLabelEx* DurivizAdminstrationTradeDetailScene::drawPointLine(const char* labelFrame, const char* centreControl,
                                                                  const char* yControl, const std::string& number) {
    const LayoutCache* row = getCacheLayout(yControl);
    if (!row) return nullptr;
    const float centre = rectOf(getCacheLayout(centreControl)).getMidX();
    const float y = row->rect.origin.y;
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* label = GameSprite::createWithSpriteFrameName(labelFrame);
    GameSprite* picture = GameSprite::createWithSpriteFrameName("achievement_p_thum.png");
    BitmapLabelEx* text = BitmapLabelEx::createV3(TEXT_LAYER, 1, 0, 0, number, 1, "font/common_num20_font_mono.fnt",
                                                  "font/common_num20_font_mono.png", Vec2(0, 1), true);
    if (picture) {
        const Size size = picture->getContentSize();
        // Width and height are scaled separately to 22, so a 44 by 88 picture gets 0.5 and 0.25.
        // The test avoids a division by zero.
        if (size.width > 0 && size.height > 0) picture->setScale(kPicture / size.width, kPicture / size.height);
    }
    // A missing piece counts as width 0, but both gaps stay in the sum.
    const float l = label ? label->getContentSize().width : 0;
    const float p = picture ? kPicture : 0;
    const float n = text ? text->getContentSize().width : 0;
    // With a label of 80, the picture at 22, a number of 40 and two gaps of 5, the row is 152
    // wide. Around a centre of 200 it starts at 124, the picture stands at 209 and the number at
    // 236.
    const float x = centre - (l + kGap + p + kGap + n) / 2;
    if (label) {
        label->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(TEXT_LAYER, label, x, y, 0);
    }
    if (picture) {
        picture->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(TEXT_LAYER, picture, x + l + kGap, y, 0);
    }
    // The number was created at 0, 0 because its width had to be known before the row's start
    // could be worked out.
    if (text) text->setPositionUI(Vec2(x + l + kGap + p + kGap, y));
    return text;
}

void DurivizAdminstrationTradeDetailScene::buildLayout() {
    LayerManager* layers = LayerManager::getInstance();
    // "base" covers the screen: the mask is the whole screen's.
    setMask(MASK_NAME, MASK_LAYER, 180);
    const Rect dialog = rectOf(getCacheLayout("dialog_base"));
    GraphicUtils::drawSystemWindow(MASK_LAYER, dialog.origin.x, dialog.origin.y, dialog.size.width,
                                   dialog.size.height, true);
    if (const LayoutCache* title = getCacheLayout("title_area"))
        GraphicUtils::drawString(TEXT_LAYER, getText("DURIVIZ_TRADE"), title, kWhite, 2, 0, false, false);
    const tExchangeShopItemMst::tInfo& info = _item.getInfo();
    const Rect icon = rectOf(getCacheLayout("icon"));
    GraphicUtils::drawCommonThumbnail(this, PICTURE_LAYER, 0, icon.origin.x, icon.origin.y, icon.size.width,
                                      icon.size.height, PICTURE_TAG, "trade_detail", info.type, info.id);
    if (getCacheLayout("text_title")) UiUtils::createTextLabel(this, TEXT_LAYER, "text_title", _item.getName(), Vec2(), 0);
    // The drawers come from buildDict; an unlisted type is passed over.
    auto drawer = _drawers.find(info.type);
    if (drawer != _drawers.end()) drawer->second(info.id);
    const Rect line = rectOf(getCacheLayout("frame_division_line"));
    if (GameSprite* fill =
            GraphicUtils::getFillSprite(line.origin.x, line.origin.y, line.size.width, line.size.height, kLine, 255))
        layers->addSprite(PICTURE_LAYER, fill, line.origin.x, line.origin.y, 0);

    // Stock and schedule.
    _rest = List::restOf(_item);
    _stockText = List::restText(_rest);
    if (getCacheLayout("text_explanation"))
        UiUtils::createTextLabel(this, TEXT_LAYER, "text_explanation", _stockText, Vec2(), 0);
    // Draws a fixed caption at a control's top left corner, and nothing if the control or the
    // frame is missing.
    auto label = [&](const char* frame, const char* control) {
        const LayoutCache* at = getCacheLayout(control);
        if (!at) return;
        if (GameSprite* s = GameSprite::createWithSpriteFrameName(frame)) {
            s->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(TEXT_LAYER, s, at->rect.origin.x, at->rect.origin.y, 0);
        }
    };
    label("c_label_orange24_exchange_number_time.png", "cnt_label");
    const CounterMst* counter = CounterMstList::shared()->getObject(_item.getCounterID());
    // Reads as trades done over the most allowed, such as "2/5". Without a counter record the
    // second number is 0.
    const std::string traded = std::to_string(UserCounterInfoList::shared()->getCnt(_item.getCounterID())) + "/" +
                               std::to_string(counter ? counter->getMaxCount() : 0);
    if (const LayoutCache* at = getCacheLayout("cnt_text"))
        GraphicUtils::drawString(TEXT_LAYER, traded, at, kWhite, 7, 0, false, false);
    // A schedule id of 0 means that no countdown is built; an id without a record is passed over
    // as well.
    if (_item.getScheduleID() != 0)
        if (const ScheduleInfo* schedule = ScheduleInfoList::shared()->getObject(_item.getScheduleID()))
            if (CEndTimerRemain* timer = UiUtils::createTimer<CEndTimerRemain>(
                    this, "rate_text_num", static_cast<float>(schedule->getNowEndSec()))) {
                // The closing text is set before the timer starts running.
                timer->SetEndStr(getText("DURIVIZ_TRADE_SCHEDULE_END"));
                timer->Run();
                layers->addChild(TEXT_LAYER, 0, timer);
            }
    label("c_label_orange24_exchange_time.png", "rate_label");
    _timeText = List::timeText(List::timeSeconds(_item));
    if (const LayoutCache* at = getCacheLayout("rate_text"))
        GraphicUtils::drawString(TEXT_LAYER, _timeText, at, kWhite, 7, 0, false, false);

    // Price and balance.
    const long long balance = UserPointInfoList::shared()->getAchievePoint();
    // Must follow the reading of _rest above. Everything below that asks whether a trade is
    // possible tests this value.
    _max = sliderMax(_rest, balance, _item.getExtraInt1());
    _balanceText = std::to_string(balance);
    // Starts at the price of one good, or "0" when none can be traded. This agrees with
    // needCostUpdate, where getCount gives 1 or 0 in the same cases.
    _priceText = std::to_string(static_cast<long long>(_item.getExtraInt1()) * (_max >= 1 ? 1 : 0));
    _priceLabel = drawPointLine("c_label_yellow22_necessary_pt.png", "exc_button", "text_need_pt", _priceText);
    _balanceLabel = drawPointLine("c_label_orange22_possession_pt.png", "cancel_button", "text_have_pt", _balanceText);

    // Buttons and slider.
    if (const LayoutCache* at = getCacheLayout("exc_button")) {
        _exchange = SpriteButton::createWithSpriteFrameName(PICTURE_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                            "btn_middle1.png", "btn_middle_label_exchange.png",
                                                            "btn_middle2.png", "btn_middle_label_exchange.png", 0,
                                                            [this] { createConfirmDialog(); });
        // The button is off when not even one good can be traded; createConfirmDialog tests _max
        // again for itself.
        if (_exchange) _exchange->setIsEnable(_max >= 1);
    }
    if (const LayoutCache* at = getCacheLayout("cancel_button"))
        SpriteButton::createWithSpriteFrameName(PICTURE_LAYER, at->rect.origin.x, at->rect.origin.y, "btn_middle1.png",
                                                "btn_middle_label_return.png", "btn_middle2.png",
                                                "btn_middle_label_return.png", 0, [this] { touchBackPressed(); });
    _digits = editDigits(_max);
    if (const LayoutCache* at = getCacheLayout("slider")) {
        // The upper end is held to at least 1, so a _max of 0 still gives a slider from 1 to 1 and
        // not one that ends below its start. Such a slider is switched off further down.
        _slider = Slider::create(SLIDER_LAYER, at->rect.origin.x, at->rect.origin.y, SLIDER_TAG, 1,
                                 static_cast<float>(std::max(_max, 1)));
        if (_slider) {
            _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
            _slider->setNumberVisible("");
            _slider->setValueUnitCount(1);
            _slider->setNowValue(1);
            // The box takes as many digits as the largest count has, so a maximum of 120 allows
            // three.
            if (CEditBox* box = _slider->setEditBox(SLIDER_LAYER, TEXT_LAYER, EDIT_TAG, _digits))
                box->onEditingEnded = [this](ui::EditBox*) {
                    // A typed number reaches the slider only when editing ends; getCount then
                    // clamps whatever the slider holds.
                    if (_slider) _slider->setNowValueFromEditBox();
                };
            if (_max < 1) _slider->Off();
        }
    }
    ENGINE_LOGI(kTag, "good %d: rest %d, balance %lld, price %d, at most %d", _item.getShopItemID(), _rest, balance,
                _item.getExtraInt1(), _max);
}

// Works out price times count and redraws only if the text has changed, since updateEvent calls
// this on each update. A price of 300 and a count of 3 give "900". The product is taken in 64
// bits: 2,000,000,000 times 2 would not fit an int.
void DurivizAdminstrationTradeDetailScene::needCostUpdate() {
    const std::string text = std::to_string(static_cast<long long>(_item.getExtraInt1()) * getCount());
    if (text == _priceText) return;
    _priceText = text;
    if (_priceLabel) _priceLabel->updateStringV3(_priceText);
}

// The slider moves first, then the edit box, then the price, so the price shown matches the count
// of the same update.
void DurivizAdminstrationTradeDetailScene::updateEvent() {
    if (_slider && _max >= 1) {
        _slider->update();
        // The box is left alone while the player types, or the slider's value would overwrite the
        // unfinished number.
        if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    }
    needCostUpdate();
}

// ---------------------------------------------------------------- the trade

void DurivizAdminstrationTradeDetailScene::createConfirmDialog() {
    // STATE_ASKED is accepted too, so the question can be put again if no yes has moved the state
    // on. From STATE_CONFIRMED onward a second press does nothing.
    if (_state != STATE_IDLE && _state != STATE_ASKED) return;
    if (_max < 1 || _closing) return;
    playOkSe();
    const int kinds = limitKindsOf(_item.getInfo().type);
    // A result other than 0 stops the trade here, with the state unchanged.
    if (kinds != 0 && PossessionLimitUtils::checkLimitAndDisplayMessage(this, kinds, BACK_SCENE_ID) != 0) return;
    // Asked again at the press, because the schedule may have ended while the dialog stood open.
    // Answering this notice closes the dialog through noticeOK.
    if (!ScheduleInfoList::shared()->isOpenEnable(_item.getScheduleID())) {
        changeNoticeScene(getText("DURIVIZ_TRADE_LIMIT_END"));
        return;
    }
    // Set before the question opens, so that confirmAnswerYes finds the step for this state.
    _state = STATE_ASKED;
    ParamList::shared()->setValue("pt", std::to_string(static_cast<long long>(_item.getExtraInt1()) * getCount()));
    // The question names the price: the dialog rests unseen under it.
    setLayerVisible(MASK_LAYER, TEXT_LAYER, false);
    changeConfirmScene(CONFIRM_TRADE, getText("DURIVIZ_ACHIEVEMENT_SHOP_CHECK"));
}

// A yes only marks the trade as confirmed. The request waits until this screen is back in view,
// when onSceneVisible runs connect().
DurivizAdminstrationTradeDetailScene::Step DurivizAdminstrationTradeDetailScene::trade() {
    return [this] { _state = STATE_CONFIRMED; };
}

DurivizAdminstrationTradeDetailScene::Step DurivizAdminstrationTradeDetailScene::connect() {
    return [this] {
        // The count is kept so that the log after the reply names the number sent.
        _sent = getCount();
        auto* request = new ExchangeShopUseRequest();
        request->addTarget(_item.getShopItemID(), _sent);
        // Set before the request goes out: checkConnectResult knows the trade's reply by this
        // state, and touchBackPressed holds the dialog open during it.
        _state = STATE_SENT;
        accessPhp(request);
    };
}

DurivizAdminstrationTradeDetailScene::Step DurivizAdminstrationTradeDetailScene::tradeSuccese() {
    return [this] {
        // STATE_DONE has no entry in either table, so coming back into view after the notice
        // starts no further step.
        _state = STATE_DONE;
        setLayerVisible(MASK_LAYER, TEXT_LAYER, false);
        changeNoticeScene(getText("DURIVIZ_ACHIEVEMENT_SHOP_SUCCESS"));
    };
}

// The current state, not the id of the question, chooses the step. A state without an entry does
// nothing.
void DurivizAdminstrationTradeDetailScene::confirmAnswerYes(int) {
    auto step = _onYes.find(_state);
    if (step != _onYes.end() && step->second) step->second();
}

bool DurivizAdminstrationTradeDetailScene::checkConnectResult() {
    // Outside STATE_SENT the reply does not belong to a trade, so the result only says whether
    // there was no response message.
    if (_state != STATE_SENT) return !checkResponseMessage();
    // A refusal or failure is the framework's to show; the dialog goes back
    // to its start and says no success.
    if (checkResponseMessage()) {
        // Back in STATE_IDLE, createConfirmDialog can ask again, and the back button works once
        // more.
        _state = STATE_IDLE;
        ENGINE_LOGI(kTag, "good %d: the trade was refused", _item.getShopItemID());
        return false;
    }
    ENGINE_LOGI(kTag, "good %d: %d traded", _item.getShopItemID(), _sent);
    refreshHeader();
    // The first pair of brackets makes the step and the second runs it.
    tradeSuccese()();
    return true;
}

// Any notice confirmed here ends the dialog, whether it told of a success or of an ended schedule.
void DurivizAdminstrationTradeDetailScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    close();
}

// The flag lets repeated calls pop the scene only once. It must be set before popScene, because
// onSceneInvisible reads it to decide whether to clean up.
void DurivizAdminstrationTradeDetailScene::close() {
    if (_closing) return;
    _closing = true;
    popScene();
}

bool DurivizAdminstrationTradeDetailScene::touchBackPressed() {
    // The touch is taken without effect while a reply is awaited, so the dialog cannot be left
    // before its result is known.
    if (_state == STATE_SENT || _closing) return true;
    playCancelSe();
    close();
    return true;
}

// Runs at the first showing and again after a question or notice has closed, so it must be fit to
// repeat.
void DurivizAdminstrationTradeDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(2, MASK_LAYER - 1, false);
    // The dialog stands over the trade list: the list rests unseen under it
    // and its mask, so none of its rows shows through or beside the window.
    setLayerVisible(2, MASK_LAYER - 1, false);
    // Brings back the dialog's own layers, which createConfirmDialog and tradeSuccese hide.
    setLayerVisible(MASK_LAYER, TEXT_LAYER, true);
    // In STATE_CONFIRMED this sends the request. connect() moves the state to STATE_SENT at once,
    // so another return to view does not send it twice.
    auto step = _onVisible.find(_state);
    if (step != _onVisible.end() && step->second) step->second();
}

void DurivizAdminstrationTradeDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Being covered by a question, a notice or a detail page also ends up here; the dialog's
    // contents must then stay for the return.
    if (!_closing) return;
    // The edit box is cleaned while the slider's layers still stand, before clearLayer empties
    // them.
    if (_slider)
        if (CEditBox* box = _slider->getEditBox()) box->clean();
    clearLayer(MASK_LAYER, TEXT_LAYER);
    removeMask(MASK_NAME);
    // Gives the list below its touches and its visibility again. Without these two calls it would
    // stay hidden and inactive after the dialog has gone.
    setLayerActive(2, MASK_LAYER, true);
    setLayerVisible(2, MASK_LAYER - 1, true);
}

// Opens the detail page for the good, looking up the record by type and id. If the record does not
// exist, nothing opens.
void DurivizAdminstrationTradeDetailScene::longPressReward() {
    const tExchangeShopItemMst::tInfo& info = _item.getInfo();
    switch (info.type) {
    case List::TYPE_UNIT:
        if (UnitMst* unit = UnitMstList::shared()->getObject(info.id)) pushUnitDetailScene(TEXT_LAYER, unit, 1);
        break;
    case List::TYPE_ITEM:
        if (const ItemMst* item = ItemMstList::shared()->getObject(info.id)) pushItemDetailScene(TEXT_LAYER, item);
        break;
    case List::TYPE_SPHERE:
        if (const SphereItemMst* sphere = SphereItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(TEXT_LAYER, sphere);
        break;
    // Each by its own record, not the item table's row of the same id.
    case List::TYPE_MATERIAL:
        if (const ElementItemMst* item = ElementItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(TEXT_LAYER, item);
        break;
    case List::TYPE_IMPORTANT:
        if (const ImportantItemMst* item = ImportantItemMstList::shared()->getObject(info.id))
            pushItemDetailScene(TEXT_LAYER, item);
        break;
    default: break;  // arms and keys have no page here
    }
}

// The slider gets touches only while something can be traded, as in the other touch methods. The
// result is the base scene's answer alone.
bool DurivizAdminstrationTradeDetailScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    if (_slider && _max >= 1) _slider->touchBegan(touch);
    return taken;
}

void DurivizAdminstrationTradeDetailScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider && _max >= 1) _slider->touchMoved(touch);
}

bool DurivizAdminstrationTradeDetailScene::onTouchLong(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchLong(touch, event);
    if (_slider && _max >= 1) _slider->touchLong(touch);
    // The detail page opens only in STATE_IDLE, so it cannot come between a confirmed trade and
    // its reply.
    if (_state == STATE_IDLE && isTouchTag(touch, PICTURE_LAYER, PICTURE_TAG)) longPressReward();
    return taken;
}

void DurivizAdminstrationTradeDetailScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_slider && _max >= 1) _slider->touchEnded(touch);
}
