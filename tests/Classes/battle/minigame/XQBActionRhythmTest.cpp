// The rhythm game: its parameter text, the launch order of its tracks, the
// distance and sum tables, the touch that judges one track, the misses, and
// the value its combo's units carry.
#include <gtest/gtest.h>

#include <cmath>

#include "XqbGamesFixture.h"
#include "battle/BattleManager.h"
#include "battle/minigame/MinigameAnime.h"
#include "battle/minigame/XQBActionGames.h"
#include "battle/minigame/XQBActionRhythmScene.h"

using namespace engine;
using Rhythm = XQBActionRhythmScene;

namespace {

// These names go to packGame() together with the layout. The tests look players up by the same
// strings, such as "x_chain_guide_text/anime", so a name changed here must change there too.
const std::vector<std::string> kRhythmAnimes = {
    "transformation_3/anime",      "x_chain_point/anime",       "x_chain_energyline/anime", "fx_particle/anime",
    "x_chain_guide/anime",         "x_chain_guide_text/anime",  "x_chain_tapfx/anime",      "x_chain_energyball/anime",
    "x_chain_judge_1/anime",       "x_chain_judge_2/anime",     "x_chain_judge_3/anime",
    "x_chain_middle_energy/anime", "x_chain_max_energy/anime"};

// One touch x for each track index, used with y 500. The areas of tracks 0 and 1 both hold x 320,
// so a touch at kTrackX[1] reaches track 1 only once track 0 has been judged. Track 2's area does
// not hold it.
constexpr float kTrackX[3] = {140, 320, 500};

// Each playing test goes through playToTheNotes(), which leaves a game that is open to touches
// with its guide text finished. From there the test touches by hand, calls playTouchingWithin(),
// or lets the notes pass, and waits on the state number for the result.
class XQBActionRhythmTest : public xqbgames::XqbGamesFixture {
protected:
    void SetUp() override {
        XqbGamesFixture::SetUp();
        // A skip inside the base SetUp() only returns from that function, so this override has to
        // stop by itself before it packs anything.
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(packGame(kRhythmAnimes, {{Rhythm::LAYOUT, xqbgames::kRhythmLayout}}));
    }
    void TearDown() override {
        // TearDown() runs even when SetUp() was skipped, hence the same check here.
        if (!IsSkipped()) {
            game.reset();
            // The table of games is set through static calls and outlasts the fixture. Kinds 1 to
            // 3 are emptied so that a registration made by one test does not reach the next.
            for (int kind : {1, 2, 3}) BattleManager::setMinigameGame(kind, nullptr);
        }
        XqbGamesFixture::TearDown();
    }
    void playToTheNotes(const std::string& text) {
        // A test may come here several times with different texts; clearing first keeps the master
        // of an earlier text out of the list.
        XQBMstList::shared()->removeAllObjects();
        combo(text);
        game = RefPtr<Rhythm>(new Rhythm());
        // The kind and the combo's id are given before initialize(), so the scene knows its combo
        // when it sets itself up.
        game->setParame(BattleManager::OVERLAY_PARAM_KIND, false, xqbgames::kXqb);
        game->initialize();
        // Open touch alone is not enough: the guide text may still be playing. No guide player at
        // all counts as finished, otherwise the wait would run to its limit once the player is
        // gone.
        ASSERT_TRUE(runUntil(game.get(), [&] {
            const std::vector<SSAnime*> guide = players("x_chain_guide_text/anime");
            return game->isTouchOpen() && (guide.empty() || isOncePlayEnded(guide[0]));
        })) << "state " << game->getState();
        // Sounds of the opening are dropped here, so a later heard() speaks only of the play
        // itself. The test of three silent misses depends on this.
        SoundRequestList::shared()->removeAllObjects();
    }
    // Touches each track as its note comes within the distance of the line.
    void playTouchingWithin(float distance) {
        // The touches are made inside the condition, so they happen each time runUntil() checks
        // it. Grade 0 means not yet judged; once a touch has given a grade, the track is left
        // alone.
        ASSERT_TRUE(runUntil(game.get(), [&] {
            for (int t = 0; t < 3; ++t)
                if (game->isLaunched(t) && game->getTrackGrade(t) == 0 &&
                    std::fabs(game->getNoteY(t) - game->getJudgeLineY()) <= distance)
                    touchAt(game.get(), kTrackX[t], 500);
            // States are compared by order, not equality, because the game may already have moved
            // past the waiting state when it is checked.
            return game->getState() >= XQBActionBaseScene::STATE_GAME_END_WAIT;
        }));
    }
    RefPtr<Rhythm> game;
};

}  // namespace

// The text has three items parted by commas, for order, start and speed, and each item has three
// parts parted by colons, one per track.
TEST_F(XQBActionRhythmTest, TheParameterTextGivesOrdersStartsAndSpeedsWithNoSpeedBelowOne) {
    const Rhythm::Params p = Rhythm::readParams("1:2:3,0:30:60,1:1:1");
    EXPECT_EQ(std::vector<int>(p.order, p.order + 3), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(std::vector<int>(p.start, p.start + 3), (std::vector<int>{0, 30, 60}));
    EXPECT_EQ(std::vector<int>(p.speed, p.speed + 3), (std::vector<int>{1, 1, 1}));
    // Speeds 0 and -4 are both raised to 1 while 2 stays as written.
    const Rhythm::Params slow = Rhythm::readParams("1:2:3,0:0:0,0:-4:2");
    EXPECT_EQ(std::vector<int>(slow.speed, slow.speed + 3), (std::vector<int>{1, 1, 2}));
    // With only "3" given, the first order is read and the absent items fall back to start 0 and
    // speed 1.
    const Rhythm::Params bare = Rhythm::readParams("3");
    EXPECT_EQ(bare.order[0], 3);
    EXPECT_EQ(bare.start[2], 0);
    EXPECT_EQ(bare.speed[1], 1);
}

// Both limits are tested from each side: 15 still belongs to grade 3 and 60 already to grade 1.
// The sound number falls as the grade rises, from 135 for grade 1 to 133 for grade 3.
TEST_F(XQBActionRhythmTest, TheDistanceFromTheLineGivesTheTrackGradeAndItsSound) {
    struct Case {
        float distance;
        int grade, sound;
    } const cases[] = {{0, 3, 133}, {15, 3, 133}, {15.5f, 2, 134}, {59.5f, 2, 134}, {60, 1, 135}, {300, 1, 135}};
    for (const Case& c : cases) {
        EXPECT_EQ(Rhythm::trackGradeOf(c.distance), c.grade) << c.distance;
        EXPECT_EQ(Rhythm::trackSound(Rhythm::trackGradeOf(c.distance)), c.sound) << c.distance;
    }
}

TEST_F(XQBActionRhythmTest, ANoteIsShadedFrom254OnTheLineToNothingHalfwayToItsEnd) {
    // Judge line at 600, end at 1000: halfway is 800. The opacity is the low
    // eight bits of 255 x (end - lower) / half: 510 on the line reads 254.
    struct Case {
        // At 700 the product is 255 x 300 / 200 = 382, whose low eight bits are 126. At 799 it is
        // 256, which leaves 0. At 900 the formula would give 127, yet 0 is expected, so past
        // halfway the opacity is fixed at nothing. The scale goes on shrinking there: 1 - 300 /
        // 800 = 0.625.
        float lower;
        bool applies;
        int opacity;
        float scale;
    } const cases[] = {{599, false, 0, 1}, {600, true, 254, 1}, {700, true, 126, 1 - 100.0f / 800},
                       {799, true, 0, 1 - 199.0f / 800}, {900, true, 0, 1 - 300.0f / 800}};
    for (const Case& c : cases) {
        const Rhythm::Shade shade = Rhythm::shadeOf(c.lower, 600, 1000);
        EXPECT_EQ(shade.applies, c.applies) << c.lower;
        // Above the line the shade does not apply, and its opacity and scale are then not
        // compared.
        if (!c.applies) continue;
        EXPECT_EQ(shade.opacity, c.opacity) << c.lower;
        EXPECT_FLOAT_EQ(shade.scale, c.scale) << c.lower;
    }
}

// The shown grade runs to 4 but the value only to 3. The third is rounded up: a sum of 4 gives
// value 2 and 8 gives 3. Only a sum of 9 in these rows shows 4, while 8 and 6 both show 3.
TEST_F(XQBActionRhythmTest, TheSumOfTheTrackGradesGivesTheShownGradeAndItsThirdTheValue) {
    struct Case {
        int a, b, c;
        int shown, value;
    } const cases[] = {{3, 3, 3, 4, 3}, {3, 3, 2, 3, 3}, {2, 2, 2, 3, 2}, {1, 1, 2, 2, 2}, {1, 2, 2, 2, 2}, {1, 1, 1, 1, 1}};
    for (const Case& c : cases) {
        const int sum = c.a + c.b + c.c;
        EXPECT_EQ(Rhythm::gradeOfSum(sum), c.shown) << sum;
        EXPECT_EQ(Rhythm::valueOfSum(sum), c.value) << sum;
    }
}

// The time is 600 / (60 x speed) seconds: 10 for speed 1 and 2.5 for speed 4. The written speed 0
// is read as 1, so track 0 takes 10 seconds as well.
TEST_F(XQBActionRhythmTest, ANoteMovesInTheTimeOfItsSpeedAndSpeedZeroMovesAsOne) {
    ASSERT_NO_FATAL_FAILURE(playToTheNotes("1:2:3,0:0:0,0:1:4"));
    EXPECT_FLOAT_EQ(game->getJudgeLineY(), 400);
    EXPECT_FLOAT_EQ(game->getMoveSeconds(0), 600.0f / 60);
    EXPECT_FLOAT_EQ(game->getMoveSeconds(1), 600.0f / 60);
    EXPECT_FLOAT_EQ(game->getMoveSeconds(2), 600.0f / 240);
    frame(game.get());
    // At sixty frames a second, 75 frames are 1.25 of the 10 seconds, hence the factor 0.125 and
    // an expected y of 83.75. A speed-1 note moves a little under 1 per frame, so the tolerance of
    // 10 allows for about ten frames of difference around the launch.
    for (int i = 0; i < 75; ++i) frame(game.get());
    // A quarter of the way after a quarter of the time, the speed-1 notes alike.
    EXPECT_NEAR(game->getNoteY(0), 10 + 590 * 0.125f, 10);
    EXPECT_FLOAT_EQ(game->getNoteY(0), game->getNoteY(1));
    EXPECT_GT(game->getNoteY(2), game->getNoteY(0));
}

TEST_F(XQBActionRhythmTest, TracksLaunchInOrderNumberOrderEvenWhenTheStartsDoNotFollow) {
    struct Case {
        const char* text;
        // Track indices counted from 0, in the order of launch. In "2:1:3" the number 1 belongs to
        // track 1, so the list begins with 1. The numbers may have a gap, as 1:3:4 shows.
        std::vector<int> launched;
    } const cases[] = {{"2:1:3,0:0:0,20:20:20", {1, 0, 2}},
                       {"1:3:4,0:5:10,20:20:20", {0, 1, 2}},
                       {"2:1:3,0:30:60,20:20:20", {1, 0, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_NO_FATAL_FAILURE(playToTheNotes(c.text));
        // Nothing is touched, so the end is reached through misses alone. Speed 20 makes each move
        // last half a second, which keeps the wait short.
        ASSERT_TRUE(runUntil(game.get(), [&] { return game->getState() >= XQBActionBaseScene::STATE_GAME_END_WAIT; }))
            << "an untouched game ends by its misses";
        EXPECT_EQ(game->getLaunched(), c.launched);
        // The old game is released before the next round clears the master list.
        game.reset();
    }
}

// The same point is touched three times. The first touch judges track 0, the second track 1, and
// the third finds no unjudged track that holds it, so track 2 keeps grade 0. Being far from the
// line does not make a touch void: it gives grade 1 and sound 135.
TEST_F(XQBActionRhythmTest, ATouchJudgesOnlyTheFirstUnjudgedTrackWhoseAreaHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(playToTheNotes("1:2:3,0:0:0,1:1:1"));
    touchAt(game.get(), 320, 500);
    EXPECT_EQ(game->getTrackGrade(0), 1) << "far from the line";
    EXPECT_EQ(game->getTrackGrade(1), 0);
    touchAt(game.get(), 320, 500);
    EXPECT_EQ(game->getTrackGrade(1), 1) << "track 1 judged: the next one holding the touch";
    touchAt(game.get(), 320, 500);
    touchAt(game.get(), 320, 100);
    EXPECT_EQ(game->getTrackGrade(2), 0);
    EXPECT_TRUE(heard(Rhythm::SOUND_TOUCH));
    EXPECT_TRUE(heard(135));
}

// At speed 4 a note crosses its 590 in 150 frames, nearly 4 per frame, so it cannot jump over the
// band of 15 on either side of the line. Three grades of 3 sum to 9, which shows grade 4 but gives
// the units value 3.
TEST_F(XQBActionRhythmTest, ThreeNearTouchesShowFantasticAndWriteThree) {
    ASSERT_NO_FATAL_FAILURE(playToTheNotes("1:2:3,0:30:60,4:4:4"));
    // The units are taken before the notes are played, so the check below sees what the game wrote
    // to them.
    const std::vector<BattleUnit*> units = runCombo();
    ASSERT_NO_FATAL_FAILURE(playTouchingWithin(15));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(game->getTrackGrade(t), 3);
    EXPECT_TRUE(heard(133));
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->getState() >= XQBActionBaseScene::STATE_BACK_UPDATE; }));
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_FANTASTIC);
    EXPECT_EQ(players("x_chain_max_energy/anime").size(), 1u);
    for (BattleUnit* unit : units) EXPECT_EQ(unit->getXqbSkillLevel(), 3);
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->isPopPending(); }));
    EXPECT_TRUE(heard(Rhythm::SOUND_BACK));
}

// A note that passes untouched gets grade 1, the same as a far touch, but without a sound. The sum
// of 3 then gives both the shown grade 1 and the value 1.
TEST_F(XQBActionRhythmTest, ThreeMissesShowMissWithoutJudgeSoundsAndWriteOne) {
    ASSERT_NO_FATAL_FAILURE(playToTheNotes("1:2:3,0:30:60,10:10:10"));
    const std::vector<BattleUnit*> units = runCombo();
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->getState() >= XQBActionBaseScene::STATE_BACK_UPDATE; }));
    for (int t = 0; t < 3; ++t) EXPECT_EQ(game->getTrackGrade(t), 1);
    for (int sound : {Rhythm::SOUND_TOUCH, 133, 134, 135}) EXPECT_FALSE(heard(sound)) << sound;
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_MISS);
    for (BattleUnit* unit : units) EXPECT_EQ(unit->getXqbSkillLevel(), 1);
}

TEST_F(XQBActionRhythmTest, TheBattleMakesTheRhythmGameForKindThree) {
    // The games must be registered before the manager is asked for one; the request then names the
    // combo and the kind, and the push makes the scene.
    registerXqbActionGames();
    BattleManager* manager = battle->manager();
    manager->requestXQBCutin(0, xqbgames::kXqb, BattleManager::MINIGAME_RHYTHM);
    manager->pushMinigameScene();
    // The cast gives null both when no scene was made and when it is a scene of another game.
    EXPECT_NE(dynamic_cast<Rhythm*>(battle->host()->getChangecSceneInstance()), nullptr);
}
