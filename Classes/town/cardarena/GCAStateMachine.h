#pragma once

#include "base/Ref.h"

namespace engine {
class Touch;
class Event;
}  // namespace engine

// One state of a card arena object. States hold no data: each concrete state
// is one process-wide instance shared by every owner of its type.
template <class T>
class GCABaseState : public engine::Ref {
public:
    ~GCABaseState() override = default;
    virtual void enter(T* owner) = 0;
    virtual void onUpdateEvent(T* owner, const float& dt) = 0;
    virtual void exit(T* owner) = 0;
    virtual void onTouchBegan(T*, engine::Touch*, engine::Event*) {}
    virtual void onTouchMoved(T*, engine::Touch*, engine::Event*) {}
    virtual bool onTouchLong(T*, engine::Touch*, engine::Event*) { return false; }
    virtual void onTouchEnded(T*, engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded2(T*, engine::Touch*, engine::Event*) {}
    virtual void onTouchCancelled(T*, engine::Touch*, engine::Event*) {}
};

// The owner is not retained (it owns the machine) and neither is the state
// (states live for the whole process).
template <class T>
class GCAStateMachine : public engine::Ref {
public:
    explicit GCAStateMachine(T* owner) : _owner(owner) {}

    static GCAStateMachine* create(T* owner) {
        auto* machine = new GCAStateMachine(owner);
        machine->autorelease();
        return machine;
    }

    // Changing to the current state exits and re-enters it on purpose: the
    // flow restarts a state's pictures that way.
    void ChangeState(GCABaseState<T>* state) {
        if (!state) return;
        if (_current) _current->exit(_owner);
        _current = state;
        _current->enter(_owner);
    }

    GCABaseState<T>* getCurrentState() const { return _current; }
    bool IsInState(const GCABaseState<T>* state) const { return _current == state; }

    void update(const float& dt) {
        if (_current) _current->onUpdateEvent(_owner, dt);
    }

    T* getOwner() const { return _owner; }

private:
    T* _owner;
    GCABaseState<T>* _current = nullptr;
};

// A state forwarding to its owner's operations named after it. The instance
// is made on first use and never freed.
#define GCA_STATE_BEGIN(StateClass, Owner, Name, EnterOp, UpdateOp, ExitOp)           \
    class StateClass : public GCABaseState<Owner> {                                   \
    public:                                                                           \
        static StateClass* getInstance() {                                            \
            static StateClass* instance = new StateClass();                           \
            return instance;                                                          \
        }                                                                             \
        void enter(Owner* owner) override { owner->EnterOp##Name(); }                 \
        void onUpdateEvent(Owner* owner, const float& dt) override { owner->UpdateOp##Name(dt); } \
        void exit(Owner* owner) override { owner->ExitOp##Name(); }

#define GCA_STATE_END() \
    };

// The lower-case owners: onEnterState..., onUpdateEventState..., onExitState...
#define GCA_STATE(StateClass, Owner, Name)                                                  \
    GCA_STATE_BEGIN(StateClass, Owner, Name, onEnterState, onUpdateEventState, onExitState) \
    GCA_STATE_END()

// The same with the touch's end handed to onTouchEndedState...
#define GCA_TOUCH_STATE(StateClass, Owner, Name)                                            \
    GCA_STATE_BEGIN(StateClass, Owner, Name, onEnterState, onUpdateEventState, onExitState) \
        void onTouchEnded(Owner* owner, engine::Touch* touch, engine::Event* event) override { \
            owner->onTouchEndedState##Name(touch, event);                                 \
        }                                                                                 \
    GCA_STATE_END()

// The battle scene names its operations with a capital O.
#define GCA_STATE_UPPER(StateClass, Owner, Name)                                            \
    GCA_STATE_BEGIN(StateClass, Owner, Name, OnEnterState, OnUpdateEventState, OnExitState) \
    GCA_STATE_END()

#define GCA_TOUCH_STATE_UPPER(StateClass, Owner, Name)                                      \
    GCA_STATE_BEGIN(StateClass, Owner, Name, OnEnterState, OnUpdateEventState, OnExitState) \
        void onTouchEnded(Owner* owner, engine::Touch* touch, engine::Event* event) override { \
            owner->OnTouchEndedState##Name(touch, event);                                 \
        }                                                                                 \
    GCA_STATE_END()
