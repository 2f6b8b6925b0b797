#pragma once
#include "battle/BattleUnit.h"

// The base of every unit fighting on the enemy side: it answers the party
// questions for that side, takes its commands from the AI once its entry
// has ended, and shows nothing of the player's displays.
class EnemyUnit : public BattleUnit {
public:
    void updateStateIcon() override {}
    bool isMoveBattlePosition() const override { return true; }
    BattleParty* getMyParty() override { return getParentParty(); }
    BattlePartyList* getMyPartyList() override;
    BattleParty* getOtherParty() override;
    BattlePartyList* getOtherPartyList() override;
    int getType() const override { return TYPE_ENEMY; }
    engine::Vec2 getTargetedMovePosition() override { return engine::Vec2(_x + getAnimeWidth() / 2, _y); }
    bool isMyTurn() override;
    void updateSkillGage() override {}
    void decSkillGageEffect() override {}
    void initTurnChild() override {}
    void updateChild() override {}
    void exitTurnChild() override {}
    void checkCmdInput() override;
    // 1 a monster (and scarecrow), 2 a rival.
    int getEnemyType() const override = 0;

    // Enemies are not copied.
    virtual BattleUnit* copyUnit() { return nullptr; }
};
