#include "town/DurivizAdminstrationDedicateZodScene.h"

#include <algorithm>
#include <climits>

#include "common/ParamList.h"
#include "constants/ColorPalette.h"
#include "master/CounterMst.h"
#include "master/DefineMst.h"
#include "master/PointExchangeMst.h"
#include "player/ItemCreateInfo.h"
#include "player/UserCounterInfo.h"
#include "player/UserFontSetting.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/FriendShopRequests.h"
#include "town/DurivizAchievementCommon.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr int kSliderTag = 2;
constexpr int kMinusTag = 3;
constexpr int kPlusTag = 4;
constexpr int kEditDigits = 7;
const Color3B kLineColour(181, 140, 57);

int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

}  // namespace

// Scenes autorelease themselves when built.
DurivizAdminstrationDedicateZodScene::DurivizAdminstrationDedicateZodScene() {
    setName("DurivizAdminstrationDedicateZodScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
}

DurivizAdminstrationDedicateZodScene::~DurivizAdminstrationDedicateZodScene() = default;

// ---------------------------------------------------------------- rules

int DurivizAdminstrationDedicateZodScene::sliderMax(int step, int points, int limit, int dedicated, int zod) {
    // Without a usable row or room under the limit nothing may be dedicated.
    if (step <= 0 || points <= 0 || zod < step || dedicated >= limit) return 0;
    long long n = static_cast<long long>(step) * (static_cast<long long>(limit) - dedicated) / points;
    if (zod < n) n = static_cast<long long>(step) * (zod / step);
    return held(n);
}

int DurivizAdminstrationDedicateZodScene::pointsFor(int amount, int step, int points) {
    if (step <= 0 || amount <= 0) return 0;
    return held(static_cast<long long>(amount / step) * points);
}

int DurivizAdminstrationDedicateZodScene::getStep() const { return _row ? _row->getExtraInt1() : 0; }
int DurivizAdminstrationDedicateZodScene::getPoints() const { return _row ? _row->getValue() : 0; }
int DurivizAdminstrationDedicateZodScene::getLimit() const { return _counter ? _counter->getMaxCount() : 0; }
// A player without a counter record has dedicated nothing yet.
int DurivizAdminstrationDedicateZodScene::getDedicated() const { return UserCounterInfoList::shared()->getCnt(COUNTER_ID); }

int DurivizAdminstrationDedicateZodScene::getSliderValue() const {
    return _slider && _sliderOn ? static_cast<int>(_slider->getNowValue()) : 0;
}

DurivizAdminstrationDedicateZodScene::Check DurivizAdminstrationDedicateZodScene::checkAmount(int amount) const {
    const UserPointInfoList* points = UserPointInfoList::shared();
    const long long gain = pointsFor(amount, getStep(), getPoints());
    if (points->getZod() < amount) return CHECK_ZOD_WARNING;
    if (getLimit() < getDedicated() + gain) return CHECK_ZOD_MAX;
    const long long cap = DefineMstList::shared()->getMaxAchivementP();
    if (cap < points->getAchievePoint() + gain) return CHECK_POINT_OVER;
    return CHECK_OK;
}

// ---------------------------------------------------------------- drawing

void DurivizAdminstrationDedicateZodScene::initialize() {
    clearWorkLayer();
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(LAYOUT);
    _row = PointExchangeMstList::shared()->getObjectWithCounterId(COUNTER_ID, TARGET_TYPE, 0);
    _counter = CounterMstList::shared()->getObject(COUNTER_ID);
    drawLayout();
    drawDedicateLimit();
    drawGetPoint();
}

void DurivizAdminstrationDedicateZodScene::drawLayout() {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* frame = getCacheLayout("frame"))
        GraphicUtils::drawSystemWindow(WINDOW_LAYER, frame, Vec2(0, 0), false);
    if (const LayoutCache* thumb = getCacheLayout("thumbnail")) {
        const Rect& r = thumb->rect;
        const auto sized = [&](const char* name, int z) {
            GameSprite* s = GameSprite::createWithSpriteFrameName(name);
            if (!s) return;
            const Size size = s->getContentSize();
            if (size.width > 0 && size.height > 0) s->setScale(r.size.width / size.width, r.size.height / size.height);
            s->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(UI_LAYER, s, r.origin.x, r.origin.y, z);
        };
        sized("common_chara_frame_filter.png", 0);
        if (GameSprite* zod = GameSprite::createWithSpriteFrameName("zod_icon.png")) {
            zod->setAnchorPoint(Vec2(0.52f, 0.5f));
            zod->setScale(0.97f);
            layers->addSprite(UI_LAYER, zod, r.getMidX(), r.getMidY(), 1);
        }
        sized("item_frame_8.png", 2);
    }
    {
        // The player's font comes back when this scope ends.
        UserFontSetting::CSetting font(TEXT_FONT);
        if (const LayoutCache* title = getCacheLayout("title_label"))
            GraphicUtils::drawString(UI_LAYER, getText("DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_TITLE"), title, COLOR_WHITE, 4,
                                     0, true, false);
        if (const LayoutCache* detail = getCacheLayout("description_label"))
            GraphicUtils::drawString(UI_LAYER, getText("DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_DETAIL"), detail, COLOR_WHITE,
                                     5, 0, true, false);
    }
    for (const char* name : {"line_1", "line_2"})
        if (const LayoutCache* line = getCacheLayout(name))
            GraphicUtils::fillRect(UI_LAYER, line->rect.origin.x, line->rect.origin.y, line->rect.size.width, 1,
                                   kLineColour, 0, 255);
    if (const LayoutCache* label = getCacheLayout("zod_label"))
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("c_label_orange24_delivery_zod.png")) {
            s->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(UI_LAYER, s, label->rect.origin.x, label->rect.origin.y, 0);
        }
    if (const LayoutCache* at = getCacheLayout("dedicate_btn"))
        _button = SpriteButton::createWithSpriteFrameName(UI_LAYER, at->rect.origin.x, at->rect.origin.y, "btn_large1.png",
                                                          "btn_large_label_delivery.png", "btn_large2.png",
                                                          "btn_large_label_delivery.png", 0, [this] { touchDeliveryBtn(); });
    buildSlider();
}

void DurivizAdminstrationDedicateZodScene::buildSlider() {
    if (_slider)
        if (CEditBox* box = _slider->getEditBox()) box->clean();
    clearLayer(SLIDER_LAYER, EDIT_LAYER);
    _slider = nullptr;
    const int step = getStep();
    _max = sliderMax(step, getPoints(), getLimit(), getDedicated(), UserPointInfoList::shared()->getZod());
    _sliderOn = _max >= step && step > 0;
    const LayoutCache* at = getCacheLayout("slider");
    if (at && step > 0) {
        _slider = Slider::create(SLIDER_LAYER, at->rect.origin.x, at->rect.origin.y, kSliderTag,
                                 static_cast<float>(step), static_cast<float>(std::max(_max, step)));
        if (_slider) {
            _slider->setAllowBtn(kMinusTag, kPlusTag);
            _slider->setNumberVisible("");
            _slider->setValueUnitCount(step);
            _slider->setNowValue(static_cast<float>(step));
            if (CEditBox* box = _slider->setEditBox(SLIDER_LAYER, EDIT_LAYER, EDIT_LAYER, kEditDigits))
                box->onEditingEnded = [this](ui::EditBox*) {
                    if (_slider) _slider->setNowValueFromEditBox();
                };
            if (!_sliderOn) _slider->Off();
        }
    }
    if (_button) _button->setIsEnable(_sliderOn);
}

void DurivizAdminstrationDedicateZodScene::drawDedicateLimit() {
    _limitText = std::to_string(getDedicated()) + "/" + std::to_string(getLimit());
    const LayoutCache* label = getCacheLayout("dedicate_limit_label");
    if (label && !getCacheSprite("dedicate", "limit_label"))
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("c_label_orange24_delivery_upperlimit.png")) {
            s->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(UI_LAYER, s, label->rect.origin.x, label->rect.origin.y, 0);
            setCacheSprite("dedicate", "limit_label", s);
        }
    const LayoutCache* text = getCacheLayout("dedicate_limit_text");
    if (!text) return;
    const float centre = static_cast<float>(getScreenWidth()) / 2;
    if (BitmapLabelEx* number = getCacheBitmapLabelEx("dedicate", "limit")) {
        number->updateStringV3(_limitText);
        return;
    }
    if (BitmapLabelEx* number = BitmapLabelEx::createV3(UI_LAYER, 1, centre, text->rect.origin.y, _limitText, 1,
                                                        "font/common_num24_font.fnt", "font/common_num24_font.png",
                                                        Vec2(0.5f, 1), true))
        setCacheBitmapLabelEx("dedicate", "limit", number);
}

void DurivizAdminstrationDedicateZodScene::drawGetPoint() {
    const int points = pointsFor(getSliderValue(), getStep(), getPoints());
    if (points == _shownPoints) return;
    _shownPoints = points;
    const LayoutCache* at = getCacheLayout("get_point_label");
    if (!at) return;
    LayerManager* layers = LayerManager::getInstance();
    GameSprite* label = getCacheSprite("dedicate", "point_label");
    if (!label && (label = GameSprite::createWithSpriteFrameName("c_label_yellow20_acquisition_achievement_pt.png"))) {
        label->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(UI_LAYER, label, 0, 0, 0);
        setCacheSprite("dedicate", "point_label", label);
    }
    GameSprite* picture = getCacheSprite("dedicate", "point_picture");
    if (!picture && (picture = GameSprite::createWithSpriteFrameName("achievement_p_thum.png"))) {
        const Size size = picture->getContentSize();
        if (size.width > 0 && size.height > 0) picture->setScale(22 / size.width, 22 / size.height);
        picture->setAnchorPoint(Vec2(0, 1));
        layers->addSprite(UI_LAYER, picture, 0, 0, 0);
        setCacheSprite("dedicate", "point_picture", picture);
    }
    BitmapLabelEx* number = getCacheBitmapLabelEx("dedicate", "points");
    if (number) {
        number->updateStringV3(std::to_string(points));
    } else if ((number = BitmapLabelEx::createV3(UI_LAYER, 1, 0, 0, std::to_string(points), 1,
                                                 "font/common_num20_font_mono.fnt", "font/common_num20_font_mono.png",
                                                 Vec2(0, 1), true))) {
        setCacheBitmapLabelEx("dedicate", "points", number);
    }
    const float l = label ? label->getContentSize().width : 0;
    const float p = picture ? 22 : 0;
    const float n = number ? number->getContentSize().width : 0;
    const float x = static_cast<float>(getScreenWidth()) / 2 - (l + 5 + p + 5 + n) / 2;
    if (label) label->setPositionUI(x, at->rect.origin.y);
    if (picture) picture->setPositionUI(x + l, at->rect.origin.y + 5);
    if (number) number->setPositionUI(Vec2(x + l + p + 5, at->rect.origin.y + 5));
}

// ---------------------------------------------------------------- the dedication

void DurivizAdminstrationDedicateZodScene::showNotice(const char* key) {
    _pushedOver = true;
    changeNoticeScene(0, getText(key), true, "");
}

void DurivizAdminstrationDedicateZodScene::touchDeliveryBtn() {
    if (!_sliderOn || isChangePending()) return;
    playOkSe();
    checkDedicate();
}

bool DurivizAdminstrationDedicateZodScene::checkDedicate() {
    const int amount = getSliderValue();
    switch (checkAmount(amount)) {
    case CHECK_ZOD_WARNING: showNotice("DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_WARNING"); return false;
    case CHECK_ZOD_MAX: showNotice("DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_MAX"); return false;
    case CHECK_POINT_OVER: showNotice("DURIVIZ_ACHIEVEMENT_DEDICATE_POINT_OVER"); return false;
    case CHECK_OK: break;
    }
    setMask(MASK_NAME, MASK_LAYER, MASK_ALPHA);
    _pushedOver = true;
    changeConfirmScene(0, std::to_string(amount) + getText("DURIVIZ_DELIVERY_ZOD_DIALOG"));
    return true;
}

void DurivizAdminstrationDedicateZodScene::deliveryZodProcess() {
    const int amount = getSliderValue();
    if (amount <= 0) return;
    ItemCreateCostInfoList* costs = ItemCreateCostInfoList::shared();
    RefVector<ItemCreateCostInfo> entries = costs->getListByType(COST_KIND);
    if (!entries.empty()) {
        ItemCreateCostInfo* entry = entries.at(0);
        entry->setCostNum(held(static_cast<long long>(entry->getCostNum()) + amount));
    } else {
        costs->add("0", COST_KIND, amount);
    }
    const int points = pointsFor(amount, getStep(), getPoints());
    UserPointInfoList* balance = UserPointInfoList::shared();
    balance->incAchievePoint(points);
    UserCounterInfoList* counters = UserCounterInfoList::shared();
    if (!counters->getObject(COUNTER_ID)) {
        // The first dedication of a player the server sent no counter for.
        auto* record = new UserCounterInfo();
        record->setCounterID(COUNTER_ID);
        counters->addObject(COUNTER_ID, record);
    }
    counters->incCnt(COUNTER_ID, points);
    balance->decZod(amount);
    refreshHeader();
    drawDedicateLimit();
    buildSlider();
    _shownPoints = -1;
    drawGetPoint();
    ParamList::shared()->setValue("pt", points);
    showNotice("DURIVIZ_DELIVERY_ZOD_RESULT");
}

void DurivizAdminstrationDedicateZodScene::confirmAnswerYes(int) {
    removeMask(MASK_NAME);
    deliveryZodProcess();
}

void DurivizAdminstrationDedicateZodScene::confirmAnswerNo(int) { removeMask(MASK_NAME); }

void DurivizAdminstrationDedicateZodScene::noticeOK(int id) {
    removeMask(MASK_NAME);
    GameScene::noticeOK(id);
}

// ---------------------------------------------------------------- scene

void DurivizAdminstrationDedicateZodScene::initSubHeader() {
    setSubHeaderUp(getText("DURIVIZ_ACHIEVEMENT_DEDICATE_ZOD_SUB_HEADER"));
    DurivizAchievementCommon::drawAchievePointReadout();
}

void DurivizAdminstrationDedicateZodScene::onSceneVisible() {
    GameScene::onSceneVisible();
    _pushedOver = false;
    showHeader(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void DurivizAdminstrationDedicateZodScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    if (_pushedOver) return;
    if (ItemCreateCostInfoList::shared()->getListByType(COST_KIND).empty()) return;
    // Every dedication of the visit rides on the cost list; the request
    // itself carries no points.
    UserState::shared()->setSceneID(SCENE_ID);
    auto* request = new PointExchangeRequest(EXCHANGE_TYPE);
    request->setPoint(0);
    ConnectRequestList::shared()->addObject(request, false);
}

void DurivizAdminstrationDedicateZodScene::updateEvent() {
    if (!_slider) return;
    _slider->update();
    if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    drawGetPoint();
}

bool DurivizAdminstrationDedicateZodScene::touchBackPressed() {
    if (isChangePending()) return true;
    playCancelSe();
    changeStepScene(BACK_SCENE_ID, true, 0);
    return true;
}

bool DurivizAdminstrationDedicateZodScene::onTouchBegan(Touch* touch, Event* event) {
    const bool began = GameScene::onTouchBegan(touch, event);
    if (_slider && _sliderOn) _slider->touchBegan(touch);
    return began;
}

void DurivizAdminstrationDedicateZodScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider && _sliderOn) _slider->touchMoved(touch);
}

bool DurivizAdminstrationDedicateZodScene::onTouchLong(Touch* touch, Event* event) {
    const bool handled = GameScene::onTouchLong(touch, event);
    if (_slider && _sliderOn) _slider->touchLong(touch);
    return handled;
}

void DurivizAdminstrationDedicateZodScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_slider && _sliderOn) _slider->touchEnded(touch);
}
