// The rush game: its parameter text, the energy its taps add and the drain
// takes, the grade table at the end, the time bar's warning, the texts that
// cannot be played, and the value its combo's units carry.
#include <gtest/gtest.h>

#include "XqbGamesFixture.h"
#include "battle/BattleManager.h"
#include "battle/minigame/MinigameAnime.h"
#include "battle/minigame/XQBActionGames.h"
#include "battle/minigame/XQBActionRushScene.h"

using namespace engine;
using Rush = XQBActionRushScene;

namespace {

// Packed for the scene by SetUp(). The guide text and the middle energy are also looked up by
// these exact strings in the tests.
const std::vector<std::string> kRushAnimes = {
    "transformation_2/anime",     "fx_ripple/anime",          "fx_particle/anime",
    "x_rush_guide/anime",         "x_rush_guide_text/anime",  "x_rush_tapfx/anime",
    "x_rush_middle_energy/anime", "x_rush_max_energy/anime",  "x_rush_gauge_energy/anime",
    "x_rush_border_glow/anime"};

// playToTheRush() brings a game to frame 0 of its timed play. The tests then change the energy
// with tap() or setEnergy(), advance with frame() or runUntil(), and read the grade, which stays 0
// until the play has ended.
class XQBActionRushTest : public xqbgames::XqbGamesFixture {
protected:
    void SetUp() override {
        XqbGamesFixture::SetUp();
        // The base may have skipped the test, and its return does not end this function.
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(packGame(kRushAnimes, {{Rush::LAYOUT, xqbgames::kRushLayout}}));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            game.reset();
            // Rush and sword entries are emptied here, but not the rhythm one; a test that
            // registers all the games has to clear that itself.
            BattleManager::setMinigameGame(BattleManager::MINIGAME_RUSH, nullptr);
            BattleManager::setMinigameGame(BattleManager::MINIGAME_SWORD, nullptr);
        }
        XqbGamesFixture::TearDown();
    }
    // Played until the time bar is about to run.
    void playToTheRush(const std::string& text) {
        // Several texts can be played in one test, so the masters of the round before are removed
        // first.
        XQBMstList::shared()->removeAllObjects();
        combo(text);
        game = RefPtr<Rush>(new Rush());
        game->setParame(BattleManager::OVERLAY_PARAM_KIND, false, xqbgames::kXqb);
        game->initialize();
        // Waits for both the open touch and the end of the guide text; a guide player that no
        // longer exists counts as ended.
        ASSERT_TRUE(runUntil(game.get(), [&] {
            const std::vector<SSAnime*> guide = players("x_rush_guide_text/anime");
            return game->isTouchOpen() && (guide.empty() || isOncePlayEnded(guide[0]));
        })) << "state " << game->getState();
        // The tests of time and drain compare frame numbers counted from here, so a play that had
        // already begun would shift their results.
        ASSERT_EQ(game->getFrameCount(), 0);
    }
    void tap() { touchAt(game.get(), 320, 500); }
    RefPtr<Rush> game;
};

}  // namespace

// Without a third item everything is zero, even the readable "10,5". With a third item that lacks
// its second part, taps and seconds are kept and only the drain is zero. The taps lose their
// fraction although the field is a float: 12.7 becomes 12.
TEST_F(XQBActionRushTest, TheParameterTextNeedsThreeItemsAndTheDrainTwoParts) {
    struct Case {
        const char* text;
        float taps, seconds;
        int interval, amount;
    } const cases[] = {{"10,5,20:10", 10, 5, 20, 10}, {"10,5", 0, 0, 0, 0}, {"10,5,20", 10, 5, 0, 0},
                       {"12.7,3,4:5", 12, 3, 4, 5},   {"", 0, 0, 0, 0}};
    for (const Case& c : cases) {
        const Rush::Params p = Rush::readParams(c.text);
        EXPECT_FLOAT_EQ(p.taps, c.taps) << c.text;
        EXPECT_FLOAT_EQ(p.seconds, c.seconds) << c.text;
        EXPECT_EQ(p.interval, c.interval) << c.text;
        EXPECT_EQ(p.amount, c.amount) << c.text;
    }
}

// The limits belong to different sides: 45 and 370 still give the lower grade, while 540 already
// gives the top one. 45 is also the energy a play starts with, so a play without gain is a miss.
TEST_F(XQBActionRushTest, TheEnergyAtTheEndGivesTheGradeByOneTable) {
    struct Case {
        float energy;
        int grade;
    } const cases[] = {{45, 1}, {45.5f, 2}, {300, 2}, {370, 2}, {370.5f, 3}, {539.9f, 3}, {540, 4}, {600, 4}};
    for (const Case& c : cases) EXPECT_EQ(Rush::gradeOfEnergy(c.energy), c.grade) << c.energy;
}

// The way from 45 to 540 is shared among the ten taps, 49.5 for each. The amount 0 after the colon
// keeps the drain from disturbing the sum.
TEST_F(XQBActionRushTest, TenTapsWithoutDrainFillTheGaugeAndEndThePlayOnTheNextFrame) {
    ASSERT_NO_FATAL_FAILURE(playToTheRush("10,5,20:0"));
    // The helper does not clear the sounds, so those of the opening are removed before the taps
    // are listened for.
    SoundRequestList::shared()->removeAllObjects();
    const float circleBefore = game->getCircleScale();
    for (int i = 0; i < 10; ++i) tap();
    EXPECT_FLOAT_EQ(game->getEnergy(), 540);
    EXPECT_FLOAT_EQ(game->getCircleScale(), 1 + 540 * 0.01f);
    EXPECT_GT(game->getCircleScale(), circleBefore);
    EXPECT_FLOAT_EQ(game->getGlowScale(), 0.9f + 540 * 0.009f);
    EXPECT_TRUE(heard(Rush::SOUND_TAP));
    EXPECT_EQ(game->getState(), XQBActionBaseScene::STATE_GAME_UPDATE) << "not before the next frame";
    // Taps only add energy; the full gauge is noticed by the frame, which gives the grade, adds 25
    // more to reach 565 and closes the touch.
    frame(game.get());
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_FANTASTIC);
    EXPECT_FLOAT_EQ(game->getEnergy(), 565);
    EXPECT_TRUE(heard(Rush::SOUND_END));
    EXPECT_FALSE(game->isTouchAllowed());
    tap();
    EXPECT_FLOAT_EQ(game->getEnergy(), 565) << "no taps after the end";
}

// One second is 60 frames and seventy percent of it is frame 42. The energy is set to 300 and
// nothing drains, so the end by time finds it between 45 and 370, which is grade 2.
TEST_F(XQBActionRushTest, TimeRunsOutAtThreeHundredForAHitAndTheWarningStartsAtSeventyPercent) {
    ASSERT_NO_FATAL_FAILURE(playToTheRush("10,1,20:0"));
    game->setEnergy(300);
    // -1 stands for not warned yet, so only the first warned frame is kept. The warning is looked
    // at before the grade, so a warning on the last frame would be noted as well.
    int warnedAt = -1;
    ASSERT_TRUE(runUntil(game.get(), [&] {
        if (warnedAt < 0 && game->isWarning()) warnedAt = game->getFrameCount();
        return game->getGrade() != 0;
    }, 120));
    EXPECT_EQ(warnedAt, 42);
    EXPECT_EQ(game->getFrameCount(), 60);
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_HIT);
    EXPECT_NEAR(game->getTimeBar()->getPercent(), 0, 1e-3);
}

// From 260 the drain takes 100 at frame 7 and again at 14, leaving 60. At 21 only 15 can go before
// the start value of 45 stops it. Frames 28 and 35 are multiples too but change nothing, so they
// do not enter the list.
TEST_F(XQBActionRushTest, TheDrainTakesOnlyOnMultiplesOfTheIntervalAndNeverBelowTheStart) {
    ASSERT_NO_FATAL_FAILURE(playToTheRush("10,5,7:100"));
    game->setEnergy(260);
    std::vector<int> drained;
    float before = game->getEnergy();
    for (int i = 0; i < 40; ++i) {
        frame(game.get());
        if (game->getEnergy() != before) drained.push_back(game->getFrameCount());
        EXPECT_GE(game->getEnergy(), Rush::ENERGY_START);
        before = game->getEnergy();
    }
    EXPECT_EQ(drained, (std::vector<int>{7, 14, 21}));
    EXPECT_FLOAT_EQ(game->getEnergy(), Rush::ENERGY_START);
}

// A count or a time of zero or less leaves no play. The tap before the first frame must add
// nothing, and that frame then ends the game at the start energy with grade 1.
TEST_F(XQBActionRushTest, WithoutPositiveTapsOrSecondsThePlayEndsAtOnceWithAMiss) {
    for (const char* text : {"0,5,20:10", "10,0,20:10", "-3,5,20:10"}) {
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(playToTheRush(text));
        tap();
        frame(game.get());
        EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_MISS);
        EXPECT_EQ(game->getState(), XQBActionBaseScene::STATE_GAME_END_WAIT);
        EXPECT_FLOAT_EQ(game->getEnergy(), Rush::ENERGY_START);
        // Each text gets a new game; the old one goes before the masters are cleared again.
        game.reset();
    }
}

// The amount is 10, so the interval of 0 alone keeps the energy at 193.5. Sixty frames are one
// second of the five, which leaves the play running while this is checked.
TEST_F(XQBActionRushTest, WithoutAPositiveIntervalNothingDrains) {
    ASSERT_NO_FATAL_FAILURE(playToTheRush("10,5,0:10"));
    for (int i = 0; i < 3; ++i) tap();
    const float energy = game->getEnergy();
    EXPECT_FLOAT_EQ(energy, 45 + 3 * 49.5f);
    for (int i = 0; i < 60; ++i) frame(game.get());
    EXPECT_FLOAT_EQ(game->getEnergy(), energy);
    // The frame comes first and the interval second. Zero and negative intervals must answer no by
    // themselves, since a remainder by zero is undefined in C++.
    EXPECT_FALSE(Rush::drainsOn(5, 0));
    EXPECT_FALSE(Rush::drainsOn(5, -2));
    EXPECT_TRUE(Rush::drainsOn(10, 5));
}

// Eight taps give 45 + 8 x 49.5 = 441, between 370 and 540, so grade 3. The gauge is not full and
// the play lasts its whole five seconds. Unlike the rhythm game, the units here receive the shown
// grade itself.
TEST_F(XQBActionRushTest, TheGradeReachesEveryComboUnitBeforeThePopAndTheBattleMakesKindTwo) {
    ASSERT_NO_FATAL_FAILURE(playToTheRush("10,5,20:0"));
    const std::vector<BattleUnit*> units = runCombo();
    for (int i = 0; i < 8; ++i) tap();
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->getGrade() != 0; }));
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_GREAT);
    // The units are read only once the way back has begun, and the pop is awaited after that,
    // which shows the value is there before the scene leaves.
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->getState() >= XQBActionBaseScene::STATE_BACK_UPDATE; }));
    EXPECT_EQ(players("x_rush_middle_energy/anime").size(), 1u);
    EXPECT_TRUE(heard(Rush::SOUND_BACK));
    for (BattleUnit* unit : units) EXPECT_EQ(unit->getXqbSkillLevel(), XQBActionBaseScene::GRADE_GREAT);
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->isPopPending(); }));

    registerXqbActionGames();
    BattleManager* manager = battle->manager();
    manager->requestXQBCutin(0, xqbgames::kXqb, BattleManager::MINIGAME_RUSH);
    manager->pushMinigameScene();
    EXPECT_NE(dynamic_cast<Rush*>(battle->host()->getChangecSceneInstance()), nullptr);
    // TearDown() does not empty the rhythm entry that the registration above may have filled.
    BattleManager::setMinigameGame(BattleManager::MINIGAME_RHYTHM, nullptr);
}
