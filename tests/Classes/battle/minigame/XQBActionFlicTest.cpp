// The flick prototype: the flick that stops its bar, read before the touch
// is forgotten, the grade of the stop, and its leaving without a value.
#include <gtest/gtest.h>

#include <cmath>

#include "XqbGamesFixture.h"
#include "battle/BattleManager.h"
#include "battle/minigame/XQBActionFlicScene.h"

using namespace engine;
using Flic = XQBActionFlicScene;

namespace {

// Plays the prototype from its start to its pop. SetUp packs the layout, enters the game and waits
// until touches are allowed; flick() then sends one complete touch, which stops the bar at once,
// and the following frame grades the stop. The two rules, gradeOfStop and isStopFlick, are static
// and are also checked by themselves with values on either side of their limits.
class XQBActionFlicTest : public xqbgames::XqbGamesFixture {
protected:
    void SetUp() override {
        XqbGamesFixture::SetUp();
        if (IsSkipped()) return;
        ASSERT_NO_FATAL_FAILURE(packGame({}, {{Flic::LAYOUT, xqbgames::kFlicLayout}}));
        game = RefPtr<Flic>(new Flic());
        // As the developer menu pushes it.
        game->setParame(2, true, 0);
        game->initialize();
        ASSERT_TRUE(runUntil(game.get(), [&] { return game->isTouchAllowed(); }));
    }
    void TearDown() override {
        if (!IsSkipped()) game.reset();
        XqbGamesFixture::TearDown();
    }
    // A touch from the area's middle, moved by (dx, dy) and lifted.
    void flick(float dx, float dy) {
        RefPtr<Touch> touch = adoptRef(new Touch());
        // Up is towards smaller y, so flick(30, -101) runs from (320, 900) to (350, 799).
        const Vec2 start(320, 900), end(320 + dx, 900 + dy);
        touch->setTouchInfo(0, start, start);
        game->onTouchBegan(touch.get(), nullptr);
        touch->setTouchInfo(0, end, end);
        game->onTouchMoved(touch.get(), nullptr);
        game->onTouchEnded(touch.get(), nullptr);
        // Both end handlers get the lift, in this order, since the flick has to be read before the
        // touch is forgotten.
        game->onTouchEnded2(touch.get(), nullptr);
    }
    RefPtr<Flic> game;
};

}  // namespace

TEST_F(XQBActionFlicTest, TheStopsDistanceGivesTheGradeAndTheFlickNeedsRightAndUp) {
    struct Case {
        float distance;
        int grade;
    } const cases[] = {{0, 4}, {3, 4}, {3.5f, 3}, {20, 3}, {20.5f, 0}, {250, 0}};
    // Both limits count as inside: 3 still gives 4 and 20 still gives 3, while 3.5 and 20.5 fall
    // to the next grade down.
    for (const Case& c : cases) EXPECT_EQ(Flic::gradeOfStop(c.distance), c.grade) << c.distance;
    const Vec2 from(100, 500);
    // A flick needs at least 30 to the right and more than 100 up: (30, -101) passes, while -100
    // up, 29 right or a downward move fails.
    EXPECT_TRUE(Flic::isStopFlick(from, from + Vec2(30, -101)));
    EXPECT_FALSE(Flic::isStopFlick(from, from + Vec2(30, -100)));
    EXPECT_FALSE(Flic::isStopFlick(from, from + Vec2(29, -200)));
    EXPECT_FALSE(Flic::isStopFlick(from, from + Vec2(40, 150)));
}

TEST_F(XQBActionFlicTest, AFlickNearTheTargetStopsTheBarAndGradesTheStop) {
    EXPECT_FLOAT_EQ(game->getTargetX(), 310);
    // 20 is the widest distance that still earns a grade. No frame runs between this check and the
    // flick, so the bar is stopped where it was read.
    ASSERT_TRUE(runUntil(game.get(), [&] { return std::fabs(game->getBarX() - game->getTargetX()) <= 20; }));
    const float at = game->getBarX();
    flick(30, -101);
    EXPECT_FLOAT_EQ(game->getStopX(), at);
    EXPECT_TRUE(game->isPlayStopped());
    // The stop is taken in the touch itself, but the grade is only set by the next update.
    frame(game.get());
    EXPECT_EQ(game->getGrade(), Flic::gradeOfStop(std::fabs(at - 310)));
    EXPECT_GE(game->getGrade(), XQBActionBaseScene::GRADE_GREAT);
    frame(game.get());
    EXPECT_FLOAT_EQ(game->getBarX(), at) << "the bar stands";
}

TEST_F(XQBActionFlicTest, AFarStopOrALiftWithoutAFlickLeavesTheGradeUnset) {
    ASSERT_LT(game->getBarX(), 100);
    // Too short in both directions to be a flick, so the lift ends the play without recording a
    // stop and getStopX stays 0.
    flick(10, -50);
    EXPECT_TRUE(game->isPlayStopped());
    EXPECT_FLOAT_EQ(game->getStopX(), 0);
    frame(game.get());
    EXPECT_EQ(game->getGrade(), XQBActionBaseScene::GRADE_NONE);
    EXPECT_EQ(game->getState(), XQBActionBaseScene::STATE_GAME_END_WAIT);
}

TEST_F(XQBActionFlicTest, ItLeavesByItselfWritingNoValue) {
    const std::vector<BattleUnit*> units = {battle->player(0)};
    units[0]->setXqbSkillLevel(0);
    BattleXqbScriptEngineList::shared()->setReadyParam(0, 0, nullptr, units, false);
    // Slot 0 is readied and running, so a value would reach the unit if the game wrote one.
    BattleXqbScriptEngineList::shared()->setRunIndex(0);
    ASSERT_TRUE(runUntil(game.get(), [&] { return std::fabs(game->getBarX() - game->getTargetX()) <= 20; }));
    flick(60, -200);
    // The game was given true for the wait in setParame, yet no further touch is sent here: it has
    // to leave without one.
    ASSERT_TRUE(runUntil(game.get(), [&] { return game->isPopPending(); }));
    // A good grade shows that the unit's 0 does not come from a missed flick.
    EXPECT_GE(game->getGrade(), XQBActionBaseScene::GRADE_GREAT);
    EXPECT_EQ(units[0]->getXqbSkillLevel(), 0);
}
