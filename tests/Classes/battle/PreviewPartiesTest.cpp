// The preview screens' units and parties: the editor scenes' settings, the
// parties built from them into a battle manager, and the preview units'
// own answers (marks, revival, queued skill effects on their layer).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameWorld.h"
#include "base/AutoreleasePool.h"
#include "battle/BattleCommandSkill.h"
#include "battle/BattleState.h"
#include "battle/EditorParty.h"
#include "battle/EnemyPartyList.h"
#include "battle/MissionBattleManager.h"
#include "battle/PlayerPartyList.h"
#include "battle/PreviewUnits.h"
#include "lib/anime/EdgeAnime.h"
#include "master/MonsterMst.h"
#include "master/SkillMst.h"
#include "master/UnitMst.h"
#include "player/UserUnitInfo.h"
#include "rules/GameUtils.h"

namespace {

constexpr int kUnit = 61001;
constexpr int kOtherUnit = 61002;
constexpr int kQbSkill = 61100;
constexpr int kSqbSkill = 61200;
// Differs from the two levels given to the other skill and from level 1, so the preview test can
// tell which value was taken.
constexpr int kSqbLevels = 4;
constexpr int kMonster = 62001;

void addUnit(int id, int atkMax, int defMax) {
    auto* unit = new UnitMst();
    unit->setUnitID(id);
    // The first ID is read back as the QB skill and the second as the SQB skill, here
    // "61100,61200".
    unit->setSkillInfo(std::to_string(kQbSkill) + "," + std::to_string(kSqbSkill));
    unit->setAtkMax(atkMax);
    unit->setDefMax(defMax);
    // Kept 1000 apart from the defence maximum, so a test can see which of the two a preview unit
    // uses.
    unit->setMdefMax(defMax + 1000);
    UnitMstList::shared()->addObject(unit);
}

// Adds one row for each level from 1 to levels; a count of 0 would add none.
void addSkillLevels(int skillID, int levels) {
    for (int lv = 1; lv <= levels; ++lv) {
        auto* level = new SkillLevelMst();
        level->setSkillID(skillID);
        level->setLv(lv);
        SkillLevelMstList::shared()->addObject(level);
    }
}

void addMonster(int id, const std::string& name) {
    auto* mst = new MonsterMst();
    mst->setMonsterID(id);
    mst->setMonsterName(name);
    mst->setHp(80);
    mst->setMinActCnt(1);
    mst->setMaxActCnt(1);
    MonsterMstList::shared()->addObject(id, mst);
}

// A figure that is not a frame-sprite animation.
class PlainFigure : public BattleAnime {
public:
    // The layer test needs a type that is not taken for a frame sprite, so that its figure keeps
    // the layer it was given.
    int getAnimeType() const override { return 1; }
    bool existAnimeID(int) const override { return true; }
    void onSetActiveAnimeID(int, bool) override {}
};

// A monster the test may bring down through the unit's own death step.
class DyingMonster : public EditorActionMonster {
public:
    void die() { initDead(); }
};

// Entries flow from the shared EditorPartySettingList through a party's entry() into units. Units
// and parties find their own side and the other one through the shared BattleState, whose manager
// holds the two party lists, so a test must add its parties to those lists before it asks for
// targets or parties.
class PreviewParties : public tv2test::GameLayersFixture {
protected:
    void SetUp() override {
        tv2test::GameLayersFixture::SetUp();
        // The settings are shared by all tests, so they are emptied here as well as in TearDown; a
        // leftover entry would add a unit to the next party built.
        EditorPartySettingList::shared()->rmeoveAllObjects();
        _manager = engine::adoptRef(new MissionBattleManager());
        _players = engine::adoptRef(new PlayerPartyList());
        _enemies = engine::adoptRef(new EnemyPartyList());
        _manager->setPlayerPartyList(_players.get());
        _manager->setEnemyPartyList(_enemies.get());
        // Comes last, so that the shared state never shows a manager without its party lists.
        BattleState::shared()->setBattleManager(_manager.get());
    }
    void TearDown() override {
        EditorPartySettingList::shared()->rmeoveAllObjects();
        // The shared state lets go of the manager, and the manager of its lists, before any of
        // them is released, so no stale pointer can be followed while parties and units are being
        // destroyed.
        BattleState::shared()->setBattleManager(nullptr);
        _manager->setPlayerPartyList(nullptr);
        _manager->setEnemyPartyList(nullptr);
        _players.reset();
        _enemies.reset();
        _manager.reset();
        // Objects still waiting in the pool are dropped while the game layers of the base fixture
        // exist.
        engine::AutoreleasePool::getInstance()->clear();
        tv2test::GameLayersFixture::TearDown();
    }
    // The list takes the party's creation reference, as the editor's manager does.
    template <typename Party>
    Party* addPlayerParty() {
        // Not wrapped in adoptRef, since the list takes over the creation reference; a release
        // here would be one too many. The returned pointer is borrowed and good for as long as the
        // list keeps the party.
        auto* party = new Party();
        _players->addBattleParty(party);
        return party;
    }
    // The same ownership as addPlayerParty, on the enemy side: the caller must not release the
    // result.
    template <typename Party>
    Party* addEnemyParty() {
        auto* party = new Party();
        _enemies->addBattleParty(party);
        return party;
    }

    engine::RefPtr<MissionBattleManager> _manager;
    engine::RefPtr<PlayerPartyList> _players;
    engine::RefPtr<EnemyPartyList> _enemies;
};

TEST_F(PreviewParties, AListOfPlayerIdsStandsOnItsIndexes) {
    EditorPartySettingList* list = EditorPartySettingList::shared();
    // One enemy is added before the players and one after them. The players' indexes still have to
    // start at 0, so they count within the ID list and not within the whole settings list.
    list->addEnemyUnit("900", 4);
    list->addPlayerUnitList({"10", "20", "30"});
    list->addEnemyUnit("901", 2);

    engine::RefVector<EditorPartySetting> players = list->getList(EditorPartySetting::kPlayerSide);
    ASSERT_EQ(players.size(), 3u);
    const std::vector<std::string> ids = {"10", "20", "30"};
    for (size_t i = 0; i < players.size(); ++i) {
        EXPECT_EQ(players.at(i)->getTargetID(), ids[i]);
        EXPECT_EQ(players.at(i)->getPosIdx(), static_cast<int>(i));
        EXPECT_EQ(players.at(i)->getTargetType(), EditorPartySetting::kPlayerSide);
    }
    engine::RefVector<EditorPartySetting> enemies = list->getList(EditorPartySetting::kEnemySide);
    ASSERT_EQ(enemies.size(), 2u);
    // The order of adding is kept: "900" at position 4 comes before "901" at position 2, so the
    // list is not sorted by position.
    EXPECT_EQ(enemies.at(0)->getTargetID(), "900");
    EXPECT_EQ(enemies.at(1)->getPosIdx(), 2);

    EXPECT_EQ(list->getPlayerCount(), 5) << "the enemy side's settings count too";
    list->rmeoveAllObjects();
    EXPECT_EQ(list->getPlayerCount(), 0);
    EXPECT_EQ(list->getList(EditorPartySetting::kPlayerSide).size(), 0u);
}

TEST_F(PreviewParties, APreviewUnitHasThePreviewValuesOfItsMaster) {
    addUnit(kUnit, 345, 210);
    // Four level rows for the SQB skill and two for the QB skill: the first is expected at its
    // highest level, 4, the second at 1 although level 2 exists.
    addSkillLevels(kSqbSkill, kSqbLevels);
    addSkillLevels(kQbSkill, 2);
    engine::RefPtr<UserUnitInfo> info = EditorActionUnitParty::createUserUnitInfo(UnitMstList::shared()->getObject(kUnit));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->getUnitID(), kUnit);
    EXPECT_EQ(info->getQbSkillID(), kQbSkill);
    EXPECT_EQ(info->getQbSkillLv(), 1);
    EXPECT_EQ(info->getSqbSkillID(), kSqbSkill);
    EXPECT_EQ(info->getSqbSkillLv(), kSqbLevels);
    EXPECT_EQ(info->getBaseAtk(), 345);
    EXPECT_EQ(info->getBaseDef(), 210);
    // 210 and not the 1210 that addUnit gave as the magic defence maximum.
    EXPECT_EQ(info->getBaseMDef(), 210) << "magic defence is the defence maximum too";
}

TEST_F(PreviewParties, ActionPartiesHoldUnitsOf999999HpAndMarksOf999999999) {
    addUnit(kUnit, 10, 10);
    addUnit(kOtherUnit, 10, 10);
    EditorPartySettingList* list = EditorPartySettingList::shared();
    list->addPlayerUnit(std::to_string(kUnit), 1);
    list->addPlayerUnit("61999", 2);  // no master: skipped
    list->addEnemyUnit(std::to_string(kOtherUnit), 3);
    // Position 0 is added after position 3, so the expected {3, 0} shows that units stand in the
    // order of the settings, each with its own position.
    list->addEnemyUnit(std::to_string(kUnit), 0);

    auto* action = addPlayerParty<EditorActionUnitParty>();
    auto* marks = addEnemyParty<EditorMarkUnitParty>();
    // entry() reads the settings of the party's side, so they have to be complete before this
    // call.
    action->entry();
    marks->entry();

    // Both parties go through the same checks; the unit IDs and positions are listed in the order
    // in which the party holds its units.
    struct Case {
        BattleParty* party;
        std::vector<int> unitIDs;
        std::vector<int> positions;
        int baseHp;
    } cases[] = {
        {action, {kUnit}, {1}, 999999},
        {marks, {kOtherUnit, kUnit}, {3, 0}, 999999999},
    };
    for (const Case& c : cases) {
        std::vector<int> ids, positions;
        for (BattleUnit* unit : c.party->getBattleUnitList()) {
            ids.push_back(unit->getMstID());
            positions.push_back(unit->getPartyPosition());
            // The master rows hold no such figure, so the base HP comes from the kind of party and
            // not from the unit's data.
            EXPECT_EQ(unit->getBaseHp(), c.baseHp) << unit->getMstID();
        }
        EXPECT_EQ(ids, c.unitIDs);
        EXPECT_EQ(positions, c.positions);
    }
    EXPECT_TRUE(marks->isReady());
    EXPECT_FALSE(marks->isDead());
    EXPECT_TRUE(action->isEndAction());
}

TEST_F(PreviewParties, MonsterPreviewsTakeTheirIdsAndOnlyTheActionOneItsName) {
    addMonster(kMonster, "Mole");
    EditorPartySettingList* list = EditorPartySettingList::shared();
    // The same monster goes to both sides, at positions 2 and 4, so a difference between the two
    // units comes from their party's kind and not from the master row.
    list->addPlayerUnit(std::to_string(kMonster), 2);
    list->addEnemyUnit(std::to_string(kMonster), 4);
    auto* action = addPlayerParty<EditorActionMonsterParty>();
    auto* marks = addEnemyParty<EditorMarkMonsterParty>();
    action->entry();
    marks->entry();

    ASSERT_EQ(action->getCount(), 1);
    ASSERT_EQ(marks->getCount(), 1);
    // The casts also check that each party builds its own class of unit; a wrong class gives null
    // and stops the test below.
    auto* shown = dynamic_cast<EditorActionMonster*>(action->getBattleUnit(0));
    auto* mark = dynamic_cast<EditorMarkMonster*>(marks->getBattleUnit(0));
    ASSERT_TRUE(shown && mark);
    EXPECT_EQ(shown->getMonsterID(), kMonster);
    EXPECT_EQ(shown->getMonsterDisID(), kMonster);
    EXPECT_EQ(shown->getPartyPosition(), 2);
    // The group order follows the position from the setting, not the index in the party, which is
    // 0 here.
    EXPECT_EQ(shown->getGroupOrder(), 2);
    EXPECT_EQ(shown->getMonsterName(), "Mole");
    EXPECT_EQ(mark->getPartyPosition(), 4);
    EXPECT_EQ(mark->getGroupOrder(), 4);
    EXPECT_EQ(mark->getMonsterName(), "");
    // Neither unit is told its party by the test; the answers depend on the manager and the lists
    // that SetUp connected.
    EXPECT_EQ(shown->getMyParty(), action) << "found in the player party list";
    EXPECT_EQ(shown->getOtherParty(), marks);
}

TEST_F(PreviewParties, TheTargetIsTheEnemyOfGreatestXTheFirstOfEquals) {
    auto* action = addPlayerParty<EditorActionUnitParty>();
    // A second party on the player side, to check that unit and monster parties choose the same
    // target.
    auto* monsters = addPlayerParty<EditorActionMonsterParty>();
    EXPECT_EQ(action->getTarget(nullptr), nullptr) << "no enemy party";
    auto* enemies = addEnemyParty<EditorMarkMonsterParty>();
    EXPECT_EQ(action->getTarget(nullptr), nullptr) << "an empty enemy party";

    struct Case {
        std::vector<float> xs;
        // An index into xs. With {80, 200, 200, 150} the 200 at index 1 beats 80, the equal 200 at
        // index 2 does not replace it and 150 is smaller, so 1 is expected.
        int expected;
    } cases[] = {
        {{120, 120}, 0},
        {{80, 200, 200, 150}, 1},
        {{300, 50}, 0},
    };
    for (const Case& c : cases) {
        // Takes out the units of the case before, so that only this case's x values compete.
        enemies->removeAllBattleUnit();
        // Holds the units in the order of xs, so that an expected index can be turned into the
        // pointer getTarget should return.
        std::vector<engine::RefPtr<EditorMarkMonster>> units;
        for (float x : c.xs) {
            auto unit = engine::adoptRef(new EditorMarkMonster());
            // All units share the same y, which leaves x as the only difference.
            unit->setPosition(x, 100);
            enemies->addBattleUnit(unit.get());
            units.push_back(unit);
        }
        EXPECT_EQ(action->getTarget(nullptr), units[static_cast<size_t>(c.expected)].get()) << c.xs.size();
        EXPECT_EQ(monsters->getTarget(nullptr), units[static_cast<size_t>(c.expected)].get()) << c.xs.size();
    }
    enemies->removeAllBattleUnit();
}

TEST_F(PreviewParties, AnActionMonsterBroughtToZeroHpIsRevivedAtOnce) {
    addMonster(kMonster, "Mole");
    auto unit = engine::adoptRef(new DyingMonster());
    unit->setMonsterID(kMonster);
    // Needs the monster ID set before it and the master row added, since the full HP is taken from
    // what initialize() sets up.
    unit->initialize();
    const int full = unit->getTotalMaxHp();
    // With a full HP of 0 the last check would hold even without a revival.
    ASSERT_GT(full, 0);
    unit->setHp(0);
    unit->die();
    EXPECT_EQ(unit->getHp(), full);
}

TEST_F(PreviewParties, MarksStandStillAndOnlyTheUnitMarkTakesTurns) {
    auto monster = engine::adoptRef(new EditorMarkMonster());
    auto unitMark = engine::adoptRef(new EditorMarkUnit());
    auto shown = engine::adoptRef(new EditorActionMonster());
    EXPECT_FALSE(monster->isMyTurn()) << "a monster mark never acts on the enemy side";
    EXPECT_TRUE(unitMark->isMyTurn());
    EXPECT_TRUE(shown->isMyTurn());
    EXPECT_TRUE(monster->isMonsterUnit());
    EXPECT_FALSE(unitMark->isMonsterUnit());
    EXPECT_EQ(monster->getType(), 2);
    EXPECT_EQ(unitMark->getType(), 2);
    EXPECT_EQ(monster->getMoveOffset(), engine::Vec2());
    monster->setPosition(300, 400);
    // The mover's goal lies half the figure's width to the left of the mark's x, on the same y.
    EXPECT_EQ(monster->getTargetedMovePosition(), engine::Vec2(300 - monster->getAnimeWidth() / 2, 400));
}

TEST_F(PreviewParties, MarksWearTheScarecrowWhereTheyStand) {
    addUnit(kUnit, 10, 10);
    EditorPartySettingList::shared()->addEnemyUnit(std::to_string(kUnit), 2);
    auto* marks = addEnemyParty<EditorMarkUnitParty>();
    // The figure list is shared, so the test counts from here: one more figure comes from entry()
    // and one from initAnime below.
    const size_t figuresBefore = EdgeAnimeList::shared()->getCount();
    marks->entry();
    ASSERT_EQ(marks->getCount(), 1);
    BattleUnit* unitMark = marks->getBattleUnit(0);
    EXPECT_NE(dynamic_cast<EdgeAnime*>(unitMark->getAnime()), nullptr);
    EXPECT_EQ(unitMark->getTargetTouchRect(), unitMark->getDefaultTargetTouchRect());
    EXPECT_EQ(unitMark->getMyParty(), marks);

    auto monster = engine::adoptRef(new EditorMarkMonster());
    // Placed before it gets its figure, so the checks on x and y show that initAnime leaves the
    // position alone.
    monster->setPosition(210, 330);
    monster->initAnime("unit_anime_00042");
    EXPECT_NE(dynamic_cast<EdgeAnime*>(monster->getAnime()), nullptr);
    EXPECT_EQ(EdgeAnimeList::shared()->getCount(), figuresBefore + 2) << "both figures are stepped each frame";
    EXPECT_FLOAT_EQ(monster->getX(), 210);
    EXPECT_FLOAT_EQ(monster->getY(), 330);
    // The list is shared and outlives the test, so its figures are taken out here.
    EdgeAnimeList::shared()->removeAllAnime();
}

TEST_F(PreviewParties, AShownUnitsLayerMovesAFrameSpriteFigureOnly) {
    auto unit = engine::adoptRef(new DictionaryUnit());
    auto summoner = engine::adoptRef(new DictionarySummonerUnit());
    EXPECT_EQ(unit->getUnitLayer(), DictionaryUnit::kDefaultUnitLayer);
    EXPECT_EQ(summoner->getUnitLayer(), DictionaryUnit::kDefaultUnitLayer);
    // The scarecrow is the frame-sprite figure of this test and starts on the default layer.
    unit->setAnime(GameUtils::createScarecrowAnime(DictionaryUnit::kDefaultUnitLayer));
    auto plain = engine::adoptRef(new PlainFigure());
    // Layer 3 is neither the default nor the 8 set below, so it shows whether the figure was
    // touched. The unit reports 8 in both cases; only the figure's own layer tells them apart.
    plain->setLayerID(3);
    summoner->setAnime(plain.get());

    unit->setUnitLayer(8);
    summoner->setUnitLayer(8);
    EXPECT_EQ(unit->getUnitLayer(), 8);
    EXPECT_EQ(unit->getAnime()->getLayerID(), 8);
    EXPECT_EQ(summoner->getUnitLayer(), 8);
    EXPECT_EQ(summoner->getAnime()->getLayerID(), 3) << "only a frame-sprite figure changes layer";
}

// A unit with a target to show its queued skills on.
class QueuedEffects : public PreviewParties {
protected:
    void SetUp() override {
        PreviewParties::SetUp();
        _unit = engine::adoptRef(new DictionaryUnit());
        _target = engine::adoptRef(new EditorMarkMonster());
        // procSkillEffect plays nothing and keeps its commands while this flag is off, so the
        // queue tests need it on.
        _unit->setXqbSkillFlg(true);
    }
    void TearDown() override {
        // Unit and target go before the base TearDown takes the manager and the party lists away.
        _unit.reset();
        _target.reset();
        PreviewParties::TearDown();
    }
    // Queues one command on the unit. The same target is added as many times as asked, so targets
    // is a number of entries, each of which may play an effect, and not a number of different
    // units. The local reference ends with this method, and the unit's queue has to keep the
    // command.
    void queue(int processID, int startFrame, int targets) {
        auto command = engine::adoptRef(new BattleCommandSkill());
        command->setProcessID(processID);
        command->setStartFrame(startFrame);
        for (int i = 0; i < targets; ++i) command->addTarget(_target.get());
        _unit->addCommandSkill(command.get());
    }
    // The effects played at each of frames steps, and the commands left.
    std::vector<int> run(int frames) {
        std::vector<int> plays;
        for (int f = 0; f < frames; ++f) {
            // The unit's counter only gives a total, so each frame's share is the difference
            // across one procSkillEffect call.
            const int before = _unit->getBattleEffectPlays();
            _unit->procSkillEffect();
            plays.push_back(_unit->getBattleEffectPlays() - before);
        }
        return plays;
    }

    engine::RefPtr<DictionaryUnit> _unit;
    engine::RefPtr<EditorMarkMonster> _target;
};

TEST_F(QueuedEffects, CommandsWaitTheirStartFrameThenPlayOnTheUnitsLayerOffset) {
    struct Case {
        // The unit's layer less the default layer: 9 gives 3 and 4 gives -2, which puts the
        // default at 6.
        int layer;
        int offset;
    } cases[] = {{DictionaryUnit::kDefaultUnitLayer, 0}, {9, 3}, {4, -2}};
    for (const Case& c : cases) {
        _unit->setUnitLayer(c.layer);
        EXPECT_EQ(_unit->getUnitLayer(), c.layer);
        // The offsets pile up over the cases, so only those added after this point belong to the
        // current layer.
        const size_t offsetsBefore = _unit->getBattleEffectLayerOffsets().size();
        // The command queued first starts last, so a waiting command must not hold up the one
        // behind it. Frame 0 plays the single target of the second command, frame 1 nothing, frame
        // 2 both targets of the first and frame 3 nothing: {1, 0, 2, 0}.
        queue(1, 2, 2);
        queue(1, 0, 1);
        EXPECT_EQ(run(4), (std::vector<int>{1, 0, 2, 0})) << c.layer;
        EXPECT_EQ(_unit->getCommandSkillList().size(), 0u);
        const std::vector<int>& offsets = _unit->getBattleEffectLayerOffsets();
        // Two targets and one target make three new offsets, one for each effect played.
        ASSERT_EQ(offsets.size(), offsetsBefore + 3);
        for (size_t i = offsetsBefore; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], c.offset) << c.layer;
    }
}

TEST_F(QueuedEffects, RandomTargetsWaitTheirTurnAndTheCommandStaysUntilNoneWaits) {
    queue(14, 0, 3);
    // The first argument is the target's index in the command, the second its wait, which runs
    // down by one a step. A wait of 1 ends in the first step and a wait of 3 in the third, hence
    // plays at frames 0 and 2. With -1 the target never plays, and it does not keep the command in
    // the queue either.
    _unit->setRandomTargetWait(0, 3);
    _unit->setRandomTargetWait(1, 1);
    _unit->setRandomTargetWait(2, -1);
    // Target 1 at once, target 0 two frames later; target 2 never.
    EXPECT_EQ(run(4), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(_unit->getCommandSkillList().size(), 0u);
}

TEST_F(QueuedEffects, ATargetWhoseWaitEndsReseedsTheBattleStream) {
    constexpr long kSeed = 4242;
    // Works out the expected number by hand: seed the stream, draw once, use that draw as the new
    // seed and draw again.
    GameUtils::initBattleRandom(kSeed);
    GameUtils::initBattleRandom(GameUtils::getBattleRandom(1, 1000000));
    const int reseeded = GameUtils::getBattleRandom(1, 1000000);
    GameUtils::initBattleRandom(kSeed);
    // The second draw of the same stream without a new seed. It has to differ from the number
    // above, or the test could not tell a reseeded stream from one that only moved on.
    const int plain = [] {
        GameUtils::getBattleRandom(1, 1000000);
        return GameUtils::getBattleRandom(1, 1000000);
    }();
    ASSERT_NE(reseeded, plain);

    queue(14, 0, 1);
    // A wait of 1 ends in the first step, so a single run(1) is enough.
    _unit->setRandomTargetWait(0, 1);
    // Seeded after the queue is set up, so that draws made before this point cannot shift the
    // stream.
    GameUtils::initBattleRandom(kSeed);
    run(1);
    // Matches only if the step drew once from 1 to 1000000 and seeded the stream with the result,
    // with no further draw.
    EXPECT_EQ(GameUtils::getBattleRandom(1, 1000000), reseeded);
}

TEST_F(QueuedEffects, OutsideTheXqbSkillNothingPlays) {
    _unit->setXqbSkillFlg(false);
    // Start frame 0 would play in the first step if the flag were on, so the two zeros come from
    // the flag and not from a wait.
    queue(1, 0, 1);
    EXPECT_EQ(run(2), (std::vector<int>{0, 0}));
    EXPECT_EQ(_unit->getCommandSkillList().size(), 1u) << "kept for the skill phase";
}

}  // namespace
