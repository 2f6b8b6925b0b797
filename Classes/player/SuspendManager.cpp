#include "player/SuspendManager.h"

#include "common/SaveUtils.h"

SuspendManager* SuspendManager::shared() {
    static SuspendManager* instance = new SuspendManager();
    return instance;
}

bool SuspendManager::existSpd(const std::string& name) const {
    const std::string text = SaveUtils::loadUserDefaults(name);
    return !text.empty() && text != "none";
}

bool SuspendManager::existMissionSpd() const {
    return existSpd(kMission) && existSpd(kMissionReady) && existSpd(kMissionMonster);
}

bool SuspendManager::isRestartMission() const { return existSpd(kMissionReady); }

void SuspendManager::deleteSpd(const std::string& name) { SaveUtils::saveUserDefaults(name, std::string()); }

void SuspendManager::deleteMissionBattleData() {
    SaveUtils::saveUserDefaultsGroup({{kMission, std::string()},
                                      {kMissionReady, std::string()},
                                      {kMissionMonster, std::string()}});
}

void SuspendManager::deleteArenaBattleData() { deleteSpd(kArena); }
