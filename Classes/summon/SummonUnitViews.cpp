/*
 * Draws the parts of the summon lists: a price with its discount, a unit row, a row with a check
 * box, and the bar that holds the summon button. The views nest, a check row holding a unit row
 * that in turn holds a price, so moves and changes of visibility are passed down from the outside
 * in. Pieces are cached under the view's key, and updateView hides them before createView draws
 * them at the new place. Touches leave the views as events, with the unit id as text where a row
 * is concerned.
 */
#include "summon/SummonUnitViews.h"

#include "base/CreateHelpers.h"
#include "constants/ColorPalette.h"
#include "core/Event.h"
#include "master/UnitDisplayMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/UnitThumView.h"
#include "rules/UnitUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {
const Vec2 kTopLeft(0, 1);
const Vec2 kMiddleTop(0.5f, 1);
const Vec2 kTopRight(1, 1);

std::string valueOf(EventCustom* event) {
    const auto* value = event ? static_cast<const std::string*>(event->getUserData()) : nullptr;
    return value ? *value : std::string();
}

// The strike line over a bitmap number, as wide as the number shows.
void strike(GameSprite* line, float width) {
    if (!line) return;
    const float w = line->getContentSize().width;
    line->setScaleX(w > 0 ? width / w : 1.0f);
}
}  // namespace

// ---------------------------------------------------------------- price

DiaPriceView* DiaPriceView::create(int layer, float x, float y, int price, int regularPrice, int kind) {
    auto* view = new DiaPriceView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_x = x;
    view->_y = y;
    view->_price = price;
    view->_regularPrice = regularPrice;
    view->_kind = kind;
    view->createView();
    return autoreleasedIf(view, true);
}

std::string DiaPriceView::getDiaCaptionImg() const {
    // The set caption wins over the discount one, and it is shown even when the price is not
    // reduced.
    if (_kind == KIND_SET) return "c_label_green17_set_discount.png";
    if (isDiscount()) return "c_label_green17_discount.png";
    return "";
}

void DiaPriceView::updateView(float x, float y) {
    _x = x;
    _y = y;
    setCacheVisible(CACHE_KEY, false);
    createView();
}

void DiaPriceView::createView() {
    const float d = getNumberShift();
    // The numbers, the red line and the arrow are all centred on nx, so getNumberShift moves them
    // together.
    const float nx = _x + 82 + d;
    createCacheSprite(CACHE_KEY, "dia_icon", _layer, _x, _y + 12, "diamond.png", kTopLeft);
    const std::string caption = getDiaCaptionImg();
    if (!caption.empty()) {
        if (GameSprite* c = createCacheSprite(CACHE_KEY, "discount_caption", _layer, _x + 20, _y + 36, caption,
                                              Vec2(0.5f, 0.5f)))
            c->setScale(_kind == KIND_SET ? 0.9f : 1.0f);
    }
    const bool discount = isDiscount();
    // With a discount the first number moves up to make room for the arrow and the reduced price
    // below it: for _y = 100 they sit at 114, 132 and 144, while a lone number sits at 124.
    const float numY = discount ? _y + 14 : _y + 24;
    BitmapLabelEx* num = createCacheBitmapLabelEx(CACHE_KEY, "dia_num", _layer, 0, nx, numY,
                                                  std::to_string(getShownNumber()), NUM_SCALE, NUM_FONT, NUM_TEXTURE,
                                                  kMiddleTop);
    if (isDispRedLine()) {
        GameSprite* line = createCacheSprite(CACHE_KEY, "dia_num_discount", _layer, nx, numY + 8,
                                             "summon_redline.png", Vec2(0.5f, 0.5f));
        // The label's width is multiplied by the scale it is drawn with, so the line matches what
        // is seen. If the label could not be made, the width is 0 and the line shrinks to nothing.
        strike(line, num ? num->getWidth() * NUM_SCALE : 0);
    }
    if (discount) {
        createCacheSprite(CACHE_KEY, "dia_discount_arrow", _layer, nx, _y + 32, "summon_redmarker.png", kMiddleTop);
        createCacheBitmapLabelEx(CACHE_KEY, "discount_dia_num", _layer, 0, nx, _y + 44, std::to_string(_price),
                                 NUM_SCALE, NUM_FONT, NUM_TEXTURE, kMiddleTop);
    }
}

// ---------------------------------------------------------------- unit row

SummonUnitView* SummonUnitView::create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam,
                                       const std::string& longTouchEvent) {
    auto* view = new SummonUnitView();
    return autoreleasedIf(view, view->init(layer, x, y, unit, dispParam, longTouchEvent));
}

SummonSetUnitView* SummonSetUnitView::create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam) {
    auto* view = new SummonSetUnitView();
    return autoreleasedIf(view,
                          view->init(layer, x, y, unit, dispParam, SummonUnitCheckView::VIEW_MSG_UNIT_THUM_TOUCH_LONG));
}

bool SummonUnitView::init(int layer, float x, float y, ShopUnitInfo* unit, int dispParam,
                          const std::string& longTouchEvent) {
    if (!BaseView::init()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    _unit = unit;
    _dispParam = dispParam;
    _longTouchEvent = longTouchEvent;
    createView();
    return true;
}

UnitThumView* SummonUnitView::getThumView() const {
    return dynamic_cast<UnitThumView*>(getChildView("thum_view"));
}

void SummonUnitView::updateView(float x, float y, int dispParam) {
    _x = x;
    _y = y;
    _dispParam = dispParam;
    setCacheVisible(rowKey(), false);
    createView();
    setViewVisible(true);
}

void SummonUnitView::setViewVisible(bool visible) {
    setCacheVisible(rowKey(), visible);
    // The thumbnail and the price are views of their own, so switching the row's cached pieces is
    // not enough and they are told separately.
    if (UnitThumView* thum = getThumView()) thum->setViewVisible(visible);
    if (_price) _price->setViewVisible(visible);
}

void SummonUnitView::createView() {
    const std::string key = rowKey();
    // A row without a unit uses id 0. When no master record is found, no new thumbnail is made and
    // the name is empty, but the rest of the row is still drawn.
    const int unitId = _unit ? _unit->getUnitID() : 0;
    const UnitMst* mst = UnitMstList::shared()->getObject(unitId);
    if (UnitThumView* thum = getThumView()) {
        thum->updateView(_x, _y + 6, _dispParam);
    } else if (mst) {
        if (UnitThumView* made = UnitThumView::create(_layer, _x, _y + 6, mst, _dispParam, _longTouchEvent))
            addChildView("thum_view", made);
    }
    createCacheStringLabel(key, "name", _layer, _x + 106, _y + 16, mst ? mst->getUnitName() : "", COLOR_WHITE, 0,
                           28);
    cacheFillRect(key, "div_line", _layer, _x + 106, _y + 52, 450, 2, COLOR_DARK_GREY);
    const UnitExplainMst* explain = UnitExplainMstList::shared()->getObject(unitId);
    createCacheStringLabelList(key, "explain", _layer, explain ? explain->getShortInfo() : "", _x + 106, _y + 52, 348,
                               38, COLOR_WHITE, 0, 18, 0, true, false);
    if (mst && UnitUtils::isXqbSkillUnit(mst, true))
        createCacheSprite(key, "xqb_icon", _layer, _x + 400, _y + 16, "summon_icon_xqb.png", kTopLeft);
    // The choice between the two labels rests on the dictionary entry, not on the number held; the
    // count is only what gets printed.
    if (UnitUtils::isDictionaryEntry(unitId)) {
        createCacheSprite(key, "have_caption", _layer, _x + 452, _y + 18, "sub_label_possession.png", kTopLeft);
        createCacheBitmapLabelEx(key, "have_num", _layer, 0, _x + 552, _y + 18,
                                 std::to_string(UserUnitInfoList::shared()->getCountWithUnitID(unitId)),
                                 DiaPriceView::NUM_SCALE, DiaPriceView::NUM_FONT, DiaPriceView::NUM_TEXTURE, kTopRight);
    } else {
        createCacheSprite(key, "notget", _layer, _x + 460, _y + 12, "c_label_red20_notgotten.png", kTopLeft);
    }
    createDiaPriceView(_x + 452, _y + 42);
}

void SummonUnitView::createDiaPriceView(float x, float y) {
    // The prices are read from the unit when the price view is made; a redraw after that just
    // moves it.
    if (_price) {
        _price->updateView(x, y);
        return;
    }
    _price = DiaPriceView::create(_layer, x, y, _unit ? _unit->getDiaNum() : 0, _unit ? _unit->getRegularDiaNum() : 0,
                                  priceKind());
    if (_price) addChild(_price.get());
}

// ---------------------------------------------------------------- check row

SummonUnitCheckView* SummonUnitCheckView::create(int layer, float x, float y, ShopUnitInfo* unit, int dispParam) {
    auto* view = new SummonUnitCheckView();
    return autoreleasedIf(view, view->BaseView::init() && view->initView(layer, x, y, unit, dispParam));
}

SummonUnitCheckView* SummonUnitCheckView::createEmpty() {
    // Leaves the row without unit, layer or drawing until initView is called. Settings such as
    // disableCheckBoxTouch can be made in between, as the set's unit list does.
    auto* view = new SummonUnitCheckView();
    return autoreleasedIf(view, view->BaseView::init());
}

SummonSetUnitCheckView* SummonSetUnitCheckView::create(int layer, float x, float y, ShopUnitInfo* unit,
                                                       int dispParam) {
    auto* view = new SummonSetUnitCheckView();
    return autoreleasedIf(view, view->BaseView::init() && view->initView(layer, x, y, unit, dispParam));
}

SummonSetUnitCheckView* SummonSetUnitCheckView::createEmpty() {
    auto* view = new SummonSetUnitCheckView();
    return autoreleasedIf(view, view->BaseView::init());
}

bool SummonUnitCheckView::initView(int layer, float x, float y, ShopUnitInfo* unit, int dispParam) {
    if (!getCache()) return false;
    // initView can run again on the same row, but the listeners must be added once: with two of
    // them a single tap would toggle the tick twice and leave it unchanged.
    if (!_listening) {
        _listening = true;
        addCustomEventListener(VIEW_MSG_SUMMON_CHECK_BOX, [this](EventCustom* e) { onCheckBox(valueOf(e)); });
        addCustomEventListener(VIEW_MSG_UNIT_THUM_TOUCH_LONG, [this](EventCustom* e) { onThumLongTouch(valueOf(e)); });
    }
    _layer = layer;
    _x = x;
    _y = y;
    _unit = unit;
    _dispParam = dispParam;
    createView();
    return true;
}

// Tells whether the tick sprite exists and is attached to a parent, not whether the row is ticked.
bool SummonUnitCheckView::isEnable() { return _tick && _tick->getParent() != nullptr; }

void SummonUnitCheckView::updateView(float x, float y, int dispParam) {
    _x = x;
    _y = y;
    _dispParam = dispParam;
    setCacheVisible(rowKey(), false);
    createView();
    setViewVisible(true);
}

void SummonUnitCheckView::setViewVisible(bool visible) {
    setCacheVisible(rowKey(), visible);
    // The cached pieces switched above include the tick, so it is corrected afterwards: a shown
    // row with _check false must not display it.
    if (_tick) _tick->setVisible(visible && _check);
    if (_info) _info->setViewVisible(visible);
}

void SummonUnitCheckView::createView() {
    const std::string key = rowKey();
    const std::string id = std::to_string(_unit ? _unit->getUnitID() : 0);
    createCacheSystemWindow(key, "window", _layer, _x, _y, 610, VIEW_HEIGHT);
    createCacheStringLabel(key, "select_label", _layer, _x + 11, _y + 28, "選択", COLOR_WHITE, 0, 16);
    createCacheSprite(key, "check_box", _layer, _x + 10, _y + 52, "check_box.png", kTopLeft);
    drawTick();
    // Both areas send the unit id as text, by which a listening row can tell whether it is the one
    // meant. Measured from _x they span 0 to 136 and 144 to 608, so they do not overlap.
    createTouchArea(key, "check_touch_area", _layer, _x, _y, 136, 102, VIEW_MSG_SUMMON_CHECK_BOX, id);
    createTouchArea(key, "panel_touch_area", _layer, _x + 144, _y, 464, 110, VIEW_MSG_SUMMON_PANEL_TOUCH, id);
    createSummonUnitView(_x + 48, _y, _dispParam);
}

void SummonUnitCheckView::drawTick() {
    const std::string frame = _checkBoxDisabled ? "check_mark_grayout.png" : "check_mark.png";
    // The tick's name holds the frame it was made from, which is how a change between the normal
    // and the greyed picture is noticed.
    GameSprite* old = getCacheSprite(rowKey(), "check_mark");
    if (old && old->getName() != frame) {
        // The frame changed with the box's state: a new tick.
        old->removeFromParentAndCleanup(true);
        // The cache slot must be emptied as well, or the sprite just removed could be found there
        // again.
        setCacheSprite(rowKey(), "check_mark", nullptr);
    }
    _tick = createCacheSprite(rowKey(), "check_mark", _layer, _x + 8, _y + 48, frame, kTopLeft);
    if (_tick) {
        _tick->setName(frame);
        _tick->setVisible(_check);
    }
}

void SummonUnitCheckView::createSummonUnitView(float x, float y, int dispParam) {
    if (_info) {
        _info->updateView(x, y, dispParam);
        return;
    }
    _info = SummonUnitView::create(_layer, x, y, _unit.get(), dispParam, VIEW_MSG_UNIT_THUM_TOUCH_LONG);
    if (_info) addChildView("info_view", _info.get());
}

void SummonSetUnitCheckView::createSummonUnitView(float x, float y, int dispParam) {
    if (_info) {
        _info->updateView(x, y, dispParam);
        return;
    }
    // Differs from the base version in making a SummonSetUnitView; as there, the inner row is
    // created once and then moved.
    _info = SummonSetUnitView::create(_layer, x, y, _unit.get(), dispParam);
    if (_info) addChildView("info_view", _info.get());
}

void SummonUnitCheckView::setCheck(bool flag) {
    // Changes the tick silently, with no sound and no update event, so a caller that ticks rows
    // itself has to refresh the control bar too.
    _check = flag;
    if (_tick) _tick->setVisible(flag);
}

void SummonUnitCheckView::disableCheckBoxTouch() {
    // Works before and after the row is drawn: before, only the flag is stored for the first
    // drawing; after, the tick is swapped for the greyed one at once. setCheck can still change
    // such a row.
    _checkBoxDisabled = true;
    if (_tick) drawTick();
}

bool SummonUnitCheckView::onTouchEnded(Touch* touch, Event* event) {
    const bool result = BaseView::onTouchEnded(touch, event);
    // Comes after the base class has dealt with the release, so a check event arriving during that
    // call is still refused if a long press has cleared the flag.
    _checkAllowed = true;
    return result;
}

void SummonUnitCheckView::onThumLongTouch(const std::string& value) {
    if (_unit && value == std::to_string(_unit->getUnitID())) _checkAllowed = false;
}

void SummonUnitCheckView::onCheckBox(const std::string& value) {
    if (_checkBoxDisabled || !_checkAllowed || !_unit || value != std::to_string(_unit->getUnitID())) return;
    _check = !_check;
    if (_check)
        GameScene::playOkSe();
    else
        GameScene::playCancelSe();
    if (_tick) _tick->setVisible(_check);
    // Sent after _check has changed, so that whoever counts the selection reads the new state.
    dispatchEvent(VIEW_MSG_SUMMON_UPDATE, "");
}

// ---------------------------------------------------------------- bars

bool SummonUnitCtrlBaseView::init(int layer, float x, float y) {
    // The cache has to exist already, which is why makeBar calls BaseView's init before this one.
    if (!getCache()) return false;
    _layer = layer;
    _x = x;
    _y = y;
    createView();
    return true;
}

void SummonUnitCtrlBaseView::createView() {
    _summon = SpriteButton::createLargeBtnWithSpriteFrameName(_layer, _x + 220, _y + 12, "btn_middle_label_summon.png",
                                                              "btn_middle_label_summon.png", [this] { pressSummon(); },
                                                              0);
    if (_summon) setCacheSpriteButton(barKey(), "summon_btn", _summon);
}

void SummonUnitCtrlBaseView::setSummonButtonEnable(bool flag) {
    if (_summon) _summon->setIsEnable(flag);
}

void SummonUnitCtrlBaseView::pressSummon() {
    // Tested here too, so a press that still arrives while the button is disabled sends nothing.
    if (_summon && !_summon->getIsEnable()) return;
    dispatchEvent(VIEW_MSG_SUMMON_EXE, "");
}

namespace {
template <class View>
View* makeBar(View* view, int layer, float x, float y, bool draw) {
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    // With draw false the bar stays undrawn and the layer and position given are not used; its
    // settings can be changed before init draws it.
    if (draw && !view->init(layer, x, y)) return autoreleasedIf(view, false);
    return autoreleasedIf(view, true);
}
}  // namespace

SummonUnitCtrlView* SummonUnitCtrlView::create(int layer, float x, float y) {
    return makeBar(new SummonUnitCtrlView(), layer, x, y, true);
}
SummonUnitCtrlView* SummonUnitCtrlView::createEmpty() { return makeBar(new SummonUnitCtrlView(), 0, 0, 0, false); }
SummonSetUnitCtrlView* SummonSetUnitCtrlView::create(int layer, float x, float y) {
    return makeBar(new SummonSetUnitCtrlView(), layer, x, y, true);
}
SummonSetUnitCtrlView* SummonSetUnitCtrlView::createEmpty() {
    return makeBar(new SummonSetUnitCtrlView(), 0, 0, 0, false);
}

void SummonUnitCtrlView::createView() {
    SummonUnitCtrlBaseView::createView();
    // The button is made only here, so the flag must be cleared before drawing if the button is to
    // be left out.
    if (_selectButtonFlag) {
        _selectLabel = SELECT_ALL_LABEL;
        _select = SpriteButton::createWithSpriteFrameName(_layer, _x + 44, _y + 24, "btn_short_red1.png", _selectLabel,
                                                          "btn_short2.png", _selectLabel, [this] { pressSelect(); });
        if (_select) setCacheSpriteButton(barKey(), "select_btn", _select);
    }
    drawSummonNumInfo();
    drawDiaInfo();
    updateView();
}

void SummonUnitCtrlView::pressSelect() {
    if (!_selectButtonFlag) return;
    // Follows the label chosen in updateView: with nothing ticked on the page the press asks to
    // select all, with one or more ticked it asks to clear.
    dispatchEvent(_pageSelectNum <= 0 ? VIEW_MSG_SUMMON_ALL_SELECT : VIEW_MSG_SUMMON_SELECT_CLEAR, "");
}

bool SummonUnitCtrlView::isSummonEnable() const {
    // At least one unit must be selected and the diamonds must cover the price. An exact match is
    // enough: for a price of 500, holding 500 passes and 499 does not.
    return getSelectNum() > 0 && UserDiamondInfoList::shared()->getDiaCnt() >= getNeedDiaNum();
}

void SummonUnitCtrlView::drawSummonNumInfo() {
    if (GameSprite* s = createCacheSprite(barKey(), "num_caption", _layer, _x + 440, _y + 24,
                                          "c_label_orange24_summonnumber.png", kTopLeft))
        s->setScale(0.8f);
    _numLabel = createCacheBitmapLabelEx(barKey(), "num", _layer, 0, _x + 616, _y + 24, "0", DiaPriceView::NUM_SCALE,
                                         DiaPriceView::NUM_FONT, DiaPriceView::NUM_TEXTURE, kTopRight);
}

void SummonUnitCtrlView::drawDiaInfo() {
    createCacheSprite(barKey(), "need_caption", _layer, _x + 440, _y + 52, "c_label_yellow_17_mastdiamond.png",
                      kTopLeft);
    _needLabel = createCacheBitmapLabelEx(barKey(), "need", _layer, 0, _x + 616, _y + 52, "0",
                                          DiaPriceView::NUM_SCALE, DiaPriceView::NUM_FONT, DiaPriceView::NUM_TEXTURE,
                                          kTopRight);
}

void SummonUnitCtrlView::updateView() {
    if (_numLabel) _numLabel->updateStringV3(std::to_string(getSelectNum()));
    if (_needLabel) _needLabel->updateStringV3(std::to_string(getNeedDiaNum()));
    setSummonButtonEnable(isSummonEnable());
    // _select is null when the button was left out. The label is replaced only when it differs, so
    // repeated refreshes do no extra work on it.
    if (_select) {
        const char* label = getPageSelectNum() <= 0 ? SELECT_ALL_LABEL : SELECT_CLEAR_LABEL;
        if (_selectLabel != label) {
            _selectLabel = label;
            _select->changeLabelSprite(label, label);
        }
    }
}

void SummonSetUnitCtrlView::createView() {
    // Calls the base bar's version and skips SummonUnitCtrlView's, so neither a select button nor
    // a need label is made; updateView copes because it tests both for null.
    SummonUnitCtrlBaseView::createView();
    drawSummonNumInfo();
    drawDiaInfo();
    updateView();
}

void SummonSetUnitCtrlView::drawSummonNumInfo() {
    createCacheSprite(barKey(), "num_caption", _layer, _x + 40, _y + 40, "c_label_orange24_summonnumber.png",
                      kTopLeft);
    _numLabel = createCacheBitmapLabelEx(barKey(), "num", _layer, 0, _x + 112, _y + 42, "0", DiaPriceView::NUM_SCALE,
                                         DiaPriceView::NUM_FONT, DiaPriceView::NUM_TEXTURE, kTopLeft);
}

void SummonSetUnitCtrlView::drawDiaInfo() {
    // Created once from _setDiaNum and _regularDiaNum; a later call only moves it, so those values
    // have to be in place before the first drawing.
    if (_price) {
        _price->updateView(_x + 514, _y + 12);
        return;
    }
    _price = DiaPriceView::create(_layer, _x + 514, _y + 12, _setDiaNum, _regularDiaNum, DiaPriceView::KIND_SET);
    if (_price) addChild(_price.get());
}
