/*
 * Runs the use of one battle item, from the slot's item to the closing of the scene. setParam
 * picks the item and has to come before initialize, which reads the target rule and sets up either
 * a confirmation or the choice of a unit. A touch on a panel leads to useItem, which may close the
 * scene, while a confirmation answer only sets a flag that updateEvent acts on. onSceneInvisible
 * undoes the masks, the lifted figures and the item-use flag.
 */
#include "battle/overlay/BattleItemTargetSelectScene.h"

#include <vector>

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/PlayerPanelManager.h"
#include "constants/ColorPalette.h"
#include "lib/cri/FileManager.h"
#include "master/ItemMst.h"
#include "master/SystemMst.h"
#include "player/BattleEquipItemInfo.h"
#include "player/UserFontSetting.h"
#include "ui/GameSprite.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"
#include "ui/StringLabelList.h"
#include "ui/UiUtils.h"

using engine::Color3B;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kPositions = 6;
constexpr int kPanelTagBase = 100;
// The frame is above the icon, so its border covers the icon's edges.
constexpr int kFrameZ = 10;
constexpr int kIconZ = 9;
constexpr int kAlignTopLeft = 1;
constexpr int kAlignRight = 3;
constexpr const Color3B kDivisionColour{65, 69, 61};
constexpr const Color3B kBlack{0, 0, 0};

// Target kind 1 an enemy, 4 no target; any other a unit of the party.
const BattleItemTargetSelectScene::TargetRule kTargetRules[] = {
    {1, true, false},
    {4, false, true},
    {-1, false, false},
};

// The item's icon picture from the archives; null without one.
GameSprite* iconSpriteOf(const ItemMst* item) {
    // A missing item, icon record, image name or texture each ends in null, which addCentred
    // accepts.
    const IconMst* icon = item ? IconMstList::shared()->getObject(item->getIconID()) : nullptr;
    if (!icon || icon->getImageName().empty()) return nullptr;
    engine::Texture2D* texture = FileManager::shared()->getTextureFromCpk(icon->getImageName());
    return texture ? GameSprite::init(texture) : nullptr;
}

void addCentred(GameSprite* sprite, int layer, const Vec2& at, int z) {
    if (!sprite) return;
    sprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    LayerManager::getInstance()->addSprite(layer, sprite, at.x, at.y, z);
}

}  // namespace

// The last row is the fallback, so the -1 row must stay last. Kind 1 finds the enemy row; kind 2
// matches none and gets the party row.
const BattleItemTargetSelectScene::TargetRule& BattleItemTargetSelectScene::ruleOf(int targetKind) {
    for (const TargetRule& rule : kTargetRules)
        if (rule.kind == targetKind) return rule;
    return kTargetRules[sizeof(kTargetRules) / sizeof(kTargetRules[0]) - 1];
}

BattleItemTargetSelectScene::BattleItemTargetSelectScene() : GameScene(SUB_HEADER_LAYER) {
    setName("BattleItemTargetSelectScene");
    setMySceneID(SCENE_ID);
    _manager = BattleState::shared()->getBattleManager();
}

// An empty slot leaves the item null, and initialize then stops after loading the layout.
void BattleItemTargetSelectScene::setParam(int slot) {
    BattleEquipItemInfo* entry = BattleEquipItemInfoList::shared()->getObjectWithDispOrder(slot);
    _item = entry ? ItemMstList::shared()->getObject(entry->getItemID()) : nullptr;
}

// Null without a manager or a player list, so callers check the result each time.
BattleParty* BattleItemTargetSelectScene::activeParty() const {
    PlayerPartyList* players = _manager ? _manager->getPlayerPartyList() : nullptr;
    return players ? players->getActivePlayerParty() : nullptr;
}

void BattleItemTargetSelectScene::setLayoutControl(LayoutControl* control) {
    if (control) setCacheLayout(control);
}

void BattleItemTargetSelectScene::initialize() {
    loadLayout(LAYOUT);
    if (!_item) return;
    const TargetRule& rule = ruleOf(_item->getExtraInt1());
    if (rule.confirmOnly) {
        // Touches and updates look at this flag later: it keeps onTouchBegan from choosing a unit
        // or closing the scene, and updateEvent from refreshing the panels.
        _confirmOnly = true;
        setMask(SCREEN_MASK, LABEL_LAYER, 0, 0, static_cast<float>(getScreenWidth()),
                static_cast<float>(getScreenHeight()), 0, kBlack, MASK_ALPHA);
        changeConfirmScene(CONFIRM_ID, "", getText(CONFIRM_TEXT), true);
    } else {
        _enemyTarget = rule.enemyTarget;
        if (_manager) {
            // The possible targets move from layer 2 to 13, past the field mask on layer 10, so
            // they stay bright while the rest of the field is darkened. onSceneInvisible moves
            // them back.
            if (_enemyTarget) _manager->changeEnemyUnitLayer(LIFT_LAYER);
            else _manager->changeActivePlayerUnitLayer(LIFT_LAYER);
            const Rect field = _manager->getFieldMaskRect();
            setMask(FIELD_MASK, FIELD_MASK_LAYER, field.origin.x, field.origin.y,
                    static_cast<float>(getScreenWidth()), field.size.height, FIELD_MASK_Z, kBlack, MASK_ALPHA);
            setMaskItemArea();
            // With an enemy as target the party's panels can't be chosen, so they are darkened
            // too.
            if (_enemyTarget) {
                const Rect panels = _manager->getPartyPanelRect();
                setMask(PARTY_PANEL_MASK, _maskLayer, panels.origin.x, panels.origin.y, panels.size.width,
                        panels.size.height, ITEM_MASK_Z, kBlack, MASK_ALPHA);
            }
        }
        setTouchNavi();
        const LayoutCache* useText = getCacheLayout("use_text_label");
        const Rect area = _manager ? _manager->getItemMaskRect() : Rect();
        if (GameSprite* label = GameSprite::createWithSpriteFrameName(USE_LABEL_FRAME)) {
            // Anchored at its left middle, so adding half the area's height centres the label
            // vertically on the item area.
            label->setAnchorPoint(Vec2(0, 0.5f));
            LayerManager::getInstance()->addSprite(LABEL_LAYER, label, useText ? useText->rect.origin.x : 0,
                                                   area.origin.y + area.size.height / 2, 0);
        }
    }
    // Drawn for both kinds of opening, as the confirmation shows the item's information too.
    setItemInfo();
}

void BattleItemTargetSelectScene::setMaskItemArea() {
    if (!_manager) return;
    const Rect area = _manager->getItemMaskRect();
    setMask(ITEM_AREA_MASK, _maskLayer, area.origin.x, area.origin.y, area.size.width, area.size.height, ITEM_MASK_Z,
            kBlack, MASK_ALPHA);
}

void BattleItemTargetSelectScene::setItemInfo() {
    // useItem calls this again after each use; without clearing, the new count would be drawn over
    // the old one.
    clearLayer(INFO_LAYER);
    if (!_item) return;
    GraphicUtils::drawSystemWindow(INFO_LAYER, getCacheLayout("back_ground"), Vec2(), false);
    if (const LayoutCache* icon = getCacheLayout("icon")) {
        const Vec2 centre(icon->rect.getMidX(), icon->rect.getMidY());
        addCentred(GameSprite::createWithSpriteFrameName(GraphicUtils::getItemFrameName(_item.get())), INFO_LAYER,
                   centre, kFrameZ);
        addCentred(iconSpriteOf(_item.get()), INFO_LAYER, Vec2(centre.x, centre.y - 1), kIconZ);
    }
    UiUtils::createTextLabel(this, INFO_LAYER, "item_name", _item->getName(), Vec2(), kAlignTopLeft);
    GraphicUtils::drawGameSprite(INFO_LAYER, HAVE_LABEL_FRAME, getCacheLayout("have_label"), Vec2(), 0);
    // Looked up anew at each call so that the count follows the uses; an item no longer carried
    // shows 0.
    const BattleEquipItemInfo* carried = BattleEquipItemInfoList::shared()->getObjectWithItemID(_item->getItemID());
    UiUtils::createTextLabel(this, INFO_LAYER, "have_cnt", std::to_string(carried ? carried->getItemNum() : 0), Vec2(),
                             kAlignRight);
    if (const LayoutCache* line = getCacheLayout("frame_division_line"))
        GraphicUtils::fillRect(INFO_LAYER, line->rect.origin.x, line->rect.origin.y, line->rect.size.width,
                               line->rect.size.height, kDivisionColour, 0, 255);
    // An item without an explanation record shows an empty text.
    const ItemExplainMst* explain = ItemExplainMstList::shared()->getObject(_item->getItemID());
    _explain = explain ? explain->getExplainLong() : std::string();
    UserFontSetting::CSetting font(INFO_FONT);
    GraphicUtils::drawString(INFO_LAYER, _explain, getCacheLayout("desc_text"), COLOR_WHITE, kAlignTopLeft, 0, true,
                             false);
}

// Brings the panels in line with who can take the item now. It does nothing for an enemy target,
// and can be repeated because it sets each state outright.
void BattleItemTargetSelectScene::setTouchNavi() {
    if (_enemyTarget || !_item || !_manager) return;
    BattleParty* party = activeParty();
    PlayerPanelManager* panels = _manager->getPlayerPanelManager();
    if (!party || !panels) return;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        if (unit->isBehaviorFlg()) continue;
        if (unit->isUseItem(_item.get())) {
            // A dead unit that can take the item gets its dead sprite and mask removed, so that
            // its panel looks selectable.
            if (unit->isDead()) {
                panels->setDeadSprite(unit, false);
                panels->setPanelMask(unit, false);
            }
            panels->updateFingerSpriteVisible(unit, true);
        } else {
            // A unit that can't take the item is masked and loses its finger, including one that
            // could take it before the last use.
            panels->setPanelMask(unit, true);
            panels->updateFingerSpriteVisible(unit, false);
        }
    }
}

void BattleItemTargetSelectScene::updateEvent() {
    if (_finished) {
        // The flag stays set, so this branch is reached on each update until the scene is gone;
        // the check keeps it from popping twice.
        if (!isPopPending()) popScene();
        return;
    }
    // The party's buffs, bad states and icons are advanced from here while this scene is updating,
    // and so is the damage list below.
    if (BattleParty* party = activeParty()) {
        for (BattleUnit* unit : party->getBattleUnitList()) {
            unit->getBuffList().update();
            unit->getBadStateList().update();
            unit->updateStateIcon();
        }
    }
    DamageList::shared()->update();
    // Repeated on each update because buffs and bad states may have changed which units can take
    // the item.
    if (!_confirmOnly) setTouchNavi();
}

bool BattleItemTargetSelectScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_confirmOnly) return true;
    GameScene::onTouchBegan(touch, event);
    // Once closing has begun, a further touch must not use another item.
    if (isPopPending()) return true;
    bool onPanel = false;
    BattleParty* party = activeParty();
    for (int position = 0; party && _manager && position < kPositions; ++position) {
        BattleUnit* unit = party->getBattleUnitWithPosition(position);
        if (!unit) continue;
        if (!_manager->isTouchTag(touch, PANEL_TOUCH_LAYER,
                                  BattleManager::getPlayerTouchTag(kPanelTagBase, position, unit)))
            continue;
        // Noted before the item check: a tap on a unit that can't take the item does nothing,
        // while a tap outside the panels cancels and closes. Without a party the loop doesn't run,
        // so the tap closes as well.
        onPanel = true;
        if (_item && unit->isUseItem(_item.get())) {
            useItem(position);
            return true;
        }
    }
    if (!onPanel) {
        playCancelSe();
        popScene();
    }
    return true;
}

void BattleItemTargetSelectScene::useItem(int position) {
    if (!_item || !_manager) return;
    // Set before the manager uses the item, and cleared only in onSceneInvisible, so it stays on
    // between several uses.
    DamageList::shared()->setItemUseFlg(true);
    const int remaining = _manager->useItem(position, _item->getItemID());
    // The use may have changed both the units that can still take the item and the number left, so
    // panels and box are redrawn before the scene decides whether to close.
    setTouchNavi();
    setItemInfo();
    // The manager's use already counts it for the wave: a second count here
    // would score every item twice.
    if (remaining <= 0) popScene();
}

void BattleItemTargetSelectScene::confirmAnswerYes(int) {
    if (_item && _manager) {
        BattleParty* party = activeParty();
        // An item without a target still needs a position for the manager: that of the party's
        // first unit, or 0 without one.
        BattleUnit* first = party ? party->getBattleUnit(0) : nullptr;
        _manager->useItem(first ? first->getPartyPosition() : 0, _item->getItemID());
    }
    // Set even when nothing could be used, since otherwise the scene would stay open after the
    // answer.
    _finished = true;
}

void BattleItemTargetSelectScene::confirmAnswerNo(int) { _finished = true; }

void BattleItemTargetSelectScene::scriptEvent(const std::string& name, const std::string&) {
    if (name == "use_item") useItem(2);
    else if (name == "change_mission_scene") popScene();
}

bool BattleItemTargetSelectScene::isFinishedScriptEvent(const std::string& name, const std::string&) {
    return name == "use_item" || name == "change_item_scene";
}

void BattleItemTargetSelectScene::onSceneInvisible() {
    // The clean-up runs once, even if the scene is made invisible again.
    if (_closed) return;
    _closed = true;
    removeMask();
    if (_manager) {
        if (_enemyTarget) _manager->changeEnemyUnitLayer(FIGURE_LAYER);
        else _manager->changeActivePlayerUnitLayer(FIGURE_LAYER);
    }
    clearLayer(SUB_HEADER_LAYER);
    clearLayer(WINDOW_LAYER_FIRST, INFO_LAYER);
    DamageList::shared()->setItemUseFlg(false);
    // Frames and fingers are restored only where setTouchNavi may have changed them, which it
    // doesn't for an enemy target.
    if (_manager && !_enemyTarget) {
        if (BattleParty* party = activeParty())
            for (BattleUnit* unit : party->getBattleUnitList()) unit->updateUnitFrame();
        if (PlayerPanelManager* panels = _manager->getPlayerPanelManager()) panels->updateFingerSpriteVisible(false);
    }
}
