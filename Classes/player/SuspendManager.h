#pragma once
#include <functional>
#include <string>
#include <vector>

class SuspendBase;

// The suspended battle in the key-value store: the three texts of a mission
// battle ("SuspendMission", "SuspendMissionReady", "SuspendMissionMonster")
// and the arena's name, which is only ever cleared. A text is a group of
// records (battle/SuspendRecords.h), each record's text escaped for "%" and
// "@" and the records joined with "@", then obfuscated with the group's key.
// The key lives on the device, so this is no tamper guard: the server checks
// mission results on its own.
// The members that build and restore groups are defined where the records
// live, battle/SuspendManagerBattle.cpp; every caller is on that floor or above.
class SuspendManager {
public:
    static constexpr const char* kMission = "SuspendMission";
    static constexpr const char* kMissionReady = "SuspendMissionReady";
    static constexpr const char* kMissionMonster = "SuspendMissionMonster";
    static constexpr const char* kArena = "SuspendArena";
    // The settings naming the four groups' keys (12 letters and digits each).
    static constexpr const char* kMissionKeySetting = "game.suspend_key.mission";
    static constexpr const char* kMissionReadyKeySetting = "game.suspend_key.mission_ready";
    static constexpr const char* kMissionMonsterKeySetting = "game.suspend_key.mission_monster";
    static constexpr const char* kArenaKeySetting = "game.suspend_key.arena";

    using Group = std::vector<SuspendBase*>;

    // Where the texts go: the key-value store unless a test puts a store in
    // between (to make a read-back differ).
    struct Store {
        std::function<void(const std::string& name, const std::string& text)> save;
        std::function<std::string(const std::string& name)> load;
    };

    static SuspendManager* shared();

    // The stored text is neither empty nor "none".
    bool existSpd(const std::string& name) const;
    // All three mission texts exist.
    bool existMissionSpd() const;
    // A suspended mission waits to be resumed: the mission record says it is
    // running (state 1) and its ready text is stored.
    bool isRestartMission() const;
    // Stores an empty text under the name.
    void deleteSpd(const std::string& name);
    void deleteMissionBattleData();
    void deleteArenaBattleData();
    void deleteAll() { deleteMissionBattleData(); }

    // --- building and restoring (battle/SuspendManagerBattle.cpp)
    // The three mission groups; true only when each read back as written.
    bool suspendMission();
    // Encodes the group's text with the key, stores it under the name and
    // reads it back; true when the read text is the written one.
    bool suspend(const Group& group, const std::string& key, const std::string& name);
    // The arena group's encoded text; the arena keeps it, nothing is stored.
    std::string suspendArena();
    // Hands part i of the stored text to record i. A group with a part that
    // is no record text (lines of JSON objects; an empty part is one), or
    // whose version record does not read 100, restores nothing; false then,
    // and when nothing is stored or the text does not decode.
    bool restart(const Group& group, const std::string& key, const std::string& name);
    bool restartMission();
    bool restartMissionReady();
    bool restartMissionMonster();
    bool restartArena(const std::string& text);
    // The group's text before encoding.
    static std::string suspendStr(const Group& group);
    // The same text written over a buffer the caller keeps.
    static void suspendStr(const Group& group, std::string& text);
    Group getMissionGroupList() const;
    Group getMissionReadyGroupList() const;
    Group getMissionMonsterList() const;
    Group getArenaGroupList() const;

    void setStore(Store store) {
        _store = std::move(store);
        _storeIsDevice = false;
    }
    void resetStore();

private:
    SuspendManager();
    bool restartText(const Group& group, const std::string& key, const std::string& encoded);
    std::string load(const std::string& name) const { return _store.load(name); }

    Store _store;
    // The store is the device's own, whose read-back compares in place.
    bool _storeIsDevice = true;
};
