// The sword game: its grade table at the touch, its gauge motion from the
// parameter text, the touch area, the value its combo's units carry before
// it pops, and its place in the battle's table of games.
#include <gtest/gtest.h>

#include <cmath>

#include "XqbGamesFixture.h"
#include "battle/BattleManager.h"
#include "battle/minigame/XQBActionGames.h"
#include "battle/minigame/XQBActionSwordScene.h"
#include "battle/minigame/MinigameAnime.h"

using namespace engine;
using Sword = XQBActionSwordScene;

namespace {

// The tap effect carries a rush name but is packed for the sword as well.
const std::vector<std::string> kSwordAnimes = {
    "transformation_1/anime",      "fx_scroll/anime",           "fx_particle/anime",
    "x_sword_guide/anime",         "x_sword_guide_text/anime",  "x_rush_tapfx/anime",
    "x_sword_middle_energy/anime", "x_sword_max_energy/anime",  "x_sword_gauge_energy/anime",
    "x_sword_border_glow/anime"};

// playToTheGauge() leaves a game whose gauge runs and whose touch is open. A test then places the
// gauge with setValue() or lets it move, and touchInside() stops it and fixes the grade.
class XQBActionSwordTest : public xqbgames::XqbGamesFixture {
protected:
    void SetUp() override {
        XqbGamesFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(packGame(kSwordAnimes, {{Sword::LAYOUT, xqbgames::kSwordLayout}}));
    }
    void TearDown() override {
        if (!IsSkipped()) {
            game.reset();
            // Only the sword entry is emptied here; the test that registers all the games clears
            // the other kinds at its end.
            BattleManager::setMinigameGame(BattleManager::MINIGAME_SWORD, nullptr);
        }
        XqbGamesFixture::TearDown();
    }
    // A game of the combo, played until the gauge runs.
    void playToTheGauge(const std::string& text) {
        // The master list is not cleared here. A test that adds a combo more than once has to
        // clear it before calling.
        combo(text);
        game = RefPtr<Sword>(new Sword());
        game->setParame(BattleManager::OVERLAY_PARAM_KIND, false, xqbgames::kXqb);
        game->initialize();
        // The gauge may be placed only after the opening: the touch must be open and the guide
        // text played out or already gone.
        ASSERT_TRUE(runUntil(game.get(), [&] {
            const std::vector<SSAnime*> text = players("x_sword_guide_text/anime");
            return game->isTouchOpen() && (text.empty() || isOncePlayEnded(text[0]));
        })) << "state " << game->getState();
    }
    // This point lies in the sword's area, while y 100 and y 1100 at the same x lie outside it.
    void touchInside() { touchAt(game.get(), 320, 600); }
    RefPtr<Sword> game;
};

}  // namespace

// The rows stand on both sides of each limit: 47.83708 still gives 1, 70 already gives 3 and
// 89.10113 already gives 4. The four rows played through a touch afterwards stand for grades 1 to
// 4, one each.
TEST_F(XQBActionSwordTest, TheFillAtTheTouchGivesTheGradeByOneTable) {
    struct Case {
        float fill;
        int grade;
    } const cases[] = {{42.83708f, 1}, {47.83708f, 1}, {47.9f, 2}, {69.99f, 2},
                       {70.0f, 3},     {89.1f, 3},     {89.10113f, 4}, {94.10113f, 4}};
    for (const Case& c : cases) EXPECT_EQ(Sword::gradeOfFill(c.fill), c.grade) << c.fill;
    // The same through a played touch: the gauge stands still with "1.0".
    for (const Case& c : {cases[1], cases[2], cases[4], cases[6]}) {
        SoundRequestList::shared()->removeAllObjects();
        XQBMstList::shared()->removeAllObjects();
        ASSERT_NO_FATAL_FAILURE(playToTheGauge("1.0"));
        // The value is set on the gauge and one frame is run before the fill is compared. The text
        // "1.0" gives speed 0, so that frame does not move it away.
        game->getGauge()->setValue(c.fill);
        frame(game.get());
        // Cleared a second time, now without the sounds of the opening, because the list is
        // compared whole and must hold the stop sound and nothing else.
        SoundRequestList::shared()->removeAllObjects();
        ASSERT_FLOAT_EQ(game->getFill(), c.fill);
        touchInside();
        EXPECT_TRUE(game->isStopped());
        EXPECT_EQ(game->getGrade(), c.grade) << c.fill;
        EXPECT_EQ(battleSounds(), std::vector<int>{Sword::SOUND_STOP}) << c.fill;
        EXPECT_EQ(game->getState(), XQBActionBaseScene::STATE_GAME_END_WAIT);
        game.reset();
    }
}

// At 80 the touch gives grade 3. The gauge is then put to 93, which would give 4, so an accepted
// second touch would show in the grade as well as in the number of sounds.
TEST_F(XQBActionSwordTest, ATouchOutsideTheSwordAreaOrASecondTouchDoesNothing) {
    ASSERT_NO_FATAL_FAILURE(playToTheGauge("1.0"));
    game->getGauge()->setValue(80);
    SoundRequestList::shared()->removeAllObjects();
    touchAt(game.get(), 320, 100);
    touchAt(game.get(), 320, 1100);
    EXPECT_FALSE(game->isStopped());
    EXPECT_EQ(game->getGrade(), 0);
    EXPECT_TRUE(battleSounds().empty());
    touchInside();
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_GREAT);
    game->getGauge()->setValue(93);
    touchInside();
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_GREAT);
    EXPECT_EQ(battleSounds().size(), 1u);
}

// The items are base speed, then threshold and acceleration joined by a colon. "1.0" without a
// comma gives no base speed at all, while "1.0,60" keeps the base speed and leaves the other two
// at zero.
TEST_F(XQBActionSwordTest, TheParameterTextGivesTheMotionValuesOrLeavesThemZero) {
    struct Case {
        const char* text;
        float b;
        int n;
        float a;
    } const cases[] = {{"1.0,60:0.5", 1.0f, 60, 0.5f}, {"1.2,60:0.15", 1.2f, 60, 0.15f}, {"1.0", 0, 0, 0},
                       {"1.0,60", 1.0f, 0, 0},        {"", 0, 0, 0},                    {",:", 0, 0, 0}};
    for (const Case& c : cases) {
        const Sword::Motion m = Sword::readMotion(c.text);
        EXPECT_FLOAT_EQ(m.baseSpeed, c.b) << c.text;
        EXPECT_EQ(m.threshold, c.n) << c.text;
        EXPECT_FLOAT_EQ(m.acceleration, c.a) << c.text;
    }
}

// Low down the speed is 1 in either direction. From the threshold upward 0.5 is added to the
// signed speed at each step, so a rising gauge gets faster and a falling one slower.
TEST_F(XQBActionSwordTest, TheGaugeKeepsItsSpeedLowDownGrowsHighUpAndTurnsAtBothEnds) {
    const Sword::Motion m = Sword::readMotion("1.0,60:0.5");
    float fill = Sword::FILL_BOTTOM, speed = m.baseSpeed;
    bool turnedAtTop = false, turnedAtBottom = false;
    for (int i = 0; i < 400; ++i) {
        const float before = fill, speedBefore = speed;
        Sword::stepMotion(m, fill, speed);
        // Taken from the fill before the step, because stepMotion() chooses its branch by the
        // value it is given, not by the one it leaves.
        const bool high = m.threshold * Sword::FILL_PERCENT <= before - Sword::FILL_BOTTOM;
        // The top itself counts as an end but the bottom does not: only a fill below it turns. The
        // loop can therefore start exactly at FILL_BOTTOM without a turn.
        const bool atEnd = before >= Sword::FILL_TOP || before < Sword::FILL_BOTTOM;
        if (!high && !atEnd) EXPECT_FLOAT_EQ(std::fabs(speed), 1.0f) << "at " << before;
        if (high && !atEnd) EXPECT_FLOAT_EQ(speed, speedBefore + 0.5f) << "at " << before;
        if (before >= Sword::FILL_TOP) {
            turnedAtTop = true;
            EXPECT_LT(speed, 0);
            // An overshoot is thrown away: the fill is put back to the end and moved by the new
            // speed from there.
            EXPECT_FLOAT_EQ(fill, Sword::FILL_TOP + speed);
        }
        if (before < Sword::FILL_BOTTOM) {
            turnedAtBottom = true;
            EXPECT_GT(speed, 0);
            EXPECT_FLOAT_EQ(fill, Sword::FILL_BOTTOM + speed);
        }
    }
    // The checks inside the loop say nothing if an end is never reached, so the two flags prove
    // that 400 steps passed both.
    EXPECT_TRUE(turnedAtTop);
    EXPECT_TRUE(turnedAtBottom);
    // The threshold itself: 73.59551 is the first fill that speeds up.
    float below = 73.59f, s1 = 1.0f, at = 73.5956f, s2 = 1.0f;
    // One percent of the way is 0.5126405, so sixty percent above the bottom at 42.83708 is
    // 73.59551. A fill of 73.59 is just under it and keeps speed 1; 73.5956 is just over it and
    // goes to 1.5.
    Sword::stepMotion(m, below, s1);
    Sword::stepMotion(m, at, s2);
    EXPECT_FLOAT_EQ(s1, 1.0f);
    EXPECT_FLOAT_EQ(s2, 1.5f);
    // Without N:a every value is 0 and nothing moves.
    const Sword::Motion none = Sword::readMotion("1.0");
    float still = 60, zero = none.baseSpeed;
    Sword::stepMotion(none, still, zero);
    EXPECT_FLOAT_EQ(still, 60);
    EXPECT_FLOAT_EQ(zero, 0);
}

TEST_F(XQBActionSwordTest, InPlayTheGaugeRunsTheMotionAndTheArrowsFollowItsTop) {
    ASSERT_NO_FATAL_FAILURE(playToTheGauge("1.0,60:0.5"));
    EXPECT_TRUE(game->getGauge()->isVisible());
    const float start = game->getFill();
    frame(game.get());
    frame(game.get());
    EXPECT_GT(game->getFill(), start);
    EXPECT_GE(game->getFill(), Sword::FILL_BOTTOM);
    EXPECT_LE(std::fabs(game->getSpeed()), 1.5f);
    for (int n : {0, 1}) {
        ASSERT_NE(game->getArrow(n), nullptr);
        // The arrows stand on whole positions: the glow line is cut to an integer before it is
        // compared.
        EXPECT_FLOAT_EQ(game->getArrow(n)->getPositionUI().y, float(int(game->getGauge()->getGlowLine())));
    }
    EXPECT_TRUE(game->getArrow(0)->isFlippedX());
    EXPECT_FALSE(game->getArrow(1)->isFlippedX());
}

// The master list is cleared between the two uses of the combo because playToTheGauge() adds it
// again. The combo is run once more for the played game, but the units checked are those from the
// first run.
TEST_F(XQBActionSwordTest, TheGradeReachesEveryComboUnitBeforeThePop) {
    combo("1.0");
    const std::vector<BattleUnit*> units = runCombo();
    XQBMstList::shared()->removeAllObjects();
    ASSERT_NO_FATAL_FAILURE(playToTheGauge("1.0"));
    runCombo();
    // 90 is above 89.10113 and gives grade 4, the one that plays the max energy animation.
    game->getGauge()->setValue(90);
    touchInside();
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->getState() >= XQBActionBaseScene::STATE_BACK_UPDATE; }));
    EXPECT_EQ(players("x_sword_max_energy/anime").size(), 1u);
    for (BattleUnit* unit : units) EXPECT_EQ(unit->getXqbSkillLevel(), XQBActionBaseScene::GRADE_FANTASTIC);
    // The units already carry the grade while the pop is still to come.
    EXPECT_FALSE(game->isPopPending());
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->isPopPending(); }));
    EXPECT_TRUE(heard(122)) << "the way back";
    EXPECT_FALSE(game->getGauge()->isVisible());
}

TEST_F(XQBActionSwordTest, TheBattleMakesTheSwordGameForKindOne) {
    registerXqbActionGames();
    BattleManager* manager = battle->manager();
    manager->requestXQBCutin(0, xqbgames::kXqb, BattleManager::MINIGAME_SWORD);
    manager->pushMinigameScene();
    auto* pushed = dynamic_cast<Sword*>(battle->host()->getChangecSceneInstance());
    ASSERT_NE(pushed, nullptr);
    // The id was given only to the request, so this shows that the manager hands it on to the
    // scene it makes.
    EXPECT_EQ(pushed->getXqbId(), xqbgames::kXqb);
    EXPECT_EQ(pushed->getUseLayer(3), 44);
    for (int kind : {BattleManager::MINIGAME_RUSH, BattleManager::MINIGAME_RHYTHM})
        BattleManager::setMinigameGame(kind, nullptr);
}
