/*
 * Builds the page that shows an evolution before it is carried out, and decides whether it may
 * start. Derived pages supply the subject, the costs and the materials through virtual getters;
 * this class checks them, draws them and routes touches. The check leaves a refusal code that the
 * label, the button's mask and the button's touch all read, so it has to run before setClearInfo.
 * Control positions come from a layout cache filled through setLayoutControl, and the draw methods
 * skip whatever has no entry there. Tags given to sprites while drawing are what the touch
 * handlers later look for.
 */
#include "scene/EvoDetailBaseScene.h"

#include <algorithm>

#include "core/Touch.h"
#include "master/ItemMst.h"
#include "master/UnitMst.h"
#include "player/UserItemInfo.h"
#include "player/UserPointInfo.h"
#include "player/UserState.h"
#include "player/UserSwitchInfo.h"
#include "player/UserUnitInfoList.h"
#include "rules/GameUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "rules/UnitDotView.h"
#include "ui/BitmapLabelEx.h"
#include "ui/CenterPlacementNode.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kYellow(255, 230, 0);
constexpr const char* kNum24Table = "font/common_num24_font.fnt";
constexpr const char* kNum24Texture = "font/common_num24_font.png";
constexpr int kNotConsumeFontSize = 20;
constexpr int kCentreAlign = 5;

// A function-local static is built on first use, so the maker can be installed at any point of
// start-up. It is empty until then, and touchElem tests for that.
EvoDetailBaseScene::HowToGetMaker& howToGetMaker() {
    static EvoDetailBaseScene::HowToGetMaker maker;
    return maker;
}

// Returns null when the frame cannot be created, so callers test the result before using it.
GameSprite* placeFrame(int layer, const std::string& frame, float x, float y, int z) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (sprite) LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// A frame stretched over a control.
GameSprite* placeFrameScaled(int layer, const std::string& frame, const LayoutCache* at, int z) {
    // The control must not be null; callers look it up first.
    GameSprite* sprite = placeFrame(layer, frame, at->rect.origin.x, at->rect.origin.y, z);
    if (sprite) sprite->setScaleWithSize(at->rect.size.width, at->rect.size.height);
    return sprite;
}

}  // namespace

// Each row ties a code to its page label and notice text. Codes 3, 4 and 6 share one label and
// differ only in the notice, and there is no row for 5. The table is static, so pointers handed
// out by findRefusal stay valid.
const std::vector<EvoDetailBaseScene::Refusal>& EvoDetailBaseScene::refusals() {
    static const std::vector<Refusal> table = {
        {1, "the subject is not at its maximum level", "unit_nolevel_label.png", "UNIT_EVO_NOT_REACHING_LV"},
        {2, "not enough Zod", ZOD_LABEL, "UNIT_EVO_SHORTAGE_ZOD"},
        {3, "a material is missing", "unit_nomaterial_label.png", "UNIT_EVO_NOT_ELEM"},
        {4, "materials exist only among favourites", "unit_nomaterial_label.png", "UNIT_EVO_FAVORITE_NG"},
        {6, "materials exist only among party members", "unit_nomaterial_label.png", "UNIT_EVO_PARTY_NG"},
    };
    return table;
}

const EvoDetailBaseScene::Refusal* EvoDetailBaseScene::findRefusal(int code) {
    for (const Refusal& row : refusals())
        if (row.code == code) return &row;
    return nullptr;
}

// Material results and refusal codes are numbered differently: result 2 becomes code 3, result 3
// becomes code 4, and results 4 and 5 both become code 6.
int EvoDetailBaseScene::refusalOfElemResult(int result) {
    switch (result) {
        case ELEM_SHORT: return 3;
        case ELEM_FAVORITE_ONLY: return 4;
        case ELEM_PARTY_ONLY:
        case ELEM_PARTY_ONLY2: return 6;
        default: return 0;
    }
}

void EvoDetailBaseScene::setHowToGetMaker(HowToGetMaker maker) { howToGetMaker() = std::move(maker); }

// Scenes autorelease themselves when built.
EvoDetailBaseScene::EvoDetailBaseScene(int subHeaderLayer) : GameScene(subHeaderLayer) {}

EvoDetailBaseScene::~EvoDetailBaseScene() = default;

// ---------------------------------------------------------------- permission

bool EvoDetailBaseScene::checkPermitEvo() {
    // Cleared first, so a repeated check does not keep an old refusal.
    _refusalCode = 0;
    const int result = checkPermitEvoElem();
    // Materials take precedence: level and Zod are looked at only when the materials are free. A
    // subject that lacks both a material and Zod is therefore refused with code 3, not 2.
    if (result == ELEM_FREE) {
        if (!checkPermitEvoLv()) {
            _refusalCode = 1;
            return false;
        }
        // Having exactly the needed amount is enough: 500 needed with 500 owned passes, 499 is
        // refused.
        if (getNeedZod() > UserPointInfoList::shared()->getZod()) {
            _refusalCode = 2;
            return false;
        }
        return true;
    }
    _refusalCode = refusalOfElemResult(result);
    return false;
}

int EvoDetailBaseScene::ownedFunctionType() {
    if (UserSwitchInfoList::shared()->isOpenHeroMeetHeroine()) return 0;
    return UserState::shared()->getFunctionType();
}

// The kind selects the list to count in: 10 the units, 20 to 23 the items. Another kind counts as
// 0, so its row shows as short as soon as at least one is needed.
int EvoDetailBaseScene::getElemPossessionCount(int i) {
    const int kind = getElemType(i);
    const int id = getElemID(i);
    const int f = ownedFunctionType();
    if (kind == ELEM_UNIT) return UserUnitInfoList::shared()->getCountWithUnitID(id, f);
    if (isItemElem(kind)) return UserItemInfoList::shared()->getPossessionCountWithFunctionType(kind, id, f);
    return 0;
}

// ---------------------------------------------------------------- stages

void EvoDetailBaseScene::initialize() {
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindCpkAsync("item", false);
    // Both groups are requested before this single wait, so they can load side by side; the sprite
    // frames are loaded only after it.
    GameUtils::groupBindWait();
    loadSpriteFrame("unit.plist", "unit.png");
    loadSpriteFrame("unit2.plist", "unit2.png");
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
    // Clearing comes before the layouts, because setLayoutControl already places sprites on the
    // page layer.
    clearWorkLayer();
    loadLayout(LAYOUT_EVO);
    loadLayout(LAYOUT_ELEM);
    loadLayout(LAYOUT_BASE_WEAPON);
    // Must come before setClearInfo, which turns the resulting code into the label and the button
    // mask.
    checkPermitEvo();
    setClearInfo();
    drawUnitInfo();
    drawUnitInfoAf();
    drawElemList();
}

void EvoDetailBaseScene::setLayoutControl(LayoutControl* control) {
    // Every control is cached, including those not named below, since the draw methods look them
    // up by name afterwards. The ones below are drawn straight away because they need nothing but
    // their own rectangle.
    setCacheLayout(control);
    if (!control) return;
    const LayoutCache* at = getCacheLayout(control->name);
    if (!at) return;
    const std::string& name = control->name;
    if (name == "arrow") {
        placeFrame(PAGE_LAYER, "arrow_r.png", at->rect.origin.x, at->rect.origin.y, 1);
    } else if (name == "possession_zod_cap") {
        placeFrameScaled(PAGE_LAYER, "c_label_orange22_possession_zod.png", at, 1);
    } else if (name == "possession_zod_info") {
        GraphicUtils::drawString(PAGE_LAYER, std::to_string(UserPointInfoList::shared()->getZod()), at, kWhite,
                                 kCentreAlign, 0, false, true);
    } else if (name == "evo_zod_cap") {
        placeFrameScaled(PAGE_LAYER, "c_label_yellow22_necessary_zod.png", at, 1);
    } else if (name == "evo_zod_info") {
        _needZodLabel = GraphicUtils::drawString(PAGE_LAYER, std::to_string(getNeedZod()), at, kYellow,
                                                 kCentreAlign, 0, false, true);
    }
}

// ---------------------------------------------------------------- drawing

void EvoDetailBaseScene::setClearInfo() {
    // Can run again after a new check: the old label is removed and replaced, while the button is
    // created once and only its mask changes.
    const Refusal* refusal = findRefusal(_refusalCode);
    const LayoutCache* plate = getCacheLayout("not_evo_plate");
    if (_refusalLabel) LayerManager::getInstance()->removeChild(_refusalLabel.get());
    // Without a refusal a label is still created, using the Zod frame, and then hidden, so
    // getRefusalLabel has a sprite to return in both cases.
    _refusalLabel = GameSprite::createWithSpriteFrameName(refusal ? refusal->label : ZOD_LABEL);
    if (_refusalLabel && plate) {
        // Centres the label on the plate: with a plate at x 100 and 200 wide, a label 80 wide
        // lands at 100 + 100 - 40 = 160.
        const float width = _refusalLabel->getWidthUI(true);
        LayerManager::getInstance()->addSprite(PAGE_LAYER, _refusalLabel.get(),
                                               plate->rect.origin.x + plate->rect.size.width / 2 - width / 2,
                                               plate->rect.origin.y, 1);
        _refusalLabel->setVisible(refusal != nullptr);
    }
    if (!_evoButton) {
        if (const LayoutCache* at = getCacheLayout("evo_do_button"))
            _evoButton = SpriteButton::createWithSpriteFrameName(PAGE_LAYER, at->rect.origin.x, at->rect.origin.y,
                                                                 EVO_BUTTON_TAG, "btn_middle1.png",
                                                                 "btn_middle_label_evo.png", "btn_middle2.png",
                                                                 "btn_middle_label_evo.png");
    }
    // A refused evolution keeps the button touchable: its touch says why.
    if (_evoButton) _evoButton->setMask(_refusalCode != 0);
}

// Draws one side from its own set of controls. The label is independent of the figure: a missing
// area control leaves out the view and its touch area, but not the label.
void EvoDetailBaseScene::drawSide(bool after) {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* at = getCacheLayout(after ? "evo_after" : "evo_before"))
        placeFrame(LABEL_LAYER, after ? "unit_label_after.png" : "unit_label_before.png", at->rect.origin.x,
                   at->rect.origin.y, 10);
    const LayoutCache* area = getCacheLayout(after ? "unit_anime_af" : "unit_anime_bf");
    if (!area) return;
    EvoDotViewInfo* info = after ? getAfterEvoDotView() : getBeforeEvoDotView();
    if (EvoDotView* view = EvoDotView::create(SIDE_LAYER, area->rect, info)) {
        // A view that already has a parent is left where it is; a node cannot be added to a second
        // one.
        if (!view->getParent()) layers->addChild(SIDE_LAYER, view);
    }
    GameSprite* touch = GraphicUtils::fillRect(SIDE_LAYER, area->rect.origin.x, area->rect.origin.y,
                                               area->rect.size.width, area->rect.size.height, kWhite, 0, 0);
    // The tag goes on this rectangle rather than on the view, so the whole area answers the long
    // touch in onTouchLong.
    if (touch) touch->setTag(after ? AFTER_TAG : BEFORE_TAG);
}

void EvoDetailBaseScene::drawUnitInfo() { drawSide(false); }

void EvoDetailBaseScene::drawUnitInfoAf() { drawSide(true); }

// Rows count from 0 here and from 1 in the layout, so material 0 reads elem_info_1. The result is
// added to the template controls: a thumbnail at x 20 in a row at x 150 is drawn at 170. A row
// without a control gets no offset and is drawn at the template's own position.
Vec2 EvoDetailBaseScene::rowOffset(int i) const {
    const LayoutCache* row = getCacheLayout("elem_info_" + std::to_string(i + 1));
    return row ? row->rect.origin : Vec2(0, 0);
}

void EvoDetailBaseScene::drawElemList() {
    LayerManager* layers = LayerManager::getInstance();
    if (const LayoutCache* area = getCacheLayout("elem_area"))
        GraphicUtils::drawSystemWindow(PAGE_LAYER, area, Vec2(0, 0), false);
    if (const LayoutCache* plate = getCacheLayout("material_plate"))
        placeFrame(PAGE_LAYER, "txt_necessary_material.png", plate->rect.origin.x, plate->rect.origin.y, 1);
    // These four controls describe a single row and are reused for each material, shifted by
    // rowOffset. One that is missing leaves out just its part of the row.
    const LayoutCache* thum = getCacheLayout("elem_thum");
    const LayoutCache* have = getCacheLayout("elem_have_cnt");
    const LayoutCache* num = getCacheLayout("elem_num");
    const LayoutCache* shortage = getCacheLayout("item_shortage");
    const int count = getElemListCnt();
    // Replaces the rows of an earlier call and drops their sprite references. A negative count
    // becomes 0, as the cast to size_t would otherwise turn it into a huge size.
    _elemRows.assign(static_cast<size_t>(std::max(count, 0)), ElemRow());
    for (int i = 0; i < count; ++i) {
        ElemRow& shown = _elemRows[static_cast<size_t>(i)];
        const Vec2 row = rowOffset(i);
        const int kind = getElemType(i);
        const int id = getElemID(i);
        const int need = getElemNum(i);
        if (thum) {
            // The thumbnail carries the tag by which the touch handlers find the material: index 2
            // gets tag 12.
            GraphicUtils::drawCommonThumbnail(this, PAGE_LAYER, 0, thum->rect.origin.x + row.x,
                                              thum->rect.origin.y + row.y, thum->rect.size.width,
                                              thum->rect.size.height, ELEM_TAG_FIRST + i, elemCacheKey(i), kind, id);
        }
        const int owned = getElemPossessionCount(i);
        shown.owned = owned;
        if (have) {
            // This kind shows a text instead of a count, and the shortage test further down leaves
            // it out as well.
            if (kind == ELEM_NOT_CONSUMED) {
                shown.notConsumed = GraphicUtils::drawString(PAGE_LAYER, getText("UNIT_EVO_NOT_CONSUME"),
                                                             have->rect.origin.x + row.x,
                                         have->rect.origin.y + row.y, have->rect.size.width, have->rect.size.height,
                                         kWhite, kCentreAlign, kNotConsumeFontSize, 0, false, true, 2);
            } else if (BitmapLabelEx* label = BitmapLabelEx::createV3(PAGE_LAYER, 2, have->rect.origin.x + row.x,
                                                                     have->rect.origin.y + row.y,
                                                                     std::to_string(owned), 1, kNum24Table,
                                                                     kNum24Texture, true)) {
                // Right-aligned in its box.
                label->setPositionUI(Vec2(have->rect.origin.x + row.x + have->rect.size.width - label->getWidth(),
                                          have->rect.origin.y + row.y));
            }
        }
        if (num) {
            // The multiplication sign and the number are laid out as one group, so the position
            // given is the middle of the box, whatever the number of digits.
            if (CenterPlacementNode* needed = CenterPlacementNode::create()) {
                if (GameSprite* times = needed->AddSpriteFrame("txt_mastnumber.png", 0))
                    times->setAnchorPoint(Vec2(0.5f, 0.5f));
                needed->AddStringList(std::to_string(need), 0, num->id);
                needed->setPositionUI(Vec2(num->rect.origin.x + row.x + num->rect.size.width / 2,
                                           num->rect.origin.y + row.y + num->rect.size.height / 2));
                layers->addChild(PAGE_LAYER, 1, needed);
            }
        }
        // Compares plain counts: 3 owned of 5 needed greys the thumbnail, 5 of 5 does not. It does
        // not consult the refusal code, so a row can look complete while checkPermitEvo refuses
        // because the units are favourites or in a party.
        if (kind != ELEM_NOT_CONSUMED && owned < need) {
            if (thum) {
                shown.grayout = placeFrame(PAGE_LAYER, GRAYOUT_FRAME, thum->rect.origin.x + row.x,
                                           thum->rect.origin.y + row.y, 2);
                if (shown.grayout) shown.grayout->setScaleWithSize(thum->rect.size.width, thum->rect.size.height);
            }
            if (shortage)
                shown.shortage = placeFrame(PAGE_LAYER, SHORTAGE_LABEL, shortage->rect.origin.x + row.x,
                           shortage->rect.origin.y + row.y, 5);
        }
    }
}

// ---------------------------------------------------------------- lifecycle

void EvoDetailBaseScene::onSceneVisible() {
    GameScene::onSceneVisible();
    showHeader(0, false);
    showFooter(0, false);
    setWorkLayerSlideFlg(true);
    setSubHeaderSlideFlg(true);
}

bool EvoDetailBaseScene::onTouchBegan(Touch* touch, Event* event) {
    // The base class's answer is dropped: this page claims the touch in any case.
    GameScene::onTouchBegan(touch, event);
    return true;
}

void EvoDetailBaseScene::touchEvoButton() {
    // Uses the code stored by the last checkPermitEvo; nothing is checked again at the touch.
    if (const Refusal* refusal = findRefusal(_refusalCode)) {
        playOkSe();
        changeNoticeScene(NOTICE_REFUSAL, getText(refusal->textKey), true, "");
        return;
    }
    // A code without a row in the table still blocks the evolution, only without a notice.
    if (_refusalCode != 0) return;
    playSe(EVO_SE, false);
    // The materials are set before the request scene is opened, so they are in place when it
    // starts.
    setAllElem();
    changeRequestScene();
}

// A short touch on a unit opens the guide on how to obtain it, on an element item its detail page.
// Kinds 20, 21 and 23 do nothing and stay silent.
void EvoDetailBaseScene::touchElem(int i) {
    const int kind = getElemType(i);
    const int id = getElemID(i);
    if (kind == ELEM_UNIT) {
        playOkSe();
        UnitMst* unit = UnitMstList::shared()->getObject(id);
        // The sound has already played here; without an installed maker or a master entry for the
        // id nothing opens.
        if (!howToGetMaker() || !unit) return;
        if (GameScene* guide = howToGetMaker()(this, PUSH_LAYER, unit)) pushScene(guide);
    } else if (kind == ELEM_ELEMENT_ITEM) {
        playOkSe();
        if (const ElementItemMst* item = ElementItemMstList::shared()->getObject(id)) pushItemDetailScene(PUSH_LAYER, item);
    }
}

// Differs from touchElem only for units, which open their detail page instead of the acquisition
// guide.
void EvoDetailBaseScene::longTouchElem(int i) {
    const int kind = getElemType(i);
    const int id = getElemID(i);
    if (kind == ELEM_UNIT) {
        playOkSe();
        if (UnitMst* unit = UnitMstList::shared()->getObject(id)) pushUnitDetailScene(PUSH_LAYER, unit, 1);
    } else if (kind == ELEM_ELEMENT_ITEM) {
        playOkSe();
        if (const ElementItemMst* item = ElementItemMstList::shared()->getObject(id)) pushItemDetailScene(PUSH_LAYER, item);
    }
}

void EvoDetailBaseScene::onTouchEnded(Touch* touch, Event* event) {
    GameScene::onTouchEnded(touch, event);
    // Once a scene change is waiting, further touches are ignored, so a quick second tap cannot
    // start another one.
    if (isChangePending()) return;
    if (isTouchTag(touch, PAGE_LAYER, EVO_BUTTON_TAG)) {
        touchEvoButton();
        return;
    }
    // With seven materials only indices 0 to 4 are tested, tags 10 to 14; with three, only those
    // three.
    const int count = std::min(getElemListCnt(), TOUCH_ELEM_COUNT);
    for (int i = 0; i < count; ++i) {
        if (isTouchTag(touch, PAGE_LAYER, ELEM_TAG_FIRST + i)) {
            touchElem(i);
            return;
        }
    }
}

bool EvoDetailBaseScene::onTouchLong(Touch* touch, Event* event) {
    GameScene::onTouchLong(touch, event);
    if (isChangePending()) return true;
    // The two sides react to a long touch alone; onTouchEnded does not test their tags.
    if (isTouchTag(touch, SIDE_LAYER, BEFORE_TAG)) {
        playOkSe();
        pushBaseUnitDetailScene();
        return true;
    }
    if (isTouchTag(touch, SIDE_LAYER, AFTER_TAG)) {
        playOkSe();
        pushEvoUnitDetailScene();
        return true;
    }
    const int count = std::min(getElemListCnt(), TOUCH_ELEM_COUNT);
    for (int i = 0; i < count; ++i) {
        if (isTouchTag(touch, PAGE_LAYER, ELEM_TAG_FIRST + i)) {
            longTouchElem(i);
            return true;
        }
    }
    // A long touch that hits nothing is reported as handled too.
    return true;
}
