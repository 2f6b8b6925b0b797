#pragma once
#include "base/Types.h"
#include "core/Node.h"

namespace engine { class ActionManager; class Scheduler; }

// A plain node whose per-frame step stops when it leaves the scene; then
// rcvExit() tells the derived node. Both do nothing here.
template <class T>
class TWorkNode : public engine::Node {
public:
    TWorkNode() { init(); }
    void onExit() override {
        engine::Node::onExit();
        unscheduleUpdate();
        rcvExit();
    }
    void update(float) override {}
    virtual void rcvExit() {}
};

// Shakes a target node by setting its position every frame: swings of the
// amplitude and cycle, each pulled back towards where the shake began. A
// soft end lets one last swing glide the target home; a hard end puts it
// back at once.
class ShakeRepeat : public TWorkNode<ShakeRepeat> {
public:
    enum Pattern { kRandom = 0, kFixed = 1, kRandomDirection = 2 };
    struct COpt {
        int pattern = kRandom;
        bool moveX = true;
        bool moveY = true;
    };

    // A shake of the target, added as its child and started: amplitude and
    // cycle twice the arguments (the cycle the half-cycle itself for the
    // random direction), ending by itself after timeLimit seconds (0: never).
    // On the given clock when both are given. Null for a null target.
    static ShakeRepeat* set(engine::Node* target, float amplitude, float halfCycle, float timeLimit,
                            engine::Scheduler* scheduler, engine::ActionManager* actions, const COpt& options);

    ~ShakeRepeat() override;
    void update(float dt) override;
    void rcvExit() override { _target = nullptr; }
    // Taken off its target (the target may be going away): it forgets it.
    void setParent(engine::Node* parent) override;
    // now: the target goes back to its base and the shake leaves; else one
    // gliding swing home, then it leaves.
    void setEnd(bool now);

    engine::Node* getTarget() const { return _target; }
    bool isActive() const { return _active; }
    float getAmplitude() const { return _amplitude; }
    float getCycle() const { return _cycle; }
    float getSwingTime() const { return _swingTime; }
    float getTimeLimit() const { return _timeLimit; }
    const engine::Vec2& getBase() const { return _base; }
    const engine::Vec2& getSwingOffset() const { return _offset; }
    const COpt& getOptions() const { return _options; }

private:
    void beginSwing(float amplitude, float swingTime);
    void leave();

    engine::Node* _target = nullptr;
    bool _active = false;
    engine::Vec2 _base;
    float _amplitude = 0.0f;
    float _cycle = 0.0f;
    float _swingTime = 0.0f;
    float _elapsed = 0.0f;
    engine::Vec2 _offset;
    engine::Vec2 _swingStart;
    float _timeLimit = 0.0f;
    COpt _options;
    bool _resting = false;
};
