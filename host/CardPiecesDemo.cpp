/*
 * Plays a script counted in frames over the card arena's pieces. The first update builds two
 * decks, the card buttons, two info panels, the result panel and the cut-in; later frames turn the
 * hands idle, put cards on the field, raise a player's card, start the cut-in and log where things
 * stand. Each update runs the due step first and then advances the decks and the cut-in. The
 * application ends the run once the screen's counter reaches STOP_FRAME.
 */
#include "CardPiecesDemo.h"

#include "DemoTables.h"
#include "base/Log.h"
#include "base/Settings.h"
#include "common/Coord.h"
#include "core/Director.h"
#include "lib/anime/AnimeSetup.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "scene/GameScene.h"
#include "town/cardarena/CABattleQBCutIn.h"
#include "town/cardarena/CardArenaPanels.h"
#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/CardDeck.h"
#include "ui/LayerManager.h"
#include "ui/SpriteButton.h"
#include "ui/StringLabel.h"

using namespace engine;

namespace host {

namespace {

constexpr const char* kTag = "card-pieces";
// The pieces advance by this fixed step on each update, however long the frame really took.
constexpr float kFrame = 1.0f / 60.0f;

class CardPiecesScreen : public GameScene {
public:
    CardPiecesScreen() { setName("CardPiecesScreen"); }
    // The battle card buttons' pictures.
    void loadFiles() override { loadSpriteFrame("unit.plist", "unit.png"); }
    void setLayoutControl(LayoutControl* control) override { setCacheLayout(control); }
    // The controls land in the layout cache, which build hands to the cut-in, so this has to run
    // before the first update.
    void initialize() override { loadLayout("layout/battle/BattleCutin.csv"); }
    void initSubHeader() override {}
    bool isCheckConnectResult() const override { return false; }
    void updateEvent() override {
        // Counted up before the tests, so the first update is frame 1 and a step at frame n runs
        // on the nth update.
        ++_frames;
        if (_frames == 1) build();
        if (_frames == CardPiecesDemoApplication::IDLE_FRAME) toIdle();
        if (_frames == CardPiecesDemoApplication::FIELD_FRAME) toTheField();
        if (_frames == CardPiecesDemoApplication::RAISE_FRAME) raise();
        if (_frames == CardPiecesDemoApplication::CUTIN_FRAME && _cutIn) {
            _cutIn->StartCutin(CardPiecesDemoApplication::CUTIN_UNIT);
            // Asked after StartCutin, so the log tells whether the start took effect.
            ENGINE_LOGI(kTag, "cut-in of unit %d %s", CardPiecesDemoApplication::CUTIN_UNIT,
                        _cutIn->IsInStateIdle() ? "stays idle" : "slides in");
        }
        // Runs after the scripted step, so a state set in this frame gets its first update at
        // once. A deck whose Init failed is null and is skipped.
        for (CardDeck* deck : {_player.get(), _com.get()})
            if (deck) deck->OnUpdateEvent(kFrame);
        if (_cutIn) _cutIn->OnUpdateEvent(kFrame);
        // Comes last, so the report shows positions after this frame's movement.
        if (_frames == CardPiecesDemoApplication::STOP_FRAME) report();
    }
    int frames() const { return _frames; }

private:
    CardDeck* makeDeck(CardArenaUtil::DECK_OWNER owner, int firstElement) {
        CardDeck* deck = CardDeck::create(owner);
        if (!deck->Init(CardPiecesDemoApplication::CARD_LAYER)) {
            ENGINE_LOGE(kTag, "the deck's crystal picture is missing");
            return nullptr;
        }
        // Adds five elements in a row: 1 to 5 for the player, 2 to 6 for the computer. A card that
        // fails is only logged, so a hand can start with fewer than five.
        for (int e = firstElement; e < firstElement + 5; ++e) {
            if (!deck->AddCard(e)) ENGINE_LOGE(kTag, "the card of element %d has no pictures", e);
        }
        // Entered once the cards are added, so the entry begins with the whole hand.
        deck->ChangeState(CardDeckStateCardEntry::getInstance());
        return deck;
    }

    void build() {
        const CardArenaUtil::Screen s = CardArenaUtil::Screen::current();
        _player = makeDeck(CardArenaUtil::DECK_OWNER_PLAYER, 1);
        _com = makeDeck(CardArenaUtil::DECK_OWNER_COM, 2);
        _buttons = BattleCardSelectionBtnGroup::create();
        // Stay hidden until the player's deck calls the hook below with a position.
        if (_buttons->Init(CardPiecesDemoApplication::BUTTON_LAYER, Vec2(0, 0))) _buttons->HideBtns();
        if (_player) {
            // The hook captures this and uses _buttons, so the group is created before the hook is
            // set.
            _player->setShowButtonsHook([this](const Vec2& at, bool showQB) {
                _buttons->UpdatePosition(at);
                _buttons->ShowBtns(showQB);
                ENGINE_LOGI(kTag, "the candidate's buttons at (%.0f, %.0f), QB %s", at.x, at.y, showQB ? "shown" : "hidden");
            });
        }
        // The first pass is the player's panel, with 3 points and 2 crystals; the second is the
        // computer's, with 1 of each.
        for (bool player : {true, false}) {
            RefPtr<CardArenaUtil::CardDeckParam> param = CardArenaUtil::CardDeckParam::create();
            param->points = player ? 3 : 1;
            param->battleCrystals = player ? 2 : 1;
            RefPtr<CardDeckInfoUI> panel = CardDeckInfoUI::create();
            if (panel->Init(CardPiecesDemoApplication::BUTTON_LAYER, Vec2(0, CardArenaUtil::InfoPanelY(s, player)),
                            param.get(), player ? CardArenaUtil::DECK_OWNER_PLAYER : CardArenaUtil::DECK_OWNER_COM))
                ENGINE_LOGI(kTag, "%s panel: \"%s\", \"%s\", \"%s\"", player ? "player's" : "computer's",
                            panel->GetLabel(0)->getString().c_str(), panel->GetLabel(1)->getString().c_str(),
                            panel->GetLabel(2)->getString().c_str());
            _panels[player ? 0 : 1] = panel;
            // Init receives only a raw pointer to the values, so the screen keeps its own
            // reference beside the panel.
            _params[player ? 0 : 1] = param;
        }
        _result = CardArenaBattleResultUI::create();
        if (_result->Init()) {
            _result->ChangeResultUI(CardArenaUtil::BTL_RESULT_LOSE);
            // Reached only when Init succeeds; otherwise the panel exists but is never put on the
            // layer.
            LayerManager::getInstance()->addChild(CardPiecesDemoApplication::RESULT_LAYER, _result.get());
        }
        // Takes the shared unit and skill lists, which makeScene has filled before this screen was
        // created.
        _cutIn = CABattleQBCutIn::create(getLayoutCacheList(), UnitMstList::shared(), SkillMstList::shared());
        _cutIn->Init(CardPiecesDemoApplication::CUTIN_LAYER, Vec2(0, CardArenaUtil::CutInY(s, true)), 0.0f, false);
    }

    // The hands have entered: the player's cards turn face up.
    void toIdle() {
        for (CardDeck* deck : {_player.get(), _com.get()}) {
            if (!deck) continue;
            for (Card* card : deck->GetHandCards()) card->ChangeState(CardStateIdle::getInstance());
        }
    }

    void toTheField() {
        for (CardDeck* deck : {_player.get(), _com.get()}) {
            if (!deck || deck->GetHandCards().empty()) continue;
            Card* card = deck->GetHandCards().at(0);
            // Set before the card is placed, so it reaches the field with its choice made: QB for
            // the player's card, none for the computer's.
            card->SetUseQB(deck == _player.get());
            deck->PutOnBattleField(card);
        }
    }

    // Sends the crystal to the first hand card and takes that card through the waiting state into
    // the candidate state within one update. Does nothing when the deck is missing or the hand is
    // empty.
    void raise() {
        if (!_player || _player->GetHandCards().empty()) return;
        _player->OrderBCMoveOnCard(0);
        Card* card = _player->GetHandCards().at(0);
        card->ChangeState(CardStateWaitSelectingBattleCard::getInstance());
        card->ChangeState(CardStateCandidateBattleCard::getInstance());
    }

    // Parts that were not built are left out of the log, so a missing line points to a failed
    // Init.
    void report() const {
        for (CardDeck* deck : {_player.get(), _com.get()}) {
            if (!deck) continue;
            ENGINE_LOGI(kTag, "%s deck: %zu in hand, %zu on the field", deck->IsPlayerDeck() ? "player's" : "computer's",
                        deck->GetHandCards().size(), deck->GetBattleFieldCards().size());
        }
        if (_player && _player->GetCrystal()) {
            const Vec2 at = _player->GetCrystal()->GetPositionUI();
            ENGINE_LOGI(kTag, "the crystal %s at (%.0f, %.0f)", _player->GetCrystal()->IsPutOnCard() ? "rests" : "moves",
                        at.x, at.y);
        }
        if (_cutIn) {
            const Vec2 at = _cutIn->GetPositionUI();
            ENGINE_LOGI(kTag, "the cut-in %s at (%.0f, %.0f)", _cutIn->IsInStateIdle() ? "is idle" : "plays", at.x, at.y);
        }
        if (_result) {
            const Vec2 at = _result->GetPositionUI();
            ENGINE_LOGI(kTag, "the result panel at (%.0f, %.0f)", at.x, at.y);
        }
    }

    int _frames = 0;
    RefPtr<CardDeck> _player;
    RefPtr<CardDeck> _com;
    RefPtr<BattleCardSelectionBtnGroup> _buttons;
    // In both arrays index 0 is the player's and 1 the computer's.
    RefPtr<CardDeckInfoUI> _panels[2];
    RefPtr<CardArenaUtil::CardDeckParam> _params[2];
    RefPtr<CardArenaBattleResultUI> _result;
    RefPtr<CABattleQBCutIn> _cutIn;
};

}  // namespace

GameScene* CardPiecesDemoApplication::makeScene() {
    // The cut-in's name plate plays from the archives.
    registerAnimePlayers();
    const std::string demoDir = Settings::shared().get("host.demo_dir");
    // Both tables are loaded before the screen exists, since build passes these same lists on.
    loadDemoTable(demoDir, UnitMstList::shared(), kTag);
    loadDemoTable(demoDir, SkillMstList::shared(), kTag);
    return new CardPiecesScreen();
}

bool CardPiecesDemoApplication::isDone() const {
    auto* screen = dynamic_cast<CardPiecesScreen*>(Director::getInstance()->getRunningScene());
    // False while another scene is running; the >= keeps the answer true if it is asked after the
    // stop frame has passed.
    return screen && screen->frames() >= STOP_FRAME;
}

}  // namespace host
