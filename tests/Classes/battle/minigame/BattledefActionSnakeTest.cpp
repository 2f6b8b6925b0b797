// The snake game: the entry regions and the paths between them, the waves
// and parameter 0, the swipe that slashes 340 units once per touch and only
// past 10 units, the second finger that cancels, the hit lines a slash
// crosses during its five frames, the snakes that escape, and the score.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MinigameFixture.h"
#include "battle/BattleUnit.h"
#include "battle/minigame/BattledefActionSnakeScene.h"
#include "scene/GameScene.h"

using namespace engine;

namespace {

constexpr int kGuideFrames = 12, kSlashFrames = 8, kCutFrames = 8, kStartFrames = 6, kFinishFrames = 24;
constexpr double kRad = 3.14159265358979323846 / 180.0;

// Drives one scene on a hand-made clock. nowMs moves only in step(), so a test that calls
// gameMain() directly runs game frames while the timer's time stands still.
class BattledefActionSnakeTest : public minigametest::MinigameFixture {
protected:
    using S = BattledefActionSnakeScene;
    void SetUp() override {
        MinigameFixture::SetUp();
        // The base SetUp may skip the test. Returning here leaves game null and the clock hook
        // unset, and TearDown makes the same check before it undoes either.
        if (IsSkipped()) return;
        // A fatal failure inside pack would only return from pack; the wrapper makes SetUp stop as
        // well, before effects are registered on a file that was not built.
        ASSERT_NO_FATAL_FAILURE(pack({{"snake_fx.ssbp",
                                       {{"guide", kGuideFrames}, {"background", 10}, {"snake", 10},
                                        {"slash", kSlashFrames}, {"cut", kCutFrames}, {"start", kStartFrames},
                                        {"finish", kFinishFrames}, {"perfect", 8}}}}));
        const std::pair<int, const char*> rows[] = {
            {S::EFFECT_GUIDE, "guide"}, {S::EFFECT_BACKGROUND, "background"}, {S::EFFECT_SNAKE, "snake"},
            {S::EFFECT_SLASH, "slash"}, {S::EFFECT_CUT, "cut"},               {S::EFFECT_START, "start"},
            {S::EFFECT_FINISH, "finish"}, {S::EFFECT_PERFECT, "perfect"}};
        // Ties an effect number to "file,animation". The part after the comma has to match one of
        // the names packed above.
        for (const auto& row : rows) addEffect(row.first, std::string("snake_fx.ssbp,") + row.second);
        // The hook is static and the lambda holds this fixture's pointer, so it must be taken out
        // again before the fixture dies.
        BattledefActionBaseScene::setTimerClock([this] { return nowMs; });
        srand48(777);
        game = newGame("");
    }
    // Goes in the reverse order of SetUp: the game is released while the clock hook still works,
    // then the hook is cleared, and the base fixture goes last.
    void TearDown() override {
        if (!IsSkipped()) {
            game.reset();
            BattledefActionBaseScene::setTimerClock(nullptr);
        }
        MinigameFixture::TearDown();
    }
    // Hands over a game that knows its enemy and parameters but is not yet initialized; each test
    // calls initialize() itself, or leaves it out to look at an unstarted game.
    RefPtr<S> newGame(const std::string& params) {
        RefPtr<S> made(new S());
        made->setting(battle->enemy(0), params);
        return made;
    }
    template <class Done>
    bool runUntil(Done done, int cap = 3000) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. The default cap of 3000 frames is 50 seconds of clock
        // time.
        for (int i = 0; i < cap; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
    void step() {
        // The player acts before the clock and the frame, so its swipe is already in place when
        // the scene updates.
        if (player) player();
        nowMs += 1000.0 / 60;
        frame(game.get());
        // Latched here, because a test looks at the result only after the game has ended.
        if (game->getPerfectAnime()) sawPerfect = true;
    }
    // A snake held still at a UI point with a rotation.
    SSAnime* placed(const Vec2& at, float rotation) {
        SSAnime* snake = game->addSnake(1, 0, 0);
        // EXPECT and a null return instead of ASSERT: gtest's ASSERT macros return without a value
        // and do not compile in a function that returns a pointer.
        EXPECT_NE(snake, nullptr);
        if (!snake) return nullptr;
        // Without this the snake's path movement would go on and carry it off the point set below.
        snake->stopAllActions();
        snake->setPositionUI(at);
        snake->setRotation(rotation);
        return snake;
    }
    // A swipe starting beside the snake, across its body's line.
    void slashAcross(SSAnime* snake) {
        const Vec2 p = snake->getPositionUI();
        // e is the body's direction and e + 90 the direction across it. Rotation 90 gives e = 0
        // and side = (0, 1): the touch starts 100 below the snake and moves 20 up, and the
        // 340-unit slash then runs from 100 below to 240 above, through the body.
        const int e = int(snake->getRotation() + 270) % 360;
        const Vec2 side(float(std::cos((e + 90) * kRad)), float(std::sin((e + 90) * kRad)));
        const Vec2 from(p.x + side.x * 100, p.y + side.y * 100);
        // Touches come without the screen's start offset, while snake positions include it, so it
        // is taken off x here.
        const float sx = float(GameScene::getScreenStartX());
        game->swipeBegan(Vec2(from.x - sx, from.y));
        game->swipeMoved(Vec2(from.x - side.x * 20 - sx, from.y - side.y * 20));
        // Ends the touch, since a touch slashes only once and the next call needs a new one.
        game->swipeEnded();
    }

    // Milliseconds, read by the scene through the clock hook.
    double nowMs = 1000;
    bool sawPerfect = false;
    // Called at the start of every step() when set; stands in for the person playing.
    std::function<void()> player;
    RefPtr<S> game;
};

}  // namespace

// Start regions go in pairs that share their targets: 1 and 2 lead to 8 or 7, 3 and 4 to 6 or 5, 5
// and 6 to 4 or 3, 7 and 8 to 2 or 1. No snake therefore aims at the region it came from.
TEST_F(BattledefActionSnakeTest, EachRegionAimsAtTheOppositeCornerOrOneLess) {
    struct Case {
        int start, coin, target;
    } const cases[] = {{1, 1, 8}, {1, 0, 7}, {2, 1, 8}, {2, 0, 7}, {3, 1, 6}, {3, 0, 5}, {4, 1, 6}, {4, 0, 5},
                       {5, 1, 4}, {5, 0, 3}, {6, 1, 4}, {6, 0, 3}, {7, 1, 2}, {7, 0, 1}, {8, 1, 2}, {8, 0, 1}};
    for (const Case& c : cases) EXPECT_EQ(S::targetRegion(c.start, c.coin), c.target) << c.start << "/" << c.coin;
}

TEST_F(BattledefActionSnakeTest, EntryPointsLieInTheirRegionsOutsideTheScreen) {
    const int sx = GameScene::getScreenStartX(), sy = GameScene::getScreenStartY();
    // The box of entry points lies 210 units outside the screen on each side. The factor f sets
    // how far a region reaches along its edge: with a width of 640, r is 850 and rf is 425.
    const int l = sx - 210, t = sy - 210, r = GameScene::getScreenWidth() + 210, b = GameScene::getScreenHeight() + 210;
    const float f = 0.5f;
    const int rf = int(r * f), bf = int(b * f);
    struct Case {
        // Bounds of each region. Equal bounds, as x in region 4, pin that coordinate to the edge.
        // The numbers 0 and 12, outside 1 to 8, are expected in the top left corner box.
        int region, x0, x1, y0, y1;
    } const cases[] = {{1, l, rf, t, -210},     {2, l, -210, t, bf},   {3, r - rf, r, t, -210}, {4, r, r, t, bf},
                       {5, l, -210, b - bf, b}, {6, l, rf, b, b},      {7, r, r, b - bf, b},    {8, r - rf, r, b, b},
                       {0, l, -210, t, -210},   {12, l, -210, t, -210}};
    for (const Case& c : cases) {
        // The points are drawn at random, so each region is sampled 40 times and checked against
        // its bounds, not against exact values.
        for (int i = 0; i < 40; ++i) {
            const Vec2 p = game->getSnakeEntryPoint(c.region, f);
            EXPECT_GE(p.x, std::min(c.x0, c.x1)) << c.region;
            EXPECT_LE(p.x, std::max(c.x0, c.x1)) << c.region;
            EXPECT_GE(p.y, std::min(c.y0, c.y1)) << c.region;
            EXPECT_LE(p.y, std::max(c.y0, c.y1)) << c.region;
        }
    }
}

TEST_F(BattledefActionSnakeTest, ASnakeFacesItsPathAndItsHitLineRunsAlongItsBody) {
    struct Case {
        float rotation;
        // Direction of the body's line in whole degrees, int(rotation + 270) % 360: 45.7 gives
        // 315.7, cut to 315, and 359 gives 629, which wraps to 269.
        int e;
    } const cases[] = {{0, 270}, {90, 0}, {180, 90}, {45.7f, 315}, {359, 269}};
    const Vec2 p(300, 400);
    for (const Case& c : cases) {
        Vec2 a, b;
        S::hitLine(p, c.rotation, a, b);
        // The line is centred on the snake, with one end 160 units ahead and the other 160 behind,
        // hence the length of 320 below.
        EXPECT_NEAR(a.x, p.x + 160 * std::cos(c.e * kRad), 1e-3) << c.rotation;
        EXPECT_NEAR(a.y, p.y + 160 * std::sin(c.e * kRad), 1e-3) << c.rotation;
        EXPECT_NEAR(b.x, p.x - 160 * std::cos(c.e * kRad), 1e-3) << c.rotation;
        EXPECT_NEAR(b.y, p.y - 160 * std::sin(c.e * kRad), 1e-3) << c.rotation;
        EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 320, 1e-2);
    }
    game->initialize();
    for (int i = 0; i < 20; ++i) {
        // Cycles through regions 1 to 8, so 20 snakes start from each region at least twice.
        SSAnime* snake = game->addSnake(1 + i % 8, 0, 0);
        ASSERT_NE(snake, nullptr);
        const float r = snake->getRotation();
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 360);
        EXPECT_EQ(r, std::trunc(r)) << "whole degrees";
    }
}

TEST_F(BattledefActionSnakeTest, ParameterThreeGivesElevenSnakesAndEightCutScoreSeventyTwo) {
    struct Case {
        const char* params;
        // Eight snakes plus the first parameter: "3" gives 11. An empty string counts as 0, and in
        // "0$4" the value after the $ adds none.
        size_t snakes;
    } const cases[] = {{"3", 11}, {"", 8}, {"0$4", 8}};
    for (const Case& c : cases) {
        game = newGame(c.params);
        game->initialize();
        game->snakeEntry();
        EXPECT_EQ(game->getSnakes().size(), c.snakes) << c.params;
        EXPECT_EQ(game->getSpawned(), int(c.snakes)) << c.params;
        game->eventExit();
    }
    game = newGame("3");
    game->initialize();
    game->snakeEntry();
    game->sceneStateChange(6);
    // Held apart on a grid, eight of them slashed one by one.
    std::vector<SSAnime*> snakes;
    // Raw pointers are copied first because a cut removes the snake from the game's list, which
    // would shift the indexes. Each pointer is used only before its own snake is cut.
    for (const auto& s : game->getSnakes()) snakes.push_back(s.get());
    for (size_t i = 0; i < snakes.size(); ++i) {
        snakes[i]->stopAllActions();
        // Cells are 400 apart, and i / 4 is integer division that gives the row, so snake 5 stands
        // at (500, 500). Its slash runs from y 600 to 260 and stops short of the snake at y 100.
        snakes[i]->setPositionUI(Vec2(100.0f + 400 * float(i % 4), 100.0f + 400 * float(i / 4)));
        snakes[i]->setRotation(90);
    }
    for (size_t i = 0; i < 8; ++i) {
        slashAcross(snakes[i]);
        // Lets the slash run out before the next swipe begins.
        for (int f = 0; f < S::SLASH_FRAMES; ++f) game->gameMain();
    }
    EXPECT_EQ(game->getCut(), 8);
    EXPECT_EQ(game->getSnakes().size(), 3u);
    // The share of spawned snakes that were cut, in whole percent: 8 * 100 / 11 is 72.7, cut to
    // 72.
    EXPECT_EQ(game->eventResult(), 72);
    EXPECT_FALSE(game->perfectCheck());
    EXPECT_EQ(players("cut").size(), 8u) << "each cut snake leaves the cut effect";
}

TEST_F(BattledefActionSnakeTest, ASwipeSlashesOnlyPastTenUnitsAndThenThreeHundredFortyFromItsStart) {
    const float sx = float(GameScene::getScreenStartX());
    // The move has to be more than 10 in whole units: (6, 8) is exactly 10 long and 10.9 still
    // counts as 10, while 11 slashes. (-9, 9) is about 12.7 long, though neither axis alone
    // reaches 10.
    struct Case {
        Vec2 move;
        bool slashes;
    } const cases[] = {{Vec2(10, 0), false}, {Vec2(6, 8), false}, {Vec2(10.9f, 0), false},
                       {Vec2(11, 0), true},  {Vec2(0, -40), true}, {Vec2(-9, 9), true}};
    for (const Case& c : cases) {
        game = newGame("");
        game->initialize();
        game->sceneStateChange(6);
        const Vec2 start(200, 500);
        game->swipeBegan(start);
        game->swipeMoved(Vec2(start.x + c.move.x, start.y + c.move.y));
        EXPECT_EQ(game->isSlashing(), c.slashes) << c.move.x << "," << c.move.y;
        if (!c.slashes) continue;
        const float len = std::hypot(c.move.x, c.move.y);
        EXPECT_EQ(game->getSlashStart(), Vec2(start.x + sx, start.y));
        // Only the direction of the move counts, not its length: (0, -40) ends at y 500 - 340 =
        // 160, and (-9, 9) shifts both axes by about 240.4.
        EXPECT_NEAR(game->getSlashEnd().x, start.x + sx + c.move.x / len * 340, 1e-3);
        EXPECT_NEAR(game->getSlashEnd().y, start.y + c.move.y / len * 340, 1e-3);
    }
    // One picture for each of the three rows that slash, counted together although every row has
    // its own game.
    EXPECT_EQ(players("slash").size(), 3u);
}

TEST_F(BattledefActionSnakeTest, OneTouchSlashesOnceAndASecondFingerCancelsTheTracking) {
    game->initialize();
    game->sceneStateChange(6);
    game->swipeBegan(Vec2(100, 100));
    game->swipeMoved(Vec2(150, 100));
    ASSERT_TRUE(game->isSlashing());
    for (int f = 0; f < S::SLASH_FRAMES; ++f) game->gameMain();
    EXPECT_FALSE(game->isSlashing()) << "five frames";
    game->swipeMoved(Vec2(400, 100));
    game->swipeMoved(Vec2(400, 600));
    EXPECT_FALSE(game->isSlashing()) << "one slash a touch however far it goes";
    game->swipeEnded();
    game->swipeBegan(Vec2(100, 100));
    game->swipeMoved(Vec2(150, 100));
    EXPECT_TRUE(game->isSlashing()) << "a new touch slashes again";
    for (int f = 0; f < S::SLASH_FRAMES; ++f) game->gameMain();
    game->swipeEnded();

    game->swipeBegan(Vec2(100, 100));
    game->swipeBegan(Vec2(300, 300));  // a second finger
    EXPECT_EQ(game->getSwipeStart(), Vec2());
    // After the second finger the zero start means that no touch is tracked. This point is about
    // 180 units from zero, far past the limit of 10, and still starts no slash.
    game->swipeMoved(Vec2(150, 100));
    game->swipeMoved(Vec2(300, 400));
    EXPECT_FALSE(game->isSlashing());

    // Ends the cancelled touch, so that the check in state 5 begins with a fresh one and only the
    // state can hold the slash back.
    game->swipeEnded();
    game->sceneStateChange(5);
    game->swipeBegan(Vec2(100, 100));
    game->swipeMoved(Vec2(150, 100));
    EXPECT_FALSE(game->isSlashing()) << "no slash outside the play";
}

TEST_F(BattledefActionSnakeTest, OneSlashCutsEverySnakeItCrossesWithinItsFiveFrames) {
    game->initialize();
    game->sceneStateChange(6);
    SSAnime* a = placed(Vec2(200, 500), 90);  // body along x: a vertical slash crosses it
    SSAnime* b = placed(Vec2(200, 700), 90);
    // Its body spans x 440 to 760, clear of the slash at x 200, so it has to outlive every frame
    // of this test.
    SSAnime* off = placed(Vec2(600, 600), 90);
    SSAnime* late = placed(Vec2(900, 900), 90);
    SSAnime* later = placed(Vec2(900, 900), 90);
    ASSERT_TRUE(a && b && off && late && later);
    game->swipeBegan(Vec2(200 - GameScene::getScreenStartX(), 400));
    // The slash covers y 400 to 740 at x 200, which takes in the bodies at y 500 and 700.
    game->swipeMoved(Vec2(200 - GameScene::getScreenStartX(), 420));  // down 340 from y 400
    game->gameMain();
    EXPECT_EQ(game->getCut(), 2) << "both on its segment";
    late->setPositionUI(Vec2(220, 600));  // moves under the slash in its fourth frame
    game->gameMain();
    game->gameMain();
    game->gameMain();
    EXPECT_EQ(game->getCut(), 3);
    // The fifth gameMain() since the swipe; the slash is over once it returns.
    game->gameMain();
    EXPECT_FALSE(game->isSlashing());
    later->setPositionUI(Vec2(220, 600));
    game->gameMain();
    EXPECT_EQ(game->getCut(), 3) << "past its five frames the slash cuts nothing";
    ASSERT_EQ(game->getSnakes().size(), 2u);
    // A cut keeps the order of the remaining snakes: off was placed before later and so comes
    // first.
    EXPECT_EQ(game->getSnakes()[0].get(), off);
    EXPECT_EQ(players("cut").size(), 3u);
}

TEST_F(BattledefActionSnakeTest, EscapedSnakesGoWithoutTheCutAndAfterTimeUpNoneCanBeCut) {
    game->initialize();
    game->sceneStateChange(10);  // idle: the frames only move the snakes
    SSAnime* snake = game->addSnake(1, 0, 0);
    ASSERT_NE(snake, nullptr);
    ASSERT_TRUE(runUntil([&] { return game->getSnakes().empty(); }, 300)) << "within 4.5 s";
    EXPECT_EQ(game->getCut(), 0);
    EXPECT_TRUE(players("cut").empty());
    EXPECT_TRUE(players("snake").empty());
    EXPECT_EQ(game->getSpawned(), 1);
    // The escaped snake still counts as spawned, so the score is 0 of 1.
    EXPECT_EQ(game->eventResult(), 0);

    // Time up: the play step no longer runs, the slash cannot cut.
    SSAnime* left = placed(Vec2(200, 500), 90);
    game->sceneStateChange(6);
    game->swipeBegan(Vec2(200 - GameScene::getScreenStartX(), 400));
    game->swipeMoved(Vec2(200 - GameScene::getScreenStartX(), 420));
    // The swipe has started a slash, but the state changes before any gameMain() has tested it
    // against the snake.
    game->sceneStateChange(BattledefActionBaseScene::STATE_END_WAIT);
    step();
    EXPECT_EQ(game->getCut(), 0);
    ASSERT_EQ(game->getSnakes().size(), 1u);
    EXPECT_EQ(game->getSnakes()[0].get(), left);
    EXPECT_FALSE(game->isGameEndCheck()) << "waits for the snakes on their way";

    RefPtr<S> none = newGame("");
    // With no snake spawned there is nothing to take a share of; the result has to be 0 without a
    // division by zero, and not a perfect game.
    EXPECT_EQ(none->eventResult(), 0) << "none spawned";
    EXPECT_FALSE(none->perfectCheck());
}

TEST_F(BattledefActionSnakeTest, SlashingEverySnakeWinsAndNoSlashLoses) {
    struct Case {
        bool slashing;
        int score;
    } const cases[] = {{true, 100}, {false, 0}};
    for (const Case& c : cases) {
        game = newGame("3");
        sawPerfect = false;
        player = [this, c] {
            // Swipes only in the play state, with a snake to aim at and no slash still running.
            // The snake moves, so slashAcross reads its place anew for every swipe.
            if (!c.slashing || game->getSceneState() != 6 || game->isSlashing() || game->getSnakes().empty()) return;
            slashAcross(game->getSnakes().front().get());
        };
        game->initialize();
        // Runs the whole game, from initialize() through its own state changes, until the scene
        // asks to be popped.
        ASSERT_TRUE(runUntil([&] { return game->isPopPending(); })) << c.slashing;
        player = nullptr;
        EXPECT_EQ(game->getSpawned(), 11);
        // The final score is read from the enemy, where the scene leaves it for the battle.
        EXPECT_EQ(battle->enemy(0)->getDefActionResult(), c.score);
        EXPECT_EQ(sawPerfect, c.slashing);
        EXPECT_TRUE(players("snake").empty());
    }
}
