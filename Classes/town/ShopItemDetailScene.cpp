/*
 * Runs the purchase pop-up for one shop item, paid in diamonds or Zod, and the result pop-up that
 * follows it. detailSetUp draws the window and sets the slider's bounds; buy checks limits and
 * balance and asks for confirmation. The answer only sets _confirmed, and the request is sent when
 * onSceneVisible runs next. checkConnectResult then pushes the result scene, and once that is
 * closed the callback stored for the current step closes this pop-up too. _step, _awaiting and
 * _closing guard this order, and the layers changed underneath are restored only on the final
 * close.
 */
#include "town/ShopItemDetailScene.h"

#include <algorithm>

#include "base/Log.h"
#include "master/CounterMst.h"
#include "common/ParamList.h"
#include "player/ShopInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "scene/PossessionLimitUtils.h"
#include "town/ShopItemListScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ShopItemDetail";
constexpr const char* kCountFont = "font/common_num20_font.fnt";
constexpr const char* kCountTexture = "font/common_num20_font.png";

// A control absent from the layout gives an empty rectangle, so its widget lands at the origin
// with no size instead of reading through null.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

// Sizes the slider's entry field: 99 needs 2 digits and 100 needs 3.
int digitsOf(int n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace

ShopItemDetailScene::ShopItemDetailScene(const tExchangeShopItemMst& item, int shopType)
    : GameScene(TOP_LAYER), _item(item), _shopType(shopType) {
    setName("ShopItemDetailScene");
    // Any shop type other than DIA_SHOP_TYPE is treated as the Zod shop, here and in purchaseMax.
    setMySceneID(shopType == DIA_SHOP_TYPE ? DIA_SCENE_ID : ZOD_SCENE_ID);
}

ShopItemDetailScene::~ShopItemDetailScene() = default;

// Takes the smallest of the fixed ceiling, what the counter leaves and, in the Zod shop, what the
// balance pays for. At a price of 300 with 1000 Zod the balance allows 3; a cap of 5 with 3
// already bought leaves 2, so the result is 2. The diamond balance plays no part here and is
// tested in buy.
int ShopItemDetailScene::purchaseMax(const tExchangeShopItemMst& item, int shopType, long long zod) {
    const long long price = item.getExtraInt1();
    // Nothing is sold for nothing: the Zod bound would divide by it.
    if (price <= 0) return 0;
    long long rest = NO_COUNTER_MAX;
    const int counterId = item.getCounterID();
    // The cap applies only if the user has a record for this counter, the master row exists and
    // its maximum is at least 1.
    if (counterId != 0 && UserCounterInfoList::shared()->getObject(counterId)) {
        const CounterMst* row = CounterMstList::shared()->getObject(counterId);
        // What is left below the cap, not what was bought so far.
        if (row && row->getMaxCount() >= 1)
            rest = static_cast<long long>(row->getMaxCount()) - UserCounterInfoList::shared()->getCnt(counterId);
    }
    // A negative balance is read as 0 before the division.
    if (shopType != DIA_SHOP_TYPE) rest = std::min(rest, std::max(0LL, zod) / price);
    // A count already past its cap, such as 7 of 5, gives 0 instead of -2.
    return static_cast<int>(std::max(0LL, std::min<long long>(rest, NO_COUNTER_MAX)));
}

// Maps an item type to the flag for the matching possession check. The flags are separate bits; 0
// means no check, and buy then skips it.
int ShopItemDetailScene::limitKindsOf(int commonType) {
    switch (commonType) {
    case 10: return 1;
    case 11: return 8;
    case 20: return 2;
    case 21: return 4;
    default: return 0;
    }
}

void ShopItemDetailScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.footerMode = 1;
    params.headerType = 0;
    params.footerType = 0;
}

long long ShopItemDetailScene::balance() const {
    return isDiaShop() ? UserDiamondInfoList::shared()->getDiaCnt() : UserPointInfoList::shared()->getZod();
}

int ShopItemDetailScene::getCount() const { return _slider ? static_cast<int>(_slider->getNowValue()) : 0; }

// onSceneVisible looks up the current step here. STEP_IDLE has no entry, so the first showing runs
// no callback.
void ShopItemDetailScene::buildDict() {
    _steps.clear();
    _steps[STEP_SENT] = connectEnd();
    _steps[STEP_RESULT] = sceneEnd();
}

void ShopItemDetailScene::initialize() {
    for (const char* group : {"unit", "item", "weapon"}) GameUtils::groupBindCpk(group);
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    buildDict();
    // The layout has to be loaded before detailSetUp, which takes its positions from the cached
    // controls.
    loadLayout(LAYOUT);
    detailSetUp();
}

// The order matters towards the end: the price row, _max and the slider must all exist before
// needDiaUpdate writes the first total.
void ShopItemDetailScene::detailSetUp() {
    LayerManager* layers = LayerManager::getInstance();
    setMask(WINDOW_LAYER, 180);
    const Rect window = rectOf(getCacheLayout("recipe_detail_window"));
    GraphicUtils::drawSystemWindow(WINDOW_LAYER, window.origin.x, window.origin.y, window.size.width,
                                   window.size.height, false);
    const Rect cancel = rectOf(getCacheLayout("cancel_btn"));
    SpriteButton::createWithSpriteFrameName(WINDOW_LAYER, cancel.origin.x, cancel.origin.y, "btn_middle1.png",
                                            "btn_middle_label_return.png", "btn_middle2.png",
                                            "btn_middle_label_return.png", 0, cansel());
    const Rect create = rectOf(getCacheLayout("create_btn"));
    _buyButton = SpriteButton::createWithSpriteFrameName(WINDOW_LAYER, create.origin.x, create.origin.y,
                                                         "btn_middle1.png", "btn_middle_label_purchase.png",
                                                         "btn_middle2.png", "btn_middle_label_purchase.png", 0, buy());
    if (getCacheLayout("item_name")) UiUtils::createTextLabel(this, WINDOW_LAYER, "item_name", _item.getName(), Vec2(), 0);
    const Rect number = rectOf(getCacheLayout("image_createnum"));
    if (GameSprite* s = GameSprite::createWithSpriteFrameName("txt_purchasenumber.png"))
        layers->addSprite(WINDOW_LAYER, s, number.origin.x, number.origin.y, 0);
    const tExchangeShopItemMst::tInfo& info = _item.getInfo();
    const Rect thumb = rectOf(getCacheLayout("item_thum"));
    GraphicUtils::drawCommonThumbnail(this, WINDOW_LAYER, 0, thumb.origin.x, thumb.origin.y, thumb.size.width,
                                      thumb.size.height, 0, "detail", info.type, info.id);
    _haveText = ShopItemListScene::countText(
        ItemUtils::getItemHaveCountWithFunctionType(info.type, info.id, UserState::shared()->getFunctionType()));
    if (const LayoutCache* have = getCacheLayout("item_cnt"))
        BitmapLabelEx::createV3(WINDOW_LAYER, 0, have->rect.origin.x + 4, have->rect.origin.y - 2, _haveText, 1.0f,
                                kCountFont, kCountTexture, Vec2(1, 1), true);
    const bool dia = isDiaShop();
    const char* icon = dia ? "diamond_icon_small.png" : "zod_icon_small.png";
    // Builds a caption, currency icon and amount as one node placed at the middle of the control's
    // rectangle.
    auto row = [&](const char* control, const char* caption, const std::string& value) -> CenterPlacementNode* {
        const LayoutCache* at = getCacheLayout(control);
        CenterPlacementNode* node = CenterPlacementNode::create();
        if (!node) return nullptr;
        node->AddSpriteFrame(caption, 5);
        node->AddSpriteFrame(icon, 5);
        node->AddStringList(value, 0, 26);
        const Rect r = rectOf(at);
        node->setPositionUI(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
        node->PositionUpdate();
        layers->addChild(WINDOW_LAYER, node);
        return node;
    };
    // The control names run opposite to their content: text_have_zod carries the price and
    // text_need_zod the balance. Only the price row is kept, because its amount follows the
    // slider; the balance is written once.
    _priceRow = row("text_have_zod", dia ? "txt_necessary_diamond.png" : "c_label_yellow22_necessary_zod.png", "0");
    row("text_need_zod", dia ? "txt_possession_diamond.png" : "c_label_orange22_possession_zod.png",
        std::to_string(balance()));
    buildItemInfo();
    // The Zod balance is passed for both shops, but purchaseMax ignores it for diamonds.
    _max = purchaseMax(_item, _shopType, UserPointInfoList::shared()->getZod());
    const Rect slider = rectOf(getCacheLayout("slider"));
    // The upper bound is raised to 1 so that the range stays valid when nothing can be bought.
    // _max itself stays 0, and the checks below and in buy depend on that.
    _slider = Slider::create(SLIDER_LAYER, slider.origin.x, slider.origin.y, SLIDER_TAG, 1,
                             static_cast<float>(std::max(1, _max)));
    if (_slider) {
        _slider->setValueUnitCount(1);
        _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
        _slider->setNumberVisible("", Vec2(10, 0), Vec2(-30, 0));
        _slider->setEditBox(WINDOW_LAYER, 0, 0, digitsOf(std::max(1, _max)));
        _slider->setNowValue(1);
    }
    if (_max < 1) {
        // Sold out, free of charge or not affordable: nothing to choose.
        if (_slider) _slider->Off();
        if (_buyButton) _buyButton->setIsEnable(false);
    }
    needDiaUpdate();
    ENGINE_LOGI(kTag, "good %d: at most %d, held %s", _item.getShopItemID(), _max, _haveText.c_str());
}

void ShopItemDetailScene::buildItemInfo() {
    const tExchangeShopItemMst::tInfo& info = _item.getInfo();
    std::string text;
    // Types 20 to 23 and 50 get an explanation; for other types the label is created with an empty
    // text.
    if ((info.type >= 20 && info.type <= 23) || info.type == 50) text = ItemUtils::getItemExpainShort(info.type, info.id);
    if (!getCacheLayout("item_desc")) return;
    UserFontSetting::CSetting font(EXPLAIN_FONT);
    UiUtils::createIndentTextLabel(this, WINDOW_LAYER, "item_desc", text, Vec2(), 0);
}

void ShopItemDetailScene::needDiaUpdate() {
    // With _max at 0 the slider still stands at 1, so the count is forced to 0 and the price reads
    // 0. Otherwise a price of 300 and a count of 4 show 1200, computed in 64 bits.
    const long long total = static_cast<long long>(_item.getExtraInt1()) * std::max(0, _max < 1 ? 0 : getCount());
    _priceText = std::to_string(total);
    if (!_priceRow) return;
    _priceRow->SetString(PRICE_TAG, _priceText);
    _priceRow->PositionUpdate();
}

void ShopItemDetailScene::updateEvent() {
    if (_slider) {
        _slider->update();
        // Leaves the field alone during typing, so that the slider does not replace unfinished
        // input.
        if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    }
    needDiaUpdate();
}

std::function<void()> ShopItemDetailScene::buy() {
    return [this] {
        // Only an idle pop-up can buy. Once a request is sent _step has moved on, so a further
        // press does nothing.
        if (_step != STEP_IDLE || _closing || _max < 1) return;
        playOkSe();
        const int kinds = limitKindsOf(_item.getInfo().type);
        // A nonzero result ends the attempt before a count is stored or a question asked. The
        // scene id passed along is the item list of the shop in use.
        if (kinds != 0 && PossessionLimitUtils::checkLimitAndDisplayMessage(
                              this, kinds, isDiaShop() ? DIA_LIST_SCENE_ID : ZOD_LIST_SCENE_ID) != 0)
            return;
        // Fixes the count at this moment; the question, the request and the result scene all use
        // _bought, whatever the slider shows later.
        _bought = getCount();
        const long long total = static_cast<long long>(_bought) * _item.getExtraInt1();
        // A balance equal to the total is enough.
        if (balance() < total) {
            // Said, not passed over in silence.
            if (isDiaShop()) changeNoticeScene(getText("DURIVIZ_SHOP_SHORTAGE_DIA_TEXT"));
            return;
        }
        ParamList* params = ParamList::shared();
        // The values must be in ParamList before getText builds the question from them.
        params->setValue("cost", std::to_string(total));
        params->setValue("item", _item.getName());
        params->setValue("num", _bought);
        if (!isDiaShop()) params->setValue("zod", std::to_string(total));
        // The question names the goods, the count and the price: the window
        // rests unseen under its mask until the answer.
        setLayerVisible(WINDOW_LAYER, SLIDER_LAYER, false);
        changeConfirmScene(CONFIRM_BUY, getText(isDiaShop() ? "DURIVIZ_SHOP_BUY_DIA_CONFIRM_TEXT"
                                                           : "DURIVIZ_SHOP_BUY_ZOD_CONFIRM_TEXT"));
    };
}

std::function<void()> ShopItemDetailScene::cansel() {
    // _closing is set before the scene is popped, since onSceneInvisible restores the layers below
    // only when it finds the flag set.
    return [this] {
        if (_closing) return;
        _closing = true;
        playCancelSe();
        popScene();
    };
}

std::function<void()> ShopItemDetailScene::connectEnd() {
    // Becoming visible while a request is out needs no action; checkConnectResult moves the step
    // on.
    return [] {};
}

// Closes like cansel but without the cancel sound, because it follows a finished purchase and not
// a key press.
std::function<void()> ShopItemDetailScene::sceneEnd() {
    return [this] {
        if (_closing) return;
        _closing = true;
        popScene();
    };
}

void ShopItemDetailScene::confirmAnswerYes(int id) {
    // The step test drops an answer that arrives after the request was sent.
    if (id != CONFIRM_BUY || _step != STEP_IDLE) return;
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    _confirmed = true;
}

// Runs on first showing and again after the question or the result has closed, so it decides from
// the flags what comes next.
void ShopItemDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(2, 72, false);
    // The window stands over the shop's list: the list rests unseen under it
    // and its mask, so none of its rows shows through or beside the window.
    setLayerVisible(2, 72, false);
    // Brings back the window that buy hid before its question.
    setLayerVisible(WINDOW_LAYER, SLIDER_LAYER, true);
    if (_confirmed) {
        // Cleared before sending, so that the next showing does not send again. The return keeps
        // the step callback from running in the same pass.
        _confirmed = false;
        send();
        return;
    }
    auto step = _steps.find(_step);
    if (step != _steps.end() && step->second) step->second();
}

// The diamond shop describes the purchase in the shared ShopUseInfo as well as in the request,
// while the Zod shop needs only the item and the count on its request.
void ShopItemDetailScene::send() {
    const tExchangeShopItemMst::tInfo& info = _item.getInfo();
    const int itemId = _item.getShopItemID();
    if (isDiaShop()) {
        ShopUseInfo* use = ShopUseInfo::shared();
        // Called before the fields are set, so that this purchase's values are the last ones
        // written.
        use->init();
        use->setUseType(2);
        use->setTargetInfo(_shopType, info.id, 3, _bought);
        use->setAmount(static_cast<int>(static_cast<long long>(_bought) * _item.getExtraInt1()));
        use->setSubAmount(0);
        use->setCommonType(info.type);
        auto* request = new ShopUseRequest();
        request->addExchangeTarget(itemId, _bought);
        accessPhp(request);
    } else {
        auto* request = new ExchangeShopUseRequest();
        request->addTarget(itemId, _bought);
        accessPhp(request);
    }
    _awaiting = true;
    // From here on buy and confirmAnswerYes refuse to start another purchase.
    _step = STEP_SENT;
}

bool ShopItemDetailScene::checkConnectResult() {
    // A server message is the framework's to show; the pop-up stays sent.
    if (checkResponseMessage()) {
        // Ends the wait so that the back key works again; the step is left alone, so buy stays
        // blocked.
        _awaiting = false;
        return false;
    }
    // A result that belongs to no purchase of this pop-up passes through without opening the
    // result scene.
    if (!_awaiting) return true;
    _awaiting = false;
    refreshHeader();
    // Set before the push: when the result closes and this scene is shown again, the step's
    // callback is sceneEnd, which closes the pop-up.
    _step = STEP_RESULT;
    pushScene(new ShopItemResultScene(_item, _bought));
    return true;
}

void ShopItemDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The question and the result also hide this scene, and its window must survive them. Only a
    // real close clears the layers, removes the mask and gives the list beneath its touches and
    // visibility back.
    if (!_closing) return;
    clearLayer(WINDOW_LAYER, SLIDER_LAYER);
    removeMask(WINDOW_LAYER);
    setLayerActive(2, 72, true);
    setLayerVisible(2, 72, true);
}

bool ShopItemDetailScene::touchBackPressed() {
    // The back key is swallowed while an answer is pending, so the pop-up is still there to
    // receive it.
    if (_awaiting) return true;
    // cansel returns the callback, and the second pair of brackets runs it.
    cansel()();
    return true;
}

bool ShopItemDetailScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    // Passed on even if the base class took the touch, so dragging does not depend on its result.
    if (_slider) _slider->touchBegan(touch);
    return taken;
}

void ShopItemDetailScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider) _slider->touchMoved(touch);
}

bool ShopItemDetailScene::onTouchLong(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchLong(touch, event);
    if (_slider) _slider->touchLong(touch);
    return taken;
}

void ShopItemDetailScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_slider) _slider->touchEnded(touch);
}

// ---------------------------------------------------------------- the result

ShopItemResultScene::ShopItemResultScene(const tExchangeShopItemMst& item, int count)
    : GameScene(ShopItemDetailScene::TOP_LAYER), _item(item), _count(count) {
    setName("ShopItemResultScene");
}

void ShopItemResultScene::initialize() {
    // Paired with unlockScroll in onSceneInvisible, which runs it only on the final close.
    lockScroll();
    for (const char* group : {"unit", "item", "weapon"}) GameUtils::groupBindCpk(group);
    loadLayout(LAYOUT);
    setMask("notice_mask", LAYER, 180);
    const Rect window = rectOf(getCacheLayout("recipe_detail_window"));
    GraphicUtils::drawSystemWindow(LAYER, window.origin.x, window.origin.y, window.size.width, window.size.height,
                                   true);
    if (getCacheLayout("desc"))
        UiUtils::createTextLabel(this, LAYER, "desc", getText("DURIVIZ_SHOP_ITEM_RESULT_TITLE"), Vec2(), 1);
    const Rect ok = rectOf(getCacheLayout("create_btn"));
    _okButton = SpriteButton::createWithSpriteFrameName(LAYER, ok.origin.x, ok.origin.y, "btn_middle1.png",
                                                        "btn_middle_label_ok.png", "btn_middle2.png",
                                                        "btn_middle_label_ok.png", 0, [this] { touchOk(); });
    // Name and count have to be set before the message is fetched, as it is built from them.
    ParamList::shared()->setValue("item_name", _item.getName());
    ParamList::shared()->setValue("item_count", _count);
    _message = getText("DURIVIZ_SHOP_ITEM_RESULT_MESSAGE");
    const Rect thumb = rectOf(getCacheLayout("item_thum"));
    const Rect centre = rectOf(getCacheLayout("center_placement"));
    const float cx = centre.origin.x + centre.size.width / 2;
    const float cy = centre.origin.y + centre.size.height / 2;
    // Drawn at the origin first because its width is needed to centre the picture and text as a
    // pair; the last line moves it into place.
    StringLabelList* label =
        GraphicUtils::drawString(LAYER, _message, 0, 0, Color3B(255, 255, 255), 0, 22, 0, false);
    const float w = label ? static_cast<float>(label->getStringWidth()) : 0;
    // With a centre of 320, a picture 80 wide and a text of 200, the pair starts at 180 and the
    // text at 260, ending at 460. Without a label the width is 0 and the picture is centred alone.
    const float left = cx - (thumb.size.width + w) / 2;
    GraphicUtils::drawCommonThumbnail(this, LAYER, 0, left, cy, thumb.size.width, thumb.size.height, 0, "result",
                                      _item.getInfo().type, _item.getInfo().id);
    if (label) label->setBasePosition(left + thumb.size.width, cy + thumb.size.height / 2);
}

void ShopItemResultScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Stops touches on the layers below and on the footer while the result is open. Each call here
    // has its counterpart in onSceneInvisible, so a change to one needs the same change in the
    // other.
    setLayerActive(2, 89, false);
    // The result stands over the purchase window, unseen under its mask.
    setLayerVisible(ShopItemDetailScene::WINDOW_LAYER, ShopItemDetailScene::SLIDER_LAYER, false);
    setLayerActive(71, false);
    setLayerActive(LayerManager::LAYER_FOOTER, false);
}

void ShopItemResultScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Being hidden without _closing keeps the window, the mask and the scroll lock as they are.
    if (!_closing) return;
    clearLayer(LAYER);
    setLayerActive(2, 89, true);
    setLayerVisible(ShopItemDetailScene::WINDOW_LAYER, ShopItemDetailScene::SLIDER_LAYER, true);
    setLayerActive(71, true);
    setLayerActive(LayerManager::LAYER_FOOTER, true);
    unlockScroll();
    removeMask("notice_mask");
}

void ShopItemResultScene::touchOk() {
    if (_closing) return;
    // Set before popScene so that onSceneInvisible undoes the layer changes; it also makes a
    // second press do nothing.
    _closing = true;
    playOkSe();
    popScene();
}
