#pragma once
#include <string>
#include <vector>

#include "battle/EnemyParty.h"

class BattleGroupMst;
class BattleTreasure;
class MonsterUnit;

// One wave of a mission's monsters: they come from the battle group of the
// mission and wave, stand where the group's rows place them, carry the
// drops of their rows and of the mission's on-death text, and are named with
// letter suffixes when several share a name. Reinforcements, changed
// monsters and the mimic of a treasure box enter while the wave runs.
class MonsterParty : public EnemyParty {
public:
    static constexpr int kReinforcementTouchKind = 2;
    static constexpr int kReinforcementTouchBase = 700;
    // An added group's on-death entries are numbered past the wave's own.
    static constexpr int kAddedGroupOrderOffset = 10;
    static constexpr const char* kDropParamShortText = "ERROR[MSTDATA]<br>ドロップデータのパラメータ不足";

    bool isEnableXqb() override { return false; }
    // The current wave of the player's last mission.
    void entry() override;
    void entry(int wave);
    // The group's monsters; with a group, the wave's first-strike draw.
    void entry(int wave, const std::string& groupID, const BattleGroupMst* group);
    void initBattleChild() override {}
    // Every monster has ended its entry or is a reinforcement.
    bool isReady() override;
    void addEntry(int groupID) override;
    void entryMonsters(const std::string& groupID, bool init, bool added, bool mimic);
    // One unit of the group's row at index; null when the group has no such row.
    virtual BattleUnit* entryReinforcement(const std::string& groupID, int index, float x, float y, bool act);
    virtual BattleUnit* entryReinforcementWithMonsterID(int monsterID, int position, int line, float x, float y,
                                                        bool act);
    // A resumed battle's reinforcement: its place comes back with its status.
    BattleUnit* entryReinforcementWithMonsterID(int monsterID, int position, int line) {
        return entryReinforcementWithMonsterID(monsterID, position, line, 0, 0, true);
    }
    void entryMimic(BattleTreasure* treasure);
    // Nothing when the monster table has no such id.
    void changeMonster(MonsterUnit* unit, int monsterID, bool keep);
    void changeMonster(BattleUnit* unit, int monsterID);

    // --- drops
    // Hit drops: "percent:type:item[:rest]" entries joined by ",".
    void setDropItem(MonsterUnit* unit, const std::string& text);
    void setOnDeadItem(MonsterUnit* unit, int wave, int groupOrder, bool added);
    void setOnDeadItemMimic(MonsterUnit* unit, BattleTreasure* treasure);
    void setZodDrop(MonsterUnit* unit, int rest, int count);

    // --- names and lookups
    void setMonsterName();
    MonsterUnit* getMonsterUnit(int monsterID) const;
    std::vector<MonsterUnit*> getMonsterUnitList() const;
    std::vector<MonsterUnit*> getMonsterList(const std::string& dispName) const;
    int getMaxGroupOrder() const;
};
