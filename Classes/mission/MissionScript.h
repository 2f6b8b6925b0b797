#pragma once
#include <functional>
#include <string>

#include "script/BtlScript.h"

class GameScene;
class MissionBattleManager;

// The mission battle's script, held by the quest battle host for the whole
// battle. Least form: it sets the script up, steps it each frame (loading a
// script a command asked for) and answers the mission's end through the
// result change the host installs; the trigger handshake with the battle is
// not here yet.
class CMissionScript {
public:
    static constexpr int kLayer = 50;
    // Scenario type and timing of a mission's battle script.
    static constexpr int kScenarioType = 3;
    static constexpr int kTiming = 1;
    // The host's change to the mission result screens: (end kind, flag,
    // whether opened switches were queued).
    using ResultChange = std::function<void(int kind, int flag, bool switchesQueued)>;

    // Once, when the battle scene initialises: the script of the mission
    // last entered, on the layer, run for one frame.
    void setup(int layer, MissionBattleManager* manager, GameScene* scene);
    // The host's frame.
    void update(float dt);
    // Queues the switches the script opened; true when one was queued.
    bool setSwitchOpenReq() { return _script.queueOpenSwitches(); }
    void setResultChange(ResultChange change) { _resultChange = std::move(change); }
    CBtlScript& getScript() { return _script; }
    // The name of the script the mission reads, "" when it has none.
    static std::string missionScriptName();

private:
    void loadScript(const std::string& name);

    CBtlScript _script;
    MissionBattleManager* _manager = nullptr;
    GameScene* _scene = nullptr;
    int _layer = kLayer;
    ResultChange _resultChange;
};
