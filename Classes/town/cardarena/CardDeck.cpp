/*
 * Moves one side's cards through a battle: AddCard fills the hand, one card is set aside as the
 * discard, and a round's card goes from the hand to the field, where its index is the round
 * number. A raised candidate stays in the hand until it is played or lowered. Touches go to the
 * current state of the deck's state machine, and OnUpdateEvent drives that machine before the
 * cards and the crystal. The per-round queries fetch their card through GetCardOnBattleField, so
 * they answer false for a round without one.
 */
#include "town/cardarena/CardDeck.h"

#include "common/CommonUtils.h"
#include "common/Coord.h"
#include "town/cardarena/CardArenaPanels.h"
#include "town/cardarena/CardArenaRules.h"

using ArenaScreen = CardArenaUtil::Screen;
using engine::Vec2;

namespace {
constexpr int kDeckZ = 1;
constexpr int kCardsPerDeck = 6;
}  // namespace

CardDeck::CardDeck(CardArenaUtil::DECK_OWNER owner) : _owner(owner) {
    _machine = engine::adoptRef(new GCAStateMachine<CardDeck>(this));
    _param = CardArenaUtil::CardDeckParam::create();
}

// Dropping the deck's own references is not enough, since a parent node keeps its children alive;
// cards left attached would stay on the screen after the deck is gone.
CardDeck::~CardDeck() {
    for (Card* card : _hand) card->removeFromParent();
    for (Card* card : _field) card->removeFromParent();
    if (_discard) _discard->removeFromParent();
    if (_crystal) _crystal->removeFromParent();
}

CardDeck* CardDeck::create(CardArenaUtil::DECK_OWNER owner) {
    auto* deck = new CardDeck(owner);
    deck->autorelease();
    return deck;
}

float CardDeck::GetDeckRowY() const { return CardArenaUtil::DeckRowY(ArenaScreen::current(), IsPlayerDeck()); }

bool CardDeck::Init(int layer) {
    // Kept for onTouchEndedOfCard, which tests touches against this layer.
    _layer = layer;
    const ArenaScreen s = ArenaScreen::current();
    setLocalZOrder(kDeckZ);
    setPosition(Vec2(0.0f, GetDeckRowY()));
    setContentSize(engine::Size(s.width, CardArenaUtil::kDeckHeight));
    _crystal = CABattleCrystal::create(this);
    if (!_crystal->Init(layer, Vec2(s.width / 2.0f, GetDeckRowY()))) {
        // Leaves no half-made crystal behind, so the null tests in the other methods stay
        // meaningful.
        _crystal.reset();
        return false;
    }
    ChangeState(CardDeckStateEntry::getInstance());
    return true;
}

Card* CardDeck::AddCard(int element) {
    Card* card = Card::create(this, element);
    // Touch tags: the player's cards 1 to 6, the computer's 7 to 12.
    const int tag = (IsPlayerDeck() ? 1 : 1 + kCardsPerDeck) + _created;
    if (!card->Init(Vec2(0.0f, 0.0f), tag)) return nullptr;
    // Counts cards made, not cards held, so a tag is not given out twice when the hand shrinks. A
    // card whose Init fails uses up no number.
    ++_created;
    _hand.pushBack(card);
    return card;
}

void CardDeck::BeginCardEntry() {
    const ArenaScreen s = ArenaScreen::current();
    // Runs from the last card to the first. The test comes before the decrement, so the unsigned
    // index ends cleanly at 0 and an empty hand does nothing.
    for (size_t i = _hand.size(); i-- > 0;) {
        Card* card = _hand.at(i);
        card->PrepareCardEntry(CardArenaUtil::EntryCorner(s, IsPlayerDeck(), static_cast<int>(i)));
        card->ChangeState(CardStateEntry::getInstance());
    }
}

// The row depends on the number of cards now in the hand, so this has to run again after a card
// leaves or returns. The card is sent to its new place and also told it as its hand position.
void CardDeck::AlignHandCards() {
    const ArenaScreen s = ArenaScreen::current();
    const int n = static_cast<int>(_hand.size());
    for (int i = 0; i < n; ++i) {
        const Vec2 centre = CardArenaUtil::HandCardCentre(s, IsPlayerDeck(), i, n);
        Card* card = _hand.at(static_cast<size_t>(i));
        card->BeginMoveCard(centre);
        card->SetPositionHandCard(centre);
    }
}

void CardDeck::SetDiscard(Card* card) {
    if (!card || !_hand.contains(card)) return;
    // Taken into _discard before the hand lets go, so the card keeps an owner throughout. An
    // earlier discard is replaced here and not put back, unlike in SetupDiscardCard.
    _discard = card;
    _hand.eraseObject(card);
    card->ChangeState(CardStateDiscard::getInstance());
}

// Changes the order in the list only; the cards on the screen move when their places are next
// worked out from that order.
void CardDeck::ShuffleHandCards() { CardArenaRules::ApplySwaps(_hand, CardArenaRules::DrawShuffleSwaps()); }

void CardDeck::onEnterStateWaitSelectingDiscard() {
    _discard.reset();
    for (Card* card : _hand) card->ChangeState(CardStateWaitSelectingDiscard::getInstance());
}

engine::RefPtr<Card> CardDeck::DrawCardFromHandCards(const Card* card) {
    for (size_t i = 0; i < _hand.size(); ++i) {
        if (_hand.at(i) != card) continue;
        // The extra reference is taken before the erase, as the hand's may be the last one.
        engine::RefPtr<Card> drawn(_hand.at(i));
        _hand.erase(i);
        return drawn;
    }
    return nullptr;
}

// Swaps the choice of discard. The earlier one goes back to the end of the hand first, so picking
// the same card again finds it there and draws it anew. If the card is not in the hand, the deck
// ends up with no discard.
void CardDeck::SetupDiscardCard(const Card* card) {
    if (_discard) {
        _discard->ChangeState(CardStateWaitSelectingDiscard::getInstance());
        _hand.pushBack(_discard.get());
        _discard.reset();
    }
    engine::RefPtr<Card> drawn = DrawCardFromHandCards(card);
    if (!drawn) return;
    _discard = drawn;
    drawn->ChangeState(CardStateDiscard::getInstance());
}

void CardDeck::onUpdateEventStateCardEntry(const float&) {
    // The end of the entry is noted once and stays noted; an empty hand counts as finished on the
    // first update.
    if (_endCardEntry) return;
    for (Card* card : _hand)
        if (!card->IsFinishedEntry()) return;
    _endCardEntry = true;
}

// A card still running an action is left alone until a later update, and one already idle is not
// put into that state a second time.
void CardDeck::onUpdateEventStatePrepareBattle(const float&) {
    for (Card* card : _hand)
        if (card->getNumberOfRunningActions() == 0 && !card->IsInState(CardStateIdle::getInstance()))
            card->ChangeState(CardStateIdle::getInstance());
}

// Ready means a discard is chosen and no hand card is still outside the idle state that
// onUpdateEventStatePrepareBattle brings it to.
bool CardDeck::IsAlreadyBattle() const {
    if (!_discard) return false;
    for (Card* card : _hand)
        if (!card->IsInState(CardStateIdle::getInstance())) return false;
    return true;
}

void CardDeck::OnTouchEndedHandCard(Card* card, engine::Touch* touch, engine::Event* event) {
    if (!card || !_hand.contains(card)) return;
    // The card may leave the hand inside its own handler.
    engine::RefPtr<Card> keep(card);
    if (GCABaseState<Card>* state = card->GetCurrentState()) state->onTouchEnded(card, touch, event);
}

void CardDeck::SelectDeckDiscardCardByAI() {
    const int index = CardArenaRules::DrawHandIndex(static_cast<int>(_hand.size()));
    if (index < 0) return;
    SetupDiscardCard(_hand.at(static_cast<size_t>(index)));
}

// The discard moves only while it is in its discard state, but the hand is closed up in either
// case.
void CardDeck::MoveDiscardAside() {
    if (_discard && _discard->IsInState(CardStateDiscard::getInstance())) {
        _discard->BeginMoveCard(CardArenaUtil::DiscardPlace(ArenaScreen::current(), IsPlayerDeck()));
    }
    AlignHandCards();
}

void CardDeck::PutOnBattleField(Card* card) {
    if (!card || !_hand.contains(card)) return;
    // The field's size before the push is the index this card will get, so the first card played
    // goes to place 0.
    card->SetTargetPosition(GetCardPositionOfBattleField(static_cast<int>(_field.size())));
    // Added to the field before it leaves the hand, so one of the lists holds it at any moment.
    // The state changes last, when the target and the lists are already set.
    _field.pushBack(card);
    _hand.eraseObject(card);
    card->ChangeState(CardStateBattleCard::getInstance());
}

Vec2 CardDeck::GetCardPositionOfBattleField(int round) const {
    return CardArenaUtil::BattleFieldCentre(ArenaScreen::current(), IsPlayerDeck(), round);
}

void CardDeck::OrderBCMoveOnCard(int round) {
    // The crystal can be null after a failed Init, and the round must already have a card on the
    // field.
    if (!_crystal || round < 0 || static_cast<size_t>(round) >= _field.size()) return;
    _crystal->BeginMoveOnCard(Coord::CCStoUI(_field.at(static_cast<size_t>(round))->getPosition()));
}

void CardDeck::EndUseQBRoundBattleCard(int round) {
    Card* card = GetCardOnBattleField(round);
    if (!card) return;
    card->EndBattleCardStateStepUseQB();
    if (_crystal) _crystal->FinishUsingQBCrystal();
}

Card* CardDeck::GetCardOnBattleField(int round) const {
    if (round < 0 || static_cast<size_t>(round) >= _field.size()) return nullptr;
    return _field.at(static_cast<size_t>(round));
}

// False while a candidate is still held, even if the round's card is on the field, so a card being
// lowered delays the answer.
bool CardDeck::IsSelectedBattleCard(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return !_candidate && card && card->IsSelectedAsBattleCard();
}

bool CardDeck::IsPutCardOnBattleField(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return !_candidate && card && card->IsPutOnBattleField();
}

bool CardDeck::IsWaitingPutBCOnBattlCard(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return card && card->IsWaitingPutBC();
}

bool CardDeck::IsReadyRoundBattle(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return card && card->IsReadyRoundBattle();
}

bool CardDeck::IsUsingQBRountBattle(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return card && card->IsUsingQBInBattle();
}

bool CardDeck::IsWaitingRoundBattleResult(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return card && card->IsWaitingBattleResult();
}

bool CardDeck::IsReturnFieldRoundBattleEnd(int round) const {
    const Card* card = GetCardOnBattleField(round);
    return card && card->IsReturnFieldBattleEnd();
}

// Refuses a second candidate until the first is released. The card stays in the hand and changes
// only its state.
void CardDeck::SetupCandidateBattleCard(Card* card) {
    if (_candidate || !card || !_hand.contains(card)) return;
    _candidate = card;
    card->ChangeState(CardStateCandidateBattleCard::getInstance());
}

void CardDeck::CancelCandidateBattleCard() {
    if (IsPlayerDeck() && _hideButtons) _hideButtons();
    // _candidate is not cleared here. onUpdateEventStateWaitSelectingBattleCard does that once no
    // hand card is in the candidate state, and until then touches on the hand are ignored.
    if (_candidate && _hand.contains(_candidate.get())) _candidate->CancelCandidateBattleCard();
}

void CardDeck::SetupBattleCard(Card* card, bool useQB) {
    if (IsPlayerDeck() && _hideButtons) _hideButtons();
    // Allows one card per round: in round 0 an empty field passes, while a field of one card gives
    // 1 > 0 and the call ends. The player's buttons are hidden even then.
    if (static_cast<int>(_field.size()) > _round) return;
    if (!card || !_hand.contains(card)) return;
    engine::RefPtr<Card> keep(card);
    // Set before PutOnBattleField, because that call enters the battle card state and the choice
    // should be known by then.
    card->SetUseQB(useQB);
    PutOnBattleField(card);
    if (_candidate == card) {
        _candidate.reset();
    } else if (_candidate) {
        // Another card was played while this one was raised, so the raised one is sent back to the
        // hand.
        CancelCandidateBattleCard();
    }
}

void CardDeck::SelectDeckBattleCardByAI() {
    const int index = CardArenaRules::DrawHandIndex(static_cast<int>(_hand.size()));
    if (index < 0) return;
    // QB is used here for the computer alone, when it is usable; a card picked this way for the
    // player's deck is played without it.
    SetupBattleCard(_hand.at(static_cast<size_t>(index)), !IsPlayerDeck() && IsUsableQB());
}

void CardDeck::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (GCABaseState<CardDeck>* state = _machine->getCurrentState()) state->onTouchEnded(this, touch, event);
}

void CardDeck::onTouchEndedOfCard(engine::Touch* touch, engine::Event* event) {
    for (Card* card : _hand) {
        if (!CommonUtils::isTouchTag(touch, _layer, card->getTag())) continue;
        OnTouchEndedHandCard(card, touch, event);
        // Stops at the first match. The handler may take the card out of _hand, so going on with
        // this loop would walk a changed list.
        return;
    }
}

void CardDeck::onTouchEndedBattleCardSelectionBtns(int tag) {
    // A tap that arrives after the candidate was played or released does nothing.
    if (!_candidate) return;
    if (tag == BattleCardSelectionBtnGroup::TAG_BATTLE) {
        SetupBattleCard(_candidate.get(), false);
    } else if (tag == BattleCardSelectionBtnGroup::TAG_CANCEL) {
        CancelCandidateBattleCard();
    } else if (tag == BattleCardSelectionBtnGroup::TAG_QB) {
        SetupBattleCard(_candidate.get(), true);
    }
}

// True from the start of the move onward, whereas IsBCWaitingOnCard waits until the crystal lies
// on the card.
bool CardDeck::IsAlreadyBCMovedOnCard() const { return _crystal && (_crystal->IsMovingOnCard() || _crystal->IsPutOnCard()); }

bool CardDeck::IsBCWaitingOnCard() const { return _crystal && _crystal->IsPutOnCard(); }

void CardDeck::PutBattleCrystalOnCard(int round) {
    if (Card* card = GetCardOnBattleField(round)) card->OnPutBattleCrystal();
}

// Marks the card and adds to the deck's score in one go, so it must run once per round: a second
// call with a win would add its points again.
void CardDeck::SetBattleResultToCard(int round, int result) {
    Card* card = GetCardOnBattleField(round);
    if (!card) return;
    card->SetBattleResult(result);
    if (_param) CardArenaRules::ApplyRoundResult(*_param, result);
}

void CardDeck::DisplayBattleFieldResultOfCard(int round) {
    if (Card* card = GetCardOnBattleField(round)) card->VisibleBattleResultString();
}

// Writes this deck's side only, so the other deck needs its own call. Both must come after the
// last round has been scored.
void CardDeck::SetupBattleResult(const CardDeck* other) {
    if (!_param || !other || !other->_param) return;
    _param->battleResult = CardArenaRules::BattleResultOf(*_param, *other->_param);
}

void CardDeck::ReturnFieldBattleCardAfterRoundBattleEnd(int round) {
    if (Card* card = GetCardOnBattleField(round)) card->BeginReturnFieldAfterBattleEnd(GetCardPositionOfBattleField(round));
}

void CardDeck::onEnterStateWaitSelectingBattleCard() {
    // Goes on only when the field holds exactly the earlier rounds' cards; in round 2 that is two
    // cards. Once this round's card is played, the hand is left as it is.
    if (static_cast<int>(_field.size()) != _round) return;
    for (Card* card : _hand)
        if (!card->IsInState(CardStateDiscard::getInstance()))
            card->ChangeState(CardStateWaitSelectingBattleCard::getInstance());
    AlignHandCards();
}

// Lets go of a lowered candidate after its card has left the candidate state, which opens the hand
// to touches again.
void CardDeck::onUpdateEventStateWaitSelectingBattleCard(const float&) {
    if (!_candidate) return;
    for (Card* card : _hand)
        if (card->IsInState(CardStateCandidateBattleCard::getInstance())) return;
    _candidate.reset();
}

void CardDeck::onTouchEndedStateWaitSelectingBattleCard(engine::Touch* touch, engine::Event* event) {
    // A raised card, or one already played this round, holds the hand still.
    if (_candidate || IsSelectedBattleCard(_round)) return;
    onTouchEndedOfCard(touch, event);
}

void CardDeck::onEnterStateBattle() {
    // The round's card must be the newest on the field: round 0 needs one card, round 1 needs two.
    if (static_cast<int>(_field.size()) != _round + 1) return;
    Card* card = GetCardOnBattleField(_round);
    if (card && card->IsPutOnBattleField()) card->BeginBattle();
}

void CardDeck::ShowSelectBattleCardButtons(const Vec2& position, bool showQB) {
    if (_showButtons) _showButtons(position, showQB);
}

void CardDeck::OnUpdateEvent(float dt) {
    // The machine runs first, so a card it moves from the hand to the field is updated from its
    // new list in this same pass, and once.
    _machine->update(dt);
    for (Card* card : _hand) card->OnUpdate(dt);
    for (Card* card : _field) card->OnUpdate(dt);
    // The discard is in neither list, so without its own call it would not be updated.
    if (_discard) _discard->OnUpdate(dt);
    if (_crystal) _crystal->OnUpdateEvent(dt);
}
