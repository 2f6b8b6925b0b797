/*
 * Tells whether a suspended battle is stored and clears its texts. Deleting writes an empty text
 * rather than removing the name, which existSpd reads as absent.
 */
#include "player/SuspendManager.h"

#include "common/SaveUtils.h"
#include "player/UserMissionInfo.h"

namespace {
// The mission state the server reports for a mission still being played.
constexpr int kMissionRunning = 1;
}  // namespace

SuspendManager* SuspendManager::shared() {
    static SuspendManager* instance = new SuspendManager();
    return instance;
}

// Fills the store before first use, since calling an empty std::function throws.
SuspendManager::SuspendManager() { resetStore(); }

void SuspendManager::resetStore() {
    _store.save = [](const std::string& name, const std::string& text) { SaveUtils::saveUserDefaults(name, text); };
    _store.load = [](const std::string& name) { return SaveUtils::loadUserDefaults(name); };
    _storeIsDevice = true;
}

bool SuspendManager::existSpd(const std::string& name) const {
    const std::string text = load(name);
    return !text.empty() && text != "none";
}

bool SuspendManager::existMissionSpd() const {
    return existSpd(kMission) && existSpd(kMissionReady) && existSpd(kMissionMonster);
}

bool SuspendManager::isRestartMission() const {
    // Asks less than existMissionSpd: only the ready text must exist, and it is read only when the
    // mission state is running.
    return UserMissionInfo::shared()->getMissionResultKind() == kMissionRunning && existSpd(kMissionReady);
}

void SuspendManager::deleteSpd(const std::string& name) { SaveUtils::saveUserDefaults(name, std::string()); }

void SuspendManager::deleteMissionBattleData() {
    // Clears all three texts in one group call; existMissionSpd needs each of them.
    SaveUtils::saveUserDefaultsGroup({{kMission, std::string()},
                                      {kMissionReady, std::string()},
                                      {kMissionMonster, std::string()}});
}

void SuspendManager::deleteArenaBattleData() { deleteSpd(kArena); }
