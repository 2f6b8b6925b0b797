#pragma once

#include <functional>

#include "base/Ref.h"
#include "base/RefVector.h"
#include "core/Node.h"
#include "town/cardarena/CABattleCrystal.h"
#include "town/cardarena/Card.h"
#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/GCAStateMachine.h"

// One side's cards: the hand, the discard and the battle field, its score
// and its battle crystal. The node itself draws nothing and is not on a
// layer; its cards and crystal stand on the deck's layer.
class CardDeck : public engine::Node, public CardHost {
public:
    using ShowButtonsHook = std::function<void(const engine::Vec2& position, bool showQB)>;
    using HideButtonsHook = std::function<void()>;

    static CardDeck* create(CardArenaUtil::DECK_OWNER owner);
    ~CardDeck() override;

    // Places the node at its row and makes the crystal; false when the
    // crystal's picture is missing.
    bool Init(int layer);
    // Adds a hand card of the element; null when its pictures are missing.
    Card* AddCard(int element);

    // The hand's entry: each card flies into a gapless row, last card first.
    void BeginCardEntry();
    void AlignHandCards();
    // The chosen discard leaves the hand for its place at the side.
    void SetDiscard(Card* card);
    // Five random swaps of hand places, on entering the card entry.
    void ShuffleHandCards();
    // The discard phase: a discard already chosen goes back to the end of
    // the hand; the card leaves the hand as the discard. A card not in the
    // hand leaves the deck without a discard.
    void SetupDiscardCard(const Card* card) override;
    // A touch that ended on one of the hand's cards goes to that card's state.
    void OnTouchEndedHandCard(Card* card, engine::Touch* touch, engine::Event* event);
    // Takes the first hand entry equal to the card out of the hand; the
    // caller holds it from then on.
    engine::RefPtr<Card> DrawCardFromHandCards(const Card* card);
    // The computer's blind choice: a random hand card becomes the discard.
    void SelectDeckDiscardCardByAI();
    bool IsSelectedDiscardCard() const { return _discard != nullptr; }
    // Set in the first card entry frame in which every hand card has landed.
    bool IsEndCardEntry() const { return _endCardEntry; }
    // A discard is chosen and every hand card rests in CardStateIdle.
    bool IsAlreadyBattle() const;
    void MoveDiscardAside();
    // The hand card moves to the battle field list for round r.
    void PutOnBattleField(Card* card);
    engine::Vec2 GetCardPositionOfBattleField(int round) const;
    void OrderBCMoveOnCard(int round);
    // The round card's QB has played: it waits for its result, the crystal goes home.
    void EndUseQBRoundBattleCard(int round);

    // The round the flow is in (the battle field index), set by the manager
    // before the deck changes state.
    void SetBattleFieldIndex(int round) { _round = round; }
    int GetBattleFieldIndex() const { return _round; }
    // Per round: the field card of round r and its predicates, false without one.
    Card* GetCardOnBattleField(int round) const;
    bool IsSelectedBattleCard(int round) const;
    bool IsPutCardOnBattleField(int round) const;
    bool IsWaitingPutBCOnBattlCard(int round) const;
    bool IsReadyRoundBattle(int round) const;
    bool IsUsingQBRountBattle(int round) const;
    bool IsWaitingRoundBattleResult(int round) const;
    bool IsReturnFieldRoundBattleEnd(int round) const;
    bool IsWinBattle() const { return _param && _param->points > 2; }
    int GetBattleResult() const { return _param ? _param->battleResult : CardArenaUtil::BTL_RESULT_NONE; }

    // Battle card choice.
    void SetupCandidateBattleCard(Card* card) override;
    void CancelCandidateBattleCard();
    void SetupBattleCard(Card* card, bool useQB);
    // A random hand card; QB only for the computer while it may use it.
    void SelectDeckBattleCardByAI();
    Card* GetCandidate() const { return _candidate.get(); }

    // Touches: to the current state; to the first hand card the touch hits;
    // a battle card button by its tag.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchEndedOfCard(engine::Touch* touch, engine::Event* event);
    void onTouchEndedBattleCardSelectionBtns(int tag);

    // Crystal.
    bool IsAlreadyBCMovedOnCard() const;
    bool IsBCWaitingOnCard() const;
    void PutBattleCrystalOnCard(int round);

    // Results.
    void SetBattleResultToCard(int round, int result);
    void DisplayBattleFieldResultOfCard(int round);
    void SetupBattleResult(const CardDeck* other);
    void ReturnFieldBattleCardAfterRoundBattleEnd(int round);

    void OnUpdateEvent(float dt);

    void ChangeState(GCABaseState<CardDeck>* state) { _machine->ChangeState(state); }
    bool IsInState(const GCABaseState<CardDeck>* state) const { return _machine->IsInState(state); }

    // Who shows the battle card buttons (the manager).
    void setShowButtonsHook(ShowButtonsHook hook) { _showButtons = std::move(hook); }
    void setHideButtonsHook(HideButtonsHook hook) { _hideButtons = std::move(hook); }

    // CardHost
    bool IsPlayerDeck() const override { return _owner == CardArenaUtil::DECK_OWNER_PLAYER; }
    int GetLayerId() const override { return _layer; }
    float GetDeckRowY() const override;
    bool IsUsableQB() const override { return _param && _param->battleCrystals > 0; }
    void ShowSelectBattleCardButtons(const engine::Vec2& position, bool showQB) override;

    CardArenaUtil::DECK_OWNER GetOwner() const { return _owner; }
    CardArenaUtil::CardDeckParam* GetParam() const { return _param.get(); }
    CABattleCrystal* GetCrystal() const { return _crystal.get(); }
    const engine::RefVector<Card>& GetHandCards() const { return _hand; }
    const engine::RefVector<Card>& GetBattleFieldCards() const { return _field; }
    Card* GetDiscard() const { return _discard.get(); }

    void onEnterStateEntry() {}
    void onUpdateEventStateEntry(const float&) {}
    void onExitStateEntry() {}
    void onEnterStateCardEntry() {
        ShuffleHandCards();
        BeginCardEntry();
    }
    void onUpdateEventStateCardEntry(const float&);
    void onExitStateCardEntry() { _endCardEntry = false; }
    void onEnterStateWaitSelectingDiscard();
    void onUpdateEventStateWaitSelectingDiscard(const float&) {}
    void onExitStateWaitSelectingDiscard() {}
    void onTouchEndedStateWaitSelectingDiscard(engine::Touch* touch, engine::Event* event) {
        onTouchEndedOfCard(touch, event);
    }
    void onEnterStatePrepareBattle() { MoveDiscardAside(); }
    void onUpdateEventStatePrepareBattle(const float&);
    void onExitStatePrepareBattle() {}
    void onEnterStateWaitSelectingBattleCard();
    void onUpdateEventStateWaitSelectingBattleCard(const float&);
    void onExitStateWaitSelectingBattleCard() {}
    void onTouchEndedStateWaitSelectingBattleCard(engine::Touch* touch, engine::Event* event);
    void onEnterStateBattle();
    void onUpdateEventStateBattle(const float&) {}
    void onExitStateBattle() {}

private:
    explicit CardDeck(CardArenaUtil::DECK_OWNER owner);

    CardArenaUtil::DECK_OWNER _owner;
    int _layer = 0;
    engine::RefPtr<GCAStateMachine<CardDeck>> _machine;
    engine::RefPtr<CardArenaUtil::CardDeckParam> _param;
    engine::RefPtr<CABattleCrystal> _crystal;
    engine::RefVector<Card> _hand;
    engine::RefVector<Card> _field;
    engine::RefPtr<Card> _discard;
    engine::RefPtr<Card> _candidate;
    int _round = 0;
    int _created = 0;
    bool _endCardEntry = false;
    ShowButtonsHook _showButtons;
    HideButtonsHook _hideButtons;
};

GCA_STATE(CardDeckStateEntry, CardDeck, Entry)
GCA_STATE(CardDeckStateCardEntry, CardDeck, CardEntry)
GCA_TOUCH_STATE(CardDeckStateWaitSelectingDiscard, CardDeck, WaitSelectingDiscard)
GCA_STATE(CardDeckStatePrepareBattle, CardDeck, PrepareBattle)
GCA_TOUCH_STATE(CardDeckStateWaitSelectingBattleCard, CardDeck, WaitSelectingBattleCard)
GCA_STATE(CardDeckStateBattle, CardDeck, Battle)
