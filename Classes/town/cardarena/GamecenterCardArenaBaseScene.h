#pragma once

#include "base/Ref.h"
#include "scene/GameScene.h"
#include "town/cardarena/GCAStateMachine.h"

// A card arena screen whose phases are states of its own machine: every
// frame and every touch goes to the current state after the game scene has
// had it. T is the concrete scene.
template <class T>
class GamecenterCardArenaBaseScene : public GameScene {
public:
    using Machine = GCAStateMachine<T>;

    explicit GamecenterCardArenaBaseScene(int subHeaderLayer = LayerManager::LAYER_SUB_HEADER)
        : GameScene(subHeaderLayer) {}
    ~GamecenterCardArenaBaseScene() override = default;

    // A scene keeps the machine it has: a second call makes none and says
    // so, and the first machine goes only when its last owner lets it go.
    bool InitStateMachine() {
        if (_machine) return false;
        Machine* machine = CreateStateMachine();
        if (!machine) return false;
        _machine = machine;
        SetEntryState();
        return true;
    }

    virtual Machine* CreateStateMachine() { return Machine::create(static_cast<T*>(this)); }
    virtual void SetEntryState() {}

    Machine* GetStateMachine() const { return _machine.get(); }
    void ChangeState(GCABaseState<T>* state) {
        if (_machine) _machine->ChangeState(state);
    }
    bool IsInState(const GCABaseState<T>* state) const { return _machine && _machine->IsInState(state); }

    void initialize() override { InitStateMachine(); }

    void updateEvent() override {
        const float dt = getDeltaTime();
        if (GCABaseState<T>* state = current()) state->onUpdateEvent(static_cast<T*>(this), dt);
    }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override {
        GameScene::onTouchBegan(touch, event);
        if (GCABaseState<T>* state = current()) state->onTouchBegan(static_cast<T*>(this), touch, event);
        return true;
    }
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override {
        GameScene::onTouchMoved(touch, event);
        if (GCABaseState<T>* state = current()) state->onTouchMoved(static_cast<T*>(this), touch, event);
    }
    bool onTouchLong(engine::Touch* touch, engine::Event* event) override {
        if (GameScene::onTouchLong(touch, event)) return true;
        GCABaseState<T>* state = current();
        return state && state->onTouchLong(static_cast<T*>(this), touch, event);
    }
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override {
        GameScene::onTouchEnded(touch, event);
        if (GCABaseState<T>* state = current()) state->onTouchEnded(static_cast<T*>(this), touch, event);
    }
    void onTouchEnded2(engine::Touch* touch, engine::Event* event) override {
        GameScene::onTouchEnded2(touch, event);
        if (GCABaseState<T>* state = current()) state->onTouchEnded2(static_cast<T*>(this), touch, event);
    }
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override {
        GameScene::onTouchCancelled(touch, event);
        if (GCABaseState<T>* state = current()) state->onTouchCancelled(static_cast<T*>(this), touch, event);
    }

private:
    GCABaseState<T>* current() const { return _machine ? _machine->getCurrentState() : nullptr; }

    engine::RefPtr<Machine> _machine;
};
