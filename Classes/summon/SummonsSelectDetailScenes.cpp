/*
 * Lets the player summon chosen units for diamonds or tickets, through two dialogs and two request
 * scenes. SummonsSelectDetailScene confirms a list at one of each unit;
 * SummonsSelectDetailSliderScene offers a single unit with a count and a choice of payment. Each
 * hands its purchase to an action scene by setParams before changing to it, and the action scene
 * sends it in initConnect. Success leads to the summon animation, a refusal to the summon top once
 * its notice is closed. In both dialogs _closing marks that the dialog is being left and tells
 * onSceneInvisible to restore the layers beneath.
 */
#include "summon/SummonsSelectDetailScenes.h"

#include <climits>

#include "constants/ColorPalette.h"
#include "lib/cri/FileManager.h"
#include "master/DefineMst.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "summon/SummonUnitViews.h"
#include "summon/SummonsSelectAnimeScene.h"
#include "summon/SummonsSelectListBaseScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {
constexpr const char* kNumFont = "font/common_num32_font.fnt";
constexpr const char* kNumTexture = "font/common_num32_font.png";

// A row of caption, small diamond and number, centred in the control.
float drawCentredDiaRow(int layer, const Rect& at, const std::string& caption, int value, BitmapLabelEx** number) {
    const float cy = at.origin.y + at.size.height / 2;
    const float cx = at.origin.x + at.size.width / 2;
    const std::string text = std::to_string(value);
    // The number's width is estimated, not measured: each character counts 13 * 1.3 = 16.9, so
    // "1200" takes 67.6.
    const float numberWidth = static_cast<float>(text.size()) * 13.0f * 1.3f;
    GameSprite* label = GameSprite::createWithSpriteFrameName(caption);
    const float labelWidth = label ? label->getContentSize().width : 0;
    // Caption, gap 8, icon 24, gap 4 and number. A caption 120 wide with "1200" gives 120 + 8 + 24
    // + 4 + 67.6 = 223.6, so the row starts 111.8 left of the centre. A missing caption counts as
    // 0 wide.
    const float total = labelWidth + 8 + 24 + 4 + numberWidth;
    float x = cx - total / 2;
    if (label) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPositionUI(x, cy);
        LayerManager::getInstance()->addChild(layer, 0, label);
    }
    x += labelWidth + 8;
    if (GameSprite* icon = GameSprite::createWithSpriteFrameName("diamond_icon_small.png")) {
        icon->setAnchorPoint(Vec2(0, 0.5f));
        icon->setPositionUI(x, cy);
        LayerManager::getInstance()->addChild(layer, 0, icon);
    }
    // The icon's 24 and the gap of 4 from the total above; the space is kept even when the icon
    // could not be created.
    x += 28;
    BitmapLabelEx* n = BitmapLabelEx::createV3(layer, 0, x, cy - 10, text, 0.6f, kNumFont, kNumTexture, Vec2(0, 1), true);
    if (number) *number = n;
    // The x of the number's middle, by the estimated width, where the slider dialog centres its
    // strike line.
    return x + numberWidth / 2;
}

constexpr int SUMMON_TOP_SCENE_ID = 4000;

// The sign is not counted and 0 has one digit: 2400 and -2400 both give 4.
int digitsOf(int v) { return static_cast<int>(std::to_string(v < 0 ? -v : v).size()); }

int heldProduct(long long a, long long b) {
    // Multiplied in 64 bits and then held to the range of int: 99 * 30000000 = 2970000000 becomes
    // INT_MAX instead of wrapping to a negative amount.
    const long long p = a * b;
    return p > INT_MAX ? INT_MAX : (p < INT_MIN ? INT_MIN : static_cast<int>(p));
}
}  // namespace

// ---------------------------------------------------------------- confirmation

SummonsSelectDetailScene::SummonsSelectDetailScene() : GameScene(TOP_LAYER) {
    setName("SummonsSelectDetailScene");
    setMySceneID(SCENE_ID);
}

void SummonsSelectDetailScene::setParams(int layer, const RefVector<ShopUnitInfo>& units, int shopItemId) {
    // Must be set before initialize, which places everything relative to this layer and draws one
    // row for each unit.
    _layer = layer;
    _units = units;
    _shopItemId = shopItemId;
}

// Computed from the unit list on each call; the dialog shows this amount and touchBuy passes it on
// as the total.
int SummonsSelectDetailScene::getNeedDia() { return SummonsUnitUtils::getNeedSummonDia(_units); }

SummonUnitView* SummonsSelectDetailScene::createSummonUnitView(int layer, float x, float y, ShopUnitInfo* unit,
                                                               int dispParam) {
    return SummonUnitView::create(layer, x, y, unit, dispParam, SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG);
}

std::string SummonsSelectDetailScene::getTitleName() { return getText("SUMMONS_SELECT_TOP_TITLE"); }

Rect SummonsSelectDetailScene::controlRect(const std::string& name, const Rect& fallback) const {
    const LayoutCache* c = getCacheLayout(name);
    // A control missing from the loaded layouts falls back to the rectangle given by the caller,
    // so the dialog can still be placed.
    return c ? c->rect : fallback;
}

void SummonsSelectDetailScene::initialize() {
    // The dialog owns five layers from _layer: the window on the first, the rows on +1, texts and
    // buttons on +3 and the scroll bar's layer on +4. A base of 80 would clear 80 to 84.
    for (int l = _layer; l < _layer + 5; ++l) clearLayer(l);
    setMask(_layer, 180);
    loadLayout("layout/summon/SummonsSelectDetail.csv");
    loadLayout("layout/unit/UnitThum.csv");
    loadLayout("layout/summon/SummonsSelectDetailUnitBase.csv");
    const Rect window = controlRect("window_area", Rect(20, 230, 600, 740));
    GraphicUtils::drawSystemWindow(_layer, window.origin.x, window.origin.y, window.size.width, window.size.height,
                                   false);
    const Rect title = controlRect("summon_text_area", Rect(20, 250, 600, 40));
    setStringLabel(_layer + 3, getTitleName(), title.origin.x + title.size.width / 2,
                   title.origin.y + title.size.height / 2, COLOR_WHITE, 1, 28, 0);
    const Rect confirm = controlRect("confirm_text", Rect(40, 310, 560, 50));
    setStringLabel(_layer + 3, getText("SUMMONS_SELECT_LISTUP"), confirm.origin.x, confirm.origin.y + 4, COLOR_WHITE,
                   0, 20, 0);
    _shownNeed = getNeedDia();
    drawCentredDiaRow(_layer + 3, controlRect("need_dia", Rect(20, 820, 600, 30)), "txt_necessary_diamond.png",
                      _shownNeed, nullptr);
    drawCentredDiaRow(_layer + 3, controlRect("have_dia", Rect(20, 852, 600, 30)), "txt_possession_diamond.png",
                      UserDiamondInfoList::shared()->getDiaCnt(), nullptr);
    const Rect cancel = controlRect("cancel_btn", Rect(60, 890, 240, 70));
    SpriteButton::createLargeBtnWithSpriteFrameName(_layer + 3, cancel.origin.x, cancel.origin.y,
                                                    "btn_middle_label_quit.png", "btn_middle_label_quit.png",
                                                    [this] { touchCancel(); }, 0);
    const Rect buy = controlRect("buy_btn", Rect(340, 890, 240, 70));
    _buy = SpriteButton::createLargeBtnWithSpriteFrameName(_layer + 3, buy.origin.x, buy.origin.y,
                                                           "btn_middle_label_summon.png", "btn_middle_label_summon.png",
                                                           [this] { touchBuy(); }, 0);
    float y = ROW_TOP;
    const int disp = SummonsUnitUtils::getThumDispParam();
    for (ShopUnitInfo* unit : _units) {
        if (SummonUnitView* row = createSummonUnitView(_layer + 1, ROW_X, y, unit, disp)) {
            addChild(row);
            _rowViews.pushBack(row);
        }
        // Advances even when no view was created, so the following rows keep the places that match
        // their position in the list.
        y += ROW_PITCH;
    }
    // The last argument is the content's height: y now stands below the last row, so the area's
    // top of 380 is taken off and 4 added as a margin. Two rows give ROW_TOP + 2 * ROW_PITCH + 4 -
    // 380.
    LayerScrollCreater::CreateDialogLayerScroll(getLayer(_layer + 1), getLayer(_layer + 4),
                                                Rect(static_cast<float>(getScreenStartX()), 380,
                                                     static_cast<float>(getScreenWidth()), 428),
                                                Rect(607, 381, 10, 424), Rect(20, 380, 598, 424),
                                                static_cast<int>(y + 4 - 380));
    // The rows' thumbnails raise these; the dialog has no use for them.
    addCustomEventListener("VIEW_MSG_UNIT_THUM_TOUCH", [](EventCustom*) {});
    addCustomEventListener(SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG, [](EventCustom*) {});
}

void SummonsSelectDetailScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // The layers from 2 up to the one below the dialog stop reacting while it is open;
    // onSceneInvisible turns them on again.
    setLayerActive(2, _layer - 1, false);
    setSubHeaderMask();
}

void SummonsSelectDetailScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // Going out of sight without closing keeps the mask, the dialog's layers and the inactive
    // state beneath, since the dialog is still in use.
    if (!_closing) return;
    setLayerActive(2, _layer - 1, true);
    removeMask();
    removeSubHeaderMask();
    for (int l = _layer; l < _layer + 5; ++l) clearLayer(l);
}

bool SummonsSelectDetailScene::touchBackPressed() {
    touchCancel();
    return true;
}

void SummonsSelectDetailScene::touchCancel() {
    // Shared with touchBuy: after either has begun to leave, another press of cancel, back or
    // summon does nothing.
    if (_closing) return;
    _closing = true;
    playCancelSe();
    popScene();
}

void SummonsSelectDetailScene::touchBuy() {
    if (_closing) return;
    playSe(CONFIRM_SE, true);
    RefVector<ShopUnitBuyInfo> purchases;
    // One of each listed unit; a unit for which no purchase entry is created is left out of the
    // request.
    for (const ShopUnitInfo* unit : _units)
        if (ShopUnitBuyInfo* p = ShopUnitBuyInfo::create(unit, 1)) purchases.pushBack(p);
    SummonsSelectActionScene* action = SummonsSelectActionScene::create();
    action->setParams(purchases, getNeedDia(), _shopItemId);
    // Set before the change so that onSceneInvisible clears the dialog and frees the layers
    // beneath.
    _closing = true;
    changeScene(action);
}

// ---------------------------------------------------------------- one unit

SummonsSelectDetailSliderScene::SummonsSelectDetailSliderScene() : GameScene(TOP_LAYER) {
    setName("SummonsSelectDetailSliderScene");
    setMySceneID(SCENE_ID);
}

int SummonsSelectDetailSliderScene::ticketItemIdOfRarity(int rarity) {
    const DefineMstList* define = DefineMstList::shared();
    // Only rarities 3 to 5 have a ticket item, its id taken from the define master; others give 0.
    switch (rarity) {
        case 3: return define->getItemIDTicket3Key();
        case 4: return define->getItemIDTicket4Key();
        case 5: return define->getItemIDTicket5Key();
        default: return 0;
    }
}

void SummonsSelectDetailSliderScene::setParams(ShopUnitInfo* unit, int shopItemId) {
    _unit = unit;
    _shopItemId = shopItemId;
}

Rect SummonsSelectDetailSliderScene::controlRect(const std::string& name, const Rect& fallback) const {
    const LayoutCache* c = getCacheLayout(name);
    Rect r = c ? c->rect : fallback;
    // Every control of this dialog, from the layout or a fallback, sits 16 higher: a fallback y of
    // 256 becomes 240.
    r.origin.y -= 16;
    return r;
}

void SummonsSelectDetailSliderScene::initialize() {
    GameUtils::groupBindCpk("unit");
    const int unitId = _unit ? _unit->getUnitID() : 0;
    _mst = UnitMstList::shared()->getObject(unitId);
    for (int rarity : {3, 4, 5}) _ticketMap[rarity] = ticketItemIdOfRarity(rarity);
    const int rarity = _mst ? _mst->getRare() : 0;
    // A unit without a master record has rarity 0, which is not in the map, so it is offered for
    // diamonds only.
    const auto kind = _ticketMap.find(rarity);
    _haveTickets = 0;
    // Tickets count only when their item has a master record; otherwise the count stays 0 and the
    // whole ticket part is left out.
    if (kind != _ticketMap.end() && ItemMstList::shared()->getObject(kind->second))
        _haveTickets = ItemUtils::getItemHaveCount(TICKET_ITEM_KIND, kind->second);
    clearLayer(WINDOW_LAYER, SPARE_LAYER);
    setMask(WINDOW_LAYER, 180);
    setSubHeaderMask();
    _price = _unit ? _unit->getDiaNum() : 0;
    // Zero means no discount, and then neither the regular price nor its strike line is created or
    // updated.
    _regularPrice = _unit && _unit->isDiscount() ? _unit->getRegularDiaNum() : 0;
    loadLayout("layout/summon/SummonsSelectDetailSlider.csv");
    loadLayout("layout/unit/UnitThum.csv");
    loadSpriteFrame("summon.plist", "summon.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");

    _windowRect = controlRect("recipe_detail_window", Rect(20, 256, 600, 640));
    // Without tickets the window loses the 120 for their row and button. From a height of 640 it
    // ends at 640 - 120 + 24 = 544, with tickets at 664.
    if (_haveTickets <= 0) _windowRect.size.height -= 120;
    _windowRect.size.height += 24;
    GraphicUtils::drawSystemWindow(WINDOW_LAYER, _windowRect.origin.x, _windowRect.origin.y, _windowRect.size.width,
                                   _windowRect.size.height, false);
    const Rect title = controlRect("text_title", Rect(20, 276, 600, 40));
    setStringLabel(ROW_LAYER, getText("SUMMONS_GACHA_TOP_TITLE"), title.origin.x + title.size.width / 2,
                   title.origin.y + title.size.height / 2, COLOR_WHITE, 1, 28, 0);
    const Rect cancel = controlRect("cancel_btn", Rect(60, 800, 240, 70));
    // The added 24 matches the height added to the window, so the buttons keep their distance from
    // its lower edge.
    SpriteButton::createLargeBtnWithSpriteFrameName(BUTTON_LAYER, cancel.origin.x, cancel.origin.y + 24,
                                                    "btn_middle_label_quit.png", "btn_middle_label_quit.png",
                                                    [this] { touchCancel(); }, 0);
    const Rect create = controlRect("create_btn", Rect(340, 800, 240, 70));
    _summon = SpriteButton::createLargeBtnWithSpriteFrameName(BUTTON_LAYER, create.origin.x, create.origin.y + 24,
                                                              "btn_middle_label_summon.png",
                                                              "btn_middle_label_summon.png", [this] { touchSummon(); }, 0);
    // With no ticket held _ticket stays as it was, and updateButtons tests it before use.
    if (_haveTickets > 0) {
        const Rect ticket = controlRect("ticket_btn", Rect(200, 900, 240, 70));
        _ticket = SpriteButton::createLargeBtnWithSpriteFrameName(
            BUTTON_LAYER, ticket.origin.x, ticket.origin.y + 24, "btn_middle_label_ticketsummon.png",
            "btn_middle_label_ticketsummon.png", [this] { touchTicket(); }, 0);
    }

    const Rect slider = controlRect("slider", Rect(75, 560, 487, 60));
    // The slider limits the count to 1 to 99; its number can also be typed into the edit box,
    // which takes 2 digits at most.
    _slider = Slider::create(BUTTON_LAYER, slider.origin.x, slider.origin.y, SLIDER_TAG, 1, 99);
    if (_slider) {
        _slider->setValueUnitCount(1);
        _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
        _slider->setNumberVisible("体");
        _slider->setEditBox(BUTTON_LAYER, 0, 0, 2);
        _slider->setNowValue(1);
    }

    _row = SummonUnitView::create(ROW_LAYER, 40, 366, _unit.get(), SummonsUnitUtils::getThumDispParam(),
                                  "VIEW_MSG_UNIT_THUM_TOUCH_LONG2");
    if (_row) addChild(_row.get());
    const Rect num = controlRect("image_summon_num", Rect(60, 500, 200, 30));
    if (GameSprite* s = GameSprite::createWithSpriteFrameName("c_label_orange24_summonnumber.png")) {
        s->setAnchorPoint(Vec2(0, 1));
        s->setPositionUI(num.origin.x, num.origin.y);
        getLayer(ROW_LAYER)->addChild(s);
    }
    // The label is kept because updateButtons rewrites it for each count; the diamonds held,
    // below, are drawn once and need no pointer.
    drawCentredDiaRow(ROW_LAYER, controlRect("text_need_dia", Rect(20, 660, 600, 30)), "txt_necessary_diamond.png",
                      _price, &_needLabel);
    drawCentredDiaRow(ROW_LAYER, controlRect("text_have_dia", Rect(20, 730, 600, 30)), "txt_possession_diamond.png",
                      UserDiamondInfoList::shared()->getDiaCnt(), nullptr);
    if (_regularPrice > 0) {
        const float mid = drawCentredDiaRow(ROW_LAYER, controlRect("text_origin_dia", Rect(20, 696, 600, 30)),
                                            "txt_necessary_diamond.png", _regularPrice, &_regularLabel);
        _strike = GameSprite::createWithSpriteFrameName("summon_redline.png");
        if (_strike) {
            // Anchored at its middle, so the scaling in updateButtons widens the line equally to
            // both sides of the number.
            _strike->setAnchorPoint(Vec2(0.5f, 0.5f));
            const Rect at = controlRect("text_origin_dia", Rect(20, 696, 600, 30));
            _strike->setPositionUI(mid, at.origin.y + at.size.height / 2);
            getLayer(ROW_LAYER)->addChild(_strike);
        }
    }
    if (_haveTickets > 0) {
        const Rect have = controlRect("text_have_ticket", Rect(60, 780, 520, 30));
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("c_label_orange20_possessionticket.png")) {
            s->setAnchorPoint(Vec2(0, 1));
            s->setPositionUI(have.origin.x, have.origin.y + 8);
            getLayer(TICKET_LAYER)->addChild(s);
        }
        setStringLabel(TICKET_LAYER, std::to_string(_haveTickets), have.origin.x + 260, have.origin.y + 8, COLOR_WHITE,
                       0, 20, 0);
    }
    // Runs after the slider, labels and buttons exist, so the first display already has the right
    // amounts and enabled states.
    updateButtons();
    addCustomEventListener("VIEW_MSG_UNIT_THUM_TOUCH", [](EventCustom*) {});
    addCustomEventListener("VIEW_MSG_UNIT_THUM_TOUCH_LONG2", [](EventCustom*) {});
}

void SummonsSelectDetailSliderScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setLayerActive(2, 70, false);
    setLayerActive(71, false);
}

void SummonsSelectDetailSliderScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    // The confirm dialog can cover this scene without closing it, and its layers and masks must
    // then remain; only a real exit undoes them.
    if (!_closing) return;
    setLayerActive(2, 70, true);
    setLayerActive(71, true);
    removeMask();
    removeSubHeaderMask();
    clearLayer(WINDOW_LAYER, SPARE_LAYER);
}

int SummonsSelectDetailSliderScene::getCount() const {
    // Without a slider the dialog still works as a purchase of one unit.
    return _slider ? static_cast<int>(_slider->getNowValue()) : 1;
}

void SummonsSelectDetailSliderScene::setCount(int count) {
    if (_slider) _slider->setNowValue(static_cast<float>(count));
    updateButtons();
}

bool SummonsSelectDetailSliderScene::isSummonEnabled() const {
    // Compares the full 64-bit cost, not the held amount on the label. At a price of 500 and a
    // count of 3, 1500 diamonds are enough and 1499 are not.
    return static_cast<long long>(UserDiamondInfoList::shared()->getDiaCnt()) >=
           static_cast<long long>(_price) * getCount();
}

// Each unit costs one ticket: with 3 held a count of 3 is allowed and 4 is not.
bool SummonsSelectDetailSliderScene::isTicketEnabled() const { return _haveTickets > 0 && _haveTickets >= getCount(); }

void SummonsSelectDetailSliderScene::updateButtons() {
    const int count = getCount();
    // The label starts with the price of one unit and is rewritten here: 500 at a count of 3 shows
    // 1500.
    _needShown = heldProduct(count, _price);
    if (_needLabel) _needLabel->updateStringV3(std::to_string(_needShown));
    if (_regularPrice > 0) {
        _regularShown = heldProduct(count, _regularPrice);
        if (_regularLabel) _regularLabel->updateStringV3(std::to_string(_regularShown));
        // The line follows the number's digits: a regular price of 800 at a count of 3 is 2400, so
        // the width for 4 digits is used.
        _strikeWidth = strikeWidth(digitsOf(_regularShown));
        if (_strike) {
            const float w = _strike->getContentSize().width;
            // Scale is the wanted width over the sprite's own, so 60 on a sprite 120 wide gives
            // 0.5; a sprite of zero width keeps scale 1 to avoid dividing by zero.
            _strike->setScaleX(w > 0 ? _strikeWidth / w : 1.0f);
        }
    }
    if (_ticket) _ticket->setIsEnable(isTicketEnabled());
    if (_summon) _summon->setIsEnable(isSummonEnabled());
}

void SummonsSelectDetailSliderScene::updateEvent() {
    if (_slider) {
        _slider->update();
        // The box follows the slider only while nobody is typing in it; writing the value back
        // then would overwrite the unfinished input.
        if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    }
    // Refreshed on each update, so a count changed by dragging, by the plus and minus buttons or
    // by typing reaches the amounts and buttons without an event of its own.
    updateButtons();
}

bool SummonsSelectDetailSliderScene::touchBackPressed() {
    touchCancel();
    return true;
}

void SummonsSelectDetailSliderScene::touchCancel() {
    if (_closing) return;
    _closing = true;
    playCancelSe();
    popScene();
}

void SummonsSelectDetailSliderScene::touchSummon() {
    // The condition is tested again at the press, so the button's enabled state from the last
    // update is not relied on alone.
    if (_closing || !isSummonEnabled()) return;
    playOkSe();
    // Both payments open the confirm dialog with the same id 0, so this mode is what tells
    // confirmAnswerYes which one was chosen.
    _mode = MODE_DIAMOND;
    changeConfirmScene(0, getText("SUMMONS_CONF"));
}

void SummonsSelectDetailSliderScene::touchTicket() {
    if (_closing || !isTicketEnabled()) return;
    playOkSe();
    _mode = MODE_TICKET;
    changeConfirmScene(0, getText("SUMMONS_CONF"));
}

void SummonsSelectDetailSliderScene::confirmAnswerYes(int) {
    playSe(CONFIRM_SE, true);
    playOkSe();
    // The count is read when Yes arrives, not when the button was pressed, and one value serves
    // the whole purchase.
    const int count = getCount();
    if (_mode == MODE_DIAMOND) {
        RefVector<ShopUnitBuyInfo> purchases;
        if (ShopUnitBuyInfo* p = ShopUnitBuyInfo::create(_unit.get(), count)) purchases.pushBack(p);
        SummonsSelectActionScene* action = SummonsSelectActionScene::create();
        // The total is the price times the count, held to int like the label: 500 and 3 send 1500.
        action->setParams(purchases, heldProduct(_price, count), _shopItemId);
        _closing = true;
        changeScene(action);
    } else if (_mode == MODE_TICKET) {
        const int rarity = _mst ? _mst->getRare() : 0;
        // Looks the ticket item up by rarity as initialize did; without an entry the request would
        // carry item id 0.
        const auto kind = _ticketMap.find(rarity);
        SummonsSelectTicketActionScene* action = SummonsSelectTicketActionScene::create();
        action->setParams(_unit ? _unit->getUnitID() : 0, kind != _ticketMap.end() ? kind->second : 0, count);
        _closing = true;
        changeScene(action);
    }
}

// ---------------------------------------------------------------- the requests

SummonsSelectActionScene::SummonsSelectActionScene() : GameScene(TOP_LAYER) { setName("SummonsSelectActionScene"); }

void SummonsSelectActionScene::setParams(const RefVector<ShopUnitBuyInfo>& purchases, int totalDiamonds,
                                         int shopItemId) {
    _purchases = purchases;
    _total = totalDiamonds;
    _shopItemId = shopItemId;
}

void SummonsSelectActionScene::initConnect() {
    ShopUseInfo* use = ShopUseInfo::shared();
    // The shared record is reset first, so that targets of an earlier purchase are not sent again,
    // and it must be complete before ShopUseRequest is made.
    use->init();
    use->setUseType(1);
    use->setAmount(_total);
    use->setSubAmount(0);
    use->setShopItemID(_shopItemId);
    // Adds one target per purchase with its unit id and number; the diamonds are sent once, as the
    // total above.
    for (const ShopUnitBuyInfo* p : _purchases) use->setTargetInfo(10, p->getUnitID(), 3, p->getBuyNum());
    setUseConnectScene(true);
    accessPhp(new ShopUseRequest());
}

bool SummonsSelectActionScene::checkConnectResult() {
    // A server message (a refused amount among them) is shown by the
    // framework; the circle does not play, now or after the notice.
    if (checkResponseMessage()) _refused = true;
    return !_refused;
}

void SummonsSelectActionScene::initialize() {
    _animeStarted = true;
    // The connection is all this scene does; having passed checkConnectResult it gives way to the
    // animation at once.
    changeScene(new SummonsSelectAnimeScene());
}

void SummonsSelectActionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    clearWorkLayer();
    clearSubHeaderLayer();
}

SummonsSelectTicketActionScene::SummonsSelectTicketActionScene() : GameScene(TOP_LAYER) {
    setName("SummonsSelectTicketActionScene");
}

void SummonsSelectTicketActionScene::setParams(int unitId, int ticketItemId, int count) {
    _unitId = unitId;
    _ticketItemId = ticketItemId;
    _count = count;
}

void SummonsSelectTicketActionScene::initConnect() {
    setUseConnectScene(true);
    // The ticket exchange takes its values through the constructor, in the order unit, count,
    // ticket item, and does not use ShopUseInfo.
    accessPhp(new ExchangeUnitTicketUseRequest(_unitId, _count, _ticketItemId));
}

bool SummonsSelectTicketActionScene::checkConnectResult() {
    // Kept once set: a later check without a message still returns false, and noticeOK needs it to
    // know that the request was refused.
    if (checkResponseMessage()) _refused = true;
    return !_refused;
}

void SummonsSelectTicketActionScene::initialize() {
    _animeStarted = true;
    changeScene(new SummonsSelectAnimeScene());
}

void SummonsSelectActionScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // A notice closed without a refusal changes nothing here; after a refusal the first one leaves
    // for the summon top, and _left stops a second change.
    if (!_refused || _left) return;
    _left = true;
    changeScene(SUMMON_TOP_SCENE_ID);
}

void SummonsSelectTicketActionScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    // Same rule as in the diamond request: leave only after a refusal, and only once.
    if (!_refused || _left) return;
    _left = true;
    changeScene(SUMMON_TOP_SCENE_ID);
}

void SummonsSelectTicketActionScene::onSceneVisible() {
    GameScene::onSceneVisible();
    clearWorkLayer();
    clearSubHeaderLayer();
}
