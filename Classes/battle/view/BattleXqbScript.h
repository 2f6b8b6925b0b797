#pragma once
#include <string>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "battle/view/BattleXqbScriptCmd.h"
#include "base/Types.h"

class BattleUnit;
class BattleXqbScriptEngine;
class EdgeAnime;

// A queue of combo commands for one target, played one after another: the
// next command takes its first step the frame after the previous one ended.
class BattleXqbScript : public engine::Ref {
public:
    static constexpr int TYPE_UNIT = 1;
    static constexpr int TYPE_ANIME = 2;
    static constexpr int TYPE_EFFECT = 5;

    void pushCmd(BattleXqbScriptCmd* cmd);
    // Makes the kind's command for the row and appends it.
    void createCmd(int order, int cmdID, const std::string& params);
    // Ended, and at least one of its commands has ended.
    bool isEnd() const;
    void setEndFlg(bool on) { _endFlg = on; }
    bool getEndFlg() const { return _endFlg; }
    const engine::RefVector<BattleXqbScriptCmd>& getCmdList() const { return _cmds; }
    // The active command, or null past the last.
    BattleXqbScriptCmd* getCmd() const;
    // The last command with that order, or null.
    BattleXqbScriptCmd* getCmdwithOrder(int order) const;
    void process();
    virtual void exit() { _endFlg = true; }
    // Whatever follows the commands has finished too (a unit back home).
    virtual bool isEndBack() = 0;
    virtual engine::Vec2 getPositionUI() const { return engine::Vec2(0, 0); }
    virtual int getScriptType() const = 0;

    void setTargetName(const std::string& name) { _targetName = name; }
    const std::string& getTargetName() const { return _targetName; }
    void setEngine(BattleXqbScriptEngine* engine) { _engine = engine; }
    BattleXqbScriptEngine* getEngine() const { return _engine; }
    int getActiveIndex() const { return _active; }

protected:
    BattleXqbScript() = default;
    virtual BattleXqbScriptCmd* makeCmd() const = 0;

private:
    engine::RefVector<BattleXqbScriptCmd> _cmds;
    int _active = 0;
    bool _endFlg = false;
    std::string _targetName;
    BattleXqbScriptEngine* _engine = nullptr;
};

class BattleXqbScriptUnit : public BattleXqbScript {
public:
    BattleXqbScriptUnit() = default;
    ~BattleXqbScriptUnit() override;
    void exit() override;
    // Each question steps the unit's return move once.
    bool isEndBack() override;
    engine::Vec2 getPositionUI() const override;
    int getScriptType() const override { return TYPE_UNIT; }
    BattleUnit* getProcUnit() const { return _unit.get(); }
    void setProcUnit(BattleUnit* unit);

protected:
    BattleXqbScriptCmd* makeCmd() const override { return new BattleXqbScriptUnitCmd(); }

private:
    engine::RefPtr<BattleUnit> _unit;
};

class BattleXqbScriptAnime : public BattleXqbScript {
public:
    BattleXqbScriptAnime() = default;
    ~BattleXqbScriptAnime() override;
    bool isEndBack() override { return true; }
    engine::Vec2 getPositionUI() const override;
    int getScriptType() const override { return TYPE_ANIME; }
    EdgeAnime* getProcAnime() const { return _anime.get(); }
    void setProcAnime(EdgeAnime* anime);

protected:
    BattleXqbScriptCmd* makeCmd() const override { return new BattleXqbScriptAnimeCmd(); }

private:
    engine::RefPtr<EdgeAnime> _anime;
};

class BattleXqbScriptEffect : public BattleXqbScript {
public:
    BattleXqbScriptEffect() = default;
    bool isEndBack() override { return true; }
    int getScriptType() const override { return TYPE_EFFECT; }

protected:
    BattleXqbScriptCmd* makeCmd() const override { return new BattleXqbScriptEffectCmd(); }
};
