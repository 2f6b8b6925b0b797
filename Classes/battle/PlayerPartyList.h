#pragma once
#include <string>

#include "battle/BattlePartyList.h"

class PlayerParty;
class ScrlObjectList;
class PlayerUnit;

// The player's side: one or more player parties (the chosen deck, the
// further decks of a multi-party mission, guest parties). The acting party
// changes when the active one has used its turn; at every turn start and end
// and at battle end the first party is active again.
// The parties' panel strips stand side by side in the battle's panel scroll
// list: the active party's are shown and scrolled into view, the others
// hidden.
class PlayerPartyList : public BattlePartyList {
public:
    void exitBattle(bool keepHits) override;
    void initTurn() override;
    void exitTurn() override;
    void updateChild() override;
    bool isMyTurn() override;
    bool isPlayer() override { return true; }
    void nextBattleReady() override { BattlePartyList::nextBattleReady(); }

    // Null past the end, or when that party is not a player party.
    PlayerParty* getPlayerParty(int index) const;
    PlayerParty* getPlayerPartyAtPartyNum(int partyNum) const;
    BattleParty* getActivePlayerParty() const;
    void setActivePlayerPartyIndex(int index) { setActiveBattleParty(index); }
    void changeActiveParty(int index);
    void changeActiveParty();
    void upDataTouchFlg();
    void touchIndexSort();
    void updateUnitFrame();
    void changeWinAnime();
    void exitMission() {}
    void continueRevive();
    void resumeAnime();
    void pauseAnime(int from);
    void createNothingPanel();
    void setXqbFrameVisible(bool visible);

    // An NPC unit a battle script (or a suspend restore) adds: party index
    // (-1 the active party), position, mission deck id, index among that
    // id's records, and whether it gets a panel. Null when a party or deck
    // index is out of range.
    static PlayerUnit* addNpcUnit(int partyIndex, int position, int deckID, int deckIndex, bool withPanel);

private:
    // The battle manager's panel scroll list; null without one.
    static ScrlObjectList* panelStrips();
};

// The list of alliance parties.
class AlliancePartyList : public PlayerPartyList {
protected:
    ~AlliancePartyList() override = default;
};
