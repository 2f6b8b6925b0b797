#pragma once
#include <string>
#include <vector>

#include "base/Ref.h"
#include "battle/EnemyParty.h"
#include "battle/view/ArenaPanelManager.h"

class EdgeAnime;
class GameScene;
class MonsterUnit;
class NpcUnitInfo;
class RivalUnit;

// The arena opponent: another player's arena deck, or a storm deck of the
// arena tables, with the drops of its records and the arena's panels.
class RivalParty : public EnemyParty {
public:
    static constexpr int kStormBattleKind = 2;
    static constexpr float kSureDropPercent = 100;

    ~RivalParty() override;

    // The deck of the battle in progress (battle 1 without any record).
    void entry() override;
    void entry(const std::vector<NpcUnitInfo*>& infos);
    // A storm deck by its number; a text that is no number reads as 0.
    void entryStorm(const std::string& deckText);
    // Each rival on its deck place, on the arena's formation, then its line.
    void initialize() override;
    void createPanelManager(GameScene* scene);
    // Hit drops of the record's text; entries too short are skipped quietly.
    void setDropItem(RivalUnit* unit, const std::string& text);
    // The battle record's drop on death, when it names this position.
    void setOnDeadItem(RivalUnit* unit, int position);
    // The first rival with that user unit id; null when none.
    RivalUnit* getUnit(const std::string& userUnitID) const;

    virtual ArenaPanelManager* getArenaPanelManager() const { return _panelManager.get(); }
    virtual void setArenaPanelManager(ArenaPanelManager* manager);

    // --- BattleParty
    engine::Rect getUnitRect(int position) override { return BattleParty::getUnitRect(position, 2); }
    using BattleParty::getUnitRect;
    bool isReady() override { return true; }
    void initTurnChild() override;
    void addEntry(int) override {}

private:
    engine::RefPtr<ArenaPanelManager> _panelManager;
};

// The encyclopaedia preview's one training dummy.
class ScarecrowParty : public EnemyParty {
public:
    static constexpr float kX = 170;
    static constexpr float kY = 472;
    static constexpr int kFigureLayer = 6;

    // One scarecrow (monster id 0) on place 0, line 1.
    void entry() override;
    static EdgeAnime* getScarecrowAnime(int layer);
    // Dresses a monster as the dummy: its figure, 1 HP and nothing else. The
    // flag and number are not read.
    static void initializeScarecrow(MonsterUnit* unit, bool, int);
    // Every monster kind of the party, retained by the party.
    std::vector<MonsterUnit*> getMonsterUnitList() const;
    // The first with that monster id; null when none.
    MonsterUnit* getMonsterUnit(int monsterID) const;

    // --- BattleParty
    void initBattleChild() override {}
    bool isReady() override { return true; }
    void addEntry(int) override {}
};
