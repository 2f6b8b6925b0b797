/*
 * Sells part of one item stack from a pop-up. setParam has to run before initialize, which draws
 * the item, the slider and the buttons once a stack and its master are known. The sell button
 * starts a small state machine: updateEvent calls sellCheck, the confirm answers move the state
 * on, and a yes to the last question sends the request. The reply arrives through
 * checkConnectResult, and later updateEvent calls show the result notice and then pop the scene.
 * _awaiting, _sold, _done and _closing mark the stages after the last yes and keep a second sale
 * or a back press from cutting in.
 */
#include "item/ItemSellDetailScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/ParamList.h"
#include "constants/ColorPalette.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "player/UserFontSetting.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "protocol/HttpConnector.h"
#include "protocol/request/ItemRequests.h"
#include "rules/ItemUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/TextManager.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ItemSellDetailScene";
constexpr int kAlignLeft = 4;
constexpr int kAlignGain = 7;
constexpr int kDefaultFontSize = 20;
constexpr int kThumbZ = 10;
constexpr int kSliderTag = 20;
constexpr int kMinusTag = 21;
constexpr int kPlusTag = 22;
constexpr int kEditTag = 23;
const Color3B kLineColour(120, 110, 90);

// The layout's id field serves as the font size here. A missing control or an id of 0 or less
// falls back to 20.
int fontSizeOf(const LayoutCache* control) { return control && control->id > 0 ? control->id : kDefaultFontSize; }

}  // namespace

// Scenes autorelease themselves when built.
ItemSellDetailScene::ItemSellDetailScene() {
    setName("ItemSellDetailScene");
    setMySceneID(SCENE_ID);
}

ItemSellDetailScene::~ItemSellDetailScene() = default;

// Cuts the caption and nothing else: a stack of 1500 reads "999+", while the slider still runs to
// 1500.
std::string ItemSellDetailScene::possessionText(int count) {
    return count > SHOWN_MAX ? std::to_string(SHOWN_MAX) + "+" : std::to_string(count);
}

// A null stack leaves the master null as well, and initialize then draws no item. The unit price
// is read once here, so the shown gain, the cap check and the sale all use the same figure.
void ItemSellDetailScene::setParam(UserItemInfo* stack, int layer) {
    _stack = stack;
    _baseLayer = layer;
    _master = stack ? ItemUtils::getItemMst(stack->getItemKind(), stack->getItemId()) : nullptr;
    _unitPrice = ItemUtils::getSellZod(_master);
}

// The slider works in floats; the cast drops any fraction. Without a slider the count is 1.
int ItemSellDetailScene::getSliderValue() const { return _slider ? static_cast<int>(_slider->getNowValue()) : 1; }

// ---------------------------------------------------------------- drawing

void ItemSellDetailScene::initialize() {
    // The pop-up owns four layers from the base up: the window, texts and buttons go on base + 1,
    // and the slider is created on base + 2.
    clearLayer(_baseLayer, _baseLayer + 3);
    // close() switches this same range and the header back on, so a change to either line here
    // needs the matching change there.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer, false);
    setLayerActive(HEADER_LAYER, false);
    setMask(MASK_NAME, _baseLayer, MASK_ALPHA);
    loadLayout(LAYOUT);
    loadLayout(LAYOUT_PARTS);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    if (_stack && _master) setItemInfo();
    setWorkLayerSlideFlg(false);
}

void ItemSellDetailScene::setItemInfo() {
    const int layer = _baseLayer + 1;
    const LayoutCache* area = getCacheLayout("item_frame_area");
    // Vertical offset for the controls of the item block. With the area at y 100, a thumbnail at y
    // 20 is drawn at 120; the window, slider, price and buttons are placed without it.
    const float dy = area ? area->rect.origin.y : 0;
    // Draws a sprite frame with its top left corner on a layout control. A missing control or
    // frame skips that picture and leaves the rest of the pop-up intact.
    const auto picture = [&](const char* frame, const char* control, float shiftY) {
        const LayoutCache* at = getCacheLayout(control);
        GameSprite* sprite = at ? GameSprite::createWithSpriteFrameName(frame) : nullptr;
        if (!sprite) return;
        sprite->setAnchorPoint(Vec2(0, 1));
        LayerManager::getInstance()->addSprite(layer, sprite, at->rect.origin.x, at->rect.origin.y + shiftY, 0);
    };
    if (const LayoutCache* window = getCacheLayout("sell_detail_window"))
        GraphicUtils::drawSystemWindow(layer, window, Vec2(0, 0), false);
    if (const LayoutCache* thum = getCacheLayout("item_thum")) {
        const Rect& r = thum->rect;
        GraphicUtils::drawItemThumbnail(this, layer, kThumbZ, r.origin.x, r.origin.y + dy, r.size.width,
                                        r.size.height, 0, "sell_thum", _master);
    }
    if (const LayoutCache* name = getCacheLayout("item_name"))
        GraphicUtils::drawString(layer, _master->getName(), name, 0, dy, COLOR_WHITE, kAlignLeft, 0, true, false);
    picture("txt_possessionnumber_l.png", "cnt_cap", dy);
    _possessionText = possessionText(_stack->getPossessionCnt());
    if (const LayoutCache* cnt = getCacheLayout("item_cnt"))
        BitmapLabelEx::createV3(layer, 1, cnt->rect.getMidX() + 4, cnt->rect.origin.y + dy - 2, _possessionText, 1,
                                "font/common_num20_font.fnt", "font/common_num20_font.png", Vec2(0.5f, 1), true);
    if (const LayoutCache* desc = getCacheLayout("item_desc")) {
        // The player's font comes back when this scope ends.
        UserFontSetting::CSetting font(TEXT_FONT);
        const Rect& r = desc->rect;
        GraphicUtils::drawString(layer, ItemUtils::getItemExpainShort(_stack->getItemKind(), _stack->getItemId()),
                                 r.origin.x, r.origin.y + dy, r.size.width, r.size.height, COLOR_WHITE, kAlignLeft,
                                 fontSizeOf(desc), 0, true, false, 0);
    }
    if (const LayoutCache* line = getCacheLayout("frame_division_line"))
        GraphicUtils::fillRect(layer, line->rect.origin.x, line->rect.origin.y, line->rect.size.width, 1, kLineColour,
                               0, 255);
    picture("c_label_orange17_itemsale.png", "sell_cnt_cap", 0);
    if (const LayoutCache* at = getCacheLayout("slider")) {
        // The count starts at 1 and ends at the possession, limited by sliderMax, so the player
        // cannot slide past what the stack holds.
        _slider = Slider::create(_baseLayer + 2, at->rect.origin.x - SLIDER_SHIFT, at->rect.origin.y, kSliderTag, 1,
                                 static_cast<float>(sliderMax(_stack->getPossessionCnt())));
        if (_slider) {
            _slider->setAllowBtn(kMinusTag, kPlusTag);
            _slider->setNumberVisible(getText("NUMBER"));
            _slider->setValueUnitCount(1);
            _slider->setNowValue(1);
            if (CEditBox* box = _slider->setEditBox(_baseLayer + 3, _baseLayer + 2, kEditTag, 4)) {
                // A typed number reaches the slider when editing ends. The other direction, slider
                // to box, runs in updateEvent.
                box->onEditingEnded = [this](ui::EditBox*) {
                    if (_slider) _slider->setNowValueFromEditBox();
                };
            }
        }
    }
    picture("c_label_orange26_acquisitionzod.png", "sell_label", 0);
    picture("zod_icon_small.png", "sell_icon", 0);
    // Has to follow the creation of the slider, whose value it multiplies. _shownGain starts at
    // -1, so this first call draws even a gain of 0.
    updateNowSell();
    if (const LayoutCache* at = getCacheLayout("sell_btn"))
        _sellButton = SpriteButton::createWithSpriteFrameName(
            layer, at->rect.origin.x, at->rect.origin.y, "btn_middle1.png", "btn_middle_label_sale.png",
            "btn_middle2.png", "btn_middle_label_sale.png", 0, [this] { touchSellBtn(); });
    if (const LayoutCache* at = getCacheLayout("cancel_btn"))
        _returnButton = SpriteButton::createWithSpriteFrameName(
            layer, at->rect.origin.x, at->rect.origin.y, "btn_middle1.png", "btn_middle_label_return.png",
            "btn_middle2.png", "btn_middle_label_return.png", 0, [this] { touchBackPressed(); });
}

// Called with each updateEvent, but rebuilds the label only when the amount has changed. The
// product is taken in 64 bits and capped for display: 300000 Zod times 9999 is 2999700000, which
// shows as 2147483647.
void ItemSellDetailScene::updateNowSell() {
    const long long gain = static_cast<long long>(_unitPrice) * getSliderValue();
    const int shown = static_cast<int>(std::min<long long>(gain, INT32_MAX));
    if (shown == _shownGain) return;
    // Remembered before the layout lookup, so a missing control is not looked up again until the
    // amount changes.
    _shownGain = shown;
    const LayoutCache* at = getCacheLayout("sell_value");
    if (!at) return;
    // The layer holds its own reference to the label. Replacing the pointer alone would leave the
    // old number drawn under the new one.
    if (_gainLabel) _gainLabel->removeFromParent();
    _gainLabel = GraphicUtils::drawString(_baseLayer + 1, std::to_string(shown), at->rect.origin.x,
                                          at->rect.origin.y + 2, at->rect.size.width, at->rect.size.height,
                                          COLOR_WHITE, kAlignGain, fontSizeOf(at), 0, false, false, 0);
}

// ---------------------------------------------------------------- the checks and the sale

void ItemSellDetailScene::touchSellBtn() {
    // One sale at a time: the button is dead while checks run, while the reply is awaited and
    // after a sale went through.
    if (_checkState != 0 || _awaiting || _sold || _done) return;
    playOkSe();
    changeNextState();
}

// Steps 1 to 2, 2 to 3 and 3 back to 0. Clearing _asking lets sellCheck act on the new state at
// its next look.
void ItemSellDetailScene::changeNextState() {
    _asking = false;
    _checkState = _checkState >= 3 ? 0 : _checkState + 1;
}

void ItemSellDetailScene::ask(int id, const std::string& title, const std::string& text) {
    // Set before the dialog opens. sellCheck is called again and again while the state is not 0,
    // and would otherwise open the same question once more.
    _asking = true;
    if (title.empty()) {
        changeConfirmScene(id, getText(text));
    } else {
        changeConfirmScene(id, getText(title), getText(text), true);
    }
}

// Walks through the checks in one call as long as there is nothing to ask: with room under the cap
// and no caution, a state of 1 goes straight to the final question. A check that asks returns with
// the state unchanged, and the answer moves it on.
void ItemSellDetailScene::sellCheck() {
    if (_asking || isChangePending()) return;
    const long long gain = static_cast<long long>(_unitPrice) * getSliderValue();
    if (_checkState == 1) {
        // The gain goes in uncapped and the sum is 64-bit. Reaching the cap exactly raises no
        // question: with a cap of 1000 and a balance of 900, a gain of 100 passes and 101 asks.
        if (DefineMstList::shared()->getMaxZod() < UserPointInfoList::shared()->getZod() + gain) {
            ask(CONFIRM_ZOD_OVER, "", "ITEM_SELL_ZOD_OVER");
            return;
        }
        changeNextState();
    }
    if (_checkState == 2) {
        // Any caution type other than 0 asks here.
        if (_master && _master->getCautionType() != 0) {
            ask(CONFIRM_CAUTION, "UNIT_SELL_CAUTION_DIALOG_TITLE", "ITEM_SELL_CAUTION_DIALOG");
            return;
        }
        changeNextState();
    }
    // The state stays at 3 until the answer sets it back to 0; _asking keeps the question from
    // being repeated meanwhile.
    if (_checkState == 3) ask(CONFIRM_SELL, "", "ITEM_SELL_DIALOG");
}

// Builds a request with a single line from the stack's keys and the slider's present count. The
// count and _sellValue are both taken at this moment, so the notice later names the amount that
// belongs to what was sent.
void ItemSellDetailScene::beforeSellConect() {
    if (!_stack) return;
    auto line = engine::adoptRef(new UserItemInfoByFrame());
    line->setItemKind(_stack->getItemKind());
    line->setItemId(_stack->getItemId());
    line->setSummonerId(_stack->getSummonerId());
    line->setCount(getSliderValue());
    _sellValue = static_cast<int>(std::min<long long>(static_cast<long long>(_unitPrice) * getSliderValue(), INT32_MAX));
    auto* request = new ItemSellRequest();
    request->addRequestList(line.get());
    // Raised before the send, since checkConnectResult treats a result as the sale's reply only
    // while this is set.
    _awaiting = true;
    ENGINE_LOGI(kTag, "selling %d of item %d for %d Zod", getSliderValue(), _stack->getItemId(), _sellValue);
    // The connector takes over the creator's reference.
    accessPhp(request);
}

// Just raises a flag. The notice itself is opened from updateEvent, once no other scene change is
// pending.
void ItemSellDetailScene::afterSellConect() { _sold = true; }

// Success needs both the base class and the connector to agree. _awaiting is cleared on either
// outcome, so after a refusal the sell button works again. Results that arrive while no sale is
// awaited are passed on untouched.
bool ItemSellDetailScene::checkConnectResult() {
    const bool good = GameScene::checkConnectResult() && !HttpConnector::shared()->isError();
    if (!_awaiting) return good;
    _awaiting = false;
    // A refusal leaves the stack and the pop-up as they were.
    if (good) afterSellConect();
    return good;
}

void ItemSellDetailScene::confirmAnswerYes(int id) {
    switch (id) {
    case CONFIRM_ZOD_OVER:
    case CONFIRM_CAUTION:
        // A yes to a warning goes on with the next check instead of selling: from the cap question
        // to the caution, from the caution to the final question.
        changeNextState();
        return;
    case CONFIRM_SELL:
        // Both are reset before the send, so the next updateEvent does not put the final question
        // again while the reply is awaited.
        _asking = false;
        _checkState = 0;
        beforeSellConect();
        return;
    default:
        return;
    }
}

// A no to any of the questions ends the whole check run. The pop-up stays open with its count, and
// the next press of the sell button starts again from the first check.
void ItemSellDetailScene::confirmAnswerNo(int) {
    _asking = false;
    _checkState = 0;
    if (_onCancel) _onCancel();
}

// Brings the slider, the edit box and the gain up to date first, then takes at most one step of
// the closing sequence: sold, notice, done, pop.
void ItemSellDetailScene::updateEvent() {
    if (_slider) {
        _slider->update();
        // Skipped while the player types, as the slider's old value would overwrite the digits
        // being entered.
        if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    }
    updateNowSell();
    // Holds the steps below until a dialog or notice has finished its change, and stops them for
    // good once the pop-up is closing.
    if (_closing || isChangePending()) return;
    if (_done) {
        // Must be set before popScene: onSceneInvisible cleans up the layers only when it finds
        // this flag.
        _closing = true;
        // The opener refreshes itself before the pop-up goes away.
        if (_afterSale) _afterSale();
        popScene();
        return;
    }
    if (_sold) {
        _sold = false;
        // Stored before getText fetches the result message.
        ParamList::shared()->setValue("sell", _sellValue);
        changeNoticeScene(NOTICE_RESULT, getText("ITEM_SELL_RESULT"), true, "");
        // The notice is now requested; the pop follows in a later call, when no change is pending
        // any more.
        _done = true;
        return;
    }
    if (_checkState != 0) sellCheck();
}

// ---------------------------------------------------------------- touches and visibility

bool ItemSellDetailScene::onTouchBegan(Touch* touch, Event* event) {
    // The base class sees the touch first and its answer is returned. The slider gets the touch
    // whatever that answer is.
    const bool began = GameScene::onTouchBegan(touch, event);
    if (_slider) _slider->touchBegan(touch);
    return began;
}

void ItemSellDetailScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider) _slider->touchMoved(touch);
}

bool ItemSellDetailScene::onTouchLong(Touch* touch, Event* event) {
    const bool handled = GameScene::onTouchLong(touch, event);
    if (_slider) _slider->touchLong(touch);
    return handled;
}

void ItemSellDetailScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_slider) _slider->touchEnded(touch);
}

void ItemSellDetailScene::onTouchAndroidBackKey() {
    // The sale's reply decides what the pop-up does next.
    if (_awaiting || isConnect()) return;
    touchBackPressed();
}

// Reports the press as handled even when it is ignored. After a sale the notice and the pop follow
// by themselves, and leaving early would skip _afterSale.
bool ItemSellDetailScene::touchBackPressed() {
    if (_awaiting || isConnect() || _closing || _sold || _done) return true;
    _closing = true;
    playCancelSe();
    popScene();
    return true;
}

void ItemSellDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Repeated whenever the scene becomes visible, so the header does not stay on after another
    // scene has covered the pop-up.
    setLayerActive(HEADER_LAYER, false);
}

// Undoes initialize. The edit box is cleaned while the slider's layers still stand; then the mask
// and the four layers go, and the layers below are switched on again.
void ItemSellDetailScene::close() {
    if (_slider)
        if (CEditBox* box = _slider->getEditBox()) box->clean();
    removeMask(MASK_NAME);
    clearLayer(_baseLayer, _baseLayer + 3);
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _baseLayer, true);
    setLayerActive(HEADER_LAYER, true);
}

void ItemSellDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // A confirmation or notice pushed over the pop-up leaves it drawn.
    if (_closing) close();
}
