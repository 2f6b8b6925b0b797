/*
 * Lets the player spread a unit's bonus points over four stats and save or reset the result.
 * setParam supplies the unit or its status, initParam loads the points into _points, and the plus
 * and minus buttons change that allocation locally. Nothing reaches the server until the
 * confirmation calls confirmAnswerYes, which sends a request and records it in _pending. While
 * _pending is set the buttons are disabled; checkConnectResult clears it and, on success, rebuilds
 * the screen from the unit. Labels and buttons are cached by name, so updates reuse them instead
 * of stacking new ones.
 */
#include "unit/UnitBonusPointScene.h"

#include "common/ParamList.h"
#include "core/Touch.h"
#include "master/DefineMst.h"
#include "master/UnitGrowthMst.h"
#include "master/UnitMst.h"
#include "player/ShopInfo.h"
#include "player/UnitStatusInfo.h"
#include "player/UserUnitInfo.h"
#include "protocol/request/FriendShopRequests.h"
#include "protocol/request/UnitRequests.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ScaleGameSprite.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kOrange(255, 165, 0);
const Color3B kGreen(0, 255, 0);
constexpr const char* kNum24Table = "font/common_num24_font.fnt";
constexpr const char* kNum24Texture = "font/common_num24_font.png";
constexpr const char* kNum22Table = "font/common_num22_font.fnt";
constexpr const char* kNum22Texture = "font/common_num22_font.png";

struct LabelAt {
    const char* frame;
    const char* control;
};
// Fixed captions, each paired with the layout control that gives its position.
constexpr LabelAt kLabels[] = {
    {"c_label_yellow22_hp.png", "status_img_1"},
    {"c_label_yellow22_attack.png", "status_img_2"},
    {"c_label_yellow22_defense.png", "status_img_3"},
    {"c_label_yellow22_defense_m.png", "status_img_4"},
    {"c_label_orange24_acquisitionlevelbp.png", "level_label"},
    {"c_label_orange24_acquisitionbattlebp.png", "battle_label"},
    {"c_label_red24_possiblebp.png", "possession_bonus_label"},
};

// Stat numbers run 0 HP, 1 attack, 2 defence, 3 magic defence. baseOf, savedOf, the button tags
// and the numbered layout controls follow the same order, so a change of order has to be made in
// all of them.
int coefficientOf(int stat) {
    const DefineMstList* define = DefineMstList::shared();
    switch (stat) {
        case 0: return define->getUnitAddHpCoeffi();
        case 1: return define->getUnitAddAtkCoeffi();
        case 2: return define->getUnitAddDefCoeffi();
        default: return define->getUnitAddMDefCoeffi();
    }
}

int baseOf(const UnitStatusInfo* status, int stat) {
    switch (stat) {
        case 0: return status->getBaseHp();
        case 1: return status->getBaseAtk();
        case 2: return status->getBaseDef();
        default: return status->getBaseMDef();
    }
}

BonusPointAllocation::Values savedOf(const UnitStatusInfo* status) {
    // The position in this list is the stat number, so the order must match coefficientOf and
    // baseOf.
    return {status->getAddHpStP(), status->getAddAtkStP(), status->getAddDefStP(), status->getAddMDefStP()};
}

}  // namespace

// Scenes autorelease themselves when built.
UnitBonusPointScene::UnitBonusPointScene() : GameScene(LayerManager::LAYER_SUB_HEADER) {
    setName("UnitBonusPointScene");
}

UnitBonusPointScene::~UnitBonusPointScene() = default;

void UnitBonusPointScene::setLayers(int baseLayer) {
    // With a base layer of 10 the mask lies on 11 and the content on 12, so the mask dims what is
    // below without covering the pop-up.
    _maskLayer = baseLayer + 1;
    _contentLayer = baseLayer + 2;
}

void UnitBonusPointScene::setParam(int baseLayer, UserUnitInfo* unit) {
    // The unit must be stored before the conversion, which reads _unit.
    _unit = unit;
    convertUnitStatusInfo();
    setLayers(baseLayer);
}

void UnitBonusPointScene::setParam(int baseLayer, UnitStatusInfo* status) {
    _status = status;
    // Without a unit, convertUnitStatusInfo does nothing, so the status object passed in stays the
    // source of the values after a reply as well.
    _unit = nullptr;
    setLayers(baseLayer);
}

void UnitBonusPointScene::convertUnitStatusInfo() {
    // Called again after an accepted reply, so that the screen shows the unit's new values and not
    // those it was opened with.
    if (_unit) _status = adoptRef(new UnitStatusInfo(_unit.get(), 0));
}

// ---------------------------------------------------------------- stages

void UnitBonusPointScene::loadFiles() {
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadSpriteFrame("sort.plist", "sort.png");
}

void UnitBonusPointScene::setLayoutControl(LayoutControl* control) { setCacheLayout(control); }

void UnitBonusPointScene::initialize() {
    // The points have to be loaded first, since the labels and the enabled state of the buttons
    // are worked out from them.
    initParam();
    // The screens below take no touch; the pop-up's own two layers must.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _maskLayer - 1, false);
    setLayerActive(_maskLayer, _contentLayer, true);
    setMask("", _maskLayer, 180);
    clearLayer(_contentLayer);
    // Must precede the drawing: positions come from the layout's controls, and a piece whose
    // control is not found is skipped.
    loadLayout(LAYOUT);
    drawStatusWindow();
    updateStatusBtn();
    updateStatusLabel();
}

void UnitBonusPointScene::initParam() {
    if (!_status) return;
    const UnitMst* row = UnitMstList::shared()->getObject(_status->getUnitID());
    // The caps per stat are read from a text column of the unit's master row; without a row an
    // empty text is parsed instead.
    const BonusPointAllocation::Values caps =
        BonusPointAllocation::readCaps(row ? row->getExtraText1() : std::string());
    const int total = _status->getStatusPoint();
    int reached = 0;
    _levelPointsMax =
        UnitLvStatusPointMstList::shared()->getStatusPointMax(_status->getUnitID(), _status->getLv(), &reached);
    _levelPoints = reached;
    // Battle points are not stored separately but are what the level does not account for: with 30
    // points in total and 20 reached by level, 10 come from battles. The level lookup above must
    // therefore run first, as it fills in reached.
    _battlePoints = total - _levelPoints;
    _battlePointsMax = UnitBattleCntStatusPointMstList::shared()->getStatusPointMax(_status->getUnitID());
    // Starts again from the saved allocation, so additions not yet saved are gone after this call.
    _points.start(total, savedOf(_status.get()), caps);
}

// ---------------------------------------------------------------- drawing

void UnitBonusPointScene::drawStatusWindow() {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* window = getCacheLayout("bonus_window"))
        GraphicUtils::drawSystemWindow(_contentLayer, window, Vec2(0, 0), false);
    for (const LabelAt& label : kLabels) {
        const LayoutCache* at = getCacheLayout(label.control);
        if (!at) continue;
        if (GameSprite* sprite = GameSprite::createWithSpriteFrameName(label.frame))
            layers->addSprite(_contentLayer, sprite, at->rect.origin.x, at->rect.origin.y, 1);
    }
    if (const LayoutCache* line = getCacheLayout("window_line")) {
        if (Texture2D* texture = getTextureForCpk("image/ui/window/common_window_line_small.png")) {
            if (GameSprite* sprite = GameSprite::createWithTexture(texture))
                layers->addSprite(_contentLayer, sprite, line->rect.origin.x, line->rect.origin.y, 1);
        }
    }
    // Layout controls are numbered from 1, while the stats in the code count from 0.
    for (int i = 1; i <= BonusPointAllocation::STAT_COUNT; ++i) {
        const LayoutCache* frame = getCacheLayout("bonus_frame_" + std::to_string(i));
        if (!frame) continue;
        if (CScale9GameSprite* square = CScale9GameSprite::createCommonSquare(frame->rect.size)) {
            square->setPositionUI(frame->rect.origin);
            layers->addChild(_contentLayer, 0, square);
        }
    }
    if (const LayoutCache* title = getCacheLayout("title_label")) {
        if (StringLabelList* text = GraphicUtils::drawString(_contentLayer, getText("UNIT_BONUS_POINT_TITLE"), title,
                                                             kWhite, 5, 0, true, true))
            text->setZOrder(2);
    }
    // Reads as reached over maximum, for example 20/45. These two texts do not depend on the
    // allocation, so they are drawn here and not in updateStatusLabel.
    const std::string level = std::to_string(_levelPoints) + "/" + std::to_string(_levelPointsMax);
    const std::string battle = std::to_string(_battlePoints) + "/" + std::to_string(_battlePointsMax);
    drawNumber("level_point", "level_point_label", level, 1, kWhite, kNum24Table, kNum24Texture);
    drawNumber("battle_point", "battle_point_label", battle, 1, kWhite, kNum24Table, kNum24Texture);
}

// Creates the label on the first call and changes its text on later ones. The position is worked
// out anew each time because the width changes with the digits: in a control from x 100 with width
// 80, a label 30 wide starts at 150, one 45 wide at 135.
void UnitBonusPointScene::drawNumber(const std::string& name, const std::string& control, const std::string& text,
                                     int z, const Color3B& colour, const char* table, const char* texture) {
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return;
    BitmapLabelEx* label = getCacheBitmapLabelEx(getBtnCacheKey(), name);
    if (label) {
        label->updateStringV3(text);
    } else {
        label = BitmapLabelEx::createV3(_contentLayer, z, at->rect.origin.x, at->rect.origin.y, text, 1, table,
                                        texture, true);
        // A label that could not be created is not cached, so the next update tries again.
        if (!label) return;
        setCacheBitmapLabelEx(getBtnCacheKey(), name, label);
    }
    // Set on reuse too, because a stat's colour changes as points are added and taken back.
    label->setColor(colour);
    // Right-aligned in the control.
    label->setPositionUI(Vec2(at->rect.origin.x + at->rect.size.width - label->getWidth(), at->rect.origin.y));
}

void UnitBonusPointScene::updateStatusLabel() {
    if (!_status) return;
    drawNumber("possessionLabel", "bonus_point_label", std::to_string(_points.remaining), 3, kWhite, kNum24Table,
               kNum24Texture);
    for (int i = 0; i < BonusPointAllocation::STAT_COUNT; ++i) {
        const std::string n = std::to_string(i);
        const std::string control = std::to_string(i + 1);
        // Points count by a factor that differs per stat: 5 points at a coefficient of 10 give 50,
        // and a base value of 200 is then shown as 250.
        const int gained = _points.totalOf(i) * coefficientOf(i);
        // The two colours use different tests: a change other than zero turns the gain orange, but
        // only a positive one turns the resulting value green.
        const int added = _points.added[i];
        drawNumber("change_status_" + n, "add_status_label_" + control, std::to_string(gained), 1,
                   added != 0 ? kOrange : kWhite, kNum22Table, kNum22Texture);
        drawNumber("unit_status_" + n, "status_label_" + control, std::to_string(baseOf(_status.get(), i) + gained),
                   1, added > 0 ? kGreen : kWhite, kNum22Table, kNum22Texture);
    }
}

// ---------------------------------------------------------------- buttons

SpriteButton* UnitBonusPointScene::getButton(const std::string& name) const {
    return getCacheSpriteButton(getBtnCacheKey(), name);
}

SpriteButton* UnitBonusPointScene::createButton(const std::string& name, const std::string& control, int tag,
                                                const std::string& normal, const std::string& label,
                                                const std::string& pressed, const std::string& pressedLabel,
                                                std::function<void()> callback) {
    // Returning the cached button lets updateStatusBtn call this after every touch and merely set
    // the enabled state anew.
    if (SpriteButton* button = getButton(name)) return button;
    const LayoutCache* at = getCacheLayout(control);
    if (!at) return nullptr;
    const float x = at->rect.origin.x;
    const float y = at->rect.origin.y;
    SpriteButton* button =
        callback ? SpriteButton::createWithSpriteFrameName(_contentLayer, x, y, normal, label, pressed, pressedLabel,
                                                           std::move(callback))
                 : SpriteButton::createWithSpriteFrameName(_contentLayer, x, y, tag, normal, label, pressed,
                                                           pressedLabel);
    if (button) setCacheSpriteButton(getBtnCacheKey(), name, button);
    return button;
}

// Creates missing buttons and then sets the enabled state of them all, so it has to be called
// after a change to _points or _pending.
void UnitBonusPointScene::updateStatusBtn() {
    const bool idle = _pending == PENDING_NONE;
    bool anySubtract = false;
    for (int i = 0; i < BonusPointAllocation::STAT_COUNT; ++i) {
        const std::string control = std::to_string(i + 1);
        SpriteButton* add = createButton(getAddBtnCacheName(i), "add_point_btn_" + control, ADD_TAG_FIRST + i,
                                         "sort_btn_square2.png", "sort_btn_square_label_plus.png",
                                         "sort_btn_square1.png", "", nullptr);
        SpriteButton* dec = createButton(getDecBtnCacheName(i), "dec_point_btn_" + control, DEC_TAG_FIRST + i,
                                         "sort_btn_square2.png", "sort_btn_square_label_minus.png",
                                         "sort_btn_square1.png", "", nullptr);
        // The pending state is part of this value, so the decide button, which depends on it, is
        // disabled during a request too.
        const bool subtract = idle && checkDecStatus(i);
        anySubtract = anySubtract || subtract;
        // Adding also requires isChangeEnable; taking a point back does not.
        if (add) add->setIsEnable(idle && checkAddStatus(i) && isChangeEnable());
        if (dec) dec->setIsEnable(subtract);
    }
    SpriteButton* decide = createButton(getDecideBtnCacheName(), "decide_btn", 0, "btn_middle1.png",
                                        "btn_middle_label_decicion.png", "btn_middle2.png",
                                        "btn_middle_label_decicion.png", [this] { touchDecideBtn(); });
    SpriteButton* cancel = createButton(getCancelBtnCacheName(), "cancel_btn", 0, "btn_short1.png",
                                        "btn_short_label_return.png", "btn_short2.png", "btn_short_label_return.png",
                                        [this] { touchCancelBtn(); });
    SpriteButton* reset = createButton(getResetBtnCacheName(), "bonus_reset_btn", 0, "btn_short_red1.png",
                                       "btn_short_label_reset.png", "btn_short2.png", "btn_short_label_reset.png",
                                       [this] { touchResetBtn(); });
    // Deciding is possible as long as at least one minus button is enabled.
    if (decide) decide->setIsEnable(anySubtract);
    if (cancel) cancel->setIsEnable(idle);
    if (reset) reset->setIsEnable(idle && isChangeEnable() && _points.anyAllocated());
}

void UnitBonusPointScene::touchAddBtn(int stat) {
    // A refused step has changed nothing, so buttons and labels can stay as they are.
    if (!_points.add(stat)) return;
    updateStatusBtn();
    updateStatusLabel();
}

void UnitBonusPointScene::touchDecBtn(int stat) {
    if (!_points.subtract(stat)) return;
    updateStatusBtn();
    updateStatusLabel();
}

void UnitBonusPointScene::touchDecideBtn() {
    playOkSe();
    // Opens the question only; the request is sent from confirmAnswerYes when the player agrees.
    changeConfirmScene(CONFIRM_DECIDE, getText("UNIT_BONUS_POINT_DECIDE_CONF"));
}

void UnitBonusPointScene::touchCancelBtn() {
    playCancelSe();
    // Leaves without a request, so points added during this visit are not saved.
    popScene();
}

void UnitBonusPointScene::touchResetBtn() {
    playOkSe();
    // The price is put in the shared parameters before the confirmation opens, so that it is
    // available to that scene.
    ParamList::shared()->setValue("dia", DefineMstList::shared()->getResetUnitStatusDiaCnt());
    changeConfirmScene(CONFIRM_RESET, getText("UNIT_BONUS_POINT_RESET_CONF"));
}

void UnitBonusPointScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Serves the plus and minus buttons, which were made without a callback. The stat is the
    // distance from the first tag, so ADD_TAG_FIRST + 2 adds to defence. Returning at the first
    // match limits one touch to one step.
    for (int i = 0; i < BonusPointAllocation::STAT_COUNT; ++i) {
        if (isTouchTag(touch, _contentLayer, ADD_TAG_FIRST + i)) {
            playOkSe();
            touchAddBtn(i);
            return;
        }
        if (isTouchTag(touch, _contentLayer, DEC_TAG_FIRST + i)) {
            playOkSe();
            touchDecBtn(i);
            return;
        }
    }
}

// ---------------------------------------------------------------- requests

void UnitBonusPointScene::confirmAnswerYes(int id) {
    if (!_status) return;
    if (id == CONFIRM_DECIDE) {
        auto* request = new UnitStatusEditRequest();
        const BonusPointAllocation::Values totals = _points.totals();
        // The new totals per stat, not what this visit added.
        request->setParam(_status->getUserUnitID(), totals[0], totals[1], totals[2], totals[3]);
        accessPhp(request);
        // Set before updateStatusBtn, which reads it to disable the buttons and so prevents a
        // second request. checkConnectResult later uses the value to tell a save from a reset.
        _pending = PENDING_SAVE;
        updateStatusBtn();
    } else if (id == CONFIRM_RESET) {
        ShopUseInfo* use = ShopUseInfo::shared();
        // The object is shared, so it is initialised before it is filled. ShopUseRequest is
        // created without arguments, so the values have to be in place by then.
        use->init();
        use->setUseType(RESET_USE_TYPE);
        // The same define supplies the amount given to the confirmation in touchResetBtn.
        use->setAmount(DefineMstList::shared()->getResetUnitStatusDiaCnt());
        use->setTargetInfo(RESET_TARGET_TYPE, _status->getUserUnitID(), 1, 1);
        accessPhp(new ShopUseRequest());
        _pending = PENDING_RESET;
        updateStatusBtn();
    }
}

bool UnitBonusPointScene::checkConnectResult() {
    // Kept aside because the member is cleared before the result is examined.
    const int finished = _pending;
    // Every reply ends the wait, a refused one too: otherwise no button,
    // back included, would take a touch again.
    _pending = PENDING_NONE;
    // On this path the allocation is left untouched, so the player finds the chosen points
    // unchanged and can try again.
    if (checkResponseMessage()) {
        updateStatusBtn();
        return false;
    }
    // With no request of this screen outstanding, the reply leaves the drawing alone.
    if (finished != PENDING_NONE) {
        convertUnitStatusInfo();
        // Layer and cache must be emptied together: a label still cached after its layer was
        // cleared would be updated by drawNumber instead of created again.
        clearLayer(_contentLayer);
        removeUICacheList();
        initParam();
        drawStatusWindow();
        updateStatusLabel();
        if (finished == PENDING_SAVE) {
            changeNoticeScene(getText("UNIT_BONUS_POINT_RESULT"));
        } else {
            changeNoticeScene(getText("UNIT_BONUS_RESET_RESULT"));
            // The reset goes through the shop request with an amount to pay, so the header is
            // refreshed here and not after a save.
            refreshHeader();
        }
    }
    // The buttons were dropped with the cache, so after a save or reset this call creates them
    // again.
    updateStatusBtn();
    return true;
}

// ---------------------------------------------------------------- lifecycle

void UnitBonusPointScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
}

void UnitBonusPointScene::onSceneInvisible() {
    // Reverses initialize, which had switched off the layers below the pop-up; left that way, the
    // scene underneath would take no touches.
    setLayerActive(LayerManager::LAYER_WORK_FIRST, _contentLayer, true);
    clearLayer(_maskLayer);
    clearLayer(_contentLayer);
}
