#pragma once
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "battle/ArenaBattleManager.h"

// The arena fight on the headless field: the player's arena deck against a
// rival party built from the opponent's records, on the arena manager itself,
// ten rounds at most and judged at the end.
namespace battleharness {

constexpr char kArenaOpponent[] = "u200";
constexpr char kArenaOpponentName[] = "Rival";
// The fixture QB skill of every arena unit: cost 25, the plain attack.
constexpr int kArenaSkillID = 9700;
constexpr int kArenaSkillCost = 25;
constexpr int kArenaPlayerUnitBase = 9710;
constexpr int kArenaRivalUnitBase = 9720;

struct ArenaUnitSetup {
    int hp = 5000;
    int atk = 40;
    int def = 100;
    int role = 1;  // 0 the leader
    // The rival's hit drops ("percent:type:item[:rest]" joined by ",").
    std::string drops;
};

struct ArenaScript {
    long seed = 1;
    std::vector<ArenaUnitSetup> players;
    std::vector<ArenaUnitSetup> rivals;
    // The battle of the match in progress and its record.
    int battleCnt = 1;
    int ruleID = 0;
    bool playerFirst = true;
    std::string dropInfo;
    // The extra rule's kind under ruleID (0: no rule row).
    int ruleKind = 0;
    int frameLimit = 60000;
    bool transcript = true;
};

// The arena manager with the harness's formation and stand-in figures.
class ArenaHarnessManager : public ArenaBattleManager {
public:
    engine::Rect getUnitRect(int position, int kind) override { return formationRect(position, kind); }
    void createPlayerParty() override;
    void initializeChild() override;
    void setField(engine::Node* field) { _field = field; }
    std::vector<StandInFigure*> figures;

private:
    void dress(BattleParty* party, bool mirrored);
    engine::Node* _field = nullptr;
};

// The records the arena fight reads: unit rows, the skill, both decks, the
// match's battle record, the opponent and the rule.
void installArenaFixtures(const ArenaScript& script);

// An arena fight as the arena scene runs it: initialize, the units' set-up
// and starting gauges, initBattle and the first side's turn.
class ArenaWorld {
public:
    explicit ArenaWorld(const ArenaScript& script);
    ~ArenaWorld();
    ArenaWorld(const ArenaWorld&) = delete;
    ArenaWorld& operator=(const ArenaWorld&) = delete;

    void step();
    ArenaHarnessManager* manager() const { return _manager; }
    int frame() const { return _frame; }

private:
    HostScene* _host = nullptr;
    engine::Scene* _field = nullptr;
    ArenaHarnessManager* _manager = nullptr;
    int _frame = 0;
};

struct ArenaResult {
    bool playerWins = false;
    int halfTurns = 0;
    int compEnd = 0;
    int frames = 0;
    int playerRestHp = 0;
    int rivalRestHp = 0;
    // One line per frame on which a unit's state or HP or the turn changed
    // ("<frame> turn=<n> side=<s> P: <state>/<hp> ... E: ..."), the round
    // label at each turn change ("<frame> round <text>"), then the judgement.
    std::string transcript;
};

// Runs the fight to its end or the frame limit, then judges it.
ArenaResult runArenaFight(const ArenaScript& script);
// Six against six that nobody wipes out in ten rounds.
ArenaScript arenaSixOnSix(long seed);

}  // namespace battleharness
