#include "battle/view/MonsterPanelManager.h"

#include <algorithm>

#include "battle/BattleUnit.h"

MonsterPanelManager* MonsterPanelManager::create(GameScene* scene, int panelType) {
    auto* manager = new MonsterPanelManager(scene, panelType);
    manager->autorelease();
    return manager;
}

void MonsterPanelManager::createPanel(BattleUnit* unit, const engine::Vec2& point) {
    if (!unit) return;
    _panels.push_back({unit, point});
    record("createPanel", unit, "");
}

bool MonsterPanelManager::hasPanel(BattleUnit* unit) const {
    return std::any_of(_panels.begin(), _panels.end(), [unit](const Panel& p) { return p.unit == unit; });
}

void MonsterPanelManager::setMiniHpBarPos(BattleUnit* unit, float x, float y) {
    for (Panel& p : _panels)
        if (p.unit == unit) p.barPos = engine::Vec2(x, y);
}

engine::Vec2 MonsterPanelManager::getMiniHpBarPos(BattleUnit* unit) const {
    for (const Panel& p : _panels)
        if (p.unit == unit) return p.barPos;
    return engine::Vec2();
}

void MonsterPanelManager::removePanel(BattleUnit* unit) {
    _panels.erase(std::remove_if(_panels.begin(), _panels.end(), [unit](const Panel& p) { return p.unit == unit; }),
                  _panels.end());
    if (_mainUnit == unit) _mainUnit = nullptr;
}

void MonsterPanelManager::record(const char* call, BattleUnit* unit, const std::string& value) {
    std::string line(call);
    if (unit) line += " " + unit->getUnitName();
    if (!value.empty()) line += " " + value;
    _calls.push_back(std::move(line));
}
