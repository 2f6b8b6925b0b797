/*
 * Keeps one panel per enemy unit in a map and passes calls about a unit on to its panel. The map
 * holds the owning references, while the main panel is a plain pointer to one of its entries, so
 * the two have to change together. Choosing a main panel only stores that pointer; the panels move
 * when updatePanelPosiotion runs afterwards, and then only for panel type 0.
 */
#include "battle/view/MonsterPanelManager.h"

#include "battle/BattleUnit.h"
#include "battle/view/MonsterPanel.h"
#include "scene/GameScene.h"
#include "ui/LayoutCacheList.h"

MonsterPanelManager* MonsterPanelManager::create(GameScene* scene) {
    // The creation reference goes to the autorelease pool, so a caller that keeps the manager has
    // to retain it or give it a parent.
    auto* manager = new MonsterPanelManager();
    manager->init();
    manager->initialize(scene);
    manager->autorelease();
    return manager;
}

MonsterPanelManager::~MonsterPanelManager() { removeAllObject(); }

void MonsterPanelManager::createPanel(BattleUnit* unit, float x, float y) {
    if (!unit) return;
    MonsterPanel* panel = MonsterPanel::create(unit, x, y, _scene);
    panel->setParent(this);
    addPanel(unit, panel);
}

void MonsterPanelManager::addPanel(BattleUnit* unit, MonsterPanel* panel) {
    if (!unit || !panel) return;
    auto found = _panels.find(unit);
    // Tested before the assignment below, which drops the map's reference to the old panel. Adding
    // the same panel again leaves it main; a replacement does not inherit the role.
    if (found != _panels.end() && found->second.get() != panel && found->second.get() == _mainPanel)
        _mainPanel = nullptr;
    _panels[unit] = panel;
}

MonsterPanel* MonsterPanelManager::getMonsterPanel(BattleUnit* unit) const {
    auto found = _panels.find(unit);
    return found == _panels.end() ? nullptr : found->second.get();
}

void MonsterPanelManager::onDead(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) panel->onDeadUnit();
}
void MonsterPanelManager::onRevive(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) panel->onReviveUnit();
}
void MonsterPanelManager::updateHp(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) panel->updateHp();
}
void MonsterPanelManager::updateQb(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) panel->updateQb();
}
void MonsterPanelManager::updateStateIcon(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) panel->updateStateIcon();
}

// Entries are used without a null test because addPanel turns away null units and null panels.
void MonsterPanelManager::updateHp() {
    for (auto& entry : _panels) entry.second->updateHp();
}

void MonsterPanelManager::updateStateIcon() {
    for (auto& entry : _panels)
        if (entry.first && !entry.first->isDead()) entry.second->updateStateIcon();
}

void MonsterPanelManager::update() {
    for (auto& entry : _panels) entry.second->update();
    // Counts updates from 0 to ICON_TIMER_LIMIT and then restarts at 0, which keeps the value
    // below the range of a 32-bit int.
    _iconTimer = _iconTimer >= ICON_TIMER_LIMIT ? 0 : _iconTimer + 1;
}

bool MonsterPanelManager::isErasing() const {
    for (const auto& entry : _panels)
        if (entry.second->getIsFade()) return true;
    return false;
}

// A unit without a panel leaves the previous main panel in place.
void MonsterPanelManager::setMainPanelAtObject(BattleUnit* unit) {
    if (MonsterPanel* panel = getMonsterPanel(unit)) _mainPanel = panel;
}

void MonsterPanelManager::setPanelType(int type) {
    // Types outside 0 to 2 fall back to 0: both -1 and 3 give 0.
    _panelType = type >= 0 && type <= 2 ? type : 0;
    updatePanelPosiotion();
}

void MonsterPanelManager::updatePanelPosiotion() {
    if (_panelType == 0) changePositionNormal();
}

void MonsterPanelManager::changePositionNormal() {
    const LayoutCache* gauge = _scene ? _scene->getCacheLayout(_arena ? "arena_enemy_hp_gage_base" : "enemy_hp_gage")
                                      : nullptr;
    const LayoutCache* name = _scene ? _scene->getCacheLayout(_arena ? "arena_enemy_name" : "enemy_name") : nullptr;
    for (auto& entry : _panels) {
        MonsterPanel* panel = entry.second.get();
        // Tested before the dead case, so the main panel goes to the status gauge even when its
        // unit is dead. Other dead units' panels get no new position.
        if (panel == _mainPanel) {
            if (gauge) panel->setPosition(gauge->rect.origin.x, gauge->rect.origin.y);
            panel->updateHp();
            panel->changePanelPosition(true);
            if (name) panel->setUnitNamePosition(name->rect.origin.x, name->rect.origin.y);
            panel->updateVisible();
            panel->updateQb();
        } else if (entry.first && entry.first->isDead()) {
            panel->changePanelPosition(false);
            panel->updateVisible();
        } else {
            const engine::Vec2 mini = panel->getMiniHpBarPos();
            panel->setPosition(mini.x, mini.y);
            panel->updateHp();
            panel->changePanelPosition(false);
            panel->updateVisible();
            if (_mainPanel) _mainPanel->updateQb();
        }
    }
}

// Unlike the other calls taking a unit, this one creates the panel when the unit has none.
void MonsterPanelManager::refreshMonsterPanel(BattleUnit* unit) {
    if (!unit) return;
    if (MonsterPanel* panel = getMonsterPanel(unit)) {
        panel->refreshMonsterPanel();
        return;
    }
    const engine::Size size = unit->getAnimeSize();
    createPanel(unit, size.width, size.height);
}

void MonsterPanelManager::removeAllObject() {
    // Reset together with the map, because clearing the map can free the panel it points to.
    _mainPanel = nullptr;
    _panels.clear();
}
