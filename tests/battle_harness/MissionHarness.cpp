// The harness mission: three waves of monsters from battle-group fixtures
// through the mission manager's own monster parties, a first strike in the
// second wave, a reinforcement in the third and the suspend record written
// and read back at each switch of waves.
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <functional>
#include <vector>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "BattleHarness.h"
#include "base/AutoreleasePool.h"
#include "base/Settings.h"
#include "battle/AutoParty.h"
#include "battle/BattleItemList.h"
#include "battle/BattleLog.h"
#include "battle/BattleRewardList.h"
#include "battle/BattleScoreInfoList.h"
#include "battle/BattleState.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MonsterParty.h"
#include "battle/MonsterUnit.h"
#include "common/TextLists.h"
#include "master/AIMst.h"
#include "lib/anime/EdgeAnime.h"
#include "master/BattleGroupMst.h"
#include "master/MissionDeckMst.h"
#include "master/DefineMst.h"
#include "master/MonsterMst.h"
#include "mission/MissionScript.h"
#include "lib/cri/SoundRequestList.h"
#include "player/UserConfigInfo.h"
#include "player/UserMissionInfo.h"
#include "player/BattleEquipItemInfo.h"
#include "player/MissionLogInfo.h"
#include "player/SuspendManager.h"
#include "player/UserState.h"

namespace battleharness {

namespace {

constexpr int kMissionID = 5;
// Counted from the first frame of the third wave, not from the start of the mission.
constexpr int kReinforcementFrame = 30;
// The spot is passed to entryReinforcement by runMission; the reinforcement group's own row just
// says "0,0".
constexpr float kReinforcementX = 200;
constexpr float kReinforcementY = 560;

}  // namespace

// One AI entry of the fixture monsters.
struct AIRow {
    // Joins the row to the monsters: addMonsterRecord stores the same text through setAiID.
    // Several rows may share it, as the three slime rows do, and then differ by priority.
    const char* aiID;
    int priority;
    const char* action;
    const char* terms;
    int actTarget;
    const char* search;
    // Works as a pair with the terms of another row. The first slime row carries "1:1" here and
    // the third asks for "flg_on:1", so changing the flag in one of them cuts the link between the
    // two strikes.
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

// The list is emptied first because it is shared by the whole process: a second mission in the
// same run would otherwise stack another six rows on the first six. Entries put there by other
// fixtures go as well.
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

// The fixture monsters differ just in name, hit points, attack and AI; defence, action count,
// speed and movement are fixed here. Changing one of those shifts the fights of the slime, the bat
// and the golem together.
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
    // All of them share the one effect process of the harness fixtures, so that record has to be
    // installed for their hits to be played.
    mst->setEffectProcessID(kFixtureProcessID);
    MonsterMstList::shared()->addObject(id, mst);
}

// Rows with the same group text form one party. The group is tied to a wave by addBattleWave,
// which must be given the same text.
void addMonsterGroupRow(const std::string& group, int monsterID, const std::string& position, int order) {
    auto* row = new BattleMonsterGroupMst();
    row->setBattleMonsterGroupID(group);
    row->setMonsterID(monsterID);
    row->setPosition(position);
    row->setGroupOrder(order);
    // The one argument serves as group order and as line, so the two can't be set apart through
    // this helper.
    row->setLine(order);
    BattleMonsterGroupMstList::shared()->addObject(row);
}

void addBattleWave(int missionID, int wave, const std::string& group, float firstAttackRate) {
    auto* g = new BattleGroupMst();
    g->setMissionID(missionID);
    g->setBattleOrder(wave);
    // The wave's own id is derived from its number, "w2" for wave 2, while the monsters are found
    // through the separate group id set on the next line.
    g->setBattleGroupID("w" + std::to_string(wave));
    g->setBattleMonsterGroupID(group);
    g->setFirstAttackRate(firstAttackRate);
    BattleGroupMstList::shared()->addObject(g);
}

// Fills the masters for the plain mission. It has to run before the HarnessWorld is built, because
// the world's first battle comes from these lists. The two group lists are emptied first, so waves
// left by an earlier mission don't mix with these three.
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
    // No wave refers to this group. It enters the fight when runMission asks the monster party for
    // it by name during the third wave.
    addMonsterGroupRow(kReinforcementGroup, kMissionSlime, "0,0", 1);
    addBattleWave(kMissionID, 1, "9001", 0);
    // The rate of 100 against 0 in the other two waves is what sets up the first strike, which
    // runMission then reports as "first=1" or "first=0".
    addBattleWave(kMissionID, 2, "9002", 100);
    addBattleWave(kMissionID, 3, "9004", 0);
    // Must be the id the waves above were filed under, since the battle takes its groups by
    // mission.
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
        // Without a field the figure is still created, recorded and given to the monster; it just
        // isn't part of the scene.
        if (_field) _field->addChild(figure);
        figures.push_back(figure);
        monster->setAnime(figure);
        figure->setIsFlipX(true);
        monster->initMoveBattlePosition(false);
    }
}

// The general form of the swap, for units that aren't MonsterUnits. The caller chooses the
// mirroring and checks beforehand that the unit isn't dressed yet, because this function would add
// a second figure.
void giveStandInFigure(BattleUnit* unit, engine::Node* field, std::vector<StandInFigure*>& figures, bool mirrored) {
    // The old animation is taken off the shared list while the unit still points to it; after
    // setAnime this function would have no way to reach it.
    if (auto* frames = dynamic_cast<EdgeAnime*>(unit->getAnime())) EdgeAnimeList::shared()->removeAnime(frames);
    StandInFigure* figure = StandInFigure::create();
    if (field) field->addChild(figure);
    figures.push_back(figure);
    unit->setAnime(figure);
    figure->setIsFlipX(mirrored);
    // The touch area is refreshed last, once the new figure and the default position are both in
    // place.
    unit->setPosition(unit->getDefaultX(), unit->getDefaultY());
    unit->updateTargetTouchRect();
}

// Needs the auto parties to exist, so runMission calls it after createAutoParty. With no party
// list it does nothing, and units dressed earlier are passed over.
void HarnessManager::dressHelpers() {
    AutoPartyList* helpers = getAutoPartyList();
    if (!helpers) return;
    for (int i = 0; i < helpers->getCount(); ++i) {
        // A party of another kind makes the cast null, and the loop below then walks an empty list
        // instead of ending the whole pass.
        auto* party = dynamic_cast<AutoParty*>(helpers->getBattleParty(i));
        for (BattleUnit* unit : party ? party->getBattleUnitList() : std::vector<BattleUnit*>()) {
            if (dynamic_cast<StandInFigure*>(unit->getAnime())) continue;
            // Helpers on the enemy side face the way the monsters do, which dressMonsters gets by
            // flipping every figure it makes.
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
        // The deck list outlives a mission. Without this test a second mission with helpers would
        // give each deck four rows, two for each position, instead of two.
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

// Takes the plain mission whole and adds one party to each side, so with the same seed the two
// scripts differ by the helpers alone.
FightScript missionFightWithHelpers(long seed) {
    FightScript script = missionFight(seed);
    script.autoParties = {{AutoParty::TYPE_PLAYER_SIDE, kHelperDeckPlayer}, {AutoParty::TYPE_ENEMY_SIDE, kHelperDeckEnemy}};
    return script;
}

FightScript missionFight(long seed) {
    FightScript script;
    script.seed = seed;
    script.waves = 3;
    // Three identical players: differences between them in a transcript come from position,
    // targeting and chance, not from their setup.
    for (int i = 0; i < 3; ++i) script.players.push_back(UnitSetup{1600, 140, "", 100, 0});
    return script;
}

namespace {

// Gathers the closing texts of a mission from the shared logs. It reads what all the waves have
// accumulated, so runMission calls it after the last wave's turns and win bonus are entered.
std::string endRequestTexts() {
    BattleLog* log = BattleLog::shared();
    BattleRewardList* rewards = BattleRewardList::shared();
    // The order of the array is the order of the output, which keeps two runs comparable line by
    // line. Moving an entry changes the result text even when no value has changed.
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
    // An entry without content still gets its line, such as "dead=", so the number of entries
    // doesn't depend on how the fight went.
    for (const auto& [name, text] : texts) out += std::string(name) + "=" + text + "\n";
    return out;
}

}  // namespace

namespace {

constexpr int kTreasureTapSound = 104;
// One budget for the whole phase, not one for each step. If tapping takes 300 frames and the fixed
// wait 12, collecting starts at 312 and has 588 left.
constexpr int kPhaseFrameLimit = 900;

// The name serves twice, as a field of the record and as the key it is filed under, so a lookup by
// key and the record itself agree.
void define(const std::string& name, const std::string& value) {
    auto* d = new DefineMst();
    d->setName(name);
    d->setValue(value);
    DefineMstList::shared()->addObject(name, d);
}

// The boxes and on-death items of the treasure mission, and the combo
// gauge's constants its players fill it by (unless the grand mission's
// source gave them).
void installTreasureFixtures(bool fromSource) {
    // Two shown at once (250 at 100 %): the rest of a burst is hidden.
    UserConfigInfo::shared()->setDropItemDisp(1);
    // The source's own mission text and constants must stand. Going on here would write the small
    // fixture values into the same stores.
    if (fromSource) return;
    UserMissionInfo::shared()->setMissionText(1, kTreasureMissionText);
    const std::pair<const char*, const char*> constants[] = {
        {"XQB_MAX_GAUGE", "100"},
        {"XQB_GAUGE_UP_TURN_RATE", "10"},
        {"XQB_GAUGE_UP_NORMAL_ATTACK_RATE", "3"},
        {"XQB_GAUGE_UP_QB_RATE", "5"},
        {"XQB_GAUGE_UP_SQB_RATE", "5"},
        {"XQB_GAUGE_UP_GET_BC_RATE", "2"},
        {"XQB_GAUGE_UP_GET_BC_MAX_RATE", "6"},
        {"XQB_GAUGE_UP_MEMBER_DEAD_RATE", "10"},
        {"XQB_GAUGE_DOWN_RATE", "0.01"},
        {"XQB_GAUGE_DOWN_MAX_RATE", "0.5"},
        {"TREASUREBOX_BCHC_RATE", "50"},
    };
    for (const auto& [name, value] : constants) define(name, value);
}

std::string boxName(const BattleTreasure* box) {
    return "wave=" + std::to_string(box->getWaveNum()) + " order=" + std::to_string(box->getGroupOrder());
}

}  // namespace

// Taps one box by its tag, the base plus the box's index in the treasure list. False means the box
// didn't open on this call: it has no touch point, doesn't exist, is open already or can't open
// yet. playTreasurePhase repeats the call on false.
bool HostScene::touchTreasure(int tag) {
    auto point = touchPoints.find(tag);
    BattleTreasure* box = BattleTreasureList::shared()->getObject(tag - kTreasureTouchBase);
    if (point == touchPoints.end() || !box || box->isOpenTreasureBox()) return false;
    // The sound is requested ahead of the attempt, so a tap that comes too early is heard as well.
    SoundRequestList::shared()->playSeAllocNow(kTreasureTapSound, false, false);
    box->openTreasureBox();
    if (!box->isOpenTreasureBox()) return false;  // still falling or moving
    // Zero stands for a box without a mimic. The flag is set only after the box has really opened,
    // so a refused tap can't announce one.
    if (box->getMimicMonsterGroupID() != 0) BattleState::shared()->setMimicFlg(true);
    return true;
}

// One line of totals, written before and after collecting so the two can be compared. The crystal
// counts come from the battle log and the zod and items from the reward list, while "field" and
// "hidden" describe what still lies on the ground.
std::string dropsLine(HarnessManager* manager) {
    BattleItemList* items = BattleItemList::shared();
    int hidden = 0;
    for (BattleItem* item : items->getItemList())
        if (!item->isDisp()) ++hidden;
    BattleLog* log = BattleLog::shared();
    BattleRewardList* rewards = BattleRewardList::shared();
    BattlePartyList* players = manager->getPlayerPartyList();
    // Either lookup may come back empty, and the gauge is then printed as 0 instead of being read.
    BattleParty* party = players ? players->getBattleParty(0) : nullptr;
    std::ostringstream out;
    out << "drops field=" << items->getCount() << " hidden=" << hidden << " bc=" << log->getBattleCrystalNum()
        << " hc=" << log->getHeartCrystalNum() << " zod=" << rewards->getDispZod() << " items=" << rewards->getDispItem()
        << " gauge=" << (party ? party->getXqbGaugeValue() : 0.0f);
    return out.str();
}

// Plays the time between a won wave and the next: offer the boxes, open them, let their content
// fall, collect it. It steps the world itself, because the battle's own frame loop has ended by
// then.
void playTreasurePhase(HarnessWorld& world, FightResult& result) {
    HostScene* host = world.host();
    BattleTreasureList* boxes = BattleTreasureList::shared();
    BattleItemList* items = BattleItemList::shared();
    // Taken once, so every line of the phase carries the frame at which it began; the "frame=" and
    // "frames=" values count on from there.
    const std::string at = std::to_string(world.frame()) + " treasure ";
    // Tags are list indexes plus a base, so points kept from an earlier wave would name the wrong
    // boxes.
    host->touchPoints.clear();
    for (int i = 0; i < boxes->getCount(); ++i) {
        BattleTreasure* box = boxes->getObject(i);
        // Opened boxes get no touch point, and so the loop over the points passes them by. The
        // others keep their index in the list: if box 0 is open, box 1 still has the tag base + 1.
        if (box->isOpenTreasureBox()) continue;
        host->touchPoints[HostScene::kTreasureTouchBase + i] = box->getTouchRect();
        box->setTouchAnime();
    }
    result.transcript += at + "boxes=" + std::to_string(boxes->getCount()) +
                         " unopened=" + std::to_string(boxes->getNotOpenCount()) + "\n";
    // The player taps each box in turn; in auto battle the game opens them
    // itself when the option allows it, else they stay shut.
    const bool autoBattle = BattleState::shared()->isAutoBattle(false);
    // Manual play always opens. Auto battle opens only with the option on, as in the grand
    // mission, which sets both; with the option off no box is tapped, but the wait and the
    // collection still run.
    const bool open = !autoBattle || UserConfigInfo::shared()->getAutoOpenTreasure() != 0;
    int frames = 0;
    for (const auto& point : host->touchPoints) {
        if (!open) break;
        // A box still falling takes no tap: the finger waits for it.
        while (!host->touchTreasure(point.first) && frames < kPhaseFrameLimit) {
            // The items move first and the world second, the same order in all three loops of this
            // phase, so a frame means the same throughout.
            items->update();
            world.stepWorld();
            ++frames;
        }
        result.transcript += at + "open " + std::to_string(point.first) + " " +
                             boxName(boxes->getObject(point.first - HostScene::kTreasureTouchBase)) +
                             " frame=" + std::to_string(frames) + "\n";
    }
    // The content falls out before the collection starts.
    for (int waited = 0; waited < 12; ++waited, ++frames) {
        items->update();
        world.stepWorld();
    }
    for (BattleTreasure* box : boxes->getList()) {
        // Applies to unopened boxes too, so those left shut also leave the field and can't hold up
        // the loop below.
        box->actionEraseTreasureBox();
        box->setTouchAnimeVisible(false);
    }
    result.transcript += at + dropsLine(world.manager()) + "\n";
    // The counter carries on from the steps above and isn't reset, which is how the phase keeps to
    // its shared limit.
    for (; frames < kPhaseFrameLimit; ++frames) {
        // The test is repeated each frame, because items can become collectable at different
        // times.
        if (items->getMoveCount() > 0) items->getAll();
        bool erased = true;
        for (BattleTreasure* box : boxes->getList()) erased = erased && box->isEraseTreasureBox();
        // Both have to be finished: items may be gone while a box is still being erased, and the
        // reverse.
        if (items->getCount() == 0 && erased) break;
        items->update();
        world.stepWorld();
    }
    result.transcript += at + "collected frames=" + std::to_string(frames) + " " + dropsLine(world.manager()) + "\n";
    // With no points left, touchTreasure refuses every tag until the next phase fills them again.
    host->touchPoints.clear();
}

namespace {

// A unit's position is read back whole, so a figure caught mid-move
// (480.1) rebuilds as 480: the check compares numbers without fractions.
std::string wholeNumbers(const std::string& text) {
    // Cuts the fraction and doesn't round: "480.1:390.9" becomes "480:390". It is applied to the
    // stored and the rebuilt text alike, so differences smaller than a whole number can go unseen.
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // The dot must be followed by a digit, so a full stop at the end of a word or of the text
        // is kept.
        if (text[i] == '.' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) ++i;
            // The inner loop stops on the last digit of the fraction, and the outer loop's own
            // step then moves past it.
            continue;
        }
        out += text[i];
    }
    return out;
}

// What fn answers, computed in a forked copy of this process: whatever fn
// does to the process-wide stores stays in the copy.
std::string runInChild(const std::function<std::string()>& fn) {
    int pipeEnds[2];
    // The failure texts here and below are returned as the answer. They aren't empty, so the
    // caller records them as a mismatch and not as a match.
    if (pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return "no fork";
    }
    if (child == 0) {
        close(pipeEnds[0]);
        const std::string answer = fn();
        // A pipe may take less than it is offered, so the rest is sent again from where the last
        // write ended.
        for (size_t sent = 0; sent < answer.size();) {
            const ssize_t n = write(pipeEnds[1], answer.data() + sent, answer.size() - sent);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        close(pipeEnds[1]);
        _exit(0);  // no exit handlers: the copy's objects are the parent's
    }
    // The parent must close its copy of the write end: while one is open the read below never
    // reports the end of the data, and the parent would wait for ever.
    close(pipeEnds[1]);
    std::string answer;
    char buffer[4096];
    // Reading to the end comes before waitpid. An answer larger than the pipe's buffer would
    // otherwise block the child in write while the parent waited for it to end.
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<size_t>(n));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that dies before answering leaves an empty text, which would pass for success; the
    // added words prevent that. The number is the raw wait status, not the exit code.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) answer += "the resuming copy ended with status " + std::to_string(status);
    return answer;
}

// The three mission groups in the order the host stores them, each with the
// setting naming its key.
struct StoredGroup {
    const char* name;
    const char* keySetting;
    // A pointer to the member function, so the code that stores the groups and the code that
    // compares them build each one through the same table row.
    SuspendManager::Group (SuspendManager::*members)() const;
};
// groupTexts returns its texts in this order, and the comparison pairs them with these names by
// index.
const StoredGroup kStoredGroups[] = {
    {SuspendManager::kMission, SuspendManager::kMissionKeySetting, &SuspendManager::getMissionGroupList},
    {SuspendManager::kMissionReady, SuspendManager::kMissionReadyKeySetting, &SuspendManager::getMissionReadyGroupList},
    {SuspendManager::kMissionMonster, SuspendManager::kMissionMonsterKeySetting, &SuspendManager::getMissionMonsterList},
};

// A resume stands every unit on its default spot, so the place a hit's hop
// or a walk caught it at (fields 8 and 9 of its status) is never read back:
// the check puts the default spot (fields 10 and 11) there.
std::string restingPositions(std::string text) {
    static const std::string key = "\"BATTLE_UNIT_STATUS\":\"";
    // The position found is that of the key, which lies before the replaced part, so the search
    // can go on from it even when the value has changed length.
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
        const size_t start = at + key.size();
        const size_t end = text.find('"', start);
        if (end == std::string::npos) break;
        // Empty fields are kept because the positions are found by counting; dropping one would
        // shift all that follow.
        std::vector<std::string> fields = text_lists::splitKeepEmpty(text.substr(start, end - start), ":");
        // A status too short to hold the default spot is left as it is, and the search moves on to
        // the next one.
        if (fields.size() < 11) continue;
        // Counted from zero here: a status with "480.1:300:480:390" in fields 7 to 10 becomes
        // "480:390:480:390".
        fields[7] = fields[9];
        fields[8] = fields[10];
        std::string joined;
        for (size_t i = 0; i < fields.size(); ++i) joined += (i ? ":" : "") + fields[i];
        text.replace(start, end - start, joined);
    }
    return text;
}

std::vector<std::string> groupTexts() {
    SuspendManager* suspend = SuspendManager::shared();
    std::vector<std::string> texts;
    // Each group is built anew from the running battle, so the texts show the state at the moment
    // of the call. Both clean-ups run on either side of the comparison, before and after the
    // resume.
    for (const StoredGroup& g : kStoredGroups) texts.push_back(wholeNumbers(restingPositions(SuspendManager::suspendStr((suspend->*g.members)()))));
    return texts;
}

// The stores the records fill, emptied as a new run of the game finds them.
void emptyRecordStores() {
    // These lists are shared by the process and aren't tied to a HarnessWorld, so a new world
    // would still find the old battle's entries. Anything left here could make a record that
    // failed to restore look restored.
    BattleLog::shared()->clear();
    BattleUseItemLogList::shared()->removeAllObjects();
    BattleRewardList::shared()->removeAllObjects();
    BattleRewardList::shared()->removeAllRewardObjects();
    BattleScoreInfoList::shared()->removeAllObjects();
    BattleTreasureList::shared()->removeAllObjects();
    BattleItemList::shared()->removeAllObjects();
    BattleEquipItemInfoList::shared()->removeAllObjects();
    MissionSkillLogInfoList::shared()->removeAllObjects();
    MissionSerifLogInfoList::shared()->removeAllObjects();
}

// The resume of a suspended wave as the mission host does it, in a world of
// its own: the stored texts, emptied stores, a new battle of the mission's
// masters at the stored wave, the three groups restored into it. Answers ""
// when the rebuilt texts are the stored ones, else what differed.
std::string rebuildInFreshWorld(const std::map<std::string, std::string>& stored, const FightScript& script,
                                int wave, const std::vector<std::string>& before) {
    SuspendManager* suspend = SuspendManager::shared();
    // The new battle's own wave-start write must not replace what it resumes from.
    suspend->setStore({[](const std::string&, const std::string&) {},
                       [stored](const std::string& name) {
                           // A name that was not stored reads as empty text. The map is captured
                           // by copy, so the reader stays valid without the caller's map.
                           const auto it = stored.find(name);
                           return it == stored.end() ? std::string() : it->second;
                       }});
    emptyRecordStores();
    FightScript fresh = script;
    // The throwaway world writes no transcript and drops the frame timer, which belongs to the run
    // being checked.
    fresh.transcript = false;
    fresh.frameTimer = nullptr;
    HarnessWorld world(fresh);
    HarnessManager* manager = world.manager();
    // The world builds the first wave by itself. For a later one the steps match those in
    // runMission: the order is set before the monsters are made from it, and they are dressed
    // before the battle starts.
    if (wave > 1) {
        BattleState::shared()->setBattleOrder(wave);
        manager->nextBattleReady();
        manager->createMonsterParty();
        manager->dressMonsters();
        manager->initBattle();
    }
    // Comes after the monsters exist, because the stored groups are restored into the units of
    // this battle.
    if (!world.resumeFromStore()) return "the stored groups did not restore";
    const std::vector<std::string> after = groupTexts();
    std::string differs;
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            differs += std::string(kStoredGroups[i].name) + "\n  stored  " + before[i] + "\n  rebuilt " + after[i] + "\n";
    return differs;
}

// At a turn switch: the three groups built and stored, then resumed in a
// child process (the running battle and its stores stay as they are) and
// built again there.
void checkSuspendRebuild(FightResult& result, const FightScript& script, int wave) {
    // Runs in the middle of a live battle, called from the manager's turn change. The parent only
    // builds and stores the groups; whatever overwrites state happens in the forked copy.
    SuspendManager* suspend = SuspendManager::shared();
    std::map<std::string, std::string> stored;
    // Writer and reader both refer to the local map, so they must be taken out again before this
    // function returns.
    suspend->setStore({[&stored](const std::string& name, const std::string& text) { stored[name] = text; },
                       [&stored](const std::string& name) { return stored[name]; }});
    bool written = true;
    // The store call stands before "&& written", so all three groups are attempted even when an
    // earlier one has failed.
    for (const StoredGroup& g : kStoredGroups)
        written = suspend->suspend((suspend->*g.members)(), engine::Settings::shared().get(g.keySetting), g.name) && written;
    suspend->resetStore();
    // Built from the same unchanged battle as the stored groups, so it is what the rebuilt texts
    // are measured against.
    const std::vector<std::string> before = groupTexts();
    std::string differs = written ? runInChild([&] { return rebuildInFreshWorld(stored, script, wave, before); })
                                  : "a group did not store";
    if (!differs.empty()) {
        // The counter goes up at the end, so the recorded numbers start at 0: a failure in the
        // third check is noted as 2.
        result.suspendMismatches.push_back(result.suspendChecks);
        result.suspendDifferences += "check " + std::to_string(result.suspendChecks) + " wave " + std::to_string(wave) +
                                     ": " + differs + "\n";
    }
    ++result.suspendChecks;
}

}  // namespace

namespace {

// The mission host's part in the events the AI asks for: it takes one queued
// event a frame, asks the battle script for its block and runs it, the
// battle paused meanwhile. "<frame> script event <n> <unit> flag<f>=<0|1>"
// when a block starts, "<frame> script done <n> flag<f>=<0|1>" when it ends.
class ScriptEvents {
public:
    // The script is parsed and given one frame at construction, ahead of any event. The manager is
    // kept as a plain pointer and has to outlive this object.
    ScriptEvents(HarnessManager* manager, const std::string& text) : _manager(manager) {
        _holder.setup(CMissionScript::kScriptType, manager, nullptr);
        _holder.getScript().makeCmdList(text);
        _holder.getScript().ExcCmd(kFrame);
    }
    // Advances the script side by one frame and returns its transcript lines, or empty text when
    // nothing starts or ends. It must be called every frame, even if the lines aren't wanted, or a
    // running block would stop advancing.
    std::string step(int frame) {
        std::string out;
        const std::string at = std::to_string(frame) + " script ";
        // While a block runs no further event is taken, so later ones stay queued in the manager.
        if (!_holder.isEventActive()) {
            BattleManager::RegularEvent event;
            if (!_manager->takeRegularEvent(&event)) return out;
            const int position = _holder.regularEventFor(event.number, event.unit.get(), event.allowDead);
            if (!_holder.requestEvent(position, event.unit.get(), CMissionScript::kEventWaitFrames)) return out;
            // Kept for the "done" line, which may come many frames later, when the event itself is
            // gone.
            _number = event.number;
            out += at + "event " + std::to_string(_number) + " " + nameOf(_manager, event.unit.get()) + " " + flag() +
                   "\n";
        }
        // A new block gets its first update in the frame it starts, so a short one can yield the
        // "event" and the "done" line from a single call.
        _holder.update(kFrame);
        if (!_holder.isEventActive()) out += at + "done " + std::to_string(_number) + " " + flag() + "\n";
        return out;
    }

private:
    static constexpr float kFrame = 1.0f / 60;
    static std::string flag() {
        // Read at the time of the call, so a block that switches the flag on shows 0 in its
        // "event" line and 1 in its "done" line.
        return "flag" + std::to_string(kGrandEventFlag) + "=" +
               (BattleState::shared()->isMissionFlg(kGrandEventFlag) ? "1" : "0");
    }
    HarnessManager* _manager;
    CMissionScript _holder;
    int _number = 0;
};

}  // namespace

FightResult runMission(const FightScript& script) {
    FightResult result;
    // The boxes' constants first: a reply source brings its own mission texts.
    if (script.treasure) installTreasureFixtures(script.grand);
    // A reply source given by the script takes precedence over the grand mission's own, even with
    // grand set. The group lists are emptied first so that its waves stand alone.
    if (!script.waveSource.empty()) {
        BattleGroupMstList::shared()->removeAllObjects();
        BattleMonsterGroupMstList::shared()->removeAllObjects();
        if (!feedReplyGroups(script.waveSource)) {
            result.transcript = "the mission's reply source did not read\n";
            return result;
        }
    } else if (script.grand) {
        if (!installGrandMissionFixtures()) {
            result.transcript = "the grand mission's source did not read\n";
            return result;
        }
    } else {
        installMissionFixtures();
    }
    // Built once the masters are in place, because the constructor already sets up the first wave
    // from them.
    HarnessWorld world(script);
    HarnessManager* manager = world.manager();
    BattleScoreInfoList* score = BattleScoreInfoList::shared();
    if (script.grand) BattleScoreSetting::shared()->setScoreParam(grandScoreSetting());
    else BattleScoreSetting::shared()->dummySet();
    score->setIsEnable(true);
    // The score keeps one entry per wave. The first is added here and the others at each switch,
    // before the turns of that wave are read at its end.
    score->addObject(1);
    // The deck rows must exist before createAutoParty looks them up, and the parties before they
    // can be dressed.
    if (!script.autoParties.empty()) installHelperFixtures();
    for (const auto& [kind, deck] : script.autoParties) manager->createAutoParty(kind, deck);
    manager->dressHelpers();
    // Declared outside the loop because the turn callback refers to it and so sees the current
    // wave.
    int wave = 1;
    if (script.grand && script.suspendChecks)
        manager->onChangeTurn = [&result, &script, &wave] { checkSuspendRebuild(result, script, wave); };
    FrameLoop loop(manager);
    DamageList* hits = DamageList::shared();
    // The shared damage list is given the address of a local object, so the recorder is detached
    // again before this function ends.
    if (script.transcript) hits->setLandingRecorder(&loop.landings);
    std::unique_ptr<ScriptEvents> events;
    if (script.grand) {
        // Mission flags live in the shared battle state, so one raised by an earlier run would
        // otherwise show as set from the start.
        BattleState::shared()->offMissionFlg(kGrandEventFlag);
        events = std::make_unique<ScriptEvents>(manager, grandBattleScript());
    }
    for (; wave <= script.waves; ++wave) {
        world.host()->lastBattle = wave == script.waves;
        // The first wave is ready from the world's constructor; the steps below would build it a
        // second time.
        if (wave > 1) {
            BattleState::shared()->setBattleOrder(wave);
            score->addObject(wave);
            manager->nextBattleReady();
            manager->createMonsterParty();
            manager->dressMonsters();
            manager->initBattle();
            manager->createSuspendData(true);
            // The host's counter before and after saving shows whether anything was written. Only
            // then is the record read back, so "suspend=0" comes with "resumed=0".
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
        // The function passed in runs once per frame within playFrames. Its lines carry the frame
        // count plus one, the number of the frame in progress.
        playFrames(world, script, loop, result, [&] {
            if (events) {
                // Stepped whether or not a transcript is kept, because the events change flags
                // that the battle reads.
                const std::string lines = events->step(world.frame() + 1);
                if (script.transcript) result.transcript += lines;
            }
            // An exact comparison lets the reinforcement enter once: on frame 30 of the third
            // wave, not on 31 or after. A wave that ends sooner never sees it.
            if (script.grand || wave != 3 || world.frame() - waveStart != kReinforcementFrame) return;
            MonsterParty* party = manager->getMonsterParty();
            BattleUnit* rein =
                party ? party->entryReinforcement(kReinforcementGroup, 0, kReinforcementX, kReinforcementY, false)
                      : nullptr;
            manager->dressMonsters();
            if (script.transcript && rein)
                result.transcript += std::to_string(world.frame() + 1) + " reinforcement " + rein->getUnitName() + "\n";
        });
        manager->exitBattle();
        // Set before the result is looked at, so a mission lost in wave 2 reports 2, the last wave
        // fought.
        result.waves = wave;
        if (script.transcript)
            result.transcript += std::to_string(world.frame()) + " wave " + std::to_string(wave) +
                                 " result=" + std::to_string(manager->getBattleResult()) + "\n";
        // A wave not won ends the mission before its treasure phase, and it gets neither clear
        // turns nor a win bonus.
        if (manager->getBattleResult() != BattleManager::RESULT_WIN) break;
        if (script.treasure) playTreasurePhase(world, result);
        const int turns = score->getTurnCnt(wave);
        BattleLog::shared()->setClearTurnInfo(turns, wave == script.waves);
        score->setTurnWin(wave, turns);
        score->setWinBonus(wave, true);
    }
    // Reached after a win as well as after the early break, so the shared list keeps no pointer to
    // the loop's record.
    hits->setLandingRecorder(nullptr);
    finishResult(world, script, result);
    result.endTexts = endRequestTexts();
    return result;
}

}  // namespace battleharness
