#pragma once

#include "base/Ref.h"
#include "town/cardarena/CABattleQBCutIn.h"
#include "town/cardarena/CardArenaPanels.h"
#include "town/cardarena/CardArenaUtil.h"
#include "town/cardarena/CardDeck.h"

class GamecenterCardArenaBattleScene;
class LayoutCacheList;
class StringLabelList;

// The card battle's objects, timers and rule operations: both decks, their
// panels and cut-ins, the battle card buttons, the title and the result
// panel. It outlives the battle scenes; each battle builds its parts anew.
class CardArenaManager : public engine::Ref {
public:
    static CardArenaManager* getInstance();

    // Builds whatever part is missing; a part whose pictures are missing is
    // left out (see HasBothDecks).
    void Init(int layer, LayoutCacheList* layoutCache);
    void Destroy();
    void updateEvent(float dt);
    // Both decks were made: a battle needs them.
    bool HasBothDecks() const { return _player && _com; }

    int SetupTimer(float limit) { return _timers.SetupTimer(limit); }
    bool IsTimerTimeOver(int handle) const { return _timers.IsTimerTimeOver(handle); }
    void EraseTimer(int handle) { _timers.EraseTimer(handle); }
    const CardArenaUtil::TimerList& GetTimers() const { return _timers; }

    int GetLayerID() const { return _layer; }
    int GetNowBattleFieldIndex() const { return _round; }
    static int GetTouchTagOfCard(const CardArenaUtil::DECK_OWNER& owner, const int& index);
    static int GetTargetDeckOwnerByTouchTag(const int& tag);

    // Phases.
    void BeginSceneEntry();
    bool IsEndSceneEntry() const { return IsTimerTimeOver(_entryTimer); }
    void EndSceneEntry() { EraseTimer(_entryTimer); }
    void BeginBattleTitle();
    bool IsEndBattleTitle() const { return IsTimerTimeOver(_titleTimer); }
    void EndBattleTitle();
    void BeginEntryCard();
    bool IsEndCardEntry() const;
    void BeginSelectDiscardCard();
    bool IsTimeOverSelectDiscardCard() const { return IsTimerTimeOver(_discardTimer); }
    void EndSelectDiscardCard() { EraseTimer(_discardTimer); }
    void BeginPrepareBattle();
    bool IsAlreadyBattle() const;
    void BeginWaitSelectingBattleCard();
    void BeginRoundBattle();
    bool IsWaitingRoundBattleResultBothDeck() const;
    void UpdateEventRoundBattle(GamecenterCardArenaBattleScene* scene);
    void BeginBattleResult();

    // Rules.
    void onTouchEndedToCardDeck(engine::Touch* touch, engine::Event* event);
    void onTouchEndedBattleCardSelectionBtn(engine::Touch* touch, engine::Event* event);
    void SelectDeckDiscardCardByAI(const CardArenaUtil::DECK_OWNER& owner);
    bool IsSelectedDiscardCardPlayerDeck() const { return _player && _player->IsSelectedDiscardCard(); }
    bool IsSelectedDiscardCardBothDecks() const;
    // The discard phase's frame: the computer's pick after its time, the player's at once.
    void UpdateEventSelectDiscardCard();
    void UpdateEventWaitSelectingBattleCard(GamecenterCardArenaBattleScene* scene);
    bool IsReadyRoundBattleBothDeck() const;
    void DetermineRoundBattleResult();
    bool IsFinishBattle() const;

    void ShowSelectBattleCardButtons(const engine::Vec2& position, bool showQB);
    void HideSelectBattleCardButtons();
    void ShowBattleResultUI();
    void HideBattleResultUI();
    void SetupBattleResultUI() {}

    CardDeck* GetPlayerDeck() const { return _player.get(); }
    CardDeck* GetComDeck() const { return _com.get(); }
    CardDeckInfoUI* GetInfoPanel(bool player) const { return (player ? _playerInfo : _comInfo).get(); }
    CABattleQBCutIn* GetCutIn(bool player) const { return (player ? _playerCutIn : _comCutIn).get(); }
    BattleCardSelectionBtnGroup* GetButtons() const { return _buttons.get(); }
    StringLabelList* GetTitleLabel() const { return _title.get(); }
    CardArenaBattleResultUI* GetResultPanel() const { return _result.get(); }
    bool IsCutInRunning() const { return _cutInRunning; }

private:
    CardArenaManager() = default;
    engine::RefPtr<CardDeck> makeDeck(CardArenaUtil::DECK_OWNER owner);
    // Step 1 of a round for one side: its QB cut-in, then the card waits for its result.
    void cutInFor(CardDeck* deck, CABattleQBCutIn* cutIn);
    void choiceFor(CardDeck* deck, int timer);

    int _layer = 0;
    LayoutCacheList* _layoutCache = nullptr;  // the scene's
    int _round = 0;
    engine::RefPtr<CardDeck> _player;
    engine::RefPtr<CardDeck> _com;
    engine::RefPtr<CardDeckInfoUI> _playerInfo;
    engine::RefPtr<CardDeckInfoUI> _comInfo;
    engine::RefPtr<CABattleQBCutIn> _playerCutIn;
    engine::RefPtr<CABattleQBCutIn> _comCutIn;
    engine::RefPtr<BattleCardSelectionBtnGroup> _buttons;
    engine::RefPtr<StringLabelList> _title;
    engine::RefPtr<CardArenaBattleResultUI> _result;
    bool _cutInRunning = false;
    CardArenaUtil::TimerList _timers;
    int _entryTimer = 0;
    int _titleTimer = 0;
    int _discardTimer = 0;
    int _comChoiceTimer = 0;
    int _playerChoiceTimer = 0;
    int _roundResultTimer = 0;
};
