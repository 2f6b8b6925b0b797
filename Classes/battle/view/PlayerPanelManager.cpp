/*
 * Keeps one party's panels in a map by party position and passes battle events on to them, either
 * to the panel of one unit or to the whole strip. Storing a panel gives it a pointer back to the
 * strip and copies its parts' places into a shared record list, which the gauge's parts join.
 * updatePosition places every live recorded part from that list, so records have to be taken out
 * while their panels can still name the parts. update advances the timer by which the panels cycle
 * their status icons.
 */
#include "battle/view/PlayerPanelManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/view/XqbGauge.h"
#include "common/CommonUtils.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

PlayerPanelManager* PlayerPanelManager::create(GameScene* scene, int partyNum) {
    auto* manager = new PlayerPanelManager(scene);
    manager->init();
    // The party number has to be set before createXQBGauge, which builds the gauge's key and tag
    // from it.
    manager->setPartyNum(partyNum);
    // The caller gets no reference of its own and must retain the strip to keep it.
    manager->autorelease();
    return manager;
}

PlayerPanelManager::PlayerPanelManager(GameScene* scene) : _scene(scene) {
    setObjectIndex(-1);
    setListPos(0, 0);
    setSize(0, 0);
    setDispPos(0, 0);
}

PlayerPanelManager::~PlayerPanelManager() {
    _objects.clear();
    // Panels hold a bare pointer back to this strip, so they are released here, while all its
    // members still exist. Left to member destruction, the record list would go before the panels,
    // as it is declared after them.
    _panels.clear();
    _xqbGauge = nullptr;
}

// ================================================================ creation

void PlayerPanelManager::storePanel(int position, PlayerPanel* panel) {
    // Null never enters the map. The loops over _panels rely on this and use each entry without a
    // test.
    if (!panel) return;
    panel->setParent(this);
    addObj(panel->getScrlObjectList());
    _panels[position] = panel;
}

void PlayerPanelManager::createPanel(BattleUnit* unit) {
    if (!unit) return;
    storePanel(unit->getPartyPosition(), PlayerPanel::create(unit, _scene));
}

void PlayerPanelManager::createPanel(int position, int partyNumber) {
    // Makes a slot with no unit. Its getDrawUnit is what many calls below test before they touch a
    // panel.
    storePanel(position, PlayerPanel::create(position, _scene, partyNumber));
}

void PlayerPanelManager::createXQBGauge() {
    LayoutCacheList* controls = _scene ? _scene->getLayoutCacheList() : nullptr;
    const LayoutCache* area = controls ? controls->getObject("player_panel_area") : nullptr;
    if (!area) return;  // no strip area in this layout: no gauge either
    // Party 1 gets the key "xqb_gauge1" and the tag 1201, so the gauges of different parties stay
    // apart.
    const std::string key = "xqb_gauge" + std::to_string(_partyNum);
    _xqbGauge = XqbGauge::create(float(CommonUtils::getGameCanvasWidth()) / 2, area->rect.origin.y - 20, XQB_LAYER,
                                 XQB_TAG_BASE + _partyNum, XQB_Z, 1.0f, key);
    if (!_xqbGauge) return;
    // The core image is moved before the records are taken below, because a record keeps the place
    // a part has at that moment.
    if (const LayoutCache* core = controls->getObject("btn_pos3"))
        _xqbGauge->setCoreImagePosition(core->rect.origin.x, core->rect.origin.y);
    addObj(_xqbGauge->getScrlObjectList(_partyNum));
}

// ================================================================ by unit

PlayerPanel* PlayerPanelManager::getPlayerPanel(BattleUnit* unit) const {
    // A script unit is turned away before the lookup, since its party position could otherwise
    // find the panel of another unit.
    if (!unit || unit->isScriptUnitFlg()) return nullptr;
    return getPanelAt(unit->getPartyPosition());
}

PlayerPanel* PlayerPanelManager::getPanelAt(int position) const {
    // Uses find because operator[] would insert a null panel for an unknown position, and the
    // loops over the map would then dereference it.
    const auto it = _panels.find(position);
    return it == _panels.end() ? nullptr : it->second.get();
}

// The by-unit calls share this lookup, so a null unit, a script unit or a position without a panel
// makes them do nothing.
void PlayerPanelManager::withPanel(BattleUnit* unit, const std::function<void(PlayerPanel*)>& action) const {
    if (PlayerPanel* panel = getPlayerPanel(unit)) action(panel);
}

void PlayerPanelManager::updateHp(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) { p->updateHp(); });
}
void PlayerPanelManager::updateQb(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) {
        p->updateQb();
        // The alt counter is refreshed along with the gauge, so a caller of updateQb needs no
        // updateAlt as well.
        p->updateAltPoint();
    });
}
void PlayerPanelManager::updateAlt(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) { p->updateAltPoint(); });
}
void PlayerPanelManager::updateStateIcon(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) { p->updateStateIcon(); });
}
void PlayerPanelManager::initTurnPanel(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) {
        p->initTurn();
        // Makes the panel forget which icons it had picked, so the next icon update chooses and
        // places them again.
        p->initStateIcon();
    });
}
void PlayerPanelManager::resetPanel(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) { p->resetPanel(); });
}
void PlayerPanelManager::setVisibleUnit(BattleUnit* unit, bool visible) {
    withPanel(unit, [visible](PlayerPanel* p) {
        // The panel was found by position, not by the unit itself, so it can be an empty slot's,
        // which is left alone.
        if (p->getDrawUnit()) p->setVisible(visible);
    });
}
void PlayerPanelManager::setEventVisiblePanel(BattleUnit* unit, bool visible) {
    withPanel(unit, [visible](PlayerPanel* p) {
        if (p->getDrawUnit()) p->setEventVisiblePanel(visible);
    });
}
void PlayerPanelManager::updateFingerSpriteVisible(BattleUnit* unit, bool visible) {
    withPanel(unit, [visible](PlayerPanel* p) {
        if (p->getDrawUnit()) p->updateFingerSpriteVisible(visible);
    });
}
void PlayerPanelManager::updateCursorSpriteVisible(BattleUnit* unit, bool visible) {
    withPanel(unit, [visible](PlayerPanel* p) {
        if (p->getDrawUnit()) p->updateCursorSpriteVisible(visible);
    });
}
void PlayerPanelManager::setDeadSprite(BattleUnit* unit, bool dead) {
    withPanel(unit, [dead](PlayerPanel* p) {
        // Switches the icon only; the mask over the panel is separate and goes through maskPanel.
        if (GameSprite* sprite = p->getDeadSprite()) sprite->setVisible(dead);
    });
}
void PlayerPanelManager::maskPanel(BattleUnit* unit, bool on) {
    withPanel(unit, [this, on](PlayerPanel* p) { offFrameVisible(p, on); });
}
void PlayerPanelManager::setThumVibe(BattleUnit* unit) {
    withPanel(unit, [](PlayerPanel* p) { p->setThumVibe(); });
}

engine::Vec2 PlayerPanelManager::getThumPos(BattleUnit* unit) const {
    PlayerPanel* panel = getPlayerPanel(unit);
    // Without a panel the result is (0, 0), which a caller cannot tell from a real position.
    return panel ? panel->getThumPos() : engine::Vec2();
}

// ================================================================ every panel

void PlayerPanelManager::initTurnPanel() {
    for (auto& entry : _panels) {
        if (!entry.second->getDrawUnit()) continue;
        entry.second->initTurn();
        entry.second->initStateIcon();
    }
}

void PlayerPanelManager::isEndAction(bool on) {
    // A setter despite its name. Empty slots are masked too, unlike in setPanelMaskAll.
    for (auto& entry : _panels) offFrameVisible(entry.second.get(), on);
}

void PlayerPanelManager::setPanelMaskAll(bool on) {
    for (auto& entry : _panels)
        if (entry.second->getDrawUnit()) offFrameVisible(entry.second.get(), on);
}

void PlayerPanelManager::setVisibleAll(bool visible) {
    for (auto& entry : _panels) entry.second->setVisible(visible);
}

void PlayerPanelManager::setXqbFrameVisible(bool visible) {
    for (auto& entry : _panels) entry.second->setXqbFrameVisible(visible);
}

void PlayerPanelManager::updateAffinityIcon(int element) {
    for (auto& entry : _panels)
        if (entry.second->getDrawUnit()) entry.second->updateAffinityIcon(element);
}

void PlayerPanelManager::offAffinityIcon() {
    for (auto& entry : _panels)
        if (entry.second->getDrawUnit()) entry.second->offAffinityIcon();
}

void PlayerPanelManager::updateFingerSpriteVisible(bool visible) {
    for (auto& entry : _panels)
        if (entry.second->getDrawUnit()) entry.second->updateFingerSpriteVisible(visible);
}

void PlayerPanelManager::updateCursorSpriteVisible(bool visible) {
    for (auto& entry : _panels)
        if (entry.second->getDrawUnit()) entry.second->updateCursorSpriteVisible(visible);
}

// ================================================================ the rest

void PlayerPanelManager::update() { _iconTimer = _iconTimer >= ICON_TIMER_MAX ? 0 : _iconTimer + 1; }

void PlayerPanelManager::offFrameVisible(PlayerPanel* panel, bool on) {
    // A panel switched off for an event keeps its mask as it is until the event ends.
    if (!panel || !panel->getOffFrame() || panel->isEventVisiblePanelOff()) return;
    // The frame's visibility is also the flag the status icons read: their own masks follow it at
    // the next icon update.
    panel->getOffFrame()->setVisible(on);
    // The tutorial points at the units that can still act.
    if (BattleState::shared()->getTutorialMode() == 1 && panel->getDrawUnit()) {
        if (GameSprite* finger = panel->getFingerSprite()) finger->setVisible(!on);
    }
}

void PlayerPanelManager::changePlayerPanel(int a, int b) {
    // These references keep both panels alive while the map lets go of them.
    engine::RefPtr<PlayerPanel> first = getPanelAt(a);
    engine::RefPtr<PlayerPanel> second = getPanelAt(b);
    _panels.erase(a);
    _panels.erase(b);
    // Each panel goes under the other's position. If one side had none, the other position is left
    // without an entry rather than with a null one.
    if (second) _panels[a] = second;
    if (first) _panels[b] = first;
    const int count = int(_panels.size());
    for (int i = 0; i < count; ++i) {
        if (i != a && i != b) continue;
        PlayerPanel* panel = getPanelAt(i);
        if (!panel) continue;
        // A panel finds its layout controls by its own index, so it has to be told the new
        // position as well as being stored under it.
        if (panel->getDrawUnit()) panel->changePanel(i);
        else panel->changeNothingPanel(i);
    }
}

void PlayerPanelManager::removeAllPanel() {
    // Records go first, while the panels can still list their parts. getRecordedParts is used
    // because it includes the bad-state animations. The gauge and its records stay.
    for (auto& entry : _panels) eraseObj(entry.second->getRecordedParts());
    _panels.clear();
}

// ================================================================ records

void PlayerPanelManager::addObj(const PlayerPanel::ObjectPos& record) { _objects.push_back(record); }

void PlayerPanelManager::addObj(const std::vector<PlayerPanel::ObjectPos>& records) {
    _objects.insert(_objects.end(), records.begin(), records.end());
}

void PlayerPanelManager::eraseObj(const std::vector<engine::Ref*>& parts) {
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [&](const PlayerPanel::ObjectPos& r) {
                                      engine::Ref* part = r.object.get();
                                      // A dead record reads as null and is not matched here, even
                                      // if the list holds a null; updatePosition clears those.
                                      return part && std::find(parts.begin(), parts.end(), part) != parts.end();
                                  }),
                   _objects.end());
}

void PlayerPanelManager::eraseObj(const std::vector<PlayerPanel::ObjectPos>& records) {
    std::vector<engine::Ref*> parts;
    // Only the part identifies a record; its place and tag are not compared.
    for (const PlayerPanel::ObjectPos& r : records) parts.push_back(r.object.get());
    eraseObj(parts);
}

void PlayerPanelManager::eraseObj(engine::Ref* part) {
    const auto it = std::find_if(_objects.begin(), _objects.end(),
                                 [part](const PlayerPanel::ObjectPos& r) { return r.object.get() == part; });
    // Takes out the first match only, whereas the list form removes every record of a part.
    if (it != _objects.end()) _objects.erase(it);
}

void PlayerPanelManager::updatePosition(float x, float /*y*/) {
    // A part that left its layer and died by another road leaves a record
    // that must never be written through.
    _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                  [](const PlayerPanel::ObjectPos& r) { return r.object.get() == nullptr; }),
                   _objects.end());
    // The strip's left edge, with x as its centre: x 480 and width 640 give 160. Fractions are cut
    // toward zero here and again for each part, so parts land on whole UI points.
    const int base = int(x - getWidth() / 2);
    for (const PlayerPanel::ObjectPos& r : _objects) {
        // Worked out from the recorded place, which is never rewritten, so repeated scrolling adds
        // up no rounding error. With base 160, a part recorded at 30.5 goes to 190; with base -320
        // it goes to -289.
        PlayerPanel::placePositionUI(r.object.get(),
                                     engine::Vec2(float(int(float(base) + r.x)), float(int(r.y))));
    }
}
