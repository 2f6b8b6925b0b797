/*
 * Lets the player pick a draw count and raises the summon message with it. create() takes the cost
 * and the balance, derives the largest count from them and only then builds the widgets, which
 * depend on all three. After that update() drives the panel: it takes over a typed number, runs
 * the slider and rewrites the points needed. One flag, _summonEnabled, is settled while building
 * and gates the slider's touches as well as the press.
 */
#include "summon/GachaSliderView.h"

#include "base/CreateHelpers.h"
#include "common/TextNumbers.h"
#include "constants/ColorPalette.h"
#include "player/UserPointInfo.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {
// Middle-left: the count's x is its left edge, its y its middle.
constexpr int COUNT_ALIGN = 4;
constexpr float COUNT_GAP = 4;

// The left edge of a count beside its icon centred at iconX.
float countLeft(GameSprite* icon, float iconX) {
    // Half the icon's drawn width, so scaling counts: a 40 wide icon at scale 1 centred at 160
    // puts the count at 160 + 20 + 4 = 184. Without an icon only the gap is added. This relies on
    // the icon being anchored at its centre.
    const float half = icon ? icon->getContentSize().width * icon->getScaleX() / 2 : 0;
    return iconX + half + COUNT_GAP;
}
}  // namespace

int GachaSliderView::maxDrawCount(int costPerDraw, long long balance, const std::string& limitText) {
    if (costPerDraw <= 0 || balance <= 0) return 0;
    // With cost 200, balance 1500 and limit 5, the division gives 7 and the limit cuts it to 5. A
    // balance of 150 gives 0.
    long long most = balance / costPerDraw;
    const int limit = text_numbers::readInt(limitText);
    // The comparison is made in long long, before the cast: afterwards the value is no larger than
    // an int limit, so a huge balance cannot overflow the result.
    if (limit < most) most = limit;
    return most < 1 ? 0 : static_cast<int>(most);
}

GachaSliderView* GachaSliderView::create(int layer, const Rect& rect, GachaMst* gacha, GachaDetailMst* detail) {
    auto* view = new GachaSliderView();
    if (!view->BaseView::init()) return autoreleasedIf(view, false);
    view->_layer = layer;
    view->_rect = rect;
    view->_gacha = gacha;
    view->_detail = detail;
    // The balance is read once here; the count shown and the maximum don't follow later changes,
    // so a new balance needs a new panel.
    view->_balance = UserPointInfoList::shared()->getFriendPoint();
    view->_cost = gacha ? gacha->getCostAmount() : 0;
    view->_max = maxDrawCount(view->_cost, view->_balance, detail ? detail->getDetailImg() : "");
    view->createView();
    return autoreleasedIf(view, true);
}

void GachaSliderView::createView() {
    // Centres the fixed 640 by 312 block in the rectangle; a 700 wide rectangle moves it in by 30.
    // All widget offsets below count from this corner, while the window itself fills the whole
    // rectangle.
    const float a = _rect.origin.x + (_rect.size.width - BLOCK_WIDTH) / 2;
    const float b = _rect.origin.y + (_rect.size.height - BLOCK_HEIGHT) / 2;
    createCacheSystemWindow(CACHE_KEY, "window", _layer, _rect.origin.x, _rect.origin.y, _rect.size.width,
                            _rect.size.height);
    createCacheSprite(CACHE_KEY, "title", _layer, a + 320, b, "c_label_orange24_summonnumber.png", Vec2(0.5f, 1));
    // A slider of 1 to 1 when nothing can be drawn: it is switched off below.
    _slider = Slider::create(_layer, a + 80, b + 116, SLIDER_TAG, 1, static_cast<float>(_max < 1 ? 1 : _max));
    if (_slider) {
        _slider->setValueUnitCount(1);
        _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
        _slider->setNumberVisible(getText("ONCE"));
        if (CEditBox* box = _slider->setEditBox(_layer + 1, 0, 0, 2)) {
            // The callbacks only note whether the box is open; the typed value is taken over in
            // update().
            box->onEditingBegan = [this](ui::EditBox*) { _editOpen = true; };
            box->onEditingEnded = [this](ui::EditBox*) { _editOpen = false; };
        }
        _slider->setNowValue(1);
    }
    createCacheSprite(CACHE_KEY, "need_label", _layer, a + 60, b + 196, "c_label_yellow17_necessarybonds.png",
                      Vec2(0, 0.5f));
    GameSprite* needIcon = createCacheSprite(CACHE_KEY, "need_icon", _layer, a + 160, b + 196,
                                             "friend_icon_small.png", Vec2(0.5f, 0.5f));
    // The counts start right of their icons and grow rightwards, so the
    // icon never covers a first digit however many digits there are.
    _needLabel = createCacheStringLabel(CACHE_KEY, "need", _layer, countLeft(needIcon, a + 160), b + 196,
                                        std::to_string(_cost), COLOR_WHITE, COUNT_ALIGN, 20);
    createCacheSprite(CACHE_KEY, "own_label", _layer, a + 380, b + 196, "c_label_orange17_possessionbonds.png",
                      Vec2(0, 0.5f));
    GameSprite* ownIcon = createCacheSprite(CACHE_KEY, "own_icon", _layer, a + 480, b + 196, "friend_icon_small.png",
                                            Vec2(0.5f, 0.5f));
    createCacheStringLabel(CACHE_KEY, "own", _layer, countLeft(ownIcon, a + 480), b + 196, std::to_string(_balance),
                           COLOR_WHITE, COUNT_ALIGN, 20);
    _summonButton = SpriteButton::createWithSpriteFrameName(_layer, a + 218, b + 224, "btn_middle1.png",
                                                            "btn_middle_label_summon.png", "btn_middle2.png",
                                                            "btn_middle_label_summon.png", [this] { pressSummon(); });
    if (_summonButton) setCacheSpriteButton(CACHE_KEY, "summon", _summonButton);
    _summonEnabled = _cost > 0 && _max >= 1;
    if (!_summonEnabled) {
        if (_slider) _slider->Off();
        if (_summonButton) _summonButton->setIsEnable(false);
    }
    updateNeedPt();
}

int GachaSliderView::getValue() const { return _slider ? static_cast<int>(_slider->getNowValue()) : 0; }

void GachaSliderView::updateNeedPt() {
    // Three draws at a cost of 200 show 600.
    _need = _cost * getValue();
    if (_needLabel) _needLabel->changeString(std::to_string(_need));
}

void GachaSliderView::update(float dt) {
    BaseView::update(dt);
    if (_slider) {
        // True only on the first update after the box closes, so the typed number is applied once
        // and does not keep overriding the slider. It is applied before the slider's update and
        // the points text, which therefore show it in the same frame.
        if (_editOpenLastFrame && !_editOpen) _slider->setNowValueFromEditBox();
        _slider->update();
    }
    updateNeedPt();
    _editOpenLastFrame = _editOpen;
}

void GachaSliderView::pressSummon() {
    // Checked here as well as on the button, because this method is public and can be called
    // without a touch.
    if (!_summonEnabled) return;
    dispatchEvent(VIEW_MSG_SUMMON_GACHA, std::to_string(getValue()));
}

bool GachaSliderView::onTouchBegan(Touch* touch, Event* event) {
    // The base class sees the touch first, but its answer is dropped: the panel claims each touch,
    // even while the slider is switched off.
    BaseView::onTouchBegan(touch, event);
    if (_slider && _summonEnabled) _slider->touchBegan(touch);
    return true;
}

void GachaSliderView::onTouchMoved(Touch* touch, Event*) {
    if (_slider && _summonEnabled) _slider->touchMoved(touch);
}

void GachaSliderView::onTouchLong(Touch* touch, Event* event) {
    BaseView::onTouchLong(touch, event);
    if (_slider && _summonEnabled) _slider->touchLong(touch);
}

bool GachaSliderView::onTouchEnded(Touch* touch, Event* event) {
    const bool ended = BaseView::onTouchEnded(touch, event);
    if (_slider && _summonEnabled) _slider->touchEnded(touch);
    return ended;
}
