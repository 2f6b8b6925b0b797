/*
 * Turns taps on the status panels into changes of the active party's order while the battle waits
 * underneath. A released tap becomes a position with its unit or none, and a table of condition
 * and action pairs picks what happens from the current selection, the chosen empty position and
 * whether that position is already marked. A move stores the new position first, then walks the
 * figure there, and its last step may clear the selection and redraw the frame. Touches and the
 * back key are refused while a figure walks. Opening lifts figures and buttons to other layers,
 * and closing puts them back.
 */
#include "arena/BattlePartyEditScene.h"

#include "battle/BattleManager.h"
#include "battle/BattleParty.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerParty.h"
#include "battle/PlayerPartyList.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/PlayerPanelManager.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "core/ActionInstant.h"
#include "core/ActionInterval.h"
#include "lib/anime/BattleAnime.h"
#include "ui/GameSprite.h"
#include "ui/LayerManager.h"
#include "ui/TouchObject.h"

namespace {

constexpr float kSubHeaderX = 57;
constexpr float kSubHeaderY = 45;
constexpr int kOperationLabelZ = 10;
constexpr float kFingerLeftX = 30;
constexpr float kFingerRightX = 210;
constexpr float kFingerAbove = 30;
const engine::Vec2 kChangeIconOffset(100, 40);
constexpr int kFieldMaskLayer = 16;
constexpr int kItemMaskLayer = 31;

// Gives null when the sprite frame cannot be found, so callers test the result before using or
// storing it.
GameSprite* addFrameSprite(const std::string& name, int layer, float x, float y, int z, const engine::Vec2& anchor) {
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(name);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(anchor);
    LayerManager::getInstance()->addSprite(layer, sprite, x, y, z);
    return sprite;
}

// The point is in UI coordinates, with y growing downwards, and is converted for the layer the
// sprite lies on. A null sprite is ignored, which lets setUnitMask call this without checks of its
// own.
void placeUI(GameSprite* sprite, const engine::Vec2& at) {
    if (sprite) sprite->setPosition(CommonUtils::convertPosition(sprite->getLayerId(), at.x, at.y));
}

// With this anchor a panel's origin, its upper left corner, can be used directly as the sprite's
// position.
const engine::Vec2 kTopLeft(0.0f, 1.0f);
const engine::Vec2 kCentre(0.5f, 0.5f);

}  // namespace

// In order: the first rows that hold act; only an empty position tapped
// first goes on to the rows after it.
const BattlePartyEditScene::TapRule BattlePartyEditScene::kTapRules[] = {
    {&BattlePartyEditScene::emptyAgain, &BattlePartyEditScene::cancel, false},
    {&BattlePartyEditScene::emptyFirst, &BattlePartyEditScene::chooseEmpty, true},
    {&BattlePartyEditScene::selectFirst, &BattlePartyEditScene::select, false},
    {&BattlePartyEditScene::sameAgain, &BattlePartyEditScene::cancel, false},
    {&BattlePartyEditScene::otherUnit, &BattlePartyEditScene::swap, false},
    {&BattlePartyEditScene::showEmpty, &BattlePartyEditScene::markEmpty, false},
    {&BattlePartyEditScene::unitToEmpty, &BattlePartyEditScene::moveSelectedIn, false},
    {&BattlePartyEditScene::emptyToUnit, &BattlePartyEditScene::moveTappedIn, false},
};

// Positions count from 0 but the image names from 1: position 0 gives battle_frame_1_mask.png and
// position 5 gives battle_frame_6_mask.png.
std::string BattlePartyEditScene::frameName(int position) {
    return "battle_frame_" + std::to_string(position + 1) + "_mask.png";
}

// Without a manager from the caller the one of the running battle is used. That may be null too,
// so the stage methods check _manager before they work with it.
BattlePartyEditScene::BattlePartyEditScene(BattleManager* manager)
    : GameScene(SUB_HEADER_LAYER), _manager(manager ? manager : BattleState::shared()->getBattleManager()) {
    setName("BattlePartyEditScene");
    setMySceneID(SCENE_ID);
}

BattlePartyEditScene::~BattlePartyEditScene() = default;

GameSprite* BattlePartyEditScene::getFingerGuide(int position) const {
    return position >= 0 && position < POSITIONS ? _fingers[position].get() : nullptr;
}

// Looked up on each call instead of being stored, and null when there is no manager, no party list
// or no active party.
BattleParty* BattlePartyEditScene::activeParty() const {
    PlayerPartyList* players = _manager ? _manager->getPlayerPartyList() : nullptr;
    return players ? players->getActivePlayerParty() : nullptr;
}

void BattlePartyEditScene::loadFiles() {
    setLoadingFilesFlg(false);
    loadSpriteFrame("colorlabel.plist", "colorlabel.png");
}

void BattlePartyEditScene::initSubHeader() {
    setSubHeader(kSubHeaderX, kSubHeaderY, getText("BATTLE_PARTY_EDIT_TITLE"), true, false, false);
}

// ---------------------------------------------------------------- opening

void BattlePartyEditScene::initialize() {
    if (!_manager) return;
    // Above the dimming of the field.
    _manager->changeActivePlayerUnitLayer(FIGURE_LAYER);
    // The cast finds the battles that have a button for changing the party; in others this step is
    // skipped.
    if (auto* mission = dynamic_cast<MissionBattleManager*>(_manager))
        mission->changeLayerChangePartyBtn(PARTY_BUTTON_LAYER);
    const engine::Rect items = _manager->getItemRect();
    addFrameSprite(OPERATION_LABEL, FIGURE_LAYER, getGameCanvasWidth() / 2.0f,
                   items.origin.y + items.size.height * 0.5f, kOperationLabelZ, kCentre);
    if (auto* party = dynamic_cast<PlayerParty*>(activeParty())) {
        party->setTouchNaviVisible(true);
        party->touchNaviGuestOFF();
    }
    placeFingerGuides();
}

// Needs a manager, which initialize has checked. A guide that already exists is kept, so a second
// call adds only those that could not be made before.
void BattlePartyEditScene::placeFingerGuides() {
    BattleParty* party = activeParty();
    for (int position = 0; position < POSITIONS; ++position) {
        if (_fingers[position]) continue;
        auto* player = dynamic_cast<PlayerUnit*>(party ? party->getBattleUnitWithPosition(position) : nullptr);
        // A reinforcement's empty place has a panel of the manager's too.
        const engine::Rect panel = player ? player->getStatusPanelRect() : _manager->getEmptyPlayerPanelRect(position);
        // Positions 0 to 2 have the finger near the left of their panel, 3 to 5 further right. A
        // panel at (10, 500) puts it at (40, 470) for position 1 and at (220, 470) for position 4.
        const float x = panel.origin.x + (position <= 2 ? kFingerLeftX : kFingerRightX);
        GameSprite* finger = addFrameSprite(FINGER, FINGER_LAYER, x, panel.origin.y - kFingerAbove, FINGER_Z, kCentre);
        if (!finger) continue;
        finger->setVisible(true);
        BattleUtils::createSelectIconAction(finger);
        _fingers[position] = finger;
    }
}

void BattlePartyEditScene::onSceneVisible() {
    GameScene::onSceneVisible();
    // Old masks go first, so that showing the scene again does not add to them.
    removeMask();
    if (_manager) {
        const engine::Rect field = _manager->getFieldMaskRect();
        // Only the height comes from the field's rectangle; the mask starts at the screen's left
        // edge and spans its whole width.
        setMask(kFieldMaskLayer, engine::Rect(getScreenStartX(), 0, getScreenWidth(), field.size.height));
        setMask(kItemMaskLayer, _manager->getItemMaskRect());
    }
    for (int layer : {69, 70, 71}) setLayerVisible(layer, false);
    setLayerVisible(52, 55, false);
    if (_manager) _manager->updatePanelBtn(false);
    // Only before initialization: initialize puts the figures and the operation label on this
    // layer, and clearing it later would take them away.
    if (!isInitialized()) clearLayer(FIGURE_LAYER);
}

void BattlePartyEditScene::updateEvent() {
    BattleParty* party = activeParty();
    if (!party) return;
    for (BattleUnit* unit : party->getBattleUnitList()) {
        unit->updateStateIcon();
        unit->setPassiveStateIcon();
    }
}

// ---------------------------------------------------------------- taps

bool BattlePartyEditScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (_moving) return false;
    GameScene::onTouchBegan(touch, event);
    return true;
}

// Panel tags combine party and position: party number 2 and position 3 give the base plus 23. The
// factor of 10 keeps the six positions of one party apart from those of the next.
int BattlePartyEditScene::findTouchedPosition(engine::Touch* touch) const {
    BattleParty* party = activeParty();
    if (!_manager || !party) return -1;
    for (int position = 0; position < POSITIONS; ++position) {
        const int tag = BattleManager::TAG_PANEL_BASE + 10 * party->getpartyNum() + position;
        if (_manager->isTouchTag(touch, PANEL_LAYER, tag)) return position;
    }
    return -1;
}

void BattlePartyEditScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // Checked here as well as in onTouchBegan, because a touch that began before a move can end
    // during it.
    if (_moving) return;
    GameScene::onTouchEnded(touch, event);
    const int position = findTouchedPosition(touch);
    if (position < 0) return;
    BattleParty* party = activeParty();
    // A null unit is what marks the position as empty for the rules.
    const Tap tap{position, party ? party->getBattleUnitWithPosition(position) : nullptr};
    for (const TapRule& rule : kTapRules) {
        // Conditions read the members as the rows before left them. With a unit selected, a tap on
        // an empty position first runs chooseEmpty, which sets _emptyChosen, and then the same tap
        // reaches unitToEmpty and moves the unit. With nothing selected it reaches showEmpty
        // instead and only marks the position.
        if (!(this->*rule.holds)(tap)) continue;
        (this->*rule.act)(tap);
        if (!rule.goOn) return;
    }
}

void BattlePartyEditScene::clearChoice() {
    _chosenEmpty = -1;
    _emptyChosen = false;
    _emptyShown = false;
}

// Also reached by tapping a second empty position after a first, whether or not it is the same
// one. The state is cleared before setUnitMask, which decides by it what to show.
void BattlePartyEditScene::cancel(const Tap&) {
    playCancelSe();
    _selected = nullptr;
    clearChoice();
    setUnitMask(-1);
}

// Sets no frame, since the row that follows in the same tap either marks the position or moves the
// selected unit into it.
void BattlePartyEditScene::chooseEmpty(const Tap& t) {
    playOkSe();
    _chosenEmpty = t.position;
    _emptyChosen = true;
}

void BattlePartyEditScene::select(const Tap& t) {
    playOkSe();
    _selected = t.unit;
    setUnitMask(t.position);
}

// From here on _emptyShown tells that the next unit tapped is to move in, as opposed to an empty
// position used within the same tap.
void BattlePartyEditScene::markEmpty(const Tap&) {
    playOkSe();
    _emptyShown = true;
    setUnitMask(_chosenEmpty);
}

// ---------------------------------------------------------------- moves

void BattlePartyEditScene::moveFigure(BattleUnit* unit, const engine::Vec2& target, std::function<void()> then) {
    playOkSe();
    // The reference keeps the unit alive until the walk is over. The scene itself is captured as a
    // bare pointer and must outlive the action.
    engine::RefPtr<BattleUnit> held(unit);
    if (BattleAnime* figure = unit->getAnime()) {
        // The menu paused the battle's nodes; the figure must still walk.
        figure->resume();
        // The last step sets the sprite exactly on the target, lets taps through again and then
        // runs the follow-up, which may change the selection.
        auto* finish = engine::CallFunc::create([this, held, target, then] {
            if (BattleAnime* anime = held->getAnime())
                if (engine::Node* sprite = anime->getActionSprite()) sprite->setPosition(Coord::UItoCCS(target));
            _moving = false;
            if (then) then();
        });
        figure->runAnimeAction(engine::Sequence::create(engine::MoveTo::create(MOVE_SECONDS, Coord::UItoCCS(target)),
                                                        finish));
    }
    // Stored at once and not at the end of the walk, so callers must have read the old home before
    // this call.
    if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->changePosition(target.x, target.y);
    _moving = true;
    _manager->sort();
    _manager->buffDrawUpdate(true);
}

void BattlePartyEditScene::swap(const Tap& t) {
    BattleUnit* s = _selected.get();
    BattleUnit* u = t.unit;
    // Read into locals because the setters below overwrite them. With s on position 1 and u on 4,
    // s ends on 4 and u on 1; reading s again after its change would leave both on 4.
    const int pS = s->getPartyPosition();
    const int pU = u->getPartyPosition();
    const int lineS = s->getLineNum();
    const int lineU = u->getLineNum();
    // Both homes before either move stores its new one.
    const engine::Vec2 homeS(s->getDefaultX(), s->getDefaultY());
    const engine::Vec2 homeU(u->getDefaultX(), u->getDefaultY());
    s->setPartyPosition(pU);
    s->setLineNum(lineU);
    u->setPartyPosition(pS);
    u->setLineNum(lineS);
    if (PlayerPanelManager* panels = _manager->getPlayerPanelManager()) panels->changePlayerPanel(pU, pS);
    moveFigure(u, homeS, nullptr);
    engine::RefPtr<BattleUnit> selected(s);
    // Only the selected unit's walk carries the follow-up. The selection is dropped before
    // setUnitMask, which then hides the frame and brings the finger guides back.
    moveFigure(s, homeU, [this, selected] {
        const int position = selected->getPartyPosition();
        _selected = nullptr;
        setUnitMask(position);
    });
}

// Reads _chosenEmpty, so it must run before clearChoice. It changes position, line and panels but
// leaves the figure where it stands; the caller passes the returned point to moveFigure.
engine::Vec2 BattlePartyEditScene::moveIntoEmpty(BattleUnit* unit) {
    const int old = unit->getPartyPosition();
    unit->setPartyPosition(_chosenEmpty);
    if (auto* player = dynamic_cast<PlayerUnit*>(unit)) player->setDefaultLine();
    if (PlayerPanelManager* panels = _manager->getPlayerPanelManager()) panels->changePlayerPanel(old, _chosenEmpty);
    BattleParty* party = unit->getMyParty();
    const engine::Rect box = _manager->getUnitRect(_chosenEmpty, party ? party->getDispFieldRectState() : 0);
    // A box at (100, 200) of 80 by 120 gives (140, 320).
    return engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height);
}

void BattlePartyEditScene::moveSelectedIn(const Tap&) {
    BattleUnit* unit = _selected.get();
    const engine::Vec2 target = moveIntoEmpty(unit);
    clearChoice();
    engine::RefPtr<BattleUnit> selected(unit);
    // The choice is already cleared, but _selected stays until the figure arrives, so the frame is
    // not redrawn before then.
    moveFigure(unit, target, [this, selected] {
        _selected = nullptr;
        setUnitMask(selected->getPartyPosition());
    });
}

void BattlePartyEditScene::moveTappedIn(const Tap& t) {
    BattleUnit* unit = t.unit;
    const engine::Vec2 target = moveIntoEmpty(unit);
    _selected = nullptr;
    clearChoice();
    moveFigure(unit, target, nullptr);
    // No unit is selected in this case, so the frame goes and the guides return at once, while the
    // figure is still walking.
    setUnitMask(unit->getPartyPosition());
}

// ---------------------------------------------------------------- the frame

void BattlePartyEditScene::setUnitMask(int position) {
    const std::string name = frameName(position);
    // Both sprites are made on first use and kept. If one could not be made, the next call tries
    // again.
    if (!_frame) _frame = addFrameSprite(name, PANEL_LAYER, 0, 0, MASK_Z, kTopLeft);
    else if (position >= 0) _frame->changeSpriteFrame(name);
    if (!_changeIcon) _changeIcon = addFrameSprite(CHANGE_ICON, PANEL_LAYER, 0, 0, MASK_Z, kTopLeft);
    // Hidden first, so the branch for no selection can return without touching it.
    if (_frame) _frame->setVisible(false);
    engine::Rect panel;
    if (auto* player = dynamic_cast<PlayerUnit*>(_selected.get())) {
        panel = player->getStatusPanelRect();
    } else if (!_selected && _chosenEmpty >= 0) {
        panel = _manager->getEmptyPlayerPanelRect(_chosenEmpty);
    } else if (!_selected) {
        if (auto* party = dynamic_cast<PlayerParty*>(activeParty())) {
            // Cancelled choices and completed moves end in this branch, so the party is sorted
            // again here after its positions have changed.
            party->sortBattleUnit();
            party->setTouchNaviVisible(true);
            party->touchNaviGuestOFF();
        }
        if (_changeIcon) _changeIcon->setVisible(false);
        for (auto& finger : _fingers)
            if (finger) finger->setVisible(true);
        return;
    }
    placeUI(_frame.get(), panel.origin);
    if (_frame) _frame->setVisible(true);
    placeUI(_changeIcon.get(), panel.origin + kChangeIconOffset);
    if (_changeIcon) _changeIcon->setVisible(true);
    // The frame takes the place of this position's guide; the others stay visible. For -1
    // getFingerGuide returns null.
    if (GameSprite* finger = getFingerGuide(position)) finger->setVisible(false);
}

// ---------------------------------------------------------------- closing

// A unit half-way through a move would be left between two places.
bool BattlePartyEditScene::touchBackPressed() {
    // _closed stops a second press from popping another scene.
    if (_moving || _closed) return false;
    playCancelSe();
    _closed = true;
    popScene();
    return true;
}

void BattlePartyEditScene::onSceneInvisible() {
    if (!_manager) return;
    _manager->updatePanelBtn(true);
    if (PlayerPartyList* players = _manager->getPlayerPartyList()) {
        // Touch areas on the field are set again for the units of each party in the list, because
        // tag and rectangle depend on the position a unit now holds. Empty positions are passed
        // over.
        for (int i = 0; i < players->getCount(); ++i) {
            BattleParty* party = players->getBattleParty(i);
            if (!party) continue;
            for (int position = 0; position < POSITIONS; ++position) {
                BattleUnit* unit = party->getBattleUnitWithPosition(position);
                if (!unit) continue;
                const engine::Rect r = party->getUnitRect(position, party->getDispFieldRectState());
                TouchObject::setTouchPoint(FIELD_TOUCH_LAYER, r.origin.x, r.origin.y, r.size.width, r.size.height,
                                           BattleManager::getPlayerTouchTag(FIELD_TOUCH_BASE, position, unit));
            }
        }
    }
    // The figures must leave this layer before it is cleared below, or they would be cleared with
    // it.
    _manager->changeActivePlayerUnitLayer(FIGURE_REST_LAYER);
    if (auto* mission = dynamic_cast<MissionBattleManager*>(_manager))
        mission->changeLayerChangePartyBtn(PARTY_BUTTON_REST_LAYER);
    clearLayer(FIGURE_LAYER);
    clearLayer(FINGER_LAYER);
    for (auto& finger : _fingers) finger = nullptr;
    // Frame and icon lie on the panel layer, which is not cleared here, so they are taken off one
    // by one before their references are dropped.
    for (GameSprite* sprite : {_frame.get(), _changeIcon.get()})
        if (sprite) sprite->removeFromParent();
    _frame = nullptr;
    _changeIcon = nullptr;
    if (auto* party = dynamic_cast<PlayerParty*>(activeParty())) {
        party->sortBattleUnit();
        party->setTouchNaviVisible(false);
    }
}
