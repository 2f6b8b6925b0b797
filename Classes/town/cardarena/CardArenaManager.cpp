/*
 * Runs one card battle between the player's deck and the computer's: it builds the decks with
 * their panels, cut-ins, buttons and labels, starts each phase and settles the rounds. A caller
 * enters a phase through a Begin method, then polls the Is queries or the UpdateEvent methods
 * until it is over. The phases share _round, the zero-based round index that picks the battle
 * field place, and the timer list, which moves on only through updateEvent. Init has to come
 * before the phases, and Destroy before an Init that should build fresh decks.
 */
#include "town/cardarena/CardArenaManager.h"

#include "base/Log.h"
#include "common/CommonUtils.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "town/cardarena/CardArenaRules.h"
#include "town/cardarena/GamecenterCardArenaBattleScene.h"
#include "ui/GameLayer.h"
#include "ui/GraphicUtils.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabelList.h"

using CardArenaUtil::DECK_OWNER;
using CardArenaUtil::DECK_OWNER_COM;
using CardArenaUtil::DECK_OWNER_PLAYER;
using engine::Vec2;

namespace {

constexpr const char* kTag = "CardArena";
// Also the highest element, since makeDeck adds elements 1 to 6, and the width of each owner's
// touch tag range. GetTargetDeckOwnerByTouchTag spells those ranges out as 6, 7 and 12, so a
// changed count has to be carried over there by hand.
constexpr int kCardsPerDeck = 6;
constexpr int kCutInUnit = 1000122;
constexpr int kResultZ = 7;
constexpr float kEntrySeconds = 1.0f;
constexpr float kTitleSeconds = 1.5f;
// Limits only the wait for the computer's discard; the player's own is picked without waiting.
constexpr float kDiscardSeconds = 5.0f;
// After this long the deck's AI picks the player's battle card, so a round does not wait forever
// on an idle player.
constexpr float kPlayerChoiceSeconds = 100.0f;
constexpr float kRoundResultSeconds = 1.0f;
const char* const kTitleText = "バトル 開始";

}  // namespace

// Made on the first call and never deleted, so the manager pointer captured by the deck hooks
// stays valid for the whole run.
CardArenaManager* CardArenaManager::getInstance() {
    static CardArenaManager* instance = new CardArenaManager();
    return instance;
}

// The two ranges lie side by side: player indices 0 to 5 give tags 1 to 6, and computer index 0
// gives 1 + 6 + 0 = 7, up to 12 for index 5. A bad index or owner gives 0, which belongs to no
// card.
int CardArenaManager::GetTouchTagOfCard(const DECK_OWNER& owner, const int& index) {
    if (index < 0 || index >= kCardsPerDeck) return 0;
    if (owner == DECK_OWNER_PLAYER) return 1 + index;
    if (owner == DECK_OWNER_COM) return 1 + kCardsPerDeck + index;
    return 0;
}

int CardArenaManager::GetTargetDeckOwnerByTouchTag(const int& tag) {
    // The battle card buttons count as the player's, as only that deck is hooked up to them. The
    // whole span from TAG_BATTLE to TAG_QB is claimed, so no other tag may be placed inside it.
    if ((tag >= 1 && tag <= 6) || (tag >= BattleCardSelectionBtnGroup::TAG_BATTLE && tag <= BattleCardSelectionBtnGroup::TAG_QB))
        return DECK_OWNER_PLAYER;
    if (tag >= 7 && tag <= 12) return DECK_OWNER_COM;
    return CardArenaUtil::DECK_OWNER_NONE;
}

// ---------------------------------------------------------------- set-up

engine::RefPtr<CardDeck> CardArenaManager::makeDeck(DECK_OWNER owner) {
    engine::RefPtr<CardDeck> deck(CardDeck::create(owner));
    // On a failure here or in AddCard the local pointer lets go of the half-built deck and the
    // caller's member stays empty, which HasBothDecks then reports.
    if (!deck->Init(_layer)) return nullptr;
    for (int element = 1; element <= kCardsPerDeck; ++element)
        if (!deck->AddCard(element)) return nullptr;
    if (owner == DECK_OWNER_PLAYER) {
        // The deck reaches the buttons only through these two hooks. The computer's deck gets
        // none, so its choices never bring up buttons.
        deck->setShowButtonsHook([this](const Vec2& at, bool showQB) { ShowSelectBattleCardButtons(at, showQB); });
        deck->setHideButtonsHook([this] { HideSelectBattleCardButtons(); });
    }
    return deck;
}

void CardArenaManager::Init(int layer, LayoutCacheList* layoutCache) {
    _layer = layer;
    _layoutCache = layoutCache;
    // The round restarts at 0 even when the decks below are kept from an earlier call.
    _round = 0;
    _cutInRunning = false;
    const CardArenaUtil::Screen s = CardArenaUtil::Screen::current();
    // Decks are made before the panels, which need a deck's GetParam. A deck that already exists
    // is left as it is, with whatever state it has; only Destroy makes room for a new one.
    if (!_player) _player = makeDeck(DECK_OWNER_PLAYER);
    if (!_com) _com = makeDeck(DECK_OWNER_COM);
    for (bool player : {true, false}) {
        engine::RefPtr<CardDeckInfoUI>& panel = player ? _playerInfo : _comInfo;
        CardDeck* deck = player ? _player.get() : _com.get();
        if (panel || !deck) continue;
        engine::RefPtr<CardDeckInfoUI> made(CardDeckInfoUI::create());
        // The member is filled only once Init succeeds, so a panel that failed stays empty and the
        // next Init tries it again.
        if (made->Init(layer, Vec2(0, CardArenaUtil::InfoPanelY(s, player)), deck->GetParam(),
                       player ? DECK_OWNER_PLAYER : DECK_OWNER_COM))
            panel = made;
    }
    for (bool player : {true, false}) {
        engine::RefPtr<CABattleQBCutIn>& cutIn = player ? _playerCutIn : _comCutIn;
        if (cutIn) continue;
        cutIn = CABattleQBCutIn::create(layoutCache, UnitMstList::shared(), SkillMstList::shared());
        cutIn->Init(layer, Vec2(0, CardArenaUtil::CutInY(s, player)), 0.0f, !player);
    }
    if (!_buttons) {
        engine::RefPtr<BattleCardSelectionBtnGroup> made(BattleCardSelectionBtnGroup::create());
        if (made->Init(layer, Vec2(0, 0))) _buttons = made;
    }
    HideSelectBattleCardButtons();
    // The list and these handles are reset together, so none of the five refers to a timer of an
    // earlier battle. The round result handle is set in ROUND_STEP_RESULT before the step that
    // reads it.
    _timers.ClearTimers();
    _entryTimer = _titleTimer = _discardTimer = _comChoiceTimer = _playerChoiceTimer = 0;
    if (!_title) {
        _title = GraphicUtils::drawString(layer, kTitleText, 100, 500, 200, 200, engine::Color3B(255, 0, 0), 5, 32, 0,
                                          true, true, 0);
    }
    // Needed for a title kept from an earlier battle, which EndBattleTitle has hidden.
    if (_title) _title->setVisible(true);
    if (!_result) {
        engine::RefPtr<CardArenaBattleResultUI> made(CardArenaBattleResultUI::create());
        if (made->Init()) {
            _result = made;
            if (GameLayer* target = LayerManager::getInstance()->get(layer)) target->addChild(_result.get(), kResultZ);
        }
    }
    if (_result) _result->setVisible(false);
}

// Drops the manager's references and forgets the layout cache, which belongs to the scene. The
// null members are what let the next Init rebuild each part.
void CardArenaManager::Destroy() {
    _player.reset();
    _com.reset();
    _timers.ClearTimers();
    _title.reset();
    _result.reset();
    _playerInfo.reset();
    _comInfo.reset();
    _playerCutIn.reset();
    _comCutIn.reset();
    _buttons.reset();
    _cutInRunning = false;
    _layoutCache = nullptr;
}

// Timers advance first, so a limit that runs out in this frame is already visible to checks made
// after this call. Each part is tested because Init may have left it out.
void CardArenaManager::updateEvent(float dt) {
    _timers.UpdateTimers(dt);
    if (_player) _player->OnUpdateEvent(dt);
    if (_com) _com->OnUpdateEvent(dt);
    if (_playerCutIn) _playerCutIn->OnUpdateEvent(dt);
    if (_comCutIn) _comCutIn->OnUpdateEvent(dt);
}

// ---------------------------------------------------------------- phases

void CardArenaManager::BeginSceneEntry() { _entryTimer = SetupTimer(kEntrySeconds); }

// Only the clock starts here; the label has been visible since Init.
void CardArenaManager::BeginBattleTitle() { _titleTimer = SetupTimer(kTitleSeconds); }

void CardArenaManager::EndBattleTitle() {
    EraseTimer(_titleTimer);
    if (_title) _title->setVisible(false);
}

void CardArenaManager::BeginEntryCard() {
    for (CardDeck* deck : {_player.get(), _com.get()})
        if (deck) deck->ChangeState(CardDeckStateCardEntry::getInstance());
}

// Stays false while a deck is missing, so a caller waiting on it should first make sure of
// HasBothDecks.
bool CardArenaManager::IsEndCardEntry() const {
    return _player && _com && _player->IsEndCardEntry() && _com->IsEndCardEntry();
}

void CardArenaManager::BeginSelectDiscardCard() {
    for (CardDeck* deck : {_player.get(), _com.get()})
        if (deck) deck->ChangeState(CardDeckStateWaitSelectingDiscard::getInstance());
    _discardTimer = SetupTimer(kDiscardSeconds);
}

void CardArenaManager::BeginPrepareBattle() {
    for (CardDeck* deck : {_player.get(), _com.get()})
        if (deck) deck->ChangeState(CardDeckStatePrepareBattle::getInstance());
}

bool CardArenaManager::IsAlreadyBattle() const {
    return _player && _com && _player->IsAlreadyBattle() && _com->IsAlreadyBattle();
}

void CardArenaManager::BeginWaitSelectingBattleCard() {
    for (CardDeck* deck : {_player.get(), _com.get()}) {
        if (!deck) continue;
        // Set before the state change, so the deck enters the choosing state with this round's
        // place already known.
        deck->SetBattleFieldIndex(_round);
        deck->ChangeState(CardDeckStateWaitSelectingBattleCard::getInstance());
    }
    // Each side has its own clock: the computer's time is drawn anew every round, the player's is
    // fixed.
    _comChoiceTimer = SetupTimer(CardArenaRules::DrawComputerChoiceSeconds());
    _playerChoiceTimer = SetupTimer(kPlayerChoiceSeconds);
}

void CardArenaManager::BeginRoundBattle() {
    for (CardDeck* deck : {_player.get(), _com.get()})
        if (deck) deck->ChangeState(CardDeckStateBattle::getInstance());
    _cutInRunning = false;
}

bool CardArenaManager::IsWaitingRoundBattleResultBothDeck() const {
    return _player && _com && _player->IsWaitingRoundBattleResult(_round) && _com->IsWaitingRoundBattleResult(_round);
}

bool CardArenaManager::IsReadyRoundBattleBothDeck() const {
    return _player && _com && _player->IsReadyRoundBattle(_round) && _com->IsReadyRoundBattle(_round);
}

// Called once a frame and spread over several. The first call starts the cut-in and raises
// _cutInRunning; calls while it plays do nothing; the first call that finds it idle again ends the
// card's QB step and lowers the flag. Without a cut-in object this takes two calls, one to raise
// the flag and one to finish.
void CardArenaManager::cutInFor(CardDeck* deck, CABattleQBCutIn* cutIn) {
    if (!deck->IsUsingQBRountBattle(_round)) return;  // still turning over, or without QB
    const bool idle = !cutIn || cutIn->IsInStateIdle();
    if (idle && !_cutInRunning) {
        if (cutIn) cutIn->StartCutin(kCutInUnit);
        _cutInRunning = true;
    } else if (idle && _cutInRunning) {
        // Also the frame after a cut-in that could not start.
        deck->EndUseQBRoundBattleCard(_round);
        _cutInRunning = false;
    }
}

void CardArenaManager::UpdateEventRoundBattle(GamecenterCardArenaBattleScene* scene) {
    if (!scene || !_player || !_com) return;
    // One step is handled per call; a step set here is acted on in the next call. The order is
    // CUTIN, RESULT, WAIT_RESULT, RETURN, then NEXT or the battle result.
    switch (scene->GetStateRoundBattleStep()) {
    case GamecenterCardArenaBattleScene::ROUND_STEP_CUTIN:
        // The computer's turn comes only after the player's card is waiting for its result, so the
        // cut-ins play one after the other and can share the single _cutInRunning flag.
        if (!_player->IsWaitingRoundBattleResult(_round)) {
            cutInFor(_player.get(), _playerCutIn.get());
        } else if (!_com->IsWaitingRoundBattleResult(_round)) {
            cutInFor(_com.get(), _comCutIn.get());
        }
        if (IsWaitingRoundBattleResultBothDeck())
            scene->ChangeRoundBattleStateStep(GamecenterCardArenaBattleScene::ROUND_STEP_RESULT);
        break;
    case GamecenterCardArenaBattleScene::ROUND_STEP_RESULT:
        // Has to precede the display calls, which show the result stored on each card.
        DetermineRoundBattleResult();
        _player->DisplayBattleFieldResultOfCard(_round);
        _com->DisplayBattleFieldResultOfCard(_round);
        _roundResultTimer = SetupTimer(kRoundResultSeconds);
        scene->ChangeRoundBattleStateStep(GamecenterCardArenaBattleScene::ROUND_STEP_WAIT_RESULT);
        break;
    case GamecenterCardArenaBattleScene::ROUND_STEP_WAIT_RESULT:
        if (!IsTimerTimeOver(_roundResultTimer)) break;
        _player->ReturnFieldBattleCardAfterRoundBattleEnd(_round);
        _com->ReturnFieldBattleCardAfterRoundBattleEnd(_round);
        scene->ChangeRoundBattleStateStep(GamecenterCardArenaBattleScene::ROUND_STEP_RETURN);
        break;
    case GamecenterCardArenaBattleScene::ROUND_STEP_RETURN:
        if (!_player->IsReturnFieldRoundBattleEnd(_round) || !_com->IsReturnFieldRoundBattleEnd(_round)) break;
        // Judged while _round still names the round just played; the increment waits for
        // ROUND_STEP_NEXT.
        if (IsFinishBattle()) {
            scene->ChangeState(GamecenterCardArenaBattleSceneStateBattleResult::getInstance());
        } else {
            scene->ChangeRoundBattleStateStep(GamecenterCardArenaBattleScene::ROUND_STEP_NEXT);
        }
        break;
    case GamecenterCardArenaBattleScene::ROUND_STEP_NEXT:
        ++_round;
        scene->ChangeState(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance());
        break;
    default: break;
    }
}

void CardArenaManager::BeginBattleResult() {
    if (!_player || !_com) return;
    // Both decks are compared with each other before ShowBattleResultUI, which reads the player's
    // result.
    _player->SetupBattleResult(_com.get());
    _com->SetupBattleResult(_player.get());
    // The last round never reaches the increment, so _round + 1 is the number played: ending in
    // round index 2 logs 3.
    ENGINE_LOGI(kTag, "battle result after %d round(s): player %d, computer %d", _round + 1, _player->GetBattleResult(),
                _com->GetBattleResult());
    ShowBattleResultUI();
}

// ---------------------------------------------------------------- rules

void CardArenaManager::onTouchEndedToCardDeck(engine::Touch* touch, engine::Event* event) {
    // Tries the twelve card tags in turn and hands the touch to the owner's deck at the first hit.
    // The index found is not passed on, only the touch itself.
    for (DECK_OWNER owner : {DECK_OWNER_PLAYER, DECK_OWNER_COM}) {
        CardDeck* deck = owner == DECK_OWNER_PLAYER ? _player.get() : _com.get();
        for (int index = 0; index < kCardsPerDeck; ++index) {
            if (!CommonUtils::isTouchTag(touch, _layer, GetTouchTagOfCard(owner, index))) continue;
            if (deck) deck->onTouchEnded(touch, event);
            return;
        }
    }
}

void CardArenaManager::onTouchEndedBattleCardSelectionBtn(engine::Touch* touch, engine::Event*) {
    if (!_buttons || !_player) return;
    // The order must match GetButton: 0 plays the card, 1 cancels, 2 plays it with QB.
    const int tags[3] = {BattleCardSelectionBtnGroup::TAG_BATTLE, BattleCardSelectionBtnGroup::TAG_CANCEL,
                         BattleCardSelectionBtnGroup::TAG_QB};
    for (int i = 0; i < 3; ++i) {
        // A hidden button takes no touch: the candidate may still be rising.
        SpriteButton* button = _buttons->GetButton(i);
        // Visibility is read afresh on each pass, so a button hidden by the action of an earlier
        // pass is skipped too.
        if (!button || !button->isVisible()) continue;
        if (CommonUtils::isTouchTag(touch, _layer, tags[i])) _player->onTouchEndedBattleCardSelectionBtns(tags[i]);
    }
}

void CardArenaManager::SelectDeckDiscardCardByAI(const DECK_OWNER& owner) {
    CardDeck* deck = owner == DECK_OWNER_PLAYER ? _player.get() : owner == DECK_OWNER_COM ? _com.get() : nullptr;
    if (deck) deck->SelectDeckDiscardCardByAI();
}

bool CardArenaManager::IsSelectedDiscardCardBothDecks() const {
    return _player && _com && _player->IsSelectedDiscardCard() && _com->IsSelectedDiscardCard();
}

void CardArenaManager::UpdateEventSelectDiscardCard() {
    // The player's own choice stands: the computer's time-out only picks
    // when no card was touched.
    if (IsTimeOverSelectDiscardCard() && _com && !_com->IsSelectedDiscardCard()) SelectDeckDiscardCardByAI(DECK_OWNER_COM);
    // Without a time check, so the player's discard falls in the first frame of the phase, while
    // the computer's waits for a touch or the time limit.
    if (!IsSelectedDiscardCardPlayerDeck()) SelectDeckDiscardCardByAI(DECK_OWNER_PLAYER);
}

void CardArenaManager::choiceFor(CardDeck* deck, int timer) {
    // A choice already made stands; the AI steps in only when the time is up and this round's
    // place has no card chosen.
    if (IsTimerTimeOver(timer) && !deck->IsSelectedBattleCard(_round)) deck->SelectDeckBattleCardByAI();
    // Both tests are needed: by the card's own steps, 2 and 3 both count as on the field, but only
    // step 2 still waits for its crystal.
    if (deck->IsPutCardOnBattleField(_round) && deck->IsWaitingPutBCOnBattlCard(_round)) {
        // The crystal is first sent to the card, then left alone while it travels, and put down
        // once it waits there. Each call does at most one of these, so the sequence runs over
        // several frames.
        if (!deck->IsAlreadyBCMovedOnCard()) {
            deck->OrderBCMoveOnCard(_round);
        } else if (deck->IsBCWaitingOnCard()) {
            deck->PutBattleCrystalOnCard(_round);
        }
    }
}

void CardArenaManager::UpdateEventWaitSelectingBattleCard(GamecenterCardArenaBattleScene*) {
    if (_player) choiceFor(_player.get(), _playerChoiceTimer);
    if (_com) choiceFor(_com.get(), _comChoiceTimer);
}

void CardArenaManager::DetermineRoundBattleResult() {
    if (!_player || !_com) return;
    Card* p = _player->GetCardOnBattleField(_round);
    Card* e = _com->GetCardOnBattleField(_round);
    // Without a card on both sides nothing is judged, and results and panels stay as they were.
    if (!p || !e) return;
    const Card* previous = _round - 1 > 0 ? _player->GetCardOnBattleField(_round - 1) : nullptr;
    const bool darkQB = CardArenaRules::PreviousDarkQBCounts(_round, previous != nullptr,
                                                             previous ? previous->GetElement() : 0,
                                                             previous && previous->IsUseQB());
    const CardArenaRules::RoundPair pair =
        CardArenaRules::JudgeRound(p->GetElement(), p->IsUseQB(), e->GetElement(), e->IsUseQB(), darkQB);
    // The player's card went into JudgeRound first and the computer's second; the pair comes back
    // with one result for each side.
    _player->SetBattleResultToCard(_round, pair.player);
    _com->SetBattleResultToCard(_round, pair.com);
    ENGINE_LOGI(kTag, "round %d: element %d%s against %d%s: %d / %d, points %d / %d", _round, p->GetElement(),
                p->IsUseQB() ? " with QB" : "", e->GetElement(), e->IsUseQB() ? " with QB" : "", pair.player, pair.com,
                _player->GetParam()->points, _com->GetParam()->points);
    // Refreshed last, so the panels draw from the decks' figures after both results are in.
    if (_playerInfo) _playerInfo->UpdateBattleResult(_player->GetParam());
    if (_comInfo) _comInfo->UpdateBattleResult(_com->GetParam());
}

bool CardArenaManager::IsFinishBattle() const {
    // A missing deck counts as finished, as no further round could be played.
    if (!_player || !_com) return true;
    return CardArenaRules::IsFinishBattle(*_player->GetParam(), *_com->GetParam(), _round);
}

// ---------------------------------------------------------------- pictures

void CardArenaManager::ShowSelectBattleCardButtons(const Vec2& position, bool showQB) {
    if (!_buttons) return;
    // Moved before being shown, so the buttons appear at the candidate's place and not where they
    // last stood.
    _buttons->UpdatePosition(position);
    _buttons->ShowBtns(showQB);
    const SpriteButton* play = _buttons->GetButton(0);
    const SpriteButton* qb = _buttons->GetButton(2);
    ENGINE_LOGI(kTag, "the battle card buttons: play at (%.0f, %.0f), QB %s at (%.0f, %.0f)", play->getPositionX(),
                play->getPositionY(), showQB ? "shown" : "hidden", qb->getPositionX(), qb->getPositionY());
}

void CardArenaManager::HideSelectBattleCardButtons() {
    if (_buttons) _buttons->HideBtns();
}

void CardArenaManager::ShowBattleResultUI() {
    if (!_result || !_player) return;
    // The panel tells the outcome from the player's side only. The cast relies on the deck's
    // result numbers matching BTL_RESULT.
    _result->ChangeResultUI(static_cast<CardArenaUtil::BTL_RESULT>(_player->GetBattleResult()));
    _result->setVisible(true);
}

void CardArenaManager::HideBattleResultUI() {
    if (_result) _result->setVisible(false);
}
