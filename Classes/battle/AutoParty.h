#pragma once
#include <vector>

#include "battle/BattleParty.h"

class AutoUnit;

// Reinforcements that act on their own beside a side of a mission: on the
// player's side (type 1) or on the enemy's (type 2). They take no touches
// and no turn of their own; the manager asks them, during each side's
// turn, whether those of that side have finished too.
class AutoParty : public BattleParty {
public:
    static constexpr int TYPE_PLAYER_SIDE = 1;
    static constexpr int TYPE_ENEMY_SIDE = 2;
    // Where every enemy-side helper stands: left of the screen start.
    static constexpr float kEnemySideOffsetX = -250;
    static constexpr float kEnemySideY = 450;
    static constexpr float kPlayerSideOffsetX = 228;
    static constexpr int kPlayerSideLine = 1;
    static constexpr int kEnemySideLine = 6;

    int getPartyType() const { return _partyType; }
    void setPartyType(int v) { _partyType = v; }

    // Fill the party from the mission deck rows with that id.
    void entryPlayerRein(int deckId);
    void entryEnemyRein(int deckId);
    // Whether the units taking part in that side's turn have ended their
    // actions and stand at home; dead units never hold the turn.
    bool isEndTurn(int side) const;
    bool isDefaultPosition(int side) const;
    void effectiveFlgSet();
    bool isfieldAIEndTurn() const;
    void initialize() {}
    void touchMonster(BattleUnit*) {}

    // --- BattleParty
    bool isEnableXqb() override { return false; }
    void entry() override {}
    void updateChild() override {}
    void touchPlayer(BattleUnit*, int) override {}
    void initBattleChild() override {}
    void initTurnChild() override {}
    void exitTurnChild() override {}
    bool isMyTurn() override;
    bool isPlayer() override { return false; }
    std::vector<BattleUnit*> getMyUnitList() override { return {}; }
    std::vector<BattleUnit*> getOtherUnitList() override { return {}; }
    bool isReady() override { return true; }

private:
    bool takesPart(int side) const;
    std::vector<AutoUnit*> autoUnits() const;

    int _partyType = TYPE_PLAYER_SIDE;
};
