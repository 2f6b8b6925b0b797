#pragma once
#include "battle/EnemyUnit.h"
#include "battle/MonsterUnit.h"

class ArenaPanelManager;
class NpcUnitInfo;
class UserArenaBattleUnitInfo;

// A unit of the arena opponent: another player's unit, built from its deck
// record and unit record, standing on the enemy side facing the other way
// and feeding the arena's rival panels.
class RivalUnit : public EnemyUnit {
public:
    static constexpr int kFrontLine = 5;
    static constexpr int kBackLine = 6;

    // Base status from the record, its place in the deck, leader for role 0,
    // and its line.
    void initializeStatus(NpcUnitInfo* info);
    // Figure, waiting, touch rectangle.
    void initialize();
    bool isSkillFree() const { return false; }
    // Positions 0 to 2 stand in front (line 5), the others behind (line 6).
    void setDefaultLine();
    void copyNpcParams(UserArenaBattleUnitInfo*) {}
    void arenaDeadInfoDel(BattleUnit*) {}
    // The parent rival party's panels; null without one.
    ArenaPanelManager* getPanelManager() const;

    int getMemberType() const { return _memberType; }
    void setMemberType(int v) { _memberType = v; }
    int getDispOrder() const { return _dispOrder; }
    void setDispOrder(int v) { _dispOrder = v; }

    // --- BattleUnit
    void initAnime() override;
    int getLeaderSkillID() const override;
    void updateStateIcon() override;
    void updateHp() override;
    void updateSkillGage() override;
    void initDeadChild() override {}
    void onDead() override;
    bool isMoveBattlePosition() const override { return true; }
    int getElement() const override;
    std::string getUnitName() const override;
    int getSex() const override;
    int getEffectProcessID() const override;
    int getMoveSpeed() const override;
    engine::Vec2 getMoveOffset() const override;
    int getMaxHp() const override { return _baseHp; }
    int getAtk() const override { return _baseAtk; }
    int getDef() const override { return _baseDef; }
    int getMDef() const override { return _baseMDef; }
    bool isDropHeartCrystal() const override { return true; }
    bool isDropBattleCrystal() const override { return true; }
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    int getMstID() const override { return getUnitID(); }
    engine::Vec2 getHpDispOffset() const override;
    engine::Vec2 getTargetCursorDispOffset() const override;
    engine::Vec2 getBuffIconDispOffset() const override;
    int getEnemyType() const override { return 2; }
    engine::Vec2 getBaseImgPos() const override;
    engine::Vec2 getSkillCutinImgPos() const override;

private:
    int _memberType = 0;
    int _dispOrder = -1;
};

// The training dummy of the encyclopaedia's preview battle: a harmless
// target built like a monster, shown with the scarecrow figure, with 1 HP
// that no hit takes away.
class ScarecrowUnit : public MonsterUnit {
public:
    ScarecrowUnit() { _moveBattlePosition = false; }

    // The monster record of the id, the scarecrow figure, 1 HP, no attack or
    // defence, and insensitive so that it never falls.
    void initialize(bool resetState, int variant);
    void initialize(bool resetState) { initialize(resetState, 0); }
    void initialize() { initialize(true, 0); }

    // --- BattleUnit
    // The monster's entry without its delay and script call: a walk of
    // 1 + 0.1 x speed seconds, or a fade-in over 1 s.
    void initMoveBattlePosition(bool fromRight) override;
    void endMoveBattlePosition() override;
    // As a monster's; a dead scarecrow still carrying its treasure box drops
    // it, unless it escaped, a script placed it or it is a mimic.
    void restartMission() override;
    void updateStateIcon() override {}
    void onDead() override {}
    void initTurnChild() override {}
    void updateHp() override {}
    int getElement() const override { return 0; }
    int getMaxHp() const override { return _baseHp; }
    int getAtk() const override { return _baseAtk; }
    int getDef() const override { return _baseDef; }
    int getMDef() const override { return _baseMDef; }
    float getCutInImgScale() const override { return 1.0f; }
    // The record's "x,y" cursor text as whole numbers; (0, 0) when empty.
    engine::Vec2 getTargetCursorDispOffset() const override;
};
