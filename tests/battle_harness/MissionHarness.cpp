// The harness mission: three waves of monsters from battle-group fixtures
// through the mission manager's own monster parties, a first strike in the
// second wave, a reinforcement in the third and the suspend record written
// and read back at each switch of waves.
#include <string>
#include <utility>

#include "BattleHarness.h"
#include "base/AutoreleasePool.h"
#include "battle/AutoParty.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "master/AIMst.h"
#include "lib/anime/EdgeAnime.h"
#include "master/BattleGroupMst.h"
#include "master/MissionDeckMst.h"
#include "master/MonsterMst.h"
#include "player/UserState.h"

namespace battleharness {

namespace {

constexpr int kMissionID = 5;
constexpr int kReinforcementFrame = 30;
constexpr float kReinforcementX = 200;
constexpr float kReinforcementY = 560;

}  // namespace

// One AI entry of the fixture monsters.
struct AIRow {
    const char* aiID;
    int priority;
    const char* action;
    const char* terms;
    int actTarget;
    const char* search;
    const char* flags;
    float percent;
};

// The slimes strike the weakest player on their second turn and then, by
// the flag that strike sets, anyone; a wounded slime may guard. The bat
// strikes the healthiest player while the whole player side stands. The
// golem heals itself in the background once it is below 70 %.
const AIRow kAIRows[] = {
    {"slime", 1, "attack", "1:x:act:2", 4, "hp_min", "1:1", 100},
    {"slime", 2, "guard", "1:x:hp_pr_under:40", 1, "non", "", 50},
    {"slime", 3, "attack", "1:x:flg_on:1", 4, "random", "", 100},
    {"bat", 1, "attack", "4:aliveall:hp_pr_over:50", 4, "hp_max", "", 100},
    {"golem", 1, "attack", "1:x:non:0", 4, "hp_min", "", 100},
    {"golem", 2, "hp_operation", "1:x:hp_pr_under:70,1:x:operation:UP@FIX@1200", 1, "hp_min", "", 100},
};

void addAIRows() {
    AIMstList::shared()->removeAllObjects();
    for (const AIRow& row : kAIRows) {
        auto* e = new AIMst();
        e->setAiID(row.aiID);
        e->setPriority(row.priority);
        e->setActionID(row.action);
        e->setActTermParams(row.terms);
        e->setActTarget(row.actTarget);
        e->setSearchTerm(row.search);
        e->setFlagControl(row.flags);
        e->setPercent(row.percent);
        AIMstList::shared()->addObject(e);
    }
}

void addMonsterRecord(int id, const std::string& name, int hp, int atk, const std::string& ai) {
    auto* mst = new MonsterMst();
    mst->setAiID(ai);
    mst->setMonsterID(id);
    mst->setMonsterDispName(name);
    mst->setHp(hp);
    mst->setAtk(atk);
    mst->setDef(40);
    mst->setMDef(40);
    mst->setMinActCnt(1);
    mst->setMaxActCnt(1);
    mst->setMoveSpeed(3);
    mst->setAttackMoveType(1);
    mst->setAtkPartition("100,0");
    mst->setEffectProcessID(kFixtureProcessID);
    MonsterMstList::shared()->addObject(id, mst);
}

void addMonsterGroupRow(const std::string& group, int monsterID, const std::string& position, int order) {
    auto* row = new BattleMonsterGroupMst();
    row->setBattleMonsterGroupID(group);
    row->setMonsterID(monsterID);
    row->setPosition(position);
    row->setGroupOrder(order);
    row->setLine(order);
    BattleMonsterGroupMstList::shared()->addObject(row);
}

void addBattleWave(int missionID, int wave, const std::string& group, float firstAttackRate) {
    auto* g = new BattleGroupMst();
    g->setMissionID(missionID);
    g->setBattleOrder(wave);
    g->setBattleGroupID("w" + std::to_string(wave));
    g->setBattleMonsterGroupID(group);
    g->setFirstAttackRate(firstAttackRate);
    BattleGroupMstList::shared()->addObject(g);
}

void installMissionFixtures() {
    BattleGroupMstList::shared()->removeAllObjects();
    BattleMonsterGroupMstList::shared()->removeAllObjects();
    addAIRows();
    addMonsterRecord(kMissionSlime, "Slime", 700, 60, "slime");
    addMonsterRecord(kMissionBat, "Bat", 600, 70, "bat");
    addMonsterRecord(kMissionGolem, "Golem", 1500, 80, "golem");
    addMonsterGroupRow("9001", kMissionSlime, "120,300", 1);
    addMonsterGroupRow("9001", kMissionSlime, "120,390", 2);
    addMonsterGroupRow("9002", kMissionBat, "120,300", 1);
    addMonsterGroupRow("9002", kMissionSlime, "190,390", 2);
    addMonsterGroupRow("9004", kMissionGolem, "120,390", 1);
    addMonsterGroupRow(kReinforcementGroup, kMissionSlime, "0,0", 1);
    addBattleWave(kMissionID, 1, "9001", 0);
    addBattleWave(kMissionID, 2, "9002", 100);
    addBattleWave(kMissionID, 3, "9004", 0);
    UserState::shared()->setLastMissionID(kMissionID);
}

void HarnessManager::dressMonsters() {
    EnemyPartyList* enemies = getEnemyPartyList();
    if (!enemies) return;
    for (BattleUnit* unit : enemies->getBattleUnitList()) {
        auto* monster = dynamic_cast<MonsterUnit*>(unit);
        if (!monster || dynamic_cast<StandInFigure*>(monster->getAnime())) continue;
        monster->removeAnime();
        StandInFigure* figure = StandInFigure::create();
        if (_field) _field->addChild(figure);
        figures.push_back(figure);
        monster->setAnime(figure);
        figure->setIsFlipX(true);
        monster->initMoveBattlePosition(false);
    }
}

void giveStandInFigure(BattleUnit* unit, engine::Node* field, std::vector<StandInFigure*>& figures, bool mirrored) {
    if (auto* frames = dynamic_cast<EdgeAnime*>(unit->getAnime())) EdgeAnimeList::shared()->removeAnime(frames);
    StandInFigure* figure = StandInFigure::create();
    if (field) field->addChild(figure);
    figures.push_back(figure);
    unit->setAnime(figure);
    figure->setIsFlipX(mirrored);
    unit->setPosition(unit->getDefaultX(), unit->getDefaultY());
    unit->updateTargetTouchRect();
}

void HarnessManager::dressHelpers() {
    AutoPartyList* helpers = getAutoPartyList();
    if (!helpers) return;
    for (int i = 0; i < helpers->getCount(); ++i) {
        auto* party = dynamic_cast<AutoParty*>(helpers->getBattleParty(i));
        for (BattleUnit* unit : party ? party->getBattleUnitList() : std::vector<BattleUnit*>()) {
            if (dynamic_cast<StandInFigure*>(unit->getAnime())) continue;
            giveStandInFigure(unit, _field, figures, party->getPartyType() == AutoParty::TYPE_ENEMY_SIDE);
        }
    }
}

namespace {

// Two weak helpers on each side, from mission deck rows.
void installHelperFixtures() {
    constexpr int kHelperUnit = 9810;
    addUnitRow(kHelperUnit, 900, 40, 60, "");
    for (int deck : {kHelperDeckPlayer, kHelperDeckEnemy}) {
        if (!MissionDeckMstList::shared()->getObjectWithID(deck).empty()) continue;  // a mission before
        for (int position = 0; position < 2; ++position) {
            auto* row = new MissionDeckMst();
            row->setDeckID(deck);
            row->setPositionNo(position);
            row->setUnitID(kHelperUnit);
            row->setUnitLv(1);
            row->setRole(1);
            row->setBaseHpText("900");
            row->setBaseAtkText("40");
            row->setBaseDefText("60");
            row->setBaseMDefText("60");
            MissionDeckMstList::shared()->addObject(row);
        }
    }
}

}  // namespace

FightScript missionFightWithHelpers(long seed) {
    FightScript script = missionFight(seed);
    script.autoParties = {{AutoParty::TYPE_PLAYER_SIDE, kHelperDeckPlayer}, {AutoParty::TYPE_ENEMY_SIDE, kHelperDeckEnemy}};
    return script;
}

FightScript missionFight(long seed) {
    FightScript script;
    script.seed = seed;
    script.waves = 3;
    for (int i = 0; i < 3; ++i) script.players.push_back(UnitSetup{1600, 140, "", 100, 0});
    return script;
}

namespace {

std::string endRequestTexts() {
    BattleLog* log = BattleLog::shared();
    BattleRewardList* rewards = BattleRewardList::shared();
    const std::pair<const char*, std::string> texts[] = {
        {"use_item", BattleUseItemLogList::shared()->getCsv()},
        {"sum_damage", log->sendSumDamage()},
        {"max_turn_damage", log->sendMaxTurnDamage()},
        {"turn_max_unit_damage", log->getTurnMaxUnitDamageCsv()},
        {"inc_damage", log->getIncDamageDataCsv()},
        {"spark", log->getSparkDataCsv()},
        {"use_skill", log->getUseSkillCntDataCsv()},
        {"guard", log->getGuardCntDataCsv()},
        {"ko_monster", log->getKoMonsterDataCsv()},
        {"bad_state", log->getBadStateCntDataCsv()},
        {"dead", log->getDeadDataCsv()},
        {"open_treasure", log->getOpenTreasureBoxDataCsv()},
        {"clear_turn", log->getClearTurnInfo()},
        {"counts", std::to_string(log->getSumHeal()) + "," + std::to_string(log->getSparkCnt()) + "," +
                       std::to_string(log->getMaxTurnSparkCnt()) + "," + std::to_string(log->getCriticalCnt()) + "," +
                       std::to_string(log->getOverKillAttackCnt()) + "," + std::to_string(log->getMultiKillCnt())},
        {"zod", rewards->getSendZod()},
        {"items", rewards->getItemCsv()},
        {"score", BattleScoreInfoList::shared()->getNote()},
    };
    std::string out;
    for (const auto& [name, text] : texts) out += std::string(name) + "=" + text + "\n";
    return out;
}

}  // namespace

FightResult runMission(const FightScript& script) {
    FightResult result;
    installMissionFixtures();
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    BattleScoreInfoList* score = BattleScoreInfoList::shared();
    BattleScoreSetting::shared()->dummySet();
    score->setIsEnable(true);
    score->addObject(1);
    if (!script.autoParties.empty()) installHelperFixtures();
    for (const auto& [kind, deck] : script.autoParties) manager->createAutoParty(kind, deck);
    manager->dressHelpers();
    FrameLoop loop(manager);
    DamageList* hits = DamageList::shared();
    if (script.transcript) hits->setLandingRecorder(&loop.landings);
    for (int wave = 1; wave <= script.waves; ++wave) {
        world.host()->lastBattle = wave == script.waves;
        if (wave > 1) {
            BattleState::shared()->setBattleOrder(wave);
            score->addObject(wave);
            manager->nextBattleReady();
            manager->createMonsterParty();
            manager->dressMonsters();
            manager->initBattle();
            manager->createSuspendData(true);
            const int writes = world.host()->writes;
            manager->saveCreateSuspendData();
            const bool written = world.host()->writes > writes;
            const bool resumed = written && world.resumeFromStore();
            EnemyPartyList* enemies = manager->getEnemyPartyList();
            EnemyParty* party = enemies ? enemies->getActiveParty() : nullptr;
            if (script.transcript)
                result.transcript += std::to_string(world.frame()) + " wave " + std::to_string(wave) +
                                     " first=" + std::to_string(party && party->isFirstAttack() ? 1 : 0) +
                                     " side=" + std::to_string(manager->getNowTurn()) +
                                     " suspend=" + std::to_string(written ? 1 : 0) +
                                     " resumed=" + std::to_string(resumed ? 1 : 0) + "\n";
        }
        const int waveStart = world.frame();
        playFrames(world, script, loop, result, [&] {
            if (wave != 3 || world.frame() - waveStart != kReinforcementFrame) return;
            MonsterParty* party = manager->getMonsterParty();
            BattleUnit* rein =
                party ? party->entryReinforcement(kReinforcementGroup, 0, kReinforcementX, kReinforcementY, false)
                      : nullptr;
            manager->dressMonsters();
            if (script.transcript && rein)
                result.transcript += std::to_string(world.frame() + 1) + " reinforcement " + rein->getUnitName() + "\n";
        });
        manager->exitBattle();
        result.waves = wave;
        if (script.transcript)
            result.transcript += std::to_string(world.frame()) + " wave " + std::to_string(wave) +
                                 " result=" + std::to_string(manager->getBattleResult()) + "\n";
        if (manager->getBattleResult() != BattleManager::RESULT_WIN) break;
        const int turns = score->getTurnCnt(wave);
        BattleLog::shared()->setClearTurnInfo(turns, wave == script.waves);
        score->setTurnWin(wave, turns);
        score->setWinBonus(wave, true);
    }
    hits->setLandingRecorder(nullptr);
    finishResult(world, script, result);
    result.endTexts = endRequestTexts();
    return result;
}

}  // namespace battleharness
