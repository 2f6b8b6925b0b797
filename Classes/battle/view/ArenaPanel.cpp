/*
 * Builds the panel of one arena opponent on top of the monster panel. It passes the arena's
 * control names to the shared part builder and adds a skill gauge and a wide HP bar at their
 * layout places. Where an override calls its base method, it does so first and then reads
 * _fadeAlpha, _visible or _main, so the gauge follows the state the base has just settled.
 */
#include "battle/view/ArenaPanel.h"

#include "battle/BattleManager.h"
#include "battle/BattleState.h"
#include "battle/BattleUnit.h"
#include "battle/view/BattleUtils.h"
#include "scene/GameScene.h"
#include "ui/GameSprite.h"
#include "ui/LayoutCacheList.h"

namespace {

const MonsterPanel::Controls kArenaControls = {"arena_enemy_name", "arena_enemy_thum_base", "arena_enemy_hp_1.png",
                                               "arena_enemy_thum", "arena_enemy_thum_mask", "arena_enemy_elem"};

}  // namespace

ArenaPanel* ArenaPanel::create(BattleUnit* unit, float x, float y, GameScene* scene) {
    auto* panel = new ArenaPanel();
    panel->init();
    // Position and layer are set before initialize gets the unit, because initPanelChild and
    // createHpBar read them to place their bars.
    panel->setPosition(x, y);
    panel->setMiniHpBarPos(x, y);
    panel->setDrawScene(scene);
    panel->setLayerID(PANEL_LAYER);
    panel->initialize(unit);
    panel->autorelease();
    return panel;
}

ArenaPanel::~ArenaPanel() {
    if (!_skillBar) return;
    // The gauge's sprites hang on a parent node, so letting go of _skillBar alone need not take
    // them off the screen. Each of the three may be null.
    for (GameSprite* s : {_skillBar->getBase(), _skillBar->getBar(), _skillBar->getBarSQB()})
        if (s) s->removeFromParent();
}

void ArenaPanel::initPanel() {
    buildParts(kArenaControls);
    initPanelChild();
}

void ArenaPanel::initPanelChild() {
    const LayoutCache* gauge = control("arena_enemy_qb_gage");
    // Without the layout control the gauge falls back to the panel's own position.
    const engine::Vec2 at = gauge ? gauge->rect.origin : getPanelPosition();
    _skillBar = ArenaSkillBar::createArenaSkillBar(getLayerID(), at.x, at.y);
    if (_skillBar) _skillBar->update();
}

// The arena's wide bar has one place, whatever the panel's position.
void ArenaPanel::createHpBar() {
    const LayoutCache* base = control("arena_enemy_hp_gage_base");
    const engine::Vec2 at = base ? base->rect.origin : getPanelPosition();
    _hpBar = ArenaHpBar::createUnitHpBar(getLayerID(), at.x, at.y);
    if (_hpBar) _hpBar->updateHp();
}

void ArenaPanel::updateQb() {
    if (!_skillBar || !_drawUnit) return;
    // Shown before the value is set: a hidden gauge stores without drawing.
    _skillBar->setIsVisible(_main);
    _skillBar->update(float(BattleUtils::getSkillGaugeValue(_drawUnit)));
    _skillBar->setOpacity(static_cast<uint8_t>(_fadeAlpha));
}

void ArenaPanel::update() {
    MonsterPanel::update();
    if (_skillBar) _skillBar->setOpacity(static_cast<uint8_t>(_fadeAlpha));
}

void ArenaPanel::setOpacity(int opacity) {
    MonsterPanel::setOpacity(opacity);
    if (_skillBar) _skillBar->setOpacity(static_cast<uint8_t>(_fadeAlpha));
}

void ArenaPanel::setVisible(bool visible) {
    MonsterPanel::setVisible(visible);
    if (_skillBar) _skillBar->setIsVisible(_visible);
    hideMiniHpBar();
}

void ArenaPanel::updateVisibleHpBar() {
    MonsterPanel::updateVisibleHpBar();
    BattleManager* manager = BattleState::shared()->getBattleManager();
    // A hidden panel keeps its gauge hidden too.
    if (manager && _skillBar) _skillBar->setIsVisible(_visible && _main && !manager->isEventMission());
    hideMiniHpBar();
}

// Called after the base steps, so it has the last word over whatever they did with the mini bar.
void ArenaPanel::hideMiniHpBar() {
    if (_miniHpBar) _miniHpBar->setIsVisible(false);
}
