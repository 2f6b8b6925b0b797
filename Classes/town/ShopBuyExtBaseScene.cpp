/*
 * Runs the purchase of extra box slots for whichever kind the constructor is given; what differs
 * between kinds is read from one table row through keys and member pointers. setLayoutControl
 * builds the widgets, and updateEvent then moves the slider and refreshes the price. A purchase
 * goes from touchOk to the confirm screen, from confirmAnswerYes to the _buy flag, and from the
 * next updateEvent to buyProcess, which sends the request. checkConnectResult answers with a
 * notice, and noticeOK leaves the screen. _awaiting and _left keep a second request or a second
 * exit from starting.
 */
#include "town/ShopBuyExtBaseScene.h"

#include <algorithm>

#include "base/Log.h"
#include "common/ParamList.h"
#include "master/DefineMst.h"
#include "master/LibraryMst.h"
#include "master/SystemMst.h"
#include "player/ShopInfo.h"
#include "player/UserDiamondInfo.h"
#include "player/UserTeamInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "rules/GameUtils.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/HomeBgView.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"

using namespace engine;

namespace {

constexpr const char* kTag = "ShopBuyExt";
constexpr int kNaviScene = 3000;

// Rows follow btn_1 to btn_5, not the scene ids, so 3340 stands before 3330. The three member
// pointers give the team's present capacity, the level's basic size and the extension the level
// allows; the number after them is the type code sent with the purchase.
const ShopBuyExtKind kKinds[] = {
    {3300, "btn_1", "btn_large_label_unitextension.png", "SHOP_UNIT_BOX_EXT_TITLE", "SHOP_UNIT_BOX_EXT_DESC_AREA",
     "SHOP_UNIT_EXT_CURRENT", &UserTeamInfo::getMaxUnitCnt, &TeamLvMst::getUnitCnt, &TeamLvMst::getUnitExtMax, 10,
     "SHOP_UNIT_BOX_EXT_CONFIRM", "SHOP_UNIT_BOX_EXT_MAX_MESSAGE"},
    {3310, "btn_2", "btn_large_label_itemextension.png", "SHOP_ITEM_BOX_EXT_TITLE", "SHOP_ITEM_BOX_EXT_DESC_AREA",
     "SHOP_ITEM_EXT_CURRENT", &UserTeamInfo::getMaxFrame, &TeamLvMst::getItemFrame, &TeamLvMst::getItemFrameExtMax,
     20, "SHOP_ITEM_BOX_EXT_CONFIRM", "SHOP_ITEM_BOX_EXT_MAX_MESSAGE"},
    {3340, "btn_3", "btn_large_label_sphereextension.png", "SHOP_SPHERE_BOX_EXT_TITLE",
     "SHOP_SPHERE_BOX_EXT_DESC_AREA", "SHOP_SPHERE_EXT_CURRENT", &UserTeamInfo::getMaxSphereItemCnt,
     &TeamLvMst::getSphereCnt, &TeamLvMst::getSphereExtMax, 21, "SHOP_SPHERE_BOX_EXT_CONFIRM",
     "SHOP_SPHERE_BOX_EXT_MAX_MESSAGE"},
    {3330, "btn_4", "btn_large_label_weaponextension.png", "SHOP_ARMS_BOX_EXT_TITLE", "SHOP_ARMS_BOX_EXT_DESC_AREA",
     "SHOP_ARMS_EXT_CURRENT", &UserTeamInfo::getMaxArmsCnt, &TeamLvMst::getArmsCnt, &TeamLvMst::getArmsExtMax, 11,
     "SHOP_ARMS_BOX_EXT_CONFIRM", "SHOP_ARMS_BOX_EXT_MAX_MESSAGE"},
    {3320, "btn_5", "btn_large_label_friendextension.png", "SHOP_FRIEND_BOX_EXT_TITLE",
     "SHOP_FRIEND_BOX_EXT_DESC_AREA", "SHOP_FRIEND_EXT_CURRENT", &UserTeamInfo::getMaxFriendCnt,
     &TeamLvMst::getFriendCnt, &TeamLvMst::getFriendExtMax, 60, "SHOP_FRIEND_BOX_EXT_CONFIRM",
     "SHOP_FRIEND_BOX_EXT_MAX_MESSAGE"},
};

// Counts decimal digits by repeated division: 250 becomes 25, then 2, which gives 3. Anything
// below 10 counts as one digit.
int digitsOf(int n) {
    int d = 1;
    while (n >= 10) {
        n /= 10;
        ++d;
    }
    return d;
}

}  // namespace

// The result points into the static table, so a scene can hold a reference to the row for as long
// as it lives.
const ShopBuyExtKind* shopBuyExtKind(int sceneId) {
    for (const ShopBuyExtKind& kind : kKinds)
        if (kind.sceneId == sceneId) return &kind;
    return nullptr;
}

const ShopBuyExtKind* shopBuyExtKinds(size_t* count) {
    if (count) *count = sizeof kKinds / sizeof kKinds[0];
    return kKinds;
}

// Only the reference to the row is kept, so the row must outlive the scene. The back scene set
// here is a default that a caller may replace afterwards.
ShopBuyExtBaseScene::ShopBuyExtBaseScene(const ShopBuyExtKind& kind) : GameScene(TOP_LAYER), _kind(kind) {
    setMySceneID(kind.sceneId);
    setBackSceneID(EXT_TOP_SCENE_ID);
}

ShopBuyExtBaseScene::~ShopBuyExtBaseScene() = default;

long long ShopBuyExtBaseScene::priceOf(int slots, int base, int diaPerStep) {
    // The guard also keeps the division below from meeting a base of 0.
    if (base <= 0 || slots <= 0) return 0;
    // The integer division drops a started step: 12 slots with a base of 5 are 2 steps, so at 100
    // per step the price is 200. Widening before the product keeps it from overflowing an int.
    return static_cast<long long>(diaPerStep) * (slots / base);
}

int ShopBuyExtBaseScene::base() const { return DefineMstList::shared()->getAddExtBase(); }
int ShopBuyExtBaseScene::diaPerStep() const { return DefineMstList::shared()->getAddExtDiaCnt(); }

std::string ShopBuyExtBaseScene::getDescriptionText() {
    // Set before the text is fetched, so that a text which uses the value gets the current step
    // size.
    ParamList::shared()->setValue("add_ext_base", base());
    return getText(_kind.descriptionKey);
}

std::string ShopBuyExtBaseScene::getCurrentMaxBoxText() { return getText(_kind.captionKey); }

int ShopBuyExtBaseScene::getCurrentMaxBoxCnt() { return (UserTeamInfo::shared()->*_kind.capacity)(); }

// Room is what the team level allows minus what the team already has. With a basic size of 50, an
// extension of 100 and a capacity of 120 the room is 30; a capacity of 160 gives 0, not -10.
int ShopBuyExtBaseScene::getEnableExtCnt() {
    const TeamLvMst* row = TeamLvMstList::shared()->getObject(UserTeamInfo::shared()->getLv());
    // No row for the level: no room.
    if (!row) return 0;
    const long long limit = static_cast<long long>((row->*_kind.base)()) + (row->*_kind.extension)();
    return static_cast<int>(std::max(0LL, limit - getCurrentMaxBoxCnt()));
}

std::string ShopBuyExtBaseScene::getBoxExtConfirmText() { return getText(_kind.confirmKey); }
std::string ShopBuyExtBaseScene::getMaxCautionText() { return getText(_kind.cautionKey); }
int ShopBuyExtBaseScene::getCommonType() { return _kind.commonType; }

bool ShopBuyExtBaseScene::isBoxExtMax() { return getEnableExtCnt() == 0; }
// The comparison is strict, so a room of exactly n slots is still enough.
bool ShopBuyExtBaseScene::isBoxExtOver(int n) { return getEnableExtCnt() < n; }

// Works from current data on each call, so touchOk tests the limit anew instead of relying on how
// the button was drawn. With a step of 5, a room of 3 counts as the limit although isBoxExtMax is
// false.
bool ShopBuyExtBaseScene::atLimit() {
    // A room short of one step would give the slider a minimum above its
    // maximum; a step of 0 would divide the price by 0.
    return isBoxExtMax() || base() <= 0 || isBoxExtOver(base());
}

int ShopBuyExtBaseScene::getSlots() const {
    const int step = base();
    if (!_slider || step <= 0) return 0;
    const int value = static_cast<int>(_slider->getNowValue());
    // Rounds down to a whole step, since the room that bounds the slider need not be a multiple of
    // it: 23 with a step of 5 gives 20.
    return value / step * step;
}

long long ShopBuyExtBaseScene::getPrice() const { return priceOf(getSlots(), base(), diaPerStep()); }

void ShopBuyExtBaseScene::initialize() {
    clearWorkLayer();
    for (const char* group : {"dungeon", "area", "effectSS"}) GameUtils::groupBindCpk(group);
    GameUtils::groupBindWait();
    loadLayout(LAYOUT);
    // Every kind shows the background of the same navigator, the one registered for scene 3000.
    HomeBgView::SetupBGToLayerWithNaviCharaMst(BG_LAYER, NaviCharaMstList::shared()->getMstByScene(kNaviScene));
    // Logged after loadLayout because _limitImage is set while the layout's controls are handled.
    ENGINE_LOGI(kTag, "kind %d: capacity %d, room %d, %s", _kind.commonType, getCurrentMaxBoxCnt(),
                getEnableExtCnt(), _limitImage ? "at the limit" : "open");
}

void ShopBuyExtBaseScene::initSubHeader() { setSubHeader(getText(_kind.titleKey)); }

// Handles one named control per call; names without a branch are only cached. The limit decides
// which widgets exist: below it the price row is made, at it the limit label, with the button and
// slider switched off.
void ShopBuyExtBaseScene::setLayoutControl(LayoutControl* control) {
    if (!control) return;
    setCacheLayout(control);
    const Rect r = control->rect;
    const std::string& name = control->name;
    LayerManager* layers = LayerManager::getInstance();
    const bool limit = atLimit();
    if (name == "window") {
        GraphicUtils::drawSystemWindow(WINDOW_LAYER, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (name == "description_area") {
        // A positive control id serves as the font size here and for max_cap; otherwise 22 is
        // used.
        GraphicUtils::drawString(UI_LAYER, getDescriptionText(), r.origin.x, r.origin.y, r.size.width, r.size.height,
                                 Color3B(255, 255, 255), 4, control->id > 0 ? control->id : 22, 0, true, false, 0);
    } else if (name == "max_cap") {
        const int size = control->id > 0 ? control->id : 22;
        GraphicUtils::drawString(UI_LAYER, getCurrentMaxBoxText(), r.origin.x, r.origin.y, r.size.width,
                                 r.size.height, Color3B(255, 255, 255), 1, size, 0, false, false, 0);
        GraphicUtils::drawString(UI_LAYER, std::to_string(getCurrentMaxBoxCnt()), r.origin.x, r.origin.y,
                                 r.size.width, r.size.height, Color3B(255, 255, 255), 3, size, 0, false, false, 0);
    } else if (name == "need_dia_cap") {
        // Without the row _needRow stays null, which makes updateNeedDiaCnt do nothing.
        if (limit) return;
        _needRow = CenterPlacementNode::create();
        if (!_needRow) return;
        _needRow->AddSpriteFrame("txt_necessary_diamond.png", static_cast<float>(base()));
        _needRow->AddSpriteFrame("diamond_icon_small.png", 0);
        // Starts at the price of one step, which matches the slider's first value;
        // updateNeedDiaCnt replaces it later.
        _needRow->AddStringList(std::to_string(diaPerStep()), 0, 26);
        _needRow->setPositionUI(r.origin.x, r.origin.y);
        _needRow->PositionUpdate();
        layers->addChild(UI_LAYER, _needRow.get());
    } else if (name == "ok_btn") {
        _ok = SpriteButton::createWithSpriteFrameName(UI_LAYER, r.origin.x, r.origin.y, "btn_large1.png",
                                                      "btn_large_label_extension.png", "btn_large2.png",
                                                      "btn_large_label_extension.png", 0, [this] { touchOk(); });
        if (_ok) _ok->setIsEnable(!limit);
    } else if (name == "Image_8") {
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("txt_extensionnumber.png"))
            layers->addSprite(UI_LAYER, s, r.origin.x, r.origin.y, 0);
    } else if (name == "label_extension_max") {
        if (!limit) return;
        _limitImage = true;
        if (GameSprite* s = GameSprite::createWithSpriteFrameName("shop_frame_max_label.png"))
            layers->addSprite(UI_LAYER, s, r.origin.x, r.origin.y, 0);
    } else if (name == "slider_area") {
        // Keeps the slider's range valid even when nothing can be bought: a base of 0 gives a step
        // of 1, and a step of 5 with a room of 3 gives a range from 5 to 5. The slider is then
        // switched off below.
        const int step = std::max(1, base());
        const int room = getEnableExtCnt();
        _slider = Slider::create(SLIDER_LAYER, r.origin.x, r.origin.y, SLIDER_TAG, static_cast<float>(step),
                                 static_cast<float>(std::max(step, room)));
        if (!_slider) return;
        _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
        _slider->setNumberVisible(getText("FRAME"), Vec2(10, 0), Vec2(-30, 0));
        _slider->setValueUnitCount(step);
        // The entry field is sized for the largest value the slider can reach, so a room of 250
        // asks for 3 digits.
        _slider->setEditBox(SLIDER_LAYER, 4, 6, digitsOf(std::max(step, room)));
        _slider->setNowValue(static_cast<float>(step));
        if (limit) _slider->Off();
    }
}

void ShopBuyExtBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

void ShopBuyExtBaseScene::updateNeedDiaCnt() {
    if (!_needRow) return;
    _needRow->SetString(PRICE_TAG, std::to_string(getPrice()));
    // The row is laid out again because a price with more or fewer digits changes its width.
    _needRow->PositionUpdate();
}

void ShopBuyExtBaseScene::updateEvent() {
    if (_slider) {
        _slider->update();
        // The field follows the slider only while nobody is typing in it; otherwise the typed
        // digits would be overwritten.
        if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    }
    // Comes after the slider's update so that the price belongs to the value just set.
    updateNeedDiaCnt();
    if (_buy) {
        // Cleared before the call, so one confirmed answer leads to one purchase attempt.
        _buy = false;
        buyProcess();
    }
}

void ShopBuyExtBaseScene::touchOk() {
    // Since atLimit also covers a base of 0 or less, the division by base() further down has a
    // usable divisor.
    if (_left || _awaiting || atLimit()) return;
    playOkSe();
    const long long price = getPrice();
    if (price > UserDiamondInfoList::shared()->getDiaCnt()) {
        // The shortage text is shown under id -1, which confirmAnswerYes does not match, so
        // answering it buys nothing.
        changeConfirmScene(-1, "", getText("DURIVIZ_SHOP_SHORTAGE_DIA_TEXT"), true);
        return;
    }
    // "dia_cnt" counts the steps; the text decides what it shows.
    ParamList::shared()->setValue("dia_cnt", getSlots() / base());
    ParamList::shared()->setValue("ext_cnt", getSlots());
    changeConfirmScene(CONFIRM_BUY, "", getText("DURIVIZ_SHOP_EXT_CONFIRM_TEXT"), true);
}

void ShopBuyExtBaseScene::confirmAnswerYes(int id) {
    // Only notes the answer; the request itself goes out from updateEvent.
    if (id == CONFIRM_BUY) _buy = true;
}

void ShopBuyExtBaseScene::buyProcess() {
    if (_awaiting) return;
    ShopUseInfo* use = ShopUseInfo::shared();
    use->setUseType(4);
    // Price and slots are worked out again from the slider at this point, not handed over from
    // touchOk.
    use->setAmount(static_cast<int>(getPrice()));
    use->setSubAmount(getSlots());
    use->setCommonType(getCommonType());
    // Set before the request is handed over, so that checkConnectResult can tell the answer to a
    // purchase from other results.
    _awaiting = true;
    accessPhp(new ShopUseRequest());
}

bool ShopBuyExtBaseScene::checkConnectResult() {
    // A server message ends the wait without a completion notice. _left is still false, so the
    // player can press the button again.
    if (checkResponseMessage()) {
        _awaiting = false;
        return false;
    }
    if (!_awaiting) return true;
    _awaiting = false;
    changeNoticeScene(NOTICE_DONE, getText("SHOP_EXT_COMPLETE"), true, "");
    return true;
}

void ShopBuyExtBaseScene::noticeOK(int id) {
    GameScene::noticeOK(id);
    if (id != NOTICE_DONE || _left) return;
    // Marks the exit before the scene change, which also makes touchOk ignore later presses.
    _left = true;
    // Reads the stored back scene instead of a constant, so a replaced back scene takes effect.
    changeScene(getBackSceneID());
}

// The slider gets the touch whether or not the base class took it, but the value returned is the
// base class's alone. The null test covers touches when no slider has been made.
bool ShopBuyExtBaseScene::onTouchBegan(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchBegan(touch, event);
    if (_slider) _slider->touchBegan(touch);
    return taken;
}

void ShopBuyExtBaseScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider) _slider->touchMoved(touch);
}

bool ShopBuyExtBaseScene::onTouchLong(Touch* touch, Event* event) {
    const bool taken = GameScene::onTouchLong(touch, event);
    if (_slider) _slider->touchLong(touch);
    return taken;
}

void ShopBuyExtBaseScene::onTouchEnded2(Touch* touch, Event* event) {
    GameScene::onTouchEnded2(touch, event);
    if (_slider) _slider->touchEnded(touch);
}
