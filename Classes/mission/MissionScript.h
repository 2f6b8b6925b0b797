#pragma once
#include <functional>
#include <string>
#include <vector>

#include "script/BtlScript.h"

class GameScene;
class MissionBattleManager;

class BattleUnit;

// The mission battle's script, held by the quest battle host for the whole
// battle. It sets the script up, steps it each frame (loading a script a
// command asked for), answers the mission's end through the result change
// the host installs, and runs the block a trigger query answered: armed,
// with the battle paused until the script is idle again. Least form: the
// host's own switches around a block (auto-battle button, pets' chase,
// head icons, monster panels) and its state to return to stay with the
// host; the moments at which it asks are the host's.
class CMissionScript {
public:
    // The wait for damage numbers before a block starts.
    static constexpr int kEventWaitFrames = 120;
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
    // The host's frame: a block asked for starts (once the damage numbers
    // are gone or the wait is over) and runs until the script is idle.
    void update(float dt);
    // A query's answer (-1: nothing to run) with the unit it concerns (may
    // be null) and the frames to wait for damage numbers at most.
    bool requestEvent(int position, BattleUnit* unit, int waitFrames);
    // Between a request and the frame the script is idle again.
    bool isEventActive() const { return _event != Event::None; }
    bool isEventRunning() const { return _event == Event::Running; }
    // Queues the switches the script opened; true when one was queued.
    bool setSwitchOpenReq() { return _script.queueOpenSwitches(); }
    void setResultChange(ResultChange change) { _resultChange = std::move(change); }
    CBtlScript& getScript() { return _script; }
    // An item of a defence game's end information: the result it needs at
    // least and the regularly block it asks for.
    struct DefenceEnd {
        int threshold = 0;
        int regularlyID = 0;
    };
    // "threshold$id" items joined by "&", in the order to try.
    static std::vector<DefenceEnd> readDefenceEnds(const std::string& text);
    // The name of the script the mission reads, "" when it has none.
    static std::string missionScriptName();

private:
    enum class Event { None, Waiting, Running };
    void loadScript(const std::string& name);
    void startEvent();
    void endEvent();
    // The regularly blocks the enemies' defence games asked for; true when one runs.
    bool askDefenceEnds();

    CBtlScript _script;
    MissionBattleManager* _manager = nullptr;
    GameScene* _scene = nullptr;
    int _layer = kLayer;
    ResultChange _resultChange;
    Event _event = Event::None;
    int _waitFrames = 0;
};
