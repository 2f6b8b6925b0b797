#pragma once
#include <functional>
#include <string>
#include <vector>

#include "script/BtlScript.h"

class GameScene;
class MissionBattleManager;

class BattleUnit;

// The mission battle's script, held by the quest battle host for the whole
// battle: it loads the mission's script (and one a command asks for next),
// steps it each frame, answers the battle's moments from one table, and
// gives the host the steps of running an answered block (begin, finished,
// end). The quest battle host runs those steps as its phases 53 to 55 with
// its own switches around them; update() runs them for a host without
// phases (tools and tests), waiting for damage numbers as the host does.
class CMissionScript {
public:
    // The script type the battle host passes.
    static constexpr int kScriptType = 50;
    static constexpr int kLayer = kScriptType;
    // The longest wait for damage numbers before a block starts.
    static constexpr int kEventWaitFrames = 120;
    // Scenario type and timing of a mission's battle script.
    static constexpr int kScenarioType = 3;
    static constexpr int kTiming = 1;
    static constexpr const char* kRefusedNameLog = "battle script name refused (outside the archives' scripts): %s";
    // The host's change to the mission result screens: (end kind, flag,
    // whether opened switches were queued).
    using ResultChange = std::function<void(int kind, int flag, bool switchesQueued)>;

    // --- the moments the host asks the script about
    enum class Moment {
        PreBattle, BattleOpen, ChangeTurn, EnemyHp, EnemyAI, EnemyDeath,
        Regularly, BattleEnd, GameOver, MissionEnd1, MissionEnd2,
    };
    // What a query reads: the wave (the battle order, the one about to be
    // built for PreBattle), the unit, the turn and side of a turn change,
    // the regular event's number.
    struct MomentArgs {
        int wave = 0;
        BattleUnit* unit = nullptr;
        int turn = 0;
        int side = 0;
        int number = 0;
    };
    // One moment: its query, the trigger command it matches, the phase the
    // host returns to after the block and the frames it waits at most for
    // damage numbers before the block starts.
    struct MomentRow {
        Moment moment;
        const char* command;
        int returnPhase;
        int startDelay;
        int (*query)(CBtlScript& script, const MomentArgs& args);
    };
    static const std::vector<MomentRow>& moments();
    static const MomentRow& momentRow(Moment moment);
    // The moment's answer: the trigger's place in the command list, or -1.
    int ask(Moment moment, const MomentArgs& args);

    // Once, when the battle scene initialises: the script of the mission
    // last entered, run for one frame.
    void setup(int scriptType, MissionBattleManager* manager, GameScene* scene);
    // The host's frame step: a script a command asked for is loaded and run
    // one 1/60 s step, else the script runs one step of dt.
    void step(float dt);

    // --- running a block: the host's phases
    // Takes the next event (the pending trigger, then none), arms it and
    // pauses the battle.
    void beginEvent();
    // The block has finished and no message waits for its tap. A block that
    // started a scene change never finishes: the battle stays paused while
    // the screen leaves.
    bool isEventBlockFinished() const;
    // The battle resumes and hears the block ended.
    void endEvent();
    // The regular event's trigger when the number names one and the unit
    // may have it (alive unless allowDead, a monster); -1 otherwise.
    int regularEventFor(int number, BattleUnit* unit, bool allowDead);
    // Each enemy's defence end text (cleared on the unit first), clause by
    // clause it reached, until start takes one (true).
    bool forEachDefenceEnd(const std::function<bool(int number, BattleUnit* unit)>& start);

    // --- the host without phases
    // Its frame: a block asked for starts (once the damage numbers are gone
    // or the wait is over) and runs until finished, then the defence ends.
    void update(float dt);
    // A query's answer (-1: nothing to run) with the unit it concerns (may
    // be null) and the frames to wait for damage numbers at most.
    bool requestEvent(int position, BattleUnit* unit, int waitFrames);
    // Between a request and the frame the block is finished.
    bool isEventActive() const { return _event != Event::None; }
    bool isEventRunning() const { return _event == Event::Running; }

    // --- the mission's end
    // One switch update request for every switch the script gathered (each
    // text a "," list of whole numbers); true when one was queued.
    bool setSwitchOpenReq();
    void setResultChange(ResultChange change) { _resultChange = std::move(change); }
    CBtlScript& getScript() { return _script; }
    int getScriptType() const { return _type; }

    // An item of a defence game's end text: the result it needs at least
    // and the regular event it asks for.
    struct DefenceEnd {
        int threshold = 0;
        int regularlyID = 0;
    };
    // "threshold$id" clauses joined by "&", in the order to try; a clause
    // without both parts is left out.
    static std::vector<DefenceEnd> readDefenceEnds(const std::string& text);
    // The name of the script the mission reads, "" when it has none.
    static std::string missionScriptName();
    // The name as the archives' script folder holds it, "" (logged) for one
    // that would leave it: "..", a leading "/" or a scheme.
    static std::string scriptPathOf(const std::string& name);

private:
    enum class Event { None, Waiting, Running };
    void loadScript(const std::string& name);

    CBtlScript _script;
    MissionBattleManager* _manager = nullptr;
    GameScene* _scene = nullptr;
    int _type = kScriptType;
    bool _resourcesLoaded = false;
    ResultChange _resultChange;
    Event _event = Event::None;
    int _waitFrames = 0;
};
