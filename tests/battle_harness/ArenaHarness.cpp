#include "ArenaHarness.h"

#include "battle/BattleState.h"
#include "battle/EnemyPartyList.h"
#include "battle/PlayerPartyList.h"
#include "battle/RivalParty.h"
#include "master/ArenaMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/ArenaOppositionInfo.h"
#include "player/UserArenaBattleInfo.h"
#include "player/UserArenaBattleUnitInfo.h"
#include "player/UserArenaRuleInfo.h"

namespace battleharness {

namespace {

// The skill row and its level row are joined by kArenaSkillID, and the unit rows name the same
// number in their skill text. The deck records set qbLv to 1, which is why a level 1 row is
// enough. With a cost of 25 the cost text reads "1,25".
void addArenaSkill() {
    auto* skill = new SkillMst();
    skill->setSkillID(kArenaSkillID);
    skill->setSkillName("arena strike");
    skill->setSkillType(1);
    skill->setAtkPartitionText("100,0");
    SkillMstList::shared()->storeRecord(skill);
    auto* level = new SkillLevelMst();
    level->setSkillID(kArenaSkillID);
    level->setLv(1);
    level->setCostInfo("1," + std::to_string(kArenaSkillCost));
    level->setProcessParamText("1:" + std::to_string(kFixtureProcessID) + ":1:1:0@0@0@0@0@0@0:0");
    SkillLevelMstList::shared()->storeRecord(level);
}

// A deck of the run: battle 0 the player's own, else the opponent's.
void addDeck(int battleCnt, int unitBase, const std::vector<ArenaUnitSetup>& setups) {
    // The index drives unit ID, position and user unit ID together: the third rival becomes unit
    // 9722 at position 2 with the ID "r2". The two unit bases lie ten apart, so a player deck must
    // stay within ten units or its rows reach the rivals' IDs.
    for (size_t i = 0; i < setups.size(); ++i) {
        const ArenaUnitSetup& s = setups[i];
        const int unitID = unitBase + static_cast<int>(i);
        addUnitRow(unitID, s.hp, s.atk, s.def, std::to_string(kArenaSkillID));
        auto* record = new UserArenaBattleUnitInfo();
        record->battleCnt = battleCnt;
        record->position = static_cast<int>(i);
        record->role = s.role;
        record->userUnitID = (battleCnt == 0 ? "p" : "r") + std::to_string(i);
        record->unitID = unitID;
        record->lv = 1;
        record->qbLv = 1;
        record->hpStatus = {s.hp, 0};
        record->atkStatus = {s.atk, 0};
        record->defStatus = {s.def, 0};
        // One script value serves both defences, so def also changes the unit's magic side.
        record->mdefStatus = {s.def, 0};
        record->unitText = s.drops;
        UserArenaBattleUnitInfoList::shared()->addObject(record);
    }
}

// The caller compares this text with the last one to decide whether to write a line. A value added
// here that changes on every frame would therefore produce a line per frame. A side without a list
// yields just its label.
std::string snapshot(ArenaBattleManager* manager) {
    std::string out = "turn=" + std::to_string(manager->getTurnCnt()) + " side=" + std::to_string(manager->getNowTurn());
    auto side = [&out](const char* name, BattlePartyList* list) {
        out += std::string(" ") + name + ":";
        if (!list) return;
        for (BattleUnit* u : list->getBattleUnitList())
            out += " " + std::to_string(u->getUnitState()) + "/" + std::to_string(u->getHp());
    };
    side("P", manager->getPlayerPartyList());
    side("E", manager->getEnemyPartyList());
    return out;
}

}  // namespace

// The stores emptied first are shared, so decks, opponents and rules of an earlier fight would
// otherwise mix with this script's.
void installArenaFixtures(const ArenaScript& script) {
    UserArenaBattleInfoList::shared()->clear();
    UserArenaBattleUnitInfoList::shared()->removeAllObjects();
    ArenaOppositionInfoList::shared()->removeAllObjects();
    ArenaExtraRuleMstList::shared()->clear();
    UserArenaRuleInfo::shared()->clear();
    addArenaSkill();
    addDeck(0, kArenaPlayerUnitBase, script.players);
    // The rivals are filed under the battle in progress, so battleCnt must be at least 1: with 0
    // they would land in the player's own deck and the loop below would write no battle record.
    // With 3, battles 1 and 2 get a record but no rival deck.
    addDeck(script.battleCnt, kArenaRivalUnitBase, script.rivals);
    for (int n = 1; n <= script.battleCnt; ++n) {
        UserArenaBattleInfo battle;
        battle.battleCnt = n;
        battle.opponentKind = 1;
        battle.opponentID = kArenaOpponent;
        battle.arenaValue2 = script.ruleID;
        battle.arenaFlag1 = script.playerFirst;
        battle.dropInfo.convert(script.dropInfo);
        battle.dropInfoText = script.dropInfo;
        UserArenaBattleInfoList::shared()->pushback(battle);
    }
    auto* opponent = new ArenaOppositionInfo();
    opponent->userID = kArenaOpponent;
    opponent->handleName = kArenaOpponentName;
    opponent->arenaPoint = 1200;
    ArenaOppositionInfoList::shared()->addObject(opponent);
    if (script.ruleKind != 0) {
        ArenaExtraRuleMst rule;
        rule.setRuleID(script.ruleID);
        rule.setRuleKind(script.ruleKind);
        ArenaExtraRuleMstList::shared()->add(rule);
    }
}

void ArenaHarnessManager::dress(BattleParty* party, bool mirrored) {
    if (!party) return;
    for (BattleUnit* unit : party->getBattleUnitList()) giveStandInFigure(unit, _field, figures, mirrored);
}

void ArenaHarnessManager::createPlayerParty() {
    // The base method has to run first, since the figures are handed to the units it creates.
    ArenaBattleManager::createPlayerParty();
    dress(getPlayerActiveParty(), false);
}

void ArenaHarnessManager::initializeChild() {
    ArenaBattleManager::initializeChild();
    dress(getRivalParty(), true);
}

// The order matters: prepareWorld resets BattleState, so seed and battle order are set after it,
// and the fixtures must be in the lists before initialize builds the parties.
ArenaWorld::ArenaWorld(const ArenaScript& script) {
    prepareWorld(script.seed);
    installArenaFixtures(script);
    BattleState* state = BattleState::shared();
    state->setRandomSeed(static_cast<int>(script.seed));
    state->setBattleOrder(1);
    openHostField(&_host, &_field, [this] { return _frame; });
    _manager = new ArenaHarnessManager();
    _manager->setField(_field);
    _manager->setFieldRect(engine::Rect(0, 0, 640, 824));
    _manager->setEffectFieldRect(engine::Rect(0, 0, 640, 824));
    _manager->initialize(_host);
    _manager->createTurnCntBtn();
    // Nobody steers an arena fight: both sides choose their own commands.
    _manager->autoBattlePlay(true);
    // The arena scene walks the player's units in before the fight; here
    // they stand at their places at once.
    for (BattleUnit* unit : _manager->getPlayerActiveParty()->getBattleUnitList()) unit->endMoveBattlePosition();
    _manager->initializeUnitParam();
    _manager->setSkillGauge(script.battleCnt);
    _manager->initBattle();
    // Which side starts is known once initBattle has run, so the turn is read here and not taken
    // from the script. The cast gives both branches of the conditional one pointer type.
    BattlePartyList* first = _manager->getNowTurn() == BattleManager::SIDE_ENEMY
                                 ? static_cast<BattlePartyList*>(_manager->getEnemyPartyList())
                                 : _manager->getPlayerPartyList();
    if (first) first->initTurn();
}

ArenaWorld::~ArenaWorld() {
    // The manager holds a plain pointer to the field, so it goes before the field is closed.
    _manager->release();
    closeHostField(_host, _field);
}

void ArenaWorld::step() {
    ++_frame;
    _manager->update();
    advanceWorld(_manager->figures);
}

ArenaResult runArenaFight(const ArenaScript& script) {
    ArenaResult result;
    ArenaWorld world(script);
    ArenaHarnessManager* manager = world.manager();
    std::string last;
    // Starting from the current turn keeps a round line from being written for the opening turn.
    int lastTurn = manager->getTurnCnt();
    while (world.frame() < script.frameLimit && !manager->isBattleEnd()) {
        world.step();
        if (!script.transcript) continue;
        const std::string now = snapshot(manager);
        // The last text starts empty, so the first frame gives a line; later ones need a change.
        if (now != last) result.transcript += std::to_string(world.frame()) + " " + now + "\n";
        last = now;
        if (manager->getTurnCnt() != lastTurn) {
            lastTurn = manager->getTurnCnt();
            result.transcript +=
                std::to_string(world.frame()) + " round " + manager->getRoundLabel().text + "\n";
        }
    }
    // The loop may also stop at the frame limit, and the fight is judged in that case too. All
    // values are copied before exitBattle, so the closing transcript line depends on the result
    // alone.
    result.frames = world.frame();
    result.halfTurns = manager->getTurnCnt();
    result.compEnd = manager->getBattleCompEnd();
    result.playerRestHp = ArenaBattleManager::getRestHp(manager->getPlayerActiveParty());
    result.rivalRestHp = ArenaBattleManager::getRestHp(manager->getRivalParty());
    result.playerWins = manager->judgeBattle();
    manager->exitBattle();
    if (script.transcript)
        result.transcript += "judged " + std::to_string(result.playerRestHp) + " " +
                             std::to_string(result.rivalRestHp) + " win=" + (result.playerWins ? "1" : "0") + "\n";
    return result;
}

ArenaScript arenaSixOnSix(long seed) {
    ArenaScript script;
    script.seed = seed;
    for (int i = 0; i < 6; ++i) {
        // Formula damage atk * atk / def: about 14..16 a hit, far from 5,000.
        script.players.push_back(ArenaUnitSetup{5000, 40, 100, i == 0 ? 0 : 1, ""});
        // By the same formula 38 * 38 / 100 gives about 14 a hit against the players' 40 * 40 /
        // 100 = 16, a small edge for the player's side.
        script.rivals.push_back(ArenaUnitSetup{5000, 38, 100, i == 0 ? 0 : 1, ""});
    }
    return script;
}

}  // namespace battleharness
