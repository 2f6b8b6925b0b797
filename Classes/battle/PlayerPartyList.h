#pragma once
#include "battle/BattlePartyList.h"

// The player's side.
// Least form: a side of plain parties; the deck, guests, support units,
// panels and alliance parties come with the player side.
class PlayerPartyList : public BattlePartyList {
public:
    void updateChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return true; }
    void resumeAnime();
    void nextBattleReady() override { BattlePartyList::nextBattleReady(); }
};
