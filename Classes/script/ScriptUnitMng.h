#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/Types.h"
#include "core/Node.h"
#include "lib/anime/BattleAnime.h"

class CScript;
class CScriptEvtEdgeAnimeInf;

// The talk step of an event character: its animation moves a short way
// forward, holds while the script shows a message, and moves back.
class CEvtEdgeTalkStep : public engine::Node {
public:
    static constexpr float kMoveTime = 0.125f;
    static constexpr float kCheckTime = 1.0f;
    static constexpr float kDistance = 50.0f;

    CEvtEdgeTalkStep(CScriptEvtEdgeAnimeInf* owner, CScript* script, const engine::Vec2& start,
                     const engine::Vec2& end);
    void update(float dt) override;
    int getPhase() const { return _phase; }
    // The owner is going: no step may reach it any more.
    void forgetOwner() { _owner = nullptr; }

private:
    CScriptEvtEdgeAnimeInf* _owner;
    CScript* _script;
    int _phase = 0;
    float _elapsed = 0;
    engine::Vec2 _start;
    engine::Vec2 _end;
};

// An event character: the animation a script moves for a unit, the
// direction it steps to when it talks, and its running talk steps.
class CScriptEvtEdgeAnimeInf {
public:
    ~CScriptEvtEdgeAnimeInf() { term(); }
    // Every talk step unscheduled, off its parent and released; the
    // animations released.
    void term();
    // Starts the talk step unless one runs; the step needs the animation's layer.
    void setEdgeActMess(CScript* script);

    BattleAnime* getAnime() const { return _animes.empty() ? nullptr : _animes.front().get(); }
    void addAnime(BattleAnime* anime);
    void clearAnimes() { _animes.clear(); }
    bool isStarted() const { return _started; }
    void setStarted(bool started) { _started = started; }
    const engine::Vec2& getDirection() const { return _direction; }
    void setDirection(const engine::Vec2& direction) { _direction = direction; }
    int32_t getKey() const { return _key; }
    void setKey(int32_t key) { _key = key; }
    size_t getStepCount() const { return _steps.size(); }
    // The step leaves the list (and is released by it).
    void removeStep(engine::Node* step);

private:
    int32_t _key = 0;
    engine::Vec2 _direction;
    std::vector<engine::RefPtr<BattleAnime>> _animes;
    bool _started = false;
    std::vector<engine::RefPtr<engine::Node>> _steps;
};

// The interpreter's event characters by party position: the player's units
// and the other units.
class CScriptUnitMng {
public:
    using Map = std::map<int32_t, std::shared_ptr<CScriptEvtEdgeAnimeInf>>;
    ~CScriptUnitMng() { clear(); }
    // term() on every entry, then both maps emptied.
    void clear();
    Map& getPlayers() { return _players; }
    Map& getOthers() { return _others; }
    const Map& getPlayers() const { return _players; }
    const Map& getOthers() const { return _others; }

private:
    Map _players;
    Map _others;
};
