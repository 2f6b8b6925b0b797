/*
 * Builds an enemy's panel from the scene's layout controls and keeps it in step with its unit. The
 * parts are put on the shared layer manager, not under the panel, so the panel must show, fade and
 * remove each one itself. Changed HP goes to both bars and then to updateVisibleHpBar, which picks
 * what is seen from the mission, the main flag, the locked target and the unit's state. Death
 * starts a fade that update steps down, and a revival cancels it. The head icon is chosen apart
 * from this, by the manager's timer. A control, picture or unit may be absent, so parts can be
 * null and are tested before use.
 */
#include "battle/view/MonsterPanel.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/BattleUnitBadStateList.h"
#include "battle/MonsterUnit.h"
#include "battle/view/BattleUtils.h"
#include "battle/view/MonsterPanelManager.h"
#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "master/MonsterMst.h"
#include "rules/GameUtils.h"
#include "scene/GameScene.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/LayoutCacheList.h"

using engine::Rect;
using engine::Vec2;

namespace {

const engine::Color3B kWhite(255, 255, 255);
// Offset of the wide bar from the panel's position when it is made: a panel at (100, 200) gets its
// bar at (133, 215).
constexpr float kHpBarDx = 33, kHpBarDy = 15;
const char* const kBaseFrame = "battle_enemy_hp_1.png";
const char* const kBaseLineFrame = "battle_enemy_hp_1_line.png";

// Filled by position, so the order must match the fields of Controls: name, base, base frame,
// thumbnail, mask, element.
const MonsterPanel::Controls kMonsterControls = {"enemy_name",     "enemy_thum_base", kBaseFrame,
                                                 "enemy_thum",     "enemy_thum_mask", "enemy_elem"};

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void showBar(UnitBarBase* bar, bool visible) {
    if (bar) bar->setIsVisible(visible);
}
// Only the parent lets go here; a part held in a RefPtr lives on until that is cleared too.
void leave(engine::Node* node) {
    if (node) node->removeFromParent();
}

// Gives null when the layout lacks the control or the frame cannot be made, and the panel then
// goes without that part.
GameSprite* addSprite(const std::string& frame, const LayoutCache* at, int layer, int z) {
    if (!at) return nullptr;
    GameSprite* sprite = GameSprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    // The anchor is the top left corner, so the control's origin can be used directly as the
    // position.
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setPositionUI(at->rect.origin);
    LayerManager::getInstance()->addChild(layer, z, sprite);
    return sprite;
}

}  // namespace

// ================================================================ creation

MonsterPanel* MonsterPanel::create(BattleUnit* unit, float x, float y, GameScene* scene) {
    auto* panel = new MonsterPanel();
    panel->init();
    // Position, mini bar position, scene and layer must all be set before initialize, which reads
    // them while making the parts. No bar exists yet, so setPosition only stores the coordinates
    // here.
    panel->setPosition(x, y);
    panel->setMiniHpBarPos(x, y);
    panel->_drawScene = scene;
    panel->setLayerID(PANEL_LAYER);
    panel->initialize(unit);
    // The caller gets no reference of its own and must retain the panel to keep it.
    panel->autorelease();
    return panel;
}

// The parts are children of the layers, which would go on drawing them after the panel is gone, so
// each is taken out by hand.
MonsterPanel::~MonsterPanel() {
    for (UnitBarBase* bar : {static_cast<UnitBarBase*>(_hpBar.get()), static_cast<UnitBarBase*>(_miniHpBar.get())}) {
        if (!bar) continue;
        for (GameSprite* s : {bar->getBase(), bar->getBar()}) leave(s);
    }
    if (_hpBar) leave(_hpBar->getBarPartition());
    for (engine::Node* part : {static_cast<engine::Node*>(_thum.get()), static_cast<engine::Node*>(_thumBase.get()),
                               static_cast<engine::Node*>(_thumLine.get()), static_cast<engine::Node*>(_name.get()),
                               static_cast<engine::Node*>(_elemIcon.get())})
        leave(part);
    _shownStates.clear();
}

// With a null unit no parts are made, and the panel stays an empty shell that the other methods
// tolerate.
void MonsterPanel::initialize(BattleUnit* unit) {
    setDrawUnit(unit);
    if (unit) initPanel();
}

const LayoutCache* MonsterPanel::control(const char* name) const {
    return _drawScene ? _drawScene->getCacheLayout(name) : nullptr;
}

void MonsterPanel::initPanel() {
    buildParts(kMonsterControls);
    initPanelChild();
}

// Reads _drawUnit without a test, so it may run only with a unit set, as initialize ensures. The
// thumbnail's base is added at 5, its picture at 10, and the frame line and element icon at 11,
// which keeps the line over the picture.
void MonsterPanel::buildParts(const Controls& controls) {
    const int layer = getLayerID();
    if (const LayoutCache* name = control(controls.name)) {
        const Rect& r = name->rect;
        _name = GraphicUtils::drawString(layer, _drawUnit->getUnitName(), r.origin.x, r.origin.y, r.size.width,
                                         r.size.height, kWhite, 7, name->id, 0, false, false, 15);
    }
    createHpBar();
    _miniHpBar = RivalHpBar::createUnitHpBar(layer, _miniX, _miniY);
    if (_miniHpBar) {
        _miniHpBar->updateHp();
        // The mini bar stays hidden until changePanelPosition, setVisible or updateVisibleHpBar
        // shows it.
        _miniHpBar->setIsVisible(false);
    }
    _thumBase = addSprite(controls.thumBaseFrame, control(controls.thumBase), layer, 5);
    show(_thumBase.get(), false);
    if (const LayoutCache* thum = control(controls.thum)) placeThum(thum, layer);
    _thumLine = addSprite(kBaseLineFrame, control(controls.thumMask), layer, 11);
    show(_thumLine.get(), false);
    if (const LayoutCache* elem = control(controls.elem)) {
        _elemIcon = GameUtils::getElementIcon(_drawUnit->getElement(), elem->rect.size.width, elem->rect.size.height);
        if (_elemIcon) {
            _elemIcon->setAnchorPoint(Vec2(0, 1));
            _elemIcon->setPositionUI(elem->rect.origin);
            LayerManager::getInstance()->addChild(layer, 11, _elemIcon.get());
        }
    }
}

void MonsterPanel::createHpBar() {
    _hpBar = MonsterHpBar::createUnitHpBar(getLayerID(), _panelX + kHpBarDx, _panelY + kHpBarDy);
    if (_hpBar) _hpBar->updateHp();
}

// A monster's own thumbnail name wins; a unit that is no monster, or whose record names none, uses
// the picture of its unit id.
std::string MonsterPanel::chooseThumTexture() const {
    if (!_drawUnit) return std::string();
    if (auto* monster = dynamic_cast<MonsterUnit*>(_drawUnit)) {
        const MonsterMst* mst = monster->getMonsterMst();
        if (mst && !mst->getImgThum().empty()) return mst->getImgThum();
    }
    return GameUtils::getUnitThumImage(_drawUnit->getUnitID());
}

void MonsterPanel::placeThum(const LayoutCache* thum, int layer) {
    // Remembered so that refreshMonsterPanel can place the thumbnail again later.
    _thumControl = thum;
    const std::string path = chooseThumTexture();
    engine::Texture2D* texture = path.empty() ? nullptr : CommonUtils::getTextureForCpk(path);
    // A replaced thumbnail keeps the visibility the panel gave the old one.
    const bool replaced = _thum != nullptr;
    // Read before the old sprite is let go below, as the answer is lost with it.
    const bool shown = replaced && _thum->isVisible();
    leave(_thum.get());
    _thum = nullptr;
    _thumEmpty = !texture;
    if (texture) {
        _thum = GameSprite::createWithTexture(texture);
        if (_thum) applyThum(_thum.get(), thum);
    } else {
        _thum = GameSprite::createWithSpriteFrameName(EMPTY_THUM_FRAME);
        if (_thum) {
            const engine::Size size = _thum->getContentSize();
            _thum->setAnchorPoint(Vec2(0, 1));
            // Guards the divisions: the empty frame is stretched to the control, so a 50 wide
            // frame in a 100 wide control gets a scale of 2, while a zero size keeps the scale
            // unchanged.
            if (size.width > 0 && size.height > 0)
                _thum->setScale(thum->rect.size.width / size.width, thum->rect.size.height / size.height);
            _thum->setPositionUI(thum->rect.origin);
        }
    }
    if (!_thum) return;
    LayerManager::getInstance()->addChild(layer, 10, _thum.get());
    if (replaced) _thum->setVisible(shown);
}

// Mirrored, so the picture is moved right by its width to fill the control.
void MonsterPanel::applyThum(GameSprite* sprite, const LayoutCache* thum) const {
    const Rect& r = thum->rect;
    // Cuts a window of the control's size, starting 46 down the texture. This must come before the
    // position, which uses the resulting content width.
    sprite->setTextureRect(Rect(0, 46, r.size.width, r.size.height));
    sprite->setAnchorPoint(Vec2(0, 1));
    sprite->setScaleX(-1);
    // With a control at x 20 and 80 wide the sprite is placed at 100, and its mirrored picture
    // reaches back to 20.
    sprite->setPositionUI(Vec2(r.origin.x + sprite->getContentSize().width, r.origin.y));
}

// ================================================================ place and look

void MonsterPanel::setPosition(float x, float y) {
    _panelX = x;
    _panelY = y;
    setHpBarPosition(x, y);
}

void MonsterPanel::setHpBarPosition(float x, float y) {
    if (_hpBar) _hpBar->setUIPosition(x, y);
    // The mini bar ignores x and y: its place is worked out from the unit's figure.
    if (_miniHpBar && _drawUnit) {
        const Vec2 p = BattleUtils::getUnitMiniHpBarPoint(_drawUnit);
        _miniHpBar->setPositionUI(p.x, p.y);
    }
}

void MonsterPanel::setUnitNamePosition(float x, float y) {
    if (_name) _name->setPosition(x, y);
}

// Switches at once between the main parts and the mini bar. The next updateVisibleHpBar decides
// again by its own rules.
void MonsterPanel::changePanelPosition(bool main) {
    _main = main;
    for (engine::Node* part : {static_cast<engine::Node*>(_name.get()), static_cast<engine::Node*>(_thum.get()),
                               static_cast<engine::Node*>(_elemIcon.get()), static_cast<engine::Node*>(_thumBase.get()),
                               static_cast<engine::Node*>(_thumLine.get())})
        show(part, main && _visible);
    showBar(_hpBar.get(), main && _visible);
    showBar(_miniHpBar.get(), !main && _visible);
}

bool MonsterPanel::isEventMission() const {
    BattleManager* manager = BattleState::shared()->getBattleManager();
    return manager && manager->isEventMission();
}

void MonsterPanel::updateVisibleHpBar() {
    // A hidden panel only has its mini bar hidden again; the other parts stay as setVisible left
    // them.
    if (!_visible) {
        showBar(_miniHpBar.get(), false);
        return;
    }
    BattleManager* manager = BattleState::shared()->getBattleManager();
    if (!manager) return;
    const bool event = manager->isEventMission();
    const bool v = _main && !event;
    for (engine::Node* part : {static_cast<engine::Node*>(_name.get()), static_cast<engine::Node*>(_thum.get()),
                               static_cast<engine::Node*>(_elemIcon.get()), static_cast<engine::Node*>(_thumBase.get()),
                               static_cast<engine::Node*>(_thumLine.get())})
        show(part, v);
    showBar(_hpBar.get(), v);
    // Provisional, as the tests below settle the mini bar. With a locked target it is shown
    // whatever the main flag says, unless the unit is dead or away from its place.
    showBar(_miniHpBar.get(), v);
    if (event) return;
    if (!manager->getLockTarget()) {
        showBar(_miniHpBar.get(), false);
        return;
    }
    showBar(_miniHpBar.get(), true);
    if (!_drawUnit) return;
    if (_drawUnit->isDead()) {
        showBar(_miniHpBar.get(), false);
        return;
    }
    // An enemy that has stepped out to attack leaves its bar behind hidden.
    if (_drawUnit->isMyTurn()) {
        const bool away = _drawUnit->getX() != _drawUnit->getDefaultX() || _drawUnit->getY() != _drawUnit->getDefaultY();
        if (away) showBar(_miniHpBar.get(), false);
    }
}

void MonsterPanel::setVisible(bool visible) {
    // In an event mission a request to show is stored as false, so the panel stays hidden until
    // setVisible is called again outside one.
    _visible = visible && !isEventMission();
    showBar(_hpBar.get(), _visible);
    if (_hpBar) show(_hpBar->getBarPartition(), _visible);
    showBar(_miniHpBar.get(), _visible);
    for (engine::Node* part : {static_cast<engine::Node*>(_thum.get()), static_cast<engine::Node*>(_elemIcon.get()),
                               static_cast<engine::Node*>(_name.get()), static_cast<engine::Node*>(_thumBase.get()),
                               static_cast<engine::Node*>(_thumLine.get())})
        show(part, _visible);
}

void MonsterPanel::setOpacity(int opacity) {
    // The value must lie in 0 to 255, since the cast wraps anything else. An event mission forces
    // 0.
    const auto o = static_cast<uint8_t>(isEventMission() ? 0 : opacity);
    if (_hpBar) _hpBar->setOpacity(o);
    if (_miniHpBar) _miniHpBar->setOpacity(o);
    if (_name) _name->setOpacity(o);
    for (GameSprite* s : {_thumBase.get(), _thumLine.get(), _thum.get(), _elemIcon.get()})
        if (s) s->setOpacity(o);
}

// ================================================================ HP and the fade

void MonsterPanel::updateHp() {
    if (!_drawUnit) return;
    // A total maximum of 0 reads as an empty bar, not a division by zero.
    const float percent = BattleUtils::getDispPercent(float(_drawUnit->getTotalMaxHp()), float(_drawUnit->getHp()));
    if (_hpBar) _hpBar->updateHp(percent);
    if (_miniHpBar) _miniHpBar->updateHp(percent);
    updateVisibleHpBar();
}

// Only arms the fade; update does the steps. From 255 in steps of 30, eight updates reach 15 and
// the ninth reaches 0.
void MonsterPanel::onDeadUnit() {
    _fade = true;
    _fadeAlpha = 255;
}

void MonsterPanel::update() {
    if (!_fade) return;
    _fadeAlpha -= FADE_STEP;
    // Must come before setOpacity: the last step gives -15, which the cast there would turn into
    // 241, a nearly solid panel.
    if (_fadeAlpha <= 0) _fadeAlpha = 0;
    setOpacity(_fadeAlpha);
    if (_fadeAlpha == 0) _fade = false;
}

void MonsterPanel::onReviveUnit() {
    // The fade is stopped along with restoring the alpha, or the next update would start dimming
    // the revived panel from 255 again.
    _fade = false;
    setVisible(true);
    _fadeAlpha = 255;
    setOpacity(255);
}

void MonsterPanel::refreshMonsterPanel() {
    if (!_drawUnit) return;
    if (_name) _name->changeString(_drawUnit->getUnitName());
    if (!_thum) return;
    // When the new unit has no picture, nothing below applies and the present thumbnail stays.
    const std::string path = chooseThumTexture();
    engine::Texture2D* texture = path.empty() ? nullptr : CommonUtils::getTextureForCpk(path);
    // The empty frame gives way to a picture the new unit has.
    if (texture && _thumEmpty && _thumControl) placeThum(_thumControl, getLayerID());
    else if (texture) _thum->setTexture(texture);
}

// ================================================================ head icon

void MonsterPanel::dropHeadState() {
    if (!_headState) return;
    BattleUnitState* gone = _headState;
    // The pointer is cleared before the erase, which may release the last reference and so must
    // not leave _headState pointing at a freed state.
    _headState = nullptr;
    _shownStates.eraseObject(gone);
}

void MonsterPanel::updateHeadIcon() {
    if (!_drawUnit) return;
    // While the unit acts the icon is only hidden. The state is kept, so the same icon can simply
    // be shown again afterwards.
    if (_drawUnit->isAction() || BattleState::shared()->isHeadIconInvalid()) {
        if (_headState) show(_headState->getIcon(), false);
        return;
    }
    // Every panel every frame: one buffer, kept (nothing below comes back here).
    thread_local std::vector<BattleUnitState*> states;
    _drawUnit->collectHeadIcons(states);
    if (states.empty()) {
        dropHeadState();
        return;
    }
    const int timer = _parent ? _parent->getIconTimer() : 0;
    // Each effect has 90 ticks in turn: with three effects, timer 200 gives 2 and timer 270 wraps
    // to 0. The list is not empty here, so the remainder is defined, and without a parent the
    // first effect is always used.
    const int i = (timer / ICON_PERIOD) % int(states.size());
    BattleUnitState* s = states[size_t(i)];
    // The index alone is not enough: when effects come or go, the same index can hold another
    // state.
    if (i != _iconIndex[0] || s != _headState) {
        // Hidden before the drop, since dropping may free the state and its icon with it.
        if (_headState) show(_headState->getIcon(), false);
        dropHeadState();
        _iconIndex[0] = i;
        _headState = s;
        // The list holds the reference that keeps the raw _headState pointer valid if the unit
        // gives the effect up before the next call.
        _shownStates.pushBack(s);
        if (engine::Node* icon = s->getIcon()) {
            icon->setAnchorPoint(Vec2(0.5f, 0));
            // The icon is placed only when the shown effect changes; later calls with the same
            // effect just make it visible.
            icon->setPosition(Coord::UItoCCS(BattleUtils::getUnitBuffIconPoint(_drawUnit)));
            icon->setVisible(true);
        }
    } else if (_headState) {
        show(_headState->getIcon(), true);
    }
}

void MonsterPanel::updateStateIcon() {
    updateHeadIcon();
    // At 0 HP the visibility rules are not run again from here.
    if (_drawUnit && _drawUnit->getHp() > 0) updateVisible();
}
