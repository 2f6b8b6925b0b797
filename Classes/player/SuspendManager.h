#pragma once
#include <string>

// The suspended battle in the key-value store: the three texts of a mission
// battle ("SuspendMission", "SuspendMissionReady", "SuspendMissionMonster")
// and the arena's name, which is only ever cleared.
// Least form: the tests for a stored battle and its deletion now; not yet
// the records, their writing with read-back checks and the restore.
class SuspendManager {
public:
    static constexpr const char* kMission = "SuspendMission";
    static constexpr const char* kMissionReady = "SuspendMissionReady";
    static constexpr const char* kMissionMonster = "SuspendMissionMonster";
    static constexpr const char* kArena = "SuspendArena";

    static SuspendManager* shared();

    // The stored text is neither empty nor "none".
    bool existSpd(const std::string& name) const;
    // All three mission texts exist.
    bool existMissionSpd() const;
    // A suspended mission waits to be resumed: its ready text is stored.
    // Least form: the mission progress record's in-progress test comes with
    // that record.
    bool isRestartMission() const;
    // Stores an empty text under the name.
    void deleteSpd(const std::string& name);
    void deleteMissionBattleData();
    void deleteArenaBattleData();
    void deleteAll() { deleteMissionBattleData(); }

private:
    SuspendManager() = default;
};
