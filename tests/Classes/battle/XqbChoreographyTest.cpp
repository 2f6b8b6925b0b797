// The party-combo choreography: the list's indexes, parsing rows into
// scripts, copy units and extra animations, one command step per frame, the
// commands on each script kind, the end test and the exit; commands no
// script could ever finish end at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BattleHarness.h"
#include "GameWorld.h"
#include "XqbCombo.h"
#include "battle/PlayerUnit.h"
#include "battle/view/BattleXqbScriptEngineList.h"
#include "common/CommonUtils.h"
#include "lib/anime/EdgeAnime.h"
#include "master/XQBMst.h"
#include "player/UserUnitInfo.h"

using namespace battleharness;

namespace {

// Drives the party-combo engine through the whole of its life on hand-written master rows. A test
// adds incidental entries, then readies engine 0 with rows for one combo id over three player
// units; initialising turns those rows into scripts, and once the start flag is set each process
// call steps the scripts while advanceWorld moves the units and animations between steps. The
// engine list and the master lists are shared singletons, so a test that loops over cases has to
// empty them before it readies the next one. The last test runs a full harness fight instead and
// reads its transcript.
constexpr int kCombo = 700;

// The three players get different hit points and attack so that a sum or an average of them can be
// recognised: the first two give 1800 and 500 together, 900 and 250 averaged.
FightScript threeOnTwo() {
    FightScript script;
    script.players = {UnitSetup{1000, 300}, UnitSetup{800, 200}, UnitSetup{600, 100}};
    script.enemies = {UnitSetup{}, UnitSetup{}};
    return script;
}

// Holds a world of three players and two enemies. The engines work on raw pointers to its players,
// which sets the order of the teardown.
class XqbChoreography : public tv2test::GameTestFixture {
protected:
    // The base fixture comes first, then the world. The players then get unit ids 3001, 3002 and
    // 3003, the names by which the rows, waits and copy entries below refer to them.
    void SetUp() override {
        tv2test::GameTestFixture::SetUp();
        _world = std::make_unique<HarnessWorld>(threeOnTwo());
        for (int i = 0; i < 3; ++i) _world->player(i)->setUnitID(3001 + i);
    }
    // The engines go before the world because they were handed raw pointers to its units; the
    // other way round they would outlive what they point at.
    void TearDown() override {
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        _world.reset();
        tv2test::GameTestFixture::TearDown();
    }
    FixtureUnit* unit(int i) const { return _world->player(i); }
    std::vector<BattleUnit*> units() const { return {unit(0), unit(1), unit(2)}; }
    // Engine 0 readied with the combo's rows over the three players and initialised.
    BattleXqbScriptEngine* ready(const std::vector<XqbRow>& rows, const std::string& incidental = "", int type = 0) {
        // The rows have to be in the master list before the engine is initialised, as the scripts
        // are made from them. Incidental entries that the combo names must be added by the caller
        // before this call. The engine comes back initialised but not started, so a test can still
        // look at it or change units before the first step.
        addXqbRows(kCombo, rows);
        BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
        list->setReadyParam(0, type, addXqbCombo(kCombo, incidental), units(), false);
        list->initEngine(0);
        return list->getEngine(0);
    }
    // Starts the engine and steps it until its end test holds (at most limit
    // frames); the frame count it took.
    static int runToEnd(BattleXqbScriptEngine* engine, int limit = 400) {
        // Each frame steps the engine, then the world, then asks for the end. The count starts at
        // 1, so a combo that ends at once gives 1, while -1 means the limit ran out; callers
        // therefore test for a result above 0.
        engine->setStartFlg(true);
        for (int frame = 1; frame <= limit; ++frame) {
            engine->process();
            advanceWorld({});
            if (engine->isEndAll()) return frame;
        }
        return -1;
    }
    // Both indexes are positions counted from 0 in parse order, not the order numbers written in
    // the rows: script 1, command 1 is the second row of the second target.
    static BattleXqbScriptCmd* cmd(BattleXqbScriptEngine* engine, size_t script, size_t i) {
        return engine->getScripts().at(script)->getCmdList().at(i);
    }

    std::unique_ptr<HarnessWorld> _world;
};

}  // namespace

TEST_F(XqbChoreography, SevenStartedEnginesLeaveNoIndexAndAnExitedOneIsGivenOutAgain) {
    BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
    EXPECT_TRUE(list->isEndAll()) << "no engines";
    // Asking for a vacant index is not a pure read: on an empty list it creates the engine whose
    // index it returns, as the count on the next line shows.
    EXPECT_EQ(list->getVacantIndexUniqe(), 0);
    EXPECT_EQ(list->getEngineCount(), 1u) << "asking made engine 0";
    // An index stays vacant until its engine is started. Starting engine i makes the next question
    // give i + 1, and after the seventh start nothing is left, so the answer is -1 and no eighth
    // engine is made.
    for (int i = 0; i < BattleXqbScriptEngineList::kEngineCount; ++i) {
        EXPECT_EQ(list->getVacantIndexUniqe(), i);
        list->setStartFlg(i, true);
    }
    EXPECT_EQ(list->getEngineCount(), 7u);
    EXPECT_EQ(list->getVacantIndexUniqe(), -1);
    // Exiting makes the index free again without removing the engine from the list, so the count
    // stays at 7.
    list->exit(3);
    EXPECT_EQ(list->getVacantIndexUniqe(), 3);
    // The key of an engine is its index written as decimal text.
    EXPECT_EQ(list->getEngine(5)->getKey(), "5");
    EXPECT_EQ(list->getEngineCount(), 7u) << "an existing key is found, not made again";
    // The index is recorded even though the combo passed is null. Clearing puts it back to 0,
    // which is also the index of a real engine, so 0 does not mean "none".
    list->setProcXqbMst(4, nullptr);
    EXPECT_EQ(list->getProcXqbIndex(), 4) << "the combo the cut-ins show";
    list->clearProcXqbIndex();
    EXPECT_EQ(list->getProcXqbIndex(), 0);
}

// With no scripts there is nothing to wait for, so the end test holds even without a start. A
// caller that waits for the list cannot hang on an empty combo or on an index that was never used.
TEST_F(XqbChoreography, AComboWithoutRowsAndAnEngineNeverReadiedEndAtTheFirstTest) {
    BattleXqbScriptEngine* engine = ready({});
    EXPECT_TRUE(engine->getScripts().empty());
    EXPECT_TRUE(engine->isEndAll());
    BattleXqbScriptEngineList* list = BattleXqbScriptEngineList::shared();
    EXPECT_TRUE(list->isEndAll(6)) << "never readied";
    EXPECT_TRUE(list->isEndAll());
}

TEST_F(XqbChoreography, ParsingMakesScriptsInFileOrderAndSkipsWhatHasNoTarget) {
    // A row reads as order, target type, target name, command and parameter. Rows with the same
    // target join one script in the order they stand, so orders 5 and 1 stay 5, 1 and are not
    // sorted. The last case shows the exception: the first effect script takes just its own first
    // row and ends the parsing, so even the unit row after it makes no script.
    struct Case {
        const char* what;
        std::vector<XqbRow> rows;
        std::vector<std::string> scripts;  // target names
        std::vector<int> firstOrders;      // orders of the first script's commands
    } cases[] = {
        {"one target id, two rows", {{5, 1, "3001", 3, "1"}, {1, 1, "3001", 3, "1"}}, {"3001"}, {5, 1}},
        {"an unknown unit id", {{1, 1, "9999", 3, "1"}, {1, 4, "3002", 3, "1"}}, {"3002"}, {1}},
        {"target types 3 and 6", {{1, 3, "3001", 3, "1"}, {1, 6, "3001", 3, "1"}}, {}, {}},
        {"an animation key nothing made", {{1, 2, "none", 3, "1"}}, {}, {}},
        {"rows after the first effect script",
         {{1, 5, "fx", 3, "1"}, {2, 5, "fx", 3, "1"}, {1, 5, "fx2", 3, "1"}, {1, 1, "3001", 3, "1"}},
         {"fx"},
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one combo id, so rows left from the case before would be parsed along
        // with the new ones. The engines are dropped too, so that each case starts with a fresh
        // one.
        XQBProcessMstList::shared()->removeAllObjects();
        XQBMstList::shared()->removeAllObjects();
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        BattleXqbScriptEngine* engine = ready(c.rows);
        std::vector<std::string> names;
        for (BattleXqbScript* s : engine->getScripts()) names.push_back(s->getTargetName());
        EXPECT_EQ(names, c.scripts);
        std::vector<int> orders;
        // When no row found a target there is no first script to ask; the orders then stay empty,
        // which is what those cases expect.
        if (!engine->getScripts().empty())
            for (BattleXqbScriptCmd* command : engine->getScripts().at(0)->getCmdList())
                orders.push_back(command->getCmdOrder());
        EXPECT_EQ(orders, c.firstOrders);
    }
}

TEST_F(XqbChoreography, ACopyUnitTakesTheStatsOfTheUnitItNamesAndStandsAtItsPlace) {
    // The entry has kind 1, the unit id the copy gets, and then a field split by $ into the source
    // unit ids and the averaging flag.
    addXqbIncidental(1, "1,5001,3001$1");
    // The combo lists incidental entries 1 and 77. No entry 77 was added, and it is passed over
    // without spoiling entry 1. The row targets 5001, an id that only the copy has, so a script
    // shows that copies are made before targets are looked up.
    BattleXqbScriptEngine* engine = ready({{1, 4, "5001", 3, "1"}}, "1,77");
    ASSERT_EQ(engine->getCopyUnits().size(), 1u);
    BattleUnit* copy = engine->getCopyUnits().front();
    EXPECT_EQ(copy->getUserUnitID(), "CopyUnit");
    EXPECT_EQ(copy->getUnitID(), 5001);
    EXPECT_EQ(copy->getBaseHp(), 1000);
    EXPECT_EQ(copy->getAtk(), 300);
    EXPECT_EQ(copy->getX(), 300);
    EXPECT_EQ(copy->getY(), 300);
    EXPECT_EQ(engine->getXQBUnit().size(), 4u) << "the copy takes part";
    ASSERT_EQ(engine->getScripts().size(), 1u) << "a script for the copy";
    EXPECT_EQ(dynamic_cast<BattleXqbScriptUnit*>(engine->getScripts().at(0))->getProcUnit(), copy);
    // The averaging flag divides by the listed ids, matched or not.
    struct Case {
        // The first field lists the source ids, the second is the averaging flag. With the flag
        // set, 1800 / 3 = 600 and 500 / 3 = 166 (truncated) when 9999 matches nobody but still
        // counts in the divisor. An id named twice adds its unit once, so 3001,3001 gives 1000 and
        // not 2000. No fields at all give a record of zeros.
        std::vector<std::string> fields;
        int hp, atk;
    } cases[] = {
        {{"3001,3002", "1"}, 900, 250},
        {{"3001,3002,9999", "1"}, 600, 166},
        {{"3001,3002", "0"}, 1800, 500},
        {{"3001,3001", "0"}, 1000, 300},
        {{}, 0, 0},
    };
    for (const Case& c : cases) {
        // The record arrives with a reference that belongs to the caller; adopting it takes that
        // reference over, so it is released at the end of each pass.
        auto record = engine::RefPtr<UserUnitInfoBase>::adopt(engine->createCopyUnit(c.fields));
        EXPECT_EQ(record->getUserUnitID(), "CopyUnit");
        EXPECT_EQ(record->getBaseHp(), c.hp) << c.fields.size();
        EXPECT_EQ(record->getBaseAtk(), c.atk) << c.fields.size();
    }
}

TEST_F(XqbChoreography, AnimationEntriesAreStoredHiddenAndPausedUnderTheirKeys) {
    // Kind 2 carries its own key and splits its parts by colons; kind 3 splits them by commas and
    // has no key, so its image name serves as one. Entry 4 uses the image name k on purpose, to
    // collide with the key of entry 2.
    addXqbIncidental(2, "2,k:img.png:parts.csv:s1.csv:s2.csv");
    addXqbIncidental(3, "3,img.png,parts.csv,s1.csv");
    addXqbIncidental(4, "3,k,parts.csv");
    // The offset has to be set before the engine is readied, since the animations are put on their
    // layer as they are made. Fetching engine 0 here creates it, and ready then finds the same one
    // by its key. The layer 16 below is this 10 plus 6.
    BattleXqbScriptEngineList::shared()->getEngine(0)->setLayerOffset(10);
    BattleXqbScriptEngine* engine = ready({}, "2,3");
    EdgeAnime* keyed = engine->getAnime("k");
    ASSERT_NE(keyed, nullptr);
    // The animation files get the ids 1, 2 and so on in the order listed, so two files leave id 3
    // unknown.
    EXPECT_TRUE(keyed->existAnimeID(1));
    EXPECT_TRUE(keyed->existAnimeID(2));
    EXPECT_FALSE(keyed->existAnimeID(3));
    EXPECT_EQ(keyed->getLayerID(), 16);
    EXPECT_FALSE(keyed->getIsVisible());
    EXPECT_TRUE(keyed->isPause());
    EXPECT_EQ(keyed->getPositionUI().x, CommonUtils::getGameCanvasWidth() / 2);
    EXPECT_EQ(keyed->getPositionUI().y, 400);
    ASSERT_NE(engine->getAnime("img.png"), nullptr) << "kind 3 under its image name";
    EXPECT_TRUE(engine->getAnime("img.png")->existAnimeID(1));
    EXPECT_FALSE(engine->getAnime("img.png")->existAnimeID(2));
    // Parsing an entry after the readying is allowed as well. It overwrites the one stored under
    // k, so the count stays at 2 and does not become 3.
    engine->parseEntryInfo("4");
    EXPECT_NE(engine->getAnime("k"), keyed) << "the later entry of the key replaces the earlier";
    EXPECT_EQ(engine->getAnimeCount(), 2u);
}

TEST_F(XqbChoreography, EachScriptStepsOneCommandAFrameAndUnitsWalkHomeBeforeTheEnd) {
    BattleXqbScriptEngine* engine =
        ready({{1, 1, "3001", 3, "2"}, {2, 1, "3001", 3, "1"}, {1, 5, "fx", 3, "4"}});
    ASSERT_EQ(engine->getScripts().size(), 2u);
    BattleXqbScript* unitScript = engine->getScripts().at(0);
    // A step before the start flag is set must not initialise a command, otherwise waits would
    // begin to count while the combo is still being prepared.
    engine->process();
    EXPECT_FALSE(cmd(engine, 0, 0)->getInitFlg()) << "nothing before the start";
    engine->setStartFlg(true);
    std::vector<int> ends;
    // Moving the unit 90 off its place gives it a way to walk back, without which the end would
    // come as soon as the commands are done.
    unit(0)->setPosition(unit(0)->getX() - 90, unit(0)->getY());  // off its place
    int frame = 0;
    for (; frame < 200 && !engine->isEndAll(); ++frame) {
        engine->process();
        advanceWorld({});
        if (frame == 0) EXPECT_FALSE(cmd(engine, 0, 1)->getInitFlg()) << "the second waits its turn";
        // The frame numbers are kept counted from 1. Both tests run in the same pass, so commands
        // that ended together would give 2, 2 and fail against the expected 2, 3.
        if (cmd(engine, 0, 0)->isEnd() && ends.empty()) ends.push_back(frame + 1);
        if (cmd(engine, 0, 1)->isEnd() && ends.size() == 1) ends.push_back(frame + 1);
    }
    EXPECT_EQ(ends, (std::vector<int>{2, 3})) << "wait 2, then wait 1 from the next frame";
    EXPECT_TRUE(unitScript->getEndFlg());
    // The effect script runs beside the unit script and its wait of 4 is the longest of the
    // commands, so frames beyond the fourth are spent on the walk home.
    EXPECT_TRUE(cmd(engine, 1, 0)->isEnd());
    EXPECT_GT(frame, 4) << "the end waits for the walk home";
    EXPECT_FLOAT_EQ(unit(0)->getX(), unit(0)->getDefaultX());
}

TEST_F(XqbChoreography, WaitFrameAndWaitCmdEndInTheirStep) {
    // A wait of n ends in its nth step, and the step that initialises the command counts as the
    // first: 3 takes three steps. Zero, negative and empty values still use one step. The smallest
    // int is listed because subtracting from it would overflow.
    struct Case {
        const char* param;
        int steps;
    } waits[] = {{"3", 3}, {"1", 1}, {"0", 1}, {"-1", 1}, {"", 1}, {"-2147483648", 1}};
    for (const Case& c : waits) {
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        XQBProcessMstList::shared()->removeAllObjects();
        BattleXqbScriptEngine* engine = ready({{1, 5, "fx", 3, c.param}});
        engine->setStartFlg(true);
        int steps = 0;
        // The bound of 10 turns a wait that never ends into a failed comparison instead of a test
        // that hangs.
        while (!cmd(engine, 0, 0)->isEnd() && steps < 10) {
            engine->process();
            ++steps;
        }
        EXPECT_EQ(steps, c.steps) << c.param;
    }
    BattleXqbScriptEngineList::shared()->removeAllObjects();
    XQBProcessMstList::shared()->removeAllObjects();
    // The wait on 3001:1 names a target and an order. That command ends in step 1, while the wait
    // of 3 keeps the second script busy until step 3. The waiting command therefore starts in step
    // 4 with its condition already met.
    BattleXqbScriptEngine* engine = ready({{1, 1, "3001", 3, "1"}, {1, 1, "3002", 3, "3"}, {2, 1, "3002", 4, "3001:1"}});
    engine->setStartFlg(true);
    int steps = 0;
    while (!cmd(engine, 1, 1)->isEnd() && steps < 10) {
        engine->process();
        ++steps;
    }
    EXPECT_EQ(steps, 4) << "the wait on an ended command ends in its first step";
}

TEST_F(XqbChoreography, CommandsOnEachKindOfScript) {
    addXqbIncidental(2, "2,flash:img.png:parts.csv:s1.csv");
    BattleXqbScriptEngine* engine = ready({{1, 2, "flash", 1, "10:20:5"},
                                           {2, 2, "flash", 15, "100:50"},
                                           {1, 1, "3001", 15, "100:50"},
                                           {1, 1, "3002", 8, ""},
                                           {2, 1, "3002", 8, ""}},
                                          "2");
    EdgeAnime* flash = engine->getAnime("flash");
    ASSERT_NE(flash, nullptr);
    flash->setIsFlipX(true);
    // Stored animations start out paused, so this one is resumed to let the pause test at the end
    // show something the commands did.
    flash->resumeAnime();
    const engine::Vec2 before = flash->getPositionUI();
    const bool facing = unit(1)->getAnime()->getIsFlipX();
    engine->setStartFlg(true);
    // The first step runs the first command of each script together: the move on the animation,
    // the placing of unit 0 and the first flip of unit 1. The second step places the animation and
    // flips unit 1 back.
    engine->process();
    EXPECT_TRUE(cmd(engine, 0, 0)->isEnd()) << "a move on an animation ends in its first step";
    EXPECT_EQ(flash->getPositionUI().x, before.x);
    EXPECT_EQ(flash->getPositionUI().y, before.y);
    EXPECT_FLOAT_EQ(unit(0)->getX(), 100) << "a unit's place is not mirrored";
    EXPECT_FLOAT_EQ(unit(0)->getY(), 50);
    engine->process();
    // A flipped animation has its x measured from the right edge, so 100 becomes the canvas width
    // minus 100; y is taken as it stands.
    EXPECT_EQ(flash->getPositionUI().x, CommonUtils::getGameCanvasWidth() - 100);
    EXPECT_EQ(flash->getPositionUI().y, 50);
    EXPECT_TRUE(flash->isPause());
    EXPECT_EQ(unit(1)->getAnime()->getIsFlipX(), facing) << "flipped twice";
}

TEST_F(XqbChoreography, PlacesAndMovesOfAbsurdSizeAreHeldOnTheField) {
    addXqbIncidental(2, "2,flash:img.png:parts.csv:s1.csv");
    // The values go past what an int or a sensible place can hold. The move and the place on the
    // units must be limited as well as the place on the animation, and the wide row for 3003 tests
    // a duration.
    BattleXqbScriptEngine* engine = ready({{1, 2, "flash", 15, "-2147483648:2147483647"},
                                           {1, 1, "3001", 1, "1e30:-1e30:0"},
                                           {1, 1, "3002", 16, "1e38:1e38"},
                                           {1, 1, "3003", 9, "1e30"}},
                                          "2");
    engine->getAnime("flash")->setIsFlipX(true);
    engine->setStartFlg(true);
    for (int frame = 0; frame < 5; ++frame) {
        engine->process();
        advanceWorld({});
    }
    // The x is held to -100000 first and mirrored after, which gives width + 100000. Mirroring the
    // raw smallest int first would overflow.
    EXPECT_EQ(engine->getAnime("flash")->getPositionUI().x, CommonUtils::getGameCanvasWidth() + 100000);
    EXPECT_EQ(engine->getAnime("flash")->getPositionUI().y, 100000);
    // Only the first two units are given a place or a move; the third has just a duration, tested
    // below.
    for (int i = 0; i < 2; ++i) {
        EXPECT_LE(std::abs(unit(i)->getX()), 100000.0f) << i;
        EXPECT_LE(std::abs(unit(i)->getY()), 100000.0f) << i;
    }
    EXPECT_EQ(cmd(engine, 3, 0)->duration, 600.0f) << "ten minutes at most";
}

TEST_F(XqbChoreography, TheComboSkillTakesTheMiniGameGradeOrLevelOneWhenUnique) {
    addComboSkill(kFixtureComboSkill, kFixtureSkillProcesses);
    // Type 0 takes the grade as the skill level, 3 and 1 here. Type 1 makes the skill unique and
    // stays at level 1 although the grade is 3.
    struct Case {
        int type;
        int grade;
        int level;
        bool unique;
    } cases[] = {{0, 3, 3, false}, {0, 1, 1, false}, {1, 3, 1, true}};
    for (const Case& c : cases) {
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        XQBProcessMstList::shared()->removeAllObjects();
        // The grade is set after the old engines are gone and before the new one is readied. The
        // skill is already on the unit when ready returns, with no start and no step, so a grade
        // set later would come too late.
        BattleXqbScriptEngineList::shared()->setMinigameValue(0, c.grade);
        unit(0)->setXqbSkillLevel(c.grade);
        ready({{1, 1, "3001", 7, std::to_string(kFixtureComboSkill)}}, "", c.type);
        BattleUnitSkill* skill = unit(0)->getXqbSkill();
        ASSERT_NE(skill, nullptr) << c.type;
        EXPECT_EQ(skill->getSkillLevel(), c.level) << c.type;
        EXPECT_EQ(skill->isUnique(), c.unique) << c.type;
    }
}

TEST_F(XqbChoreography, FadeInLandAnimeLiftsTheUnitAndEndsFadedIn) {
    BattleXqbScriptEngine* engine = ready({{1, 1, "3001", 17, "0.2"}});
    BattleAnime* anime = unit(0)->getAnime();
    // Both heights are noted before the first step, because the command lifts the unit and its
    // animation separately and each is compared with its own start.
    const float y = unit(0)->getY();
    const float animeY = anime->getPositionUI().y;
    engine->setStartFlg(true);
    engine->process();
    EXPECT_FLOAT_EQ(unit(0)->getY(), y - BattleXqbScriptCmd::LAND_LIFT);
    EXPECT_FLOAT_EQ(anime->getPositionUI().y, animeY - BattleXqbScriptCmd::LAND_LIFT);
    EXPECT_EQ(anime->getOpacity(), 0);
    EXPECT_TRUE(anime->isRunnningActions());
    // Counting starts at 1 because the command has already had its first step above. In the loop
    // the world moves before the engine steps, so at frame 3 the running actions have advanced
    // three times.
    int frames = 1;
    for (; frames < 60 && !cmd(engine, 0, 0)->isEnd(); ++frames) {
        advanceWorld({});
        // The drop takes a quarter of the 12 frames, the fade all of them.
        if (frames == 3) EXPECT_NEAR(anime->getPositionUI().y, animeY, 0.01);
        if (frames == 3) EXPECT_LT(anime->getOpacity(), 255);
        engine->process();
    }
    EXPECT_TRUE(cmd(engine, 0, 0)->isEnd());
    // 0.2 s at 60 frames a second is 12 frames; the command may not end before the fade has run
    // its full length.
    EXPECT_GE(frames, 12) << "0.2 s";
    EXPECT_EQ(anime->getOpacity(), 255);
}

// Without the re-action flag the units leave the combo with their turn over; with it they go back
// to waiting and can act again. In both cases the exit has to show units the combo had hidden and
// let go of scripts, animations, combo and target, while the engine object itself stays usable.
TEST_F(XqbChoreography, ExitLetsUnitsActAgainOrEndsTheirTurnAndClearsTheEngine) {
    addXqbIncidental(2, "2,flash:img.png:parts.csv:s1.csv");
    addXqbIncidental(3, "3,unused.png,parts.csv");
    for (bool reAction : {false, true}) {
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        XQBProcessMstList::shared()->removeAllObjects();
        BattleXqbScriptEngine* engine = ready({{1, 1, "3001", 3, "1"}, {1, 2, "flash", 3, "1"}}, "2,3");
        engine->setReAction(reAction);
        for (int i = 0; i < 3; ++i) {
            unit(i)->getAnime()->setIsVisible(false);
            unit(i)->setUnitState(BattleUnit::STATE_XQB);
        }
        // Counted after the readying, so it includes both animations of this pass. One of them has
        // no script that uses it, and the exit has to remove that one too.
        const size_t animes = EdgeAnimeList::shared()->getCount();
        engine->exit();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(unit(i)->getUnitState(), reAction ? BattleUnit::STATE_WAIT : BattleUnit::STATE_END_WAIT);
            EXPECT_TRUE(unit(i)->getAnime()->getIsVisible());
        }
        EXPECT_TRUE(engine->getXQBUnit().empty());
        EXPECT_EQ(engine->getAnimeCount(), 0u);
        EXPECT_TRUE(engine->getScripts().empty());
        EXPECT_EQ(engine->getProcXqbMst(), nullptr);
        EXPECT_EQ(engine->getTargetUnit(), nullptr);
        EXPECT_EQ(EdgeAnimeList::shared()->getCount(), animes - 2) << "both animations left the stepped list";
    }
}

TEST_F(XqbChoreography, CommandsNothingCouldFinishEndInTheirFirstStepAndTheComboEnds) {
    // Each row pairs a command with a target or parameter it cannot work on. Were such a command
    // to wait for a result, its script would never finish and the battle would stand still.
    struct Case {
        const char* what;
        XqbRow row;
    } cases[] = {
        {"a pause on a unit", {1, 1, "3001", 11, ""}},
        {"an effect play on a unit", {1, 1, "3001", 14, "x:3001"}},
        {"an attack on an effect script", {1, 5, "fx", 6, ""}},
        {"a wait on nobody", {1, 1, "3001", 4, "nobody:1"}},
        {"a wait on an order nobody has", {1, 1, "3001", 4, "3001:9"}},
        {"an effect of an absent unit", {1, 5, "fx", 14, "x:4242"}},
        {"an effect of a unit without targets", {1, 5, "fx", 14, "x:3002"}},
        {"an unknown command", {1, 1, "3001", 99, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleXqbScriptEngineList::shared()->removeAllObjects();
        XQBProcessMstList::shared()->removeAllObjects();
        // This is what makes 3002 a unit without targets for the effect case; the other cases do
        // not depend on it.
        unit(1)->clearTargetList();
        BattleXqbScriptEngine* engine = ready({c.row});
        engine->setStartFlg(true);
        engine->process();
        EXPECT_TRUE(cmd(engine, 0, 0)->isEnd());
        // A result of -1 would mean the combo was still running after 400 frames.
        EXPECT_GT(runToEnd(engine), 0) << "the combo ends";
    }
}

TEST_F(XqbChoreography, TheBattleWaitsForARunningCombo) {
    BattleXqbScriptEngine* engine = ready({{1, 5, "fx", 3, "5"}});
    engine->setStartFlg(true);
    EXPECT_FALSE(BattleXqbScriptEngineList::shared()->isEndAll());
    // With both enemies dead the fight is decided, so the running combo is the one thing left that
    // holds back the end. Once it has ended, the same question gives true with no other change.
    for (int i = 0; i < 2; ++i) _world->enemy(i)->setUnitState(BattleUnit::STATE_DEAD);
    EXPECT_FALSE(_world->manager()->isBattleEnd()) << "every enemy down, the combo still running";
    EXPECT_GT(runToEnd(engine), 0);
    EXPECT_TRUE(BattleXqbScriptEngineList::shared()->isEndAll());
    EXPECT_TRUE(_world->manager()->isBattleEnd());
}

TEST_F(XqbChoreography, TheFixtureComboPlaysInTheHarnessFightAndOneSeedReplays) {
    const FightResult a = runComboFight(5, 3);
    const std::string& t = a.transcript;
    ASSERT_NE(t.find(" xqb start 0 scripts=6\n"), std::string::npos) << t.substr(0, 3000);
    // The position has to be proved real before the loop uses it: npos is the largest value, and
    // each search result found would compare as less than it.
    const size_t done = t.find(" xqb done 0\n");
    ASSERT_NE(done, std::string::npos) << t;
    // One end line is looked for on units, on the copy unit 5001, on the animation flash and on
    // the effect burst, so each kind of script is seen to finish before the combo reports that it
    // is done.
    for (const char* end : {" xqb 20001 1 cmd=2 end", " xqb 20001 2 cmd=6 end", " xqb 20002 2 cmd=7 end",
                            " xqb 20003 4 cmd=8 end", " xqb 5001 3 cmd=10 end", " xqb flash 4 cmd=10 end",
                            " xqb burst 1 cmd=14 end"}) {
        const size_t at = t.find(end);
        EXPECT_NE(at, std::string::npos) << end << "\n" << t.substr(0, 4000);
        EXPECT_LT(at, done) << end;
    }
    // The skill waits for the attack.
    EXPECT_LT(t.find(" xqb 20001 2 cmd=6 end"), t.find(" xqb 20002 1 cmd=4 end") + 1);
    EXPECT_NE(a.result, 0) << "the fight goes on to its end";
    // The second run happens in the same process, so it also shows that the first left nothing
    // behind in shared state that changes a fight.
    EXPECT_EQ(t, runComboFight(5, 3).transcript) << "one seed replays byte for byte";
}
