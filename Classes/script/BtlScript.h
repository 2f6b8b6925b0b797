#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/RefVector.h"
#include "script/Script.h"

class BattleUnit;
class MissionBattleManager;

// The battle variant of the script interpreter, run by a mission battle for
// its whole length. Its loop keeps a record's started and done bits, so a
// block run again finds its timed commands started and only completes them.
// The battle commands touch battle units, so their bodies live on the
// battle floor (battle/BtlScriptCommands.cpp); the frame step and the
// loop live here. Least form: no event copies of battle units yet
// (BTL_EVTUNIT's entry and delete keep the story behaviour) and no trigger
// queries; the host arms trigger records itself.
class CBtlScript : public CScript {
public:
    // (end kind, flag): 2 clear, 3 retire, else the script's number.
    using MissionEndCallback = std::function<void(int kind, int flag)>;
    using UnitList = engine::RefVector<BattleUnit>;
    // The wait a timed battle command holds for before it completes.
    static constexpr float kCommandHold = 0.16666667f;

    CBtlScript();
    ~CBtlScript() override;

    // Prepares the interpreter for a battle script on the layer; the hosting
    // scene, the system UI flags, the layer base and the trigger check are kept.
    void init(int layer);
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

    MissionBattleManager* _battleManager = nullptr;
    BattleUnit* _eventUnit = nullptr;
    int _pendingTrigger = -1;
    MissionEndCallback _missionEndCallback;
};
