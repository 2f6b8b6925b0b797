#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "script/Script.h"

class BattleUnit;
class MissionBattleManager;
class MonsterUnit;

// One battle unit a script scene hides, and the event copy of its
// animation that stands in its place until the scene gives it back.
class CUnitInf {
public:
    class CData {
    public:
        engine::RefPtr<BattleAnime> anime;
        int32_t partyPosition = 0;
    };
    virtual ~CUnitInf();
    // Hides the unit and makes its copy where it stands.
    void setBattleUnit(BattleUnit* unit);
    // Shows the unit as it was when it was hidden.
    void revert();
    BattleUnit* getBattleUnit() const { return _unit.get(); }
    BattleAnime* getAnime() const { return _data.anime.get(); }
    int32_t getPartyPosition() const { return _data.partyPosition; }
    bool getSavedVisible() const { return _visible; }

private:
    bool _visible = false;
    // Held so a copy outliving its battle can still give the unit back.
    engine::RefPtr<BattleUnit> _unit;
    CData _data;
};

// The hidden player and monster units of a script scene by key.
class CBattleUnitMng {
public:
    using Map = std::map<int32_t, std::shared_ptr<CUnitInf>>;
    // A key already taken moves to +20, +30, ... +90 of the party position.
    static constexpr int kKeyStep = 10;
    static constexpr int kFirstKeyOffset = 20;
    static constexpr int kLastKeyOffset = 90;
    // Gives every unit back first: a scene cut short must not leave the
    // battle with hidden units.
    virtual ~CBattleUnitMng();
    // The layer is not used: copies always go to layer 6.
    void setUnit(int layer, Map& map, BattleUnit* unit);
    // revert() on every record, players first, each in key order.
    void revertAll();
    void clear();
    Map& getPlayers() { return _players; }
    Map& getMonsters() { return _monsters; }

private:
    Map _players;
    Map _monsters;
};

// A new animation of the unit on the layer (a sprite-animation monster on
// layer 6), opaque and on the list that steps it each frame; null when none
// can be made.
BattleAnime* MkEdgeAnimeFromBattleUnit(int layer, BattleUnit* unit);
// Takes an animation off whichever of the two frame lists holds its kind.
void removeBattleUnitAnime(BattleAnime* anime);

// The battle variant of the script interpreter, run by a mission battle for
// its whole length. Its loop keeps a record's started and done bits, so a
// block run again finds its timed commands started and only completes them.
// The battle commands touch battle units, so their bodies live on the
// battle floor (battle/BtlScriptCommands.cpp); the frame step and the
// loop live here. The battle asks its trigger queries at fixed moments and
// arms the record an answer names; the check then runs that block.
class CBtlScript : public CScript {
public:
    // The layer every event copy goes to.
    static constexpr int kEventUnitLayer = 6;
    // Which builder makes a unit's event copy, and with what.
    struct CopyLook {
        enum Kind { kNone, kUnit, kSummoner, kFrameMonster, kSpriteMonster };
        Kind kind = kNone;
        // Unit id, summoner id or monster id.
        int id = 0;
        // The frame-sprite monster's image monster.
        int lookId = 0;
    };

    // Four hooks a battle script's host may fill; nothing calls them yet,
    // and an empty slot is never called.
    class CCallBack {
    public:
        static constexpr int kSlotCount = 4;
        using Slot = std::function<void()>;
        const Slot& get(int index) const;
        void set(int index, Slot slot);
        bool isEmpty(int index) const { return !get(index); }

    private:
        Slot _slots[kSlotCount];
    };

    // (end kind, flag): 2 clear, 3 retire, else the script's number.
    using MissionEndCallback = std::function<void(int kind, int flag)>;
    using UnitList = engine::RefVector<BattleUnit>;
    // The wait a timed battle command holds for before it completes.
    static constexpr float kCommandHold = 0.16666667f;

    CBtlScript();
    ~CBtlScript() override;

    // Prepares the interpreter for a battle script on the layer; the hosting
    // scene, the system UI flags, the layer base and the trigger check are kept.
    // The archives and layouts are left to bindResources.
    void init(int layer);
    // Binds the archive groups scripts read and reloads the script layouts
    // and sprite frames: the holder does it when it first loads a script.
    void bindResources();
    using CScript::init;
    // The host's tap each frame: nothing to do in a battle.
    void MessTap() {}

    int ScriptCMD_EVT_BTL_STARTBTL(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_PLAY_EFFECT(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_CHANGE_MONSTER(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_INSENSITIVE_MONSTER(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_CHANGE_BG(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_CHANGE_BG_EFFECT(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_CHANGE_BGM(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_MONSTER_DEATH(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_COMPEND(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_MONSTER_ESCAPE(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_CMD(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_ENDMISSION(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_STARTBREAK(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_ENDBREAK(CScriptCmd* cmd, CMD_RESULT* result) override;
    // "PLAYER"|"MONSTER", a target selector, "SKILL"|"ITEM"|"BREAK" and
    // "<process id>$<parameter text>": the side's top unit runs the effect
    // command on every target.
    int ScriptCMD_BTL_SETSKILL(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SETDAMAGE(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SETDEFENSE(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_REINFORCEMENT(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_BTLUNIT_ADD(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_EVTUNIT(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_EVTUNIT_ANM(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_FADE(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_ChangeHpQB(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SetTarget(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_ReqAction(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_WaitAction(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SetMissionEndType(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SetMissionFlag(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_SetUnitVisible(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_ChangeParty(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_PanelMask(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_GAM_CHGSCRIPT(CScriptCmd* cmd, CMD_RESULT* result) override;
    int ScriptCMD_BTL_TUTORIAL_0000(CScriptCmd* cmd, CMD_RESULT* result) override;
    // The story talk, then every backlog entry goes to the battle's
    // dialogue log and the backlog is emptied.
    int ScriptCMD_HCHR_TK_BASE(CScriptCmd* cmd, const std::vector<std::string>& params) override;

    // --- trigger queries: the list position of the record to run, or -1.
    // Waves are the mission's battle order (0 for the first).
    int GetPreBtlEvent(int wave) const;
    int GetBattleOpenEvent(int wave) const;
    int GetChangeTurnEvent(int wave, int turnNumber, int side) const;
    int GetEnemyAIEvent(int wave, MonsterUnit* monster) const;
    int GetBattleEndEvent(int wave) const;
    int GetGameOverEvent() const;
    int GetMissionEnd1Event() const;
    int GetMissionEnd2Event() const;
    // The last death block of the monster; its unspent HP blocks are spent.
    int GetEnemyDeathEvent(int wave, MonsterUnit* monster);
    // Of the HP blocks whose threshold the HP fell below, the lowest; the
    // others are spent.
    int GetEnemyHpEvent(int wave, MonsterUnit* monster);
    // Fired or not: its flags are cleared so it can run again.
    int GetBtlRegularlyEvent(int id);
    int GetEscapeEvent(int wave, MonsterUnit* monster) const;
    // The host's arming of the answered record: the trigger check runs its
    // block next. False for a position that is no trigger record.
    bool armTrigger(int position);

    // --- event copies of battle units
    // Hides the living player units (and, unless option is "NoMon", the
    // living monsters) and files their copies as event characters.
    void CScriptUnitENTRY(const std::string& name, const std::string& option) override;
    // Shows the real units again; copies and event characters go.
    void CScriptUnitDELETE() override;
    BattleAnime* MkEdgeAnimeFromBattleUnit(int layer, BattleUnit* unit) const {
        return ::MkEdgeAnimeFromBattleUnit(layer, unit);
    }
    static CopyLook copyLookOf(BattleUnit* unit);
    CBattleUnitMng& getBattleUnitMng() { return _battleUnits; }

    // The units a target selector names: "PPTALL", "MPTALL", or a form and a
    // value joined by "$" ("PINDEX", "PBASEINDEX", "MID", "MINDEX",
    // "GUESTID"); empty for anything else.
    UnitList GetCmdTargetList(const std::string& selector) const;

    // Set by the host: the running battle (not owned; while null most
    // battle commands only complete), the unit the answered trigger
    // concerns (not owned), the trigger record to run next (-1 none) and
    // what the mission's end calls.
    void setBattleManager(MissionBattleManager* manager) { _battleManager = manager; }
    void setHostScene(GameScene* scene) { _scene = scene; }
    MissionBattleManager* getBattleManager() const { return _battleManager; }
    void setEventUnit(BattleUnit* unit) { _eventUnit = unit; }
    BattleUnit* getEventUnit() const { return _eventUnit; }
    void setPendingTrigger(int position) { _pendingTrigger = position; }
    int getPendingTrigger() const { return _pendingTrigger; }
    void setMissionEndCallback(MissionEndCallback callback) { _missionEndCallback = std::move(callback); }
    CCallBack& getCallBack() { return _callBack; }

    // Plays an effect group on a layer over a rectangle; the game's effect
    // player unless a test or tool sets another (null: the game's again).
    using EffectPlayer = std::function<void(int layer, int groupID, const engine::Rect& rect)>;
    static void setEffectPlayer(EffectPlayer player);

    // A missing parameter reads as the empty text here, not the story's "0".
    static std::string param(const std::vector<std::string>& params, size_t index) {
        return index < params.size() ? params[index] : std::string();
    }

private:
    // Starts the record and holds 1/6 s on its first run (true); a started
    // record gives false and the command completes.
    bool holdOnce(CScriptCmd* cmd);
    // The selector's units, else the enemy with the selector's number as monster id.
    UnitList monsterTargets(const std::string& selector) const;

    // A trigger record's parameters, read once per parse: the queries ask
    // every record several times a frame.
    struct HeadParams {
        std::vector<std::string> params;
        // Each as a number; the first two are the wave (a regularly block's
        // id) and the monster id.
        std::vector<int> numbers;
        int p0 = 0;
        int p1 = 0;
        // A missing parameter reads as 0.
        int number(size_t index) const { return index < numbers.size() ? numbers[index] : 0; }
    };
    const std::vector<HeadParams>& headParams() const;
    // The first unfired, unarmed record of the head whose first parameters
    // read the values (and that the extra test passes).
    int askHead(int head, std::initializer_list<int> values,
                const std::function<bool(const HeadParams&)>& extra = nullptr) const;
    // Every unfired, unarmed record of the wave and monster, with its parameters.
    void forEachMonsterRecord(int wave, int monsterID,
                              const std::function<void(CScriptCmd&, const HeadParams&)>& visit) const;
    // Adds an event character for each record's copy to the map.
    void fileEventUnits(const CBattleUnitMng::Map& units, CScriptUnitMng::Map& characters, float facing);

    mutable std::vector<HeadParams> _headParams;
    mutable uint32_t _headParamsGeneration = 0;
    mutable bool _headParamsRead = false;
    CBattleUnitMng _battleUnits;
    MissionBattleManager* _battleManager = nullptr;
    BattleUnit* _eventUnit = nullptr;
    int _pendingTrigger = -1;
    MissionEndCallback _missionEndCallback;
    CCallBack _callBack;
};
