#pragma once
#include <vector>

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
    // A guest unit a battle script adds: (party, position, unit id, level, kind).
    // Least form: each call is recorded; no unit is made yet.
    struct NpcUnitCall {
        int a, b, c, d, e;
    };
    void addNpcUnit(int a, int b, int c, int d, int e) { _npcUnitCalls.push_back({a, b, c, d, e}); }
    const std::vector<NpcUnitCall>& getNpcUnitCalls() const { return _npcUnitCalls; }

private:
    std::vector<NpcUnitCall> _npcUnitCalls;
};
