#pragma once

#include "base/Ref.h"
#include "base/Types.h"
#include "nodes/Sprite.h"
#include "texture/Texture2D.h"
#include "town/cardarena/GCAStateMachine.h"

class Card;
class StringLabelList;

// What a card asks of the deck that holds it.
class CardHost {
public:
    virtual ~CardHost() = default;
    virtual bool IsPlayerDeck() const = 0;
    virtual int GetLayerId() const = 0;
    // The hand row's UI y.
    virtual float GetDeckRowY() const = 0;
    virtual bool IsUsableQB() const = 0;
    // The raised candidate has arrived: its buttons go to the given place.
    virtual void ShowSelectBattleCardButtons(const engine::Vec2& position, bool showQB) = 0;
    // The card was chosen as the deck's discard.
    virtual void SetupDiscardCard(const Card* card) = 0;
    // The player's card was touched while a battle card is chosen.
    virtual void SetupCandidateBattleCard(Card* card) = 0;
};

// One card of a deck: a sprite of its element's picture on the deck's layer,
// with its three result labels. Positions given and kept are UI points.
class Card : public engine::Sprite {
public:
    // Round results as the rules give them.
    enum Result { RESULT_NONE = 0, RESULT_WIN = 1, RESULT_WIN_QB = 2, RESULT_DRAW = 3, RESULT_LOSE = 4 };

    // Made but not yet on a layer: Init puts it there.
    static Card* create(CardHost* host, int element);
    ~Card() override;

    // False when the face or the back picture is missing.
    bool Init(const engine::Vec2& position, int tag);
    void PrepareCardEntry(const engine::Vec2& corner);
    void BeginMoveCard(const engine::Vec2& position);
    void SetPositionHandCard(const engine::Vec2& position) { _handPosition = position; }
    void BeginBattle();
    void BeginReturnFieldAfterBattleEnd(const engine::Vec2& position);
    void CancelCandidateBattleCard();
    void VisibleBattleResultString();
    void InvisibleBattleResultString();
    void OnUpdate(float dt);

    void ChangeState(GCABaseState<Card>* state) { _machine->ChangeState(state); }
    bool IsInState(const GCABaseState<Card>* state) const { return _machine->IsInState(state); }
    GCABaseState<Card>* GetCurrentState() const { return _machine->getCurrentState(); }

    int GetElement() const { return _element; }
    bool IsFinishedEntry() const { return _entryFinished; }
    int GetBattleStep() const { return _battleStep; }
    void SetBattleStep(int step) { _battleStep = step; }
    int GetRoundResult() const { return _roundResult; }
    void SetRoundResult(int result) { _roundResult = result; }
    // Whether this round's card carries QB (battle steps 2 and 5 then).
    bool IsUseQB() const { return _useQB; }
    void SetUseQB(bool use) { _useQB = use; }
    bool IsElement(int element) const { return _element == element; }
    void SetBattleResult(int result) { _roundResult = result; }
    bool IsSelectedAsBattleCard() const;
    bool IsPutOnBattleField() const { return IsSelectedAsBattleCard() && (_battleStep == 2 || _battleStep == 3); }
    bool IsWaitingPutBC() const { return IsSelectedAsBattleCard() && _battleStep == 2; }
    bool IsReadyRoundBattle() const { return IsSelectedAsBattleCard() && _battleStep == 3; }
    bool IsUsingQBInBattle() const { return IsSelectedAsBattleCard() && _battleStep == 5; }
    bool IsWaitingBattleResult() const { return IsSelectedAsBattleCard() && _battleStep == 6; }
    bool IsReturnFieldBattleEnd() const { return IsSelectedAsBattleCard() && _battleStep == 8; }
    bool IsEndAnimInStateEntry() const { return _entryFinished; }
    // The crystal has reached the card.
    void OnPutBattleCrystal() { _battleStep = 3; }
    // The card's QB cut-in has ended.
    void EndBattleCardStateStepUseQB() { _battleStep = 6; }
    const engine::Vec2& GetTargetPosition() const { return _targetPosition; }
    // Where the next move goes; the battle field place before CardStateBattleCard.
    void SetTargetPosition(const engine::Vec2& position) { _targetPosition = position; }
    const engine::Vec2& GetHandPosition() const { return _handPosition; }
    engine::Vec2 GetPositionUI() const;
    engine::Texture2D* GetFaceTexture() const { return _face.get(); }
    engine::Texture2D* GetBackTexture() const { return _back.get(); }
    // 0 "WIN", 1 "DRAW", 2 "LOSE".
    StringLabelList* GetResultLabel(int i) const;

    void onEnterStateWaitEntry();
    void onUpdateEventStateWaitEntry(const float&) {}
    void onExitStateWaitEntry() {}
    void onEnterStateEntry();
    void onUpdateEventStateEntry(const float&) {}
    void onExitStateEntry() {}
    void onEnterStateWaitSelectingDiscard() {}
    void onUpdateEventStateWaitSelectingDiscard(const float&) {}
    void onExitStateWaitSelectingDiscard() {}
    // The player removes a computer card by touching it; the player's own
    // cards take no touch here.
    void onTouchEndedStateWaitSelectingDiscard(engine::Touch*, engine::Event*) {
        if (_host && !_host->IsPlayerDeck()) _host->SetupDiscardCard(this);
    }
    void onEnterStateDiscard() {}
    void onUpdateEventStateDiscard(const float&) {}
    void onExitStateDiscard() {}
    void onEnterStateIdle();
    void onUpdateEventStateIdle(const float&) {}
    void onExitStateIdle() {}
    void onEnterStateWaitSelectingBattleCard();
    void onUpdateEventStateWaitSelectingBattleCard(const float&) {}
    void onExitStateWaitSelectingBattleCard() {}
    // Only the player raises a card; the computer's take no touch.
    void onTouchEndedStateWaitSelectingBattleCard(engine::Touch*, engine::Event*) {
        if (_host && _host->IsPlayerDeck()) _host->SetupCandidateBattleCard(this);
    }
    void onEnterStateCandidateBattleCard();
    void onUpdateEventStateCandidateBattleCard(const float&) {}
    void onExitStateCandidateBattleCard() {}
    void onEnterStateBattleCard();
    void onUpdateEventStateBattleCard(const float&) {}
    void onExitStateBattleCard() {}

private:
    Card(CardHost* host, int element);
    void moveTo(float duration, const engine::Vec2& ui);
    void placeAt(const engine::Vec2& ui);

    CardHost* _host;  // the deck, which owns the card
    int _element;
    engine::RefPtr<GCAStateMachine<Card>> _machine;
    engine::RefPtr<engine::Texture2D> _face;
    engine::RefPtr<engine::Texture2D> _back;
    engine::RefPtr<StringLabelList> _labels[3];
    engine::Vec2 _targetPosition;
    engine::Vec2 _handPosition;
    bool _entryFinished = false;
    bool _useQB = false;
    int _battleStep = 0;
    int _roundResult = RESULT_NONE;
};

GCA_STATE(CardStateWaitEntry, Card, WaitEntry)
GCA_STATE(CardStateEntry, Card, Entry)
GCA_TOUCH_STATE(CardStateWaitSelectingDiscard, Card, WaitSelectingDiscard)
GCA_STATE(CardStateDiscard, Card, Discard)
GCA_STATE(CardStateIdle, Card, Idle)
GCA_TOUCH_STATE(CardStateWaitSelectingBattleCard, Card, WaitSelectingBattleCard)
GCA_STATE(CardStateCandidateBattleCard, Card, CandidateBattleCard)
GCA_STATE(CardStateBattleCard, Card, BattleCard)
