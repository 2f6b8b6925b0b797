/*
 * Lets the player set how many of one item go into a fusion and previews the outcome. initParam
 * must come first, since it gives the layers and the slider's limits; initialize then loads the
 * layouts, whose controls arrive in setLayoutControl and are drawn by name. Touches, held buttons
 * and typed numbers all change the slider, and updateMixInfo turns its value into the preview.
 * touchOk and touchReturn report to the opener through setItemNum and pop the scene.
 */
#include "unit/UnitMixItemSelectScene.h"

#include <string>

#include "constants/ColorPalette.h"
#include "core/Touch.h"
#include "master/ItemMst.h"
#include "player/UserFontSetting.h"
#include "player/UserItemInfo.h"
#include "rules/GameUtils.h"
#include "rules/ItemUtils.h"
#include "ui/CEditBox.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/Slider.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"
#include "unit/DrawMixReach.h"
#include "scene/MixMaterialSelectBaseScene.h"

using namespace engine;

namespace {

constexpr int kAlignLeft = 4;
constexpr int kFontSize = 22;
constexpr int kDescDefaultFontSize = 20;
constexpr int kPartZ = 10;
constexpr int kReachZ = 20;
const Color3B kLineColour(120, 110, 90);

// 0 to 9 count as one digit; 120 goes to 12 and then 1, which makes three. drawSlider uses it to
// size the edit box for the largest count.
int digitsOf(int value) {
    int digits = 1;
    for (int v = value < 0 ? -value : value; v >= 10; v /= 10) ++digits;
    return digits;
}

}  // namespace

// Scenes autorelease themselves when built.
UnitMixItemSelectScene::UnitMixItemSelectScene()
    : GameScene(TOP_WORK_LAYER), _reachInfo(adoptRef(MixReachInfo::create())) {
    setName("UnitMixItemSelectScene");
    setMySceneID(SCENE_ID);
}

UnitMixItemSelectScene::~UnitMixItemSelectScene() {
    // The slider's edit box lives on a layer the next screen may use.
    if (_slider)
        if (CEditBox* box = _slider->getEditBox()) box->clean();
    _slider = nullptr;
    _reachView = nullptr;
    _reachInfo = nullptr;
}

// Stacks four layers directly above baseLayer: 40 gives mask 41, window 42, content 43 and edit
// box 44. initialize and onSceneInvisible handle them as ranges, so they must stay consecutive and
// in this order.
void UnitMixItemSelectScene::initParam(MixMaterialSelectBaseScene* scene, int baseLayer, UserItemInfo* item,
                                       int startValue, int stepValue, int maxValue, int possessionCount) {
    _materialScene = scene;
    _item = item;
    _maskLayer = baseLayer + 1;
    _windowLayer = baseLayer + 2;
    _contentLayer = baseLayer + 3;
    _editLayer = baseLayer + 4;
    _startValue = startValue;
    _stepValue = stepValue;
    _maxValue = maxValue;
    _possessionCount = possessionCount;
}

std::string UnitMixItemSelectScene::possessionText(int count) {
    return count > POSSESSION_SHOWN_MAX ? std::to_string(POSSESSION_SHOWN_MAX) + "+" : std::to_string(count);
}

// Bytes, not characters: a long text in a multibyte script turns small sooner.
int UnitMixItemSelectScene::descFontSize(const std::string& text, int controlSize) {
    return text.size() < LONG_DESC_BYTES ? controlSize : LONG_DESC_FONT_SIZE;
}

// Until the slider exists the start value stands in for it, so a preview made then adds nothing to
// what the list has.
int UnitMixItemSelectScene::getSliderValue() const {
    return _slider ? static_cast<int>(_slider->getNowValue()) : _startValue;
}

// ---------------------------------------------------------------- stages

void UnitMixItemSelectScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    // Waiting here makes the bind finish before the sprite sheet is loaded from the group.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
}

void UnitMixItemSelectScene::setLayoutControl(LayoutControl* control) {
    // Cached as well as drawn, because initialize later reads the preview's position from a
    // control that draws nothing here.
    setCacheLayout(control);
    drawControl(control);
}

// Picks the part by the control's name. A name not listed draws nothing and gives no error, so
// names here and in the layout file must change together.
void UnitMixItemSelectScene::drawControl(LayoutControl* control) {
    if (!control || !_item) return;
    const Rect& r = control->rect;
    const std::string& name = control->name;
    LayerManager* layers = LayerManager::getInstance();
    const int kind = _item->getItemKind(), id = _item->getItemId();
    if (name == "window") {
        GraphicUtils::drawSystemWindow(_windowLayer, r.origin.x, r.origin.y, r.size.width, r.size.height, false);
    } else if (name == "item_thum") {
        GraphicUtils::drawItemThumbnail(this, _contentLayer, kPartZ, r.origin.x, r.origin.y, r.size.width,
                                        r.size.height, 0, "mix_item", _item.get());
    } else if (name == "possession_cap") {
        if (GameSprite* cap = GameSprite::createWithSpriteFrameName("txt_possessionnumber_s.png")) {
            cap->setAnchorPoint(Vec2(0, 1));
            layers->addSprite(_contentLayer, cap, r.origin.x, r.origin.y, kPartZ);
        }
    } else if (name == "possession_label") {
        if (StringLabel* l = StringLabel::set(_contentLayer, possessionText(_possessionCount), r.origin.x, r.getMidY(),
                                              COLOR_WHITE, kAlignLeft, kFontSize))
            l->setName("possession_label");
    } else if (name == "item_name") {
        const std::string text = ItemUtils::getItemName(kind, id);
        if (!text.empty())
            if (StringLabel* l =
                    StringLabel::set(_contentLayer, text, r.origin.x, r.getMidY(), COLOR_WHITE, kAlignLeft, kFontSize))
                l->setName("item_name");
    } else if (name == "item_desc") {
        const ItemExplainMstBase* explain = ItemUtils::selectExplainMst(kind, id);
        const std::string text = explain ? explain->getExplainShort() : "";
        // The control's id field serves as the font size: 24 gives 24 for a short text, and 0 or
        // less falls back to 20. A text of 100 bytes or more gets 16 in either case.
        const int size = descFontSize(text, control->id > 0 ? control->id : kDescDefaultFontSize);
        // The setting goes back to the player's font when this scope ends.
        UserFontSetting::CSetting font(DESC_FONT);
        if (StringLabel* l = StringLabel::set(_contentLayer, text, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                              COLOR_WHITE, kAlignLeft, size, DESC_FONT))
            l->setName("item_desc");
    } else if (name == "ok_btn") {
        SpriteButton::createWithSpriteFrameName(_contentLayer, r.origin.x, r.origin.y, OK_TAG, "btn_middle1.png",
                                                "btn_middle_label_decicion.png", "btn_middle2.png",
                                                "btn_middle_label_decicion.png");
    } else if (name == "no_btn") {
        SpriteButton::createWithSpriteFrameName(_contentLayer, r.origin.x, r.origin.y, RETURN_TAG, "btn_middle1.png",
                                                "btn_middle_label_return.png", "btn_middle2.png",
                                                "btn_middle_label_return.png");
    } else if (name == "slider") {
        drawSlider(r.origin.x, r.origin.y);
    } else if (name == "separate_bar1") {
        GraphicUtils::fillRect(_contentLayer, r.origin.x, r.origin.y, r.size.width, r.size.height, kLineColour, kPartZ,
                               255);
    }
}

void UnitMixItemSelectScene::drawSlider(float x, float y) {
    // One slider per popup: a control read again keeps the present slider, its value and its edit
    // box.
    if (_slider) return;
    // The range starts at 1, so the slider cannot choose none; only touchReturn writes 0.
    _slider = Slider::create(_contentLayer, x, y, SLIDER_TAG, 1, static_cast<float>(_maxValue));
    if (!_slider) return;
    _slider->setAllowBtn(MINUS_TAG, PLUS_TAG);
    _slider->setNumberVisible("");
    _slider->setValueUnitCount(_stepValue);
    _slider->setNowValue(static_cast<float>(_startValue));
    // The box takes as many digits as the maximum has, so a maximum of 120 allows three.
    if (CEditBox* box = _slider->setEditBox(_editLayer, _contentLayer, EDIT_TAG, digitsOf(_maxValue))) {
        // The callback holds a plain this pointer, so it must not run once the scene is gone. That
        // is one more reason to clean the box when the scene is hidden or destroyed.
        box->onEditingEnded = [this](ui::EditBox*) {
            if (!_slider) return;
            _slider->setNowValueFromEditBox();
            updateMixInfo();
        };
    }
}

void UnitMixItemSelectScene::initialize() {
    // Turns off the layers from the first work layer up to the mask, the list behind the popup
    // among them, and leaves the window, content and edit layers active. onSceneInvisible turns
    // the first range on again.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, false);
    setLayerActive(_windowLayer, _editLayer, true);
    setMask(MASK_NAME, _maskLayer, MASK_ALPHA);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(LAYOUT);
    loadLayout(DrawMixReach::LAYOUT);
    // Must follow loadLayout, which fills this cache. Without the control the preview sits at 0,
    // 0.
    const LayoutCache* at = getCacheLayout("mix_unit_info_offset");
    const Vec2 position = at ? at->rect.origin : Vec2();
    if (_materialScene)
        _reachView = DrawMixReach::createDrawMixReach(this, _contentLayer, kReachZ, position,
                                                      _materialScene->getTargetId(), _materialScene->isSummoner());
    // The first call shows the start value and replaces the -1 in _shownValue, which updateEvent
    // compares against.
    updateMixInfo();
    setWorkLayerSlideFlg(false);
}

void UnitMixItemSelectScene::updateMixInfo() {
    if (!_materialScene || !_item || !_reachInfo) return;
    // The list already counts the start value, so only the difference is added. From a start of 3,
    // a slider at 8 gives 5, which at 100 exp each adds 500; a slider at 1 gives -2 and takes 200
    // away.
    const int extra = getSliderValue() - _startValue;
    int exp = 0, skillExp = 0, expCost = 0, skillCost = 0, expChance = 0, skillChance = 0;
    // The target's own yields: the unit's or the arms' rules, as the list has them.
    _materialScene->getMixInfo(MixMaterialSelectBaseScene::TYPE_ITEM, _item->getItemId(), 0, 0, exp, skillExp,
                               expCost, skillCost, expChance, skillChance);
    _materialScene->checkReachLevel(_reachInfo.get(), extra * exp, extra * skillExp, extra * expCost,
                                    extra * skillCost);
    // Noted before the check for a view, otherwise a popup without a preview would repeat the sums
    // every frame.
    _shownValue = getSliderValue();
    if (!_reachView) return;
    const MixReachInfo* info = _reachInfo.get();
    const MixReachInfo::SkillReachState& skill = info->getSkillState();
    _reachView->updateLevel(info->getReachLevel(), info->getExpPer(), info->getNextExp(), info->getMaxLevelFlg());
    _reachView->updateSkillLevel(skill.qbLevel, skill.sqbLevel, skill.expPer, skill.nextExp, skill.maxFlg);
    _reachView->updateCenterLabel(info->getExp(), skill.gainExp, info->getMixCost());
}

void UnitMixItemSelectScene::updateEvent() {
    if (!_slider) return;
    _slider->update();
    // Left alone during typing, or the slider's old value would overwrite the digits being
    // entered.
    if (!_slider->isEditInputing()) _slider->updateEditBoxValue();
    // A held sign steps the value without a touch event.
    if (getSliderValue() != _shownValue) updateMixInfo();
}

void UnitMixItemSelectScene::onSceneVisible() {
    // Initialised already: back from a scene pushed over the popup.
    const bool again = isInitialized();
    // The flag is read before this call so that what the base does here cannot change the answer.
    GameScene::onSceneVisible();
    if (again) return;
    showHeader(0, false);
    showFooter(0, false);
}

void UnitMixItemSelectScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    slideInSubHeader();
    if (_slider)
        if (CEditBox* box = _slider->getEditBox()) box->clean();
    removeMask(MASK_NAME);
    // Covers all four popup layers in one range, as they are consecutive.
    clearLayer(_maskLayer, _editLayer);
    // Gives touches back to the layers that initialize turned off; without it the list would stay
    // dead after the popup.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer, true);
}

// ---------------------------------------------------------------- answers and touches

void UnitMixItemSelectScene::touchOk() {
    // The flag is shared with touchReturn, so the first answer wins. A second tap or the back key
    // before the scene is gone would write another count and pop one scene too many.
    if (_closing) return;
    _closing = true;
    playOkSe();
    // Passes the full count and not the difference: a slider at 8 stores 8, whatever the start
    // value was.
    if (_materialScene && _item) _materialScene->setItemNum(_item->getItemId(), getSliderValue());
    popScene();
}

void UnitMixItemSelectScene::touchReturn() {
    if (_closing) return;
    _closing = true;
    playCancelSe();
    // Takes out the one the list added before it opened the popup.
    if (_materialScene && _item) _materialScene->setItemNum(_item->getItemId(), 0);
    popScene();
}

// The back key counts as return, so it also takes the item out of the materials.
bool UnitMixItemSelectScene::touchBackPressed() {
    touchReturn();
    return true;
}

void UnitMixItemSelectScene::afterSlider(bool taken) {
    // A touch that leaves the whole number unchanged costs no new preview. A change missed here is
    // caught by updateEvent on the next frame.
    if (taken && getSliderValue() != _shownValue) updateMixInfo();
}

// As in the other touch handlers, the base goes first and the slider after it; the slider's answer
// only drives the preview and does not alter the result returned.
bool UnitMixItemSelectScene::onTouchBegan(Touch* touch, Event* event) {
    const bool began = GameScene::onTouchBegan(touch, event);
    if (_slider) afterSlider(_slider->touchBegan(touch));
    return began;
}

void UnitMixItemSelectScene::onTouchMoved(Touch* touch, Event* event) {
    GameScene::onTouchMoved(touch, event);
    if (_slider) afterSlider(_slider->touchMoved(touch));
}

bool UnitMixItemSelectScene::onTouchLong(Touch* touch, Event* event) {
    const bool handled = GameScene::onTouchLong(touch, event);
    if (_slider) afterSlider(_slider->touchLong(touch));
    return handled;
}

void UnitMixItemSelectScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // The slider gets the release before the buttons are tested, so touchOk reads its final value.
    if (_slider) afterSlider(_slider->touchEnded(touch));
    if (isTouchTag(touch, _contentLayer, OK_TAG)) {
        touchOk();
    } else if (isTouchTag(touch, _contentLayer, RETURN_TAG)) {
        touchReturn();
    }
}
