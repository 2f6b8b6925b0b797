/*
 * Shows a yes/no dialog over the opener's screen, sized to what it has to show, and hands the
 * answer back to the opener. The opener fills in materials, texts and figures before initialize,
 * which loads the layouts and draws once; later changes to those values are not redrawn. Drawing
 * works from layout rectangles plus a vertical shift, which moves the content above and inside the
 * grid down and the content below it up as the window shrinks. A touch or the back key then leads
 * to one answer, which calls the opener and pops the scene.
 */
#include "unit/UnitListConfirmScene.h"

#include <algorithm>
#include <cmath>

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "core/Touch.h"
#include "master/ArmsMst.h"
#include "master/UnitMst.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/ProgressBar.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

constexpr const char* kTag = "UnitListConfirmScene";
const Color3B kWhite(255, 255, 255);
const Color3B kHighlight(255, 150, 30);
constexpr int kAlignCentre = 5;
constexpr int kAlignLeft = 4;
constexpr int kFontSize = 22;
constexpr int kFigureZ = 10;
// These three are texture paths fetched through getTextureForCpk. The names without a folder are
// sprite frames, which must be loaded from a plist before they can be drawn.
constexpr const char* kSeparator = "image/ui/common/list_line.png";
constexpr const char* kExpBase = "image/ui/window/unit_exp_line.png";
constexpr const char* kExpBar = "image/ui/window/unit_exp_line_active.png";
constexpr const char* kZodIcon = "zod_icon_small.png";
constexpr const char* kSaleZod = "c_label_orange22_acquisition_zod.png";
constexpr const char* kSaleYes = "btn_middle_label_sale.png";
constexpr const char* kMixExp = "c_label_orange22_acquisition_exp.png";
constexpr const char* kMixZod = "c_label_yellow22_necessary_zod.png";
constexpr const char* kMixYes = "btn_middle_label_synthesis.png";
constexpr const char* kDeliveryCount = "c_label_orange22_delivery_number.png";
constexpr const char* kDeliveryPoint = "c_label_orange22_achievement_point.png";
constexpr const char* kDeliveryIcon = "achievement_p_thum.png";
constexpr const char* kDeliveryYes = "btn_middle_label_delivery.png";
// Not part of the kind table: drawMixInfo builds this second gain itself from the skill state, so
// setConfData carries only the unit or arms gain and the cost.
constexpr const char* kQbExp = "c_label_orange22_acquisition_qbexp.png";
constexpr int kMixSound = 10;

// An empty name means "no image here" and gives null quietly, while a name without a frame gives
// null with a warning. Callers must test the result; they skip the image and still draw the rest.
GameSprite* frameSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) ENGINE_LOGW(kTag, "no sprite frame %s", name.c_str());
    return sprite;
}

// Width as drawn, so the scale has to be set before this is asked. Null counts as 0.
float widthOf(const Node* node) { return node ? node->getContentSize().width * node->getScaleX() : 0; }

}  // namespace

// Table of the permitted action and kind pairs: a sale takes all four kinds, a fusion only units
// and arms, a delivery only units and spheres. It is built on the first call and shared by
// reference afterwards. A new pair needs just a row here, as long as its action is drawn like an
// existing one.
const std::vector<UnitListConfirmScene::KindRow>& UnitListConfirmScene::kindRows() {
    static const std::vector<KindRow> rows = {
        {ACTION_SALE, KIND_UNIT, "UNIT_SELL_TITLE", "UNIT_SELL_MESSAGE", "UNIT_SELL_CONFIRM",
         "c_label_orange22_sale_unit_number.png", kSaleZod, kZodIcon, 1.0f, kSaleYes, 0},
        {ACTION_SALE, KIND_ARMS, "ARMS_SELL_TITLE", "ARMS_SELL_MESSAGE", "ARMS_SELL_CONFIRM",
         "c_label_orange22_weapon_sale_number.png", kSaleZod, kZodIcon, 1.0f, kSaleYes, 0},
        {ACTION_SALE, KIND_ITEM, "ITEM_SELL_TITLE", "ITEM_SELL_MESSAGE", "UNIT_SELL_CONFIRM",
         "c_label_orange22_sale_item_number.png", kSaleZod, kZodIcon, 1.0f, kSaleYes, 0},
        {ACTION_SALE, KIND_SPHERE, "SPHERE_SELL_TITLE", "SPHERE_SELL_MESSAGE", "UNIT_SELL_CONFIRM",
         "c_label_orange22_sale_sphere_number.png", kSaleZod, kZodIcon, 1.0f, kSaleYes, 0},
        {ACTION_MIX, KIND_UNIT, "UNIT_MIX_MAIN_TITLE", "UNIT_MIX_MESSAGE", "UNIT_MIX_CONFIRM", kMixExp, kMixZod,
         kZodIcon, 1.0f, kMixYes, kMixSound},
        {ACTION_MIX, KIND_ARMS, "ARMS_MIX_MAIN_TITLE", "UNIT_MIX_MESSAGE", "ARMS_MIX_CONFIRM", kMixExp, kMixZod,
         kZodIcon, 1.0f, kMixYes, kMixSound},
        {ACTION_DELIVERY, KIND_UNIT, "UNIT_DELIVERY_TITLE", "UNIT_DELIVERY_MESSAGE", "UNIT_DELIVERY_CONFIRM",
         kDeliveryCount, kDeliveryPoint, kDeliveryIcon, 0.3f, kDeliveryYes, 0},
        {ACTION_DELIVERY, KIND_SPHERE, "SPHERE_DELIVERY_TITLE", "ITEM_DELIVERY_MESSAGE", "ITEM_DELIVERY_DIALOG",
         kDeliveryCount, kDeliveryPoint, kDeliveryIcon, 0.3f, kDeliveryYes, 0},
    };
    return rows;
}

// Scenes autorelease themselves when built.
UnitListConfirmScene::UnitListConfirmScene() : GameScene(TOP_WORK_LAYER), _disp(adoptRef(UnitListDisp::create())) {
    setName("UnitListConfirmScene");
    setMySceneID(SCENE_ID);
    // Fills the data with the unit sale, so the dialog has texts and labels even if the opener
    // later passes a pair that has no row.
    setConfData(ACTION_SALE, KIND_UNIT, 0, 0);
}

UnitListConfirmScene::~UnitListConfirmScene() {
    // Undoes the deactivation made in initialize; without it the layers below the dialog would
    // stay inactive after the pop.
    setLayerActive(2, 95, true);
    clearLayer(96, 98);
}

// ---------------------------------------------------------------- filling

void UnitListConfirmScene::setParam(GameScene* opener, int confirmId, const std::string& text,
                                    const RefVector<UserMaterialInfo>& materials, bool mask) {
    // Held by a counted reference, so the opener stays alive until its answer handler has been
    // called.
    _opener = opener;
    _confirmId = confirmId;
    _text = text;
    _materials = materials;
    _mask = mask;
    // The grid gets its materials here, but its rectangles and the actual drawing follow in
    // drawWindow.
    _disp->setParam(this, LAYER_GRID, _materials, 0);
}

void UnitListConfirmScene::setConfData(int actionType, int kind, int firstValue, int secondValue) {
    const auto& rows = kindRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const KindRow& r) { return r.action == actionType && r.kind == kind; });
    // Returns before anything is written, so action, texts and figures change together or not at
    // all.
    if (row == rows.end()) return;
    _actionType = actionType;
    _data.title = getText(row->title);
    _data.message = getText(row->message);
    _data.confirm = getText(row->confirm);
    // The first figure has no icon, so its scale of 0 is never applied.
    _data.first = {row->firstLabel, "", 0, firstValue};
    _data.second = {row->secondLabel, row->secondIcon, row->iconScale, secondValue};
    _data.yesLabel = row->yesLabel;
    _data.noLabel = NO_LABEL;
    _data.yesSound = row->yesSound;
}

// Needed only for a fusion. isArms picks the master list in which masterId is looked up and is not
// checked against the kind given to setConfData, so the two must agree. A null reach is allowed
// and draws as zeros.
void UnitListConfirmScene::setMixInfo(int masterId, MixReachInfo* reach, bool isArms) {
    _mixMasterId = masterId;
    _reach = reach;
    _mixIsArms = isArms;
}

// ---------------------------------------------------------------- drawing

Rect UnitListConfirmScene::rectOf(const char* name) const {
    // A control missing from the layout gives an empty rectangle instead of a crash, which is why
    // drawWindow tests sizes before dividing by them.
    const LayoutCache* at = getCacheLayout(name);
    return at ? at->rect : Rect();
}

void UnitListConfirmScene::initialize() {
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    loadLayout(LAYOUT);
    loadLayoutSetOffset(LAYOUT_THUM, "conf_thum_offset");
    loadLayoutSetOffset(LAYOUT_MIX, "mix_unit_info_offset");
    // Must follow the loads above, because rectOf reads the layout cache and the captions come
    // from the colour label frames.
    drawWindow();
    setLayerActive(2, 95, false);
}

void UnitListConfirmScene::drawWindow() {
    const Rect frame = rectOf("unit_thum_frame");
    const Rect pitch = rectOf("conf_thum_offset");
    const Rect area = rectOf("conf_scroll_area");
    // Whole columns that fit the scroll area: a width of 600 with a pitch of 110 gives 5.
    const int columns = pitch.size.width > 0 ? int(area.size.width / pitch.size.width) : 0;
    const int count = int(_materials.size());
    // Rounds up: 7 materials in 5 columns give (7 + 4) / 5 = 2 rows. Without materials it is 0.
    const int rowsNeeded = columns > 0 ? (count + columns - 1) / columns : 0;
    const int rowsFit = frame.size.height > 0 ? int(area.size.height / frame.size.height) : 0;
    // Height of the rows left empty. With 3 rows fitting and 2 needed, one pitch is spare; with
    // more rows than fit it stays 0 and the grid scrolls.
    const float spare = float(std::max(0, rowsFit - rowsNeeded)) * pitch.size.height;
    const float mixHeight = rectOf("mix_unit_info_offset").size.height;
    const float message3 = rectOf("message_area3").size.height;
    // The layout reserves room for both the fusion block and the figure rows, and only one of them
    // is used. For a sale with a fusion block of 200 and 100 spare, shrink is 300: a window at y
    // 100 with height 800 becomes y 250 with height 500.
    const float shrink = (_actionType == ACTION_MIX ? message3 : mixHeight) + spare;

    // Shorter by what it does not show, and moved down by half of it so
    // that it stays centred.
    _windowRect = rectOf("confirm_window");
    _windowRect.size.height -= shrink;
    _windowRect.origin.y += shrink / 2;
    _shift = shrink / 2;
    GraphicUtils::drawSystemWindow(LAYER_WINDOW, _windowRect.origin.x, _windowRect.origin.y, _windowRect.size.width,
                                   _windowRect.size.height, false);
    if (_mask) setMask(MASK_NAME, LAYER_WINDOW, MASK_ALPHA);

    // Centres a line of text in a named layout area, moved vertically by the given shift.
    auto text = [this](const std::string& value, const char* name, float shift) {
        const Rect r = rectOf(name);
        StringLabel::set(LAYER_WINDOW, value, r.getMidX(), r.getMidY() + shift, kWhite, kAlignCentre, kFontSize);
    };
    text(_data.title, "title_area", _shift);
    text(_data.message, "message_area1", _shift);

    _disp->setThumRect(frame);
    _disp->setThumOffsetRect(pitch);
    _disp->setClipRect(area);
    _disp->setScrollRect(area);
    _disp->setScrollBarRect(rectOf("conf_scroll_bar"));
    _disp->drawList(0, _shift);
    // Separators 2 units outside the grid's edges, the lower one pulled up by the spare rows. An
    // area from 300 to 600 with 100 spare and a shift of 150 puts them at 448 and 652.
    for (float y : {area.origin.y - 2 + _shift, area.getMaxY() + 2 - spare + _shift}) {
        if (Texture2D* texture = CommonUtils::getTextureForCpk(kSeparator)) {
            GameSprite* line = GameSprite::init(texture);
            line->setAnchorPoint(Vec2(0, 0.5f));
            line->setScaleWithWidth(area.size.width);
            LayerManager::getInstance()->addChild(LAYER_WINDOW, line);
            line->setPositionUI(area.origin.x, y);
        }
    }

    // Everything below the grid also moves up by the rows that are not shown.
    float shift = _shift - spare;
    text(_data.confirm, "message_area2", shift);
    if (_actionType == ACTION_MIX) {
        drawMixInfo(shift);
        // The figure row is not drawn in a fusion, so the buttons close that gap.
        shift -= message3;
    } else {
        // Without the fusion block, the figures and buttons move up by its height. In the example
        // above the shift ends at 150 - 100 - 200 = -150, just as far as the window's bottom edge
        // moved, so the buttons keep their distance from it.
        shift -= mixHeight;
        drawImgAndNum(_data.first, "message_area3", shift, 0);
        drawImgAndNum(_data.second, "message_area4", shift, 0);
    }
    const struct {
        const char* control;
        int tag;
        const std::string& label;
    } buttons[] = {{"yes_btn", YES_TAG, _data.yesLabel}, {"cancel_btn", NO_TAG, _data.noLabel}};
    for (const auto& b : buttons) {
        const Rect r = rectOf(b.control);
        // The tags are what onTouchEnded looks for on this same layer, so both places must use the
        // same layer and tags.
        SpriteButton::createLargeBtnWithSpriteFrameName(LAYER_WINDOW, r.origin.x, r.origin.y + shift, b.tag, b.label,
                                                        b.label, kFigureZ);
    }
}

// Measures a row before it is placed, with sprites and a label that are not added to any layer.
// The icon is unscaled here, hence the explicit factor; the result must match the steps x takes in
// drawImgAndNum, or the row is off centre.
float UnitListConfirmScene::figureWidth(const ConfirmDrawParts& parts) const {
    float width = 0;
    if (GameSprite* label = frameSprite(parts.label)) width += widthOf(label);
    if (GameSprite* icon = frameSprite(parts.icon)) width += widthOf(icon) * parts.scale;
    StringLabel* number = StringLabel::init(std::to_string(parts.value), kWhite, kAlignLeft, kFontSize);
    return width + widthOf(number);
}

void UnitListConfirmScene::drawImgAndNum(const ConfirmDrawParts& parts, const char* area, float shift,
                                         float extraSpace) {
    const Rect r = rectOf(area);
    const float total = figureWidth(parts) + extraSpace;
    // A label of 120, an icon of 40 and a number of 60 make 220; in an area centred on 320 the row
    // starts at 210, the icon at 330 and the number at 370.
    float x = r.getMidX() - total / 2;
    const float y = r.origin.y + shift;
    LayerManager* layers = LayerManager::getInstance();
    if (GameSprite* label = frameSprite(parts.label)) {
        label->setAnchorPoint(Vec2(0, 1));
        layers->addChild(LAYER_WINDOW, kFigureZ, label);
        label->setPositionUI(x, y);
        x += widthOf(label);
    }
    // The extra space goes after the label, so the label keeps the left edge and the icon and
    // number move to the right.
    x += extraSpace;
    if (GameSprite* icon = frameSprite(parts.icon)) {
        icon->setAnchorPoint(Vec2(0, 1));
        // Set before widthOf is asked below, so that x advances by the scaled width.
        icon->setScale(parts.scale);
        layers->addChild(LAYER_WINDOW, kFigureZ, icon);
        icon->setPositionUI(x, y);
        x += widthOf(icon);
    }
    StringLabel::set(LAYER_WINDOW, std::to_string(parts.value), x, y + r.size.height / 2, kWhite, kAlignLeft,
                     kFontSize);
}

void UnitListConfirmScene::drawMixInfo(float shift) {
    LayerManager* layers = LayerManager::getInstance();
    // Layout rectangle moved by the shift of the part below the grid; the fusion block has to be
    // placed through it to stay in step with the window.
    auto at = [this, shift](const char* name) {
        Rect r = rectOf(name);
        r.origin.y += shift;
        return r;
    };
    const Rect thum = at("base_unit_thum");
    if (_mixIsArms) {
        GraphicUtils::drawArmsThumbnail(this, LAYER_WINDOW, 1, thum.origin.x, thum.origin.y, thum.size.width,
                                        thum.size.height, 0, "mix_base", ArmsMstList::shared()->getObject(_mixMasterId));
    } else {
        GraphicUtils::drawUnitThumbnail(this, LAYER_WINDOW, 1, thum.origin.x, thum.origin.y, thum.size.width,
                                        thum.size.height, 0, "mix_base", UnitMstList::shared()->getObject(_mixMasterId),
                                        0);
    }
    const MixReachInfo* reach = _reach.get();
    // Draws a gauge only when both textures are found; otherwise the bar is left out and the rest
    // goes on.
    auto bar = [&](const char* name, float percent) {
        const Rect r = at(name);
        Texture2D* base = CommonUtils::getTextureForCpk(kExpBase);
        Texture2D* fill = CommonUtils::getTextureForCpk(kExpBar);
        if (!base || !fill) return;
        ProgressBar* gauge = ProgressBar::create(r.origin.x, r.origin.y, LAYER_WINDOW, 5, percent,
                                                 GameSprite::init(base), GameSprite::init(fill));
        if (gauge) gauge->setBaseSize(r.size.width, r.size.height);
    };
    // At the maximum level both the caption frame and the number's colour change. The frame is
    // part of the sprite's name, so the state can be read from the node.
    auto level = [&](const char* cap, const char* number, int value, bool max) {
        const Rect c = at(cap), n = at(number);
        if (GameSprite* sprite = frameSprite(max ? "txt_lv_orange.png" : "txt_lv.png")) {
            sprite->setAnchorPoint(Vec2(0, 1));
            sprite->setName(std::string(cap) + ":" + (max ? "txt_lv_orange.png" : "txt_lv.png"));
            layers->addChild(LAYER_WINDOW, kFigureZ, sprite);
            sprite->setPositionUI(c.origin.x, c.origin.y);
        }
        StringLabel* label = StringLabel::set(LAYER_WINDOW, std::to_string(value), n.origin.x, n.getMidY(),
                                              max ? kHighlight : kWhite, kAlignLeft, kFontSize);
        if (label) label->setName(cap);
    };
    // At the maximum there is no next level, so a placeholder text replaces the remaining
    // experience.
    auto next = [&](const char* cap, const char* number, int value, bool max) {
        const Rect c = at(cap), n = at(number);
        if (GameSprite* sprite = frameSprite("unit_status_next.png")) {
            sprite->setAnchorPoint(Vec2(0, 1));
            layers->addChild(LAYER_WINDOW, kFigureZ, sprite);
            sprite->setPositionUI(c.origin.x, c.origin.y);
        }
        StringLabel* label = StringLabel::set(LAYER_WINDOW, max ? NO_NEXT_TEXT : std::to_string(value), n.origin.x,
                                              n.getMidY(), kWhite, kAlignLeft, kFontSize);
        if (label) label->setName(number);
    };
    // A default state stands in when there is no reach, so the skill lines below need no null
    // test.
    const MixReachInfo::SkillReachState skill = reach ? reach->getSkillState() : MixReachInfo::SkillReachState();
    bar("unit_exp_bar", reach ? reach->getExpPer() : 0);
    level("unit_lv_cap", "after_unit_level", reach ? reach->getReachLevel() : 0, reach && reach->getMaxLevelFlg());
    next("next_level_cap", "next_level_exp", reach ? reach->getNextExp() : 0, reach && reach->getMaxLevelFlg());
    // Any SQB level above 0 switches the caption from QB to SQB; bar, level and remaining
    // experience come from the same state either way.
    if (GameSprite* kind = frameSprite(skill.sqbLevel > 0 ? "c_label_yellow18_sqb.png" : "c_label_blue18_qb.png")) {
        const Rect r = at("skill_type");
        kind->setAnchorPoint(Vec2(0.5f, 0.5f));
        layers->addChild(LAYER_WINDOW, kFigureZ, kind);
        kind->setPositionUI(r.getMidX(), r.getMidY());
    }
    bar("skill_exp_bar", skill.expPer);
    level("skill_lv_cap", "after_skill_level", skill.shownLevel(), skill.maxFlg);
    next("next_skill_level_cap", "next_skill_exp", skill.nextExp, skill.maxFlg);

    // The narrower gain gets the difference between image and number, so
    // both read as one column.
    const ConfirmDrawParts gains[2] = {_data.first, {kQbExp, "", 0, skill.gainExp}};
    const float widths[2] = {figureWidth(gains[0]), figureWidth(gains[1])};
    const float widest = std::max(widths[0], widths[1]);
    const char* areas[2] = {"get_exp", "get_skill_exp"};
    for (int i = 0; i < 2; ++i) {
        _gainWidths[i] = widest;
        // With widths of 180 and 150, the second row gets 30 extra and both are drawn 180 wide.
        drawImgAndNum(gains[i], areas[i], shift, widest - widths[i]);
    }
    drawImgAndNum(_data.second, "need_zod", shift, 0);
}

// ---------------------------------------------------------------- frame and answers

void UnitListConfirmScene::updateEvent() { _disp->updateEvent(); }

// The mask goes as soon as the scene is hidden, while the window's layers are cleared only in the
// destructor.
void UnitListConfirmScene::onSceneInvisible() {
    GameScene::onSceneInvisible();
    removeMask(MASK_NAME);
}

// Counts the opener's connection as well as this scene's own; without an opener only the latter
// matters.
bool UnitListConfirmScene::isBusy() const {
    return isConnect() || isConnecting() || (_opener && _opener->isConnecting());
}

void UnitListConfirmScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    if (isTouchTag(touch, LAYER_WINDOW, YES_TAG)) {
        answerYes();
    } else if (isTouchTag(touch, LAYER_WINDOW, NO_TAG)) {
        answerNo();
    }
}

void UnitListConfirmScene::answerYes() {
    // One answer per dialog: a second tap, or a tap while a scene change is pending, must not run
    // the opener's handler again.
    if (_answered || isChangePending()) return;
    // Set before the opener is called, so a handler that leads back here finds the dialog already
    // answered.
    _answered = true;
    if (_data.yesSound < 1) {
        playOkSe();
    } else {
        playSe(_data.yesSound, true);
    }
    // The opener's handler runs before the pop.
    if (_opener) _opener->confirmAnswerYes(_confirmId);
    popScene();
}

void UnitListConfirmScene::answerNo() {
    if (_answered || isChangePending()) return;
    _answered = true;
    // The opener can ask for the OK sound here, for dialogs where this button is not a plain
    // cancel.
    if (_noOkSound) {
        playOkSe();
    } else {
        playCancelSe();
    }
    if (_opener) _opener->confirmAnswerNo(_confirmId);
    popScene();
}

bool UnitListConfirmScene::touchBackPressed() {
    // Back counts as No. While a connection runs the key does nothing, yet true is still returned.
    if (!isBusy()) answerNo();
    return true;
}
