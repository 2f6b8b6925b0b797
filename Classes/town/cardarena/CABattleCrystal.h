/*
 * Declares a sprite whose behaviour is split into enter, update and exit hooks, called through a
 * state machine that holds a pointer back to it. Callers use the Begin, Finish and Is methods and
 * pass time in through OnUpdateEvent.
 */
#pragma once

#include "base/Types.h"
#include "nodes/Sprite.h"
#include "town/cardarena/GCAStateMachine.h"

class CardDeck;

// The battle crystal that carries QB onto a deck's round card. Positions are
// UI points of its top-left corner.
class CABattleCrystal : public engine::Sprite {
public:
    // The result is autoreleased, so a caller that keeps it has to hold a reference.
    static CABattleCrystal* create(const CardDeck* deck);
    ~CABattleCrystal() override;

    // False when its picture is missing.
    bool Init(int layer, const engine::Vec2& home);
    void BeginMoveOnCard(const engine::Vec2& position);
    bool IsMovingOnCard() const;
    bool IsPutOnCard() const;
    void FinishUsingQBCrystal();
    void OnUpdateEvent(float dt) { _machine->update(dt); }

    void ChangeState(GCABaseState<CABattleCrystal>* state) { _machine->ChangeState(state); }
    bool IsInState(const GCABaseState<CABattleCrystal>* state) const { return _machine->IsInState(state); }
    const engine::Vec2& GetHomePosition() const { return _home; }
    const engine::Vec2& GetTargetPosition() const { return _target; }
    engine::Vec2 GetPositionUI() const;
    const CardDeck* GetDeck() const { return _deck; }

    void onEnterStateIdle();
    void onUpdateEventStateIdle(const float&) {}
    void onExitStateIdle() {}
    void onEnterStateMoveOnCard();
    void onUpdateEventStateMoveOnCard(const float&) {}
    // Cleared on leaving, so GetTargetPosition gives a real target only while the crystal is
    // moving.
    void onExitStateMoveOnCard() { _target = engine::Vec2(); }
    void onEnterStateWaitingOnCard() {}
    void onUpdateEventStateWaitingOnCard(const float&) {}
    void onExitStateWaitingOnCard() {}

private:
    explicit CABattleCrystal(const CardDeck* deck);
    void placeAt(const engine::Vec2& ui);

    // A plain pointer, because a counted one would make deck and crystal keep each other alive.
    const CardDeck* _deck;  // the deck owns the crystal
    engine::RefPtr<GCAStateMachine<CABattleCrystal>> _machine;
    engine::Vec2 _home;
    engine::Vec2 _target;
};

// The last argument matches the ending of the onEnterState, onUpdateEventState and onExitState
// hooks, so they have to be renamed together.
GCA_STATE(CABattleCrystalStateIdle, CABattleCrystal, Idle)
GCA_STATE(CABattleCrystalStateMoveOnCard, CABattleCrystal, MoveOnCard)
GCA_STATE(CABattleCrystalStateWaitingOnCard, CABattleCrystal, WaitingOnCard)
