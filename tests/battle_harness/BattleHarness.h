#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "lib/anime/BattleAnime.h"
#include "battle/BattleBaseScene.h"
#include "battle/BattleParty.h"
#include "battle/BattleUnit.h"
#include "battle/DamageList.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/view/BattleCutinData.h"
#include "battle/view/BattleEffectList.h"
#include "TouchDriver.h"

namespace engine {
class Scene;
}

// A headless battle: the pieces a real host gives the battle core, made
// small and observable, and a driver that runs a scripted fight frame by
// frame and writes a transcript. No GL, no GoogleTest; the engine clock and
// both random sources are set from the fight's seed, so one seed replays.
namespace battleharness {

constexpr int kFigureWidth = 96;
constexpr int kFigureHeight = 120;
constexpr int kAttackFrames = 24;  // animation 2
constexpr int kOtherFrames = 20;   // every animation but standing and moving
constexpr int kFixtureProcessID = 9001;
constexpr int kFixtureHitFrame = 12;
// The fixture QB skill: a single-target attack whose presentation has two
// hit frames, then a random-target attack of three hits on the other side.
constexpr int kFixtureSkillID = 9100;
constexpr int kFixtureSkillProcessID = 9002;
constexpr int kFixtureRandomProcessID = 9003;
// The presentation of the effect skills: one hit 4 frames in.
constexpr int kFixtureEffectProcessID = 9004;
constexpr char kFixtureSkillDamageFrames[] = "0:60@0:2:1,8:40@0:2:1";
constexpr char kFixtureSkillProcesses[] = "1:9002:1:1:0@0@0@0@0@0@0:0,14:9003:1:1:0@0@0@0@0@0@3@10@5@0:6";

// The 96 x 120 stand-in figure: animations 0 and 1 loop, animation 2 lasts 24
// frames, the others 20; timed actions run on the engine's action manager.
class StandInFigure : public BattleAnime {
public:
    static StandInFigure* create();
    void advance();
    int getAnimeType() const override { return 1; }
    void onSetActiveAnimeID(int id, bool force) override;
    int getActiveAnimeID() const override { return _animeID; }
    bool isLoop() const override { return _animeID == 0 || _animeID == 1; }
    void changeLayer(int layer) override { _layerId = layer; }
    engine::Size getSize() override { return engine::Size(kFigureWidth, kFigureHeight); }
    engine::Size getSize(int) override { return getSize(); }
    void runAnimeAction(engine::Action* action, bool) override;
    void stopAnimeActions() override;
    bool isRunnningActions() override;
    bool existAnimeID(int id) const override { return id >= 0 && id <= 6; }
    int getAnimeFrame() const { return _frame; }

private:
    int _animeID = 0;
    int _frame = 0;
};

// Writes the three mission groups on every suspend request (records holds
// each stored "SuspendMission" text when keepRecords is set); fails the next
// failWrites ones. With writeRecords off it answers each request as written
// without writing (the fight without its suspend record).
class HostScene : public BattleBaseScene {
public:
    bool encodeSuspendData() override;
    int writes = 0;
    int attempts = 0;
    int failWrites = 0;
    bool writeRecords = true;
    bool keepRecords = false;
    std::vector<std::string> records;
    std::function<int()> frameOf;
    std::vector<int> writeFrames;
    // The mission's hooks: the last-wave answer, and what was asked.
    bool isLastBattle() override { return lastBattle; }
    void fadeOutBattleBgm(float seconds) override { bgmFades.push_back(seconds); }
    void changeTurn() override { ++turnChanges; }
    void checkBattleScript(BattleUnit*) override { ++scriptChecks; }
    bool lastBattle = true;
    std::vector<float> bgmFades;
    int turnChanges = 0;
    int scriptChecks = 0;
    // The treasure phase's touch points (900 + the box's index) and the
    // host's answer to a tap on one: sound 104 and the box opened (a mimic's
    // box starts the mimic battle); false when the point holds no unopened box.
    static constexpr int kTreasureTouchBase = 900;
    std::map<int, engine::Rect> touchPoints;
    bool touchTreasure(int tag);

    // What the base handed on, in order: its loading steps ("bind unit",
    // "sheet battle.plist battle.png", "layout layout/battle/Battle.csv",
    // "bindWait"; each also done) and the touches ("touchBegan", "touchLong").
    std::vector<std::string> calls;
    void touchBeganChild(engine::Touch*, engine::Event*) override { calls.push_back("touchBegan"); }
    void touchMovedChild(engine::Touch*, engine::Event*) override { calls.push_back("touchMoved"); }
    void touchEndedChild(engine::Touch*, engine::Event*) override { calls.push_back("touchEnded"); }
    void touchEnded2Child(engine::Touch*, engine::Event*) override { calls.push_back("touchEnded2"); }
    void touchLongChild(engine::Touch*, engine::Event*) override { calls.push_back("touchLong"); }
    void touchCancelledChild(engine::Touch*, engine::Event*) override { calls.push_back("touchCancelled"); }

protected:
    void bindGroup(const char* group) override;
    void loadSheet(const char* plist, const char* texture) override;
    void loadBattleLayout(const char* path) override;
    void waitBinds() override;
};

class FixtureUnit;

// A side's party of fixture units on formation rectangles (player to the
// right, enemies to the left; line = position % 3 + 1).
class HarnessParty : public BattleParty {
public:
    explicit HarnessParty(int side) : _side(side) { setDispFieldRectState(side); }
    void entry() override {}
    void updateChild() override { _touchedThisFrame = false; }
    bool isMyTurn() override;
    bool isPlayer() override { return _side == 1; }
    std::vector<BattleUnit*> getMyUnitList() override { return getBattleUnitList(); }
    std::vector<BattleUnit*> getOtherUnitList() override;
    bool isReady() override { return true; }
    void initTurnChild() override {}
    void exitTurnChild() override {}
    engine::Rect getUnitRect(int position) override { return getUnitRect(position, _side); }
    using BattleParty::getUnitRect;
    int getSide() const { return _side; }
    // A touch order reaches the fixture unit; one per frame, as for players.
    void touchPlayer(BattleUnit* unit, int kind) override;
    void upDataTouchFlg() override { _touchedThisFrame = false; }
    // -1 the party's own answer, else whether combos may be used.
    bool isEnableXqb() override { return xqbEnable < 0 ? BattleParty::isEnableXqb() : xqbEnable != 0; }
    int xqbEnable = -1;

private:
    int _side;
    bool _touchedThisFrame = false;
};

struct UnitSetup {
    int hp = 100;
    int atk = 10;
    // One letter per action, then automatic input: A attack, S the QB
    // skill, W wait, G guard, E end the turn.
    std::string commands;
    int def = 10;
    int element = 0;
    // The QB skill's process text (createParams form); empty: the fixture attack skill.
    std::string skill;
    // Also an SQB skill (the fixture attack skill again).
    bool sqb = false;
    // The AI id whose entries choose the unit's automatic actions.
    std::string ai;
};

class FixtureUnit : public BattleUnit {
public:
    FixtureUnit(int side, const UnitSetup& setup);
    BattlePartyList* getMyPartyList() override;
    BattlePartyList* getOtherPartyList() override;
    int getElement() const override { return _element; }
    int getType() const override { return _side == 1 ? TYPE_PLAYER : TYPE_ENEMY; }
    int getEnemyType() const override { return _side == 1 ? 0 : 1; }
    bool isMyTurn() override;
    int getActionMoveType() const override { return 1; }
    int getMoveSpeed() const override { return 3; }
    int getEffectProcessID() const override { return kFixtureProcessID; }
    void checkCmdInput() override;
    int getSide() const { return _side; }
    // The SQB counts as the unit's own, as a guest's does.
    bool isGuestUnit() const override { return _hasSqb; }
    // A touch order (0 attack, 1 skill, 3 guard, 8 unique skill, 9 unique
    // trance), taken at the next command input.
    void takeOrder(int kind);
    bool hasTouched() const { return _touched; }
    int getLeaderSkillID() const override { return _leaderSkill; }
    void setLeaderSkillID(int id) { _leaderSkill = id; }
    std::string getAiId() const override { return _ai; }

private:
    int _side;
    std::string _ai;
    bool _hasSqb = false;
    int _order = -1;
    bool _touched = false;
    int _leaderSkill = 0;
    int _element;
    std::string _commands;
    size_t _next = 0;
};

// A buff or bad state laid on a fixture unit before the given frame's step
// (side 1 players, 2 enemies; index = place in the first party).
struct StateHook {
    int frame = 1;
    int side = 1;
    int index = 0;
    bool badState = false;
    int id = 0;
    float turns = -255;
    std::string params;
};

// A battle item used before the given frame's step: a process-2 (heal)
// command of params on the user itself.
struct ItemUse {
    int frame = 1;
    int side = 1;
    int index = 0;
    std::string params;
};

// Fixture skills of the effect processes: the heal, buff and gauge fill land
// on the caster's own side, the poison on the other.
constexpr char kHealBuffSkill[] = "2:9004:2:2:40@40@0@0:0,5:9004:2:2:20@0@0@2@0:0,4:9004:2:2:0@0@50@50@0:0";
constexpr char kPoisonSkill[] = "12:9004:1:2:100@1#3#10#100:0,1:9002:1:1:0@0@0@0@0@0@0:0";

// A finger on the battle during the fight, before the given frame's step:
// 'T' a tap on player index's panel, 'Q' a QB flick (up), 'S' an SQB flick
// (right), 'G' a guard flick (down), 'L' a touch on enemy index (lock or
// release), 'I' the fixture item on player index.
struct TouchStep {
    int frame = 1;
    char kind = 'T';
    int index = 0;
};

// The fixture item: a heal of 30 % through process 2, two carried.
constexpr int kFixtureItemID = 9500;
constexpr int kFixtureItemSkillID = 9501;

struct FightScript {
    long seed = 1;
    int battleMode = 0;
    bool lastBattle = true;
    std::vector<UnitSetup> players;
    std::vector<UnitSetup> enemies;
    int frameLimit = 60000;
    // A line per frame that changed, and one per landed hit.
    bool transcript = true;
    // Builds each unit (tests record through their own kinds); null: FixtureUnit.
    std::function<FixtureUnit*(int side, const UnitSetup&)> makeUnit;
    // Buffs and bad states laid during the fight.
    std::vector<StateHook> hooks;
    std::vector<ItemUse> items;
    // The manager lets both sides drop crystals, zod and materials.
    bool drops = false;
    // The player side from the deck fixture instead of players: 1 with the
    // support unit of another player ("F_"), 2 with an NPC support ("N_").
    // Auto battle; units are named by guest id or user unit id.
    int deck = 0;
    // Touches; while one is still to come the players wait for their orders.
    std::vector<TouchStep> touches;
    // The auto-battle switch on from the start.
    bool autoBattle = false;
    // The first player leads with the fixture leader skill (attack +50 %
    // for the party), wears the fixture sphere (defence +20 %) and carries
    // the fixture extra skill (HP +30 %, and a battle-start attack buff);
    // the transcript then names every unit's totals and shown state icon
    // at each turn change.
    bool passives = false;
    // The mission's monsters carry treasure boxes and on-death items, the
    // players' party has combos, and after each won wave the host plays its
    // treasure phase; the numbered layers are open so the drops and boxes
    // move, and at most two crystals or money pieces of a kind are shown at
    // once. The transcript adds a line whenever the drops on the field, those
    // delivered or the combo gauge change, and the phase's taps and collection.
    bool treasure = false;
    // The numbered layers open on the field without the treasure phase (the
    // combo's extra animations run their fades on them).
    bool layers = false;
    // A mission of this many waves: each wave's monsters come from the
    // battle-group fixtures of the mission (installMissionFixtures) through
    // the mission manager's own monster party; enemies is not read.
    int waves = 0;
    // Automatic parties (kind 1 the player's side, 2 the enemy's, and the
    // mission deck id) the mission manager makes before the first wave.
    std::vector<std::pair<int, int>> autoParties;
    // The mission's terms limit the battle to these player turns, or to
    // these seconds (the timer starts with the battle); 0 for none.
    int turnLimit = 0;
    int timeLimitSeconds = 0;
    // The fixture summoner with its partner pet joins the player party after
    // the players, in auto battle; the transcript adds a line whenever the
    // pet leaves its wait: "<frame> chase <pet> <target>" when it runs after
    // its master's attack, "<frame> stays <pet>" when its chance fails.
    bool summoner = false;
    // The grand mission: its waves from the reply-group source, the deck's
    // own units carrying the multi-hit skills.
    bool grand = false;
    // The mission's waves, monsters, AI and mission texts from this reply
    // source (a mission start's "body" groups, or the grand form's "groups"),
    // for the last mission the caller set; the player side is then the deck
    // the mission record names as the player's stores hold it.
    std::string waveSource;
    // The grand mission's suspend check at every turn switch (see FightResult).
    bool suspendChecks = true;
    // Called with each battle frame's step time in seconds (benchmarks).
    std::function<void(double)> frameTimer;
    // The per-turn suspend record written (off: the requests are answered
    // without writing), and every written "SuspendMission" text kept in
    // FightResult::suspendRecords.
    bool suspendRecord = true;
    bool keepSuspendRecords = false;
};

// A fight of default units: so many players against so many enemies.
inline FightScript plainFight(size_t players, size_t enemies) {
    FightScript script;
    script.players.resize(players);
    script.enemies.resize(enemies);
    return script;
}

// The test manager: a mission manager whose parties come from a script.
class HarnessManager : public MissionBattleManager {
public:
    explicit HarnessManager(const FightScript& script) : _script(script) {}
    void createScriptParty(std::string a, std::string b) override { scriptParties.push_back("create " + a + ":" + b); }
    void releaseScriptParty() override { scriptParties.push_back("release"); }
    // The script party calls, in order.
    std::vector<std::string> scriptParties;
    bool isDropBattleCrystal() override { return _script.drops; }
    bool isDropHeartCrystal() override { return _script.drops; }
    bool isDropMaterial() override { return _script.drops; }
    bool isDropZod() override { return _script.drops; }
    int getType() override { return 1; }
    bool judgeAppearMimic() override { return false; }
    bool isDropPlayer() override { return _script.drops; }
    bool isDropEnemy() override { return _script.drops; }
    void resetEnemyStatus() override {}
    void updateEnemyStatus() override {}
    void startAction() override {}
    engine::Rect getUnitRect(int position, int kind) override;
    // None unless a test gives one (it keeps it alive).
    PlayerPanelManager* getPlayerPanelManager() override { return panels; }
    PlayerPanelManager* panels = nullptr;
    void initPlayerPanel(BattleUnit*) override {}
    void updatePlayerStateIcon(BattleUnit*) override {}
    void updateIsEndActionPanel(BattleUnit*, bool) override {}
    void updateTurnOffPanel(BattleUnit*, bool) override {}
    void updateUnitDeadPanel(BattleUnit*, bool) override {}
    void setVisibleUnitPanel(BattleUnit*, bool) override {}
    void setEventVisiblePanel(BattleUnit*, bool) override {}
    void sparkDrawFlag(bool) override {}
    std::string getSuspendCsv() override { return getCommonSuspendCsv(); }
    void loadSuspendCsv(std::string text) override { loadCommonSuspendCsv(text); }
    void createPlayerParty() override;
    void initializeChild() override;
    void initBattleChild() override;
    void exitBattleChild() override {}
    void changeTurn() override {
        ++turnHooks;
        if (onChangeTurn) onChangeTurn();
    }
    void touchBeganChild(engine::Touch* t, engine::Event* e, int i) override { touchBeganChildBattle(t, e, i); }
    void touchMovedChild(engine::Touch* t, engine::Event* e, int i) override { touchMovedChildBattle(t, e, i); }
    void touchEndedChild(engine::Touch* t, engine::Event* e, int i) override { touchEndedChildBattle(t, e, i); }
    void touchLongChild(engine::Touch* t, engine::Event* e) override { touchLongChildBattle(t, e); }
    // Hit tests on the harness's own layout (no layers): the unit panels,
    // the enemies' formation rectangles and the target button; any other
    // as the host scene tests it (the drawn buttons, where it has layers).
    bool isTouchTag(engine::Touch* touch, int layerId, int tagId) override;
    // The panel of a player position, in view coordinates.
    static engine::Rect panelRect(int position);
    static engine::Rect targetButtonRect() { return engine::Rect(250, 1060, 100, 60); }
    // One line per order a touch gave ("order P0 skill"), taken by the transcript.
    std::vector<std::string> orders;
    // Players wait for touch orders.
    bool waitForTouch = false;

    // Builds a party of fixture units on the field node.
    HarnessParty* makeParty(int side, const std::vector<UnitSetup>& setups);
    // The player party of the deck fixture, its figures on the field node.
    BattleParty* makeDeckParty();
    void setField(engine::Node* field) { _field = field; }
    // Gives each monster of the enemy side without a stand-in figure one on
    // the field and starts its entry again: the monster's own figure needs
    // pictures a headless field has none of.
    void dressMonsters();
    // The same for the units of the automatic parties (named A0.. in the
    // transcript).
    void dressHelpers();
    std::vector<StandInFigure*> figures;
    int turnHooks = 0;
    std::function<void()> onChangeTurn;

private:
    FightScript _script;
    engine::Node* _field = nullptr;
};

// One battle on a headless field: the host scene, the field node (running,
// so the figures' timed actions play) and the test manager, with frames
// stepped as the host would: update, figures, actions, clock, pool.
class HarnessWorld {
public:
    explicit HarnessWorld(const FightScript& script);
    ~HarnessWorld();
    HarnessWorld(const HarnessWorld&) = delete;
    HarnessWorld& operator=(const HarnessWorld&) = delete;

    void step();
    // Figures, actions, clock and pool without the manager's update.
    void stepWorld();
    HarnessManager* manager() const { return _manager; }
    HostScene* host() const { return _host; }
    FixtureUnit* player(int i) const;
    FixtureUnit* enemy(int i) const;
    int frame() const { return _frame; }
    // The overlays the battle asked for since the last take, one
    // "overlay <scene> <unit> <parameters>" each; the stand-in scenes end at once.
    std::vector<std::string> takeOverlays();
    // Restores the three stored mission groups into this world's battle;
    // true when each was stored, decoded and of the current version.
    bool resumeFromStore();

private:
    HostScene* _host = nullptr;
    engine::Scene* _field = nullptr;
    HarnessManager* _manager = nullptr;
    int _frame = 0;
    bool _layers = false;
    std::vector<std::string> _overlays;
};

struct FightResult {
    int result = 0;
    int waves = 0;
    int frames = 0;
    int halfTurns = 0;
    int suspendWrites = 0;
    std::string transcript;
    // Every written "SuspendMission" text, in order (keepSuspendRecords).
    std::vector<std::string> suspendRecords;
    // What the mission's end request would send, one "name=text" a line.
    std::string endTexts;
    // The grand mission's check at every turn switch: the three mission
    // groups built and stored, then resumed by a new battle on emptied
    // stores (in a copy of the process) and built again there; the switches
    // checked, those whose second text differed and how.
    int suspendChecks = 0;
    std::vector<int> suspendMismatches;
    std::string suspendDifferences;
};

// The treasure mission's texts: what its monsters drop when they die and
// the boxes they carry (wave 1: a money box of 45 and a crystal box of 3;
// wave 2: a money box of 1500 and a material drop).
constexpr char kTreasureMissionText[] = "2:2@22@9@1|1:1@0@30@0@45:2@0@80@0@3,2:2@0@30@0@1500";
// The treasure phase after a won wave: every unopened box registered and
// tapped (or opened by the game in auto battle when the option allows it),
// the drops collected and the boxes erased, stepped frame by frame.
void playTreasurePhase(HarnessWorld& world, FightResult& result);
// The drops on the field and delivered so far and the player party's combo gauge.
std::string dropsLine(HarnessManager* manager);

// The mission fixtures: mission 5's three waves of monsters in battle
// groups (a slime pair, then a bat and a slime striking first, then a
// golem), their monster records and the reinforcement group "9003".
constexpr int kMissionSlime = 8101;
constexpr int kMissionBat = 8102;
constexpr int kMissionGolem = 8103;
constexpr char kReinforcementGroup[] = "9003";
void installMissionFixtures();
// A monster record (physical attacks, the fixture process, walking in).
void addMonsterRecord(int id, const std::string& name, int hp, int atk, const std::string& ai = "");
// A row of a monster group; its line is its order.
void addMonsterGroupRow(const std::string& group, int monsterID, const std::string& position, int order);
// Wave of a mission: its monster group and first-attack rate.
void addBattleWave(int missionID, int wave, const std::string& group, float firstAttackRate);
// Three strong players through the mission's three waves; a reinforcement
// joins the third wave on its frame 30.
FightScript missionFight(long seed);
// The mission with two helpers on each side: automatic parties from the
// mission decks kHelperDeckPlayer and kHelperDeckEnemy.
constexpr int kHelperDeckPlayer = 9801;
constexpr int kHelperDeckEnemy = 9802;
FightScript missionFightWithHelpers(long seed);
// Gives the unit a stand-in figure on the field (a figure of its own leaves
// the frame-animation list), facing left when mirrored.
void giveStandInFigure(BattleUnit* unit, engine::Node* field, std::vector<StandInFigure*>& figures, bool mirrored);
// Runs the mission wave by wave: each wave to its end, then (when won) the
// next wave's monster party; at each switch the suspend record is written
// and read back into the battle. The transcript is runFight's, with wave
// lines between ("wave 2 first=1 suspend=1 resumed=1"), frames counted
// from the mission's start and monsters named by their names ("SlimeA").
// As the mission host, it plays the score attack with the built-in rules and
// notes each won wave's player turns; at the end the result holds the end
// request's texts.
FightResult runMission(const FightScript& script);

// The formation rectangle of a place: kind 1 the player's side to the
// right, any other kind the enemies' to the left.
engine::Rect formationRect(int position, int kind);
// The host scene and the running field node a world plays on, and their
// end with the pool and the clock.
void openHostField(HostScene** host, engine::Scene** field, std::function<int()> frameOf);
void closeHostField(HostScene* host, engine::Scene* field);
// One frame of the world around a manager: the figures, the timed
// actions, the clock and the pool.
void advanceWorld(const std::vector<StandInFigure*>& figures);
// Clean battle context, fixed clock and seeds for the fight's seed.
void prepareWorld(long seed);
// A fixture source's text by its path under tests/ (empty when it cannot be
// read): under TV2_TEST_SOURCE_DIR when set, else the source tree's tests/,
// so a run from any directory plays the same fights.
std::string testSourceText(const std::string& relative);
// The drop and treasure box figures' part sheets and frame sequences
// (tests/fixtures/battle/src/edge/) in the drop list's caches, as if read
// from the archive.
void cacheDropFigures();
// A world as the fight starts it: initialize, initBattle and the wave-start
// suspend request done.
// Runs initialize, initBattle, update per frame to isBattleEnd (or the frame
// limit), then exitBattle; the transcript has one line per frame on which a
// unit's state or HP or the turn changed, and before it one line per hit
// that landed in that frame: "<frame> hit <dealer> <receiver> <amount>
// out=<outcome> spark=<0|1> crit=<0|1>" (units named P0.. and E0.. by side
// and place; outcome 0 hit, 1 miss, 2 parry, 3 avoided, 4 invalid; a
// turn-end number, such as poison's, ends in " turnend", a slip damage's in
// " turnend slip"). Overlays asked
// for in a frame follow as "<frame> overlay <scene> <unit> <parameters>",
// then the hit effects and cut-ins that joined their lists (shownEffectLines),
// and the HUD's rows whenever one changes as "<frame> hud <row>=<text> ..."
// (an orange row marked "(orange)"). When the turn
// changes, one line names every unit's effective buffs and bad states:
// "<frame> states P0[b<kind>:<merged parameters>/<rest> s<id>:<parameters>/<rest>] ...",
// units with none left out, no line when no unit has any.
FightResult runFight(const FightScript& script);
// The transcript's state between frames, kept across the waves of a mission.
struct FrameLoop {
    explicit FrameLoop(HarnessManager* manager) : driver(manager) {}
    TouchDriver driver;
    size_t touchesLeft = 0;
    std::string last;
    std::string lastDrops;
    int lastTurn = -1;
    std::vector<DamageList::Landing> landings;
    // Per enemy (by name) its last state and how often each AI entry ran.
    std::map<std::string, int> aiStates;
    std::map<std::string, int> aiCounts;
    // The enemies whose panels are fading out, with the panel manager's
    // update count (its icon timer) when the fade was first seen.
    std::map<const BattleUnit*, int> fading;
    std::string lastHud;
    // Per pet (by name) its state after the last frame.
    std::map<std::string, int> petStates;
    // The hit effects and cut-ins in their lists after the last frame.
    std::vector<engine::RefPtr<BattleBaseEffect>> effects;
    std::vector<engine::RefPtr<BattleCutinData>> cutins;
};
// The stand-in skill cut-in overlay: every queued unit's full cut-in joins
// the cut-in list, and the overlay is over at once.
void presentSkillCutins(BattleManager& manager);
// One line per hit effect and cut-in that joined its list since the last
// frame: "<frame> effect critical <x>,<y> wait=<frames>", "<frame> effect
// miss <type> <x>,<y>", "<frame> effect spark <type> <x>,<y>", "<frame> cutin
// <name> z=<name's z order> effect=<animation or ->".
std::string shownEffectLines(FrameLoop& loop, int frame);
// Steps the world until the battle ends or the frame limit, writing the
// transcript; beforeStep runs before each frame's own hooks.
void playFrames(HarnessWorld& world, const FightScript& script, FrameLoop& loop, FightResult& result,
                const std::function<void()>& beforeStep);
// The result's counts and final line once the last battle has ended.
void finishResult(HarnessWorld& world, const FightScript& script, FightResult& result);
// Plays one touch step on the world's manager through the driver.
void applyTouch(HarnessWorld& world, TouchDriver& driver, const TouchStep& step);
// An item whose battle skill has the level-1 processes (createParams text):
// its item, skill and skill level records.
void addItemRecords(int itemId, int skillId, const std::string& processes);
// Installs the fixture item's records and equips it (two uses).
void installFixtureItem();
// Two against two with QB and SQB skills, steered by touches: a tap, a QB
// and an SQB flick, a guard, a lock on E1 and the fixture item.
FightScript touchFight(long seed);
// Lays a hook's buff (a skill buff bound to no element) or bad state.
void applyHook(HarnessWorld& world, const StateHook& hook);
void applyItem(HarnessWorld& world, const ItemUse& item);
// The fixture leader skill, sphere and extra skill of FightScript::passives.
constexpr int kFixtureLeaderSkill = 9100;
constexpr int kFixtureSphere = 9200;
constexpr int kFixtureLeaderUnit = 9300;
void storeFixturePassives();
// "totals P0[<max hp>/<atk>/<def> icon=<index or ->] ..." for every unit.
std::string totalsLine(HarnessManager* manager);
// The states line for the current moment; "" when no unit has any.
std::string statesLine(HarnessManager* manager);
// Six against six, automatic input.
FightScript sixOnSix(long seed);
// A unit table row of one level with these stats, physical attacks and the
// fixture's effect process; skills "QB id,SQB id" or "".
void addUnitRow(int unitID, int hp, int atk, int def, const std::string& skills);
// The deck fixture (four members, a guest, the support of deckFight's kind)
// against four enemies.
FightScript deckFight(long seed, int supportKind);
// The deck fixture's records: its units, deck and guest rows, and unless
// missionRecords is false (the grand mission reads them from its source)
// the mission's terms, its mission record and the support text.
void installDeckFixture(int supportKind, int members = 4, bool missionRecords = true);
// Three against three: P0 heals, buffs and fills gauges, P1 poisons, then
// both attack; P2 uses a healing item on frame 400.
FightScript effectFight(long seed);

// The fixture summoner: arms kFixtureArms (the fixture attack, no skills),
// its pet kFixturePet at affinity level kFixturePetLv (a chase chance of
// kFixturePetChase percent, half its master's attack); both take stand-in
// figures on the field.
constexpr int kFixtureArms = 9700;
constexpr int kFixturePet = 9710;
constexpr int kFixturePetLv = 3;
constexpr int kFixturePetChase = 60;
// The grand mission's source gives the arms and pet records (recordsFromSource).
void addFixtureSummoner(BattleParty* party, int position, engine::Node* field, std::vector<StandInFigure*>& figures,
                        bool recordsFromSource = false);
// A unit's name in the transcript: a monster's name, a player unit's guest
// or user unit id, else "P<i>", "E<i>" or "A<i>" by side and place; "-".
std::string nameOf(HarnessManager* manager, const BattleUnit* unit);
// The pets' chase lines of the frame (see FightScript::summoner).
std::string petLines(HarnessManager* manager, FrameLoop& loop, int frame);
// Three players and the fixture summoner with its pet against three enemies.
FightScript summonerFight(long seed);

// The grand mission (FightScript::grand): three deck units, the fixture
// summoner at place 3, the guest and another player's support; three waves
// of six monsters read through their reply readers from
// tests/battle_harness/mission/grand_mission.json, the third led by a boss;
// auto battle with automatic QB, SQB and treasure.
constexpr int kDeckUnitID = 20001;
constexpr int kGrandHitProcessID = 9005;
constexpr int kGrandQbSkill = 9160;
constexpr int kGrandSqbSkill = 9161;
FightScript grandMission(long seed);
// Feeds each reply group of a source ({"groups": {tag: records}}) through
// the reader of its tag; false when the source does not parse, or a group
// has no reader or is refused.
bool feedReplyGroups(const std::string& sourceText);
bool installGrandMissionFixtures();
// The mission's score rules from the source ("" when it does not read).
std::string grandScoreSetting();
// The grand mission's battle script text (the events its AI asks for).
std::string grandBattleScript();
// The mission flag the grand script's event 7 turns on.
constexpr int kGrandEventFlag = 12;
// The source's QB and SQB skills, leader skill and extra skill on the
// deck's own units (the source's spheres are on the first and third).
constexpr int kGrandExtraSkillGroup = 9310;
void installGrandSkills();

// A mission's battle script as the game finds it: the mission's record, the
// scenario row keyed by the mission id, and the text packed under
// kMissionScriptFile into an archive of its own, in a resource directory of
// its own, bound until the object goes.
constexpr char kMissionScriptFile[] = "event/btl_harness.txt";
// The readable source: tests/battle_harness/mission/mission_script.txt.
std::string missionScriptSource();
class MissionScriptArchive {
public:
    MissionScriptArchive(int missionID, const std::string& text);
    ~MissionScriptArchive();
    MissionScriptArchive(const MissionScriptArchive&) = delete;
    MissionScriptArchive& operator=(const MissionScriptArchive&) = delete;
    bool isBound() const { return _bound; }

private:
    std::string _dir;
    std::string _previousResourceDir;
    bool _bound = false;
};

}  // namespace battleharness
