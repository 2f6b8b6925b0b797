#pragma once
#include <string>

#include "base/Ref.h"

class BattleManager;
class BattleUnit;
class BattleXqbScript;
class BattleXqbScriptEngine;
class EdgeAnime;

// One step of a combo script, made from one process row: its command id
// picks what it does on its script's kind (unit, animation, effect), its
// order is the row's priority, its params the row's ":" fields. It runs one
// step per frame from its script; the first step sets it up and takes its
// first loop step in the same frame.
class BattleXqbScriptCmd : public engine::Ref {
public:
    enum Command {
        CMD_MOVE = 1,
        CMD_MOVE_TARGET = 2,
        CMD_WAIT_FRAME = 3,
        CMD_WAIT_CMD = 4,
        CMD_CHANGE_ANIME = 5,
        CMD_ATTACK = 6,
        CMD_SKILL = 7,
        CMD_CHANGE_FLAP_X = 8,
        CMD_FADE_IN = 9,
        CMD_FADE_OUT = 10,
        CMD_PAUSE = 11,
        CMD_RESUME = 12,
        CMD_ANIME_END_WAIT = 13,
        CMD_EFFECT_PLAY = 14,
        CMD_SET_POSITION = 15,
        CMD_MOVE_BY = 16,
        CMD_FADE_IN_LAND_ANIME = 17,
    };
    // The script kinds, as the command table's columns.
    enum Kind { KIND_UNIT = 0, KIND_ANIME = 1, KIND_EFFECT = 2 };
    static constexpr float LAND_LIFT = 15.0f;

    virtual Kind getKind() const = 0;

    void setCmdOrder(int order) { _order = order; }
    int getCmdOrder() const { return _order; }
    void setProcessCmdID(int id) { _cmdID = id; }
    int getProcessCmdID() const { return _cmdID; }
    void setCmdParams(const std::string& params) { _params = params; }
    const std::string& getCmdParams() const { return _params; }
    // Field i of the params split at ":", "" when there are fewer.
    std::string getCmdParam(int i) const;
    int getCmdParamInt(int i) const;
    float getCmdParamFloat(int i) const;
    void setEndFlg() { _endFlg = true; }
    bool isEnd() const { return _endFlg; }
    bool getInitFlg() const { return _initFlg; }
    void setInitFlg(bool on) { _initFlg = on; }
    void setScript(BattleXqbScript* script) { _script = script; }
    BattleXqbScript* getScript() const { return _script; }
    BattleXqbScriptEngine* getEngine() const;
    BattleManager* getBattleScene() const { return _battleScene; }

    // At creation, before the script appends it: only Skill readies here.
    void precedeProcess();
    // The first step's set-up: the target, the battle, then the command's init.
    void init();
    // One step; the first one runs init before.
    void process();

    // --- what the commands work on and keep
    BattleUnit* getTargetUnit() const { return _unit; }
    EdgeAnime* getTargetAnime() const { return _anime; }
    int frames = 0;
    int x = 0;
    int y = 0;
    float duration = 0;
    int awaitedOrder = 0;
    std::string awaitedName;

protected:
    BattleXqbScriptCmd() = default;
    // The unit or animation of the script, taken at the first step.
    virtual void takeTarget() {}

    BattleUnit* _unit = nullptr;
    EdgeAnime* _anime = nullptr;

private:
    bool _endFlg = false;
    bool _initFlg = false;
    int _order = 0;
    int _cmdID = 0;
    std::string _params;
    BattleManager* _battleScene = nullptr;
    BattleXqbScript* _script = nullptr;
};

class BattleXqbScriptUnitCmd : public BattleXqbScriptCmd {
public:
    Kind getKind() const override { return KIND_UNIT; }

protected:
    void takeTarget() override;
};

class BattleXqbScriptAnimeCmd : public BattleXqbScriptCmd {
public:
    Kind getKind() const override { return KIND_ANIME; }

protected:
    void takeTarget() override;
};

class BattleXqbScriptEffectCmd : public BattleXqbScriptCmd {
public:
    Kind getKind() const override { return KIND_EFFECT; }
};
