/*
 * Builds and updates the status panel of one party slot, either for a unit or as an empty frame.
 * The slot number, counted from 1, is part of the names of the layout controls and frame pictures,
 * so it has to be set before anything is placed. The parts sit on shared layers, not under the
 * panel, and the panel has to detach them itself. Values are read from the unit on each update
 * call, while _visible and _eventOff decide whether they show. The parent manager keeps a record
 * of the parts' positions, so moving or replacing parts means erasing their records first and
 * adding them again afterwards.
 */
#include "battle/view/PlayerPanel.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "lib/anime/SSAnimeList.h"
#include "player/UserFontSetting.h"
#include "player/UserPetInfoList.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/BitmapLabelUtil.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using engine::Color3B;
using engine::Rect;
using engine::Vec2;

namespace {

const Color3B kWhite(255, 255, 255);
const Color3B kRed(255, 0, 0);
constexpr int kNumberFont = 3;  // "font/common_num18_font"
// 180 of 255 is about 71 percent opaque, so the panel still shows through the mask.
constexpr int kMaskOpacity = 180;
// Compared with the displayed percentage in updateHp; exactly 20 already counts as red.
constexpr float kRedAtOrBelow = 20.0f;
constexpr const char* kEmptyThumFrame = "battle_attribute_bg.png";  // the thumbnail frame's ground
constexpr float kMaxHpLead = 12;  // the maximum starts this far before its control

// Slot 4 with "_none.png" gives "battle_frame_4_none.png".
std::string frameName(int index, const char* suffix) { return "battle_frame_" + std::to_string(index) + suffix; }

// Only takes the node off its parent. The panel's own reference keeps the object alive until that
// slot is cleared or reassigned.
void leave(engine::Node* node) {
    if (node) node->removeFromParent();
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void showBar(UnitBarBase* bar, bool visible) {
    if (bar) bar->setIsVisible(visible);
}

// A part sprite at the UI point: made on the layer at z when there is none
// yet, else given the new picture in place.
void placeSprite(engine::RefPtr<GameSprite>& slot, const std::string& frame, const Vec2& ui, int layer, int z) {
    if (!slot) {
        slot = GameSprite::createWithSpriteFrameName(frame);
        if (!slot) return;
        LayerManager::getInstance()->addChild(layer, z, slot.get());
    } else {
        // Layer and z count only on creation: a reused sprite keeps the depth it was first given.
        slot->changeSpriteFrame(frame);
    }
    slot->setPositionUI(ui);
}

void placeLabel(engine::RefPtr<BitmapLabelEx>& slot, const std::string& text, const Vec2& ui, const Vec2& anchor,
                float scale, int layer, int z) {
    // Text, anchor, scale, layer and z apply only when the label is made. An existing label is
    // just moved, so changing slots does not put the starting "100" back over the current HP.
    if (!slot) {
        slot = BitmapLabelUtil::createBitmapLabelExV3(kNumberFont, layer, z, ui.x, ui.y, text, anchor, scale);
        return;
    }
    slot->setPositionUI(ui);
}

// Slots 4 to 6 stand in the right column.
bool isRightColumn(int index) { return index >= 4 && index <= 6; }

}  // namespace

// ================================================================ positions by kind

bool PlayerPanel::readPositionUI(engine::Ref* part, Vec2& out) {
    // The first cast that fits wins, so the order matters wherever one of these kinds derives from
    // another. A null part or an unknown kind returns false and leaves the output untouched.
    if (auto* bar = dynamic_cast<UnitBarBase*>(part)) {
        out = bar->getPositionUI();
    } else if (auto* label = dynamic_cast<BitmapLabelEx*>(part)) {
        // A label reports its position in layer coordinates, which have to be converted to match
        // the UI points of the other kinds.
        out = Coord::CCStoUI(label->getPosition());
    } else if (auto* anime = dynamic_cast<SSAnime*>(part)) {
        out = anime->getPositionUI();
    } else if (auto* sprite = dynamic_cast<GameSprite*>(part)) {
        out = sprite->getPositionUI();
    } else if (auto* text = dynamic_cast<StringLabelList*>(part)) {
        out = Vec2(text->getBaseX(), text->getBaseY());
    } else if (auto* clip = dynamic_cast<GameClippingNode*>(part)) {
        out = clip->getPosition();
    } else {
        return false;
    }
    return true;
}

// Counterpart of readPositionUI with the same kinds in the same order; a kind added to one belongs
// in the other too, or its recorded position could not be put back. Parts of other kinds are
// ignored.
void PlayerPanel::placePositionUI(engine::Ref* part, const Vec2& point) {
    if (auto* bar = dynamic_cast<UnitBarBase*>(part)) {
        bar->setPositionUI(point.x, point.y);
    } else if (auto* label = dynamic_cast<BitmapLabelEx*>(part)) {
        label->setPositionUI(point);
    } else if (auto* anime = dynamic_cast<SSAnime*>(part)) {
        anime->setPositionUI(point);
    } else if (auto* sprite = dynamic_cast<GameSprite*>(part)) {
        sprite->setPositionUI(point);
    } else if (auto* text = dynamic_cast<StringLabelList*>(part)) {
        text->setPosition(point.x, point.y);
    } else if (auto* clip = dynamic_cast<GameClippingNode*>(part)) {
        clip->setPosition(point);
    }
}

// ================================================================ creation

PlayerPanel* PlayerPanel::create(BattleUnit* unit, GameScene* scene) {
    auto* panel = new PlayerPanel();
    panel->init();
    // Party positions count from 0 and slots from 1: position 0 becomes slot 1, position 5 slot 6.
    // Without a unit the panel is an empty one in slot 1.
    panel->_panelIndex = unit ? unit->getPartyPosition() + 1 : 1;
    panel->_drawScene = scene;
    panel->setLayerID(PANEL_LAYER);
    panel->_partyNum = unit ? unit->getPartyNum() : 0;
    // Comes after the slot, scene, layer and party number are set, because building the parts
    // reads them all.
    panel->initialize(unit);
    panel->autorelease();
    return panel;
}

PlayerPanel* PlayerPanel::create(int position, GameScene* scene, int partyNumber) {
    auto* panel = new PlayerPanel();
    panel->init();
    // Position counts from 0 here as well. This overload has no unit, so it always builds the
    // empty frame.
    panel->_panelIndex = position + 1;
    panel->_drawScene = scene;
    panel->setLayerID(PANEL_LAYER);
    panel->_partyNum = partyNumber;
    panel->initialize(nullptr);
    panel->autorelease();
    return panel;
}

// Detaches what the panel put on the shared layers; releasing the references alone would leave the
// parts there, held by their parents.
PlayerPanel::~PlayerPanel() {
    if (_thum) _thum->stopAllActions();
    // The plates are only taken out of the animation list here; they leave their parent with the
    // other parts below.
    for (SSAnime* plate : {_qbPlate.get(), _sqbPlate.get()}) {
        if (plate) SSAnimeList::shared()->removeAnime(plate);
    }
    // Bad state animations are not part of allParts(), so they need both steps here.
    for (auto& entry : _badStateAnimes) {
        SSAnimeList::shared()->removeAnime(entry.second.get());
        leave(entry.second.get());
    }
    for (engine::Ref* part : allParts()) {
        if (auto* node = dynamic_cast<engine::Node*>(part)) {
            // Bars are skipped because their sprites are detached one by one below. Parts that
            // were never made are null, fail the cast above and drop out.
            if (!dynamic_cast<UnitBarBase*>(node)) leave(node);
        }
    }
    for (UnitBarBase* bar : {static_cast<UnitBarBase*>(_hpBar.get()), static_cast<UnitBarBase*>(_qbBar.get()),
                             static_cast<UnitBarBase*>(_miniHpBar.get())}) {
        if (!bar) continue;
        for (GameSprite* s : {bar->getBase(), bar->getBar()}) leave(s);
    }
    if (_hpBar) for (GameSprite* s : {_hpBar->getBarBaseBlack(), _hpBar->getBarRed(), _hpBar->getBarYellow()}) leave(s);
    if (_qbBar) {
        for (GameSprite* s : {_qbBar->getBarBaseBlack(), _qbBar->getBaseSQB(), _qbBar->getBarSQB()}) leave(s);
        for (SSAnime* blink : {_qbBar->getAnimeQB(), _qbBar->getAnimeSQB()}) {
            if (!blink) continue;
            SSAnimeList::shared()->removeAnime(blink);
            leave(blink);
        }
    }
}

// Null means there is no scene or no such control in the layout. Callers then skip the part, so a
// layout may leave controls out.
const LayoutCache* PlayerPanel::control(const std::string& name) const {
    return _drawScene ? _drawScene->getCacheLayout(getLayoutCacheName(name)) : nullptr;
}

std::string PlayerPanel::getLayoutCacheName(const std::string& name) const {
    // "unit_hp" in slot 3 becomes "unit_hp3".
    return name + std::to_string(_panelIndex);
}

void PlayerPanel::initialize(BattleUnit* unit) {
    _visible = true;
    // An empty panel leaves _drawUnit null, which later calls use to tell the two kinds of panel
    // apart.
    if (!unit) {
        buildEmptyPanel();
        return;
    }
    _drawUnit = unit;
    buildUnitPanel(unit);
}

void PlayerPanel::placeBaseFrame(bool empty) {
    const LayoutCache* panel = control("unit_panel");
    if (!panel) return;
    // Kept for the gauge plates and the pointers, which are placed from this rectangle later; they
    // have to follow this call.
    _panelRect = panel->rect;
    placeSprite(_baseFrame, frameName(_panelIndex, empty ? "_none.png" : ".png"), panel->rect.origin, getLayerID(),
                10);
    if (!_baseFrame) return;
    // Set again on each placement because the tag depends on the slot, counted from 0 here.
    _baseFrame->setTag(BattleManager::getPlayerTouchTag(TOUCH_TAG_BASE, _panelIndex - 1, _partyNum));
    const engine::Size size = _baseFrame->getContentSize();
    // Takes its corner from the layout but its size from the frame picture, so it can differ from
    // the control's own rectangle.
    const Rect status(panel->rect.origin.x, panel->rect.origin.y, size.width, size.height);
    // The rectangle goes to the battle manager for an empty slot, and to the unit itself for an
    // occupied one.
    if (empty) {
        if (BattleManager* manager = BattleState::shared()->getMissionBattleManager())
            manager->setEmptyPlayerPanelRect(_panelIndex - 1, status);
    } else if (auto* player = dynamic_cast<PlayerUnit*>(_drawUnit)) {
        player->setStatusPanelRect(status);
    }
    // An empty frame's XQB look keeps its visibility when it moves.
    const bool made = !_xqbFrame;
    // Whether the sprite exists already has to be noted before this call, since the call fills the
    // slot.
    placeSprite(_xqbFrame, frameName(_panelIndex, "_xqb.png"), panel->rect.origin, getLayerID(), 100);
    if (_xqbFrame && (made || !empty)) _xqbFrame->setVisible(false);
}

void PlayerPanel::buildEmptyPanel() { placeBaseFrame(true); }

void PlayerPanel::buildUnitPanel(BattleUnit* unit) {
    UserFontSetting::CSetting font(UserFontSetting::shared()->getDefaultFontName());
    const int layer = getLayerID();
    placeBaseFrame(false);
    if (const LayoutCache* panel = control("unit_panel")) {
        // The mask at z 100 and the dead icon at 102 lie above the frame at 10 and the thumbnail
        // frame at 20, with the dead icon on top. Both start hidden.
        placeSprite(_offFrame, frameName(_panelIndex, "_mask.png"), panel->rect.origin, layer, 100);
        if (_offFrame) {
            _offFrame->setOpacity(kMaskOpacity);
            _offFrame->setVisible(false);
        }
    }
    if (const LayoutCache* dead = control("dead_icon")) {
        placeSprite(_deadSprite, "battle_dead_icon.png", dead->rect.origin, layer, 102);
        show(_deadSprite.get(), false);
    }
    // Null for any other kind of unit; the thumbnail then gets an empty path and shows its bare
    // ground.
    auto* player = dynamic_cast<PlayerUnit*>(unit);
    buildThumbnail(unit, player ? player->getUnitBattleThumName() : std::string(), 15);
    buildName(unit);

    if (const LayoutCache* hp = control("unit_hp")) {
        _hpBar = UnitHpBar::createUnitHpBar(layer, hp->rect.origin.x, hp->rect.origin.y);
    }
    // The labels start with placeholder numbers; updateHp writes the real ones.
    placeHpLabels();
    _miniHpBar = RivalHpBar::createUnitHpBar(layer, BattleUtils::getUnitMiniHpBarPoint(unit).x,
                                             BattleUtils::getUnitMiniHpBarPoint(unit).y);
    // Hidden here and again by each updateHp that gets past its guard.
    showBar(_miniHpBar.get(), false);
    if (const LayoutCache* skill = control("unit_skill")) {
        _qbBar = UnitSkillBar::createUnitSkillBar(layer, skill->rect.origin.x, skill->rect.origin.y, _panelIndex);
    }
    // Without this control placeBaseFrame has not stored a rectangle, and the plates would have no
    // valid place to go.
    if (control("unit_panel")) {
        _qbPlate = createPlateAnime(_panelIndex, false, _panelRect);
        _sqbPlate = createPlateAnime(_panelIndex, true, _panelRect);
    }
    // Units without unique skills get no counter parts at all. The pointers stay null, and
    // updateAltPoint returns early on that.
    if (unit->getUniqueSkillList().size() > 0) {
        if (const LayoutCache* image = control("alt_cnt_image"))
            placeSprite(_altBase, "battle_alt.png", image->rect.origin, layer, 21);
        if (const LayoutCache* max = control("alt_cnt_max"))
            placeLabel(_altMaxLabel, std::to_string(unit->getUniquePointMax()), max->rect.origin, Vec2(0.5f, 1), 0.8f,
                       layer, 22);
        if (const LayoutCache* slash = control("alt_cnt_slash"))
            placeLabel(_altSlashLabel, "/", slash->rect.origin, Vec2(0.7f, 1), 0.8f, layer, 22);
        if (const LayoutCache* now = control("alt_cnt_now"))
            placeLabel(_altNowLabel, std::to_string(unit->getUniquePoint()), now->rect.origin, Vec2(0.7f, 1), 1.2f,
                       layer, 22);
    }
    if (const LayoutCache* weak = control("unit_weak_icon")) {
        // Both icons share one spot and start hidden; updateAffinityIcon decides which to show.
        placeSprite(_weakIcon, "battle_week_elem.png", weak->rect.origin, layer, 21);
        placeSprite(_resistIcon, "battle_resist_elem.png", weak->rect.origin, layer, 21);
        show(_weakIcon.get(), false);
        show(_resistIcon.get(), false);
    }
    placePointers(false);
}

// The two frame sprites are reused if they exist, but the picture and its clip are always made
// new. Callers rebuilding a thumbnail must first detach the old ones, as changePanel and
// resetPanel do, or the old nodes would stay on the layer.
void PlayerPanel::buildThumbnail(BattleUnit* unit, const std::string& texturePath, int nodeZ) {
    const LayoutCache* thum = control("unit_thum");
    if (!thum) return;
    const int layer = getLayerID();
    const Rect& r = thum->rect;
    placeSprite(_thumFrameBase, kEmptyThumFrame, r.origin, layer, 14);
    placeSprite(_thumFrame, "battle_attribute_" + std::to_string(unit->getElement()) + ".png", r.origin, layer, 20);
    engine::Texture2D* texture = texturePath.empty() ? nullptr : CommonUtils::getTextureForCpk(texturePath);
    // Without a picture the clip shows the frame's own ground, empty: a
    // sprite without a texture would draw a white block in it.
    _thum = texture ? GameSprite::createWithTexture(texture) : GameSprite::createWithSpriteFrameName(kEmptyThumFrame);
    // The picture is centred in its control: an origin x of 100 and a width of 60 put it at 130.
    // Its z has to be below the frame's 20 and not below the ground's 14.
    _thumNode = BattleUtils::createBattleUnitThum(layer, nodeZ, r.origin.x + r.size.width / 2,
                                                  r.origin.y + r.size.height / 2, 1, _thumFrame.get(), _thum.get());
    // The rest point is the control's centre, with or without a picture.
    _thumPos = _thum ? _thum->getPositionUI() : Vec2(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
    // The same rest point in layer coordinates, so it has to be recomputed whenever _thumPos
    // changes.
    _thumBasePos = Coord::UItoCCS(_thumPos);
}

// Draws a new text object each time, so an earlier name must be detached before this is called
// again.
void PlayerPanel::buildName(BattleUnit* unit) {
    const LayoutCache* name = control("unit_name");
    if (!name) return;
    UserFontSetting::CSetting font(UserFontSetting::DEFAULT_FONT_NAME);
    const Rect& r = name->rect;
    _name = GraphicUtils::drawString(getLayerID(), getUnitName(unit), r.origin.x, r.origin.y, r.size.width,
                                     r.size.height, kWhite, 7, 17, 0, true, false, 15);
}

// The anchors let the numbers grow away from the slash: the maximum is held at its left edge, the
// current value at its right. With now_hp at x 40 and 50 wide, the current value ends at 90
// however many digits it has.
void PlayerPanel::placeHpLabels() {
    const int layer = getLayerID();
    if (const LayoutCache* max = control("max_hp"))
        placeLabel(_maxHpLabel, "100", Vec2(max->rect.origin.x - kMaxHpLead, max->rect.origin.y), Vec2(0, 1), 1, layer,
                   15);
    if (const LayoutCache* slash = control("slash_hp"))
        placeLabel(_hpSlashLabel, "/", slash->rect.origin, Vec2(0.5f, 1), 1, layer, 15);
    if (const LayoutCache* now = control("now_hp"))
        placeLabel(_nowLabel, "100", Vec2(now->rect.origin.x + now->rect.size.width, now->rect.origin.y), Vec2(1, 1),
                   1, layer, 15);
}

// Both pointers hang above the unit's status panel rectangle, which needs
// the "unit_panel" control; a moved panel puts the cursor a little apart.
void PlayerPanel::placePointers(bool moved) {
    if (!control("unit_panel") || !_baseFrame) return;
    const Vec2 corner = _panelRect.origin;
    const bool right = isRightColumn(_panelIndex);
    // Read before placeSprite fills the slot. It limits the pointer actions to the first
    // placement, so moving the panel does not start them a second time.
    const bool first = !_finger;
    // With the panel corner at (500, 300), a right column slot puts the finger at (730, 260); a
    // left column slot with the same corner puts it at (530, 260).
    placeSprite(_finger, BattleUtils::FINGER_FRAME, Vec2((right ? 230 : 30) + corner.x, corner.y - 40),
                POINTER_LAYER, 200);
    const Vec2 cursor = moved ? Vec2((right ? 240 : 45) + corner.x, corner.y - 40)
                              : Vec2((right ? 243 : 50) + corner.x, corner.y - 35);
    placeSprite(_cursor, "anchor_arrow_length.png", cursor, POINTER_LAYER, 200);
    // Hidden after each placement, also after a move; updateFingerSpriteVisible and
    // updateCursorSpriteVisible turn them on.
    show(_finger.get(), false);
    show(_cursor.get(), false);
    if (first) {
        BattleUtils::createSelectIconAction(_finger.get());
        BattleUtils::createSelectIconAction(_cursor.get());
    }
}

SSAnime* PlayerPanel::createPlateAnime(int index, bool sqb, const Rect& rect) {
    // Number and mirroring per slot: the right column mirrors the left one.
    static const struct {
        int number;
        bool mirrored;
    } kPlates[] = {{1, false}, {1, false}, {2, false}, {3, false}, {1, true}, {2, true}, {3, true}};
    // Entry 0 is the fallback for a slot outside 1 to 6. Slot 5 picks number 2 mirrored, which for
    // the SQB plate gives "gauge_full_sqb_fx2/anime".
    const auto& plate = (index >= 1 && index <= 6) ? kPlates[index] : kPlates[0];
    const std::string name =
        std::string(sqb ? "gauge_full_sqb_fx" : "gauge_full_qb_fx") + std::to_string(plate.number) + "/anime";
    // A negative x scale flips the animation about its position, so a mirrored plate starts from
    // the right edge: an origin of 500 and a width of 200 place it at 700.
    const float x = plate.mirrored ? rect.origin.x + rect.size.width : rect.origin.x;
    SSAnime* anime = GameUtils::createEffectSpriteStudioPermitMultiple(PLATE_PACKAGE, name, x, rect.origin.y,
                                                                       getLayerID(), 13, 0, 0, 1.0f);
    // The plate pointer stays null in that case, and its users test for it.
    if (!anime) return nullptr;
    if (plate.mirrored) anime->setScaleX(-1);
    anime->setVisible(false);
    return anime;
}

// Applies the same edge and mirroring rule as createPlateAnime, but takes the column from the
// current slot.
void PlayerPanel::placePlate(SSAnime* plate, const Rect& rect) const {
    if (!plate) return;
    const bool right = isRightColumn(_panelIndex);
    plate->setScaleX(right ? -1 : 1);
    plate->setPositionUI(right ? rect.origin.x + rect.size.width : rect.origin.x, rect.origin.y);
}

// ================================================================ values

void PlayerPanel::updateHp() {
    // During an event the panel poses as an empty slot, so no value may bring its parts back.
    if (_eventOff || !_drawUnit) return;
    const int max = _drawUnit->getTotalMaxHp();
    const int hp = _drawUnit->getHp();
    const float percent = BattleUtils::getDispPercent(float(max), float(hp));
    if (_hpBar) {
        // Switched on for the update and off again when the panel is hidden, so the bar ends up
        // following _visible.
        _hpBar->setIsVisible(true);
        _hpBar->update(percent);
        if (!_visible) _hpBar->setIsVisible(false);
    }
    const Color3B& colour = percent <= kRedAtOrBelow ? kRed : kWhite;
    // Current and maximum HP share one colour, chosen from the percentage; the slash gets it
    // below.
    for (auto [label, value] : {std::pair{_nowLabel.get(), hp}, std::pair{_maxHpLabel.get(), max}}) {
        if (!label) continue;
        label->updateStringV3(std::to_string(value));
        label->setColor(colour);
        label->setVisible(_visible);
    }
    if (_hpSlashLabel) _hpSlashLabel->setColor(colour);
    // Has to follow the text change above, as the width depends on the digits now in the label.
    fitMaxHpLabel();
    showBar(_miniHpBar.get(), false);
}

// The maximum starts 12 before its control and may run to the control's
// right edge; a longer number (four digits and more) is narrowed to that
// room rather than running on under the gauge beside the panel.
void PlayerPanel::fitMaxHpLabel() {
    const LayoutCache* max = _maxHpLabel ? control("max_hp") : nullptr;
    if (!max) return;
    // For a control 40 wide the room is 52: a label 65 wide is scaled to 0.8, one 39 wide stays at
    // 1. The test for a positive width keeps the division defined.
    const float room = max->rect.size.width + kMaxHpLead;
    const float width = _maxHpLabel->getWidth();
    _maxHpLabel->setScale(width > room && width > 0 ? room / width : 1.0f);
}

void PlayerPanel::updateQb() {
    if (_eventOff || !_drawUnit || !_qbBar) return;
    BattleUnit* u = _drawUnit;
    const int g = BattleUtils::getSkillGaugeValue(u);
    _qbBar->setIsVisible(true);
    _qbBar->update(float(g));
    // A dead unit or a hidden panel shows neither the blinking bars nor the plates, however full
    // the gauge is.
    const bool lit = u->getHp() > 0 && _visible;
    // The ranges do not overlap: 99 lights nothing, 150 the QB effects and 200 the SQB effects, so
    // at most one set is on.
    const bool qb = g >= 100 && g <= 199 && lit;
    const bool sqb = g >= 200 && lit;
    if (SSAnime* blink = _qbBar->getAnimeQB()) blink->setVisible(qb);
    if (SSAnime* blink = _qbBar->getAnimeSQB()) blink->setVisible(sqb);
    show(_qbPlate.get(), qb);
    show(_sqbPlate.get(), sqb);
    if (!_visible) _qbBar->setIsVisible(false);
}

void PlayerPanel::updateAltPoint() {
    // The label exists only for units with unique skills whose layout has the control. The maximum
    // is not refreshed here; it keeps the value it was built with.
    if (_eventOff || !_drawUnit || !_altNowLabel) return;
    _altNowLabel->updateStringV3(std::to_string(_drawUnit->getUniquePoint()));
    _altNowLabel->setVisible(_visible);
}

// Brings all displayed numbers up to date in one call; does nothing while an event hides the
// panel.
void PlayerPanel::initTurn() {
    if (_eventOff) return;
    updateHp();
    updateQb();
    updateAltPoint();
}

// ================================================================ visibility

void PlayerPanel::setVisible(bool visible) {
    // Stored before the parts are switched, because updateHp, updateQb and updateAltPoint read it.
    // An empty panel has only its base frame to switch.
    _visible = visible;
    if (_drawUnit) setVisiblePlayerPanel(visible);
    else show(_baseFrame.get(), visible);
}

void PlayerPanel::setVisiblePlayerPanel(bool visible) {
    if (_eventOff) return;
    // Lists the parts that simply follow the flag. HP numbers, gauge effects and the unique point
    // counter also depend on the unit, so the update calls below settle them.
    for (engine::Node* node : std::initializer_list<engine::Node*>{
             _baseFrame.get(), _offFrame.get(), _deadSprite.get(), _name.get(), _thum.get(), _thumFrameBase.get(),
             _thumNode.get(), _thumFrame.get(), _hpSlashLabel.get(), _altBase.get()})
        show(node, visible);
    showBar(_hpBar.get(), visible);
    showBar(_qbBar.get(), visible);
    for (auto& entry : _badStateAnimes) show(entry.second.get(), visible);
    updateHp();
    updateQb();
    updateAltPoint();
    updateStateIcon();
    updateBadStateIcon();
    if (visible) {
        // Runs last, so nothing in this method overrides what the unit sets on its frame.
        if (auto* player = dynamic_cast<PlayerUnit*>(_drawUnit)) player->updateUnitFrame();
    }
}

void PlayerPanel::setEventVisiblePanel(bool visible) {
    if (!_drawUnit) return;
    if (!visible) {
        // From here on the update and visibility methods return early, which keeps the hidden
        // parts hidden until the event ends.
        _eventOff = true;
        if (_baseFrame) {
            // The frame stays on with the empty slot's picture, so the slot looks unoccupied
            // instead of leaving a gap.
            _baseFrame->changeSpriteFrame(frameName(_panelIndex, "_none.png"));
            _baseFrame->setVisible(true);
        }
        for (engine::Node* node : std::initializer_list<engine::Node*>{
                 _offFrame.get(), _deadSprite.get(), _name.get(), _thum.get(), _thumNode.get(), _thumFrameBase.get(),
                 _thumFrame.get(), _nowLabel.get(), _maxHpLabel.get(), _hpSlashLabel.get(), _qbPlate.get(),
                 _sqbPlate.get(), _altBase.get(), _altNowLabel.get(), _altSlashLabel.get(), _altMaxLabel.get()})
            show(node, false);
        showBar(_hpBar.get(), false);
        showBar(_qbBar.get(), false);
        for (auto& entry : _badStateAnimes) show(entry.second.get(), false);
        return;
    }
    // Cleared before setVisible, which would otherwise stop at the flag. The panel always comes
    // back visible, even if it was hidden before the event.
    _eventOff = false;
    setVisible(true);
    if (_baseFrame) _baseFrame->changeSpriteFrame(frameName(_panelIndex, ".png"));
}

void PlayerPanel::setXqbFrameVisible(bool visible) {
    if (_eventOff) return;
    // The XQB frame takes the place of the base frame, so exactly one of the two is on after this.
    show(_xqbFrame.get(), visible);
    show(_baseFrame.get(), !visible);
    if (visible) {
        show(_qbPlate.get(), false);
        show(_sqbPlate.get(), false);
    } else {
        // The plates come back only if the gauge still calls for them, so the decision is left to
        // updateQb.
        updateQb();
    }
}

void PlayerPanel::updateFingerSpriteVisible(bool visible) {
    if (!_eventOff) show(_finger.get(), visible);
}

void PlayerPanel::updateCursorSpriteVisible(bool visible) {
    if (!_eventOff) show(_cursor.get(), visible);
}

void PlayerPanel::updateAffinityIcon(int element) {
    if (_eventOff) return;
    // Cleared before the unit is tested, so a panel without a unit ends with both icons off.
    offAffinityIcon();
    if (!_drawUnit) return;
    const int own = _drawUnit->getElement();
    show(_weakIcon.get(), BattleUnit::isStrongElement(own, element));
    // A factor of 0.5 shows the resist icon; exactly 1.0 does not.
    show(_resistIcon.get(), BattleUnit::getElementRevise(own, element) < 1.0f);
}

void PlayerPanel::offAffinityIcon() {
    show(_weakIcon.get(), false);
    show(_resistIcon.get(), false);
}

// ================================================================ slots

void PlayerPanel::changePanel(int position) {
    // Moves an occupied panel to another slot, position counting from 0. Parts that look the same
    // in each slot are moved; thumbnail, name and plates are rebuilt. Empty panels go through
    // changeNothingPanel instead.
    if (!_drawUnit) return;
    // Done while the members still point to the old parts; once they are replaced, their records
    // could no longer be found from here.
    erasePartRecords(getRecordedParts());
    // The actions and the shake counter belong to the old picture and must not carry over to the
    // new one.
    if (_thum) _thum->stopAllActions();
    _vibeCount = 0;
    leave(_thum.get());
    leave(_thumNode.get());
    _thum = nullptr;
    _thumNode = nullptr;
    // Changed before any control() call, because the control names contain it; earlier lookups
    // would give the old slot's places.
    _panelIndex = position + 1;
    const int layer = getLayerID();
    placeBaseFrame(false);
    if (const LayoutCache* panel = control("unit_panel")) {
        // The reused mask needs a new picture as well as a new place, since its frame name
        // contains the slot. Its opacity was set when the panel was built and is not set again.
        placeSprite(_offFrame, frameName(_panelIndex, "_mask.png"), panel->rect.origin, layer, 100);
        show(_offFrame.get(), false);
    }
    if (const LayoutCache* dead = control("dead_icon")) {
        placeSprite(_deadSprite, "battle_dead_icon.png", dead->rect.origin, layer, 102);
        show(_deadSprite.get(), false);
    }
    auto* player = dynamic_cast<PlayerUnit*>(_drawUnit);
    buildThumbnail(_drawUnit, player ? player->getUnitBattleThumName() : std::string(), 14);
    // buildName makes a new text object, so the old one has to leave its layer first.
    leave(_name.get());
    _name = nullptr;
    buildName(_drawUnit);
    if (const LayoutCache* hp = control("unit_hp")) {
        if (_hpBar) _hpBar->setPositionUI(hp->rect.origin.x, hp->rect.origin.y);
    }
    placeHpLabels();
    if (const LayoutCache* skill = control("unit_skill")) {
        if (_qbBar) _qbBar->setPositionUI(skill->rect.origin.x, skill->rect.origin.y);
    }
    // Plates cannot just be moved, as their number and mirroring depend on the slot: from slot 2
    // to slot 4 the plate changes from number 2 to number 1 mirrored.
    for (SSAnime* old : {_qbPlate.get(), _sqbPlate.get()}) {
        if (!old) continue;
        old->setVisible(false);
        SSAnimeList::shared()->removeAnime(old);
        leave(old);
    }
    _qbPlate = nullptr;
    _sqbPlate = nullptr;
    if (control("unit_panel")) {
        _qbPlate = createPlateAnime(_panelIndex, false, _panelRect);
        _sqbPlate = createPlateAnime(_panelIndex, true, _panelRect);
        placePlate(_qbPlate.get(), _panelRect);
        placePlate(_sqbPlate.get(), _panelRect);
    }
    // The new plates start hidden; this lights the right one again for the current gauge.
    updateQb();
    if (const LayoutCache* image = control("alt_cnt_image"))
        if (_altBase) _altBase->setPositionUI(image->rect.origin);
    if (const LayoutCache* max = control("alt_cnt_max"))
        if (_altMaxLabel) _altMaxLabel->setPositionUI(max->rect.origin);
    if (const LayoutCache* slash = control("alt_cnt_slash"))
        if (_altSlashLabel) _altSlashLabel->setPositionUI(slash->rect.origin);
    if (const LayoutCache* now = control("alt_cnt_now"))
        if (_altNowLabel) _altNowLabel->setPositionUI(now->rect.origin);
    if (const LayoutCache* weak = control("unit_weak_icon")) {
        // Only the place changes; whichever icon was showing stays on.
        if (_weakIcon) _weakIcon->setPositionUI(weak->rect.origin);
        if (_resistIcon) _resistIcon->setPositionUI(weak->rect.origin);
    }
    placePointers(true);
    changeBuffIconPos();
    // Comes after all parts are in place, so the records hold the new objects, positions and slot
    // number.
    recordAll();
    if (player) player->updateUnitFrame();
}

// Moves an empty panel. The old records go first, then the frame is placed for the new slot and
// recorded again.
void PlayerPanel::changeNothingPanel(int position) {
    erasePartRecords(allParts());
    _panelIndex = position + 1;
    placeBaseFrame(true);
    recordAll();
}

void PlayerPanel::resetPanel() {
    // Rebuilds only the thumbnail and the name in the same slot; the other parts and their records
    // stay as they are.
    if (!_drawUnit) return;
    erasePartRecords({_thumFrameBase.get(), _thum.get(), _thumFrame.get(), _thumNode.get(), _name.get()});
    if (_thum) _thum->stopAllActions();
    _vibeCount = 0;
    // The two frames are cleared too, unlike in changePanel, so buildThumbnail makes them anew
    // instead of reusing them.
    for (engine::RefPtr<GameSprite>* slot : {&_thumFrameBase, &_thum, &_thumFrame}) {
        leave(slot->get());
        *slot = nullptr;
    }
    leave(_thumNode.get());
    leave(_name.get());
    _thumNode = nullptr;
    _name = nullptr;
    UserFontSetting::CSetting font(UserFontSetting::shared()->getDefaultFontName());
    // Looks the picture up by unit ID, where the other builds take the name from the player unit.
    buildThumbnail(_drawUnit, GameUtils::getUnitThumImage(_drawUnit->getUnitID()), 14);
    buildName(_drawUnit);
    if (_parent) {
        // Adds back just the five parts whose records were erased above, so no other part is
        // recorded twice.
        for (engine::Ref* part : std::initializer_list<engine::Ref*>{_thumFrameBase.get(), _thum.get(),
                                                                     _thumFrame.get(), _thumNode.get(), _name.get()})
            addScrlObject(part);
    }
}

// ================================================================ records

std::vector<engine::Ref*> PlayerPanel::allParts() const {
    // Parts not made for this unit or layout appear as null, so callers must cope with null
    // entries. A new part belongs in this list to be detached by the destructor and recorded on a
    // move.
    return {_baseFrame.get(),    _offFrame.get(),     _xqbFrame.get(),      _deadSprite.get(), _thumFrameBase.get(),
            _thumFrame.get(),    _thum.get(),         _thumNode.get(),      _name.get(),       _hpBar.get(),
            _miniHpBar.get(),    _nowLabel.get(),     _hpSlashLabel.get(),  _maxHpLabel.get(), _qbBar.get(),
            _qbPlate.get(),      _sqbPlate.get(),     _altBase.get(),       _altMaxLabel.get(), _altSlashLabel.get(),
            _altNowLabel.get(),  _finger.get(),       _cursor.get(),        _weakIcon.get(),   _resistIcon.get(),
            _leaderIcon.get(),   _friendIcon.get()};
}

// Adds the bad state animations, which allParts() leaves out, so that changePanel erases their
// records too.
std::vector<engine::Ref*> PlayerPanel::getRecordedParts() const {
    std::vector<engine::Ref*> parts = allParts();
    for (const auto& entry : _badStateAnimes) parts.push_back(entry.second.get());
    return parts;
}

std::vector<PlayerPanel::ObjectPos> PlayerPanel::getScrlObjectList() const {
    std::vector<ObjectPos> list;
    for (engine::Ref* part : allParts()) {
        Vec2 at;
        // Null parts and kinds without a readable position are left out. Each record carries the
        // current slot number, so the slot has to be up to date before this is called.
        if (part && readPositionUI(part, at)) list.push_back({part, at.x, at.y, _panelIndex});
    }
    return list;
}

// Records a single part; without a parent manager there is nowhere to record it and nothing
// happens.
void PlayerPanel::addScrlObject(engine::Ref* part) {
    Vec2 at;
    if (_parent && part && readPositionUI(part, at)) _parent->addObj(ObjectPos{part, at.x, at.y, _panelIndex});
}

void PlayerPanel::erasePartRecords(const std::vector<engine::Ref*>& parts) {
    if (_parent) _parent->eraseObj(parts);
}

void PlayerPanel::recordAll() {
    if (!_parent) return;
    _parent->addObj(getScrlObjectList());
    // Added one by one because the list above does not contain them.
    for (auto& entry : _badStateAnimes) addScrlObject(entry.second.get());
}

std::string PlayerPanel::getUnitName(BattleUnit* unit) {
    if (!unit) return std::string();
    const std::string name = unit->getUnitName();
    // A unit named with the pet tag shows the nickname of the pet registered for summoner 1. If
    // there is no such pet, the tag itself is returned.
    if (name != PET_NAME_TAG) return name;
    const UserPetInfo* pet = UserPetInfoList::shared()->getObjectWithSummonerID(1);
    return pet ? pet->getNickname() : name;
}
