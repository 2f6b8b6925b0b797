/*
 * Runs one card battle as a chain of states. Entering a state starts its phase on
 * CardArenaManager, and its update then asks the manager each frame whether the phase is over. The
 * shown path goes from Entry through Start, the discard choice and the preparation to the battle
 * card choice and RoundBattle. The scene keeps only step numbers, a timer id and a leaving flag;
 * the decks belong to the manager, which must be initialised in Entry before later states use
 * them.
 */
#include "town/cardarena/GamecenterCardArenaBattleScene.h"

#include "base/Log.h"
#include "rules/GameUtils.h"
#include "town/cardarena/CardArenaManager.h"

namespace {
constexpr const char* kTag = "CardArena";
}

GamecenterCardArenaBattleScene::GamecenterCardArenaBattleScene() : GamecenterCardArenaBaseScene(TOP_LAYER) {
    setName("GamecenterCardArenaBattleScene");
    setMySceneID(SCENE_ID);
    setBackSceneID(SCENE_ID);
}

// The manager is no member of the scene, so its end has to be passed on by hand. This also runs
// when the battle was never built. The machine calls exit only inside ChangeState, so the last
// state's exit operation does not run here.
GamecenterCardArenaBattleScene::~GamecenterCardArenaBattleScene() { CardArenaManager::getInstance()->Destroy(); }

void GamecenterCardArenaBattleScene::initialize() {
    loadLayout(LAYOUT, 0, 0);
    GameUtils::groupBindCpk("unit");
    // Comes last because it enters Entry within this very call, and that state already hands the
    // layout cache list to the manager.
    InitStateMachine();
}

// Called by InitStateMachine once the machine is stored; before that, ChangeState would silently
// do nothing.
void GamecenterCardArenaBattleScene::SetEntryState() {
    ChangeState(GamecenterCardArenaBattleSceneStateEntry::getInstance());
}

void GamecenterCardArenaBattleScene::onSceneVisible() {
    GameScene::onSceneVisible();
    setWorkLayerSlideFlg(false);
    setSubHeaderSlideFlg(false);
    // The hands stand under the header and over the footer: the card arena
    // top has taken both away already, any other way in must too.
    showHeader(-1, false);
    showFooter(-1, false);
}

void GamecenterCardArenaBattleScene::updateEvent() {
    // The state goes first, the manager second. The state is fetched once per frame, so one
    // entered during this call gets its own first update next frame, while the manager is updated
    // with it already entered.
    GamecenterCardArenaBaseScene::updateEvent();
    CardArenaManager::getInstance()->updateEvent(getDeltaTime());
}

// ---------------------------------------------------------------- Entry

void GamecenterCardArenaBattleScene::OnEnterStateEntry() {
    clearWorkLayer();
    clearLayer(1);
    CardArenaManager* manager = CardArenaManager::getInstance();
    manager->Init(ARENA_LAYER, getLayoutCacheList());
    // Without both decks the flow has nothing to play with.
    if (!manager->HasBothDecks()) {
        // Only one deck is named: if the player's exists, the computer's must be the one lacking;
        // if neither exists, the text names the player's.
        ENGINE_LOGE(kTag, "the %s deck could not be made (its pictures are missing): back to the card arena top",
                    manager->GetPlayerDeck() ? "computer's" : "player's");
        // The state stays Entry until the scene is gone and may still be updated. The flag keeps
        // those updates from asking for the end of an entry that never began.
        _leaving = true;
        changeSceneWithFadeBlack(TOP_SCENE_ID);
        return;
    }
    manager->BeginSceneEntry();
}

void GamecenterCardArenaBattleScene::OnUpdateEventStateEntry(const float&) {
    if (_leaving) return;
    if (CardArenaManager::getInstance()->IsEndSceneEntry())
        ChangeState(GamecenterCardArenaBattleSceneStateStart::getInstance());
}

// Runs inside the change to Start, so the scene entry is closed before the battle title begins.
void GamecenterCardArenaBattleScene::OnExitStateEntry() { CardArenaManager::getInstance()->EndSceneEntry(); }

// ---------------------------------------------------------------- Start

void GamecenterCardArenaBattleScene::OnEnterStateStart() {
    _startStep = 1;
    CardArenaManager::getInstance()->BeginBattleTitle();
}

// Step 1 waits for the title, step 2 for the cards. The frame that finds the title over starts the
// card entry and sets step 2; the else means the cards are first asked about in the next frame.
void GamecenterCardArenaBattleScene::OnUpdateEventStateStart(const float&) {
    CardArenaManager* manager = CardArenaManager::getInstance();
    if (_startStep == 1) {
        if (!manager->IsEndBattleTitle()) return;
        manager->EndBattleTitle();
        manager->BeginEntryCard();
        _startStep = 2;
    } else if (_startStep == 2 && manager->IsEndCardEntry()) {
        ChangeState(GamecenterCardArenaBattleSceneStateWaitSelectingDiscardCard::getInstance());
    }
}

// ---------------------------------------------------------------- discard

void GamecenterCardArenaBattleScene::OnEnterStateWaitSelectingDiscardCard() {
    CardArenaManager::getInstance()->BeginSelectDiscardCard();
}

void GamecenterCardArenaBattleScene::OnUpdateEventStateWaitSelectingDiscardCard(const float&) {
    CardArenaManager* manager = CardArenaManager::getInstance();
    // Runs before the check, so a discard chosen in this call moves the flow on in the same frame.
    manager->UpdateEventSelectDiscardCard();
    if (manager->IsSelectedDiscardCardBothDecks())
        ChangeState(GamecenterCardArenaBattleSceneStatePrepareBattle::getInstance());
}

void GamecenterCardArenaBattleScene::OnExitStateWaitSelectingDiscardCard() {
    CardArenaManager* manager = CardArenaManager::getInstance();
    // The decks need no null check, as Entry goes on only when both exist. A discard may be null
    // and is then logged as element 0.
    const Card* mine = manager->GetPlayerDeck()->GetDiscard();
    const Card* theirs = manager->GetComDeck()->GetDiscard();
    ENGINE_LOGI(kTag, "discards: the player's element %d, the computer's %d (tag %d)", mine ? mine->GetElement() : 0,
                theirs ? theirs->GetElement() : 0, theirs ? theirs->getTag() : 0);
    manager->EndSelectDiscardCard();
}

void GamecenterCardArenaBattleScene::OnTouchEndedStateWaitSelectingDiscardCard(engine::Touch* touch,
                                                                               engine::Event* event) {
    CardArenaManager::getInstance()->onTouchEndedToCardDeck(touch, event);
}

// ---------------------------------------------------------------- prepare

void GamecenterCardArenaBattleScene::OnEnterStatePrepareBattle() { CardArenaManager::getInstance()->BeginPrepareBattle(); }

void GamecenterCardArenaBattleScene::OnUpdateEventStatePrepareBattle(const float&) {
    if (CardArenaManager::getInstance()->IsAlreadyBattle())
        ChangeState(GamecenterCardArenaBattleSceneStateWaitSelectingBattleCard::getInstance());
}

// ---------------------------------------------------------------- battle card choice

void GamecenterCardArenaBattleScene::OnEnterStateWaitSelectingBattleCard() {
    CardArenaManager::getInstance()->BeginWaitSelectingBattleCard();
}

void GamecenterCardArenaBattleScene::OnUpdateEventStateWaitSelectingBattleCard(const float&) {
    CardArenaManager* manager = CardArenaManager::getInstance();
    manager->UpdateEventWaitSelectingBattleCard(this);
    if (manager->IsReadyRoundBattleBothDeck()) ChangeState(GamecenterCardArenaBattleSceneStateRoundBattle::getInstance());
}

void GamecenterCardArenaBattleScene::OnTouchEndedStateWaitSelectingBattleCard(engine::Touch* touch,
                                                                              engine::Event* event) {
    CardArenaManager* manager = CardArenaManager::getInstance();
    // Each touch end is offered to both, the cards first and then the buttons; neither call
    // depends on a result of the other.
    manager->onTouchEndedToCardDeck(touch, event);
    manager->onTouchEndedBattleCardSelectionBtn(touch, event);
}

// ---------------------------------------------------------------- round

void GamecenterCardArenaBattleScene::OnEnterStateRoundBattle() {
    // Set before the manager begins the round, so each round starts at the cut-in step whatever
    // the last one left.
    _roundStep = ROUND_STEP_CUTIN;
    CardArenaManager::getInstance()->BeginRoundBattle();
}

void GamecenterCardArenaBattleScene::OnUpdateEventStateRoundBattle(const float&) {
    // The scene neither moves the step on nor leaves this state by itself. The manager is given
    // the scene, and with it the public ChangeRoundBattleStateStep and ChangeState.
    CardArenaManager::getInstance()->UpdateEventRoundBattle(this);
}

// ---------------------------------------------------------------- result

void GamecenterCardArenaBattleScene::OnEnterStateBattleResult() {
    CardArenaManager* manager = CardArenaManager::getInstance();
    manager->BeginBattleResult();
    // The id is kept because both the touch check and the exit need it to name this timer.
    _resultTimer = manager->SetupTimer(RESULT_SECONDS);
}

void GamecenterCardArenaBattleScene::OnExitStateBattleResult() { CardArenaManager::getInstance()->EraseTimer(_resultTimer); }

void GamecenterCardArenaBattleScene::OnTouchEndedStateBattleResult(engine::Touch*, engine::Event*) {
    // Ignores touches until RESULT_SECONDS have passed: with 1.0, a touch after 0.4 seconds does
    // nothing and one after 1.5 leaves. This keeps a late tap from the round from skipping the
    // result.
    if (!CardArenaManager::getInstance()->IsTimerTimeOver(_resultTimer)) return;
    ENGINE_LOGI(kTag, "the result touched: back to the card arena top");
    changeSceneWithFadeBlack(TOP_SCENE_ID);
}
