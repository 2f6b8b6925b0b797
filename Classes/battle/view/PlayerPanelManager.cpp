#include "battle/view/PlayerPanelManager.h"

#include "battle/BattleUnit.h"

PlayerPanelManager* PlayerPanelManager::create(GameScene* scene, int partyNum) {
    auto* manager = new PlayerPanelManager(scene, partyNum);
    manager->autorelease();
    return manager;
}

void PlayerPanelManager::createPanel(int position, int partyNum) {
    _calls.push_back("createPanel empty " + std::to_string(position) + " " + std::to_string(partyNum));
}

void PlayerPanelManager::record(const char* call, BattleUnit* unit, int value) {
    std::string line(call);
    if (unit) line += " " + unit->getUserUnitID();
    line += " " + std::to_string(value);
    _calls.push_back(std::move(line));
}
