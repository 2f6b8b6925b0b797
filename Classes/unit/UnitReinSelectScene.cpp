/*
 * Lets the player pick up to three units in the grid and writes them into the team record's helper
 * slots. On opening, the stored slots are matched against the listed units to fill _reinList,
 * which touches then toggle and the clear button empties. Every change goes through afterChange,
 * which brings badges, counter, buttons and masks in line with the list. Nothing is stored until
 * the decide button runs selectedRein, so leaving another way drops the changes.
 */
#include "unit/UnitReinSelectScene.h"

#include <map>

#include "core/Touch.h"
#include "player/UserTeamInfo.h"
#include "player/UserUnitInfoList.h"
#include "protocol/ConnectRequestList.h"
#include "protocol/request/PlayerRequests.h"
#include "rules/GameUtils.h"
#include "ui/BitmapLabelEx.h"
#include "ui/GameLayer.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace {

const Color3B kWhite(255, 255, 255);
constexpr int kAlignRight = 6;
constexpr int kBadgeFontSize = 22;
constexpr const char* kNumFont = "font/common_num16_font.fnt";
constexpr const char* kNumTexture = "font/common_num16_font.png";

// A missing layout entry gives an empty Rect, so callers need no null check.
Rect rectOf(const LayoutCache* c) { return c ? c->rect : Rect(); }

}  // namespace

// Scenes autorelease themselves when built.
UnitReinSelectScene::UnitReinSelectScene() : UnitListBaseScene(LIST_KIND) {
    setName("UnitReinSelectScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(BACK_SCENE_ID);
    setEndLayer(OPERATION_LAYER);
}

// Compares pointers, not ids, so the unit must be the same object the list entries hold.
bool UnitReinSelectScene::isChosen(const UserUnitInfo* unit) const {
    for (const UserUnitInfo* chosen : _reinList)
        if (chosen == unit) return true;
    return false;
}

// ---------------------------------------------------------------- the choice

void UnitReinSelectScene::touchUnitThum(int index) {
    // The grid index also counts the cells ahead of the first unit: with one such cell, index 3 is
    // entry 2, and index 0 becomes -1 and is ignored.
    const int listIndex = index - addFirstListNum();
    const Units& units = getUnitListEntries();
    if (listIndex < 0 || listIndex >= static_cast<int>(units.size())) return;
    UserUnitInfo* unit = units.at(static_cast<size_t>(listIndex));
    // A chosen unit is taken out before the limit is looked at, so a full choice can still be
    // changed. A fourth unit is turned down without a sound, since the sound comes after the
    // check.
    if (isChosen(unit)) {
        _reinList.eraseObject(unit);
    } else {
        if (static_cast<int>(_reinList.size()) >= REIN_MAX) return;
        _reinList.pushBack(unit);
    }
    // _reinCount is what the counter shows; it has to be set again after each change of the list
    // and before afterChange.
    _reinCount = static_cast<int>(_reinList.size());
    playOkSe();
    afterChange();
}

void UnitReinSelectScene::clearList() {
    playOkSe();
    _reinList.clear();
    _reinCount = 0;
    afterChange();
}

void UnitReinSelectScene::selectedRein() {
    playOkSe();
    UserTeamInfo* team = UserTeamInfo::shared();
    // The whole map is read and written back, so slots outside 10 to 12 keep their values.
    std::map<int, std::string> slots = team->getReinInfoAtMapData();
    // All three slots are reset first, or a shorter choice would leave old ids behind. With two
    // units A and B the result is 10 = A, 11 = B and 12 = "0".
    for (int i = 0; i < REIN_MAX; ++i) slots[FIRST_SLOT + i] = "0";
    for (size_t i = 0; i < _reinList.size() && i < static_cast<size_t>(REIN_MAX); ++i)
        slots[FIRST_SLOT + static_cast<int>(i)] = _reinList.at(i)->getUserUnitID();
    team->setReinInfo(UserTeamInfo::convertReinInfoCSV(slots));
    // The record is updated before the request is queued, and both happen before the scene is
    // left.
    ConnectRequestList::shared()->addObject(new PlayerUpdateRequest());
    changeScene(BACK_SCENE_ID);
}

void UnitReinSelectScene::afterChange() {
    drawCountBatch();
    updateSelelectInfo();
    updateButtons();
    drawMaskList();
}

// Masks appear once the choice is full, and the chosen units stay unmasked because a touch can
// still remove them.
bool UnitReinSelectScene::getMaskVisibleFlg(UserUnitInfo* unit) {
    return unit && static_cast<int>(_reinList.size()) >= REIN_MAX && !isChosen(unit);
}

void UnitReinSelectScene::drawCountBatch() { drawChoiceBadges(_reinList, "rein_badge_"); }

void UnitReinSelectScene::redrawUnitList() {
    removeCache("removeBtn");
    UnitListBaseScene::redrawUnitList();
}

// ---------------------------------------------------------------- the operation area

void UnitReinSelectScene::drawSelectFrame() {
    if (const LayoutCache* frame = getCacheLayout("ope_info_frame"))
        GraphicUtils::drawSystemWindow(_operationLayer, frame, Vec2(0, 0), false);
    if (const LayoutCache* at = getCacheLayout("select_unit_cap")) {
        if (GameSprite* cap = GameSprite::createWithSpriteFrameName("c_label_orange17_choice_unit_number.png")) {
            cap->setAnchorPoint(Vec2(0, 1));
            LayerManager::getInstance()->addSprite(_operationLayer, cap, at->rect.origin.x, at->rect.origin.y, 1);
        }
    }
    if (const LayoutCache* at = getCacheLayout("select_unit_num")) {
        if (BitmapLabelEx* label = BitmapLabelEx::createV3(_operationLayer, 1, at->rect.getMaxX(), at->rect.origin.y,
                                                           getText("UNIT_SELL_UNIT_NUM"), 1, kNumFont, kNumTexture,
                                                           Vec2(1, 1), true))
            label->setPositionUI(Vec2(at->rect.getMaxX(), at->rect.origin.y));
    }
}

void UnitReinSelectScene::updateSelelectInfo() {
    const LayoutCache* at = getCacheLayout("select_unit_num");
    if (!at) return;
    // The old counter is found by its name and removed first; otherwise the new text would be
    // drawn over it.
    GameLayer* layer = getLayer(_operationLayer);
    if (layer)
        if (Node* old = layer->getChildByName("select_cnt")) old->removeFromParent();
    const std::string text = std::to_string(_reinCount) + "/" + std::to_string(REIN_MAX);
    // The layout entry's id serves as the font size here; 0 or less falls back to 22.
    const int fontSize = at->id > 0 ? at->id : kBadgeFontSize;
    if (StringLabel* label = StringLabel::set(_operationLayer, text, at->rect.getMaxX(), at->rect.getMidY(), kWhite,
                                              kAlignRight, fontSize))
        label->setName("select_cnt");
}

void UnitReinSelectScene::updateButtons() {
    // Creates a button on the first call and returns the cached one afterwards, so updateButtons
    // can run after every change without stacking buttons. It gives null when there is neither a
    // cached button nor a layout entry, which the callers check.
    const auto button = [&](const char* control, int tag, const char* normal, const char* label,
                            const char* pressed) -> SpriteButton* {
        SpriteButton* b = getCacheSpriteButton(BUTTON_CACHE_KEY, control);
        const LayoutCache* at = getCacheLayout(control);
        if (!b) {
            if (!at) return nullptr;
            b = SpriteButton::createWithSpriteFrameName(_operationLayer, at->rect.origin.x, at->rect.origin.y, tag,
                                                        normal, label, pressed, label, BUTTON_Z);
            if (!b) return nullptr;
            setCacheSpriteButton(BUTTON_CACHE_KEY, control, b);
        }
        return b;
    };
    if (SpriteButton* clear = button("clear_btn", CLEAR_BUTTON_TAG, "btn_short_red1.png",
                                     "btn_short_label_all_clear.png", "btn_short2.png"))
        clear->setIsEnable(!_reinList.empty());
    // Stays enabled with nothing chosen, so an empty choice can be stored too and clears the
    // slots.
    if (SpriteButton* decide = button("selected_btn", DECIDE_BUTTON_TAG, "btn_middle1.png",
                                      "btn_middle_label_decicion.png", "btn_middle2.png"))
        decide->setIsEnable(true);
}

// ---------------------------------------------------------------- scene

void UnitReinSelectScene::onInitializeParams(InitializeParams& params) const {
    params.headerMode = 1;
    params.headerType = 0;
    params.footerMode = 1;
    params.footerType = 0;
}

void UnitReinSelectScene::initialize() {
    // The bind is started and waited for at once, ahead of the layouts and the list.
    GameUtils::groupBindCpkAsync("unit", false);
    GameUtils::groupBindWait();
    loadDefaultLayout();
    loadLayout(LAYOUT_REIN_SELECT);
    UnitListBaseScene::initialize();
    drawSelectFrame();
    drawCountBatch();
    const std::map<int, std::string> slots = UserTeamInfo::shared()->getReinInfoAtMapData();
    const Units& shown = getUnitListEntries();
    // The map runs in slot order, so the badges follow the stored order. Gaps close up: with slots
    // 10 and 12 filled, the units become first and second, and deciding writes them to 10 and 11.
    for (const auto& [slot, id] : slots) {
        if (slot < FIRST_SLOT || slot >= FIRST_SLOT + REIN_MAX) continue;
        if (static_cast<int>(_reinList.size()) >= REIN_MAX) break;
        for (UserUnitInfo* unit : shown) {
            // The isChosen test keeps an id stored in two slots from adding its unit twice.
            if (unit->getUserUnitID() == id && !isChosen(unit)) {
                _reinList.pushBack(unit);
                break;
            }
        }
    }
    _reinCount = static_cast<int>(_reinList.size());
    drawCountBatch();
    updateSelelectInfo();
    updateButtons();
    drawMaskList();
}

void UnitReinSelectScene::initSubHeader() { baseSubHeader(getText("UNIT_REIN_SELECT")); }

void UnitReinSelectScene::onTouchEnded(Touch* touch, Event* event) {
    // The two buttons call GameScene's handler directly and return, so the list's own touch
    // handling does not see a touch that was meant for a button.
    if (touch && isTouchTag(touch, _operationLayer, CLEAR_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        clearList();
        return;
    }
    if (touch && isTouchTag(touch, _operationLayer, DECIDE_BUTTON_TAG)) {
        GameScene::onTouchEnded(touch, event);
        selectedRein();
        return;
    }
    UnitListBaseScene::onTouchEnded(touch, event);
}

bool UnitReinSelectScene::onTouchLong(Touch* touch, Event* event) {
    // Only the grid opens a detail page.
    if (!touch || !rectOf(getCacheLayout("scroll_area")).containsPoint(touch->getLocationInView())) {
        // A long press outside the grid, or a null touch, goes past the list class in the same way
        // and reports false.
        GameScene::onTouchLong(touch, event);
        return false;
    }
    return UnitListBaseScene::onTouchLong(touch, event);
}
