#pragma once
#include <string>

#include "base/RefVector.h"
#include "battle/EnemyUnit.h"

class BattleMonsterGroupPartsMst;
class MonsterMst;
class MonsterPanelManager;

// The enemy of a mission: built from its monster record, borrowing figure
// and values from the unit record the monster names when its own are empty.
// It may be one part of a multi-part boss, walks or fades in when its wave
// starts (or plays its appear animation), rolls its number of actions each
// turn, shakes under a break cut-in and writes its status into the
// suspended battle. A resumed dead part of a multi-part boss shows its dead
// figure.
class MonsterUnit : public EnemyUnit {
public:
    // Frames an appear animation may run before the monster is let go anyway.
    static constexpr int kAppearAnimeLimit = 1000;
    static constexpr int kAppearAnimeID = 8;

    MonsterUnit();
    ~MonsterUnit() override;

    void initialize(bool resetState, int variant);
    void initialize(bool resetState) { initialize(resetState, 0); }
    void initialize() { initialize(true, 0); }
    // The figure leaves its list and the unit.
    void removeAnime();
    void setPartsEnemy();
    // Every frame while the wave gets ready: the appear animation's wait.
    void readyUpdate();
    void refreshMonsterPanel();
    MonsterPanelManager* getPanelManager() const;
    bool isSkillFree() const { return true; }
    void setPassiveList(const std::string& ids);

    // --- BattleUnit
    float getSortY() override;
    void restartMission() override;
    void setPassiveList() override;
    void updateStateIcon() override;
    void onDead() override;
    void initMoveBattlePosition(bool fromRight) override;
    void initMoveSpBattlePosition(bool flag) override;
    void endMoveBattlePosition() override;
    bool isMoveBattlePosition() const override { return _moveBattlePosition; }
    int getElement() const override;
    void updateHp() override;
    engine::Vec2 getMoveOffset() const override;
    engine::Vec2 getHpDispOffset() const override;
    engine::Vec2 getTargetCursorDispOffset() const override;
    engine::Vec2 getBuffIconDispOffset() const override;
    std::string getUnitName() const override { return _monsterName; }
    int getSex() const override;
    int getPhysicalAtkRate() const override;
    int getMagicAtkRate() const override;
    int getMstID() const override;
    bool isDropHeartCrystal() const override { return true; }
    bool isDropBattleCrystal() const override { return true; }
    engine::Vec2 getBaseImgPos() const override;
    engine::Vec2 getSkillCutinImgPos() const override;
    int getActionMoveType() const override;
    int getBackMoveType() const override;
    int getMoveSpeed() const override;
    // The monster's own effect process when the table has it, else the unit
    // record's; 0 (the plain attack) when neither is there.
    int getEffectProcessID() const override;
    void initTurnChild() override;
    int getEnemyType() const override { return 1; }
    int getGroupOrder() const override { return _groupOrder; }
    std::string getSuspendStatusStr() const override;
    void parseSuspendStatusStr(const std::string& text) override;

    // The unit record the figure and values are borrowed from.
    int getBorrowedUnitID() const;
    // The AI of the monster, else of its unit record.
    std::string getAiId() const override;

    // --- break shake
    void breakVibeSet(int length, int speed, int period);
    void breakVibePlay();
    bool isBreakVibeFlag() const { return _breakVibeFlag; }

    // --- plain fields
    int getMonsterID() const { return _monsterID; }
    void setMonsterID(int v) { _monsterID = v; }
    int getMonsterDisID() const { return _monsterDisID; }
    void setMonsterDisID(int v) { _monsterDisID = v; }
    const MonsterMst* getMonsterMst() const { return _monsterMst; }
    const std::string& getMonsterName() const { return _monsterName; }
    void setMonsterName(const std::string& v) { _monsterName = v; }
    void setGroupOrder(int v) { _groupOrder = v; }
    bool getNameFlg() const { return _nameFlg; }
    void setNameFlg(bool v) { _nameFlg = v; }
    int getMonsterIndex() const { return _monsterIndex; }
    void setMonsterIndex(int v) { _monsterIndex = v; }
    // Its own flag beside the base's reinforcement flag.
    bool getReinforcementFlg() const { return _monsterReinforcementFlg; }
    void setReinforcementFlg(bool v) { _monsterReinforcementFlg = v; }
    bool isAppearAnimeWait() const { return _appearAnimeWait; }
    int getAppearAnimeCount() const { return _appearAnimeCount; }
    int getAnimeVariant() const { return _animeVariant; }

protected:
    // For kinds dressed like a monster with a figure of their own.
    void setMonsterMst(const MonsterMst* mst) { _monsterMst = mst; }
    // The start of an entry: its start point off the left (or right) edge
    // and its line; false when it ended at once (a mimic, or no figure).
    bool beginEntry(bool fromRight, float* startX);

private:
    int _monsterID = 0;
    int _monsterDisID = 0;
    const MonsterMst* _monsterMst = nullptr;
    const BattleMonsterGroupPartsMst* _partsMst = nullptr;
    std::string _monsterName;
    int _groupOrder = 0;
    bool _nameFlg = false;
    int _monsterIndex = -1;
    bool _monsterReinforcementFlg = false;
    bool _appearAnimeWait = false;
    int _appearAnimeCount = 0;
    bool _breakVibeFlag = false;
    int _breakVibeLength = 0;
    int _breakVibeSpeed = 0;
    int _breakVibeCount = 0;
    int _breakVibeBaseX = 0;
    int _breakVibeBaseY = 0;
    int _breakVibePeriod = 0;
    int _animeVariant = 0;
    bool _spriteStudio = false;
};

// The parts of the multi-part boss now on the field.
class BossMonsterInfo : public engine::Ref {
public:
    static BossMonsterInfo* shared();

    const std::string& getBossID() const { return _bossID; }
    void setBossID(const std::string& v) { _bossID = v; }
    void clear() { _children.clear(); }
    void addChildMonster(MonsterUnit* unit) {
        if (unit) _children.pushBack(unit);
    }
    int getChildMonsterCount() const { return static_cast<int>(_children.size()); }
    // Null past the end.
    MonsterUnit* getChildMonster(int i) const;
    // The first child that is the main body; null when none is.
    MonsterUnit* getMainMonster() const;

private:
    std::string _bossID;
    engine::RefVector<MonsterUnit> _children;
};
